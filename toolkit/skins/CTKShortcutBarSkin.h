#pragma once
// Classes in this file: CTKShortcutBarSkin, the part skin that draws the
// shortcut bar's group headers and background and the item frames of its
// group lists, and says whether the headers are stacked (each above its
// group's child area) or gathered at the bottom under a title band;
// CTKSHBHeaderInfo, what a header shows, gathered from the bar.

#include "afxwin.h"

#include "CTKSHBHeaderLook.h"
#include "ShortcutBarCodes.h"

class CTKShortcutBar;
class CTKSHBListCtrl;

struct CTKSHBHeaderInfo {
    CString sCaption;
    CImageList* pImageList = nullptr;
    int nImage = -1;
    COLORREF crBackground = 0;
    COLORREF crText = 0;
    UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    LOGFONT lfHeader = {};
    BOOL bBold = FALSE;  // the bold caption of the expanded group
    CTKSHBHeaderLook::HeaderState state;
    BOOL bDropTarget = FALSE;   // the target of a header drag
    BOOL bTargetAbove = FALSE;  // it lies above the dragged header
};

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
    // The header of the group lpDrawItemStruct->itemID, on its DC.
    virtual void DrawGroupHeader(LPDRAWITEMSTRUCT lpDrawItemStruct, CTKShortcutBar* pBar);
    // 0 classic, 1 "Office XP", 2 "Office 2003", 3 of no kind.
    virtual int GetType() const;
    virtual void DrawBackground(CTKShortcutBar* pBar, CDC* pDC);

    BOOL AreHeadersStacked() const { return m_bHeadersStacked; }
    // The header height of a group without one of its own: 18 pixels, 32
    // in the "Office 2003" look.
    int GetDefaultHeaderHeight() const { return GetType() == 2 ? 32 : 18; }

    // The header in rect: the classic 3-D header.
    virtual void PaintGroupHeader(CDC* pDC, const CRect& rect, const CTKSHBHeaderInfo& info);
    static CTKSHBHeaderInfo HeaderInfoOf(CTKShortcutBar* pBar, HSHBGROUP hGroup);

protected:
    // A solid fill of rect (at the origin of a group list) in crColor, or
    // in the skin's background colour.
    void FillSolid(CDC* pDC, const CRect& rect, CWnd* pWnd, BOOL bUseColor, COLORREF crColor);
    // The frame and arrows of a header that is a header drag's target.
    static void DrawDropMark(CDC* pDC, const CRect& rect, const CTKSHBHeaderInfo& info);
    static void DrawHeaderImage(CDC* pDC, const CTKSHBHeaderInfo& info, CPoint point);

    BOOL m_bHeadersStacked = TRUE;
};
