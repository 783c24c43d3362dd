#pragma once
// Classes in this file: CUserPresence, the one rule for what the program
// brings up of its own accord: a box, a window or the keyboard comes to the
// front only while the user works in the program. What the program has to
// say while he works in another one (at the end of a wait he may have left,
// or a refusal that a call of another program met) waits for his return,
// with the main window's taskbar button flashing; what is posted for a call
// of another program is told after the call has its answer.
//
//     CUserPresence::MessageBoxWhenHere(IDS_LINK_FAILED, MB_OK);  // waits for him
//     CUserPresence::PostWhenUserIsHere(m_hWnd, kTellMessage);    // after the call

#include "afx.h"

class CUserPresence {
public:
    // No window of another thread (another program) is in front; the
    // desktop window in front is none.
    static bool IsUserHere();

    // A box at the end of something the user may have left the program
    // during: shown at once while he is in the program; otherwise the
    // thread goes on with its messages, the taskbar button flashing, until
    // he is back, and the box shows then. Answers the box's answer.
    static int MessageBoxWhenHere(LPCTSTR lpszText, UINT nType);
    static int MessageBoxWhenHere(UINT nIDPrompt, UINT nType);
    // Such a box is waiting for the user just now.
    static bool IsWaitingForTheUser();

    // Posts nMessage to hWnd once the user is in the program and it is free
    // for him: no call of another program answered, no box or dialog up.
    // The taskbar button flashes meanwhile when he is elsewhere. A message
    // asked for twice is posted once.
    static void PostWhenUserIsHere(HWND hWnd, UINT nMessage);

    // Calls of other programs (automation) being answered, counted by
    // CCallFromOutsideScope.
    static void BeginCallFromOutside();
    static void EndCallFromOutside();
    static bool IsAnsweringACallFromOutside();

private:
    static void WaitForTheUser();
    static void FlashTheTaskbarButton();
    static bool IsProgramFreeForTheUser();
    static void CALLBACK PostDueMessages(HWND, UINT, UINT_PTR, DWORD);
};
