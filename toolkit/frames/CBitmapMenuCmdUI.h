#pragma once
// Classes in this file: CBitmapMenuCmdUI, the command state of one item of a
// bitmap menu while an update handler decides it: a new text of an
// owner-drawn item goes to its item info, since the menu string is not what
// the menu shows.

#include "afxwin.h"

class CBitmapMenuCmdUI : public CCmdUI {
public:
    void SetText(LPCTSTR lpszText) override;
};
