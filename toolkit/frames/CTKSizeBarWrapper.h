#pragma once
// Classes in this file: CTKSizeBarWrapper, the window inside a docked view
// bar that holds a docked MDI child's view. It covers the bar's client area
// and hands presses and activation on to the bar, so the view's caption and
// focus behave as the bar's own.

#include "afxwin.h"

class CTKSizeViewBar;

class CTKSizeBarWrapper : public CWnd {
public:
    CTKSizeBarWrapper() = default;

    // The class name of the wrapper's window.
    static constexpr const char* kClassName = "MDIChildWndDockWrapper";

// Operations
    BOOL CreateWrapper(CTKSizeViewBar* pViewBar);
    // Makes pView a child of the wrapper over the bar's client area; a
    // wrapper that cannot be made raises the memory exception.
    void WrapView(CTKSizeViewBar* pViewBar, CWnd* pView);
    // Gives the view back to the bar and hides the wrapper.
    void UnwrapView();

// Attributes
    CTKSizeViewBar* m_pViewBar = nullptr;
    CWnd* m_pView = nullptr;
    BOOL m_bDestroying = FALSE;

protected:
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();

    DECLARE_MESSAGE_MAP()

private:
    static BOOL RegisterWrapperClass();
    BOOL IsViewBarAlive() const;
};
