#include "CTKSHBEdit.h"

#include "ShortcutBarRecords.h"

IMPLEMENT_DYNAMIC(CTKSHBEdit, CEdit)

BOOL CTKSHBEdit::StartEdit(const EditParameters& params)
{
    if ((params.nFlags & kEditParamText) != 0)
        SetWindowText(params.pszText);
    if ((params.nFlags & kEditParamRect) != 0)
        MoveWindow(&params.rect);
    m_bEditing = TRUE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CTKSHBEdit::FinishEdit(BOOL bSave)
{
    m_bEditing = FALSE;
    ShowWindow(SW_HIDE);
    ShortcutBarNotify notify;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = kSHBNotifyEditEnded;
    notify.lParam = bSave;
    GetParent()->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}
