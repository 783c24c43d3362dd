#pragma once
// Classes in this file: CTKShadowedItemWnd, the window that covers a
// menu-bar button while its menu is dropped, so that the button and the
// menu look like one piece with one shadow; the menu skin paints it over
// a copy of what the window covers, taken before the window shows.

#include "afxwin.h"

class CTKMenuBar;

class CTKShadowedItemWnd : public CWnd {
public:
    // The side of the button on which the menu opens.
    enum Side { sideBelow = 1, sideRight = 2, sideLeft = 4, sideAbove = 8 };

    CTKShadowedItemWnd(CTKMenuBar* pBar, int nButton, int nSide)
        : m_pBar(pBar), m_nButton(nButton), m_nSide(nSide) {}

    // Copies what rectScreen shows of pUnder's top-level window: the
    // window's background, and the screen its shadow darkens. A window has
    // no surface of its own before it is painted, and reading the screen
    // through it gives back what it shows itself.
    void CopyScreenBehind(CWnd* pUnder, const CRect& rectScreen);
    // The copy (window coordinates), or null when none was taken.
    CDC* GetScreenBehind();

    CTKMenuBar* m_pBar;
    int m_nButton;
    int m_nSide;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bmpBehind;  // before the DC: the DC lets go of it first
    CDC m_dcBehind;
    CSize m_sizeBehind;
};
