#pragma once
// AfxWindowRectInWindow and AfxClientRectInWindow: the rectangles a
// window's non-client area is painted in, relative to the window's
// top-left corner, as its window DC has them; AfxHasNonClientArea.

#include "CWnd.h"

// The whole window at (0, 0).
CRect AfxWindowRectInWindow(const CWnd* pWnd);
// The client area within the window.
CRect AfxClientRectInWindow(const CWnd* pWnd);
// Whether any of the window lies outside its client area.
BOOL AfxHasNonClientArea(const CWnd* pWnd);
