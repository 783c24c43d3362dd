// CFolderStamps: the stamps of a folder's files from one listing are those
// each file's own stamp gives, for every name a caller may ask by: a file as
// spelt, in another case, missing, a folder, a name the system trims, a file
// of another folder; and without a listing (none made, a folder missing).
// One file's stamp gives the volume of every file of the listing.
#include "ArchiveBytes.h"

#include "platform/afx/AfxFileSystem.h"
#include "platform/afx/CFolderStamps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A folder of the test's own beside the current one, removed with its files.
class CTestFolder {
public:
    explicit CTestFolder(const std::string& sName) : m_sPath(sName)
    {
        std::filesystem::remove_all(m_sPath);
        std::filesystem::create_directory(m_sPath);
    }
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;
    ~CTestFolder() { std::filesystem::remove_all(m_sPath); }

    std::string PathOf(const std::string& sName) const { return m_sPath + "/" + sName; }

private:
    std::string m_sPath;
};

void WriteText(const std::string& sPath, const std::string& sText)
{
    WriteFileBytes(sPath.c_str(), Bytes(sText.begin(), sText.end()));
}

}

TEST(CFolderStamps, GivesEachFileTheStampItsOwnWouldGive)
{
    CTestFolder folder("CFolderStamps_files");
    CTestFilePath outside(".vsp.001");
    WriteText(folder.PathOf("ws.vsp"), "workspace");
    WriteText(folder.PathOf("ws.vsp.001"), "project one");
    WriteText(folder.PathOf("ws.vsp.002"), "project two, longer");
    WriteText(folder.PathOf("Upper.vsp.003"), "upper");
    std::filesystem::create_directory(folder.PathOf("ws.vsp.004"));
    WriteText(outside.Get(), "another folder's");

    const std::vector<std::string> asked = {
        folder.PathOf("ws.vsp"),        folder.PathOf("ws.vsp.001"),    folder.PathOf("ws.vsp.002"),
        folder.PathOf("upper.vsp.003"), folder.PathOf("UPPER.VSP.003"), folder.PathOf("ws.vsp.004"),
        folder.PathOf("ws.vsp.005"),    folder.PathOf("ws.vsp~001"),    folder.PathOf("ws.vsp."),
        folder.PathOf(""),              outside.Get(),
    };
    struct Row {
        const char* lpszCase;
        CFolderStamps stamps;
        bool bListed;
    };
    const Row rows[] = {
        {"the folder listed", CFolderStamps(folder.PathOf("ws.vsp").c_str()), true},
        {"no listing", CFolderStamps(), false},
        {"a folder that is missing", CFolderStamps("CFolderStamps_missing/ws.vsp"), false},
    };
    AfxFileStamp workspace;
    ASSERT_TRUE(AfxGetFileStamp(folder.PathOf("ws.vsp").c_str(), workspace));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        AfxFileStamp one;
        ASSERT_EQ(row.bListed, row.stamps.GetStampOfAFile(one));
        if (row.bListed) {
            EXPECT_EQ(workspace.m_nVolume, one.m_nVolume);
        }
        for (const std::string& sPath : asked) {
            SCOPED_TRACE(std::string(row.lpszCase) + ": " + sPath);
            AfxFileStamp own;
            AfxFileStamp listed;
            const bool bThere = AfxGetFileStamp(sPath.c_str(), own);
            ASSERT_EQ(bThere, row.stamps.GetStamp(sPath.c_str(), listed));
            if (bThere) {
                EXPECT_TRUE(listed == own);
            }
        }
    }
}
