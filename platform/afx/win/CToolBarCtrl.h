#pragma once
// Classes in this file: CToolBarCtrl, the system's toolbar control as a
// window of its own (not a control bar). Each member is the message of the
// same name; Create tells the control the size of TBBUTTON.

#include "CWnd.h"

class CToolBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolBarCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

// Attributes
    int GetButtonCount() const;
    BOOL GetButton(int nIndex, LPTBBUTTON lpButton) const;
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    HWND GetToolTips() const;

// Operations
    // The images of a bitmap resource of the resource module; the index of
    // the first, or -1.
    int AddBitmap(int nNumButtons, UINT nBitmapID);
    BOOL AddButtons(int nNumButtons, LPTBBUTTON lpButtons);
    void AutoSize();
};
