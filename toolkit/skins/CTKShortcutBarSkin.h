#pragma once
// Classes in this file: CTKShortcutBarSkin, the part skin that draws the
// shortcut bar's group headers and background and the item frames of its
// group lists, and says whether the headers are stacked (each above its
// group's child area) or gathered at the bottom under a title band.

#include "afxwin.h"

class CTKShortcutBar;
class CTKSHBListCtrl;

class CTKShortcutBarSkin {
public:
    CTKShortcutBarSkin() = default;
    CTKShortcutBarSkin(const CTKShortcutBarSkin&) = delete;
    CTKShortcutBarSkin& operator=(const CTKShortcutBarSkin&) = delete;
    virtual ~CTKShortcutBarSkin() = default;

    virtual COLORREF GetBackgroundColor(CTKShortcutBar* pBar) = 0;
    virtual COLORREF GetTextColor(CTKShortcutBar* pBar) = 0;
    virtual void DrawItemFrame(CDC* pDC, const CRect& rect, BOOL bHot, BOOL bPressed, CTKSHBListCtrl* pList) = 0;
    // rect of pWnd (the bar or a group list), in crColor when bUseColor.
    virtual void FillBackground(CDC* pDC, const CRect& rect, CWnd* pWnd, BOOL bUseColor, COLORREF crColor) = 0;
    virtual void DrawGroupHeader(LPDRAWITEMSTRUCT lpDrawItemStruct, CTKShortcutBar* pBar);
    // 0 classic, 1 "Office XP", 2 "Office 2003", 3 of no kind.
    virtual int GetType() const;
    virtual void DrawBackground(CTKShortcutBar* pBar, CDC* pDC);

    BOOL AreHeadersStacked() const { return m_bHeadersStacked; }

protected:
    BOOL m_bHeadersStacked = TRUE;
};
