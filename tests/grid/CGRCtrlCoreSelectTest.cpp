// CGRCtrlCore, selection, clipboard text and find: the selection following
// the moves by what drove them, the copied text of blocks, pasting text from
// the current cell, and find and replace through the default data source.
#include "grid/CGRCtrlCore.h"
#include "grid/CGRMultiSelect.h"

#include "GridTestEnvironment.h"
#include "RecordingGrid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keeps what would go to the clipboard.
class CClipboardGrid : public CRecordingGrid {
public:
    // Stores the text and reports success without calling the base, so the system clipboard stays
    // out of the test.
    int SetClipboardText(const CString& sText) override
    {
        m_sClipboard = sText;
        return 0;
    }
    // Starts with a text no test copies, so a copy that never gets here cannot pass for a copy of
    // an empty cell.
    CString m_sClipboard = "untouched";
    // Writes the redrawn range into the same log as the other notifications, which lets a test
    // check what was redrawn and in which order.
    int RedrawRange(int nStartCol, int nStartRow, int nEndCol, int nEndRow) override
    {
        m_log.push_back("Redraw(" + std::to_string(nStartCol) + "," + std::to_string(nStartRow) + ","
                        + std::to_string(nEndCol) + "," + std::to_string(nEndRow) + ")");
        return 0;
    }
};

class CGRCtrlCoreSelect : public testing::Test {
protected:
    // Multiple selection is switched on for every test of this fixture; tests of the single mode
    // switch it off again themselves.
    void SetUp() override
    {
        m_grid.Build(5, 5, 5, 5);
        m_grid.SetMultiSelectMode(1);
    }

    // Makes one move as if a given input had caused it. The selection reads the reason and keys
    // from the grid info during GotoCell, so both are set before and cleared after; left set, they
    // would affect the moves that follow.
    void MoveBy(int nReason, int nKeys, int nCol, int nRow)
    {
        CGRGridInfo& info = *m_grid.GetGridInfo();
        info.m_nMoveReason = nReason;
        info.m_nKeyState = nKeys;
        m_grid.GotoCell(nCol, nRow);
        info.m_nMoveReason = 0;
        info.m_nKeyState = 0;
    }

    std::string Current() const
    {
        return std::to_string(m_grid.GetCurrentCol()) + "," + std::to_string(m_grid.GetCurrentRow());
    }

    CScopedGridEnvironment m_environment;
    CClipboardGrid m_grid;
};

}

// MoveByKey has no argument for Shift, which is read from the key state in the grid info. The two
// steps extend the block to 1,1 - 2,2 while the current cell stays 1,1. The plain step left then
// replaces the block with a single new one.
TEST_F(CGRCtrlCoreSelect, ShiftKeysGrowTheBlockAndKeepTheCurrentCellAtItsAnchor)
{
    m_grid.GotoCell(1, 1);
    m_grid.GetGridInfo()->m_nKeyState = CGRMultiSelect::kKeyShift;
    m_grid.MoveByKey(VK_RIGHT, FALSE);
    m_grid.MoveByKey(VK_DOWN, FALSE);
    m_grid.GetGridInfo()->m_nKeyState = 0;
    EXPECT_EQ(Current(), "1,1");
    EXPECT_EQ(m_grid.IsSelected(2, 2, nullptr), 1);
    EXPECT_EQ(m_grid.IsSelected(3, 2, nullptr), 0);
    m_grid.MoveByKey(VK_LEFT, FALSE);
    EXPECT_EQ(m_grid.GetMultiSelect()->GetNumberBlocks(), 1);
    EXPECT_EQ(m_grid.IsSelected(2, 2, nullptr), 0);
}

TEST_F(CGRCtrlCoreSelect, EachMoveReasonTakesItsOwnStep)
{
    struct Row {
        const char* lpszCase;
        int nReason;
        int nKeys;
        int nBlocks;
        int nSelected33;
    } rows[] = {
        {"click", 1, 0, 1, 1},
        {"ctrl click", 1, CGRMultiSelect::kKeyControl, 2, 1},
        {"shift click", 1, CGRMultiSelect::kKeyShift, 1, 1},
        {"drag", 3, 0, 1, 1},
        {"scroll bar", 4, 0, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // Setting the mode and clicking 1,1 gives each case the same start, one block of one cell.
        // Ctrl then adds a second block, Shift and dragging extend the first to 3,3, and a move by
        // the scroll bar leaves the selection where it was.
        m_grid.SetMultiSelectMode(1);
        MoveBy(1, 0, 1, 1);
        MoveBy(row.nReason, row.nKeys, 3, 3);
        EXPECT_EQ(m_grid.GetMultiSelect()->GetNumberBlocks(), row.nBlocks);
        EXPECT_EQ(m_grid.IsSelected(3, 3, nullptr), row.nSelected33);
    }
}

// The current cell still moves, but even with Shift held no block is made.
TEST_F(CGRCtrlCoreSelect, WithoutMultipleSelectionNothingIsSelected)
{
    m_grid.SetMultiSelectMode(0);
    MoveBy(1, CGRMultiSelect::kKeyShift, 2, 2);
    EXPECT_EQ(Current(), "2,2");
    EXPECT_EQ(m_grid.GetMultiSelect()->GetNumberBlocks(), 0);
}

// The switch is set before the mode is set again, and the mode then comes out as whole rows. A
// click in column 2 therefore selects column 4 of the same row too.
TEST_F(CGRCtrlCoreSelect, TheWholeRowSwitchSelectsRows)
{
    m_grid.GetGridInfo()->m_nWholeRowSelect = 1;
    m_grid.SetMultiSelectMode(1);
    EXPECT_EQ(m_grid.GetMultiSelect()->GetSelectMode(), CGRMultiSelect::kModeRows);
    MoveBy(1, 0, 2, 3);
    EXPECT_EQ(m_grid.IsSelected(4, 3, nullptr), 1);
}

// Cell 1,1 lies inside the first block and 3,4 outside both, so the edited cell must end up
// selected whether it was before or not.
TEST_F(CGRCtrlCoreSelect, StartingAnEditShrinksTheSelectionToTheEditedCell)
{
    struct Row {
        const char* lpszCase;
        int nCol, nRow;
    } rows[] = {{"the current cell", 1, 1}, {"another cell", 3, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_grid.GotoCell(1, 1);
        m_grid.SelectRange(0, 0, 2, 2);
        m_grid.SelectRange(4, 0, 4, 1);
        m_grid.m_log.clear();
        ASSERT_EQ(m_grid.EditCell(row.nCol, row.nRow, 0), 0);
        EXPECT_EQ(m_grid.GetMultiSelect()->GetNumberBlocks(), 1);
        EXPECT_EQ(m_grid.IsSelected(0, 0, nullptr), 0);
        EXPECT_EQ(m_grid.IsSelected(4, 1, nullptr), 0);
        EXPECT_EQ(m_grid.IsSelected(row.nCol, row.nRow, nullptr), 1);
        // The redraw covers the smallest range around both old blocks, 0,0 - 2,2 and 4,0 - 4,1, or
        // their highlight would stay on screen.
        EXPECT_EQ(m_grid.m_log.front(), "Redraw(0,0,4,2)");
        // Ends the edit so that the next case can start its own.
        m_grid.FinishEdit("", TRUE, FALSE, 0, 0);
    }
}

TEST_F(CGRCtrlCoreSelect, StartingAnEditWithoutMultipleSelectionSelectsNothing)
{
    m_grid.SetMultiSelectMode(0);
    m_grid.GotoCell(1, 1);
    ASSERT_EQ(m_grid.EditCell(2, 2, 0), 0);
    EXPECT_EQ(m_grid.GetMultiSelect()->GetNumberBlocks(), 0);
    EXPECT_EQ(m_grid.IsSelected(2, 2, nullptr), 0);
}

// Fields are parted by a tab and rows by a single line feed, with nothing after the last row, so
// pasting the text elsewhere adds no empty row.
TEST_F(CGRCtrlCoreSelect, CopiesABlockWithTabsAndLineFeedsOnly)
{
    m_grid.SetCellText(1, 1, "a");
    m_grid.SetCellText(2, 1, "b");
    m_grid.SetCellText(1, 2, "c");
    m_grid.SetCellText(2, 2, "d");
    m_grid.SelectRange(1, 1, 2, 2);
    EXPECT_EQ(m_grid.CopySelected(), 0);
    EXPECT_STREQ(m_grid.m_sClipboard, "a\tb\nc\td");
}

// The selection has to be cleared by hand, because the move to 3,2 may itself select the cell and
// would hide the fallback under test.
TEST_F(CGRCtrlCoreSelect, CopiesTheCurrentCellAloneWithoutASelection)
{
    m_grid.SetCellText(3, 2, "alone");
    m_grid.GotoCell(3, 2);
    m_grid.ClearSelections();
    m_grid.CopySelected();
    EXPECT_STREQ(m_grid.m_sClipboard, "alone");
}

// All three row ends count once. If the second carriage return started a row of its own, "2" would
// land in row 2 instead of row 1; the closing line feed adds no row.
TEST_F(CGRCtrlCoreSelect, ACarriageReturnDoubledBeforeTheLineFeedEndsOneRow)
{
    m_grid.GotoCell(0, 0);
    EXPECT_EQ(m_grid.PasteFromText("1\r\r\n2\r\n3\n"), 0);
    EXPECT_STREQ(m_grid.GetCellText(0, 0), "1");
    EXPECT_STREQ(m_grid.GetCellText(0, 1), "2");
    EXPECT_STREQ(m_grid.GetCellText(0, 2), "3");
}

// The second line has one field, so 1,1 gets nothing and keeps its text instead of being emptied.
// The selection still spans the widest line and all lines, 0,0 - 1,1.
TEST_F(CGRCtrlCoreSelect, PastesFieldsFromTheCurrentCellAndSelectsWhatWasFilled)
{
    m_grid.SetCellText(1, 1, "kept");
    m_grid.GotoCell(0, 0);
    EXPECT_EQ(m_grid.PasteFromText("1\t2\r\n3"), 0);
    EXPECT_STREQ(m_grid.GetCellText(0, 0), "1");
    EXPECT_STREQ(m_grid.GetCellText(1, 0), "2");
    EXPECT_STREQ(m_grid.GetCellText(0, 1), "3");
    EXPECT_STREQ(m_grid.GetCellText(1, 1), "kept");
    int a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(m_grid.GetMultiSelect()->GetTotalRange(&a, &b, &c, &d), 0);
    EXPECT_EQ(std::to_string(a) + "," + std::to_string(b) + "-" + std::to_string(c) + "," + std::to_string(d),
              "0,0-1,1");
}

// From 3,4 the fields go to 3,4, the read-only 4,4, column 5 and row 5. The last two do not exist
// and are dropped without adding columns or rows.
TEST_F(CGRCtrlCoreSelect, PastingSkipsReadOnlyCellsAndCellsOutsideTheGrid)
{
    CGRCell cell;
    cell.SetText("fixed");
    cell.SetReadOnly(1);
    m_grid.SetCell(4, 4, &cell);
    m_grid.GotoCell(3, 4);
    m_grid.PasteFromText("x\ty\tz\nw");
    EXPECT_STREQ(m_grid.GetCellText(3, 4), "x");
    EXPECT_STREQ(m_grid.GetCellText(4, 4), "fixed");
}

// A grid without rows or columns has no current cell: its current position
// is the corner heading cell, which must keep its text.
TEST(CGRCtrlCoreSelectEmpty, PastingWithoutACurrentCellWritesNothingAndIsRefused)
{
    // Left without Build, so the position stays -1,-1. The three fields would go to -1,-1, 0,-1
    // and -1,0, all of them heading cells that SetCellText can write, hence the check of each.
    CClipboardGrid grid;
    grid.SetCellText(-1, -1, "corner");
    ASSERT_EQ(grid.GetCurrentCol(), -1);
    EXPECT_EQ(grid.PasteFromText("1\t2\n3"), 2);
    EXPECT_STREQ(grid.GetCellText(-1, -1), "corner");
    EXPECT_STREQ(grid.GetCellText(0, -1), "");
    EXPECT_STREQ(grid.GetCellText(-1, 0), "");
}

// By default case is ignored and part of a text is enough, so "NEED" matches "needle", but only
// the current column is searched. Once case counts, the same request finds nothing.
TEST_F(CGRCtrlCoreSelect, FindsAcrossColumnsOnlyWhenSwitchedOn)
{
    m_grid.SetCellText(0, 1, "zero");
    m_grid.SetCellText(3, 1, "needle");
    m_grid.GotoCell(0, 0);
    GridFindRequest request;
    request.sFind = "NEED";
    EXPECT_EQ(m_grid.FindAndReplace(request), 1);
    m_grid.EnableFindAcrossColumns(1);
    EXPECT_EQ(m_grid.FindAndReplace(request), 0);
    EXPECT_EQ(Current(), "3,1");
    request.bMatchCase = TRUE;
    EXPECT_EQ(m_grid.FindAndReplace(request), 1);
}

// Whole-cell matching keeps "bold" out although it contains "old". The matches lie in columns 1
// and 2, away from the current one, so the search across columns must be on.
TEST_F(CGRCtrlCoreSelect, ReplacesEveryMatchOnce)
{
    m_grid.SetCellText(1, 0, "old");
    m_grid.SetCellText(2, 3, "old");
    m_grid.SetCellText(4, 4, "bold");
    m_grid.EnableFindAcrossColumns(1);
    m_grid.GotoCell(0, 0);
    GridFindRequest request;
    request.sFind = "old";
    request.sReplace = "new";
    request.bWholeCell = TRUE;
    request.bReplaceAll = TRUE;
    EXPECT_EQ(m_grid.FindAndReplace(request), 0);
    EXPECT_STREQ(m_grid.GetCellText(1, 0), "new");
    EXPECT_STREQ(m_grid.GetCellText(2, 3), "new");
    EXPECT_STREQ(m_grid.GetCellText(4, 4), "bold");
}
