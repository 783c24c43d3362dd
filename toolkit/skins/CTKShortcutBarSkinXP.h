#pragma once
// Classes in this file: CTKShortcutBarSkinXP, the shortcut bar of the
// "Office XP" look: flat item boxes in the skin's highlight colours.

#include "CTKShortcutBarSkin.h"

class CTKSkinXP;

class CTKShortcutBarSkinXP : public CTKShortcutBarSkin {
public:
    explicit CTKShortcutBarSkinXP(CTKSkinXP* pSkin);

    COLORREF GetBackgroundColor(CTKShortcutBar* pBar) override;
    COLORREF GetTextColor(CTKShortcutBar* pBar) override;
    void DrawItemFrame(CDC* pDC, const CRect& rect, BOOL bHot, BOOL bPressed, CTKSHBListCtrl* pList) override;
    void FillBackground(CDC* pDC, const CRect& rect, CWnd* pWnd, BOOL bUseColor, COLORREF crColor) override;
    int GetType() const override;

protected:
    CTKSkinXP* m_pSkin;
};
