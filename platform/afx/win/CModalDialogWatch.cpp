#include "CModalDialogWatch.h"

#include <cassert>

namespace {

CModalDialogWatch* s_pActiveWatch = nullptr;
const char kDialogClass[] = "#32770";

// The watch's state is changed on its own thread and may be read from
// another (a hang report): the reader takes the lock shared, or gives up.
SRWLOCK s_stateLock = SRWLOCK_INIT;
const int kReadTries = 50;
const DWORD kReadRetryMs = 10;

class CStateChange {
public:
    CStateChange() { ::AcquireSRWLockExclusive(&s_stateLock); }
    ~CStateChange() { ::ReleaseSRWLockExclusive(&s_stateLock); }
    CStateChange(const CStateChange&) = delete;
    CStateChange& operator=(const CStateChange&) = delete;
};

}  // namespace

CModalDialogWatch::CModalDialogWatch(std::function<void(HWND hDlg)> action) : m_action(std::move(action))
{
    assert(s_pActiveWatch == nullptr);
    {
        CStateChange change;
        s_pActiveWatch = this;
    }
    m_hHook = ::SetWindowsHookEx(WH_CBT, &CbtHook, nullptr, ::GetCurrentThreadId());
    m_hMadeHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, &MadeHook, nullptr, ::GetCurrentThreadId());
}

CModalDialogWatch::~CModalDialogWatch()
{
    if (m_nTimer != 0)
        ::KillTimer(nullptr, m_nTimer);
    ::UnhookWindowsHookEx(m_hMadeHook);
    ::UnhookWindowsHookEx(m_hHook);
    CStateChange change;
    s_pActiveWatch = nullptr;
}

// A dialog being activated is up but its modal loop may not run yet: a
// thread timer (dispatched by any message loop) hands it over from there.
LRESULT CALLBACK CModalDialogWatch::CbtHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    CModalDialogWatch* pWatch = s_pActiveWatch;
    if (pWatch != nullptr && nCode == HCBT_ACTIVATE) {
        auto hWnd = reinterpret_cast<HWND>(wParam);
        char szClass[16] = {};
        ::GetClassNameA(hWnd, szClass, sizeof(szClass));
        if (::lstrcmpA(szClass, kDialogClass) == 0)
            pWatch->NoteActivation(hWnd);
    }
    return ::CallNextHookEx(pWatch ? pWatch->m_hHook : nullptr, nCode, wParam, lParam);
}

// A dialog activated while another is pending or in the action's hands is
// passed over (the action's own, or one the watch will not see again).
void CModalDialogWatch::NoteActivation(HWND hDlg)
{
    CStateChange change;
    if (m_hWndPending != nullptr || IsActing()) {
        m_hWndPassedOver = hDlg;
        return;
    }
    m_hWndPending = hDlg;
    m_nTimer = ::SetTimer(nullptr, 0, 0, &TimerProc);
}

// A dialog is made once its WM_INITDIALOG has returned: then its controls
// are all there and hold their values. The activation that makes a dialog
// pending mostly comes after that, as its first control takes the focus,
// but it can come while the controls are still being created, and the
// action met a dialog with some of its controls only.
LRESULT CALLBACK CModalDialogWatch::MadeHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    CModalDialogWatch* pWatch = s_pActiveWatch;
    const auto* pCall = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (pWatch != nullptr && nCode == HC_ACTION && pCall->message == WM_INITDIALOG) {
        CStateChange change;
        pWatch->m_made.insert(pCall->hwnd);
    }
    return ::CallNextHookEx(pWatch ? pWatch->m_hMadeHook : nullptr, nCode, wParam, lParam);
}

// The dialog goes to the action once it is made and shows, as the user
// first meets it. A dialog of the program is activated while it is made,
// before its loop shows it once the messages of its making are handled; on
// a busy machine the timer was due before that, and the action typed into a
// dialog no one could see (its screen checks read nothing, and a dialog that
// did not show was not cancelled at the end: the loop then showed it and
// waited). Until it is made and shows, the timer is set again, and the loop
// shows it as soon as it finds no message due.
void CALLBACK CModalDialogWatch::TimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    CModalDialogWatch* pWatch = s_pActiveWatch;
    if (pWatch == nullptr || pWatch->m_nTimer != nIDEvent)
        return;
    const HWND hDlg = pWatch->m_hWndPending;
    {
        CStateChange change;
        pWatch->m_nTimer = 0;
        ++pWatch->m_nTimerCalls;
        pWatch->m_dwLastTimerCall = ::GetTickCount();
        if (::IsWindow(hDlg) && !pWatch->IsReadyForTheUser(hDlg)) {
            pWatch->m_nTimer = ::SetTimer(nullptr, 0, 0, &TimerProc);
            return;
        }
    }
    pWatch->HandOver(hDlg);
}

// The pending dialog is cleared before the action runs: an action that
// never comes back (a fault inside it, which under Wine the dispatch of a
// timer swallows) leaves the watch looking out for the next dialog once
// this one is gone, instead of blind.
void CModalDialogWatch::HandOver(HWND hDlg)
{
    {
        CStateChange change;
        m_hWndPending = nullptr;
        ++m_nDialogs;
        if (!::IsWindow(hDlg))
            return;
        m_hWndInAction = hDlg;
        m_hWndLastHandedOver = hDlg;
    }
    m_action(hDlg);
    CStateChange change;
    m_hWndInAction = nullptr;
}

bool CModalDialogWatch::ReadState(CState& state)
{
    for (int nTry = 0; nTry < kReadTries; ++nTry) {
        if (::TryAcquireSRWLockShared(&s_stateLock)) {
            const bool bLives = s_pActiveWatch != nullptr;
            if (bLives)
                state = s_pActiveWatch->Snapshot();
            ::ReleaseSRWLockShared(&s_stateLock);
            return bLives;
        }
        ::Sleep(kReadRetryMs);
    }
    return false;
}

CModalDialogWatch::CState CModalDialogWatch::Snapshot() const
{
    CState state;
    state.hWndPending = m_hWndPending;
    state.bPendingMade = m_made.count(m_hWndPending) != 0;
    state.bTimerSet = m_nTimer != 0;
    state.nTimerCalls = m_nTimerCalls;
    state.dwLastTimerCall = m_dwLastTimerCall;
    state.nDialogs = m_nDialogs;
    state.hWndLastHandedOver = m_hWndLastHandedOver;
    state.hWndInAction = m_hWndInAction;
    state.hWndPassedOver = m_hWndPassedOver;
    return state;
}

bool CModalDialogWatch::IsReadyForTheUser(HWND hDlg) const
{
    return m_made.count(hDlg) != 0 && ::IsWindowVisible(hDlg);
}

bool CModalDialogWatch::IsActing() const
{
    return m_hWndInAction != nullptr && ::IsWindow(m_hWndInAction);
}
