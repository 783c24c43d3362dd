#include "AfxCallsFromOutside.h"

#include <windows.h>

namespace {

// The class of the message-only window COM makes for each thread of a
// single-threaded apartment that serves calls.
constexpr char kComThreadWindowClass[] = "OleMainThreadWndClass";

// A call handled may post another; the wait goes on after this many.
constexpr int kMostCallsAStep = 64;

HWND ComWindowOfThisThread()
{
    const DWORD dwThread = ::GetCurrentThreadId();
    for (HWND hWnd = ::FindWindowExA(HWND_MESSAGE, nullptr, kComThreadWindowClass, nullptr); hWnd != nullptr;
         hWnd = ::FindWindowExA(HWND_MESSAGE, hWnd, kComThreadWindowClass, nullptr)) {
        if (::GetWindowThreadProcessId(hWnd, nullptr) == dwThread)
            return hWnd;
    }
    return nullptr;
}

}  // namespace

void AfxAnswerCallsFromOutside()
{
    const HWND hComWindow = ComWindowOfThisThread();
    if (hComWindow == nullptr)
        return;
    MSG msg;
    for (int n = 0; n < kMostCallsAStep && ::PeekMessage(&msg, hComWindow, 0, 0, PM_REMOVE | PM_NOYIELD); ++n)
        ::DispatchMessage(&msg);
}
