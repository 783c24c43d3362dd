#pragma once
// Classes in this file: CTKSHBListCtrl, the list of one shortcut-bar group's
// items. The bar creates it hidden as its child with the group handle as
// control id and then tells it its group (kSHBMsgSetGroup).

#include "afxwin.h"

class CTKSHBEdit;

class CTKSHBListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CTKSHBListCtrl)
public:
    CTKSHBListCtrl() = default;

    // Starts editing the item's label; null when it cannot.
    CTKSHBEdit* EditLabel(int nItem);
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    // The item under the cursor and the one that was before it; -1 for
    // none.
    int GetHotItem() const;
    int GetPreviousHotItem() const;
};
