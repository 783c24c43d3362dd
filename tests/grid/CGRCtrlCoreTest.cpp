// CGRCtrlCore, sheets, registries, cells and sizes: the built-in cell types
// and their indexes, the option pass-through, data-source slots, sheet
// counts and switching, cell reads and writes with defaults and headings,
// quick setters, count and size limits, heading sizes, column deletion and
// moves, joins, locks, fitting columns to the window and to their cells.
#include "grid/CGRCtrlCore.h"

#include "GridTestEnvironment.h"
#include "RecordingGrid.h"
#include "grid/CGRMem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class COptionType : public CGRCellType {
public:
    // Returns 7, a value the built-in types do not give in these tests, so a caller's result shows
    // that the call came through to this object.
    int SetOption(long lValue) override
    {
        m_lOption = lValue;
        return 7;
    }
    long m_lOption = 0;
};

class CSheetSetupGrid : public CGRCtrlCore {
public:
    // Notes the sheet being set up together with the sheet that is current at that moment, as
    // "1@1". The column count of sheet + 1 goes to the current sheet, so it would land on the
    // wrong one if the sheet were not current yet.
    void OnSheetSetup(int nSheet) override
    {
        m_setups.push_back(std::to_string(nSheet) + "@" + std::to_string(GetSheetNumber()));
        SetColCount(nSheet + 1, 0);
    }
    std::vector<std::string> m_setups;
};

// Measures a text at 7 pixels a character.
class CMeasuringType : public CGRCellType {
public:
    // Gives widths a test can work out by hand: "abc" is 21 wide. A cell without text returns a
    // null pointer and measures 0, and the height is left at 0 because only columns are fitted.
    void GetBestSize(CDC*, CSize* pSize, CGRCell* pCell) override
    {
        LPCTSTR lpszText = pCell->GetText();
        *pSize = CSize(lpszText ? 7 * static_cast<int>(strlen(lpszText)) : 0, 0);
    }
};

// A grid whose cells of column 0 to 3 are measured by CMeasuringType.
class CBestFitGrid : public CRecordingGrid {
public:
    CBestFitGrid()
    {
        Build(4, 3, 4, 3);  // area 300 wide; the vertical bar's width stays 17
        // The index returned on registration is what cells store as their type. The loops start at
        // -1 so that the heading row and side heading column are measured in the same way.
        int nType = AddCellType(&m_measuring);
        for (int nRow = -1; nRow < 3; ++nRow)
            for (int nCol = -1; nCol < 4; ++nCol)
                SetCellCellType(nCol, nRow, nType);
    }
    CMeasuringType m_measuring;
};

// Writes the source column behind each grid position, so "1230" means position 0 shows column 1.
// One digit a column keeps this readable for up to ten columns.
std::string ColumnOrder(CGRCtrlCore& grid)
{
    std::string sOrder;
    for (int nCol = 0; nCol < grid.GetColCount(); ++nCol)
        sOrder += std::to_string(grid.GetColTranslation(nCol));
    return sOrder;
}

}

// The built-in types hold indexes 0 to 3, so the first custom type gets 4. Cells store these
// indexes, so a change of the order would give existing cells another type.
TEST(CGRCtrlCore, RegistersTheFourBuiltInCellTypesFirst)
{
    CGRCtrlCore grid;
    const char* const names[] = {"Normal Cell Type (default)", "DropList", "CheckBox", "Side Arrows"};
    for (int nIndex = 0; nIndex < 4; ++nIndex) {
        SCOPED_TRACE(nIndex);
        CGRCellType* pType = grid.GetCellType(nIndex);
        EXPECT_STREQ(pType->GetName(), names[nIndex]);
        EXPECT_EQ(pType->GetTypeIndex(), nIndex);
        EXPECT_EQ(pType->GetCtrl(), &grid);
    }
    COptionType custom;
    EXPECT_EQ(grid.AddCellType(&custom), 4);
    // A null type is refused with -1 and takes no index. Looking up an index nobody registered
    // gives the default type 0 instead of null.
    EXPECT_EQ(grid.AddCellType(nullptr), -1);
    EXPECT_EQ(grid.GetCellType(4), &custom);
    EXPECT_EQ(grid.GetCellType(-1), grid.GetCellType(0));
    EXPECT_EQ(grid.GetCellType(99), grid.GetCellType(0));
    EXPECT_NE(memcmp(grid.GetCellType(1)->GetTypeId().bytes, grid.GetCellType(2)->GetTypeId().bytes, 16), 0);
}

// The result is that of the type itself, 0 from the built-in ones and 7 from the custom one at
// index 4. An index without a type returns 1 and does not fall back to type 0 as GetCellType does,
// or the option would reach the wrong type.
TEST(CGRCtrlCore, CellTypeOptionReachesOnlyRegisteredTypes)
{
    CGRCtrlCore grid;
    COptionType custom;
    grid.AddCellType(&custom);
    struct Row {
        int nIndex;
        int nResult;
    };
    const Row rows[] = {{-1, 1}, {0, 0}, {3, 0}, {4, 7}, {5, 1}, {10, 1}, {1000, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nIndex);
        EXPECT_EQ(grid.SetCellTypeOption(row.nIndex, 33), row.nResult);
    }
    EXPECT_EQ(custom.m_lOption, 33);
}

// Slot 0 stays empty, so the first source gets id 1 and the 63rd id 63. The next one is refused
// with -1 and its own id stays at -1.
TEST(CGRCtrlCore, DataSourcesTakeSlotsOneTo63)
{
    CGRCtrlCore grid;
    // Created at full size, because the grid keeps the address of each source and a growing vector
    // would move them.
    std::vector<CGRMem> sources(64);
    for (int i = 0; i < 63; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(grid.AddDataSource(&sources[static_cast<size_t>(i)]), i + 1);
    }
    EXPECT_EQ(sources[62].GetID(), 63);
    EXPECT_EQ(sources[62].GetCtrl(), &grid);
    EXPECT_EQ(grid.AddDataSource(&sources[63]), -1);
    EXPECT_EQ(sources[63].GetID(), -1);
    EXPECT_EQ(grid.AddDataSource(nullptr), -1);
    EXPECT_EQ(grid.GetDataSource(1), &sources[0]);
    EXPECT_EQ(grid.GetDataSource(0), nullptr);
}

// A refused count leaves the old one in place. Sheets are numbered from 0, so with 1024 sheets the
// number 1024 is already one too many.
TEST(CGRCtrlCore, SheetCountsOutsideOneTo1024AreRefused)
{
    CGRCtrlCore grid;
    EXPECT_EQ(grid.SetNumberSheets(0), 1);
    EXPECT_EQ(grid.SetNumberSheets(1025), 1);
    EXPECT_EQ(grid.GetNumberSheets(), 1);
    EXPECT_EQ(grid.SetNumberSheets(1024), 0);
    EXPECT_EQ(grid.GetNumberSheets(), 1024);
    EXPECT_EQ(grid.SetSheetNumber(1024, 1), 1);
    EXPECT_EQ(grid.SetSheetNumber(-1, 1), 1);
}

// Sheet 0 exists from the start and is not set up again, so the setups are those of 1 and 2. Each
// runs while its sheet is current; afterwards sheet 0 is current again with its own column count
// of 0, and updates are back on.
TEST(CGRCtrlCore, NewSheetsAreSetUpWhileCurrentAndTheOldSheetReturns)
{
    CSheetSetupGrid grid;
    EXPECT_EQ(grid.SetNumberSheets(3), 0);
    EXPECT_EQ(grid.m_setups, (std::vector<std::string>{"1@1", "2@2"}));
    EXPECT_EQ(grid.GetSheetNumber(), 0);
    EXPECT_EQ(grid.GetColCount(), 0);
    EXPECT_EQ(grid.GetGridInfo()->m_bUpdateEnabled, 1);

    // The tab width belongs to the whole control: set while sheet 0 is current, it still holds on
    // sheet 2, while the column count changes to that sheet's 3.
    grid.GetGridInfo()->m_nTabWidth = 120;
    EXPECT_EQ(grid.SetSheetNumber(2, 1), 0);
    EXPECT_EQ(grid.GetColCount(), 3);
    EXPECT_EQ(grid.GetGridInfo()->m_nTabWidth, 120);

    // Sheet 2 is current when the count drops to 1, so the grid has to go back to a sheet that
    // still exists.
    EXPECT_EQ(grid.SetNumberSheets(1), 0);
    EXPECT_EQ(grid.GetSheetNumber(), 0);
    EXPECT_EQ(grid.GetColCount(), 0);
}

// Index -1 is a heading and can be written, -2 cannot as there is one heading row and one side
// column. A refused cell reads back as empty text, not as a null pointer.
TEST(CGRCtrlCore, SetCellChecksTheGridAndStoresHeadingCells)
{
    CScopedGridEnvironment environment;
    CRecordingGrid grid;
    grid.Build(3, 4, 3, 4);
    CGRCell cell;
    cell.SetText("t");
    struct Row {
        int nCol, nRow, nResult;
    };
    const Row rows[] = {{3, 0, 1}, {0, 4, 1}, {-2, 0, 1}, {0, -2, 1}, {-1, -1, 0}, {2, 3, 0}, {0, -1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.nCol) + "," + std::to_string(row.nRow));
        EXPECT_EQ(grid.SetCell(row.nCol, row.nRow, &cell), row.nResult);
        EXPECT_STREQ(grid.GetCellText(row.nCol, row.nRow), row.nResult == 0 ? "t" : "");
    }
    // GetCell reads what is stored: 3,0 lies outside and 1,1 was never written, and both return 1.
    CGRCell read;
    EXPECT_EQ(grid.GetCell(3, 0, &read), 1);
    EXPECT_EQ(grid.GetCell(1, 1, &read), 1);
    EXPECT_EQ(grid.GetCell(2, 3, &read), 0);
}

// The grid default gives what the cell itself does not set: 0,0 keeps its own right alignment but
// takes the back colour 5,5,5. A cell that was never written shows the default alone, with a null
// text.
TEST(CGRCtrlCore, ShownCellIsTheDefaultWithTheStoredPropertiesOver)
{
    CScopedGridEnvironment environment;
    CRecordingGrid grid;
    CGRCell gridDefault;
    gridDefault.SetAlignment(kAlignCenter);
    gridDefault.SetBackColor(RGB(5, 5, 5));
    grid.SetGridDefault(&gridDefault);
    grid.Build(2, 2, 2, 2);
    grid.SetCellText(0, 0, "x");
    grid.SetCellAlignment(0, 0, kAlignRight);

    CGRCell shown;
    EXPECT_EQ(grid.GetCellIndirect(0, 0, &shown), 0);
    EXPECT_EQ(shown.GetAlignment(), kAlignRight);
    EXPECT_EQ(shown.GetBackColor(), RGB(5, 5, 5));
    EXPECT_STREQ(shown.GetText(), "x");

    grid.GetCellIndirect(1, 1, &shown);
    EXPECT_EQ(shown.GetAlignment(), kAlignCenter);
    EXPECT_EQ(shown.GetText(), nullptr);

    // The text was written while row 1 existed. After the row count drops to 1 that cell lies
    // outside and shows the default alone, so nothing of the old text comes through.
    grid.SetCellText(0, 1, "stored");
    grid.SetRowCount(1, 0);
    grid.GetCellIndirect(0, 1, &shown);
    EXPECT_EQ(shown.GetText(), nullptr);
    EXPECT_EQ(shown.GetBackColor(), RGB(5, 5, 5));
}

// Three theme styles are chosen by position: rows above -1 first, the corner included, then the
// side column with the corner at -1,-1, then the heading row next to the cells. The other
// properties are the same for all headings.
TEST(CGRCtrlCore, HeadingCellsStartFromTheHeadingDefault)
{
    CScopedGridEnvironment environment;
    CRecordingGrid grid;
    grid.Build(2, 2, 2, 2);
    grid.GetGridInfo()->m_nNumberTopHdgRows = 2;
    // One height for each heading row; the list has to grow together with the number of rows.
    grid.GetGridInfo()->m_topHdgHeights = {10, 10};
    struct Row {
        int nCol, nRow, nThemeStyle;
    };
    const Row rows[] = {{0, -2, 32}, {-1, -2, 32}, {-1, 0, 64}, {-1, -1, 64}, {0, -1, 128}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.nCol) + "," + std::to_string(row.nRow));
        CGRCell cell;
        grid.GetCellIndirect(row.nCol, row.nRow, &cell);
        EXPECT_EQ(cell.GetThemeStyle(), row.nThemeStyle);
        EXPECT_EQ(cell.GetBackColor(), RGB(COLOR_BTNFACE, 1, 2));
        EXPECT_EQ(cell.GetBorderStyle(), kBorderRaised);
        EXPECT_EQ(cell.GetAlignment(), 36);
    }
}

// Each setter changes one property of the stored cell, so after six calls all six are still there.
// If a setter wrote a fresh cell, only the label would be left.
TEST(CGRCtrlCore, QuickSettersKeepTheOtherPropertiesAndIgnoreCellsOutside)
{
    CScopedGridEnvironment environment;
    CRecordingGrid grid;
    grid.Build(2, 2, 2, 2);
    EXPECT_EQ(grid.SetCellNumber(1, 1, 2.5), 0);
    EXPECT_EQ(grid.SetCellBackColor(1, 1, RGB(9, 8, 7)), 0);
    EXPECT_EQ(grid.SetCellBorder(1, 1, kBorderBottom), 0);
    EXPECT_EQ(grid.SetCellCellType(1, 1, 2), 0);
    EXPECT_EQ(grid.SetCellCellTypeEx(1, 1, 0x2000), 0);
    EXPECT_EQ(grid.SetCellLabel(1, 1, "lbl"), 0);
    CGRCell cell;
    grid.GetCellIndirect(1, 1, &cell);
    EXPECT_STREQ(cell.GetText(), "2.5");
    EXPECT_EQ(cell.GetBackColor(), RGB(9, 8, 7));
    EXPECT_EQ(cell.GetBorderStyle(), kBorderBottom);
    EXPECT_EQ(cell.GetCellType(), 2);
    EXPECT_EQ(cell.GetCellTypeEx(), 0x2000);
    EXPECT_STREQ(cell.GetLabel(), "lbl");

    // Cells outside return 0, just like a successful write, so the result does not tell whether
    // anything was stored; the reads below do.
    EXPECT_EQ(grid.SetCellText(2, 0, "outside"), 0);
    EXPECT_EQ(grid.SetCellText(0, 2, "outside"), 0);
    CGRCell none;
    EXPECT_EQ(grid.GetCell(0, 2, &none), 1);
    EXPECT_STREQ(grid.GetCellText(2, 0), "");
}

// Each refused value lies just past its limit, next to a limit that is accepted, such as 1025 and
// 1024 for the row height.
TEST(CGRCtrlCore, CountsOutsideTheirLimitsAreRefused)
{
    CGRCtrlCore grid;
    struct Row {
        const char* lpszCall;
        int nResult;
        int nActual;
    };
    // The calls run while the table is built, from top to bottom, and all use one grid. The order
    // matters: 32000 columns are set before DeleteCol(32000), which is therefore one past the last
    // column, 31999. No row was added, so LockRows(1) and SetRowHeight(0, 5) have none to work on.
    const Row rows[] = {
        {"SetColCount(32001)", grid.SetColCount(32001, 0), 1},
        {"SetColCount(-1)", grid.SetColCount(-1, 0), 1},
        {"SetRowCount(-1)", grid.SetRowCount(-1, 0), 1},
        {"SetColCount(32000)", grid.SetColCount(32000, 0), 0},
        {"SetDefRowHeight(0)", grid.SetDefRowHeight(0), 1},
        {"SetDefRowHeight(1025)", grid.SetDefRowHeight(1025), 1},
        {"SetDefRowHeight(1024)", grid.SetDefRowHeight(1024), 0},
        {"SetDefColWidth(-1)", grid.SetDefColWidth(-1), 1},
        {"SetTopHeadingHeight(1025)", grid.SetTopHeadingHeight(1025), 1},
        {"SetSideHeadingWidth(-1)", grid.SetSideHeadingWidth(-1), 1},
        {"LockColumns(32001)", grid.LockColumns(32001), 1},
        {"LockRows(1)", grid.LockRows(1), 1},
        {"DeleteCol(32000)", grid.DeleteCol(32000), 1},
        {"SetColWidth(32000, 5)", grid.SetColWidth(32000, 5), 1},
        {"SetColWidth(-2, 5)", grid.SetColWidth(-2, 5), 1},
        {"SetRowHeight(0, 5)", grid.SetRowHeight(0, 5), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCall);
        EXPECT_EQ(row.nResult, row.nActual);
    }
    EXPECT_EQ(grid.GetColCount(), 32000);
}

// Above 64000 rows the list of single heights is dropped, so the 33 set for row 3 is lost and it
// shows the default 20. Rows outside the sheet have height 0.
TEST(CGRCtrlCore, MoreThan64000RowsShareTheDefaultHeight)
{
    CGRCtrlCore grid;
    grid.SetRowCount(10, 0);
    grid.SetRowHeight(3, 33);
    EXPECT_EQ(grid.GetRowHeight(3), 33);
    EXPECT_EQ(grid.SetRowCount(64001, 0), 0);
    EXPECT_EQ(grid.GetGridInfo()->m_nUniformRowHeight, 1);
    EXPECT_TRUE(grid.GetGridInfo()->m_rowHeights.empty());
    EXPECT_EQ(grid.GetRowHeight(3), 20);
    EXPECT_EQ(grid.GetRowHeight(64000), 20);
    EXPECT_EQ(grid.GetRowHeight(64001), 0);
    EXPECT_EQ(grid.GetRowHeight(-1), 0);
    // While the height is shared, setting it for one row sets it for all of them, as row 64000
    // shows.
    grid.SetRowHeight(5, 25);
    EXPECT_EQ(grid.GetRowHeight(64000), 25);

    // Fewer rows alone are not relied on to end the sharing; the test switches it off. Rows then
    // start from the last shared height, 25, and row 1 can differ again.
    grid.SetRowCount(4, 0);
    grid.SetUniformRowHeight(0);
    grid.SetRowHeight(1, 40);
    EXPECT_EQ(grid.GetRowHeight(0), 25);
    EXPECT_EQ(grid.GetRowHeight(1), 40);
}

// The new total is shared in the proportion of the old heights: 40 * 20 / 30 = 26.67 and 40 * 10 /
// 30 = 13.33 become 27 and 13, which add up to 40 again.
TEST(CGRCtrlCore, HeadingHeightsShareANewTotal)
{
    CRecordingGrid grid;
    CGRGridInfo& info = *grid.GetGridInfo();
    info.m_nNumberTopHdgRows = 2;
    info.m_topHdgHeights = {20, 10};
    EXPECT_EQ(grid.SetTopHeadingHeight(40), 0);
    EXPECT_EQ(info.m_topHdgHeights, (std::vector<int>{27, 13}));
    EXPECT_EQ(grid.GetTopHeadingHeight(), 40);

    // With no old heights there is no proportion to keep, so the total is split evenly and the odd
    // pixel goes to the first: 21 and 20.
    info.m_topHdgHeights = {0, 0};
    EXPECT_EQ(grid.SetTopHeadingHeight(41), 0);
    EXPECT_EQ(info.m_topHdgHeights, (std::vector<int>{21, 20}));

    int nHeight = 0;
    // Heading rows count away from the cells: -1 is the first entry of the list and -2 the second,
    // 20. With two heading rows, -3 does not exist.
    EXPECT_EQ(grid.QueryRowHeight(-2, &nHeight), 0);
    EXPECT_EQ(nHeight, 20);
    EXPECT_EQ(grid.QueryRowHeight(-3, &nHeight), 1);
}

// Result 1 means a wrong index, 2 a wrong size. There is one heading row and one side column, both
// at index -1, so 0 and -2 are refused.
TEST(CGRCtrlCore, HeadingRowAndColumnSizesCheckIndexThenSize)
{
    CGRCtrlCore grid;
    struct Row {
        bool bRows;
        int nIndex, nSize, nResult;
    };
    const Row rows[] = {
        {true, 0, 10, 1}, {true, -2, 10, 1}, {true, -1, -1, 2}, {true, -1, 1025, 2}, {true, -1, 30, 0},
        {false, 0, 10, 1}, {false, -2, 10, 1}, {false, -1, 1025, 2}, {false, -1, 50, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.bRows) + " " + std::to_string(row.nIndex) + " " + std::to_string(row.nSize));
        int nResult = row.bRows ? grid.SetTopHdgRowHeight(row.nIndex, row.nSize)
                                : grid.SetSideHdgColWidth(row.nIndex, row.nSize);
        EXPECT_EQ(nResult, row.nResult);
    }
    EXPECT_EQ(grid.GetTopHeadingHeight(), 30);
    EXPECT_EQ(grid.GetSideHeadingWidth(), 50);
    // SetColWidth and QueryColWidth accept -1 for the side heading, but GetColWidth knows cell
    // columns alone and returns 0 for it. Code that may meet a heading column has to use the
    // query.
    EXPECT_EQ(grid.SetColWidth(-1, 60), 0);
    int nWidth = 0;
    EXPECT_EQ(grid.QueryColWidth(-1, &nWidth), 0);
    EXPECT_EQ(nWidth, 60);
    EXPECT_EQ(grid.GetColWidth(-1), 0);
}

// The locked width is a stored sum and has to follow each change: 75 + 75 = 150, then 75 + 30 =
// 105. Locking two columns also moves the first scrolled column to 2.
TEST(CGRCtrlCore, WidthsPassOnColSizedAndLockedWidthsFollow)
{
    CRecordingGrid grid;
    grid.Build(4, 2, 4, 2);
    grid.LockColumns(2);
    EXPECT_EQ(grid.GetGridInfo()->m_nLockedColsWidth, 150);
    EXPECT_EQ(grid.SetColWidth(1, 30), 0);
    EXPECT_EQ(grid.Log(), "ColSized(1,30)");
    EXPECT_EQ(grid.GetColWidth(1), 30);
    EXPECT_EQ(grid.GetGridInfo()->m_nLockedColsWidth, 105);
    EXPECT_EQ(grid.GetLeftCol(), 2);
}

// Column 2 becomes column 1 with its text and its width of 50. The order reads "012" again because
// the source columns are renumbered without a gap.
TEST(CGRCtrlCore, DeletingAColumnMovesTheLaterColumnsDown)
{
    CScopedGridEnvironment environment;
    CRecordingGrid grid;
    grid.Build(4, 1, 4, 1);
    for (int nCol = 0; nCol < 4; ++nCol)
        grid.SetCellText(nCol, 0, std::to_string(nCol).c_str());
    grid.SetColWidth(2, 50);
    EXPECT_EQ(grid.DeleteCol(1), 0);
    EXPECT_EQ(grid.GetColCount(), 3);
    EXPECT_EQ(ColumnOrder(grid), "012");
    EXPECT_STREQ(grid.GetCellText(1, 0), "2");
    EXPECT_STREQ(grid.GetCellText(2, 0), "3");
    EXPECT_EQ(grid.GetColWidth(1), 50);
    EXPECT_EQ(grid.AppendCol(), 0);
    EXPECT_EQ(grid.GetColCount(), 4);
}

// A run of columns goes in one step: the later columns move down with
// their cells and widths, and a view that stood over the columns that went
// comes back within the columns left once, not once for every column. A run
// reaching past the last column, or of no column, changes nothing.
TEST(CGRCtrlCore, DeletingARunOfColumnsMovesTheLaterColumnsDownAndTheViewOnce)
{
    struct Row {
        const char* lpszRun;
        int nFirstCol, nCount;
        int nResult;
        const char* lpszTexts;
        int nLeftCol;
        const char* lpszViewMoves;
    };
    // Three columns are in view. Deleting 1 to 3 leaves five columns, so the largest left column
    // is 5 - 3 = 2; with three or none left it is 0. The refused runs are 6 + 3 = 9 > 8 and a
    // count of 0, and both keep the view at 5.
    const Row rows[] = {
        {"the middle", 1, 3, 0, "04567", 2, "LeftColChange(5,2)"},
        {"the last five", 3, 5, 0, "012", 0, "LeftColChange(5,0)"},
        {"all", 0, 8, 0, "", 0, "LeftColChange(5,0)"},
        {"past the last", 6, 3, 1, "01234567", 5, ""},
        {"no column", 2, 0, 1, "01234567", 5, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszRun);
        CScopedGridEnvironment environment;
        CRecordingGrid grid;
        grid.Build(8, 1, 3, 1);
        for (int nCol = 0; nCol < 8; ++nCol) {
            // Text and width both carry the original column number, so a width that did not move
            // along with its cells shows up below.
            grid.SetCellText(nCol, 0, std::to_string(nCol).c_str());
            grid.SetColWidth(nCol, 60 + nCol);
        }
        grid.SetLeftCol(5);
        // Drops the entries of the setup, which sized columns and scrolled, so that what is
        // counted comes from the deletion.
        grid.m_log.clear();

        EXPECT_EQ(row.nResult, grid.DeleteCols(row.nFirstCol, row.nCount));

        std::string sTexts;
        for (int nCol = 0; nCol < grid.GetColCount(); ++nCol) {
            sTexts += grid.GetCellText(nCol, 0);
            // The last digit read is the original column, and its width was 60 plus that number.
            EXPECT_EQ(60 + (sTexts.back() - '0'), grid.GetColWidth(nCol)) << "column " << nCol;
        }
        EXPECT_EQ(row.lpszTexts, sTexts);
        EXPECT_EQ(row.nLeftCol, grid.GetLeftCol());
        std::string sViewMoves;
        for (const std::string& sEntry : grid.m_log) {
            // Keeps the entries that begin with LeftColChange. Joined without a separator, a
            // second view move would make the string longer and fail the comparison.
            if (sEntry.rfind("LeftColChange", 0) == 0)
                sViewMoves += sEntry;
        }
        EXPECT_EQ(row.lpszViewMoves, sViewMoves);
    }
}

// Columns moved read other columns of the data source: a run of them goes
// with the cells it shows, whether the columns it reads still lie in order
// (one run of the source) or not.
TEST(CGRCtrlCore, DeletingMovedColumnsTakesTheCellsTheyShow)
{
    struct Row {
        int nFrom, nTo, nInsertBefore;
        int nFirstCol, nCount;
        const char* lpszTexts;
    };
    // The first move gives the order 1230; deleting positions 1 and 2 takes source columns 2 and
    // 3, a run in order, and leaves "10". The second gives 3012, where positions 0 and 1 read 3
    // and 0, so the source columns do not form one run and must be removed separately.
    const Row rows[] = {
        {0, 3, 0, 1, 2, "10"},
        {3, 0, 1, 0, 2, "12"},
        {3, 0, 1, 1, 3, "3"},
        {1, 0, 1, 0, 2, "23"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.nFrom) + "->" + std::to_string(row.nTo) + ", delete " +
                     std::to_string(row.nFirstCol) + "+" + std::to_string(row.nCount));
        CScopedGridEnvironment environment;
        CRecordingGrid grid;
        grid.Build(4, 1, 4, 1);
        for (int nCol = 0; nCol < 4; ++nCol)
            grid.SetCellText(nCol, 0, std::to_string(nCol).c_str());
        ASSERT_EQ(grid.MoveColPosition(row.nFrom, row.nTo, row.nInsertBefore), 0);

        EXPECT_EQ(grid.DeleteCols(row.nFirstCol, row.nCount), 0);

        std::string sTexts;
        for (int nCol = 0; nCol < grid.GetColCount(); ++nCol)
            sTexts += grid.GetCellText(nCol, 0);
        EXPECT_EQ(row.lpszTexts, sTexts);
    }
}

TEST(CGRCtrlCore, MovesColumnsBeforeTheTargetSlot)
{
    struct Row {
        int nFrom, nTo, nInsertBefore;
        int nResult;
        const char* lpszOrder;
    };
    // With nInsertBefore 1 the column goes in front of the target: 0 before 3 gives 1203. With 0,
    // column 3 goes behind column 1 and gives 0132. Position 4, one past the last, is a valid
    // target just for inserting before it, which means the end.
    const Row rows[] = {
        {2, 3, 0, 0, "0123"},
        {2, 2, 1, 0, "0123"},
        {0, 3, 1, 0, "1203"},
        {0, 3, 0, 0, "1230"},
        {3, 0, 1, 0, "3012"},
        {3, 1, 0, 0, "0132"},
        {4, 0, 1, 1, "0123"},
        {0, 4, 0, 1, "0123"},
        {0, 4, 1, 0, "1230"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.nFrom) + "->" + std::to_string(row.nTo) + "/" + std::to_string(row.nInsertBefore));
        CGRCtrlCore grid;
        grid.SetColCount(4, 0);
        EXPECT_EQ(grid.MoveColPosition(row.nFrom, row.nTo, row.nInsertBefore), row.nResult);
        EXPECT_EQ(ColumnOrder(grid), row.lpszOrder);
    }
}

TEST(CGRCtrlCore, JoinsRangesInsideTheGrid)
{
    CScopedGridEnvironment environment;
    CRecordingGrid grid;
    grid.Build(4, 4, 4, 4);
    struct Row {
        int nStartCol, nStartRow, nEndCol, nEndRow, nResult;
    };
    // Refused are ranges that end before they start, reach past the last column or row 3, or start
    // before the headings at -1.
    const Row rows[] = {
        {2, 1, 1, 1, 1}, {1, 2, 1, 1, 1}, {0, 0, 4, 0, 1}, {0, 0, 0, 4, 1}, {-2, 0, 0, 0, 1}, {0, -2, 0, 0, 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(grid.JoinCells(row.nStartCol, row.nStartRow, row.nEndCol, row.nEndRow), row.nResult);

    EXPECT_EQ(grid.JoinCells(0, 0, 1, 1), 0);
    // Column and row go in as any member and come back as the start of the range, so 1,1 turns
    // into 0,0 with the end 1,1.
    int nCol = 1, nRow = 1, nEndCol = -5, nEndRow = -5;
    EXPECT_EQ(grid.GetJoinRange(nCol, nRow, nEndCol, nEndRow), 0);
    EXPECT_EQ(std::vector<int>({nCol, nRow, nEndCol, nEndRow}), (std::vector<int>{0, 0, 1, 1}));

    nCol = 2;
    nRow = 2;
    // Result 2 means the cell is not joined, 1 that joins are switched off. Switching them off
    // does not remove the range, which is there again for the UnjoinCells call below.
    EXPECT_EQ(grid.GetJoinStartCell(nCol, nRow), 2);
    grid.GetGridInfo()->m_nJoinsInUse = 0;
    nCol = 1;
    EXPECT_EQ(grid.GetJoinStartCell(nCol, nRow), 1);
    grid.GetGridInfo()->m_nJoinsInUse = 1;

    // Any member will do to remove a range. Unjoining a cell that is not joined also returns 0.
    EXPECT_EQ(grid.UnjoinCells(1, 0), 0);
    nCol = 1;
    nRow = 1;
    EXPECT_EQ(grid.GetJoinStartCell(nCol, nRow), 2);
    EXPECT_EQ(grid.UnjoinCells(3, 3), 0);
}

namespace {

// Two colours that differ from each other and from white or black, so a back colour tells whether
// it came from the default or from the cell.
constexpr COLORREF kJoinDefaultBack = RGB(200, 0, 0);
constexpr COLORREF kJoinOwnBack = RGB(0, 0, 200);

// A cell as the grid shows it: its text, whether its back colour is its own
// or its column's default, and the joined range it lies in.
std::string JoinedCellShown(CGRCtrlCore& grid, int nCol, int nRow)
{
    // The cell has to be read before GetJoinRange, which overwrites column and row with the start
    // of the range. Read afterwards, every member would show the text of the first cell.
    CGRCell cell;
    grid.GetCellIndirect(nCol, nRow, &cell);
    LPCTSTR lpszText = cell.GetText();
    const COLORREF crBack = cell.GetBackColor();
    std::string sShown = std::string(lpszText ? lpszText : "") + "/"
                         + (crBack == kJoinOwnBack ? "own" : crBack == kJoinDefaultBack ? "default" : "other");
    int nEndCol = 0, nEndRow = 0;
    if (grid.GetJoinRange(nCol, nRow, nEndCol, nEndRow) == 0)
        sShown += "/" + std::to_string(nCol) + "," + std::to_string(nRow) + "-" + std::to_string(nEndCol) + ","
                  + std::to_string(nEndRow);
    return sShown;
}

}

// A join marks the cells of its range and nothing else: the texts and
// colours written before stay, a cell never written shows its column's
// default, a range joined again takes the new span, and an unjoined range
// is plain cells again with their texts.
TEST(CGRCtrlCore, JoiningKeepsWhatTheCellsHold)
{
    CScopedGridEnvironment environment;
    struct Row {
        const char* lpszName;
        // Applied after the texts and colours are written, so anything a join or unjoin destroys
        // is missing from the result.
        std::function<void(CGRCtrlCore&)> join;
        std::vector<std::string> aShown;  // cells (1,1) (2,1) (1,2) (2,2) (3,3)
    };
    const Row rows[] = {
        {"over text and colours", [](CGRCtrlCore& grid) { grid.JoinCells(1, 1, 2, 2); },
         {"first/default/1,1-2,2", "/own/1,1-2,2", "/default/1,1-2,2", "member/default/1,1-2,2", "/default"}},
        {"joined again wider", [](CGRCtrlCore& grid) { grid.JoinCells(1, 1, 2, 2); grid.JoinCells(1, 1, 3, 3); },
         {"first/default/1,1-3,3", "/own/1,1-3,3", "/default/1,1-3,3", "member/default/1,1-3,3",
          "/default/1,1-3,3"}},
        {"unjoined from a member", [](CGRCtrlCore& grid) { grid.JoinCells(1, 1, 2, 2); grid.UnjoinCells(2, 2); },
         {"first/default", "/own", "/default", "member/default", "/default"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszName);
        CRecordingGrid grid;
        CGRCell gridDefault;
        gridDefault.SetBackColor(kJoinDefaultBack);
        // The default is set before the grid is built, and cell 1,2 is never written, so its
        // "default" shows that joining does not store a colour of its own in it.
        grid.SetGridDefault(&gridDefault);
        grid.Build(5, 5, 5, 5);
        grid.SetCellText(1, 1, "first");
        grid.SetCellBackColor(2, 1, kJoinOwnBack);
        grid.SetCellText(2, 2, "member");
        row.join(grid);
        std::vector<std::string> aShown;
        for (const CPoint& cell : {CPoint(1, 1), CPoint(2, 1), CPoint(1, 2), CPoint(2, 2), CPoint(3, 3)})
            aShown.push_back(JoinedCellShown(grid, cell.x, cell.y));
        EXPECT_EQ(row.aShown, aShown);
    }
}

// The old widths 50, 100 and 75 add up to 225 and are scaled to 300: 66.67 and 133.33 are cut to
// 66 and 133. The last column takes what is left, 300 - 199 = 101, so that no gap remains at the
// right edge.
TEST(CGRCtrlCore, FitToWindowSharesTheAreaWidth)
{
    CRecordingGrid grid;
    grid.Build(3, 1, 4, 1);  // area 300 wide, columns 75 each
    grid.SetColWidth(0, 50);
    grid.SetColWidth(1, 100);
    EXPECT_EQ(grid.FitToWindow(0, 2), 0);
    EXPECT_EQ(grid.GetColWidth(0), 66);
    EXPECT_EQ(grid.GetColWidth(1), 133);
    EXPECT_EQ(grid.GetColWidth(2), 101);
    EXPECT_EQ(grid.FitToWindow(-1, 2), 1);
    EXPECT_EQ(grid.FitToWindow(2, 1), 1);
    EXPECT_EQ(grid.FitToWindow(0, 3), 1);
}

// Creation sets up sheet 0, which SetNumberSheets does not do for it, and turns updates on even
// when they were off before.
TEST(CGRCtrlCore, CreationRunsTheSetupNotificationsAndEnablesUpdates)
{
    CSheetSetupGrid grid;
    grid.GetGridInfo()->m_bUpdateEnabled = 0;
    grid.CompleteCreation(TRUE);
    EXPECT_EQ(grid.m_setups, (std::vector<std::string>{"0@0"}));
    EXPECT_EQ(grid.GetGridInfo()->m_bUpdateEnabled, 1);
}

// Results 1, 2 and 3 name a bad start, a bad end and a start after the end. With both ends bad, as
// in -2 to 4, the start is reported. The side heading column -1 is a valid start.
TEST(CGRCtrlCore, BestFitChecksStartThenEndThenOrder)
{
    struct Row {
        int nStartCol, nEndCol;
        int nExpected;
    };
    const Row rows[] = {
        {-2, 0, 1},  // one side heading column only
        {-1, 4, 2},  // past the last column
        {-2, 4, 1},
        {3, 2, 3},
        {-1, 3, 0},
        {2, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.nStartCol) + ".." + std::to_string(row.nEndCol));
        CBestFitGrid grid;
        EXPECT_EQ(grid.BestFit(row.nStartCol, row.nEndCol, 3, 0), row.nExpected);
    }
}

// Each width is the widest measured cell plus 2, and at least 3 + 2 = 5 for a column where nothing
// counts. The cap is the area less the width of a vertical scroll bar, 283, and applies even
// though no bar is shown here.
TEST(CGRCtrlCore, BestFitGivesEachColumnItsWidestCellCappedAtTheArea)
{
    CBestFitGrid grid;
    grid.SetCellText(0, 0, "abc");
    grid.SetCellText(0, 2, "abcdefghij");
    grid.SetCellText(2, 1, std::string(60, 'x').c_str());
    grid.SetCellText(3, 1, "joined");
    grid.JoinCells(3, 1, 3, 2);
    grid.SetCellText(1, -1, "a heading");
    EXPECT_EQ(grid.BestFit(0, 3, 3, 0), 0);
    EXPECT_EQ(grid.GetColWidth(0), 70 + 2);
    EXPECT_EQ(grid.GetColWidth(1), 3 + 2);        // the heading is not counted
    EXPECT_EQ(grid.GetColWidth(2), 300 - 17);     // 420 is more than the area
    EXPECT_EQ(grid.GetColWidth(3), 3 + 2);        // joined cells are left out

    // With the headings flag the row count includes the heading row, so 1 leaves no cell rows. A
    // fit can also shrink a column: column 0 goes from 72 to 5, as its heading is empty.
    EXPECT_EQ(grid.BestFit(0, 1, 1, CGRCtrlCore::kBestFitHeadings), 0);  // the heading row only
    EXPECT_EQ(grid.GetColWidth(0), 3 + 2);
    EXPECT_EQ(grid.GetColWidth(1), 63 + 2);
    // Two rows from the top take in "abc" but not the ten characters of row 2, hence 21 + 2.
    EXPECT_EQ(grid.BestFit(0, 0, 2, 0), 0);        // rows 0 and 1
    EXPECT_EQ(grid.GetColWidth(0), 21 + 2);
}

// "row one" has seven characters, 7 * 7 = 49. The width for column -1 goes to the side heading, so
// both ways of reading it have to agree.
TEST(CGRCtrlCore, BestFitOfSideHeadingColumnsSetsTheSideHeadingWidth)
{
    CBestFitGrid grid;
    grid.SetCellText(-1, 1, "row one");
    EXPECT_EQ(grid.BestFit(-1, 0, 3, 0), 0);
    EXPECT_EQ(grid.GetSideHeadingWidth(), 49 + 2);
    int nWidth = 0;
    grid.QueryColWidth(-1, &nWidth);
    EXPECT_EQ(nWidth, 49 + 2);
}

TEST(CGRCtrlCore, BestFitWithoutAnAreaCapsAt300)
{
    CBestFitGrid grid;
    grid.m_client = CSize(0, 0);
    // The layout has to be worked out again, or the grid would still use the area of 300 from
    // Build and cap at 283.
    grid.AdjustComponentSizes();
    grid.SetCellText(0, 0, std::string(60, 'x').c_str());
    EXPECT_EQ(grid.BestFit(0, 0, 1, 0), 0);
    EXPECT_EQ(grid.GetColWidth(0), CGRCtrlCore::kBestFitLimitWithoutArea);
}
