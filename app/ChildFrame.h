#pragma once
// Classes in this file: CChildFrame, the frame of every visible project
// window. It opens maximised while the user works with maximised windows and
// remembers the choice (the application's m_nWindowSize: 2 maximised, 0
// normal) whenever a window is maximised or restored. A window that leaves
// the maximised state uncovers the windows behind it: their reports are
// brought up to date (CReportView), once the messages of the change are
// handled: the MDI client that switches from one maximised window to the
// next restores the first one before it maximises the next, which uncovers
// nothing. A window on its way out is not laid out again when the MDI client
// restores it before destroying it. Nor is a window the MDI client restores,
// its redraw held, only to maximise another in front of it: nothing of it
// shows, and it keeps the layout of its maximised size until it is
// uncovered, shown or sized again (maximised again, it has that size). What
// the screen showed where it lay is not its picture: it is painted anew
// wherever it comes. A new window, made hidden at a size of its own, is laid
// out once it shows, at the size it shows at (maximised, most often).

#include "afxwin.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void ActivateFrame(int nCmdShow = -1) override;
    BOOL DestroyWindow() override;

    // A visible window that is not the active one while the active one is
    // maximised lies wholly behind it.
    static bool IsBehindMaximisedWindow(CMDIChildWnd* pFrame);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg LRESULT OnSetRedraw(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnUpdateUncoveredReports(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    void LayOutIfDeferred();
    void EndLayoutHeldUntilShown();

    bool m_bUncoveredUpdatePending = false;
    bool m_bDestroying = false;
    bool m_bRedrawHeld = false;
    bool m_bLayoutDeferred = false;
    bool m_bLayoutHeldUntilShown = false;
};
