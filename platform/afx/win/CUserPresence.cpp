#include "CUserPresence.h"

#include "AfxMessageBox.h"
#include "AfxMessageMap.h"
#include "AfxModalState.h"
#include "CEdit.h"
#include "CUserInputWatch.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "res/resource.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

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
    DWORD dwLastInput = 0;      // his last key or button seen, as a tick count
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

// Handles what came in as the thread's loop would (the user's keys meet the
// accelerators and a dialog's keys as they do with nothing waiting); false
// when the program is to end (the quit message is left for the main loop).
bool HandleMessagesUntil(bool (*isDone)())
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        AfxGetThread()->HandOn(msg);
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

// The keyboard is in an edit box of the program's windows (a cell's, a
// field's, a tree label's): he may be typing there, and a box would take
// the keyboard from under his keys. A dialog's fields do not count: a box
// there ends what he asked of the dialog.
bool IsKeyboardInAnEditBox()
{
    const HWND hFocus = ::GetFocus();
    if (!CEdit::IsEditBox(hFocus))
        return false;
    char szClass[8] = {};
    ::GetClassNameA(::GetAncestor(hFocus, GA_ROOT), szClass, sizeof(szClass));
    return ::lstrcmpA(szClass, "#32770") != 0;
}

// No key or click queued, no mouse button held, nothing captured (a drag),
// and no key or button given for a moment.
bool IsAPauseInTheUsersInput()
{
    constexpr UINT kUsersInput = QS_KEY | QS_MOUSEBUTTON;
    if ((HIWORD(::GetQueueStatus(kUsersInput)) & kUsersInput) != 0 || ::GetCapture() != nullptr)
        return false;
    for (const int nButton : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON}) {
        if ((::GetKeyState(nButton) & 0x8000) != 0)
            return false;
    }
    return ::GetTickCount() - PresenceState().dwLastInput >= CUserPresence::kPauseMs;
}

// A box may come now without taking anything from under the user's hands:
// he rests, no edit box holds the keyboard and no menu is open.
bool IsABoxWelcome()
{
    return IsAPauseInTheUsersInput() && !IsKeyboardInAnEditBox() && !IsInMenuMode();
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

bool CUserPresence::IsUserTyping()
{
    return IsUserHere() && IsKeyboardInAnEditBox();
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

// The windows go on painting and answering while the user is away or
// busy; a press on any window of the program while he is elsewhere, a
// switch to it, or a pause in his input while he is in it ends the wait.
void CUserPresence::WaitForTheUser()
{
    if (IsUserHere() && IsABoxWelcome())
        return;
    CUserPresenceState& state = PresenceState();
    if (!IsUserHere())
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
    return PresenceState().hPressedOn != nullptr || (IsUserHere() && IsABoxWelcome());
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

// What becomes due gives the user a moment's pause first: he may have been
// typing up to now, with no watch to see it.
void CUserPresence::StartTheDueTimer()
{
    CUserPresenceState& state = PresenceState();
    if (!IsUserHere())
        ShowThatAMessageWaits();
    if (state.pDueWatch == nullptr) {
        state.pDueWatch = std::make_unique<CUserInputWatch>();
        state.dwLastInput = ::GetTickCount();
    }
    if (state.nDueTimer == 0)
        state.nDueTimer = ::SetTimer(nullptr, 0, kPresenceRecheckMs, TellWhatIsDue);
}

// A press is the user's return only while he is elsewhere: it ends a box's
// wait for him, or brings what is due at the due timer's next tick (not
// inside the press's hook), when nothing else holds the program. A press
// while he is in the program does what it does with nothing due. A press on
// a window that a box disables brings the box.
bool CUserPresence::TakeUsersPress(HWND hWnd)
{
    CUserPresenceState& state = PresenceState();
    if (!IsUserHere() && (IsWaitingForTheUser() || (state.nDueTimer != 0 && IsProgramFree()))) {
        state.hPressedOn = hWnd != nullptr ? hWnd : MainWindow();
        return true;
    }
    return BringTheBoxOf(hWnd);
}

void CUserPresence::NoteUsersInput()
{
    PresenceState().dwLastInput = ::GetTickCount();
}

// No box, dialog or wait up (the program's modal state), no menu open, no
// call of another program answered.
bool CUserPresence::IsProgramFree()
{
    return !CModalState::IsEntered() && !IsInMenuMode() && PresenceState().nCallsFromOutside == 0;
}

// What is due is told at the user's return, whatever he pressed on; while
// he is in the program, at a pause in his input.
void CALLBACK CUserPresence::TellWhatIsDue(HWND, UINT, UINT_PTR, DWORD)
{
    if (!IsProgramFree())
        return;
    if (PresenceState().hPressedOn != nullptr)
        TellDueNow();
    else if (IsUserHere() && IsAPauseInTheUsersInput())
        TellDueAtAPause();
}

// An edit box that holds the keyboard keeps it: only what is for that very
// box is told (a refusal of its own text), the rest waits for him to end
// his typing there.
void CUserPresence::TellDueAtAPause()
{
    const HWND hEdit = ::GetFocus();
    if (!IsKeyboardInAnEditBox()) {
        TellDueNow();
        return;
    }
    CUserPresenceState& state = PresenceState();
    const auto itOthers = std::stable_partition(state.aDue.begin(), state.aDue.end(),
                                                [hEdit](const CMessageDueForUser& due) { return due.hWnd == hEdit; });
    const std::vector<CMessageDueForUser> aForTheEdit(state.aDue.begin(), itOthers);
    state.aDue.erase(state.aDue.begin(), itOthers);
    if (state.aDue.empty() && state.aDueTexts.empty())
        StopTheDueTimer();
    for (const CMessageDueForUser& due : aForTheEdit)
        ::PostMessage(due.hWnd, due.nMessage, 0, 0);
}

void CUserPresence::StopTheDueTimer()
{
    CUserPresenceState& state = PresenceState();
    ::KillTimer(nullptr, state.nDueTimer);
    state.nDueTimer = 0;
    state.pDueWatch.reset();
    ShowThatNothingWaits();
}

// The texts show first, one box each; the messages are posted after them.
void CUserPresence::TellDueNow()
{
    CUserPresenceState& state = PresenceState();
    StopTheDueTimer();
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
