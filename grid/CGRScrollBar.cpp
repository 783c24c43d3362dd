/*
 * Links a scroll bar to the grid in both directions. OnScrollMessage turns the scroll codes into
 * MoveView, ThumbReleased or ThumbDragged, which the derived bars define, and ends with
 * AfterScroll. In the other direction Apply brings range, page and position to the bar and
 * invalidates it on a change. The menu, help and hint calls go on to the control behind m_pCtrl,
 * which must outlive the bar's use of it.
 */
#include "CGRScrollBar.h"

#include "CGRCtrl.h"

namespace {
const UINT kScrollBarHelpHitTestMessage = 0x0366;
const int kMoveByScrollBar = 4;
}

BEGIN_MESSAGE_MAP(CGRScrollBar, CScrollBar)
    ON_WM_CREATE()
    ON_WM_RBUTTONDOWN()
    ON_WM_HELPINFO()
    ON_MESSAGE(kScrollBarHelpHitTestMessage, OnHelpHitTest)
END_MESSAGE_MAP()

CGRScrollBar::CGRScrollBar(CGRCtrl* pCtrl, int nSection) : m_pCtrl(pCtrl), m_nSection(nSection)
{
}

int CGRScrollBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CScrollBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // AreHintsOn is pure virtual here, so it is asked at window creation and not in the
    // constructor, where the derived class is not yet in place.
    if (AreHintsOn())
        EnableToolTips(TRUE);
    return 0;
}

void CGRScrollBar::OnScrollMessage(UINT nCode, UINT nPos, CPoint ptPointer)
{
    m_pCtrl->GetCellArea()->SetFocus();
    // Set before the switch, so that a move started below already runs with this reason.
    m_pCtrl->GetGridInfo()->m_nMoveReason = kMoveByScrollBar;
    switch (nCode) {
    case SB_LINEUP: MoveView(CGRCtrlCore::kMoveBack); break;
    case SB_LINEDOWN: MoveView(CGRCtrlCore::kMoveForward); break;
    case SB_PAGEUP: MoveView(CGRCtrlCore::kMovePageBack); break;
    case SB_PAGEDOWN: MoveView(CGRCtrlCore::kMovePageForward); break;
    case SB_TOP: MoveView(CGRCtrlCore::kMoveFirst); break;
    case SB_BOTTOM: MoveView(CGRCtrlCore::kMoveLast); break;
    case SB_THUMBPOSITION: ThumbReleased(static_cast<int>(nPos)); break;
    case SB_THUMBTRACK: ThumbDragged(static_cast<int>(nPos), InControl(ptPointer)); break;
    // Other codes, such as SB_ENDSCROLL, move nothing but still reach AfterScroll.
    default: break;
    }
    AfterScroll();
}

void CGRScrollBar::AfterScroll()
{
}

// The bar is drawn anew with the next paint, not at once: a refill that
// changes the range and then moves the view drew the bar once for each
// change and once more with the paint (under Wine 4 to 5 ms a drawing).
// A bar whose range, page and position came out as they were is not drawn
// again at all.
BOOL CGRScrollBar::Apply(const GridScrollBarUpdate& update)
{
    if (!GetSafeHwnd())
        return FALSE;
    const SCROLLINFO before = Shown();
    // The range goes first because Windows limits a position to the range in force; set the other
    // way round, a position valid only in the new range would be cut.
    if (update.bSetRange) {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = update.nMin;
        info.nMax = update.nMax;
        info.nPage = static_cast<UINT>(update.nPage);
        SetScrollInfo(&info, FALSE);
    }
    if (update.bSetPosition)
        SetScrollPos(update.nPosition, FALSE);
    // Read back instead of compared with the update, since Windows may adjust a value: in a range
    // of 0 to 9 with a page of 4, position 8 is held at 6.
    const SCROLLINFO after = Shown();
    if (after.nMin != before.nMin || after.nMax != before.nMax || after.nPage != before.nPage ||
        after.nPos != before.nPos)
        Invalidate(FALSE);
    // TRUE says that a position was asked for, even if the bar already stood there.
    return update.bSetPosition;
}

SCROLLINFO CGRScrollBar::Shown()
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    GetScrollInfo(&info, info.fMask);
    return info;
}

void CGRScrollBar::ShowHint(const CString& sText, int nFlags, CPoint point, int nMinWidth)
{
    CGRHint* pHint = m_pCtrl->GetHint();
    pHint->SetTextAlign(nFlags);
    pHint->SetText(sText, 1);
    pHint->MoveHintWindow(point.x, point.y, nMinWidth);
}

void CGRScrollBar::HideHint()
{
    m_pCtrl->GetHint()->Hide();
}

CPoint CGRScrollBar::InControl(CPoint ptScreen) const
{
    // Converted through the control and not the bar, whose client origin is a different one.
    m_pCtrl->ScreenToClient(&ptScreen);
    return ptScreen;
}

void CGRScrollBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_pCtrl->GetGridInfo()->m_nMenuEnabled) {
        CPoint screen = point;
        ClientToScreen(&screen);
        // A click on the bar belongs to no cell, so column and row are 0 and the section tells the
        // control where it came from.
        m_pCtrl->StartMenu(0, 0, screen, m_nSection);
    }
    Default();
}

LRESULT CGRScrollBar::OnHelpHitTest(WPARAM, LPARAM)
{
    // Help is looked up for the current cell together with the bar's section.
    return m_pCtrl->OnGetContextHelpID(m_pCtrl->GetCurrentCol(), m_pCtrl->GetCurrentRow(), m_nSection);
}

BOOL CGRScrollBar::OnHelpInfo(HELPINFO* pHelpInfo)
{
    if (pHelpInfo->iContextType != HELPINFO_WINDOW)
        return FALSE;
    return m_pCtrl->ShowContextHelp(m_pCtrl->GetCurrentCol(), m_pCtrl->GetCurrentRow(), m_nSection);
}
