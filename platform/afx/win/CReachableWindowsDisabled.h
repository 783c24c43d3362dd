#pragma once
// Classes in this file: CReachableWindowsDisabled, for its life (around a
// box or a modal dialog): every window of the thread the user could reach
// is disabled, not only the box's owner. A bar left floating, its frame and
// any other tool window of the program stay out of reach of his clicks
// while he answers; each window it disabled is enabled again at its end,
// and one that was disabled before stays so.
//
// The owner of a real box or dialog is left to it: the box disables it and
// enables it again before it goes, so that the activation comes back
// there. A box that a test's hook answers has no such owner, and every
// window is disabled.

#include "afx.h"

#include <vector>

class CReachableWindowsDisabled {
public:
    // hLeftToTheBox: a window of the owner's, whose top-level window the box
    // disables itself; null for none.
    explicit CReachableWindowsDisabled(HWND hLeftToTheBox);
    ~CReachableWindowsDisabled();
    CReachableWindowsDisabled(const CReachableWindowsDisabled&) = delete;
    CReachableWindowsDisabled& operator=(const CReachableWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK DisableIfReachable(HWND hWnd, LPARAM lParam);

    const HWND m_hLeftToTheBox;
    std::vector<HWND> m_aDisabled;
};
