#pragma once
// Classes in this file: CTKSHBItemFormat, the clipboard format in which a
// group-list item travels during a drag (CTKSHBItemBlock). The program
// registers it at start; the lists use the id it keeps.

#include "afxwin.h"

class CTKSHBItemFormat {
public:
    static const char kName[];

    // Registers the format and keeps its id; 0 where that fails.
    static CLIPFORMAT Register();
    // The kept id; 0 before Register.
    static CLIPFORMAT Get() { return s_cfFormat; }

private:
    static CLIPFORMAT s_cfFormat;
};
