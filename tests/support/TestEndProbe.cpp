// The probe of how a win test program ends: each test ends its program in
// a way the suite must count as failed. CheckTestEnd.cmake runs one test at
// a time and checks the end; the probe is no test of the suite itself.
// Without the fault report a fault in a timer's callback is swallowed by
// the message dispatch and its test goes on and passes, as the tests it
// stands for went on; a fault in a second thread ends the program through
// Wine's own crash handling, without the report.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

namespace {

const DWORD kPumpMs = 10 * 1000;
const UINT kFaultMessage = WM_APP;

void WriteThroughANullPointer()
{
    volatile int* volatile pNowhere = nullptr;
    *pNowhere = 1;
}

// Dispatches the thread's messages for some seconds.
void DispatchForAWhile()
{
    const DWORD dwStart = ::GetTickCount();
    while (::GetTickCount() - dwStart < kPumpMs) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
    }
}

void CALLBACK FaultingTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    WriteThroughANullPointer();
}

LRESULT CALLBACK FaultingWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kFaultMessage)
        WriteThroughANullPointer();
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

HWND s_hFaultingWindow = nullptr;

void CALLBACK SendingTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    ::SendMessage(s_hFaultingWindow, kFaultMessage, 0, 0);
}

DWORD WINAPI FaultingThread(LPVOID)
{
    WriteThroughANullPointer();
    return 0;
}

} // namespace

TEST(TestEndProbe, FaultInAThreadTimersCallback)
{
    ::SetTimer(nullptr, 0, 0, &FaultingTimerProc);
    DispatchForAWhile();
}

TEST(TestEndProbe, FaultInAWindowProcedureATimersCallbackSendsTo)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = &FaultingWindowProc;
    wc.hInstance = ::GetModuleHandle(nullptr);
    wc.lpszClassName = "TestEndProbeFaulting";
    ASSERT_NE(0, ::RegisterClassA(&wc));
    s_hFaultingWindow = ::CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, s_hFaultingWindow);
    ::SetTimer(nullptr, 0, 0, &SendingTimerProc);
    DispatchForAWhile();
    ::DestroyWindow(s_hFaultingWindow);
}

TEST(TestEndProbe, FaultInASecondThread)
{
    HANDLE hThread = ::CreateThread(nullptr, 0, &FaultingThread, nullptr, 0, nullptr);
    ASSERT_NE(nullptr, hThread);
    ::WaitForSingleObject(hThread, kPumpMs);
    ::CloseHandle(hThread);
}

// As a program ended by a fault that Wine reports with status 0.
TEST(TestEndProbe, EndWithStatusZeroBeforeTheSummary)
{
    std::fflush(stdout);
    ::TerminateProcess(::GetCurrentProcess(), 0);
}
