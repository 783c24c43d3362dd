#pragma once
// Classes in this file: CTKShortcutBarSkin2003, the shortcut bar of the
// "Office 2003" look: gradient headers gathered at the bottom under a title
// band, gradient backgrounds.

#include "CTKShortcutBarSkinXP.h"

class CTKSkin2003;

class CTKShortcutBarSkin2003 : public CTKShortcutBarSkinXP {
public:
    explicit CTKShortcutBarSkin2003(CTKSkin2003* pSkin);

    int GetType() const override;

protected:
    CTKSkin2003* m_pSkin2003;
};
