#pragma once
// Classes in this file: CWindowOfAnotherThread, a top-level window of
// another thread standing in for another program's window: the user works
// in it while the program waits behind. The program's thread goes on with
// its messages (the pump the test gives) while it waits for that window.

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

// Handles the thread's messages by pumpMessages until the condition holds,
// or some seconds passed; false then.
bool PumpMessagesUntil(const std::function<void()>& pumpMessages, const std::function<bool()>& condition);

class CWindowOfAnotherThread {
public:
    explicit CWindowOfAnotherThread(std::function<void()> pumpMessages);
    // The other thread's window goes; the program answers its part of the
    // activation that passes on meanwhile.
    ~CWindowOfAnotherThread();
    CWindowOfAnotherThread(const CWindowOfAnotherThread&) = delete;
    CWindowOfAnotherThread& operator=(const CWindowOfAnotherThread&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd.load(); }
    // The window comes to the front with the keyboard, as a click into it
    // brings it, soon after the call.
    void ComeToTheFront();
    // The window comes to the front with the keyboard, as a click into it
    // brings it; the program, which answers its part of the switch, is left
    // without the keyboard. False when that did not happen within seconds.
    bool TakeTheKeyboard();

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Run(HDESK hDesktop);

    std::function<void()> m_pumpMessages;
    std::thread m_thread;
    std::atomic<HWND> m_hWnd{nullptr};
    std::atomic<bool> m_bEnded{false};
};
