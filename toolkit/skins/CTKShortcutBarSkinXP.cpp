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

void CTKShortcutBarSkinXP::DrawItemFrame(CDC*, const CRect&, BOOL, BOOL, CTKSHBListCtrl*)
{
}

void CTKShortcutBarSkinXP::FillBackground(CDC* pDC, const CRect& rect, CWnd*, BOOL bUseColor, COLORREF crColor)
{
    pDC->FillSolidRect(&rect, bUseColor ? crColor : GetBackgroundColor(nullptr));
}

int CTKShortcutBarSkinXP::GetType() const
{
    return 1;
}
