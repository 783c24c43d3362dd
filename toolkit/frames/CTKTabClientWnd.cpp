#include "CTKTabClientWnd.h"

#include "AfxWindowPlace.h"
#include "CFrameLayoutHold.h"

#include <algorithm>
#include <optional>

BEGIN_MESSAGE_MAP(CTKTabClientWnd, CWnd)
    ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivation)
    ON_MESSAGE(WM_MDINEXT, OnMDIActivation)
    ON_MESSAGE(WM_MDICREATE, OnMDICreate)
    ON_MESSAGE(WM_MDIDESTROY, OnMDIDestroy)
    ON_MESSAGE(WM_MDIREFRESHMENU, OnMDIRefreshMenu)
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

CTKTabClientWnd::CTKTabClientWnd() : m_wndWorkspace(this)
{
}

BOOL CTKTabClientWnd::Attach(CMDIFrameWnd* pFrameWnd, DWORD dwTabStyle)
{
    if (m_pFrameWnd != nullptr || pFrameWnd == nullptr || !pFrameWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ||
        pFrameWnd->m_hWndMDIClient == nullptr || CWnd::FromHandlePermanent(pFrameWnd->m_hWndMDIClient) != nullptr ||
        !SubclassWindow(pFrameWnd->m_hWndMDIClient))
        return FALSE;
    m_pFrameWnd = pFrameWnd;
    // As wide as the frame from the start: a tab control made without width
    // takes even no tabs for too many and makes its scroll buttons at once.
    CRect rectStrip;
    pFrameWnd->GetClientRect(&rectStrip);
    rectStrip.bottom = rectStrip.top;
    if (!m_wndWorkspace.Create(WS_CHILD | WS_VISIBLE | TCS_FOCUSNEVER | dwTabStyle, rectStrip, pFrameWnd,
                               kWorkspaceID)) {
        UnsubclassWindow();
        m_pFrameWnd = nullptr;
        return FALSE;
    }
    pFrameWnd->RecalcLayout();
    m_wndWorkspace.UpdateContents(TRUE, FALSE);
    return TRUE;
}

BOOL CTKTabClientWnd::Detach()
{
    if (m_pFrameWnd == nullptr)
        return FALSE;
    m_wndWorkspace.DestroyWindow();
    if (m_hWnd != nullptr)
        UnsubclassWindow();
    if (::IsWindow(m_pFrameWnd->GetSafeHwnd()))
        m_pFrameWnd->RecalcLayout();
    m_pFrameWnd = nullptr;
    m_nSpacerTabs = 0;
    return TRUE;
}

// The frame goes, and the MDI client with it.
void CTKTabClientWnd::PostNcDestroy()
{
    m_pFrameWnd = nullptr;
    m_nSpacerTabs = 0;
}

// --- layout ---------------------------------------------------------------------

CRect CTKTabClientWnd::InsetByBorder(const CRect& rect) const
{
    CRect rectInset(rect);
    const int nBorder = m_wndWorkspace.m_nBorder;
    if (rectInset.Height() > 2 * nBorder)
        rectInset.DeflateRect(0, nBorder);
    else
        rectInset.bottom = rectInset.top;
    if (rectInset.Width() > 2 * nBorder)
        rectInset.DeflateRect(nBorder, 0);
    else
        rectInset.right = rectInset.left;
    return rectInset;
}

// With exactly one real tab: an empty tab follows it while it is nearly as
// wide as the strip, and goes once the tab is narrow enough again.
void CTKTabClientWnd::ManageSpacerTab(int nAvailableWidth)
{
    const int nCount = m_wndWorkspace.GetItemCount();
    const int nRealTabs = nCount - m_nSpacerTabs;
    CRect rectTab;
    if (nRealTabs == 1)
        m_wndWorkspace.GetItemRect(0, &rectTab);
    const BOOL bWantSpacer = nRealTabs == 1 && rectTab.Width() + kSpacerMargin >= nAvailableWidth;
    if (bWantSpacer && m_nSpacerTabs == 0) {
        m_wndWorkspace.InsertItem(nCount, "");
        m_nSpacerTabs = 1;
    } else if (!bWantSpacer && m_nSpacerTabs > 0) {
        m_wndWorkspace.DeleteItem(nCount - 1);
        m_nSpacerTabs = 0;
    }
}

// The strip takes the whole rectangle; the client gets its display area.
CRect CTKTabClientWnd::PlaceHorizontalTabs(HDWP& hdwp, const CRect& rect)
{
    hdwp = AfxDeferWindowPlace(hdwp, m_wndWorkspace.m_hWnd, rect);
    return HorizontalDisplayArea(rect);
}

// The display area of horizontal tabs placed in the rectangle.
CRect CTKTabClientWnd::HorizontalDisplayArea(const CRect& rect)
{
    CRect rectDisplay = InsetByBorder(rect);
    const DWORD dwStyle = m_wndWorkspace.GetStyle();
    if ((dwStyle & TCS_BUTTONS) != 0 && (dwStyle & TCS_BOTTOM) != 0) {
        // Buttons at the bottom: the display area of buttons on top, moved
        // back to the top.
        m_wndWorkspace.ModifyStyle(TCS_BOTTOM, 0);
        CRect rectAdjusted(rectDisplay);
        m_wndWorkspace.AdjustRect(FALSE, &rectAdjusted);
        m_wndWorkspace.ModifyStyle(0, TCS_BOTTOM);
        rectAdjusted.OffsetRect(0, rectDisplay.top - rectAdjusted.top);
        return rectAdjusted;
    }
    ManageSpacerTab(rectDisplay.Width());
    m_wndWorkspace.AdjustRect(FALSE, &rectDisplay);
    return rectDisplay;
}

// Vertical buttons: on the left, or on the right with TCS_BOTTOM.
CRect CTKTabClientWnd::PlaceVerticalButtons(const CRect& rect)
{
    m_wndWorkspace.MoveWindow(&rect, FALSE);
    CRect rectDisplay = InsetByBorder(rect);
    const DWORD dwStyle = m_wndWorkspace.GetStyle();
    const LONG nLeft = rectDisplay.left;
    m_wndWorkspace.ModifyStyle(TCS_VERTICAL, 0);
    m_wndWorkspace.AdjustRect(FALSE, &rectDisplay);
    m_wndWorkspace.ModifyStyle(0, TCS_VERTICAL);
    if ((dwStyle & TCS_BOTTOM) != 0)
        rectDisplay.left = nLeft;
    return rectDisplay;
}

BOOL CTKTabClientWnd::IsStripShown() const
{
    return m_wndWorkspace.GetSafeHwnd() != nullptr && (m_wndWorkspace.GetStyle() & WS_VISIBLE) != 0;
}

BOOL CTKTabClientWnd::HasVerticalButtons() const
{
    const DWORD dwStyle = m_wndWorkspace.GetStyle();
    return (dwStyle & TCS_BUTTONS) != 0 && (dwStyle & TCS_VERTICAL) != 0;
}

// The client's rectangle from its display area, as the skin and the
// client's border take it.
CRect CTKTabClientWnd::ClientRectOf(CRect rectDisplay)
{
    rectDisplay.right = std::max(rectDisplay.right, rectDisplay.left);
    rectDisplay.bottom = std::max(rectDisplay.bottom, rectDisplay.top);
    m_wndWorkspace.GetTabSkin()->AdjustClientRect(&rectDisplay, &m_wndWorkspace);
    return rectDisplay;
}

// The strip is placed by its own visibility, not the frame's: a frame laid
// out while it is made, before it shows, so has the strip where it will
// show.
void CTKTabClientWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    HDWP hdwp = ::BeginDeferWindowPos(2);
    CRect rect(*lpClientRect);
    if (IsStripShown())
        rect = HasVerticalButtons() ? PlaceVerticalButtons(rect) : PlaceHorizontalTabs(hdwp, rect);
    rect = ClientRectOf(rect);
    hdwp = AfxDeferWindowPlace(hdwp, m_hWnd, rect);
    ::EndDeferWindowPos(hdwp);
    *lpClientRect = rect;
    CWnd::CalcWindowRect(lpClientRect, nAdjustType);
}

// Tabs come and go, titles change, yet the strip most often keeps its rows:
// the client then keeps its place under the strip, and the frame's layout
// (every bar measured, the windows moved where they are) is not needed.
// Vertical buttons and a hidden strip are laid out as before.
BOOL CTKTabClientWnd::IsPlacedUnderTheStrip()
{
    if (m_pFrameWnd == nullptr || m_hWnd == nullptr || !IsStripShown() || HasVerticalButtons())
        return FALSE;
    CRect rectStrip;
    m_wndWorkspace.GetWindowRect(&rectStrip);
    m_pFrameWnd->ScreenToClient(&rectStrip);
    CRect rectWanted = ClientRectOf(HorizontalDisplayArea(rectStrip));
    CWnd::CalcWindowRect(&rectWanted, adjustBorder);
    CRect rectClient;
    GetWindowRect(&rectClient);
    m_pFrameWnd->ScreenToClient(&rectClient);
    return rectClient == rectWanted;
}

// --- client messages ------------------------------------------------------------

void CTKTabClientWnd::PostRescan()
{
    if (m_wndWorkspace.GetSafeHwnd() != nullptr)
        m_wndWorkspace.PostRescan();
}

// A child activated, by name or as the next one (Ctrl+F6 and the Window
// menu's next window, which do not pass WM_MDIACTIVATE to the client): its
// tab is highlighted at once, not only at the strip's next timed rescan.
LRESULT CTKTabClientWnd::OnMDIActivation(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    HighlightActiveTab();
    DropPaintsBehindMaximizedChild();
    return lResult;
}

// Behind a shown maximised child the other children show nothing, yet the
// activation left them paints to do: the child that was in front was
// restored to its own size on the way, and its grid laid out and its scroll
// bars set for that size (under Wine 7 to 8 ms a bar). A child shows again
// only by coming to the front or by the maximised one being restored, and
// either paints what it uncovers.
void CTKTabClientWnd::DropPaintsBehindMaximizedChild()
{
    BOOL bMaximized = FALSE;
    const auto hActive =
        reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)));
    if (hActive == nullptr || !bMaximized || !::IsWindowVisible(hActive))
        return;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (hChild != hActive)
            ::RedrawWindow(hChild, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
    }
}

// The tab of the child the client holds active highlighted at once.
void CTKTabClientWnd::HighlightActiveTab()
{
    if (m_wndWorkspace.GetSafeHwnd() == nullptr)
        return;
    const auto hActive = reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE, 0, 0));
    m_wndWorkspace.SetCurSel(m_wndWorkspace.FindTab(hActive));
    if ((m_wndWorkspace.GetStyle() & TCS_SCROLLOPPOSITE) != 0)
        m_bLayoutNeeded = TRUE;
    PostRescan();
}

LRESULT CTKTabClientWnd::OnMDICreate(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    if (lResult != 0 && m_wndWorkspace.GetSafeHwnd() != nullptr) {
        m_wndWorkspace.SetCurSel(-1);
        PostRescan();
    }
    return lResult;
}

// The tab removed, the child destroyed and the next one activated with its
// menu (or the frame's own menu after the last) each ask for the frame's
// layout: held, they are one.
LRESULT CTKTabClientWnd::OnMDIDestroy(WPARAM wParam, LPARAM)
{
    std::optional<CFrameLayoutHold> layout;
    if (m_pFrameWnd != nullptr)
        layout.emplace(*m_pFrameWnd);
    if (m_wndWorkspace.GetSafeHwnd() != nullptr)
        m_wndWorkspace.RemoveTab(m_wndWorkspace.FindTab(reinterpret_cast<HWND>(wParam)), TRUE);
    const LRESULT lResult = Default();
    PostRescan();
    return lResult;
}

// A child asks for the window list again when its title changes or it
// shows or hides: its tab follows at once, not at the next timed rescan.
LRESULT CTKTabClientWnd::OnMDIRefreshMenu(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    PostRescan();
    return lResult;
}

// The frame's layout that sized the client placed the strip too; whether a
// single tab needs the spacer tab beside it is known only at the strip's
// new width, so the rescan lays the frame out again while the strip holds
// tabs.
void CTKTabClientWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_wndWorkspace.GetSafeHwnd() != nullptr && m_wndWorkspace.GetItemCount() > 0)
        m_bLayoutNeeded = TRUE;
    PostRescan();
}

// The strip shows and hides with the client, unless a parent caused it.
void CTKTabClientWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CWnd::OnShowWindow(bShow, nStatus);
    if (nStatus == 0 && m_wndWorkspace.GetSafeHwnd() != nullptr)
        m_wndWorkspace.ModifyStyle(bShow ? 0 : WS_VISIBLE, bShow ? WS_VISIBLE : 0);
}

// The skin has the client draw its own frame first and draws the edge over
// it: the frame drawn here as well would be drawn twice, its scroll bars
// with it.
void CTKTabClientWnd::OnNcPaint()
{
    m_wndWorkspace.GetTabSkin()->DrawClientEdge(this);
}
