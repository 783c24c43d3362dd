// CFile's sharing modes, which only the win tree can enforce, and the
// replace of a file another program holds.
#include "ArchiveBytes.h"

#include "AfxFileSystem.h"

#include <gtest/gtest.h>

#include <thread>

TEST(CFile, RefusesASecondOpenAgainstItsSharingMode)
{
    struct Row {
        const char* lpszCase;
        UINT nFirstFlags;
        UINT nSecondFlags;
        int nExpectedCause;
    };
    const Row rows[] = {
        {"exclusive, then read", CFile::modeRead | CFile::shareExclusive, CFile::modeRead | CFile::shareDenyNone,
         CFileException::sharingViolation},
        {"deny write, then read", CFile::modeRead | CFile::shareDenyWrite, CFile::modeRead | CFile::shareDenyNone,
         CFileException::none},
        {"deny write, then write", CFile::modeRead | CFile::shareDenyWrite, CFile::modeWrite | CFile::shareDenyNone,
         CFileException::sharingViolation},
        {"deny none, then write", CFile::modeRead | CFile::shareDenyNone, CFile::modeWrite | CFile::shareDenyNone,
         CFileException::none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFilePath path;
        WriteFileBytes(path.Get(), Bytes{1});
        CFile first(path.Get(), row.nFirstFlags);
        CFile second;
        CFileException error;
        EXPECT_EQ(second.Open(path.Get(), row.nSecondFlags, &error), row.nExpectedCause == CFileException::none);
        EXPECT_EQ(error.m_cause, row.nExpectedCause);
    }
}

// A file just written that another program holds for a moment is put in
// place once it lets go; one held throughout is reported in use, and stays.
TEST(AfxReplaceFile, WaitsOutAMomentaryHoldAndReportsALastingOne)
{
    for (const bool bLetGo : {true, false}) {
        SCOPED_TRACE(bLetGo ? "held for a moment" : "held throughout");
        CTestFilePath source(".~tmp");
        CTestFilePath target;
        WriteFileBytes(source.Get(), Bytes{7});
        HANDLE hHold = ::CreateFileA(source.Get(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(hHold, INVALID_HANDLE_VALUE);
        std::thread letGo;
        if (bLetGo)
            letGo = std::thread([hHold] {
                ::Sleep(100);
                ::CloseHandle(hHold);
            });

        AfxFileError error;
        const bool bReplaced = AfxReplaceFile(source.Get(), target.Get(), error);

        if (letGo.joinable())
            letGo.join();
        else
            ::CloseHandle(hHold);
        EXPECT_EQ(bReplaced, bLetGo);
        EXPECT_EQ(ReadFileBytes(target.Get()) == Bytes{7}, bLetGo);
        EXPECT_EQ(ReadFileBytes(source.Get()) == Bytes{7}, !bLetGo);
        if (!bLetGo)
            EXPECT_EQ(error.m_nCause, CFileException::sharingViolation);
    }
}
