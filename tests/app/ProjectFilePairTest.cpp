// Behaviours of CProjectFilePair: what a save onto the workspace's own file
// does with a project of this window and the file under its number, and
// what the question before the save names, for every file it may find.

#include "app/ProjectFilePair.h"

#include <gtest/gtest.h>

namespace {

typedef CProjectFilePair::File File;
typedef CProjectFilePair::Action Action;

// Each row gives one pair its three inputs, and the answers of that same pair are compared with
// the row's remaining columns, so a new file state needs only new rows here.
TEST(CProjectFilePair, DecidesFromTheFileWhatTheUserChangedAndWhatHeAgreedTo)
{
    struct Row {
        const char* lpszCase;
        File eFile;
        bool bChangedHere;
        // Agreement turns writeAsCopy into write when both sides changed (rows 6 and 7), but a
        // busy file still gives stop (row 13).
        bool bReplacementAgreed;
        Action eAction;
        // Tells what was found, not what will be done: it stays true in row 7, although the agreed
        // action is a plain write.
        bool bChangedInBoth;
        bool bAnotherProjectsFile;
        // The default lets rows leave this last column out; only rows 10 and 11 set it.
        bool bDeletedElsewhere = false;
    };
    const Row rows[] = {
        /* 1 */ {"no file", File::none, false, false, Action::write, false, false},
        /* 2 */ {"no file, changed here", File::none, true, false, Action::write, false, false},
        /* 3 */ {"its own file", File::known, false, false, Action::keep, false, false},
        /* 4 */ {"its own file, changed here", File::known, true, false, Action::write, false, false},
        /* 5 */ {"another program's version", File::thisProject, false, false, Action::takeTheirs, false, false},
        /* 6 */ {"another program's version, changed here", File::thisProject, true, false, Action::writeAsCopy,
                 true, false},
        /* 7 */ {"another program's version, changed here, Yes to replacing it", File::thisProject, true, true,
                 Action::write, true, false},
        /* 8 */ {"another project's file", File::anotherProject, false, false, Action::writeElsewhere, false, true},
        /* 9 */ {"another project's file, changed here", File::anotherProject, true, false, Action::writeElsewhere,
                 false, true},
        /* 10 */ {"no file where this window knew one, deleted by another program", File::deletedElsewhere, false,
                  false, Action::dropHere, false, false, true},
        /* 11 */ {"deleted by another program, changed here", File::deletedElsewhere, true, false, Action::write,
                  false, false, true},
        /* 12 */ {"a file held by another program", File::busy, false, false, Action::stop, false, false},
        /* 13 */ {"a file held by another program, changed here", File::busy, true, true, Action::stop, false, false},
    };
    for (const Row& row : rows) {
        // The expectations below do not end the loop, so a failure needs the row's name to be
        // traced to its case.
        SCOPED_TRACE(row.lpszCase);
        // The pair is const, so Decide and the three questions cannot depend on the order in which
        // they are asked.
        const CProjectFilePair pair(row.eFile, row.bChangedHere, row.bReplacementAgreed);

        EXPECT_EQ(row.eAction, pair.Decide());
        EXPECT_EQ(row.bChangedInBoth, pair.IsChangedInBoth());
        EXPECT_EQ(row.bAnotherProjectsFile, pair.IsAnotherProjectsFile());
        EXPECT_EQ(row.bDeletedElsewhere, pair.IsDeletedElsewhere());
    }
}

} // namespace
