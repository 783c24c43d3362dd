/*
 * Lets an MDI child hand its view to a bar of its own and take it back. Requests from the system
 * menu, the context menu or code all end in DockWindow, which changes m_bDocked only after the
 * view bar has done its part. Other methods go by that flag: activation of a docked child stays
 * with the main frame, maximising and restoring do nothing, titles are passed on to the bar and
 * the visible style is refused. On the way out the bar is destroyed before the child.
 */
#include "CTKMDIChildWndSizeDock.h"

#include "AfxCancelModes.h"
#include "CTKMDIFrameWndSizeDock.h"

IMPLEMENT_DYNCREATE(CTKMDIChildWndSizeDock, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CTKMDIChildWndSizeDock, CMDIChildWnd)
    ON_WM_SYSCOMMAND()
    ON_WM_NCRBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_STYLECHANGING()
    ON_WM_PARENTNOTIFY()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CTKMDIChildWndSizeDock::CTKMDIChildWndSizeDock()
{
    m_strDockMenuText.LoadString(IDS_TK_DOCK_WINDOW);
}

// Registered once per process; RegisterWindowMessage gives every caller
// the same number.
UINT CTKMDIChildWndSizeDock::GetDockCommandId()
{
    // A registered message number lies between 0xC000 and 0xFFFF, so it fits the 16 bits a menu
    // command carries and can serve as menu item id too.
    static const UINT s_nDockCommandId = ::RegisterWindowMessageA("_DOCK_MDICHILD_");
    return s_nDockCommandId;
}

// --- creation -------------------------------------------------------------------

CMDIFrameWnd* CTKMDIChildWndSizeDock::GetMDIFrameOrMain() const
{
    CWnd* pMainWnd = AfxGetMainWnd();
    // With any other kind of main window the result is null, and Create then fails before a window
    // is made.
    if (pMainWnd == nullptr || !pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return nullptr;
    return static_cast<CMDIFrameWnd*>(pMainWnd);
}

BOOL CTKMDIChildWndSizeDock::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                                    const RECT& rect, CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == nullptr)
        pParentWnd = GetMDIFrameOrMain();
    if (pParentWnd == nullptr)
        return FALSE;
    pParentWnd->RecalcLayout();
    if (!CMDIChildWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, pContext))
        return FALSE;
    if (dwStyle & WS_VISIBLE)
        ShowCreated(dwStyle);
    // Read back from the window, since PreCreateWindow may have changed the style the caller
    // passed.
    if (GetStyle() & WS_SYSMENU) {
        if (CMenu* pSysMenu = GetSystemMenu(FALSE))
            AddSystemMenuItems(pSysMenu);
    }
    return TRUE;
}

void CTKMDIChildWndSizeDock::ShowCreated(DWORD dwStyle)
{
    BringWindowToTop();
    if (dwStyle & WS_MINIMIZE)
        ShowWindow(SW_SHOWMINIMIZED);
    else if (dwStyle & WS_MAXIMIZE)
        ShowWindow(SW_SHOWMAXIMIZED);
    else
        ShowWindow(SW_SHOWNORMAL);
    // Through this class's own MDIActivate: in a size-dock frame that also ends the turn of a
    // docked child that was active until now.
    MDIActivate();
    ::SendMessage(::GetParent(m_hWnd), WM_MDIREFRESHMENU, 0, 0);
}

// --- docking -----------------------------------------------------------------------

BOOL CTKMDIChildWndSizeDock::IsInSizeDockFrame() const
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    return pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CTKMDIFrameWndSizeDock));
}

// The flag follows the view: it says docked only when the view bar took
// the view, so undocking, the style guard and closing find the view where
// the flag says.
BOOL CTKMDIChildWndSizeDock::DockWindow(BOOL bDock, DWORD dwDockSide, BOOL bBesideLast)
{
    if (!IsInSizeDockFrame())
        return FALSE;
    // The negations compare truth, not value: a bDock of 2 with m_bDocked at 1 counts as already
    // docked and returns at once.
    if (!bDock == !m_bDocked)
        return TRUE;
    // m_bDocked keeps its old value while the bar moves the view and the layout is redone, so code
    // called from there still sees the state before the change.
    const BOOL bDone = bDock ? m_wndViewBar.DockChild(this, dwDockSide, bBesideLast) : m_wndViewBar.UndockChild(TRUE);
    RecalcLayout();
    if (bDone)
        m_bDocked = bDock;
    return bDone;
}

void CTKMDIChildWndSizeDock::ToggleDocking()
{
    DockWindow(!m_bDocked, CBRS_ALIGN_TOP, FALSE);
}

CMDIChildWnd* CTKMDIChildWndSizeDock::GetActiveChild(BOOL* pbMaximized) const
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return nullptr;
    CMDIChildWnd* pActive = IsInSizeDockFrame()
                                ? static_cast<CTKMDIFrameWndSizeDock*>(pFrame)->GetActiveChild(pbMaximized)
                                : pFrame->MDIGetActive(pbMaximized);
    return pActive != nullptr && ::IsWindow(pActive->m_hWnd) ? pActive : nullptr;
}

// In a size-dock frame the frame activates the child: a docked child
// becomes its active docked child.
void CTKMDIChildWndSizeDock::MDIActivate()
{
    if (IsInSizeDockFrame())
        static_cast<CTKMDIFrameWndSizeDock*>(GetMDIFrame())->MDIActivateChild(this);
    else
        CMDIChildWnd::MDIActivate();
}

// This method, MDIRestore and MDIActivate hide framework methods that are not virtual. A call
// through a CMDIChildWnd pointer goes straight to the framework and skips the check for a docked
// child.
void CTKMDIChildWndSizeDock::MDIMaximize()
{
    if (!m_bDocked)
        CMDIChildWnd::MDIMaximize();
}

void CTKMDIChildWndSizeDock::MDIRestore()
{
    if (!m_bDocked)
        CMDIChildWnd::MDIRestore();
}

// --- menus ---------------------------------------------------------------------------

void CTKMDIChildWndSizeDock::AddDockMenuItem(HMENU hMenu)
{
    ::AppendMenuA(hMenu, MF_STRING | (m_bDocked ? MF_CHECKED : MF_UNCHECKED), GetDockCommandId(),
                  m_strDockMenuText);
}

void CTKMDIChildWndSizeDock::AddSystemMenuItems(CMenu* pSysMenu)
{
    pSysMenu->AppendMenu(MF_SEPARATOR);
    AddDockMenuItem(pSysMenu->m_hMenu);
}

// The menu is built anew for each click, so its check mark shows the present m_bDocked. The choice
// is not returned here: it arrives at this window as WM_COMMAND and is picked up by OnCommand.
void CTKMDIChildWndSizeDock::TrackDockMenu(CPoint point)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    AddDockMenuItem(menu.m_hMenu);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

void CTKMDIChildWndSizeDock::OnContextMenu(CWnd*, CPoint point)
{
    TrackDockMenu(point);
}

// A caption without a system menu still offers "Dock window".
void CTKMDIChildWndSizeDock::OnNcRButtonDown(UINT nHitTest, CPoint point)
{
    Default();
    if (nHitTest == HTCAPTION && !(GetStyle() & WS_SYSMENU))
        TrackDockMenu(point);
}

// The registered id is no entry of the message map: both the system
// command and the menu command are checked here.
void CTKMDIChildWndSizeDock::OnSysCommand(UINT nID, LPARAM lParam)
{
    if (nID == GetDockCommandId()) {
        ToggleDocking();
        return;
    }
    CMDIChildWnd::OnSysCommand(nID, lParam);
}

BOOL CTKMDIChildWndSizeDock::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A zero lParam marks a menu or accelerator command; a control would pass its window handle.
    // The high word of wParam tells those two apart, so only the low word is compared.
    if (lParam == 0 && LOWORD(wParam) == LOWORD(GetDockCommandId())) {
        ToggleDocking();
        return TRUE;
    }
    return CMDIChildWnd::OnCommand(wParam, lParam);
}

// --- frame behaviour ---------------------------------------------------------------------

BOOL CTKMDIChildWndSizeDock::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // CFrameWnd's routing asks the active view first, then this frame, then the application. The
    // main frame calls this for its active docked child before it looks anywhere else.
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CTKMDIChildWndSizeDock::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_NCLBUTTONDOWN)
        AfxCancelModes(pMsg->hwnd);
    // CWnd's version is called directly, because the child's accelerators are handled below in
    // this class's own way.
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || m_hAccelTable == nullptr)
        return FALSE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // The keys are translated for the main frame's window, so the command starts there and follows
    // the main frame's routing, which also reaches a docked child.
    return pFrame != nullptr && ::TranslateAccelerator(pFrame->m_hWnd, m_hAccelTable, pMsg);
}

// A docked child is activated in its bar and never shown; another takes
// the maximised state of the active child, a docked one counting as not
// maximised.
void CTKMDIChildWndSizeDock::ActivateFrame(int nCmdShow)
{
    if (m_bDocked) {
        MDIActivate();
        return;
    }
    // The value -1 leaves the choice to this method, and only a hidden window needs one. A
    // maximised active child makes the new one maximised too; failing that, the window's own style
    // decides, and with neither the -1 is passed on.
    if (nCmdShow == -1 && !IsWindowVisible()) {
        BOOL bMaximized = FALSE;
        CMDIChildWnd* pActive = GetActiveChild(&bMaximized);
        if ((pActive != nullptr && bMaximized) || (GetStyle() & WS_MAXIMIZE))
            nCmdShow = SW_SHOWMAXIMIZED;
        else if (GetStyle() & WS_MINIMIZE)
            nCmdShow = SW_SHOWMINIMIZED;
    }
    CMDIChildWnd::ActivateFrame(nCmdShow);
    // The default -1 differs from SW_HIDE as well, so it also activates the child.
    if (nCmdShow != SW_HIDE)
        MDIActivate();
    ::SendMessage(::GetParent(m_hWnd), WM_MDIREFRESHMENU, 0, 0);
}

// The title is built as a string of its own length: a long document title
// with its window number is never cut.
void CTKMDIChildWndSizeDock::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(bAddToTitle);
    CDocument* pDocument = GetActiveDocument();
    if (!(GetStyle() & FWS_ADDTOTITLE) || !bAddToTitle || pDocument == nullptr)
        return;
    CString sTitle = pDocument->GetTitle();
    // A document titled "Plan" in window 2 becomes "Plan:2"; a number of zero or less adds
    // nothing.
    if (m_nWindow > 0) {
        CString sNumber;
        sNumber.Format(":%d", m_nWindow);
        sTitle += sNumber;
    }
    CString sNow;
    GetWindowText(sNow);
    // Setting the same text again would repaint the caption and, for a docked child, send it to
    // the view bar once more through OnSetText.
    if (sNow != sTitle)
        SetWindowText(sTitle);
}

LRESULT CTKMDIChildWndSizeDock::OnSetText(WPARAM wParam, LPARAM lParam)
{
    if (m_bDocked && m_wndViewBar.m_hWnd != nullptr)
        m_wndViewBar.SendMessage(WM_SETTEXT, wParam, lParam);
    return Default();
}

// A docked child cannot be shown through its style.
void CTKMDIChildWndSizeDock::OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    // This message comes before the change is made, so a bit cleared here does not reach the
    // window.
    if (m_bDocked)
        lpStyleStruct->styleNew &= ~WS_VISIBLE;
    CMDIChildWnd::OnStyleChanging(nStyleType, lpStyleStruct);
}

void CTKMDIChildWndSizeDock::ForgetActiveView()
{
    // Both frames can hold a pointer to the view. It has to be dropped in both before the view
    // goes, or one would be left pointing at a deleted object.
    SetActiveView(nullptr, TRUE);
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->SetActiveView(nullptr, TRUE);
}

void CTKMDIChildWndSizeDock::OnParentNotify(UINT message, LPARAM lParam)
{
    // The event is in the low word of message, and for WM_DESTROY lParam is the handle of the
    // child window. Only a permanent object can be recognised as a view; a temporary wrapper would
    // tell nothing of its class.
    if (LOWORD(message) == WM_DESTROY) {
        CWnd* pWnd = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView)))
            ForgetActiveView();
    }
    CMDIChildWnd::OnParentNotify(message, lParam);
}

// --- closing ----------------------------------------------------------------------------

void CTKMDIChildWndSizeDock::OnClose()
{
    // The close procedure may refuse. m_bDestroying stops a second close that arrives while the
    // first is still asking the document or destroying the window.
    if ((m_lpfnCloseProc != nullptr && !m_lpfnCloseProc(this)) || m_bDestroying)
        return;
    m_bDestroying = TRUE;
    CDocument* pDocument = GetActiveDocument();
    if (pDocument != nullptr && !pDocument->CanCloseFrame(this)) {
        // The document refused, so the flag is taken back; otherwise the child could not be closed
        // later.
        m_bDestroying = FALSE;
        return;
    }
    // Closing such a document destroys its frames and deletes it. This object may be gone on
    // return, so nothing of it is touched afterwards.
    if (pDocument != nullptr && pDocument->m_bAutoDelete && HoldsAllViewsOf(pDocument)) {
        pDocument->OnCloseDocument();
        return;
    }
    if (pDocument != nullptr)
        pDocument->PreCloseFrame(this);
    DestroyWindow();
}

// The bar goes first (it gives the view back); the main frame's caption
// is left alone while the child goes and set once after.
BOOL CTKMDIChildWndSizeDock::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // Set here too, since DestroyWindow can be called without OnClose.
    m_bDestroying = TRUE;
    if (m_wndViewBar.m_hWnd != nullptr && !m_wndViewBar.m_bDestroyed)
        m_wndViewBar.DestroyWindow();
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return CMDIChildWnd::DestroyWindow();
    if (IsInSizeDockFrame()) {
        auto* pSizeDockFrame = static_cast<CTKMDIFrameWndSizeDock*>(pFrame);
        // The main frame would otherwise keep a pointer to a child that is about to be deleted.
        if (pSizeDockFrame->m_pActiveDockedChild == this)
            pSizeDockFrame->SetActiveDockedChild(nullptr);
    }
    const HWND hWndFrame = pFrame->m_hWnd;
    const DWORD dwFrameStyle = pFrame->GetStyle();
    // Without this style the main frame's OnUpdateFrameTitle returns at once, so the steps of the
    // destruction cannot change its caption.
    pFrame->ModifyStyle(FWS_ADDTOTITLE, 0);
    pFrame->SetActiveView(nullptr, TRUE);
    MDIDestroy();  // may delete this
    // Only locals are used from here on. The frame itself may have gone meanwhile, so its handle
    // must still be a window and still belong to the same object.
    if (::IsWindow(hWndFrame) && CWnd::FromHandlePermanent(hWndFrame) == pFrame) {
        // Adds the style back only where the frame had it: without it the mask is zero and nothing
        // changes.
        pFrame->ModifyStyle(0, dwFrameStyle & FWS_ADDTOTITLE);
        pFrame->OnUpdateFrameTitle(TRUE);
    }
    return TRUE;
}
