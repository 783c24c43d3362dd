#pragma once
// Classes in this file: CClipboardHeldUntil, another program holding the
// clipboard (as Wine's clipboard manager does for a moment when it takes
// over a change): a thread that opens it and lets go once the message named
// has reached the window named on the test's thread. A copy or paste that
// tries the clipboard only once finds it held and does nothing.

#include <windows.h>

#include <thread>

class CClipboardHeldUntil {
public:
    CClipboardHeldUntil(HWND hWnd, UINT message)
    {
        s_hWnd = hWnd;
        s_message = message;
        s_hReached = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
        HANDLE hHeld = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
        m_holder = std::thread([hHeld] {
            const BOOL bHeld = ::OpenClipboard(nullptr);
            ::SetEvent(hHeld);
            if (!bHeld)
                return;
            ::WaitForSingleObject(s_hReached, INFINITE);
            ::CloseClipboard();
        });
        ::WaitForSingleObject(hHeld, INFINITE);
        ::CloseHandle(hHeld);
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, SetReachedEvent, nullptr, ::GetCurrentThreadId());
    }
    ~CClipboardHeldUntil()
    {
        ::UnhookWindowsHookEx(m_hHook);
        ::SetEvent(s_hReached);
        m_holder.join();
        ::CloseHandle(s_hReached);
    }
    CClipboardHeldUntil(const CClipboardHeldUntil&) = delete;
    CClipboardHeldUntil& operator=(const CClipboardHeldUntil&) = delete;

private:
    static LRESULT CALLBACK SetReachedEvent(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pMessage->hwnd == s_hWnd && pMessage->message == s_message)
            ::SetEvent(s_hReached);
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    static inline HWND s_hWnd = nullptr;
    static inline UINT s_message = 0;
    static inline HANDLE s_hReached = nullptr;
    std::thread m_holder;
    HHOOK m_hHook = nullptr;
};
