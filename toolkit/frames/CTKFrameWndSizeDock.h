#pragma once
// Classes in this file: CTKFrameWndSizeDock, an SDI main frame whose
// sizable bars go with its window.

#include "afxwin.h"

class CTKFrameWndSizeDock : public CFrameWnd {
    DECLARE_DYNCREATE(CTKFrameWndSizeDock)
public:
    CTKFrameWndSizeDock() = default;

    int m_nQueryReply = 0;  // the answer to the size bars' immediate-drag query

protected:
    afx_msg void OnDestroy();
    afx_msg LRESULT OnQueryImmediateDrag(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
