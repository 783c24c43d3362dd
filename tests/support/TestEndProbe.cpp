// The probe of how a win test program ends: each test ends its program in
// a way the suite must count as failed. CheckTestEnd.cmake runs one test at
// a time and checks the end; the probe is no test of the suite itself.
// Without the fault report a fault in a timer's callback, or a C++
// exception that leaves it or a window procedure, is swallowed by the
// message dispatch and its test goes on and passes, as the tests it stands
// for went on; a fault in a second thread ends the program through Wine's
// own crash handling, without the report. An exception that the
// framework's window procedure catches would show the program's
// internal-error box, and the test would wait for an answer until ctest's
// limit: the probe ends there as every window test does
// (InternalFailureEnd.cpp).
#include "AfxMessageBox.h"
#include "AfxVirtualDesktop.h"
#include "CFileException.h"
#include "CWnd.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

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

// The callback run by a thread timer that fires at once, from the message
// dispatch.
void RunTimersCallback(TIMERPROC pCallback)
{
    ::SetTimer(nullptr, 0, 0, pCallback);
    DispatchForAWhile();
}

// A fault inside the system's code, called by the program's with a bad
// pointer.
void HandTheSystemABadPointer()
{
    ::SetRect(reinterpret_cast<RECT*>(16), 0, 0, 1, 1);
}

void CALLBACK FaultingTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    WriteThroughANullPointer();
}

void CALLBACK ThrowingTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    throw std::runtime_error("thrown by a timer's callback");
}

void CALLBACK CatchingTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    try {
        throw std::runtime_error("thrown and caught inside a timer's callback");
    } catch (const std::runtime_error&) {
    }
}

// A catch of another type than the throw's: the throw passes it and leaves
// the callback.
void CALLBACK PassingACatchTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    try {
        throw std::runtime_error("thrown past a catch of another type");
    } catch (const std::logic_error&) {
    }
}

// A catch of a base of the throw's type takes it.
void CALLBACK CatchingAsABaseTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    try {
        throw std::runtime_error("thrown and caught as its base inside a timer's callback");
    } catch (const std::exception&) {
    }
}

void CALLBACK SystemFaultingTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    HandTheSystemABadPointer();
}

LRESULT CALLBACK ThrowingPaintProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        throw std::runtime_error("thrown by a window procedure at WM_PAINT");
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

HWND CreateProbeWindow(WNDPROC pfnWndProc, const char* pszClass, DWORD dwStyle, HWND hWndParent)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = pfnWndProc;
    wc.hInstance = ::GetModuleHandle(nullptr);
    wc.lpszClassName = pszClass;
    if (::RegisterClassA(&wc) == 0)
        return nullptr;
    return ::CreateWindowA(pszClass, "", dwStyle, 0, 0, 10, 10, hWndParent, nullptr, wc.hInstance, nullptr);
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

// Says when the program ends, for the check that its output ends with it.
DWORD WINAPI FaultingThreadAfterAWhile(LPVOID)
{
    ::Sleep(300);
    std::printf("probe ends at %lld\n", static_cast<long long>(std::time(nullptr)));
    std::fflush(stdout);
    WriteThroughANullPointer();
    return 0;
}

// A window of the framework whose handler throws what the framework does
// not expect: the framework's window procedure catches it, and the program
// would show its internal-error box.
class CThrowingFrameworkWindow : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kFaultMessage)
            throw std::runtime_error("thrown by a framework window's handler");
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

const UINT kFailingCommand = 0x7F00;

// Throws one of the framework's own exceptions, whose text the program
// shows in a box, at the message or the command sent to it.
class CFileFailingFrameworkWindow : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kFaultMessage || (message == WM_COMMAND && LOWORD(wParam) == kFailingCommand))
            AfxThrowFileException(CFileException::accessDenied, -1, "Z:\\probe\\denied.vsp");
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void SendTheFaultMessageToAFileFailingWindow()
{
    CFileFailingFrameworkWindow wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr));
    wnd.SendMessage(kFaultMessage);
    wnd.DestroyWindow();
}

} // namespace

TEST(TestEndProbe, FaultInAThreadTimersCallback)
{
    RunTimersCallback(&FaultingTimerProc);
}

TEST(TestEndProbe, FaultInAWindowProcedureATimersCallbackSendsTo)
{
    s_hFaultingWindow = CreateProbeWindow(&FaultingWindowProc, "TestEndProbeFaulting", 0, HWND_MESSAGE);
    ASSERT_NE(nullptr, s_hFaultingWindow);
    RunTimersCallback(&SendingTimerProc);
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

TEST(TestEndProbe, ExceptionLeavingAThreadTimersCallback)
{
    RunTimersCallback(&ThrowingTimerProc);
}

// The control: an exception the callback catches itself.
TEST(TestEndProbe, ExceptionCaughtInsideAThreadTimersCallback)
{
    RunTimersCallback(&CatchingTimerProc);
}

TEST(TestEndProbe, ExceptionPastACatchOfAnotherTypeInAThreadTimersCallback)
{
    RunTimersCallback(&PassingACatchTimerProc);
}

// The control: a catch of the throw's base.
TEST(TestEndProbe, ExceptionCaughtAsItsBaseInsideAThreadTimersCallback)
{
    RunTimersCallback(&CatchingAsABaseTimerProc);
}

TEST(TestEndProbe, ExceptionLeavingAWindowProcedureAtPaint)
{
    HWND hWnd = CreateProbeWindow(&ThrowingPaintProc, "TestEndProbeThrowing", WS_POPUP | WS_VISIBLE, nullptr);
    ASSERT_NE(nullptr, hWnd);
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE);
    DispatchForAWhile();
    ::DestroyWindow(hWnd);
}

TEST(TestEndProbe, FaultInTheSystemsCodeATimersCallbackCalls)
{
    RunTimersCallback(&SystemFaultingTimerProc);
}

// As a static object's destructor that faults inside a system library.
TEST(TestEndProbe, FaultInTheSystemsCodeAfterTheSummary)
{
    std::atexit(&HandTheSystemABadPointer);
}

// A fault in a second thread while the tests' thread makes its first window
// on the virtual desktop that every window test uses: Wine's desktop
// program, started for it, was left running when the program ended during
// its start, and held the program's output open.
TEST(TestEndProbe, FaultInASecondThreadWhileTheDesktopStarts)
{
    ASSERT_TRUE(AfxUseVirtualDesktop());
    HANDLE hThread = ::CreateThread(nullptr, 0, &FaultingThreadAfterAWhile, nullptr, 0, nullptr);
    ASSERT_NE(nullptr, hThread);
    ::CreateWindowA("STATIC", "probe", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ::WaitForSingleObject(hThread, kPumpMs);
    ::CloseHandle(hThread);
}

TEST(TestEndProbe, ExceptionCaughtByTheFrameworksWindowProcedure)
{
    CThrowingFrameworkWindow wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr));
    wnd.SendMessage(kFaultMessage);
    wnd.DestroyWindow();
}

// Nobody answers the box of the exception's text.
TEST(TestEndProbe, FrameworkExceptionCaughtByAWindowProcedureWithoutScriptedBoxes)
{
    SendTheFaultMessageToAFileFailingWindow();
}

// The control: a test that scripts its boxes gets the box.
TEST(TestEndProbe, FrameworkExceptionCaughtByAWindowProcedureWithScriptedBoxes)
{
    int nBoxes = 0;
    AfxSetMessageBoxHook([&](LPCTSTR, LPCTSTR, UINT) {
        ++nBoxes;
        return IDOK;
    });
    SendTheFaultMessageToAFileFailingWindow();
    AfxSetMessageBoxHook({});
    EXPECT_EQ(1, nBoxes);
}

// A test that records its boxes without saying that it provokes an
// exception's box: the recorder fails it, where it answered the box with OK
// and the test passed.
TEST(TestEndProbe, FrameworkExceptionBoxTheRecorderDidNotExpect)
{
    CMessageBoxRecorder boxes;
    SendTheFaultMessageToAFileFailingWindow();
}

// The control: the test says it provokes the box.
TEST(TestEndProbe, FrameworkExceptionBoxTheRecorderExpects)
{
    CMessageBoxRecorder boxes;
    boxes.ExpectAnExceptionBox();
    SendTheFaultMessageToAFileFailingWindow();
    ASSERT_EQ(1u, boxes.m_boxes.size());
    EXPECT_TRUE(boxes.m_boxes[0].bShowsAnException);
}

// A command whose handler threw did run, and the test fails for that, not
// for a command that no window handles.
TEST(TestEndProbe, CommandWhoseHandlerThrows)
{
    CMessageBoxRecorder boxes;
    boxes.ExpectAnExceptionBox();
    CFileFailingFrameworkWindow wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr));
    SendCommand(wnd, kFailingCommand);
    wnd.DestroyWindow();
}
