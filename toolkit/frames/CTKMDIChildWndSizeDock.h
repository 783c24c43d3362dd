#pragma once
// Classes in this file: CTKMDIChildWndSizeDock, an MDI child frame that can
// dock itself with its view into a sizable bar of the main frame ("Dock
// window" in its system and context menus) and back. Docking works only in
// a size-dock MDI main frame (CTKMDIFrameWndSizeDock), which keeps a docked
// child as its active child.

#include "CTKSizeViewBar.h"

class CTKMDIChildWndSizeDock : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTKMDIChildWndSizeDock)
public:
    CTKMDIChildWndSizeDock();

    // The registered "_DOCK_MDICHILD_" message: the menu item and command
    // id of "Dock window", and the system command that toggles docking.
    static UINT GetDockCommandId();

// Operations
    // Docks the child into its view bar (bDock) or back. FALSE outside a
    // size-dock MDI frame, or when the view bar refused; the child is then
    // left as it was.
    BOOL DockWindow(BOOL bDock, DWORD dwDockSide, BOOL bBesideLast);
    void ToggleDocking();
    BOOL IsInSizeDockFrame() const;
    // The main frame's active child (a docked one counts), null when none
    // or its window is gone.
    CMDIChildWnd* GetActiveChild(BOOL* pbMaximized = nullptr) const;
    // Through the size-dock frame, which keeps a docked child as its active
    // child; elsewhere through the MDI client.
    void MDIActivate();
    // Nothing while docked.
    void MDIMaximize();
    void MDIRestore();

// Overridables
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    virtual void AddDockMenuItem(HMENU hMenu);
    virtual void AddSystemMenuItems(CMenu* pSysMenu);

// Attributes
    CTKSizeViewBar m_wndViewBar;
    BOOL m_bDocked = FALSE;
    CString m_strDockMenuText;
    DWORD m_dwDockSides = CBRS_ALIGN_ANY;
    BOOL m_bDestroying = FALSE;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnNcRButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    CMDIFrameWnd* GetMDIFrameOrMain() const;
    void ShowCreated(DWORD dwStyle);
    void TrackDockMenu(CPoint point);
    void ForgetActiveView();
};
