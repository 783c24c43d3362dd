// CAtomicFileSet: the files a save of several files removes, at its commit
// and when a later reader finishes a committed journal, and a save whose
// replace fails after the decision, finished by the next reader.
// Untested here: a kill at each step (the workspace's save-fault tests in
// the native tree).

#include "ArchiveBytes.h"
#include "BlockedReplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// The files of one test's set, in the working folder under names of the
// running test; removed before and after.
class CSetFolder {
public:
    CSetFolder()
    {
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_sPrefix = std::string(pInfo->test_suite_name()) + "_" + pInfo->name() + "_";
        RemoveAll();
    }
    CSetFolder(const CSetFolder&) = delete;
    CSetFolder& operator=(const CSetFolder&) = delete;
    ~CSetFolder() { RemoveAll(); }

    std::string Path(const std::string& sName) const { return m_sPrefix + sName; }
    std::string Journal() const { return Path("set.~save"); }

    bool Has(const std::string& sName) const { return std::filesystem::exists(Path(sName)); }
    std::string Text(const std::string& sName) const
    {
        const Bytes bytes = ReadFileBytes(Path(sName).c_str());
        return std::string(bytes.begin(), bytes.end());
    }
    void Write(const std::string& sName, const std::string& sText) const
    {
        WriteFileBytes(Path(sName).c_str(), Bytes(sText.begin(), sText.end()));
    }

private:
    void RemoveAll() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            if (entry.path().filename().string().compare(0, m_sPrefix.size(), m_sPrefix) == 0)
                std::filesystem::remove_all(entry.path());
        }
    }

    std::string m_sPrefix;
};

// The rules of the tests' sets: a journal may name the files of the
// running test but its "foreign" ones, and only those named "*.old" may go.
CAtomicFileSet::JournalRules TestFileRules()
{
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    const CString sPrefix = (std::string(pInfo->test_suite_name()) + "_" + pInfo->name() + "_").c_str();
    CAtomicFileSet::JournalRules rules;
    rules.mayName = [sPrefix](const CString& sFileName) {
        return sFileName.Left(sPrefix.GetLength()) == sPrefix && sFileName.Find("foreign") < 0;
    };
    rules.isRemovable = [](const CString& sFileName, const CStringArray&) { return sFileName.Right(4) == ".old"; };
    return rules;
}

void WriteInto(CAtomicFile& file, const std::string& sText)
{
    file.GetFile().Write(sText.data(), static_cast<UINT>(sText.size()));
}

} // namespace

TEST(CAtomicFileSet, RemovesOnlyWhatItsRuleAllowsAndNeverAFileItWrites)
{
    struct Row {
        const char* lpszCase;
        const char* lpszName;
        bool bWrittenToo;  // the same save writes the file it lists for removal
        bool bRemoved;
    };
    const Row rows[] = {
        {"a file the rule allows", "a.old", false, true},
        {"a file the rule refuses", "notes.txt", false, false},
        {"a file the rule allows and the save writes", "b.old", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CSetFolder folder;
        folder.Write(row.lpszName, "before");
        {
            CAtomicFileSet save(folder.Journal().c_str(), TestFileRules());
            WriteInto(save.Add(folder.Path("target.dat").c_str()), "saved");
            if (row.bWrittenToo)
                WriteInto(save.Add(folder.Path(row.lpszName).c_str()), "saved");
            save.Remove(folder.Path(row.lpszName).c_str());
            ASSERT_TRUE(save.Commit());
        }
        EXPECT_EQ(!row.bRemoved, folder.Has(row.lpszName));
        if (row.bWrittenToo) {
            EXPECT_EQ("saved", folder.Text(row.lpszName));
        }
        EXPECT_EQ("saved", folder.Text("target.dat"));
        EXPECT_FALSE(folder.Has("set.~save"));
    }
}

// A journal made or changed by hand: a reader that finishes it removes
// nothing but what the rule allows, of its own folder, once committed, and
// no file the journal also writes.
TEST(CAtomicFileSet, AReaderOfAJournalRemovesOnlyWhatItsRuleAllows)
{
    struct Row {
        const char* lpszCase;
        const char* lpszState;
        const char* lpszLines;  // after the state; "$" stands for the prefix of the test's files
        const char* lpszFile;
        bool bRemoved;
    };
    const Row rows[] = {
        {"committed, allowed", "commit", "*$a.old", "$a.old", true},
        {"committed, refused by the rule", "commit", "*$notes.txt", "$notes.txt", false},
        {"committed, also written", "commit", "$b.old\n*$b.old", "$b.old", false},
        {"committed, in another folder", "commit", "*$sub/$c.old", "$sub/$c.old", false},
        {"committed, beside a line of a file the rules do not allow", "commit", "*$a.old\n$foreign.txt", "$a.old",
         false},
        {"pending", "pending", "*$a.old", "$a.old", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CSetFolder folder;
        std::filesystem::create_directory(folder.Path("sub"));
        const std::string sPrefix = folder.Path("");
        auto expand = [&](std::string sText) {
            for (size_t n; (n = sText.find('$')) != std::string::npos;)
                sText.replace(n, 1, sPrefix);
            return sText;
        };
        const std::string sFile = expand(row.lpszFile);
        WriteFileBytes(sFile.c_str(), Bytes{'x'});
        folder.Write("set.~save", std::string(row.lpszState) + "\n" + expand(row.lpszLines) + "\n");

        CAtomicFileSet::Recover(folder.Journal().c_str(), TestFileRules());

        EXPECT_EQ(!row.bRemoved, std::filesystem::exists(sFile));
        EXPECT_FALSE(folder.Has("set.~save"));
    }
}

// The decision stands: the targets replaced stay replaced, the rest waits
// beside its target with the journal, and the next reader completes the
// save, its removals included.
TEST(CAtomicFileSet, ASaveWhoseReplaceFailsAfterTheDecisionIsCompletedByTheNextReader)
{
    CSetFolder folder;
    folder.Write("first.dat", "before");
    folder.Write("second.dat", "before");
    folder.Write("gone.old", "before");
    CFileException error;
    BOOL bCompleted = TRUE;
    {
        CBlockedReplace blocked(folder.Path("second.dat"));
        CAtomicFileSet save(folder.Journal().c_str(), TestFileRules());
        WriteInto(save.Add(folder.Path("first.dat").c_str()), "saved");
        WriteInto(save.Add(folder.Path("second.dat").c_str()), "saved");
        save.Remove(folder.Path("gone.old").c_str());
        bCompleted = save.Commit(&error);
    }

    EXPECT_FALSE(bCompleted);
    EXPECT_EQ(CString(folder.Path("second.dat").c_str()), error.m_strFileName);
    EXPECT_EQ("saved", folder.Text("first.dat"));
    EXPECT_TRUE(folder.Has("second~dat"));
    EXPECT_TRUE(folder.Has("gone.old"));
    EXPECT_TRUE(folder.Has("set.~save"));

    std::filesystem::remove(folder.Path("second.dat"));  // the disk works again
    CAtomicFileSet::Recover(folder.Journal().c_str(), TestFileRules());

    EXPECT_EQ("saved", folder.Text("first.dat"));
    EXPECT_EQ("saved", folder.Text("second.dat"));
    EXPECT_FALSE(folder.Has("second~dat"));
    EXPECT_FALSE(folder.Has("gone.old"));
    EXPECT_FALSE(folder.Has("set.~save"));
}

// What the save reads of its files as it commits (the stamps it keeps of
// them) it reads once they are in place, or as far as the replace got, and
// while it still holds the journal: another save, which must hold the
// journal to write, cannot have written over them yet.
TEST(CAtomicFileSet, WhatRunsAtTheCommitSeesTheFilesPlacedWhileTheJournalIsHeld)
{
    for (const bool bReplaceFails : {false, true}) {
        SCOPED_TRACE(bReplaceFails ? "a replace fails after the decision" : "every file replaced");
        CSetFolder folder;
        folder.Write("first.dat", "before");
        folder.Write("second.dat", "before");
        std::optional<CBlockedReplace> blocked;
        if (bReplaceFails)
            blocked.emplace(folder.Path("second.dat"));
        int nRuns = 0;
        CAtomicFileSet save(folder.Journal().c_str(), TestFileRules());
        WriteInto(save.Add(folder.Path("first.dat").c_str()), "saved");
        WriteInto(save.Add(folder.Path("second.dat").c_str()), "saved");
        save.Commit(nullptr, [&](bool bAllPlaced) {
            ++nRuns;
            EXPECT_EQ(!bReplaceFails, bAllPlaced);
            EXPECT_EQ("saved", folder.Text("first.dat"));
            EXPECT_EQ(bReplaceFails, folder.Has("second~dat"));
            CFileHold another;
            EXPECT_THROW(another.Hold(folder.Journal().c_str(), true), CFileException);
        });
        EXPECT_EQ(1, nRuns);
    }
}

// A journal made or changed by hand that names a file its rules do not allow
// is damaged: a reader applies none of it, whatever its other lines say,
// leaves every file as it was, says so, and removes the journal.
TEST(CAtomicFileSet, AReaderAppliesNothingOfAJournalNamingAFileItsRulesDoNotAllow)
{
    struct Row {
        const char* lpszCase;
        const char* lpszLines;  // after "commit"; "$" stands for the prefix of the test's files
    };
    const Row rows[] = {
        {"a file written", "$first.dat\n$foreign.txt"},
        {"a file removed", "$first.dat\n*$foreign.txt"},
        {"a file written, listed first", "$foreign.txt\n$first.dat"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CSetFolder folder;
        folder.Write("first.dat", "before");
        folder.Write("first~dat", "saved");
        folder.Write("gone.old", "before");
        std::string sLines = std::string("commit\n") + row.lpszLines + "\n*$gone.old\n";
        for (size_t n; (n = sLines.find('$')) != std::string::npos;)
            sLines.replace(n, 1, folder.Path(""));
        folder.Write("set.~save", sLines);
        folder.Write("foreign.txt", "the user's notes");
        folder.Write("foreign~txt", "written over");

        EXPECT_NE(0, CAtomicFileSet::Recover(folder.Journal().c_str(), TestFileRules()));

        EXPECT_EQ("before", folder.Text("first.dat"));
        EXPECT_EQ("saved", folder.Text("first~dat"));
        EXPECT_EQ("before", folder.Text("gone.old"));
        EXPECT_EQ("the user's notes", folder.Text("foreign.txt"));
        EXPECT_EQ("written over", folder.Text("foreign~txt"));
        EXPECT_FALSE(folder.Has("set.~save"));
    }
}
