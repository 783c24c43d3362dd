#include "CTK3DTabViewContainer.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTK3DTabViewContainer, CTKSkinnedTabCtrl)

BEGIN_MESSAGE_MAP(CTK3DTabViewContainer, CTKSkinnedTabCtrl)
    ON_WM_CREATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// --- pages ------------------------------------------------------------------------

int CTK3DTabViewContainer::AddPage(CWnd* pPage, LPCTSTR lpszTitle)
{
    TCITEM item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<LPTSTR>(lpszTitle);
    item.lParam = reinterpret_cast<LPARAM>(pPage);
    const int nIndex = static_cast<int>(InsertItem(GetItemCount(), &item));
    if (nIndex < 0)
        return -1;
    if (m_nActivePage < 0)
        SetActivePage(nIndex);
    else
        pPage->ShowWindow(SW_HIDE);
    return nIndex;
}

CWnd* CTK3DTabViewContainer::GetPage(int nIndex) const
{
    TCITEM item = {};
    item.mask = TCIF_PARAM;
    if (nIndex < 0 || !GetItem(nIndex, &item))
        return nullptr;
    return reinterpret_cast<CWnd*>(item.lParam);
}

void CTK3DTabViewContainer::DeletePage(int nIndex, BOOL bDestroyWindow)
{
    CWnd* pPage = GetPage(nIndex);
    if (pPage == nullptr)
        return;
    const BOOL bWasActive = nIndex == m_nActivePage;
    if (bWasActive)
        SetActivePage(-1);
    else if (nIndex < m_nActivePage)
        --m_nActivePage;
    DeleteItem(nIndex);
    if (bDestroyWindow && pPage->m_hWnd != nullptr)
        pPage->DestroyWindow();
    if (bWasActive && GetItemCount() > 0)
        SetActivePage(std::min(nIndex, GetItemCount() - 1));
}

// Selecting the tab from here sends no selection change.
void CTK3DTabViewContainer::SetActivePage(int nIndex)
{
    if (CWnd* pOld = GetPage(m_nActivePage))
        pOld->ShowWindow(SW_HIDE);
    CWnd* pNew = GetPage(nIndex);
    m_nActivePage = pNew != nullptr ? nIndex : -1;
    if (pNew == nullptr)
        return;
    SetCurSel(nIndex);
    RecalcPageLayout();
    pNew->ShowWindow(SW_SHOW);
}

void CTK3DTabViewContainer::RecalcPageLayout()
{
    CRect rect;
    GetClientRect(&rect);
    AdjustRect(FALSE, &rect);
    m_rectPage = rect;
    if (CWnd* pPage = GetPage(m_nActivePage))
        pPage->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- frame and background ------------------------------------------------------------

// The pages take part in the dialog's tab order.
int CTK3DTabViewContainer::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTKSkinnedTabCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return 0;
}

// A window too small for the frame gets an empty client area.
void CTK3DTabViewContainer::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CTKSkinnedTabCtrl::OnNcCalcSize(bCalcValidRects, lpncsp);
    RECT& rect = lpncsp->rgrc[0];
    const int nBorder = m_nBorderOffset;
    const LONG nHeight = rect.bottom - rect.top;
    const LONG nWidth = rect.right - rect.left;
    ::InflateRect(&rect, -nBorder, -nBorder);
    if (nHeight <= 2 * nBorder)
        rect.top = rect.bottom;
    if (nWidth <= 2 * nBorder)
        rect.left = rect.right;
}

void CTK3DTabViewContainer::OnNcPaint()
{
    CWindowDC dc(this);
    DrawFrame(&dc);
}

// The frame is painted as background; the client area keeps its own paint.
void CTK3DTabViewContainer::DrawFrame(CDC* pDC)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    const int nSaved = pDC->SaveDC();
    if (!rectClient.IsRectEmpty())
        pDC->ExcludeClipRect(&rectClient);
    m_bPaintingNonClient = TRUE;
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC->m_hDC));
    m_bPaintingNonClient = FALSE;
    if (GetExStyle() & WS_EX_CLIENTEDGE)
        pDC->Draw3dRect(&rectWindow, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_3DHILIGHT));
    pDC->RestoreDC(nSaved);
}

// The window's rectangle in client coordinates reaches the frame's far
// edges only when grown by the border offset: filled so, it covers the
// frame in a window DC and the client area in a client DC. The active page
// paints itself.
BOOL CTK3DTabViewContainer::OnEraseBkgnd(CDC* pDC)
{
    if (GetItemCount() > 0 && !m_bPaintingNonClient)
        pDC->ExcludeClipRect(&m_rectPage);
    CRect rect;
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.right += m_nBorderOffset;
    rect.bottom += m_nBorderOffset;
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

// --- messages -----------------------------------------------------------------------

void CTK3DTabViewContainer::OnSize(UINT nType, int cx, int cy)
{
    CTKSkinnedTabCtrl::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx >= 1 && cy >= 1)
        RecalcPageLayout();
}

void CTK3DTabViewContainer::OnSetFocus(CWnd* pOldWnd)
{
    if (CWnd* pPage = GetPage(m_nActivePage)) {
        pPage->SetFocus();
        return;
    }
    CTKSkinnedTabCtrl::OnSetFocus(pOldWnd);
}

void CTK3DTabViewContainer::OnSelChange(NMHDR*, LRESULT* pResult)
{
    const int nSelected = GetCurSel();
    if (nSelected >= 0)
        SetActivePage(nSelected);
    *pResult = 0;
}

// The pages go from the last tab to the first, none of them shown again.
void CTK3DTabViewContainer::OnDestroy()
{
    SetActivePage(-1);
    for (int i = GetItemCount() - 1; i >= 0; --i)
        DeletePage(i, TRUE);
    CTKSkinnedTabCtrl::OnDestroy();
}
