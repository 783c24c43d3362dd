/*
 * Peeks without removing, so a message already waiting stays queued and suffices.
 */
#include "AfxPostOnce.h"

BOOL AfxPostUnlessWaiting(HWND hWnd, UINT message)
{
    MSG msg;
    if (::PeekMessage(&msg, hWnd, message, message, PM_NOREMOVE | PM_NOYIELD))
        return TRUE;
    return ::PostMessage(hWnd, message, 0, 0);
}
