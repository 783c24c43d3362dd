#include "CTKShortcutBarSkinClassic.h"

#include "CTKSystem.h"

COLORREF CTKShortcutBarSkinClassic::GetBackgroundColor(CTKShortcutBar*)
{
    return CTKSystem::Current().GetSysColor(COLOR_BTNSHADOW);
}

COLORREF CTKShortcutBarSkinClassic::GetTextColor(CTKShortcutBar*)
{
    return CTKSystem::Current().GetSysColor(COLOR_CAPTIONTEXT);
}

void CTKShortcutBarSkinClassic::DrawItemFrame(CDC*, const CRect&, BOOL, BOOL, CTKSHBListCtrl*)
{
}

void CTKShortcutBarSkinClassic::FillBackground(CDC* pDC, const CRect& rect, CWnd*, BOOL bUseColor, COLORREF crColor)
{
    pDC->FillSolidRect(&rect, bUseColor ? crColor : GetBackgroundColor(nullptr));
}

int CTKShortcutBarSkinClassic::GetType() const
{
    return 0;
}
