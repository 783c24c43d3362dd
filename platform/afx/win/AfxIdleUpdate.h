#pragma once
// AfxSendIdleUpdate: the idle pass's command-state update (WM_IDLEUPDATECMDUI)
// of the main window and the windows under it whose state can have changed:
// the main window's bars and the active child frame with everything in it.
// A child frame behind the active one gets the update itself (its delayed
// layout, caption and menu) and so do its own bars, but the windows inside
// it, its view with the view's controls, are passed over: none of them
// takes the update, and their number grows with every window open. A window
// that comes forward is the active one at the next idle pass.
//
// AfxIdleActiveChild: no window is activated while the pass runs, so the
// MDI client's active child, and whether it is maximised, is asked once for
// the whole pass; the route of each of the bars' command updates, and the
// menu bar's look for a maximised child, take it from here instead of
// sending the client a message of their own (over a hundred in one pass).
//
// AfxIdleKeyToggled: the thread's keyboard state changes only as it reads
// input, never while the pass runs, so the toggle keys that the status
// bar's CAP, NUM and SCRL panes show are read in one question for the whole
// pass instead of one each (in Wine a call to its server each).
//
// AfxIdleFocus: the focus can leave a window whose messages pass the
// framework's procedure only with a WM_KILLFOCUS that the framework sees,
// so while it is on such a window it is asked once, not by each command
// that acts on the focused window (the edit boxes' Copy and Paste, the
// docked bars' active look) in every idle pass and at every move of the
// focus into or out of an edit box. A window of the framework that takes the
// focus is known to have it from its WM_SETFOCUS; a WM_KILLFOCUS drops what
// was known, and a focus on any other window (the system's plain edit
// boxes, another program's) is asked each time.

#include <windows.h>

class CWnd;

void AfxSendIdleUpdate(CWnd& mainWnd);

// The active child of hWndMDIClient as the running idle pass found it, in
// *phWndActive, and whether it is maximised, in *pbMaximized when given;
// FALSE outside the pass or for another client.
BOOL AfxIdleActiveChild(HWND hWndMDIClient, HWND* phWndActive, BOOL* pbMaximized = nullptr);

// Whether the key (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) is toggled on, as
// GetKeyState's low bit tells; in an idle pass from one read of the whole
// keyboard.
BOOL AfxIdleKeyToggled(int nVirtKey);

// The window with the keyboard focus, as GetFocus tells; from one question,
// or from the WM_SETFOCUS of a window of the framework, until the focus
// leaves that window.
HWND AfxIdleFocus();

// The framework's procedure saw the window take (bGained) or lose the
// focus. When it
// is an edit box, the main window is posted AfxEditFocusMovedMessage: the
// commands that act on an edit box with the focus (the Edit menu's) change
// their state with the move, and the main window can show it with what the
// move draws, before the screen is brought up to date, instead of at the
// next idle pass.
void AfxIdleFocusMoved(HWND hWnd, BOOL bGained);
UINT AfxEditFocusMovedMessage();
