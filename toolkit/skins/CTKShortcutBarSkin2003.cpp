/*
 * Paints the shortcut bar with gradients: a title band on top, headers coloured by state, and a
 * background shared by the bar and its lists. The colours come from the CTKSkin2003 passed to the
 * constructor, except a few fixed blues and white, and its GradientFillCorners does the blending.
 * DrawBackground paints the band and then takes it out of the DC's clip region, so whatever is
 * painted later through the same DC leaves the band alone.
 */
#include "CTKShortcutBarSkin2003.h"

#include "CTKSHBListCtrl.h"
#include "CTKShortcutBar.h"
#include "CTKSkin2003.h"

namespace {

const COLORREF kHeaderLineColor = RGB(0, 45, 150);
const COLORREF kTitleTopColor = RGB(85, 131, 211);
const COLORREF kTitleBottomColor = RGB(3, 56, 147);
const int kHeader2003Indent = 6;

// The rectangle of the bar's client area as the list sees it, so that a
// list's gradient continues the bar's.
CRect BarAreaSeenFrom(CTKSHBListCtrl* pList)
{
    CTKShortcutBar* pBar = pList->GetBar();
    CRect rectBar;
    pBar->GetClientRect(&rectBar);
    // Turns the bar's corners into the list's coordinates. For a list 30 pixels below the bar's
    // top the result starts at -30, so the list shows the part of the gradient that belongs at its
    // place.
    pBar->MapWindowPoints(pList, &rectBar);
    return rectBar;
}

}  // namespace

// The same skin is kept twice: the base class sees it as a CTKSkinXP, while m_pSkin2003 gives
// access to the gradient functions. Neither pointer owns it, so the skin must outlive this object.
CTKShortcutBarSkin2003::CTKShortcutBarSkin2003(CTKSkin2003* pSkin) : CTKShortcutBarSkinXP(pSkin), m_pSkin2003(pSkin)
{
    m_bHeadersStacked = FALSE;
}

int CTKShortcutBarSkin2003::GetType() const
{
    return 2;
}

void CTKShortcutBarSkin2003::FillBackground(CDC* pDC, const CRect& rect, CWnd* pWnd, BOOL bUseColor,
                                           COLORREF crColor)
{
    // A colour asked for by the caller wins over the gradient and fills just rect, without the
    // shift to the origin that FillSolid makes for a list.
    if (bUseColor) {
        pDC->FillSolidRect(&rect, crColor);
        return;
    }
    CRect rectFill = rect;
    auto* pList = dynamic_cast<CTKSHBListCtrl*>(pWnd);
    // The fill is larger than the list; the DC's clipping keeps only the part that falls inside
    // it.
    if (pList != nullptr && pList->GetBar() != nullptr)
        rectFill = BarAreaSeenFrom(pList);
    const COLORREF crLight = m_pSkin2003->GetMenuGradientLightColor();
    const COLORREF crHalf = m_pSkin2003->GetHalfHighlightColor();
    // Only the top left corner is light; the other three share one colour, so the shading runs
    // diagonally.
    m_pSkin2003->GradientFillCorners(pDC, rectFill, crLight, crHalf, crHalf, crHalf);
}

COLORREF CTKShortcutBarSkin2003::SlotColor(CTKSHBHeaderLook::Slot2003 slot) const
{
    switch (slot) {
    case CTKSHBHeaderLook::slotDarkOrange:
        return m_pSkin2003->GetDarkOrangeColor();
    case CTKSHBHeaderLook::slotLightOrange:
        return m_pSkin2003->GetLightOrangeColor();
    case CTKSHBHeaderLook::slotHalfHighlight:
        return m_pSkin2003->GetHalfHighlightColor();
    default:
        return m_pSkin2003->GetMenuGradientLightColor();
    }
}

// A gradient in the colours of the header's state over a dark blue line,
// the image and the bold caption 6 pixels in.
void CTKShortcutBarSkin2003::PaintGroupHeader(CDC* pDC, const CRect& rectHeader, const CTKSHBHeaderInfo& info)
{
    CTKSHBHeaderLook::Slot2003 top = CTKSHBHeaderLook::slotMenuGradientLight;
    CTKSHBHeaderLook::Slot2003 bottom = CTKSHBHeaderLook::slotHalfHighlight;
    CTKSHBHeaderLook::Corners2003(info.state, top, bottom);
    // Both top corners share a colour and so do both bottom ones, which makes the gradient run
    // straight down.
    m_pSkin2003->GradientFillCorners(pDC, rectHeader, SlotColor(top), SlotColor(top), SlotColor(bottom),
                                     SlotColor(bottom));
    // Drawn after the gradient, which covers the bottom row too.
    pDC->FillSolidRect(rectHeader.left, rectHeader.bottom - 1, rectHeader.Width(), 1, kHeaderLineColor);

    CRect rectText = rectHeader;
    rectText.left += kHeader2003Indent;
    if (info.pImageList != nullptr && info.nImage >= 0) {
        DrawHeaderImage(pDC, info, CPoint(rectHeader.left + kHeader2003Indent, rectHeader.top + kHeader2003Indent));
        IMAGEINFO imageInfo = {};
        info.pImageList->GetImageInfo(info.nImage, &imageInfo);
        // The indent is added again as the gap after the image: with an image 16 wide the text
        // starts 6 + 16 + 6 = 28 pixels from the left edge.
        rectText.left += imageInfo.rcImage.right - imageInfo.rcImage.left + kHeader2003Indent;
    }
    rectText.OffsetRect(0, kHeader2003Indent);
    LOGFONT lf = info.lfHeader;
    // Here each caption is bold, whatever info.bBold says; the format in info.nFormat is likewise
    // not used and the text is set to the left.
    lf.lfWeight = CTKSHBHeaderLook::BoldWeight(lf.lfWeight);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(info.crText);
    pDC->DrawText(info.sCaption, &rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SelectObject(pOldFont);
    // Comes last so that the gradient and the caption do not cover the mark.
    DrawDropMark(pDC, rectHeader, info);
}

void CTKShortcutBarSkin2003::DrawBackground(CTKShortcutBar* pBar, CDC* pDC)
{
    CRect rectClient;
    pBar->GetClientRect(&rectClient);
    const HSHBGROUP hExpanded = pBar->GetExpandedGroup();
    LOGFONT lf = {};
    pBar->GetGroupHeaderFont(hExpanded, lf);
    // With no expanded group the caption is empty and PaintTitleBand draws the bare band.
    PaintTitleBand(pDC, rectClient, hExpanded != 0 ? pBar->GetGroupText(hExpanded) : CString(), lf);
}

void CTKShortcutBarSkin2003::PaintTitleBand(CDC* pDC, const CRect& rectClient, const CString& sCaption,
                                           const LOGFONT& lfHeader)
{
    const CRect rectBand(rectClient.left, rectClient.top, rectClient.right, rectClient.top + kTitleBandHeight);
    m_pSkin2003->GradientFillCorners(pDC, rectBand, kTitleTopColor, kTitleTopColor, kTitleBottomColor,
                                     kTitleBottomColor);
    if (!sCaption.IsEmpty()) {
        LOGFONT lf = lfHeader;
        // A positive height asks the font mapper for a cell height, so the line, internal leading
        // included, is about 22 units tall and fits the band of 25.
        lf.lfHeight = 22;
        lf.lfWeight = FW_BOLD;
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* pOldFont = pDC->SelectObject(&font);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(RGB(255, 255, 255));
        CRect rectText = rectBand;
        rectText.OffsetRect(6, 2);
        pDC->DrawText(sCaption, &rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        pDC->SelectObject(pOldFont);
    }
    // Must follow the band's own drawing. The exclusion stays on the DC until its clip region is
    // reset or restored.
    pDC->ExcludeClipRect(&rectBand);
}
