#include "Workspace.h"

#include "WorkspaceFile.h"

#include "platform/afx/AfxFileSystem.h"
#include "platform/afx/CMemFile.h"

#include "model/ProjectDoc.h"
#include "model/ProjectFile.h"
#include "res/resource.h"

#include <algorithm>
#include <functional>

namespace {

// Characters a file name cannot hold.
const char kNotInFileName[] = "\\/:*?\"<>|";
// The journal of a save, after the workspace file's path: as long as a
// project file's suffix, so that it fits the path limit wherever the project
// files do. Earlier versions kept the journal under a longer suffix, which
// an open or save still finishes.
const char kJournalSuffix[] = ".~sv";
const char kEarlierJournalSuffix[] = ".~save";
// The longest path a Windows program may hand the system: MAX_PATH less the
// character that ends the string.
const int kLongestPath = 259;

// The file name of a path, without its folder.
CString FileNameOf(const CString& sPath)
{
    const int nSlash = std::max(sPath.ReverseFind('\\'), sPath.ReverseFind('/'));
    return sPath.Mid(nSlash + 1);
}

CString ErrorTextOf(const CFileException& e)
{
    return e.GetErrorText();
}

// The text of the file or archive error that action throws, or empty when it
// ran through; a file error is told by textOf. Running out of memory is not
// caught: it ends the program.
CString FileErrorOf(const std::function<void()>& action,
                    const std::function<CString(const CFileException&)>& textOf = ErrorTextOf)
{
    try {
        action();
    } catch (const CFileException& e) {
        return textOf(e);
    } catch (const CArchiveException& e) {
        return e.GetErrorText();
    }
    return CString();
}

bool IsFileThere(const CString& sPath)
{
    AfxFileInfo info;
    return AfxGetFileInfo(sPath, info);
}

bool Contains(const CStringArray& saTexts, const CString& sText)
{
    for (int i = 0; i < saTexts.GetSize(); ++i) {
        if (saTexts[i] == sText)
            return true;
    }
    return false;
}

// Whether sFile is one of the project files of the workspace file sPath.
bool IsProjectFileOf(const CString& sPath, const CString& sFile)
{
    return sFile.Left(sPath.GetLength()) == sPath && CWorkspaceFile::IsProjectSuffix(sFile.Mid(sPath.GetLength()));
}

// Whether the folder the workspace file sPath lies in is there: a folder
// moved, renamed or removed, or one whose name this program cannot spell
// (it reaches the program with '?' in place of such a character), is not.
bool IsFolderThere(const CString& sPath)
{
    const int nSlash = std::max(sPath.ReverseFind('\\'), sPath.ReverseFind('/'));
    return nSlash <= 0 || IsFileThere(sPath.Left(nSlash));
}

CString FolderMissingMessage(const CString& sPath)
{
    CString sMessage;
    AfxFormatString1(sMessage, IDS_WORKSPACE_FOLDER_MISSING, sPath);
    return sMessage;
}

bool IsJournalOf(const CString& sPath, const CString& sFile)
{
    return sFile == sPath + kJournalSuffix || sFile == sPath + kEarlierJournalSuffix;
}

// A journal another program holds is a save running; a journal that cannot
// be used otherwise (a folder in its place, say) blocks the workspace until
// the user moves it away.
CString JournalFailureMessage(const CFileException& e, const CString& sPath)
{
    CString sMessage;
    if (e.m_cause == CFileException::sharingViolation)
        AfxFormatString1(sMessage, IDS_WORKSPACE_BEING_SAVED, sPath);
    else
        AfxFormatString2(sMessage, IDS_JOURNAL_UNUSABLE, sPath, e.m_strFileName);
    return e.m_cause == CFileException::sharingViolation ? sMessage : e.GetErrorText() + "\n\n" + sMessage;
}

// A path longer than the system takes is no path to it: it says only that
// the path is not valid. A workspace file near the limit opens, but its
// project files and journal are named after it with more characters.
bool IsPathTooLong(const CFileException& e)
{
    return e.m_cause == CFileException::badPath && e.m_strFileName.GetLength() > kLongestPath;
}

CString PathTooLongMessage(const CString& sPath)
{
    CString sMessage;
    AfxFormatString1(sMessage, IDS_WORKSPACE_PATH_TOO_LONG, sPath);
    return sMessage;
}

// A file the save writes for itself (a file beside a target, a journal it
// could not make) is no file the user knows: its failure is told as the
// workspace file's.
CString FailedSaveMessage(CFileException e, const CString& sPath)
{
    if (!IsFolderThere(sPath))
        return FolderMissingMessage(sPath);
    if (IsPathTooLong(e))
        return PathTooLongMessage(sPath);
    if (IsJournalOf(sPath, e.m_strFileName) &&
        (e.m_cause == CFileException::sharingViolation || IsFileThere(e.m_strFileName)))
        return JournalFailureMessage(e, sPath);
    const bool bProjectFile = IsProjectFileOf(sPath, e.m_strFileName);
    if (!bProjectFile)
        e.m_strFileName = sPath;
    CString sMessage = e.GetErrorText();
    if (bProjectFile) {
        CString sNotSaved;
        AfxFormatString1(sNotSaved, IDS_WORKSPACE_NOT_SAVED, e.m_strFileName);
        sMessage += "\n\n" + sNotSaved;
    }
    return sMessage;
}

// A project file the workspace file lists and that is not there: most often
// a workspace file renamed or moved without its project files.
CString MissingProjectFileMessage(const CString& sWorkspacePath, const CString& sProjectFile)
{
    CString sMessage;
    AfxFormatString2(sMessage, IDS_PROJECT_FILE_MISSING, sWorkspacePath, sProjectFile);
    return sMessage;
}

// The project's content as its file holds it, in one number: what a save
// compares to tell whether the project changed here since it was read or
// written. Every project file also carries the workspace's project counter,
// which moves with any project made or opened: it is left out (written as 0).
size_t ContentOf(CProjectDoc& project)
{
    const int nCounter = CProjectDoc::GetProjectCounter();
    CProjectDoc::SetProjectCounter(0);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    project.Serialize(ar);
    ar.Close();
    CProjectDoc::SetProjectCounter(nCounter);
    std::string sBytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(&sBytes[0], static_cast<UINT>(sBytes.size()));
    return std::hash<std::string>()(sBytes);
}

std::string KeyOf(const CString& sSuffix)
{
    return static_cast<LPCTSTR>(sSuffix);
}

bool IsFolder(const CString& sPath)
{
    AfxFileInfo info;
    return AfxGetFileInfo(sPath, info) && info.m_bDirectory;
}

// A folder where a project file belongs is no project file: the system
// would only say that access to it was denied.
CString NotAProjectFileMessage(const CString& sPath)
{
    CString sMessage;
    AfxFormatString1(sMessage, IDS_DAMAGED_PROJECT_FILE, sPath);
    return sMessage;
}

// Who the project in the file sFile is and its title, or false for a file
// that cannot be read. Reading it leaves the project counter as it was.
bool ReadStoredProject(const CString& sFile, CString& rsIdentity, CString& rsTitle)
{
    const int nCounter = CProjectDoc::GetProjectCounter();
    bool bRead = false;
    {
        CProjectDoc stored;
        bRead = FileErrorOf([&] { CProjectFile::Load(stored, sFile); }).IsEmpty();
        if (bRead) {
            rsIdentity = stored.m_sIdentity;
            rsTitle = stored.m_sName;
        }
    }
    CProjectDoc::SetProjectCounter(nCounter);
    return bRead;
}

// Whether the file sFile holds a version of the project of that identity.
bool HoldsProject(const CString& sFile, const CString& sIdentity)
{
    CString sStoredIdentity, sTitle;
    return ReadStoredProject(sFile, sStoredIdentity, sTitle) && sStoredIdentity == sIdentity;
}

CString UnfinishedSaveMessage(const CFileException& e, const CString& sPath)
{
    CString sCompletedLater;
    AfxFormatString1(sCompletedLater, IDS_WORKSPACE_SAVE_UNFINISHED, sPath);
    return e.GetErrorText() + "\n\n" + sCompletedLater;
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
    m_fileStamp = AfxFileStamp();
    m_projectFiles.clear();
    m_aAgreedReplacements.clear();
    m_bSaveOverAgreed = false;
}

// Every project file and the workspace file are written beside their
// targets and replace them as one: the workspace file lists exactly the
// projects on disk, and a save that fails, or a process killed during it,
// leaves either the old files or the new ones, never a mix.
BOOL CWorkspace::SaveWorkspace(const CString& sPath)
{
    CWorkspaceFile file;
    SavePlan plan;
    plan.m_pFile = &file;
    m_bOvertaken = false;
    const BOOL bSaved = WriteWorkspaceFiles(sPath, plan);
    m_aAgreedReplacements.clear();
    m_bSaveOverAgreed = false;
    if (!bSaved)
        return FALSE;

    if (!IsOwnFile(sPath))
        m_projectFiles.clear();
    m_sWorkspacePath = sPath;
    m_sWorkspaceTitle = file.m_sWorkspaceTitle;
    m_saProjectSuffixes.Copy(file.m_saProjectSuffixes);
    for (int i = 0; i < GetProjectCount(); ++i)
        ProjectSaved(GetProject(i), CProjectFile::PathOf(sPath, GetProject(i).m_nProjectNumber), m_sWorkspaceTitle);
    for (CProjectDoc* pProject : plan.m_aWritten)
        RememberProjectFile(sPath, *pProject);
    for (CProjectDoc* pProject : plan.m_aSavedElsewhere)
        TakeVersionSavedElsewhere(sPath, *pProject);
    m_saDeletedProjectFiles.Copy(plan.m_saRemovedFiles);
    RemoveDeletedProjectFiles();
    m_bWorkspaceModified = false;
    RememberFileStamp(sPath);
    WorkspaceFileUsed(sPath);
    return TRUE;
}

// Onto the workspace's own file a project is written where its file is still
// the one this workspace knows and only when it changed here, or where the
// user agreed to replace another program's version, or under a free number;
// a project not changed here whose file another program saved is not
// written: the other's version stays the only one. The workspace file keeps
// listing the projects another program saved into it, but those deleted
// here that are still as this workspace knew them. Onto another file every
// project is written, and the file lists this workspace's projects only.
void CWorkspace::PlanProjectFiles(const CString& sPath, SavePlan& rPlan)
{
    CWorkspaceFile& rFile = *rPlan.m_pFile;
    const bool bOwnFile = IsOwnFile(sPath) != FALSE;
    if (!bOwnFile)
        TakeFreeProjectNumbers(sPath);
    for (int i = 0; i < GetProjectCount(); ++i) {
        CProjectDoc& project = GetProject(i);
        if (bOwnFile)
            PlanOwnProjectFile(sPath, project, rPlan);
        else
            rPlan.m_aWritten.push_back(&project);
        rFile.m_saProjectSuffixes.Add(CWorkspaceFile::SuffixOf(project.m_nProjectNumber));
    }
    if (!bOwnFile)
        return;
    const CStringArray saListed = ListedProjectSuffixes(sPath);
    const CStringArray saDeleted = DeletedProjectSuffixes();
    for (int i = 0; i < saListed.GetSize(); ++i) {
        const bool bDeletedHere = Contains(saDeleted, saListed[i]) && !IsChangedElsewhere(sPath, saListed[i]);
        if (!bDeletedHere && !Contains(rFile.m_saProjectSuffixes, saListed[i]))
            rFile.m_saProjectSuffixes.Add(saListed[i]);
    }
}

// A project of the workspace saved onto its own file.
void CWorkspace::PlanOwnProjectFile(const CString& sPath, CProjectDoc& project, SavePlan& rPlan)
{
    const CString sSuffix = CWorkspaceFile::SuffixOf(project.m_nProjectNumber);
    const bool bChangedHere = IsChangedHere(project) != FALSE;
    if (!bChangedHere && IsVersionSavedElsewhere(sPath, project)) {
        rPlan.m_aSavedElsewhere.push_back(&project);
        return;
    }
    const bool bUnchangedOnDisk = IsKnownVersion(sPath, sSuffix) && IsFileThere(sPath + sSuffix);
    if (!MayTakeItsFile(sPath, project))
        MoveToFreeNumber(sPath, project);
    if (!bUnchangedOnDisk || bChangedHere)
        rPlan.m_aWritten.push_back(&project);
}

// A project's file on disk is this workspace's while it is the file this
// workspace last read or wrote there, or while there is none. Another
// program's file takes this project only where the user agreed to replace
// that very version; otherwise the project moves to a free number, so that
// both stay: which of two versions of a project counts is the user's to say.
BOOL CWorkspace::MayTakeItsFile(const CString& sPath, const CProjectDoc& project) const
{
    const CString sSuffix = CWorkspaceFile::SuffixOf(project.m_nProjectNumber);
    AfxFileStamp stamp;
    return IsKnownVersion(sPath, sSuffix) || !AfxGetFileStamp(sPath + sSuffix, stamp) ||
           IsAgreedReplacement(sSuffix, stamp);
}

// Whether the project file of that suffix is the one this workspace last
// read or wrote there, or there is none.
BOOL CWorkspace::IsKnownVersion(const CString& sPath, const CString& sSuffix) const
{
    AfxFileStamp stamp;
    if (!AfxGetFileStamp(sPath + sSuffix, stamp))
        return TRUE;
    const auto it = m_projectFiles.find(KeyOf(sSuffix));
    return it != m_projectFiles.end() && it->second.m_stamp == stamp;
}

// Whether another program saved the project file of that suffix since this
// workspace read or wrote it.
BOOL CWorkspace::IsChangedElsewhere(const CString& sPath, const CString& sSuffix) const
{
    return m_projectFiles.count(KeyOf(sSuffix)) > 0 && !IsKnownVersion(sPath, sSuffix);
}

// Whether another program saved a version of this very project into its
// file since this workspace read or wrote it; a file of another identity
// (another workspace saved onto this one, a project new there that took the
// number) is no version of it.
BOOL CWorkspace::IsVersionSavedElsewhere(const CString& sPath, const CProjectDoc& project) const
{
    const CString sFile = CProjectFile::PathOf(sPath, project.m_nProjectNumber);
    return !IsKnownVersion(sPath, CWorkspaceFile::SuffixOf(project.m_nProjectNumber)) &&
           HoldsProject(sFile, project.m_sIdentity);
}

// The project this workspace holds under that suffix, if any.
const CProjectDoc* CWorkspace::HeldProjectOf(const CString& sSuffix) const
{
    for (int i = 0; i < GetProjectCount(); ++i) {
        if (CWorkspaceFile::SuffixOf(GetProject(i).m_nProjectNumber) == sSuffix)
            return &GetProject(i);
    }
    return nullptr;
}

// Whether another program saved an unrelated project under the number of
// a project this workspace holds.
BOOL CWorkspace::IsHeldByAnotherProject(const CString& sPath, const CString& sSuffix) const
{
    const CProjectDoc* pHeld = HeldProjectOf(sSuffix);
    return pHeld != nullptr && !IsKnownVersion(sPath, sSuffix) && !HoldsProject(sPath + sSuffix, pHeld->m_sIdentity);
}

// This workspace's project not changed here takes the version another
// program saved, as an open of the workspace would show it, in its place and
// with its windows: the user did nothing to the project. It stays the active
// project when it was (its close hands that on). A file that cannot be read
// is told, and the project stays as it was here.
void CWorkspace::TakeVersionSavedElsewhere(const CString& sPath, CProjectDoc& project)
{
    const CString sSuffix = CWorkspaceFile::SuffixOf(project.m_nProjectNumber);
    ProjectFileVersion version;
    // The workspace file just written lies beside the project file.
    AfxFileStamp workspaceStamp;
    AfxGetFileStamp(sPath, workspaceStamp);
    CProjectDoc* pSaved = TryOpenProject(sPath, sSuffix, workspaceStamp, version.m_stamp);
    if (pSaved == nullptr)
        return;
    const int nActiveProject = m_nActiveProject;
    ReplaceProject(project, *pSaved, m_sWorkspaceTitle);
    m_nActiveProject = nActiveProject;
    ProjectSaved(*pSaved, sPath + sSuffix, m_sWorkspaceTitle);
    version.m_nContent = ContentOf(*pSaved);
    m_projectFiles[KeyOf(sSuffix)] = version;
    if (m_nActiveProject == pSaved->m_nProjectNumber)
        MarkActiveProject(m_nActiveProject);
}

BOOL CWorkspace::IsChangedHere(CProjectDoc& project) const
{
    const auto it = m_projectFiles.find(KeyOf(CWorkspaceFile::SuffixOf(project.m_nProjectNumber)));
    return it == m_projectFiles.end() || it->second.m_nContent != ContentOf(project);
}

BOOL CWorkspace::IsAgreedReplacement(const CString& sSuffix, const AfxFileStamp& stamp) const
{
    for (const ProjectChangedElsewhere& change : m_aAgreedReplacements) {
        if (change.m_sSuffix == sSuffix && change.m_stamp == stamp)
            return TRUE;
    }
    return FALSE;
}

void CWorkspace::RememberProjectFile(const CString& sPath, CProjectDoc& project)
{
    ProjectFileVersion version;
    AfxGetFileStamp(CProjectFile::PathOf(sPath, project.m_nProjectNumber), version.m_stamp);
    version.m_nContent = ContentOf(project);
    m_projectFiles[KeyOf(CWorkspaceFile::SuffixOf(project.m_nProjectNumber))] = version;
}

std::vector<CWorkspace::ProjectChangedElsewhere> CWorkspace::ProjectsChangedElsewhere(const CString& sPath) const
{
    std::vector<ProjectChangedElsewhere> aChanges;
    if (!IsOwnFile(sPath))
        return aChanges;
    const CStringArray saListed = ListedProjectSuffixes(sPath);
    for (int i = 0; i < GetProjectCount(); ++i) {
        CProjectDoc& project = GetProject(i);
        ProjectChangedElsewhere change;
        change.m_sSuffix = CWorkspaceFile::SuffixOf(project.m_nProjectNumber);
        const CString sFile = sPath + change.m_sSuffix;
        CString sIdentity;
        if (IsKnownVersion(sPath, change.m_sSuffix) || !Contains(saListed, change.m_sSuffix) ||
            !IsChangedHere(project) || !AfxGetFileStamp(sFile, change.m_stamp) ||
            !ReadStoredProject(sFile, sIdentity, change.m_sProjectName) || sIdentity != project.m_sIdentity)
            continue;
        change.m_sFileName = FileNameOf(sFile);
        aChanges.push_back(change);
    }
    return aChanges;
}

void CWorkspace::AgreeToSaveOver(const AfxFileStamp& seen, const std::vector<ProjectChangedElsewhere>& aReplaced)
{
    m_agreedFileStamp = seen;
    m_bSaveOverAgreed = true;
    m_aAgreedReplacements = aReplaced;
}

// Whether the workspace's own file is there and is neither the one this
// workspace last read or wrote nor the one the user agreed to save over.
BOOL CWorkspace::IsFileOtherThanSeen(const CString& sPath) const
{
    return IsChangedOnDisk(sPath) && !(m_bSaveOverAgreed && IsStillAsStamped(sPath, m_agreedFileStamp));
}

// A project's file is written only where it is this workspace's own: for
// another workspace's file the user agreed to replace, a project that file
// lists, or a name no file has. Any other project takes the next number that
// is free in memory and on disk.
void CWorkspace::TakeFreeProjectNumbers(const CString& sPath)
{
    const CStringArray saWritable = ListedProjectSuffixes(sPath);
    for (int i = 0; i < GetProjectCount(); ++i) {
        CProjectDoc& project = GetProject(i);
        if (!IsProjectFileWritable(sPath, project.m_nProjectNumber, saWritable))
            MoveToFreeNumber(sPath, project);
    }
}

void CWorkspace::MoveToFreeNumber(const CString& sPath, CProjectDoc& project)
{
    int nNumber = CProjectDoc::GetProjectCounter();
    do
        ++nNumber;
    while (IsNumberTaken(nNumber) || IsFileThere(CProjectFile::PathOf(sPath, nNumber)));
    if (m_nActiveProject == project.m_nProjectNumber)
        m_nActiveProject = nNumber;
    project.m_nProjectNumber = nNumber;
    CProjectDoc::SetProjectCounter(nNumber);
}

BOOL CWorkspace::IsProjectFileWritable(const CString& sPath, int nProjectNumber,
                                       const CStringArray& saListedSuffixes) const
{
    return Contains(saListedSuffixes, CWorkspaceFile::SuffixOf(nProjectNumber)) ||
           !IsFileThere(CProjectFile::PathOf(sPath, nProjectNumber));
}

BOOL CWorkspace::IsNumberTaken(int nProjectNumber) const
{
    for (int i = 0; i < GetProjectCount(); ++i) {
        if (GetProject(i).m_nProjectNumber == nProjectNumber)
            return TRUE;
    }
    return FALSE;
}

void CWorkspace::RememberFileStamp(const CString& sPath)
{
    m_fileStamp = AfxFileStamp();
    AfxGetFileStamp(sPath, m_fileStamp);
}

BOOL CWorkspace::IsChangedOnDisk(const CString& sPath) const
{
    return IsOwnFile(sPath) && !IsStillAsStamped(sPath, m_fileStamp);
}

// Whether the file sPath is missing or has that stamp.
BOOL CWorkspace::IsStillAsStamped(const CString& sPath, const AfxFileStamp& stamp)
{
    AfxFileStamp now;
    return !AfxGetFileStamp(sPath, now) || now == stamp;
}

std::vector<CWorkspace::ProjectChangedElsewhere> CWorkspace::ProjectFilesNotHeld(const CString& sPath) const
{
    const CStringArray saListed = ListedProjectSuffixes(sPath);
    std::vector<ProjectChangedElsewhere> aFiles;
    for (int i = 0; i < saListed.GetSize(); ++i) {
        if (Contains(m_saProjectSuffixes, saListed[i]) && !IsHeldByAnotherProject(sPath, saListed[i]))
            continue;
        ProjectChangedElsewhere file;
        file.m_sSuffix = saListed[i];
        file.m_sFileName = FileNameOf(sPath) + file.m_sSuffix;
        CString sIdentity;
        AfxGetFileStamp(sPath + file.m_sSuffix, file.m_stamp);
        ReadStoredProject(sPath + file.m_sSuffix, sIdentity, file.m_sProjectName);
        aFiles.push_back(file);
    }
    return aFiles;
}

// The message names the file that could not be written; for a project
// file it adds that the workspace was not saved. The save holds the journal
// first and finishes what an earlier one left; only then it looks at the
// files on disk and chooses what to write. Once the save is decided, a file
// that could not be put in place is completed by the next open.
BOOL CWorkspace::WriteWorkspaceFiles(const CString& sPath, SavePlan& rPlan)
{
    CWorkspaceFile& rFile = *rPlan.m_pFile;
    CStringArray& rsRemovedFiles = rPlan.m_saRemovedFiles;
    try {
        TellLinesPassedOver(CAtomicFileSet::Recover(sPath + kEarlierJournalSuffix, ProjectFileTestOf(sPath)),
                            sPath + kEarlierJournalSuffix);
        CAtomicFileSet save(JournalPathOf(sPath), ProjectFileTestOf(sPath));
        TellLinesPassedOver(save.GetLinesPassedOver(), JournalPathOf(sPath));
        // Another save may have come between the check and the hold.
        m_bOvertaken = IsFileOtherThanSeen(sPath) != FALSE;
        if (m_bOvertaken)
            return FALSE;
        PlanProjectFiles(sPath, rPlan);
        // The workspace takes the name of its file, as its project files show it.
        rFile.m_sWorkspaceTitle = GetProjectCount() > 0 ? FileNameOf(sPath) : m_sWorkspaceTitle;
        rFile.m_nActiveProject = m_nActiveProject;
        rsRemovedFiles.Copy(ProjectFilesRemovedBy(sPath, rFile));
        for (CProjectDoc* pProject : rPlan.m_aWritten)
            CProjectFile::Write(*pProject, save.Add(CProjectFile::PathOf(sPath, pProject->m_nProjectNumber)));
        rFile.Write(save.Add(sPath));
        for (int i = 0; i < rsRemovedFiles.GetSize(); ++i)
            save.Remove(rsRemovedFiles[i]);
        CFileException unfinished;
        if (!save.Commit(&unfinished)) {
            ShowError(UnfinishedSaveMessage(unfinished, sPath));
            return FALSE;
        }
    } catch (const CFileException& e) {
        ShowError(FailedSaveMessage(e, sPath));
        return FALSE;
    } catch (const CArchiveException& e) {
        ShowError(e.GetErrorText());
        return FALSE;
    }
    return TRUE;
}

void CWorkspace::TellLinesPassedOver(int nPassedOver, const CString& sJournal)
{
    if (nPassedOver == 0)
        return;
    CString sMessage;
    AfxFormatString1(sMessage, IDS_JOURNAL_LINES_PASSED_OVER, sJournal);
    ShowError(sMessage);
}

// A save onto the workspace's own file removes the files of the projects
// the user deleted since the last save, and no other: another instance of
// the program may have saved the same workspace with a new project
// meanwhile, or a later version of a deleted one, which stays. A save onto
// another workspace's file, which the user agreed to replace, removes the
// projects that file lists. Neither removes a file the save writes: a name
// kept from an earlier save may belong to a new project by now.
CStringArray CWorkspace::ProjectFilesRemovedBy(const CString& sPath, const CWorkspaceFile& file) const
{
    const bool bOwnFile = IsOwnFile(sPath) != FALSE;
    const CStringArray saSuffixes = bOwnFile ? DeletedProjectSuffixes() : ListedProjectSuffixes(sPath);
    CStringArray saFiles;
    for (int i = 0; i < saSuffixes.GetSize(); ++i) {
        const CString& sSuffix = saSuffixes[i];
        if (CWorkspaceFile::IsProjectSuffix(sSuffix) && !Contains(file.m_saProjectSuffixes, sSuffix) &&
            (!bOwnFile || !IsChangedElsewhere(sPath, sSuffix)) &&
            !Contains(saFiles, sPath + sSuffix))
            saFiles.Add(sPath + sSuffix);
    }
    return saFiles;
}

// The suffixes of the project files kept for removal; the names were made
// from the workspace's path.
CStringArray CWorkspace::DeletedProjectSuffixes() const
{
    CStringArray saSuffixes;
    for (int i = 0; i < m_saDeletedProjectFiles.GetSize(); ++i) {
        const CString& sFile = m_saDeletedProjectFiles[i];
        if (sFile.Left(m_sWorkspacePath.GetLength()) == m_sWorkspacePath)
            saSuffixes.Add(sFile.Mid(m_sWorkspacePath.GetLength()));
    }
    return saSuffixes;
}

// The suffixes the workspace file at sPath lists; none when there is no
// workspace file there.
CStringArray CWorkspace::ListedProjectSuffixes(const CString& sPath)
{
    CStringArray saListed;
    ReadListedProjectSuffixes(sPath, saListed);
    return saListed;
}

// FALSE when the workspace file at sPath is missing or cannot be read.
BOOL CWorkspace::ReadListedProjectSuffixes(const CString& sPath, CStringArray& rsSuffixes)
{
    CWorkspaceFile listed;
    if (!FileErrorOf([&] { listed = CWorkspaceFile::Load(sPath); }).IsEmpty())
        return FALSE;
    rsSuffixes.Copy(listed.m_saProjectSuffixes);
    return TRUE;
}

// Two names that differ in case only are two files in a folder that tells
// them apart (under Wine, say), and one file where the folder does not; a
// path spelt otherwise may name the same file too.
BOOL CWorkspace::IsOwnFile(const CString& sPath) const
{
    return !m_sWorkspacePath.IsEmpty() && (sPath == m_sWorkspacePath || AfxIsSameFile(sPath, m_sWorkspacePath));
}

// The journal of a workspace's save, beside its file.
CString CWorkspace::JournalPathOf(const CString& sPath)
{
    return sPath + kJournalSuffix;
}

// A save that a killed process left unfinished is finished first, so that
// the files read or written are those of one save. Journal lines that name
// no file of the folder are passed over, and told once.
void CWorkspace::FinishUnfinishedSaveOrThrow(const CString& sPath)
{
    for (const CString& sJournal : {JournalPathOf(sPath), sPath + kEarlierJournalSuffix})
        TellLinesPassedOver(CAtomicFileSet::Recover(sJournal, ProjectFileTestOf(sPath)), sJournal);
}

BOOL CWorkspace::FinishUnfinishedSave(const CString& sPath)
{
    const CString sError = FileErrorOf([&] { FinishUnfinishedSaveOrThrow(sPath); },
                                       [&](const CFileException& e) { return FailedSaveMessage(e, sPath); });
    if (!sError.IsEmpty())
        ShowError(sError);
    return sError.IsEmpty();
}

// A journal of the workspace sPath names none but its files: the workspace
// file and its project files. Its save removes none but its project files,
// and a file goes only when the workspace file, as the save leaves it (every
// file it writes is in place when it removes), was read and no longer lists
// it: a workspace file that cannot be read (cut short, say) or is missing
// lists nothing, and removes nothing either. The names are compared as
// Windows compares file names, without case: the journal keeps the spelling
// of the program that saved, and the workspace may be opened as "w.vsp" by
// the next, whose finish of that save must not be refused for it.
CAtomicFileSet::JournalRules CWorkspace::ProjectFileTestOf(const CString& sPath)
{
    const CString sWorkspaceName = FileNameOf(sPath);
    const auto IsProjectFile = [sWorkspaceName](const CString& sFileName) {
        return sFileName.Left(sWorkspaceName.GetLength()).CompareNoCase(sWorkspaceName) == 0 &&
               CWorkspaceFile::IsProjectSuffix(sFileName.Mid(sWorkspaceName.GetLength()));
    };
    CAtomicFileSet::JournalRules rules;
    rules.mayName = [sWorkspaceName, IsProjectFile](const CString& sFileName) {
        return sFileName.CompareNoCase(sWorkspaceName) == 0 || IsProjectFile(sFileName);
    };
    rules.isRemovable = [sPath, sWorkspaceName, IsProjectFile](const CString& sFileName, const CStringArray&) {
        CStringArray saListed;
        return IsProjectFile(sFileName) && ReadListedProjectSuffixes(sPath, saListed) &&
               !Contains(saListed, sFileName.Mid(sWorkspaceName.GetLength()));
    };
    return rules;
}

// Runs once the new workspace file is in place, after the save removed
// what it could: a file that is already gone is no error; one that cannot
// be removed is told and stays listed for the next save.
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
    AfxFileStamp stamp;
    if (!ReadWorkspaceFile(sPath, file, stamp))
        return nullptr;

    std::vector<AfxFileStamp> aStamps;
    const int nOpenBefore = GetProjectCount();
    if (!OpenProjectsBesideTheOpenOnes(sPath, file.m_saProjectSuffixes, stamp, aStamps))
        return nullptr;
    CloseProjects(0, nOpenBefore);

    m_sWorkspacePath = sPath;
    m_fileStamp = stamp;
    // The workspace shows the name of the file opened: a copy made outside
    // the program still holds the title of the file it was copied from.
    m_sWorkspaceTitle = FileNameOf(sPath);
    m_saProjectSuffixes.Copy(file.m_saProjectSuffixes);
    // Files of projects removed from the workspace closed here are not this
    // workspace's to delete.
    m_saDeletedProjectFiles.RemoveAll();
    TakeActiveProject(file.m_nActiveProject);
    m_projectFiles.clear();
    for (int i = 0; i < GetProjectCount(); ++i) {
        SetUpProject(GetProject(i), m_sWorkspaceTitle);
        ProjectFileVersion& version = m_projectFiles[KeyOf(file.m_saProjectSuffixes[i])];
        version.m_stamp = aStamps[static_cast<size_t>(i)];
        version.m_nContent = ContentOf(GetProject(i));
    }
    if (m_nActiveProject != -1)
        MarkActiveProject(m_nActiveProject);
    m_bWorkspaceModified = false;
    WorkspaceFileUsed(sPath);
    return GetProjectCount() > 0 ? &GetProject(GetProjectCount() - 1) : nullptr;
}

// The projects of the workspace file sPath, added after the open ones. When
// one cannot be opened, those already opened close again and the project
// counter and the active project go back to where they stood: a project
// closed again may carry the active project's number from its file. Each
// project file's stamp (rStamps, in the order of the suffixes) is taken
// before it is read, as the workspace file's (workspaceStamp) is; the
// project files lie beside it, on its volume.
BOOL CWorkspace::OpenProjectsBesideTheOpenOnes(const CString& sPath, const CStringArray& saSuffixes,
                                               const AfxFileStamp& workspaceStamp, std::vector<AfxFileStamp>& rStamps)
{
    const int nOpenBefore = GetProjectCount();
    const int nCounterBefore = CProjectDoc::GetProjectCounter();
    const int nActiveBefore = m_nActiveProject;
    rStamps.assign(static_cast<size_t>(saSuffixes.GetSize()), AfxFileStamp());
    for (int i = 0; i < saSuffixes.GetSize(); ++i) {
        if (TryOpenProject(sPath, saSuffixes[i], workspaceStamp, rStamps[static_cast<size_t>(i)]) == nullptr) {
            CloseProjects(nOpenBefore, GetProjectCount() - nOpenBefore);
            CProjectDoc::SetProjectCounter(nCounterBefore);
            m_nActiveProject = nActiveBefore;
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
// set up.
void CWorkspace::TakeActiveProject(int nStoredActiveProject)
{
    m_nActiveProject = nStoredActiveProject;
    if (m_nActiveProject == -1 && GetProjectCount() > 0)
        m_nActiveProject = GetProject(GetProjectCount() - 1).m_nProjectNumber;
}

// The merged projects take the numbers after the counter, in the order of
// the other workspace's list; the open workspace keeps its own path, title,
// suffixes and active project whatever happens. A project file that cannot
// be opened stops the merge; the projects opened before it stay. The open
// workspace's own file, however its path is spelt, merges nothing: its
// projects would be there twice.
int CWorkspace::MergeWorkspace(const CString& sPath)
{
    if (IsOwnFile(sPath))
        return -1;
    CWorkspaceFile file;
    AfxFileStamp stamp;
    if (!ReadWorkspaceFile(sPath, file, stamp))
        return 0;

    const int nCounterBefore = CProjectDoc::GetProjectCounter();
    int nLastNumber = nCounterBefore;
    for (int i = 0; i < file.m_saProjectSuffixes.GetSize(); ++i) {
        AfxFileStamp projectStamp;
        CProjectDoc* pProject = TryOpenProject(sPath, file.m_saProjectSuffixes[i], stamp, projectStamp);
        if (pProject == nullptr)
            break;
        pProject->m_nProjectNumber = ++nLastNumber;
        // A merged project is a copy: the other workspace keeps its own.
        pProject->m_sIdentity = CProjectDoc::NewIdentity();
        SetUpProject(*pProject, m_sWorkspaceTitle);
    }
    // Loading a project file moves the counter to the numbers stored in it;
    // the merged projects' own numbers are the ones that count.
    CProjectDoc::SetProjectCounter(nLastNumber);
    m_bWorkspaceModified = true;
    return 0;
}

// The stamp is taken before the file is read: a save elsewhere in between
// shows as a change at the next save, never as none.
BOOL CWorkspace::ReadWorkspaceFile(const CString& sPath, CWorkspaceFile& rFile, AfxFileStamp& rStamp)
{
    const CString sError = FileErrorOf(
        [&] {
            FinishUnfinishedSaveOrThrow(sPath);
            AfxGetFileStamp(sPath, rStamp);
            rFile = CWorkspaceFile::Load(sPath);
        },
        [&](const CFileException& e) {
            if (IsJournalOf(sPath, e.m_strFileName))
                return JournalFailureMessage(e, sPath);
            return IsFolderThere(sPath) ? e.GetErrorText() : FolderMissingMessage(sPath);
        });
    if (!sError.IsEmpty())
        ShowError(sError);
    return sError.IsEmpty();
}

CProjectDoc* CWorkspace::TryOpenProject(const CString& sWorkspacePath, const CString& sSuffix,
                                       const AfxFileStamp& workspaceStamp, AfxFileStamp& rStamp)
{
    const CString sPath = sWorkspacePath + sSuffix;
    CProjectDoc* pProject = nullptr;
    const auto open = [&] { pProject = OpenProject(sPath, workspaceStamp, rStamp); };
    const CString sError = FileErrorOf(open, [&](const CFileException& e) {
        if (e.m_cause == CFileException::fileNotFound)
            return MissingProjectFileMessage(sWorkspacePath, sPath);
        return IsFolder(sPath) ? NotAProjectFileMessage(sPath) : e.GetErrorText();
    });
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
