// The workspace state on the test main frame: the bytes of the value
// "Main" after the dock state (child frames, dock-tab map, splitter panes),
// bars put back at the next start, dock-tab positions (floating bars
// skipped, a bar without tab taken out of its strip, tabs grouped again at
// the next start with their selected tab), and a layout that fails while it
// is put back.

#include "toolkit/frames/CTKWorkspaceState.h"

#include "TKFrameTestFixture.h"
#include "TKWorkspaceValue.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr LPCTSTR kLayoutTestCompany = "VestolarLayoutTest";
constexpr LPCTSTR kLayoutTestKey = "Software\\VestolarLayoutTest\\Toolkit Test\\WorkspaceState";

typedef WorkspaceBytes Bytes;

Bytes ReadLayoutTestValue()
{
    return ReadWorkspaceValue(kLayoutTestKey);
}

void Append(Bytes& bytes, std::initializer_list<BYTE> add)
{
    bytes.insert(bytes.end(), add);
}

void AppendLong(Bytes& bytes, LONG lValue)
{
    BYTE raw[4];
    std::memcpy(raw, &lValue, sizeof(raw));
    bytes.insert(bytes.end(), raw, raw + 4);
}

// Putting the bars back fails half-way, as a broken value might make it.
class CFailingWorkspaceState : public CTKWorkspaceState {
public:
    BOOL ApplyDockTabPositions(const CPtrArray&) override { AfxThrowNotSupportedException(); }
};

class CTKWorkspaceLayoutTest : public TKFrameTestFixture {
protected:
    void SetUp() override
    {
        ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\VestolarLayoutTest");
        ASSERT_NO_FATAL_FAILURE(TKFrameTestFixture::SetUp());
        m_pApp->SetRegistryKey(kLayoutTestCompany);
    }

    void TearDown() override
    {
        TKFrameTestFixture::TearDown();
        ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\VestolarLayoutTest");
    }

    // As the program stores it when the main window closes.
    static BOOL Store()
    {
        CTKWorkspaceState state;
        state.SetIncludeChildFrames(FALSE);
        return state.StoreToRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE, TRUE, FALSE);
    }

    // A new main window, made as before and not shown yet.
    void MakeNewMainWindow()
    {
        m_pFrame->DestroyWindow();
        PumpMessages(FALSE);
        m_pFrame = new CTKDragTestFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TKMAIN));
        m_pApp->m_pMainWnd = m_pFrame;
    }

    // The next start: a new main window, made as before.
    void Restart()
    {
        ASSERT_NO_FATAL_FAILURE(MakeNewMainWindow());
        m_pFrame->ShowWindow(SW_SHOW);
        PumpMessages();
    }

    // The next start as the program makes it: the new main window gets the
    // stored layout while still hidden, and shows afterwards.
    void StartAsTheProgramDoes()
    {
        ASSERT_NO_FATAL_FAILURE(MakeNewMainWindow());
        CTKWorkspaceState layout;
        ASSERT_TRUE(layout.LoadFromRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE));
        layout.ApplyLoadedProperties();
        m_pFrame->ShowWindow(SW_SHOW);
        ASSERT_NO_FATAL_FAILURE(BringTheMainWindowOverItsFloatingFrames());
        m_pFrame->UpdateWindow();
        PumpMessages();
    }

    // The main window comes to the top over the shown floating frames it
    // owns, as Wine brought it at its first show, where they went out of
    // sight until the frame put them back above at its next idle time. Wine
    // takes a window's owned windows along whenever it raises the window
    // itself, so they are let go of for the raise and owned again after it.
    void BringTheMainWindowOverItsFloatingFrames()
    {
        const HWND hMain = m_pFrame->m_hWnd;
        std::vector<HWND> floatingFrames;
        for (HWND hWnd = ::GetWindow(hMain, GW_HWNDFIRST); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
            if (::GetWindow(hWnd, GW_OWNER) == hMain && ::IsWindowVisible(hWnd))
                floatingFrames.push_back(hWnd);
        }
        for (HWND hWnd : floatingFrames)
            ::SetWindowLongPtr(hWnd, GWLP_HWNDPARENT, 0);
        ::SetWindowPos(hMain, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        for (HWND hWnd : floatingFrames) {
            ::SetWindowLongPtr(hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hMain));
            ASSERT_EQ(hMain, ::GetWindow(hWnd, GW_OWNER));
        }
        for (HWND hWnd = ::GetWindow(hMain, GW_HWNDPREV); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
            ASSERT_EQ(floatingFrames.end(), std::find(floatingFrames.begin(), floatingFrames.end(), hWnd))
                << "a floating frame stayed above the main window: the order the frame mends is not set up";
        }
    }

    CTKSizeDockBar& DockBar(UINT nID) { return *static_cast<CTKSizeDockBar*>(m_pFrame->GetControlBar(nID)); }

    // The floating frame lies over the main window, covered by nothing; a
    // failure names the window on top.
    void ExpectTheFloatingFrameUncovered(CWnd& wndFloatingFrame)
    {
        CRect rectFloating;
        wndFloatingFrame.GetWindowRect(&rectFloating);
        CRect rectMain;
        m_pFrame->GetWindowRect(&rectMain);
        ASSERT_TRUE(rectMain.PtInRect(rectFloating.CenterPoint())) << "the main window lies under the bar";
        const HWND hWndOnTop = ::GetAncestor(::WindowFromPoint(rectFloating.CenterPoint()), GA_ROOT);
        char szOnTop[64] = {};
        ::GetWindowTextA(hWndOnTop, szOnTop, sizeof(szOnTop));
        EXPECT_EQ(hWndOnTop, wndFloatingFrame.m_hWnd)
            << "covered by \"" << szOnTop << "\"" << (hWndOnTop == m_pFrame->m_hWnd ? " (the main window)" : "");
    }

    // A second sizable bar docked on the left below the tree bar.
    void DockSecondBar(CTKTestTreeBar& bar)
    {
        ASSERT_TRUE(bar.Create(m_pFrame, IDD_TKTREE, CBRS_LEFT, kSecondBarID));
        bar.EnableDocking(CBRS_ALIGN_ANY);
        m_pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
        m_pFrame->RecalcLayout();
        PumpMessages();
    }

    static constexpr UINT kSecondBarID = 0x8100;
    CTKTestTreeBar m_wndSecondBar;
    CTKTestTreeBar m_wndSecondBarAfterRestart;
    std::vector<std::unique_ptr<CTKTestTreeBar>> m_restartedBars;  // second bars of later starts
};

}  // namespace

TEST_F(CTKWorkspaceLayoutTest, ClosingWritesEmptyArraysAndTheTabMapAfterTheDockState)
{
    ASSERT_TRUE(Store());
    const Bytes bytes = ReadLayoutTestValue();

    // Include child frames (off), include splitter panes, the empty
    // child-frame array (class record "CObArray", schema 0, count 0), the
    // map with the tree bar docked left without tab (index -1 equals no
    // selection: selected), the flag again and the empty splitter array
    // (a reference to the class written before: the dock state's class and
    // object take indices 1 and 2), then the floating size of the one
    // sizable bar.
    Bytes tail = {0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0, 0, 8, 0, 'C', 'O', 'b', 'A', 'r', 'r', 'a', 'y', 0, 0, 1, 0};
    AppendLong(tail, ID_VIEW_TREEBAR);
    AppendLong(tail, ID_VIEW_TREEBAR);
    Append(tail, {0x1C, 0xE8, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0, 0, 0x03, 0x80, 0, 0});
    AppendLong(tail, 1);
    AppendLong(tail, ID_VIEW_TREEBAR);
    AppendLong(tail, TreeBar().m_FloatSize.cx);
    AppendLong(tail, TreeBar().m_FloatSize.cy);
    ASSERT_GT(bytes.size(), 64 + tail.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);

    // The dock state record at offset 64 begins with its new class.
    const char szDockState[] = "CDockState";
    Bytes head = {0xFF, 0xFF, 1, 0, static_cast<BYTE>(std::strlen(szDockState)), 0};
    head.insert(head.end(), szDockState, szDockState + std::strlen(szDockState));
    EXPECT_EQ(Bytes(bytes.begin() + 64, bytes.begin() + 64 + static_cast<long>(head.size())), head);
}

TEST_F(CTKWorkspaceLayoutTest, AFloatingTreeBarAndAToolbarDockedLeftComeBackAtTheNextStart)
{
    m_pFrame->FloatControlBar(&TreeBar(), CPoint(300, 300));
    m_pFrame->DockControlBar(&m_pFrame->m_wndToolBar, AFX_IDW_DOCKBAR_LEFT);
    m_pFrame->RecalcLayout();
    PumpMessages();
    // The program closes the toolbar of the same id that it hides first.
    m_pFrame->m_wndWordToolBar.DestroyWindow();
    ASSERT_TRUE(Store());

    Restart();
    ASSERT_FALSE(TreeBar().IsFloating());
    EXPECT_TRUE(CTKWorkspaceState().LoadFromRegistry());
    PumpMessages();

    EXPECT_TRUE(TreeBar().IsFloating());
    ASSERT_NE(m_pFrame->m_wndToolBar.m_pDockBar, nullptr);
    EXPECT_EQ(m_pFrame->m_wndToolBar.m_pDockBar->GetDlgCtrlID(), AFX_IDW_DOCKBAR_LEFT);
    EXPECT_NE(m_pFrame->m_wndToolBar.GetStyle() & TBSTYLE_FLAT, 0u) << "the toolbar is flat again";
}

// The tree bar floating, docked left or right, or hidden when the program
// closed is so again after its next start, which puts the layout back while
// the main window is hidden; the View menu's tick (the bar's own visible
// style) says whether the bar is on the screen. A floating one is where and
// as large as it was left, over the main window that shows after it.
TEST_F(CTKWorkspaceLayoutTest, TheTreeBarComesBackAsItWasLeftAndItsTickSaysWhetherItShows)
{
    const struct {
        const char* lpszCase;
        bool bFloating;
        UINT nDockBarID;
        bool bShown;
    } aCases[] = {
        {"floating", true, 0, true},
        {"docked left", false, AFX_IDW_DOCKBAR_LEFT, true},
        {"docked right", false, AFX_IDW_DOCKBAR_RIGHT, true},
        {"hidden", false, AFX_IDW_DOCKBAR_LEFT, false},
        {"floating hidden", true, 0, false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CRect rectFloating;
        if (c.bFloating)
            m_pFrame->FloatControlBar(&TreeBar(), CPoint(320, 260));
        else
            m_pFrame->DockControlBar(&TreeBar(), c.nDockBarID);
        m_pFrame->ShowControlBar(&TreeBar(), c.bShown, FALSE);
        m_pFrame->RecalcLayout();
        PumpMessages();
        if (c.bFloating)
            TreeBar().GetParentFrame()->GetWindowRect(&rectFloating);
        ASSERT_TRUE(Store());

        ASSERT_NO_FATAL_FAILURE(StartAsTheProgramDoes());
        CTKTestTreeBar& bar = TreeBar();
        const bool bTicked = (bar.GetStyle() & WS_VISIBLE) != 0;
        EXPECT_EQ(c.bShown, bTicked);
        EXPECT_EQ(c.bShown, bar.IsWindowVisible() != FALSE) << "on the screen";
        EXPECT_EQ(c.bFloating, bar.IsFloating() != FALSE);
        if (c.bFloating) {
            CWnd* pFloatingFrame = bar.GetParentFrame();
            CRect rectNow;
            pFloatingFrame->GetWindowRect(&rectNow);
            EXPECT_EQ(rectFloating.TopLeft(), rectNow.TopLeft());
            if (c.bShown) {
                EXPECT_EQ(rectFloating.Size(), rectNow.Size()) << "the size it was left in";
                ExpectTheFloatingFrameUncovered(*pFloatingFrame);
            }
        } else {
            ASSERT_NE(bar.m_pDockBar, nullptr);
            EXPECT_EQ(c.nDockBarID, static_cast<UINT>(bar.m_pDockBar->GetDlgCtrlID()));
        }
        m_pFrame->ShowControlBar(&bar, TRUE, FALSE);
        m_pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
        m_pFrame->RecalcLayout();
        PumpMessages();
    }
}

constexpr LPCTSTR kBoxTitle = "Layout test box";

// Ends the message box the test shows as soon as it is up, as a user's OK.
VOID CALLBACK CloseTheBoxWhenUp(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    if (HWND hBox = ::FindWindowA("#32770", kBoxTitle)) {
        ::KillTimer(nullptr, nIDEvent);
        ::PostMessage(hBox, WM_COMMAND, IDOK, 0);
    }
}

// A modal box of the program comes and goes over a bar left floating: the
// main window that becomes the active one again does not cover the bar.
TEST_F(CTKWorkspaceLayoutTest, AFloatingBarStaysOverTheMainWindowAfterAModalBox)
{
    m_pFrame->FloatControlBar(&TreeBar(), CPoint(320, 260));
    PumpMessages();
    ASSERT_TRUE(Store());
    ASSERT_NO_FATAL_FAILURE(StartAsTheProgramDoes());
    CWnd* pFloatingFrame = TreeBar().GetParentFrame();

    ASSERT_NE(::SetTimer(nullptr, 0, 50, &CloseTheBoxWhenUp), 0u);
    ::MessageBoxA(m_pFrame->m_hWnd, "A box", kBoxTitle, MB_OK);
    ASSERT_NO_FATAL_FAILURE(BringTheMainWindowOverItsFloatingFrames());
    PumpMessages();

    EXPECT_EQ(::GetActiveWindow(), m_pFrame->m_hWnd);
    ExpectTheFloatingFrameUncovered(*pFloatingFrame);
}

// A floating bar's dock bar is the floating frame's, without a tab strip:
// it has no tab position and the compute goes on.
TEST_F(CTKWorkspaceLayoutTest, AFloatingBarHasNoTabPosition)
{
    m_pFrame->FloatControlBar(&TreeBar(), CPoint(300, 300));
    PumpMessages();
    CTKWorkspaceState state;
    state.SetIncludeChildFrames(FALSE);
    ASSERT_TRUE(state.ComputeProperties());

    KTDOCKTABPOSITION position = {};
    EXPECT_FALSE(state.m_mapDockTabPositions.Lookup(ID_VIEW_TREEBAR, position));
    EXPECT_EQ(state.m_mapDockTabPositions.GetCount(), 0);
}

// The tree bar and a second sizable bar docked on the left, both without tab
// when the state was taken.
TEST_F(CTKWorkspaceLayoutTest, ABarStoredWithATabJoinsTheStripAndOneStoredWithoutLeavesIt)
{
    DockSecondBar(m_wndSecondBar);
    CTKWorkspaceState state;
    state.SetIncludeChildFrames(FALSE);
    ASSERT_TRUE(state.ComputeProperties());
    KTDOCKTABPOSITION position = {};
    ASSERT_TRUE(state.m_mapDockTabPositions.Lookup(ID_VIEW_TREEBAR, position));
    ASSERT_EQ(position.nTabIndex, -1);
    const CTKDockTabCtrl& tabs = DockBar(AFX_IDW_DOCKBAR_LEFT).GetDockTabCtrl();

    state.m_mapDockTabPositions.SetAt(kSecondBarID, {kSecondBarID, AFX_IDW_DOCKBAR_LEFT, 0, FALSE});
    state.m_mapDockTabPositions.SetAt(ID_VIEW_TREEBAR, {ID_VIEW_TREEBAR, AFX_IDW_DOCKBAR_LEFT, 1, TRUE});
    ASSERT_TRUE(state.ApplyDockTabPositions(state.m_pDockState->m_arrBarInfo));
    EXPECT_EQ(tabs.FindBar(&TreeBar()), 1);
    EXPECT_EQ(tabs.FindBar(&m_wndSecondBar), 0);

    // Back to the state taken: both without tab.
    state.m_mapDockTabPositions.SetAt(kSecondBarID, {kSecondBarID, AFX_IDW_DOCKBAR_LEFT, -1, FALSE});
    state.m_mapDockTabPositions.SetAt(ID_VIEW_TREEBAR, {ID_VIEW_TREEBAR, AFX_IDW_DOCKBAR_LEFT, -1, TRUE});
    ASSERT_TRUE(state.ApplyDockTabPositions(state.m_pDockState->m_arrBarInfo));
    EXPECT_EQ(tabs.FindBar(&TreeBar()), -1);
    EXPECT_EQ(tabs.FindBar(&m_wndSecondBar), -1);
}

// The dock bars of the next start have no strip until the restore groups
// the bars again, in their order, only the selected one showing.
TEST_F(CTKWorkspaceLayoutTest, BarsStoredAsTabsAreTabsAgainAtTheNextStart)
{
    DockSecondBar(m_wndSecondBar);
    DockBar(AFX_IDW_DOCKBAR_LEFT).GroupBar(&m_wndSecondBar, 0, TRUE);
    PumpMessages();
    ASSERT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT).GetDockTabCtrl().GetTabCount(), 2);
    ASSERT_TRUE(Store());

    Restart();
    DockSecondBar(m_wndSecondBarAfterRestart);
    const CTKDockTabCtrl& tabs = DockBar(AFX_IDW_DOCKBAR_LEFT).GetDockTabCtrl();
    ASSERT_EQ(tabs.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(CTKWorkspaceState().LoadFromRegistry());
    PumpMessages();

    ASSERT_EQ(tabs.GetTabCount(), 2);
    EXPECT_EQ(tabs.GetBar(0), &m_wndSecondBarAfterRestart);
    EXPECT_EQ(tabs.GetBar(1), &TreeBar());
    for (int nTab = 0; nTab < 2; ++nTab)
        EXPECT_EQ(tabs.GetBar(nTab)->IsWindowVisible(), nTab == tabs.GetSelectedTab()) << nTab;
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT).GetTabHeight(), 28);
}

// The tab selected when the layout was stored is selected again at the next
// start, whichever of the group's tabs it is, and only its bar shows.
TEST_F(CTKWorkspaceLayoutTest, TheSelectedTabIsSelectedAgainAtTheNextStart)
{
    DockSecondBar(m_wndSecondBar);
    DockBar(AFX_IDW_DOCKBAR_LEFT).GroupBar(&m_wndSecondBar, 0, TRUE);
    PumpMessages();
    for (int nSelected : {0, 1}) {
        SCOPED_TRACE(nSelected);
        CTKDockTabCtrl& tabs = DockBar(AFX_IDW_DOCKBAR_LEFT).MakeDockTabCtrl();
        ASSERT_EQ(tabs.GetTabCount(), 2);
        tabs.SelectBar(tabs.GetBar(nSelected));
        PumpMessages();
        ASSERT_TRUE(Store());

        Restart();
        m_restartedBars.push_back(std::make_unique<CTKTestTreeBar>());
        DockSecondBar(*m_restartedBars.back());
        ASSERT_TRUE(CTKWorkspaceState().LoadFromRegistry());
        PumpMessages();

        const CTKDockTabCtrl& restored = DockBar(AFX_IDW_DOCKBAR_LEFT).GetDockTabCtrl();
        ASSERT_EQ(restored.GetTabCount(), 2);
        EXPECT_EQ(restored.GetSelectedTab(), nSelected);
        for (int nTab = 0; nTab < 2; ++nTab)
            EXPECT_EQ(restored.GetBar(nTab)->IsWindowVisible(), nTab == nSelected) << nTab;
    }
}

// The toolbar docked on the left since the store: the stored layout is one
// the frame does not have, and is put back until the failure. The toolbar
// is flat again: it loses that style only while the bars are placed.
TEST_F(CTKWorkspaceLayoutTest, ALayoutThatFailsWhilePutBackEndsTheLoadAndTheStartGoesOn)
{
    ASSERT_TRUE(Store());
    m_pFrame->DockControlBar(&m_pFrame->m_wndToolBar, AFX_IDW_DOCKBAR_LEFT);
    m_pFrame->RecalcLayout();
    PumpMessages();
    CFailingWorkspaceState state;
    EXPECT_FALSE(state.LoadFromRegistry());
    EXPECT_FALSE(TreeBar().IsFloating());
    ASSERT_NE(m_pFrame->m_wndToolBar.m_pDockBar, nullptr);
    EXPECT_EQ(m_pFrame->m_wndToolBar.m_pDockBar->GetDlgCtrlID(), AFX_IDW_DOCKBAR_TOP);
    EXPECT_NE(m_pFrame->m_wndToolBar.GetStyle() & TBSTYLE_FLAT, 0u) << "the toolbar is flat again";
}

TEST_F(CTKWorkspaceLayoutTest, RecordsThatReferBackToOneReadBeforeLoadNothing)
{
    ASSERT_TRUE(Store());
    Bytes bytes = ReadLayoutTestValue();
    // The splitter array: a reference to the child-frame array object (index 4).
    ASSERT_GE(bytes.size(), 4u);
    bytes.resize(bytes.size() - 2);
    bytes[bytes.size() - 2] = 0x04;
    bytes[bytes.size() - 1] = 0x00;
    CByteArray data;
    data.SetSize(static_cast<int>(bytes.size()));
    std::memcpy(data.GetData(), bytes.data(), bytes.size());

    CTKWorkspaceState state;
    EXPECT_FALSE(state.LoadFromByteArray(data));
}
