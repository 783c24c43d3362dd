#pragma once
// Classes in this file: CTKBitmapMenuPopupWnd, a bitmap menu shown as a
// window of its own while the menu bar is customised: it paints the items
// through the menu, makes the clicked item current, opens an item's
// customisation menu and runs its commands.

#include "afxwin.h"

class CTKBitmapMenu;

class CTKBitmapMenuPopupWnd : public CWnd {
public:
    enum { kDragTimer = 412, kDragDelay = 200 };

    explicit CTKBitmapMenuPopupWnd(CTKBitmapMenu* pMenu) : m_pMenu(pMenu) {}

    // Re-measures the items and resizes the window to hold them.
    void RecalcLayout();
    CTKBitmapMenu* GetMenu() const { return m_pMenu; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnCustomizeCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsCustomizing() const;
    // Makes the item at point current (-1 outside every item).
    void SelectItemAt(CPoint point);
    void CreateMenuFont();

    CTKBitmapMenu* m_pMenu;
    CFont m_font;
    BOOL m_bDragTimer = FALSE;
};
