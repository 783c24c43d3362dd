#include "CTKMenuBarHostCore.h"

#include "AfxWindowMessages.h"
#include "res/resource.h"

#include <map>
#include <windowsx.h>

namespace {

const UINT kExpanderCommand = 0xFF56;
const char kOldMDIClientProcProp[] = "TKMenuBarOldMDIClientProc";

// One GUI thread: the hosts of its frames, its two hooks, the last mouse
// point a hook saw over a menu bar and whether Alt went down alone.
struct CHostThreadState {
    std::map<HWND, CTKMenuBarHostCore*> hosts;
    HHOOK hMouseHook = nullptr;
    HHOOK hKeyboardHook = nullptr;
    CPoint ptLastMouse{-1, -1};
    BOOL bAltAlone = FALSE;
};

CHostThreadState& ThreadState()
{
    static CHostThreadState s_state;
    return s_state;
}

BOOL IsMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

// Client messages carry their point relative to their window.
CPoint ScreenPointOf(const MSG& msg)
{
    POINT point = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (msg.message < WM_NCMOUSEMOVE || msg.message > WM_NCMBUTTONDBLCLK)
        ::ClientToScreen(msg.hwnd, &point);
    return point;
}

void RemoveMessage(const MSG& msg)
{
    MSG removed;
    ::PeekMessage(&removed, msg.hwnd, msg.message, msg.message, PM_REMOVE);
}

}  // namespace

CTKMenuBarHostCore::CTKMenuBarHostCore(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (pWnd == nullptr)
        AfxThrowNotSupportedException();
    m_bIsFrame = pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd));
    m_bIsMDIFrame = pWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd));
}

CTKMenuBarHostCore::~CTKMenuBarHostCore()
{
    for (auto it = ThreadState().hosts.begin(); it != ThreadState().hosts.end();) {
        if (it->second == this)
            it = ThreadState().hosts.erase(it);
        else
            ++it;
    }
}

// --- the menu bar -----------------------------------------------------------

BOOL CTKMenuBarHostCore::CreateMenuBar(HMENU hMenu, CWnd* pParent, DWORD dwStyle, UINT nID)
{
    if (hMenu == nullptr)
        dwStyle &= ~WS_VISIBLE;
    if (!m_wndMenuBar.Create(pParent, dwStyle, nID) || !m_wndMenuBar.SetMenu(hMenu))
        return FALSE;
    if (m_bIsFrame)
        static_cast<CFrameWnd*>(m_pWnd)->m_hMenuDefault = hMenu;
    return TRUE;
}

void CTKMenuBarHostCore::DrawMenuBar()
{
    if (HasMenuBar())
        m_wndMenuBar.UpdateMenuBar(TRUE);
    else
        ::DrawMenuBar(m_pWnd->GetSafeHwnd());
}

// Until the bar is made, the menu the host was made with: no window holds
// it, and the frame's OnCreate sets its check marks there.
CMenu* CTKMenuBarHostCore::GetMenu() const
{
    HMENU hMenu = m_hMenu;
    if (HasMenuBar())
        hMenu = m_wndMenuBar.GetMenu();
    else if (hMenu == nullptr)
        hMenu = ::GetMenu(m_pWnd->GetSafeHwnd());
    return hMenu != nullptr ? CMenu::FromHandle(hMenu) : nullptr;
}

void CTKMenuBarHostCore::SetMenu(CMenu* pMenu)
{
    HMENU hMenu = pMenu != nullptr ? pMenu->m_hMenu : nullptr;
    if (HasMenuBar())
        m_wndMenuBar.SetMenu(hMenu);
    else
        ::SetMenu(m_pWnd->GetSafeHwnd(), hMenu);
}

// --- the host's messages ----------------------------------------------------

BOOL CTKMenuBarHostCore::PreHostMessage(UINT message, WPARAM& wParam, LPARAM& lParam, LRESULT&)
{
    switch (message) {
    case WM_DESTROY:
        OnHostDestroy();
        break;
    case WM_COMMAND:
        if (lParam == 0 && HIWORD(wParam) == 0 && LOWORD(wParam) == kExpanderCommand && HasMenuBar())
            m_wndMenuBar.PostMessage(kTKMenuDropLastAgain);
        break;
    case WM_INITMENUPOPUP:
        m_bPopupItemSelected = FALSE;
        m_arrOpenPopups.push_back(reinterpret_cast<HMENU>(wParam));
        if (HasMenuBar())
            lParam = MAKELPARAM(static_cast<WORD>(m_wndMenuBar.m_nActiveItem), HIWORD(lParam));
        break;
    case WM_MENUSELECT: {
        const UINT nFlags = HIWORD(wParam);
        HMENU hMenu = reinterpret_cast<HMENU>(lParam);
        const BOOL bClosed = nFlags == 0xFFFF && hMenu == nullptr;
        m_bPopupItemSelected = !bClosed && (nFlags & MF_POPUP) != 0;
        if (!bClosed && (nFlags & MF_HILITE)) {
            while (!m_arrOpenPopups.empty() && m_arrOpenPopups.back() != hMenu)
                m_arrOpenPopups.pop_back();
        }
        break;
    }
    case WM_EXITMENULOOP:
        if (wParam == 0) {
            m_arrOpenPopups.clear();
            m_arrOpenPopups.shrink_to_fit();
        }
        break;
    case kTKMenuRecentlyUsedChanged:
        m_wndMenuBar.MarkMenuChanged(m_wndMenuBar.GetMenu());
        break;
    default:
        break;
    }
    return FALSE;
}

// A top-level window made with a menu would measure and lay out a menu bar
// of its own while it is made, and change its frame again when the bar took
// the menu away: the host is made without it. The menu stays its creator's
// until the window exists (a failed creation destroys it there), then it is
// the frame's default menu, destroyed with the frame. A child window's
// hMenu is its id and stays; a frame made as a child from a menu resource
// carries the menu there, and its bar shows it too.
void CTKMenuBarHostCore::TakeCreationMenu(CREATESTRUCT& cs)
{
    m_hMenu = ::IsMenu(cs.hMenu) ? cs.hMenu : nullptr;
    if (m_hMenu != nullptr && !(cs.style & WS_CHILD))
        cs.hMenu = nullptr;
}

// The menu the host was made with goes to the bar; the hooks come with the
// first host.
void CTKMenuBarHostCore::OnHostCreated(LRESULT lCreateResult, CWnd* pMenuBarParent)
{
    if (lCreateResult == -1) {
        m_hMenu = nullptr;  // the creator destroys the menu of a window never made
        return;
    }
    HWND hWnd = m_pWnd->m_hWnd;
    ThreadState().hosts[hWnd] = this;
    if (HasMenuBar())
        m_wndMenuBar.DestroyWindow();
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == nullptr && m_bIsFrame && !m_bIsMDIFrame &&
        !(m_pWnd->GetStyle() & WS_CHILD))
        pApp->m_pMainWnd = m_pWnd;
    if (!CreateMenuBar(m_hMenu, pMenuBarParent, kTKMenuBarStyle, AFX_IDW_MENUBAR))
        return;
    GiveWindowMenuToMDIClient();
    CHostThreadState& state = ThreadState();
    if (state.hMouseHook == nullptr)
        state.hMouseHook = ::SetWindowsHookEx(WH_MOUSE, MouseHookProc, nullptr, ::GetCurrentThreadId());
    if (state.hKeyboardHook == nullptr)
        state.hKeyboardHook = ::SetWindowsHookEx(WH_KEYBOARD, KeyboardHookProc, nullptr, ::GetCurrentThreadId());
}

// The MDI client was made while the frame held no menu: its window list
// goes to the Window popup of the menu the bar shows.
void CTKMenuBarHostCore::GiveWindowMenuToMDIClient()
{
    HWND hWndClient = GetMDIClient();
    if (hWndClient == nullptr)
        return;
    HMENU hWindowMenu = static_cast<CMDIFrameWnd*>(m_pWnd)->GetWindowMenuPopup(m_wndMenuBar.GetMenu());
    if (hWindowMenu != nullptr)
        ::SendMessage(hWndClient, WM_MDISETMENU, 0, reinterpret_cast<LPARAM>(hWindowMenu));
}

void CTKMenuBarHostCore::OnHostDestroy()
{
    CHostThreadState& state = ThreadState();
    state.hosts.erase(m_pWnd->m_hWnd);
    if (HasMenuBar()) {
        m_wndMenuBar.SetCustomizationMode(FALSE, nullptr);
        m_wndMenuBar.DestroyWindow();
    }
    if (!state.hosts.empty())
        return;
    if (state.hMouseHook != nullptr)
        ::UnhookWindowsHookEx(state.hMouseHook);
    if (state.hKeyboardHook != nullptr)
        ::UnhookWindowsHookEx(state.hKeyboardHook);
    state.hMouseHook = nullptr;
    state.hKeyboardHook = nullptr;
}

BOOL CTKMenuBarHostCore::HasHooks()
{
    return ThreadState().hMouseHook != nullptr && ThreadState().hKeyboardHook != nullptr;
}

CTKMenuBarHostCore* CTKMenuBarHostCore::FindHost(HWND hWndTopLevel)
{
    auto& hosts = ThreadState().hosts;
    auto it = hosts.find(hWndTopLevel);
    if (it == hosts.end() || !::IsWindow(it->first))
        return nullptr;
    return it->second;
}

// --- hooks ------------------------------------------------------------------

LRESULT CALLBACK CTKMenuBarHostCore::MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0) {
        const auto* pHook = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
        HWND hWndAt = ::WindowFromPoint(pHook->pt);
        CTKMenuBarHostCore* pHost = hWndAt != nullptr ? FindHost(::GetAncestor(hWndAt, GA_ROOT)) : nullptr;
        if (pHost != nullptr && pHost->OnMouseHook(nCode, wParam, lParam))
            return 0;
    }
    return ::CallNextHookEx(ThreadState().hMouseHook, nCode, wParam, lParam);
}

LRESULT CALLBACK CTKMenuBarHostCore::KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0) {
        HWND hWndFocus = ::GetFocus();
        HWND hWndTop = hWndFocus != nullptr ? ::GetAncestor(hWndFocus, GA_ROOT) : ::GetDesktopWindow();
        CTKMenuBarHostCore* pHost = FindHost(hWndTop);
        if (pHost != nullptr && pHost->OnKeyboardHook(nCode, wParam, lParam))
            return 1;
    }
    return ::CallNextHookEx(ThreadState().hKeyboardHook, nCode, wParam, lParam);
}

// While a popup of the bar is open, moving onto another item of the bar
// closes the popup and drops that item; a press on an item makes sure the
// click that closes its popup does not open it again.
BOOL CTKMenuBarHostCore::OnMouseHook(int nCode, WPARAM message, LPARAM lParam)
{
    CTKMenuBar& bar = m_wndMenuBar;
    if (nCode != HC_ACTION || !HasMenuBar() || bar.IsCustomizing())
        return FALSE;
    const int nItems = bar.GetItemCount();
    if (bar.m_nActiveItem < 0 || bar.m_nActiveItem > nItems)
        return FALSE;
    const auto* pHook = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    if (pHook->hwnd == bar.m_hWnd || (message != WM_MOUSEMOVE && message != WM_LBUTTONDOWN))
        return FALSE;
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    if (!rectBar.PtInRect(pHook->pt) || ::WindowFromPoint(pHook->pt) != bar.m_hWnd)
        return FALSE;
    CPoint point = pHook->pt;
    bar.ScreenToClient(&point);
    int nHit = bar.HitTest(point, 0);
    CPoint& ptLast = ThreadState().ptLastMouse;
    const BOOL bSamePoint = point == ptLast;
    ptLast = point;
    if (nHit == CTKMenuBar::kHitIcon)
        nHit = nItems;
    else if (nHit < 0)
        return FALSE;
    if (message == WM_LBUTTONDOWN) {
        bar.m_nPressedItem = nHit;
        return FALSE;
    }
    if (bSamePoint || nHit == bar.m_nActiveItem || (nHit < nItems && !bar.IsPopupItem(nHit)))
        return FALSE;
    bar.m_nSwitchToItem = nHit;
    ::EndMenu();
    return TRUE;
}

// Alt pressed and released alone enters keyboard mode; with Alt held or in
// keyboard mode the bar takes the keys (but F4, so Alt+F4 closes); while a
// popup is open it takes only the keys that leave or switch the popup.
BOOL CTKMenuBarHostCore::OnKeyboardHook(int nCode, WPARAM nVirtKey, LPARAM lKeyData)
{
    if (nCode != HC_ACTION || !HasMenuBar() || !m_pWnd->IsWindowEnabled() || ::GetActiveWindow() != m_pWnd->m_hWnd)
        return FALSE;
    const BOOL bKeyUp = (lKeyData & 0x80000000) != 0;
    const BOOL bRepeat = (lKeyData & 0x40000000) != 0;
    const BOOL bAltHeld = (lKeyData & 0x20000000) != 0;
    if (m_wndMenuBar.m_nActiveItem != -1)
        return OnDroppedItemKey(nVirtKey, !bKeyUp);
    BOOL& bAltAlone = ThreadState().bAltAlone;
    if (nVirtKey == VK_MENU) {
        if (bKeyUp) {
            if (!bAltAlone)
                return FALSE;
            bAltAlone = FALSE;
            m_wndMenuBar.HandleKey(0);
            return TRUE;
        }
        if (bRepeat)
            return FALSE;
        bAltAlone = TRUE;
        return TRUE;
    }
    bAltAlone = FALSE;
    if ((!bAltHeld && !m_wndMenuBar.IsKeyboardMode()) || bKeyUp || nVirtKey == VK_F4)
        return FALSE;
    return m_wndMenuBar.HandleKey(static_cast<UINT>(nVirtKey));
}

BOOL CTKMenuBarHostCore::OnDroppedItemKey(WPARAM nVirtKey, BOOL bKeyDown)
{
    if (!bKeyDown)
        return FALSE;
    BOOL bTaken = FALSE;
    switch (nVirtKey) {
    case VK_LEFT:
        bTaken = m_arrOpenPopups.size() <= 1;
        break;
    case VK_RIGHT:
        bTaken = !m_bPopupItemSelected;
        break;
    case VK_ESCAPE:
        bTaken = m_arrOpenPopups.size() == 1;
        break;
    default:
        break;
    }
    return bTaken && m_wndMenuBar.HandleKey(static_cast<UINT>(nVirtKey));
}

// --- the frame's messages ---------------------------------------------------

void CTKMenuBarHostCore::PreFrameMessage(UINT message, WPARAM& wParam)
{
    if (message == WM_INITMENU && m_wndMenuBar.GetMenu() != nullptr) {
        wParam = reinterpret_cast<WPARAM>(m_wndMenuBar.GetMenu());
        return;
    }
    if (message != WM_IDLEUPDATECMDUI || GetMDIClient() == nullptr)
        return;
    // A window that subclassed the client after the frame and then let go
    // of it takes the frame's procedure with it.
    m_bMDIClientSubclassed = FALSE;
    ::SendMessage(GetMDIClient(), WM_NULL, 0, 0);
    if (m_bMDIClientSubclassed)
        return;
    SubclassMDIClient();
    HMENU hOwnMenu = ::GetMenu(m_pWnd->m_hWnd);
    if (hOwnMenu != nullptr && HasMenuBar()) {
        ::SetMenu(m_pWnd->m_hWnd, nullptr);
        m_wndMenuBar.SetMenu(hOwnMenu);
    }
}

HWND CTKMenuBarHostCore::GetMDIClient() const
{
    return m_bIsMDIFrame ? static_cast<CMDIFrameWnd*>(m_pWnd)->m_hWndMDIClient : nullptr;
}

// The client's old procedure stays with the client window, so that the
// client keeps working when its frame's host is gone before it.
void CTKMenuBarHostCore::SubclassMDIClient()
{
    ThreadState().hosts[m_pWnd->m_hWnd] = this;
    HWND hWndClient = GetMDIClient();
    if (hWndClient == nullptr)
        return;
    auto pfnCurrent = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWndClient, GWLP_WNDPROC));
    if (pfnCurrent != MDIClientProc) {
        m_pfnOldMDIClientProc = pfnCurrent;
        ::SetProp(hWndClient, kOldMDIClientProcProp, reinterpret_cast<HANDLE>(pfnCurrent));
        ::SetWindowLongPtr(hWndClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MDIClientProc));
    }
    m_bMDIClientSubclassed = TRUE;
}

LRESULT CALLBACK CTKMenuBarHostCore::MDIClientProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CTKMenuBarHostCore* pHost = FindHost(::GetParent(hWnd)))
        return pHost->MDIClientWindowProc(hWnd, message, wParam, lParam);
    auto pfnOld = reinterpret_cast<WNDPROC>(::GetProp(hWnd, kOldMDIClientProcProp));
    if (message == WM_NCDESTROY) {
        ::RemoveProp(hWnd, kOldMDIClientProcProp);
        if (pfnOld != nullptr)
            ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
    }
    return pfnOld != nullptr ? ::CallWindowProc(pfnOld, hWnd, message, wParam, lParam)
                             : ::DefWindowProc(hWnd, message, wParam, lParam);
}

// The client's menus go to the bar: the frame window keeps no menu, and the
// window list goes to the bar's Window popup.
LRESULT CTKMenuBarHostCore::MDIClientWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MDICREATE:
    case WM_MDIDESTROY:
    case WM_MDIACTIVATE:
        if (HasMenuBar())
            m_wndMenuBar.PostIdleUpdate();
        break;
    case WM_MDISETMENU:
        if (wParam != 0 && HasMenuBar()) {
            m_wndMenuBar.SetMenu(reinterpret_cast<HMENU>(wParam));
            wParam = 0;
            if (m_wndMenuBar.m_hWindowMenu != nullptr)
                lParam = reinterpret_cast<LPARAM>(m_wndMenuBar.m_hWindowMenu);
        }
        break;
    case WM_NULL:
        m_bMDIClientSubclassed = TRUE;
        break;
    default:
        break;
    }
    // The procedure this host replaced, kept with the host too: every
    // message to the client passes here, and under Wine each read of the
    // window's property is a call to its server. The client's property
    // serves a host that found the client replaced already.
    WNDPROC pfnOld = m_pfnOldMDIClientProc;
    if (pfnOld == nullptr)
        pfnOld = reinterpret_cast<WNDPROC>(::GetProp(hWnd, kOldMDIClientProcProp));
    const LRESULT lResult = pfnOld != nullptr ? ::CallWindowProc(pfnOld, hWnd, message, wParam, lParam)
                                              : ::DefWindowProc(hWnd, message, wParam, lParam);
    // A maximised window that went takes its icon and buttons off the bar
    // now, in the frame's layout that its close makes, not in a layout of
    // their own at the next idle update.
    if (message == WM_MDIDESTROY && HasMenuBar())
        m_wndMenuBar.ShowMaximizedChildState();
    return lResult;
}

// --- layout and help mode ---------------------------------------------------

BOOL CTKMenuBarHostCore::NeedsSecondLayout() const
{
    const CTKMenuBar& bar = m_wndMenuBar;
    if (!HasMenuBar() || bar.IsFloating() || bar.m_pDockBar == nullptr || !m_bIsFrame)
        return FALSE;
    auto* pFrame = static_cast<CFrameWnd*>(m_pWnd);
    const BOOL bHorz = (bar.GetBarStyle() & CBRS_ORIENT_HORZ) != 0;
    if (pFrame->GetControlBar(bHorz ? AFX_IDW_DOCKBAR_TOP : AFX_IDW_DOCKBAR_LEFT) == nullptr)
        return FALSE;
    CControlBar* pOpposite = pFrame->GetControlBar(bHorz ? AFX_IDW_DOCKBAR_BOTTOM : AFX_IDW_DOCKBAR_RIGHT);
    if (pOpposite == nullptr || pOpposite->m_hWnd == nullptr)
        return FALSE;
    CRect rectBar;
    CRect rectOpposite;
    bar.GetWindowRect(&rectBar);
    pOpposite->GetWindowRect(&rectOpposite);
    return bHorz ? rectBar.Width() != rectOpposite.Width() : rectBar.Height() != rectOpposite.Height();
}

BOOL CTKMenuBarHostCore::FilterHelpMsg(MSG& msg, BOOL* pbContinue)
{
    *pbContinue = TRUE;
    if (msg.message == WM_EXITHELPMODE || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
        RemoveMessage(msg);
        *pbContinue = FALSE;
        return TRUE;
    }
    if (!IsMouseMessage(msg.message) || !m_bIsFrame)
        return FALSE;
    auto* pFrame = static_cast<CFrameWnd*>(m_pWnd);
    const CPoint point = ScreenPointOf(msg);
    BOOL bDescendant = FALSE;
    HWND hWndAt = pFrame->SetHelpCapture(point, &bDescendant);
    if (hWndAt == nullptr) {
        RemoveMessage(msg);
        return TRUE;
    }
    if (!bDescendant) {
        RemoveMessage(msg);
        ::DispatchMessage(&msg);
        return TRUE;
    }
    if (hWndAt != m_wndMenuBar.m_hWnd)
        return FALSE;
    RemoveMessage(msg);
    if (msg.message != WM_LBUTTONDOWN && m_wndMenuBar.m_nActiveItem == -1)
        return TRUE;
    ::ReleaseCapture();
    CPoint ptBar = point;
    m_wndMenuBar.ScreenToClient(&ptBar);
    MSG barMsg = msg;
    barMsg.hwnd = m_wndMenuBar.m_hWnd;
    barMsg.lParam = MAKELPARAM(static_cast<short>(ptBar.x), static_cast<short>(ptBar.y));
    ::DispatchMessage(&barMsg);
    POINT ptCursor;
    ::GetCursorPos(&ptCursor);
    pFrame->SetHelpCapture(ptCursor, &bDescendant);
    return TRUE;
}
