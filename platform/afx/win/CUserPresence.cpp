#include "CUserPresence.h"

#include "AfxMessageBox.h"
#include "AfxModalState.h"
#include "CWinApp.h"
#include "CWnd.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// How often a wait looks again whether the user is back, ms: a switch to
// the program reaches it as a message, and this catches one that did not.
constexpr UINT kPresenceRecheckMs = 250;

struct CMessageDueForUser {
    HWND hWnd;
    UINT nMessage;
    bool operator==(const CMessageDueForUser& other) const
    {
        return hWnd == other.hWnd && nMessage == other.nMessage;
    }
};

// The program's windows all belong to its one GUI thread.
struct CUserPresenceState {
    std::vector<CMessageDueForUser> aDue;
    UINT_PTR nDueTimer = 0;
    int nCallsFromOutside = 0;
    int nWaitsForTheUser = 0;
};

CUserPresenceState& PresenceState()
{
    static CUserPresenceState state;
    return state;
}

// Handles what came in; false when the program is to end (the quit message
// is left for the main loop).
bool HandleMessagesWhileAway()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
        if (CUserPresence::IsUserHere())
            return true;
    }
    return true;
}

}  // namespace

// Under Wine a window of another program is in front of the program, or
// none is; a box of the program would take the front, and the keys the
// user types into the other program, from either. With no window active
// the desktop window itself may be in front (a new desktop starts so): it
// belongs to the desktop's own program, but no one types into it, and a
// box waiting for the user to come back from it would wait for ever.
bool CUserPresence::IsUserHere()
{
    const HWND hFront = ::GetForegroundWindow();
    return hFront == nullptr || hFront == ::GetDesktopWindow()
           || ::GetWindowThreadProcessId(hFront, nullptr) == ::GetCurrentThreadId();
}

int CUserPresence::MessageBoxWhenHere(LPCTSTR lpszText, UINT nType)
{
    WaitForTheUser();
    return AfxMessageBox(lpszText, nType);
}

int CUserPresence::MessageBoxWhenHere(UINT nIDPrompt, UINT nType)
{
    WaitForTheUser();
    return AfxMessageBox(nIDPrompt, nType);
}

bool CUserPresence::IsWaitingForTheUser()
{
    return PresenceState().nWaitsForTheUser > 0;
}

// The windows go on painting and answering while the user is away; a click
// into the program or a switch to it ends the wait.
void CUserPresence::WaitForTheUser()
{
    if (IsUserHere())
        return;
    FlashTheTaskbarButton();
    const CModalState modal(CModalState::kWaitForTheUser);
    ++PresenceState().nWaitsForTheUser;
    while (!IsUserHere() && HandleMessagesWhileAway() && !IsUserHere())
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPresenceRecheckMs, QS_ALLINPUT);
    --PresenceState().nWaitsForTheUser;
}

// The button flashes until the main window comes to the front.
void CUserPresence::FlashTheTaskbarButton()
{
    const CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd == nullptr || pMainWnd->GetSafeHwnd() == nullptr)
        return;
    FLASHWINFO info = {};
    info.cbSize = sizeof(info);
    info.hwnd = pMainWnd->GetSafeHwnd();
    info.dwFlags = FLASHW_TRAY | FLASHW_TIMERNOFG;
    ::FlashWindowEx(&info);
}

void CUserPresence::PostWhenUserIsHere(HWND hWnd, UINT nMessage)
{
    CUserPresenceState& state = PresenceState();
    const CMessageDueForUser due = {hWnd, nMessage};
    if (std::find(state.aDue.begin(), state.aDue.end(), due) == state.aDue.end())
        state.aDue.push_back(due);
    if (!IsUserHere())
        FlashTheTaskbarButton();
    if (state.nDueTimer == 0)
        state.nDueTimer = ::SetTimer(nullptr, 0, kPresenceRecheckMs, PostDueMessages);
}

// No box, dialog or wait is up (the program's modal state).
bool CUserPresence::IsProgramFreeForTheUser()
{
    return IsUserHere() && !CModalState::IsEntered() && PresenceState().nCallsFromOutside == 0;
}

void CALLBACK CUserPresence::PostDueMessages(HWND, UINT, UINT_PTR, DWORD)
{
    CUserPresenceState& state = PresenceState();
    if (!IsProgramFreeForTheUser())
        return;
    ::KillTimer(nullptr, state.nDueTimer);
    state.nDueTimer = 0;
    const std::vector<CMessageDueForUser> aDue = std::exchange(state.aDue, {});
    for (const CMessageDueForUser& due : aDue)
        ::PostMessage(due.hWnd, due.nMessage, 0, 0);
}

void CUserPresence::BeginCallFromOutside()
{
    ++PresenceState().nCallsFromOutside;
}

void CUserPresence::EndCallFromOutside()
{
    --PresenceState().nCallsFromOutside;
}

bool CUserPresence::IsAnsweringACallFromOutside()
{
    return PresenceState().nCallsFromOutside > 0;
}
