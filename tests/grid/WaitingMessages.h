#pragma once
// A helper of the grid's window tests.

#include <windows.h>

// What the message loop does before a user sees the screen again: the
// messages that wait are handled, the posted drawing of listed cells among
// them, then the paints.
inline void HandleWaitingMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}
