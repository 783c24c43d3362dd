// GetGraphFolder: the program's folder when it can be written, else the
// temporary folder; never a trailing backslash.
#include "figures/chart/GraphFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// GetTempPathA ends its path with a backslash, and Left drops that last character: "C:\Temp\"
// gives "C:\Temp", the form GetGraphFolder is expected to return.
CString TempFolder()
{
    char szTemp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szTemp);
    CString sTemp = szTemp;
    return sTemp.Left(sTemp.GetLength() - 1);
}

}

TEST(GraphFolder, WritableProgramFolderElseTheTemporaryFolder)
{
    // The folder has to exist before the rows run, since the first two expect it back instead of
    // the fallback.
    const CString sWritable = TempFolder() + "\\graphfolder";
    ::CreateDirectoryA(sWritable, nullptr);
    struct Row {
        const char* lpszCase;
        CString sAppDirectory;
        CString sExpected;
    };
    const Row rows[] = {
        {"writable", sWritable, sWritable},
        {"writable, with a backslash", sWritable + "\\", sWritable},
        {"missing folder", TempFolder() + "\\no such folder\\below", TempFolder()},
        {"no folder given", "", TempFolder()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // EXPECT_EQ, unlike ASSERT_EQ, carries on after a mismatch, so RemoveDirectoryA is still
        // reached.
        EXPECT_EQ(GetGraphFolder(row.sAppDirectory), row.sExpected);
    }
    ::RemoveDirectoryA(sWritable);
}
