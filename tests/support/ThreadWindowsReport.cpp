#include "ThreadWindowsReport.h"

#include <cstdio>
#include <string>

namespace {

const char* YesNo(BOOL b)
{
    return b ? "yes" : "no";
}

// Class, caption, place and state of a window.
std::string Describe(HWND hWnd)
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

BOOL CALLBACK PrintTopLevelWindow(HWND hWnd, LPARAM)
{
    std::printf("   window %s\n", Describe(hWnd).c_str());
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
        std::printf("   active %s\n", Describe(info.hwndActive).c_str());
        std::printf("   focus  %s\n", Describe(info.hwndFocus).c_str());
        std::printf("   capture %s\n", Describe(info.hwndCapture).c_str());
    }
    ::EnumThreadWindows(dwThreadId, &PrintTopLevelWindow, 0);
}
