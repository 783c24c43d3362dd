/*
 * Supplies the Classic skin by filling each part slot inherited from CTKSkin in the constructor,
 * with part skins that are given no pointer back to the skin.
 */
#include "CTKSkinClassic.h"

#include "CTKMenuSkinClassic.h"
#include "CTKFrameSkinClassic.h"
#include "CTKDockbarSkinClassic.h"
#include "CTKMiniFrameSkinClassic.h"
#include "CTKStatusbarSkinClassic.h"
#include "CTKTabSkinClassic.h"
#include "CTKToolbarSkinClassic.h"
#include "CTKShortcutBarSkinClassic.h"

const char CTKSkinClassic::kName[] = "Classic";

CTKSkinClassic::CTKSkinClassic() : CTKSkin(kName)
{
    m_pToolbarSkin = std::make_unique<CTKToolbarSkinClassic>();
    m_pMenuBarToolbarSkin = std::make_unique<CTKToolbarSkinClassic>();
    m_pMenuSkin = std::make_unique<CTKMenuSkinClassic>();
    m_pTabSkin = std::make_unique<CTKTabSkinClassic>();
    m_pStatusbarSkin = std::make_unique<CTKStatusbarSkinClassic>();
    m_pFrameSkin = std::make_unique<CTKFrameSkinClassic>();
    m_pDockbarSkin = std::make_unique<CTKDockbarSkinClassic>();
    m_pMiniFrameSkin = std::make_unique<CTKMiniFrameSkinClassic>();
    m_pShortcutBarSkin = std::make_unique<CTKShortcutBarSkinClassic>();
}

int CTKSkinClassic::GetType() const
{
    // CTKSkinnedApp reads this number when the skin becomes current and keeps a copy, so it has to
    // stay constant for the life of the object.
    return 0;
}
