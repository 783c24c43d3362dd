/*
 * Hosts a toolbar control as the whole client area of a sizable docking bar. SetButtons stores a
 * table of command ids, which OnCreate turns into the starting buttons and OnGetButtonInfo later
 * reads again for the customisation dialog, so the table has to be set before the window is
 * created. After creation the control follows the size given to OnSizedOrDocked. Button texts and
 * tips both come from GetCommandTip, and presses that miss every button are passed to the bar.
 */
#include "CTKSizeToolBar.h"

#include <windowsx.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CTKSizeToolBar, CTKSizeControlBar)

BEGIN_MESSAGE_MAP(CTKSizeToolBar, CTKSizeControlBar)
    ON_WM_CREATE()
    ON_NOTIFY(TBN_GETBUTTONINFO, CTKSizeToolBar::kToolBarID, OnGetButtonInfo)
    ON_NOTIFY(TBN_QUERYINSERT, CTKSizeToolBar::kToolBarID, OnQueryChange)
    ON_NOTIFY(TBN_QUERYDELETE, CTKSizeToolBar::kToolBarID, OnQueryChange)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

namespace {

// CCS_NORESIZE and CCS_NOPARENTALIGN stop the control from placing itself along the parent's edge,
// so its size comes from OnSizedOrDocked alone.
const DWORD kSizeToolBarCtrlStyle = WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER |
                                    TBSTYLE_TOOLTIPS | TBSTYLE_WRAPABLE;
const char kNoButtonText[] = "???";

// Copies as much of the text as the buffer holds, always with its
// terminator.
void CopyCut(LPTSTR lpszBuffer, int nBufferLength, const CString& sText)
{
    // lstrcpyn counts the terminator in the length: a buffer of 4 takes 3 characters.
    if (lpszBuffer != nullptr && nBufferLength > 0)
        ::lstrcpyn(lpszBuffer, sText, nBufferLength);
}

}  // namespace

void CTKSizeToolBar::SetButtons(const UINT* lpIDArray, int nIDCount, UINT nIDBitmap)
{
    // The ids are copied, so the caller's array need not outlive the call. A negative count gives
    // an empty table.
    m_arrButtonIDs.assign(lpIDArray, lpIDArray + std::max(nIDCount, 0));
    m_nIDBitmap = nIDBitmap;
}

int CTKSizeToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTKSizeControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect rectClient;
    GetClientRect(&rectClient);
    // Without a table there is nothing to offer in the customisation dialog, so the toolbar is
    // adjustable only when there are ids.
    const DWORD dwStyle = kSizeToolBarCtrlStyle | (m_arrButtonIDs.empty() ? 0 : CCS_ADJUSTABLE);
    if (!m_wndToolBar.Create(dwStyle, rectClient, this, kToolBarID))
        return -1;
    const int nCount = static_cast<int>(m_arrButtonIDs.size());
    if (m_nIDBitmap != 0 && nCount > 0)
        m_wndToolBar.AddBitmap(nCount, m_nIDBitmap);
    std::vector<TBBUTTON> buttons(m_arrButtonIDs.size());
    for (int i = 0; i < nCount; ++i) {
        // Table position and image index are the same number: ids {100, 205} get images 0 and 1.
        // OnGetButtonInfo relies on the same pairing.
        buttons[static_cast<size_t>(i)].iBitmap = i;
        buttons[static_cast<size_t>(i)].idCommand = static_cast<int>(m_arrButtonIDs[static_cast<size_t>(i)]);
        buttons[static_cast<size_t>(i)].fsState = TBSTATE_ENABLED;
    }
    if (nCount > 0)
        m_wndToolBar.AddButtons(nCount, buttons.data());
    return 0;
}

void CTKSizeToolBar::OnSizedOrDocked(int cx, int cy, BOOL bFloating, int nFlags)
{
    CTKSizeControlBar::OnSizedOrDocked(cx, cy, bFloating, nFlags);
    // The base class may report a size before OnCreate has made the control.
    if (m_wndToolBar.m_hWnd != nullptr)
        m_wndToolBar.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A press on the toolbar's empty space reaches the bar as its own press,
// so that the bar is dragged from there.
BOOL CTKSizeToolBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDOWN && m_wndToolBar.m_hWnd != nullptr && pMsg->hwnd == m_wndToolBar.m_hWnd) {
        CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        if (HitTestButton(point) < 0) {
            // The press arrives in toolbar coordinates; it goes through screen coordinates to
            // become a point of the bar.
            m_wndToolBar.ClientToScreen(&point);
            ScreenToClient(&point);
            SendMessage(WM_LBUTTONDOWN, pMsg->wParam, MAKELPARAM(static_cast<short>(point.x), static_cast<short>(point.y)));
            // TRUE ends the message here, so the toolbar does not handle the same press as well.
            return TRUE;
        }
    }
    return CTKSizeControlBar::PreTranslateMessage(pMsg);
}

int CTKSizeToolBar::HitTestButton(CPoint point) const
{
    for (int i = m_wndToolBar.GetButtonCount() - 1; i >= 0; --i) {
        TBBUTTON button = {};
        CRect rect;
        if (m_wndToolBar.GetButton(i, &button) && (button.fsStyle & TBSTYLE_SEP) == 0 &&
            m_wndToolBar.GetItemRect(i, &rect) && rect.PtInRect(point))
            return i;
    }
    return -1;
}

BOOL CTKSizeToolBar::GetCommandTip(UINT nID, CString& sTip)
{
    CString sString;
    if (!sString.LoadString(nID))
        return FALSE;
    const int nNewLine = sString.Find('\n');
    if (nNewLine < 0)
        return FALSE;
    // For "Open a file\nOpen" the newline is at 11, and the text from 12 on, "Open", is the tip.
    sTip = sString.Mid(nNewLine + 1);
    return TRUE;
}

// The customisation dialog asks for the buttons of the table one by one,
// until the answer is FALSE.
void CTKSizeToolBar::OnGetButtonInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMTOOLBAR*>(pNMHDR);
    const int nItem = pInfo->iItem;
    // With three ids, items 0 to 2 are answered and item 3 ends the enumeration.
    if (nItem < 0 || nItem >= static_cast<int>(m_arrButtonIDs.size())) {
        *pResult = FALSE;
        return;
    }
    const UINT nID = m_arrButtonIDs[static_cast<size_t>(nItem)];
    pInfo->tbButton.idCommand = static_cast<int>(nID);
    pInfo->tbButton.iBitmap = nItem;
    pInfo->tbButton.fsState = TBSTATE_ENABLED;
    pInfo->tbButton.fsStyle = 0;
    pInfo->tbButton.iString = 0;
    CString sText;
    if (!GetCommandTip(nID, sText))
        sText = kNoButtonText;
    CopyCut(pInfo->pszText, pInfo->cchText, sText);
    *pResult = TRUE;
}

// TRUE permits the insertion or removal; the toolbar refuses the change on FALSE.
void CTKSizeToolBar::OnQueryChange(NMHDR*, LRESULT* pResult)
{
    *pResult = TRUE;
}

// The tip shows over every other window, and the status bar shows the
// command's prompt meanwhile.
BOOL CTKSizeToolBar::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pDispInfo = reinterpret_cast<NMTTDISPINFO*>(pNMHDR);
    const UINT nID = static_cast<UINT>(pNMHDR->idFrom);
    CString sTip;
    // When the command has no tip, sTip stays empty and so does the tip text.
    GetCommandTip(nID, sTip);
    // The text lives in the record's own buffer because sTip is gone once the handler returns.
    pDispInfo->lpszText = pDispInfo->szText;
    pDispInfo->hinst = nullptr;
    CopyCut(pDispInfo->szText, static_cast<int>(sizeof(pDispInfo->szText)), sTip);
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SendMessage(WM_SETMESSAGESTRING, nID);
    *pResult = 0;
    return TRUE;
}
