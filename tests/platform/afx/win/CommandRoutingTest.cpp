// Command routing and command UI in the running MDI application: the chain
// active view -> document -> child frame -> main frame -> application, menu
// item states from update handlers (a command without any handler greyed),
// a check set straight on the menu bar's menu, accelerators, status-bar
// prompts, the idle update of a bar's controls and the focus that pass reads.
#include "AfxIdleUpdate.h"
#include "CSentMessageCount.h"
#include "CTestView.h"
#include "TestApplicationFixture.h"
#include "TestEvents.h"
#include "TestResources.h"

#include <gtest/gtest-spi.h>

#include <functional>
#include <string>

namespace {

// The popup of the frame's current menu that holds nID.
HMENU PopupWith(HWND hWndFrame, UINT nID)
{
    HMENU hMenuBar = ::GetMenu(hWndFrame);
    for (int i = 0; i < ::GetMenuItemCount(hMenuBar); ++i) {
        HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        if (hPopup != nullptr && ::GetMenuState(hPopup, nID, MF_BYCOMMAND) != static_cast<UINT>(-1))
            return hPopup;
    }
    return nullptr;
}

// Opens the popup as the system does before showing it.
UINT MenuStateAfterUpdate(CWnd& frame, UINT nID)
{
    HMENU hPopup = PopupWith(frame.m_hWnd, nID);
    frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(0, FALSE));
    return ::GetMenuState(hPopup, nID, MF_BYCOMMAND);
}

std::string WindowText(const CWnd& wnd)
{
    CString sText;
    wnd.GetWindowText(sText);
    return static_cast<LPCTSTR>(sText);
}

// A bar-like child of the main frame whose buttons get their state at idle.
class CTestBar : public CWnd {
protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
    {
        UpdateDialogControls(GetTopLevelFrame(), static_cast<BOOL>(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

// Counts the idle updates it is sent.
class CIdleUpdateCounter : public CWnd {
public:
    int m_nUpdates = 0;

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM)
    {
        ++m_nUpdates;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIdleUpdateCounter, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

// Runs a step of the test in its idle update.
class CIdleStepBar : public CWnd {
public:
    std::function<void()> m_step;

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM)
    {
        if (m_step)
            m_step();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIdleStepBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

// Remembers what the update decided (-1: nothing).
class CEnableRecorder : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        CCmdUI::Enable(bOn);
    }
    BOOL m_bEnabled = -1;
};

}  // namespace

using CommandRouting = CTestApplicationTest;

TEST_F(CommandRouting, ACommandTravelsViewDocumentChildFrameMainFrameApplication)
{
    ShowTableView(NewDocument());

    MainFrame().SendMessage(WM_COMMAND, ID_TEST_ROUTE);

    const std::vector<std::string> expected = {"view", "document", "child frame", "main frame",
                                               "application"};
    EXPECT_EQ(TestEvents(), expected);
}

TEST_F(CommandRouting, WithoutAnActiveChildTheMainFrameAndApplicationRemain)
{
    NewDocument();  // hidden: never the active child

    MainFrame().SendMessage(WM_COMMAND, ID_TEST_ROUTE);

    const std::vector<std::string> expected = {"main frame", "application"};
    EXPECT_EQ(TestEvents(), expected);
}

// A notification reaches the active view's handler through the main frame's
// route, which asks the MDI client for its active child; one that no class
// handles ends at the frame without that walk.
TEST_F(CommandRouting, OnlyANotificationSomeClassHandlesWalksTheRoute)
{
    ShowTableView(NewDocument());
    const struct {
        const char* pszCase;
        UINT nCode;
        std::vector<std::string> events;
        LRESULT lResult;
    } cases[] = {{"handled by the view", CTestView::kHandledNotify, {"view notified"}, 1},
                 {"handled by no class", CTestView::kUnhandledNotify, {}, 0}};
    for (const auto& notification : cases) {
        SCOPED_TRACE(notification.pszCase);
        TestEvents().clear();
        NMHDR header = {nullptr, ID_TEST_ROUTE, notification.nCode};
        const CSentMessageCount asked(MainFrame().m_hWndMDIClient, WM_MDIGETACTIVE);
        const LRESULT lResult =
            MainFrame().SendMessage(WM_NOTIFY, ID_TEST_ROUTE, reinterpret_cast<LPARAM>(&header));
        EXPECT_EQ(notification.events, TestEvents());
        EXPECT_EQ(notification.lResult, lResult);
        EXPECT_EQ(notification.events.empty(), asked.Count() == 0) << asked.Count() << " questions to the client";
    }
}

TEST_F(CommandRouting, MenuItemsTakeTheirStateFromTheUpdateHandlersOfTheChain)
{
    struct Row {
        UINT nID;
        BOOL bWithTable;  // a table view is active
        BOOL bGreyed;
    } rows[] = {
        {ID_TEST_ROUTE, FALSE, FALSE},
        {ID_TEST_VIEWONLY, FALSE, TRUE},   // no view to handle it
        {ID_TEST_UNHANDLED, FALSE, TRUE},
        {ID_TEST_DISABLED, FALSE, TRUE},   // no view to handle it
        {ID_TEST_VIEWONLY, TRUE, FALSE},
        {ID_TEST_DISABLED, TRUE, TRUE},    // the view's update handler
        {ID_TEST_TABLEONLY, TRUE, TRUE},   // only in the menu
        {ID_TEST_ROUTE, TRUE, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nID << (row.bWithTable ? " with table" : ""));
        CTestDoc* pDoc = NewDocument();
        if (row.bWithTable)
            ShowTableView(pDoc);

        UINT nState = MenuStateAfterUpdate(MainFrame(), row.nID);

        EXPECT_EQ((nState & MF_GRAYED) != 0, row.bGreyed != FALSE);
        App().CloseAllDocuments(FALSE);
    }
}

TEST_F(CommandRouting, AnUpdateHandlerMayCheckTheItemOnTheMenuBarsMenuItself)
{
    EXPECT_FALSE(MenuStateAfterUpdate(MainFrame(), ID_TEST_TOGGLE) & MF_CHECKED);

    MainFrame().SendMessage(WM_COMMAND, ID_TEST_TOGGLE);
    EXPECT_TRUE(MenuStateAfterUpdate(MainFrame(), ID_TEST_TOGGLE) & MF_CHECKED);

    MainFrame().SendMessage(WM_COMMAND, ID_TEST_TOGGLE);
    EXPECT_FALSE(MenuStateAfterUpdate(MainFrame(), ID_TEST_TOGGLE) & MF_CHECKED);
}

TEST_F(CommandRouting, PasteIsEnabledWhileTheClipboardHoldsAPicture)
{
    CTestView* pView = ShowTableView(NewDocument());
    ASSERT_TRUE(pView->OpenClipboard());
    ::EmptyClipboard();
    ::CloseClipboard();
    CEnableRecorder empty;
    empty.m_nID = ID_EDIT_PASTE;
    empty.DoUpdate(&MainFrame(), TRUE);

    ASSERT_TRUE(pView->OpenClipboard());
    CClientDC screen(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 4, 4);
    ::SetClipboardData(CF_BITMAP, bitmap.Detach());
    ::CloseClipboard();
    CEnableRecorder picture;
    picture.m_nID = ID_EDIT_PASTE;
    picture.DoUpdate(&MainFrame(), TRUE);

    EXPECT_EQ(empty.m_bEnabled, FALSE);
    EXPECT_EQ(picture.m_bEnabled, TRUE);
}

TEST_F(CommandRouting, TheMainFramesAcceleratorsTurnKeysIntoCommands)
{
    CTestView* pView = ShowTableView(NewDocument());

    pView->PostMessage(WM_KEYDOWN, VK_F9, 0x00430001);
    PumpMessages();

    const std::vector<std::string> expected = {"accelerator"};
    EXPECT_EQ(TestEvents(), expected);
}

// The menu may be out of date, and the key of a command in no menu of the
// window bypasses it: the update handlers decide before either runs.
TEST_F(CommandRouting, AMenuOrAcceleratorCommandRunsOnlyWhileItsUpdateHandlerEnablesIt)
{
    struct Row {
        const char* pszCase;
        UINT nID;    // sent as a menu command, or
        UINT nKey;   // pressed in the view
        std::vector<std::string> expected;
    } rows[] = {
        {"disabled from the menu", ID_TEST_DISABLED, 0, {}},
        {"disabled by its key", 0, VK_DELETE, {}},
        {"no update handler, from the menu", ID_TEST_VIEWONLY, 0, {"view only"}},
        {"no update handler, by its key", 0, VK_F9, {"accelerator"}},
    };
    CTestView* pView = ShowTableView(NewDocument());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        TestEvents().clear();

        if (row.nKey != 0)
            pView->PostMessage(WM_KEYDOWN, row.nKey, 1);
        else
            MainFrame().SendMessage(WM_COMMAND, MAKEWPARAM(row.nID, 0));
        PumpMessages();

        EXPECT_EQ(TestEvents(), row.expected);
    }
}

// The tests' way of sending a command fails the test of a command that did
// not do what the test expects, and only then: a check after a command that
// never ran could not fail.
TEST_F(CommandRouting, ASentCommandThatDidNotDoWhatTheTestExpectsFailsTheTest)
{
    struct Row {
        const char* pszCase;
        UINT nID;
        bool bExpectedDisabled;
        const char* pszFailure;  // nullptr: as expected
    } rows[] = {
        {"handled along the route", ID_TEST_ROUTE, false, nullptr},
        {"handled by the view alone", ID_TEST_VIEWONLY, false, nullptr},
        {"disabled by its update handler", ID_TEST_DISABLED, false, "it is disabled: it did nothing"},
        {"handled by no window", ID_TEST_UNHANDLED, false, "no window on its route handles it"},
        {"disabled, as expected", ID_TEST_DISABLED, true, nullptr},
        {"expected disabled, but ran", ID_TEST_ROUTE, true, "command 40001: it ran"},
    };
    ShowTableView(NewDocument());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            if (row.bExpectedDisabled)
                SendDisabledCommand(MainFrame(), row.nID);
            else
                SendCommand(MainFrame(), row.nID);
        }
        if (row.pszFailure == nullptr) {
            EXPECT_EQ(0, failures.size());
        } else {
            ASSERT_EQ(1, failures.size());
            const std::string sMessage = failures.GetTestPartResult(0).message();
            EXPECT_NE(std::string::npos, sMessage.find(row.pszFailure)) << sMessage;
        }
    }
}

TEST_F(CommandRouting, TheStatusBarShowsThePromptOfTheHighlightedItem)
{
    HMENU hPopup = PopupWith(MainFrame().m_hWnd, ID_TEST_ROUTE);

    MainFrame().SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_TEST_ROUTE, MF_HILITE),
                            reinterpret_cast<LPARAM>(hPopup));
    EXPECT_EQ(WindowText(MainFrame().m_wndMessageBar), "Routes a command");

    MainFrame().SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(WindowText(MainFrame().m_wndMessageBar), "Ready");
}

TEST_F(CommandRouting, AControlsToolTipIsTheTipPartOfItsCommandsString)
{
    CTestBar bar;
    ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), &MainFrame(), 100));
    ::CreateWindowA("BUTTON", "Route", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, bar.m_hWnd,
                    reinterpret_cast<HMENU>(ID_TEST_ROUTE), nullptr, nullptr);
    TOOLINFO tool = {};
    tool.cbSize = sizeof(tool);
    ASSERT_EQ(bar.OnToolHitTest(CPoint(10, 10), &tool), ID_TEST_ROUTE);
    EXPECT_EQ(bar.OnToolHitTest(CPoint(200, 10), &tool), -1);

    NMTTDISPINFOA info = {};
    info.hdr = {nullptr, tool.uId, static_cast<UINT>(TTN_NEEDTEXTA)};
    info.uFlags = tool.uFlags;
    MainFrame().SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));

    EXPECT_STREQ(info.szText, "Route");
    bar.DestroyWindow();
}

TEST_F(CommandRouting, ABarsControlsAreUpdatedWhenTheApplicationIsIdle)
{
    CTestBar bar;
    ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), &MainFrame(), 100));
    HWND hWndViewOnly = ::CreateWindowA("BUTTON", "View only", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20,
                                        bar.m_hWnd, reinterpret_cast<HMENU>(ID_TEST_VIEWONLY), nullptr, nullptr);
    HWND hWndUnhandled = ::CreateWindowA("BUTTON", "Unhandled", WS_CHILD | WS_VISIBLE, 100, 0, 80, 20,
                                         bar.m_hWnd, reinterpret_cast<HMENU>(ID_TEST_UNHANDLED), nullptr, nullptr);
    ShowTableView(NewDocument());

    PumpMessages();

    EXPECT_TRUE(::IsWindowEnabled(hWndViewOnly));
    EXPECT_FALSE(::IsWindowEnabled(hWndUnhandled));

    App().CloseAllDocuments(FALSE);
    PumpMessages();
    EXPECT_FALSE(::IsWindowEnabled(hWndViewOnly)) << "no view handles it any more";
    bar.DestroyWindow();
}

// The idle update reaches the main frame's bars and everything in the active
// child frame; a child frame behind it still runs its delayed layout, but
// nothing inside it is sent the update.
TEST_F(CommandRouting, TheIdleUpdatePassesOverTheInsideOfTheFramesBehindTheActiveOne)
{
    CIdleUpdateCounter mainBar, behindInside, frontInside;
    ASSERT_TRUE(mainBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 30, 30), &MainFrame(), 100));
    CTestView* pBehind = ShowTableView(NewDocument());
    CTestView* pFront = ShowTableView(NewDocument());
    ASSERT_TRUE(behindInside.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 30, 30), pBehind, 101));
    ASSERT_TRUE(frontInside.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 30, 30), pFront, 101));
    PumpMessages();
    ASSERT_EQ(pFront->GetParentFrame(), MainFrame().MDIGetActive());
    CFrameWnd* pBehindFrame = pBehind->GetParentFrame();
    pBehind->MoveWindow(0, 0, 10, 10);
    pBehindFrame->DelayRecalcLayout();
    mainBar.m_nUpdates = behindInside.m_nUpdates = frontInside.m_nUpdates = 0;

    App().OnIdle(0);

    EXPECT_EQ(1, mainBar.m_nUpdates);
    EXPECT_EQ(1, frontInside.m_nUpdates);
    EXPECT_EQ(0, behindInside.m_nUpdates);
    CRect behindView, behindClient;
    pBehind->GetWindowRect(&behindView);
    pBehindFrame->GetClientRect(&behindClient);
    EXPECT_EQ(behindClient.Size(), behindView.Size()) << "the delayed layout of the frame behind ran";

    MainFrame().MDIActivate(pBehindFrame);
    EXPECT_EQ(pBehindFrame, MainFrame().MDIGetActive()) << "the active child read for the pass ends with it";
    App().OnIdle(0);
    EXPECT_EQ(1, behindInside.m_nUpdates) << "the frame that came forward is updated inside";

    App().CloseAllDocuments(FALSE);
    PumpMessages();
    mainBar.DestroyWindow();
}

// The idle pass the message loop runs when its queue is empty asks for the
// focus once, and whatever moves the focus while the pass runs (here an update that gives it to another window, which
// may hand it on, as the main window does) is seen
// by the pass's next question: between the framework's windows, whose
// focus messages it sees, and the system's plain edit boxes, whose focus
// it never keeps. Outside a pass the focus is asked each time.
TEST_F(CommandRouting, AnIdlePassSeesTheFocusWhereverItMoves)
{
    CIdleStepBar bar;
    ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 30), &MainFrame(), 100));
    CWnd framedA, framedB;
    ASSERT_TRUE(framedA.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &bar, 101));
    ASSERT_TRUE(framedB.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(100, 0, 180, 20), &bar, 102));
    const HWND hPlainA = ::CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 200, 0, 80, 20, bar.m_hWnd,
                                         reinterpret_cast<HMENU>(103), nullptr, nullptr);
    const HWND hPlainB = ::CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 300, 0, 80, 20, bar.m_hWnd,
                                         reinterpret_cast<HMENU>(104), nullptr, nullptr);
    MainFrame().SetForegroundWindow();
    const struct {
        const char* lpszName;
        HWND hFrom;
        HWND hTo;
    } kMoves[] = {
        {"framework window to framework window", framedA.m_hWnd, framedB.m_hWnd},
        {"framework window to plain edit box", framedA.m_hWnd, hPlainA},
        {"plain edit box to framework window", hPlainA, framedB.m_hWnd},
        {"plain edit box to plain edit box", hPlainA, hPlainB},
        {"framework window to the main window", framedB.m_hWnd, MainFrame().m_hWnd},
    };
    for (const auto& move : kMoves) {
        SCOPED_TRACE(move.lpszName);
        ::SetFocus(move.hFrom);
        ASSERT_EQ(move.hFrom, ::GetFocus());
        HWND hSeenFirst = nullptr, hSeenAgain = nullptr, hSeenAfterTheMove = nullptr, hFocusAfterTheMove = nullptr;
        bar.m_step = [&] {
            hSeenFirst = AfxIdleFocus();
            hSeenAgain = AfxIdleFocus();
            ::SetFocus(move.hTo);
            hFocusAfterTheMove = ::GetFocus();
            hSeenAfterTheMove = AfxIdleFocus();
        };
        PumpMessages();
        bar.m_step = nullptr;
        EXPECT_EQ(move.hFrom, hSeenFirst);
        EXPECT_EQ(move.hFrom, hSeenAgain);
        EXPECT_NE(move.hFrom, hFocusAfterTheMove);
        EXPECT_EQ(hFocusAfterTheMove, hSeenAfterTheMove);
        ::SetFocus(move.hFrom);
        EXPECT_EQ(move.hFrom, AfxIdleFocus()) << "outside the pass";
    }
    ::DestroyWindow(hPlainA);
    ::DestroyWindow(hPlainB);
    framedA.DestroyWindow();
    framedB.DestroyWindow();
    bar.DestroyWindow();
}

// The focus known between passes, from one question or from the
// WM_SETFOCUS of a framework's window, is given up as the focus leaves that
// window: for a plain edit box, with the window destroyed, and from a
// window the framework has let go of, whose loss of the focus it no longer
// sees.
TEST_F(CommandRouting, TheFocusKnownBetweenPassesFollowsItWhereverItMoves)
{
    CWnd framed, doomed, letGo;
    ASSERT_TRUE(framed.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &MainFrame(), 101));
    ASSERT_TRUE(doomed.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(100, 0, 180, 20), &MainFrame(), 102));
    const HWND hPlain = ::CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 200, 0, 80, 20, MainFrame().m_hWnd,
                                        reinterpret_cast<HMENU>(103), nullptr, nullptr);
    const HWND hSubclassed = ::CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 300, 0, 80, 20,
                                             MainFrame().m_hWnd, reinterpret_cast<HMENU>(104), nullptr, nullptr);
    ASSERT_TRUE(letGo.SubclassWindow(hSubclassed));
    MainFrame().SetForegroundWindow();
    PumpMessages();

    ::SetFocus(framed.m_hWnd);
    PumpMessages();
    EXPECT_EQ(framed.m_hWnd, AfxIdleFocus());
    ::SetFocus(hPlain);
    EXPECT_EQ(hPlain, AfxIdleFocus()) << "to a plain edit box";

    ::SetFocus(doomed.m_hWnd);
    EXPECT_EQ(doomed.m_hWnd, AfxIdleFocus());
    doomed.DestroyWindow();
    EXPECT_EQ(::GetFocus(), AfxIdleFocus()) << "the window destroyed";

    ::SetFocus(hSubclassed);
    EXPECT_EQ(hSubclassed, AfxIdleFocus());
    letGo.UnsubclassWindow();
    ::SetFocus(hPlain);
    EXPECT_EQ(hPlain, AfxIdleFocus()) << "from a window let go of";

    ::DestroyWindow(hPlain);
    ::DestroyWindow(hSubclassed);
    framed.DestroyWindow();
}
