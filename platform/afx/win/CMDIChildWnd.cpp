#include "CMDIChildWnd.h"

#include "AfxHandleMap.h"
#include "AfxWindowMessages.h"
#include "CCreateContext.h"
#include "CMDIFrameWnd.h"
#include "CMenu.h"
#include "CMultiDocTemplate.h"
#include "CView.h"
#include "CWinApp.h"
#include "CWndCreationScope.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

namespace {

// The children of the MDI client the user sees as windows: shown and not
// minimised.
int CountShownWindows(HWND hWndClient)
{
    int nShown = 0;
    for (HWND hChild = ::GetWindow(hWndClient, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        nShown += ::IsWindowVisible(hChild) && !::IsIconic(hChild) ? 1 : 0;
    return nShown;
}

} // namespace

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_MDIACTIVATE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxDefaultWndClass(COLOR_WINDOW);
    cs.style |= WS_CHILD;
    return TRUE;
}

// The child is made through the MDI client without WS_VISIBLE and
// WS_MAXIMIZE: ActivateFrame shows it once its view is ready, so a frame that
// must stay hidden never flashes up.
BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == nullptr) {
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd == nullptr || !pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
            return FALSE;
        pParentWnd = static_cast<CMDIFrameWnd*>(pMainWnd);
    }
    m_strTitle = lpszWindowName;
    CREATESTRUCT cs = {};
    cs.style = static_cast<LONG>(dwStyle | WS_CHILD);
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    m_bCreateMaximized = (cs.style & WS_MAXIMIZE) != 0;
    PlaceInCascade(pParentWnd->m_hWndMDIClient, cs);

    MDICREATESTRUCT mcs = {};
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    mcs.style = static_cast<DWORD>(cs.style) & ~(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = reinterpret_cast<LPARAM>(cs.lpCreateParams);
    HWND hWnd = nullptr;
    {
        CWndCreationScope scope(this, cs.lpszClass);
        hWnd = reinterpret_cast<HWND>(::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0,
                                                    reinterpret_cast<LPARAM>(&mcs)));
    }
    return hWnd != nullptr;
}

// A child made without a place of its own steps one caption down and to the
// right of the one before, for each window the user sees, and starts again
// at the top left corner before it would leave the area; it keeps two
// thirds of the area's height and width. The MDI client's own default steps
// for every child it ever made, the hidden ones included: with a frame
// kept hidden for each of many open projects, a new window came up anywhere
// along the steps, its bottom beyond the area once the tab strip took its
// share. An area too small to step leaves the place to the client.
void CMDIChildWnd::PlaceInCascade(HWND hWndClient, CREATESTRUCT& cs)
{
    if (cs.x != CW_USEDEFAULT)
        return;
    CRect area;
    ::GetClientRect(hWndClient, &area);
    const int nStep = ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYSIZEFRAME);
    const int nSteps = std::min(area.Width(), area.Height()) / (3 * nStep);
    if (nSteps == 0)
        return;
    const int nOffset = nStep * (CountShownWindows(hWndClient) % (nSteps + 1));
    cs.x = nOffset;
    cs.y = nOffset;
    if (cs.cx == CW_USEDEFAULT || cs.cx == 0) {
        cs.cx = area.Width() - nSteps * nStep;
        cs.cy = area.Height() - nSteps * nStep;
    }
}

// The child's title is the first line of its document string (often empty:
// the document's title is added); menu and accelerators are the template's.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    if (pContext != nullptr && pContext->m_pNewDocTemplate != nullptr &&
        pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) {
        auto* pTemplate = static_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate);
        m_hMenuShared = pTemplate->GetSharedMenu();
        m_hAccelTable = pTemplate->GetSharedAccelTable();
    }
    auto* pMDIFrame = (pParentWnd != nullptr && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
                          ? static_cast<CMDIFrameWnd*>(pParentWnd)
                          : nullptr;
    return Create(FrameClassWithIcon(nIDResource), LoadFrameTitle(nIDResource), dwDefaultStyle | WS_CHILD,
                  rectDefault, pMDIFrame, pContext);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* pCreate = static_cast<MDICREATESTRUCT*>(lpcs->lpCreateParams);
    return OnCreateHelper(lpcs, reinterpret_cast<CCreateContext*>(pCreate->lParam));
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND hWndClient = ::GetParent(m_hWnd);
    CWnd* pFrame = FromHandlePermanent(hWndClient ? ::GetParent(hWndClient) : nullptr);
    if (pFrame == nullptr || !pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return nullptr;
    return static_cast<CMDIFrameWnd*>(pFrame);
}

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
void CMDIChildWnd::MDIActivate()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
void CMDIChildWnd::MDIMaximize()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
void CMDIChildWnd::MDIRestore()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

// The MDI client must know when a child goes (its list and Window menu).
BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    MDIDestroy();
    return TRUE;
}

// -1 shows a hidden frame maximised when it was made so or when the active
// child is maximised; SW_HIDE hides it without activating it.
void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (nCmdShow == -1) {
        BOOL bMaximized = FALSE;
        CMDIChildWnd* pActive = pFrame ? pFrame->MDIGetActive(&bMaximized) : nullptr;
        if (!IsWindowVisible())
            nCmdShow = (m_bCreateMaximized || (pActive != nullptr && bMaximized)) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    BOOL bVisibleBefore = IsWindowVisible();
    CFrameWnd::ActivateFrame(nCmdShow);
    if (IsWindowVisible() != bVisibleBefore)
        OnVisibilityChanged(!bVisibleBefore);
    if (nCmdShow != SW_HIDE && pFrame != nullptr)
        pFrame->MDIActivate(this);
}

// The MDI client keeps a hidden child active when it has no other to
// activate: the child then gives up its menu and its view's activation
// itself, and takes them back when it shows again (the client sends no
// activation for a child that is active already).
void CMDIChildWnd::OnVisibilityChanged(BOOL bVisible)
{
    HWND hWndClient = ::GetParent(m_hWnd);
    RefreshWindowList();
    auto IsActiveChild = [this, hWndClient] {
        return AfxIsSameWindow(reinterpret_cast<HWND>(::SendMessage(hWndClient, WM_MDIGETACTIVE, 0, 0)), m_hWnd);
    };
    if (!bVisible && IsActiveChild()) {
        ::SendMessage(hWndClient, WM_MDINEXT, 0, 0);
        if (IsActiveChild()) {
            ShowActivation(FALSE, nullptr);
            m_bPseudoInactive = TRUE;
        }
    } else if (bVisible && m_bPseudoInactive) {
        m_bPseudoInactive = FALSE;
        ShowActivation(TRUE, this);
    }
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return;
    HMENU hMenu = nullptr;
    if (bActivate)
        hMenu = hMenuAlt ? hMenuAlt : (m_hMenuShared ? m_hMenuShared : pFrame->m_hMenuDefault);
    else if (pActivateWnd == nullptr)
        hMenu = pFrame->m_hMenuDefault;  // the last child went inactive
    if (hMenu != nullptr)
        pFrame->MDISetMenu(CMenu::FromHandle(hMenu), CMenu::FromHandle(pFrame->GetWindowMenuPopup(hMenu)));
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CFrameWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (m_bPseudoInactive) {
        m_bPseudoInactive = FALSE;  // the client now agrees
        if (!bActivate)
            return;
    }
    ShowActivation(bActivate, pActivateWnd);
}

void CMDIChildWnd::ShowActivation(BOOL bActivate, CWnd* pActivateWnd)
{
    OnUpdateFrameMenu(bActivate, pActivateWnd, nullptr);
    CView* pView = GetActiveView();
    if (pView != nullptr)
        pView->OnActivateView(bActivate, bActivate ? pView : nullptr, bActivate ? nullptr : pView);
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(TRUE);
}

// The MDI client learns of the focus (it activates the child), then the view
// takes it.
void CMDIChildWnd::OnSetFocus(CWnd*)
{
    Default();
    CView* pView = GetActiveView();
    if (pView != nullptr && pView->m_hWnd != nullptr)
        pView->SetFocus();
}

// A child's own accelerators are the main frame's business.
BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg);
}

// The active view and this frame; the main frame and the application come
// after, through the main frame's routing.
BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CView* pView = GetActiveView();
    if (pView != nullptr && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT)
        return SetTitleText(wParam, lParam);
    if (message == WM_SETICON)
        ++m_nIconsGiven;
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

// The Window menu lists the titles as they were when the client last listed
// its children, and the client lists them anew only when one comes, goes or
// is activated: a new title, or a child shown or hidden, lists them again.
LRESULT CMDIChildWnd::SetTitleText(WPARAM wParam, LPARAM lParam)
{
    CString sOldTitle;
    GetWindowText(sOldTitle);
    const LRESULT lResult = ::DefMDIChildProc(m_hWnd, WM_SETTEXT, wParam, lParam);
    const auto lpszTitle = reinterpret_cast<LPCTSTR>(lParam);
    if ((GetStyle() & WS_VISIBLE) != 0 && sOldTitle != (lpszTitle != nullptr ? lpszTitle : ""))
        RefreshWindowList();
    return lResult;
}

void CMDIChildWnd::RefreshWindowList()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIREFRESHMENU, 0, 0);
}
