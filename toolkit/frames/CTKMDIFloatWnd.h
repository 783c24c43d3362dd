#pragma once
// Classes in this file: CTKMDIFloatWnd, an MDI child frame that holds a
// floating control bar in its floating dock bar, so the bar floats inside
// the MDI client ("Float as MDI Window").

#include "CTKMDIChildWndSizeDock.h"

class CTKMDIFloatWnd : public CTKMDIChildWndSizeDock {
    DECLARE_DYNCREATE(CTKMDIFloatWnd)
public:
    CTKMDIFloatWnd();

    using CTKMDIChildWndSizeDock::Create;
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    void RecalcLayout(BOOL bNotify = TRUE) override;

    CDockBar m_wndDockBar;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);

    DECLARE_MESSAGE_MAP()

private:
    // The first bar of the dock bar, null for a multi-bar dock bar.
    CControlBar* GetSingleBar() const;
    void HideBarsAndActivateNext();

    BOOL m_bCreating = FALSE;  // no layout while the window is being made
};
