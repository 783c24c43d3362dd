#include "VestolarDoc.h"

#include "TreeDlg.h"
#include "VestolarApp.h"
#include "VestolarView.h"

#include "views/ProjectView.h"

#include "res/resource.h"

IMPLEMENT_DYNCREATE(CVestolarDoc, COleDocument)

BEGIN_MESSAGE_MAP(CVestolarDoc, COleDocument)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_EXTRAS_SWAP_TABLE, OnSwapTable)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_SWAP_TABLE, OnUpdateSwapTable)
    ON_COMMAND(ID_FILE_EXPORT, OnExport)
    ON_COMMAND(ID_FILE_EXPORT_ALL, OnExportAll)
    ON_UPDATE_COMMAND_UI(ID_FILE_EXPORT, OnUpdateExport)
    ON_UPDATE_COMMAND_UI(ID_FILE_EXPORT_ALL, OnUpdateExport)
END_MESSAGE_MAP()

// Each project holds the application through its base, an OLE document: a
// server started for a client stays while the client's projects are open.
CVestolarDoc::CVestolarDoc()
{
    Connect();
}

CVestolarDoc::CVestolarDoc(CProjectDoc::ToBeRead toBeRead)
    : m_Project(toBeRead)
{
    Connect();
}

void CVestolarDoc::Connect()
{
    EnableAutomation();
    m_Project.SetTreeSink(&m_TreeItems);
    m_Project.SetViewSink(this);
}

CVestolarDoc::~CVestolarDoc()
{
    m_Project.SetTreeSink(nullptr);
    m_Project.SetViewSink(nullptr);
}

// A new project shows the untitled text until the workspace names it.
BOOL CVestolarDoc::OnNewDocument()
{
    if (!COleDocument::OnNewDocument())
        return FALSE;
    CString sUntitled;
    sUntitled.LoadString(AFX_IDS_UNTITLED);
    SetTitle(sUntitled);
    return TRUE;
}

// Whatever closes the project (its tree command, Close All of the workspace,
// the end of the program), its items leave the tree with it, and when it was
// the active project the next one in the tree takes its place, so that the
// commands on the active project stay at hand. Windows that multiple print
// hid are shown (minimised) first, so that no hidden frame outlives its
// project's close; the project's own hidden frame stays as it is.
void CVestolarDoc::OnCloseDocument()
{
    for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr && !pFrame->IsWindowVisible() && !pView->IsKindOf(RUNTIME_CLASS(CVestolarView)))
            pFrame->ShowWindow(SW_MINIMIZE);
    }
    m_TreeItems.RemoveFromTree();
    PassOnActiveProject();
    COleDocument::OnCloseDocument();
}

// A window closes (Ctrl+F4, its close box, its menu) with what was typed
// into it: the edit open in it ends first, as when the field is left. A
// field that refuses its text keeps the window open.
BOOL CVestolarDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
        auto* pView = dynamic_cast<CProjectView*>(GetNextView(pos));
        if (pView != nullptr && pView->GetParentFrame() == pFrame && !pView->EndFieldEdit())
            return FALSE;
    }
    return COleDocument::CanCloseFrame(pFrame);
}

// Without a tree there is no next project to show as active.
void CVestolarDoc::PassOnActiveProject()
{
    CVestolarApp& app = GetVestolarApp();
    if (m_Project.m_nProjectNumber != app.m_nActiveProject)
        return;
    if (m_pTreeDlg != nullptr && m_pTreeDlg->GetSafeHwnd() != nullptr)
        m_pTreeDlg->ActivateFirstProject();
    else
        app.m_nActiveProject = -1;
}

// The project's view sink is its document for as long as the document
// lives, unless another sink stands in for a while (one that counts the
// updates, say): then the documents are searched. A save asks this of each
// of hundreds of projects, and a search for each grew with their square.
CVestolarDoc* CVestolarDoc::FromProject(const CProjectDoc& project)
{
    auto* pSinkDoc = dynamic_cast<CVestolarDoc*>(project.GetViewSink());
    if (pSinkDoc != nullptr && &pSinkDoc->m_Project == &project)
        return pSinkDoc;
    CMultiDocTemplate* pTemplate = GetVestolarApp().m_pMainTemplate;
    if (pTemplate == nullptr)
        return nullptr;
    for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;) {
        auto* pDoc = dynamic_cast<CVestolarDoc*>(pTemplate->GetNextDoc(pos));
        if (pDoc != nullptr && &pDoc->m_Project == &project)
            return pDoc;
    }
    return nullptr;
}

// A new project is named after its number and its tree title gets the
// number in front ("Project7 - ..."); a loaded project keeps its own. Then
// the tree shows it, and a multiplot project without curves takes the
// application's multiplot defaults.
int CVestolarDoc::InitProjectTitles(HTREEITEM hTreePlace)
{
    if (m_Project.m_sName.IsEmpty()) {
        CString sProject;
        sProject.LoadString(IDS_TREE_PROJECT);
        CString sNumber;
        sNumber.Format("%1d - ", m_Project.m_nProjectNumber);
        m_Project.m_ReportInfo.m_sTreeTitle = sProject + sNumber + m_Project.m_ReportInfo.m_sTreeTitle;
        sNumber.Format("%1d", m_Project.m_nProjectNumber);
        m_Project.m_sName = sProject + sNumber;
    }
    if (m_pTreeDlg != nullptr)
        m_pTreeDlg->FillTree(this, hTreePlace);
    if (m_Project.m_ReportInfo.m_bMultiplot && m_Project.GetMeasurementList(kMultiplotTableId)->IsEmpty())
        SeedMultiplotDisplay();
    return 0;
}

void CVestolarDoc::SeedMultiplotDisplay()
{
    const CMultiplotDefaults& defaults = GetVestolarApp().m_Multiplot.Defaults();
    m_Project.m_dMultiplotRange = defaults.m_dMultiplotRange;
    m_Project.m_dMultiplotMax = defaults.m_dMultiplotMax;
    m_Project.m_nMultiplotGraphType = defaults.m_nMultiplotGraphType;
    m_Project.m_nMultiplotLineType = defaults.m_nMultiplotLineType;
    m_Project.m_ReportInfo.m_sGraphTitle = defaults.m_sAxisTitle;
    m_Project.m_ReportInfo.m_sSubTitle = defaults.m_sGraphTitle;
    m_Project.m_bMultiplotAutoScale = defaults.m_bMultiplotAutoScale;
}

void CVestolarDoc::UpdateAllViews(int nHint)
{
    CDocument::UpdateAllViews(nullptr, nHint);
}

// A project opened with its workspace gets its hidden frame with its first
// window.
void CVestolarDoc::ShowView(int nViewKind, BOOL bTable, BOOL bVisible)
{
    CVestolarApp& app = GetVestolarApp();
    if (GetFirstViewPosition() == nullptr && !app.MakeHiddenFrame(this))
        return;
    app.m_ProjectWindows.ShowView(this, nViewKind, bTable, bVisible);
}

void CVestolarDoc::ShowMessage(UINT nIdPrompt)
{
    AfxMessageBox(nIdPrompt);
}

// A project is saved only as part of its workspace.
void CVestolarDoc::OnFileSave()
{
    GetVestolarApp().OnFileSave();
}

void CVestolarDoc::OnFileSaveAs()
{
    GetVestolarApp().OnFileSaveAs();
}
