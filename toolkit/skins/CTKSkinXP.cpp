/*
 * Derives the flat look's colours from the system colours and draws masked pictures and caption
 * buttons. The getters take what SysColor returns, either as it is or passed through the blend and
 * adjust helpers, which limit every channel to a byte. DrawFrameButton gets its hover colours and
 * its background through virtual calls, so a derived skin can change them and keep the drawing
 * code. It composes in the mutable canvases, which all calls on one skin object share even though
 * the method is const, and puts the glyph in with DrawTransparentFrom.
 */
#include "CTKSkinXP.h"

#include "CTKFrameSkinXP.h"
#include "CTKDockbarSkinXP.h"
#include "CTKMiniFrameSkinXP.h"
#include "CTKMenuSkinXP.h"
#include "CTKStatusbarSkinXP.h"
#include "CTKSystem.h"
#include "CTKTabSkinXP.h"
#include "CTKToolbarSkinXP.h"
#include "CTKShortcutBarSkinXP.h"
#include "TKShortcutBarColors.h"

#include <algorithm>

namespace {

int Red(COLORREF c) { return GetRValue(c); }
int Green(COLORREF c) { return GetGValue(c); }
int Blue(COLORREF c) { return GetBValue(c); }

int ClampChannel(int n)
{
    // RGB keeps only the low byte of each channel, so an unclamped 230 + 38 = 268 would wrap round
    // to 12, turning a light colour dark.
    return std::clamp(n, 0, 255);
}

// The weights are single-precision; the sum is formed in double. Summed in
// single precision some blends come out one higher: the checked item's blue,
// 212 * 0.42 + 255 * 0.48 + 106 * 0.1, is 216.99999... in double and 217 in
// float. Double matches the colours the look was drawn with.
int BlendChannel(int n1, int n2, int n3, float w1, float w2, float w3)
{
    double dValue = n1 * static_cast<double>(w1) + n2 * static_cast<double>(w2) + n3 * static_cast<double>(w3);
    // The cast drops the fraction instead of rounding. White at 0.7f and a blue of 215 at 0.3f add
    // up to just under 243, because 0.7f lies slightly below 0.7, and give 242.
    return ClampChannel(static_cast<int>(dValue));
}

int ScaleChannel(int n, float f)
{
    return ClampChannel(static_cast<int>(n * static_cast<double>(f)));
}

}  // namespace

// CTKSkinnedApp compares this text exactly when it looks a skin up, and starts with it as the
// current name, so a changed spelling no longer matches callers that pass the old one.
const char CTKSkinXP::kName[] = "Office XP";

CTKSkinXP::CTKSkinXP() : CTKSkin(kName)
{
    // The parts receive this while the skin is still under construction: a virtual colour call
    // made from a part's constructor would reach the CTKSkinXP version, not that of a derived
    // skin.
    m_pToolbarSkin = std::make_unique<CTKToolbarSkinXP>(this);
    m_pMenuBarToolbarSkin = std::make_unique<CTKToolbarSkinXP>(this);
    m_pMenuSkin = std::make_unique<CTKMenuSkinXP>(this);
    m_pTabSkin = std::make_unique<CTKTabSkinXP>(this);
    m_pStatusbarSkin = std::make_unique<CTKStatusbarSkinXP>(this);
    m_pFrameSkin = std::make_unique<CTKFrameSkinXP>(this);
    m_pDockbarSkin = std::make_unique<CTKDockbarSkinXP>(this);
    m_pMiniFrameSkin = std::make_unique<CTKMiniFrameSkinXP>(this);
    m_pShortcutBarSkin = std::make_unique<CTKShortcutBarSkinXP>(this);
}

// The virtual base is made by the most derived skin, with that skin's name.
CTKSkinXP::CTKSkinXP(NoPartSkins) : CTKSkin("")
{
}

int CTKSkinXP::GetType() const
{
    // CTKSkin2003 declares no override, so it reports 1 as well.
    return 1;
}

COLORREF CTKSkinXP::BlendColors(COLORREF c1, COLORREF c2, COLORREF c3, float w1, float w2, float w3)
{
    return RGB(BlendChannel(Red(c1), Red(c2), Red(c3), w1, w2, w3),
               BlendChannel(Green(c1), Green(c2), Green(c3), w1, w2, w3),
               BlendChannel(Blue(c1), Blue(c2), Blue(c3), w1, w2, w3));
}

COLORREF CTKSkinXP::AdjustColor(COLORREF c, int dr, int dg, int db)
{
    return RGB(ClampChannel(Red(c) + dr), ClampChannel(Green(c) + dg), ClampChannel(Blue(c) + db));
}

COLORREF CTKSkinXP::ScaleColor(COLORREF c, float fr, float fg, float fb)
{
    return RGB(ScaleChannel(Red(c), fr), ScaleChannel(Green(c), fg), ScaleChannel(Blue(c), fb));
}

COLORREF CTKSkinXP::InvertColor(COLORREF c)
{
    // The :: is needed: without it the name would find this member first and the call would
    // recurse without end.
    return ::InvertColor(c);
}

COLORREF CTKSkinXP::GetLightButtonFaceColor()
{
    // A face channel of 212 becomes 254, while 240 would reach 288 and is held at 255, so light
    // faces can lose their tint.
    return ScaleColor(SysColor(COLOR_BTNFACE), 1.2f, 1.2f, 1.2f);
}

COLORREF CTKSkinXP::SysColor(int nIndex)
{
    return CTKSystem::Current().GetSysColor(nIndex);
}

COLORREF CTKSkinXP::HotItemColorXP()
{
    // The third colour has weight 0 and only fills the parameter. With a white window and a
    // highlight of RGB(0, 120, 215) the result is RGB(178, 214, 242).
    return BlendColors(SysColor(COLOR_WINDOW), SysColor(COLOR_HIGHLIGHT), 0, 0.7f, 0.3f, 0);
}

COLORREF CTKSkinXP::CheckedItemColorXP()
{
    return BlendColors(SysColor(COLOR_BTNFACE), SysColor(COLOR_WINDOW), SysColor(COLOR_HIGHLIGHT), 0.42f,
                       0.48f, 0.1f);
}

COLORREF CTKSkinXP::CheckedHotItemColorXP()
{
    // An even mix, darker than the plain hover colour when the highlight is darker than the
    // window: white and RGB(0, 120, 215) give RGB(127, 187, 235).
    return BlendColors(SysColor(COLOR_WINDOW), SysColor(COLOR_HIGHLIGHT), 0, 0.5f, 0.5f, 0);
}

COLORREF CTKSkinXP::SeparatorColorXP()
{
    return AdjustColor(SysColor(COLOR_BTNSHADOW), 38, 38, 38);
}

COLORREF CTKSkinXP::GetHotItemColor() const { return HotItemColorXP(); }
COLORREF CTKSkinXP::GetCheckedItemColor() const { return CheckedItemColorXP(); }
COLORREF CTKSkinXP::GetCheckedHotItemColor() const { return CheckedHotItemColorXP(); }
COLORREF CTKSkinXP::GetHotItemBorderColor() const { return SysColor(COLOR_HIGHLIGHT); }

COLORREF CTKSkinXP::GetMenuBackgroundColor() const
{
    // Mostly window colour: white with a face of RGB(212, 208, 200) gives RGB(248, 248, 247). The
    // toolbar background turns the balance towards the face and gives RGB(218, 215, 208).
    return BlendColors(SysColor(COLOR_WINDOW), SysColor(COLOR_BTNFACE), 0, 0.86f, 0.14f, 0);
}

COLORREF CTKSkinXP::GetMenuBorderColor() const { return SysColor(COLOR_BTNSHADOW); }

COLORREF CTKSkinXP::GetToolbarBackgroundColor() const
{
    return BlendColors(SysColor(COLOR_WINDOW), SysColor(COLOR_BTNFACE), 0, 0.16f, 0.84f, 0);
}

COLORREF CTKSkinXP::GetDockbarBackgroundColor() const { return SysColor(COLOR_BTNFACE); }

COLORREF CTKSkinXP::GetInactiveTabTextColor() const
{
    // The unequal steps take most from blue, so a neutral grey turns warmer: 128 in each channel
    // becomes RGB(120, 116, 106).
    return AdjustColor(SysColor(COLOR_GRAYTEXT), -8, -12, -22);
}

COLORREF CTKSkinXP::GetSeparatorColor() const { return SeparatorColorXP(); }
COLORREF CTKSkinXP::GetBorderColor() const { return SysColor(COLOR_BTNSHADOW); }

COLORREF CTKSkinXP::GetGripperColor() const
{
    return AdjustColor(SysColor(COLOR_BTNSHADOW), 32, 32, 32);
}

COLORREF CTKSkinXP::GetMiniFrameCaptionColor() const { return SysColor(COLOR_BTNSHADOW); }
COLORREF CTKSkinXP::GetMiniFrameCaptionTextColor() const { return SysColor(COLOR_CAPTIONTEXT); }

COLORREF CTKSkinXP::GetMiniFrameBorderColor() const
{
    return AdjustColor(SysColor(COLOR_BTNSHADOW), -9, -9, -9);
}

// The call is virtual, so a derived skin that overrides only the toolbar background changes this
// colour too.
COLORREF CTKSkinXP::GetMiniFrameBackgroundColor() const { return GetToolbarBackgroundColor(); }
COLORREF CTKSkinXP::GetDisabledTextColor() const { return SysColor(COLOR_GRAYTEXT); }
COLORREF CTKSkinXP::GetMenuDisabledColor() const { return GetSeparatorColor(); }

// The mask method: the bitmap XORed in, the mask ANDed, the bitmap XORed
// again leaves the target unchanged where the mask is white.
void CTKSkinXP::DrawTransparent(CBitmap* pBitmap, CDC* pDC, int x, int y, int cx, int cy,
                                COLORREF crTransparent)
{
    DrawTransparentStretched(pBitmap, pDC, CRect(x, y, x + cx, y + cy), CRect(0, 0, cx, cy), crTransparent);
}

void CTKSkinXP::DrawTransparentStretched(CBitmap* pBitmap, CDC* pDC, const CRect& rectTarget,
                                         const CRect& rectSource, COLORREF crTransparent)
{
    CDC imageDC;
    imageDC.CreateCompatibleDC(pDC);
    CBitmap* pOldImage = imageDC.SelectObject(pBitmap);
    DrawTransparentFrom(&imageDC, pDC, rectTarget, rectSource, crTransparent);
    // The bitmap belongs to the caller and GDI allows it in one DC at a time, so it is taken out
    // again before imageDC goes away.
    imageDC.SelectObject(pOldImage);
}

void CTKSkinXP::DrawTransparentFrom(CDC* pSourceDC, CDC* pDC, const CRect& rectTarget, const CRect& rectSource,
                                    COLORREF crTransparent)
{
    // The mask reaches from the source's origin to rectSource's right and bottom edges, not just
    // over its width and height, so rectSource addresses the same pixels in mask and picture.
    const int cx = rectSource.right;
    const int cy = rectSource.bottom;
    CDC maskDC;
    maskDC.CreateCompatibleDC(pDC);
    CBitmap mask;
    mask.CreateBitmap(cx, cy, 1, 1, nullptr);
    CBitmap* pOldMask = maskDC.SelectObject(&mask);
    // Copying colour to monochrome turns pixels of the source DC's background colour white and all
    // others black, so this setting is what picks out the transparent pixels.
    COLORREF crOldImageBk = pSourceDC->SetBkColor(crTransparent);
    maskDC.BitBlt(0, 0, cx, cy, pSourceDC, 0, 0, SRCCOPY);
    pSourceDC->SetBkColor(crOldImageBk);

    // Copying the monochrome mask to colour paints its black pixels in the text colour and its
    // white ones in the background colour. SRCAND needs pure black and white here, whatever
    // colours the caller had set.
    COLORREF crOldText = pDC->SetTextColor(RGB(0, 0, 0));
    COLORREF crOldBk = pDC->SetBkColor(RGB(255, 255, 255));
    // Whole pixels are dropped or repeated, so that the mask and the image
    // stay in step.
    const int nOldMode = pDC->SetStretchBltMode(COLORONCOLOR);
    const auto blit = [&](CDC* pSourceDC, DWORD dwRop) {
        pDC->StretchBlt(rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(), pSourceDC,
                        rectSource.left, rectSource.top, rectSource.Width(), rectSource.Height(), dwRop);
    };
    // For a target of 0x0F and a picture of 0x35 the first XOR gives 0x3A. Where the mask is
    // white, the last XOR brings back 0x0F; where it is black, the AND leaves 0 and the XOR yields
    // 0x35.
    blit(pSourceDC, SRCINVERT);
    blit(&maskDC, SRCAND);
    blit(pSourceDC, SRCINVERT);
    pDC->SetStretchBltMode(nOldMode);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBk);
    // The mask is declared after maskDC and so destroyed before it; a bitmap still selected in a
    // DC cannot be deleted.
    maskDC.SelectObject(pOldMask);
}

BOOL CTKSkinXP::FillFrameButtonBackground(CDC* pDC, const CRect& rectButton, const CRect&, COLORREF crBackground,
                                          CWnd*) const
{
    pDC->FillSolidRect(&rectButton, crBackground);
    return TRUE;
}

// Whether the pointer is in rect, given in pWnd's window coordinates.
BOOL CTKSkinXP::IsPointerIn(const CRect& rect, CWnd* pWnd)
{
    CPoint ptCursor = CTKSystem::Current().GetCursorPos();
    CRect rectWindow;
    pWnd->GetWindowRect(&rectWindow);
    // Moves the screen position to the window's corner, not its client area: a pointer at (310,
    // 205) over a window at (300, 200) becomes (10, 5). PtInRect leaves out the right and bottom
    // edges.
    ptCursor.Offset(-rectWindow.left, -rectWindow.top);
    return rect.PtInRect(ptCursor);
}

// The button is composed off screen and copied in one piece, so it does not
// flicker while the mouse moves over it.
void CTKSkinXP::DrawFrameButton(CDC* pDC, CRect rect, UINT nState, BOOL bOverlay, BOOL bActive,
                                COLORREF crBackground, CWnd* pWnd, BOOL bPointerMayBeOver) const
{
    // The overlay shade must be worked out before bOverlay clears bActive below, or every overlay
    // button would get the dark inactive shade.
    const int d = bActive ? 64 : -96;
    COLORREF crOverlay = AdjustColor(crBackground, d, d, d);
    if (bOverlay)
        bActive = FALSE;

    const BOOL bInside = bPointerMayBeOver && IsPointerIn(rect, pWnd);
    // Capture held while the pointer is inside counts as pressed. Only its presence is tested, not
    // which window holds it.
    const BOOL bCaptured = bInside && CTKSystem::Current().GetCapture() != nullptr;

    const int cx = rect.Width();
    const int cy = rect.Height();
    CRect rectLocal(0, 0, cx, cy);
    CTKKeptCanvas::CScope button(m_buttonCanvas, pDC, rectLocal);
    CDC* pButtonDC = button.DC();
    if (bInside && !bOverlay) {
        CBrush brush(bCaptured ? GetCheckedHotItemColor() : GetHotItemColor());
        CPen pen(PS_SOLID, 1, GetHotItemBorderColor());
        CBrush* pOldBrush = pButtonDC->SelectObject(&brush);
        CPen* pOldPen = pButtonDC->SelectObject(&pen);
        pButtonDC->Rectangle(&rectLocal);
        pButtonDC->SelectObject(pOldPen);
        pButtonDC->SelectObject(pOldBrush);
    } else if (!FillFrameButtonBackground(pButtonDC, rectLocal, rect, crBackground, pWnd)) {
        // Nothing has been copied to pDC yet, so a refused background leaves the target as it was.
        return;
    }

    CTKKeptCanvas::CScope glyph(m_glyphCanvas, pDC, CRect(0, 0, std::max(cx - 4, 1), std::max(cy - 4, 1)));
    // Shifted by two pixels so that the control's outer rim falls off the canvas: a 16 by 14
    // button has a 12 by 10 canvas and draws into (-2, -2, 14, 12).
    CRect rectGlyph(-2, -2, cx - 2, cy - 2);
    glyph.DC()->DrawFrameControl(&rectGlyph, DFC_CAPTION, nState | DFCS_FLAT);
    COLORREF crTransparent = SysColor(COLOR_BTNFACE);
    // The glyph is inverted when pressed, or when active and not hovered. The face colour around
    // it is inverted by the same step, so the transparent colour has to follow or the whole square
    // would be copied.
    if ((bInside && bCaptured) || (bActive && !bInside)) {
        glyph.DC()->PatBlt(0, 0, cx - 4, cy - 4, PATINVERT);
        crTransparent = InvertColor(crTransparent);
    }
    DrawTransparentFrom(glyph.DC(), pButtonDC, CRect(2, 2, cx - 2, cy - 2), CRect(0, 0, cx - 4, cy - 4),
                        crTransparent);

    if (!bOverlay) {
        pDC->BitBlt(rect.left, rect.top, cx, cy, pButtonDC, 0, 0, SRCCOPY);
        return;
    }
    CTKKeptCanvas::CScope overlay(m_overlayCanvas, pDC, rectLocal);
    overlay.DC()->FillSolidRect(&rectLocal, crOverlay);
    // Black is the transparent colour here, so a black glyph lets crOverlay show through and
    // appears in that shade, while the rest of the button covers the fill.
    DrawTransparentFrom(pButtonDC, overlay.DC(), rectLocal, rectLocal, RGB(0, 0, 0));
    pDC->BitBlt(rect.left, rect.top, cx, cy, overlay.DC(), 0, 0, SRCCOPY);
}
