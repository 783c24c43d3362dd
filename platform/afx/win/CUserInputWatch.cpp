#include "CUserInputWatch.h"

#include "CUserPresence.h"

namespace {

enum class EButton { kNone, kLeft, kRight, kMiddle };

struct CUserInputWatchState {
    int nWatches = 0;
    HHOOK hMouseHook = nullptr;
    HHOOK hKeyHook = nullptr;
    // The button whose release goes nowhere either: its press was taken.
    EButton eReleaseToTake = EButton::kNone;
};

CUserInputWatchState& WatchState()
{
    static CUserInputWatchState state;
    return state;
}

// The button a press (down or double click, in the client area or not)
// is of; none for any other mouse message.
EButton ButtonPressed(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return EButton::kLeft;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
        return EButton::kRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
        return EButton::kMiddle;
    default:
        return EButton::kNone;
    }
}

EButton ButtonReleased(UINT message)
{
    switch (message) {
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        return EButton::kLeft;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
        return EButton::kRight;
    case WM_MBUTTONUP:
    case WM_NCMBUTTONUP:
        return EButton::kMiddle;
    default:
        return EButton::kNone;
    }
}

bool IsReleaseToTake(UINT message)
{
    CUserInputWatchState& state = WatchState();
    if (state.eReleaseToTake == EButton::kNone || ButtonReleased(message) != state.eReleaseToTake)
        return false;
    state.eReleaseToTake = EButton::kNone;
    return true;
}

}  // namespace

CUserInputWatch::CUserInputWatch()
{
    CUserInputWatchState& state = WatchState();
    if (state.nWatches++ > 0)
        return;
    state.hMouseHook = ::SetWindowsHookEx(WH_MOUSE, OnMouseMessage, nullptr, ::GetCurrentThreadId());
    state.hKeyHook = ::SetWindowsHookEx(WH_KEYBOARD, OnKeyMessage, nullptr, ::GetCurrentThreadId());
}

CUserInputWatch::~CUserInputWatch()
{
    CUserInputWatchState& state = WatchState();
    if (--state.nWatches > 0)
        return;
    ::UnhookWindowsHookEx(state.hMouseHook);
    ::UnhookWindowsHookEx(state.hKeyHook);
    state = {};
}

// A nonzero answer drops the message: a press that brought what waited
// for the user does nothing else (no menu opens, no cell is clicked).
LRESULT CALLBACK CUserInputWatch::OnMouseMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION) {
        const UINT message = static_cast<UINT>(wParam);
        if (IsReleaseToTake(message))
            return 1;
        const EButton eButton = ButtonPressed(message);
        const auto* pMouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
        if (eButton != EButton::kNone && CUserPresence::TakeUsersPress(pMouse->hwnd)) {
            WatchState().eReleaseToTake = eButton;
            return 1;
        }
    }
    return ::CallNextHookEx(WatchState().hMouseHook, nCode, wParam, lParam);
}

// Only a key going down is a press (bit 31 of lParam is set on its release).
LRESULT CALLBACK CUserInputWatch::OnKeyMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    const bool bKeyDown = (static_cast<DWORD>(lParam) & 0x80000000u) == 0;
    if (nCode == HC_ACTION && bKeyDown && CUserPresence::TakeUsersPress(::GetFocus()))
        return 1;
    return ::CallNextHookEx(WatchState().hKeyHook, nCode, wParam, lParam);
}
