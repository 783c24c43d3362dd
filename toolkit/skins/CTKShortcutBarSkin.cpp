/*
 * Gathers what a group header shows into a CTKSHBHeaderInfo and paints the 3-D header from it.
 * DrawGroupHeader joins the two halves: HeaderInfoOf asks the bar, then the virtual
 * PaintGroupHeader draws, so a derived skin can replace the drawing and keep the gathering.
 * Painting needs no bar, only the info. The fill, image and drop mark helpers are shared with the
 * derived skins.
 */
#include "CTKShortcutBarSkin.h"

#include "CTKSHBListCtrl.h"
#include "CTKShortcutBar.h"
#include "TKShortcutBarColors.h"

namespace {

// Shades are offsets from the face colour, so a frame follows whatever colour the header has, the
// inverted one of a dragged header included.
COLORREF ShadeOf(CTKSHBHeaderLook::Shade shade, COLORREF crFace)
{
    switch (shade) {
    case CTKSHBHeaderLook::shadeLight:
        return UpdateColor(crFace, 64);
    case CTKSHBHeaderLook::shadeDark:
        return UpdateColor(crFace, -128);
    default:
        return crFace;
    }
}

// A 3-D frame on rect's edge, then rect shrinks inside it.
void DrawHeaderFrame(CDC* pDC, CRect& rect, const CTKSHBHeaderLook::Frame3D& frame, COLORREF crFace)
{
    pDC->Draw3dRect(&rect, ShadeOf(frame.topLeft, crFace), ShadeOf(frame.bottomRight, crFace));
    rect.DeflateRect(1, 1);
}

CTKSHBHeaderLook::Pressed PressedOf(HSHBGROUP hPressed, HSHBGROUP hGroup)
{
    // Tested first, so that no press at all is told apart from a press on another group.
    if (hPressed == 0)
        return CTKSHBHeaderLook::pressedNone;
    return hPressed == hGroup ? CTKSHBHeaderLook::pressedThis : CTKSHBHeaderLook::pressedOther;
}

}  // namespace

// The bar's state of the group, its colours, font and image.
CTKSHBHeaderInfo CTKShortcutBarSkin::HeaderInfoOf(CTKShortcutBar* pBar, HSHBGROUP hGroup)
{
    CTKSHBHeaderInfo info;
    const HSHBGROUP hExpanded = pBar->GetExpandedGroup();
    const HSHBGROUP hDragged = pBar->GetDraggedGroup();
    info.sCaption = pBar->GetGroupText(hGroup);
    info.pImageList = pBar->GetImageList();
    // The expanded group may show an image of its own; the index can be negative, which the
    // painters take as no image.
    info.nImage = hGroup == hExpanded ? pBar->GetGroupExpandedImage(hGroup) : pBar->GetGroupImage(hGroup);
    info.crBackground = pBar->GetGroupHeaderBkColor(hGroup);
    info.crText = pBar->GetGroupHeaderTextColor(hGroup);
    info.nFormat = pBar->GetGroupHeaderTextFormat(hGroup);
    pBar->GetGroupHeaderFont(hGroup, info.lfHeader);
    info.bBold = (pBar->GetBarStyle() & kSHBStyleBoldExpanded) != 0 && hGroup == hExpanded;
    info.state.bHotPressStyle = (pBar->GetBarStyle() & kSHBStyleHotHeaders) != 0;
    // The test against 0 keeps a handle of 0 from counting as dragged when no drag is going on.
    info.state.bDragged = hDragged != 0 && hGroup == hDragged;
    info.state.bDragImage = pBar->IsDrawingDragImage();
    info.state.bHot = hGroup == pBar->GetHotGroup();
    info.state.bExpanded = hGroup == hExpanded;
    info.state.nPressed = PressedOf(pBar->GetPressedGroup(), hGroup);
    // The dragged header is never its own target, so a header is not inverted and marked at the
    // same time.
    info.bDropTarget = hDragged != 0 && hGroup == pBar->GetDropTargetGroup() && hGroup != hDragged;
    // A lower order counts as above. Dragging group 5 onto group 2 sets this and the arrows point
    // up; onto group 7 it stays FALSE and they point down.
    info.bTargetAbove = info.bDropTarget && pBar->GetGroupOrder(hGroup) < pBar->GetGroupOrder(hDragged);
    return info;
}

void CTKShortcutBarSkin::DrawGroupHeader(LPDRAWITEMSTRUCT lpDrawItemStruct, CTKShortcutBar* pBar)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    // itemID carries the group's handle, not an index.
    PaintGroupHeader(pDC, lpDrawItemStruct->rcItem, HeaderInfoOf(pBar, static_cast<HSHBGROUP>(lpDrawItemStruct->itemID)));
}

// Two nested frames in shades of the header colour (inverted while the
// header is dragged), the face, then the image and the caption between
// margins of two spaces.
void CTKShortcutBarSkin::PaintGroupHeader(CDC* pDC, const CRect& rectHeader, const CTKSHBHeaderInfo& info)
{
    const COLORREF crFace = info.state.bDragged ? InvertColor(info.crBackground) : info.crBackground;
    CTKSHBHeaderLook::Frame3D outer = {};
    CTKSHBHeaderLook::Frame3D inner = {};
    CTKSHBHeaderLook::ClassicFrames(info.state, outer, inner);
    CRect rect = rectHeader;
    // Each call moves rect in by one pixel on every side, so the order decides which frame is
    // outermost and the face fill starts 2 pixels inside the header.
    DrawHeaderFrame(pDC, rect, outer, crFace);
    DrawHeaderFrame(pDC, rect, inner, crFace);
    pDC->FillSolidRect(&rect, crFace);

    // Measured before the caption's font is selected, so the margin depends on the font the DC
    // arrives with.
    const int nMargin = 2 * pDC->GetTextExtent(" ", 1).cx;
    rect.DeflateRect(nMargin, 0);
    if (info.pImageList != nullptr && info.nImage >= 0) {
        DrawHeaderImage(pDC, info, rect.TopLeft());
        IMAGEINFO imageInfo = {};
        info.pImageList->GetImageInfo(info.nImage, &imageInfo);
        // The caption starts right after the image, with no gap added between them.
        rect.left += imageInfo.rcImage.right - imageInfo.rcImage.left;
    }
    LOGFONT lf = info.lfHeader;
    if (info.bBold)
        lf.lfWeight = CTKSHBHeaderLook::BoldWeight(lf.lfWeight);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(info.state.bDragged ? InvertColor(info.crText) : info.crText);
    pDC->DrawText(info.sCaption, &rect, info.nFormat);
    // The font must leave the DC before the local CFont is destroyed, since GDI does not delete an
    // object that is still selected.
    pDC->SelectObject(pOldFont);
    // Drawn last and on the full header, because the frames and the face would cover it.
    DrawDropMark(pDC, rectHeader, info);
}

void CTKShortcutBarSkin::DrawHeaderImage(CDC* pDC, const CTKSHBHeaderInfo& info, CPoint point)
{
    // An index past the end of the image list draws nothing.
    if (info.pImageList != nullptr && info.nImage >= 0 && info.nImage < info.pImageList->GetImageCount())
        info.pImageList->Draw(pDC, info.nImage, point, ILD_TRANSPARENT);
}

void CTKShortcutBarSkin::DrawDropMark(CDC* pDC, const CRect& rect, const CTKSHBHeaderInfo& info)
{
    if (!info.bDropTarget)
        return;
    // The plain background colour is the right one to compare with, as the target is not the
    // dragged header and its face is therefore not inverted.
    const COLORREF crMark = CTKSHBHeaderLook::DropMarkColor(info.crBackground);
    CBrush brush(crMark);
    pDC->FrameRect(&rect, &brush);
    for (const CRect& rectLine : CTKSHBHeaderLook::DropArrowRects(rect, info.bTargetAbove != FALSE))
        pDC->FillSolidRect(&rectLine, crMark);
}

void CTKShortcutBarSkin::FillSolid(CDC* pDC, const CRect& rect, CWnd* pWnd, BOOL bUseColor, COLORREF crColor)
{
    CRect rectFill = rect;
    auto* pList = dynamic_cast<CTKSHBListCtrl*>(pWnd);
    // A list is filled from its own origin: a rect of 10, 40, 110, 90 becomes 0, 0, 100, 50.
    if (pList != nullptr)
        rectFill.OffsetRect(-rectFill.left, -rectFill.top);
    // A list leads to its bar; a window that is neither a list nor a bar leaves pBar null, and
    // that null goes on to GetBackgroundColor.
    CTKShortcutBar* pBar = pList != nullptr ? pList->GetBar() : dynamic_cast<CTKShortcutBar*>(pWnd);
    pDC->FillSolidRect(&rectFill, bUseColor ? crColor : GetBackgroundColor(pBar));
}

int CTKShortcutBarSkin::GetType() const
{
    return 3;
}

// Nothing is drawn behind the headers unless a derived skin overrides this.
void CTKShortcutBarSkin::DrawBackground(CTKShortcutBar*, CDC*)
{
}
