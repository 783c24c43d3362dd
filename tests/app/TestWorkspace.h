#pragma once
// Helpers of the workspace tests: a workspace whose projects are plain
// project documents in memory, recording what it shows and tells, and the
// files of a test that are removed afterwards.

#include "app/Workspace.h"
#include "app/WorkspaceFile.h"
#include "model/ProjectDoc.h"
#include "model/ProjectFile.h"

#include "platform/afx/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CTestWorkspace : public CWorkspace {
public:
    CTestWorkspace() { CProjectDoc::SetProjectCounter(0); }
    ~CTestWorkspace() override { CloseAllProjects(); }

    // A new project as File > New makes it: the next number of the counter.
    CProjectDoc& AddProject(const char* lpszName)
    {
        m_aProjects.push_back(std::make_unique<CProjectDoc>());
        m_aProjects.back()->m_sName = lpszName;
        return *m_aProjects.back();
    }
    void RemoveProject(int nIndex) { m_aProjects.erase(m_aProjects.begin() + nIndex); }
    // The user's Yes to the question a save onto the workspace's file asks
    // once another program saved it: the save goes over the file as it is
    // now and replaces the versions the question names, whose titles it
    // returns; with bReplace false, only the file.
    std::vector<std::string> SayYesToTheQuestion(const std::string& sPath, bool bReplace = true)
    {
        const CSaveDecision decision = SaveDecisionFor(sPath.c_str());
        const std::vector<ProjectChangedElsewhere> aChanges = decision.ProjectsChangedElsewhere();
        std::vector<std::string> aNamed;
        for (const ProjectChangedElsewhere& change : aChanges)
            aNamed.push_back(static_cast<LPCTSTR>(change.m_sProjectName));
        AgreeToSaveOver(decision.AgreementTo(bReplace ? aChanges : std::vector<ProjectChangedElsewhere>()));
        return aNamed;
    }
    // A save onto sPath after the user's Yes to replacing the file there as
    // it is now (Save As onto another workspace's file).
    BOOL SaveOver(const std::string& sPath)
    {
        AgreeToTheFileThere(sPath);
        return SaveWorkspace(sPath.c_str());
    }
    // What the save dialog keeps of the file it chose: none, or the file
    // the user said Yes to replacing, as it is now.
    void AgreeToTheFileThere(const std::string& sPath)
    {
        AgreeToSaveOver(SaveDecisionFor(sPath.c_str()).AgreementTo({}));
    }
    CProjectDoc& Project(int nIndex) { return GetProject(nIndex); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> aNames;
        for (const auto& pProject : m_aProjects)
            aNames.push_back(static_cast<LPCTSTR>(pProject->m_sName));
        return aNames;
    }
    std::vector<int> Numbers() const
    {
        std::vector<int> aNumbers;
        for (const auto& pProject : m_aProjects)
            aNumbers.push_back(pProject->m_nProjectNumber);
        return aNumbers;
    }
    std::vector<std::string> Suffixes() const
    {
        std::vector<std::string> aSuffixes;
        for (int i = 0; i < m_saProjectSuffixes.GetSize(); ++i)
            aSuffixes.push_back(static_cast<LPCTSTR>(m_saProjectSuffixes[i]));
        return aSuffixes;
    }

    // What the program's set-up of a project just opened does to it, as the
    // application gives a project stored without a title its title and an
    // empty multiplot project its display settings; nothing when empty.
    std::function<void(CProjectDoc&)> m_setUp;
    std::vector<std::string> m_aErrors;
    std::vector<std::string> m_aTitles;  // the title each set-up project got
    // Whether every project was being recalculated at once when each project
    // was set up, and the active project then.
    std::vector<std::string> m_aSetUpStates;
    std::vector<std::string> m_aRecentFiles;
    int m_nMarkedActive = -1;

protected:
    int GetProjectCount() const override { return static_cast<int>(m_aProjects.size()); }
    CProjectDoc& GetProject(int nIndex) const override { return *m_aProjects[static_cast<size_t>(nIndex)]; }
    CProjectDoc* OpenProject(const CString& sPath, const AfxFileStamp& workspaceStamp, AfxFileStamp& rStamp) override
    {
        auto pProject = std::make_unique<CProjectDoc>();
        CProjectFile::Load(*pProject, sPath, workspaceStamp, rStamp);
        m_aProjects.push_back(std::move(pProject));
        return m_aProjects.back().get();
    }
    void SetUpProject(CProjectDoc& project, const CString& sTitle) override
    {
        if (m_setUp)
            m_setUp(project);
        m_aTitles.push_back(static_cast<LPCTSTR>(sTitle));
        m_aSetUpStates.push_back("active " + std::to_string(m_nActiveProject));
    }
    void ProjectSaved(CProjectDoc& project, const CString& sPath, const CString& sTitle) override {}
    void CloseAllProjects() override { m_aProjects.clear(); }
    void CloseProject(CProjectDoc& project) override
    {
        const auto it = SlotOf(project);
        if (it != m_aProjects.end())
            m_aProjects.erase(it);
    }
    // The replacement, opened last, moves into the project's place.
    void ReplaceProject(CProjectDoc& project, CProjectDoc& replacement, const CString& sTitle) override
    {
        SetUpProject(replacement, sTitle);
        const auto itReplacement = SlotOf(replacement);
        std::unique_ptr<CProjectDoc> pReplacement = std::move(*itReplacement);
        m_aProjects.erase(itReplacement);
        *SlotOf(project) = std::move(pReplacement);
    }
    void MarkActiveProject(int nProjectNumber) override { m_nMarkedActive = nProjectNumber; }
    void WorkspaceFileUsed(const CString& sPath) override { m_aRecentFiles.push_back(static_cast<LPCTSTR>(sPath)); }
    void ShowError(const CString& sMessage) override { m_aErrors.push_back(static_cast<LPCTSTR>(sMessage)); }

private:
    std::vector<std::unique_ptr<CProjectDoc>>::iterator SlotOf(const CProjectDoc& project)
    {
        return std::find_if(m_aProjects.begin(), m_aProjects.end(),
                            [&](const std::unique_ptr<CProjectDoc>& pHeld) { return pHeld.get() == &project; });
    }

    std::vector<std::unique_ptr<CProjectDoc>> m_aProjects;
};

// Files named by a test, removed before and after; a folder may stand in
// for a file that cannot be written.
class CTestFiles {
public:
    CTestFiles() = default;
    CTestFiles(const CTestFiles&) = delete;
    CTestFiles& operator=(const CTestFiles&) = delete;
    ~CTestFiles()
    {
        for (const std::string& sPath : m_aPaths)
            RemovePath(sPath);
    }

    // The path of a workspace file unique to the running test, and of its
    // project files up to the highest number the test's saves give.
    std::string Workspace(const char* lpszName, int nHighestProjectNumber = 9)
    {
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string sPath = std::string(pInfo->name()) + "_" + lpszName + ".vsp";
        Track(sPath);
        for (int n = 1; n <= nHighestProjectNumber; ++n)
            Track(sPath + static_cast<LPCTSTR>(CWorkspaceFile::SuffixOf(n)));
        return sPath;
    }
    void Track(const std::string& sPath)
    {
        for (const std::string& sName :
             {sPath, sPath + ".~tmp", std::string(CAtomicFile::TempPathOf(sPath.c_str()))}) {
            m_aPaths.push_back(sName);
            RemovePath(sName);
        }
    }

private:
    static void RemovePath(const std::string& sPath)
    {
        if (std::remove(sPath.c_str()) != 0)
            RemoveFolder(sPath.c_str());
    }
    static void RemoveFolder(const char* lpszPath);

    std::vector<std::string> m_aPaths;
};

bool FileExists(const std::string& sPath);
void MakeFolder(const std::string& sPath);
// The bytes of the files of the workspace sPath with those suffixes.
std::vector<Bytes> FilesOf(const std::string& sPath, const std::vector<std::string>& aSuffixes);
// This program's side of a save onto sPath that another program may
// overtake: the workspace there opened and its first project renamed to
// "W1 here", or two projects of its own, "H1" and "H2", and the file the
// user chose in the save dialog, as it is now.
void ChooseTheFileToSaveOver(CTestWorkspace& here, const std::string& sPath, bool bOwnFile);
// The stamps of those files of the workspace sPath: a file written again,
// even with the same bytes, has another.
std::vector<AfxFileStamp> StampsOf(const std::string& sPath, const std::vector<std::string>& aSuffixes);
// Another program opens the workspace sPath, deletes its project at nIndex
// and saves; this program's counter stays as it was.
bool AnotherProgramDeletesAProject(const std::string& sPath, int nIndex);
// An empty multiplot project as a program set up with its own multiplot
// settings shows it: the display taken from those settings.
void SeedMultiplotDisplay(CProjectDoc& project, double dRange);
