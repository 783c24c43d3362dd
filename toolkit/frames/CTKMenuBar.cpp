#include "CTKMenuBar.h"

#include "AfxWindowGeometry.h"
#include "CFrameLayoutHold.h"
#include "CTKBitmapMenu.h"
#include "CTKBitmapMenuOrganizer.h"
#include "res/resource.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CTKMenuBar, CTKCoolToolBar)

BEGIN_MESSAGE_MAP(CTKMenuBar, CTKCoolToolBar)
    ON_NOTIFY_REFLECT(TBN_DROPDOWN, OnMenuDropDown)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_KILLFOCUS()
    ON_WM_SIZE()
    ON_WM_SETTINGCHANGE()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_NCPAINT()
    ON_WM_NCMOUSEMOVE()
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_MESSAGE(kTKMenuDropItem, OnDropItem)
    ON_MESSAGE(kTKMenuDropLastAgain, OnDropLastAgain)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

const int kMaxItemText = 1024;
const UINT kFirstWindowListID = AFX_IDM_FIRST_MDICHILD;
const int kSysButtonSize = 18;
const int kSysButtonsGap = 6;
const int kVerticalTextMargin = 8;
const UINT kDragDelay = 200;
const char kMenuSectionPrefix[] = "Menu_";
const char kDefaultMenuSection[] = "Menu_Default";
const char kMenuItemsEntry[] = "MenuItems";
const char kMenuDataSizeEntry[] = "MenuDataSize";

int TextWidth(CDC& dc, const CString& sText)
{
    CRect rect(0, 0, 0, 0);
    dc.DrawText(sText, &rect, DT_CALCRECT | DT_SINGLELINE);
    return rect.Width();
}

// Removes a separator at the popup's end, left before a window list that
// the system rebuilds.
void RemoveTrailingSeparator(HMENU hPopup)
{
    const int nLast = ::GetMenuItemCount(hPopup) - 1;
    if (nLast >= 0 && (::GetMenuState(hPopup, static_cast<UINT>(nLast), MF_BYPOSITION) & MF_SEPARATOR))
        ::DeleteMenu(hPopup, static_cast<UINT>(nLast), MF_BYPOSITION);
}

BOOL HoldsWindowList(const std::vector<CTKMenuStateItem>& items)
{
    return std::any_of(items.begin(), items.end(),
                       [](const CTKMenuStateItem& item) { return !item.bPopup && item.nID == kFirstWindowListID; });
}

CTKSharedMouseHook& MenuBarMouseHook();

LRESULT CALLBACK MenuBarMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    return MenuBarMouseHook().OnHook(nCode, wParam, lParam);
}

CTKMenuBar* MenuBarOf(HWND hWnd)
{
    return static_cast<CTKMenuBar*>(CTKSharedMouseHook::FindWindowOfClass(hWnd, RUNTIME_CLASS(CTKMenuBar)));
}

// A system button drawn hot while the mouse was over it loses that look
// once the mouse has left the bar.
void RedrawSystemButtonsOfBarLeft(HWND hWndLeft, HWND hWndNow)
{
    CTKMenuBar* pLeft = MenuBarOf(hWndLeft);
    if (pLeft != nullptr && pLeft != MenuBarOf(hWndNow) && pLeft->m_hWnd != nullptr) {
        CWindowDC dc(pLeft);
        pLeft->DrawSystemButtons(&dc);
    }
}

CTKSharedMouseHook& MenuBarMouseHook()
{
    static CTKSharedMouseHook s_hook(&MenuBarMouseHookProc, &RedrawSystemButtonsOfBarLeft);
    return s_hook;
}

}  // namespace

const CTKSharedMouseHook& CTKMenuBar::GetMouseHook()
{
    return MenuBarMouseHook();
}

CTKMenuBar::~CTKMenuBar()
{
    for (auto it = m_arrCreatedMenus.rbegin(); it != m_arrCreatedMenus.rend(); ++it) {
        if (::IsMenu(*it))
            ::DestroyMenu(*it);
    }
}

BOOL CTKMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (m_sizeButton.cx == 0 || m_sizeButton.cy == 0) {
        m_sizeImage = CSize(16, 15);
        m_sizeButton = CSize(23, 22);
    }
    SetDropDownArrow(FALSE);
    if (!CTKCoolToolBar::Create(pParentWnd, dwStyle, nID))
        return FALSE;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(0, 0));
    CString sCaption;
    sCaption.LoadString(IDS_TK_MENUBAR_CAPTION);
    SetWindowText(sCaption);
    // Made in a dock bar, the bar serves the dock bar's frame.
    m_pFrameWnd = pParentWnd->IsKindOf(RUNTIME_CLASS(CDockBar)) ? m_pDockSite : pParentWnd;
    MenuBarMouseHook().AddWindow();
    m_bInMouseHook = TRUE;
    return TRUE;
}

void CTKMenuBar::OnDestroy()
{
    if (std::exchange(m_bInMouseHook, FALSE))
        MenuBarMouseHook().RemoveWindow();
    CTKCoolToolBar::OnDestroy();
}

// --- the menu and its buttons ----------------------------------------------

int CTKMenuBar::GetItemCount() const
{
    return m_hMenu != nullptr ? std::max(0, ::GetMenuItemCount(m_hMenu)) : 0;
}

CString CTKMenuBar::GetMenuItemText(int nIndex) const
{
    char szText[kMaxItemText + 1] = {};
    if (m_hMenu == nullptr ||
        ::GetMenuString(m_hMenu, static_cast<UINT>(nIndex), szText, kMaxItemText, MF_BYPOSITION) <= 0)
        return CString();
    return CString(szText);
}

CMDIFrameWnd* CTKMenuBar::GetMDIFrame() const
{
    return dynamic_cast<CMDIFrameWnd*>(m_pFrameWnd);
}

CWnd* CTKMenuBar::GetMainWnd() const
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr ? pMain : m_pFrameWnd;
}

void CTKMenuBar::SendToFrame(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (m_pFrameWnd != nullptr && m_pFrameWnd->GetSafeHwnd() != nullptr)
        m_pFrameWnd->SendMessage(message, wParam, lParam);
}

BOOL CTKMenuBar::SetMenu(HMENU hMenu)
{
    if (hMenu == m_hMenu)
        return TRUE;
    SaveMenuIfChanged(m_hMenu);
    m_hMenu = hMenu;
    if (hMenu != nullptr && IsCustomizable(TRUE) && m_mapMenuTemplates.count(hMenu) == 0) {
        CDocument* pDoc = GetActiveDocument();
        CDocTemplate* pTemplate = pDoc != nullptr ? pDoc->GetDocTemplate() : nullptr;
        const BOOL bTemplateShown =
            std::any_of(m_mapMenuTemplates.begin(), m_mapMenuTemplates.end(),
                        [pTemplate](const auto& entry) { return entry.second == pTemplate; });
        if (!bTemplateShown) {
            m_mapMenuTemplates[hMenu] = pTemplate;
            LoadMenuState(hMenu, pDoc != nullptr ? pDoc->GetRuntimeClass()->m_lpszClassName : nullptr);
        }
    }
    UpdateMenuBar(TRUE);
    return TRUE;
}

void CTKMenuBar::UpdateMenuBar(BOOL bRedraw)
{
    if (m_hWnd == nullptr)
        return;
    // The old buttons go and the new ones come without a layout of the
    // frame for each: the bar's height would fall to nothing and come back,
    // moving every window below it twice.
    WithSizesHeld([this] {
        while (SendMessage(TB_DELETEBUTTON, 0, 0))
            ;
        m_mnemonics.Clear();
        UpdateChildState(FALSE);
        AddButtons();
        if (!m_bFontCreated)
            CreateMenuFont();
        SizeButtons();
    });
    CFrameWnd* pFrame = GetParentFrame();
    if (m_hMenu == nullptr) {
        if (pFrame != nullptr)
            pFrame->ShowControlBar(this, FALSE, FALSE);
        return;
    }
    if (pFrame != nullptr) {
        // Showing the bar lays the frame out as well: held, the two layouts
        // are one.
        const CFrameLayoutHold layout(*pFrame);
        if (bRedraw)
            pFrame->RecalcLayout(TRUE);
        pFrame->ShowControlBar(this, TRUE, FALSE);
    } else if (CWnd* pParent = GetParent()) {
        CRect rectParent;
        pParent->GetClientRect(&rectParent);
        SetWindowPos(nullptr, 0, 0, rectParent.Width() - 2, m_sizeButton.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    // A bar that does not show yet (its frame still being made) is painted
    // whole by its show: a repaint asked for before would reach the window
    // server for nothing.
    if (IsWindowVisible())
        Invalidate();
}

// One text button per item, its command the item's position plus one. The
// bar gives every button its width (SizeButtons): a button the control
// sized itself would have its text measured again at every change of any
// button, the eight widths set one by one among them, some 2 ms of the
// start under Wine.
void CTKMenuBar::AddButtons()
{
    const int nCount = GetItemCount();
    std::vector<CString> texts(static_cast<size_t>(nCount));
    std::vector<TBBUTTON> buttons(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        CString& sText = texts[static_cast<size_t>(i)];
        sText = GetMenuItemText(i);
        m_mnemonics.Add(sText, i);
        TBBUTTON& button = buttons[static_cast<size_t>(i)];
        button.iBitmap = I_IMAGENONE;
        button.idCommand = i + 1;
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = BTNS_DROPDOWN;
        button.dwData = static_cast<DWORD_PTR>(i);
        button.iString = reinterpret_cast<INT_PTR>(static_cast<LPCTSTR>(sText));
    }
    if (nCount > 0)
        SendMessage(TB_ADDBUTTONS, static_cast<WPARAM>(nCount), reinterpret_cast<LPARAM>(buttons.data()));
    m_nCount = static_cast<int>(SendMessage(TB_BUTTONCOUNT));
    if (m_nCustomizedButtonIndex >= m_nCount)
        m_nCustomizedButtonIndex = -1;
    if (m_nMarkedButtonIndex >= m_nCount)
        m_nMarkedButtonIndex = -1;
}

// A horizontal bar's button is its text's width plus the menu skin's item
// margin; on a vertical bar every button takes the widest text.
void CTKMenuBar::SizeButtons()
{
    if (m_nCount == 0)
        return;
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(m_bFontCreated ? &m_font : GetFont());
    std::vector<int> widths;
    for (int i = 0; i < m_nCount; ++i)
        widths.push_back(TextWidth(dc, GetMenuItemText(i)));
    dc.SelectObject(pOldFont);
    const BOOL bHorz = IsHorizontalBar() || IsFloating();
    const int nWidest = *std::max_element(widths.begin(), widths.end());
    const int nMargin = GetMenuSkin()->GetDimensions()[10];
    for (int i = 0; i < m_nCount; ++i)
        SizeButton(i, bHorz ? widths[static_cast<size_t>(i)] + nMargin : nWidest + kVerticalTextMargin);
}

// A button keeps a width it has already: the control would repaint it, and
// every resize of the bar sizes all buttons again.
void CTKMenuBar::SizeButton(int nIndex, int cx)
{
    TBBUTTONINFO info = {};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_SIZE | TBIF_BYINDEX;
    if (SendMessage(TB_GETBUTTONINFO, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info)) == nIndex &&
        info.cx == cx)
        return;
    info.cx = static_cast<WORD>(cx);
    SendMessage(TB_SETBUTTONINFO, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
}

// The font is set without a repaint while the bar does not show.
void CTKMenuBar::CreateMenuFont()
{
    m_font.DeleteObject();
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    m_bFontCreated = m_font.CreateFontIndirect(&metrics.lfMenuFont);
    if (m_bFontCreated)
        SetFont(&m_font, IsWindowVisible());
    if (m_nCount > 0) {
        SendMessage(TB_AUTOSIZE);
        CRect rect;
        GetItemRect(0, &rect);
        m_sizeButton.cy = rect.Height();
    }
    DefaultTextColor = ::GetSysColor(COLOR_MENUTEXT);
}

void CTKMenuBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CTKCoolToolBar::OnSettingChange(uFlags, lpszSection);
    CreateMenuFont();
    SizeButtons();
}

BOOL CTKMenuBar::IsPopupItem(int nIndex) const
{
    return PopupOf(nIndex) != nullptr;
}

HMENU CTKMenuBar::PopupOf(int nIndex) const
{
    if (m_hMenu == nullptr || nIndex < 0 || nIndex >= GetItemCount())
        return nullptr;
    return ::GetSubMenu(m_hMenu, nIndex);
}

void CTKMenuBar::GetMenuItemRect(int nIndex, LPRECT lpRect) const
{
    if (nIndex == GetItemCount()) {
        CRect rect = m_rectIcon;
        const CRect rectClient = AfxClientRectInWindow(this);
        rect.OffsetRect(-rectClient.left, -rectClient.top);
        *lpRect = rect;
        return;
    }
    GetItemRect(nIndex, lpRect);
}

int CTKMenuBar::HitTest(POINT point, int nCoords) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectClient = AfxClientRectInWindow(this);
    CPoint ptWindow = point;
    if (nCoords == 0)
        ptWindow.Offset(rectClient.left, rectClient.top);
    else if (nCoords == 1)
        ptWindow.Offset(-rectWindow.left, -rectWindow.top);
    if (m_hChildIcon != nullptr) {
        if (m_rectIcon.PtInRect(ptWindow))
            return kHitIcon;
        if (m_rectCloseBtn.PtInRect(ptWindow))
            return kSysBtnClose;
        if (m_rectRestoreBtn.PtInRect(ptWindow))
            return kSysBtnRestore;
        if (m_rectMinimizeBtn.PtInRect(ptWindow))
            return kSysBtnMinimize;
    }
    if (!rectClient.PtInRect(ptWindow))
        return -1;
    return HitTestButton(CPoint(ptWindow.x - rectClient.left, ptWindow.y - rectClient.top));
}

// --- the maximised MDI child ---------------------------------------------

CMDIChildWnd* CTKMenuBar::GetMaximizedChild() const
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr || pFrame->m_hWndMDIClient == nullptr)
        return nullptr;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pChild = pFrame->MDIGetActive(&bMaximized);
    return bMaximized ? pChild : nullptr;
}

CMDIChildWnd* CTKMenuBar::GetActiveChild() const
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    return pFrame != nullptr && pFrame->m_hWndMDIClient != nullptr ? pFrame->MDIGetActive() : nullptr;
}

void CTKMenuBar::UpdateChildState(BOOL bRedraw)
{
    const HICON hIcon = MaximizedChildIcon();
    if (hIcon == m_hChildIcon)
        return;
    m_hChildIcon = hIcon;
    m_rectIcon.SetRectEmpty();
    // Set alone, the icon would lay the frame out and paint every item of
    // the bar at once, one by one, and the whole bar is repainted below
    // anyway: when a maximised window closed, that was a paint per menu
    // item in the idle pass.
    WithSizesHeld([this, hIcon] { SetIcon(hIcon); });
    if (bRedraw && m_hWnd != nullptr)
        LayOutDockingFrame();
    LayOutSystemButtons();
    if (m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (bRedraw && m_hWnd != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

// The icon of the maximised active child, null without one. The idle update
// asks for it after every key, and it changes only with the child: the child
// is asked again only when another child is maximised or the child was given
// a new icon since.
HICON CTKMenuBar::MaximizedChildIcon()
{
    CMDIChildWnd* pChild = GetMaximizedChild();
    if (pChild == nullptr) {
        m_hWndIconAskedOf = nullptr;
        return nullptr;
    }
    if (pChild->m_hWnd != m_hWndIconAskedOf || pChild->m_nIconsGiven != m_nIconsGivenWhenAsked) {
        m_hWndIconAskedOf = pChild->m_hWnd;
        m_nIconsGivenWhenAsked = pChild->m_nIconsGiven;
        m_hIconAsked = AskIconOf(pChild->m_hWnd);
    }
    return m_hIconAsked;
}

// The window's small icon, else its large one, its class's or the system's.
HICON CTKMenuBar::AskIconOf(HWND hWndChild)
{
    DWORD_PTR dwIcon = 0;
    for (WPARAM nKind : {static_cast<WPARAM>(ICON_SMALL), static_cast<WPARAM>(ICON_BIG)}) {
        if (::SendMessageTimeout(hWndChild, WM_GETICON, nKind, 0, SMTO_ABORTIFHUNG, 1000, &dwIcon) && dwIcon != 0)
            break;
    }
    auto hIcon = reinterpret_cast<HICON>(dwIcon);
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWndChild, GCLP_HICONSM));
    return hIcon != nullptr ? hIcon : ::LoadIcon(nullptr, IDI_APPLICATION);
}

// Close at the far end, restore and minimise before it (window coordinates).
void CTKMenuBar::LayOutSystemButtons()
{
    m_rectCloseBtn.SetRectEmpty();
    m_rectRestoreBtn.SetRectEmpty();
    m_rectMinimizeBtn.SetRectEmpty();
    CMDIChildWnd* pChild = GetMaximizedChild();
    if (m_hWnd == nullptr || m_hChildIcon == nullptr || pChild == nullptr)
        return;
    const CRect rectWindow = AfxWindowRectInWindow(this);
    const BOOL bHorz = IsHorizontalBar() || IsFloating();
    const int nThickness = bHorz ? rectWindow.Height() : rectWindow.Width();
    const int nSize = std::min(kSysButtonSize, std::max(0, nThickness - 2));
    const int nAcross = (nThickness - nSize + 1) / 2;
    auto place = [&](int nEnd) {
        CRect rect = bHorz ? CRect(nEnd - nSize, nAcross, nEnd, nAcross + nSize)
                           : CRect(nAcross, nEnd - nSize, nAcross + nSize, nEnd);
        rect.DeflateRect(2, 2, 0, 2);
        return rect;
    };
    const int nFarEnd = (bHorz ? rectWindow.right : rectWindow.bottom) - 2;
    m_rectCloseBtn = place(nFarEnd);
    if (pChild->GetStyle() & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) {
        m_rectRestoreBtn = place(nFarEnd - nSize);
        m_rectMinimizeBtn = place(nFarEnd - 2 * nSize + 2);
    }
}

int CTKMenuBar::SystemButtonsExtent() const
{
    if (m_rectCloseBtn.IsRectEmpty())
        return 0;
    const int nButtons = m_rectRestoreBtn.IsRectEmpty() ? 1 : 3;
    return nButtons * kSysButtonSize + kSysButtonsGap;
}

void CTKMenuBar::DrawSystemButtons(CDC* pDC)
{
    if (m_hChildIcon != nullptr)
        GetToolbarSkin()->DrawMDIButtons(pDC, this);
}

void CTKMenuBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CTKCoolToolBar::OnNcCalcSize(bCalcValidRects, lpncsp);
    const int nExtent = SystemButtonsExtent();
    RECT& rect = lpncsp->rgrc[0];
    if (IsHorizontalBar() || IsFloating())
        rect.right = std::max(rect.left, rect.right - nExtent);
    else
        rect.bottom = std::max(rect.top, rect.bottom - nExtent);
}

void CTKMenuBar::OnNcPaint()
{
    CTKCoolToolBar::OnNcPaint();
    if (m_hChildIcon == nullptr)
        return;
    CWindowDC dc(this);
    DrawSystemButtons(&dc);
}

// The system buttons follow the mouse over them (their hot look).
void CTKMenuBar::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    CTKCoolToolBar::OnNcMouseMove(nHitTest, point);
    if (m_hChildIcon == nullptr)
        return;
    CWindowDC dc(this);
    DrawSystemButtons(&dc);
}

void CTKMenuBar::OnSize(UINT nType, int cx, int cy)
{
    CTKCoolToolBar::OnSize(nType, cx, cy);
    LayOutSystemButtons();
    if (IsVisible() && !IsFloating())
        SizeButtons();
}

void CTKMenuBar::SetPressedSysBtn(int nPressed)
{
    if (nPressed == m_nPressedSysBtn)
        return;
    m_nPressedSysBtn = nPressed;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

// A maximised child's icon and buttons lie outside the client area: the
// mouse reaches them as the bar's own non-client parts, never passed on
// to the window below as the toolbar control's edge is.
LRESULT CTKMenuBar::OnNcHitTest(CPoint point)
{
    // The icon and the system buttons hit below -1 (kHitIcon ... kSysBtnMinimize).
    if (m_hChildIcon != nullptr && HitTest(point, 1) < -1)
        return HTBORDER;
    return CTKCoolToolBar::OnNcHitTest(point);
}

void CTKMenuBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    const int nHit = m_hChildIcon != nullptr ? HitTest(point, 1) : -1;
    if (nHit == kHitIcon) {
        PostMessage(kTKMenuDropItem, static_cast<WPARAM>(GetItemCount()));
    } else if (nHit >= kSysBtnClose && nHit <= kSysBtnMinimize) {
        SetCapture();
        m_nCapturedSysBtn = nHit;
        SetPressedSysBtn(nHit);
    } else {
        CTKCoolToolBar::OnNcLButtonDown(nHitTest, point);
    }
}

void CTKMenuBar::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    CMDIChildWnd* pChild = GetMaximizedChild();
    if (pChild != nullptr && HitTest(point, 1) == kHitIcon)
        pChild->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    else
        CTKCoolToolBar::OnNcLButtonDblClk(nHitTest, point);
}

void CTKMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nCapturedSysBtn == -1) {
        CTKCoolToolBar::OnLButtonUp(nFlags, point);
        return;
    }
    const int nButton = std::exchange(m_nCapturedSysBtn, -1);
    ::ReleaseCapture();
    SetPressedSysBtn(-1);
    CMDIChildWnd* pChild = GetMaximizedChild();
    if (pChild == nullptr || HitTest(point, 0) != nButton)
        return;
    const WPARAM nCommand = nButton == kSysBtnClose ? SC_CLOSE : (nButton == kSysBtnRestore ? SC_RESTORE : SC_MINIMIZE);
    pChild->PostMessage(WM_SYSCOMMAND, nCommand);
}

// --- stored menus -----------------------------------------------------------

CString CTKMenuBar::SectionOf(CDocument* pDoc) const
{
    if (pDoc == nullptr)
        return kDefaultMenuSection;
    return CString(kMenuSectionPrefix) + pDoc->GetRuntimeClass()->m_lpszClassName;
}

CDocument* CTKMenuBar::GetActiveDocument() const
{
    auto* pFrame = dynamic_cast<CFrameWnd*>(m_pFrameWnd);
    if (pFrame == nullptr)
        return nullptr;
    if (CMDIFrameWnd* pMDIFrame = GetMDIFrame()) {
        CMDIChildWnd* pChild = pMDIFrame->m_hWndMDIClient != nullptr ? pMDIFrame->MDIGetActive() : nullptr;
        return pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
    }
    return pFrame->GetActiveDocument();
}

BOOL CTKMenuBar::SaveMenuState(HMENU hMenu, LPCTSTR pszName)
{
    CWinApp* pApp = AfxGetApp();
    if (hMenu == nullptr || pApp == nullptr)
        return FALSE;
    const CString sSection = pszName != nullptr ? CString(kMenuSectionPrefix) + pszName : CString(kDefaultMenuSection);
    std::vector<BYTE> blob = CTKMenuStateBlob::Write(CTKMenuStateBlob::FromMenu(hMenu));
    const BOOL bWritten =
        pApp->WriteProfileBinary(sSection, kMenuItemsEntry, blob.data(), static_cast<UINT>(blob.size())) &&
        pApp->WriteProfileInt(sSection, kMenuDataSizeEntry, static_cast<int>(blob.size()));
    SendToFrame(kTKMenuStateSaved, reinterpret_cast<WPARAM>(hMenu),
                reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(sSection)));
    return bWritten;
}

// Only a whole stored menu replaces the menu's items: a value that is
// missing, cut short or damaged leaves the menu as the resources made it.
BOOL CTKMenuBar::LoadMenuState(HMENU hMenu, LPCTSTR pszName)
{
    CWinApp* pApp = AfxGetApp();
    if (hMenu == nullptr || pApp == nullptr)
        return FALSE;
    const CString sSection = pszName != nullptr ? CString(kMenuSectionPrefix) + pszName : CString(kDefaultMenuSection);
    const int nSize = static_cast<int>(pApp->GetProfileInt(sSection, kMenuDataSizeEntry, -1));
    BOOL bLoaded = FALSE;
    if (nSize >= 0) {
        LPBYTE pData = nullptr;
        UINT nBytes = 0;
        std::vector<CTKMenuStateItem> items;
        bLoaded = pApp->GetProfileBinary(sSection, kMenuItemsEntry, &pData, &nBytes) &&
            static_cast<UINT>(nSize) <= nBytes && CTKMenuStateBlob::Read(pData, static_cast<size_t>(nSize), items);
        delete[] pData;
        if (bLoaded) {
            m_hWindowMenu = nullptr;
            RebuildMenu(hMenu, items);
        }
    }
    SendToFrame(kTKMenuStateLoaded, reinterpret_cast<WPARAM>(hMenu),
                reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(sSection)));
    return bLoaded;
}

void CTKMenuBar::RebuildMenu(HMENU hMenu, const std::vector<CTKMenuStateItem>& items)
{
    while (::GetMenuItemCount(hMenu) > 0)
        ::DeleteMenu(hMenu, 0, MF_BYPOSITION);
    AppendItems(hMenu, items);
}

// The window list's entries are left out: the system rebuilds them in the
// popup that held them, which becomes the bar's window menu.
void CTKMenuBar::AppendItems(HMENU hMenu, const std::vector<CTKMenuStateItem>& items)
{
    for (const CTKMenuStateItem& item : items) {
        if (!item.bPopup && item.nID >= kFirstWindowListID)
            continue;
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        // Owner-drawn and bitmap items are the bitmap menus' own dress.
        info.fType = item.nType & ~static_cast<UINT>(MFT_OWNERDRAW | MFT_BITMAP);
        info.dwTypeData = const_cast<LPSTR>(static_cast<LPCSTR>(item.sText));
        info.wID = item.bPopup ? 0 : item.nID;
        if (item.bPopup) {
            HMENU hPopup = ::CreatePopupMenu();
            m_arrCreatedMenus.push_back(hPopup);
            AppendItems(hPopup, item.items);
            if (HoldsWindowList(item.items) && AfxGetMainWnd() != nullptr &&
                AfxGetMainWnd()->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
                RemoveTrailingSeparator(hPopup);
                m_hWindowMenu = hPopup;
            }
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = hPopup;
        }
        ::InsertMenuItemA(hMenu, static_cast<UINT>(::GetMenuItemCount(hMenu)), TRUE, &info);
    }
}

BOOL CTKMenuBar::InsertMenuItemsFromBuffer(const BYTE** ppData, size_t nSize, HMENU hMenu, UINT nPos)
{
    std::vector<CTKMenuItemRecord> records;
    size_t nUsed = 0;
    if (ppData == nullptr || hMenu == nullptr || !CTKMenuItemRecords::Read(*ppData, nSize, records, nUsed))
        return FALSE;
    *ppData += nUsed;
    CTKBitmapMenu::InsertRecords(hMenu, nPos, records, [this]() {
        HMENU hPopup = ::CreatePopupMenu();
        if (hPopup != nullptr)
            m_arrCreatedMenus.push_back(hPopup);
        return hPopup;
    });
    return TRUE;
}

void CTKMenuBar::MarkMenuChanged(HMENU hMenu)
{
    if (hMenu != nullptr && m_mapChangedMenus.count(hMenu) == 0)
        m_mapChangedMenus.emplace(hMenu, static_cast<int>(m_mapChangedMenus.size()));
}

void CTKMenuBar::SaveMenuIfChanged(HMENU hMenu)
{
    auto it = m_mapChangedMenus.find(hMenu);
    if (hMenu == nullptr || it == m_mapChangedMenus.end())
        return;
    m_mapChangedMenus.erase(it);
    CDocTemplate* pTemplate = nullptr;
    if (auto itTemplate = m_mapMenuTemplates.find(hMenu); itTemplate != m_mapMenuTemplates.end())
        pTemplate = itTemplate->second;
    CDocument* pDoc = nullptr;
    if (pTemplate != nullptr) {
        POSITION pos = pTemplate->GetFirstDocPosition();
        pDoc = pos != nullptr ? pTemplate->GetNextDoc(pos) : nullptr;
    }
    SaveMenuState(hMenu, pDoc != nullptr ? pDoc->GetRuntimeClass()->m_lpszClassName : nullptr);
}

void CTKMenuBar::SaveBarState()
{
    while (!m_mapChangedMenus.empty())
        SaveMenuIfChanged(m_mapChangedMenus.begin()->first);
}

// --- customising ----------------------------------------------------------

BOOL CTKMenuBar::DeleteButton(int nIndex)
{
    if (m_hMenu == nullptr || nIndex < 0 || nIndex >= m_nCount)
        return FALSE;
    for (int i = nIndex + 1; i < m_nCount; ++i)
        SendMessage(TB_SETCMDID, static_cast<WPARAM>(i), static_cast<LPARAM>(i));
    SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(nIndex));
    m_nCount = static_cast<int>(SendMessage(TB_BUTTONCOUNT));
    ::DeleteMenu(m_hMenu, static_cast<UINT>(nIndex), MF_BYPOSITION);
    MarkMenuChanged(m_hMenu);
    return TRUE;
}

void CTKMenuBar::DisplayCustomizeButtonContextMenu(CPoint ptScreen)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    CString sDelete;
    CString sAppearance;
    sDelete.LoadString(IDS_TK_TB_DELETE);
    sAppearance.LoadString(IDS_TK_TB_BUTTON_APPEARANCE);
    menu.AppendMenu(MF_STRING, ID_TK_TB_DELETE, sDelete);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_TK_TB_BUTTON_APPEARANCE, sAppearance);
    const UINT nCommand = ::TrackPopupMenu(menu.m_hMenu, TPM_RIGHTBUTTON | TPM_RETURNCMD, ptScreen.x, ptScreen.y, 0,
                                           m_hWnd, nullptr);
    if (nCommand != 0)
        OnCustomizeCommand(nCommand);
}

// --- dropping ---------------------------------------------------------------

void CTKMenuBar::DropDownItem(int nIndex)
{
    m_nLastDropItem = nIndex;
    if (IsCustomizing())
        SaveMenuIfChanged(m_hMenu);
    const int nCount = GetItemCount();
    CMDIChildWnd* pMaxChild = GetMaximizedChild();
    const BOOL bSystemMenu = nIndex == nCount;
    // Alt+minus on a child that is not maximised.
    if (bSystemMenu && pMaxChild == nullptr) {
        if (CMDIChildWnd* pActive = GetActiveChild(); pActive != nullptr && !IsCustomizing())
            TrackChildSystemMenu(nIndex, *pActive);
        return;
    }
    if (m_hMenu == nullptr || nIndex < 0 || nIndex > nCount || (!bSystemMenu && !IsPopupItem(nIndex))) {
        if (m_bKeyboardMode && m_hMenu != nullptr && nIndex >= 0 && nIndex < nCount)
            GetMainWnd()->SendMessage(WM_COMMAND, ::GetMenuItemID(m_hMenu, nIndex));
        return;
    }
    const BOOL bWasOpen = m_nActiveItem != -1;
    const BOOL bWasKeyboardMode = m_bKeyboardMode;
    if (m_bKeyboardMode)
        SetKeyboardMode(FALSE);
    HMENU hPopup = nullptr;
    if (bSystemMenu) {
        if (IsCustomizing())
            return;
        hPopup = ::GetSystemMenu(pMaxChild->m_hWnd, FALSE);
    } else {
        const UINT nState = ::GetMenuState(m_hMenu, static_cast<UINT>(nIndex), MF_BYPOSITION);
        if (!IsCustomizing() && (nState & (MF_GRAYED | MF_DISABLED)))
            return;
        hPopup = PopupOf(nIndex);
    }
    if (hPopup == nullptr)
        return;
    if (!bWasKeyboardMode) {
        if (!bWasOpen) {
            SendToFrame(WM_ENTERMENULOOP, FALSE, 0);
            SendToFrame(WM_INITMENU, reinterpret_cast<WPARAM>(m_hMenu), 0);
        }
        SendToFrame(WM_MENUSELECT, MAKEWPARAM(nIndex, MF_POPUP | MF_HILITE), reinterpret_cast<LPARAM>(m_hMenu));
    }
    if (m_nActiveItem >= 0 && m_nActiveItem < m_nCount)
        SendMessage(TB_PRESSBUTTON, static_cast<WPARAM>(m_nActiveItem + 1), FALSE);
    m_nActiveItem = nIndex;
    m_nSwitchToItem = -1;
    if (IsCustomizing()) {
        CRect rectButton;
        GetMenuItemRect(nIndex, &rectButton);
        ClientToScreen(&rectButton);
        UINT nFlags = 0;
        const CPoint pt = CTKBitmapMenu::GetPopupPosition(CMenu::FromHandle(hPopup), rectButton,
                                                          m_dwStyle & CBRS_ALIGN_ANY, nFlags);
        GetParent()->SendMessage(kTKMenuCustomizeDrop, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(pt.x, pt.y));
        m_nPressedItem = -1;
        return;
    }
    if (bSystemMenu) {
        TrackChildSystemMenu(nIndex, *pMaxChild);
    } else {
        SendMessage(TB_PRESSBUTTON, static_cast<WPARAM>(nIndex + 1), TRUE);
        TrackPopup(nIndex, hPopup, 0);
    }
    EndDrop(nIndex);
}

// The child's own system menu is never tracked: the system would set its
// items from the menu's owner, the main window, and the bitmap menu would
// give Close, Minimize and Restore ids of its own, both for good (the
// child's close box and Ctrl+F4 follow its menu's Close). A copy is tracked
// instead, with what the system offers a window in the child's state; the
// main window's command update, which knows no handler of those ids, leaves
// them as they are. The choice goes to the child. A maximised child's menu
// drops from its icon on the bar, any other from the icon in its caption.
void CTKMenuBar::TrackChildSystemMenu(int nIndex, CMDIChildWnd& child)
{
    const HWND hChild = child.m_hWnd;
    const HMENU hCopy = CopyChildSystemMenu(hChild);
    auto* pFrame = dynamic_cast<CFrameWnd*>(GetMainWnd());
    const BOOL bAutoMenuEnable = pFrame != nullptr && pFrame->m_bAutoMenuEnable;
    if (pFrame != nullptr)
        pFrame->m_bAutoMenuEnable = FALSE;
    CRect rectIcon;
    if (::IsZoomed(hChild)) {
        GetMenuItemRect(nIndex, &rectIcon);
        ClientToScreen(&rectIcon);
    } else {
        rectIcon = CaptionIconRect(hChild);
    }
    const UINT nCommand =
        CTKBitmapMenuOrganizer::SystemCommandOf(TrackPopupBelow(nIndex, hCopy, TPM_RETURNCMD, rectIcon));
    if (pFrame != nullptr && ::IsWindow(pFrame->m_hWnd))
        pFrame->m_bAutoMenuEnable = bAutoMenuEnable;
    CTKBitmapMenuOrganizer* pOrganizer = CTKBitmapMenuOrganizer::FromWindow(GetMainWnd()->GetSafeHwnd());
    if (CTKBitmapMenu* pConverted = pOrganizer != nullptr ? pOrganizer->FindConvertedMenu(hCopy) : nullptr)
        pOrganizer->RestoreMenu(pConverted, FALSE);
    ::DestroyMenu(hCopy);
    if (nCommand != 0 && ::IsWindow(hChild))
        ::PostMessage(hChild, WM_SYSCOMMAND, nCommand, 0);
}

// The icon at the left of a restored or minimised child's caption, on the
// screen.
CRect CTKMenuBar::CaptionIconRect(HWND hChild)
{
    CRect rect;
    ::GetWindowRect(hChild, &rect);
    rect.left += ::GetSystemMetrics(SM_CXFRAME);
    rect.top += ::GetSystemMetrics(SM_CYFRAME);
    rect.right = rect.left + ::GetSystemMetrics(SM_CXSIZE);
    rect.bottom = rect.top + ::GetSystemMetrics(SM_CYCAPTION);
    return rect;
}

// What the system offers a window in the child's state: Restore for a
// maximised or minimised one, Move unless maximised, Size for a restored one
// with a sizing border, Minimize and Maximize where the window has the box
// and is not so already, Close unless its class has none; the rest as the
// window's menu has them.
HMENU CTKMenuBar::CopyChildSystemMenu(HWND hChild)
{
    const HMENU hSystem = ::GetSystemMenu(hChild, FALSE);
    const HMENU hCopy = ::CreatePopupMenu();
    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongPtr(hChild, GWL_STYLE));
    const bool bNoClose = (::GetClassLongPtr(hChild, GCL_STYLE) & CS_NOCLOSE) != 0;
    const bool bZoomed = ::IsZoomed(hChild) != FALSE, bIconic = ::IsIconic(hChild) != FALSE;
    for (int nPos = 0; nPos < ::GetMenuItemCount(hSystem); ++nPos) {
        char szText[256] = {};
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_BITMAP;
        info.dwTypeData = szText;
        info.cch = sizeof(szText) - 1;
        if (!::GetMenuItemInfo(hSystem, static_cast<UINT>(nPos), TRUE, &info))
            continue;
        bool bGrey = (info.fState & MFS_GRAYED) != 0;
        switch (info.wID) {
        case SC_RESTORE: bGrey = !bZoomed && !bIconic; break;
        case SC_MOVE: bGrey = bZoomed; break;
        case SC_SIZE: bGrey = bZoomed || bIconic || (dwStyle & WS_THICKFRAME) == 0; break;
        case SC_MAXIMIZE: bGrey = bZoomed || (dwStyle & WS_MAXIMIZEBOX) == 0; break;
        case SC_MINIMIZE: bGrey = bIconic || (dwStyle & WS_MINIMIZEBOX) == 0; break;
        case SC_CLOSE: bGrey = bNoClose; break;
        default: break;
        }
        info.fState = (info.fState & ~MFS_GRAYED) | (bGrey ? MFS_GRAYED : MFS_ENABLED);
        if (info.fType & MFT_SEPARATOR)
            info.fMask &= ~MIIM_STRING;
        ::InsertMenuItem(hCopy, static_cast<UINT>(nPos), TRUE, &info);
    }
    return hCopy;
}

// With an organizer on the main window the popup shows as a bitmap menu:
// the organizer's own, which owns the item data of the converted items and
// is deleted by the organizer when it restores the menu. With TPM_RETURNCMD
// in nExtraFlags the chosen command comes back instead of going to the main
// window.
UINT CTKMenuBar::TrackPopup(int nIndex, HMENU hPopup, UINT nExtraFlags)
{
    CRect rectButton;
    GetMenuItemRect(nIndex, &rectButton);
    ClientToScreen(&rectButton);
    return TrackPopupBelow(nIndex, hPopup, nExtraFlags, rectButton);
}

// As TrackPopup, dropped from rectButton (on the screen).
UINT CTKMenuBar::TrackPopupBelow(int nIndex, HMENU hPopup, UINT nExtraFlags, const CRect& rectButton)
{
    CWnd* pMain = GetMainWnd();
    CTKBitmapMenuOrganizer* pOrganizer = CTKBitmapMenuOrganizer::FromWindow(pMain->GetSafeHwnd());
    CTKBitmapMenu* pBitmapMenu = nullptr;
    if (pOrganizer != nullptr) {
        pOrganizer->OnInitMenuPopup(CMenu::FromHandle(hPopup), static_cast<UINT>(nIndex), nIndex == GetItemCount());
        pBitmapMenu = pOrganizer->FindConvertedMenu(hPopup);
    }
    UINT nFlags = TPM_LEFTBUTTON;
    CMenu* pPlaced = pBitmapMenu != nullptr ? pBitmapMenu : CMenu::FromHandle(hPopup);
    const CPoint pt = CTKBitmapMenu::GetPopupPosition(pPlaced, rectButton, m_dwStyle & CBRS_ALIGN_ANY, nFlags);
    nFlags |= nExtraFlags;
    if (pBitmapMenu != nullptr)
        return static_cast<UINT>(pBitmapMenu->TrackUnderMenuBar(this, nFlags, pt.x, pt.y, pMain));
    return static_cast<UINT>(::TrackPopupMenu(hPopup, nFlags, pt.x, pt.y, 0, pMain->GetSafeHwnd(), nullptr));
}

// A switch to another item drops that one next, still within the menu loop.
void CTKMenuBar::EndDrop(int nIndex)
{
    if (m_hWnd == nullptr)
        return;
    if (nIndex < m_nCount)
        SendMessage(TB_PRESSBUTTON, static_cast<WPARAM>(nIndex + 1), FALSE);
    m_nActiveItem = -1;
    if (m_nSwitchToItem != -1 && m_nSwitchToItem != nIndex) {
        PostMessage(kTKMenuDropItem, static_cast<WPARAM>(m_nSwitchToItem));
        return;
    }
    m_nSwitchToItem = -1;
    if (m_bReturnToKeyboardMode) {
        SetKeyboardMode(TRUE, nIndex);
        m_nPressedItem = -1;
    } else {
        SendToFrame(WM_EXITMENULOOP, FALSE, 0);
    }
    m_bReturnToKeyboardMode = FALSE;
}

void CTKMenuBar::RemoveQueued(UINT message)
{
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, message, message, PM_REMOVE))
        ;
}

LRESULT CTKMenuBar::OnDropItem(WPARAM wParam, LPARAM)
{
    int nIndex = static_cast<int>(wParam);
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, kTKMenuDropItem, kTKMenuDropItem, PM_REMOVE))
        nIndex = static_cast<int>(msg.wParam);
    DropDownItem(nIndex);
    return 0;
}

LRESULT CTKMenuBar::OnDropLastAgain(WPARAM, LPARAM)
{
    RemoveQueued(kTKMenuDropLastAgain);
    DropDownItem(m_nLastDropItem);
    return 0;
}

void CTKMenuBar::PostIdleUpdate()
{
    if (!m_bIdleUpdatePosted)
        m_bIdleUpdatePosted = PostMessage(WM_IDLEUPDATECMDUI);
}

// Whoever asked for it (the frame's idle pass sends it too), an update run
// takes in every change so far: the next change posts anew.
LRESULT CTKMenuBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    m_bIdleUpdatePosted = FALSE;
    return CTKCoolToolBar::OnIdleUpdateCmdUI(wParam, lParam);
}

// --- mouse ------------------------------------------------------------------

void CTKMenuBar::OnMenuDropDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = TBDDRET_DEFAULT;
    const int nIndex = CommandToIndex(static_cast<UINT>(reinterpret_cast<NMTOOLBAR*>(pNMHDR)->iItem));
    if (nIndex < 0)
        return;
    if (nIndex == m_nPressedItem) {
        m_nPressedItem = -1;
        return;
    }
    if (IsPopupItem(nIndex)) {
        PostMessage(kTKMenuDropItem, static_cast<WPARAM>(nIndex));
    } else if (!IsCustomizing() && m_pFrameWnd != nullptr) {
        SendMessage(TB_PRESSBUTTON, static_cast<WPARAM>(nIndex + 1), TRUE);
        m_pFrameWnd->SendMessage(WM_COMMAND, ::GetMenuItemID(m_hMenu, nIndex));
        SendMessage(TB_PRESSBUTTON, static_cast<WPARAM>(nIndex + 1), FALSE);
    }
}

void CTKMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsFloating() && m_nActiveItem >= 0 && m_nActiveItem < m_nCount)
        SendMessage(TB_PRESSBUTTON, static_cast<WPARAM>(m_nActiveItem + 1), FALSE);
    const BOOL bOnButton = HitTestButton(point) >= 0;
    if (IsCustomizing() || bOnButton)
        CTKCoolToolBar::OnLButtonDown(nFlags, point);
    if (!IsCustomizing() || m_bDragging)
        return;
    if (m_nDragTimer != 0) {
        KillTimer(m_nDragTimer);
        m_nDragTimer = 0;
        return;
    }
    m_nDragItem = HitTestButton(point);
    m_nDragTimer = SetTimer(kDragTimer, kDragDelay, nullptr);
}

void CTKMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!IsCustomizing() && HitTestButton(point) < 0)
        return;
    CTKCoolToolBar::OnLButtonDblClk(nFlags, point);
}

void CTKMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nCapturedSysBtn != -1) {
        SetPressedSysBtn(HitTest(point, 0) == m_nCapturedSysBtn ? m_nCapturedSysBtn : -1);
        return;
    }
    if (m_nDragTimer != 0 && !(nFlags & MK_LBUTTON)) {
        KillTimer(m_nDragTimer);
        m_nDragTimer = 0;
    }
    CTKCoolToolBar::OnMouseMove(nFlags, point);
}

// A button held for the drag delay in customise mode starts its drag.
void CTKMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kDragTimer) {
        Default();
        return;
    }
    KillTimer(m_nDragTimer);
    m_nDragTimer = 0;
    const int nItem = std::exchange(m_nDragItem, -1);
    if (!(::GetAsyncKeyState(VK_LBUTTON) & 0x8000) || !IsCustomizing() || nItem < 0 || nItem >= m_nCount)
        return;
    NMTOOLBAR notify = {};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = TBN_BEGINDRAG;
    notify.iItem = static_cast<int>(GetItemID(nItem));
    GetParent()->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

// --- keys -------------------------------------------------------------------

int CTKMenuBar::GetHotItem() const
{
    return static_cast<int>(::SendMessage(m_hWnd, TB_GETHOTITEM, 0, 0));
}

void CTKMenuBar::SetKeyboardMode(BOOL bKeyboardMode, int nHotItem)
{
    if (bKeyboardMode) {
        if (m_nActiveItem != -1 || m_hWnd == nullptr)
            return;
        HWND hWndFocus = ::GetFocus();
        if (hWndFocus != m_hWnd)
            m_hWndFocusBefore = hWndFocus;
        m_bKeyboardMode = TRUE;
        SetFocus();
        SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(nHotItem < m_nCount ? nHotItem : -1));
        if (!m_bReturnToKeyboardMode) {
            SendToFrame(WM_ENTERMENULOOP, FALSE, 0);
            SendToFrame(WM_INITMENU, reinterpret_cast<WPARAM>(m_hMenu), 0);
            SelectHotItem(nHotItem);
        }
        return;
    }
    m_bKeyboardMode = FALSE;
    if (m_hWnd != nullptr)
        SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(-1));
    HWND hWndBefore = std::exchange(m_hWndFocusBefore, nullptr);
    if (hWndBefore != nullptr && ::IsWindow(hWndBefore) && ::GetFocus() == m_hWnd)
        ::SetFocus(hWndBefore);
}

void CTKMenuBar::OnKillFocus(CWnd* pNewWnd)
{
    CTKCoolToolBar::OnKillFocus(pNewWnd);
    if (m_bKeyboardMode) {
        m_bKeyboardMode = FALSE;
        m_hWndFocusBefore = nullptr;
        SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(-1));
    }
}

void CTKMenuBar::SelectHotItem(int nItem) const
{
    if (nItem == GetItemCount()) {
        CMDIChildWnd* pChild = GetMaximizedChild();
        HMENU hSysMenu = pChild != nullptr ? ::GetSystemMenu(pChild->m_hWnd, FALSE) : nullptr;
        SendToFrame(WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE | MF_SYSMENU), reinterpret_cast<LPARAM>(hSysMenu));
        return;
    }
    SendToFrame(WM_MENUSELECT, MAKEWPARAM(nItem, MF_POPUP | MF_HILITE), reinterpret_cast<LPARAM>(m_hMenu));
}

// The positions are the items, and the maximised child's system menu after
// them; an item whose button lies outside the client area counts as that.
int CTKMenuBar::NextPosition(int nFrom, int nStep) const
{
    const int nCount = GetItemCount();
    const BOOL bSystemMenu = GetMaximizedChild() != nullptr;
    const int nPositions = nCount + (bSystemMenu ? 1 : 0);
    if (nPositions == 0)
        return -1;
    CRect rectClient;
    GetClientRect(&rectClient);
    int nPos = nFrom;
    for (int nTried = 0; nTried < nPositions; ++nTried) {
        nPos = (nPos + nStep + nPositions) % nPositions;
        if (nPos == nCount)
            return nPos;
        CRect rectButton;
        GetItemRect(nPos, &rectButton);
        if (rectButton.right <= rectClient.right && rectButton.bottom <= rectClient.bottom)
            return nPos;
        if (bSystemMenu)
            return nCount;
    }
    return nFrom;
}

void CTKMenuBar::MoveHotItem(int nStep)
{
    const int nHot = GetHotItem();
    const int nNext = NextPosition(nHot < 0 ? GetItemCount() : nHot, nStep);
    if (nNext < 0)
        return;
    SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(nNext < m_nCount ? nNext : -1));
    SelectHotItem(nNext);
}

// Left and Right while a popup is open: the popup closes and the
// neighbouring item's opens.
BOOL CTKMenuBar::SwitchDroppedItem(int nStep)
{
    const int nNext = NextPosition(m_nActiveItem, nStep);
    if (nNext < 0 || nNext == m_nActiveItem || (nNext < GetItemCount() && !IsPopupItem(nNext)))
        return FALSE;
    m_nSwitchToItem = nNext;
    ::EndMenu();
    return TRUE;
}

// A key drops its item once the key is done with: the popup's menu loop,
// run from inside the keyboard hook, would find the key still waiting, and
// a bitmap menu's pending messages, handled before it shows, would hand it
// to the window the focus goes back to. Alt+minus drops the maximised
// child's system menu from its icon on the bar.
BOOL CTKMenuBar::HandleKey(UINT nKey)
{
    CWnd* pMain = GetMainWnd();
    if (pMain != nullptr && pMain->SendMessage(WM_KEYDOWN, nKey, 1) != 0)
        return TRUE;
    if (nKey == 0) {
        if (m_bKeyboardMode) {
            SetKeyboardMode(FALSE);
            SendToFrame(WM_EXITMENULOOP, FALSE, 0);
        } else {
            const int nHot = GetHotItem();
            SetKeyboardMode(TRUE, nHot >= 0 ? nHot : 0);
        }
        return TRUE;
    }
    if (nKey == VK_ESCAPE && m_bKeyboardMode) {
        SetKeyboardMode(FALSE);
        SendToFrame(WM_EXITMENULOOP, FALSE, 0);
        return TRUE;
    }
    if (m_nCount == 0)
        return FALSE;
    const BOOL bOpen = m_nActiveItem != -1;
    const BOOL bHorz = IsHorizontalBar() || IsFloating();
    const UINT nPrevKey = bHorz ? VK_LEFT : VK_UP;
    const UINT nNextKey = bHorz ? VK_RIGHT : VK_DOWN;
    const BOOL bDropKey = bHorz ? (nKey == VK_UP || nKey == VK_DOWN) : (nKey == VK_LEFT || nKey == VK_RIGHT);
    if (nKey == VK_RETURN) {
        if (!m_bKeyboardMode)
            return FALSE;
        const int nHot = GetHotItem();
        PostDrop(nHot >= 0 ? nHot : GetItemCount());
        return TRUE;
    }
    // The keyboard mode takes the focus: from an edit box being typed into
    // (a popup dropped with the mouse) that would end the user's edit, so
    // Esc then only closes the popup and the edit box keeps the focus.
    if (nKey == VK_ESCAPE) {
        if (bOpen && CEdit::GetFocusedEditBox() == nullptr)
            m_bReturnToKeyboardMode = TRUE;
        return FALSE;
    }
    if (nKey == nPrevKey || nKey == nNextKey) {
        const int nStep = nKey == nNextKey ? 1 : -1;
        if (m_bKeyboardMode) {
            MoveHotItem(nStep);
            return TRUE;
        }
        return bOpen && bHorz && SwitchDroppedItem(nStep);
    }
    if (bDropKey) {
        if (!m_bKeyboardMode)
            return FALSE;
        const int nHot = GetHotItem();
        PostDrop(nHot >= 0 ? nHot : GetItemCount());
        return TRUE;
    }
    if (bOpen || (::GetKeyState(VK_CONTROL) & 0x8000))
        return FALSE;
    const UINT nChar = ::MapVirtualKey(nKey, MAPVK_VK_TO_CHAR);
    if ((nChar & 0xFF) == '-' && GetActiveChild() != nullptr) {
        PostDrop(GetItemCount());
        return TRUE;
    }
    return TakeMnemonic(static_cast<char>(nChar & 0xFF));
}

// A letter one item holds drops it; a letter several share makes the next of
// them hot in the keyboard mode, where Enter or Down drops it.
BOOL CTKMenuBar::TakeMnemonic(char chKey)
{
    const std::vector<int> items = m_mnemonics.ItemsOf(chKey);
    if (items.empty())
        return FALSE;
    if (items.size() == 1) {
        PostDrop(items.front());
        return TRUE;
    }
    const int nNext = m_mnemonics.NextItem(chKey, m_bKeyboardMode ? GetHotItem() : -1);
    if (!m_bKeyboardMode) {
        SetKeyboardMode(TRUE, nNext);
        return TRUE;
    }
    SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(nNext));
    SelectHotItem(nNext);
    return TRUE;
}

void CTKMenuBar::PostDrop(int nIndex)
{
    PostMessage(kTKMenuDropItem, static_cast<WPARAM>(nIndex));
}

// --- command state and layout -------------------------------------------------

void CTKMenuBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    UpdateChildState(TRUE);
    EnableItemsAsTheMenuHasThem();
}

// An item's button is enabled as its menu item is. The update runs after
// every key and the items' states seldom change: a button is given its
// state only when it differs from the one the last update gave it.
void CTKMenuBar::EnableItemsAsTheMenuHasThem()
{
    const auto nItems = static_cast<size_t>(std::max(0, std::min(m_nCount, GetItemCount())));
    const bool bShownKnown = m_itemsShownEnabled.size() == nItems;
    std::vector<BOOL> itemsEnabled(nItems);
    for (size_t i = 0; i < nItems; ++i) {
        const UINT nState = ::GetMenuState(m_hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        itemsEnabled[i] = !(nState & (MF_GRAYED | MF_DISABLED));
        if (!bShownKnown || itemsEnabled[i] != m_itemsShownEnabled[i])
            SendMessage(TB_ENABLEBUTTON, static_cast<WPARAM>(i + 1), MAKELPARAM(itemsEnabled[i], 0));
    }
    m_itemsShownEnabled = std::move(itemsEnabled);
}

// A button added, removed, moved, renumbered or given a state other than by
// the update leaves the states the update gave unknown: the next update
// gives every button its state.
LRESULT CTKMenuBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (ChangesButtons(message))
        m_itemsShownEnabled.clear();
    return CTKCoolToolBar::WindowProc(message, wParam, lParam);
}

BOOL CTKMenuBar::ChangesButtons(UINT message)
{
    switch (message) {
    case TB_ADDBUTTONSA:
    case TB_ADDBUTTONSW:
    case TB_INSERTBUTTONA:
    case TB_INSERTBUTTONW:
    case TB_DELETEBUTTON:
    case TB_MOVEBUTTON:
    case TB_SETCMDID:
    case TB_SETSTATE:
    case TB_SETBUTTONINFOA:
    case TB_SETBUTTONINFOW:
        return TRUE;
    default:
        return FALSE;
    }
}

CFrameWnd* CTKMenuBar::GetLayoutFrame() const
{
    if (m_pDockSite != nullptr)
        return m_pDockSite;
    if (CFrameWnd* pFrame = GetParentFrame())
        return pFrame;
    return dynamic_cast<CFrameWnd*>(m_pFrameWnd);
}

// A horizontal row spans the frame's client width: that of the bottom dock
// bar when the frame has dock bars, which run the frame's whole width.
int CTKMenuBar::RowLength(BOOL bHorz) const
{
    CWnd* pFrame = GetLayoutFrame();
    if (pFrame == nullptr)
        pFrame = m_pFrameWnd != nullptr ? m_pFrameWnd : GetParent();
    if (pFrame == nullptr)
        return 0;
    auto* pFrameWnd = dynamic_cast<CFrameWnd*>(pFrame);
    CWnd* pOpposite = nullptr;
    if (pFrameWnd != nullptr && pFrameWnd->GetControlBar(bHorz ? AFX_IDW_DOCKBAR_TOP : AFX_IDW_DOCKBAR_LEFT) != nullptr)
        pOpposite = pFrameWnd->GetControlBar(bHorz ? AFX_IDW_DOCKBAR_BOTTOM : AFX_IDW_DOCKBAR_RIGHT);
    CRect rect;
    if (pOpposite != nullptr && pOpposite->m_hWnd != nullptr)
        pOpposite->GetWindowRect(&rect);
    else
        pFrame->GetClientRect(&rect);
    return bHorz ? rect.Width() : rect.Height();
}

CSize CTKMenuBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CTKCoolToolBar::CalcFixedLayout(bStretch, bHorz);
    if (m_bStretchToRow && m_bInDockLayout && !IsFloating())
        (bHorz ? size.cx : size.cy) = std::max<LONG>(bHorz ? size.cx : size.cy, RowLength(bHorz));
    return size;
}

CSize CTKMenuBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    CSize size = CTKCoolToolBar::CalcDynamicLayout(nLength, dwMode);
    const BOOL bDocked = (dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0 || m_bInDockLayout;
    if (m_bStretchToRow && bDocked && !IsFloating() && m_pDockBar != nullptr) {
        const BOOL bHorz = (dwMode & LM_VERTDOCK) == 0 && (dwMode & LM_HORZ) != 0;
        LONG& nAlong = bHorz ? size.cx : size.cy;
        nAlong = std::max<LONG>(nAlong, RowLength(bHorz));
    }
    return size;
}

// A bar that has just floated keeps no system menu of its floating frame.
void CTKMenuBar::OnFloatingDocking(BOOL bFloating)
{
    CTKCoolToolBar::OnFloatingDocking(bFloating);
    UpdateSizes(FALSE, TRUE);
    SizeButtons();
    if (!bFloating)
        return;
    CWnd* pMiniFrame = GetParentFrame();
    HMENU hSysMenu = pMiniFrame != nullptr ? ::GetSystemMenu(pMiniFrame->m_hWnd, FALSE) : nullptr;
    if (hSysMenu != nullptr) {
        while (::GetMenuItemCount(hSysMenu) > 0)
            ::DeleteMenu(hSysMenu, 0, MF_BYPOSITION);
    }
}

void CTKMenuBar::OnChangeDockSide(DWORD dwAlignment)
{
    CTKCoolToolBar::OnChangeDockSide(dwAlignment);
    SizeButtons();
    if (!IsFloating()) {
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout(TRUE);
    }
}
