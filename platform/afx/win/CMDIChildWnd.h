#pragma once
// Classes in this file: CMDIChildWnd, a frame inside the MDI client. It is
// made hidden and shown by ActivateFrame (maximised when asked or when the
// active child is); while active it puts its template's menu on the main
// frame.

#include "CFrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd() = default;

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CMDIFrameWnd* pParentWnd = nullptr,
                        CCreateContext* pContext = nullptr);
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();

// Overridables
    void ActivateFrame(int nCmdShow = -1) override;
    virtual void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt);
    BOOL DestroyWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HMENU m_hMenuShared = nullptr;  // the template's menu; the template owns it
    // The child was hidden while the MDI client had no other child to
    // activate: it stays the client's active child but counts as inactive.
    BOOL m_bPseudoInactive = FALSE;
    // How many icons the window was given (WM_SETICON): whoever shows its
    // icon asks for it again when this has moved.
    UINT m_nIconsGiven = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

private:
    void ShowActivation(BOOL bActivate, CWnd* pActivateWnd);
    void OnVisibilityChanged(BOOL bVisible);
    LRESULT SetTitleText(WPARAM wParam, LPARAM lParam);
    // The MDI client lists its visible children in the Window menu again.
    void RefreshWindowList();
    // The default place of a new child (x at CW_USEDEFAULT): the next step of
    // the cascade of the windows shown in the MDI client.
    static void PlaceInCascade(HWND hWndClient, CREATESTRUCT& cs);

    BOOL m_bCreateMaximized = FALSE;
};
