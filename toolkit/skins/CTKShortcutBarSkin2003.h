#pragma once
// Classes in this file: CTKShortcutBarSkin2003, the shortcut bar of the
// "Office 2003" look: gradient headers gathered at the bottom under a title
// band, gradient backgrounds that run on across the group lists.

#include "CTKShortcutBarSkinXP.h"

class CTKSkin2003;

class CTKShortcutBarSkin2003 : public CTKShortcutBarSkinXP {
public:
    static const int kTitleBandHeight = 25;

    explicit CTKShortcutBarSkin2003(CTKSkin2003* pSkin);

    void FillBackground(CDC* pDC, const CRect& rect, CWnd* pWnd, BOOL bUseColor, COLORREF crColor) override;
    int GetType() const override;
    void DrawBackground(CTKShortcutBar* pBar, CDC* pDC) override;
    void PaintGroupHeader(CDC* pDC, const CRect& rect, const CTKSHBHeaderInfo& info) override;

    // The title band across the top of rectClient with the expanded group's
    // caption in a large bold copy of lfHeader; then clipped out.
    void PaintTitleBand(CDC* pDC, const CRect& rectClient, const CString& sCaption, const LOGFONT& lfHeader);

protected:
    COLORREF SlotColor(CTKSHBHeaderLook::Slot2003 slot) const;

    CTKSkin2003* m_pSkin2003;
};
