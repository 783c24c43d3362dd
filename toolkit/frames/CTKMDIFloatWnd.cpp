/*
 * Wraps a floating dock bar in an MDI child window, so that a control bar can float among the
 * documents. Create makes the child first and then moves the dock bar into it; the caller docks a
 * bar and shows the window. From then on window and bar follow each other: the caption takes the
 * bar's text, resizing is written back as the bar's floating size, and moving as its last floating
 * position. Closing deletes or hides the bar according to its style.
 */
#include "CTKMDIFloatWnd.h"

#include "CTKSizeControlBar.h"

IMPLEMENT_DYNCREATE(CTKMDIFloatWnd, CTKMDIChildWndSizeDock)

BEGIN_MESSAGE_MAP(CTKMDIFloatWnd, CTKMDIChildWndSizeDock)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

namespace {

// WS_VISIBLE is missing on purpose of the order in Create: the base class then neither shows nor
// activates the window while it is still empty.
const DWORD kFloatWndStyle = WS_CHILD | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                             WS_MINIMIZEBOX | WS_MAXIMIZEBOX | FWS_SNAPTOBARS;

}  // namespace

// The dock bar is a member: its window never deletes it.
CTKMDIFloatWnd::CTKMDIFloatWnd() : m_wndDockBar(TRUE)
{
    m_wndDockBar.m_bAutoDelete = FALSE;
}

BOOL CTKMDIFloatWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    m_bCreating = TRUE;
    static const CString s_sClassName = AfxRegisterWndClass(CS_DBLCLKS);
    // pParent must be a frame window, as the cast does not check it. It serves as dock site; the
    // null parent passed below puts the child into the application's main MDI frame.
    auto* pDockSite = static_cast<CFrameWnd*>(pParent);
    if (!CTKMDIChildWndSizeDock::Create(s_sClassName, "", kFloatWndStyle, rectDefault, nullptr, nullptr)) {
        m_bCreating = FALSE;
        return FALSE;
    }
    // Only the direction matters for a floating dock bar: right becomes left, bottom becomes top.
    const DWORD dwAlign = (dwBarStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
    m_wndDockBar.m_pDockSite = pDockSite;
    if (!m_wndDockBar.Create(pParent, WS_CHILD | WS_VISIBLE | dwAlign | (dwBarStyle & CBRS_FLOAT_MULTI),
                             AFX_IDW_DOCKBAR_FLOAT)) {
        m_bCreating = FALSE;
        return FALSE;
    }
    // The dock bar is made under the dock site and moved in afterwards. m_bCreating holds back
    // RecalcLayout until it is in place.
    m_wndDockBar.SetParent(this);
    m_bCreating = FALSE;
    return TRUE;
}

BOOL CTKMDIFloatWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CTKMDIChildWndSizeDock::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

// The caption shows the name of the bar held.
void CTKMDIFloatWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bCreating)
        return;
    CTKMDIChildWndSizeDock::RecalcLayout(bNotify);
    if (m_wndDockBar.m_hWnd == nullptr)
        return;
    CString sTitle;
    if (CControlBar* pBar = GetSingleBar())
        pBar->GetWindowText(sTitle);
    else
        m_wndDockBar.GetWindowText(sTitle);
    CString sNow;
    GetWindowText(sNow);
    // RecalcLayout runs often; an unchanged caption is left alone to spare the repaint.
    if (sNow != sTitle)
        SetWindowText(sTitle);
}

CControlBar* CTKMDIFloatWnd::GetSingleBar() const
{
    if (m_wndDockBar.m_hWnd == nullptr || (m_wndDockBar.GetBarStyle() & CBRS_FLOAT_MULTI))
        return nullptr;
    // The array also holds empty entries that separate rows and placeholders of bars docked
    // elsewhere. GetDockedControlBar gives null for those, so the loop goes on to the first real
    // bar.
    for (int i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i) {
        if (CControlBar* pBar = m_wndDockBar.GetDockedControlBar(i))
            return pBar;
    }
    return nullptr;
}

// The window's size is the bar's floating size, borders included.
void CTKMDIFloatWnd::OnSize(UINT nType, int cx, int cy)
{
    // An empty size would otherwise replace the bar's remembered one.
    if (cx == 0 && cy == 0)
        return;
    CControlBar* pBar = GetSingleBar();
    if (pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CTKSizeControlBar)) && (pBar->GetStyle() & WS_VISIBLE)) {
        // Each border the bar has adds twice the system border width. With a system border of 1, a
        // client width of 200 and borders left and right, the stored width is 204.
        const int cxBorder = ::GetSystemMetrics(SM_CXBORDER) * 2;
        const int cyBorder = ::GetSystemMetrics(SM_CYBORDER) * 2;
        const DWORD dwStyle = pBar->GetBarStyle();
        CSize size(cx, cy);
        size.cx += ((dwStyle & CBRS_BORDER_LEFT) ? cxBorder : 0) + ((dwStyle & CBRS_BORDER_RIGHT) ? cxBorder : 0);
        size.cy += ((dwStyle & CBRS_BORDER_TOP) ? cyBorder : 0) + ((dwStyle & CBRS_BORDER_BOTTOM) ? cyBorder : 0);
        static_cast<CTKSizeControlBar*>(pBar)->m_FloatSize = size;
    }
    CTKMDIChildWndSizeDock::OnSize(nType, cx, cy);
}

// A bar that closing deletes goes with the window; another is hidden. A
// window of several bars or of none hides what it holds; an empty one then
// goes, as it lives only while it holds its bar.
void CTKMDIFloatWnd::OnClose()
{
    CControlBar* pBar = GetSingleBar();
    if (pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CTKSizeControlBar))) {
        auto* pSizeBar = static_cast<CTKSizeControlBar*>(pBar);
        if (pSizeBar->GetSizeBarStyle() & TKSBS_DELETEONCLOSE) {
            CTKMDIChildWndSizeDock::OnClose();
            // The window goes before the bar. This object may be deleted with it, so only the
            // local pointer is used here.
            delete pSizeBar;
            return;
        }
        pSizeBar->SendMessage(WM_COMMAND, ID_TKSB_HIDE);
        return;
    }
    HideBarsAndActivateNext();
    if (m_wndDockBar.GetDockedCount() == 0)
        DestroyWindow();
}

void CTKMDIFloatWnd::HideBarsAndActivateNext()
{
    for (int i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i) {
        if (CControlBar* pBar = m_wndDockBar.GetDockedControlBar(i))
            ShowControlBar(pBar, FALSE, FALSE);
    }
    // Hidden first, then the MDI client is asked to move the activation on to another child.
    ShowWindow(SW_HIDE);
    ::SendMessage(::GetParent(m_hWnd), WM_MDINEXT, 0, 0);
}

// The bar floats here again after docking elsewhere.
void CTKMDIFloatWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CTKMDIChildWndSizeDock::OnWindowPosChanged(lpwndpos);
    CControlBar* pBar = GetSingleBar();
    if (pBar == nullptr || pBar->m_pDockContext == nullptr)
        return;
    CRect rect;
    GetWindowRect(&rect);
    // Stored in screen coordinates, as GetWindowRect gives them.
    pBar->m_pDockContext->m_ptMRUFloatPos = rect.TopLeft();
}

void CTKMDIFloatWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // A status of zero means a direct call to show this window, not a change of its parent. The
    // window then comes to the top of its siblings without moving.
    if (bShow && nStatus == 0)
        ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    CTKMDIChildWndSizeDock::OnShowWindow(bShow, nStatus);
}
