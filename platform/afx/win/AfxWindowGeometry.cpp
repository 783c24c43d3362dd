/*
 * Brings a window's outer and client rectangles into one coordinate system by way of the screen,
 * so that comparing them shows whether there is a non-client area.
 */
#include "AfxWindowGeometry.h"

CRect AfxWindowRectInWindow(const CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    return rect;
}

CRect AfxClientRectInWindow(const CWnd* pWnd)
{
    CRect rectWindow;
    pWnd->GetWindowRect(&rectWindow);
    CRect rectClient;
    pWnd->GetClientRect(&rectClient);
    pWnd->ClientToScreen(&rectClient);
    // With the window at (100, 50) and its client area at screen (104, 73), the result starts at
    // (4, 23).
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    return rectClient;
}

BOOL AfxHasNonClientArea(const CWnd* pWnd)
{
    return AfxClientRectInWindow(pWnd) != AfxWindowRectInWindow(pWnd);
}
