/*
 * Answers the skins' system calls from the test object's fields. Loading UxTheme.dll yields a
 * made-up module handle; GetProcAddress recognises it and hands out the fake theme functions,
 * which have no object parameter and so reach the fields through s_pCurrent. The constructor sets
 * that pointer and the destructor clears it, so one object at a time must be alive while skins
 * call theme functions. Other modules and colours missing from the map go to CTKSystem.
 */
#include "CTKTestSystem.h"

#include <cstring>
#include <uxtheme.h>

CTKTestSystem* CTKTestSystem::s_pCurrent = nullptr;

namespace {

// Handles that stand for the fake libraries and theme.
HMODULE const kFakeUxTheme = reinterpret_cast<HMODULE>(0x7E570001);
HTHEME const kFakeTheme = reinterpret_cast<HTHEME>(0x7E570002);

HTHEME WINAPI FakeOpenThemeData(HWND, LPCWSTR)
{
    CTKTestSystem* pSystem = CTKTestSystem::s_pCurrent;
    if (!pSystem->m_bThemed)
        return nullptr;
    // Only an open that hands out a theme counts, so one open and one close bring the count back
    // to 0.
    ++pSystem->m_nThemesOpen;
    return kFakeTheme;
}

COLORREF WINAPI FakeGetThemeSysColor(HTHEME, int nIndex)
{
    CTKTestSystem* pSystem = CTKTestSystem::s_pCurrent;
    // Every index but COLOR_HIGHLIGHT gets the caption colour.
    return nIndex == COLOR_HIGHLIGHT ? pSystem->m_crThemeHighlight : pSystem->m_crThemeCaption;
}

HRESULT WINAPI FakeCloseThemeData(HTHEME)
{
    --CTKTestSystem::s_pCurrent->m_nThemesOpen;
    return S_OK;
}

BOOL WINAPI FakeIsThemeOn()
{
    return CTKTestSystem::s_pCurrent->m_bThemed;
}

template <class TProc>
FARPROC AsProc(TProc pfn)
{
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(pfn));
}

}  // namespace

CTKTestSystem::CTKTestSystem()
    : m_mapColors{{COLOR_WINDOW, RGB(255, 255, 255)}, {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
                  {COLOR_BTNFACE, RGB(212, 208, 200)}, {COLOR_BTNSHADOW, RGB(128, 128, 128)},
                  {COLOR_GRAYTEXT, RGB(128, 128, 128)}, {COLOR_BTNTEXT, RGB(0, 0, 0)},
                  {COLOR_CAPTIONTEXT, RGB(255, 255, 255)}, {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
                  {COLOR_WINDOWFRAME, RGB(0, 0, 0)}, {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
                  {COLOR_ACTIVECAPTION, RGB(10, 36, 106)}, {COLOR_INACTIVECAPTION, RGB(128, 128, 128)}}
{
    s_pCurrent = this;
}

CTKTestSystem::~CTKTestSystem()
{
    s_pCurrent = nullptr;
}

COLORREF CTKTestSystem::GetSysColor(int nIndex) const
{
    auto it = m_mapColors.find(nIndex);
    return it != m_mapColors.end() ? it->second : CTKSystem::GetSysColor(nIndex);
}

HMODULE CTKTestSystem::LoadLibrary(LPCSTR lpszName) const
{
    if (lstrcmpiA(lpszName, "UxTheme.dll") == 0)
        return m_bUxTheme ? kFakeUxTheme : nullptr;
    if (lstrcmpiA(lpszName, "Msimg32.dll") == 0) {
        // Counted before the check, so a load that fails counts too.
        ++m_nMsimg32Loads;
        if (!m_bMsimg32)
            return nullptr;
    }
    return CTKSystem::LoadLibrary(lpszName);
}

FARPROC CTKTestSystem::GetProcAddress(HMODULE hModule, LPCSTR lpszProc) const
{
    if (hModule != kFakeUxTheme)
        return CTKSystem::GetProcAddress(hModule, lpszProc);
    if (std::strcmp(lpszProc, "OpenThemeData") == 0)
        return AsProc(&FakeOpenThemeData);
    if (std::strcmp(lpszProc, "GetThemeSysColor") == 0)
        return AsProc(&FakeGetThemeSysColor);
    if (std::strcmp(lpszProc, "CloseThemeData") == 0)
        return AsProc(&FakeCloseThemeData);
    if (std::strcmp(lpszProc, "IsAppThemed") == 0 || std::strcmp(lpszProc, "IsThemeActive") == 0)
        return AsProc(&FakeIsThemeOn);
    // The fake handle must not reach the real lookup; an unknown name gives null, as for a missing
    // export.
    return nullptr;
}

void CTKTestSystem::FreeLibrary(HMODULE hModule) const
{
    if (hModule != kFakeUxTheme)
        CTKSystem::FreeLibrary(hModule);
}

CTKWindowsVersion CTKTestSystem::GetWindowsVersion() const
{
    return m_version;
}

DWORD CTKTestSystem::GetComCtlVersion() const
{
    return m_dwComCtlVersion;
}

HWND CTKTestSystem::GetCapture() const
{
    // A pinned null means that no window has the capture; only an empty optional asks the real
    // system.
    return m_hCapture ? *m_hCapture : CTKSystem::GetCapture();
}
