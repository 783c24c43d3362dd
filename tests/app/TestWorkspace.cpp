/*
 * Puts workspace files on disk into the state a save test needs and reads back what a save left
 * there. One group of helpers plays this program or another one working on the same file, through
 * CTestWorkspace objects. The other makes and removes folders and collects bytes or stamps, in the
 * order of the suffixes given.
 */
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
    // Removes only an empty folder; the result is ignored, as the path often does not exist.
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
        // The rename makes this project differ from its stored version.
        here.Project(0).m_sName = "W1 here";
        return;
    }
    here.AddProject("H1");
    here.AddProject("H2");
    // The agreement covers the file as it is at this moment, so a later save by another program is
    // not included.
    here.AgreeToTheFileThere(sPath);
}

std::vector<AfxFileStamp> StampsOf(const std::string& sPath, const std::vector<std::string>& aSuffixes)
{
    std::vector<AfxFileStamp> aStamps(aSuffixes.size());
    for (size_t i = 0; i < aSuffixes.size(); ++i)
        AfxGetFileStamp((sPath + aSuffixes[i]).c_str(), aStamps[i]);
    return aStamps;
}

bool AnotherProgramDeletesAProject(const std::string& sPath, int nIndex)
{
    // Constructing a CTestWorkspace sets the shared project counter to 0, so its value is kept
    // here and put back once the other workspace is gone.
    const int nCounter = CProjectDoc::GetProjectCounter();
    bool bSaved = false;
    {
        CTestWorkspace other;
        if (other.ReadWorkspace(sPath.c_str()) != nullptr) {
            // The path is built from the project's number, so it must be taken before
            // RemoveProject destroys the project.
            other.m_saDeletedProjectFiles.Add(
                CProjectFile::PathOf(sPath.c_str(), other.Project(nIndex).m_nProjectNumber));
            other.RemoveProject(nIndex);
            bSaved = other.SaveWorkspace(sPath.c_str()) != FALSE;
        }
    }
    CProjectDoc::SetProjectCounter(nCounter);
    return bSaved;
}

void SeedMultiplotDisplay(CProjectDoc& project, double dRange)
{
    if (!project.m_ReportInfo.m_bMultiplot)
        return;
    project.m_dMultiplotRange = dRange;
    project.m_nMultiplotGraphType = 1;
    project.m_ReportInfo.m_sGraphTitle = "Axis of this program";
}

void MakeFolder(const std::string& sPath)
{
#ifdef _WIN32
    _mkdir(sPath.c_str());
#else
    mkdir(sPath.c_str(), 0700);
#endif
}
