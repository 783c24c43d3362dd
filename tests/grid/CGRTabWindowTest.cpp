// CGRTab on a real grid window: the arrows made with the area's first
// width, the tab area's place, choosing a partly hidden tab, the scroll
// arrows, sizing the area by its splitter, the popup
// menu on and beside the tabs, the tab colours on the screen, and help.
#include "HeadingsGrid.h"

#include "app/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two pure colours that differ from each other and from the black text, so one pixel tells whether
// a tab is drawn as the current one.
const COLORREF kTabBack = RGB(255, 0, 0);
const COLORREF kCurrentBack = RGB(0, 255, 0);

// Adds four tabs with ids 100 to 103 to the grid window of the base fixture, in an area 150 wide.
// The ids differ from the indexes 0 to 3, so a log entry shows which of the two was passed on.
class CGRTabWindow : public CHeadingsWindowTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base only returns from the base's SetUp; the macro ends this one
        // too, before it uses a grid that may not exist.
        ASSERT_NO_FATAL_FAILURE(CHeadingsWindowTest::SetUp());
        m_grid.SetTabWidth(150);
        const char* labels[] = {"First sheet", "Second sheet", "Third sheet", "Fourth sheet"};
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(m_grid.AddTab(labels[i], 100 + i), i);
            m_grid.SetTabColors(100 + i, RGB(0, 0, 0), kTabBack, RGB(0, 0, 0), kCurrentBack);
        }
        // Each test's log then holds just what the test itself causes.
        m_grid.m_log.clear();
    }
    CGRTab* Tabs() { return m_grid.GetSheetTabs(); }
    CGRTabStrip& Strip() { return Tabs()->GetStrip(); }
    int TabsWidth()
    {
        CRect client;
        Tabs()->GetClientRect(&client);
        return client.Width();
    }
    // Reads a pixel as the screen shows it, in coordinates of the tab window. UpdateWindow carries
    // out a pending paint first, as the copy would otherwise show the state before the last
    // change.
    COLORREF ScreenPixel(int x, int y)
    {
        Tabs()->UpdateWindow();
        CAreaBitmap screen(Tabs());
        CopyScreen(Tabs(), screen);
        return screen.Pixel(x, y);
    }
};

}

// A grid without tabs keeps the tab area at nothing and makes no arrows
// for it; the area's first width brings them, at its left end, where the
// screen shows them.
using CGRTabArrows = CHeadingsWindowTest;

TEST_F(CGRTabArrows, AreMadeWithTheAreasFirstWidth)
{
    CGRTab* pTabs = m_grid.GetSheetTabs();
    // The arrows are looked up as a child window by id, and before the first width there is none.
    EXPECT_EQ(nullptr, ::GetDlgItem(pTabs->GetSafeHwnd(), CGRTab::kScrollBarID));
    m_grid.SetTabWidth(150);
    const HWND hArrows = ::GetDlgItem(pTabs->GetSafeHwnd(), CGRTab::kScrollBarID);
    ASSERT_NE(nullptr, hArrows);
    CRect arrows;
    ::GetWindowRect(hArrows, &arrows);
    // GetWindowRect gives screen coordinates, while the expected place is relative to the tab
    // area.
    pTabs->ScreenToClient(&arrows);
    CRect area;
    pTabs->GetClientRect(&area);
    EXPECT_EQ(CRect(0, 1, 2 * ::GetSystemMetrics(SM_CXHSCROLL), area.bottom), arrows);
    EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(hArrows));
    EXPECT_GT(CWindowPixels::FromScreen(hArrows).Ink(), 0) << "the arrows show";
}

TEST_F(CGRTabWindow, TabAreaLiesLeftOfTheHorizontalScrollBar)
{
    EXPECT_EQ(m_grid.GetTabWidth(), 150);
    CRect rect = RectInControl(Tabs());
    // The area takes the lowest 17 pixels of the 300 high control, from 283 down.
    EXPECT_EQ(rect, CRect(0, 300 - 17, 150, 300));
    EXPECT_EQ(Tabs()->GetDlgItem(CGRTab::kScrollBarID)->GetDlgCtrlID(), 100);
}

TEST_F(CGRTabWindow, ClickingAPartlyHiddenTabScrollsItIntoViewAndSelectsIt)
{
    int nLast = 0;
    // Finds the first tab that ends beyond the area. The label widths come from the font, so its
    // index is not fixed here; the four labels together must be wider than the area.
    while (Strip().TabLeft(nLast) + Strip().GetTab(nLast).nWidth <= TabsWidth())
        ++nLast;
    int nLeft = Strip().TabLeft(nLast);
    ASSERT_LT(nLeft, TabsWidth());
    // Three pixels in, because the first three of a later tab still belong to the tab before it.
    Mouse(Tabs(), WM_LBUTTONDOWN, MK_LBUTTON, nLeft + 3, 8);
    Mouse(Tabs(), WM_LBUTTONUP, 0, nLeft + 3, 8);
    EXPECT_EQ(m_grid.Log(), "Tab(" + std::to_string(100 + nLast) + ",0,0)");
    EXPECT_EQ(Strip().GetCurrent(), nLast);
    EXPECT_GT(Strip().GetOffset(), 0);
    EXPECT_LE(Strip().TabLeft(nLast) + Strip().GetTab(nLast).nWidth + 19, TabsWidth());
    // Taken again after the click, since scrolling has moved the tab.
    int nMiddle = Strip().TabLeft(nLast) + Strip().GetTab(nLast).nWidth / 2;
    EXPECT_EQ(ScreenPixel(nMiddle, 15), kCurrentBack);
}

TEST_F(CGRTabWindow, ScrollArrowsMoveTheStripFivePixels)
{
    Tabs()->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(Strip().GetOffset(), 5);
    Tabs()->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    // The second step left starts at 0 and must leave the offset there.
    Tabs()->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(Strip().GetOffset(), 0);
}

// Below the labels: the current tab in its own colour, the others in theirs.
TEST_F(CGRTabWindow, TabsShowTheirColours)
{
    m_grid.SetTabWidth(400);
    // Tab 2 starts inside the area, so tabs 0 and 1 are wholly visible and their middles can be
    // read. No tab has been chosen, and tab 0 counts as the current one.
    ASSERT_GT(TabsWidth(), Strip().TabLeft(2));
    const int nBelowLabels = 15;
    EXPECT_EQ(ScreenPixel(Strip().TabLeft(0) + Strip().GetTab(0).nWidth / 2, nBelowLabels), kCurrentBack);
    EXPECT_EQ(ScreenPixel(Strip().TabLeft(1) + Strip().GetTab(1).nWidth / 2, nBelowLabels), kTabBack);
}

TEST_F(CGRTabWindow, TheSplitterSizesTheTabAreaNeverBelowForty)
{
    int nEdge = TabsWidth() - 3;
    Mouse(Tabs(), WM_MOUSEMOVE, 0, nEdge, 8);
    // Sent by hand after the move, with the hit code in the low word and the mouse message in the
    // high word, so that the window chooses the cursor for the sizing edge.
    Tabs()->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(Tabs()->GetSafeHwnd()),
                        MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_SIZEWE));
    Mouse(Tabs(), WM_LBUTTONDOWN, MK_LBUTTON, nEdge, 8);
    // The new width is the pointer's x itself: 200 gives 200, although the edge was gripped three
    // pixels inside.
    Mouse(Tabs(), WM_MOUSEMOVE, MK_LBUTTON, 200, 8);
    EXPECT_EQ(m_grid.GetTabWidth(), 200);
    EXPECT_EQ(RectInControl(Tabs()).Width(), 200);
    Mouse(Tabs(), WM_MOUSEMOVE, MK_LBUTTON, 10, 8);
    EXPECT_EQ(m_grid.GetTabWidth(), 40);
    EXPECT_EQ(RectInControl(Tabs()).Width(), 40);
    Mouse(Tabs(), WM_LBUTTONUP, 0, 10, 8);
    // The move still carries MK_LBUTTON, yet the width stays 40: the release ended the sizing, and
    // the button flag alone does not resume it.
    Mouse(Tabs(), WM_MOUSEMOVE, MK_LBUTTON, 100, 8);
    EXPECT_EQ(m_grid.GetTabWidth(), 40);
}

TEST_F(CGRTabWindow, RightClickOpensTheMenuWithTheTabOrMinusOne)
{
    Mouse(Tabs(), WM_RBUTTONDOWN, MK_RBUTTON, Strip().TabLeft(1) + 3, 8);
    // x = 5 lies left of the first tab, over the arrows, so the menu gets -1. The click before it
    // gets the index 1, not the id 101.
    Mouse(Tabs(), WM_RBUTTONDOWN, MK_RBUTTON, 5, 8);
    EXPECT_EQ(m_grid.Log(), "Menu(1,0,7) Menu(-1,0,7)");
}

TEST_F(CGRTabWindow, HelpNamesTheCurrentCellAndTheTabsSection)
{
    m_grid.GotoCell(2, 3);
    // The expected id is 7000 + 1200 + 13 = 8213. Cell (2, 3) enters it as 12 and 13, and the
    // point (60, 5) in the message has no part in it.
    EXPECT_EQ(Tabs()->SendMessage(CGRGrid::kHelpHitTestMessage, 0, MAKELPARAM(60, 5)), 7000 + 100 * 12 + 13);
}
