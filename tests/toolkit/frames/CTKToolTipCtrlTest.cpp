// Tests of the toolkit's tip control on a window with tools, the cursor
// pinned where the test puts it and the timers sent as messages: the short
// and the extended text with the triangle, the tip above its tool near the
// bottom of the screen, the display time, the owner's text on request, and
// the tool found through a child window.

#include "toolkit/frames/CTKToolTipCtrl.h"

#include "tests/toolkit/skins/CTKTestSystem.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const UINT_PTR kToolID = 7;
const UINT_PTR kCallbackID = 8;

// A parent that gives the text of its callback tools.
class CTipOwnerWnd : public CFrameWnd {
protected:
    // The text is copied into the notification's own buffer, so no string has to outlive the call.
    // The buffer holds 80 characters, which a longer text would overrun.
    afx_msg void OnNeedText(NMHDR* pNotify, LRESULT* pResult)
    {
        NMTTDISPINFO* pInfo = reinterpret_cast<NMTTDISPINFO*>(pNotify);
        lstrcpy(pInfo->szText, "From the owner");
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTipOwnerWnd, CFrameWnd)
    ON_NOTIFY(TTN_NEEDTEXT, 0, OnNeedText)  // tip notifications come with id 0
END_MESSAGE_MAP()

class ToolTipCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pApp = std::make_unique<CWinApp>("Tip Test");
        // MFC keeps this pointer as the application's command line, hence a static, writable
        // buffer.
        static char szNoArguments[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL));
        // CFrameWnd deletes itself once its window is destroyed, so the frame is made with new,
        // and DestroyWindow in TearDown also frees it.
        m_pOwner = new CTipOwnerWnd;
        ASSERT_TRUE(m_pOwner->Create(nullptr, "Tips", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 400)));
        ASSERT_TRUE(m_child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(200, 150, 300, 250), m_pOwner, 1234));
        ASSERT_TRUE(m_tip.Create(m_pOwner));
        // The child's two tools cover diagonal quarters of its 100 by 100 area, so a point such as
        // (80, 10) lies in neither. The owner's tool ends at (60, 40), clear of the child, which
        // starts at (200, 150).
        m_tip.AddTool(&m_child, kToolID, CRect(0, 0, 50, 50), "Short part\rThe extended part");
        m_tip.AddTool(&m_child, kCallbackID, CRect(50, 50, 100, 100), LPSTR_TEXTCALLBACK);
        m_tip.AddTool(m_pOwner, 9, CRect(0, 0, 60, 40), "Owner tool");
        PumpMessages();
    }
    // The tip goes before the window that owns it, and the application object is released last,
    // after the windows are gone.
    void TearDown() override
    {
        m_tip.DestroyWindow();
        m_pOwner->DestroyWindow();
        PumpMessages(FALSE);
        m_pApp.reset();
    }

    // A screen point inside the child window's tool area.
    CPoint OnChild(CPoint ptClient)
    {
        m_child.ClientToScreen(&ptClient);
        return ptClient;
    }

    // Takes screen coordinates, so callers convert client points first, through OnChild or
    // ClientToScreen.
    CTKToolTipTool* ToolAt(CPoint ptScreen) { return m_tip.ToolFromPoint(ptScreen); }

    std::unique_ptr<CWinApp> m_pApp;
    CTipOwnerWnd* m_pOwner = nullptr;
    CWnd m_child;
    CTKToolTipCtrl m_tip;
    CTKTestSystem m_system;
};

}  // namespace

TEST_F(ToolTipCtrlTest, AReturnSplitsTheShortFromTheExtendedTextWithTheTriangle)
{
    CTKToolTipTool* pTool = ToolAt(OnChild(CPoint(10, 10)));
    ASSERT_NE(pTool, nullptr);
    BOOL bExtended = FALSE;
    // The two blanks after the short part, and the two before the extended part, are the gaps in
    // which the triangle is expected further down.
    EXPECT_EQ(m_tip.GetDisplayText(pTool, FALSE, &bExtended), "Short part  ");
    EXPECT_TRUE(bExtended);
    EXPECT_EQ(m_tip.GetDisplayText(pTool, TRUE), "  The extended part");

    // ShowTip is given a point but no tool, so the current tool has to be set before it.
    m_tip.SetCurrentTool(pTool);
    m_tip.ShowTip(CPoint(150, 150), FALSE);
    ASSERT_TRUE(m_tip.IsWindowVisible());
    CClientDC dc(&m_tip);
    // A new DC starts with the system font; the tip's own font is selected so that text measured
    // through this DC matches the tip.
    CFont* pOld = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(m_tip.SendMessage(WM_GETFONT))));
    CRect rectClient;
    m_tip.GetClientRect(&rectClient);
    const CRect rectText(2, 2, rectClient.right - 3, rectClient.bottom - 3);
    const CRect rectShort = m_tip.GetTriangleRect(&dc, rectText);
    EXPECT_GT(rectShort.left, rectText.CenterPoint().x);  // at the right, in the gap after the text
    EXPECT_FALSE(rectShort.IsRectEmpty());
    EXPECT_EQ(rectShort.Height() % 2, 0);

    // A click shows the extended part in place, the triangle at the left.
    CRect rectBefore;
    m_tip.GetWindowRect(&rectBefore);
    m_tip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_TRUE(m_tip.IsExtendedShown());
    CRect rectAfter;
    m_tip.GetWindowRect(&rectAfter);
    EXPECT_EQ(rectAfter.TopLeft(), rectBefore.TopLeft());
    m_tip.GetClientRect(&rectClient);
    const CRect rectLong = m_tip.GetTriangleRect(&dc, CRect(2, 2, rectClient.right - 3, rectClient.bottom - 3));
    // The text rectangle starts at 2, so the triangle must end within 12 pixels of that edge.
    EXPECT_LT(rectLong.right, 2 + 12);
    dc.SelectObject(pOld);
    // The same click again switches back to the short part.
    m_tip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_FALSE(m_tip.IsExtendedShown());
}

TEST_F(ToolTipCtrlTest, NearTheBottomTheTipGoesAboveTheToolsWindow)
{
    CTKToolTipTool* pTool = ToolAt(OnChild(CPoint(10, 10)));
    ASSERT_NE(pTool, nullptr);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    CRect rectChild;
    m_child.GetWindowRect(&rectChild);
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromRect(&rectChild, MONITOR_DEFAULTTONEAREST), &monitor));
    const CRect rectMonitor(monitor.rcMonitor);
    const CRect rectTip(0, 0, 120, 30);

    // From 10 pixels above the monitor's bottom a tip 30 high would end 20 pixels below it. It is
    // placed with its lower edge on the top of the child window instead, and x stays 40.
    const CRect rectLow = m_tip.CalcTipPosition(rectTip, pTool, CPoint(40, rectMonitor.bottom - 10));
    EXPECT_EQ(rectLow, CRect(40, rectChild.top - 30, 160, rectChild.top));
    // Starting 20 pixels before the right edge, a tip 120 wide would overshoot by 100, so it moves
    // left until it ends at the edge. The row, 300, is kept.
    const CRect rectRight = m_tip.CalcTipPosition(rectTip, pTool, CPoint(rectMonitor.right - 20, 300));
    EXPECT_EQ(rectRight, CRect(rectMonitor.right - 120, 300, rectMonitor.right, 330));
    // A start 50 pixels left of the monitor is moved to its left edge, with the width unchanged.
    const CRect rectLeft = m_tip.CalcTipPosition(rectTip, pTool, CPoint(rectMonitor.left - 50, 300));
    EXPECT_EQ(rectLeft, CRect(rectMonitor.left, 300, rectMonitor.left + 120, 330));
}

TEST_F(ToolTipCtrlTest, TheTipHidesAfterTheDisplayTimeUnlessTheCursorIsOnIt)
{
    const CPoint ptTool = OnChild(CPoint(10, 10));
    // The pinned cursor is in screen coordinates and the message's point in client ones; both must
    // name the same spot.
    m_system.m_ptCursor = ptTool;
    MSG msg = {};
    msg.hwnd = m_child.GetSafeHwnd();
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(10, 10);
    // Relaying the move only makes the tool current. The tip appears on the delay timer, which the
    // test sends itself instead of waiting.
    m_tip.RelayEvent(&msg);
    ASSERT_NE(m_tip.GetCurrentTool(), nullptr);
    EXPECT_FALSE(m_tip.IsWindowVisible());

    m_tip.SendMessage(WM_TIMER, CTKToolTipCtrl::kDelayTimer);
    ASSERT_TRUE(m_tip.IsWindowVisible());
    CRect rectTip;
    m_tip.GetWindowRect(&rectTip);
    // The tip opens 20 pixels below the cursor, so ptTool itself is not on the tip.
    EXPECT_EQ(rectTip.TopLeft(), ptTool + CSize(0, 20));

    // Nine ticks of 500 ms: still shown; the tenth reaches 5000 ms.
    for (int nTick = 1; nTick < 10; ++nTick) {
        m_tip.SendMessage(WM_TIMER, CTKToolTipCtrl::kDisplayTimer);
        ASSERT_TRUE(m_tip.IsWindowVisible()) << nTick;
    }
    // With the cursor on the tip it stays.
    m_system.m_ptCursor = rectTip.CenterPoint();
    // This tenth tick completes the 5000 ms, but the cursor on the tip holds it open.
    m_tip.SendMessage(WM_TIMER, CTKToolTipCtrl::kDisplayTimer);
    EXPECT_TRUE(m_tip.IsWindowVisible());
    m_system.m_ptCursor = ptTool;
    // One more tick with the cursor off the tip hides it at once, although the cursor is back on
    // the tool: only the tip itself holds it open. Hiding also clears the current tool.
    m_tip.SendMessage(WM_TIMER, CTKToolTipCtrl::kDisplayTimer);
    EXPECT_FALSE(m_tip.IsWindowVisible());
    EXPECT_EQ(m_tip.GetCurrentTool(), nullptr);
}

TEST_F(ToolTipCtrlTest, ACursorMovedOffTheToolBeforeTheDelayShowsNothing)
{
    m_system.m_ptCursor = OnChild(CPoint(10, 10));
    MSG msg = {};
    msg.hwnd = m_child.GetSafeHwnd();
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(10, 10);
    m_tip.RelayEvent(&msg);
    // At (90, 10) the cursor is right of the first tool, which ends at 50, and above the second,
    // which starts at 50. No further move is relayed, so the timer has to check the cursor's
    // position itself.
    m_system.m_ptCursor = OnChild(CPoint(90, 10));
    m_tip.SendMessage(WM_TIMER, CTKToolTipCtrl::kDelayTimer);
    EXPECT_FALSE(m_tip.IsWindowVisible());
    EXPECT_EQ(m_tip.GetCurrentTool(), nullptr);
}

TEST_F(ToolTipCtrlTest, ToolsAreFoundThroughChildrenAndMayAskTheirOwnerForText)
{
    TOOLINFO info = {};
    CPoint ptInOwner = OnChild(CPoint(60, 60));
    m_pOwner->ScreenToClient(&ptInOwner);
    // The point is given in the owner's client coordinates but lies over the child, and the result
    // names the child as the tool's window.
    ASSERT_TRUE(m_tip.FindTool(m_pOwner, ptInOwner, &info));
    EXPECT_EQ(info.uId, kCallbackID);
    EXPECT_EQ(info.hwnd, m_child.GetSafeHwnd());
    // FindTool hands back the callback marker as it was registered; the owner's text is obtained
    // by GetToolText below.
    EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACK);
    EXPECT_EQ(info.cbSize, sizeof(TOOLINFO));

    CTKToolTipTool* pCallback = ToolAt(OnChild(CPoint(60, 60)));
    ASSERT_NE(pCallback, nullptr);
    EXPECT_EQ(m_tip.GetToolText(pCallback), "From the owner");
    CPoint ptOwnerTool(10, 10);
    m_pOwner->ClientToScreen(&ptOwnerTool);
    CTKToolTipTool* pOwnerTool = ToolAt(ptOwnerTool);
    ASSERT_NE(pOwnerTool, nullptr);
    EXPECT_EQ(pOwnerTool->nID, 9u);
    EXPECT_EQ(ToolAt(OnChild(CPoint(80, 10))), nullptr);

    // SetUp added three tools, so two remain, and the point that found the callback tool now finds
    // none.
    m_tip.RemoveTool(&m_child, kCallbackID);
    EXPECT_EQ(m_tip.GetToolCount(), 2);
    EXPECT_EQ(ToolAt(OnChild(CPoint(60, 60))), nullptr);
}
