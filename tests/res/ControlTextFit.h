// How a dialog control lays out its fixed text, and the size that text needs
// in a font: shared by the checks that no dialog text is clipped.
#pragma once

#include <windows.h>

#include <string>

struct SControlTextLayout {
    bool bMeasured = false;  // the control shows its text as a label or caption
    UINT nFormat = 0;        // DrawText's format for the text
    int nRoom = 0;           // pixels of the control beside the text
};

SControlTextLayout ControlTextLayout(const std::wstring& sClass, DWORD dwStyle);
SIZE NeededTextSize(HDC hDC, HFONT hFont, const std::wstring& sText, const SControlTextLayout& layout, int nWidth);
