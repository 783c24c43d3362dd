#pragma once
// AfxPostUnlessWaiting: posts a message that asks a window to bring itself
// up to date (a command-state update), unless the same message for the same
// window already waits in the thread's queue: the one waiting runs
// after every change made before it, so a second one would only repeat its
// work. Opening a workspace makes a hidden frame per project, and each frame
// made asks for the same updates.

#include <windows.h>

// The message goes without parameters. TRUE when it was posted or one of
// its kind waits.
BOOL AfxPostUnlessWaiting(HWND hWnd, UINT message);
