// Move keys on a result or report page (71 columns, last page row 57).

#include "results/PageKeyMove.h"

#include <gtest/gtest.h>

namespace {

TEST(PageKeyMove, MovesTheCurrentCell)
{
    // Key 35 first goes to column 69, the last it reaches on a page of 71, and pressed again there
    // it goes down to row 57. Key 36 does the same toward column 0 and row 0. Key 39 at column 69
    // reports a move but stays in place, while elsewhere without Ctrl it reports none.
    const struct {
        UINT nKey;
        bool bShift;
        bool bCtrl;
        int nCol;
        int nRow;
        bool bMoves;
        int nToCol;
        int nToRow;
    } aCases[] = {
        {35, false, false, 5, 3, true, 69, 3},   {35, false, false, 69, 3, true, 69, 57},
        {36, false, false, 5, 3, true, 0, 3},    {36, false, false, 0, 3, true, 0, 0},
        {37, false, true, 5, 3, true, 0, 3},     {38, false, true, 5, 3, true, 5, 0},
        {40, false, true, 5, 3, true, 5, 57},    {39, false, true, 5, 3, true, 69, 3},
        {39, false, false, 69, 3, true, 69, 3},  {39, false, false, 5, 3, false, 5, 3},
        {37, false, false, 5, 3, false, 5, 3},   {33, false, false, 5, 3, false, 5, 3},
    };
    const CPageKeyMove move(71, 57, {});
    for (const auto& c : aCases) {
        SCOPED_TRACE(::testing::Message() << c.nKey << (c.bShift ? " shift" : "") << (c.bCtrl ? " ctrl" : "") << " at "
                                          << c.nCol << "," << c.nRow);
        CPageKeyMove::CCell target{};
        EXPECT_EQ(c.bMoves, move.Target({c.nCol, c.nRow}, c.nKey, c.bShift, c.bCtrl, target));
        // The target is compared only when a move is reported, so its content after a false result
        // is left open.
        if (c.bMoves) {
            EXPECT_EQ(c.nToCol, target.m_nCol);
            EXPECT_EQ(c.nToRow, target.m_nRow);
        }
    }
}

// A report page's fields, given out of order: the client and the date of
// test in row 4, the description's label and the description in row 5, the
// area, source and receiving volume in rows 15 to 17 (their labels at
// column 0, units at 21), the date in row 56.
TEST(PageKeyMove, TabGoesFromFieldToFieldInReadingOrder)
{
    // In reading order, by row and then by column, these are (8,4), (55,4), (0,5), (8,5), (16,15),
    // (16,16), (16,17) and (4,56).
    const CPageKeyMove move(71, 57, {{16, 17}, {8, 4}, {4, 56}, {0, 5}, {16, 15}, {55, 4}, {8, 5}, {16, 16}});
    // The starting cell need not be a field. From (21,15) the next field is (16,16), and with
    // Shift it is (16,15), the nearest one before it in the same row. Past either end the search
    // goes round to the other.
    const struct {
        const char* lpszCase;
        CPageKeyMove::CCell from;
        bool bShift;
        CPageKeyMove::CCell to;
    } aCases[] = {
        {"along a row", {8, 4}, false, {55, 4}},
        {"from a row's last field to the next row's first", {55, 4}, false, {0, 5}},
        {"down the rows beside the graph", {16, 15}, false, {16, 16}},
        {"from the area's unit", {21, 15}, false, {16, 16}},
        {"from a label before its field", {0, 15}, false, {16, 15}},
        {"from a blank cell above every field", {3, 1}, false, {8, 4}},
        {"round from the last field", {4, 56}, false, {8, 4}},
        {"back along a row", {55, 4}, true, {8, 4}},
        {"back up the rows", {16, 17}, true, {16, 16}},
        {"back from the area's unit", {21, 15}, true, {16, 15}},
        {"back round from the first field", {8, 4}, true, {4, 56}},
        {"back from below every field", {10, 57}, true, {4, 56}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CPageKeyMove::CCell target{};
        // Key 9 is Tab, and a move is expected from every starting cell, since a page with fields
        // has a target in both directions.
        EXPECT_TRUE(move.Target(c.from, 9, c.bShift, false, target));
        EXPECT_EQ(c.to.m_nCol, target.m_nCol);
        EXPECT_EQ(c.to.m_nRow, target.m_nRow);
    }
}

TEST(PageKeyMove, TabStaysOnAPageWithoutFields)
{
    CPageKeyMove::CCell target{};
    // Without fields the key still reports a move, with the current cell as its target, so a
    // caller can treat Tab alike on every page.
    EXPECT_TRUE(CPageKeyMove(71, 57, {}).Target({5, 3}, 9, false, false, target));
    EXPECT_EQ(5, target.m_nCol);
    EXPECT_EQ(3, target.m_nRow);
}

} // namespace
