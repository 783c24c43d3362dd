/*
 * Gives a window to a second thread with its own message loop, so that the foreground and the
 * keyboard can leave the calling thread. The constructor waits until the handle is published,
 * later requests are posted to the window, and the destructor closes it and waits for the loop's
 * end. The caller's messages are pumped during these waits.
 */
#include "WindowOfAnotherThread.h"

#include <utility>

namespace {

constexpr UINT kTakeTheKeyboard = WM_APP + 7;
constexpr DWORD kLongestWaitMs = 10000;

} // namespace

bool PumpMessagesUntil(const std::function<void()>& pumpMessages, const std::function<bool()>& condition)
{
    // The unsigned difference survives the tick count's wrap: from 0xFFFFFFF0 to 0x10 it is 32 ms.
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < kLongestWaitMs;) {
        pumpMessages();
        if (condition())
            return true;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return false;
}

CWindowOfAnotherThread::CWindowOfAnotherThread(std::function<void()> pumpMessages)
    : m_pumpMessages(std::move(pumpMessages))
{
    // Read on the caller's thread; Run sets it before making its window, because SetThreadDesktop
    // fails once a thread has windows.
    const HDESK hDesktop = ::GetThreadDesktop(::GetCurrentThreadId());
    m_thread = std::thread([this, hDesktop] { Run(hDesktop); });
    while (m_hWnd.load() == nullptr)
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    m_pumpMessages();
}

CWindowOfAnotherThread::~CWindowOfAnotherThread()
{
    ::PostMessage(m_hWnd.load(), WM_CLOSE, 0, 0);
    // A bare join would block this thread while the closing window's change of activation may
    // still need it to answer messages.
    while (!m_bEnded.load()) {
        m_pumpMessages();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    m_thread.join();
}

void CWindowOfAnotherThread::ComeToTheFront()
{
    ::PostMessage(m_hWnd.load(), kTakeTheKeyboard, 0, 0);
}

bool CWindowOfAnotherThread::TakeTheKeyboard()
{
    ComeToTheFront();
    // GetFocus sees only the calling thread's focus, so null shows that this thread has given up
    // the keyboard.
    return PumpMessagesUntil(m_pumpMessages, [this] { return ::GetForegroundWindow() == m_hWnd.load() && ::GetFocus() == nullptr; });
}

LRESULT CALLBACK CWindowOfAnotherThread::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kTakeTheKeyboard) {
        ::SetForegroundWindow(hWnd);
        ::SetFocus(hWnd);
        return 0;
    }
    // WM_CLOSE reaches DefWindowProc, which destroys the window; the quit message posted here then
    // ends the loop in Run.
    if (message == WM_DESTROY)
        ::PostQuitMessage(0);
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

// A small window in the middle of the screen, clear of the program's
// caption and status bar, shown without taking the activation, on the
// program's desktop.
void CWindowOfAnotherThread::Run(HDESK hDesktop)
{
    ::SetThreadDesktop(hDesktop);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "WindowOfAnotherProgram";
    ::RegisterClassA(&windowClass);
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    const HWND hWnd = ::CreateWindowExA(0, windowClass.lpszClassName, "Another program", WS_OVERLAPPEDWINDOW,
                                        cxScreen / 2 - 100, cyScreen / 2 - 60, 200, 120, nullptr, nullptr,
                                        windowClass.hInstance, nullptr);
    m_hWnd.store(hWnd);
    ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    m_bEnded.store(true);
}
