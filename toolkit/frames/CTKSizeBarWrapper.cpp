/*
 * Puts a window between a view bar and the view it shows, so that hits, presses and activation
 * over the view reach the bar. WrapView makes the window on first use and moves the view into it;
 * UnwrapView hands the view back and hides the window for reuse. A close asks the bar first. Once
 * the wrapper's window is gone, the bar's window is destroyed too, unless IsViewBarAlive finds the
 * bar already going.
 */
#include "CTKSizeBarWrapper.h"

#include "CTKMDIChildWndSizeDock.h"
#include "CTKSizeViewBar.h"

BEGIN_MESSAGE_MAP(CTKSizeBarWrapper, CWnd)
    ON_WM_NCHITTEST()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

BOOL CTKSizeBarWrapper::RegisterWrapperClass()
{
    WNDCLASSA wc = {};
    if (::GetClassInfoA(AfxGetInstanceHandle(), kClassName, &wc))
        return TRUE;
    // Without CS_DBLCLKS the system would send a second press instead of the double click that
    // OnLButtonDblClk hands on.
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = &AfxWndProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    return ::RegisterClassA(&wc) != 0;
}

BOOL CTKSizeBarWrapper::CreateWrapper(CTKSizeViewBar* pViewBar)
{
    m_pViewBar = pViewBar;
    if (!RegisterWrapperClass())
        return FALSE;
    CString sTitle;
    pViewBar->GetWindowText(sTitle);
    CRect rect;
    pViewBar->GetClientRect(&rect);
    if (!CreateEx(0, kClassName, sTitle, WS_CHILD | WS_VISIBLE, rect, pViewBar, 0))
        return FALSE;
    SendMessage(WM_NCACTIVATE, TRUE);
    return TRUE;
}

void CTKSizeBarWrapper::WrapView(CTKSizeViewBar* pViewBar, CWnd* pView)
{
    if (m_hWnd == nullptr && !CreateWrapper(pViewBar))
        AfxThrowMemoryException();
    m_pView = pView;
    pView->SetParent(this);
    CRect rect;
    pViewBar->GetClientRect(&rect);
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER);
    ShowWindow(SW_SHOW);
    UpdateWindow();
}

void CTKSizeBarWrapper::UnwrapView()
{
    if (m_pView == nullptr || !::IsWindow(m_pView->m_hWnd))
        return;
    m_pView->SetParent(m_pViewBar);
    ShowWindow(SW_HIDE);
}

BOOL CTKSizeBarWrapper::IsViewBarAlive() const
{
    return m_pViewBar != nullptr && ::IsWindow(m_pViewBar->m_hWnd) && !m_pViewBar->m_bDestroyed;
}

// The wrapper's client and caption belong to the bar: the bar's caption
// buttons and drag work over the wrapped view's edge.
LRESULT CTKSizeBarWrapper::OnNcHitTest(CPoint point)
{
    // The message carries screen coordinates, so the point goes to the bar unchanged; a hit on a
    // border keeps the wrapper's own answer.
    const LRESULT lHit = Default();
    if ((lHit == HTCLIENT || lHit == HTCAPTION) && m_pViewBar != nullptr)
        return m_pViewBar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    return lHit;
}

void CTKSizeBarWrapper::OnLButtonDown(UINT nFlags, CPoint point)
{
    MapWindowPoints(m_pViewBar, &point, 1);
    m_pViewBar->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

// The wrapper lies at the bar's client origin: the point needs no change.
void CTKSizeBarWrapper::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    m_pViewBar->SendMessage(WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
}

int CTKSizeBarWrapper::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult != MA_NOACTIVATE && nResult != MA_NOACTIVATEANDEAT && m_pViewBar != nullptr)
        m_pViewBar->SendMessage(TKVBM_ACTIVATE, TRUE, TKVBA_WRAPPER);
    return nResult;
}

// Only the active child's view shows an active look.
BOOL CTKSizeBarWrapper::OnNcActivate(BOOL bActive)
{
    CTKMDIChildWndSizeDock* pChild = m_pViewBar != nullptr ? m_pViewBar->m_pChildFrame : nullptr;
    // Skipping the base call leaves the caption as it was; deactivation passes through.
    if (bActive && IsViewBarAlive() && pChild != nullptr && ::IsWindow(pChild->m_hWnd) &&
        pChild->GetActiveChild() != pChild)
        return FALSE;
    return CWnd::OnNcActivate(bActive);
}

void CTKSizeBarWrapper::OnClose()
{
    // Set before CanClose runs, so code called from there can see it, and taken back when the bar
    // refuses.
    m_bDestroying = TRUE;
    if (IsViewBarAlive() && !m_pViewBar->CanClose()) {
        m_bDestroying = FALSE;
        return;
    }
    CWnd::OnClose();
}

void CTKSizeBarWrapper::OnDestroy()
{
    m_bDestroying = TRUE;
    CWnd::OnDestroy();
    // The system destroys child windows after this message to their parent, so a docked bar's view
    // has to leave the wrapper here or it would go down with it.
    if (IsViewBarAlive() && !m_pViewBar->IsFloating())
        UnwrapView();
}

void CTKSizeBarWrapper::OnNcDestroy()
{
    m_bDestroying = TRUE;
    CWnd::OnNcDestroy();
    // The object outlives its window, so m_pViewBar can still be read after the base call.
    if (IsViewBarAlive())
        m_pViewBar->DestroyWindow();
}
