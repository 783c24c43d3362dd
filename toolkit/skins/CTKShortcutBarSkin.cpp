#include "CTKShortcutBarSkin.h"

#include "CTKSystem.h"

void CTKShortcutBarSkin::DrawGroupHeader(LPDRAWITEMSTRUCT lpDrawItemStruct, CTKShortcutBar*)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    pDC->FillSolidRect(&lpDrawItemStruct->rcItem, CTKSystem::Current().GetSysColor(COLOR_BTNFACE));
}

int CTKShortcutBarSkin::GetType() const
{
    return 3;
}

void CTKShortcutBarSkin::DrawBackground(CTKShortcutBar*, CDC*)
{
}
