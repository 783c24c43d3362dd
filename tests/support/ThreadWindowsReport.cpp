#include "ThreadWindowsReport.h"

#include <cstdio>
#include <string>

namespace {

const char* YesNo(BOOL b)
{
    return b ? "yes" : "no";
}

// The program with its path, as the system names it.
std::string ProcessName(DWORD dwProcessId)
{
    char szName[MAX_PATH] = "?";
    const HANDLE hProcess = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwProcessId);
    if (hProcess != nullptr) {
        DWORD dwSize = sizeof(szName);
        if (!::QueryFullProcessImageNameA(hProcess, 0, szName, &dwSize))
            std::snprintf(szName, sizeof(szName), "?");
        ::CloseHandle(hProcess);
    }
    return szName;
}

// Which thread of which program a window belongs to.
std::string Owner(HWND hWnd)
{
    DWORD dwProcessId = 0;
    const DWORD dwThreadId = ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    char szOwner[MAX_PATH + 64];
    if (dwProcessId == ::GetCurrentProcessId())
        std::snprintf(szOwner, sizeof(szOwner), "thread %lu of this program", dwThreadId);
    else
        std::snprintf(szOwner, sizeof(szOwner), "thread %lu of another program, %s", dwThreadId,
                      ProcessName(dwProcessId).c_str());
    return szOwner;
}

// The window in front of the thread's desktop and whose it is. The program
// holds back what it brings up of its own accord (a box at the end of a
// wait) while a window of another thread is in front: the user is taken to
// work elsewhere, and the box waits for his return.
void PrintForeground(DWORD dwThreadId)
{
    if (::GetThreadDesktop(::GetCurrentThreadId()) != ::GetThreadDesktop(dwThreadId)) {
        std::printf("   foreground not read: the thread lies on another desktop than the reporting one\n");
        return;
    }
    const HWND hFront = ::GetForegroundWindow();
    std::printf("   foreground %s\n", DescribeWindow(hFront).c_str());
    if (hFront == nullptr)
        std::printf("      no window: a box of the thread shows at once\n");
    else if (::GetWindowThreadProcessId(hFront, nullptr) == dwThreadId)
        std::printf("      of the thread itself: its boxes show at once\n");
    else if (hFront == ::GetDesktopWindow())
        std::printf("      the desktop window, %s: no program in front, a box shows at once\n", Owner(hFront).c_str());
    else
        std::printf("      of %s: a box that waits for the user's return waits\n", Owner(hFront).c_str());
}

BOOL CALLBACK PrintTopLevelWindow(HWND hWnd, LPARAM)
{
    std::printf("   window %s\n", DescribeWindow(hWnd).c_str());
    return TRUE;
}

} // namespace

void PrintThreadWindows(DWORD dwThreadId)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetGUIThreadInfo(dwThreadId, &info)) {
        std::printf("   in a menu's loop %s, tracking a popup menu %s, moving or sizing %s\n",
                    YesNo(info.flags & GUI_INMENUMODE), YesNo(info.flags & GUI_POPUPMENUMODE),
                    YesNo(info.flags & GUI_INMOVESIZE));
        std::printf("   active %s\n", DescribeWindow(info.hwndActive).c_str());
        std::printf("   focus  %s\n", DescribeWindow(info.hwndFocus).c_str());
        std::printf("   capture %s\n", DescribeWindow(info.hwndCapture).c_str());
    }
    PrintForeground(dwThreadId);
    ::EnumThreadWindows(dwThreadId, &PrintTopLevelWindow, 0);
}

std::string DescribeWindow(HWND hWnd)
{
    if (hWnd == nullptr)
        return "none";
    char szClass[64] = "";
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    WCHAR szCaption[80] = L"";
    ::InternalGetWindowText(hWnd, szCaption, 80);
    RECT rect = {};
    ::GetWindowRect(hWnd, &rect);
    char szLine[320];
    std::snprintf(szLine, sizeof(szLine), "%p %s \"%ls\" (%ld,%ld)-(%ld,%ld) visible %s enabled %s",
                  static_cast<void*>(hWnd), szClass, szCaption, rect.left, rect.top, rect.right, rect.bottom,
                  YesNo(::IsWindowVisible(hWnd)), YesNo(::IsWindowEnabled(hWnd)));
    return szLine;
}
