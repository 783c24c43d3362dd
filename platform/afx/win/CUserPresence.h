#pragma once
// Classes in this file: CUserPresence, the one rule for what the program
// brings up of its own accord: a box, a window or the keyboard comes to the
// front only while the user works in the program, and never from under his
// hands. The user is in the program when the keyboard is in one of its
// windows. While he is elsewhere, what the program has to say (at the end
// of a wait he may have left, a refusal that a call of another program
// met, a file such a call named that cannot be read) waits for his return,
// with the main window's taskbar button flashing and its status line
// saying that a message waits; he is back the moment he presses a mouse
// button or a key on any of its windows (a disabled main window under a
// dialog, a caption, the menu bar): that press brings what waited for him
// and does nothing else. While he is in the program his keys and clicks do
// what they always do, and what is due is told at a pause in his input: no
// key or button for a moment, no menu open, and no edit box of his holding
// the keyboard. What a call of another program met is told after the call
// has its answer.
//
//     CUserPresence::MessageBoxWhenHere(IDS_LINK_FAILED, MB_OK);  // waits for him
//     CUserPresence::PostWhenUserIsHere(m_hWnd, kTellMessage);    // after the call
//     CUserPresence::TellWhenUserIsHere(sError, MB_ICONEXCLAMATION);

#include "afx.h"

class CUserPresence {
public:
    // How often a wait looks again whether the user is back, ms: a switch
    // to the program reaches it as a message, and this catches one that
    // did not.
    static constexpr UINT kPresenceRecheckMs = 250;
    // How long the user's keys and buttons rest before what is due is told
    // while he is in the program, ms: a typist's keys come closer together.
    static constexpr DWORD kPauseMs = 750;

    // The keyboard is in a window of the program's thread. Another
    // program's window in front, the desktop window in front (Wine's, while
    // the keyboard is in a program outside Wine) or none: he is elsewhere.
    static bool IsUserHere();
    // He is in the program with the keyboard in an edit box of its windows
    // (a cell's, a field's, a tree label's): what he typed there is his to
    // end.
    static bool IsUserTyping();

    // A box at the end of something the user may have left the program
    // during: shown while he is in the program, at a pause in his input
    // with no edit box of his holding the keyboard; otherwise the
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
    // menu open, a pause in his input, no edit box but hWnd itself holding
    // the keyboard. The taskbar button flashes meanwhile when he is
    // elsewhere. A message asked for twice is posted once.
    static void PostWhenUserIsHere(HWND hWnd, UINT nMessage);
    // Shows a box with the text at the same moment; a text asked for again
    // before it showed shows once.
    static void TellWhenUserIsHere(LPCTSTR lpszText, UINT nType);

    // The user pressed a mouse button or a key on hWnd, a window of the
    // program's thread (CUserInputWatch hands every press over while
    // something waits for him). True when the press is taken: it brought
    // what waited (he was elsewhere), or the box that a click on a
    // disabled window hides.
    static bool TakeUsersPress(HWND hWnd);
    // The user gave a key or a mouse button, pressed or let go, to the
    // program (CUserInputWatch tells each while something waits for him):
    // he is not resting.
    static void NoteUsersInput();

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
    static void StartTheDueTimer();
    static void StopTheDueTimer();
    static void CALLBACK TellWhatIsDue(HWND, UINT, UINT_PTR, DWORD);
    static void TellDueAtAPause();
    static void TellDueNow();
};
