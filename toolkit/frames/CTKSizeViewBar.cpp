#include "CTKSizeViewBar.h"

#include "CTKMDIChildWndSizeDock.h"
#include "CTKMDIFrameWndSizeDock.h"
#include "CTKSizableMiniDockFrameWnd.h"

IMPLEMENT_DYNAMIC(CTKSizeViewBar, CTKSizeControlBar)

BEGIN_MESSAGE_MAP(CTKSizeViewBar, CTKSizeControlBar)
    ON_MESSAGE(TKVBM_ACTIVATE, OnActivateNotice)
    ON_MESSAGE(TKSBM_FILLCONTEXTMENU, OnFillDockMenu)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

// A view bar: context menu and a solid caption.
const DWORD kViewBarStyle = TKSBS_CONTEXTMENU | TKSBS_SOLIDCAPTION;
const UINT kViewBarId = 1;
const DWORD kViewBarWindowStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

// The dock bar of the first side the bar may dock on, the requested one
// first; 0 when it may dock on none.
UINT ViewBarDockBarId(DWORD dwAllowedSides, DWORD dwRequestedSide)
{
    static const struct {
        DWORD dwAlign;
        UINT nDockBarID;
    } kSides[] = {
        {CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
        {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
        {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
        {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT},
    };
    for (const auto& side : kSides) {
        if ((dwRequestedSide & side.dwAlign) && (dwAllowedSides & side.dwAlign))
            return side.nDockBarID;
    }
    for (const auto& side : kSides) {
        if (dwAllowedSides & side.dwAlign)
            return side.nDockBarID;
    }
    return 0;
}

// Sets a child's docked flag for the length of one call, as the steps of
// docking see the child docked before DockWindow records it.
class CTKDockedForCall {
public:
    CTKDockedForCall(CTKMDIChildWndSizeDock* pChild, BOOL bDocked) : m_pChild(pChild), m_bSaved(pChild->m_bDocked)
    {
        pChild->m_bDocked = bDocked;
    }
    ~CTKDockedForCall() { m_pChild->m_bDocked = m_bSaved; }
    CTKDockedForCall(const CTKDockedForCall&) = delete;
    CTKDockedForCall& operator=(const CTKDockedForCall&) = delete;

private:
    CTKMDIChildWndSizeDock* m_pChild;
    BOOL m_bSaved;
};

}  // namespace

CTKSizeViewBar::CTKSizeViewBar() : CTKSizeControlBar(kViewBarStyle)
{
}

BOOL CTKSizeViewBar::IsChildAlive() const
{
    return m_pChildFrame != nullptr && ::IsWindow(m_pChildFrame->m_hWnd);
}

BOOL CTKSizeViewBar::IsChildDocked() const
{
    return IsChildAlive() && m_pChildFrame->m_bDocked;
}

BOOL CTKSizeViewBar::IsChildActive()
{
    return IsChildAlive() && m_pChildFrame->GetActiveChild() == m_pChildFrame;
}

// --- docking and undocking the child ------------------------------------------------

BOOL CTKSizeViewBar::CreateForChild(CTKMDIChildWndSizeDock* pChild)
{
    CMDIFrameWnd* pFrame = pChild->GetMDIFrame();
    if (pFrame == nullptr || !Create(pFrame, "", kViewBarId, kViewBarWindowStyle, CFrameWnd::rectDefault))
        return FALSE;
    EnableDocking(pChild->m_dwDockSides);
    ShowWindow(SW_HIDE);
    return TRUE;
}

// Checks that can fail come before anything changes: a refused dock leaves
// the view in the child and the child as it was.
BOOL CTKSizeViewBar::DockChild(CTKMDIChildWndSizeDock* pChild, DWORD dwDockSide, BOOL bBesideLast)
{
    CView* pView = pChild->GetActiveView();
    if (pView == nullptr)
        return FALSE;
    const BOOL bCreatedNow = m_hWnd == nullptr;
    if (bCreatedNow && !CreateForChild(pChild))
        return FALSE;
    m_pChildFrame = pChild;
    m_pView = pView;
    CMDIFrameWnd* pFrame = pChild->GetMDIFrame();

    CString sTitle;
    pChild->GetWindowText(sTitle);
    SetWindowText(sTitle);
    pView->SetParent(this);

    BOOL bMaximized = FALSE;
    const BOOL bActive = pChild->GetActiveChild(&bMaximized) == pChild;
    m_bChildMaximized = bActive && bMaximized;
    if (bActive) {
        if (m_bChildMaximized)
            HideActiveChild(pFrame);
        CTKDockedForCall docked(pChild, TRUE);
        pChild->MDIActivate();
    }
    pChild->ShowWindow(SW_HIDE);

    if (bCreatedNow)
        DockNewBar(pFrame, dwDockSide, bBesideLast);
    else
        ShowExistingBar(pFrame);
    {
        CTKDockedForCall docked(pChild, TRUE);
        CRect rect;
        GetWindowRect(&rect);
        OnSizedOrDocked(rect.Width(), rect.Height(), IsFloating(), 2);
    }
    ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    return TRUE;
}

// A maximised child is restored while hidden, so the other children do not
// follow it out of the maximised state in view of the user.
void CTKSizeViewBar::HideActiveChild(CMDIFrameWnd* pFrame)
{
    ::SendMessage(pFrame->m_hWndMDIClient, WM_MDINEXT, 0, 0);
    m_pChildFrame->ShowWindow(SW_HIDE);
    m_pChildFrame->MDIRestore();
    m_pChildFrame->ShowWindow(SW_HIDE);
}

void CTKSizeViewBar::DockNewBar(CFrameWnd* pFrame, DWORD dwDockSide, BOOL bBesideLast)
{
    ShowWindow(SW_SHOWNA);
    const UINT nDockBarID = ViewBarDockBarId(m_pChildFrame->m_dwDockSides, dwDockSide);
    CControlBar* pLastBar = bBesideLast ? LastOtherBar(pFrame) : nullptr;
    if (pLastBar != nullptr) {
        CRect rect;
        pLastBar->GetWindowRect(&rect);
        rect.OffsetRect(1, 1);
        pFrame->DockControlBar(this, nDockBarID, &rect);
        return;
    }
    pFrame->DockControlBar(this, nDockBarID);
}

// The frame's bar made last before this one (this one joined the frame's
// bars when it was made).
CControlBar* CTKSizeViewBar::LastOtherBar(CFrameWnd* pFrame) const
{
    for (POSITION pos = pFrame->m_listControlBars.GetTailPosition(); pos != nullptr;) {
        auto* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetPrev(pos));
        if (pBar != this)
            return pBar;
    }
    return nullptr;
}

void CTKSizeViewBar::ShowExistingBar(CFrameWnd* pFrame)
{
    pFrame->ShowControlBar(this, !IsVisible(), TRUE);
    pFrame->RecalcLayout();
}

BOOL CTKSizeViewBar::UndockChild(BOOL bShow)
{
    if (!IsChildDocked() || !m_pChildFrame->IsInSizeDockFrame())
        return FALSE;
    CMDIFrameWnd* pFrame = m_pChildFrame->GetMDIFrame();
    if (!IsFloating() && m_wndWrapper.m_hWnd != nullptr && !m_wndWrapper.m_bDestroying)
        m_wndWrapper.UnwrapView();
    if (m_pView != nullptr && ::IsWindow(m_pView->m_hWnd)) {
        m_pView->SetParent(m_pChildFrame);
        pFrame->SetActiveView(nullptr, TRUE);
        m_pChildFrame->SetActiveView(m_pView, TRUE);
    }
    if (bShow) {
        pFrame->ShowControlBar(this, !IsVisible(), FALSE);
        pFrame->RecalcLayout();
    }
    if (IsChildActive()) {
        CTKDockedForCall undocked(m_pChildFrame, FALSE);
        m_pChildFrame->MDIActivate();
        if (m_bChildMaximized || static_cast<CTKMDIFrameWndSizeDock*>(pFrame)->IsActiveChildMaximized())
            m_pChildFrame->MDIMaximize();
        if (m_pView != nullptr && ::IsWindow(m_pView->m_hWnd)) {
            CRect rect;
            m_pChildFrame->GetClientRect(&rect);
            m_pView->MoveWindow(&rect, TRUE);
        }
    }
    if (bShow)
        m_pChildFrame->ShowWindow(SW_SHOW);
    ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    return TRUE;
}

BOOL CTKSizeViewBar::CanClose()
{
    if (m_hWnd == nullptr || m_pView == nullptr || !::IsWindow(m_pView->m_hWnd) || !IsChildAlive())
        return TRUE;
    CDocument* pDocument = m_pView->GetDocument();
    return pDocument == nullptr || pDocument->CanCloseFrame(m_pChildFrame);
}

// --- layout -----------------------------------------------------------------------------

// Floating, the bar holds the view itself; docked, the wrapper holds it.
void CTKSizeViewBar::OnSizedOrDocked(int cx, int cy, BOOL bFloating, int nFlags)
{
    CTKSizeControlBar::OnSizedOrDocked(cx, cy, bFloating, nFlags);
    if (!IsChildDocked() || m_pView == nullptr || !::IsWindow(m_pView->m_hWnd))
        return;
    if (bFloating) {
        m_wndWrapper.UnwrapView();
        if (CFrameWnd* pFloatingFrame = GetParentFrame())
            pFloatingFrame->RecalcLayout();
    } else {
        m_wndWrapper.WrapView(this, m_pView);
    }
    FitViewToHolder();
    if (IsChildActive())
        m_pView->SetFocus();
}

void CTKSizeViewBar::FitViewToHolder()
{
    CRect rect;
    if (IsFloating() || m_wndWrapper.m_hWnd == nullptr)
        GetClientRect(&rect);
    else
        m_wndWrapper.GetClientRect(&rect);
    m_pView->MoveWindow(&rect, TRUE);
}

INT_PTR CTKSizeViewBar::OnToolHitTest(CPoint, TOOLINFO*) const
{
    return -1;
}

void CTKSizeViewBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

// --- messages ------------------------------------------------------------------------------

// The frame, the wrapper or the floating frame tells the bar it is
// (de)activated: the caption follows, and the view takes the focus when the
// user clicked into the bar.
LRESULT CTKSizeViewBar::OnActivateNotice(WPARAM wParam, LPARAM lParam)
{
    const BOOL bActive = static_cast<BOOL>(wParam);
    if (lParam == TKVBA_FRAME && IsChildDocked()) {
        CFrameWnd* pParentFrame = GetParentFrame();
        if (IsFloating() && pParentFrame != nullptr &&
            pParentFrame->IsKindOf(RUNTIME_CLASS(CTKSizableMiniDockFrameWnd))) {
            pParentFrame->SendMessage(WM_NCACTIVATE, FALSE);
            pParentFrame->SendMessage(WM_FLOATSTATUS, bActive ? FS_ACTIVATE : FS_DEACTIVATE);
        } else if (!IsFloating() && m_wndWrapper.m_hWnd != nullptr) {
            m_wndWrapper.SendMessage(WM_NCACTIVATE, bActive);
        }
    } else if ((lParam == TKVBA_WRAPPER || lParam == TKVBA_FLOATING) && bActive && IsChildDocked() &&
               m_pView != nullptr && ::IsWindow(m_pView->m_hWnd)) {
        m_pView->SetFocus();
    }
    SetActive(bActive, FALSE);
    return 1;
}

// "Dock window" of the bar's menus is the child's command.
BOOL CTKSizeViewBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0 && LOWORD(wParam) == LOWORD(CTKMDIChildWndSizeDock::GetDockCommandId()) && IsChildAlive()) {
        m_pChildFrame->ToggleDocking();
        return TRUE;
    }
    return CTKSizeControlBar::OnCommand(wParam, lParam);
}

LRESULT CTKSizeViewBar::OnFillDockMenu(WPARAM, LPARAM lParam)
{
    if (IsChildAlive())
        m_pChildFrame->AddDockMenuItem(reinterpret_cast<HMENU>(lParam));
    return 1;
}

void CTKSizeViewBar::OnContextMenu(CWnd*, CPoint point)
{
    if (!(m_dwSizeBarStyle & TKSBS_CONTEXTMENU) || !IsChildAlive()) {
        Default();
        return;
    }
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    m_pChildFrame->AddDockMenuItem(menu.m_hMenu);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

// The floating frame's caption or the wrapper shows the bar's title.
LRESULT CTKSizeViewBar::OnSetText(WPARAM wParam, LPARAM lParam)
{
    CFrameWnd* pParentFrame = GetParentFrame();
    if (IsFloating() && pParentFrame != nullptr)
        pParentFrame->SendMessage(WM_SETTEXT, wParam, lParam);
    else if (!IsFloating() && m_wndWrapper.m_hWnd != nullptr)
        m_wndWrapper.SendMessage(WM_SETTEXT, wParam, lParam);
    return Default();
}

// The view goes back to its child before the bar's windows go.
void CTKSizeViewBar::OnDestroy()
{
    m_bDestroyed = TRUE;
    CTKSizeControlBar::OnDestroy();
    if (IsChildDocked())
        UndockChild(FALSE);
}

// A docked child whose bar went (its floating frame was closed) closes too.
void CTKSizeViewBar::OnNcDestroy()
{
    m_bDestroyed = TRUE;
    CTKSizeControlBar::OnNcDestroy();
    if (m_wndWrapper.m_hWnd != nullptr && !m_wndWrapper.m_bDestroying)
        m_wndWrapper.DestroyWindow();
    if (!IsChildAlive())
        return;
    if (m_pChildFrame->m_bDocked && !m_pChildFrame->m_bDestroying) {
        m_pChildFrame->PostMessage(WM_CLOSE);
    } else if (CMDIFrameWnd* pFrame = m_pChildFrame->GetMDIFrame()) {
        pFrame->SetActiveView(nullptr, TRUE);
    }
}
