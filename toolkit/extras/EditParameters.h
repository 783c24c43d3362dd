#pragma once
// Records in this file: EditParameters, how an in-place label editor
// (CTKSHBEdit) is to start: the fields named by nFlags are set.

#include "afxwin.h"

constexpr UINT kEditParamText = 0x001;
constexpr UINT kEditParamRect = 0x002;
constexpr UINT kEditParamBoundRect = 0x004;
constexpr UINT kEditParamStyle = 0x008;
constexpr UINT kEditParamGrow = 0x010;  // needs kEditParamBoundRect
constexpr UINT kEditParamSelection = 0x020;
constexpr UINT kEditParamFont = 0x040;
constexpr UINT kEditParamMinRect = 0x080;
constexpr UINT kEditParamTextColor = 0x100;
constexpr UINT kEditParamBkColor = 0x200;
constexpr UINT kEditParamAllFlags = 0x3FF;

struct EditParameters {
    LPCTSTR pszText = nullptr;
    CRect rect;        // parent coordinates
    CRect rectBounds;  // what the editor may grow into
    DWORD dwStyle = 0;
    BOOL bGrow = FALSE;
    int nSelStart = 0;
    int nSelEnd = -1;  // 0 to -1 selects all
    CFont* pFont = nullptr;
    CRect rectMin;
    COLORREF crText = 0;
    COLORREF crBackground = 0;
    UINT nFlags = 0;  // kEditParam...
};
