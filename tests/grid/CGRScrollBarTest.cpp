// The grid's scroll bars on a real window: their range and position follow
// the view and tell the control, the scroll messages move the view, a large
// sheet is scaled onto 1000 positions, the three-position mode, the dragged
// thumb with and without following and its hint, the popup menu and
// context help, and the range set once after held updates.
#include "CompanionGrid.h"

#include "grid/CGRUpdateHold.h"

#include "CSentMessageCount.h"

#include <functional>
#include <string>
#include <utility>

namespace {

class CGRScrollBarWindow : public CCompanionWindowTest {
protected:
    // The thumb dragged to nPos with the pointer at a point of the control,
    // as the scroll bar's mouse move carries it.
    void DragThumb(CGRScrollBar* pBar, UINT nPos, int x, int y)
    {
        CPoint point(x, y);
        m_grid.ClientToScreen(&point);
        pBar->OnScrollMessage(SB_THUMBTRACK, nPos, point);
    }
    CRect HintRectInControl()
    {
        CRect rect;
        m_grid.GetHint()->GetWindowRect(&rect);
        m_grid.ScreenToClient(&rect);
        return rect;
    }
};

}

TEST_F(CGRScrollBarWindow, BarsSitBesideTheCellsAndTheirThumbsEndAtTheLastView)
{
    CreateGrid();
    const CGRGridInfo& info = *m_grid.GetGridInfo();
    CRect bar;
    m_grid.GetVScrollBar()->GetWindowRect(&bar);
    m_grid.ScreenToClient(&bar);
    EXPECT_EQ(bar, Component(CGRGridInfo::kVScrollBar));
    EXPECT_EQ(m_grid.GetVScrollBar()->GetDlgCtrlID(), 6);
    EXPECT_EQ(m_grid.GetHScrollBar()->GetDlgCtrlID(), 7);
    EXPECT_EQ(m_grid.GetScrollBarCtrl(SB_VERT), m_grid.GetVScrollBar());
    EXPECT_EQ(m_grid.GetScrollBarCtrl(SB_HORZ), m_grid.GetHScrollBar());

    SCROLLINFO vertical = BarInfo(m_grid.GetVScrollBar());
    EXPECT_EQ(vertical.nMin, 0);
    EXPECT_EQ(static_cast<int>(vertical.nPage), info.m_nAreaHeight / 20);
    EXPECT_EQ(vertical.nMax - static_cast<int>(vertical.nPage) + 1, info.m_nMaxTopRow);
    SCROLLINFO horizontal = BarInfo(m_grid.GetHScrollBar());
    EXPECT_EQ(static_cast<int>(horizontal.nPage), info.m_nAreaWidth / 75);
    EXPECT_EQ(horizontal.nMax - static_cast<int>(horizontal.nPage) + 1, info.m_nMaxLeftCol);
}

// Columns added while the updates are held leave the bar as it was; when
// the last hold ends the bar takes the new range and waits for the next
// paint to be drawn.
TEST_F(CGRScrollBarWindow, HeldUpdatesSetTheBarOnceTheLastHoldEnds)
{
    CreateGrid();
    CGRScrollBar* pBar = m_grid.GetHScrollBar();
    pBar->UpdateWindow();
    const int nMaxBefore = BarInfo(pBar).nMax;
    {
        const CGRUpdateHold outer(m_grid);
        {
            const CGRUpdateHold inner(m_grid);
            m_grid.SetColCount(200, 1);
        }
        EXPECT_EQ(nMaxBefore, BarInfo(pBar).nMax);
        EXPECT_EQ(0, m_grid.GetGridInfo()->m_bUpdateEnabled);
    }
    const SCROLLINFO after = BarInfo(pBar);
    EXPECT_GT(after.nMax, nMaxBefore);
    EXPECT_EQ(after.nMax - static_cast<int>(after.nPage) + 1, m_grid.GetGridInfo()->m_nMaxLeftCol);
    EXPECT_TRUE(::GetUpdateRect(pBar->GetSafeHwnd(), nullptr, FALSE));
    pBar->UpdateWindow();
    EXPECT_FALSE(::GetUpdateRect(pBar->GetSafeHwnd(), nullptr, FALSE));
}

// Columns taken away, appended and sized while the updates are held ask
// none of the grid's windows for a repaint; the end of the hold repaints
// them all once.
TEST_F(CGRScrollBarWindow, HeldUpdatesRepaintNothingUntilTheLastHoldEnds)
{
    CreateGrid();
    CWnd* windows[] = {m_grid.GetCellArea(), m_grid.GetTopHeading(), m_grid.GetSideHeading(),
                       m_grid.GetCornerButton()};
    const auto waitingForPaint = [&windows]() {
        std::string sWaiting;
        for (CWnd* pWnd : windows)
            sWaiting += ::GetUpdateRect(pWnd->GetSafeHwnd(), nullptr, FALSE) ? "1" : "0";
        return sWaiting;
    };
    m_grid.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_EQ(waitingForPaint(), "0000");
    {
        const CGRUpdateHold hold(m_grid);
        m_grid.SetColCount(m_grid.GetColCount() - 5, 1);
        m_grid.AppendCol();
        m_grid.SetColWidth(m_grid.GetColCount() - 1, 1);
        m_grid.SetColWidth(0, 120);
        EXPECT_EQ(waitingForPaint(), "0000");
    }
    EXPECT_EQ(waitingForPaint(), "1111");
    EXPECT_EQ(m_grid.GetColCount(), 46);
}

// The horizontal bar takes room only while the columns overflow the area.
// When a change of the columns makes it come or go, with the updates held
// or not, every part ends where the layout puts it and the bar's range fits
// the columns: a delete of many columns ends its hold with one layout, and
// a change outside a layout that gives a bar without room a range lays the
// grid out again.
struct BarComesOrGoes {
    const char* lpszName;
    int nColsBefore;
    int nColsAfter;
    bool bHeld;
};

class CGRScrollBarLayout : public CGRScrollBarWindow, public testing::WithParamInterface<BarComesOrGoes> {};

TEST_P(CGRScrollBarLayout, PartsSitWhereTheLayoutPutsThem)
{
    const BarComesOrGoes& c = GetParam();
    m_grid.m_nCols = c.nColsBefore;
    CreateGrid();
    const CGRGridInfo& info = *m_grid.GetGridInfo();
    const bool bOverflows = c.nColsAfter > c.nColsBefore;
    EXPECT_EQ(Component(CGRGridInfo::kHScrollBar).Height(), bOverflows ? 0 : info.m_nHScrollHeight);
    if (c.bHeld) {
        const CGRUpdateHold hold(m_grid);
        m_grid.SetColCount(c.nColsAfter, 1);
    } else {
        m_grid.SetColCount(c.nColsAfter, 1);
    }
    EXPECT_EQ(Component(CGRGridInfo::kHScrollBar).Height(), bOverflows ? info.m_nHScrollHeight : 0);
    const std::pair<CWnd*, int> parts[] = {
        {m_grid.GetCellArea(), CGRGridInfo::kCellArea},       {m_grid.GetTopHeading(), CGRGridInfo::kTopHeading},
        {m_grid.GetSideHeading(), CGRGridInfo::kSideHeading}, {m_grid.GetCornerButton(), CGRGridInfo::kCornerButton},
        {m_grid.GetVScrollBar(), CGRGridInfo::kVScrollBar},   {m_grid.GetHScrollBar(), CGRGridInfo::kHScrollBar},
    };
    for (const auto& part : parts) {
        CRect placed;
        part.first->GetWindowRect(&placed);
        m_grid.ScreenToClient(&placed);
        EXPECT_EQ(placed, Component(part.second)) << "component " << part.second;
    }
    CRect area;
    m_grid.GetCellArea()->GetClientRect(&area);
    EXPECT_EQ(area.Size(), CSize(info.m_nAreaWidth, info.m_nAreaHeight));
    EXPECT_EQ(bOverflows, info.m_nMaxLeftCol > 0);
    const SCROLLINFO horizontal = BarInfo(m_grid.GetHScrollBar());
    EXPECT_EQ(horizontal.nMax - static_cast<int>(horizontal.nPage) + 1, info.m_nMaxLeftCol);
}

INSTANTIATE_TEST_SUITE_P(Columns, CGRScrollBarLayout,
                         testing::Values(BarComesOrGoes{"TakenAwayWhileHeld", 50, 3, true},
                                         BarComesOrGoes{"AddedWhileHeld", 3, 200, true},
                                         BarComesOrGoes{"Added", 3, 200, false}),
                         [](const testing::TestParamInfo<BarComesOrGoes>& info) { return info.param.lpszName; });

// When the columns taken away make the horizontal bar go, the parts whose
// place the layout changes move, and those it leaves where they were get no
// move at all: each move is a round of position messages under Wine. Nor
// does a part without room before and after (the sheet tabs of a grid
// without tabs, the vertical bar of a grid whose rows all fit), which
// shows nothing either way.
struct PartAfterTheBarWent {
    const char* lpszName;
    CWnd* (*part)(CGRCtrl&);
    int nRows;
    int nMoves;
};

CWnd* CornerOf(CGRCtrl& grid) { return grid.GetCornerButton(); }
CWnd* TopHeadingOf(CGRCtrl& grid) { return grid.GetTopHeading(); }
CWnd* SideHeadingOf(CGRCtrl& grid) { return grid.GetSideHeading(); }
CWnd* CellAreaOf(CGRCtrl& grid) { return grid.GetCellArea(); }
CWnd* SheetTabsOf(CGRCtrl& grid) { return grid.GetSheetTabs(); }
CWnd* VScrollBarOf(CGRCtrl& grid) { return grid.GetVScrollBar(); }

class CGRPartsMovedOnce : public CGRScrollBarWindow, public testing::WithParamInterface<PartAfterTheBarWent> {};

TEST_P(CGRPartsMovedOnce, OnlyAPartWhosePlaceChangesMoves)
{
    const PartAfterTheBarWent& c = GetParam();
    m_grid.m_nRows = c.nRows;
    CreateGrid();
    CWnd* pPart = c.part(m_grid);
    const CSentMessageCount moves(pPart->GetSafeHwnd(), WM_WINDOWPOSCHANGING);
    {
        const CGRUpdateHold hold(m_grid);
        m_grid.SetColCount(3, 1);
    }
    EXPECT_EQ(Component(CGRGridInfo::kHScrollBar).Height(), 0);
    EXPECT_EQ(moves.Count(), c.nMoves);
}

INSTANTIATE_TEST_SUITE_P(Parts, CGRPartsMovedOnce,
                         testing::Values(PartAfterTheBarWent{"Corner", CornerOf, 50, 0},
                                         PartAfterTheBarWent{"TopHeading", TopHeadingOf, 50, 0},
                                         PartAfterTheBarWent{"SideHeading", SideHeadingOf, 50, 1},
                                         PartAfterTheBarWent{"CellArea", CellAreaOf, 50, 1},
                                         PartAfterTheBarWent{"SheetTabsWithoutTabs", SheetTabsOf, 50, 0},
                                         PartAfterTheBarWent{"VScrollBarWithoutRoom", VScrollBarOf, 5, 0}),
                         [](const testing::TestParamInfo<PartAfterTheBarWent>& info) { return info.param.lpszName; });

TEST_F(CGRScrollBarWindow, PositionsFollowAMoveAndTellTheControl)
{
    CreateGrid();
    m_grid.GotoCell(20, 40);
    EXPECT_EQ(BarInfo(m_grid.GetVScrollBar()).nPos, m_grid.GetTopRow());
    EXPECT_EQ(BarInfo(m_grid.GetHScrollBar()).nPos, m_grid.GetLeftCol());
    EXPECT_EQ(m_grid.Log(), "ViewMoved(6,0," + std::to_string(m_grid.GetTopRow()) + ") ViewMoved(5,0,"
                                + std::to_string(m_grid.GetLeftCol()) + ")");
}

TEST_F(CGRScrollBarWindow, ScrollMessagesMoveTheViewFromTheCellArea)
{
    CreateGrid();
    const int nMaxTopRow = m_grid.GetGridInfo()->m_nMaxTopRow;
    const int nMaxLeftCol = m_grid.GetGridInfo()->m_nMaxLeftCol;
    struct Row {
        const char* lpszCase;
        bool bVertical;
        UINT nCode, nPos;
        int nFirst;
    } rows[] = {
        {"line down", true, SB_LINEDOWN, 0, 11},    {"line up", true, SB_LINEUP, 0, 9},
        {"top", true, SB_TOP, 0, 0},                {"bottom", true, SB_BOTTOM, 0, nMaxTopRow},
        {"thumb let go", true, SB_THUMBPOSITION, 17, 17},
        {"line right", false, SB_LINEDOWN, 0, 11},  {"line left", false, SB_LINEUP, 0, 9},
        {"left end", false, SB_TOP, 0, 0},          {"right end", false, SB_BOTTOM, 0, nMaxLeftCol},
        {"column thumb let go", false, SB_THUMBPOSITION, 13, 13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_grid.SetTopRow(10);
        m_grid.SetLeftCol(10);
        m_parent.SetFocus();
        m_grid.GetGridInfo()->m_nMoveReason = 0;
        if (row.bVertical)
            VScroll(row.nCode, row.nPos);
        else
            HScroll(row.nCode, row.nPos);
        EXPECT_EQ(row.bVertical ? m_grid.GetTopRow() : m_grid.GetLeftCol(), row.nFirst);
        EXPECT_EQ(BarInfo(row.bVertical ? static_cast<CGRScrollBar*>(m_grid.GetVScrollBar())
                                        : m_grid.GetHScrollBar()).nPos,
                  row.nFirst);
        EXPECT_EQ(m_grid.GetGridInfo()->m_nMoveReason, 4);
        EXPECT_EQ(CWnd::GetFocus(), m_grid.GetCellArea());
    }
}

TEST_F(CGRScrollBarWindow, PageStepsMoveTheViewByAPage)
{
    CreateGrid();
    m_grid.SetTopRow(20);
    int nBottomRow = m_grid.GetBottomRow();
    VScroll(SB_PAGEDOWN);
    EXPECT_GT(m_grid.GetTopRow(), 20);
    EXPECT_LE(m_grid.GetTopRow(), nBottomRow);
    VScroll(SB_PAGEUP);
    EXPECT_EQ(m_grid.GetTopRow(), 20);
}

TEST_F(CGRScrollBarWindow, SheetOf5000TopRowsIsScaledOntoAThousandPositions)
{
    m_grid.m_nCols = 3;
    m_grid.m_nRows = 5014;  // 14 rows fill the area
    CreateGrid();
    ASSERT_EQ(m_grid.GetGridInfo()->m_nMaxTopRow, 5000);
    SCROLLINFO info = BarInfo(m_grid.GetVScrollBar());
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 1000);
    EXPECT_EQ(info.nPage, 1u);
    VScroll(SB_THUMBPOSITION, 500);
    EXPECT_EQ(m_grid.GetTopRow(), 2500);
    EXPECT_EQ(BarInfo(m_grid.GetVScrollBar()).nPos, 500);
    VScroll(SB_BOTTOM);
    EXPECT_EQ(m_grid.GetTopRow(), 5000);
    EXPECT_EQ(BarInfo(m_grid.GetVScrollBar()).nPos, 1000);
}

// A bar is drawn again only when what it shows changed: a scaled sheet
// that grows keeps its thousand positions and its thumb at the top, so its
// bar waits for no paint; columns added give the other bar a new range.
TEST_F(CGRScrollBarWindow, ABarWaitsForAPaintOnlyWhenWhatItShowsChanged)
{
    m_grid.m_nCols = 3;
    m_grid.m_nRows = 5014;
    CreateGrid();
    struct CChange {
        const char* pszName;
        std::function<void()> change;
        CGRScrollBar* pBar;
        bool bWaits;
    };
    const CChange changes[] = {
        {"scaled sheet grown by 1000 rows", [this] { m_grid.SetRowCount(6014, 1); }, m_grid.GetVScrollBar(), false},
        {"columns added", [this] { m_grid.SetColCount(200, 1); }, m_grid.GetHScrollBar(), true},
    };
    for (const CChange& c : changes) {
        SCOPED_TRACE(c.pszName);
        m_grid.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        ASSERT_FALSE(::GetUpdateRect(c.pBar->GetSafeHwnd(), nullptr, FALSE));
        c.change();
        EXPECT_EQ(c.bWaits, ::GetUpdateRect(c.pBar->GetSafeHwnd(), nullptr, FALSE) != FALSE);
    }
    // The sheet did grow: the bar kept its look, not its range's source.
    EXPECT_GT(m_grid.GetGridInfo()->m_nMaxTopRow, 5000);
}

TEST_F(CGRScrollBarWindow, ThreePositionBarStaysInTheMiddle)
{
    CreateGrid();
    m_grid.GetGridInfo()->m_nVScrollMode = 2;
    m_grid.RedrawAll();
    SCROLLINFO info = BarInfo(m_grid.GetVScrollBar());
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 2);
    EXPECT_EQ(info.nPos, 1);
    for (UINT nCode : {SB_LINEDOWN, SB_LINEDOWN, SB_PAGEDOWN, SB_LINEUP}) {
        SCOPED_TRACE(nCode);
        VScroll(nCode);
        EXPECT_EQ(BarInfo(m_grid.GetVScrollBar()).nPos, 1);
    }
    EXPECT_GT(m_grid.GetTopRow(), 2);
}

TEST_F(CGRScrollBarWindow, ViewFollowsTheDraggedThumbOnlyWhenAskedTo)
{
    CreateGrid();
    struct Row {
        const char* lpszCase;
        bool bVertical;
        int nFollow;
        int nFirst;
    } rows[] = {
        {"rows, normal mode", true, 0, 0},   {"rows, follow mode", true, 1, 12},
        {"columns, no tracking", false, 0, 0}, {"columns, tracking", false, 1, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_grid.SetTopRow(0);
        m_grid.SetLeftCol(0);
        m_grid.GetGridInfo()->m_nVScrollMode = row.bVertical ? row.nFollow : 0;
        m_grid.GetGridInfo()->m_nHThumbTrack = row.bVertical ? 0 : row.nFollow;
        if (row.bVertical)
            VScroll(SB_THUMBTRACK, 12);
        else
            HScroll(SB_THUMBTRACK, 12);
        EXPECT_EQ(row.bVertical ? m_grid.GetTopRow() : m_grid.GetLeftCol(), row.nFirst);
        EXPECT_FALSE(m_grid.GetHint()->IsWindowVisible());
    }
}

TEST_F(CGRScrollBarWindow, DraggedThumbNamesItsRowInAHintLeftOfTheBar)
{
    m_grid.GetGridInfo()->m_nVScrollHints = 1;
    CreateGrid();
    DragThumb(m_grid.GetVScrollBar(), 30, 200, 100);
    CGRHint* pHint = m_grid.GetHint();
    ASSERT_TRUE(pHint->IsWindowVisible());
    EXPECT_STREQ(pHint->GetText(), "Row 30");
    EXPECT_EQ(m_grid.GetTopRow(), 0);
    CRect rect = HintRectInControl();
    EXPECT_EQ(rect.right, Component(CGRGridInfo::kVScrollBar).left - 1);
    EXPECT_GE(rect.Width(), CGRVScroll::kHintMinWidth);
    EXPECT_EQ(rect.top, 100 - rect.Height() / 2);
    EXPECT_NE(CWnd::GetActiveWindow(), pHint);

    VScroll(SB_THUMBPOSITION, 30);
    EXPECT_FALSE(pHint->IsWindowVisible());
    EXPECT_EQ(m_grid.GetTopRow(), 30);
}

TEST_F(CGRScrollBarWindow, DraggedThumbNamesItsColumnInAHintAboveTheBar)
{
    m_grid.GetGridInfo()->m_nHScrollHints = 1;
    CreateGrid();
    m_grid.LockColumns(2);
    DragThumb(m_grid.GetHScrollBar(), 5, 200, 100);
    CGRHint* pHint = m_grid.GetHint();
    ASSERT_TRUE(pHint->IsWindowVisible());
    EXPECT_STREQ(pHint->GetText(), "Column 7");
    EXPECT_EQ(m_grid.GetHScrollBar()->GetTrackedCol(), 7);
    CRect rect = HintRectInControl();
    EXPECT_EQ(rect.bottom, Component(CGRGridInfo::kHScrollBar).top - 1);
    EXPECT_EQ(rect.left, 200 - rect.Width() / 2);
    HScroll(SB_THUMBPOSITION, 5);
    EXPECT_FALSE(pHint->IsWindowVisible());
    EXPECT_EQ(m_grid.GetLeftCol(), 7);
}

TEST_F(CGRScrollBarWindow, RightButtonOpensTheMenuForTheBarsSectionWhenEnabled)
{
    CreateGrid();
    m_grid.GetVScrollBar()->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, PointParam(5, 50));
    EXPECT_EQ(m_grid.Log(), "");
    m_grid.EnableMenu(1);
    m_grid.GetVScrollBar()->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, PointParam(5, 50));
    m_grid.GetHScrollBar()->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, PointParam(50, 5));
    EXPECT_EQ(m_grid.Log(), "MenuStart(0,0,6) MenuStart(0,0,5)");
}

TEST_F(CGRScrollBarWindow, ContextHelpNamesTheCurrentCellAndTheBar)
{
    CreateGrid();
    m_grid.GotoCell(2, 3);
    m_grid.m_log.clear();
    HELPINFO help = {};
    help.cbSize = sizeof(help);
    help.iContextType = HELPINFO_WINDOW;
    EXPECT_EQ(m_grid.GetVScrollBar()->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help)), 1);
    EXPECT_EQ(m_grid.GetHScrollBar()->SendMessage(0x0366, 0, 0), 5023);
    EXPECT_EQ(m_grid.Log(), "Help(6023)");
}
