#pragma once
// Classes in this file: CTKTestSystem, a system for the skins' tests with
// pinned colours (the B8 set: W white, H RGB(10,36,106), F RGB(212,208,200),
// S grey 128), a theme switched on or off with pinned theme colours,
// Msimg32 present or not, the cursor (parked off every window unless a test
// puts it somewhere) and, where a test pins it, the mouse capture. It counts
// the theme data opened and closed, and the loads of Msimg32. While it
// lives it stands in for the real system.

#include "CTKParkedCursorSystem.h"

#include <map>
#include <optional>

class CTKTestSystem : public CTKParkedCursorSystem {
public:
    CTKTestSystem();
    ~CTKTestSystem() override;

    COLORREF GetSysColor(int nIndex) const override;
    HMODULE LoadLibrary(LPCSTR lpszName) const override;
    FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpszProc) const override;
    void FreeLibrary(HMODULE hModule) const override;
    CTKWindowsVersion GetWindowsVersion() const override;
    DWORD GetComCtlVersion() const override;
    HWND GetCapture() const override;

    std::map<int, COLORREF> m_mapColors;
    BOOL m_bUxTheme = TRUE;    // the library is there
    BOOL m_bThemed = FALSE;    // a theme is active
    COLORREF m_crThemeHighlight = RGB(49, 106, 197);
    COLORREF m_crThemeCaption = RGB(0, 84, 227);
    BOOL m_bMsimg32 = TRUE;
    CTKWindowsVersion m_version{6, 1, FALSE};
    DWORD m_dwComCtlVersion = 0x00060000;
    mutable int m_nThemesOpen = 0;  // opened and not yet closed
    mutable int m_nMsimg32Loads = 0;
    // The capture the skins see; empty: the real one.
    std::optional<HWND> m_hCapture;

    static CTKTestSystem* s_pCurrent;
};
