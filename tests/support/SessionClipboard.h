#pragma once
// The one clipboard the test programs of a Wine session share, put and read
// as text. Wine's clipboard manager (in the explorer behind the programs'
// virtual desktops) holds the clipboard for a moment whenever it takes over a
// change through the display's shared selection, a change of the test itself
// included: these wait for it, with a bound of some seconds, as the
// program's own copy and paste do.

#include <windows.h>

#include <cstring>
#include <string>

// Opened for hOwner (no window by default); false when it stayed held.
inline bool OpenTheSessionClipboard(HWND hOwner = nullptr)
{
    for (int nTry = 0; nTry < 250; ++nTry) {
        if (::OpenClipboard(hOwner))
            return true;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return false;
}

// False when the clipboard stayed held.
inline bool PutTextOnTheSessionClipboard(const char* lpszText)
{
    if (!OpenTheSessionClipboard())
        return false;
    ::EmptyClipboard();
    const size_t nSize = std::strlen(lpszText) + 1;
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    std::memcpy(::GlobalLock(hText), lpszText, nSize);
    ::GlobalUnlock(hText);
    ::SetClipboardData(CF_TEXT, hText);
    ::CloseClipboard();
    return true;
}

// The clipboard's text; "<clipboard held>" when it stayed held.
inline std::string TextOnTheSessionClipboard()
{
    std::string sText;
    if (!OpenTheSessionClipboard())
        return "<clipboard held>";
    if (HANDLE hText = ::GetClipboardData(CF_TEXT)) {
        sText = static_cast<const char*>(::GlobalLock(hText));
        ::GlobalUnlock(hText);
    }
    ::CloseClipboard();
    return sText;
}
