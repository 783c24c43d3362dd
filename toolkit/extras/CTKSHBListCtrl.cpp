#include "CTKSHBListCtrl.h"

#include "CTKSHBEdit.h"

IMPLEMENT_DYNAMIC(CTKSHBListCtrl, CListCtrl)

CTKSHBEdit* CTKSHBListCtrl::EditLabel(int)
{
    return nullptr;
}

BOOL CTKSHBListCtrl::EnsureVisible(int nItem, BOOL)
{
    return nItem >= 0 && nItem < GetItemCount();
}

int CTKSHBListCtrl::GetHotItem() const
{
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETHOTITEM, 0, 0));
}

int CTKSHBListCtrl::GetPreviousHotItem() const
{
    return -1;
}
