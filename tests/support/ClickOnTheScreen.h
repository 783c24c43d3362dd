#pragma once
// A left click of the mouse at a point of the screen, as the user gives it:
// it enters the system's input queue as the mouse driver's does, so the
// window under the point gets it the way a user's click reaches it (a
// disabled window, a caption or a menu bar included) and the thread's
// mouse hooks see it.

#include <windows.h>

void ClickOnTheScreen(POINT point);
