// The MDI tab strip of the test main frame: tab texts (ampersands, the
// tab-text query), hidden children, the spacer tab after one wide tab,
// double click, activation by a drag over a tab, and a raw subclass of the
// MDI client made before the strip's still seeing its messages.

#include "toolkit/frames/CTKTabClientWnd.h"

#include "TKFrameTestFixture.h"
#include "app/ScreenPixels.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// A child that names its tab itself (the text may be empty).
class CNamedChild : public CMDIChildWnd {
public:
    explicit CNamedChild(LPCTSTR pszTabText) : m_sTabText(pszTabText) {}

protected:
    afx_msg LRESULT OnQueryTabText(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(static_cast<LPCTSTR>(m_sTabText)); }

    DECLARE_MESSAGE_MAP()

private:
    CString m_sTabText;
};

BEGIN_MESSAGE_MAP(CNamedChild, CMDIChildWnd)
    ON_MESSAGE(CTKTabWorkspace::kQueryTabText, OnQueryTabText)
END_MESSAGE_MAP()

// A child's pane that counts its paints; its class draws it anew whole
// when its size changes, as a scroll bar's does. It goes with its window.
class CPaintCounter : public CWnd {
public:
    BOOL Create(CFrameWnd* pFrame)
    {
        return CWnd::Create(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), "", WS_CHILD | WS_VISIBLE,
                            CRect(0, 0, 10, 10), pFrame, AFX_IDW_PANE_FIRST);
    }
    int m_nPaints = 0;

protected:
    void PostNcDestroy() override { delete this; }
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++m_nPaints;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintCounter, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

HWND g_hWndProbed = nullptr;
WNDPROC g_pfnClientProc = nullptr;
UINT g_nNullMessages = 0;

LRESULT CALLBACK ProbingClientProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_NULL && hWnd == g_hWndProbed)
        ++g_nNullMessages;
    return ::CallWindowProc(g_pfnClientProc, hWnd, nMessage, wParam, lParam);
}

class CTKTabClientWndTest : public TKFrameTestFixture {
protected:
    void TearDown() override
    {
        for (CMDIChildWnd* pChild : m_children) {
            if (::IsWindow(pChild->GetSafeHwnd()))
                pChild->DestroyWindow();
        }
        TKFrameTestFixture::TearDown();
    }

    CTKTabClientWnd& Client() { return m_pFrame->m_tabClient; }
    CTKTabWorkspace& Tabs() { return Client().GetWorkspace(); }

    // Child frames delete themselves when their window goes.
    CMDIChildWnd* AddChild(LPCTSTR pszTitle, BOOL bVisible = TRUE, CMDIChildWnd* pChild = nullptr)
    {
        if (pChild == nullptr)
            pChild = new CMDIChildWnd;
        const DWORD dwStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | (bVisible ? WS_VISIBLE : 0);
        EXPECT_TRUE(pChild->Create(nullptr, pszTitle, dwStyle, CRect(0, 0, 200, 150), m_pFrame));
        m_children.push_back(pChild);
        if (bVisible) {
            pChild->ShowWindow(SW_SHOW);
            m_pFrame->MDIActivate(pChild);
        }
        Rescan();
        return pChild;
    }

    void Rescan()
    {
        PumpMessages();
        Tabs().UpdateContents(TRUE, FALSE);
    }

    CString TabText(int nTab)
    {
        char szText[256] = {};
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof(szText);
        Tabs().GetItem(nTab, &item);
        return szText;
    }

    HWND ActiveChild(BOOL* pbMaximized = nullptr)
    {
        return reinterpret_cast<HWND>(
            ::SendMessage(m_pFrame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(pbMaximized)));
    }

    static MSG TimerMessage(HWND hWnd, UINT_PTR nTimer)
    {
        MSG msg = {};
        msg.hwnd = hWnd;
        msg.message = WM_TIMER;
        msg.wParam = nTimer;
        return msg;
    }

    std::vector<CMDIChildWnd*> m_children;
};

}  // namespace

TEST_F(CTKTabClientWndTest, TabsShowTitlesWithAmpersandsDoubledOrTheChildsOwnText)
{
    struct Row {
        const char* lpszCase;
        const char* lpszTitle;
        const char* lpszTabText;  // the answer to the tab-text query; null: none
        const char* lpszShown;
    };
    const Row rows[] = {
        {"ampersand", "A&B", nullptr, "A&&B"},
        {"plain title", "Receiving room", nullptr, "Receiving room"},
        {"own text", "Window title", "Tab text", "Tab text"},
        {"empty own text", "Window title 2", "", "Window title 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CMDIChildWnd* pChild = AddChild(row.lpszTitle, TRUE,
                                        row.lpszTabText != nullptr ? new CNamedChild(row.lpszTabText) : nullptr);
        const int nTab = Tabs().FindTab(pChild->m_hWnd);
        ASSERT_GE(nTab, 0);
        EXPECT_EQ(TabText(nTab), CString(row.lpszShown));
    }
}

TEST_F(CTKTabClientWndTest, AHiddenChildGetsItsTabAtTheEndWhenShown)
{
    AddChild("First");
    CMDIChildWnd* pHidden = AddChild("Hidden", FALSE);
    AddChild("Third");
    EXPECT_EQ(Tabs().FindTab(pHidden->m_hWnd), -1);
    EXPECT_EQ(Tabs().GetItemCount(), 2);

    pHidden->ShowWindow(SW_SHOW);
    Rescan();
    EXPECT_EQ(Tabs().FindTab(pHidden->m_hWnd), 2);

    pHidden->ShowWindow(SW_HIDE);
    Rescan();
    EXPECT_EQ(Tabs().FindTab(pHidden->m_hWnd), -1);
}

// Children made, shown and activated in a row (a workspace's hidden frames,
// a window per table) each ask for a rescan; the one that waits serves them
// all: every shown child gets its tab, the last one activated the selected
// one, and the hidden ones none.
TEST_F(CTKTabClientWndTest, ChildrenMadeInARowShareOneWaitingRescanThatGivesEachItsTab)
{
    Tabs().KillTimer(CTKTabWorkspace::kRescanTimer);  // only the posted rescans
    std::vector<HWND> shown, hidden;
    for (const char* pszTitle : {"First", "Second", "Third"}) {
        auto* pShown = new CMDIChildWnd;
        auto* pHidden = new CMDIChildWnd;
        m_children.push_back(pShown);
        m_children.push_back(pHidden);
        ASSERT_TRUE(pHidden->Create(nullptr, "Hidden", WS_CHILD | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150), m_pFrame));
        ASSERT_TRUE(pShown->Create(nullptr, pszTitle, WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 150),
                                   m_pFrame));
        pShown->ShowWindow(SW_SHOW);
        m_pFrame->MDIActivate(pShown);
        shown.push_back(pShown->m_hWnd);
        hidden.push_back(pHidden->m_hWnd);
    }
    std::vector<MSG> aWaiting;
    MSG msg;
    while (::PeekMessage(&msg, Tabs().m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE))
        aWaiting.push_back(msg);
    EXPECT_EQ(aWaiting.size(), 1u);
    for (const MSG& rescan : aWaiting)
        ::DispatchMessage(&rescan);

    EXPECT_EQ(Tabs().GetItemCount(), 3);
    for (HWND hShown : shown)
        EXPECT_NE(Tabs().FindTab(hShown), -1);
    for (HWND hHidden : hidden)
        EXPECT_EQ(Tabs().FindTab(hHidden), -1);
    EXPECT_EQ(Tabs().GetCurSel(), Tabs().FindTab(shown.back()));
    EXPECT_EQ(TabText(Tabs().GetCurSel()), CString("Third"));

    // A change after the rescan ran asks for one of its own.
    ::ShowWindow(shown[1], SW_HIDE);
    PumpMessages();
    EXPECT_EQ(Tabs().FindTab(shown[1]), -1);
    EXPECT_EQ(Tabs().GetItemCount(), 2);
    Tabs().SetTimer(CTKTabWorkspace::kRescanTimer, CTKTabWorkspace::kRescanPeriod, nullptr);
}

// A child made straight into the MDI client (not through the client's
// WM_MDICREATE) among hidden ones is found all the same.
TEST_F(CTKTabClientWndTest, AChildMadeWithoutTheClientsCreateMessageGetsItsTab)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ::DefMDIChildProcA;
    wc.hInstance = ::GetModuleHandle(nullptr);
    wc.lpszClassName = "TKRawMDIChild";
    ::RegisterClassA(&wc);
    AddChild("First");
    for (int i = 0; i < 3; ++i)
        AddChild("Hidden", FALSE);

    const HWND hRaw = ::CreateWindowExA(WS_EX_MDICHILD, wc.lpszClassName, "Raw",
                                        WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, 0, 200, 150,
                                        m_pFrame->m_hWndMDIClient, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(hRaw, nullptr);
    Rescan();
    EXPECT_EQ(Tabs().FindTab(hRaw), 1);
    EXPECT_EQ(TabText(1), CString("Raw"));

    ::DestroyWindow(hRaw);
    Rescan();
    EXPECT_EQ(Tabs().FindTab(hRaw), -1);
    EXPECT_EQ(Tabs().GetItemCount(), 1);
}

// The idle update of a program's commands walks all its windows; a rescan
// tick that found nothing new gives it nothing to follow.
TEST_F(CTKTabClientWndTest, ARescanIsQuietOnlyWhenItChangedNoTab)
{
    CMDIChildWnd* pChild = AddChild("Report");
    const auto Tick = [this] {
        Tabs().SendMessage(WM_TIMER, CTKTabWorkspace::kRescanTimer);
        return TimerMessage(Tabs().GetSafeHwnd(), CTKTabWorkspace::kRescanTimer);
    };
    struct Row {
        const char* lpszCase;
        std::function<void()> change;
        bool bQuiet;
    };
    const Row rows[] = {
        {"nothing changed", [] {}, true},
        {"new title", [pChild] { pChild->SetWindowText("Report 2"); }, false},
        {"window hidden", [pChild] { pChild->ShowWindow(SW_HIDE); }, false},
        {"shown again", [pChild] { pChild->ShowWindow(SW_SHOW); }, false},
        {"nothing changed since", [] {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        row.change();
        const MSG tick = Tick();
        EXPECT_EQ(row.bQuiet, Tabs().IsQuietRescan(tick) != FALSE);
    }
    EXPECT_FALSE(Tabs().IsQuietRescan(TimerMessage(Tabs().GetSafeHwnd(), CTKTabWorkspace::kRescanTimer + 1)));
    EXPECT_FALSE(Tabs().IsQuietRescan(TimerMessage(m_pFrame->GetSafeHwnd(), CTKTabWorkspace::kRescanTimer)));
}

TEST_F(CTKTabClientWndTest, TheSpacerTabComesWithANarrowFrameAndGoesWithAWideOne)
{
    AddChild("A long title of a project window that takes up much of the tab strip");
    CRect rectTab;
    Tabs().GetItemRect(0, &rectTab);
    const int nTabWidth = rectTab.Width();

    m_pFrame->SetWindowPos(nullptr, 0, 0, nTabWidth + 40, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFrame->RecalcLayout();
    EXPECT_EQ(Client().m_nSpacerTabs, 1);
    EXPECT_EQ(Tabs().GetItemCount(), 2);

    m_pFrame->SetWindowPos(nullptr, 0, 0, nTabWidth + 400, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFrame->RecalcLayout();
    EXPECT_EQ(Client().m_nSpacerTabs, 0);
    EXPECT_EQ(Tabs().GetItemCount(), 1);
}

TEST_F(CTKTabClientWndTest, DoubleClickRestoresTheMaximisedActiveChildAndMaximisesAnyOther)
{
    CMDIChildWnd* pFirst = AddChild("First");
    CMDIChildWnd* pSecond = AddChild("Second");
    ASSERT_EQ(ActiveChild(), pSecond->m_hWnd);
    auto doubleClick = [this](CMDIChildWnd* pChild) {
        Tabs().SetCurSel(Tabs().FindTab(pChild->m_hWnd));
        Tabs().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        PumpMessages();
    };

    doubleClick(pSecond);
    EXPECT_TRUE(pSecond->IsZoomed());
    doubleClick(pSecond);
    EXPECT_FALSE(pSecond->IsZoomed());
    doubleClick(pFirst);
    EXPECT_TRUE(pFirst->IsZoomed());
    EXPECT_EQ(ActiveChild(), pFirst->m_hWnd);
}

// Behind a maximised child the others show nothing: however the next one
// comes to the front, the one it covers (restored to its own size on the
// way, its pane sized anew) paints nothing, and the one in front paints.
TEST_F(CTKTabClientWndTest, AChildCoveredByAMaximisedOnePaintsNothing)
{
    std::map<CMDIChildWnd*, CPaintCounter*> panes;
    auto withPane = [&panes](CMDIChildWnd* pChild) {
        panes[pChild] = new CPaintCounter;
        EXPECT_TRUE(panes[pChild]->Create(pChild));
        pChild->RecalcLayout();
        return pChild;
    };
    CMDIChildWnd* pFirst = withPane(AddChild("First"));
    CMDIChildWnd* pSecond = withPane(AddChild("Second"));
    m_pFrame->MDIMaximize(pSecond);
    PumpMessages();
    const struct {
        const char* lpszName;
        std::function<CMDIChildWnd*()> bringForward;
    } kWays[] = {
        {"Ctrl+F6",
         [&] {
             PressKeyThroughTheLoop(VK_F6, true);
             return ActiveChild() == pFirst->m_hWnd ? pFirst : pSecond;
         }},
        {"activated by the frame",
         [&] {
             CMDIChildWnd* pBehind = ActiveChild() == pFirst->m_hWnd ? pSecond : pFirst;
             m_pFrame->MDIActivate(pBehind);
             PumpMessages();
             return pBehind;
         }},
        {"a new child shown as the frame shows it",
         [&] {
             auto* pNew = new CMDIChildWnd;
             EXPECT_TRUE(pNew->Create(nullptr, "New", WS_CHILD | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150), m_pFrame));
             m_children.push_back(pNew);
             withPane(pNew)->ActivateFrame();
             PumpMessages();
             return pNew;
         }},
    };
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.lpszName);
        CMDIChildWnd* pCovered = ActiveChild() == pFirst->m_hWnd ? pFirst : pSecond;
        for (auto& pane : panes)
            pane.second->m_nPaints = 0;

        CMDIChildWnd* pFront = way.bringForward();

        BOOL bMaximized = FALSE;
        ASSERT_EQ(ActiveChild(&bMaximized), pFront->m_hWnd);
        ASSERT_NE(pFront, pCovered);
        EXPECT_TRUE(bMaximized);
        EXPECT_EQ(panes[pCovered]->m_nPaints, 0);
        EXPECT_GT(panes[pFront]->m_nPaints, 0);
    }
}

TEST_F(CTKTabClientWndTest, ClickingATabOrDraggingOverItActivatesItsChild)
{
    CMDIChildWnd* pFirst = AddChild("First");
    CMDIChildWnd* pSecond = AddChild("Second");
    ASSERT_EQ(ActiveChild(), pSecond->m_hWnd);
    CRect rectFirst;
    Tabs().GetItemRect(Tabs().FindTab(pFirst->m_hWnd), &rectFirst);

    CTKTabWorkspaceDropTarget& target = Tabs().GetDropTarget();
    EXPECT_EQ(target.OnDragOver(&Tabs(), nullptr, 0, rectFirst.CenterPoint()), DROPEFFECT_NONE);
    EXPECT_EQ(ActiveChild(), pFirst->m_hWnd);
    EXPECT_EQ(target.m_nLastHoveredTab, Tabs().FindTab(pFirst->m_hWnd));
    target.OnDragLeave(&Tabs());
    EXPECT_EQ(target.m_nLastHoveredTab, -1);

    Tabs().SetCurSel(Tabs().FindTab(pSecond->m_hWnd));
    NMHDR notify = {Tabs().m_hWnd, static_cast<UINT_PTR>(Tabs().GetDlgCtrlID()), static_cast<UINT>(TCN_SELCHANGE)};
    m_pFrame->SendMessage(WM_NOTIFY, notify.idFrom, reinterpret_cast<LPARAM>(&notify));
    EXPECT_EQ(ActiveChild(), pSecond->m_hWnd);
}

// A frame laid out before it shows (as while it is made) places the strip
// as a shown one does: by the strip's own visibility, not the frame's.
TEST_F(CTKTabClientWndTest, AFrameLaidOutWhileHiddenPlacesTheStripAboveTheClient)
{
    m_pFrame->ShowWindow(SW_HIDE);
    CRect rectWindow;
    m_pFrame->GetWindowRect(&rectWindow);
    m_pFrame->SetWindowPos(nullptr, 0, 0, rectWindow.Width() + 80, rectWindow.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFrame->RecalcLayout();
    CRect rectTabs;
    Tabs().GetWindowRect(&rectTabs);
    m_pFrame->ScreenToClient(&rectTabs);
    CRect rectClient;
    ::GetWindowRect(m_pFrame->m_hWndMDIClient, &rectClient);
    m_pFrame->ScreenToClient(&rectClient);
    m_pFrame->ShowWindow(SW_SHOW);

    EXPECT_TRUE(rectTabs.Width() > 0 && rectTabs.Height() > 0);
    EXPECT_TRUE(rectTabs.PtInRect(rectClient.TopLeft()));
    EXPECT_LE(rectClient.bottom, rectTabs.bottom);
    EXPECT_LE(rectClient.right, rectTabs.right);
    EXPECT_GT(rectClient.top, rectTabs.top);
}

TEST_F(CTKTabClientWndTest, TheStripSitsAboveTheClientAndARawSubclassStillSeesItsMessages)
{
    // No tab yet, so no scroll buttons either.
    EXPECT_EQ(::FindWindowEx(Tabs().m_hWnd, nullptr, "msctls_updown32", nullptr), nullptr);
    CRect rectTabs;
    Tabs().GetWindowRect(&rectTabs);
    CRect rectClient;
    ::GetWindowRect(m_pFrame->m_hWndMDIClient, &rectClient);
    EXPECT_GT(rectClient.top, rectTabs.top);
    EXPECT_LE(rectClient.bottom, rectTabs.bottom);

    ASSERT_TRUE(Client().Detach());
    EXPECT_FALSE(Client().Detach());
    EXPECT_EQ(Tabs().GetSafeHwnd(), nullptr);
    g_hWndProbed = m_pFrame->m_hWndMDIClient;
    g_nNullMessages = 0;
    g_pfnClientProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtr(
        m_pFrame->m_hWndMDIClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProbingClientProc)));
    ASSERT_TRUE(Client().Attach(m_pFrame, TCS_HOTTRACK));
    ::SendMessage(m_pFrame->m_hWndMDIClient, WM_NULL, 0, 0);
    EXPECT_EQ(g_nNullMessages, 1u);
    CMDIChildWnd* pChild = AddChild("After the probe");
    EXPECT_EQ(Tabs().FindTab(pChild->m_hWnd), 0);
}

// Three windows, the last renamed to a much shorter title (a project
// renamed with its windows open): what the strip shows after the rescan is
// what it draws when painted whole, with nothing left of the old last tab.
TEST_F(CTKTabClientWndTest, AShorterTitleLeavesNothingOfTheOldTabOnTheStrip)
{
    AddChild("Receiving room");
    AddChild("Source room");
    CMDIChildWnd* pLast = AddChild("Measurement of the receiving room, long title");
    Tabs().UpdateWindow();
    CRect rectLongTab;
    Tabs().GetItemRect(Tabs().FindTab(pLast->m_hWnd), &rectLongTab);

    pLast->SetWindowText("R");
    Rescan();
    ASSERT_EQ(TabText(Tabs().FindTab(pLast->m_hWnd)), CString("R"));
    Tabs().UpdateWindow();
    const CWindowPixels shown = CWindowPixels::FromScreen(Tabs().m_hWnd);
    Tabs().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const CWindowPixels whole = CWindowPixels::FromScreen(Tabs().m_hWnd);
    EXPECT_EQ(shown.DifferencesIn(whole, rectLongTab), 0) << "the old tab's place on the strip";
}
