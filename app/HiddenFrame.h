#pragma once
// Classes in this file: CHiddenFrame, the frame of a project document's own
// view. It is never shown, so a project exists without a window of its own,
// and the user cannot close it: the project leaves the workspace only when
// it is deleted from the tree or the workspace closes, never with a window.

#include "afxwin.h"

class CHiddenFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CHiddenFrame)
public:
    CHiddenFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void ActivateFrame(int nCmdShow = -1) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    afx_msg void OnClose();
    afx_msg void OnWindowPosChanging(WINDOWPOS* pPos);

    DECLARE_MESSAGE_MAP()
};
