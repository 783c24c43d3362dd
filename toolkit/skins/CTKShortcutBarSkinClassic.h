#pragma once
// Classes in this file: CTKShortcutBarSkinClassic, the shortcut bar of the
// "Classic" look: 3-D headers and item frames, solid fills.

#include "CTKShortcutBarSkin.h"

class CTKShortcutBarSkinClassic : public CTKShortcutBarSkin {
public:
    CTKShortcutBarSkinClassic() = default;

    COLORREF GetBackgroundColor(CTKShortcutBar* pBar) override;
    COLORREF GetTextColor(CTKShortcutBar* pBar) override;
    void DrawItemFrame(CDC* pDC, const CRect& rect, BOOL bHot, BOOL bPressed, CTKSHBListCtrl* pList) override;
    void FillBackground(CDC* pDC, const CRect& rect, CWnd* pWnd, BOOL bUseColor, COLORREF crColor) override;
    int GetType() const override;
};
