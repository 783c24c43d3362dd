#pragma once
// Classes in this file: CEditableHighlight, a page grid whose editable
// fields show a grey highlight on screen, which printing takes off and puts
// back.

#include "afx.h"

class CEditableHighlight {
public:
    virtual void SetEditableHighlight(BOOL bOn) = 0;

protected:
    ~CEditableHighlight() = default;
};
