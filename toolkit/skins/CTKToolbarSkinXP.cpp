/*
 * Takes over the whole painting of a toolbar: at the prepaint stage the invalid part of the bar is
 * composed in a memory bitmap and copied out, and the control is told to draw nothing. For a
 * button, its state is first reduced to one look, which then selects the box behind it, the text
 * colour and the way the image is drawn. Background, box fill, disabled text colour and the area
 * around hosted controls go through overridable methods, so a derived look can replace the fills
 * and keep the layout. Hosted combo boxes and edits are painted outside that cycle, on their own
 * DCs, but use the same fills and border colour.
 */
#include "CTKToolbarSkinXP.h"

#include "AfxWindowGeometry.h"
#include "CTKMemoryBitmapDC.h"
#include "CTKMenuBar.h"
#include "CTKSkinXP.h"

#include <algorithm>

namespace {

const int kDropArrowPadding = 4;  // beside the arrow glyph in a drop-down part
const int kImageMargin = 3;
const int kListTextGap = 6;       // between a list button's image and its text
const UINT kTextFlags = DT_END_ELLIPSIS | DT_WORDBREAK;
const DWORD kShadowRop = 0x00B8074A;  // paints the brush where the mask is set
const UINT kFrameClose = 0;
const UINT kFrameMinimize = 1;
const UINT kFrameRestore = 3;

// Zeroed first, so a record the control does not fill has no style or state bits. nIndex is a
// position, not a command ID.
TBBUTTON ToolbarSkinXPGetButton(CTKCoolToolBar* pBar, int nIndex)
{
    TBBUTTON button = {};
    pBar->SendMessage(TB_GETBUTTON, nIndex, reinterpret_cast<LPARAM>(&button));
    return button;
}

CString GetButtonText(CTKCoolToolBar* pBar, const TBBUTTON& button, int nIndex)
{
    // Drop-down items of a menu bar without arrows take their text from the menu bar, by position;
    // other buttons are asked for by command ID.
    auto* pMenuBar = dynamic_cast<CTKMenuBar*>(pBar);
    if (pMenuBar != nullptr && (button.fsStyle & TBSTYLE_DROPDOWN) && !pBar->IsDropDownArrow())
        return pMenuBar->GetMenuItemText(nIndex);
    // The first call passes no buffer and returns just the length, without the terminator. A
    // missing text gives -1 and an empty one 0; both end as an empty string.
    const int nLength = static_cast<int>(pBar->SendMessage(TB_GETBUTTONTEXT, button.idCommand, 0));
    if (nLength <= 0)
        return CString();
    CString sText;
    pBar->SendMessage(TB_GETBUTTONTEXT, button.idCommand,
                      reinterpret_cast<LPARAM>(sText.GetBuffer(nLength + 1)));
    // Sets the string's length from the terminator the control wrote; the buffer must not be
    // touched after this.
    sText.ReleaseBuffer();
    return sText;
}

// The drop-down part's width: the arrow glyph of an 8-point symbol font.
int MeasureArrowPart(CDC* pDC, CFont* pArrowFont)
{
    CFont* pOld = pDC->SelectObject(pArrowFont);
    CRect rect(0, 0, 0, 0);
    // DT_CALCRECT measures without drawing, so a glyph 9 pixels wide makes a part of 13. The old
    // font has to go back before the caller's font object is destroyed.
    pDC->DrawText("6", 1, &rect, DT_CALCRECT | DT_SINGLELINE);
    pDC->SelectObject(pOld);
    return rect.Width() + kDropArrowPadding;
}

// Both conditions are needed: a drop-down button on a bar without the extended style has no
// separate arrow part and is drawn as one piece.
BOOL DrawsDropDownPart(const TBBUTTON& button, CTKCoolToolBar* pBar)
{
    return (button.fsStyle & TBSTYLE_DROPDOWN) &&
           (pBar->SendMessage(TB_GETEXTENDEDSTYLE) & TBSTYLE_EX_DRAWDDARROWS);
}

}  // namespace

// Colours are read through this pointer at paint time, so the skin object has to stay valid as
// long as this one paints.
CTKToolbarSkinXP::CTKToolbarSkinXP(CTKSkinXP* pSkin) : m_pSkin(pSkin)
{
}

// PaintBar fills the background in its bitmap; an erase by the control beforehand would show as
// flicker.
BOOL CTKToolbarSkinXP::UseDefaultBackground()
{
    return FALSE;
}

// Dotted lines, every second pixel, across the bar's start.
void CTKToolbarSkinXP::DrawGripper(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar)
{
    if (pBar->GetBarStyle() & CBRS_FLOATING)
        return;
    static const CGripperShape kShape = {CRect(2, 6, 2, 5), CPoint(0, 0), CRect(3, 4, 7, 4), CPoint(0, 0), 3};
    const CRect rect = PlaceGripper(*pRect, pBar, kShape);
    const COLORREF clrGripper = m_pSkin->GetGripperColor();
    if (IsHorizontalBar(pBar)) {
        // The end row is included: top 6 and bottom 20 give eight lines, on rows 6, 8 and so on to
        // 20.
        for (int y = rect.top; y <= rect.bottom; y += 2)
            pDC->FillSolidRect(rect.left, y, rect.Width(), 1, clrGripper);
    } else {
        for (int x = rect.left; x <= rect.right; x += 2)
            pDC->FillSolidRect(x, rect.top, 1, rect.Height(), clrGripper);
    }
}

void CTKToolbarSkinXP::DrawNonClientArea(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar)
{
    const COLORREF clrFace = CTKSkinXP::SysColor(COLOR_BTNFACE);
    const BOOL bMenuBar = dynamic_cast<CTKMenuBar*>(pBar) != nullptr;
    CRect rect = *pRect;
    // The toolbar colour goes down first, then two frames in the face colour cover its outer two
    // pixels. On a menu bar all of it is the face colour, so the frames and corners do not show.
    pDC->FillSolidRect(&rect, bMenuBar ? clrFace : m_pSkin->GetToolbarBackgroundColor());
    CBrush brushFace(clrFace);
    pDC->FrameRect(&rect, &brushFace);
    rect.DeflateRect(1, 1);
    pDC->FrameRect(&rect, &brushFace);
    // Round corners.
    rect.DeflateRect(1, 1);
    // Right and bottom are exclusive, so the last pixel inside is at - 1.
    pDC->SetPixel(rect.left, rect.top, clrFace);
    pDC->SetPixel(rect.right - 1, rect.top, clrFace);
    pDC->SetPixel(rect.left, rect.bottom - 1, clrFace);
    pDC->SetPixel(rect.right - 1, rect.bottom - 1, clrFace);
}

void CTKToolbarSkinXP::DrawSeparator(CDC* pDC, CRect* pRect, CTKCoolToolBar*)
{
    const CRect& r = *pRect;
    const COLORREF clr = m_pSkin->GetSeparatorColor();
    // The longer side gives the direction, and a square one counts as horizontal. A separator from
    // 100 to 108 that is taller than wide gets its line at 208 / 2 - 1 = 103.
    if (r.Width() >= r.Height())
        pDC->FillSolidRect(r.left, (r.top + r.bottom) / 2 - 1, r.Width(), 1, clr);
    else
        pDC->FillSolidRect((r.left + r.right) / 2 - 1, r.top, 1, r.Height(), clr);
}

void CTKToolbarSkinXP::DrawSelectionFrame(CDC* pDC, CRect* pRect, CTKCoolToolBar*)
{
    CBrush brush(CTKSkinXP::SysColor(COLOR_BTNTEXT));
    // Works on a copy, since the rectangle is shrunk for the second pixel of the frame and the
    // caller's must stay as it was.
    CRect rect = *pRect;
    pDC->FrameRect(&rect, &brush);
    rect.DeflateRect(1, 1);
    pDC->FrameRect(&rect, &brush);
}

void CTKToolbarSkinXP::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult, CTKCoolToolBar* pBar)
{
    if (!BeginCustomDraw(pNMHDR, pResult, pBar))
        return;
    auto* pDraw = reinterpret_cast<NMCUSTOMDRAW*>(pNMHDR);
    // The buttons were already drawn during the bar's prepaint, so the item stage has nothing left
    // to do but suppress the control's own drawing.
    if (pDraw->dwDrawStage == CDDS_ITEMPREPAINT) {
        *pResult = CDRF_SKIPDEFAULT;
        return;
    }
    if (pDraw->dwDrawStage != CDDS_PREPAINT) {
        *pResult = 0;
        return;
    }
    PaintBar(CDC::FromHandle(pDraw->hdc), pBar);
    // Wine's control draws the buttons after a prepaint that skips the
    // default all the same (a menu bar showed each text twice, a few pixels
    // apart); asked for each item, it skips the item when told to.
    *pResult = CDRF_SKIPDEFAULT | CDRF_NOTIFYITEMDRAW;
}

// The part of the bar to paint is composed off screen and copied in one
// piece, so buttons never flicker over their background. Only the buttons
// in that part are drawn: a button whose state changed repaints itself
// alone, not the bar.
void CTKToolbarSkinXP::PaintBar(CDC* pDC, CTKCoolToolBar* pBar)
{
    CRect rectClient;
    pBar->GetClientRect(&rectClient);
    CRect rectToPaint;
    // With nothing to paint the method leaves before Begin, so Begin and End stay paired.
    if (!CTKMemoryBitmapDC::PartToPaint(pDC, rectClient, rectToPaint))
        return;
    // The bitmap is drawn in the client coordinates of the bar: the item rectangles are used below
    // without any shift.
    CDC& dcMem = *m_canvas.Begin(pDC, rectToPaint);
    DrawBackground(&dcMem, pBar);

    const int nCount = static_cast<int>(pBar->SendMessage(TB_BUTTONCOUNT));
    for (int i = 0; i < nCount; ++i) {
        const TBBUTTON button = ToolbarSkinXPGetButton(pBar, i);
        if (button.fsState & TBSTATE_HIDDEN)
            continue;
        CRect rect;
        pBar->SendMessage(TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rect));
        if (!IsInPartToPaint(button, rect, rectToPaint))
            continue;
        if (!(button.fsStyle & TBSTYLE_SEP)) {
            DrawButton(&dcMem, button, rect, pBar, TRUE);
        } else if (button.fsState & TBSTATE_WRAP) {
            // A wrapping separator becomes a line across the bar between rows.
            CRect rectLine(rectClient.left, rect.bottom - rect.Width(), rectClient.right, rect.bottom);
            // A separator of width 8 whose bottom is at 30 gives a strip from row 22 to 30 over
            // the full client width. IsInPartToPaint repeats this calculation, so change both
            // together.
            pBar->DrawSeparator(&dcMem, &rectLine);
        } else if (rect.Height() > rect.Width()) {
            // A separator that is not taller than wide gets no line and stays a plain gap.
            pBar->DrawSeparator(&dcMem, &rect);
        }
        // Comes after the button so that the frame lies over it. Custom buttons are left out.
        if (i == pBar->m_nCustomizedButtonIndex && !pBar->IsCustomButton(i))
            pBar->DrawSelectionFrame(&dcMem, &rect);
    }
    // Last, so that no button covers the mark.
    DrawInsertMark(&dcMem, pBar);

    m_canvas.End(pDC, rectToPaint);
}

// A wrapping separator draws its line across the whole bar, below its own
// rectangle's row.
bool CTKToolbarSkinXP::IsInPartToPaint(const TBBUTTON& button, const CRect& rect, const CRect& rectToPaint)
{
    // Columns are ignored because the line spans the whole bar. Testing just the separator's own
    // rectangle would lose parts of the line when a distant piece of the same row is repainted.
    if ((button.fsStyle & TBSTYLE_SEP) && (button.fsState & TBSTATE_WRAP))
        return rect.bottom > rectToPaint.top && rect.bottom - rect.Width() < rectToPaint.bottom;
    CRect rectCommon;
    return rectCommon.IntersectRect(rect, rectToPaint) != FALSE;
}

// Where a dragged button would go: a 3-pixel strip at the near or far edge
// of the marked button.
void CTKToolbarSkinXP::DrawInsertMark(CDC* pDC, CTKCoolToolBar* pBar)
{
    // Starts as "no mark", so an unanswered message draws nothing.
    TBINSERTMARK mark = {-1, 0};
    pBar->SendMessage(TB_GETINSERTMARK, 0, reinterpret_cast<LPARAM>(&mark));
    if (mark.iButton == -1 || (mark.dwFlags != 0 && mark.dwFlags != TBIMHT_AFTER))
        return;
    CRect rect;
    pBar->SendMessage(TB_GETITEMRECT, mark.iButton, reinterpret_cast<LPARAM>(&rect));
    // For a button from 40 to 63 the strip is 60 to 63 after it and 40 to 43 before it.
    if (mark.dwFlags == TBIMHT_AFTER)
        rect.left = rect.right - 3;
    else
        rect.right = rect.left + 3;
    pDC->FillSolidRect(&rect, CTKSkinXP::SysColor(COLOR_BTNTEXT));
}

void CTKToolbarSkinXP::DrawBackground(CDC* pDC, CTKCoolToolBar* pBar)
{
    CRect rect;
    pBar->GetClientRect(&rect);
    // The menu bar blends into the frame's face colour, while a toolbar has a colour of its own
    // from the skin.
    const BOOL bMenuBar = dynamic_cast<CTKMenuBar*>(pBar) != nullptr;
    pDC->FillSolidRect(&rect, bMenuBar ? CTKSkinXP::SysColor(COLOR_BTNFACE) : m_pSkin->GetToolbarBackgroundColor());
}

// DrawButton uses this to clear the area behind dropped and pressed buttons. A look whose
// background is not one flat colour has to override it together with DrawBackground.
void CTKToolbarSkinXP::FillBackgroundRect(CDC* pDC, CRect* pRect)
{
    pDC->FillSolidRect(pRect, m_pSkin->GetToolbarBackgroundColor());
}

// Called for the pressed-hot, checked and hot looks, by DrawButton and for the drop button of a
// combo box. Anything other than the first two falls back to the hot colour.
void CTKToolbarSkinXP::FillButtonBox(CDC* pDC, const CRect& rect, ButtonLook look)
{
    const COLORREF clr = look == lookPressedHot ? m_pSkin->GetCheckedHotItemColor()
                         : look == lookChecked  ? m_pSkin->GetCheckedItemColor()
                                                : m_pSkin->GetHotItemColor();
    pDC->FillSolidRect(&rect, clr);
}

// Used for the text and the arrow; DrawButtonImage takes the grey of a disabled image from the
// skin directly.
COLORREF CTKToolbarSkinXP::GetDisabledTextColor()
{
    return CTKSkinXP::SysColor(COLOR_GRAYTEXT);
}

CTKToolbarSkinXP::ButtonLook CTKToolbarSkinXP::GetButtonLook(const TBBUTTON& button, int nIndex,
                                                             CTKCoolToolBar* pBar)
{
    const BOOL bChecked = (button.fsState & TBSTATE_CHECKED) != 0;
    const BOOL bPressed = (button.fsState & TBSTATE_PRESSED) != 0;
    const BOOL bDisabled = (button.fsState & TBSTATE_ENABLED) == 0;
    BOOL bHot = static_cast<int>(pBar->SendMessage(TB_GETHOTITEM)) == nIndex;
    // While a menu bar item is pressed, the active item of the menu bar counts as hot instead of
    // the control's hot item.
    if (auto* pMenuBar = dynamic_cast<CTKMenuBar*>(pBar); pMenuBar != nullptr && bPressed)
        bHot = pMenuBar->m_nActiveItem == nIndex;
    // Reading the look also clears the dropped ID, so one draw gets lookDropped and the next falls
    // back to the states below. Call this method once per drawing of a button and keep the result,
    // as DrawButton does.
    if (button.idCommand == pBar->m_nDroppedButtonID) {
        pBar->m_nDroppedButtonID = -1;
        return lookDropped;
    }
    // The order settles combined states: checked and hot gives lookPressedHot, checked alone
    // lookChecked, and pressed without hot reaches lookPressed. Disabled comes last, so a disabled
    // button that is checked still gets lookChecked.
    if ((bPressed || bChecked) && bHot)
        return lookPressedHot;
    if (bChecked)
        return lookChecked;
    if (bHot)
        return lookHot;
    if (bPressed)
        return lookPressed;
    return bDisabled ? lookDisabled : lookNormal;
}

void CTKToolbarSkinXP::DrawButton(CDC* pDC, const TBBUTTON& button, CRect rect, CTKCoolToolBar* pBar,
                                  BOOL bDrawBackground)
{
    const int nIndex = static_cast<int>(pBar->SendMessage(TB_COMMANDTOINDEX, button.idCommand));
    const ButtonLook look = GetButtonLook(button, nIndex, pBar);
    const BOOL bDropPart = DrawsDropDownPart(button, pBar);
    // Made only for a drop-down part: made and dropped for every button
    // drawn, it took about a quarter of the button's drawing.
    CFont fontArrow;
    if (bDropPart)
        fontArrow.CreatePointFont(80, "Marlett");
    const int cxDropPart = bDropPart ? MeasureArrowPart(pDC, &fontArrow) : 0;
    // Without a drop part the width is 0 and this rectangle is empty at the right edge.
    const CRect rectDrop(rect.right - cxDropPart, rect.top, rect.right, rect.bottom);

    if (bDrawBackground) {
        // Normal and disabled buttons match none of these branches and show the bar's background
        // as it is.
        if (look == lookDropped) {
            FillBackgroundRect(pDC, &rect);
        } else if (look == lookPressed) {
            CRect rectFill(rect.left, rect.top + 1, rect.right, rect.bottom - 1);
            FillBackgroundRect(pDC, &rectFill);
        } else if (look == lookPressedHot || look == lookChecked || look == lookHot) {
            CRect rectBox = rect;
            // The fill leaves the outermost pixel free for the border: a button from 0 to 24 is
            // filled from 1 to 23.
            rectBox.DeflateRect(1, 1);
            FillButtonBox(pDC, rectBox, look);
            CBrush brushBorder(m_pSkin->GetHotItemBorderColor());
            pDC->FrameRect(&rect, &brushBorder);
            if (bDropPart)
                pDC->FrameRect(&rectDrop, &brushBorder);
        }
    }

    // One colour serves both the arrow and the text. The light highlight text belongs to the
    // pressed-hot fill; a checked button without the cursor keeps the normal text colour.
    const COLORREF clrText = look == lookPressedHot ? CTKSkinXP::SysColor(COLOR_HIGHLIGHTTEXT)
                             : look == lookDisabled ? GetDisabledTextColor()
                                                    : CTKSkinXP::SysColor(COLOR_BTNTEXT);
    CRect rectContent = rect;
    if (bDropPart) {
        // Image and text are laid out in what remains left of the arrow, so they are not centred
        // under it.
        rectContent.right = rectDrop.left;
        CFont* pOldFont = pDC->SelectObject(&fontArrow);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        CRect rectGlyph = rectDrop;
        pDC->DrawText("6", 1, &rectGlyph, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nOldMode);
        pDC->SelectObject(pOldFont);
    }

    const CString sText = GetButtonText(pBar, button, nIndex);
    // Starts empty at the top left corner of the content. If there is no image it stays so, and
    // DrawButtonText, which places the text relative to it, needs no separate case.
    CRect rectImage(rectContent.left, rectContent.top, rectContent.left, rectContent.top);
    // Menu bars show no images. The test of iBitmap keeps out the negative values that stand for
    // no image or a callback, which are not positions in an image list.
    if (dynamic_cast<CTKMenuBar*>(pBar) == nullptr && button.iBitmap >= 0 &&
        GetImageRect(button, rectContent, !sText.IsEmpty(), pBar, &rectImage))
        DrawButtonImage(pDC, button, rectImage, look, pBar);
    if (!sText.IsEmpty())
        DrawButtonText(pDC, button, nIndex, rectContent, rectImage, clrText, pBar);
}

// Centred across the content; below its top margin when a text follows,
// else centred; a list button's image stands at the left, centred.
BOOL CTKToolbarSkinXP::GetImageRect(const TBBUTTON& button, const CRect& rectContent, BOOL bHasText,
                                    CTKCoolToolBar* pBar, CRect* pRect)
{
    const HIMAGELIST hImages = reinterpret_cast<HIMAGELIST>(pBar->SendMessage(TB_GETIMAGELIST));
    IMAGEINFO info = {};
    // On failure pRect is left untouched, which DrawButton relies on for a text without an image.
    if (hImages == nullptr || !ImageList_GetImageInfo(hImages, button.iBitmap, &info))
        return FALSE;
    const int cx = info.rcImage.right - info.rcImage.left;
    const int cy = info.rcImage.bottom - info.rcImage.top;
    // An image of 16 by 16 in a content area of 24 by 22 is placed 4 from the left and 3 from the
    // top. On a list button with text it stands 3 from the left instead.
    int x = rectContent.left + (rectContent.Width() - cx) / 2;
    int y = bHasText ? rectContent.top + kImageMargin : rectContent.top + (rectContent.Height() - cy) / 2;
    if ((pBar->GetStyle() & TBSTYLE_LIST) && bHasText) {
        x = rectContent.left + kImageMargin;
        y = rectContent.top + (rectContent.Height() - cy) / 2;
    }
    pRect->SetRect(x, y, x + cx, y + cy);
    return TRUE;
}

// A hot image stands out of its own shadow; a disabled one without a
// disabled list is drawn grey.
void CTKToolbarSkinXP::DrawButtonImage(CDC* pDC, const TBBUTTON& button, const CRect& rectImage,
                                       ButtonLook look, CTKCoolToolBar* pBar)
{
    const HIMAGELIST hImages = reinterpret_cast<HIMAGELIST>(pBar->SendMessage(TB_GETIMAGELIST));
    const int x = rectImage.left;
    const int y = rectImage.top;
    const int cx = rectImage.Width();
    const int cy = rectImage.Height();
    const HDC hDC = pDC->GetSafeHdc();
    // These looks use the raised image; pressed-hot and checked buttons fall through to the flat
    // image at the end.
    if (look == lookDropped || look == lookHot || look == lookPressed) {
        HIMAGELIST hHot = reinterpret_cast<HIMAGELIST>(pBar->SendMessage(TB_GETHOTIMAGELIST));
        // Without a hot list the normal images are raised instead.
        if (hHot == nullptr)
            hHot = hImages;
        CBrush brushShadow(CTKSkinXP::SysColor(COLOR_BTNSHADOW));
        // The raster operation paints with the brush selected into the DC, so it must be selected
        // before ImageList_DrawIndirect and put back before it is destroyed.
        CBrush* pOldBrush = pDC->SelectObject(&brushShadow);
        IMAGELISTDRAWPARAMS params = {};
        params.cbSize = sizeof(params);
        params.himl = hHot;
        params.i = button.iBitmap;
        params.hdcDst = hDC;
        // The shadow lies one pixel right and down and the image one pixel left and up, two apart.
        // The shadow is drawn first so that the image covers it.
        params.x = x + 1;
        params.y = y + 1;
        params.rgbBk = RGB(255, 255, 255);
        params.rgbFg = CLR_DEFAULT;
        params.fStyle = ILD_ROP | ILD_MASK;
        params.dwRop = kShadowRop;
        ImageList_DrawIndirect(&params);
        pDC->SelectObject(pOldBrush);
        // The bar may draw the image itself, but it is asked only when there is no separate hot
        // list. If it returns FALSE the image list draws.
        if (hHot != hImages || !pBar->DrawEnabledImage(hDC, button.iBitmap, x - 1, y - 1))
            ImageList_Draw(hHot, button.iBitmap, hDC, x - 1, y - 1, ILD_TRANSPARENT);
        return;
    }
    if (look == lookDisabled) {
        // The bar gets the first chance here too, for instance with a disabled image of its own.
        if (pBar->DrawDisabledImage(hDC, button.iBitmap, x, y))
            return;
        // ImageList_GetIcon creates a new icon that belongs to the caller, so it has to be
        // destroyed after DrawState has drawn it in the grey brush.
        const HICON hIcon = ImageList_GetIcon(hImages, button.iBitmap, ILD_NORMAL);
        CBrush brushGrey(m_pSkin->GetDisabledTextColor());
        ::DrawState(hDC, brushGrey, nullptr, reinterpret_cast<LPARAM>(hIcon), 0, x, y, cx, cy,
                    DST_ICON | DSS_MONO);
        ::DestroyIcon(hIcon);
        return;
    }
    if (!pBar->DrawEnabledImage(hDC, button.iBitmap, x, y))
        ImageList_Draw(hImages, button.iBitmap, hDC, x, y, ILD_TRANSPARENT);
}

void CTKToolbarSkinXP::DrawButtonText(CDC* pDC, const TBBUTTON& button, int nIndex, const CRect& rectContent,
                                      const CRect& rectImage, COLORREF clrText, CTKCoolToolBar* pBar)
{
    const BOOL bList = (pBar->GetStyle() & TBSTYLE_LIST) != 0;
    UINT nFlags = kTextFlags | (bList ? DT_VCENTER : DT_CENTER);
    // DT_VCENTER works only together with DT_SINGLELINE, so the text of a list button is centred
    // vertically just when the bar allows one row.
    if (pBar->SendMessage(TB_GETTEXTROWS) == 1)
        nFlags |= DT_SINGLELINE;
    CRect rectText = rectContent;
    if (bList) {
        // With no image, rectImage ends at the left edge of the content, so the text starts 6
        // pixels in; with an image it starts 6 pixels after it.
        rectText.left = rectImage.right + kListTextGap;
        rectText.right = rectContent.right - kImageMargin;
    } else {
        rectText.DeflateRect(kImageMargin, kImageMargin);
        // The text begins below the image, but not above the margin: a content top of 0 and an
        // image ending at 19 give 19, and without an image 3.
        rectText.top = std::max(rectText.top, rectImage.bottom);
    }
    CFont* pFont = CFont::FromHandle(reinterpret_cast<HFONT>(pBar->SendMessage(WM_GETFONT)));
    // A bar without a font leaves the DC's current font in use. The null pointer then also tells
    // the end of the method that there is nothing to restore.
    CFont* pOldFont = pFont->GetSafeHandle() != nullptr ? pDC->SelectObject(pFont) : nullptr;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(GetButtonText(pBar, button, nIndex), &rectText, nFlags);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

void CTKToolbarSkinXP::DrawMDIButtons(CDC* pDC, CTKMenuBar* pMenuBar)
{
    CWnd* pChild = nullptr;
    if (!HasMDIButtons(pMenuBar, &pChild))
        return;
    // The rectangles are references into the menu bar, so the table is valid only during this
    // call.
    const struct {
        const CRect& rect;
        UINT nState;
    } buttons[] = {
        {pMenuBar->m_rectCloseBtn, kFrameClose},
        {pMenuBar->m_rectRestoreBtn, kFrameRestore},
        {pMenuBar->m_rectMinimizeBtn, kFrameMinimize},
    };
    for (const auto& button : buttons) {
        // An empty rectangle means the button has no place on the bar.
        if (button.rect.IsRectEmpty())
            continue;
        m_pSkin->DrawFrameButton(pDC, button.rect, button.nState, FALSE, FALSE, CTKSkinXP::SysColor(COLOR_BTNFACE),
                                 pMenuBar, TRUE);
    }
}

// The control paints its text and list first; the skin then paints its
// flat frame and drop button over the control's 3-D ones.
void CTKToolbarSkinXP::OnPaintComboBox(CComboBox* pComboBox)
{
    pComboBox->DefWindowProc(WM_PAINT, 0, 0);
    CPaintDC dc(pComboBox);
    DrawComboBox(pComboBox);
}

// A flat colour needs neither the origin nor the control; they are passed for looks whose fill
// depends on where the control stands in the bar.
void CTKToolbarSkinXP::FillControlSurround(CDC* pDC, const CRect& rect, const CPoint&, CWnd*)
{
    pDC->FillSolidRect(&rect, m_pSkin->GetToolbarBackgroundColor());
}

// The edit field stays as the control drew it; around it the bar's colour,
// a window-coloured edge, and a flat drop button with a small arrow. While
// the list is dropped, or the control is under the cursor or has the focus,
// the field and the button get the hot border and the button the hot fill.
void CTKToolbarSkinXP::DrawComboBox(CComboBox* pComboBox)
{
    // A client DC is not limited to the update region, which the control's own painting has
    // already used up by the time OnPaintComboBox calls this. It also lets the method run outside
    // WM_PAINT.
    CClientDC dc(pComboBox);
    CRect rectClient;
    pComboBox->GetClientRect(&rectClient);
    CRect rectEdit = rectClient;
    // For a client area of 100 by 21 the field is 3 to 81 across and 3 to 18 down, and the button
    // 80 to 97 across and 2 to 19 down. The button's width thus follows the height of the control.
    rectEdit.DeflateRect(3, 3, rectClient.Height() - 2, 3);
    CRect rectButton = rectClient;
    rectButton.DeflateRect(2, 2, 3, 2);
    rectButton.left = rectEdit.Width() + 2;
    // Has to come before the first fill, or the text the control has just drawn would be painted
    // over.
    dc.ExcludeClipRect(&rectEdit);

    // The screen position of the DC's origin, from which a gradient look finds the control's place
    // in the bar.
    CPoint ptOrigin(0, 0);
    pComboBox->ClientToScreen(&ptOrigin);
    FillControlSurround(&dc, rectClient, ptOrigin, pComboBox);
    const COLORREF clrWindow = CTKSkinXP::SysColor(COLOR_WINDOW);
    // With the field excluded, one column at its left and one row at its top remain visible of
    // this fill.
    dc.FillSolidRect(CRect(rectEdit.left - 1, rectEdit.top - 1, rectEdit.right, rectEdit.bottom), clrWindow);
    CBrush brushWindow(clrWindow);
    dc.FrameRect(CRect(rectButton.left - 1, rectButton.top - 1, rectButton.right, rectButton.bottom), &brushWindow);

    const BOOL bDropped = pComboBox->GetDroppedState();
    // An open list counts as hot even when the cursor and the focus are elsewhere.
    const BOOL bHot = bDropped || IsControlHot(pComboBox);
    if (bHot) {
        CBrush brushBorder(m_pSkin->GetHotItemBorderColor());
        dc.FrameRect(CRect(rectEdit.left - 1, rectEdit.top - 1, rectEdit.right, rectEdit.bottom + 1), &brushBorder);
        // One pixel larger than rectButton at the top, right and bottom, so it covers the
        // window-coloured frame there; in the example above it is 80 to 98 by 1 to 20.
        const CRect rectHotButton(rectButton.left, rectButton.top - 1, rectButton.right + 1, rectButton.bottom + 1);
        // A dropped list looks like a pressed button, a hot control like a hot one.
        FillButtonBox(&dc, rectHotButton, bDropped ? lookPressedHot : lookHot);
        dc.FrameRect(&rectHotButton, &brushBorder);
    }
    const COLORREF clrArrow = CTKSkinXP::SysColor(bDropped ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    const CPoint ptCentre = rectButton.CenterPoint();
    // Three rows of 5, 3 and 1 pixels form the arrow. With the centre at (88, 10) they are 86 to
    // 90 on row 9, 87 to 89 on row 10 and 88 on row 11.
    dc.FillSolidRect(ptCentre.x - 2, ptCentre.y - 1, 5, 1, clrArrow);
    dc.FillSolidRect(ptCentre.x - 1, ptCentre.y, 3, 1, clrArrow);
    dc.FillSolidRect(ptCentre.x, ptCentre.y + 1, 1, 1, clrArrow);
}

// The non-client edge of a hosted control: the bar's colour, a
// window-coloured ring inside it and, while the control is hot, the hot
// border outside.
void CTKToolbarSkinXP::DrawControlFrame(CWnd* pWnd)
{
    CWindowDC dc(pWnd);
    CRect rectWindow;
    pWnd->GetWindowRect(&rectWindow);
    const CRect rectClient = AfxClientRectInWindow(pWnd);
    const CRect rectFrame = AfxWindowRectInWindow(pWnd);
    // A window DC also covers the client area, which is cut out here so that the control's content
    // survives the fill.
    dc.ExcludeClipRect(&rectClient);

    // Filling first also removes a hot border left from an earlier call, so the same method serves
    // for turning it on and off.
    FillControlSurround(&dc, rectFrame, rectWindow.TopLeft(), pWnd);
    CRect rectRing = rectFrame;
    // The ring sits one pixel in, leaving the outermost pixel to the surround or the hot border.
    rectRing.DeflateRect(1, 1);
    CBrush brushWindow(CTKSkinXP::SysColor(COLOR_WINDOW));
    dc.FrameRect(&rectRing, &brushWindow);
    if (IsControlHot(pWnd)) {
        CBrush brushBorder(m_pSkin->GetHotItemBorderColor());
        dc.FrameRect(&rectFrame, &brushBorder);
    }
}
