/*
 * Takes the bar's and the items' colours from a CTKSkinXP that it points to but does not own.
 * Fills go through the base class's FillSolid, and the 3-D header is inherited unchanged.
 */
#include "CTKShortcutBarSkinXP.h"

#include "CTKSkinXP.h"
#include "CTKSystem.h"

CTKShortcutBarSkinXP::CTKShortcutBarSkinXP(CTKSkinXP* pSkin) : m_pSkin(pSkin)
{
}

COLORREF CTKShortcutBarSkinXP::GetBackgroundColor(CTKShortcutBar*)
{
    return m_pSkin->GetToolbarBackgroundColor();
}

COLORREF CTKShortcutBarSkinXP::GetTextColor(CTKShortcutBar*)
{
    return CTKSystem::Current().GetSysColor(COLOR_WINDOWTEXT);
}

// A flat box in the skin's hot-item border colour, filled as a toolbar
// button of the same state.
void CTKShortcutBarSkinXP::DrawItemFrame(CDC* pDC, const CRect& rect, BOOL bHot, BOOL bPressed, CTKSHBListCtrl*)
{
    if (!bHot && !bPressed)
        return;
    // Three cases remain after the test above: hot and pressed together, hot alone, and otherwise
    // pressed alone.
    const COLORREF crFill = bHot && bPressed ? m_pSkin->GetCheckedHotItemColor()
                            : bHot          ? m_pSkin->GetHotItemColor()
                                            : m_pSkin->GetCheckedItemColor();
    pDC->FillSolidRect(&rect, crFill);
    CBrush brush(m_pSkin->GetHotItemBorderColor());
    // The border follows the fill, which covers the same rectangle and would hide it.
    pDC->FrameRect(&rect, &brush);
}

void CTKShortcutBarSkinXP::FillBackground(CDC* pDC, const CRect& rect, CWnd* pWnd, BOOL bUseColor, COLORREF crColor)
{
    FillSolid(pDC, rect, pWnd, bUseColor, crColor);
}

int CTKShortcutBarSkinXP::GetType() const
{
    return 1;
}
