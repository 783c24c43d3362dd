// Tests of the control bars on a real MDI frame under Xvfb: the layout of
// the frame's edges, the View menu's bar toggles, the idle update of bar
// items, the status bar's prompts and key indicators, toolbar resources and
// the help context of a toolbar button.
//
// Not tested yet: tool tips of toolbar buttons.

#include "BarTestResources.h"
#include "CBarTestFrame.h"
#include "CSentMessageCount.h"
#include "TestSupport.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the window's rectangle in its parent's client coordinates, so the rectangles of different
// bars can be compared with each other and with the frame's client area. GetWindowRect answers in
// screen coordinates. The window must have a parent.
CRect RectInParent(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    wnd.GetParent()->ScreenToClient(&rect);
    return rect;
}

// Used in trace texts, so a failed layout check prints every rectangle involved, for example
// "(0,0)-(640,28)".
std::string RectText(const CRect& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

// What the status control shows in a pane (not what the bar object keeps).
std::string ShownPaneText(CStatusBar& bar, int nIndex)
{
    // SB_GETTEXT carries no buffer size, so a pane text read here must fit 256 characters with its
    // terminator. The zeroed buffer reads as an empty string for a pane without text.
    char szText[256] = {};
    bar.SendMessage(SB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(szText));
    return szText;
}

// The system keeps these style bits in step with the scroll bars it shows, so the test is for
// either bar at this moment.
bool HasScrollBar(HWND hWnd)
{
    return (::GetWindowLongPtr(hWnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0;
}

void SetToggleKey(BYTE nVirtKey, BOOL bOn)
{
    // The array covers every virtual key and is written back whole, so the present states are read
    // first and one entry is changed.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // The low bit of a key's state is its toggle and the high bit means held down. Writing 1 or 0
    // therefore sets the toggle and leaves the key up.
    keys[nVirtKey] = bOn ? 1 : 0;
    ::SetKeyboardState(keys);
}

}  // namespace

class ControlBarTest : public ::testing::Test {
protected:
    // The application object comes first because TearDown uses it even when an ASSERT stops SetUp:
    // gtest then skips the test's body but still tears down.
    void SetUp() override
    {
        m_pApp = std::make_unique<CWinApp>("Bar Test");
        // A writable array, since the parameter takes no string literal; being static, it also
        // outlives this function.
        static char szNoArguments[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL));
        m_pFrame = new CBarTestFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_BARFRAME));
        // TearDown reaches the frame only through this pointer, so it is set as soon as the frame
        // has loaded.
        m_pApp->m_pMainWnd = m_pFrame;
        Resize(640, 480);
        m_pFrame->ShowWindow(SW_SHOW);
        PumpMessages();
    }

    void TearDown() override
    {
        // The pointer is null when SetUp stopped before it set the main window.
        if (m_pApp->m_pMainWnd != nullptr)
            m_pApp->m_pMainWnd->DestroyWindow();
        // What the destruction leaves in the queue is dispatched while the application object
        // still exists; the application goes last.
        PumpMessages(FALSE);
        m_pApp.reset();
    }

    // Sets the outer size of the window, not its client area, and moves it to the origin. WM_SIZE
    // is handled before SetWindowPos returns, so the caller can read the new layout at once.
    void Resize(int cx, int cy)
    {
        m_pFrame->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    CRect FrameClient()
    {
        CRect rect;
        m_pFrame->GetClientRect(&rect);
        return rect;
    }

    CRect MDIClientRect()
    {
        // FromHandle may return a temporary object, so it is used within this expression and not
        // kept.
        return RectInParent(*CWnd::FromHandle(m_pFrame->m_hWndMDIClient));
    }

    // The check mark of a View-menu item after the menu's update.
    BOOL IsChecked(UINT nID)
    {
        CMenu* pView = m_pFrame->GetMenu()->GetSubMenu(0);
        // Opening the popup is what runs the update handlers. Without this message the state read
        // below would be the one from the last opening.
        m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pView->m_hMenu), 0);
        // The id must be in this first popup: GetMenuState returns -1 for an unknown id, which has
        // every bit set and would read as checked.
        return (pView->GetMenuState(nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    std::unique_ptr<CWinApp> m_pApp;
    // Not deleted by the fixture: a frame window deletes its object when the window is destroyed,
    // so the pointer dangles after DestroyWindow.
    CBarTestFrame* m_pFrame = nullptr;
};

// String ids come in blocks of sixteen, and the linker keeps only one
// block of an id: the test's texts must not share a block with the
// program's string table, which the test links too.
TEST_F(ControlBarTest, TheFramesTextsAndTheProgramsTextsBothLoad)
{
    CString sCaption;
    m_pFrame->GetWindowText(sCaption);
    EXPECT_STREQ("Bar Frame", sCaption);
    CString sProgramText;
    EXPECT_TRUE(sProgramText.LoadString(IDS_TPL_LAB_ISO140_8_REDUCT_IMPACT));
    EXPECT_STREQ("ReducImpact_SPL_ISO140_8.xls", sProgramText);
}

TEST_F(ControlBarTest, BarsTakeTheirEdgesAndTheMDIClientTheRestAtEverySize)
{
    // The first row is the size SetUp has already given. The next ones grow both sides, shrink
    // both, and end with a wide, low frame.
    struct Row {
        int cx;
        int cy;
    } rows[] = {{640, 480}, {900, 700}, {320, 240}, {1000, 300}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.cx) + "x" + std::to_string(row.cy));
        Resize(row.cx, row.cy);
        CRect rectClient = FrameClient();
        CRect rectToolBar = RectInParent(m_pFrame->m_wndToolBar);
        CRect rectStatus = RectInParent(m_pFrame->m_wndStatusBar);
        CRect rectDialogBar = RectInParent(m_pFrame->m_wndDialogBar);
        CRect rectMDI = MDIClientRect();
        SCOPED_TRACE("toolbar " + RectText(rectToolBar) + " status " + RectText(rectStatus) + " dialog bar " +
                     RectText(rectDialogBar) + " client " + RectText(rectMDI));

        // The toolbar's own bottom stands in the expected value, so this pins only the left, top
        // and right edges. The height is checked on its own against the buttons.
        EXPECT_EQ(rectToolBar, CRect(0, 0, rectClient.right, rectToolBar.bottom));
        EXPECT_GE(rectToolBar.Height(), m_pFrame->m_wndToolBar.GetButtonSize().cy);
        EXPECT_EQ(rectStatus, CRect(0, rectStatus.top, rectClient.right, rectClient.bottom));
        EXPECT_GT(rectStatus.Height(), 0);
        EXPECT_EQ(rectDialogBar, CRect(0, rectToolBar.bottom, rectDialogBar.right, rectStatus.top));
        EXPECT_GT(rectDialogBar.Width(), 0);
        // The client must fill what is left with no gap or overlap. For example, in a client area
        // of 640 by 400 with a toolbar 28 high, a status bar 20 high and a dialog bar 100 wide, it
        // is (100,28)-(640,380).
        EXPECT_EQ(rectMDI, CRect(rectDialogBar.right, rectToolBar.bottom, rectClient.right, rectStatus.top));
    }
}

// An overlapped frame gets its first WM_SIZE when it first shows. Made and
// laid out hidden, it shows with its bars where they are; a change of size
// lays it out, a change back to a size laid out before as well.
TEST_F(ControlBarTest, AFrameShowsWithoutAnotherLayoutAndIsLaidOutAtEveryNewSize)
{
    // A second frame beside the fixture's. It is not the main window, so TearDown does not destroy
    // it and the test does so itself.
    auto* pFrame = new CBarTestFrame;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_BARFRAME));
    CRect rectMade;
    pFrame->GetClientRect(&rectMade);
    const CRect rectStatusMade = RectInParent(pFrame->m_wndStatusBar);
    // The frame's layouts, counted by the WM_SIZEPARENT its status bar gets.
    auto CountLayouts = [pFrame](const std::function<void()>& step) {
        // The counter is made anew for each step, so every count starts at zero and covers that
        // step alone.
        CSentMessageCount layouts(pFrame->m_wndStatusBar.m_hWnd, WM_SIZEPARENT);
        step();
        return layouts.Count();
    };
    const int nLayoutsAtShow = CountLayouts([pFrame] { pFrame->ShowWindow(SW_SHOW); });
    const CRect rectStatusShown = RectInParent(pFrame->m_wndStatusBar);
    CRect rectWindow;
    // Read after the frame is shown, so the second row restores exactly that size: a window of 640
    // by 480 goes to 580 by 440 and back.
    pFrame->GetWindowRect(&rectWindow);
    struct Row {
        const char* pszStep;
        int cx;
        int cy;
    } rows[] = {{"smaller", rectWindow.Width() - 60, rectWindow.Height() - 40},
                {"back to the size it showed at", rectWindow.Width(), rectWindow.Height()}};
    // The results are kept until the frame is destroyed and compared afterwards. Entry i of each
    // vector belongs to rows[i].
    std::vector<int> arrLayouts;
    std::vector<CRect> arrStatus, arrClient;
    for (const Row& row : rows) {
        arrLayouts.push_back(CountLayouts([pFrame, &row] {
            pFrame->SetWindowPos(nullptr, 0, 0, row.cx, row.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }));
        arrStatus.push_back(RectInParent(pFrame->m_wndStatusBar));
        CRect rectClient;
        pFrame->GetClientRect(&rectClient);
        arrClient.push_back(rectClient);
    }
    pFrame->DestroyWindow();
    PumpMessages(FALSE);

    EXPECT_EQ(nLayoutsAtShow, 0);
    EXPECT_EQ(rectStatusShown, rectStatusMade);
    EXPECT_EQ(rectStatusShown.bottom, rectMade.bottom);
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].pszStep);
        // At least one layout is required, not exactly one: how many a change of size causes is
        // left open.
        EXPECT_GT(arrLayouts[i], 0);
        EXPECT_EQ(arrStatus[i].bottom, arrClient[i].bottom);
        EXPECT_EQ(arrStatus[i].right, arrClient[i].right);
    }
}

// With no child beyond it the client shows no scroll bars, from the
// frame's first paint on: not only once its own recalculation, which waits
// for the message loop, has taken them away.
TEST_F(ControlBarTest, TheMDIClientShowsNoScrollBarsFromItsFirstPaintWithoutChildren)
{
    auto* pFrame = new CBarTestFrame;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_BARFRAME));
    pFrame->ShowWindow(SW_SHOW);
    // Read straight after ShowWindow, before any message is pumped, so the client's own
    // recalculation cannot have run yet.
    const bool bBarsAtShow = HasScrollBar(pFrame->m_hWndMDIClient);
    pFrame->UpdateWindow();
    // Lets the posted recalculation run, so the second reading shows that it does not bring the
    // scroll bars back.
    PumpMessages();
    const bool bBarsAfterItsRecalculation = HasScrollBar(pFrame->m_hWndMDIClient);
    pFrame->DestroyWindow();
    PumpMessages(FALSE);

    EXPECT_FALSE(bBarsAtShow);
    EXPECT_FALSE(bBarsAfterItsRecalculation);
}

TEST_F(ControlBarTest, BarTogglesHideAndShowTheirBarsWithTheirCheckMarks)
{
    struct Row {
        const char* pszName;
        UINT nID;
    } rows[] = {
        {"toolbar", ID_VIEW_TOOLBAR}, {"status bar", ID_VIEW_STATUS_BAR}, {"dialog bar", ID_BAR_VIEW_DIALOGBAR}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        // The id of the toggle command is also the child window id of its bar, so one value finds
        // the bar, sends the command and reads the check mark.
        CControlBar* pBar = m_pFrame->GetControlBar(row.nID);
        ASSERT_NE(pBar, nullptr);
        const CRect rectShown = MDIClientRect();
        EXPECT_TRUE(IsChecked(row.nID));

        SendCommand(*m_pFrame, row.nID);
        EXPECT_FALSE(pBar->IsWindowVisible());
        EXPECT_FALSE(IsChecked(row.nID));
        CRect rectHidden = MDIClientRect();
        // The area is compared because each bar frees a different edge: the toolbar the top, the
        // status bar the bottom, the dialog bar the left.
        EXPECT_GT(rectHidden.Width() * rectHidden.Height(), rectShown.Width() * rectShown.Height());

        SendCommand(*m_pFrame, row.nID);
        EXPECT_TRUE(pBar->IsWindowVisible());
        EXPECT_TRUE(IsChecked(row.nID));
        // The second toggle must restore the exact layout, which also gives the next row a frame
        // with all three bars shown.
        EXPECT_EQ(MDIClientRect(), rectShown);
    }
}

TEST_F(ControlBarTest, TogglesReachTheMainFramesBarsWhileAChildWindowIsActive)
{
    auto* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                               m_pFrame));
    m_pFrame->MDIActivate(pChild);
    // The test rests on this: a command is offered to the active child frame first, which has no
    // status bar, and must still go on to the main frame.
    ASSERT_EQ(m_pFrame->MDIGetActive(), pChild);
    EXPECT_TRUE(IsChecked(ID_VIEW_STATUS_BAR));

    SendCommand(*m_pFrame, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(m_pFrame->m_wndStatusBar.IsWindowVisible());
    EXPECT_FALSE(IsChecked(ID_VIEW_STATUS_BAR));
}

TEST_F(ControlBarTest, DelayedHideWaitsForTheIdleLayout)
{
    // The last argument asks for the delay. Until the idle layout, IsVisible gives the state the
    // bar is to have and IsWindowVisible the state of the window on screen.
    m_pFrame->ShowControlBar(&m_pFrame->m_wndStatusBar, FALSE, TRUE);
    EXPECT_TRUE(m_pFrame->m_wndStatusBar.IsWindowVisible());
    EXPECT_FALSE(m_pFrame->m_wndStatusBar.IsVisible());

    PumpMessages();
    EXPECT_FALSE(m_pFrame->m_wndStatusBar.IsWindowVisible());
    EXPECT_EQ(MDIClientRect().bottom, FrameClient().bottom);
}

TEST_F(ControlBarTest, GetControlBarFindsTheFirstBarOfAnId)
{
    // Created without an id, this bar takes the default toolbar id, so two bars of the frame now
    // share AFX_IDW_TOOLBAR.
    CToolBar secondToolBar;
    ASSERT_TRUE(secondToolBar.CreateEx(m_pFrame));
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_TOOLBAR), &m_pFrame->m_wndToolBar);
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_STATUS_BAR), &m_pFrame->m_wndStatusBar);
    EXPECT_EQ(m_pFrame->GetControlBar(ID_BAR_VIEW_DIALOGBAR), &m_pFrame->m_wndDialogBar);
    EXPECT_EQ(m_pFrame->GetControlBar(ID_BAR_HANDLED), nullptr);

    // Once the first bar's window is gone, the same id must lead to the second bar and not to the
    // destroyed one.
    m_pFrame->m_wndToolBar.DestroyWindow();
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_TOOLBAR), &secondToolBar);
}

TEST_F(ControlBarTest, ToolbarButtonsTakeTheStateOfTheirCommandsAtIdle)
{
    CToolBar& toolBar = m_pFrame->m_wndToolBar;
    // The order of the last two rows matters: the button is checked in one and must lose its check
    // in the next. The unhandled command stays disabled whatever m_bChecked says.
    struct Row {
        UINT nID;
        BOOL bChecked;
        UINT nExpected;
    } rows[] = {
        {ID_BAR_HANDLED, TRUE, TBSTATE_ENABLED},
        {ID_BAR_UNHANDLED, TRUE, 0},
        {ID_BAR_CHECKED, TRUE, TBSTATE_ENABLED | TBSTATE_CHECKED},
        {ID_BAR_CHECKED, FALSE, TBSTATE_ENABLED},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.nID) + (row.bChecked ? " checked" : ""));
        m_pFrame->m_bChecked = row.bChecked;
        PumpMessages();
        int nIndex = toolBar.CommandToIndex(row.nID);
        ASSERT_GE(nIndex, 0);
        // Masked to the two bits under test, as a button's state can hold others, such as the one
        // that wraps a row.
        EXPECT_EQ(toolBar.GetButtonState(nIndex) & (TBSTATE_ENABLED | TBSTATE_CHECKED), row.nExpected);
    }
}

TEST_F(ControlBarTest, ToolbarButtonSendsItsCommandToTheFrame)
{
    CToolBar& toolBar = m_pFrame->m_wndToolBar;
    CRect rectButton;
    toolBar.GetItemRect(toolBar.CommandToIndex(ID_BAR_HANDLED), &rectButton);
    // GetItemRect answers in the toolbar's client coordinates, which mouse messages use too. Press
    // and release share one point because a button sends its command only when released over
    // itself.
    LPARAM lPoint = MAKELPARAM(rectButton.CenterPoint().x, rectButton.CenterPoint().y);
    toolBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    toolBar.SendMessage(WM_LBUTTONUP, 0, lPoint);
    PumpMessages();
    EXPECT_EQ(m_pFrame->m_nHandledCount, 1);
}

TEST_F(ControlBarTest, DialogBarButtonsRunTheFramesCommandsAndGreyWithoutAHandler)
{
    CWnd* pHandled = m_pFrame->m_wndDialogBar.GetDlgItem(ID_BAR_HANDLED);
    CWnd* pUnhandled = m_pFrame->m_wndDialogBar.GetDlgItem(ID_BAR_UNHANDLED);
    ASSERT_NE(pHandled, nullptr);
    ASSERT_NE(pUnhandled, nullptr);
    // The idle pass in SetUp has already set both buttons, so nothing is pumped here first.
    EXPECT_TRUE(pHandled->IsWindowEnabled());
    EXPECT_FALSE(pUnhandled->IsWindowEnabled());

    pHandled->SendMessage(BM_CLICK);
    PumpMessages();
    EXPECT_EQ(m_pFrame->m_nHandledCount, 1);
}

TEST_F(ControlBarTest, DialogBarExchangesDataBothWaysAndRefusesACountOutOfRange)
{
    CBarTestDialogBar& dialogBar = m_pFrame->m_wndDialogBar;
    // The literal is split because a hex escape takes in every hex digit that follows, and a, d
    // and e are all hex digits. Unsplit, it would be one number too large for a char.
    const char* const kName = "Fa\xE7" "ade";  // Windows-1252
    dialogBar.m_sName = kName;
    dialogBar.m_nCount = 42;
    // FALSE carries the members into the controls; TRUE, further down, carries the controls'
    // contents back into the members.
    ASSERT_TRUE(dialogBar.UpdateData(FALSE));
    CString sText;
    dialogBar.GetDlgItemText(IDC_BAR_EDIT, sText);
    EXPECT_EQ(std::string(sText), kName);
    EXPECT_EQ(dialogBar.GetDlgItemInt(IDC_BAR_COUNT), 42u);

    dialogBar.SetDlgItemText(IDC_BAR_EDIT, "Wall");
    dialogBar.SetDlgItemText(IDC_BAR_COUNT, "7");
    ASSERT_TRUE(dialogBar.UpdateData(TRUE));
    EXPECT_EQ(std::string(dialogBar.m_sName), "Wall");
    EXPECT_EQ(dialogBar.m_nCount, 7);

    // Takes the place of the real message box, which would otherwise wait for a user. 100 is one
    // above the upper limit, and the text must name that limit, 99.
    CMessageBoxRecorder boxes;
    dialogBar.SetDlgItemText(IDC_BAR_COUNT, "100");
    EXPECT_FALSE(dialogBar.UpdateData(TRUE));
    ASSERT_EQ(boxes.m_boxes.size(), 1u);
    EXPECT_NE(boxes.m_boxes[0].sText.find("99"), std::string::npos) << boxes.m_boxes[0].sText;
}

TEST_F(ControlBarTest, ToggleOfADestroyedBarDoesNothingAndShowsNoCheck)
{
    // Only the window goes. The dialog bar object is still a member of the frame, so the lookup by
    // id must not return it.
    m_pFrame->m_wndDialogBar.DestroyWindow();
    // Sent bare: no window takes the toggle of a bar that is gone.
    m_pFrame->SendMessage(WM_COMMAND, ID_BAR_VIEW_DIALOGBAR);
    EXPECT_FALSE(IsChecked(ID_BAR_VIEW_DIALOGBAR));
    EXPECT_EQ(m_pFrame->GetControlBar(ID_BAR_VIEW_DIALOGBAR), nullptr);
}

TEST_F(ControlBarTest, StatusBarShowsReadyAndTheMenuPrompts)
{
    CStatusBar& statusBar = m_pFrame->m_wndStatusBar;
    EXPECT_EQ(ShownPaneText(statusBar, 0), "Ready");

    HMENU hMenu = m_pFrame->GetMenu()->GetSubMenu(1)->m_hMenu;
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_BAR_HANDLED, MF_HILITE), reinterpret_cast<LPARAM>(hMenu));
    EXPECT_EQ(ShownPaneText(statusBar, 0), "Runs the handled command");
    EXPECT_EQ(std::string(statusBar.GetPaneText(0)), "Runs the handled command");

    // Flags of 0xFFFF with a null menu handle are how the system reports that the menu has closed,
    // which brings the idle prompt back.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(ShownPaneText(statusBar, 0), "Ready");
}

TEST_F(ControlBarTest, ToolbarButtonUnderTheMouseShowsItsPromptUntilTheMouseLeaves)
{
    CToolBar& toolBar = m_pFrame->m_wndToolBar;
    CStatusBar& statusBar = m_pFrame->m_wndStatusBar;
    CRect rectButton;
    toolBar.GetItemRect(toolBar.CommandToIndex(ID_BAR_HANDLED), &rectButton);
    CRect rectSeparator;
    // The frame's toolbar has a separator directly after the handled button, as the "compiler
    // layout" row of the toolbar resource test lists it.
    toolBar.GetItemRect(toolBar.CommandToIndex(ID_BAR_HANDLED) + 1, &rectSeparator);

    toolBar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rectButton.CenterPoint().x, rectButton.CenterPoint().y));
    EXPECT_EQ(ShownPaneText(statusBar, 0), "Runs the handled command");
    toolBar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rectSeparator.CenterPoint().x, rectSeparator.CenterPoint().y));
    EXPECT_EQ(ShownPaneText(statusBar, 0), "Ready");
    // The mouse goes back to the button first, so that leaving the toolbar has a prompt to remove.
    toolBar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rectButton.CenterPoint().x, rectButton.CenterPoint().y));
    toolBar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(ShownPaneText(statusBar, 0), "Ready");
}

TEST_F(ControlBarTest, InHelpModeAToolbarButtonStandsForItsCommand)
{
    CToolBar& toolBar = m_pFrame->m_wndToolBar;
    int nButton = toolBar.CommandToIndex(ID_BAR_HANDLED);
    CRect rectButton;
    toolBar.GetItemRect(nButton, &rectButton);
    CRect rectSeparator;
    toolBar.GetItemRect(nButton + 1, &rectSeparator);
    auto HelpAt = [&toolBar](CPoint point) {
        return static_cast<DWORD>(toolBar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(point.x, point.y)));
    };

    // A command's help context is its id added to HID_BASE_COMMAND. A separator has no command and
    // answers 0, meaning no context.
    EXPECT_EQ(HelpAt(rectButton.CenterPoint()), HID_BASE_COMMAND + ID_BAR_HANDLED);
    EXPECT_EQ(HelpAt(rectSeparator.CenterPoint()), 0u);
}

TEST_F(ControlBarTest, KeyIndicatorsShowWhileTheirKeyIsToggledOn)
{
    struct Row {
        BYTE nVirtKey;
        UINT nID;
        const char* pszText;
    } rows[] = {
        {VK_CAPITAL, ID_INDICATOR_CAPS, "CAP"},
        {VK_NUMLOCK, ID_INDICATOR_NUM, "NUM"},
        {VK_SCROLL, ID_INDICATOR_SCRL, "SCRL"},
    };
    CStatusBar& statusBar = m_pFrame->m_wndStatusBar;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszText);
        int nIndex = statusBar.CommandToIndex(row.nID);
        // Index 0 is the message pane and -1 means not found, so an indicator must lie above 0.
        ASSERT_GT(nIndex, 0);
        SetToggleKey(row.nVirtKey, TRUE);
        // The indicators follow their keys in the idle update, so each change of a key needs a
        // pump before the pane is read.
        PumpMessages();
        EXPECT_EQ(ShownPaneText(statusBar, nIndex), row.pszText);

        SetToggleKey(row.nVirtKey, FALSE);
        PumpMessages();
        EXPECT_EQ(ShownPaneText(statusBar, nIndex), "");
        // With the key off, the control shows nothing but the bar object keeps the text, ready for
        // the next time the key is on. This is why both are read.
        EXPECT_EQ(std::string(statusBar.GetPaneText(nIndex)), row.pszText);
    }
}

TEST_F(ControlBarTest, IndicatorPanesAreAsWideAsTheirTextAndTheMessagePaneTakesTheRest)
{
    CStatusBar& statusBar = m_pFrame->m_wndStatusBar;
    CRect rectClient;
    statusBar.GetClientRect(&rectClient);
    CRect rectMessage;
    statusBar.GetItemRect(0, &rectMessage);
    CRect rectCaps;
    statusBar.GetItemRect(1, &rectCaps);
    CRect rectScroll;
    statusBar.GetItemRect(3, &rectScroll);
    EXPECT_GT(rectMessage.Width(), rectClient.Width() / 2);
    EXPECT_GT(rectCaps.Width(), 0);
    EXPECT_LT(rectCaps.Width(), rectClient.Width() / 4);
    // A difference of up to two pixels is allowed between the last pane and the edge of the bar.
    EXPECT_NEAR(rectScroll.right, rectClient.right, 2);
}

TEST(StatusBar, SetIndicatorsFailsForAnIdWithoutText)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                nullptr, nullptr));
    CStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(&parent));
    // The middle id has no text in the string table. The call reports failure, yet all three panes
    // exist and the one after the failing id still gets its text.
    const UINT ids[] = {ID_SEPARATOR, ID_BAR_UNHANDLED, ID_INDICATOR_NUM};
    EXPECT_FALSE(statusBar.SetIndicators(ids, _countof(ids)));
    EXPECT_EQ(statusBar.GetCount(), 3);
    EXPECT_EQ(std::string(statusBar.GetPaneText(2)), "NUM");
    parent.DestroyWindow();
}

TEST(ToolBar, LoadsBothResourceLayoutsAndRefusesBadOnes)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                nullptr, nullptr));
    struct Row {
        const char* pszName;
        UINT nIDResource;
        BOOL bLoads;
        std::vector<UINT> ids;
    } rows[] = {
        {"compiler layout", IDR_BARFRAME, TRUE, {ID_BAR_HANDLED, ID_SEPARATOR, ID_BAR_UNHANDLED, ID_BAR_CHECKED}},
        {"classic layout", IDR_BAR_CLASSIC, TRUE, {ID_BAR_CHECKED, ID_SEPARATOR, ID_BAR_HANDLED}},
        {"no bitmap", IDR_BAR_NOBITMAP, FALSE, {}},
        {"wrong length", IDR_BAR_MALFORMED, FALSE, {}},
        {"missing", IDR_BAR_MISSING, FALSE, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        // A new toolbar for each row, so a refused resource cannot appear to pass or fail because
        // of buttons from the row before.
        CToolBar toolBar;
        ASSERT_TRUE(toolBar.CreateEx(&parent));
        EXPECT_EQ(toolBar.LoadToolBar(row.nIDResource), row.bLoads);
        if (!row.bLoads)
            continue;
        // Fatal on a mismatch, because the loop below uses the expected count to index the
        // toolbar's buttons.
        ASSERT_EQ(toolBar.GetCount(), static_cast<int>(row.ids.size()));
        for (size_t i = 0; i < row.ids.size(); ++i)
            EXPECT_EQ(toolBar.GetItemID(static_cast<int>(i)), row.ids[i]) << "button " << i;
        // The usual MFC size for images of 16 by 15: 7 pixels are added in each direction.
        EXPECT_EQ(toolBar.GetButtonSize(), CSize(23, 22));
    }
    parent.DestroyWindow();
}

namespace {

// Records the panes the control asks it to draw.
class CDrawingStatusBar : public CStatusBar {
public:
    // Draws nothing; for a status bar, itemID is the index of the pane to draw.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override { m_drawnPanes.push_back(lpDrawItemStruct->itemID); }
    std::vector<UINT> m_drawnPanes;
};

}  // namespace

TEST_F(ControlBarTest, StatusBarShowsAMarkedPaneAtTheNextUpdateAndDrawsOwnerDrawnPanes)
{
    CStatusBar& statusBar = m_pFrame->m_wndStatusBar;
    // FALSE keeps the new text in the bar object and only marks the pane, so the control goes on
    // showing the old text until UpdateAllPanes is asked for texts.
    statusBar.SetPaneText(0, "shown later", FALSE);
    EXPECT_NE(ShownPaneText(statusBar, 0), "shown later");
    statusBar.UpdateAllPanes(FALSE, TRUE);
    EXPECT_EQ(ShownPaneText(statusBar, 0), "shown later");

    CDrawingStatusBar drawingBar;
    const UINT kPanes[] = {ID_SEPARATOR, ID_SEPARATOR};
    // Given an id of its own, since the default is the one the frame's status bar already has.
    ASSERT_TRUE(drawingBar.Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0x7100));
    ASSERT_TRUE(drawingBar.SetIndicators(kPanes, 2));
    // Pane 1 becomes owner-drawn with a width of 50, while pane 0 stays an ordinary one that the
    // control draws itself.
    drawingBar.SetPaneInfo(1, ID_SEPARATOR, SBPS_OWNERDRAW, 50);
    // The new bar gets its place in the frame here, so that the redraw below has an area to paint.
    // RDW_UPDATENOW makes that paint happen before the call returns.
    m_pFrame->RecalcLayout();
    drawingBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Only the owner-drawn pane comes here (each paint asks once).
    ASSERT_FALSE(drawingBar.m_drawnPanes.empty());
    // The count of entries equal to 1 must match the length of the list, so a single request for
    // pane 0 would fail the test.
    EXPECT_EQ(std::count(drawingBar.m_drawnPanes.begin(), drawingBar.m_drawnPanes.end(), 1u),
              static_cast<std::ptrdiff_t>(drawingBar.m_drawnPanes.size()));
}
