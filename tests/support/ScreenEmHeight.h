#pragma once
// ScreenEmHeightOfCell: what the tests of printed fonts expect a font asked
// for by its character cell to become, measured on the screen.

#include <windows.h>

// The em height (negative) of the face at a character cell of nCellHeight,
// as the screen measures it.
inline LONG ScreenEmHeightOfCell(const LOGFONTA& face, LONG nCellHeight)
{
    LOGFONTA logFont = face;
    logFont.lfHeight = nCellHeight;
    HFONT hFont = ::CreateFontIndirectA(&logFont);
    HDC hScreen = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hScreen, hFont);
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(hScreen, &metrics);
    ::SelectObject(hScreen, hOld);
    ::ReleaseDC(nullptr, hScreen);
    ::DeleteObject(hFont);
    return -(metrics.tmHeight - metrics.tmInternalLeading);
}
