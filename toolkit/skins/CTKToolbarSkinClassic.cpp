/*
 * Decorates a toolbar that otherwise paints itself: the control keeps drawing images and text, and
 * this code adds colours, frames, separators and grippers around them. Custom draw runs in stages,
 * each return value asking for the next: the prepaint of the bar requests item notifications, the
 * prepaint of an item applies the colours and requests a postpaint, and that one draws what must
 * lie on top. The version of the common controls decides whether colours travel in the
 * notification record or through the DC. No state is kept between calls; options and the selected
 * button are read from the bar.
 */
#include "CTKToolbarSkinClassic.h"

#include "AfxWindowGeometry.h"
#include "CTKMenuBar.h"
#include "CTKSystem.h"

namespace {

// The major version sits in the high word and the minor in the low one, 0x47 being 71, so a plain
// comparison orders versions correctly.
const DWORD kToolbarSkinClassicComCtl471 = 0x00040047;
const int kGripperBar = 3;         // thickness of one gripper bar
const int kMaxSeparatorWidth = 9;  // wider separators are gaps, not lines

// Tells whether the control honours the text colour in NMTBCUSTOMDRAW and the TBCDRF result flags.
// Below that version the text colour is set on the DC and the flags are not returned.
BOOL UsesToolbarRecord()
{
    return CTKSystem::Current().GetComCtlVersion() >= kToolbarSkinClassicComCtl471;
}

// The three colour options of a button state.
struct CStateColors {
    COLORREF clrText;
    COLORREF clrBorder;
    COLORREF clrBack;
};

// Checked is tested first, then selected, then hot. A checked button that is also hot takes the
// selected colours; a checked one without the cursor keeps the checked colours. The result may
// hold kTKDefaultColor in any field, which callers have to test before drawing.
CStateColors GetStateColors(const CTKCoolToolBar* pBar, UINT uItemState)
{
    const BOOL bChecked = (uItemState & CDIS_CHECKED) != 0;
    const BOOL bHot = (uItemState & CDIS_HOT) != 0;
    const BOOL bSelected = (uItemState & CDIS_SELECTED) != 0;
    const CStateColors selected = {pBar->SelectedTextColor, pBar->SelectedBorderColor, pBar->SelectedBkColor};
    if (bChecked) {
        if (bHot)
            return selected;
        return {pBar->CheckedTextColor, pBar->CheckedBorderColor, pBar->CheckedBkColor};
    }
    if (bSelected)
        return selected;
    if (bHot)
        return {pBar->HotTextColor, pBar->HotBorderColor, pBar->HotBkColor};
    return {pBar->DefaultTextColor, pBar->DefaultBorderColor, pBar->DefaultBkColor};
}

COLORREF GetArrowBorderColor(const CTKCoolToolBar* pBar, UINT uItemState)
{
    const BOOL bChecked = (uItemState & CDIS_CHECKED) != 0;
    const BOOL bHot = (uItemState & CDIS_HOT) != 0;
    // Selected is tested before checked here, so a button that is checked and selected but not hot
    // gets SelectedBorderColor around its arrow.
    if ((bChecked && bHot) || (uItemState & CDIS_SELECTED))
        return pBar->SelectedBorderColor;
    if (bChecked)
        return pBar->CheckedBorderColor;
    if (bHot)
        return pBar->HotBorderColor;
    return pBar->DefaultBorderColor;
}

void FrameWith(CDC* pDC, const CRect& rect, COLORREF clr)
{
    CBrush brush(clr);
    pDC->FrameRect(&rect, &brush);
}

TBBUTTON GetButton(CTKCoolToolBar* pBar, int nIndex)
{
    // Zeroed first, so if the control does not fill the record the caller sees a button without
    // style or state bits. The index is a position in the bar, not a command ID.
    TBBUTTON button = {};
    pBar->SendMessage(TB_GETBUTTON, nIndex, reinterpret_cast<LPARAM>(&button));
    return button;
}

}  // namespace

// Two 3-D bars side by side along the bar's start.
void CTKToolbarSkinClassic::DrawGripper(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar)
{
    if (pBar->GetBarStyle() & CBRS_FLOATING)
        return;
    static const CGripperShape kShape = {CRect(1, 1, 1, 1), CPoint(0, 1), CRect(0, 1, 2, 1), CPoint(0, 1),
                                         kGripperBar};
    CRect rect = PlaceGripper(*pRect, pBar, kShape);
    const COLORREF clrLight = CTKSystem::Current().GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF clrDark = CTKSystem::Current().GetSysColor(COLOR_BTNSHADOW);
    pDC->Draw3dRect(&rect, clrLight, clrDark);
    // The second bar starts where the first ends: one covering x 2 to 5 is followed by one
    // covering 5 to 8. On a vertical bar the step goes down instead.
    if (IsHorizontalBar(pBar))
        rect.OffsetRect(kGripperBar, 0);
    else
        rect.OffsetRect(0, kGripperBar);
    pDC->Draw3dRect(&rect, clrLight, clrDark);
}

// The face around the buttons, then the bar's border lines over it (the
// framework's borders do not shrink the rectangle they draw in).
void CTKToolbarSkinClassic::DrawNonClientArea(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar)
{
    CRect rectWindow = *pRect;
    const CRect rectClient = AfxClientRectInWindow(pBar);
    const int nSaved = pDC->SaveDC();
    // The client area is cut out so that the fill does not wipe the buttons. The clip has to be
    // undone before DrawBorders, which gets the full window rectangle.
    pDC->ExcludeClipRect(&rectClient);
    pDC->FillSolidRect(&rectWindow, CTKSystem::Current().GetSysColor(COLOR_BTNFACE));
    pDC->RestoreDC(nSaved);
    if (!pBar->m_bCool)
        pBar->DrawBorders(pDC, rectWindow);
}

void CTKToolbarSkinClassic::DrawSeparator(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar)
{
    if (pRect->Width() >= kMaxSeparatorWidth)
        return;
    CRect rect = *pRect;
    if (IsHorizontalBar(pBar)) {
        // Two pixels wide, one for each colour of the 3-D rectangle: a separator from 100 to 108
        // has its centre at 104 and its line from 103 to 105.
        const int nCentre = (rect.left + rect.right) / 2;
        rect.left = nCentre - 1;
        rect.right = nCentre + 1;
    } else {
        // On a vertical bar the line is built beside the given rectangle: one button width to the
        // left of its left edge and just under its bottom. A bottom of 40 gives (80 + 5) / 2 = 42,
        // so the line covers rows 41 and 42.
        const int cxButton = LOWORD(pBar->SendMessage(TB_GETBUTTONSIZE));
        rect.right = rect.left;
        rect.left -= cxButton;
        const int nCentre = (2 * rect.bottom + 5) / 2;
        rect.top = nCentre - 1;
        rect.bottom = nCentre + 1;
    }
    pDC->Draw3dRect(&rect, CTKSystem::Current().GetSysColor(COLOR_BTNSHADOW), CTKSystem::Current().GetSysColor(COLOR_BTNHIGHLIGHT));
}

void CTKToolbarSkinClassic::DrawSelectionFrame(CDC* pDC, CRect* pRect, CTKCoolToolBar*)
{
    pDC->DrawDragRect(pRect, CSize(2, 2), nullptr, CSize(0, 0));
}

void CTKToolbarSkinClassic::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult, CTKCoolToolBar* pBar)
{
    if (!BeginCustomDraw(pNMHDR, pResult, pBar))
        return;
    auto* pDraw = reinterpret_cast<NMTBCUSTOMDRAW*>(pNMHDR);
    switch (pDraw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        *pResult = OnPrePaint(pDraw, pBar);
        break;
    case CDDS_ITEMPREPAINT:
        *pResult = OnItemPrePaint(pDraw, pBar);
        break;
    case CDDS_ITEMPOSTPAINT:
        OnItemPostPaint(pDraw, pBar);
        *pResult = CDRF_DODEFAULT;
        break;
    default:
        *pResult = CDRF_DODEFAULT;
        break;
    }
}

// Older controls draw no separators of their own on a flat bar.
LRESULT CTKToolbarSkinClassic::OnPrePaint(NMTBCUSTOMDRAW* pDraw, CTKCoolToolBar* pBar)
{
    CDC* pDC = CDC::FromHandle(pDraw->nmcd.hdc);
    if (!UsesToolbarRecord() && (pBar->GetStyle() & TBSTYLE_FLAT) && pBar->m_bSeparator) {
        const int nCount = static_cast<int>(pBar->SendMessage(TB_BUTTONCOUNT));
        for (int i = 0; i < nCount; ++i) {
            const TBBUTTON button = GetButton(pBar, i);
            if (!(button.fsStyle & TBSTYLE_SEP) || button.fsState == TBSTATE_HIDDEN)
                continue;
            CRect rect;
            pBar->GetItemRect(i, &rect);
            // A separator that ends a row is painted over with the face colour instead of getting
            // a line.
            if (button.fsState & TBSTATE_WRAP) {
                pDC->FillSolidRect(&rect, CTKSystem::Current().GetSysColor(COLOR_BTNFACE));
            } else {
                rect.right -= 1;
                pBar->DrawSeparator(pDC, &rect);
            }
        }
    }
    // A custom button is framed here, before the items are drawn; other buttons are framed in
    // OnItemPostPaint. The two tests of IsCustomButton are opposites, so a button does not get
    // both frames.
    const int nSelected = pBar->m_nCustomizedButtonIndex;
    if (nSelected >= 0 && pBar->IsCustomButton(nSelected)) {
        CRect rect;
        pBar->GetItemRect(nSelected, &rect);
        pBar->DrawSelectionFrame(pDC, &rect);
    }
    // Without CDRF_NOTIFYITEMDRAW the control would send no item stages, and neither the colours
    // nor the arrow frames would appear.
    return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
}

// The button's state picks three colour options; one left at the default
// value is not applied, so a bar without options draws as the control does.
LRESULT CTKToolbarSkinClassic::OnItemPrePaint(NMTBCUSTOMDRAW* pDraw, CTKCoolToolBar* pBar)
{
    // The postpaint request stays set whatever is added below, since OnItemPostPaint depends on
    // it.
    LRESULT lResult = CDRF_NOTIFYPOSTPAINT;
    if (pBar->SendMessage(TB_ISBUTTONHIDDEN, pDraw->nmcd.dwItemSpec))
        return lResult;
    CDC* pDC = CDC::FromHandle(pDraw->nmcd.hdc);
    const BOOL bRecord = UsesToolbarRecord();
    const CStateColors colors = GetStateColors(pBar, pDraw->nmcd.uItemState);
    if (colors.clrText != kTKDefaultColor) {
        if (bRecord)
            pDraw->clrText = colors.clrText;
        else
            pDC->SetTextColor(colors.clrText);
    }
    CRect rect(pDraw->nmcd.rc);
    if (colors.clrBorder != kTKDefaultColor) {
        FrameWith(pDC, rect, colors.clrBorder);
        // The fill is moved in by one pixel to spare the frame: a button of 24 by 22 is then
        // filled from (1, 1) to (23, 21). Without a border colour the fill covers the whole
        // button.
        rect.DeflateRect(1, 1);
        if (bRecord)
            lResult |= TBCDRF_NOEDGES;
    }
    if (colors.clrBack != kTKDefaultColor) {
        // Painted before the control draws the item, so the image and text end up on top.
        pDC->FillSolidRect(&rect, colors.clrBack);
        if (bRecord && (pDraw->nmcd.uItemState & CDIS_CHECKED))
            lResult |= TBCDRF_NOETCHEDEFFECT;
    }
    return lResult;
}

void CTKToolbarSkinClassic::OnItemPostPaint(NMTBCUSTOMDRAW* pDraw, CTKCoolToolBar* pBar)
{
    const UINT nID = static_cast<UINT>(pDraw->nmcd.dwItemSpec);
    if (pBar->SendMessage(TB_ISBUTTONHIDDEN, nID))
        return;
    CDC* pDC = CDC::FromHandle(pDraw->nmcd.hdc);
    // Item notifications carry the command ID, while TB_GETBUTTON and m_nCustomizedButtonIndex
    // work with positions.
    const int nIndex = static_cast<int>(pBar->SendMessage(TB_COMMANDTOINDEX, nID));
    const TBBUTTON button = GetButton(pBar, nIndex);
    if (pBar->IsDropDownArrow() && (button.fsStyle & TBSTYLE_DROPDOWN)) {
        const COLORREF clrBorder = GetArrowBorderColor(pBar, pDraw->nmcd.uItemState);
        if (clrBorder != kTKDefaultColor) {
            CRect rect(pDraw->nmcd.rc);
            // The arrow part is the right end of the button: with a right edge of 60 and an arrow
            // width of 13 the frame covers 47 to 60.
            rect.left = rect.right - pBar->GetDropDownArrowWidth();
            FrameWith(pDC, rect, clrBorder);
        }
    }
    if (nIndex == pBar->m_nCustomizedButtonIndex && !pBar->IsCustomButton(nIndex)) {
        CRect rect(pDraw->nmcd.rc);
        pBar->DrawSelectionFrame(pDC, &rect);
    }
}

void CTKToolbarSkinClassic::DrawMDIButtons(CDC* pDC, CTKMenuBar* pMenuBar)
{
    CWnd* pChild = nullptr;
    if (!HasMDIButtons(pMenuBar, &pChild))
        return;
    // The child's style decides which buttons look usable: without WS_MAXIMIZEBOX restore is drawn
    // inactive, and without WS_MINIMIZEBOX minimise is. Close has no such test.
    const DWORD dwChildStyle = pChild->GetStyle();
    struct CButton {
        CRect rect;
        UINT nState;
        int nPressedId;
    } buttons[] = {
        {pMenuBar->m_rectCloseBtn, DFCS_CAPTIONCLOSE, CTKMenuBar::kSysBtnClose},
        {pMenuBar->m_rectRestoreBtn,
         DFCS_CAPTIONRESTORE | ((dwChildStyle & WS_MAXIMIZEBOX) ? 0u : DFCS_INACTIVE), CTKMenuBar::kSysBtnRestore},
        {pMenuBar->m_rectMinimizeBtn,
         DFCS_CAPTIONMIN | ((dwChildStyle & WS_MINIMIZEBOX) ? 0u : DFCS_INACTIVE), CTKMenuBar::kSysBtnMinimize},
    };
    for (CButton& button : buttons) {
        // An empty rectangle means there is no place for the button, so it is skipped.
        if (button.rect.IsRectEmpty())
            continue;
        const UINT nPushed = pMenuBar->m_nPressedSysBtn == button.nPressedId ? DFCS_PUSHED : 0u;
        pDC->DrawFrameControl(&button.rect, DFC_CAPTION, button.nState | nPushed);
    }
}

// OnPrePaint fills no general background, so the control has to erase its own.
BOOL CTKToolbarSkinClassic::UseDefaultBackground()
{
    return TRUE;
}

// The combo box paints itself in the system's 3-D look.
void CTKToolbarSkinClassic::OnPaintComboBox(CComboBox* pComboBox)
{
    pComboBox->DefWindowProc(WM_PAINT, 0, 0);
}

// Nothing to add, as OnPaintComboBox already leaves the whole drawing to the control.
void CTKToolbarSkinClassic::DrawComboBox(CComboBox*)
{
}

// Empty as well: the hosted control keeps the border it draws itself.
void CTKToolbarSkinClassic::DrawControlFrame(CWnd*)
{
}
