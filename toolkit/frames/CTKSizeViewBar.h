#pragma once
// Classes in this file: CTKSizeViewBar, the sizable bar that carries the
// view of a docked MDI child (CTKMDIChildWndSizeDock). Docked on an edge it
// holds the view in its wrapper window; floating it holds the view itself.

#include "CTKSizeBarWrapper.h"
#include "CTKSizeControlBar.h"

class CTKMDIChildWndSizeDock;

// Activation notice to a view bar: wParam the active flag, lParam who
// sends it (TKVBA_).
#define TKVBM_ACTIVATE 0x80B6
#define TKVBA_FRAME 1     // the bar's frame (or the view bar itself)
#define TKVBA_WRAPPER 2   // the wrapper window
#define TKVBA_FLOATING 3  // the floating frame

class CTKSizeViewBar : public CTKSizeControlBar {
    DECLARE_DYNAMIC(CTKSizeViewBar)
public:
    CTKSizeViewBar();

// Operations
    // Takes the child's active view into the bar and hides the child; the
    // bar is made on first use. FALSE, with the view left in the child,
    // when the child has no active view or the bar cannot be made.
    BOOL DockChild(CTKMDIChildWndSizeDock* pChild, DWORD dwDockSide, BOOL bBesideLast);
    // Gives the view back to the child; bShow shows the child again.
    BOOL UndockChild(BOOL bShow);
    // The view's document lets the child's frame close.
    BOOL CanClose();

// Overridables
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void OnSizedOrDocked(int cx, int cy, BOOL bFloating, int nFlags) override;

// Attributes
    CTKMDIChildWndSizeDock* m_pChildFrame = nullptr;
    CView* m_pView = nullptr;
    CTKSizeBarWrapper m_wndWrapper;
    BOOL m_bChildMaximized = FALSE;
    BOOL m_bDestroyed = FALSE;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg LRESULT OnActivateNotice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFillDockMenu(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();

    DECLARE_MESSAGE_MAP()

private:
    BOOL IsChildAlive() const;
    BOOL IsChildDocked() const;
    BOOL IsChildActive();
    BOOL CreateForChild(CTKMDIChildWndSizeDock* pChild);
    void HideActiveChild(CMDIFrameWnd* pFrame);
    void DockNewBar(CFrameWnd* pFrame, DWORD dwDockSide, BOOL bBesideLast);
    void ShowExistingBar(CFrameWnd* pFrame);
    CControlBar* LastOtherBar(CFrameWnd* pFrame) const;
    void FitViewToHolder();
};
