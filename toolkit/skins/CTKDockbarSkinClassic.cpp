/*
 * Draws docked bars in the system's 3D colours and holds the caption geometry that derived skins
 * build on. LayoutCaption cuts the button squares off the caption and stores what remains in the
 * bar; the drawing methods read those rectangles back, so layout must precede painting. Within a
 * caption, DrawTitle reports how much length the text took and GripperSpace leaves the rest to the
 * gripper bars. A vertical strip goes through the same steps with the axes exchanged, starting
 * from its bottom.
 */
#include "CTKDockbarSkinClassic.h"

#include "AfxWindowGeometry.h"
#include "CTKMemoryBitmapDC.h"
#include "CTKSizeControlBar.h"
#include "CTKSizeDockBar.h"
#include "CTKSplitterRect.h"
#include "CTKSystem.h"

#include <algorithm>

namespace {

const int kBorder = 5;
const int kDockbarSkinClassicCaptionThickness = 11;
const int kButtonSide = 11;
const int kTitleIndent = 6;
const int kGripperGap = 3;
const int kLeastGripperLength = 5;

// The caption font turned to read upwards along a vertical strip.
void MakeRotatedFont(const CFont& font, CFont& fontRotated)
{
    // Copying the description keeps face, size and weight, so just the direction differs.
    LOGFONT lf = {};
    font.GetLogFont(&lf);
    // Angles are in tenths of a degree, so 900 is a quarter turn counterclockwise. Both fields are
    // set alike because GDI's compatible graphics mode expects them to agree.
    lf.lfEscapement = 900;
    lf.lfOrientation = 900;
    fontRotated.CreateFontIndirect(&lf);
}

// The longest start of sText that fits nLength pixels, with "..." when cut.
CString FitText(CDC* pDC, const CString& sText, int nLength)
{
    if (pDC->GetTextExtent(sText).cx <= nLength)
        return sText;
    // Tries the longest cut first and keeps at least one character before the dots. If even that
    // is too wide the result is empty, which DrawTitle reports as no length used.
    for (int n = sText.GetLength() - 1; n > 0; --n) {
        CString sCut = sText.Left(n) + "...";
        if (pDC->GetTextExtent(sCut).cx <= nLength)
            return sCut;
    }
    return CString();
}

}  // namespace

CTKDockbarSkinClassic::CTKDockbarSkinClassic() : CTKDockbarSkinClassic(2)
{
    // Sizes are in tenths of a point: 10 points for the plain caption and 8 for the solid one. The
    // constructor that takes a spacing creates neither font, so a class built on it needs its own
    // fonts in place before a title is drawn.
    m_fontCaption.CreatePointFont(100, "Arial");
    m_fontSolidCaption.CreatePointFont(80, "Arial");
}

CTKDockbarSkinClassic::CTKDockbarSkinClassic(int nButtonSpacing) : m_nButtonSpacing(nButtonSpacing)
{
}

// --- geometry -------------------------------------------------------------

BOOL CTKDockbarSkinClassic::HasCaption(CTKSizeControlBar* pBar)
{
    // A floating bar sits in the framework's mini frame window, which has a caption of its own, so
    // none is drawn or given room here.
    return !(pBar->GetSizeBarStyle() & TKSBS_NOCAPTION) && !(pBar->GetBarStyle() & CBRS_FLOATING);
}

BOOL CTKDockbarSkinClassic::IsVerticalStrip(CTKSizeControlBar* pBar)
{
    // A horizontally oriented bar is docked at the top or bottom, and its caption then stands
    // upright at its left end.
    return (pBar->GetBarStyle() & CBRS_ORIENT_HORZ) != 0;
}

BOOL CTKDockbarSkinClassic::IsSolidCaption(CTKSizeControlBar* pBar)
{
    return (pBar->GetSizeBarStyle() & TKSBS_SOLIDCAPTION) != 0;
}

COLORREF CTKDockbarSkinClassic::SysColor(int nIndex)
{
    return CTKSystem::Current().GetSysColor(nIndex);
}

void CTKDockbarSkinClassic::InsetClientRect(CTKSizeControlBar* pBar, LPRECT lpRect, int nCaption)
{
    ::InflateRect(lpRect, -kBorder, -kBorder);
    // The border above is taken off in either case; a bar without a caption loses nothing more.
    if (!HasCaption(pBar))
        return;
    // The limit keeps the rectangle from turning inside out in a tiny window. At a width of 20 the
    // border leaves 5 to 15; a caption of 16 would move the left edge to 21, so it stops at 15 and
    // the client area is empty.
    if (IsVerticalStrip(pBar))
        lpRect->left = std::min(lpRect->left + nCaption, lpRect->right);
    else
        lpRect->top = std::min(lpRect->top + nCaption, lpRect->bottom);
}

void CTKDockbarSkinClassic::CalcClientRect(CTKSizeControlBar* pBar, LPRECT lpRect)
{
    // LayoutCaption places the caption at 5 to 16, and this total of 5 + 11 = 16 on top of the
    // border starts the client area at 21, five pixels behind it.
    InsetClientRect(pBar, lpRect, kBorder + kDockbarSkinClassicCaptionThickness);
}

CRect CTKDockbarSkinClassic::ButtonSquare(const CRect& rectCaption, BOOL bVertical, int nSide, int nOffset)
{
    // Buttons sit at the top of a vertical strip and at the right end of a horizontal one; nOffset
    // moves the square away from that end.
    if (bVertical)
        return CRect(rectCaption.left, rectCaption.top + nOffset, rectCaption.left + nSide,
                     rectCaption.top + nOffset + nSide);
    return CRect(rectCaption.right - nOffset - nSide, rectCaption.top, rectCaption.right - nOffset,
                 rectCaption.top + nSide);
}

void CTKDockbarSkinClassic::ShortenCaption(CRect& rectCaption, BOOL bVertical, int nLength)
{
    // Cuts at the end where ButtonSquare places its square, so the next square with offset 0 lands
    // beside the last.
    if (bVertical)
        rectCaption.top += nLength;
    else
        rectCaption.right -= nLength;
}

void CTKDockbarSkinClassic::LayoutCaption(CTKSizeControlBar* pBar)
{
    CRect rectCaption = AfxWindowRectInWindow(pBar);
    rectCaption.DeflateRect(kBorder, kBorder);
    pBar->m_rectCloseButton.SetRectEmpty();
    pBar->m_rectExpandButton.SetRectEmpty();
    if (!HasCaption(pBar)) {
        // Without a caption the whole area inside the border is stored.
        pBar->m_rectCaption = rectCaption;
        return;
    }
    const BOOL bVertical = IsVerticalStrip(pBar);
    // The strip gets its thickness before any button is placed, because the squares are measured
    // from its edges.
    if (bVertical)
        rectCaption.right = rectCaption.left + kDockbarSkinClassicCaptionThickness;
    else
        rectCaption.bottom = rectCaption.top + kDockbarSkinClassicCaptionThickness;
    const DWORD dwStyle = pBar->GetSizeBarStyle();
    if (!(dwStyle & TKSBS_NOCLOSEBUTTON)) {
        pBar->m_rectCloseButton = ButtonSquare(rectCaption, bVertical, kButtonSide, 0);
        // With a spacing of 2 and a horizontal caption ending at 195, the close button spans 184
        // to 195 and the caption shrinks by 13 to 182. The expand button then spans 171 to 182,
        // and the caption ends at 169.
        ShortenCaption(rectCaption, bVertical, kButtonSide + m_nButtonSpacing);
    }
    if (!(dwStyle & TKSBS_NOEXPANDBUTTON)) {
        pBar->m_rectExpandButton = ButtonSquare(rectCaption, bVertical, kButtonSide, 0);
        ShortenCaption(rectCaption, bVertical, kButtonSide + m_nButtonSpacing);
    }
    // Stored after the shortening, so title and grippers stay clear of the buttons without further
    // checks.
    pBar->m_rectCaption = rectCaption;
}

int CTKDockbarSkinClassic::GetButtonSpacing() const
{
    return m_nButtonSpacing;
}

// --- caption ----------------------------------------------------------------

BOOL CTKDockbarSkinClassic::HasTitle(CTKSizeControlBar* pBar, CString& sTitle)
{
    // sTitle is filled whatever the answer, so a caller must go by the return value and not by the
    // text.
    pBar->GetWindowText(sTitle);
    return !(pBar->GetSizeBarStyle() & TKSBS_NOCAPTIONTEXT) && !sTitle.IsEmpty();
}

int CTKDockbarSkinClassic::DrawTitle(CDC* pDC, CTKSizeControlBar* pBar, const CRect& rectCaption,
                                     CFont& font, COLORREF crText)
{
    CString sTitle;
    if (!HasTitle(pBar, sTitle))
        return 0;
    const BOOL bVertical = IsVerticalStrip(pBar);
    // Declared outside the branch because it must live as long as it is selected into the DC; the
    // old font is put back before it is destroyed.
    CFont fontRotated;
    if (bVertical)
        MakeRotatedFont(font, fontRotated);
    CFont* pOldFont = pDC->SelectObject(bVertical ? &fontRotated : &font);
    // Length runs along the strip, and the indent is taken off at the start alone.
    const int nLength = (bVertical ? rectCaption.Height() : rectCaption.Width()) - kTitleIndent;
    const CString sShown = FitText(pDC, sTitle, nLength);
    // The extent is measured as if the text were level, even with the turned font: cx is the
    // length along the strip and cy the height across it.
    const CSize sizeText = pDC->GetTextExtent(sShown);
    pDC->SetTextColor(crText);
    pDC->SetBkMode(TRANSPARENT);
    // Turned text runs upwards from its origin, so a vertical title starts near the bottom; cy
    // centres it across the strip.
    if (bVertical)
        pDC->TextOut(rectCaption.left + (rectCaption.Width() - sizeText.cy) / 2, rectCaption.bottom - kTitleIndent,
                     sShown);
    else
        pDC->TextOut(rectCaption.left + kTitleIndent, rectCaption.top + (rectCaption.Height() - sizeText.cy) / 2,
                     sShown);
    pDC->SelectObject(pOldFont);
    // The length used includes the indent, as GripperSpace counts from the start of the caption. A
    // title cut down to nothing gives 0, as if there were none.
    return sShown.IsEmpty() ? 0 : kTitleIndent + sizeText.cx;
}

CRect CTKDockbarSkinClassic::GripperSpace(const CRect& rectCaption, BOOL bVertical, int nUsed)
{
    CRect rect = rectCaption;
    // The gap applies just behind a title: in a caption of 100 with 56 used, 59 are skipped and 41
    // remain, while without a title the grippers get all 100.
    const int nSkip = nUsed > 0 ? nUsed + kGripperGap : 0;
    if (bVertical)
        rect.bottom -= nSkip;
    else
        rect.left += nSkip;
    // A remainder of 5 pixels or less, even a negative one, becomes an empty rectangle, which
    // DrawGripperBars skips.
    if ((bVertical ? rect.Height() : rect.Width()) <= kLeastGripperLength)
        rect.SetRectEmpty();
    return rect;
}

void CTKDockbarSkinClassic::DrawCaption(CDC* pDC, CTKSizeControlBar* pBar)
{
    if (!HasCaption(pBar))
        return;
    CRect rectCaption = pBar->m_rectCaption;
    const BOOL bActive = pBar->m_bActive;
    if (IsSolidCaption(pBar)) {
        // A solid caption fills its whole rectangle and has no gripper bars, so the length
        // returned by DrawTitle is not needed.
        pDC->FillSolidRect(&rectCaption, SysColor(bActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        DrawTitle(pDC, pBar, rectCaption, m_fontSolidCaption,
                  SysColor(bActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        return;
    }
    // Works on a copy, so the stored layout stays as it was. An inset of 2 on each side leaves 7
    // of the 11 pixels across, which is what the two gripper bars need: 3, a gap of 1, and 3.
    rectCaption.DeflateRect(2, 2);
    const int nUsed = DrawTitle(pDC, pBar, rectCaption, m_fontCaption,
                                SysColor(bActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    const BOOL bVertical = IsVerticalStrip(pBar);
    DrawGripperBars(pDC, GripperSpace(rectCaption, bVertical, nUsed), bVertical);
}

// A solid caption and a title take the system's active or inactive caption
// colours, after the focus; the gripper bars of a caption without a title
// (the tree's) look the same either way.
BOOL CTKDockbarSkinClassic::ShowsActiveCaption(CTKSizeControlBar* pBar)
{
    CString sTitle;
    // Has to agree with the cases in which DrawCaption chooses its colours by m_bActive. The text
    // fetched into sTitle is not used.
    return HasCaption(pBar) && (IsSolidCaption(pBar) || HasTitle(pBar, sTitle));
}

// Two raised bars, 3 pixels thick, the second 4 pixels further across.
void CTKDockbarSkinClassic::DrawGripperBars(CDC* pDC, const CRect& rectSpace, BOOL bVertical)
{
    if (rectSpace.IsRectEmpty())
        return;
    for (int nAcross = 0; nAcross <= 4; nAcross += 4) {
        CRect rect = bVertical ? CRect(rectSpace.left + nAcross, rectSpace.top, rectSpace.left + nAcross + 3,
                                       rectSpace.bottom)
                               : CRect(rectSpace.left, rectSpace.top + nAcross, rectSpace.right,
                                       rectSpace.top + nAcross + 3);
        pDC->Draw3dRect(&rect, SysColor(COLOR_BTNHIGHLIGHT), SysColor(COLOR_BTNSHADOW));
    }
}

// --- caption buttons --------------------------------------------------------

// Composed in a memory bitmap and copied in one piece, so the button does
// not flicker while the mouse moves over it.
void CTKDockbarSkinClassic::DrawCaptionGlyph(CDC* pDC, const CRect& rect, UINT nState)
{
    // An absent button has an empty rectangle, for which there is no bitmap to compose.
    if (rect.IsRectEmpty())
        return;
    CTKMemoryBitmapDC button(pDC, rect.Width(), rect.Height());
    // The memory bitmap starts at 0,0, so the glyph is drawn there and moved to its place by the
    // copy.
    CRect rectLocal(0, 0, rect.Width(), rect.Height());
    button.m_dc.DrawFrameControl(&rectLocal, DFC_CAPTION, nState);
    pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &button.m_dc, 0, 0, SRCCOPY);
}

void CTKDockbarSkinClassic::DrawCloseButton(CDC* pDC, CTKSizeControlBar* pBar)
{
    const BOOL bPressed = pBar->m_nPressedButton == TKSB_PRESSED_CLOSE;
    DrawCaptionGlyph(pDC, pBar->m_rectCloseButton, DFCS_CAPTIONCLOSE | (bPressed ? DFCS_PUSHED : 0));
}

void CTKDockbarSkinClassic::DrawExpandButton(CDC* pDC, CTKSizeControlBar* pBar)
{
    // The glyph shows what a click would do: minimize for an expanded bar, maximize otherwise. A
    // bar that cannot expand keeps its button, drawn as inactive.
    UINT nState = pBar->m_bExpanded ? DFCS_CAPTIONMIN : DFCS_CAPTIONMAX;
    if (!pBar->CanExpand())
        nState |= DFCS_INACTIVE;
    if (pBar->m_nPressedButton == TKSB_PRESSED_EXPAND)
        nState |= DFCS_PUSHED;
    DrawCaptionGlyph(pDC, pBar->m_rectExpandButton, nState);
}

// --- backgrounds, splitters, dock bar ---------------------------------------

void CTKDockbarSkinClassic::DrawBackground(CDC* pDC, LPCRECT lpRect, CTKSizeControlBar*)
{
    pDC->FillSolidRect(lpRect, SysColor(COLOR_BTNFACE));
}

void CTKDockbarSkinClassic::DrawSplitter(CDC* pDC, CTKSplitterRect* pSplitter, CTKSizeDockBar*)
{
    struct EtchedLine {
        int nOffset;  // from the near edge when positive, else from the far edge
        int nColor;
    };
    // Across a splitter from 100 to 108 the lines fall at 101, 102, 107 and 106. The other four
    // pixels are not painted here and keep what was beneath them.
    static const EtchedLine kLines[] = {{1, COLOR_BTNFACE}, {2, COLOR_BTNHIGHLIGHT}, {-1, COLOR_WINDOWFRAME},
                                        {-2, COLOR_BTNSHADOW}};
    const CRect& rect = pSplitter->m_rect;
    // A vertical strip is etched with columns as high as the splitter, any other type with rows as
    // wide as it.
    const BOOL bVertical = pSplitter->m_nType == CTKSplitterRect::kVerticalStrip;
    for (const EtchedLine& line : kLines) {
        const COLORREF cr = SysColor(line.nColor);
        if (bVertical) {
            const int x = line.nOffset > 0 ? rect.left + line.nOffset : rect.right + line.nOffset;
            pDC->FillSolidRect(x, rect.top, 1, rect.Height(), cr);
        } else {
            const int y = line.nOffset > 0 ? rect.top + line.nOffset : rect.bottom + line.nOffset;
            pDC->FillSolidRect(rect.left, y, rect.Width(), 1, cr);
        }
    }
}

// The framework's non-client painting has drawn the border already.
void CTKDockbarSkinClassic::DrawDockBarBorder(CTKSizeDockBar*)
{
}

void CTKDockbarSkinClassic::FillDockBar(CDC* pDC, CTKSizeDockBar* pDockBar)
{
    CRect rect;
    pDockBar->GetClientRect(&rect);
    pDC->FillSolidRect(&rect, SysColor(COLOR_BTNFACE));
}

COLORREF CTKDockbarSkinClassic::GetFrameColor()
{
    return SysColor(COLOR_WINDOWFRAME);
}
