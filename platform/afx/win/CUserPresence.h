#pragma once
// Classes in this file: CUserPresence, the one rule for what the program
// brings up of its own accord: a box, a window or the keyboard comes to the
// front only while the user works in the program. The user is in the
// program when the keyboard is in one of its windows, and he is back the
// moment he presses a mouse button or a key on any of its windows (a
// disabled main window under a dialog, a caption, the menu bar): that
// press brings what waited for him and does nothing else. What the program
// has to say while he works in another one (at the end of a wait he may
// have left, a refusal that a call of another program met, a file such a
// call named that cannot be read) waits for his return, with the main
// window's taskbar button flashing; what a call of another program met is
// told after the call has its answer. The main window's status line says
// meanwhile that a message waits.
//
//     CUserPresence::MessageBoxWhenHere(IDS_LINK_FAILED, MB_OK);  // waits for him
//     CUserPresence::PostWhenUserIsHere(m_hWnd, kTellMessage);    // after the call
//     CUserPresence::TellWhenUserIsHere(sError, MB_ICONEXCLAMATION);

#include "afx.h"

class CUserPresence {
public:
    // The keyboard is in a window of the program's thread. Another
    // program's window in front, the desktop window in front (Wine's, while
    // the keyboard is in a program outside Wine) or none: he is elsewhere.
    static bool IsUserHere();

    // A box at the end of something the user may have left the program
    // during: shown at once while he is in the program; otherwise the
    // thread goes on with its messages, the taskbar button flashing, until
    // he is back, and the box shows then. While the box is up, a click on
    // a window of the program it disables brings the box to the front.
    // Answers the box's answer.
    static int MessageBoxWhenHere(LPCTSTR lpszText, UINT nType);
    static int MessageBoxWhenHere(UINT nIDPrompt, UINT nType);
    // Such a box is waiting for the user just now.
    static bool IsWaitingForTheUser();

    // Posts nMessage to hWnd once the user is in the program and it is free
    // for him: no call of another program answered, no box or dialog up, no
    // menu open. The taskbar button flashes meanwhile when he is elsewhere.
    // A message asked for twice is posted once.
    static void PostWhenUserIsHere(HWND hWnd, UINT nMessage);
    // Shows a box with the text at the same moment; a text asked for again
    // before it showed shows once.
    static void TellWhenUserIsHere(LPCTSTR lpszText, UINT nType);

    // The user pressed a mouse button or a key on hWnd, a window of the
    // program's thread (CUserInputWatch hands every press over while
    // something waits for him). True when the press is taken: it brought
    // what waited, or the box that a click on a disabled window hides.
    static bool TakeUsersPress(HWND hWnd);

    // Calls of other programs (automation) being answered, counted by
    // CCallFromOutsideScope.
    static void BeginCallFromOutside();
    static void EndCallFromOutside();
    static bool IsAnsweringACallFromOutside();

private:
    static void WaitForTheUser();
    static bool IsUserBack();
    static void ShowThatAMessageWaits();
    static void ShowThatNothingWaits();
    static bool IsProgramFree();
    static bool IsProgramFreeForTheUser();
    static void StartTheDueTimer();
    static void CALLBACK TellWhatIsDue(HWND, UINT, UINT_PTR, DWORD);
    static void TellDueNow();
};
