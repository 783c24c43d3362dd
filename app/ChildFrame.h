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
// restores it before destroying it.

#include "afxwin.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void ActivateFrame(int nCmdShow = -1) override;
    BOOL DestroyWindow() override;

protected:
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnUpdateUncoveredReports(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    bool m_bUncoveredUpdatePending = false;
    bool m_bDestroying = false;
};
