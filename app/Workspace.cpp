#include "Workspace.h"
#include "EveryProjectRecalculation.h"

#include "WorkspaceFile.h"

#include "model/ProjectDoc.h"
#include "model/ProjectFile.h"
#include "res/resource.h"

#include <algorithm>
#include <functional>

namespace {

// Characters a file name cannot hold.
const char kNotInFileName[] = "\\/:*?\"<>|";

// The file name of a path, without its folder.
CString FileNameOf(const CString& sPath)
{
    const int nSlash = std::max(sPath.ReverseFind('\\'), sPath.ReverseFind('/'));
    return sPath.Mid(nSlash + 1);
}

// The text of the file or archive error that action throws, or empty when it
// ran through. Running out of memory is not caught: it ends the program.
CString FileErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CFileException& e) {
        return e.GetErrorText();
    } catch (const CArchiveException& e) {
        return e.GetErrorText();
    }
    return CString();
}

bool Contains(const CStringArray& saTexts, const CString& sText)
{
    for (int i = 0; i < saTexts.GetSize(); ++i) {
        if (saTexts[i] == sText)
            return true;
    }
    return false;
}

} // namespace

void CWorkspace::ClearWorkspace(const CString& sUntitled)
{
    CloseAllProjects();
    m_sWorkspacePath.Empty();
    m_sWorkspaceTitle = sUntitled;
    m_saProjectSuffixes.RemoveAll();
    m_saDeletedProjectFiles.RemoveAll();
    CProjectDoc::SetProjectCounter(0);
    m_nActiveProject = -1;
    m_bWorkspaceModified = false;
}

// Every project file and the workspace file are written beside their
// targets and replace them as one: the workspace file lists exactly the
// projects on disk, and a save that fails, or a process killed during it,
// leaves either the old files or the new ones, never a mix.
BOOL CWorkspace::SaveWorkspace(const CString& sPath, BOOL bRemoveDeletedFiles)
{
    CWorkspaceFile file;
    for (int i = 0; i < GetProjectCount(); ++i)
        file.m_saProjectSuffixes.Add(CWorkspaceFile::SuffixOf(GetProject(i).m_nProjectNumber));
    // The workspace takes the name of its file, as its project files show it.
    file.m_sWorkspaceTitle = GetProjectCount() > 0 ? FileNameOf(sPath) : m_sWorkspaceTitle;
    file.m_nActiveProject = m_nActiveProject;
    CStringArray saReplacedFiles;
    if (!WriteWorkspaceFiles(sPath, file, saReplacedFiles))
        return FALSE;

    m_sWorkspacePath = sPath;
    m_sWorkspaceTitle = file.m_sWorkspaceTitle;
    m_saProjectSuffixes.Copy(file.m_saProjectSuffixes);
    for (int i = 0; i < GetProjectCount(); ++i)
        ProjectSaved(GetProject(i), CProjectFile::PathOf(sPath, GetProject(i).m_nProjectNumber), m_sWorkspaceTitle);
    if (!bRemoveDeletedFiles)
        m_saDeletedProjectFiles.RemoveAll();
    RemoveProjectFilesLeft(saReplacedFiles);
    m_bWorkspaceModified = false;
    WorkspaceFileUsed(sPath);
    return TRUE;
}

// The message names the file that could not be written; for a project
// file it adds that the workspace was not saved. The project files of a
// workspace file that the save replaces go with the save, unless the save
// writes them anew; rsReplacedFiles receives them.
BOOL CWorkspace::WriteWorkspaceFiles(const CString& sPath, const CWorkspaceFile& file, CStringArray& rsReplacedFiles)
{
    try {
        CAtomicFileSet save(JournalPathOf(sPath));
        ReplacedProjectFiles(sPath, file, rsReplacedFiles);
        for (int i = 0; i < GetProjectCount(); ++i) {
            CProjectDoc& project = GetProject(i);
            CProjectFile::Write(project, save.Add(CProjectFile::PathOf(sPath, project.m_nProjectNumber)));
        }
        file.Write(save.Add(sPath));
        for (int i = 0; i < rsReplacedFiles.GetSize(); ++i)
            save.Remove(rsReplacedFiles[i]);
        save.Commit();
    } catch (const CFileException& e) {
        CString sMessage = e.GetErrorText();
        if (e.m_strFileName != sPath) {
            CString sNotSaved;
            AfxFormatString1(sNotSaved, IDS_WORKSPACE_NOT_SAVED, e.m_strFileName);
            sMessage += "\n\n" + sNotSaved;
        }
        ShowError(sMessage);
        return FALSE;
    } catch (const CArchiveException& e) {
        ShowError(e.GetErrorText());
        return FALSE;
    }
    return TRUE;
}

// The project files that the workspace file at sPath lists and the new file
// does not. A file there that is no workspace file lists none; a name that is
// no project file's suffix (one that leads out of the folder, say) is never
// taken.
void CWorkspace::ReplacedProjectFiles(const CString& sPath, const CWorkspaceFile& file, CStringArray& rsFiles)
{
    CWorkspaceFile replaced;
    if (!FileErrorOf([&] { replaced = CWorkspaceFile::Load(sPath); }).IsEmpty())
        return;
    for (int i = 0; i < replaced.m_saProjectSuffixes.GetSize(); ++i) {
        const CString& sSuffix = replaced.m_saProjectSuffixes[i];
        if (CWorkspaceFile::IsProjectSuffix(sSuffix) && !Contains(file.m_saProjectSuffixes, sSuffix))
            rsFiles.Add(sPath + sSuffix);
    }
}

// The journal of a workspace's save, beside its file.
CString CWorkspace::JournalPathOf(const CString& sPath)
{
    return sPath + ".~save";
}

// The save removed the replaced workspace's files; one it could not remove
// is told here and tried again by the next save, as a deleted project's.
void CWorkspace::RemoveProjectFilesLeft(const CStringArray& saReplacedFiles)
{
    for (int i = 0; i < saReplacedFiles.GetSize(); ++i) {
        if (!Contains(m_saDeletedProjectFiles, saReplacedFiles[i]))
            m_saDeletedProjectFiles.Add(saReplacedFiles[i]);
    }
    RemoveDeletedProjectFiles();
}

// Runs once the new workspace file is in place: until then the old
// workspace file may still list these projects. A file that is already gone
// is no error; one that cannot be removed stays listed for the next save.
void CWorkspace::RemoveDeletedProjectFiles()
{
    CStringArray saRemaining;
    for (int i = 0; i < m_saDeletedProjectFiles.GetSize(); ++i) {
        try {
            CFile::Remove(m_saDeletedProjectFiles[i]);
        } catch (const CFileException& e) {
            if (e.m_cause == CFileException::fileNotFound)
                continue;
            ShowError(e.GetErrorText());
            saRemaining.Add(m_saDeletedProjectFiles[i]);
        }
    }
    m_saDeletedProjectFiles.Copy(saRemaining);
}

// The open projects close only once the whole workspace file and every one
// of its project files were read. A file that cannot be read is reported and
// leaves the open workspace as it was: its projects, path, title and counter
// stay, so that no later save writes over the workspace that did not open.
CProjectDoc* CWorkspace::ReadWorkspace(const CString& sPath)
{
    CWorkspaceFile file;
    if (!ReadWorkspaceFile(sPath, file))
        return nullptr;

    const int nOpenBefore = GetProjectCount();
    if (!OpenProjectsBesideTheOpenOnes(sPath, file.m_saProjectSuffixes))
        return nullptr;
    CloseProjects(0, nOpenBefore);

    m_sWorkspacePath = sPath;
    // The workspace shows the name of the file opened: a copy made outside
    // the program still holds the title of the file it was copied from.
    m_sWorkspaceTitle = FileNameOf(sPath);
    m_saProjectSuffixes.Copy(file.m_saProjectSuffixes);
    // Files of projects removed from the workspace closed here are not this
    // workspace's to delete.
    m_saDeletedProjectFiles.RemoveAll();
    TakeActiveProject(file.m_nActiveProject);
    {
        CEveryProjectRecalculation recalculation(*this);
        for (int i = 0; i < GetProjectCount(); ++i)
            SetUpProject(GetProject(i), m_sWorkspaceTitle);
    }
    if (m_nActiveProject != -1)
        MarkActiveProject(m_nActiveProject);
    m_bWorkspaceModified = false;
    WorkspaceFileUsed(sPath);
    return GetProjectCount() > 0 ? &GetProject(GetProjectCount() - 1) : nullptr;
}

// The projects of the workspace file sPath, added after the open ones. When
// one cannot be opened, those already opened close again and the project
// counter goes back to where it stood.
BOOL CWorkspace::OpenProjectsBesideTheOpenOnes(const CString& sPath, const CStringArray& saSuffixes)
{
    const int nOpenBefore = GetProjectCount();
    const int nCounterBefore = CProjectDoc::GetProjectCounter();
    for (int i = 0; i < saSuffixes.GetSize(); ++i) {
        if (TryOpenProject(sPath + saSuffixes[i]) == nullptr) {
            CloseProjects(nOpenBefore, GetProjectCount() - nOpenBefore);
            CProjectDoc::SetProjectCounter(nCounterBefore);
            return FALSE;
        }
    }
    return TRUE;
}

void CWorkspace::CloseProjects(int nFirst, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        CloseProject(GetProject(nFirst));
}

// Without a stored active project (a file of the first schema) the last
// project becomes the active one. It is known before the projects are
// recalculated, as the one whose window may pop up.
void CWorkspace::TakeActiveProject(int nStoredActiveProject)
{
    m_nActiveProject = nStoredActiveProject;
    if (m_nActiveProject == -1 && GetProjectCount() > 0)
        m_nActiveProject = GetProject(GetProjectCount() - 1).m_nProjectNumber;
}

// The merged projects take the numbers after the counter, in the order of
// the other workspace's list; the open workspace keeps its own path, title,
// suffixes and active project whatever happens. A project file that cannot
// be opened stops the merge; the projects opened before it stay.
int CWorkspace::MergeWorkspace(const CString& sPath)
{
    if (sPath == m_sWorkspacePath)
        return -1;
    CWorkspaceFile file;
    if (!ReadWorkspaceFile(sPath, file))
        return 0;

    const int nCounterBefore = CProjectDoc::GetProjectCounter();
    int nLastNumber = nCounterBefore;
    CEveryProjectRecalculation recalculation(*this);
    for (int i = 0; i < file.m_saProjectSuffixes.GetSize(); ++i) {
        CProjectDoc* pProject = TryOpenProject(sPath + file.m_saProjectSuffixes[i]);
        if (pProject == nullptr)
            break;
        pProject->m_nProjectNumber = ++nLastNumber;
        SetUpProject(*pProject, m_sWorkspaceTitle);
    }
    // Loading a project file moves the counter to the numbers stored in it;
    // the merged projects' own numbers are the ones that count.
    CProjectDoc::SetProjectCounter(nLastNumber);
    m_bWorkspaceModified = true;
    return 0;
}

BOOL CWorkspace::ReadWorkspaceFile(const CString& sPath, CWorkspaceFile& rFile)
{
    // A save that a killed process left unfinished is finished first, so
    // that the files read are those of one save.
    const CString sError = FileErrorOf([&] {
        CAtomicFileSet::Recover(JournalPathOf(sPath));
        rFile = CWorkspaceFile::Load(sPath);
    });
    if (!sError.IsEmpty())
        ShowError(sError);
    return sError.IsEmpty();
}

CProjectDoc* CWorkspace::TryOpenProject(const CString& sPath)
{
    CProjectDoc* pProject = nullptr;
    const CString sError = FileErrorOf([&] { pProject = OpenProject(sPath); });
    if (!sError.IsEmpty())
        ShowError(sError);
    return pProject;
}

CString CWorkspace::ProposedFileName(const CString& sTitle, const CString& sExtension)
{
    CString sName = sTitle;
    const int nCut = sName.FindOneOf(kNotInFileName);
    if (nCut >= 0)
        sName = sName.Left(nCut);
    return sName + sExtension;
}
