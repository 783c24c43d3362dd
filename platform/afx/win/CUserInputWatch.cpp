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

// The mouse buttons' messages: presses (down or double click) and
// releases, in the client area or not.
struct CButtonMessage {
    UINT message;
    EButton eButton;
    bool bPress;
};
constexpr CButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, EButton::kLeft, true},     {WM_LBUTTONDBLCLK, EButton::kLeft, true},
    {WM_NCLBUTTONDOWN, EButton::kLeft, true},   {WM_NCLBUTTONDBLCLK, EButton::kLeft, true},
    {WM_RBUTTONDOWN, EButton::kRight, true},    {WM_RBUTTONDBLCLK, EButton::kRight, true},
    {WM_NCRBUTTONDOWN, EButton::kRight, true},  {WM_NCRBUTTONDBLCLK, EButton::kRight, true},
    {WM_MBUTTONDOWN, EButton::kMiddle, true},   {WM_MBUTTONDBLCLK, EButton::kMiddle, true},
    {WM_NCMBUTTONDOWN, EButton::kMiddle, true}, {WM_NCMBUTTONDBLCLK, EButton::kMiddle, true},
    {WM_LBUTTONUP, EButton::kLeft, false},      {WM_NCLBUTTONUP, EButton::kLeft, false},
    {WM_RBUTTONUP, EButton::kRight, false},     {WM_NCRBUTTONUP, EButton::kRight, false},
    {WM_MBUTTONUP, EButton::kMiddle, false},    {WM_NCMBUTTONUP, EButton::kMiddle, false},
};

// The button that the message presses (bPress) or releases; none for any
// other message.
EButton ButtonOf(UINT message, bool bPress)
{
    for (const CButtonMessage& button : kButtonMessages) {
        if (button.message == message && button.bPress == bPress)
            return button.eButton;
    }
    return EButton::kNone;
}

bool IsReleaseToTake(UINT message)
{
    CUserInputWatchState& state = WatchState();
    if (state.eReleaseToTake == EButton::kNone || ButtonOf(message, false) != state.eReleaseToTake)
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
        if (ButtonOf(message, true) != EButton::kNone || ButtonOf(message, false) != EButton::kNone)
            CUserPresence::NoteUsersInput();
        if (IsReleaseToTake(message))
            return 1;
        const EButton eButton = ButtonOf(message, true);
        const auto* pMouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
        if (eButton != EButton::kNone && CUserPresence::TakeUsersPress(pMouse->hwnd)) {
            WatchState().eReleaseToTake = eButton;
            return 1;
        }
    }
    return ::CallNextHookEx(WatchState().hMouseHook, nCode, wParam, lParam);
}

// Only a key going down is a press (bit 31 of lParam is set on its release);
// either is input.
LRESULT CALLBACK CUserInputWatch::OnKeyMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    const bool bKeyDown = (static_cast<DWORD>(lParam) & 0x80000000u) == 0;
    if (nCode == HC_ACTION)
        CUserPresence::NoteUsersInput();
    if (nCode == HC_ACTION && bKeyDown && CUserPresence::TakeUsersPress(::GetFocus()))
        return 1;
    return ::CallNextHookEx(WatchState().hKeyHook, nCode, wParam, lParam);
}
