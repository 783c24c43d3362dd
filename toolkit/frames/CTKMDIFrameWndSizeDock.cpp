/*
 * Runs an MDI main frame in which a docked child, hidden from the MDI client, can still be the
 * active one. m_pActiveDockedChild holds that child, and GetActiveChild prefers it to the client's
 * own; commands, keys, title and menu are routed by that answer. Activation goes through
 * MDIActivateChild, which keeps the pointer and the client in step and then refreshes captions,
 * view and title. On closing, docked views return to their children before the documents close.
 * The last two methods move a control bar into an MDI child window and out again.
 */
#include "CTKMDIFrameWndSizeDock.h"

#include "AfxCancelModes.h"
#include "CResourceException.h"
#include "CTKMDIChildWndSizeDock.h"
#include "CTKMDIFloatWnd.h"
#include "CTKSizeControlBar.h"

IMPLEMENT_DYNCREATE(CTKMDIFrameWndSizeDock, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CTKMDIFrameWndSizeDock, CMDIFrameWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(TKSBM_QUERYIMMEDIATEDRAG, OnQueryImmediateDrag)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnSizeBarCheck)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_WM_ACTIVATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

// --- the active child ---------------------------------------------------------------

CMDIChildWnd* CTKMDIFrameWndSizeDock::GetActiveChild(BOOL* pbMaximized) const
{
    CMDIChildWnd* pActive = nullptr;
    if (m_pActiveDockedChild != nullptr) {
        pActive = m_pActiveDockedChild;
        if (pbMaximized != nullptr)
            *pbMaximized = FALSE;
    } else {
        pActive = MDIGetActive(pbMaximized);
    }
    // A docked child whose window is gone gives null; the MDI client is not asked in its place.
    return pActive != nullptr && ::IsWindow(pActive->m_hWnd) ? pActive : nullptr;
}

void CTKMDIFrameWndSizeDock::SetActiveDockedChild(CTKMDIChildWndSizeDock* pChild)
{
    // Only records the child. Captions, view and title follow when RefreshChildActivation runs, as
    // MDIActivateChild sees to.
    m_pActiveDockedChild = pChild != nullptr && ::IsWindow(pChild->m_hWnd) ? pChild : nullptr;
}

BOOL CTKMDIFrameWndSizeDock::IsChildDocked(CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CTKMDIChildWndSizeDock)) &&
           static_cast<CTKMDIChildWndSizeDock*>(pWnd)->m_bDocked;
}

BOOL CTKMDIFrameWndSizeDock::IsActiveChildMaximized() const
{
    // Asks the MDI client itself, so the answer concerns its active child even while a docked
    // child is the active one for the frame.
    BOOL bMaximized = FALSE;
    return MDIGetActive(&bMaximized) != nullptr && bMaximized;
}

// A docked child is hidden: the MDI client cannot activate it, the frame
// keeps it as its active child instead.
void CTKMDIFrameWndSizeDock::MDIActivateChild(CMDIChildWnd* pChild)
{
    if (IsChildDocked(pChild)) {
        SetActiveDockedChild(static_cast<CTKMDIChildWndSizeDock*>(pChild));
    } else {
        // Cleared before the message is sent: handlers that run during the activation call
        // GetActiveChild and would still be given the docked child. pChild must not be null here,
        // as its handle is read.
        m_pActiveDockedChild = nullptr;
        ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pChild->m_hWnd), 0);
    }
    RefreshChildActivation();
}

void CTKMDIFrameWndSizeDock::RefreshChildActivation()
{
    CMDIChildWnd* pActive = GetActiveChild();
    // The client's activation does not cover docked children, so the captions are set by hand: the
    // active child is told TRUE, the other dockable children FALSE. Windows without a permanent
    // object of that class are passed over.
    for (HWND hWnd = ::GetWindow(m_hWndMDIClient, GW_CHILD); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CTKMDIChildWndSizeDock)))
            pWnd->SendMessage(WM_NCACTIVATE, pWnd == pActive, 0);
    }
    ActivateChildView(pActive);
    OnUpdateFrameTitle(TRUE);
}

// The active child's view becomes the frame's. A view in a floating view
// bar is lent to the frame while it is made active (hidden, so nothing
// shows at its borrowed place), then given back to its bar.
void CTKMDIFrameWndSizeDock::ActivateChildView(CMDIChildWnd* pActive)
{
    CView* pView = pActive != nullptr ? pActive->GetActiveView() : nullptr;
    if (pView == nullptr)
        return;
    CFrameWnd* pViewFrame = pView->GetParentFrame();
    const DWORD dwStyle = pView->GetStyle();
    // Lending is needed only when the view's parent frame is a floating mini frame, which lies
    // outside this frame's window tree. The framework expects an active view to be a descendant of
    // the frame.
    const BOOL bLent = pViewFrame != nullptr && pViewFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)) &&
                       (dwStyle & WS_VISIBLE) && pActive->IsKindOf(RUNTIME_CLASS(CTKMDIChildWndSizeDock));
    if (bLent) {
        ::SetWindowLong(pView->m_hWnd, GWL_STYLE, static_cast<LONG>(dwStyle & ~WS_VISIBLE));
        pView->SetParent(this);
    }
    SetActiveView(pView, TRUE);
    if (bLent) {
        // The view returns to its bar before its old style is put back; the other way round it
        // would be visible inside the main frame for a moment.
        pView->SetParent(&static_cast<CTKMDIChildWndSizeDock*>(pActive)->m_wndViewBar);
        ::SetWindowLong(pView->m_hWnd, GWL_STYLE, static_cast<LONG>(dwStyle));
    }
}

// The views go back into their children without showing them.
void CTKMDIFrameWndSizeDock::UndockAllChildren()
{
    for (HWND hWnd = ::GetWindow(m_hWndMDIClient, GW_CHILD); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (!IsChildDocked(pWnd))
            continue;
        auto* pChild = static_cast<CTKMDIChildWndSizeDock*>(pWnd);
        // The bar is called directly, not through DockWindow, so the flag and the active pointer
        // are updated below. A child whose bar refuses stays marked as docked.
        if (pChild->m_wndViewBar.m_hWnd == nullptr || !pChild->m_wndViewBar.UndockChild(FALSE))
            continue;
        pChild->m_bDocked = FALSE;
        if (m_pActiveDockedChild == pChild)
            m_pActiveDockedChild = nullptr;
    }
}

// --- routing to the active child ------------------------------------------------------

// A docked child is not the MDI client's active child: it sees commands
// and their update first here.
BOOL CTKMDIFrameWndSizeDock::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // While a close procedure is set, as in print preview, the active child gets no first look.
    if (m_lpfnCloseProc != nullptr)
        return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // Only a docked child is asked here. The base class finds an ordinary active child by itself
    // and would otherwise ask it twice.
    CMDIChildWnd* pDocked = m_pActiveDockedChild != nullptr ? GetActiveChild() : nullptr;
    if (pDocked != nullptr && pDocked->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    SetActiveView(nullptr, TRUE);
    return FALSE;
}

// The active child's window gets the command first; the system commands
// of the Window menu's child list go to the MDI default procedure.
BOOL CTKMDIFrameWndSizeDock::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CMDIChildWnd* pActive = GetActiveChild();
    if (pActive != nullptr && pActive->SendMessage(WM_COMMAND, wParam, lParam) != 0)
        return TRUE;
    if (CMDIFrameWnd::OnCommand(wParam, lParam))
        return TRUE;
    // Ids from 0xF000 up pass: 0xFF00 masked gives 0xF000, while 0xE800 gives 0xE000 and is left
    // unhandled. A non-zero lParam means a control sent the command.
    if (lParam == 0 && (LOWORD(wParam) & 0xF000) == 0xF000) {
        DefWindowProc(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

// The MDI default procedure would add a maximised child's title to the
// caption; a docked child shows its title in its bar.
LRESULT CTKMDIFrameWndSizeDock::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The plain window procedure sets the text just as it is given, without the MDI additions.
    if (message == WM_SETTEXT && IsChildDocked(GetActiveChild()))
        return ::DefWindowProc(m_hWnd, message, wParam, lParam);
    return CMDIFrameWnd::DefWindowProc(message, wParam, lParam);
}

BOOL CTKMDIFrameWndSizeDock::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_NCLBUTTONDOWN)
        AfxCancelModes(pMsg->hwnd);
    // CWnd's version is called directly, so that the order below is this class's own: OLE hook,
    // active child, the frame's accelerators, MDI keys.
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (m_pNotifyHook != nullptr && m_pNotifyHook->OnPreTranslateMessage(pMsg))
        return TRUE;
    // The child comes before the frame's table, so where both define the same key the child's
    // accelerator wins.
    CMDIChildWnd* pActive = GetActiveChild();
    if (pActive != nullptr && pActive->PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (m_hAccelTable != nullptr && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg))
        return TRUE;
    // Keys of the MDI client such as Ctrl+F4 and Ctrl+F6 come last, and only while the frame has
    // no active view of its own.
    return GetActiveView() == nullptr && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
           ::TranslateMDISysAccel(m_hWndMDIClient, pMsg);
}

CFrameWnd* CTKMDIFrameWndSizeDock::GetActiveFrame()
{
    CMDIChildWnd* pActive = GetActiveChild();
    // Falls back to the frame itself, so callers do not get null.
    return pActive != nullptr ? static_cast<CFrameWnd*>(pActive) : this;
}

BOOL CTKMDIFrameWndSizeDock::DestroyWindow()
{
    SetActiveView(nullptr, TRUE);
    return CMDIFrameWnd::DestroyWindow();
}

void CTKMDIFrameWndSizeDock::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // A child that is being destroyed takes this style away for the time, which silences the
    // updates it causes.
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    if (m_pNotifyHook != nullptr && m_pNotifyHook->OnUpdateFrameTitle())
        return;
    CMDIChildWnd* pActive = GetActiveChild();
    CDocument* pDocument = nullptr;
    // For a maximised child the MDI default procedure adds the title to the caption. No document
    // is named here then, or the title would appear twice.
    if (pActive != nullptr && bAddToTitle && !(pActive->GetStyle() & WS_MAXIMIZE)) {
        pDocument = GetActiveDocument();
        if (pDocument == nullptr)
            pDocument = pActive->GetActiveDocument();
    }
    UpdateFrameTitleForDocument(pDocument != nullptr ? static_cast<LPCTSTR>(pDocument->GetTitle()) : nullptr);
}

void CTKMDIFrameWndSizeDock::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    // The base class would ask the MDI client for its active child and miss a docked one.
    if (CMDIChildWnd* pActive = GetActiveChild()) {
        pActive->OnUpdateFrameMenu(TRUE, pActive, hMenuAlt);
        return;
    }
    CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
}

void CTKMDIFrameWndSizeDock::RefreshMDIMenu() const
{
    ::SendMessage(m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

// --- commands ------------------------------------------------------------------------------

// A sizable bar of that id floating as the active MDI child hands the
// activation on when it is hidden.
BOOL CTKMDIFrameWndSizeDock::OnSizeBarCheck(UINT nID)
{
    // A FALSE lets the command travel on to other handlers; past this point the command counts as
    // handled, whatever kind of bar it was.
    if (!OnBarCheck(nID))
        return FALSE;
    CControlBar* pBar = GetControlBar(nID);
    if (pBar == nullptr || !pBar->IsKindOf(RUNTIME_CLASS(CTKSizeControlBar)) || pBar->m_pDockSite == nullptr ||
        pBar->m_pDockBar == nullptr)
        return TRUE;
    // Tested after the toggle, so an invisible bar is one that has just been hidden. Its parent
    // frame is then the MDI child floating it, which should not stay active.
    if (pBar->GetParentFrame() == GetActiveChild() && !(pBar->GetStyle() & WS_VISIBLE))
        MDINext();
    RefreshMDIMenu();
    return TRUE;
}

void CTKMDIFrameWndSizeDock::OnWindowNew()
{
    if (OpenNewWindowOf(GetActiveChild()))
        RefreshChildActivation();
}

void CTKMDIFrameWndSizeDock::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    if (m_pActiveSizeBar != nullptr && nState == WA_INACTIVE)
        m_pActiveSizeBar->SetActive(FALSE, FALSE);
    else if (m_pActiveSizeBar != nullptr && nState == WA_ACTIVE)
        m_pActiveSizeBar->SetActive(TRUE, TRUE);
    CMDIFrameWnd::OnActivate(nState, pWndOther, bMinimized);
}

LRESULT CTKMDIFrameWndSizeDock::OnQueryImmediateDrag(WPARAM, LPARAM)
{
    return m_nQueryReply;
}

// The frame's sizable bars go before the frame.
void CTKMDIFrameWndSizeDock::OnDestroy()
{
    CFrameWnd* pTopFrame = GetTopLevelFrame();
    // Only the top frame clears the bars.
    if (pTopFrame == nullptr || pTopFrame == this)
        CTKSizeControlBar::DestroyBarsOfFrame(this);
    CMDIFrameWnd::OnDestroy();
}

// --- closing -----------------------------------------------------------------------------------

void CTKMDIFrameWndSizeDock::OnClose()
{
    // The close procedure can refuse, and m_bClosing stops a second close while the first is still
    // under way.
    if ((m_lpfnCloseProc != nullptr && !m_lpfnCloseProc(this)) || m_bClosing)
        return;
    m_bClosing = TRUE;
    // FALSE here means the close was called off, is held up, or has already been finished without
    // this window.
    if (IsMainWindow() && !CloseAsMainWindow())
        return;
    DestroyWindow();
}

// The documents close after every docked view is back in its child. A
// close that COM clients hold up leaves the frame able to close later.
BOOL CTKMDIFrameWndSizeDock::CloseAsMainWindow()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp->SaveAllModified()) {
        // The user cancelled saving; with the flag left set, later attempts to close would be
        // ignored.
        m_bClosing = FALSE;
        return FALSE;
    }
    for (POSITION posTemplate = pApp->GetFirstDocTemplatePosition(); posTemplate != nullptr;) {
        CDocTemplate* pTemplate = pApp->GetNextDocTemplate(posTemplate);
        // The user has already been asked about changes, so the flags are cleared to keep the
        // documents from asking again as they close.
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;)
            pTemplate->GetNextDoc(pos)->SetModifiedFlag(FALSE);
    }
    pApp->HideApplication();
    // Must come before the documents are closed, so that they find their views in the child frames
    // and not in bars.
    UndockAllChildren();
    pApp->CloseAllDocuments(FALSE);
    if (!AfxOleCanExitApp()) {
        // Objects are still in use by other programs: the application keeps running hidden, no
        // longer under the user's control, until they are released.
        AfxOleSetUserCtrl(FALSE);
        m_bClosing = FALSE;
        return FALSE;
    }
    // The main window went with the documents. The message loop is ended here, and FALSE keeps
    // OnClose from destroying the window again.
    if (pApp->m_pMainWnd == nullptr) {
        ::PostQuitMessage(0);
        return FALSE;
    }
    return TRUE;
}

// --- bars floating as MDI children ----------------------------------------------------------------

void CTKMDIFrameWndSizeDock::FloatControlBarInMDIChild(CControlBar* pBar, CPoint point, DWORD dwStyle, BOOL bShow)
{
    ::ScreenToClient(m_hWndMDIClient, &point);
    CRect rectBar;
    pBar->GetClientRect(&rectBar);
    CRect rectClient;
    ::GetClientRect(m_hWndMDIClient, &rectClient);
    // Keeps the whole bar inside the client area. With a client 800 wide and a bar of 200, x at
    // 700 becomes 600. A bar of 1000 gives a limit of -200, and the outer maximum brings x back to
    // 0, so the left edge stays in view.
    point.x = std::max<LONG>(rectClient.left, std::min<LONG>(point.x, rectClient.right - rectBar.Width()));
    point.y = std::max<LONG>(rectClient.top, std::min<LONG>(point.y, rectClient.bottom - rectBar.Height()));

    CDockBar* pDockBar = pBar->m_pDockBar;
    if (pBar->m_pDockSite != nullptr && pDockBar != nullptr && pDockBar->m_bFloating &&
        pDockBar->GetParent()->IsKindOf(RUNTIME_CLASS(CTKMDIFloatWnd)) && pDockBar->GetDockedCount() == 1 &&
        (dwStyle & pDockBar->GetBarStyle() & CBRS_ALIGN_ANY) == CBRS_ALIGN_ANY) {
        pDockBar->GetParent()->SetWindowPos(nullptr, point.x, point.y, 0, 0,
                                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    auto* pFloatWnd = static_cast<CTKMDIFloatWnd*>(RUNTIME_CLASS(CTKMDIFloatWnd)->CreateObject());
    if (pFloatWnd == nullptr)
        AfxThrowResourceException();
    if (!pFloatWnd->Create(this, dwStyle)) {
        if (pFloatWnd->m_hWnd == nullptr)
            delete pFloatWnd;
        AfxThrowResourceException();
    }
    // An MDI child has no owner: setting one would make the bar its parent.
    pFloatWnd->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The bar is docked and laid out before the window is shown, so the window does not appear
    // empty.
    DockControlBar(pBar, &pFloatWnd->m_wndDockBar);
    pFloatWnd->RecalcLayout();
    if (bShow) {
        // Shown without activation; the focus stays where it was.
        pFloatWnd->ShowWindow(SW_SHOWNA);
        pFloatWnd->UpdateWindow();
    }
    // The MDI client does not add the new child to the Window menu's list until it is told to
    // refresh.
    RefreshMDIMenu();
}

// The MDI float window, left empty, closes itself (its dock bar asks it to).
void CTKMDIFrameWndSizeDock::UnFloatInMDIChild(CControlBar* pBar, CPoint, DWORD dwStyle)
{
    CRect rectFloatWnd;
    // Read before the bar moves: docking it elsewhere leaves the old window empty, and its
    // position would be lost.
    pBar->GetParentFrame()->GetWindowRect(&rectFloatWnd);
    CMiniDockFrameWnd* pFrame = CreateFloatingFrame(dwStyle);
    // The new frame opens at the old one's top left corner, in screen coordinates, and keeps its
    // own size.
    pFrame->SetWindowPos(nullptr, rectFloatWnd.left, rectFloatWnd.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DockControlBar(pBar, &pFrame->m_wndDockBar);
    pFrame->RecalcLayout();
    pFrame->ShowWindow(SW_SHOWNA);
    pFrame->UpdateWindow();
    RefreshMDIMenu();
}
