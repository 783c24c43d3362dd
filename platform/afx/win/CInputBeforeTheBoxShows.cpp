#include "CInputBeforeTheBoxShows.h"

namespace {

thread_local CInputBeforeTheBoxShows* t_pInnermostBox = nullptr;

bool IsUserInput(UINT nMessage)
{
    return (nMessage >= WM_KEYFIRST && nMessage <= WM_KEYLAST) || (nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSELAST);
}

}  // namespace

CInputBeforeTheBoxShows::CInputBeforeTheBoxShows()
    : m_pOuter(t_pInnermostBox), m_hHook(::SetWindowsHookEx(WH_MSGFILTER, &Filter, nullptr, ::GetCurrentThreadId()))
{
    t_pInnermostBox = this;
}

CInputBeforeTheBoxShows::~CInputBeforeTheBoxShows()
{
    if (m_hHook != nullptr)
        ::UnhookWindowsHookEx(m_hHook);
    t_pInnermostBox = m_pOuter;
}

// A message the box's loop is about to handle; TRUE drops it.
LRESULT CALLBACK CInputBeforeTheBoxShows::Filter(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == MSGF_DIALOGBOX && t_pInnermostBox != nullptr &&
        t_pInnermostBox->IsGivenBeforeTheShow(*reinterpret_cast<const MSG*>(lParam)))
        return TRUE;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The box is the thread's active window from its making on.
bool CInputBeforeTheBoxShows::IsGivenBeforeTheShow(const MSG& msg)
{
    if (!m_bShown && ::IsWindowVisible(::GetActiveWindow())) {
        m_bShown = true;
        m_dwShownAt = ::GetTickCount();
    }
    return IsUserInput(msg.message) && (!m_bShown || static_cast<LONG>(msg.time - m_dwShownAt) < 0);
}
