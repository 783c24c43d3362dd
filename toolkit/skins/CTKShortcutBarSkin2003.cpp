#include "CTKShortcutBarSkin2003.h"

#include "CTKSkin2003.h"

CTKShortcutBarSkin2003::CTKShortcutBarSkin2003(CTKSkin2003* pSkin) : CTKShortcutBarSkinXP(pSkin), m_pSkin2003(pSkin)
{
    m_bHeadersStacked = FALSE;
}

int CTKShortcutBarSkin2003::GetType() const
{
    return 2;
}
