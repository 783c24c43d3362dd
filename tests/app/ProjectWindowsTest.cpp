// Behaviours of a project's windows: one window per view kind, found again
// by the control id of its child, hidden windows for printing, the
// multiplot table for multiplot projects, the child frames' remembered
// size, the project's hidden frame, the hidden windows shown minimised when
// the project closes, the multiplot set-up confirmed
// without a change (what it stores is tested in MultiplotSetupTest), the
// window in front kept there by recalculations of every project but for the
// active project's chosen pop-up window, the menu bar and the windows below
// it and the tab strip left in place while windows come and go, and the one hold
// an open project keeps on the application.

#include "ScreenPixels.h"
#include "ShellWindowsFixture.h"

#include "app/ChildFrame.h"
#include "app/HiddenFrame.h"
#include "multiplot/MultiplotTabView.h"
#include "results/ResultView.h"
#include "tables/TabView.h"
#include "views/FrameCommandRules.h"

#include "CModalDialogWatch.h"
#include "CTKMenuBar.h"
#include "CTKTabClientWnd.h"
#include "platform/afx/ArchiveBytes.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

CFrameWnd* FrameOf(CDocument* pDoc, int nViewKind)
{
    CView* pView = CProjectWindows::FindView(pDoc, nViewKind);
    return pView != nullptr ? pView->GetParentFrame() : nullptr;
}

// The project's window of the kind, shown and maximised from its system
// menu; null when it did not open.
CFrameWnd* ShowMaximised(CVestolarDoc* pDoc, int nViewKind)
{
    pDoc->ShowView(nViewKind, TRUE, TRUE);
    CFrameWnd* pFrame = FrameOf(pDoc, nViewKind);
    if (pFrame != nullptr)
        pFrame->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    return pFrame;
}

// The places the MDI client was given, the buttons the menu bar took down,
// the main frame's layouts (each measures the dock bar that holds the menu
// bar) and the times its own frame was measured anew, while the recorder was
// hooked.
HWND g_hWndRecordedClient = nullptr;
HWND g_hWndRecordedBar = nullptr;
HWND g_hWndRecordedDock = nullptr;
HWND g_hWndRecordedFrame = nullptr;
std::vector<CRect> g_clientPlaces;
int g_nBarButtonsDeleted = 0;
int g_nFrameLayouts = 0;
int g_nFrameMeasures = 0;

LRESULT CALLBACK RecordClientPlacesAndBarButtons(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->message == WM_WINDOWPOSCHANGED && pMessage->hwnd == g_hWndRecordedClient) {
        const auto* pPos = reinterpret_cast<const WINDOWPOS*>(pMessage->lParam);
        if ((pPos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
            g_clientPlaces.emplace_back(pPos->x, pPos->y, pPos->x + pPos->cx, pPos->y + pPos->cy);
    }
    if (nCode == HC_ACTION && pMessage->message == TB_DELETEBUTTON && pMessage->hwnd == g_hWndRecordedBar)
        ++g_nBarButtonsDeleted;
    if (nCode == HC_ACTION && pMessage->message == WM_SIZEPARENT && pMessage->hwnd == g_hWndRecordedDock)
        ++g_nFrameLayouts;
    if (nCode == HC_ACTION && pMessage->message == WM_NCCALCSIZE && pMessage->hwnd == g_hWndRecordedFrame)
        ++g_nFrameMeasures;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

TEST_F(CShellWindowsTest, OpensOneWindowPerViewKind)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    const int nViews = ViewCount(pDoc);

    pDoc->ShowView(123, TRUE, TRUE);
    pDoc->ShowView(123, TRUE, TRUE);

    EXPECT_EQ(nViews + 1, ViewCount(pDoc));
    CView* pView = CProjectWindows::FindView(pDoc, 123);
    ASSERT_NE(nullptr, pView);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CTabView)));
    EXPECT_TRUE(pView->GetParentFrame()->IsKindOf(RUNTIME_CLASS(CChildFrame)));
    EXPECT_EQ(123, pView->GetDlgItem(123)->GetDlgCtrlID());
}

TEST_F(CShellWindowsTest, OpensBothCorrectionTablesFromTheResultTemplate)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bLab, &CReportInfo::m_bAirborne});

    pDoc->ShowView(105, FALSE, TRUE);
    pDoc->ShowView(106, FALSE, TRUE);

    for (int nKind : {105, 106}) {
        SCOPED_TRACE(nKind);
        CView* pView = CProjectWindows::FindView(pDoc, nKind);
        ASSERT_NE(nullptr, pView);
        EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CResultView)));
    }
}

TEST_F(CShellWindowsTest, KeepsAWindowHiddenUntilItIsAskedForVisibly)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});

    pDoc->ShowView(102, FALSE, FALSE);
    PumpMessages();
    ASSERT_NE(nullptr, FrameOf(pDoc, 102));
    EXPECT_FALSE(FrameOf(pDoc, 102)->IsWindowVisible());

    pDoc->ShowView(102, FALSE, TRUE);
    PumpMessages();
    EXPECT_TRUE(FrameOf(pDoc, 102)->IsWindowVisible());
}

namespace {

// The windows minimised or maximised on this thread while a hook is set.
std::vector<std::pair<HWND, int>> s_minMaxed;

LRESULT CALLBACK RecordMinMax(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_MINMAX)
        s_minMaxed.emplace_back(reinterpret_cast<HWND>(wParam), static_cast<int>(LOWORD(lParam)));
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

}  // namespace

// A window multiple print left hidden is shown minimised before its project
// closes; the project's own hidden frame is not shown.
TEST_F(CShellWindowsTest, ClosingAProjectShowsItsHiddenWindowsMinimised)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    pDoc->ShowView(102, FALSE, FALSE);
    PumpMessages();
    ASSERT_NE(nullptr, FrameOf(pDoc, 102));
    const HWND hReport = FrameOf(pDoc, 102)->GetSafeHwnd();
    s_minMaxed.clear();
    HHOOK hHook = ::SetWindowsHookExA(WH_CBT, RecordMinMax, nullptr, ::GetCurrentThreadId());

    pDoc->OnCloseDocument();
    ::UnhookWindowsHookEx(hHook);

    const std::vector<std::pair<HWND, int>> expected = {{hReport, SW_MINIMIZE}};
    EXPECT_EQ(expected, s_minMaxed);
}

TEST_F(CShellWindowsTest, OpensTheMultiplotTableInMultiplotProjects)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bMultiplot});

    pDoc->ShowView(127, TRUE, TRUE);

    CView* pView = CProjectWindows::FindView(pDoc, 127);
    ASSERT_NE(nullptr, pView);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CMultiplotTabView)));
}

// The set-up shows the project's own display, not the application's
// defaults; OK without a change leaves the saved project as it was and
// makes its display the defaults.
TEST_F(CShellWindowsTest, AMultiplotSetUpConfirmedUnchangedLeavesTheProjectAsItWas)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bMultiplot});
    CProjectDoc& project = pDoc->GetProject();
    project.m_dMultiplotRange = 40.0;
    project.m_dMultiplotMax = 90.0;
    project.m_bMultiplotAutoScale = FALSE;
    project.m_ReportInfo.m_sSubTitle = "Walls";
    App().m_Multiplot.Defaults().m_dMultiplotMax = 70.0;
    App().m_Multiplot.Defaults().m_bMultiplotAutoScale = TRUE;
    App().m_Multiplot.Defaults().m_sGraphTitle = "Default graph";
    const auto projectBytes = [&] { return StoreBytes([&](CArchive& ar) { project.Serialize(ar); }); };
    const Bytes before = projectBytes();
    std::string sShownMax;
    std::string sShownTitle;
    CModalDialogWatch watch([&](HWND hDlg) {
        char szText[64] = {};
        ::GetDlgItemTextA(hDlg, IDC_MULTIPLOT_MAX, szText, sizeof(szText));
        sShownMax = szText;
        ::GetDlgItemTextA(hDlg, IDC_MULTIPLOT_GRAPH_TITLE, szText, sizeof(szText));
        sShownTitle = szText;
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
    });

    pDoc->ShowView(111, FALSE, TRUE);

    EXPECT_EQ(1, watch.GetDialogCount());
    EXPECT_EQ("90", sShownMax);
    EXPECT_EQ("Walls", sShownTitle);
    EXPECT_EQ(before, projectBytes());
    EXPECT_EQ(90.0, App().m_Multiplot.Defaults().m_dMultiplotMax);
    EXPECT_STREQ("Walls", App().m_Multiplot.Defaults().m_sGraphTitle);
    EXPECT_FALSE(App().m_Multiplot.Defaults().m_bMultiplotAutoScale);
}

TEST_F(CShellWindowsTest, OpensNothingForKindsWithoutAWindow)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    const int nViews = ViewCount(pDoc);

    pDoc->ShowView(111, FALSE, TRUE);  // the multiplot set-up, in a project without one
    pDoc->ShowView(104, FALSE, TRUE);

    EXPECT_EQ(nViews, ViewCount(pDoc));
}

TEST_F(CShellWindowsTest, OpensNewWindowsMaximisedAfterTheUserMaximisedOne)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CFrameWnd* pFirst = ShowMaximised(pDoc, 122);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(2, App().m_nWindowSize);
    pFirst->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(2, App().m_nWindowSize);
    pDoc->ShowView(103, FALSE, TRUE);
    EXPECT_TRUE(FrameOf(pDoc, 103)->IsZoomed());

    FrameOf(pDoc, 103)->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(0, App().m_nWindowSize);
}

// Each project made or opened gets a frame of its own, never shown and
// without a caption: the window the user maximised stays maximised and in
// front while more come.
TEST_F(CShellWindowsTest, KeepsTheUsersMaximisedWindowWhileProjectsAreAdded)
{
    CFrameWnd* pShown = ShowMaximised(NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne}), 122);
    ASSERT_NE(nullptr, pShown);

    for (int i = 0; i < 3; ++i)
        NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    PumpMessages();

    EXPECT_TRUE(pShown->IsZoomed());
    EXPECT_TRUE(pShown->IsWindowVisible());
    EXPECT_EQ(pShown, MainFrame().MDIGetActive());
}

TEST_F(CShellWindowsTest, NeverShowsAProjectsOwnFrame)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    POSITION pos = pDoc->GetFirstViewPosition();
    CFrameWnd* pHidden = pDoc->GetNextView(pos)->GetParentFrame();
    ASSERT_TRUE(pHidden->IsKindOf(RUNTIME_CLASS(CHiddenFrame)));

    pHidden->ActivateFrame(SW_SHOW);

    EXPECT_FALSE(pHidden->IsWindowVisible());
}

// A correction toggle recalculates every project, each in turn: the report
// in front stays in front, another project's report stays behind it, and a
// project without a report gets none.
TEST_F(CShellWindowsTest, RecalculatingEveryProjectLeavesTheWindowInFrontWhereItIs)
{
    const std::vector<bool CReportInfo::*> kField = {&CReportInfo::m_bField, &CReportInfo::m_bAirborne};
    CVestolarDoc* pBehind = NewProject(kField);
    pBehind->ShowView(kViewKindReport, FALSE, TRUE);
    CVestolarDoc* pWithout = NewProject(kField);
    CVestolarDoc* pFront = NewProject(kField);
    pFront->ShowView(kViewKindReport, FALSE, TRUE);
    PumpMessages();
    CFrameWnd* pFrontReport = FrameOf(pFront, kViewKindReport);
    ASSERT_EQ(pFrontReport, MainFrame().MDIGetActive());
    const int nViewsWithout = ViewCount(pWithout);

    for (int nToggle = 0; nToggle < 2; ++nToggle) {
        Command(kToggleBgnCorrection);
        PumpMessages();
        EXPECT_EQ(pFrontReport, MainFrame().MDIGetActive()) << nToggle;
        EXPECT_EQ(pFrontReport->m_hWnd, ::GetWindow(FrameOf(pBehind, kViewKindReport)->m_hWnd, GW_HWNDFIRST))
            << nToggle;
        EXPECT_EQ(nViewsWithout, ViewCount(pWithout)) << nToggle;
    }
}

// Ctrl+R, the key of the airborne-noise correction toggle, as the focused
// window gets it through the message loop.
void PressAirborneCorrectionKey()
{
    BYTE aState[256] = {};
    ::GetKeyboardState(aState);
    aState[VK_CONTROL] = 0x80;
    ::SetKeyboardState(aState);
    const HWND hFocus = ::GetFocus();
    ::PostMessageA(hFocus != nullptr ? hFocus : AfxGetMainWnd()->GetSafeHwnd(), WM_KEYDOWN, 'R', 1);
    PumpMessages();
    aState[VK_CONTROL] = 0;
    ::SetKeyboardState(aState);
}

// A correction toggle recalculates every project at once, and whatever
// window the options chose to pop up, none comes forward or opens, that of
// the active project (here not the one the user works in) neither: the
// window the user works in stays in front.
TEST_F(CShellWindowsTest, ACorrectionToggleBringsUpNoProjectsWindow)
{
    App().m_nPopupWindow = 0;  // the projects are made without windows
    std::vector<CVestolarDoc*> aProjects;
    for (int i = 0; i < 20; ++i)
        aProjects.push_back(NewProject({&CReportInfo::m_bLab, &CReportInfo::m_bImpactAirborne}));
    CVestolarDoc* pActive = aProjects[6];
    TreeBar().GetTreeCtrl().SelectItem(pActive->GetTreeItems().GetProjectItem());
    SendCommand(TreeBar(), ID_PROJECT_SET_ACTIVE);
    ASSERT_EQ(pActive->GetProject().m_nProjectNumber, App().m_nActiveProject);
    CVestolarDoc* pWorking = aProjects[2];

    struct Row {
        const char* lpszChoice;
        int nPopupWindow;
    };
    const Row rows[] = {{"No change", 0}, {"Test report", kViewKindReport}, {"Result table", kViewKindResultTable}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszChoice);
        pWorking->ShowView(122, TRUE, TRUE);
        PumpMessages();
        CFrameWnd* pWorkingFrame = FrameOf(pWorking, 122);
        ASSERT_EQ(pWorkingFrame, MainFrame().MDIGetActive());
        std::vector<int> aViewsBefore;
        for (CVestolarDoc* pDoc : aProjects)
            aViewsBefore.push_back(ViewCount(pDoc));
        const bool bCorrectionBefore = App().m_bCorrectionZezur;
        App().m_nPopupWindow = row.nPopupWindow;

        PressAirborneCorrectionKey();

        ASSERT_NE(bCorrectionBefore, App().m_bCorrectionZezur) << "the key toggled nothing";
        for (size_t i = 0; i < aProjects.size(); ++i) {
            EXPECT_EQ(aViewsBefore[i], ViewCount(aProjects[i])) << "project " << i;
        }
        EXPECT_EQ(pWorkingFrame, MainFrame().MDIGetActive());
    }
}

// Over a maximised table window, the result table window is opened from
// the menu and closed with Ctrl+F4, then the table is closed, the last
// window, and opened again. Each time the menu bar shows the menu of the
// window in front (the main frame's own with none) at its height. While a
// window stays, the windows below the bar stay where they are (the bar used
// to empty itself item by item, laying the frame out each time, moving them
// up and back; the tab strip over the windows comes and goes with the last
// window, and the MDI client with it), and the bar keeps its buttons and
// shows what it showed: the project's windows share their menu (each kind
// took a copy of its own, and the bar took down its buttons and made them
// again). The tab strip shows the front window's tab highlighted, as a
// whole paint of it shows it; a tab added or removed changes no row of the
// strip, so the main frame is not laid out again for it (it was, every bar
// measured, at the open and at the close); the last window's close lays it
// out once for the strip emptied, the menu changed and the maximised
// window's icon and buttons taken off the bar (five times before, then
// twice with the icon taken off at the idle update), and measures the main
// frame's own frame only once, as the system puts its caption back: it has
// no menu line to draw.
TEST_F(CShellWindowsTest, AWindowComingAndGoingLeavesTheMenuBarAndTheWindowsBelowItInPlace)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    pDoc->ShowView(122, TRUE, TRUE);
    CFrameWnd* pTable = FrameOf(pDoc, 122);
    ASSERT_NE(nullptr, pTable);
    pTable->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    PumpMessages();
    auto& bar = static_cast<CTKMenuBar&>(*MainFrame().GetControlBar(AFX_IDW_MENUBAR));
    const HMENU hTableMenu = bar.GetMenu();
    ASSERT_NE(MainFrame().m_hMenuDefault, hTableMenu);
    ASSERT_EQ("", ScreenShowsWhatAWholePaintShows(bar.m_hWnd));
    const CWindowPixels barWithTheTable = CWindowPixels::FromScreen(bar.m_hWnd);
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    g_hWndRecordedClient = MainFrame().m_hWndMDIClient;
    g_hWndRecordedBar = bar.m_hWnd;
    g_hWndRecordedDock = ::GetParent(bar.m_hWnd);
    CRect rectClient;
    ::GetWindowRect(g_hWndRecordedClient, &rectClient);
    MainFrame().ScreenToClient(&rectClient);
    auto* pStrip = dynamic_cast<CTKTabWorkspace*>(MainFrame().GetDlgItem(CTKTabClientWnd::kWorkspaceID));
    ASSERT_NE(nullptr, pStrip);

    g_hWndRecordedFrame = MainFrame().m_hWnd;

    const int kNoWindow = 0;
    // The last window's close: the tab strip emptied, the window destroyed,
    // the frame's own menu shown and the maximised window's icon taken off
    // the menu bar at once.
    const int kLayoutsOfTheLastClose = 1;
    const int kFrameMeasuresOfTheLastClose = 1;
    const struct {
        const char* lpszStep;
        std::function<void()> give;
        int nFrontKind;
        bool bAWindowStays;
    } kSteps[] = {
        {"the result table opened from the menu", [this] { Command(ID_VIEW_OPEN_RESULT_TABLE); }, kViewKindResultTable,
         true},
        {"closed with Ctrl+F4", [] { PressKeyThroughTheLoop(VK_F4, true); }, 122, true},
        {"the table closed with Ctrl+F4", [] { PressKeyThroughTheLoop(VK_F4, true); }, kNoWindow, false},
        {"the table opened again", [pDoc] { pDoc->ShowView(122, TRUE, TRUE); PumpMessages(); }, 122, false},
    };
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.lpszStep);
        g_clientPlaces.clear();
        g_nBarButtonsDeleted = 0;
        g_nFrameLayouts = 0;
        g_nFrameMeasures = 0;
        const HHOOK hHook =
            ::SetWindowsHookEx(WH_CALLWNDPROCRET, RecordClientPlacesAndBarButtons, nullptr, ::GetCurrentThreadId());
        step.give();
        ::UnhookWindowsHookEx(hHook);

        HMENU hFrontMenu = MainFrame().m_hMenuDefault;
        if (step.nFrontKind != kNoWindow) {
            CFrameWnd* pFront = FrameOf(pDoc, step.nFrontKind);
            ASSERT_NE(nullptr, pFront);
            EXPECT_EQ(pFront, MainFrame().MDIGetActive());
            EXPECT_TRUE(pFront->IsZoomed());
            hFrontMenu = static_cast<CMDIChildWnd*>(pFront)->m_hMenuShared;
            EXPECT_EQ(hTableMenu, hFrontMenu) << "a project's window with a menu of its own";
            EXPECT_EQ(pFront->m_hWnd, pStrip->GetTabWnd(pStrip->GetCurSel())) << "another tab highlighted";
        } else {
            EXPECT_EQ(nullptr, FrameOf(pDoc, 122));
        }
        EXPECT_EQ(hFrontMenu, bar.GetMenu());
        EXPECT_EQ(::GetMenuItemCount(hFrontMenu), bar.GetCount());
        CRect rectBarNow;
        bar.GetWindowRect(&rectBarNow);
        EXPECT_EQ(rectBar, rectBarNow);
        EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(bar.m_hWnd));
        if (step.nFrontKind == kNoWindow) {
            EXPECT_GE(kLayoutsOfTheLastClose, g_nFrameLayouts) << "the main frame laid out at each step of the close";
            EXPECT_GE(kFrameMeasuresOfTheLastClose, g_nFrameMeasures) << "the main frame's frame measured anew";
        }
        if (step.bAWindowStays) {
            for (const CRect& rectPlace : g_clientPlaces)
                EXPECT_EQ(rectClient, rectPlace);
            EXPECT_EQ(0, g_nBarButtonsDeleted) << "the menu bar's buttons made again";
            EXPECT_EQ(0, g_nFrameLayouts) << "the main frame laid out for a tab";
            EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(pStrip->m_hWnd));
            EXPECT_EQ(0, CWindowPixels::FromScreen(bar.m_hWnd).Differences(barWithTheTable))
                << "the menu bar shows otherwise";
        }
    }
    EXPECT_EQ(hTableMenu, bar.GetMenu());
    EXPECT_EQ(nullptr, FrameOf(pDoc, kViewKindResultTable));
}

// A server started for a client stays while a project is open: the project
// holds the application once, and lets go when it closes.
TEST_F(CShellWindowsTest, AnOpenProjectHoldsTheApplicationOnce)
{
    const LONG nBefore = AfxOleGetLockCount();
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    EXPECT_EQ(nBefore + 1, AfxOleGetLockCount());

    pDoc->OnCloseDocument();
    PumpMessages();

    EXPECT_EQ(nBefore, AfxOleGetLockCount());
}

} // namespace
