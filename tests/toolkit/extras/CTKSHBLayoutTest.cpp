// Tests of the shortcut bar's window-free arithmetic: where the headers and
// the child area lie (stacked, at the bottom, no room) and the passes of
// the animated expansion.

#include "toolkit/extras/CTKSHBAnimation.h"
#include "toolkit/extras/CTKSHBLayout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Checks where the bar's headers and child area lie and which steps an expansion takes, all from
// plain numbers without a window. A layout gets its whole input in the constructor and is then
// only asked for its rectangles; an animation likewise gets a height and gives its list of steps.
// The layout tests start from this input of three headers, 18 pixels high each and 54 together,
// with margins of 5 around the child area.
CTKSHBLayout::Input ThreeHeaders(BOOL bStacked, int nExpanded, int nClientHeight)
{
    CTKSHBLayout::Input input;
    input.rectClient = CRect(0, 0, 100, nClientHeight);
    input.headerHeights = {18, 18, 18};
    input.bStacked = bStacked;
    input.nExpanded = nExpanded;
    input.rectMargins = CRect(5, 5, 5, 5);
    return input;
}

}  // namespace

TEST(ShortcutBarLayout, StackedHeadersOpenTheChildAreaBelowTheExpandedOne)
{
    // With 200 pixels of height, 200 - 54 = 146 are free and open below the expanded header. For
    // header 0 the next one moves from 18 to 18 + 146 = 164, and the child area runs from 18 + 5 =
    // 23 to 164 - 5 = 159. With -1 nothing is expanded and the headers stay together at the top.
    struct Row {
        int nExpanded;
        int top0, top1, top2;
        CRect rectChild;
    } rows[] = {
        {-1, 0, 18, 36, CRect()},
        {0, 0, 164, 182, CRect(5, 23, 95, 159)},
        {1, 0, 18, 182, CRect(5, 41, 95, 177)},
        {2, 0, 18, 36, CRect(5, 59, 95, 195)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nExpanded);
        CTKSHBLayout layout(ThreeHeaders(TRUE, row.nExpanded, 200));
        // The rectangles are indexed below, so a wrong count must stop the test here.
        ASSERT_EQ(layout.GetHeaderRects().size(), 3u);
        EXPECT_EQ(layout.GetHeaderRects()[0], CRect(0, row.top0, 100, row.top0 + 18));
        EXPECT_EQ(layout.GetHeaderRects()[1], CRect(0, row.top1, 100, row.top1 + 18));
        EXPECT_EQ(layout.GetHeaderRects()[2], CRect(0, row.top2, 100, row.top2 + 18));
        EXPECT_EQ(layout.GetChildArea(), row.rectChild);
    }
}

TEST(ShortcutBarLayout, HeadersAtTheBottomLeaveTheTitleBandAboveTheChildArea)
{
    CTKSHBLayout layout(ThreeHeaders(FALSE, 1, 200));
    EXPECT_EQ(layout.GetHeaderRects()[0], CRect(0, 146, 100, 164));
    EXPECT_EQ(layout.GetHeaderRects()[2], CRect(0, 182, 100, 200));
    // The headers begin at 200 - 54 = 146, so the child area ends at 141. Its top of 30 is the
    // title band of 25 and the margin of 5.
    EXPECT_EQ(layout.GetChildArea(), CRect(5, 30, 95, 141));
}

TEST(ShortcutBarLayout, NoChildAreaWhenHeadersFillTheClientOrTheMarginsLeaveNothing)
{
    // The free height decides: 64 - 54 = 10 is used up by the margins above and below. At the
    // bottom 70 - 54 = 16 is less than the title band of 25, and 40 - 54 is negative, where the
    // first header stays at 0 and does not move above the client.
    struct Row {
        const char* pszCase;
        BOOL bStacked;
        int nClientHeight;
        int nFirstTop;
    } rows[] = {
        {"stacked, headers reach the bottom", TRUE, 54, 0},
        {"stacked, headers pass the bottom", TRUE, 40, 0},
        {"stacked, 10 pixels free: margins take them", TRUE, 64, 0},
        {"bottom, headers pass the bottom", FALSE, 40, 0},
        {"bottom, free height inside the title band", FALSE, 70, 16},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CTKSHBLayout layout(ThreeHeaders(row.bStacked, 0, row.nClientHeight));
        EXPECT_TRUE(layout.GetChildArea().IsRectEmpty());
        // The area must be all zeros, not merely a rectangle with its edges crossed.
        EXPECT_EQ(layout.GetChildArea(), CRect());
        EXPECT_EQ(layout.GetHeaderRects()[0].top, row.nFirstTop);
    }
}

TEST(ShortcutBarLayout, GapSeparatesTheHeaders)
{
    CTKSHBLayout::Input input = ThreeHeaders(TRUE, 0, 200);
    // The gap also lies between the child area's space and the next header: that space ends at 18
    // + 138 = 156 and the header begins at 160.
    input.nGap = 4;
    CTKSHBLayout layout(input);
    // 200 - (3 * 18 + 2 * 4) = 138 free pixels open below the first header.
    EXPECT_EQ(layout.GetHeaderRects()[1].top, 22 + 138);
    EXPECT_EQ(layout.GetHeaderRects()[2].top, 44 + 138);
    EXPECT_EQ(layout.GetChildArea(), CRect(5, 23, 95, 18 + 138 - 5));
}

TEST(ShortcutBarAnimation, NoPassesUnderFortyPixels)
{
    // A step is 20 pixels, and the last count is one less than the number of steps. 39 pixels give
    // one step and so no pass; 40 give two steps and one pass.
    for (int nHeight : {-20, 0, 20, 39}) {
        SCOPED_TRACE(nHeight);
        EXPECT_TRUE(CTKSHBAnimation(nHeight).GetPassSteps().empty());
    }
    EXPECT_EQ(CTKSHBAnimation(40).GetPassSteps(), std::vector<int>({20}));
}

// Past half way each pass counts twice; with 5 steps the count jumps from 3
// to 5 over the last count 4, where a test for equality would never stop.
TEST(ShortcutBarAnimation, PassesEndWhenTheCountReachesOrPassesTheLast)
{
    EXPECT_EQ(CTKSHBAnimation(100).GetPassSteps(), std::vector<int>({20, 20, 20, 40}));
    // 10 steps end at count 9: six single passes reach 6, then two double ones reach 8 and 10.
    EXPECT_EQ(CTKSHBAnimation(200).GetPassSteps(), std::vector<int>({20, 20, 20, 20, 20, 20, 40, 40}));
    EXPECT_EQ(CTKSHBAnimation(100).GetPassDelay(), 20);
    for (int nHeight = 40; nHeight <= 2000; ++nHeight) {
        SCOPED_TRACE(nHeight);
        CTKSHBAnimation animation(nHeight);
        const std::vector<int>& steps = animation.GetPassSteps();
        int nSteps = nHeight / 20;
        EXPECT_LE(static_cast<int>(steps.size()), nSteps - 1);
        // A double pass can go past the last count by one at most, which makes nSteps * 20 pixels
        // and never more than the height.
        EXPECT_LE(std::accumulate(steps.begin(), steps.end(), 0), nHeight);
    }
}
