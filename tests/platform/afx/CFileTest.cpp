// CFile: open modes, reading and writing, positions, the static file
// operations and their errors; AfxIsSameFile: a file's identity;
// AfxGetFileStampBeside, CFile::GetStampBeside: the stamp of a file beside
// one stamped already, by its path or from the file opened for reading;
// CAtomicFile: a save replaces the target only when complete. Sharing modes are tested in the win tree only
// (CFileWin32Test.cpp): the native tree cannot enforce them.
#include "ArchiveBytes.h"

#include "platform/afx/AfxFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Exercises file access against real files on disk. Most tests take their paths from
// CTestFilePath, set up contents with WriteText and judge the outcome through ReadText, Exists or
// the exception's cause and file name. The later tests build on this: stamps taken by different
// routes must agree, and an atomic save goes from Open through writing to Commit, with the target
// read before and after. Failure cases check what is left on disk as well as the error reported.
bool Exists(const char* lpszPath)
{
    CFileStatus status;
    return CFile::GetStatus(lpszPath, status) != FALSE;
}

std::string ReadText(const char* lpszPath)
{
    const Bytes bytes = ReadFileBytes(lpszPath);
    return std::string(bytes.begin(), bytes.end());
}

// The text is stored byte for byte, with no terminator or line-end change, so its length is the
// file's length.
void WriteText(const char* lpszPath, const std::string& sText)
{
    WriteFileBytes(lpszPath, Bytes(sText.begin(), sText.end()));
}

}

TEST(CFile, OpensWithTheFrameworksModes)
{
    // One way of opening a file. The expected cause also gives the expected result of Open: none
    // means it must succeed, and nExpectedLength counts only then.
    struct Row {
        const char* lpszCase;
        UINT nFlags;
        bool bFileExists;
        int nExpectedCause;  // CFileException::none: opened
        ULONGLONG nExpectedLength;
    };
    const Row rows[] = {
        {"read an existing file", CFile::modeRead, true, CFileException::none, 3},
        {"read a missing file", CFile::modeRead, false, CFileException::fileNotFound, 0},
        {"write a missing file", CFile::modeWrite, false, CFileException::fileNotFound, 0},
        {"write an existing file", CFile::modeWrite, true, CFileException::none, 3},
        {"create over an existing file", CFile::modeCreate | CFile::modeWrite, true, CFileException::none, 0},
        {"create a missing file", CFile::modeCreate | CFile::modeReadWrite, false, CFileException::none, 0},
        {"create keeping an existing file", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite, true,
         CFileException::none, 3},
        {"read, creating a missing file", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeRead, false,
         CFileException::none, 0},
        {"read and write an existing file", CFile::modeReadWrite | CFile::shareDenyWrite | CFile::typeBinary, true,
         CFileException::none, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFilePath path;
        // Three bytes, so the length tells the outcomes apart: 3 means the contents were kept, 0
        // that the file was truncated or newly made.
        if (row.bFileExists)
            WriteText(path.Get(), "old");
        CFile file;
        CFileException error;
        const BOOL bOpened = file.Open(path.Get(), row.nFlags, &error);
        // Checked for successful opens too: they must leave the cause at none.
        EXPECT_EQ(error.m_cause, row.nExpectedCause);
        EXPECT_EQ(bOpened != FALSE, row.nExpectedCause == CFileException::none);
        // The rows that fail name a missing file without modeCreate, so the failed open must not
        // have left a file behind.
        if (!bOpened) {
            EXPECT_STREQ(error.m_strFileName, path.Get());
            EXPECT_FALSE(Exists(path.Get()));
            continue;
        }
        EXPECT_EQ(file.GetLength(), row.nExpectedLength);
        file.Close();
        EXPECT_TRUE(Exists(path.Get()));
    }
}

TEST(CFile, ThrowsFromItsConstructorWhenTheFileCannotBeOpened)
{
    CTestFilePath path;
    try {
        CFile file(path.Get(), CFile::modeRead);
        FAIL() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_STREQ(e.m_strFileName, path.Get());
        EXPECT_STREQ(e.GetErrorText(), CString(path.Get()) + " was not found.");
    }
}

TEST(CFile, ReadsWhatItWroteAtTheRightPositions)
{
    CTestFilePath path;
    CFile file(path.Get(), CFile::modeCreate | CFile::modeReadWrite);
    file.Write("abcdef", 6);
    EXPECT_EQ(file.GetPosition(), 6u);
    // Four back from position 6 is 2. Reading "cd" moves on to 4, where "XY" then replaces "ef",
    // so the length stays 6.
    EXPECT_EQ(file.Seek(-4, CFile::current), 2u);
    // Zero-filled, so the two characters read first are already terminated for the string
    // comparison.
    char szRead[8] = {};
    EXPECT_EQ(file.Read(szRead, 2), 2u);
    EXPECT_STREQ(szRead, "cd");
    file.Write("XY", 2);
    EXPECT_EQ(file.GetLength(), 6u);
    EXPECT_EQ(file.SeekToEnd(), 6u);
    // A read at the end returns 0 and does not throw; the read after the rewind asks for 8 bytes
    // and gets the 6 there are.
    EXPECT_EQ(file.Read(szRead, sizeof(szRead)), 0u);
    file.SeekToBegin();
    EXPECT_EQ(file.Read(szRead, sizeof(szRead)), 6u);
    EXPECT_EQ(std::string(szRead, 6), "abcdXY");
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
    file.Close();
    EXPECT_EQ(ReadText(path.Get()), "abcdXY");
}

TEST(CFile, SplitsTheFileNameFromItsPath)
{
    struct Row {
        const char* lpszPath;
        const char* lpszName;
    };
    const Row rows[] = {
        {"plain.bin", "plain.bin"},
        {"folder\\sub\\data.kcd", "data.kcd"},
        {"folder/data.vsp.001", "data.vsp.001"},
    };
    // The test creates none of these files and ignores what Open returns: the path and name must
    // be known even when the open fails. Both kinds of slash end the folder part, and only the
    // last part is kept, with all its extensions.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszPath);
        CFile file;
        CFileException ignored;
        file.Open(row.lpszPath, CFile::modeRead, &ignored);
        EXPECT_STREQ(file.GetFilePath(), row.lpszPath);
        EXPECT_STREQ(file.GetFileName(), row.lpszName);
    }
}

TEST(CFile, RemovesFilesAndReportsMissingOnes)
{
    CTestFilePath path;
    WriteText(path.Get(), "x");
    CFile::Remove(path.Get());
    EXPECT_FALSE(Exists(path.Get()));
    try {
        CFile::Remove(path.Get());
        FAIL() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_STREQ(e.m_strFileName, path.Get());
    }
}

TEST(CFile, RenamesButNeverOverAnExistingFile)
{
    CTestFilePath oldPath(".old");
    CTestFilePath newPath(".new");
    WriteText(oldPath.Get(), "moved");
    WriteText(newPath.Get(), "kept");
    try {
        CFile::Rename(oldPath.Get(), newPath.Get());
        FAIL() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
        // The error names the file being renamed, not the one in its way.
        EXPECT_STREQ(e.m_strFileName, oldPath.Get());
    }
    EXPECT_EQ(ReadText(newPath.Get()), "kept");

    // With the target gone the same call succeeds, which shows that the existing file alone caused
    // the refusal.
    CFile::Remove(newPath.Get());
    CFile::Rename(oldPath.Get(), newPath.Get());
    EXPECT_FALSE(Exists(oldPath.Get()));
    EXPECT_EQ(ReadText(newPath.Get()), "moved");
}

TEST(CFile, ReportsTheStatusOfExistingFilesOnly)
{
    CTestFilePath path;
    CFileStatus status;
    // A marker value: asking for a missing file must leave the caller's status as it was.
    status.m_size = 99;
    EXPECT_FALSE(CFile::GetStatus(path.Get(), status));
    EXPECT_EQ(status.m_size, 99u);

    WriteText(path.Get(), "12345");
    // CTimeSpan takes days, hours, minutes and seconds, so this is one minute ago. The margin
    // absorbs small differences between the clock and the file's time.
    const CTime before = CTime::GetCurrentTime() - CTimeSpan(0, 0, 1, 0);
    ASSERT_TRUE(CFile::GetStatus(path.Get(), status));
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_EQ(status.m_attribute & CFileStatus::directory, 0);
    EXPECT_GE(status.m_mtime, before);
    const std::string sFullName = status.m_szFullName;
    // The status gives a longer name than the one asked for, with the folder put in front and the
    // given path at its end.
    EXPECT_GT(sFullName.size(), std::string(path.Get()).size());
    EXPECT_EQ(sFullName.substr(sFullName.size() - std::string(path.Get()).size()), path.Get());
}

// Identity, not spelling. Names that differ in case only are one file or
// two as the folder keeps them: two in a Linux folder read natively, one
// under Wine, which finds a name whatever its case.
TEST(AfxIsSameFile, TellsOneFileFromTwoWhateverTheirNames)
{
    CTestFilePath file(".one");
    CTestFilePath other(".two");
    CTestFilePath missing(".missing");
    std::string sUpper = file.Get();
    // The unsigned char parameter matters, because toupper is undefined for negative char values.
    std::transform(sUpper.begin(), sUpper.end(), sUpper.begin(), [](unsigned char ch) { return std::toupper(ch); });
    WriteText(file.Get(), "lower");
    WriteText(other.Get(), "other");
    WriteText(sUpper.c_str(), "upper");
    // Finds out how the folder treats case. If both spellings name one file, the last write
    // replaced "lower" with "upper"; if they name two, "lower" is still there. The reading must
    // come after both writes, and it decides what the last row expects.
    const bool bFolderTellsCase = ReadText(file.Get()) == "lower";

    struct Row {
        const char* lpszCase;
        std::string sPath1;
        std::string sPath2;
        bool bSame;
    };
    const Row rows[] = {
        {"one name", file.Get(), file.Get(), true},
        {"another spelling of the path", file.Get(), std::string("./") + file.Get(), true},
        {"two files", file.Get(), other.Get(), false},
        {"a missing file", file.Get(), missing.Get(), false},
        {"names that differ in case only", file.Get(), sUpper, !bFolderTellsCase},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        EXPECT_EQ(row.bSame, AfxIsSameFile(row.sPath1.c_str(), row.sPath2.c_str()));
        // Asked again with the paths swapped, since the answer must not depend on their order.
        EXPECT_EQ(row.bSame, AfxIsSameFile(row.sPath2.c_str(), row.sPath1.c_str()));
    }
    // The upper-case name has no CTestFilePath of its own, so the test removes it by hand.
    std::remove(sUpper.c_str());
}

// The stamp taken beside a neighbour, by the file's path or from the file a
// read has open, is the one AfxGetFileStamp takes, which a save compares it
// with: equal for the file as it was, different once it was written again or
// replaced by another file of the same size.
TEST(AfxGetFileStampBeside, IsTheFilesOwnStampWithoutAskingTheVolumeAgain)
{
    CTestFilePath neighbour(".vsp");
    CTestFilePath file(".001");
    CTestFilePath other(".002");
    CTestFilePath missing(".003");
    WriteText(neighbour.Get(), "workspace");
    WriteText(file.Get(), "project");
    WriteText(other.Get(), "PROJECT, LONGER");
    AfxFileStamp besideStamp;
    ASSERT_TRUE(AfxGetFileStamp(neighbour.Get(), besideStamp));
    AfxFileError error;

    // The rows run in order and each change acts on the file the previous row left. The second row
    // makes the file 15 bytes long, the length of "PROJECT, LONGER", so in the third row the size
    // alone cannot reveal the replacement.
    struct Row {
        const char* lpszCase;
        std::function<void()> change;
        bool bSameStamp;
    };
    const Row rows[] = {
        {"the file as it was", [] {}, true},
        {"written again, longer", [&] { WriteText(file.Get(), "project, longer"); }, false},
        {"replaced by a file of the same size", [&] { AfxReplaceFile(other.Get(), file.Get(), error); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // Taken afresh for each row, before its change, so a row is compared only with the state
        // just before it.
        AfxFileStamp before;
        ASSERT_TRUE(AfxGetFileStamp(file.Get(), before));
        row.change();
        AfxFileStamp full;
        AfxFileStamp beside;
        ASSERT_TRUE(AfxGetFileStamp(file.Get(), full));
        ASSERT_TRUE(AfxGetFileStampBeside(file.Get(), besideStamp, beside));
        EXPECT_TRUE(beside == full);
        EXPECT_EQ(row.bSameStamp, beside == before);
        // Opened only after the change and closed at the end of the pass; held longer, its
        // deny-write mode could block the next row's change.
        CFile read(file.Get(), CFile::modeRead | CFile::shareDenyWrite);
        AfxFileStamp held;
        ASSERT_TRUE(read.GetStampBeside(besideStamp, held));
        EXPECT_TRUE(held == full);
    }
    AfxFileStamp none;
    EXPECT_FALSE(AfxGetFileStampBeside(missing.Get(), besideStamp, none));
}

TEST(CAtomicFile, ReplacesTheTargetWhenCommitted)
{
    CTestFilePath target;
    WriteText(target.Get(), "previous contents");
    CAtomicFile save;
    ASSERT_TRUE(save.Open(target.Get()));
    {
        // The archive has to be closed before Commit, or text still in its buffer would be missing
        // from the saved file.
        CArchive ar(&save.GetFile(), CArchive::store);
        ar << CString("new");
        ar.Close();
    }
    // All data has been written by now, yet the target keeps its old text until Commit.
    EXPECT_EQ(ReadText(target.Get()), "previous contents");
    save.Commit();
    // An archived CString starts with its length, here one byte of value 3, followed by the
    // characters.
    EXPECT_EQ(ReadText(target.Get()), "\x03new");
    EXPECT_FALSE(Exists(save.GetTempPath()));
}

TEST(CAtomicFile, LeavesTheTargetUntouchedWhenASaveFails)
{
    CTestFilePath target;
    WriteText(target.Get(), "previous contents");
    // Declared outside the try block because the path is needed after the save object is gone.
    CString sTempPath;
    try {
        CAtomicFile save;
        ASSERT_TRUE(save.Open(target.Get()));
        sTempPath = save.GetTempPath();
        CArchive ar(&save.GetFile(), CArchive::store);
        ar << CString("half");
        // Thrown with the archive open and nothing committed. Unwinding destroys the archive first
        // and the save after it, so the archive's file outlives it.
        AfxThrowArchiveException(CArchiveException::genericException, target.Get());
    } catch (const CArchiveException&) {
    }
    EXPECT_EQ(ReadText(target.Get()), "previous contents");
    // Without this the next check would prove nothing, as an empty path names no file.
    EXPECT_FALSE(sTempPath.IsEmpty());
    EXPECT_FALSE(Exists(sTempPath));
}

TEST(CAtomicFile, ReportsAFailedReplaceNamingTheTarget)
{
    CTestFilePath target;
    // A folder under the target's name lets Open succeed, because the data goes to a temporary
    // file, and makes the replace in Commit fail.
    std::filesystem::create_directory(target.Get());
    CAtomicFile save;
    ASSERT_TRUE(save.Open(target.Get()));
    save.GetFile().Write("data", 4);
    const CString sTempPath = save.GetTempPath();
    try {
        save.Commit();
        // ADD_FAILURE lets the test run on, so the folder is still removed at the end; FAIL would
        // return here.
        ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_STREQ(e.m_strFileName, target.Get());
    }
    // The save object is still alive, so the failed Commit itself must have removed the temporary
    // file.
    EXPECT_FALSE(Exists(sTempPath));
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(target.Get(), status));
    EXPECT_NE(status.m_attribute & CFileStatus::directory, 0);
    std::filesystem::remove(target.Get());
}

// Win32 calls the missing folder a bad path, POSIX a missing file.
TEST(CAtomicFile, ReportsATargetInAMissingFolder)
{
    CAtomicFile save;
    CFileException error;
    EXPECT_FALSE(save.Open("no such folder/file.vsp", &error));
    EXPECT_TRUE(error.m_cause == CFileException::badPath || error.m_cause == CFileException::fileNotFound)
        << error.m_cause;
    // The error names the path the caller asked for, not that of the temporary file.
    EXPECT_STREQ(error.m_strFileName, "no such folder/file.vsp");
}
