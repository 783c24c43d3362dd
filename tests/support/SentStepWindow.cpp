/*
 * Keeps one step in a slot shared by the whole file, and the window procedure of a message-only
 * window runs it when WM_APP arrives.
 */
#include "SentStepWindow.h"

#include <thread>
#include <utility>

namespace {

std::function<void()> g_sentStep;

}  // namespace

CSentStepWindow::CSentStepWindow(std::function<void()> step)
{
    g_sentStep = std::move(step);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = &RunSentStep;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "VestolarTestSentStep";
    ::RegisterClassA(&wc);
    m_hWnd = ::CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

CSentStepWindow::~CSentStepWindow()
{
    ::DestroyWindow(m_hWnd);
    g_sentStep = nullptr;
}

void CSentStepWindow::SendFromAnotherThread() const
{
    const HWND hWnd = m_hWnd;
    // SendNotifyMessage returns at once for another thread's window, so the join ends although
    // this thread dispatches nothing meanwhile.
    std::thread([hWnd] { ::SendNotifyMessageA(hWnd, WM_APP, 0, 0); }).join();
}

LRESULT CALLBACK CSentStepWindow::RunSentStep(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_APP && g_sentStep) {
        // Emptied before the call, so a WM_APP arriving during the step cannot run it again.
        const std::function<void()> step = std::exchange(g_sentStep, nullptr);
        step();
        return 0;
    }
    return ::DefWindowProcA(hWnd, nMessage, wParam, lParam);
}
