/*
 * Lays out and paints a 24-pixel gradient caption for docked bars and colours the dock bars around
 * them. LayoutCaption stores the caption and button rectangles in the bar, and DrawCaption and
 * TitleSpace read them back, so layout has to come before painting. The caption rectangle keeps
 * its full length here, buttons included, and the title's space is worked out when it is drawn.
 * Dock bars are filled either in the dock-bar colour or as part of the frame's band.
 */
#include "CTKDockbarSkin2003.h"

#include "AfxWindowGeometry.h"
#include "CTKSizeControlBar.h"
#include "CTKSizeDockBar.h"
#include "CTKSkin2003.h"
#include "CTKToolbarSkin2003.h"

#include <algorithm>

namespace {

const int kCaptionThickness = 24;
// The close button within the caption-thick square at the caption's start.
const CRect kButtonInset(7, 7, 6, 6);
// Pixels between the close and the expand button.
const int kButtonGap = 3;
const int kLeftToRight = 0;
const int kTopToBottom = 1;

}  // namespace

// The pointer is kept but not owned, so the skin must outlive this object.
CTKDockbarSkin2003::CTKDockbarSkin2003(CTKSkin2003* pSkin) : CTKDockbarSkinXP(pSkin), m_pSkin2003(pSkin)
{
}

// --- geometry -------------------------------------------------------------

void CTKDockbarSkin2003::CalcClientRect(CTKSizeControlBar* pBar, LPRECT lpRect)
{
    // The five-pixel border comes on top of the caption: the client area starts 5 + 24 = 29 pixels
    // in, while LayoutCaption puts the caption at 2 to 26, which leaves three pixels between them.
    InsetClientRect(pBar, lpRect, kCaptionThickness);
}

void CTKDockbarSkin2003::LayoutCaption(CTKSizeControlBar* pBar)
{
    // Emptied before any return, because an empty rectangle is how the drawing code knows that a
    // button is absent.
    pBar->m_rectCloseButton.SetRectEmpty();
    pBar->m_rectExpandButton.SetRectEmpty();
    CRect rectCaption = AfxWindowRectInWindow(pBar);
    if (!HasCaption(pBar)) {
        rectCaption.DeflateRect(5, 5);
        pBar->m_rectCaption = rectCaption;
        return;
    }
    const BOOL bVertical = IsVerticalStrip(pBar);
    if (bVertical)
        rectCaption = CRect(rectCaption.left + 2, rectCaption.top, rectCaption.left + 2 + kCaptionThickness,
                            rectCaption.bottom);
    else
        rectCaption = CRect(rectCaption.left, rectCaption.top + 2, rectCaption.right,
                            rectCaption.top + 2 + kCaptionThickness);
    pBar->m_rectCaption = rectCaption;

    // The insets leave a button of 24 - 7 - 6 = 11 pixels a side. In a horizontal caption ending
    // at 200, the close button spans 183 to 194.
    CRect rectButton = ButtonSquare(rectCaption, bVertical, kCaptionThickness, 0);
    rectButton.DeflateRect(kButtonInset.left, kButtonInset.top, kButtonInset.right, kButtonInset.bottom);
    const DWORD dwStyle = pBar->GetSizeBarStyle();
    // Stays 0 without a close button, so the expand button then takes its place.
    int nOffset = 0;
    if (!(dwStyle & TKSBS_NOCLOSEBUTTON)) {
        pBar->m_rectCloseButton = rectButton;
        nOffset = kButtonGap + rectButton.Width();
    }
    if (!(dwStyle & TKSBS_NOEXPANDBUTTON)) {
        pBar->m_rectExpandButton = rectButton;
        // With both buttons the offset is 3 + 11 = 14, down a vertical strip or leftwards along a
        // horizontal one: next to a close button at 183 to 194, the expand button spans 169 to
        // 180.
        pBar->m_rectExpandButton.OffsetRect(bVertical ? 0 : -nOffset, bVertical ? nOffset : 0);
    }
}

// --- drawing ----------------------------------------------------------------

CRect CTKDockbarSkin2003::TitleSpace(CTKSizeControlBar* pBar, int nSpacing)
{
    CRect rect = pBar->m_rectCaption;
    for (const CRect* pButton : {&pBar->m_rectCloseButton, &pBar->m_rectExpandButton}) {
        // An empty rectangle has its edges at 0 and would pull the right edge of the title space
        // back to the caption's start or beyond.
        if (pButton->IsRectEmpty())
            continue;
        // Taking the outermost limit makes the order of the two buttons irrelevant.
        if (IsVerticalStrip(pBar))
            rect.top = std::max(rect.top, pButton->bottom + nSpacing);
        else
            rect.right = std::min(rect.right, pButton->left - nSpacing);
    }
    return rect;
}

void CTKDockbarSkin2003::DrawCaption(CDC* pDC, CTKSizeControlBar* pBar)
{
    if (!HasCaption(pBar))
        return;
    const BOOL bVertical = IsVerticalStrip(pBar);
    const CRect& rectCaption = pBar->m_rectCaption;
    m_pSkin2003->GradientFillRect(pDC, rectCaption, m_pSkin2003->GetCaptionLightColor(),
                                  m_pSkin2003->GetCaptionDarkColor(), bVertical ? kLeftToRight : kTopToBottom);
    CRect rectGripper = rectCaption;
    if (bVertical)
        rectGripper.DeflateRect(5, 5);
    else
        rectGripper.DeflateRect(6, 3);
    m_pSkin2003->DrawGripperDots(pDC, rectGripper, bVertical);
    // Drawn last, since the gradient would cover it. The text is kept clear of the buttons by
    // TitleSpace, and its colour depends on the caption style, not on whether the bar is active.
    DrawTitle(pDC, pBar, TitleSpace(pBar, m_nButtonSpacing), m_fontCaption,
              SysColor(IsSolidCaption(pBar) ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
}

void CTKDockbarSkin2003::DrawBackground(CDC* pDC, LPCRECT lpRect, CTKSizeControlBar*)
{
    pDC->FillSolidRect(lpRect, m_pSkin2003->GetDockbarBackgroundColor());
}

COLORREF CTKDockbarSkin2003::GetButtonBackground(CTKSizeControlBar*, BOOL& bInverted) const
{
    bInverted = FALSE;
    return SysColor(COLOR_BTNFACE);
}

COLORREF CTKDockbarSkin2003::GetSplitterColor() const
{
    return m_pSkin2003->GetDockbarBackgroundColor();
}

COLORREF CTKDockbarSkin2003::GetSplitterLineColor() const
{
    return m_pSkin2003->GetDockbarSeparatorColor();
}

// The dock bars continue the band of the frame's menu bar and toolbars.
void CTKDockbarSkin2003::FillDockBar(CDC* pDC, CTKSizeDockBar* pDockBar)
{
    CRect rectClient;
    pDockBar->GetClientRect(&rectClient);
    // FillFrameBand gets the window's left edge in the coordinates of the DC. If the client area
    // starts 2 pixels inside the window, that is -2; FillDockBarNonClient draws in window
    // coordinates and passes 0.
    const int xWindowInClient = -AfxClientRectInWindow(pDockBar).left;
    CTKToolbarSkin2003::FillFrameBand(m_pSkin2003, pDC, rectClient, pDockBar, xWindowInClient);
}

// A dock bar that holds a sizable bar shows the dock-bar colour around it;
// one of toolbars only continues the menu bar's band.
void CTKDockbarSkin2003::FillDockBarNonClient(CDC* pDC, const CRect& rectWindow, CTKSizeDockBar* pDockBar)
{
    if (pDockBar->GetOtherSizeBar(nullptr) != nullptr)
        pDC->FillSolidRect(&rectWindow, m_pSkin2003->GetDockbarBackgroundColor());
    else
        CTKToolbarSkin2003::FillFrameBand(m_pSkin2003, pDC, rectWindow, pDockBar, 0);
}
