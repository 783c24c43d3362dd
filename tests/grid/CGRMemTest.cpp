// CGRMem: storage made on demand (heading positions too), reads of what was
// never stored, row and column insertion and deletion with the control's
// column translation (a run of columns in one call as one by one), find in
// all four directions, stable sorting, the previous non-blank column, the
// freeing of stored cells' snapshots, and a joined range's members kept
// without a cell each.
#include "grid/CGRMem.h"

#include "GridTestEnvironment.h"
#include "RecordingGrid.h"
#include "grid/CGRCell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The local cell is gone when this returns, yet later reads expect its text, so the store has to
// keep the content and not the pointer.
void Store(CGRMem& mem, int nCol, int nRow, const char* lpszText)
{
    CGRCell cell;
    cell.SetText(lpszText);
    mem.SetCell(nCol, nRow, &cell);
}

void StoreNumber(CGRMem& mem, int nCol, int nRow, double dNumber)
{
    CGRCell cell;
    cell.SetNumber(dNumber);
    mem.SetCell(nCol, nRow, &cell);
}

std::string TextAt(CGRMem& mem, int nCol, int nRow)
{
    CGRCell cell;
    // GetCell lays the stored properties over the reader's cell, so the reader starts with none of
    // its own set.
    cell.SetPropertyFlags(0);
    if (mem.GetCell(nCol, nRow, &cell) != 0)
        return "<none>";
    LPCTSTR lpszText = cell.GetText();
    return lpszText ? lpszText : "";
}

std::string Column(CGRMem& mem, int nCol, int nFirstRow, int nLastRow)
{
    std::string sColumn;
    for (int nRow = nFirstRow; nRow <= nLastRow; ++nRow)
        sColumn += (nRow > nFirstRow ? "," : "") + TextAt(mem, nCol, nRow);
    return sColumn;
}

}

TEST(CGRMem, ReadsOnlyWhatWasStored)
{
    CScopedGridEnvironment environment;
    CGRMem mem;
    CGRCell cell;
    // GetCell answers 1 when nothing is stored at the position and 0 when it has filled the cell.
    EXPECT_EQ(mem.GetCell(0, 0, &cell), 1);
    Store(mem, 3, 5, "x");
    // Three different misses once a cell exists at column 3, row 5: a row before it, a column
    // after it in the same row, and a row after the last.
    EXPECT_EQ(mem.GetCell(0, 0, &cell), 1);
    EXPECT_EQ(mem.GetCell(4, 5, &cell), 1);
    EXPECT_EQ(mem.GetCell(3, 6, &cell), 1);
    EXPECT_EQ(TextAt(mem, 3, 5), "x");
    EXPECT_EQ(mem.GetLastRow(), 5);

    // Storing at negative positions must neither shift the data cells already there nor change the
    // last row.
    Store(mem, -1, -2, "heading");
    EXPECT_EQ(TextAt(mem, -1, -2), "heading");
    EXPECT_EQ(TextAt(mem, 3, 5), "x");
    EXPECT_EQ(mem.GetLastRow(), 5);
}

TEST(CGRMem, StoredCellIsLaidOverTheReadersCell)
{
    CScopedGridEnvironment environment;
    CGRMem mem;
    CGRCell stored;
    // With the flags cleared, the background colour is the one property this cell carries, so the
    // reader's own alignment has to survive the read.
    stored.SetPropertyFlags(0);
    stored.SetBackColor(RGB(1, 2, 3));
    mem.SetCell(0, 0, &stored);
    CGRCell reader;
    reader.SetPropertyFlags(0);
    reader.SetAlignment(kAlignRight);
    EXPECT_EQ(mem.GetCell(0, 0, &reader), 0);
    EXPECT_EQ(reader.GetAlignment(), kAlignRight);
    EXPECT_EQ(reader.GetBackColor(), RGB(1, 2, 3));

    // Storing again replaces the whole cell and does not merge into it. The new cell may bring a
    // background colour of its own, so only the old colour is ruled out.
    Store(mem, 0, 0, "replaced");
    reader.SetPropertyFlags(0);
    mem.GetCell(0, 0, &reader);
    EXPECT_FALSE(reader.IsPropertySet(kPropBackColor) && reader.GetBackColor() == RGB(1, 2, 3));
}

TEST(CGRMem, InsertsAndDeletesRowsAndCells)
{
    CScopedGridEnvironment environment;
    CGRMem mem;
    for (int nRow = 0; nRow < 4; ++nRow)
        Store(mem, 0, nRow, std::to_string(nRow).c_str());
    // Only rows 0 to 3 exist. Inserting at row 9 is refused with 1, whereas deleting the equally
    // absent row 40 further down answers 0.
    EXPECT_EQ(mem.InsertRow(9), 1);
    EXPECT_EQ(mem.InsertRow(1), 0);
    EXPECT_EQ(Column(mem, 0, 0, 4), "0,<none>,1,2,3");
    // After the insertion row 2 holds "1", so that text goes and the gap at row 1 stays.
    EXPECT_EQ(mem.DeleteRow(2), 0);
    EXPECT_EQ(Column(mem, 0, 0, 3), "0,<none>,2,3");
    EXPECT_EQ(mem.DeleteRow(40), 0);
    EXPECT_EQ(mem.DeleteCell(0, 3), 0);
    EXPECT_EQ(TextAt(mem, 0, 3), "<none>");
    EXPECT_EQ(mem.Empty(), 0);
    EXPECT_EQ(TextAt(mem, 0, 0), "<none>");
    // After Empty there are no columns to move, and both column calls answer 1.
    EXPECT_EQ(mem.InsertCol(0), 1);
    EXPECT_EQ(mem.DeleteCol(0), 1);
}

TEST(CGRMem, ColumnChangesMoveCellsAndTheControlsTranslation)
{
    CScopedGridEnvironment environment;
    CRecordingGrid grid;
    grid.Build(4, 2, 4, 2);
    // The grid's own store is used, because the column changes must also show in that grid's
    // translation.
    CGRMem& mem = *grid.GetGridInfo()->m_pMem;
    for (int nCol = 0; nCol < 4; ++nCol)
        Store(mem, nCol, 0, std::to_string(nCol).c_str());
    // This row ends at the column about to be deleted, so no cell can move up into its place and
    // the position must read as empty.
    Store(mem, 1, 1, "short row");

    EXPECT_EQ(mem.DeleteCol(1), 0);
    EXPECT_EQ(TextAt(mem, 1, 0), "2");
    EXPECT_EQ(TextAt(mem, 2, 0), "3");
    EXPECT_EQ(TextAt(mem, 1, 1), "<none>");
    // The translation leads from a control column to the store column with its cells. With column
    // 1 gone, columns 2 and 3 find theirs at 1 and 2, while column 0 is untouched.
    EXPECT_EQ(grid.GetColTranslation(0), 0);
    EXPECT_EQ(grid.GetColTranslation(2), 1);
    EXPECT_EQ(grid.GetColTranslation(3), 2);

    // The insertion opens a gap at 1, so the later cells and their translations return to where
    // they began.
    EXPECT_EQ(mem.InsertCol(1), 0);
    EXPECT_EQ(TextAt(mem, 2, 0), "2");
    EXPECT_EQ(grid.GetColTranslation(2), 2);
    EXPECT_EQ(grid.GetColTranslation(3), 3);
}

// A run of columns deleted in one call leaves every row, the heading cells
// left of the first column, rows that end inside or before the run and the
// control's translation of the later columns as deleting its columns one
// by one, the last first, leaves them. An empty store keeps its columns
// either way.
TEST(CGRMem, ARunOfColumnsGoesAsItsColumnsGoOneByOne)
{
    struct Run {
        const char* lpszName;
        int nFirstCol, nCount;
    };
    // The stored columns are 0 to 5. The run from 2 with 4 columns ends exactly at 5, and the run
    // from 3 with 4 columns covers 3 to 6, one more than is stored.
    const Run runs[] = {
        {"the middle", 1, 3},
        {"to the last stored cell", 2, 4},
        {"past every stored cell", 3, 4},
        {"the first column", 0, 1},
        {"a short row's end", 2, 2},
    };
    const int kCols = 6;
    // The cells one sheet holds: a full row, a heading cell and two rows
    // that end before and inside the later runs.
    const auto fill = [](CGRMem& mem) {
        // Row 0 is full, row 1 ends at column 0, and row 2 ends at column 2 with a gap at column
        // 1.
        for (int nCol = 0; nCol < kCols; ++nCol)
            Store(mem, nCol, 0, std::to_string(nCol).c_str());
        Store(mem, -1, 0, "heading");
        Store(mem, 0, 1, "a");
        Store(mem, 0, 2, "b");
        Store(mem, 2, 2, "c");
    };
    // The columns of the run read nothing any more; the control drops them.
    const auto shown = [](CRecordingGrid& grid, CGRMem& mem, const Run& run) {
        // Puts cells and translations into one string, so two grids can be compared at once and a
        // difference can be read in the failure message.
        std::string sShown;
        for (int nRow = 0; nRow <= 2; ++nRow) {
            for (int nCol = -1; nCol < kCols; ++nCol)
                sShown += TextAt(mem, nCol, nRow) + " ";
            sShown += "/ ";
        }
        for (int nCol = 0; nCol < kCols; ++nCol) {
            // Translations inside the run belong to deleted columns, so they are left out of the
            // comparison.
            if (nCol < run.nFirstCol || nCol >= run.nFirstCol + run.nCount)
                sShown += std::to_string(grid.GetColTranslation(nCol)) + " ";
        }
        return sShown;
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.lpszName);
        CScopedGridEnvironment environment;
        CRecordingGrid oneByOne;
        oneByOne.Build(kCols, 3, kCols, 3);
        CGRMem& byColumns = *oneByOne.GetGridInfo()->m_pMem;
        fill(byColumns);
        // Going from the last column to the first keeps the numbers of those still to be deleted:
        // the run of 3 from column 1 goes as 3, 2, 1, and each deletion moves only cells to its
        // right.
        for (int nCol = run.nFirstCol + run.nCount - 1; nCol >= run.nFirstCol; --nCol)
            ASSERT_EQ(byColumns.DeleteCol(nCol), 0);
        CRecordingGrid inOneCall;
        inOneCall.Build(kCols, 3, kCols, 3);
        CGRMem& asRun = *inOneCall.GetGridInfo()->m_pMem;
        fill(asRun);
        // Starts at a value no count can have, so a call that never writes it is noticed.
        int nDeleted = -1;

        EXPECT_EQ(asRun.DeleteCols(run.nFirstCol, run.nCount, &nDeleted), 0);

        // The count is that of the columns asked for, even in the run that reaches past the last
        // stored cell.
        EXPECT_EQ(run.nCount, nDeleted);
        EXPECT_EQ(shown(oneByOne, byColumns, run), shown(inOneCall, asRun, run));
    }
    // An empty store refuses the run with 1 but still has to write the count, taking it from -1 to
    // 0.
    CGRMem empty;
    int nDeleted = -1;
    EXPECT_EQ(empty.DeleteCols(0, 2, &nDeleted), 1);
    EXPECT_EQ(0, nDeleted);
}

TEST(CGRMem, FindsTextDownColumnsAndAcrossRows)
{
    CScopedGridEnvironment environment;
    CGRMem mem;
    Store(mem, 0, 0, "100");
    Store(mem, 1, 0, "Alpha");
    Store(mem, 0, 1, "10");
    Store(mem, 1, 2, "alpha");
    StoreNumber(mem, 0, 3, 2.5);

    struct Row {
        const char* lpszText;
        int nStartCol, nStartRow;
        long lFlags;
        int nResult, nCol, nRow;
    };
    const long kPartial = CGRMem::kFindPartial;
    const long kCase = CGRMem::kFindIgnoreCase;
    const long kBack = CGRMem::kFindBackwards;
    const long kAcross = CGRMem::kFindAcrossColumns;
    // A search starts after the given position, so row -1 lets row 0 be found. Without the partial
    // flag "10" passes over "100" and stops at row 1. Case 6 goes backwards from row 0, wraps to
    // the end and meets "alpha" at row 2. Case 8 leaves row 0 after column 1 and finds the 0 of
    // "10" in the next row. Case 9 finds a number by its text, and case 10 shows that an empty
    // text matches nothing.
    const Row rows[] = {
        /* 0 */ {"10", 0, -1, kPartial, 0, 0, 0},
        /* 1 */ {"10", 0, -1, 0, 0, 0, 1},
        /* 2 */ {"10", 0, 1, 0, 0, 0, 1},           // wraps round to itself
        /* 3 */ {"ALPHA", 1, -1, 0, 1, 1, -1},
        /* 4 */ {"ALPHA", 1, -1, kCase, 0, 1, 0},
        /* 5 */ {"ALPHA", 1, 0, kCase, 0, 1, 2},
        /* 6 */ {"ALPHA", 1, 0, kCase | kBack, 0, 1, 2},
        /* 7 */ {"alpha", -1, 0, kAcross, 0, 1, 2},
        /* 8 */ {"0", 1, 0, kPartial | kAcross, 0, 0, 1},
        /* 9 */ {"2.5", 0, -1, 0, 0, 0, 3},
        /* 10 */ {"", 0, -1, kPartial, 1, 0, -1},
        /* 11 */ {"zzz", 0, 0, kPartial | kAcross, 1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.lpszText) + " flags " + std::to_string(row.lFlags));
        // FindNext reads the start from these variables and writes the hit back into them, so the
        // table's values are copied.
        int nCol = row.nStartCol, nRow = row.nStartRow;
        EXPECT_EQ(mem.FindNext(row.lpszText, &nCol, &nRow, row.lFlags), row.nResult);
        // Checked for misses as well, where the position must still be the start.
        EXPECT_EQ(nCol, row.nCol);
        EXPECT_EQ(nRow, row.nRow);
    }
}

TEST(CGRMem, FindFirstStartsAtTheTopOrAtTheFirstColumn)
{
    CScopedGridEnvironment environment;
    CGRMem mem;
    Store(mem, 2, 0, "x");
    Store(mem, 0, 1, "x");
    int nCol = 0, nRow = 5;
    EXPECT_EQ(mem.FindFirst("x", &nCol, &nRow, 0), 0);
    EXPECT_EQ(nRow, 1);
    // Column 7 lies past the data and nRow still holds 1 from the search before. A search begun in
    // row 1 would meet the x at column 0 first, so the hit in row 0 shows that the given position
    // is not used.
    nCol = 7;
    EXPECT_EQ(mem.FindFirst("x", &nCol, &nRow, CGRMem::kFindAcrossColumns), 0);
    EXPECT_EQ(nCol, 2);
    EXPECT_EQ(nRow, 0);
}

TEST(CGRMem, SortsStablyAndLeavesHeadingRows)
{
    CScopedGridEnvironment environment;
    CGRMem mem;
    // Column 1 holds each row's original number, which makes the order of equal keys visible after
    // sorting.
    const char* const keys[] = {"b", "a", "b", "a", ""};
    for (int nRow = 0; nRow < 5; ++nRow) {
        Store(mem, 0, nRow, keys[nRow]);
        Store(mem, 1, nRow, std::to_string(nRow).c_str());
    }
    Store(mem, 1, -1, "heading");
    EXPECT_EQ(mem.SortByCol(0, 0), 0);
    EXPECT_EQ(Column(mem, 1, -1, 4), "heading,1,3,0,2,4");
    EXPECT_EQ(mem.SortByCol(0, CGRCtrlCore::kSortDescending), 0);
    // Descending reverses the keys but not the rows within a key: the empty key 4 comes first,
    // then the b rows 0 and 2, then the a rows 1 and 3. A mere reversal of the ascending result
    // would give 2, 0 and 3, 1.
    EXPECT_EQ(Column(mem, 1, 0, 4), "4,0,2,1,3");
}

TEST(CGRMem, SortsNumbersByValueThroughTheControl)
{
    CScopedGridEnvironment environment;
    CRecordingGrid grid;
    CGRMem& mem = *grid.GetGridInfo()->m_pMem;
    // Chosen so that text order would differ: compared as text, 10 and 100 would come before 9.5.
    const double values[] = {10.0, 9.5, 100.0, -1.0};
    for (int nRow = 0; nRow < 4; ++nRow)
        StoreNumber(mem, 0, nRow, values[nRow]);
    EXPECT_EQ(mem.SortByCol(0, 0), 0);
    EXPECT_EQ(Column(mem, 0, 0, 3), "-1,9.5,10,100");

    CGRMem empty;
    // Nothing stored answers 1, while a single row counts as sorted and answers 0.
    EXPECT_EQ(empty.SortByCol(0, 0), 1);
    Store(empty, 0, 0, "only");
    EXPECT_EQ(empty.SortByCol(0, 0), 0);
}

TEST(CGRMem, FindsThePreviousNonBlankColumnAmongDataCells)
{
    CScopedGridEnvironment environment;
    CGRMem mem;
    Store(mem, -1, 0, "side heading");
    Store(mem, 1, 0, "text");
    StoreNumber(mem, 3, 0, 0.0);
    // This cell has a colour but no text, so it must count as blank although it is stored.
    CGRCell blank;
    blank.SetBackColor(RGB(1, 1, 1));
    mem.SetCell(4, 0, &blank);
    struct Row {
        int nCol, nResult, nFound;
    };
    // The search begins left of the given column: from 6 it passes the blank cell at 4 and stops
    // at 3, whose number 0 counts as content, and from 3 it goes on to 1. From 1 only the side
    // heading at -1 is left, which does not count, so the answer is 1 and the column stays as it
    // was.
    const Row rows[] = {{6, 0, 3}, {3, 0, 1}, {2, 0, 1}, {1, 1, 1}, {0, 1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nCol);
        int nCol = row.nCol;
        EXPECT_EQ(mem.GetPrevNonBlankCol(&nCol, 0), row.nResult);
        EXPECT_EQ(nCol, row.nFound);
    }
    int nCol = 5;
    EXPECT_EQ(mem.GetPrevNonBlankCol(&nCol, 7), 1);
}

TEST(CGRMem, FreesTheSnapshotsOfStoredCells)
{
    CScopedGridEnvironment environment;
    CGRMem mem;
    Store(mem, 0, 0, "a");
    CGRCell cell;
    cell.SetPropertyFlags(0);
    mem.GetCell(0, 0, &cell);
    // The snapshot holds the text "a" and goes into the store with the cell in the next call.
    cell.TakeSnapshot();
    mem.SetCell(0, 0, &cell);
    CGRCell fresh;
    fresh.SetText("b");
    mem.SetCell(0, 0, &fresh);  // keeps the stored cell's snapshot
    CGRCell reader;
    // Nothing is set in the reader, so the snapshot found below comes from the store.
    reader.SetPropertyFlags(0);
    mem.GetCell(0, 0, &reader);
    ASSERT_NE(reader.GetSnapshot(), nullptr);
    // The snapshot still shows "a" although the stored text is now "b"; replacing the content must
    // not touch it.
    EXPECT_STREQ(reader.GetSnapshot()->GetText(), "a");
}

// A joined range of 3 x 2: its first cell holds the span, the members the
// way back to it. Only the first cell is stored as a cell; a member reads as
// the cell that holds its mark alone, takes a cell of its own once written
// and loses its mark when deleted.
TEST(CGRMem, KeepsTheBareMembersOfAJoinedRangeWithoutACellEach)
{
    CScopedGridEnvironment environment;
    CGRMem mem;
    for (int nRow = 1; nRow <= 2; ++nRow) {
        // Each member gets its distance back to the first cell at column 2, row 1: the cell at 4,2
        // gets 2 - 4 = -2 and 1 - 2 = -1.
        for (int nCol = 2; nCol <= 4; ++nCol)
            mem.SetCellJoinInfo(nCol, nRow, 0, 2 - nCol, 1 - nRow);
    }
    // Has to follow the loop, which also marked this cell as a member with distance 0,0. The
    // values 2 and 1 are the columns and rows beyond the first, which makes the range 3 x 2.
    mem.SetCellJoinInfo(2, 1, 1, 2, 1);
    EXPECT_EQ(mem.GetStoredCellCount(), 1);

    struct SMember {
        int nCol, nRow, nOrigin, nColValue, nRowValue;
    };
    const SMember aMembers[] = {{2, 1, 1, 2, 1}, {3, 1, 0, -1, 0}, {4, 1, 0, -2, 0},
                                {2, 2, 0, 0, -1}, {3, 2, 0, -1, -1}, {4, 2, 0, -2, -1}};
    for (const SMember& m : aMembers) {
        SCOPED_TRACE(testing::Message() << "cell " << m.nCol << "," << m.nRow);
        CGRCell cell;
        cell.SetPropertyFlags(0);
        ASSERT_EQ(mem.GetCell(m.nCol, m.nRow, &cell), 0);
        // The join flag must be the only one set, so that a bare member lays nothing else over the
        // reader's cell.
        EXPECT_EQ(cell.GetPropertyFlags(), static_cast<DWORD>(kPropJoin));
        // -9 occurs in no expected value, so an output that was not written shows up.
        int nOrigin = -9, nColValue = -9, nRowValue = -9;
        ASSERT_EQ(cell.GetJoinInfo(&nOrigin, &nColValue, &nRowValue), 0);
        EXPECT_EQ(nOrigin, m.nOrigin);
        EXPECT_EQ(nColValue, m.nColValue);
        EXPECT_EQ(nRowValue, m.nRowValue);
    }

    CGRCell written;
    written.SetPropertyFlags(0);
    // Read before writing, so that the member's mark is in the cell and goes back into the store
    // along with the text.
    mem.GetCell(3, 2, &written);
    written.SetText("x");
    mem.SetCell(3, 2, &written);
    // The written member now has a cell of its own next to the range's first cell; the other four
    // are still kept without one.
    EXPECT_EQ(mem.GetStoredCellCount(), 2);
    CGRCell read;
    read.SetPropertyFlags(0);
    mem.GetCell(3, 2, &read);
    int nOrigin = -9, nColValue = -9, nRowValue = -9;
    EXPECT_EQ(read.GetJoinInfo(&nOrigin, &nColValue, &nRowValue), 0);
    EXPECT_EQ(nColValue, -1);
    EXPECT_STREQ(read.GetText(), "x");

    mem.DeleteCell(4, 2);
    EXPECT_EQ(TextAt(mem, 4, 2), "<none>");
}
