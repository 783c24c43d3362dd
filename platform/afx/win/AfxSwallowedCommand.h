#pragma once
// A menu or accelerator command whose update handler disables it is
// swallowed by the window it reaches (CWnd::OnCommand), as a click on a grey
// menu item does nothing; so is any command that reaches a window beneath a
// box, a dialog or a wait of the program (CModalState). Whoever needs to know that a command did not run
// (a test that sends a command and then checks what it did) watches here.

#include "AfxTypes.h"

#include <functional>

using AfxSwallowedCommandWatch = std::function<void(HWND hWnd, UINT nID)>;

// The watch before, which the caller puts back when its watching ends; an
// empty watch watches nothing.
AfxSwallowedCommandWatch AfxSetSwallowedCommandWatch(AfxSwallowedCommandWatch watch);

// Called by the window that swallows the command.
void AfxNoteSwallowedCommand(HWND hWnd, UINT nID);
