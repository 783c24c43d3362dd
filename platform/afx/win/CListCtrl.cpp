/*
 * Drives a list-view control through LVM_ messages, packing item texts and images into an LVITEM
 * where the message needs one. Items and texts live in the control; image lists cross the boundary
 * as handles, wrapped again by CImageList::FromHandle on the way out.
 */
#include "CListCtrl.h"

#include "CImageList.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_LISTVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETITEMCOUNT, 0, 0)); }

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    LVITEM item = {};
    // Only fields named in the mask are read, so nImage always counts, even when no image list is
    // set.
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    // In a sorted control the returned index can differ from nItem; use it for later calls.
    return static_cast<int>(::SendMessage(m_hWnd, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::DeleteItem(int nItem) { return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_DELETEITEM, static_cast<WPARAM>(nItem), 0)); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_DELETEALLITEMS, 0, 0)); }

// The control copies at most the buffer's size; the buffer grows until the
// text fits.
CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    CString sText;
    for (int nSize = 256;; nSize *= 2) {
        LVITEM item = {};
        item.iSubItem = nSubItem;
        item.pszText = sText.GetBuffer(nSize);
        item.cchTextMax = nSize;
        int nLength = static_cast<int>(::SendMessage(m_hWnd, LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
        sText.ReleaseBuffer(nLength);
        // A length of nSize - 1 may mean cut text, so it goes round again: 254 characters fit the
        // first buffer of 256, while 255 are fetched again with 512. A failed read gives 0 and so
        // an empty string.
        if (nLength < nSize - 1)
            return sText;
    }
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEM item = {};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszText);
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

CImageList* CListCtrl::GetImageList(int nImageList) const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, LVM_GETIMAGELIST, static_cast<WPARAM>(nImageList), 0)));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageList)
{
    // Null takes the control's image list away. The answer is the list set before.
    HIMAGELIST hImageList = pImageList != nullptr ? pImageList->m_hImageList : nullptr;
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, LVM_SETIMAGELIST, static_cast<WPARAM>(nImageList), reinterpret_cast<LPARAM>(hImageList))));
}
