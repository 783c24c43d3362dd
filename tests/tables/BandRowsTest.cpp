// Behaviours of the band rows: the heights that show a band range.

#include "editing/BandRows.h"

#include <gtest/gtest.h>

TEST(BandRows, ShowsOnlyTheBandsOfTheRange)
{
    struct {
        int nTableId;
        int nSumRowHeight;
    } const aRows[] = {{122, 20}, {124, 0}, {126, 0}, {127, 0}, {132, 20}};
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.nTableId);
        std::map<int, int> heights;
        ASSERT_TRUE(CBandRows::HeightsFor(17, 37, row.nTableId, heights));
        for (int nRow = 2; nRow <= 37; ++nRow)
            EXPECT_EQ(nRow >= 11 && nRow <= 31 ? 20 : 0, heights[nRow]) << "row " << nRow;
        EXPECT_EQ(row.nSumRowHeight, heights[38]);
        EXPECT_EQ(20, heights[39]);
        EXPECT_EQ(0, heights[40]);
    }
}

TEST(BandRows, RefusesBandsOutsideTheTable)
{
    for (auto range : {std::pair<int, int>{44, 20}, {-1, 20}, {17, 44}}) {
        SCOPED_TRACE(testing::Message() << range.first << ", " << range.second);
        std::map<int, int> heights = {{5, 7}};
        EXPECT_FALSE(CBandRows::HeightsFor(range.first, range.second, 122, heights));
        EXPECT_TRUE(heights.empty());
    }
}

// One spelling of a band in every table and page: no thousands separator,
// one decimal below 50 Hz in the table's decimal mark.
TEST(BandRows, LabelsABandWithoutGrouping)
{
    struct {
        int nBand;
        char cDecimal;
        const char* pszLabel;
    } const aCases[] = {
        {8, '.', "6.3"}, {16, ',', "40,0"}, {17, ',', "50"}, {30, '.', "1000"}, {31, ',', "1250"}, {43, '.', "20000"},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(CString(c.pszLabel), CBandRows::Label(c.nBand, c.cDecimal)) << "band " << c.nBand;
}
