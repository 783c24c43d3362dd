/*
 * Drives a system list box by turning a call into one LB_ message sent to m_hWnd and handing back
 * the control's answer cast to the declared type. The object keeps no copy of the items or the
 * selection, so the control holds the only state, and Create must succeed before the other methods
 * mean anything. Failures are not translated: LB_ERR (-1) reaches the caller as it is. Text going
 * in passes through ListBoxTextParam, and text coming out as a CString through AfxListItemText.
 */
#include "CListBox.h"

#include "AfxListItemText.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

// SendMessage returns only when the control has answered, so the text need last no longer than the
// call. An owner-drawn box without LBS_HASSTRINGS is different: it stores the pointer value itself
// as the item's data.
LPARAM ListBoxTextParam(LPCTSTR lpszText)
{
    return reinterpret_cast<LPARAM>(lpszText);
}

}  // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0)); }
int CListBox::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0)); }
// An index of -1 clears the selection, and the control then answers LB_ERR although nothing
// failed.
int CListBox::SetCurSel(int nSelect) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(nSelect), 0)); }
// Test the result with > 0: LB_ERR is nonzero too and would pass for selected.
int CListBox::GetSel(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETSEL, static_cast<WPARAM>(nIndex), 0)); }
// The flag travels in wParam and the index in lParam, the reverse of the neighbouring messages.
// Index -1 applies the flag to the whole list of a multiple-selection box.
int CListBox::SetSel(int nIndex, BOOL bSelect) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETSEL, static_cast<WPARAM>(bSelect), nIndex)); }
int CListBox::GetSelCount() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETSELCOUNT, 0, 0)); }
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex))); }
int CListBox::GetTopIndex() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETTOPINDEX, 0, 0)); }
int CListBox::SetTopIndex(int nIndex) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETTOPINDEX, static_cast<WPARAM>(nIndex), 0)); }
// LB_ERR becomes a DWORD_PTR with all bits set, so stored data of -1 can't be told from a failure.
DWORD_PTR CListBox::GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0)); }
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData))); }
// No size goes with the buffer: it must hold GetTextLen(nIndex) + 1 characters.
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer))); }

void CListBox::GetText(int nIndex, CString& rString) const
{
    rString = AfxListItemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex);
}

int CListBox::GetTextLen(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0)); }
int CListBox::GetItemHeight(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex), 0)); }
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELONG(cyItemHeight, 0))); }
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect))); }
int CListBox::AddString(LPCTSTR lpszItem) { return static_cast<int>(::SendMessage(m_hWnd, LB_ADDSTRING, 0, ListBoxTextParam(lpszItem))); }
// Index -1 appends. Unlike AddString, this doesn't sort the list, even with LBS_SORT.
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) { return static_cast<int>(::SendMessage(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), ListBoxTextParam(lpszItem))); }
// Later items move down by one, so delete several from the highest index to the lowest.
int CListBox::DeleteString(UINT nIndex) { return static_cast<int>(::SendMessage(m_hWnd, LB_DELETESTRING, nIndex, 0)); }
void CListBox::ResetContent() { ::SendMessage(m_hWnd, LB_RESETCONTENT, 0, 0); }
// The search starts at the item after nStartAfter and wraps round; -1 starts at the first item. It
// matches the beginning of an item, whatever the case.
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const { return static_cast<int>(::SendMessage(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), ListBoxTextParam(lpszItem))); }
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return static_cast<int>(::SendMessage(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), ListBoxTextParam(lpszFind))); }
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) { return static_cast<int>(::SendMessage(m_hWnd, LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), ListBoxTextParam(lpszItem))); }
