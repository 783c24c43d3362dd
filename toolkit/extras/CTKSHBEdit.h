#pragma once
// Classes in this file: CTKSHBEdit, the in-place editor of shortcut-bar
// group headers and item labels. When an edit ends it tells its parent by
// notification kSHBNotifyEditEnded (ShortcutBarNotify, lParam the save
// flag).

#include "afxwin.h"

#include "EditParameters.h"

class CTKSHBEdit : public CEdit {
    DECLARE_DYNAMIC(CTKSHBEdit)
public:
    CTKSHBEdit() = default;

    BOOL StartEdit(const EditParameters& params);
    void FinishEdit(BOOL bSave);
    BOOL IsEditing() const { return m_bEditing; }

private:
    BOOL m_bEditing = FALSE;
};
