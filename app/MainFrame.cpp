#include "MainFrame.h"

#include "views/FrameCommandRules.h"
#include "EditBoxCommands.h"
#include "MeasurementPush.h"
#include "OptionsSheet.h"
#include "ProjectDocument.h"
#include "VestolarApp.h"

#include "AfxModalState.h"
#include "AfxIdleUpdate.h"
#include "CFrameLayoutHold.h"
#include "CTKWorkspaceState.h"
#include "CUserPresence.h"

#include "model/ProjectDoc.h"
#include "tables/CorrDialog.h"
#include "res/resource.h"

namespace {

constexpr int kExportTypWordReport = 12;
constexpr int kToolBarImageSize = 16;
constexpr COLORREF kToolBarMaskColour = RGB(192, 192, 192);
constexpr int kTreeBarSizeStyle = 12;  // context menu, resize children
constexpr DWORD kTabControlStyle = TCS_HOTTRACK;
constexpr DWORD kToolBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The commands the tree bar answers first while it has the focus.
constexpr UINT kTreeCommands[] = {
    ID_EDIT_DELETE_MEASUREMENT, ID_EDIT_COPY,      ID_EDIT_PASTE,         ID_EDIT_ADD_MEASUREMENT, ID_EDIT_RENAME,
    ID_PROJECT_SET_ACTIVE,      ID_VIEW_PROPERTIES, ID_VIEW_OPEN,         ID_FILE_IMPORT,          ID_FILE_READ_KEL620,
    ID_FILE_EXPORT,             ID_FILE_EXPORT_ALL, ID_EXTRAS_SWAP_TABLE};

// The commands that only arrange the windows and bars, show help or change
// no project: an edit open in a project window stays open for them. Every
// other command ends it first. Exit and the close box end it in OnClose.
// Esc never stores an edit: an open editor cancels on it itself.
constexpr UINT kCommandsLeavingEditsOpen[] = {
    ID_WINDOW_NEW,   ID_WINDOW_ARRANGE,   ID_WINDOW_CASCADE,  ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT,
    ID_NEXT_PANE,    ID_PREV_PANE,        ID_VIEW_TOOLBAR,    ID_VIEW_STATUS_BAR,  ID_VIEW_EXPLORER_BAR,
    ID_APP_ABOUT,    ID_HELP_CONTENTS,    ID_HELP_INDEX,      ID_HELP_FINDER,      ID_CONTEXT_HELP,
    ID_HELP,         ID_FILE_PAGE_SETUP,  ID_FILE_PRINT_SETUP, ID_EDIT_COPY,       ID_CANCEL_EDIT};

constexpr UINT kToggleCommands[] = {kToggleTenthDb, kToggleShiftedRefCurve, kToggleBgnCorrection,
                                    kToggleFtmCorrection, kToggleZezurCorrection};

bool& ToggleFlag(UINT nID)
{
    CVestolarApp& app = GetVestolarApp();
    switch (nID) {
    case kToggleShiftedRefCurve:
        return app.m_bShiftedRefCurve;
    case kToggleBgnCorrection:
        return app.m_bBgnCorrection;
    case kToggleFtmCorrection:
        return app.m_bFtmCorrection;
    case kToggleZezurCorrection:
        return app.m_bCorrectionZezur;
    default:
        return app.m_bExactRating;
    }
}

// The bar's own visibility, whether or not the frame shows.
bool IsBarShown(const CControlBar& bar)
{
    return (bar.GetStyle() & WS_VISIBLE) != 0;
}

bool IsWordExport()
{
    return GetVestolarApp().m_nExportTyp == kExportTypWordReport;
}

bool IsTreeCommand(UINT nID)
{
    for (UINT nTreeId : kTreeCommands) {
        if (nTreeId == nID)
            return true;
    }
    return false;
}

// The windows of the Window menu's list are chosen like any other window:
// the edit ends as the focus leaves it.
bool LeavesEditsOpen(UINT nID)
{
    for (UINT nLeavingId : kCommandsLeavingEditsOpen) {
        if (nLeavingId == nID)
            return true;
    }
    return nID >= AFX_IDM_FIRST_MDICHILD;
}

} // namespace

static const UINT s_nEditFocusMoved = AfxEditFocusMovedMessage();

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMainFrameBase)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_COMMAND(ID_EXTRAS_CORRECTIONS_SETUP, OnCorrectionsSetup)
    ON_COMMAND_EX(ID_EXTRAS_TENTH_DB_ACCURACY, OnToggleCorrection)
    ON_COMMAND_EX(ID_EXTRAS_SHIFTED_REF_CURVE, OnToggleCorrection)
    ON_COMMAND_EX(ID_EXTRAS_BGN_CORRECTION, OnToggleCorrection)
    ON_COMMAND_EX(ID_EXTRAS_FTM_CORRECTION, OnToggleCorrection)
    ON_COMMAND_EX(ID_EXTRAS_ZEZUR_CORRECTION, OnToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_TENTH_DB_ACCURACY, OnUpdateToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_SHIFTED_REF_CURVE, OnUpdateToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_BGN_CORRECTION, OnUpdateToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_FTM_CORRECTION, OnUpdateToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_ZEZUR_CORRECTION, OnUpdateToggleCorrection)
    ON_COMMAND_EX(ID_VIEW_OPEN_TEST_REPORT, OnOpenView)
    ON_COMMAND_EX(ID_VIEW_OPEN_RESULT_TABLE, OnOpenView)
    ON_COMMAND_EX(ID_VIEW_OPEN_SOURCE_ROOM, OnOpenView)
    ON_COMMAND_EX(ID_VIEW_OPEN_RECEIVING_ROOM, OnOpenView)
    ON_COMMAND_EX(ID_VIEW_OPEN_BACKGROUND_NOISE, OnOpenView)
    ON_COMMAND_EX(ID_VIEW_OPEN_REVERBERATION, OnOpenView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OPEN_TEST_REPORT, OnUpdateOpenView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OPEN_RESULT_TABLE, OnUpdateOpenView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OPEN_SOURCE_ROOM, OnUpdateOpenView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OPEN_RECEIVING_ROOM, OnUpdateOpenView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OPEN_BACKGROUND_NOISE, OnUpdateOpenView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OPEN_REVERBERATION, OnUpdateOpenView)
    ON_COMMAND(ID_EXTRAS_OPTIONS, OnOptions)
    ON_COMMAND(ID_VIEW_TOOLBAR, OnViewToolBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateViewToolBar)
    ON_COMMAND_EX(ID_VIEW_EXPLORER_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_EXPLORER_BAR, OnUpdateControlBarMenu)
    ON_REGISTERED_MESSAGE(s_nEditFocusMoved, OnEditFocusMoved)
END_MESSAGE_MAP()

// Each bar the frame docks, shows or attaches while it is made, and its
// first WM_SIZE, would lay the frame out and measure every docked toolbar
// again: about fourteen layouts before the frame is shown. Held, they come
// to one, when LoadFrame returns.
BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    CFrameLayoutHold holdLayout(*this);
    return CMainFrameBase::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMainFrameBase::PreCreateWindow(cs))
        return FALSE;
    if (!m_rectMadeAt.IsRectEmpty()) {
        cs.x = m_rectMadeAt.left;
        cs.y = m_rectMadeAt.top;
        cs.cx = m_rectMadeAt.Width();
        cs.cy = m_rectMadeAt.Height();
    }
    return TRUE;
}

// Any bar that cannot be made fails the window, and with it the start. Only
// the toolbar of the export target is made here: the other one is made
// when it is first needed (VisibleToolBar). The docked bars are made in
// their dock bars: a bar moved into its dock bar once made changes its
// parent, at which the display driver fetches the window's icons anew.
// The status bar comes before the dock bars, which the layout then places
// inside it.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMainFrameBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateStatusBar())
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    if (!CreateToolBar(IsWordExport()))
        return -1;
    DockControlBar(&ToolBarOf(IsWordExport()), AFX_IDW_DOCKBAR_TOP);
    if (!CreateTreeBar())
        return -1;
    RecalcLayout(TRUE);
    ShowExportToolBar();
    m_MenuOrganizer.AttachFrameWnd(this);
    m_MenuOrganizer.AutoSetMenuImage();
    m_wndTabClient.Attach(this, kTabControlStyle);
    SetMenuChecks();
    return 0;
}

// Both toolbars carry the framework's toolbar id. A toolbar whose buttons
// cannot be loaded is not kept: a toolbar is made exactly when it has a
// window. Its buttons come greyed: the commands' update before the bar
// shows enables the few that are on (three at a start without a project)
// rather than greying the many that are off, each a repaint of its button.
BOOL CMainFrame::CreateToolBar(bool bWord)
{
    CTKCoolToolBar& bar = ToolBarOf(bWord);
    if (!bar.CreateEx(GetControlBar(AFX_IDW_DOCKBAR_TOP), TBSTYLE_FLAT, kToolBarStyle, CRect(0, 0, 0, 0),
                      AFX_IDW_TOOLBAR))
        return FALSE;
    if (!bar.LoadToolBar(bWord ? IDR_WORDTOOLBAR : IDR_MAINFRAME, 0)) {
        bar.DestroyWindow();
        return FALSE;
    }
    SetDisabledImages(bar, bWord);
    bar.SetBarStyle(bar.GetBarStyle() ^ CBRS_HIDE_INPLACE);
    bar.EnableDocking(CBRS_ALIGN_ANY, TRUE);
    return TRUE;
}

// A disabled button shows its picture greyed (a bitmap composed with the
// toolbar's, with the same light grey around the pictures as its mask);
// without it the skins would draw the picture's outline as a grey block.
void CMainFrame::SetDisabledImages(CTKCoolToolBar& bar, bool bWord)
{
    CImageList& images = bWord ? m_WordToolBarDisabledImages : m_ToolBarDisabledImages;
    CBitmap bitmap;
    if (images.GetSafeHandle() == nullptr && bitmap.LoadBitmap(bWord ? IDB_WORDTOOLBAR_DISABLED : IDB_TOOLBAR_DISABLED) &&
        images.Create(kToolBarImageSize, kToolBarImageSize, ILC_COLOR24 | ILC_MASK, 0, 0))
        images.Add(&bitmap, kToolBarMaskColour);
    bar.SendMessage(TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(images.GetSafeHandle()));
}

// The bar shows the idle prompt in the window's first paint: set while the
// frame is hidden, it costs no repaint of the bar once the frame shows
// (the prompt the framework posts at the frame's creation then finds it
// shown).
BOOL CMainFrame::CreateStatusBar()
{
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return FALSE;
    SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return TRUE;
}

BOOL CMainFrame::CreateTreeBar()
{
    m_wndTreeBar.SetSizeBarStyle(kTreeBarSizeStyle);
    if (!m_wndTreeBar.Create(GetControlBar(AFX_IDW_DOCKBAR_LEFT), IDD_TREEBAR, CBRS_LEFT, ID_VIEW_EXPLORER_BAR))
        return FALSE;
    m_wndTreeBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndTreeBar);
    return TRUE;
}

// The MDI client keeps the bits of its old place when the bars around it
// move or the frame changes size: without a full repaint its background and
// edge would show stale paint until something else redraws them. A layout
// that leaves it where it was (the docking state's restore at the start,
// most often) leaves nothing stale. A hidden frame has no old paint: its
// show paints the client whole, and the layouts while it is made ask the
// window server for nothing.
void CMainFrame::RecalcLayout(BOOL bNotify)
{
    const CRect rectBefore = MDIClientPlace();
    CMainFrameBase::RecalcLayout(bNotify);
    if (m_hWndMDIClient != nullptr && IsWindowVisible() && MDIClientPlace() != rectBefore)
        ::RedrawWindow(m_hWndMDIClient, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

// The project area's place on the screen; empty while it has no window.
CRect CMainFrame::MDIClientPlace() const
{
    CRect rect;
    if (m_hWndMDIClient != nullptr)
        ::GetWindowRect(m_hWndMDIClient, &rect);
    return rect;
}

CTKCoolToolBar& CMainFrame::ToolBarOf(bool bWord)
{
    return bWord ? m_wndWordToolBar : m_wndToolBar;
}

// The toolbar of the export target, made when the target has changed since
// the frame was made: docked at the top in a row of its own, hidden and
// disabled, as the frame keeps the toolbar of the other target. The other
// toolbar never carries the menu images (it is disabled when they are
// collected), and a stored layout holds no second toolbar (OnClose), so
// nothing finds it missing until then. Null only when it cannot be made.
CTKCoolToolBar* CMainFrame::VisibleToolBar()
{
    CTKCoolToolBar& bar = ToolBarOf(IsWordExport());
    if (bar.GetSafeHwnd() == nullptr) {
        if (!CreateToolBar(IsWordExport()))
            return nullptr;
        DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        HideToolBar(bar);
    }
    return &bar;
}

// The toolbar of the other export target if it was made, else null.
CTKCoolToolBar* CMainFrame::HiddenToolBar()
{
    CTKCoolToolBar& bar = ToolBarOf(!IsWordExport());
    return bar.GetSafeHwnd() != nullptr ? &bar : nullptr;
}

void CMainFrame::HideToolBar(CTKCoolToolBar& bar)
{
    ShowControlBar(&bar, FALSE, FALSE);
    bar.EnableWindow(FALSE);
}

// The toolbar of the export target shows; the other is hidden and disabled.
void CMainFrame::ShowExportToolBar()
{
    if (CTKCoolToolBar* pVisible = VisibleToolBar()) {
        ShowControlBar(pVisible, TRUE, FALSE);
        pVisible->EnableWindow(TRUE);
    }
    if (CTKCoolToolBar* pHidden = HiddenToolBar())
        HideToolBar(*pHidden);
}

// Extras > Options...: after OK the skin, the toolbar of the export target
// and the menu images follow the new settings; only a new band range
// recalculates the projects.
void CMainFrame::OnOptions()
{
    CVestolarApp& app = GetVestolarApp();
    const int nLowerFreq = app.m_nLowerFreq;
    const int nUpperFreq = app.m_nUpperFreq;
    COptionsSheet sheet(this);
    sheet.TakeSettings(app);
    if (sheet.DoModal() != IDOK)
        return;
    sheet.StoreSettings(app);
    app.SetSkin(sheet.m_LookOption.m_sSkin);
    ShowExportToolBar();
    if (CTKCoolToolBar* pVisible = VisibleToolBar())
        pVisible->UpdateSizes(TRUE, TRUE);
    m_MenuOrganizer.AutoSetMenuImage();
    if (app.m_nLowerFreq != nLowerFreq || app.m_nUpperFreq != nUpperFreq)
        UpdateAllProjects(0);
}

// View > Toolbar shows or hides the toolbar of the export target. The
// framework's toggle looks a bar up by its id and so would find the one made
// first, which is the hidden one once the export target has changed.
void CMainFrame::OnViewToolBar()
{
    if (CTKCoolToolBar* pVisible = VisibleToolBar())
        ShowControlBar(pVisible, !IsBarShown(*pVisible), FALSE);
}

void CMainFrame::OnUpdateViewToolBar(CCmdUI* pCmdUI)
{
    const CTKCoolToolBar* pVisible = VisibleToolBar();
    pCmdUI->SetCheck(pVisible != nullptr && IsBarShown(*pVisible));
}

// The toolbar's Copy, Paste and the other commands of an edit box take their
// state as the focus enters or leaves the box, with what the move draws
// (the box hidden, the cells): the screen is then brought up to date once.
// Left to the idle pass, which runs once the queue is empty and the screen
// was brought up to date, the buttons' repaint took a second update of the
// screen (0.27 ms of every typed value); the pass then finds them as shown.
LRESULT CMainFrame::OnEditFocusMoved(WPARAM, LPARAM)
{
    for (CTKCoolToolBar* pBar : {&m_wndToolBar, &m_wndWordToolBar}) {
        if (pBar->GetSafeHwnd() != nullptr)
            pBar->UpdateButtonsOf(CEditBoxCommands::IsEditBoxCommand);
    }
    return 0;
}

void CMainFrame::SetMenuChecks()
{
    const CVestolarApp& app = GetVestolarApp();
    for (UINT nID : kToggleCommands)
        CheckMenuCommand(nID, ToggleFlag(nID));
    CheckMenuCommand(ID_VIEW_CORRECTION_COLUMN, app.m_bShowColCorrection);
    CheckMenuCommand(ID_VIEW_AVERAGES_COLUMN, app.m_bShowColNumOfAvg);
    CheckMenuCommand(ID_VIEW_STATUS_COLUMN, app.m_bShowColSatus);
}

// The marks live on the menu bar's menu itself, not in the command UI.
void CMainFrame::CheckMenuCommand(UINT nID, bool bChecked)
{
    if (CMenu* pMenu = GetMenu())
        pMenu->CheckMenuItem(nID, MF_BYCOMMAND | (bChecked ? MF_CHECKED : MF_UNCHECKED));
}

void CMainFrame::UpdateAllProjects(int nHint)
{
    CDocTemplate* pTemplate = GetVestolarApp().m_pMainTemplate;
    for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;)
        CProjectDocument::FromDocument(pTemplate->GetNextDoc(pos))->GetProject().RecalculateUnderNewSettings(nHint);
}

HRESULT CMainFrame::ImportMeasurements(const CString& sPath)
{
    return CMeasurementPush(*this).Run(sPath);
}

// The pushed measurements refill the tables: an edit open in one ends first.
// While the user types in a field, what he typed is his to end; while a
// field refuses its text; either way the other program is told to try
// again later, as while a dialog is up.
bool CMainFrame::LetsPushedMeasurementsIn()
{
    return !CUserPresence::IsUserTyping() && GetVestolarApp().EndFieldEdits();
}

// A command runs on what the user typed: the open edit ends first. A field
// that refuses its text keeps the user in it, and the command does not run.
// The Edit menu's clipboard commands act on an edit box with the focus.
BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (pHandlerInfo == nullptr && CEditBoxCommands::Route(nID, nCode, pExtra))
        return TRUE;
    if (nCode == CN_COMMAND && pHandlerInfo == nullptr && !LeavesEditsOpen(nID) && !EndFieldEditsWhereGiven())
        return TRUE;
    if (m_wndTreeBar.m_bActive && IsTreeCommand(nID))
        return m_wndTreeBar.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return CMainFrameBase::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The command was given in the window in front, and runs there, on its
// project: whatever ending the edits did, that window is in front again.
bool CMainFrame::EndFieldEditsWhereGiven()
{
    CMDIChildWnd* pGivenIn = MDIGetActive();
    const HWND hGivenIn = pGivenIn != nullptr ? pGivenIn->GetSafeHwnd() : nullptr;
    const bool bEnded = GetVestolarApp().EndFieldEdits();
    CMDIChildWnd* pInFront = MDIGetActive();
    if (hGivenIn != nullptr && ::IsWindow(hGivenIn) && (pInFront == nullptr || pInFront->GetSafeHwnd() != hGivenIn))
        MDIActivate(pGivenIn);
    return bEnded;
}

// The caption names the workspace, never a document: "Vestolar" alone while
// the workspace has no title, which is what File > New looks for before it
// adds the new project's title.
void CMainFrame::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    const CString& sWorkspaceTitle = GetVestolarApp().m_sWorkspaceTitle;
    const CString sCaption = sWorkspaceTitle.IsEmpty() ? m_strTitle : m_strTitle + " - " + sWorkspaceTitle;
    if (!ShowsCaption(sCaption))
        SetWindowText(sCaption);
}

void CMainFrame::OnCorrectionsSetup()
{
    CCorrDialog dlg(this);
    dlg.DoModal();
}

// A toggle flips its application flag and its mark, and every project is
// recalculated, whatever the selected project refuses.
BOOL CMainFrame::OnToggleCorrection(UINT nID)
{
    bool& bFlag = ToggleFlag(nID);
    bFlag = !bFlag;
    CheckMenuCommand(nID, bFlag);
    UpdateAllProjects(kViewKindReport);
    return TRUE;
}

void CMainFrame::OnUpdateToggleCorrection(CCmdUI* pCmdUI)
{
    if (const CReportInfo* pInfo = FocusedTreeProject()) {
        if (IsToggleRefused(pCmdUI->m_nID, *pInfo))
            pCmdUI->Enable(FALSE);
    }
    UpdateCorrectionChecks(pCmdUI);
}

// The marks follow the flags; with the tree focused on a project they show
// what that project uses. Without an open window the toggles rest.
void CMainFrame::UpdateCorrectionChecks(CCmdUI* pCmdUI)
{
    for (UINT nID : kToggleCommands)
        CheckMenuCommand(nID, ToggleFlag(nID));
    if (MDIGetActive() == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const CReportInfo* pInfo = FocusedTreeProject();
    if (pInfo == nullptr)
        return;
    for (UINT nID : kToggleCommands)
        CheckMenuCommand(nID, ToggleMarkFor(nID, *pInfo, ToggleFlag(nID)).m_bChecked);
    if (!ToggleMarkFor(pCmdUI->m_nID, *pInfo, ToggleFlag(pCmdUI->m_nID)).m_bEnabled)
        pCmdUI->Enable(FALSE);
}

const CReportInfo* CMainFrame::FocusedTreeProject()
{
    if (!m_wndTreeBar.m_bActive)
        return nullptr;
    CProjectDocument* pProject = CProjectDocument::FromDocument(m_wndTreeBar.GetItemDocument(nullptr));
    return pProject != nullptr ? &pProject->GetProject().m_ReportInfo : nullptr;
}

CDocument* CMainFrame::ActiveProject()
{
    CDocTemplate* pTemplate = GetVestolarApp().m_pMainTemplate;
    for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;) {
        CDocument* pDoc = pTemplate->GetNextDoc(pos);
        if (CProjectDocument::FromDocument(pDoc)->GetProject().m_nProjectNumber == GetVestolarApp().m_nActiveProject)
            return pDoc;
    }
    return nullptr;
}

BOOL CMainFrame::OnOpenView(UINT nID)
{
    if (CDocument* pDoc = ActiveProject()) {
        const COpenTarget target = OpenTargetOf(nID);
        CProjectDocument::FromDocument(pDoc)->ShowView(target.m_nViewKind, target.m_bTable, TRUE);
    }
    return TRUE;
}

void CMainFrame::OnUpdateOpenView(CCmdUI* pCmdUI)
{
    CDocument* pDoc = ActiveProject();
    pCmdUI->Enable(pDoc != nullptr &&
                   !IsOpenRefused(pCmdUI->m_nID, CProjectDocument::FromDocument(pDoc)->GetProject().m_ReportInfo));
}

// File > Exit, the close box and a close from outside.
void CMainFrame::OnClose()
{
    if (AgreesToClose())
        CloseAsAnswered();
}

// A log-off or shutdown asks as File > Exit asks; Cancel, or a field that
// refuses its text, refuses the end of the session.
BOOL CMainFrame::OnQueryEndSession()
{
    return AgreesToClose();
}

// The user has answered: the program ends as after File > Exit, without
// another question. The system may end the process as soon as this returns,
// so what the end of the program writes (the settings, the recent
// workspaces) is written now. A session ended by force in the middle of a
// command leaves the command's work alone: the process ends with it.
void CMainFrame::OnEndSession(BOOL bEnding)
{
    if (!bEnding || IsInACommand())
        return;
    CVestolarApp& app = GetVestolarApp();
    CloseAsAnswered();
    app.SaveSettings();
    app.SaveStdProfileSettings();
}

// A box, a dialog or a wait of the program is up (its modal state): a
// command or close that reaches a window then is refused by the framework.
bool CMainFrame::IsInACommand() const
{
    return CModalState::IsEntered();
}

// The save query comes once, while the window shows, and counts a field
// still being edited: the project windows end their open edits first (a
// field that refuses its text keeps the window open), and the focus leaves
// the tree, which ends a label edit. In the middle of a command (a close
// or log-off that reaches the window while a box is up or a save waits)
// the window stays without a question: the command's work is still on
// its way.
bool CMainFrame::AgreesToClose()
{
    if (IsInACommand() || !GetVestolarApp().EndFieldEdits())
        return false;
    SetFocus();
    return GetVestolarApp().SaveModified() != FALSE;
}

// The layout is stored with only the visible toolbar, and the documents
// close unasked. The user's answer stands for the whole close: neither the
// layout's store nor the framework's close asks the question again (a
// second Cancel would stop the close after the window was hidden and the
// documents were gone).
void CMainFrame::CloseAsAnswered()
{
    GetVestolarApp().m_bWorkspaceModified = false;
    if (CTKCoolToolBar* pHidden = HiddenToolBar())
        pHidden->DestroyWindow();
    StoreLayout();
    GetVestolarApp().HideApplication();
    GetVestolarApp().CloseAllDocuments(FALSE);
    GetVestolarApp().m_bWorkspaceModified = false;
    CloseWithoutClientLocks();
}

void CMainFrame::StoreLayout()
{
    CTKWorkspaceState state;
    state.SetIncludeMainWindow(1);
    state.SetIncludeBars(1);
    state.SetIncludeSplitterPanes(1);
    state.SetIncludeChildFrames(0);
    state.StoreToRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, TRUE, TRUE, TRUE);
}

// Objects that COM clients still hold would keep the frame open: their locks
// are let go for the framework's close and taken again afterwards.
void CMainFrame::CloseWithoutClientLocks()
{
    const LONG nLocks = AfxOleGetLockCount();
    for (LONG n = 0; n < nLocks; ++n)
        AfxOleUnlockApp();
    CMainFrameBase::OnClose();
    for (LONG n = 0; n < nLocks; ++n)
        AfxOleLockApp();
}
