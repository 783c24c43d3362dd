// Tests of the shortcut-bar skins' colour functions.

#include "TKShortcutBarColors.h"

#include <gtest/gtest.h>

// Each channel moves by the signed amount on its own and stops at 0 or 255: 250 + 64 is held at
// 255 and 10 - 128 at 0, so no channel wraps or spills into its neighbour.
TEST(ShortcutBarColors, UpdateColorKeepsEachChannelInRange)
{
    EXPECT_EQ(RGB(255, 74, 192), UpdateColor(RGB(250, 10, 128), 64));
    EXPECT_EQ(RGB(122, 0, 0), UpdateColor(RGB(250, 10, 128), -128));
    EXPECT_EQ(RGB(250, 10, 128), UpdateColor(RGB(250, 10, 128), 0));
}

TEST(ShortcutBarColors, InvertColorTwiceGivesTheColourBack)
{
    EXPECT_EQ(RGB(5, 245, 127), InvertColor(RGB(250, 10, 128)));
    EXPECT_EQ(RGB(250, 10, 128), InvertColor(InvertColor(RGB(250, 10, 128))));
}

TEST(ShortcutBarColors, IsColorSimilarComparesTheMeanDifference)
{
    struct Row {
        COLORREF cr1;
        COLORREF cr2;
        int nThreshold;
        BOOL bSimilar;
    };
    // A mean equal to the threshold still counts as similar, and the mean is cut to a whole
    // number. The last row needs absolute differences: 190, 0 and 190 give 126, while signed ones
    // would cancel to 0.
    const Row rows[] = {
        {RGB(255, 0, 0), RGB(255, 0, 0), 0, TRUE},
        {RGB(255, 0, 0), RGB(0, 0, 255), 64, FALSE},
        {RGB(0, 0, 0), RGB(64, 64, 64), 64, TRUE},
        {RGB(0, 0, 0), RGB(65, 65, 65), 64, FALSE},
        {RGB(0, 0, 0), RGB(194, 0, 0), 64, TRUE},    // 194 / 3 = 64
        {RGB(0, 0, 0), RGB(195, 0, 0), 64, FALSE},   // 65
        {RGB(200, 10, 10), RGB(10, 10, 200), 64, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << row.cr1 << " " << row.cr2);
        EXPECT_EQ(row.bSimilar, IsColorSimilar(row.cr1, row.cr2, row.nThreshold));
    }
}
