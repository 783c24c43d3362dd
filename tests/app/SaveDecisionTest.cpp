// Behaviours of CSaveDecision, from facts given by hand (no file is read or
// written): what a save onto the workspace's own file does with a project
// and the file under its number, and what the question before it names, for
// each file another program may leave there, and whether there is anything
// to ask at all; the replace question asked again after another save,
// naming what Yes now removes or replaces; the stamp the user agrees to is
// the one the question was made from.

#include "app/SaveDecision.h"
#include "app/WorkspaceFile.h"
#include "model/ProjectDoc.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

AfxFileStamp StampOf(unsigned long long nIndex)
{
    AfxFileStamp stamp;
    stamp.m_nVolume = 1;
    stamp.m_nIndex = nIndex;
    return stamp;
}

CSaveFacts::ProjectFile FileOf(unsigned long long nStamp)
{
    CSaveFacts::ProjectFile file;
    file.m_bThere = true;
    file.m_bStamped = true;
    file.m_stamp = StampOf(nStamp);
    return file;
}

CSaveFacts::ProjectFile StoredFileOf(unsigned long long nStamp, CSaveFacts::Stored eStored, const CString& sIdentity,
                                     const char* lpszTitle)
{
    CSaveFacts::ProjectFile file = FileOf(nStamp);
    file.m_eStored = eStored;
    file.m_sIdentity = sIdentity;
    file.m_sTitle = lpszTitle;
    return file;
}

CStringArray ListOf(const std::vector<const char*>& aSuffixes)
{
    CStringArray saList;
    for (const char* lpszSuffix : aSuffixes)
        saList.Add(lpszSuffix);
    return saList;
}

std::string Joined(const CStringArray& saTexts)
{
    std::string sJoined;
    for (int i = 0; i < saTexts.GetSize(); ++i)
        sJoined += (i > 0 ? " " : "") + std::string(static_cast<LPCTSTR>(saTexts[i]));
    return sJoined;
}

std::string NamesOf(const std::vector<CSaveDecision::ProjectChangedElsewhere>& aFiles)
{
    std::string sNames;
    for (const CSaveDecision::ProjectChangedElsewhere& file : aFiles)
        sNames += (sNames.empty() ? "" : ", ") + std::string(static_cast<LPCTSTR>(file.m_sProjectName)) + " (" +
                  static_cast<LPCTSTR>(file.m_sFileName) + ")";
    return sNames;
}

const char kWorkspaceIdentity[] = "00000000000000000000000000000077";

// This window's projects "First" (.001) and "Second" (.002), as it last
// read or wrote them (stamps 1 and 2) in the workspace file "w.vsp" (stamp
// 10), and the window as the user last saw it.
class CTwoProjects {
public:
    CTwoProjects()
    {
        CProjectDoc::SetProjectCounter(0);
        m_pFirst = std::make_unique<CProjectDoc>();
        m_pSecond = std::make_unique<CProjectDoc>();
        m_pFirst->m_sName = "First";
        m_pSecond->m_sName = "Second";
        m_window.m_aProjects = {m_pFirst.get(), m_pSecond.get()};
        m_window.m_isChangedHere = [this](CProjectDoc& project) {
            return &project == m_pSecond.get() && m_bSecondChanged;
        };
        m_window.m_fileStamp = StampOf(10);
        m_window.m_knownStampOf = [this](const std::string& sKey) -> const AfxFileStamp* {
            const auto it = m_projectStamps.find(sKey);
            return it != m_projectStamps.end() ? &it->second : nullptr;
        };
        m_window.m_saListed.Copy(ListOf({".001", ".002"}));
        m_window.m_sTitle = "w.vsp";
        m_window.m_sIdentity = kWorkspaceIdentity;
    }

    // The facts of the workspace file at sPath, with that stamp and list.
    static CSaveFacts DiskOf(const char* lpszPath, bool bOwnFile, unsigned long long nStamp,
                             const std::vector<const char*>& aListed)
    {
        CSaveFacts disk;
        disk.m_sPath = lpszPath;
        disk.m_bOwnFile = bOwnFile;
        disk.m_bThere = disk.m_bStamped = disk.m_bRead = true;
        disk.m_stamp = StampOf(nStamp);
        disk.m_listed.m_saProjectSuffixes.Copy(ListOf(aListed));
        disk.m_listed.m_sWorkspaceTitle = "w.vsp";
        disk.m_listed.m_sIdentity = kWorkspaceIdentity;
        return disk;
    }

    std::unique_ptr<CProjectDoc> m_pFirst;
    std::unique_ptr<CProjectDoc> m_pSecond;
    bool m_bSecondChanged = false;  // the user changed "Second" here
    std::map<std::string, AfxFileStamp> m_projectStamps{{".001", StampOf(1)}, {".002", StampOf(2)}};
    CSaveDecision::Window m_window;
};

// The suffixes of the projects the plan writes, by the numbers it planned.
std::string WrittenOf(const CSaveDecision::Plan& plan)
{
    CStringArray saWritten;
    for (const CProjectDoc* pProject : plan.m_aWritten)
        saWritten.Add(CWorkspaceFile::SuffixOf(plan.m_numbering->NumberOf(*pProject)));
    return Joined(saWritten);
}

TEST(CSaveDecision, DecidesEachProjectOfTheOwnFileFromWhatAnotherProgramLeftUnderItsNumber)
{
    enum class Under { known, gone, theirs, another, held };
    struct Row {
        const char* lpszCase;
        Under eUnder;  // what lies under .002 once another program saved w.vsp
        bool bChangedHere;
        bool bReplacementAgreed;
        const char* lpszListed;   // the workspace file the save writes
        const char* lpszWritten;  // project files written, by planned number
        bool bTakesTheirs;
        bool bDropsHere;
        bool bStops;
        const char* lpszChangedInBoth;  // what the question names
        const char* lpszDeletedClosing;
        const char* lpszDeletedSavedAgain;
        const char* lpszNotHeld;
        bool bNothingToDecide;  // the save asks nothing: the question would name nothing
    };
    const Row rows[] = {
        /* 1 */ {"its own file", Under::known, false, false, ".001 .002", "", false, false, false, "", "", "", "",
                 true},
        /* 2 */ {"its own file, changed here", Under::known, true, false, ".001 .002", ".002", false, false, false, "",
                 "", "", "", true},
        /* 3 */ {"deleted by the other program", Under::gone, false, false, ".001", "", false, true, false, "",
                 "Second (w.vsp.002)", "", "", false},
        /* 4 */ {"deleted there, changed here", Under::gone, true, false, ".001 .002", ".002", false, false, false, "",
                 "", "Second (w.vsp.002)", "", false},
        /* 5 */ {"the other program's version", Under::theirs, false, false, ".001 .002", "", true, false, false, "",
                 "", "", "", true},
        /* 6 */ {"their version, changed here", Under::theirs, true, false, ".001 .003 .002", ".003", false, false,
                 false, "Second there (w.vsp.002)", "", "", "", false},
        /* 7 */ {"their version, changed here, Yes to replacing it", Under::theirs, true, true, ".001 .002", ".002",
                 false, false, false, "Second there (w.vsp.002)", "", "", "", false},
        /* 8 */ {"another project's file", Under::another, false, false, ".001 .003 .002", ".003", false, false, false,
                 "", "", "", "Other (w.vsp.002)", false},
        /* 9 */ {"a file another program holds", Under::held, true, false, "", "", false, false, true, "", "", "", "",
                 true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTwoProjects here;
        const bool bListed = row.eUnder != Under::gone;
        CSaveFacts disk = CTwoProjects::DiskOf("w.vsp", true, 11, bListed ? std::vector<const char*>{".001", ".002"}
                                                                          : std::vector<const char*>{".001"});
        disk.m_projectFiles[".001"] = FileOf(1);
        const CString sIdentity = here.m_pSecond->m_sIdentity;
        switch (row.eUnder) {
        case Under::known:
            disk.m_projectFiles[".002"] = FileOf(2);
            break;
        case Under::gone:
            break;
        case Under::theirs:
            disk.m_projectFiles[".002"] = StoredFileOf(3, CSaveFacts::Stored::read, sIdentity, "Second there");
            break;
        case Under::another:
            disk.m_projectFiles[".002"] =
                StoredFileOf(3, CSaveFacts::Stored::read, CProjectDoc::NewIdentity(), "Other");
            break;
        case Under::held:
            disk.m_projectFiles[".002"] = StoredFileOf(3, CSaveFacts::Stored::busy, "", "");
            break;
        }
        here.m_bSecondChanged = row.bChangedHere;
        if (row.bReplacementAgreed) {
            CSaveDecision::ProjectChangedElsewhere agreed;
            agreed.m_sSuffix = ".002";
            agreed.m_stamp = StampOf(3);
            here.m_window.m_agreement = CSaveDecision(disk, here.m_window).AgreementTo({agreed});
        }
        const CSaveDecision decision(disk, here.m_window);

        EXPECT_TRUE(decision.IsChangedOnDisk());
        EXPECT_EQ(row.bReplacementAgreed, decision.IsAsAgreed());
        EXPECT_EQ(row.lpszChangedInBoth, NamesOf(decision.ProjectsChangedElsewhere()));
        EXPECT_EQ(row.lpszDeletedClosing, NamesOf(decision.ProjectsDeletedElsewhere(false)));
        EXPECT_EQ(row.lpszDeletedSavedAgain, NamesOf(decision.ProjectsDeletedElsewhere(true)));
        EXPECT_EQ(row.lpszNotHeld, NamesOf(decision.ProjectFilesNotHeld()));
        EXPECT_EQ(row.bNothingToDecide, decision.LeavesNothingToDecide());
        CWorkspaceFile file;
        CSaveDecision::Plan plan;
        plan.m_pFile = &file;
        bool bStopped = false;
        try {
            decision.PlanInto(plan);
        } catch (const CFileException& e) {
            bStopped = true;
            EXPECT_EQ(CFileException::sharingViolation, e.m_cause);
            EXPECT_STREQ("w.vsp.002", e.m_strFileName);
        }
        EXPECT_EQ(row.bStops, bStopped);
        if (bStopped)
            continue;
        EXPECT_EQ(row.lpszListed, Joined(file.m_saProjectSuffixes));
        EXPECT_EQ(row.lpszWritten, WrittenOf(plan));
        EXPECT_EQ(row.bTakesTheirs, plan.m_aSavedElsewhere == std::vector<CProjectDoc*>{here.m_pSecond.get()});
        EXPECT_EQ(row.bDropsHere, plan.m_aDroppedHere == std::vector<CProjectDoc*>{here.m_pSecond.get()});
        EXPECT_EQ(0, plan.m_saRemovedFiles.GetSize());
        // Nothing in memory changes while the save decides.
        EXPECT_EQ(2, here.m_pSecond->m_nProjectNumber);
        EXPECT_EQ(sIdentity, here.m_pSecond->m_sIdentity);
    }
}

std::string TitlesOf(const std::vector<CProjectDoc*>& aProjects)
{
    std::string sTitles;
    for (const CProjectDoc* pProject : aProjects)
        sTitles += (sTitles.empty() ? "" : " ") + std::string(static_cast<LPCTSTR>(pProject->m_sName));
    return sTitles;
}

// Whether another program's save is a version of this workspace is read
// from the workspace file's identity, never from what it lists: a file that
// lists none of this window's projects (every one deleted there, only new
// ones listed) is still this workspace, and another workspace's file is
// not, whatever it lists. A file or a window without an identity (an
// earlier version wrote the file) is decided by what the file lists. A
// project deleted here that the other program saved since stays, and this
// window opens it again. Every row that asks names what Yes does; a version
// of this workspace that names nothing asks nothing, and a file that is not
// this workspace's is always asked about.
TEST(CSaveDecision, KnowsAVersionOfThisWorkspaceByItsIdentityWhateverItLists)
{
    enum class Under { known, gone, theirs };
    enum class Identity { same, another, none };
    struct Row {
        const char* lpszCase;
        Identity eOnDisk;
        bool bIdentityHere;    // this window read or wrote a file with one
        bool bSecondDeletedHere;
        Under eFirst;          // what lies under .001 and .002
        Under eSecond;
        bool bNewThere;        // a project "New" the other program made, .003
        const char* lpszListed;   // what the workspace file the save writes lists
        const char* lpszWritten;
        const char* lpszDropped;  // projects this window closes after the save
        const char* lpszTaken;    // projects whose version there this window takes
        const char* lpszBroughtBack;
        const char* lpszRemoved;
        const char* lpszDeletedClosing;  // what the question names
        const char* lpszNotHeld;
        const char* lpszDeletedHereSavedThere;
        bool bNothingToDecide;
        bool bKeepsIdentityOnDisk;  // the save writes the identity the file has
    };
    const Row rows[] = {
        {"every project deleted there", Identity::same, true, false, Under::gone, Under::gone, false, "", "",
         "First Second", "", "", "", "First (w.vsp.001), Second (w.vsp.002)", "", "", false, true},
        {"every project deleted there, one made new", Identity::same, true, false, Under::gone, Under::gone, true,
         ".003", "", "First Second", "", "", "", "First (w.vsp.001), Second (w.vsp.002)", "New (w.vsp.003)", "",
         false, true},
        {"another workspace saved onto the name, listing nothing", Identity::another, true, false, Under::gone,
         Under::gone, false, ".001 .002", ".001 .002", "", "", "", "", "", "", "", false, false},
        {"a file an earlier version wrote, listing nothing", Identity::none, true, false, Under::gone, Under::gone,
         false, ".001 .002", ".001 .002", "", "", "", "", "", "", "", false, false},
        {"a file without identity here, its first save elsewhere gave one", Identity::same, false, false,
         Under::known, Under::theirs, false, ".001 .002", "", "", "Second", "", "", "", "", "", true, true},
        {"deleted here, saved there", Identity::same, true, true, Under::known, Under::theirs, false, ".001 .002", "",
         "", "", ".002", "", "", "", "Second there (w.vsp.002)", false, true},
        {"deleted here, another saved there", Identity::same, true, true, Under::theirs, Under::known, false, ".001",
         "", "", "First", "", "w.vsp.002", "", "", "", true, true},
        {"deleted here, deleted there too", Identity::same, true, true, Under::known, Under::gone, false, ".001", "",
         "", "", "", "", "", "", "", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTwoProjects here;
        if (!row.bIdentityHere)
            here.m_window.m_sIdentity.Empty();
        if (row.bSecondDeletedHere) {
            here.m_window.m_aProjects.pop_back();
            here.m_window.m_saDeletedHere.Add(".002");
        }
        std::vector<const char*> aListed;
        CSaveFacts disk = CTwoProjects::DiskOf("w.vsp", true, 11, {});
        const std::pair<const char*, Under> files[] = {{".001", row.eFirst}, {".002", row.eSecond}};
        const CProjectDoc* aProjects[] = {here.m_pFirst.get(), here.m_pSecond.get()};
        for (size_t i = 0; i < 2; ++i) {
            const char* lpszSuffix = files[i].first;
            const std::string sThere = static_cast<LPCTSTR>(aProjects[i]->m_sName) + std::string(" there");
            if (files[i].second == Under::known)
                disk.m_projectFiles[lpszSuffix] = FileOf(i + 1);
            else if (files[i].second == Under::theirs)
                disk.m_projectFiles[lpszSuffix] =
                    StoredFileOf(i + 3, CSaveFacts::Stored::read, aProjects[i]->m_sIdentity, sThere.c_str());
            if (files[i].second != Under::gone)
                disk.m_listed.m_saProjectSuffixes.Add(lpszSuffix);
        }
        if (row.bNewThere) {
            disk.m_projectFiles[".003"] = StoredFileOf(5, CSaveFacts::Stored::read, CProjectDoc::NewIdentity(), "New");
            disk.m_listed.m_saProjectSuffixes.Add(".003");
        }
        if (row.eOnDisk != Identity::same)
            disk.m_listed.m_sIdentity = row.eOnDisk == Identity::none ? CString() : CProjectDoc::NewIdentity();
        const CSaveDecision decision(disk, here.m_window);

        EXPECT_EQ(row.lpszDeletedClosing, NamesOf(decision.ProjectsDeletedElsewhere(false)));
        EXPECT_EQ("", NamesOf(decision.ProjectsDeletedElsewhere(true)));
        EXPECT_EQ("", NamesOf(decision.ProjectsChangedElsewhere()));
        EXPECT_EQ(row.lpszNotHeld, NamesOf(decision.ProjectFilesNotHeld()));
        EXPECT_EQ(row.lpszDeletedHereSavedThere, NamesOf(decision.ProjectsDeletedHereSavedElsewhere()));
        EXPECT_EQ(row.bNothingToDecide, decision.LeavesNothingToDecide());
        EXPECT_EQ(row.eOnDisk != Identity::same, decision.IsAnotherWorkspaceSavedOverIt());
        CWorkspaceFile file;
        CSaveDecision::Plan plan;
        plan.m_pFile = &file;
        decision.PlanInto(plan);
        EXPECT_EQ(row.lpszListed, Joined(file.m_saProjectSuffixes));
        EXPECT_EQ(row.lpszWritten, WrittenOf(plan));
        EXPECT_EQ(row.lpszDropped, TitlesOf(plan.m_aDroppedHere));
        EXPECT_EQ(row.lpszTaken, TitlesOf(plan.m_aSavedElsewhere));
        EXPECT_EQ(row.lpszBroughtBack, Joined(plan.m_saBroughtBack));
        EXPECT_EQ(row.lpszRemoved, Joined(plan.m_saRemovedFiles));
        EXPECT_FALSE(file.m_sIdentity.IsEmpty());
        EXPECT_EQ(row.bKeepsIdentityOnDisk, file.m_sIdentity == disk.m_listed.m_sIdentity);
        if (row.bIdentityHere) {
            EXPECT_EQ(here.m_window.m_sIdentity, file.m_sIdentity);
        }
        EXPECT_EQ(row.bKeepsIdentityOnDisk && row.lpszWritten[0] == 0 && row.lpszRemoved[0] == 0 &&
                      std::string(row.lpszListed) == Joined(disk.m_listed.m_saProjectSuffixes),
                  !decision.IsWorkspaceFileToWrite(plan, -1));
    }
}

// A save under another name (Save As) makes another workspace: its file
// gets an identity of its own, which no save onto this workspace's file
// takes for this one.
TEST(CSaveDecision, ASaveUnderAnotherNameGivesTheWorkspaceANewIdentity)
{
    CTwoProjects here;
    CSaveFacts copy;
    copy.m_sPath = "copy.vsp";
    CWorkspaceFile file;
    CSaveDecision::Plan plan;
    plan.m_pFile = &file;
    CSaveDecision(copy, here.m_window).PlanInto(plan);

    EXPECT_EQ(".001 .002", Joined(file.m_saProjectSuffixes));
    EXPECT_EQ(32, file.m_sIdentity.GetLength());
    EXPECT_NE(here.m_window.m_sIdentity, file.m_sIdentity);
}

// The user chose a name no file had, and another program saved a file
// there before this save: the question says so, never that he agreed to
// replace it, and names what Yes removes.
TEST(CSaveDecision, AFileMadeUnderTheNameChosenIsNoFileTheUserAgreedTo)
{
    CTwoProjects here;
    CSaveFacts none;
    none.m_sPath = "new.vsp";
    here.m_window.m_agreement = CSaveDecision(none, here.m_window).AgreementTo({});
    CSaveFacts made = CTwoProjects::DiskOf("new.vsp", false, 30, {".004"});
    made.m_projectFiles[".004"] = StoredFileOf(31, CSaveFacts::Stored::read, CProjectDoc::NewIdentity(), "D");

    const CSaveDecision decision(made, here.m_window);
    EXPECT_FALSE(decision.IsAsAgreed());
    EXPECT_FALSE(decision.IsChangedSinceAgreed());
    EXPECT_TRUE(decision.IsMadeSinceNameChosen());
    EXPECT_EQ("D (new.vsp.004)", NamesOf(decision.ProjectFilesNotHeld()));
    EXPECT_FALSE(CSaveDecision(none, here.m_window).IsMadeSinceNameChosen());
}

// Another program saved over the workspace file "other.vsp" after the user
// said Yes to replacing it (stamp 20): the question asked again names every
// project file Yes now removes or writes over, and Yes to it agrees to the
// file as that question read it.
TEST(CSaveDecision, TheReplaceQuestionAskedAgainNamesWhatYesNowRemovesOrReplaces)
{
    CTwoProjects here;
    here.m_window.m_agreement.m_sPath = "other.vsp";
    here.m_window.m_agreement.m_bFileThere = true;
    here.m_window.m_agreement.m_fileStamp = StampOf(20);
    CSaveFacts disk = CTwoProjects::DiskOf("other.vsp", false, 21, {".002", ".005"});
    disk.m_projectFiles[".002"] = StoredFileOf(22, CSaveFacts::Stored::read, CProjectDoc::NewIdentity(), "B");
    disk.m_projectFiles[".005"] = StoredFileOf(25, CSaveFacts::Stored::read, CProjectDoc::NewIdentity(), "E");
    const CSaveDecision asked(disk, here.m_window);

    EXPECT_FALSE(asked.IsAsAgreed());
    EXPECT_TRUE(asked.IsChangedSinceAgreed());
    EXPECT_EQ("B (other.vsp.002), E (other.vsp.005)", NamesOf(asked.ProjectFilesNotHeld()));

    here.m_window.m_agreement = asked.AgreementTo({});
    const CSaveDecision agreed(disk, here.m_window);
    ASSERT_TRUE(agreed.IsAsAgreed());
    EXPECT_FALSE(agreed.IsChangedSinceAgreed());
    CWorkspaceFile file;
    CSaveDecision::Plan plan;
    plan.m_pFile = &file;
    agreed.PlanInto(plan);
    EXPECT_EQ(".001 .002", WrittenOf(plan));
    EXPECT_EQ("other.vsp.005", Joined(plan.m_saRemovedFiles));

    CSaveFacts savedAgain = CTwoProjects::DiskOf("other.vsp", false, 23, {".002", ".005"});
    EXPECT_FALSE(CSaveDecision(savedAgain, here.m_window).IsAsAgreed());
}

} // namespace
