#pragma once
// What a thread of a win test program has up, printed for a report of a
// test that hangs or faults: whether it is in a menu's loop, its active,
// focus and capture windows, the window in front of its desktop and whose
// it is (its boxes wait for the user while another thread's is in front),
// and every top-level window it owns. Read
// without a message to the windows: the thread that owns them may be the
// one that hangs or faulted.

#include <windows.h>

#include <string>

void PrintThreadWindows(DWORD dwThreadId);

// Class, caption, place and state of a window, on one line.
std::string DescribeWindow(HWND hWnd);
