#pragma once
// Classes in this file: CTKToolTipTool, one tool of the toolkit's tip
// control: a rectangle of an owner window with its text, wrap width and
// colours.

#include "afxwin.h"

// The colour that stands for the system's tip colours.
constexpr COLORREF kTKTipSystemColor = 0xFF000000;

class CTKToolTipTool : public CObject {
public:
    UINT uFlags = 0;
    CWnd* pOwner = nullptr;
    UINT_PTR nID = 0;
    CRect rect;  // client coordinates of the owner
    // The owner supplies the text (TTN_NEEDTEXT) when this is set.
    BOOL bTextCallback = FALSE;
    CString sText;
    int nMaxWidth = 0;  // 0: as wide as the longest line
    COLORREF crText = kTKTipSystemColor;
    COLORREF crBack = kTKTipSystemColor;
    LPARAM lParam = 0;
};
