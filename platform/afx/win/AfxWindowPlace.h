#pragma once
// Functions in this file: AfxDeferWindowPlace, a child window's move added
// to a deferred set of moves only when the window is not there already.

#include <windows.h>

// Every layout places each bar and the project area again, mostly where
// they are. Under Wine each placement is a request to the window server and
// a round of position messages even when nothing moves, so a window that
// already lies at rect (its parent's client coordinates) is left out.
// Returns hdwp.
inline HDWP AfxDeferWindowPlace(HDWP hdwp, HWND hWnd, const RECT& rect)
{
    RECT rectNow = {};
    ::GetWindowRect(hWnd, &rectNow);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rectNow), 2);
    if (::EqualRect(&rectNow, &rect))
        return hdwp;
    return ::DeferWindowPos(hdwp, hWnd, nullptr, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, SWP_NOACTIVATE | SWP_NOZORDER);
}
