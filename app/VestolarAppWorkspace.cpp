// CVestolarApp: the workspace commands of the File menu and the workspace's
// projects as the main template's documents.

#include "VestolarApp.h"

#include "MainFrame.h"
#include "OpenProjectWindows.h"
#include "TemplateWorkbook.h"
#include "TreeDlg.h"
#include "TreeRedrawHold.h"
#include "VestolarDoc.h"

#include "model/ProjectFile.h"
#include "res/resource.h"

#include "newproject/NewProjectChoice.h"

#include <algorithm>

namespace {

const char kProgramCaption[] = "Vestolar";

} // namespace

// --- commands -------------------------------------------------------------

void CVestolarApp::OnFileNew()
{
    CNewProjectChoice choice;
    if (choice.Ask(MruReportInfo(), m_pMainWnd))
        NewProject(choice.m_reportInfo, choice.m_bAddToProjects);
}

CVestolarDoc* CVestolarApp::NewProject(const CReportInfo& method, BOOL bAddToProjects)
{
    if (!bAddToProjects) {
        if (!SaveModified())
            return nullptr;
        ResetWorkspace();
    }
    auto* pDoc = static_cast<CVestolarDoc*>(m_pMainTemplate->OpenDocumentFile(nullptr, FALSE));
    if (pDoc == nullptr)
        return nullptr;
    CProjectDoc& project = pDoc->GetProject();
    project.SetMethod(method);
    project.m_ReportInfo.m_sTemplateFileName = TemplateWorkbookOf(method, m_bExtendedReport);
    pDoc->SetTreeBar(GetTreeBar());
    pDoc->InitProjectTitles();
    project.Recalculate(0);
    m_nActiveProject = project.m_nProjectNumber;
    MarkActiveProject(m_nActiveProject);
    if (m_pMainWnd != nullptr) {
        CString sCaption;
        m_pMainWnd->GetWindowText(sCaption);
        if (sCaption == kProgramCaption)
            SetMainCaption(sCaption + " - " + pDoc->GetTitle());
    }
    return pDoc;
}

void CVestolarApp::OnFileClose()
{
    if (!SaveModified())
        return;
    ResetWorkspace();
    SetMainCaption(kProgramCaption);
}

void CVestolarApp::OnFileSave()
{
    SaveWorkspaceCommand(FALSE);
}

void CVestolarApp::OnFileSaveAs()
{
    SaveWorkspaceCommand(TRUE);
}

// A save onto the workspace's own file removes the files of deleted
// projects; Save As onto another file leaves the old workspace on disk as it
// was. A save another program left unfinished in the file chosen is
// finished first. The save goes only over the file the user agreed to; one
// that finds, once it holds the journal, that another save came after the
// question writes nothing, and the question comes again.
BOOL CVestolarApp::SaveWorkspaceCommand(BOOL bAlwaysAsk)
{
    ForgetAgreements();
    CString sPath = m_sWorkspacePath;
    if ((bAlwaysAsk || sPath.IsEmpty()) && !PromptWorkspacePath(sPath))
        return FALSE;
    for (;;) {
        if (!FinishUnfinishedSave(sPath) || !AgreeToTheFileSavedOver(sPath))
            return FALSE;
        if (SaveWorkspaceTo(sPath))
            return TRUE;
        if (!IsOvertaken())
            return FALSE;
    }
}

// Until the file at rsPath is the one the user agreed to: the workspace's
// own file that another save replaced since this window read or wrote it is
// asked about, and so is another workspace's file that is not as the user
// agreed to replace it, or one another program made meanwhile under the new
// name he chose. Each round reads the files once: the question's words and
// the file the user agrees to are of that reading. Yes agrees to the file
// as it was asked about, No chooses another file (rsPath), which is checked
// in turn; Cancel, or the save dialog cancelled, saves nothing. Where the
// question would name nothing, nothing is asked: the save writes what
// changed here and takes the other program's versions of the rest. A file
// that could not be read, after the wait for it, or another workspace saved
// onto the name, is always asked about.
BOOL CVestolarApp::AgreeToTheFileSavedOver(CString& rsPath)
{
    for (;;) {
        const CSaveDecision decision = SaveDecisionFor(rsPath);
        if (decision.IsAsAgreed())
            return TRUE;
        if (decision.LeavesNothingToDecide()) {
            AgreeToSaveOver(decision.AgreementTo({}));
            return TRUE;
        }
        const int nAnswer = IsOwnFile(rsPath) ? AgreeToSaveOverChangedFile(rsPath, decision)
                                              : (AgreeToReplace(rsPath, decision) ? IDYES : IDNO);
        if (nAnswer == IDCANCEL || (nAnswer == IDNO && (!PromptWorkspacePath(rsPath) || !FinishUnfinishedSave(rsPath))))
            return FALSE;
    }
}

// The question about the workspace's own file another save replaced; Yes
// agrees to save over the file as it was asked about and to replace the
// versions the question names.
int CVestolarApp::AgreeToSaveOverChangedFile(const CString& sPath, const CSaveDecision& decision)
{
    const int nAnswer = AskAboutChangedFile(sPath, decision);
    if (nAnswer == IDYES)
        AgreeToSaveOver(decision.AgreementTo(decision.ProjectsChangedElsewhere()));
    return nAnswer;
}

// A save stopped after its decision stands: the workspace lives in its
// files from then on, whatever their name.
BOOL CVestolarApp::SaveWorkspaceTo(const CString& sPath)
{
    const BOOL bSaved = SaveWorkspace(sPath);
    if (m_sWorkspacePath == sPath) {
        if (CTreeDlg* pTreeBar = GetTreeBar())
            pTreeBar->SetRootText(m_sWorkspaceTitle);
        SetMainCaption(CString(kProgramCaption) + " - " + m_sWorkspaceTitle);
    }
    return bSaved;
}

// The save-file dialog starts from the workspace's file, or from a name made
// of its title. A file chosen that is not the workspace's own is replaced
// only when the user says so; No goes back to the dialog.
BOOL CVestolarApp::PromptWorkspacePath(CString& rsPath)
{
    CString sExtension;
    m_pMainTemplate->GetDocString(sExtension, CDocTemplate::filterExt);
    rsPath = !m_sWorkspacePath.IsEmpty() ? m_sWorkspacePath : ProposedFileName(m_sWorkspaceTitle, sExtension);
    for (;;) {
        if (!DoPromptFileName(rsPath, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pMainTemplate))
            return FALSE;
        if (IsOwnFile(rsPath) || AgreeToReplace(rsPath, SaveDecisionFor(rsPath)))
            return TRUE;
    }
}

// A path that is not the open workspace's own file: the save may go over
// what the user saw there, kept for the save under the hold: no file, or the
// file he said Yes to replacing. A name that differs in case only may be
// another file: the file itself tells.
BOOL CVestolarApp::AgreeToReplace(const CString& sPath, const CSaveDecision& decision)
{
    if (decision.IsWorkspaceFileThere() && !AskToReplace(sPath, decision))
        return FALSE;
    AgreeToSaveOver(decision.AgreementTo({}));
    return TRUE;
}

// No is the default: a name mistyped and Enter pressed replace nothing.
// Asked again because another save replaced the file since the user said
// Yes, or made one under the name he chose where there was none, the
// question says which and names the project files Yes now removes or
// replaces.
BOOL CVestolarApp::AskToReplace(const CString& sPath, const CSaveDecision& decision) const
{
    CString sPrompt;
    const CString sRemoved = ParagraphOf(IDS_REPLACE_REMOVES, NamesOf(decision.ProjectFilesNotHeld()));
    if (decision.IsChangedSinceAgreed())
        AfxFormatString2(sPrompt, IDS_REPLACE_WORKSPACE_FILE_AGAIN, sPath, sRemoved);
    else if (decision.IsMadeSinceNameChosen())
        AfxFormatString2(sPrompt, IDS_REPLACE_WORKSPACE_FILE_MADE_SINCE, sPath, sRemoved);
    else
        AfxFormatString1(sPrompt, IDS_REPLACE_WORKSPACE_FILE, sPath);
    return AfxMessageBox(sPrompt, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

// The question names the workspace file, the project files another program
// added, which stay listed, the projects Yes replaces: those changed here
// whose files the other program saved too, and the projects the other
// program deleted: Yes closes those not changed here and saves those changed
// here again; and the projects deleted here that the other program saved
// since, which Yes keeps and opens here again. Each file goes with the
// title it holds. A file that could not be read is told as such, and
// another workspace saved onto the name too. Cancel is the
// default: Enter pressed at once saves nothing.
int CVestolarApp::AskAboutChangedFile(const CString& sPath, const CSaveDecision& decision) const
{
    CString sPrompt;
    const CString sAnotherWorkspace = decision.IsAnotherWorkspaceSavedOverIt() ? sPath : CString();
    AfxFormatString2(sPrompt, decision.IsWorkspaceFileUnread() ? IDS_WORKSPACE_FILE_UNREAD : IDS_WORKSPACE_CHANGED_ON_DISK,
                     sPath,
                     ParagraphOf(IDS_WORKSPACE_ANOTHER_SAVED_OVER, sAnotherWorkspace) +
                         ParagraphOf(IDS_WORKSPACE_FILES_NOT_HELD, NamesOf(decision.ProjectFilesNotHeld())) +
                         ParagraphOf(IDS_WORKSPACE_CHANGED_IN_BOTH, NamesOf(decision.ProjectsChangedElsewhere())) +
                         ParagraphOf(IDS_WORKSPACE_DELETED_THERE, NamesOf(decision.ProjectsDeletedElsewhere(false))) +
                         ParagraphOf(IDS_WORKSPACE_DELETED_THERE_CHANGED_HERE,
                                     NamesOf(decision.ProjectsDeletedElsewhere(true))) +
                         ParagraphOf(IDS_WORKSPACE_DELETED_HERE_SAVED_THERE,
                                     NamesOf(decision.ProjectsDeletedHereSavedElsewhere())));
    return AfxMessageBox(sPrompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3);
}

// "Title" (file), ...; a file that cannot be read by its name alone.
CString CVestolarApp::NamesOf(const std::vector<ProjectChangedElsewhere>& aFiles)
{
    CString sNames;
    for (size_t i = 0; i < aFiles.size(); ++i) {
        const ProjectChangedElsewhere& file = aFiles[i];
        sNames += i > 0 ? ", " : "";
        sNames += file.m_sProjectName.IsEmpty() ? file.m_sFileName
                                                 : "\"" + file.m_sProjectName + "\" (" + file.m_sFileName + ")";
    }
    return sNames;
}

// A paragraph of the question, or nothing when it has nothing to name.
CString CVestolarApp::ParagraphOf(UINT nFormatId, const CString& sNames)
{
    if (sNames.IsEmpty())
        return CString();
    CString sParagraph;
    AfxFormatString1(sParagraph, nFormatId, sNames);
    return "\n\n" + sParagraph;
}

void CVestolarApp::OnUpdateWorkspaceCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CProjectDoc::GetProjectCounter() >= 1);
}

// Every project keeps its own hidden view; its windows close.
void CVestolarApp::OnCloseAll()
{
    for (int i = 0; i < GetProjectCount(); ++i) {
        CVestolarDoc* pDoc = GetProjectDocument(i);
        CList<CFrameWnd*, CFrameWnd*> frames;
        POSITION pos = pDoc->GetFirstViewPosition();
        if (pos != nullptr)
            pDoc->GetNextView(pos);  // the hidden main view stays
        while (pos != nullptr)
            frames.AddTail(pDoc->GetNextView(pos)->GetParentFrame());
        for (POSITION posFrame = frames.GetHeadPosition(); posFrame != nullptr;)
            frames.GetNext(posFrame)->DestroyWindow();
    }
}

// --- the workspace as a whole ---------------------------------------------

CDocument* CVestolarApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (!MayReplaceWorkspaceWith(lpszFileName))
        return nullptr;
    return ReplaceWorkspace(lpszFileName);
}

// Opening the workspace already open, by whatever spelling of its path, does
// nothing and asks nothing; another one replaces the open workspace once that
// is saved or given up.
BOOL CVestolarApp::MayReplaceWorkspaceWith(const CString& sPath)
{
    return !IsOwnFile(sPath) && SaveModified();
}

// The project opened last, or null: also for a workspace without projects,
// which still opens.
CDocument* CVestolarApp::ReplaceWorkspace(const CString& sPath)
{
    CProjectDoc* pLast = nullptr;
    {
        CTreeRedrawHold hold(GetTreeBar());
        pLast = ReadWorkspace(sPath);
    }
    if (m_sWorkspacePath == sPath) {
        SetMainCaption(CString(kProgramCaption) + " - " + m_sWorkspaceTitle);
        if (!GetOpenNotice().IsEmpty())
            ShowError(GetOpenNotice());
    }
    return pLast != nullptr ? CVestolarDoc::FromProject(*pLast) : nullptr;
}

// File > Recent File. The framework drops an entry whenever opening it gives
// no document, which here also means the workspace is open already, the
// save question was cancelled or the workspace has no projects; an entry
// goes only when its file cannot be opened or read.
BOOL CVestolarApp::OnOpenRecentWorkspace(UINT nID)
{
    const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (m_pRecentFileList == nullptr || nIndex >= m_pRecentFileList->GetSize() ||
        (*m_pRecentFileList)[nIndex].IsEmpty())
        return FALSE;
    const CString sPath = (*m_pRecentFileList)[nIndex];
    if (!MayReplaceWorkspaceWith(sPath))
        return TRUE;
    ReplaceWorkspace(sPath);
    if (m_sWorkspacePath != sPath)
        m_pRecentFileList->Remove(nIndex);
    return TRUE;
}

int CVestolarApp::OpenWorkspace(LPCTSTR lpszPath)
{
    CTreeRedrawHold hold(GetTreeBar());
    return MergeWorkspace(lpszPath);
}

// Yes saves (and says so only when the save went through), No goes on
// without saving, Cancel stops whatever asked.
BOOL CVestolarApp::SaveModified()
{
    if (!m_bWorkspaceModified)
        return TRUE;
    CString sPrompt;
    AfxFormatString1(sPrompt, AFX_IDP_ASK_TO_SAVE, m_sWorkspaceTitle);
    switch (AfxMessageBox(sPrompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDNO:
        return TRUE;
    default:
        return SaveWorkspaceCommand(FALSE);
    }
}

void CVestolarApp::ResetWorkspace()
{
    ClearWorkspace(GetUntitledText());
}

// Only the workspace file: the project files opened with it never appear.
void CVestolarApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_sWorkspacePath == lpszPathName)
        CWinApp::AddToRecentFileList(lpszPathName);
}

CString CVestolarApp::GetFileDialogFolder() const
{
    const int nSlash = std::max(m_sWorkspacePath.ReverseFind('\\'), m_sWorkspacePath.ReverseFind('/'));
    if (nSlash < 0)
        return CWinApp::GetFileDialogFolder();
    return m_sWorkspacePath.Left(nSlash);
}

// The main frame's tree bar, once it exists.
CTreeDlg* CVestolarApp::GetTreeBar() const
{
    auto* pMainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (pMainFrame == nullptr || pMainFrame->GetTreeBar().GetSafeHwnd() == nullptr)
        return nullptr;
    return &pMainFrame->GetTreeBar();
}

// Set only when it changes: each setting redraws the frame (every save sets
// it).
void CVestolarApp::SetMainCaption(const CString& sCaption)
{
    if (m_pMainWnd == nullptr || m_pMainWnd->GetSafeHwnd() == nullptr)
        return;
    CString sShown;
    m_pMainWnd->GetWindowText(sShown);
    if (sShown != sCaption)
        m_pMainWnd->SetWindowText(sCaption);
}

// --- the projects of the workspace ----------------------------------------

int CVestolarApp::GetProjectCount() const
{
    return m_pMainTemplate->GetDocumentCount();
}

CVestolarDoc* CVestolarApp::GetProjectDocument(int nIndex) const
{
    return static_cast<CVestolarDoc*>(m_pMainTemplate->GetDocument(nIndex));
}

CProjectDoc& CVestolarApp::GetProject(int nIndex) const
{
    return GetProjectDocument(nIndex)->GetProject();
}

// The project is read whole; a file that cannot be read leaves no document
// behind. Its hidden frame comes with its first window (MakeHiddenFrame):
// most projects of a large workspace are never shown, and a frame made
// through the MDI client for each cost more than reading its file. The
// project takes no number, identity or records of its own before the read.
CProjectDoc* CVestolarApp::OpenProject(const CString& sPath, const AfxFileStamp& workspaceStamp, AfxFileStamp& rStamp)
{
    auto* pDoc = new CVestolarDoc(CProjectDoc::ToBeRead{});
    m_pMainTemplate->AddDocument(pDoc);
    try {
        CProjectFile::Load(pDoc->GetProject(), sPath, workspaceStamp, rStamp);
    } catch (...) {
        delete pDoc;
        throw;
    }
    pDoc->SetPathName(sPath, FALSE);
    return &pDoc->GetProject();
}

// The project's own hidden view keeps the project open while its windows
// close; it comes first among the project's views.
BOOL CVestolarApp::MakeHiddenFrame(CVestolarDoc* pDoc)
{
    pDoc->m_bAutoDelete = FALSE;  // a failed frame must not take the document along
    CFrameWnd* pFrame = m_pMainTemplate->CreateNewFrame(pDoc, nullptr);
    pDoc->m_bAutoDelete = TRUE;
    if (pFrame == nullptr)
        return FALSE;
    m_pMainTemplate->InitialUpdateFrame(pFrame, pDoc, FALSE);
    return TRUE;
}

void CVestolarApp::SetUpProject(CProjectDoc& project, const CString& sTitle)
{
    SetUpProjectAt(project, sTitle, TVI_LAST);
}

// The project's tree node goes after hTreePlace.
void CVestolarApp::SetUpProjectAt(CProjectDoc& project, const CString& sTitle, HTREEITEM hTreePlace)
{
    CVestolarDoc* pDoc = CVestolarDoc::FromProject(project);
    pDoc->SetTreeBar(GetTreeBar());
    pDoc->SetTitle(sTitle);
    pDoc->InitProjectTitles(hTreePlace);
    project.Recalculate(0);
}

// The replacement's node goes right after the project's and shows the same
// items open and the selection; every window open on the project, in front
// or behind, opens on the replacement once the project has closed.
void CVestolarApp::ReplaceProject(CProjectDoc& project, CProjectDoc& replacement, const CString& sTitle)
{
    CVestolarDoc* pDoc = CVestolarDoc::FromProject(project);
    CVestolarDoc* pReplacement = CVestolarDoc::FromProject(replacement);
    const COpenProjectWindows windows(pDoc, [](int) { return true; });
    const HTREEITEM hProjectItem = pDoc->GetTreeItems().GetProjectItem();
    SetUpProjectAt(replacement, sTitle, hProjectItem != nullptr ? hProjectItem : TVI_LAST);
    CTreeDlg* pTreeBar = GetTreeBar();
    if (pTreeBar != nullptr && hProjectItem != nullptr)
        pTreeBar->TakeOverItemStates(hProjectItem, pReplacement->GetTreeItems().GetProjectItem());
    MoveIntoPlaceOf(pDoc, pReplacement);
    CloseProject(project);
    windows.Reopen(pReplacement);
}

// The documents after pDoc move behind pReplacement, which the open made
// last: the replacement stands where pDoc stood.
void CVestolarApp::MoveIntoPlaceOf(CDocument* pDoc, CDocument* pReplacement)
{
    std::vector<CDocument*> aAfter;
    bool bAfter = false;
    for (POSITION pos = m_pMainTemplate->GetFirstDocPosition(); pos != nullptr;) {
        CDocument* pNext = m_pMainTemplate->GetNextDoc(pos);
        if (pNext == pReplacement)
            break;
        if (bAfter)
            aAfter.push_back(pNext);
        bAfter = bAfter || pNext == pDoc;
    }
    for (CDocument* pMoved : aAfter) {
        m_pMainTemplate->RemoveDocument(pMoved);
        m_pMainTemplate->AddDocument(pMoved);
    }
}

// Each setting updates the titles of the project's frames, so only what
// changed is set: a save of hundreds of projects changes few of them.
void CVestolarApp::ProjectSaved(CProjectDoc& project, const CString& sPath, const CString& sTitle)
{
    CVestolarDoc* pDoc = CVestolarDoc::FromProject(project);
    if (pDoc->GetPathName() != sPath)
        pDoc->SetPathName(sPath, FALSE);
    if (pDoc->GetTitle() != sTitle)
        pDoc->SetTitle(sTitle);
}

// The tree is emptied first, in one step: the projects then close without
// taking their items out of the tree one by one.
void CVestolarApp::CloseAllProjects()
{
    if (CTreeDlg* pTreeBar = GetTreeBar())
        pTreeBar->ClearTree();
    m_pMainTemplate->CloseAllDocuments(FALSE);
}

// A workspace left without projects shows no tree, as a new one.
void CVestolarApp::CloseProject(CProjectDoc& project)
{
    CVestolarDoc::FromProject(project)->OnCloseDocument();
    CTreeDlg* pTreeBar = GetTreeBar();
    if (pTreeBar != nullptr && GetProjectCount() == 0)
        pTreeBar->ClearTree();
}

void CVestolarApp::MarkActiveProject(int nProjectNumber)
{
    if (CTreeDlg* pTreeBar = GetTreeBar())
        pTreeBar->MarkActiveProject(nProjectNumber);
}

void CVestolarApp::WorkspaceFileUsed(const CString& sPath)
{
    AddToRecentFileList(sPath);
}

void CVestolarApp::ShowError(const CString& sMessage)
{
    AfxMessageBox(sMessage, MB_OK | MB_ICONEXCLAMATION);
}
