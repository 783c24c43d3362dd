/*
 * Wraps the system toolbar window: Create makes it, and the other methods turn their arguments
 * into one message to m_hWnd and cast the answer back. The buttons and images live in the control,
 * not in this object, so nothing works before Create has succeeded.
 */
#include "CToolBarCtrl.h"

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)

BOOL CToolBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CWnd::Create(TOOLBARCLASSNAME, nullptr, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // Has to precede AddBitmap and AddButtons: the control uses this size to tell which layout of
    // TBBUTTON the program was built with.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    return TRUE;
}

int CToolBarCtrl::GetButtonCount() const { return static_cast<int>(::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0)); }
BOOL CToolBarCtrl::GetButton(int nIndex, LPTBBUTTON lpButton) const { return static_cast<BOOL>(::SendMessage(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpButton))); }
BOOL CToolBarCtrl::GetItemRect(int nIndex, LPRECT lpRect) const { return static_cast<BOOL>(::SendMessage(m_hWnd, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect))); }
HWND CToolBarCtrl::GetToolTips() const { return reinterpret_cast<HWND>(::SendMessage(m_hWnd, TB_GETTOOLTIPS, 0, 0)); }

int CToolBarCtrl::AddBitmap(int nNumButtons, UINT nBitmapID)
{
    TBADDBITMAP bitmap = {};
    // With a module in hInst, nID is read as the id of a bitmap resource; nNumButtons counts the
    // images in it.
    bitmap.hInst = AfxGetResourceHandle();
    bitmap.nID = nBitmapID;
    return static_cast<int>(::SendMessage(m_hWnd, TB_ADDBITMAP, static_cast<WPARAM>(nNumButtons), reinterpret_cast<LPARAM>(&bitmap)));
}

BOOL CToolBarCtrl::AddButtons(int nNumButtons, LPTBBUTTON lpButtons) { return static_cast<BOOL>(::SendMessage(m_hWnd, TB_ADDBUTTONS, static_cast<WPARAM>(nNumButtons), reinterpret_cast<LPARAM>(lpButtons))); }
void CToolBarCtrl::AutoSize() { ::SendMessage(m_hWnd, TB_AUTOSIZE, 0, 0); }
