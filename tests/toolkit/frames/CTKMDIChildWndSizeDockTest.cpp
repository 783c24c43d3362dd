// The dockable MDI child, its view bar and the size-dock MDI main frame, on
// a test size-dock frame with a test document, view and child frame:
// docking twice gives child, view and maximised state back; a docked child
// stays hidden, is the frame's active child and gets the commands and
// their update; closing the main frame gives the views back before the
// documents close, and a close that COM clients hold up can close later;
// a refused dock changes nothing; the ":n" title of a second window is
// never cut; "Float as MDI Window" floats a bar as an MDI child and back;
// a floating view bar holds the view, and closing its frame closes the
// child.
//
// Not tested: the context menus' tracking (a modal menu loop), the
// floating view bar frame's system menu.

#include "toolkit/frames/CTKMDIFloatWnd.h"
#include "toolkit/frames/CTKMDIFrameWndSizeDock.h"
#include "toolkit/frames/CTKSizableMiniDockFrameWnd.h"

#include "TKFramesTestResources.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Counts the commands it handles; notes where it lies when its document
// closes.
class CTKDockTestView : public CView {
    DECLARE_DYNCREATE(CTKDockTestView)
public:
    void OnDraw(CDC*) override {}

    int m_nCommands = 0;

protected:
    afx_msg void OnViewCommand() { ++m_nCommands; }
    afx_msg void OnUpdateViewCommand(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CTKDockTestView, CView)

BEGIN_MESSAGE_MAP(CTKDockTestView, CView)
    ON_COMMAND(ID_TKDOCK_VIEWCMD, OnViewCommand)
    ON_UPDATE_COMMAND_UI(ID_TKDOCK_VIEWCMD, OnUpdateViewCommand)
END_MESSAGE_MAP()

class CTKDockTestChild : public CTKMDIChildWndSizeDock {
    DECLARE_DYNCREATE(CTKDockTestChild)
public:
    int m_nCommands = 0;

protected:
    afx_msg void OnChildCommand() { ++m_nCommands; }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CTKDockTestChild, CTKMDIChildWndSizeDock)

BEGIN_MESSAGE_MAP(CTKDockTestChild, CTKMDIChildWndSizeDock)
    ON_COMMAND(ID_TKDOCK_CHILDCMD, OnChildCommand)
END_MESSAGE_MAP()

// Where each view lay when its document closed: in its own child frame,
// and whether that child still counted as docked.
struct TKDockViewPlace {
    BOOL bInChild;
    BOOL bChildDocked;
};
std::vector<TKDockViewPlace> g_tkDockPlacesAtClose;

class CTKDockTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTKDockTestDoc)
public:
    void OnCloseDocument() override
    {
        for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
            CView* pView = GetNextView(pos);
            CWnd* pParent = pView->GetParent();
            const BOOL bInChild = pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CTKDockTestChild));
            const BOOL bDocked = bInChild && static_cast<CTKDockTestChild*>(pParent)->m_bDocked;
            g_tkDockPlacesAtClose.push_back({bInChild, bDocked});
        }
        CDocument::OnCloseDocument();
    }
};

IMPLEMENT_DYNCREATE(CTKDockTestDoc, CDocument)

// The size-dock main frame with docking on every side, floating bars in
// the sizable floating frame, and a sizable bar that offers "Float as MDI
// Window".
class CTKDockTestFrame : public CTKMDIFrameWndSizeDock {
public:
    CTKSizeControlBar m_wndFloatBar{TKSBS_CONTEXTMENU | TKSBS_MDIFLOAT};

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CTKMDIFrameWndSizeDock::OnCreate(lpCreateStruct) == -1)
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        m_pFloatingFrameClass = RUNTIME_CLASS(CTKSizableMiniDockFrameWnd);
        if (!m_wndFloatBar.Create(this, "Float Bar", IDW_TKDOCK_FLOATBAR, WS_CHILD | WS_VISIBLE | CBRS_LEFT,
                                  CRect(0, 0, 120, 200)))
            return -1;
        m_wndFloatBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndFloatBar, AFX_IDW_DOCKBAR_LEFT);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTKDockTestFrame, CTKMDIFrameWndSizeDock)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// Notes what an update handler makes of a command.
class CTKDockCheckCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    BOOL m_bEnabled = FALSE;
    int m_nCheck = -1;
};

class CTKMDIChildWndSizeDockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_tkDockPlacesAtClose.clear();
        m_pApp = std::make_unique<CWinApp>("Toolkit Dock Test");
        static char szNoArguments[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL));
        m_pTemplate = new CMultiDocTemplate(IDR_TKDOCKDOC, RUNTIME_CLASS(CTKDockTestDoc),
                                           RUNTIME_CLASS(CTKDockTestChild), RUNTIME_CLASS(CTKDockTestView));
        m_pApp->AddDocTemplate(m_pTemplate);
        m_pFrame = new CTKDockTestFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TKDOCKMAIN));
        m_pApp->m_pMainWnd = m_pFrame;
        m_pFrame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
        m_pFrame->ShowWindow(SW_SHOW);
        PumpMessages();
    }

    void TearDown() override
    {
        if (m_pApp->m_pMainWnd != nullptr) {
            m_pApp->CloseAllDocuments(TRUE);
            PumpMessages();
        }
        if (m_pApp->m_pMainWnd != nullptr)
            m_pApp->m_pMainWnd->DestroyWindow();
        PumpMessages(FALSE);
        m_pApp.reset();
    }

    CTKDockTestChild* OpenDocument()
    {
        CDocument* pDoc = m_pTemplate->OpenDocumentFile(nullptr, TRUE);
        EXPECT_NE(pDoc, nullptr);
        PumpMessages();
        return ChildOf(pDoc);
    }

    static CTKDockTestView* ViewOf(CDocument* pDoc, int nIndex = 0)
    {
        POSITION pos = pDoc->GetFirstViewPosition();
        CView* pView = pDoc->GetNextView(pos);
        while (nIndex-- > 0)
            pView = pDoc->GetNextView(pos);
        return static_cast<CTKDockTestView*>(pView);
    }

    // The child the document's view was made in (while docked the view
    // lies in the view bar).
    static CTKDockTestChild* ChildOf(CDocument* pDoc, int nIndex = 0)
    {
        CWnd* pParent = ViewOf(pDoc, nIndex)->GetParent();
        return pParent->IsKindOf(RUNTIME_CLASS(CTKDockTestChild)) ? static_cast<CTKDockTestChild*>(pParent) : nullptr;
    }

    static HWND ParentOf(CWnd* pWnd) { return ::GetParent(pWnd->m_hWnd); }

    void SendDockCommand(CTKMDIChildWndSizeDock* pChild, UINT nMessage)
    {
        pChild->SendMessage(nMessage, CTKMDIChildWndSizeDock::GetDockCommandId());
        PumpMessages();
    }

    // The bars docked on the main frame's edges.
    int CountDockedBars()
    {
        int nCount = 0;
        for (UINT nID : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT})
            nCount += static_cast<CDockBar*>(m_pFrame->GetControlBar(nID))->GetDockedCount();
        return nCount;
    }

    int CountFloatWindows() const
    {
        int nCount = 0;
        for (HWND hWnd = ::GetWindow(m_pFrame->m_hWndMDIClient, GW_CHILD); hWnd != nullptr;
             hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
            CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
            nCount += pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CTKMDIFloatWnd));
        }
        return nCount;
    }

    std::unique_ptr<CWinApp> m_pApp;
    CMultiDocTemplate* m_pTemplate = nullptr;
    CTKDockTestFrame* m_pFrame = nullptr;
};

// Both ways in and out, twice: the second dock reuses the bar made by the
// first.
TEST_F(CTKMDIChildWndSizeDockTest, DockingTwiceRestoresChildViewAndMaximisedState)
{
    for (BOOL bMaximized : {FALSE, TRUE}) {
        SCOPED_TRACE(bMaximized ? "maximised" : "normal");
        OpenDocument();
        CTKDockTestChild* pChild = OpenDocument();
        ASSERT_NE(pChild, nullptr);
        CView* pView = pChild->GetActiveView();
        if (bMaximized)
            pChild->MDIMaximize();
        PumpMessages();
        ASSERT_EQ(pChild->IsZoomed() != FALSE, bMaximized != FALSE);

        for (int nRound = 1; nRound <= 2; ++nRound) {
            SCOPED_TRACE(nRound);
            SendDockCommand(pChild, WM_SYSCOMMAND);
            EXPECT_TRUE(pChild->m_bDocked);
            EXPECT_FALSE(pChild->IsWindowVisible());
            EXPECT_EQ(ParentOf(pView), pChild->m_wndViewBar.m_wndWrapper.m_hWnd);
            EXPECT_TRUE(pChild->m_wndViewBar.IsWindowVisible());
            EXPECT_EQ(m_pFrame->GetActiveChild(), pChild);
            EXPECT_EQ(m_pFrame->m_pActiveDockedChild, pChild);

            SendDockCommand(pChild, WM_COMMAND);
            EXPECT_FALSE(pChild->m_bDocked);
            EXPECT_TRUE(pChild->IsWindowVisible());
            EXPECT_EQ(ParentOf(pView), pChild->m_hWnd);
            EXPECT_EQ(pChild->GetActiveView(), pView);
            EXPECT_EQ(pChild->IsZoomed() != FALSE, bMaximized != FALSE);
            EXPECT_FALSE(pChild->m_wndViewBar.IsWindowVisible());
            EXPECT_EQ(m_pFrame->GetActiveChild(), pChild);
            EXPECT_EQ(m_pFrame->m_pActiveDockedChild, nullptr);
        }
        // The child's bar goes with it: no dock bar keeps it.
        m_pApp->CloseAllDocuments(TRUE);
        PumpMessages();
        EXPECT_EQ(CountDockedBars(), 1);
    }
}

TEST_F(CTKMDIChildWndSizeDockTest, DockedChildStaysHiddenAndGetsTheCommands)
{
    CTKDockTestChild* pChild = OpenDocument();
    ASSERT_NE(pChild, nullptr);
    auto* pView = static_cast<CTKDockTestView*>(pChild->GetActiveView());
    ASSERT_TRUE(pChild->DockWindow(TRUE, CBRS_ALIGN_BOTTOM, FALSE));
    PumpMessages();

    pChild->ModifyStyle(0, WS_VISIBLE);
    ::SetWindowLong(pChild->m_hWnd, GWL_STYLE, ::GetWindowLong(pChild->m_hWnd, GWL_STYLE) | WS_VISIBLE);
    pChild->MDIMaximize();
    pChild->ActivateFrame();
    EXPECT_FALSE(pChild->IsWindowVisible());
    EXPECT_FALSE(pChild->IsZoomed());

    SendCommand(*m_pFrame, ID_TKDOCK_VIEWCMD);
    SendCommand(*m_pFrame, ID_TKDOCK_CHILDCMD);
    EXPECT_EQ(pView->m_nCommands, 1);
    EXPECT_EQ(pChild->m_nCommands, 1);

    CTKDockCheckCmdUI state;
    state.m_nID = ID_TKDOCK_VIEWCMD;
    state.DoUpdate(m_pFrame, TRUE);
    EXPECT_EQ(state.m_nCheck, 1);
    EXPECT_EQ(m_pFrame->GetActiveFrame(), pChild);
}

TEST_F(CTKMDIChildWndSizeDockTest, ClosingTheMainFrameUndocksAllBeforeTheDocumentsClose)
{
    CTKDockTestChild* pFirst = OpenDocument();
    CTKDockTestChild* pSecond = OpenDocument();
    OpenDocument();
    ASSERT_TRUE(pFirst->DockWindow(TRUE, CBRS_ALIGN_LEFT, FALSE));
    ASSERT_TRUE(pSecond->DockWindow(TRUE, CBRS_ALIGN_TOP, TRUE));
    PumpMessages();

    m_pFrame->SendMessage(WM_CLOSE);
    PumpMessages();

    ASSERT_EQ(g_tkDockPlacesAtClose.size(), 3u);
    for (const TKDockViewPlace& place : g_tkDockPlacesAtClose) {
        EXPECT_TRUE(place.bInChild);
        EXPECT_FALSE(place.bChildDocked);
    }
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
}

// COM clients keep the program: the close stops, and the frame closes when
// the last client lets go.
TEST_F(CTKMDIChildWndSizeDockTest, CloseHeldUpByComClientsCanCloseLater)
{
    CTKDockTestChild* pChild = OpenDocument();
    ASSERT_TRUE(pChild->DockWindow(TRUE, CBRS_ALIGN_TOP, FALSE));
    AfxOleLockApp();
    m_pFrame->SendMessage(WM_CLOSE);
    PumpMessages();
    EXPECT_EQ(m_pApp->m_pMainWnd, m_pFrame);
    EXPECT_FALSE(m_pFrame->m_bClosing);

    AfxOleUnlockApp();
    PumpMessages();
    AfxOleSetUserCtrl(TRUE);
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
}

// Floating, the bar holds the view itself; closing its floating frame
// gives the view back to the child and closes the document's window.
TEST_F(CTKMDIChildWndSizeDockTest, FloatingViewBarHoldsTheViewAndClosingItsFrameClosesTheChild)
{
    CTKDockTestChild* pChild = OpenDocument();
    ASSERT_NE(pChild, nullptr);
    CView* pView = pChild->GetActiveView();
    ASSERT_TRUE(pChild->DockWindow(TRUE, CBRS_ALIGN_TOP, FALSE));
    CTKSizeViewBar& viewBar = pChild->m_wndViewBar;
    m_pFrame->FloatControlBar(&viewBar, CPoint(200, 200));
    PumpMessages();
    EXPECT_EQ(ParentOf(pView), viewBar.m_hWnd);
    CFrameWnd* pFloatingFrame = viewBar.GetParentFrame();
    ASSERT_TRUE(pFloatingFrame->IsKindOf(RUNTIME_CLASS(CTKSizableMiniDockFrameWnd)));

    pFloatingFrame->SendMessage(WM_CLOSE);
    PumpMessages();
    EXPECT_EQ(g_tkDockPlacesAtClose.size(), 1u);
    EXPECT_EQ(m_pFrame->GetActiveChild(), nullptr);
}

TEST_F(CTKMDIChildWndSizeDockTest, DockIsRefusedOutsideASizeDockFrameAndWithoutAView)
{
    CMDIFrameWnd* pPlainFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pPlainFrame->LoadFrame(IDR_TKDOCKMAIN));
    struct Case {
        const char* pszName;
        CMDIFrameWnd* pParent;
    } cases[] = {
        {"plain MDI frame", pPlainFrame},
        {"size-dock frame, no view", m_pFrame},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.pszName);
        auto* pChild = new CTKDockTestChild;
        ASSERT_TRUE(pChild->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CFrameWnd::rectDefault, row.pParent));
        PumpMessages();
        EXPECT_FALSE(pChild->DockWindow(TRUE, CBRS_ALIGN_TOP, FALSE));
        EXPECT_FALSE(pChild->m_bDocked);
        EXPECT_NE(pChild->GetStyle() & WS_VISIBLE, 0u);
        EXPECT_EQ(pChild->m_wndViewBar.m_hWnd, nullptr);
        pChild->DestroyWindow();
        PumpMessages();
    }
    pPlainFrame->DestroyWindow();
    PumpMessages();
}

TEST_F(CTKMDIChildWndSizeDockTest, SecondWindowTitleEndsInItsNumberHoweverLongTheTitle)
{
    CDocument* pDoc = OpenDocument()->GetActiveDocument();
    SendCommand(*m_pFrame, ID_WINDOW_NEW);
    PumpMessages();
    for (int nLength : {8, 600}) {
        SCOPED_TRACE(nLength);
        pDoc->SetTitle(CString('t', nLength));
        CString sTitle;
        ChildOf(pDoc, 1)->GetWindowText(sTitle);
        EXPECT_EQ(sTitle, CString('t', nLength) + ":2");
    }
}

TEST_F(CTKMDIChildWndSizeDockTest, FloatAsMDIWindowFloatsTheBarInAFloatWindowAndBack)
{
    CTKSizeControlBar& bar = m_pFrame->m_wndFloatBar;
    auto menuState = [&bar](UINT nID) {
        CMenu menu;
        menu.CreatePopupMenu();
        bar.SendMessage(TKSBM_FILLCONTEXTMENU, 0, reinterpret_cast<LPARAM>(menu.m_hMenu));
        const UINT nState = menu.GetMenuState(nID, MF_BYCOMMAND);
        menu.DestroyMenu();
        return nState;
    };
    EXPECT_EQ(menuState(ID_TKSB_FLOAT_AS_MDI) & MF_CHECKED, 0u);

    SendCommand(bar, ID_TKSB_FLOAT_AS_MDI);
    PumpMessages();
    CFrameWnd* pFloatWnd = bar.GetParentFrame();
    ASSERT_TRUE(pFloatWnd->IsKindOf(RUNTIME_CLASS(CTKMDIFloatWnd)));
    EXPECT_EQ(ParentOf(pFloatWnd), m_pFrame->m_hWndMDIClient);
    EXPECT_TRUE(pFloatWnd->IsWindowVisible());
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_NE(menuState(ID_TKSB_FLOAT_AS_MDI) & MF_CHECKED, 0u);
    EXPECT_EQ(menuState(ID_TKSB_ALLOW_DOCKING), static_cast<UINT>(-1));
    EXPECT_EQ(CountFloatWindows(), 1);

    SendCommand(bar, ID_TKSB_FLOAT_AS_MDI);
    PumpMessages();
    EXPECT_TRUE(bar.GetParentFrame()->IsKindOf(RUNTIME_CLASS(CTKSizableMiniDockFrameWnd)));
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(CountFloatWindows(), 0);
}

// The move-only path needs all four alignment bits in common with the
// float window's dock bar, which has one: the top alignment of the menu
// command makes a new window, and the old one goes.
TEST_F(CTKMDIChildWndSizeDockTest, FloatingAFloatingBarAgainMakesANewFloatWindow)
{
    CTKSizeControlBar& bar = m_pFrame->m_wndFloatBar;
    m_pFrame->FloatControlBarInMDIChild(&bar, CPoint(0, 0), CBRS_ALIGN_TOP, TRUE);
    PumpMessages();
    CFrameWnd* pFirst = bar.GetParentFrame();
    ASSERT_TRUE(pFirst->IsKindOf(RUNTIME_CLASS(CTKMDIFloatWnd)));
    const HWND hWndFirst = pFirst->m_hWnd;

    m_pFrame->FloatControlBarInMDIChild(&bar, CPoint(0, 0), CBRS_ALIGN_TOP, TRUE);
    PumpMessages();
    EXPECT_TRUE(bar.GetParentFrame()->IsKindOf(RUNTIME_CLASS(CTKMDIFloatWnd)));
    EXPECT_NE(bar.GetParentFrame()->m_hWnd, hWndFirst);
    EXPECT_FALSE(::IsWindow(hWndFirst));
    EXPECT_EQ(CountFloatWindows(), 1);
}

}  // namespace
