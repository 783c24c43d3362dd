/*
 * Shows a bitmap menu in a window of its own: painting walks the menu's items and has the menu
 * measure and draw each one. While the menu is in customize mode, mouse presses set its current
 * item, and the drag timer, the right button and the command handler then act on that item.
 * Outside that mode the button and move handlers pass to CWnd. The menu must be set before the
 * window is laid out or painted.
 */
#include "CTKBitmapMenuPopupWnd.h"

#include "CTKBitmapMenu.h"
#include "CTKMenuSkin.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CTKBitmapMenuPopupWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_RBUTTONDOWN()
    ON_WM_MBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SETTINGCHANGE()
    ON_COMMAND_RANGE(ID_TK_MENU_DELETE, ID_TK_MENU_RECENTLY_USED, OnCustomizeCommand)
END_MESSAGE_MAP()

BOOL CTKBitmapMenuPopupWnd::IsCustomizing() const
{
    // Without a menu this is FALSE, so a handler that tests it first may use m_pMenu.
    return m_pMenu != nullptr && m_pMenu->m_bCustomizeMode;
}

void CTKBitmapMenuPopupWnd::CreateMenuFont()
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // Frees the old font first, because a CFont that still holds a handle cannot take a new one.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&metrics.lfMenuFont);
}

void CTKBitmapMenuPopupWnd::RecalcLayout()
{
    if (m_font.GetSafeHandle() == nullptr)
        CreateMenuFont();
    m_pMenu->CalcExtents();
    const CSize size = CTKBitmapMenu::EstimateMenuSize(m_pMenu, nullptr);
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
}

void CTKBitmapMenuPopupWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_font.GetSafeHandle() == nullptr)
        CreateMenuFont();
    CFont* pOldFont = dc.SelectObject(&m_font);
    dc.SetTextColor(::GetSysColor(COLOR_MENUTEXT));
    CRect rectClient;
    GetClientRect(&rectClient);
    int nTop = 0;
    const int nCount = static_cast<int>(m_pMenu->GetMenuItemCount());
    for (int nPos = 0; nPos < nCount; ++nPos) {
        // Items stack downwards by their measured heights: heights 22, 6 and 22 give tops 0, 22
        // and 28.
        const MEASUREITEMSTRUCT measure = m_pMenu->MeasureItemAt(nPos);
        DRAWITEMSTRUCT draw = {};
        draw.CtlType = ODT_MENU;
        draw.itemID = measure.itemID;
        draw.itemAction = ODA_DRAWENTIRE;
        // For ODT_MENU the system's convention is that hwndItem carries the menu handle.
        draw.hwndItem = reinterpret_cast<HWND>(m_pMenu->GetSafeHmenu());
        draw.hDC = dc.GetSafeHdc();
        draw.rcItem = CRect(rectClient.left, nTop, rectClient.right, nTop + static_cast<int>(measure.itemHeight));
        draw.itemData = measure.itemData;
        m_pMenu->DrawItem(&draw);
        nTop += static_cast<int>(measure.itemHeight);
    }
    dc.SelectObject(pOldFont);
}

void CTKBitmapMenuPopupWnd::OnNcPaint()
{
    CTKBitmapMenu::GetMenuSkin()->DrawPopupWindowFrame(this);
}

void CTKBitmapMenuPopupWnd::SelectItemAt(CPoint point)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    // A point outside the client area clears the selection with -1.
    m_pMenu->SetCurrentItem(rectClient.PtInRect(point) ? m_pMenu->HitTest(point) : -1);
}

void CTKBitmapMenuPopupWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!IsCustomizing()) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    // A press while the timer is pending leaves the selection alone.
    if (m_bDragTimer)
        return;
    SelectItemAt(point);
    // If SetTimer fails the flag stays FALSE, so the next press can try again.
    m_bDragTimer = SetTimer(kDragTimer, kDragDelay, nullptr) != 0;
}

void CTKBitmapMenuPopupWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // A move without the left button means it was released, which cancels the pending drag.
    if (m_bDragTimer && (nFlags & MK_LBUTTON) == 0) {
        KillTimer(kDragTimer);
        m_bDragTimer = FALSE;
    }
    if (!IsCustomizing())
        CWnd::OnMouseMove(nFlags, point);
}

void CTKBitmapMenuPopupWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kDragTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // Windows timers repeat, so it is stopped to fire once per press.
    KillTimer(kDragTimer);
    m_bDragTimer = FALSE;
    // A release without a later move leaves the timer running, so the button is checked again
    // here.
    if (IsCustomizing() && (::GetKeyState(VK_LBUTTON) & 0x8000))
        m_pMenu->OnBeginDragItem(m_pMenu->m_nCurrentItem);
}

void CTKBitmapMenuPopupWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (IsCustomizing())
        SelectItemAt(point);
    else
        CWnd::OnRButtonDown(nFlags, point);
}

void CTKBitmapMenuPopupWnd::OnMButtonDown(UINT nFlags, CPoint point)
{
    if (IsCustomizing())
        SelectItemAt(point);
    else
        CWnd::OnMButtonDown(nFlags, point);
}

void CTKBitmapMenuPopupWnd::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (!IsCustomizing()) {
        CWnd::OnRButtonUp(nFlags, point);
        return;
    }
    if (m_pMenu->m_nCurrentItem < 0)
        return;
    ClientToScreen(&point);
    m_pMenu->ShowCustomizationMenu(m_pMenu->m_nCurrentItem, point.x, point.y);
}

int CTKBitmapMenuPopupWnd::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    // The click is still delivered, but the window is not activated.
    return MA_NOACTIVATE;
}

void CTKBitmapMenuPopupWnd::OnSettingChange(UINT /*uFlags*/, LPCTSTR /*lpszSection*/)
{
    // RecalcLayout creates a font only when there is none, so the new one must be made first.
    CreateMenuFont();
    RecalcLayout();
}

void CTKBitmapMenuPopupWnd::OnCustomizeCommand(UINT nID)
{
    if (!IsCustomizing())
        return;
    switch (nID) {
    case ID_TK_MENU_DELETE:
        m_pMenu->OnDeleteItem();
        break;
    case ID_TK_MENU_APPEARANCE:
        m_pMenu->OnItemAppearance();
        break;
    case ID_TK_MENU_SEPARATOR_BEFORE:
        m_pMenu->OnSeparatorBefore();
        break;
    case ID_TK_MENU_SEPARATOR_AFTER:
        m_pMenu->OnSeparatorAfter();
        break;
    // The message map admits just the id range, so this takes the ids in it that have no case
    // above.
    default:
        m_pMenu->OnToggleRecentlyUsed();
        break;
    }
}
