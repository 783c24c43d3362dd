#pragma once
// Classes in this file: CUserInputWatch, a watch on the user's presses (a
// mouse button or a key) on the thread's windows, for the life of the
// object: each press is handed to CUserPresence::TakeUsersPress before the
// window gets it, wherever the system sends it, and every key and button,
// pressed or let go, is noted as the user's input (CUserPresence waits for
// a pause in it). A press on a disabled
// window (the main window under a dialog), on a caption or on the menu bar
// is seen too: under Wine such a click activates nothing of the program.
// Watches may nest; they share one pair of thread hooks.
//
//     const CUserInputWatch watch;  // while something waits for the user

#include "afx.h"

class CUserInputWatch {
public:
    CUserInputWatch();
    ~CUserInputWatch();
    CUserInputWatch(const CUserInputWatch&) = delete;
    CUserInputWatch& operator=(const CUserInputWatch&) = delete;

private:
    static LRESULT CALLBACK OnMouseMessage(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnKeyMessage(int nCode, WPARAM wParam, LPARAM lParam);
};
