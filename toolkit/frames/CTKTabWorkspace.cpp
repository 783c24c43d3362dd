#include "CTKTabWorkspace.h"

#include "AfxHandleMap.h"
#include "AfxWindowGeometry.h"
#include "CTKTabClientWnd.h"
#include "CWindowDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTKTabWorkspace, CTKSkinnedTabCtrl)

BEGIN_MESSAGE_MAP(CTKTabWorkspace, CTKSkinnedTabCtrl)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const int kMaxClassName = 512;
// How far the selected tab reaches beyond the row of the others.
const int kSelectedTabRise = 2;

// A tab shows "&" as a mnemonic prefix unless it is doubled.
CString TabText(const CString& sTitle)
{
    CString sText(sTitle);
    sText.Replace("&", "&&");
    return sText;
}

BOOL IsVisibleStyle(HWND hWnd)
{
    return (::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Within one rectangle edge pair: inset by the border when there is room
// for two borders, else collapsed to its start.
void InsetSpan(LONG& nLow, LONG& nHigh, int nBorder)
{
    if (nHigh - nLow > 2 * nBorder) {
        nLow += nBorder;
        nHigh -= nBorder;
    } else {
        nHigh = nLow;
    }
}

}  // namespace

CTKTabWorkspace::CTKTabWorkspace(CTKTabClientWnd* pClientWnd) : m_dropTarget(this), m_pClientWnd(pClientWnd)
{
}

int CTKTabWorkspace::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTKSkinnedTabCtrl::OnCreate(lpCreateStruct) == -1 || SetTimer(kRescanTimer, kRescanPeriod, nullptr) == 0)
        return -1;
    if (!m_imageList.Create(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), ILC_MASK | ILC_COLOR8,
                            4, 4))
        return -1;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SetImageList(m_imageList);
    m_dropTarget.Register(this);
    return 0;
}

void CTKTabWorkspace::OnDestroy()
{
    m_dropTarget.Revoke();
    m_imageList.DeleteImageList();
    KillTimer(kRescanTimer);
    m_bRescanPosted = FALSE;
    m_arrTabs.clear();
    m_arrChildren.clear();
    m_arrIcons.clear();
    CTKSkinnedTabCtrl::OnDestroy();
}

void CTKTabWorkspace::PostRescan()
{
    if (!m_bRescanPosted)
        m_bRescanPosted = PostMessage(WM_TIMER, kRescanTimer, 0);
}

void CTKTabWorkspace::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kRescanTimer) {
        m_bRescanPosted = FALSE;  // what changes from here on posts anew
        UpdateContents(TRUE, FALSE);
    } else {
        CTKSkinnedTabCtrl::OnTimer(nIDEvent);
    }
}

// --- tabs ---------------------------------------------------------------------

int CTKTabWorkspace::FindTab(HWND hWnd) const
{
    for (size_t i = 0; i < m_arrTabs.size(); ++i) {
        if (m_arrTabs[i].m_hWnd == hWnd)
            return static_cast<int>(i);
    }
    return -1;
}

HWND CTKTabWorkspace::GetTabWnd(int nTab) const
{
    return nTab >= 0 && nTab < static_cast<int>(m_arrTabs.size()) ? m_arrTabs[static_cast<size_t>(nTab)].m_hWnd
                                                                  : nullptr;
}

CString CTKTabWorkspace::GetTextForTab(CWnd* pChild)
{
    const auto pszText = reinterpret_cast<LPCTSTR>(pChild->SendMessage(kQueryTabText));
    if (pszText != nullptr && *pszText != '\0')
        return pszText;
    CString sText;
    pChild->GetWindowText(sText);
    return sText;
}

CString CTKTabWorkspace::ClassNameOf(HWND hWnd)
{
    char szClass[kMaxClassName + 1] = {};
    ::GetClassName(hWnd, szClass, kMaxClassName);
    return szClass;
}

HICON CTKTabWorkspace::FindIcon(HWND hWnd)
{
    auto hIcon = reinterpret_cast<HICON>(::SendMessage(hWnd, WM_GETICON, ICON_SMALL, 0));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICONSM));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::SendMessage(hWnd, WM_GETICON, ICON_BIG, 0));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICON));
    return hIcon;
}

// The image of an icon, added to the image list the first time it is seen.
int CTKTabWorkspace::GetIconIndex(HICON hIcon)
{
    if (hIcon == nullptr)
        return -1;
    for (size_t i = 0; i < m_arrIcons.size(); ++i) {
        if (m_arrIcons[i] == hIcon)
            return static_cast<int>(i);
    }
    if (ImageList_ReplaceIcon(m_imageList, -1, hIcon) < 0)
        return -1;
    m_arrIcons.push_back(hIcon);
    return static_cast<int>(m_arrIcons.size()) - 1;
}

BOOL CTKTabWorkspace::AddTab(HWND hWnd, int nTab, BOOL bVisibleOnly)
{
    if ((::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_MDICHILD) == 0 || (bVisibleOnly && !IsVisibleStyle(hWnd)))
        return FALSE;
    CTabRecord record = {GetTextForTab(CWnd::FromHandle(hWnd)), ClassNameOf(hWnd), hWnd};
    CString sText = TabText(record.m_sTitle);
    TCITEM item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(sText));
    item.iImage = GetIconIndex(FindIcon(hWnd));
    nTab = static_cast<int>(InsertItem(nTab, &item));
    if (nTab < 0)
        return FALSE;
    m_arrTabs.insert(m_arrTabs.begin() + nTab, record);
    if (m_arrTabs.size() == 1)
        Invalidate();
    return TRUE;
}

void CTKTabWorkspace::RemoveTab(int nTab, BOOL bRecalcLayout)
{
    if (nTab < 0 || nTab >= static_cast<int>(m_arrTabs.size()))
        return;
    DeleteItem(nTab);
    m_arrTabs.erase(m_arrTabs.begin() + nTab);
    if (bRecalcLayout)
        RecalcFrameLayout();
}

// A tab whose window went without a word to the client loses its tab.
void CTKTabWorkspace::RemoveLostTabs()
{
    for (int i = static_cast<int>(m_arrTabs.size()) - 1; i >= 0; --i) {
        if (!::IsWindow(m_arrTabs[static_cast<size_t>(i)].m_hWnd))
            RemoveTab(i, FALSE);
    }
}

// A new title shows at once; TRUE when the tab changed.
BOOL CTKTabWorkspace::UpdateTab(int nTab, BOOL bUpdateIcons)
{
    CTabRecord& record = m_arrTabs[static_cast<size_t>(nTab)];
    BOOL bChanged = FALSE;
    const CString sTitle = GetTextForTab(CWnd::FromHandle(record.m_hWnd));
    if (sTitle != record.m_sTitle) {
        record.m_sTitle = sTitle;
        CString sText = TabText(sTitle);
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(sText));
        InvalidateRowFrom(nTab);
        SetItem(nTab, &item);
        bChanged = TRUE;
    }
    if (bUpdateIcons) {
        TCITEM item = {};
        item.mask = TCIF_IMAGE;
        GetItem(nTab, &item);
        const int nImage = GetIconIndex(FindIcon(record.m_hWnd));
        if (item.iImage != nImage) {
            item.iImage = nImage;
            SetItem(nTab, &item);
        }
    }
    return bChanged;
}

// The tab and those after it, out to the strip's end, from the strip's top
// to below the row (the selected tab reaches further), as they stand before
// a new text: the strip repaints only where the tabs lie after the change,
// so a shorter title left the old end of the row drawn until another tab
// came.
void CTKTabWorkspace::InvalidateRowFrom(int nTab)
{
    CRect rectTab;
    if (!GetItemRect(nTab, &rectTab))
        return;
    CRect rectRow;
    GetClientRect(&rectRow);
    rectRow.left = rectTab.left;
    rectRow.bottom = std::min(rectRow.bottom, rectTab.bottom + kSelectedTabRise);
    InvalidateRect(&rectRow, TRUE);
}

void CTKTabWorkspace::UpdateContents(BOOL bAddNew, BOOL bUpdateIcons)
{
    CMDIFrameWnd* pFrame = m_pClientWnd->GetFrameWnd();
    if (pFrame == nullptr)
        return;
    const int nTabsBefore = static_cast<int>(m_arrTabs.size());
    RemoveLostTabs();
    BOOL bChanged = m_pClientWnd->m_bLayoutNeeded || nTabsBefore != static_cast<int>(m_arrTabs.size());
    const auto hActive = reinterpret_cast<HWND>(::SendMessage(pFrame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    int nActiveTab = -1;
    ListChildren(pFrame->m_hWndMDIClient, hActive);
    // By index: a child's answer to a message of this loop may run a rescan
    // of its own, which lists the children anew.
    for (size_t i = 0; i < m_arrChildren.size(); ++i) {
        const HWND hChild = m_arrChildren[i].m_hWnd;
        const int nTab = FindTab(hChild);
        if (nTab < 0) {
            if (bAddNew && AddTab(hChild, static_cast<int>(m_arrTabs.size()), TRUE)) {
                bChanged = TRUE;
                if (hChild == hActive)
                    nActiveTab = static_cast<int>(m_arrTabs.size()) - 1;
            }
        } else if (!IsVisibleStyle(hChild)) {
            RemoveTab(nTab, FALSE);
            bChanged = TRUE;
            if (nActiveTab > nTab)
                --nActiveTab;
        } else {
            if (hChild == hActive)
                nActiveTab = nTab;
            bChanged |= UpdateTab(nTab, bUpdateIcons);
        }
    }
    m_bLastRescanChanged = bChanged || nActiveTab != GetCurSel();
    if (nActiveTab != GetCurSel())
        SetCurSel(nActiveTab);
    if (bChanged)
        RecalcFrameLayout();
    m_pClientWnd->m_bLayoutNeeded = FALSE;
}

// The MDI client's children in z-order, from the first sibling of the
// active child; none without an active child. Walking them costs a round
// trip to the window server per child, so the last walk's list serves
// while it still holds.
void CTKTabWorkspace::ListChildren(HWND hClient, HWND hActive)
{
    const HWND hFirst = hActive != nullptr ? ::GetWindow(hActive, GW_HWNDFIRST) : nullptr;
    if (hFirst == nullptr) {
        m_arrChildren.clear();
    } else if (!IsChildListCurrent(hClient, hFirst)) {
        m_arrChildren.clear();
        for (HWND hChild = hFirst; hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            m_arrChildren.push_back({hChild, IsVisibleStyle(hChild)});
    }
}

// A child made, activated or brought into the client comes first; one
// destroyed or taken out is no longer the client's. The parent and the
// style of the process's own windows are read without the window server.
BOOL CTKTabWorkspace::IsChildListCurrent(HWND hClient, HWND hFirst) const
{
    if (m_arrChildren.empty() || !AfxIsSameWindow(m_arrChildren.front().m_hWnd, hFirst))
        return FALSE;
    for (const CChildRecord& child : m_arrChildren) {
        if (!AfxIsSameWindow(::GetParent(child.m_hWnd), hClient) || IsVisibleStyle(child.m_hWnd) != child.m_bVisible)
            return FALSE;
    }
    return TRUE;
}

BOOL CTKTabWorkspace::IsQuietRescan(const MSG& msg) const
{
    return msg.hwnd == m_hWnd && msg.message == WM_TIMER && msg.wParam == kRescanTimer && !m_bLastRescanChanged;
}

// Only when the tabs changed the strip's rows: a tab added, removed or
// renamed most often leaves the client where it is, and the strip repaints
// the tabs that changed itself.
void CTKTabWorkspace::RecalcFrameLayout()
{
    CMDIFrameWnd* pFrame = m_pClientWnd->GetFrameWnd();
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr && !m_pClientWnd->IsPlacedUnderTheStrip())
        pFrame->RecalcLayout();
}

void CTKTabWorkspace::ActivateTab(int nTab)
{
    const HWND hWnd = GetTabWnd(nTab);
    CMDIFrameWnd* pFrame = m_pClientWnd->GetFrameWnd();
    if (hWnd != nullptr && ::IsWindow(hWnd) && pFrame != nullptr)
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWnd), 0);
}

// --- messages -------------------------------------------------------------------

void CTKTabWorkspace::OnSelChange(NMHDR*, LRESULT* pResult)
{
    ActivateTab(GetCurSel());
    RecalcFrameLayout();
    *pResult = 0;
}

// The active child maximised is restored; any other child is maximised.
void CTKTabWorkspace::OnLButtonDblClk(UINT, CPoint)
{
    const HWND hWnd = GetTabWnd(GetCurSel());
    CMDIFrameWnd* pFrame = m_pClientWnd->GetFrameWnd();
    if (hWnd == nullptr || !::IsWindow(hWnd) || pFrame == nullptr)
        return;
    BOOL bMaximized = FALSE;
    const auto hActive = reinterpret_cast<HWND>(
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)));
    const UINT nMessage = hWnd == hActive && bMaximized ? WM_MDIRESTORE : WM_MDIMAXIMIZE;
    ::SendMessage(pFrame->m_hWndMDIClient, nMessage, reinterpret_cast<WPARAM>(hWnd), 0);
}

void CTKTabWorkspace::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    Default();
    RECT& rect = lpncsp->rgrc[0];
    InsetSpan(rect.top, rect.bottom, m_nBorder);
    InsetSpan(rect.left, rect.right, m_nBorder);
}

void CTKTabWorkspace::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rectWindow = AfxWindowRectInWindow(this);
    const CRect rectClient = AfxClientRectInWindow(this);
    if (rectClient.Height() > 0)
        dc.ExcludeClipRect(&rectClient);
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    GetTabSkin()->DrawWorkspaceBorder(&dc, &rectWindow, this);
}

BOOL CTKTabWorkspace::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.right += m_nBorder;
    rect.bottom += m_nBorder;
    ::FillRect(pDC->GetSafeHdc(), &rect, ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}
