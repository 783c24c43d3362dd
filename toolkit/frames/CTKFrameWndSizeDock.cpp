/*
 * Main frame of a single-document window that destroys its sizable bars before its own window
 * goes, and answers their drag query from a plain field.
 */
#include "CTKFrameWndSizeDock.h"

#include "CTKSizeControlBar.h"

IMPLEMENT_DYNCREATE(CTKFrameWndSizeDock, CFrameWnd)

BEGIN_MESSAGE_MAP(CTKFrameWndSizeDock, CFrameWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(TKSBM_QUERYIMMEDIATEDRAG, OnQueryImmediateDrag)
END_MESSAGE_MAP()

// The frame's sizable bars go before the frame.
void CTKFrameWndSizeDock::OnDestroy()
{
    CFrameWnd* pTopFrame = GetTopLevelFrame();
    // A frame inside another leaves the bars to the top one.
    if (pTopFrame == nullptr || pTopFrame == this)
        CTKSizeControlBar::DestroyBarsOfFrame(this);
    CFrameWnd::OnDestroy();
}

LRESULT CTKFrameWndSizeDock::OnQueryImmediateDrag(WPARAM, LPARAM)
{
    return m_nQueryReply;
}
