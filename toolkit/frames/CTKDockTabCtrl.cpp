/*
 * Keeps the grouped bars as tab items that carry the bar's pointer, so the control itself is the
 * list and bars are found by scanning it. Changes to the group alter the tabs first, then ask the
 * docking frame to show or hide bars, and finally place the strip or leave that to a selection
 * already made. m_pDockBar has to be set before bars are inserted, removed or shown.
 * m_pLastSelectedBar remembers the bar shown before, whose length the next one may take over.
 * Mouse input either stays with the tab control or passes a bar on to its own drag.
 */
#include "CTKDockTabCtrl.h"

#include "CTKSizeControlBar.h"
#include "CTKSizeDockBar.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CTKDockTabCtrl, CTKSkinnedTabCtrl)

BEGIN_MESSAGE_MAP(CTKDockTabCtrl, CTKSkinnedTabCtrl)
    ON_WM_CREATE()
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

// A press must move this far before it drags a tab off the strip.
const int kDragThreshold = 4;

}  // namespace

int CTKDockTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTKSkinnedTabCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The control uses the font without owning it, so the font is a member that lives as long as
    // the strip. The size is in tenths of a point: 80 is 8 points.
    m_font.CreatePointFont(80, "MS Sans Serif");
    SetFont(&m_font);
    SendMessage(TCM_SETPADDING, 0, MAKELPARAM(12, 4));
    return 0;
}

int CTKDockTabCtrl::GetTabCount() const
{
    return m_hWnd != nullptr ? GetItemCount() : 0;
}

int CTKDockTabCtrl::GetSelectedTab() const
{
    return m_hWnd != nullptr ? GetCurSel() : -1;
}

int CTKDockTabCtrl::FindBar(CControlBar* pBar) const
{
    for (int i = 0; i < GetTabCount(); ++i) {
        if (GetBar(i) == pBar)
            return i;
    }
    return -1;
}

CControlBar* CTKDockTabCtrl::GetBar(int nIndex) const
{
    TCITEM item = {};
    item.mask = TCIF_PARAM;
    // A failed GetItem, as for index -1 when nothing is selected, gives null, so callers can pass
    // GetCurSel() unchecked.
    if (m_hWnd == nullptr || !GetItem(nIndex, &item))
        return nullptr;
    return reinterpret_cast<CControlBar*>(item.lParam);
}

void CTKDockTabCtrl::InsertTab(int nIndex, CControlBar* pBar)
{
    CString sTitle;
    pBar->GetWindowText(sTitle);
    TCITEM item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(sTitle));
    // The tab holds a plain pointer and owns nothing; a bar has to leave through RemoveBar before
    // it is destroyed. The title is read just here, so a later change of the window text doesn't
    // reach the tab.
    item.lParam = reinterpret_cast<LPARAM>(pBar);
    InsertItem(nIndex, &item);
}

// The strip takes its height at the dock bar's bottom, and the frame lays
// out the dock bar with it.
void CTKDockTabCtrl::PlaceStrip()
{
    CRect rect;
    m_pDockBar->GetClientRect(&rect);
    const int nHeight = m_pDockBar->GetTabHeight();
    SetWindowPos(nullptr, 0, rect.bottom - nHeight, rect.Width(), nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    if (CFrameWnd* pFrame = m_pDockBar->GetDockingFrame())
        pFrame->DelayRecalcLayout();
}

void CTKDockTabCtrl::ShowBar(CControlBar* pBar, BOOL bShow)
{
    // The last argument delays the change, so showing one bar and hiding the others doesn't lay
    // out the frame for each call.
    if (CFrameWnd* pFrame = m_pDockBar->GetDockingFrame())
        pFrame->ShowControlBar(pBar, bShow, TRUE);
}

void CTKDockTabCtrl::InsertBar(CControlBar* pBar, int nIndex, BOOL bSelect)
{
    if (m_hWnd == nullptr || m_pDockBar->GetOtherSizeBar(pBar) == nullptr)
        return;
    for (int i = 0; i < m_pDockBar->m_arrBars.GetSize(); ++i) {
        CControlBar* pDocked = m_pDockBar->GetDockedControlBar(i);
        // The dock bar's array also holds null entries that separate rows, and other entries may
        // not be sizable bars.
        if (pDocked == nullptr || pDocked == pBar || !pDocked->IsKindOf(RUNTIME_CLASS(CTKSizeControlBar)))
            continue;
        // Hidden bars get no tab. Each insertion goes to position 0, so untabbed bars A and B,
        // docked in that order, end up as B, A.
        if (FindBar(pDocked) < 0 && pDocked->IsWindowVisible())
            InsertTab(0, pDocked);
    }
    // Clamped after the other bars got their tabs: with two tabs present, an index of 5 becomes 2
    // and appends.
    nIndex = std::max(0, std::min(nIndex, GetItemCount()));
    InsertTab(nIndex, pBar);
    SetCurSel(nIndex);
    PlaceStrip();
    if (bSelect) {
        ShowSelectedBar();
        return;
    }
    // Without bSelect the other bars are just hidden; no bar is resized and m_pLastSelectedBar
    // stays as it was.
    for (int i = 0; i < GetItemCount(); ++i) {
        if (i != GetCurSel())
            ShowBar(GetBar(i), FALSE);
    }
}

// A bar that leaves the strip with only one other sizable bar in the dock
// bar leaves that one alone too: a single tab groups nothing.
void CTKDockTabCtrl::RemoveBar(CControlBar* pBar)
{
    if (GetTabCount() == 0)
        return;
    CTKSizeControlBar* pOther = m_pDockBar->GetOtherSizeBar(pBar);
    // Remembered as a bar, not an index, because the deletions below shift the tabs.
    CControlBar* pSelected = GetBar(GetCurSel());
    int nOthers = 0;
    for (int i = 0; i < m_pDockBar->m_arrBars.GetSize(); ++i) {
        CControlBar* pDocked = m_pDockBar->GetDockedControlBar(i);
        nOthers += pDocked != nullptr && pDocked != pBar && pDocked->IsKindOf(RUNTIME_CLASS(CTKSizeControlBar));
    }
    if (nOthers == 1 && FindBar(pOther) >= 0) {
        DeleteItem(FindBar(pOther));
        ShowBar(pOther, TRUE);
    }
    // Looked up only now, since deleting the other bar's tab may have moved this one.
    const int nTab = FindBar(pBar);
    if (nTab >= 0)
        DeleteItem(nTab);
    // Keeps ShowSelectedBar from taking a length from a bar that has left.
    if (m_pLastSelectedBar == pBar)
        m_pLastSelectedBar = nullptr;
    if (GetItemCount() >= 2) {
        const int nKept = pSelected != pBar ? FindBar(pSelected) : -1;
        // If the selected bar goes from tab 2, tab 1 is selected; if it goes from tab 0, the new
        // tab 0 is.
        SetCurSel(nKept >= 0 ? nKept : std::max(0, nTab - 1));
        ShowSelectedBar();
    }
    PlaceStrip();
}

void CTKDockTabCtrl::SelectBar(CControlBar* pBar)
{
    const int nTab = FindBar(pBar);
    if (nTab < 0)
        return;
    // SetCurSel sends no TCN_SELCHANGE, so the bar has to be shown explicitly.
    SetCurSel(nTab);
    ShowSelectedBar();
}

// On a side edge the selected bar fills the dock bar above the strip; on
// the top or bottom edge it takes the length of the bar shown before.
void CTKDockTabCtrl::ShowSelectedBar()
{
    const int nSelected = GetCurSel();
    for (int i = 0; i < GetItemCount(); ++i)
        ShowBar(GetBar(i), i == nSelected);
    auto* pBar = dynamic_cast<CTKSizeControlBar*>(GetBar(nSelected));
    if (pBar == nullptr)
        return;
    const DWORD dwAlign = m_pDockBar->GetBarStyle() & CBRS_ALIGN_ANY;
    if (dwAlign & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) {
        CRect rect;
        m_pDockBar->GetClientRect(&rect);
        // On the left edge, a 200 by 400 client area with a 20 high strip gives the bar 197 by
        // 380, and 197 by 385 is stored as its docked size.
        rect.bottom -= m_pDockBar->GetTabHeight();
        if (dwAlign & CBRS_ALIGN_LEFT)
            rect.right -= 3;
        else
            rect.left += 4;
        pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        pBar->m_VertDockSize = CSize(rect.Width(), rect.Height() + 5);
    } else if (auto* pLast = dynamic_cast<CTKSizeControlBar*>(m_pLastSelectedBar)) {
        if (pLast != pBar)
            pBar->m_HorzDockSize.cx = pLast->m_HorzDockSize.cx;
    }
    // Set last, because the branch above still needs the bar shown before.
    m_pLastSelectedBar = pBar;
}

void CTKDockTabCtrl::OnSelChange(NMHDR*, LRESULT* pResult)
{
    ShowSelectedBar();
    *pResult = 0;
}

// A strip without a window has no tab under the point.
int CTKDockTabCtrl::HitTestDrop(CPoint point, CControlBar*) const
{
    if (m_pDockBar == nullptr || m_pDockBar->m_hWnd == nullptr)
        return -1;
    CRect rectZone;
    m_pDockBar->GetWindowRect(&rectZone);
    // With the dock bar's bottom at 600 the zone covers y from 552 to 599, across the dock bar's
    // full width.
    rectZone.top = rectZone.bottom - kDropZoneHeight;
    if (!rectZone.PtInRect(point))
        return -1;
    if (m_hWnd == nullptr)
        return 0;
    TCHITTESTINFO info = {};
    info.pt = point;
    ScreenToClient(&info.pt);
    // HitTest gives -1 beside the tabs, which would read as outside the zone; it becomes 0.
    return std::max(0, HitTest(&info));
}

void CTKDockTabCtrl::MoveBarTab(int nFrom, int nTo)
{
    CControlBar* pBar = GetBar(nFrom);
    if (pBar == nullptr || nFrom == nTo)
        return;
    DeleteItem(nFrom);
    // The index counts positions after the removal: moving tab 1 to 3 among five leaves four, and
    // inserting at 3 puts it at 3. The shown bar is not changed here.
    nTo = std::max(0, std::min(nTo, GetItemCount()));
    InsertTab(nTo, pBar);
    SetCurSel(nTo);
}

void CTKDockTabCtrl::MoveTab(int nFrom, int nTo, CPoint point)
{
    CRect rectTarget;
    if (nFrom == nTo || !GetItemRect(nTo, &rectTarget))
        return;
    // Waiting for the middle keeps tabs of unequal width from swapping back and forth under a
    // still cursor. For a target from 100 to 160, a move to the right needs x above 130, one to
    // the left x below 130.
    const LONG nMiddle = rectTarget.CenterPoint().x;
    if ((nTo > nFrom && point.x > nMiddle) || (nTo < nFrom && point.x < nMiddle))
        MoveBarTab(nFrom, nTo);
}

void CTKDockTabCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // OnMouseMove measures the pull from this point.
    m_ptDown = point;
    CTKSkinnedTabCtrl::OnLButtonDown(nFlags, point);
}

// A tab pulled off with the button held hands its bar to the bar's own
// drag, which then follows the mouse. A toolbar has no tab here: only
// sizable bars are grouped.
void CTKDockTabCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Either axis is enough: 4 pixels sideways count as much as 4 down. The bar taken is that of
    // the tab now under the cursor; off the tabs, the move goes to the base class.
    const BOOL bPulled = (nFlags & MK_LBUTTON) != 0 &&
                         (std::abs(point.x - m_ptDown.x) >= kDragThreshold ||
                          std::abs(point.y - m_ptDown.y) >= kDragThreshold);
    TCHITTESTINFO info = {};
    info.pt = point;
    const int nTab = bPulled ? HitTest(&info) : -1;
    auto* pBar = nTab >= 0 ? dynamic_cast<CTKSizeControlBar*>(GetBar(nTab)) : nullptr;
    if (pBar == nullptr) {
        CTKSkinnedTabCtrl::OnMouseMove(nFlags, point);
        return;
    }
    pBar->CalcGrabOffset(CPoint(0, 0));
    pBar->m_bDragging = TRUE;
    // With the capture, further mouse messages go to the bar's window, so this strip no longer
    // sees the drag.
    pBar->SetCapture();
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
}
