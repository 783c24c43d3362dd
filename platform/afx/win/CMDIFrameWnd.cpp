#include "CMDIFrameWnd.h"

#include "AfxIdleUpdate.h"
#include "AfxMessageBox.h"
#include "AfxWindowMessages.h"
#include "CCmdUI.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMDIMoreWindowsDlg.h"
#include "CMenu.h"
#include "res/resource.h"

#include <vector>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_NEXT_PANE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_PREV_PANE, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_PREV_PANE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateMDIWindowCmd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// The child frames still in the client (a window hidden as the program
// closes, a frame of a test's end) go first, each through the client. The
// cascade that destroys the frame sends the client its WM_DESTROY before its
// children theirs, and the client lets go of its list of children at its
// own: Wine's default procedure of each child then read the freed list, and
// set the id of whatever visible window, of any program, it took for one of
// them.
void CMDIFrameWnd::OnDestroy()
{
    DestroyClientChildren();
    CFrameWnd::OnDestroy();
}

void CMDIFrameWnd::DestroyClientChildren()
{
    if (m_hWndMDIClient == nullptr)
        return;
    std::vector<HWND> aChildren;
    for (HWND hChild = ::GetWindow(m_hWndMDIClient, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if ((::GetWindowLongPtr(hChild, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0)
            aChildren.push_back(hChild);
    }
    for (HWND hChild : aChildren) {
        if (::IsWindow(hChild))
            ::SendMessage(m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hChild), 0);
    }
}

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxDefaultWndClass(COLOR_APPWORKSPACE);
    cs.style |= WS_CLIPCHILDREN;
    return TRUE;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    return CreateClient(lpcs, CMenu::FromHandle(GetWindowMenuPopup(::GetMenu(m_hWnd))));
}

// The client lists the child frames in the Window menu; it keeps the
// children's own styles, so a frame made hidden stays hidden.
BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    CLIENTCREATESTRUCT ccs = {};
    ccs.hWindowMenu = pWindowMenu->GetSafeHmenu();
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    m_hWndMDIClient = ::CreateWindowEx(
        WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES,
        0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
        AfxGetInstanceHandle(), &ccs);
    if (m_hWndMDIClient == nullptr)
        return FALSE;
    // The client shows its scroll bars while a child reaches beyond it. With
    // no child yet it starts without them, as its first recalculation would
    // leave it: else the frame's first paint draws both bars, and that
    // recalculation, which waits for the message loop, takes them away again
    // with another layout and paint.
    ::ShowScrollBar(m_hWndMDIClient, SB_BOTH, FALSE);
    return TRUE;
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    if (hMenuBar == nullptr)
        return nullptr;
    int nCount = ::GetMenuItemCount(hMenuBar);
    for (int i = 0; i < nCount; ++i) {
        HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        if (hPopup == nullptr)
            continue;
        int nItems = ::GetMenuItemCount(hPopup);
        for (int j = 0; j < nItems; ++j) {
            UINT nID = ::GetMenuItemID(hPopup, j);
            if (nID >= AFX_IDM_WINDOW_FIRST && nID <= AFX_IDM_WINDOW_LAST)
                return hPopup;
        }
    }
    return nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    if (m_hWndMDIClient == nullptr)
        return nullptr;
    HWND hWnd = nullptr;
    if (!AfxIdleActiveChild(m_hWndMDIClient, &hWnd, pbMaximized))
        hWnd = reinterpret_cast<HWND>(
            ::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(pbMaximized)));
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
        return nullptr;
    auto* pChild = static_cast<CMDIChildWnd*>(pWnd);
    if (!pChild->m_bPseudoInactive)
        return pChild;
    if (pbMaximized != nullptr)
        *pbMaximized = FALSE;
    return nullptr;  // hidden, so no child is active
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->m_hWnd), 0);
}
void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pWnd->m_hWnd), 0);
}
void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(pWnd->m_hWnd), 0);
}
void CMDIFrameWnd::MDINext() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0); }
void CMDIFrameWnd::MDIPrev() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 1); }
void CMDIFrameWnd::MDICascade() { ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }
void CMDIFrameWnd::MDITile(int nType) { ::SendMessage(m_hWndMDIClient, WM_MDITILE, nType, 0); }
void CMDIFrameWnd::MDIIconArrange() { ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu)
{
    auto hOld = reinterpret_cast<HMENU>(
        ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(pFrameMenu->GetSafeHmenu()),
                      reinterpret_cast<LPARAM>(pWindowMenu->GetSafeHmenu())));
    // A frame whose menu a bar shows keeps none itself: it has no menu line
    // to draw, and its frame would only be measured and painted anew.
    if (::GetMenu(m_hWnd) != nullptr)
        ::DrawMenuBar(m_hWnd);
    return CMenu::FromHandle(hOld);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive != nullptr ? static_cast<CFrameWnd*>(pActive) : this;
}

// A maximised child shows its title in the frame's caption itself.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    CDocument* pDocument = pActive ? pActive->GetActiveDocument() : nullptr;
    if (bAddToTitle && pDocument != nullptr && !bMaximized)
        UpdateFrameTitleForDocument(pDocument->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

bool CMDIFrameWnd::ShowsCaption(const CString& sCaption) const
{
    if (CFrameWnd::ShowsCaption(sCaption))
        return true;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    if (pActive == nullptr || !bMaximized)
        return false;
    CString sShown, sChildTitle;
    GetWindowText(sShown);
    pActive->GetWindowText(sChildTitle);
    return sShown == sCaption + " - [" + sChildTitle + "]";
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (CMDIChildWnd* pActive = MDIGetActive()) {
        pActive->OnUpdateFrameMenu(TRUE, pActive, hMenuAlt);
        return;
    }
    HMENU hMenu = hMenuAlt ? hMenuAlt : m_hMenuDefault;
    MDISetMenu(CMenu::FromHandle(hMenu), CMenu::FromHandle(GetWindowMenuPopup(hMenu)));
}

// The active child (its view, document and itself) sees a command first.
BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CMDIChildWnd* pActive = MDIGetActive();
    if (pActive != nullptr && pActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Ctrl+F4/Ctrl+F6 of the MDI client, then the active child's template
// accelerators, then the frame's own.
BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (m_hWndMDIClient != nullptr && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    CMDIChildWnd* pActive = MDIGetActive();
    if (pActive != nullptr && pActive->m_hAccelTable != nullptr &&
        ::TranslateAccelerator(m_hWnd, pActive->m_hAccelTable, pMsg))
        return TRUE;
    return m_hAccelTable != nullptr && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
}

// DefFrameProc sizes the client and hands the system commands of a
// maximised child to it; the window list's entries and the activation's
// way to the active child are ours.
LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && ActivateListedChild(LOWORD(wParam)))
        return 0;
    if (message == WM_NCACTIVATE && m_hWndMDIClient != nullptr)
        return PassActivationToActiveChild(wParam, lParam);
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// DefFrameProc hands the frame's activation to the client, which passes it
// on to its active child, and the client's default answer then paints its
// own non-client area again: the plain system edge over the edge a skin
// drew, at the first show and at every activation. The client has no
// caption that shows the activation, so it goes to the active child alone.
LRESULT CMDIFrameWnd::PassActivationToActiveChild(WPARAM wParam, LPARAM lParam)
{
    const auto hActive = reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    if (hActive != nullptr)
        ::SendMessage(hActive, WM_NCACTIVATE, wParam, lParam);
    return ::DefWindowProc(m_hWnd, WM_NCACTIVATE, wParam, lParam);
}

// The client lists only its visible children and gives each the id of its
// entry, but its own answer to an entry counts the hidden children too and so
// activated another window, or a hidden one that then showed without a title.
// The entry after the ninth, "More Windows...", opens a list of them all:
// the client's own list, too, paired its names with the hidden children and
// activated nothing.
BOOL CMDIFrameWnd::ActivateListedChild(UINT nID)
{
    constexpr UINT kListedChildren = 9;
    if (m_hWndMDIClient == nullptr || nID < AFX_IDM_FIRST_MDICHILD || nID > AFX_IDM_FIRST_MDICHILD + kListedChildren)
        return FALSE;
    if (nID == AFX_IDM_FIRST_MDICHILD + kListedChildren) {
        CMDIMoreWindowsDlg dialog(m_hWndMDIClient, this);
        if (dialog.DoModal() == IDOK)
            ActivateChild(dialog.GetChosenWindow());
        return TRUE;
    }
    for (HWND hChild = ::GetWindow(m_hWndMDIClient, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        const bool bListed = (::GetWindowLong(hChild, GWL_STYLE) & WS_VISIBLE) != 0;
        if (bListed && static_cast<UINT>(::GetDlgCtrlID(hChild)) == nID) {
            ActivateChild(hChild);
            break;
        }
    }
    return TRUE;
}

void CMDIFrameWnd::ActivateChild(HWND hChild)
{
    if (hChild == nullptr)
        return;
    if (::IsIconic(hChild))
        ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(hChild), 0);
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE: MDIIconArrange(); break;
    case ID_WINDOW_CASCADE: MDICascade(); break;
    case ID_WINDOW_TILE_HORZ: MDITile(MDITILE_HORIZONTAL); break;
    case ID_WINDOW_TILE_VERT: MDITile(MDITILE_VERTICAL); break;
    case ID_NEXT_PANE: MDINext(); break;
    case ID_PREV_PANE: MDIPrev(); break;
    default: return FALSE;
    }
    return TRUE;
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

// Another window of the active child's document, from the same template.
void CMDIFrameWnd::OnWindowNew()
{
    OpenNewWindowOf(MDIGetActive());
}

BOOL CMDIFrameWnd::OpenNewWindowOf(CMDIChildWnd* pActive)
{
    CDocument* pDocument = pActive ? pActive->GetActiveDocument() : nullptr;
    CDocTemplate* pTemplate = pDocument ? pDocument->GetDocTemplate() : nullptr;
    if (pTemplate == nullptr) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return FALSE;
    }
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument, pActive);
    if (pFrame != nullptr)
        pTemplate->InitialUpdateFrame(pFrame, pDocument);
    return TRUE;
}
