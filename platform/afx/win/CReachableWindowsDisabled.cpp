#include "CReachableWindowsDisabled.h"

#include <windows.h>

CReachableWindowsDisabled::CReachableWindowsDisabled(HWND hLeftToTheBox)
    : m_hLeftToTheBox(hLeftToTheBox != nullptr ? ::GetAncestor(hLeftToTheBox, GA_ROOT) : nullptr)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), &DisableIfReachable, reinterpret_cast<LPARAM>(this));
}

// In the reverse order: the main window, disabled first, comes back last.
CReachableWindowsDisabled::~CReachableWindowsDisabled()
{
    for (auto it = m_aDisabled.rbegin(); it != m_aDisabled.rend(); ++it) {
        if (::IsWindow(*it))
            ::EnableWindow(*it, TRUE);
    }
}

// A top-level window the user could click on: shown and enabled. A hidden
// one (the frame of a document kept for printing, the system's own windows
// of the thread) is out of his reach already.
BOOL CALLBACK CReachableWindowsDisabled::DisableIfReachable(HWND hWnd, LPARAM lParam)
{
    auto* pSelf = reinterpret_cast<CReachableWindowsDisabled*>(lParam);
    if (hWnd != pSelf->m_hLeftToTheBox && ::IsWindowVisible(hWnd) && ::IsWindowEnabled(hWnd)) {
        ::EnableWindow(hWnd, FALSE);
        pSelf->m_aDisabled.push_back(hWnd);
    }
    return TRUE;
}
