/*
 * Drives a tree-view control by messages; the items, their texts and the selection live in the
 * control, and this object adds no state of its own. Reads and writes of an item's fields build a
 * TVITEM with ItemFields and pass through GetItem or SetItem, where the mask decides which fields
 * count. The InsertItem overloads end in the one that takes a structure, the navigation shortcuts
 * in GetNextItem, and the selection calls in Select. Create must succeed first, and an item's
 * handle is good only until that item is deleted.
 */
#include "CTreeCtrl.h"

#include "CEdit.h"
#include "CImageList.h"
#include "CToolTipCtrl.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// Handles travel as plain numbers in the message's LPARAM; special values such as TVI_ROOT pass
// through in the same way.
LPARAM ItemParam(HTREEITEM hItem)
{
    return reinterpret_cast<LPARAM>(hItem);
}

// The item's fields named by nMask, to be filled in or read.
TVITEM ItemFields(HTREEITEM hItem, UINT nMask)
{
    // Zeroed, so fields outside the mask hold no stray values; callers then add the values or the
    // buffer their mask needs.
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = nMask;
    return item;
}

}  // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TREEVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

// --- items ------------------------------------------------------------------

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
{
    // Null means that nothing was inserted.
    return reinterpret_cast<HTREEITEM>(::SendMessage(m_hWnd, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // The control reads only the item fields named in nMask; arguments for the others are ignored.
    // hParent and hInsertAfter lie outside the item and count whatever the mask is.
    TVINSERTSTRUCT insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = nMask;
    // The structure serves reading and writing alike, hence the non-const pointer; on insertion
    // the control only reads the text.
    insert.item.pszText = const_cast<LPTSTR>(lpszItem);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.state = nState;
    insert.item.stateMask = nStateMask;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // The zeros are fillers: with TVIF_TEXT alone, image, state and lParam are not read.
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    // nImage is shown while the item is not selected, nSelectedImage while it is; both are indexes
    // into the tree's normal image list.
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0,
                      0, hParent, hInsertAfter);
}

// The item's whole subtree goes with it, so handles kept for its descendants become invalid too.
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_DELETEITEM, 0, ItemParam(hItem))); }
// Deleting TVI_ROOT, which is no real item, empties the tree.
BOOL CTreeCtrl::DeleteAllItems() { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_DELETEITEM, 0, ItemParam(TVI_ROOT))); }
BOOL CTreeCtrl::GetItem(TVITEM* pItem) const { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }
BOOL CTreeCtrl::SetItem(TVITEM* pItem) { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }

// The control has no call for a text's length: the buffer grows until the
// text fits with room to spare.
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    CString sText;
    // The control cuts a text that does not fit to nSize - 1 characters without saying so, so a
    // length of exactly nSize - 1 counts as possibly cut. With 256, a text of 254 characters is
    // returned at once, one of 255 is read again with 512, and one of 600 takes 256, 512 and 1024.
    for (int nSize = 256;; nSize *= 2) {
        TVITEM item = ItemFields(hItem, TVIF_TEXT);
        item.pszText = sText.GetBuffer(nSize);
        item.cchTextMax = nSize;
        BOOL bFound = GetItem(&item);
        // Sets the string's length from the terminating null; without it GetLength below would not
        // reflect what the control wrote. It runs before the failure check so that each GetBuffer
        // is matched.
        sText.ReleaseBuffer();
        if (!bFound)
            return CString();
        if (sText.GetLength() < nSize - 1)
            return sText;
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    TVITEM item = ItemFields(hItem, TVIF_TEXT);
    item.pszText = const_cast<LPTSTR>(lpszItem);
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item = ItemFields(hItem, TVIF_PARAM);
    // A failed read gives 0 as well, so a caller that stores 0 as data can't tell the two apart.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TVITEM item = ItemFields(hItem, TVIF_PARAM);
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEM item = ItemFields(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    // On failure both output arguments keep the values the caller gave them.
    if (!GetItem(&item))
        return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    TVITEM item = ItemFields(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    // This message returns the state bits directly, with no separate success flag.
    return static_cast<UINT>(::SendMessage(m_hWnd, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask));
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    TVITEM item = ItemFields(hItem, TVIF_STATE);
    item.state = nState;
    // Only the bits in the mask change: nState TVIS_BOLD with mask TVIS_BOLD | TVIS_CUT makes the
    // item bold and removes the cut look, while its other bits stay.
    item.stateMask = nStateMask;
    return SetItem(&item);
}

// The message takes the item in the rectangle it fills.
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    *reinterpret_cast<HTREEITEM*>(lpRect) = hItem;
    // FALSE when the item is not visible, for example under a collapsed parent. The start of
    // lpRect then still holds the handle written above, so the result must be checked before the
    // rectangle is used.
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_GETITEMRECT, static_cast<WPARAM>(bTextOnly), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEM item = ItemFields(hItem, TVIF_CHILDREN);
    // cChildren tells whether the item is marked as having children, not how many; a program may
    // set it before it inserts any.
    return GetItem(&item) && item.cChildren != 0;
}

UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(::SendMessage(m_hWnd, TVM_GETCOUNT, 0, 0)); }
// Counts the items that fit fully in the window, not those present: a tree of 3 items with room
// for 20 answers 20.
UINT CTreeCtrl::GetVisibleCount() const { return static_cast<UINT>(::SendMessage(m_hWnd, TVM_GETVISIBLECOUNT, 0, 0)); }

// --- navigation ---------------------------------------------------------------

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    // Null ends a walk. To visit an item's children, start with GetChildItem and go on with
    // GetNextSiblingItem until null comes back.
    return reinterpret_cast<HTREEITEM>(::SendMessage(m_hWnd, TVM_GETNEXTITEM, nCode, ItemParam(hItem)));
}

// The relations that start from the tree as a whole need no item, hence the null here and in the
// first-visible, selected and drop-target calls.
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
// Visible here means that all parents are expanded; the item may still be scrolled out of the
// window. The starting item must itself be visible.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info = {};
    // In client coordinates of the tree; a screen position has to be converted first.
    info.pt = pt;
    HTREEITEM hItem = HitTest(&info);
    // The flags tell which part was hit (icon, label, button) or, when the item is null, where the
    // point lies outside the items.
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return hItem;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const
{
    return reinterpret_cast<HTREEITEM>(::SendMessage(m_hWnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

// --- operations ---------------------------------------------------------------

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_EXPAND, nCode, ItemParam(hItem))); }
// nCode chooses what is set: the selection, the drop highlight or the top item of the window.
BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode) { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SELECTITEM, nCode, ItemParam(hItem))); }
// Null removes the selection.
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
// Null removes the highlight, which is needed when a drag ends.
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }
// Expands parents and scrolls as needed. FALSE does not mean failure: it is also the answer when
// nothing had to scroll or when parents were expanded.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_ENSUREVISIBLE, 0, ItemParam(hItem))); }
// Sorts by text, and only the direct children of hItem; deeper levels need a call of their own.
BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SORTCHILDREN, 0, ItemParam(hItem))); }
// The comparison function receives the lParam values of two items, not their handles, so the items
// need data that can be compared.
BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB pSort) { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(pSort))); }

// The label editor adds no data to CWnd, so the temporary wrapper serves.
CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    // Editing starts only if the tree has the TVS_EDITLABELS style and the focus; otherwise the
    // message answers with a null handle.
    return static_cast<CEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, TVM_EDITLABEL, 0, ItemParam(hItem)))));
}

BOOL CTreeCtrl::EndEditLabelNow(BOOL bCancel)
{
    // TRUE drops what was typed; FALSE ends the edit as if the user had confirmed it.
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_ENDEDITLABELNOW, bCancel, 0));
}

CEdit* CTreeCtrl::GetEditControl() const
{
    return static_cast<CEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, TVM_GETEDITCONTROL, 0, 0))));
}

// A null item removes the mark.
BOOL CTreeCtrl::SetInsertMark(HTREEITEM hItem, BOOL fAfter) { return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SETINSERTMARK, static_cast<WPARAM>(fAfter), ItemParam(hItem))); }

// The caller owns (and deletes) the image list.
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    auto hImageList = reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, TVM_CREATEDRAGIMAGE, 0, ItemParam(hItem)));
    // The tree can't make a drag image without an image list of its own; checking first means no
    // wrapper is allocated for nothing.
    if (hImageList == nullptr)
        return nullptr;
    auto* pImageList = new CImageList;
    pImageList->Attach(hImageList);
    return pImageList;
}

// --- appearance ---------------------------------------------------------------

CImageList* CTreeCtrl::GetImageList(int nImageList) const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, TVM_GETIMAGELIST, static_cast<WPARAM>(nImageList), 0)));
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // A null list takes the current images away from the tree.
    HIMAGELIST hImageList = pImageList != nullptr ? pImageList->m_hImageList : nullptr;
    // Returns the list used before. The tree does not destroy a list it was given, so whoever made
    // it must keep it alive while it is in use and free it afterwards.
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), reinterpret_cast<LPARAM>(hImageList))));
}

UINT CTreeCtrl::GetIndent() const { return static_cast<UINT>(::SendMessage(m_hWnd, TVM_GETINDENT, 0, 0)); }
void CTreeCtrl::SetIndent(UINT nIndent) { ::SendMessage(m_hWnd, TVM_SETINDENT, nIndent, 0); }
int CTreeCtrl::GetItemHeight() const { return static_cast<int>(::SendMessage(m_hWnd, TVM_GETITEMHEIGHT, 0, 0)); }
// Returns the previous height; -1 restores the default. Without the TVS_NONEVENHEIGHT style an odd
// height is rounded down, so 17 becomes 16.
int CTreeCtrl::SetItemHeight(int cyHeight) { return static_cast<int>(::SendMessage(m_hWnd, TVM_SETITEMHEIGHT, static_cast<WPARAM>(cyHeight), 0)); }
// Returns the previous colour; -1, as argument or result, stands for the system's window colour.
COLORREF CTreeCtrl::SetBkColor(COLORREF clr) { return static_cast<COLORREF>(::SendMessage(m_hWnd, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(clr))); }
COLORREF CTreeCtrl::SetTextColor(COLORREF clr) { return static_cast<COLORREF>(::SendMessage(m_hWnd, TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(clr))); }

CToolTipCtrl* CTreeCtrl::GetToolTips() const
{
    // The tree creates this control itself, unless it has the TVS_NOTOOLTIPS style.
    return static_cast<CToolTipCtrl*>(CWnd::FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, TVM_GETTOOLTIPS, 0, 0))));
}
