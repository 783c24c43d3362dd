#pragma once
// Classes in this file: CTKMDIFrameWndSizeDock, an MDI main frame for
// dockable MDI children (CTKMDIChildWndSizeDock): a docked child counts as
// its active child and gets commands, help, title and menu first; closing
// the frame gives every docked view back to its child before the documents
// close; a sizable bar may float inside the MDI client as an MDI child
// (CTKMDIFloatWnd). The frame's sizable bars go with its window.

#include "afxwin.h"

class CTKMDIChildWndSizeDock;
class CTKSizeControlBar;

class CTKMDIFrameWndSizeDock : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CTKMDIFrameWndSizeDock)
public:
    CTKMDIFrameWndSizeDock() = default;

// Active child
    // The docked active child (never maximised), else the MDI client's
    // active child; null when its window is gone.
    CMDIChildWnd* GetActiveChild(BOOL* pbMaximized = nullptr) const;
    void SetActiveDockedChild(CTKMDIChildWndSizeDock* pChild);
    void MDIActivateChild(CMDIChildWnd* pChild);
    // Shows which child is active and makes its view the frame's.
    void RefreshChildActivation();
    static BOOL IsChildDocked(CWnd* pWnd);
    BOOL IsActiveChildMaximized() const;
    // Gives every docked child its view back, without showing the child.
    void UndockAllChildren();

// Bars floating as MDI children
    // Floats pBar in a CTKMDIFloatWnd whose top left is point (screen),
    // kept inside the MDI client.
    void FloatControlBarInMDIChild(CControlBar* pBar, CPoint point, DWORD dwStyle, BOOL bShow);
    // Moves pBar from its MDI float window into a floating mini frame at
    // the window's place.
    void UnFloatInMDIChild(CControlBar* pBar, CPoint point, DWORD dwStyle);

// Overridables
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CFrameWnd* GetActiveFrame() override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;

// Attributes
    CTKSizeControlBar* m_pActiveSizeBar = nullptr;  // the size bar holding the focus
    CTKMDIChildWndSizeDock* m_pActiveDockedChild = nullptr;
    BOOL m_bClosing = FALSE;  // the close sequence runs
    int m_nQueryReply = 0;    // the answer to the size bars' immediate-drag query

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    afx_msg LRESULT OnQueryImmediateDrag(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSizeBarCheck(UINT nID);
    afx_msg void OnWindowNew();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    void RefreshMDIMenu() const;
    BOOL CloseAsMainWindow();
    void ActivateChildView(CMDIChildWnd* pActive);
};
