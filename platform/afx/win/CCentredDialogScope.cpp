#include "CCentredDialogScope.h"

#include "AfxHandleMap.h"

namespace {

// The innermost scope of the thread: a dialog may run another one.
thread_local CCentredDialogScope* t_pCentredDialogScope = nullptr;

}  // namespace

// A dialog without an owner has nothing to be centred over.
CCentredDialogScope::CCentredDialogScope(HWND hWndOwner) : m_hWndOwner(hWndOwner), m_pOuter(t_pCentredDialogScope)
{
    if (m_hWndOwner != nullptr)
        m_hHook = ::SetWindowsHookEx(WH_CBT, &ActivationHook, nullptr, ::GetCurrentThreadId());
    t_pCentredDialogScope = this;
}

CCentredDialogScope::~CCentredDialogScope()
{
    if (m_nTimer != 0)
        ::KillTimer(nullptr, m_nTimer);
    if (m_hHook != nullptr)
        ::UnhookWindowsHookEx(m_hHook);
    t_pCentredDialogScope = m_pOuter;
}

LRESULT CALLBACK CCentredDialogScope::ActivationHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    CCentredDialogScope* pScope = t_pCentredDialogScope;
    if (nCode == HCBT_ACTIVATE && pScope != nullptr)
        pScope->CentreFirstOwned(reinterpret_cast<HWND>(wParam));
    return ::CallNextHookEx(pScope != nullptr ? pScope->m_hHook : nullptr, nCode, wParam, lParam);
}

// Centred as it shows, and once more when its dialog loop first runs: the
// system's file dialog still sets its own size after it was activated.
void CCentredDialogScope::CentreFirstOwned(HWND hWnd)
{
    if (m_hWndCentred != nullptr || m_hWndOwner == nullptr ||
        !AfxIsSameWindow(::GetWindow(hWnd, GW_OWNER), m_hWndOwner))
        return;
    m_hWndCentred = hWnd;
    CWnd::FromHandle(hWnd)->CenterWindow();
    m_nTimer = ::SetTimer(nullptr, 0, 0, &SettledTimer);
}

// The timer may be an outer scope's: its dialog opened another one before
// its own loop first ran. The scope that set it lets go of the number, which
// the system hands to the thread's next timer once this one is killed.
void CALLBACK CCentredDialogScope::SettledTimer(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    for (CCentredDialogScope* pScope = t_pCentredDialogScope; pScope != nullptr; pScope = pScope->m_pOuter) {
        if (pScope->m_nTimer != nIDEvent)
            continue;
        pScope->m_nTimer = 0;
        if (::IsWindow(pScope->m_hWndCentred))
            CWnd::FromHandle(pScope->m_hWndCentred)->CenterWindow();
        return;
    }
}
