#include "Workspace.h"

#include "ProjectNumbering.h"
#include "WorkspaceFile.h"

#include "platform/afx/AfxFileSystem.h"

#include "model/ProjectDoc.h"
#include "model/ProjectFile.h"
#include "res/resource.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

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
    m_sIdentity.Empty();
    m_bIdentityOfBytes = false;
    m_nActiveProjectAsShown = -1;
    m_projectFiles.clear();
    ForgetAgreements();
}

void CWorkspace::ForgetAgreements()
{
    m_agreement = CSaveDecision::Agreement();
}

void CWorkspace::AgreeToSaveOver(const CSaveDecision::Agreement& agreement)
{
    m_agreement = agreement;
}

CSaveDecision CWorkspace::SaveDecisionFor(const CString& sPath) const
{
    return CSaveDecision(CSaveFacts::Gather(sPath, IsOwnFile(sPath) != FALSE), WindowAsLastSeen());
}

// Each project as the user last saw it, and what this window last read or
// wrote and agreed to. Whether the user changed a project is asked only of
// the projects whose file the decision looks at.
CSaveDecision::Window CWorkspace::WindowAsLastSeen() const
{
    CSaveDecision::Window window;
    for (int i = 0; i < GetProjectCount(); ++i)
        window.m_aProjects.push_back(&GetProject(i));
    window.m_isChangedHere = [this](CProjectDoc& project) { return IsChangedHere(project) != FALSE; };
    window.m_fileStamp = m_fileStamp;
    window.m_sIdentity = m_sIdentity;
    window.m_bIdentityOfBytes = m_bIdentityOfBytes;
    window.m_knownStampOf = [this](const std::string& sKey) -> const AfxFileStamp* {
        const auto it = m_projectFiles.find(sKey);
        return it != m_projectFiles.end() ? &it->second.m_stamp : nullptr;
    };
    window.m_saListed.Copy(m_saProjectSuffixes);
    window.m_saDeletedHere.Copy(DeletedProjectSuffixes());
    window.m_sTitle = m_sWorkspaceTitle;
    window.m_nActiveProjectAsShown = m_nActiveProjectAsShown;
    window.m_agreement = m_agreement;
    return window;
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
    const SaveOutcome eOutcome = WriteWorkspaceFiles(sPath, plan);
    // A save another one overtook keeps what the user agreed to: asked
    // again, he is told that the file changed since.
    if (!m_bOvertaken)
        ForgetAgreements();
    if (eOutcome == SaveOutcome::nothingWritten)
        return FALSE;
    KeepSavedFiles(sPath, plan);
    // The other program's deletion stands once the save is decided.
    for (CProjectDoc* pProject : plan.m_aDroppedHere)
        DropProjectDeletedElsewhere(*pProject);
    // A save stopped after its decision stands, and the next open or save
    // completes it; the workspace stays modified, so that closing still asks.
    if (eOutcome == SaveOutcome::decidedOnly)
        return FALSE;
    for (CProjectDoc* pProject : plan.m_aSavedElsewhere)
        TakeVersionSavedElsewhere(sPath, *pProject);
    for (int i = 0; i < plan.m_saBroughtBack.GetSize(); ++i)
        BringBackProjectSavedElsewhere(sPath, plan.m_saBroughtBack[i]);
    RemoveDeletedProjectFiles();
    m_bWorkspaceModified = IsChangedSinceWritten(plan);
    WorkspaceFileUsed(sPath);
    return TRUE;
}

// The workspace lives in the files the save wrote, whether they are in place
// yet or still wait beside their targets for a save stopped after its
// decision: those are this workspace's own files, which the save that
// completes it puts in place unchanged (a rename keeps a file's stamp).
// The files the save removes go once the new workspace file is in place.
void CWorkspace::KeepSavedFiles(const CString& sPath, const SavePlan& plan)
{
    if (!IsOwnFile(sPath))
        m_projectFiles.clear();
    const bool bRenamed = m_sWorkspacePath != sPath || m_sWorkspaceTitle != plan.m_pFile->m_sWorkspaceTitle;
    m_sWorkspacePath = sPath;
    m_sWorkspaceTitle = plan.m_pFile->m_sWorkspaceTitle;
    m_saProjectSuffixes.Copy(plan.m_pFile->m_saProjectSuffixes);
    if (bRenamed)
        ShowProjectsSaved(sPath);
    else
        ShowProjectsSaved(sPath, plan.m_aWritten);
    for (size_t i = 0; i < plan.m_aWritten.size(); ++i)
        RememberProjectFile(*plan.m_aWritten[i], plan.m_aWrittenStamps[i], plan.m_aWrittenContents[i]);
    m_saDeletedProjectFiles.Copy(plan.m_saRemovedFiles);
    m_fileStamp = plan.m_workspaceStamp;
    m_sIdentity = plan.m_pFile->m_sIdentity;
    m_bIdentityOfBytes = plan.m_pFile->m_bIdentityOfBytes;
    m_nActiveProjectAsShown = m_nActiveProject;
}

// Every project lives in its file under the workspace's new name and title.
void CWorkspace::ShowProjectsSaved(const CString& sPath)
{
    for (int i = 0; i < GetProjectCount(); ++i)
        ShowProjectSaved(sPath, GetProject(i));
}

// A project the save did not write already lives in its file under the
// workspace's name and title, where the workspace kept both: it kept its
// number (a project given another one is written), and the open or an
// earlier save showed it there. A save of hundreds of projects writes few.
void CWorkspace::ShowProjectsSaved(const CString& sPath, const std::vector<CProjectDoc*>& aWritten)
{
    for (CProjectDoc* pProject : aWritten)
        ShowProjectSaved(sPath, *pProject);
}

void CWorkspace::ShowProjectSaved(const CString& sPath, CProjectDoc& project)
{
    ProjectSaved(project, CProjectFile::PathOf(sPath, project.m_nProjectNumber), m_sWorkspaceTitle);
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
    pSaved->m_nProjectNumber = project.m_nProjectNumber;
    const int nActiveProject = m_nActiveProject;
    ReplaceProject(project, *pSaved, m_sWorkspaceTitle);
    m_nActiveProject = nActiveProject;
    ProjectSaved(*pSaved, sPath + sSuffix, m_sWorkspaceTitle);
    version.m_nContent = pSaved->UserContentHash();
    m_projectFiles[CSaveFacts::KeyOf(sSuffix)] = version;
    if (m_nActiveProject == pSaved->m_nProjectNumber)
        MarkActiveProject(m_nActiveProject);
}

// A project deleted here whose file another program saved since stays in
// the workspace in that version, which the save listed after this window's
// projects: it opens here again after them, as an open of the workspace
// would show it. A file that cannot be read is told, and stays listed.
void CWorkspace::BringBackProjectSavedElsewhere(const CString& sPath, const CString& sSuffix)
{
    AfxFileStamp workspaceStamp;
    AfxGetFileStamp(sPath, workspaceStamp);
    AfxFileStamp stamp;
    CProjectDoc* pSaved = TryOpenProject(sPath, sSuffix, workspaceStamp, stamp);
    if (pSaved == nullptr)
        return;
    pSaved->m_nProjectNumber = std::atoi(sSuffix.Mid(1));
    CProjectDoc::SetProjectCounter(std::max(CProjectDoc::GetProjectCounter(), pSaved->m_nProjectNumber));
    SetUpProject(*pSaved, m_sWorkspaceTitle);
    ProjectSaved(*pSaved, sPath + sSuffix, m_sWorkspaceTitle);
    RememberProjectFile(*pSaved, stamp, pSaved->UserContentHash());
}

BOOL CWorkspace::IsChangedHere(CProjectDoc& project) const
{
    const auto it = m_projectFiles.find(CSaveFacts::KeyOf(CWorkspaceFile::SuffixOf(project.m_nProjectNumber)));
    return it == m_projectFiles.end() || it->second.m_bCopyToWrite ||
           it->second.m_nContent != project.UserContentHash();
}

// The file holds the project as it was written (nContent), whatever
// changed since: a change made while the save waited stays a change.
void CWorkspace::RememberProjectFile(CProjectDoc& project, const AfxFileStamp& stamp, unsigned long long nContent)
{
    ProjectFileVersion version;
    version.m_stamp = stamp;
    version.m_nContent = nContent;
    m_projectFiles[CSaveFacts::KeyOf(CWorkspaceFile::SuffixOf(project.m_nProjectNumber))] = version;
}

bool CWorkspace::IsChangedSinceWritten(const SavePlan& plan) const
{
    for (CProjectDoc* pProject : plan.m_aWritten) {
        if (IsChangedHere(*pProject))
            return true;
    }
    return false;
}

// A project of a workspace just opened takes a free number at once.
void CWorkspace::MoveToFreeNumber(const CString& sPath, CProjectDoc& project)
{
    CSortedKeys<int> numbersInUse;
    for (int i = 0; i < GetProjectCount(); ++i)
        numbersInUse.Insert(GetProject(i).m_nProjectNumber);
    CProjectNumbering numbering(std::move(numbersInUse), [sPath](int nNumber) {
        return IsFileThere(CProjectFile::PathOf(sPath, nNumber));
    });
    numbering.TakeFreeNumber(project);
    numbering.CarryOut(m_nActiveProject);
}

// The stamps of the files written are taken before the save lets go of the
// journal, so that another program's save, which waits for it, cannot write
// over them first and be taken for this window's own: each of the file
// itself, with the volume the decision read (a listing of the folder would
// read every file of it).
void CWorkspace::StampWrittenFiles(const CString& sPath, SavePlan& rPlan, bool bAllPlaced)
{
    rPlan.m_workspaceStamp = StampOfSaved(sPath, rPlan.m_folderStamp ? &*rPlan.m_folderStamp : nullptr, bAllPlaced);
    for (CProjectDoc* pProject : rPlan.m_aWritten) {
        const CString sProjectFile = CProjectFile::PathOf(sPath, pProject->m_nProjectNumber);
        rPlan.m_aWrittenStamps.push_back(StampOfSaved(sProjectFile, &rPlan.m_workspaceStamp, bAllPlaced));
    }
}

// The stamp of a file a save wrote: of the target once every file is in
// place; else of the file beside its target while it waits there, else of
// the target. A file beside that is gone is a name the folder does not hold,
// which Wine looks up by reading the whole folder. With the volume of
// pBeside, a file of the same folder, where the save has one.
AfxFileStamp CWorkspace::StampOfSaved(const CString& sTarget, const AfxFileStamp* pBeside, bool bPlaced)
{
    const auto stampOf = [pBeside](const CString& sFile, AfxFileStamp& rStamp) {
        return pBeside != nullptr ? AfxGetFileStampBeside(sFile, *pBeside, rStamp) : AfxGetFileStamp(sFile, rStamp);
    };
    AfxFileStamp stamp;
    if (bPlaced || !stampOf(CAtomicFile::TempPathOf(sTarget), stamp))
        stampOf(sTarget, stamp);
    return stamp;
}

// The message names the file that could not be written; for a project
// file it adds that the workspace was not saved. The save holds the journal
// first and finishes what an earlier one left; only then it looks at the
// files on disk and chooses what to write. Once the save is decided, a file
// that could not be put in place is completed by the next open.
CWorkspace::SaveOutcome CWorkspace::WriteWorkspaceFiles(const CString& sPath, SavePlan& rPlan)
{
    CWorkspaceFile& rFile = *rPlan.m_pFile;
    CStringArray& rsRemovedFiles = rPlan.m_saRemovedFiles;
    try {
        TellLinesPassedOver(CAtomicFileSet::Recover(sPath + kEarlierJournalSuffix, ProjectFileTestOf(sPath)),
                            sPath + kEarlierJournalSuffix);
        CAtomicFileSet save(JournalPathOf(sPath), ProjectFileTestOf(sPath));
        TellLinesPassedOver(save.GetLinesPassedOver(), JournalPathOf(sPath));
        // Another save may have come between the question and the hold.
        const CSaveDecision decision = SaveDecisionFor(sPath);
        m_bOvertaken = !decision.IsAsAgreed();
        if (m_bOvertaken)
            return SaveOutcome::nothingWritten;
        decision.PlanInto(rPlan);
        // The projects take the numbers planned: the files say so.
        rPlan.m_numbering->CarryOut(m_nActiveProject);
        rFile.m_nActiveProject = decision.ActiveProjectListed(rPlan, m_nActiveProject);
        for (CProjectDoc* pProject : rPlan.m_aWritten) {
            rPlan.m_aWrittenContents.push_back(pProject->UserContentHash());
            CProjectFile::Write(*pProject, save.Add(CProjectFile::PathOf(sPath, pProject->m_nProjectNumber)));
        }
        if (decision.IsWorkspaceFileToWrite(rPlan, m_nActiveProject)) {
            rFile.m_bIdentityOfBytes = false;
            rFile.Write(save.Add(sPath));
        }
        for (int i = 0; i < rsRemovedFiles.GetSize(); ++i)
            save.Remove(rsRemovedFiles[i]);
        CFileException unfinished;
        if (!save.Commit(&unfinished, [&](bool bAllPlaced) { StampWrittenFiles(sPath, rPlan, bAllPlaced); })) {
            ShowError(UnfinishedSaveMessage(unfinished, sPath));
            return SaveOutcome::decidedOnly;
        }
    } catch (const CFileException& e) {
        WithdrawPlan(rPlan);
        ShowError(FailedSaveMessage(e, sPath));
        return SaveOutcome::nothingWritten;
    } catch (const CArchiveException& e) {
        WithdrawPlan(rPlan);
        ShowError(e.GetErrorText());
        return SaveOutcome::nothingWritten;
    }
    return SaveOutcome::written;
}

// A save that wrote nothing leaves the projects as they were.
void CWorkspace::WithdrawPlan(SavePlan& rPlan)
{
    if (rPlan.m_numbering)
        rPlan.m_numbering->Withdraw(m_nActiveProject);
}

// A project the other program deleted and that was not changed here closes;
// its file is no longer this window's.
void CWorkspace::DropProjectDeletedElsewhere(CProjectDoc& project)
{
    m_projectFiles.erase(CSaveFacts::KeyOf(CWorkspaceFile::SuffixOf(project.m_nProjectNumber)));
    CloseProject(project);
}

void CWorkspace::TellLinesPassedOver(int nPassedOver, const CString& sJournal)
{
    if (nPassedOver == 0)
        return;
    CString sMessage;
    AfxFormatString1(sMessage, IDS_JOURNAL_LINES_PASSED_OVER, sJournal);
    ShowError(sMessage);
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
               !CWorkspaceFile::IsListed(saListed, sFileName.Mid(sWorkspaceName.GetLength()));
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
    m_sOpenNotice.Empty();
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
    m_sIdentity = file.m_sIdentity;
    m_bIdentityOfBytes = file.m_bIdentityOfBytes;
    // The workspace shows the name of the file opened: a copy made outside
    // the program still holds the title of the file it was copied from.
    m_sWorkspaceTitle = FileNameOf(sPath);
    m_saProjectSuffixes.Copy(file.m_saProjectSuffixes);
    // Files of projects removed from the workspace closed here are not this
    // workspace's to delete.
    m_saDeletedProjectFiles.RemoveAll();
    m_sOpenNotice = TakeListedFiles(sPath, file.m_saProjectSuffixes, aStamps);
    TakeActiveProject(file.m_nActiveProject);
    for (int i = 0; i < GetProjectCount(); ++i)
        SetUpProject(GetProject(i), m_sWorkspaceTitle);
    TakeProjectsAsShown();
    m_nActiveProjectAsShown = m_nActiveProject;
    if (m_nActiveProject != -1)
        MarkActiveProject(m_nActiveProject);
    // A project opened as a copy of its own is saved as such.
    m_bWorkspaceModified = !m_sOpenNotice.IsEmpty();
    WorkspaceFileUsed(sPath);
    return GetProjectCount() > 0 ? &GetProject(GetProjectCount() - 1) : nullptr;
}

// Each project takes the number of the file the workspace lists it under: a
// file copied or renamed by hand still holds the number it was saved with.
// One project in two listed files (a file copied over another, a restored
// backup) or in one file listed twice opens as two projects, and the later
// one becomes a copy of its own: a new identity, and a free number where
// the earlier one has its file; the next save writes it so. Returns a line
// for each such copy. The file of every project that keeps its file is this
// workspace's own as read (aStamps, in the order of saSuffixes); what the
// user has of the project is taken once it is set up (TakeProjectsAsShown).
CString CWorkspace::TakeListedFiles(const CString& sPath, const CStringArray& saSuffixes,
                                    const std::vector<AfxFileStamp>& aStamps)
{
    m_projectFiles.clear();
    CString sCopies;
    std::map<std::string, int> firstOfIdentity;
    std::set<int> numbersTaken;
    for (int i = 0; i < GetProjectCount(); ++i) {
        CProjectDoc& project = GetProject(i);
        const CString& sSuffix = saSuffixes[i];
        if (CWorkspaceFile::IsProjectSuffix(sSuffix))
            project.m_nProjectNumber = std::atoi(sSuffix.Mid(1));
        CProjectDoc::SetProjectCounter(std::max(CProjectDoc::GetProjectCounter(), project.m_nProjectNumber));
        ProjectFileVersion version;
        version.m_stamp = aStamps[static_cast<size_t>(i)];
        const int nOriginal = firstOfIdentity.emplace(CSaveFacts::KeyOf(project.m_sIdentity), i).first->second;
        version.m_bCopyToWrite = nOriginal < i;
        if (nOriginal < i) {
            project.m_sIdentity = CProjectDoc::NewIdentity();
            if (numbersTaken.count(project.m_nProjectNumber) > 0)
                MoveToFreeNumber(sPath, project);
            CString sCopy;
            AfxFormatString2(sCopy, IDS_PROJECT_LISTED_TWICE, FileNameOf(sPath + saSuffixes[nOriginal]),
                             FileNameOf(CProjectFile::PathOf(sPath, project.m_nProjectNumber)));
            sCopies += (sCopies.IsEmpty() ? "" : "\n") + sCopy;
        }
        numbersTaken.insert(project.m_nProjectNumber);
        if (CWorkspaceFile::SuffixOf(project.m_nProjectNumber) == sSuffix)
            m_projectFiles[CSaveFacts::KeyOf(sSuffix)] = version;
    }
    return sCopies;
}

// What the user has of each project whose file this workspace read is what
// he sees once the open has set it up: the title given to a project stored
// without one, a multiplot project's display taken from this program's
// settings. Saving them is no change he made.
void CWorkspace::TakeProjectsAsShown()
{
    for (int i = 0; i < GetProjectCount(); ++i) {
        CProjectDoc& project = GetProject(i);
        const auto it = m_projectFiles.find(CSaveFacts::KeyOf(CWorkspaceFile::SuffixOf(project.m_nProjectNumber)));
        if (it != m_projectFiles.end())
            it->second.m_nContent = project.UserContentHash();
    }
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
