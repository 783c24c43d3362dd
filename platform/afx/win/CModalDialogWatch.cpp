#include "CModalDialogWatch.h"

#include <cassert>

namespace {

CModalDialogWatch* s_pActiveWatch = nullptr;
const char kDialogClass[] = "#32770";

}  // namespace

CModalDialogWatch::CModalDialogWatch(std::function<void(HWND hDlg)> action) : m_action(std::move(action))
{
    assert(s_pActiveWatch == nullptr);
    s_pActiveWatch = this;
    m_hHook = ::SetWindowsHookEx(WH_CBT, &CbtHook, nullptr, ::GetCurrentThreadId());
    m_hMadeHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, &MadeHook, nullptr, ::GetCurrentThreadId());
}

CModalDialogWatch::~CModalDialogWatch()
{
    if (m_nTimer != 0)
        ::KillTimer(nullptr, m_nTimer);
    ::UnhookWindowsHookEx(m_hMadeHook);
    ::UnhookWindowsHookEx(m_hHook);
    s_pActiveWatch = nullptr;
}

// A dialog being activated is up but its modal loop may not run yet: a
// thread timer (dispatched by any message loop) hands it over from there.
LRESULT CALLBACK CModalDialogWatch::CbtHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    CModalDialogWatch* pWatch = s_pActiveWatch;
    if (pWatch != nullptr && nCode == HCBT_ACTIVATE && pWatch->m_hWndPending == nullptr && !pWatch->IsActing()) {
        auto hWnd = reinterpret_cast<HWND>(wParam);
        char szClass[16] = {};
        ::GetClassNameA(hWnd, szClass, sizeof(szClass));
        if (::lstrcmpA(szClass, kDialogClass) == 0) {
            pWatch->m_hWndPending = hWnd;
            pWatch->m_nTimer = ::SetTimer(nullptr, 0, 0, &TimerProc);
        }
    }
    return ::CallNextHookEx(pWatch ? pWatch->m_hHook : nullptr, nCode, wParam, lParam);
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
    if (pWatch != nullptr && nCode == HC_ACTION && pCall->message == WM_INITDIALOG)
        pWatch->m_made.insert(pCall->hwnd);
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
    pWatch->m_nTimer = 0;
    HWND hDlg = pWatch->m_hWndPending;
    if (::IsWindow(hDlg) && !pWatch->IsReadyForTheUser(hDlg)) {
        pWatch->m_nTimer = ::SetTimer(nullptr, 0, 0, &TimerProc);
        return;
    }
    // Cleared before the action runs: an action that never comes back (a
    // fault inside it, which under Wine the dispatch of a timer swallows)
    // leaves the watch looking out for the next dialog once this one is
    // gone, instead of blind.
    pWatch->m_hWndPending = nullptr;
    ++pWatch->m_nDialogs;
    if (!::IsWindow(hDlg))
        return;
    pWatch->m_hWndInAction = hDlg;
    pWatch->m_action(hDlg);
    pWatch->m_hWndInAction = nullptr;
}

bool CModalDialogWatch::IsReadyForTheUser(HWND hDlg) const
{
    return m_made.count(hDlg) != 0 && ::IsWindowVisible(hDlg);
}

bool CModalDialogWatch::IsActing() const
{
    return m_hWndInAction != nullptr && ::IsWindow(m_hWndInAction);
}
