// CGRMem's heap: the cells of a table of 50 measurements, stored, removed as
// the delete of the measurements removes their columns, stored again in
// their places and emptied, each step with a few heap blocks, not a block
// for each cell; the cells stored again show nothing of those removed.
// Every heap block of this program is counted (CountedHeap.cpp).
#include "grid/CGRMem.h"

#include "CountedHeap.h"
#include "GridTestEnvironment.h"
#include "grid/CGRCell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A level table of 50 measurements: a heading row and the 60 rows of the
// bands and sums; the side heading, the frequency, average, deviation and
// count columns, then the measurements' groups of five and the closing
// column. Filled column by column, as the table lays out its groups.
const int kFirstRow = -1;
const int kLastRow = 59;
const int kFirstCol = -1;
const int kLastCol = 255;
const int kFirstGroupCol = 4;
const int kRows = kLastRow - kFirstRow + 1;
const int kCells = kRows * (kLastCol - kFirstCol + 1);
// A few blocks: the store's cells come in blocks of many, and its rows grow
// by doubling.
const long long kFewBlocks = kCells / 20;
const COLORREF kShaded = RGB(200, 220, 240);

void StoreColumns(CGRMem& mem, int nFirstCol, int nLastCol, CGRCell& cell)
{
    for (int nCol = nFirstCol; nCol <= nLastCol; ++nCol)
        for (int nRow = kFirstRow; nRow <= kLastRow; ++nRow)
            mem.SetCell(nCol, nRow, &cell);
}

void FillTheTable(CGRMem& mem)
{
    CGRCell cell;
    cell.SetPropertyFlags(0);
    cell.SetText("41.3");
    cell.SetBackColor(kShaded);
    StoreColumns(mem, kFirstCol, kLastCol, cell);
}

void RemoveTheGroups(CGRMem& mem)
{
    int nDeleted = 0;
    mem.DeleteCols(kFirstGroupCol, kLastCol - kFirstGroupCol + 1, &nDeleted);
}

void FillTheGroupsAgain(CGRMem& mem)
{
    CGRCell cell;
    cell.SetPropertyFlags(0);
    cell.SetText("38.9");
    StoreColumns(mem, kFirstGroupCol, kLastCol, cell);
}

void EmptyTheStore(CGRMem& mem)
{
    mem.Empty();
}

// What one cell of the first groups' column shows: text, and whether it is
// shaded.
std::string Shown(CGRMem& mem, int nCol, int nRow)
{
    CGRCell cell;
    cell.SetPropertyFlags(0);
    if (mem.GetCell(nCol, nRow, &cell) != 0)
        return "<none>";
    std::string sShown = cell.GetText();
    if (cell.IsPropertySet(kPropBackColor) && cell.GetBackColor() == kShaded)
        sShown += " shaded";
    return sShown;
}

}

TEST(CGRMemHeap, ATablesCellsTakeAFewHeapBlocksAtEachStep)
{
    struct Step {
        const char* lpszName;
        void (*pfnStep)(CGRMem&);
        long long nMostMade, nMostFreed;
        const char* lpszHeadingCell;
        const char* lpszGroupCell;
    };
    const Step steps[] = {
        {"the table filled", FillTheTable, kFewBlocks, kFewBlocks, "41.3 shaded", "41.3 shaded"},
        {"its groups' columns removed", RemoveTheGroups, 0, 0, "41.3 shaded", "<none>"},
        {"the groups filled again", FillTheGroupsAgain, 0, 0, "41.3 shaded", "38.9"},
        {"the store emptied", EmptyTheStore, 0, kFewBlocks, "<none>", "<none>"},
    };
    CScopedGridEnvironment environment;
    CGRMem mem;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.lpszName);
        const CHeapBlocks before = HeapBlocksSoFar();

        step.pfnStep(mem);

        const CHeapBlocks after = HeapBlocksSoFar();
        EXPECT_LE(after.nMade - before.nMade, step.nMostMade);
        EXPECT_LE(after.nFreed - before.nFreed, step.nMostFreed);
        EXPECT_EQ(Shown(mem, kFirstGroupCol - 1, kLastRow), step.lpszHeadingCell);
        EXPECT_EQ(Shown(mem, kFirstGroupCol, kLastRow), step.lpszGroupCell);
    }
}
