#include "CUserPresence.h"

#include "AfxMessageBox.h"
#include "AfxMessageMap.h"
#include "AfxModalState.h"
#include "CUserInputWatch.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "res/resource.h"

#include <algorithm>
#include <memory>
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

struct CTextDueForUser {
    CString sText;
    UINT nType;
    bool operator==(const CTextDueForUser& other) const { return sText == other.sText && nType == other.nType; }
};

// The program's windows all belong to its one GUI thread.
struct CUserPresenceState {
    std::vector<CMessageDueForUser> aDue;
    std::vector<CTextDueForUser> aDueTexts;
    std::unique_ptr<CUserInputWatch> pDueWatch;  // while anything is due
    UINT_PTR nDueTimer = 0;
    int nCallsFromOutside = 0;
    HWND hPressedOn = nullptr;  // he pressed on this window of ours to come back
};

CUserPresenceState& PresenceState()
{
    static CUserPresenceState state;
    return state;
}

template <typename T>
void AddOnce(std::vector<T>& aItems, T item)
{
    if (std::find(aItems.begin(), aItems.end(), item) == aItems.end())
        aItems.push_back(std::move(item));
}

// Handles what came in; false when the program is to end (the quit message
// is left for the main loop).
bool HandleMessagesUntil(bool (*isDone)())
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
        if (isDone())
            return true;
    }
    return true;
}

HWND MainWindow()
{
    const CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr;
}

bool IsOwnedBy(HWND hWnd, HWND hOwner)
{
    for (HWND h = ::GetWindow(hWnd, GW_OWNER); h != nullptr; h = ::GetWindow(h, GW_OWNER)) {
        if (h == hOwner)
            return true;
    }
    return false;
}

// The front-most enabled window of the thread that hRoot owns: the box or
// dialog that keeps hRoot disabled. Null when there is none.
HWND EnabledWindowOwnedBy(HWND hRoot)
{
    for (HWND h = ::GetTopWindow(nullptr); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (::GetWindowThreadProcessId(h, nullptr) == ::GetCurrentThreadId() && ::IsWindowVisible(h)
            && ::IsWindowEnabled(h) && IsOwnedBy(h, hRoot))
            return h;
    }
    return nullptr;
}

// The top-level window the user works in when he presses on hWnd: its
// own, or the box or dialog that disables it.
HWND WindowTakingThePress(HWND hWnd)
{
    const HWND hRoot = ::GetAncestor(hWnd, GA_ROOT);
    if (hRoot == nullptr || ::IsWindowEnabled(hRoot))
        return hRoot;
    return EnabledWindowOwnedBy(hRoot);
}

// A click on a window a box or dialog of the program disables comes to
// that box, as on Windows: under Wine it activated nothing, and a box
// behind another program stayed out of reach.
bool BringTheBoxOf(HWND hWnd)
{
    const HWND hRoot = ::GetAncestor(hWnd, GA_ROOT);
    const HWND hBox = WindowTakingThePress(hWnd);
    if (hBox == nullptr || hBox == hRoot)
        return false;
    ::SetForegroundWindow(hBox);
    return true;
}

// The press that brought him back took the message that would have
// activated its window: the window comes to the front, so that the keyboard
// is in the program when he is told what waited.
void ComeToThePress(HWND hPressedOn)
{
    const HWND hFront = WindowTakingThePress(hPressedOn);
    if (hFront != nullptr && ::GetForegroundWindow() != hFront)
        ::SetForegroundWindow(hFront);
}

// A menu of the program is open, or its menu bar has the keyboard.
bool IsInMenuMode()
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return ::GetGUIThreadInfo(::GetCurrentThreadId(), &info)
           && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
}

}  // namespace

// Under Wine a box of the program would take the front, and the keys the
// user types into another program, from whatever window has them. The
// desktop window in front belongs to the desktop's own program: Wine puts
// it there while the keyboard is in a program outside Wine.
bool CUserPresence::IsUserHere()
{
    const HWND hFront = ::GetForegroundWindow();
    return hFront != nullptr && hFront != ::GetDesktopWindow()
           && ::GetWindowThreadProcessId(hFront, nullptr) == ::GetCurrentThreadId();
}

int CUserPresence::MessageBoxWhenHere(LPCTSTR lpszText, UINT nType)
{
    const CUserInputWatch watch;
    WaitForTheUser();
    return AfxMessageBox(lpszText, nType);
}

int CUserPresence::MessageBoxWhenHere(UINT nIDPrompt, UINT nType)
{
    const CUserInputWatch watch;
    WaitForTheUser();
    return AfxMessageBox(nIDPrompt, nType);
}

bool CUserPresence::IsWaitingForTheUser()
{
    return CModalState::IsEntered(CModalState::kWaitForTheUser);
}

// The windows go on painting and answering while the user is away; a
// press on any window of the program or a switch to it ends the wait.
void CUserPresence::WaitForTheUser()
{
    if (IsUserHere())
        return;
    CUserPresenceState& state = PresenceState();
    ShowThatAMessageWaits();
    {
        const CModalState modal(CModalState::kWaitForTheUser);
        state.hPressedOn = nullptr;
        while (!IsUserBack() && HandleMessagesUntil(IsUserBack) && !IsUserBack())
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPresenceRecheckMs, QS_ALLINPUT);
        if (state.hPressedOn != nullptr)
            ComeToThePress(std::exchange(state.hPressedOn, nullptr));
    }
    ShowThatNothingWaits();
}

bool CUserPresence::IsUserBack()
{
    return PresenceState().hPressedOn != nullptr || IsUserHere();
}

// The taskbar button flashes until the main window comes to the front, and
// the main window's status line says that a message waits: a desktop
// without a taskbar shows no flash, and the program he looks at must not
// seem to answer nothing.
void CUserPresence::ShowThatAMessageWaits()
{
    const HWND hMainWnd = MainWindow();
    if (hMainWnd == nullptr)
        return;
    FLASHWINFO info = {};
    info.cbSize = sizeof(info);
    info.hwnd = hMainWnd;
    info.dwFlags = FLASHW_TRAY | FLASHW_TIMERNOFG;
    ::FlashWindowEx(&info);
    ::SendMessage(hMainWnd, WM_SETMESSAGESTRING, AFX_IDS_MESSAGE_WAITING, 0);
}

// Once nothing waits for the user any more, the status line is the idle
// prompt again.
void CUserPresence::ShowThatNothingWaits()
{
    const CUserPresenceState& state = PresenceState();
    const HWND hMainWnd = MainWindow();
    if (hMainWnd != nullptr && !IsWaitingForTheUser() && state.nDueTimer == 0)
        ::SendMessage(hMainWnd, WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
}

void CUserPresence::PostWhenUserIsHere(HWND hWnd, UINT nMessage)
{
    AddOnce(PresenceState().aDue, CMessageDueForUser{hWnd, nMessage});
    StartTheDueTimer();
}

void CUserPresence::TellWhenUserIsHere(LPCTSTR lpszText, UINT nType)
{
    AddOnce(PresenceState().aDueTexts, CTextDueForUser{lpszText, nType});
    StartTheDueTimer();
}

void CUserPresence::StartTheDueTimer()
{
    CUserPresenceState& state = PresenceState();
    if (!IsUserHere())
        ShowThatAMessageWaits();
    if (state.pDueWatch == nullptr)
        state.pDueWatch = std::make_unique<CUserInputWatch>();
    if (state.nDueTimer == 0)
        state.nDueTimer = ::SetTimer(nullptr, 0, kPresenceRecheckMs, TellWhatIsDue);
}

// A press while a box waits for the user ends the wait; one while something
// is due, when nothing else holds the program, has it told at the due
// timer's next tick (not inside the press's hook). A press on a window that
// a box disables brings the box.
bool CUserPresence::TakeUsersPress(HWND hWnd)
{
    CUserPresenceState& state = PresenceState();
    if (IsWaitingForTheUser() || (state.nDueTimer != 0 && IsProgramFree())) {
        state.hPressedOn = hWnd != nullptr ? hWnd : MainWindow();
        return true;
    }
    return BringTheBoxOf(hWnd);
}

// No box, dialog or wait up (the program's modal state), no menu open, no
// call of another program answered.
bool CUserPresence::IsProgramFree()
{
    return !CModalState::IsEntered() && !IsInMenuMode() && PresenceState().nCallsFromOutside == 0;
}

bool CUserPresence::IsProgramFreeForTheUser()
{
    return IsUserBack() && IsProgramFree();
}

void CALLBACK CUserPresence::TellWhatIsDue(HWND, UINT, UINT_PTR, DWORD)
{
    if (IsProgramFreeForTheUser())
        TellDueNow();
}

// The texts show first, one box each; the messages are posted after them.
void CUserPresence::TellDueNow()
{
    CUserPresenceState& state = PresenceState();
    ::KillTimer(nullptr, state.nDueTimer);
    state.nDueTimer = 0;
    state.pDueWatch.reset();
    ShowThatNothingWaits();
    if (state.hPressedOn != nullptr)
        ComeToThePress(std::exchange(state.hPressedOn, nullptr));
    const std::vector<CMessageDueForUser> aDue = std::exchange(state.aDue, {});
    const std::vector<CTextDueForUser> aDueTexts = std::exchange(state.aDueTexts, {});
    for (const CTextDueForUser& due : aDueTexts)
        AfxMessageBox(due.sText, due.nType);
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
