#pragma once
// Classes in this file: CTKSizeToolBar, a sizable docking bar whose client
// area is a customisable toolbar control. The buttons come from a table of
// command ids and a bitmap with one image per entry; a command's string
// resource gives the button's text and tip (after its newline) and its
// status prompt. The bar can be dragged by the toolbar's empty space. In a
// size dock bar it is laid out like a toolbar, not like a sizable bar.

#include "CTKSizeControlBar.h"

#include <vector>

class CTKSizeToolBar : public CTKSizeControlBar {
    DECLARE_DYNAMIC(CTKSizeToolBar)
public:
    static const UINT kToolBarID = 99;

    CTKSizeToolBar() = default;

    // The buttons the toolbar control gets when the bar is created: one per
    // command id, image i of the bitmap (0: none) for entry i. With a table
    // the user may rearrange the buttons.
    void SetButtons(const UINT* lpIDArray, int nIDCount, UINT nIDBitmap);

    CToolBarCtrl m_wndToolBar;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnSizedOrDocked(int cx, int cy, BOOL bFloating, int nFlags) override;

protected:
    // The button under a point of the toolbar's client area, the last one
    // first; separators do not count. -1 for none.
    int HitTestButton(CPoint point) const;
    // The part after the first newline of a command's string; FALSE when
    // the string or the newline is missing.
    static BOOL GetCommandTip(UINT nID, CString& sTip);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnGetButtonInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnQueryChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<UINT> m_arrButtonIDs;
    UINT m_nIDBitmap = 0;
};
