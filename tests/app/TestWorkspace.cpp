#include <gtest/gtest.h>

#include "TestWorkspace.h"

#include <sys/stat.h>

#ifdef _WIN32
#include <direct.h>
#else
#include <unistd.h>
#endif

void CTestFiles::RemoveFolder(const char* lpszPath)
{
#ifdef _WIN32
    _rmdir(lpszPath);
#else
    rmdir(lpszPath);
#endif
}

bool FileExists(const std::string& sPath)
{
    struct stat status;
    return stat(sPath.c_str(), &status) == 0;
}

std::vector<Bytes> FilesOf(const std::string& sPath, const std::vector<std::string>& aSuffixes)
{
    std::vector<Bytes> aFiles;
    for (const std::string& sSuffix : aSuffixes)
        aFiles.push_back(ReadFileBytes((sPath + sSuffix).c_str()));
    return aFiles;
}

void ChooseTheFileToSaveOver(CTestWorkspace& here, const std::string& sPath, bool bOwnFile)
{
    if (bOwnFile) {
        ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
        here.Project(0).m_sName = "W1 here";
        return;
    }
    here.AddProject("H1");
    here.AddProject("H2");
    here.AgreeToTheFileThere(sPath);
}

void MakeFolder(const std::string& sPath)
{
#ifdef _WIN32
    _mkdir(sPath.c_str());
#else
    mkdir(sPath.c_str(), 0700);
#endif
}
