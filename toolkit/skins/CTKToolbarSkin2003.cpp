/*
 * Paints toolbars and menu bars with gradients where the XP skin it derives from uses flat fills;
 * the base's code for buttons and hosted combo boxes calls back into the overrides here. Docked
 * bars lay out one horizontal band from the frame's left edge, so the static band helpers turn
 * screen positions into coordinates of the DC they are given. An ordinary toolbar covers that band
 * with its own gradient across its thickness, while a docked menu bar shows the band itself.
 * Colours and gradient drawing come from the 2003 skin object, which has to outlive this one.
 */
#include "CTKToolbarSkin2003.h"

#include "CTKMenuBar.h"
#include "CTKSkin2003.h"

#include <algorithm>

namespace {

const int kToolbarSkin2003LeftToRight = 0;
const int kToolbarSkin2003TopToBottom = 1;
const COLORREF kSeparatorLight = RGB(255, 255, 255);

}  // namespace

// The same object goes to the XP base under its base type; the pointer kept here reaches the 2003
// colours and gradients without a cast.
CTKToolbarSkin2003::CTKToolbarSkin2003(CTKSkin2003* pSkin) : CTKToolbarSkinXP(pSkin), m_pSkin2003(pSkin)
{
}

void CTKToolbarSkin2003::DrawGripper(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar)
{
    if (pBar->GetBarStyle() & CBRS_FLOATING)
        return;
    static const CGripperShape kShape = {CRect(2, 6, 2, 5), CPoint(1, 0), CRect(3, 4, 7, 4), CPoint(0, 1), 2};
    m_pSkin2003->DrawGripperDots(pDC, PlaceGripper(*pRect, pBar, kShape), IsHorizontalBar(pBar));
}

void CTKToolbarSkin2003::FillMenuBarBand(const CTKSkin2003* pSkin, CDC* pDC, const CRect& rect, int x0, int nWidth)
{
    // This is x0 plus half of nWidth. With x0 = -6 and nWidth = 1920 it is (1920 - 12) / 2 = 954,
    // so the gradient covers -6 to 954 and the light colour 954 to 1914.
    const int xMiddle = (nWidth + 2 * x0) / 2;
    pSkin->GradientFillRect(pDC, CRect(x0, rect.top, xMiddle, rect.bottom), pSkin->GetMenuBarDarkColor(),
                            pSkin->GetMenuBarLightColor(), kToolbarSkin2003LeftToRight);
    pDC->FillSolidRect(CRect(xMiddle, rect.top, x0 + nWidth, rect.bottom), pSkin->GetMenuBarLightColor());
}

// Every bar of a frame starts its band at the frame's left edge and runs it
// at least a screen wide, so bars side by side continue one band.
void CTKToolbarSkin2003::FillFrameBand(const CTKSkin2003* pSkin, CDC* pDC, const CRect& rect, CWnd* pWnd,
                                       int xWindowInDC)
{
    CRect rectWindow;
    pWnd->GetWindowRect(&rectWindow);
    CRect rectFrame = rectWindow;
    if (CWnd* pFrame = pWnd->GetParentFrame())
        pFrame->GetWindowRect(&rectFrame);
    // SM_CXSCREEN measures the primary screen alone. A frame stretched wider than that needs its
    // own width, or the band would end before the frame does.
    const int nWidth = std::max(::GetSystemMetrics(SM_CXSCREEN), rectFrame.Width());
    // A frame at screen x 100 and a bar at 104 give -4 plus xWindowInDC, so the gradient begins
    // left of the bar and the bar shows its part of it.
    FillMenuBarBand(pSkin, pDC, rect, rectFrame.left - rectWindow.left + xWindowInDC, nWidth);
}

void CTKToolbarSkin2003::FillBarBand(CDC* pDC, const CRect& rect, int xBarInWindow, CTKCoolToolBar* pBar)
{
    // The same shift by two pixels as in FillBarSurface; if they differed, the band would jump
    // between a bar's edge and its client area.
    FillFrameBand(m_pSkin2003, pDC, rect, pBar, xBarInWindow - 2);
}

void CTKToolbarSkin2003::FillBarSurface(const CTKSkin2003* pSkin, CDC* pDC, const CRect& rect, CTKCoolToolBar* pBar,
                                        int xWindowInDC)
{
    if (pBar->IsFloating())
        pDC->FillSolidRect(&rect, pSkin->GetDockbarBackgroundColor());
    else
        FillFrameBand(pSkin, pDC, rect, pBar, xWindowInDC - 2);
}

void CTKToolbarSkin2003::DrawNonClientArea(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar)
{
    const CRect rect = *pRect;
    FillBarSurface(m_pSkin2003, pDC, rect, pBar, 0);
    if (dynamic_cast<CTKMenuBar*>(pBar) != nullptr)
        return;
    // The bar's own gradient inside, with the band's pixels kept in its
    // corners so that they look round.
    CRect rectInner = rect;
    rectInner.DeflateRect(2, 2);
    const POINT corners[] = {{rectInner.left, rectInner.top},
                             {rectInner.right - 1, rectInner.top},
                             {rectInner.left, rectInner.bottom - 1},
                             {rectInner.right - 1, rectInner.bottom - 1}};
    // The band's pixels have to be read before the gradient covers them. Right and bottom are
    // exclusive, hence the - 1 above: a 200 by 26 bar has its corners at x 2 and 197 and y 2 and
    // 23.
    COLORREF saved[4] = {};
    for (int i = 0; i < 4; ++i)
        saved[i] = pDC->GetPixel(corners[i].x, corners[i].y);
    const int nDirection = IsHorizontalBar(pBar) ? kToolbarSkin2003TopToBottom : kToolbarSkin2003LeftToRight;
    const COLORREF clrLight = m_pSkin2003->GetToolbarLightColor();
    const COLORREF clrDark = m_pSkin2003->GetToolbarDarkColor();
    m_pSkin2003->GradientFillRect(pDC, rectInner, clrLight, clrDark, nDirection);
    for (int i = 0; i < 4; ++i)
        pDC->SetPixel(corners[i].x, corners[i].y, saved[i]);
}

void CTKToolbarSkin2003::DrawSeparator(CDC* pDC, CRect* pRect, CTKCoolToolBar*)
{
    const CRect& r = *pRect;
    const COLORREF clr = m_pSkin2003->GetSeparatorColor();
    if (r.Width() >= r.Height()) {
        const int y = (r.top + r.bottom) / 2 - 1;
        pDC->FillSolidRect(r.left + 4, y, r.Width() - 8, 1, clr);
        pDC->FillSolidRect(r.left + 5, y + 1, r.Width() - 8, 1, kSeparatorLight);
    } else {
        // For a separator 8 wide and 22 high at (100, 0), x is 208 / 2 - 1 = 103: the dark line
        // covers rows 4 to 17 there, the light one rows 5 to 18 at x 104, which makes it look
        // engraved.
        const int x = (r.left + r.right) / 2 - 1;
        pDC->FillSolidRect(x, r.top + 4, 1, r.Height() - 8, clr);
        pDC->FillSolidRect(x + 1, r.top + 5, 1, r.Height() - 8, kSeparatorLight);
    }
}

void CTKToolbarSkin2003::DrawBackground(CDC* pDC, CTKCoolToolBar* pBar)
{
    CRect rectClient;
    pBar->GetClientRect(&rectClient);
    CRect rectWindow;
    pBar->GetWindowRect(&rectWindow);
    // In client coordinates the window starts at or left of zero. Spanning the whole window, not
    // just the client area, matches what FillControlSurround lays behind hosted controls.
    pBar->ScreenToClient(&rectWindow);
    if (dynamic_cast<CTKMenuBar*>(pBar) != nullptr) {
        FillBarBand(pDC, rectClient, rectWindow.left, pBar);
        return;
    }
    const int nDirection = IsHorizontalBar(pBar) ? kToolbarSkin2003TopToBottom : kToolbarSkin2003LeftToRight;
    m_pSkin2003->GradientFillRect(pDC, rectWindow, m_pSkin2003->GetToolbarLightColor(),
                                  m_pSkin2003->GetToolbarDarkColor(), nDirection);
}

// Left empty so that the gradient from DrawBackground stays visible; the base's flat fill would
// leave a plain patch behind dropped and pressed buttons.
void CTKToolbarSkin2003::FillBackgroundRect(CDC*, CRect*)
{
}

void CTKToolbarSkin2003::FillButtonBox(CDC* pDC, const CRect& rect, ButtonLook look)
{
    COLORREF clrFrom = m_pSkin2003->GetHotButtonLightColor();
    COLORREF clrTo = m_pSkin2003->GetHotButtonDarkColor();
    if (look == lookPressedHot) {
        // Dark first, the reverse of the hot and checked boxes, so a pressed button appears
        // sunken.
        clrFrom = m_pSkin2003->GetPressedButtonDarkColor();
        clrTo = m_pSkin2003->GetPressedButtonLightColor();
    } else if (look == lookChecked) {
        clrFrom = m_pSkin2003->GetCheckedButtonLightColor();
        clrTo = m_pSkin2003->GetCheckedButtonDarkColor();
    }
    m_pSkin2003->GradientFillRect(pDC, rect, clrFrom, clrTo, kToolbarSkin2003TopToBottom);
}

COLORREF CTKToolbarSkin2003::GetDisabledTextColor()
{
    return m_pSkin2003->GetDisabledTextColor();
}

// The bar's own gradient, laid over the whole hosting toolbar, so that it
// runs on behind the control without a seam.
void CTKToolbarSkin2003::FillControlSurround(CDC* pDC, const CRect& rect, const CPoint& ptOrigin, CWnd* pControl)
{
    CWnd* pParent = pControl->GetParent();
    CRect rectBar = rect;
    int nDirection = kToolbarSkin2003TopToBottom;
    if (pParent != nullptr) {
        pParent->GetWindowRect(&rectBar);
        // ptOrigin is the screen position of the DC's origin. A bar at (100, 50) around a control
        // at (300, 54) becomes a rectangle starting at (-200, -4), so the control gets the
        // matching slice of the gradient.
        rectBar.OffsetRect(-ptOrigin.x, -ptOrigin.y);
        auto* pBar = dynamic_cast<CTKCoolToolBar*>(pParent);
        if (pBar != nullptr && !IsHorizontalBar(pBar))
            nDirection = kToolbarSkin2003LeftToRight;
    }
    // The gradient is larger than the control, so it is clipped to rect. Restoring the DC removes
    // this clip but keeps any exclusion the caller had set, such as the edit field of a combo box.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rect);
    m_pSkin2003->GradientFillRect(pDC, rectBar, m_pSkin2003->GetToolbarLightColor(),
                                  m_pSkin2003->GetToolbarDarkColor(), nDirection);
    pDC->RestoreDC(nSaved);
}
