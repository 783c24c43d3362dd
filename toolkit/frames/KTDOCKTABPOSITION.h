#pragma once
// Classes in this file: KTDOCKTABPOSITION, where a sizable bar sits in the
// tab strip of a dock bar, as a stored window layout keeps it (16 bytes).

#include "afxwin.h"

struct KTDOCKTABPOSITION {
    UINT nBarID;      // the bar's control id
    UINT nDockBarID;  // AFX_IDW_DOCKBAR_TOP, _LEFT, _RIGHT or _BOTTOM
    int nTabIndex;    // -1: the bar has no tab
    BOOL bSelected;   // its tab is the strip's selection (kept, not applied)
};
static_assert(sizeof(KTDOCKTABPOSITION) == 16, "the stored record is 16 bytes");
