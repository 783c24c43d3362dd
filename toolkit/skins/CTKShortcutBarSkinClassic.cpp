/*
 * Draws the bar in system colours with solid fills and 3-D item frames, and leaves the headers to
 * the base class. The bar passed to the colour getters is ignored, so they work with a null bar.
 */
#include "CTKShortcutBarSkinClassic.h"

#include "CTKSHBListCtrl.h"
#include "CTKSystem.h"
#include "TKShortcutBarColors.h"

COLORREF CTKShortcutBarSkinClassic::GetBackgroundColor(CTKShortcutBar*)
{
    return CTKSystem::Current().GetSysColor(COLOR_BTNSHADOW);
}

COLORREF CTKShortcutBarSkinClassic::GetTextColor(CTKShortcutBar*)
{
    return CTKSystem::Current().GetSysColor(COLOR_CAPTIONTEXT);
}

// Shades of the list's background: sunk while pressed, raised while hot.
void CTKShortcutBarSkinClassic::DrawItemFrame(CDC* pDC, const CRect& rect, BOOL bHot, BOOL bPressed,
                                             CTKSHBListCtrl* pList)
{
    const COLORREF crBackground = pList->GetBkColor();
    // The same offsets, 64 and -128, that the base skin uses for header shades, so items and
    // headers have matching relief.
    const COLORREF crLight = UpdateColor(crBackground, 64);
    const COLORREF crDark = UpdateColor(crBackground, -128);
    // Pressed is tested first, so an item both hot and pressed looks sunk; one that is neither
    // gets no frame.
    if (bPressed)
        pDC->Draw3dRect(&rect, crDark, crLight);
    else if (bHot)
        pDC->Draw3dRect(&rect, crLight, crDark);
}

void CTKShortcutBarSkinClassic::FillBackground(CDC* pDC, const CRect& rect, CWnd* pWnd, BOOL bUseColor,
                                              COLORREF crColor)
{
    FillSolid(pDC, rect, pWnd, bUseColor, crColor);
}

int CTKShortcutBarSkinClassic::GetType() const
{
    return 0;
}
