/*
 * Counts through a thread hook that sees sent messages before the window procedure does; posted
 * messages do not pass through it. Target and count are static because the callback receives no
 * object, so a second counter would take over the first one's target and reset its count.
 */
#include "CSentMessageCount.h"

HWND CSentMessageCount::s_hWnd = nullptr;
UINT CSentMessageCount::s_nMessage = 0;
int CSentMessageCount::s_nCount = 0;

CSentMessageCount::CSentMessageCount(HWND hWnd, UINT nMessage)
{
    s_hWnd = hWnd;
    s_nMessage = nMessage;
    s_nCount = 0;
    m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, CountMessage, nullptr, ::GetCurrentThreadId());
}

CSentMessageCount::~CSentMessageCount()
{
    ::UnhookWindowsHookEx(m_hHook);
    s_hWnd = nullptr;
}

LRESULT CALLBACK CSentMessageCount::CountMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->hwnd == s_hWnd && pMessage->message == s_nMessage)
        ++s_nCount;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
