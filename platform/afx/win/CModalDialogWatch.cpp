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
}

CModalDialogWatch::~CModalDialogWatch()
{
    if (m_nTimer != 0)
        ::KillTimer(nullptr, m_nTimer);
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

// The dialog goes to the action once it shows, as the user first meets it.
// A dialog of the program is activated while it is made, before its loop
// shows it once the messages of its making are handled; on a busy machine
// the timer was due before that, and the action typed into a dialog no one
// could see (its screen checks read nothing, and a dialog that did not show
// was not cancelled at the end: the loop then showed it and waited). Until
// it shows, the timer is set again, and the loop shows it as soon as it
// finds no message due.
void CALLBACK CModalDialogWatch::TimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    CModalDialogWatch* pWatch = s_pActiveWatch;
    if (pWatch == nullptr || pWatch->m_nTimer != nIDEvent)
        return;
    pWatch->m_nTimer = 0;
    HWND hDlg = pWatch->m_hWndPending;
    if (::IsWindow(hDlg) && !::IsWindowVisible(hDlg)) {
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

bool CModalDialogWatch::IsActing() const
{
    return m_hWndInAction != nullptr && ::IsWindow(m_hWndInAction);
}
