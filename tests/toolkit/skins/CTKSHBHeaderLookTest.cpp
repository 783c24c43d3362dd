// Tests of the shortcut-bar header's look per state: the classic frames
// with and without the hot-and-pressed style, the 2003 gradient's corners,
// the bold weight and the drop-target mark with its arrows.

#include "CTKSHBHeaderLook.h"

#include <gtest/gtest.h>

namespace {

using Look = CTKSHBHeaderLook;

// Sets only these four fields; a case that needs bDragImage or bExpanded sets it on the state
// itself.
Look::HeaderState HeaderState(bool bStyle, Look::Pressed nPressed, bool bHot, bool bDragged = false)
{
    Look::HeaderState state;
    state.bHotPressStyle = bStyle;
    state.nPressed = nPressed;
    state.bHot = bHot;
    state.bDragged = bDragged;
    return state;
}

}  // namespace

TEST(ShortcutBarHeaderLook, ClassicFramesFollowTheHotAndPressedState)
{
    struct Row {
        const char* lpszCase;
        Look::HeaderState state;
        Look::Frame3D outer;
        Look::Frame3D inner;
    };
    // A Frame3D gives the top-left shade first and the bottom-right shade second, so light then
    // dark looks raised.
    const Look::Frame3D raised = {Look::shadeLight, Look::shadeDark};
    const Look::Frame3D flat = {Look::shadeFace, Look::shadeFace};
    const Look::Frame3D faceDark = {Look::shadeFace, Look::shadeDark};
    // The first two rows are also pressed and hot, like the last. Their different frames therefore
    // come from the missing style and from the drag alone, which both win over the pressed state.
    const Row rows[] = {
        {"no style", HeaderState(false, Look::pressedThis, true), raised, raised},
        {"dragged", HeaderState(true, Look::pressedThis, true, true), raised, flat},
        {"nothing pressed", HeaderState(true, Look::pressedNone, false), raised, flat},
        {"nothing pressed, hot", HeaderState(true, Look::pressedNone, true), raised, faceDark},
        {"another pressed, hot", HeaderState(true, Look::pressedOther, true), raised, flat},
        {"pressed, not hot", HeaderState(true, Look::pressedThis, false), raised, faceDark},
        {"pressed and hot", HeaderState(true, Look::pressedThis, true), {Look::shadeDark, Look::shadeFace},
         {Look::shadeDark, Look::shadeLight}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        Look::Frame3D outer = {};
        Look::Frame3D inner = {};
        Look::ClassicFrames(row.state, outer, inner);
        EXPECT_TRUE(outer == row.outer);
        EXPECT_TRUE(inner == row.inner);
    }
    // Same state as the "pressed and hot" row, whose inner frame is dark and light; only
    // bDragImage makes it flat here.
    Look::HeaderState dragImage = HeaderState(true, Look::pressedThis, true);
    dragImage.bDragImage = true;
    Look::Frame3D outer = {};
    Look::Frame3D inner = {};
    Look::ClassicFrames(dragImage, outer, inner);
    EXPECT_TRUE(inner == flat);
}

TEST(ShortcutBarHeaderLook, The2003GradientShowsExpandedAndHotHeaders)
{
    struct Row {
        bool bExpanded;
        bool bHot;
        Look::Slot2003 top;
        Look::Slot2003 bottom;
    };
    // Being hot swaps the two corners of an expanded header, but changes only the bottom one of a
    // collapsed header.
    const Row rows[] = {
        {true, false, Look::slotMenuGradientLight, Look::slotDarkOrange},
        {true, true, Look::slotDarkOrange, Look::slotMenuGradientLight},
        {false, true, Look::slotMenuGradientLight, Look::slotLightOrange},
        {false, false, Look::slotMenuGradientLight, Look::slotHalfHighlight},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "expanded " << row.bExpanded << ", hot " << row.bHot);
        Look::HeaderState state;
        state.bExpanded = row.bExpanded;
        state.bHot = row.bHot;
        // No row expects slotHalfHighlight at the top, so a top that Corners2003 leaves unset
        // fails in every row.
        Look::Slot2003 top = Look::slotHalfHighlight;
        Look::Slot2003 bottom = Look::slotHalfHighlight;
        Look::Corners2003(state, top, bottom);
        EXPECT_EQ(row.top, top);
        EXPECT_EQ(row.bottom, bottom);
    }
}

TEST(ShortcutBarHeaderLook, BoldAddsThreeHundredUpToTheMaximum)
{
    // Weight 0 leaves the choice to GDI and counts as the normal 400, giving 400 + 300 = 700. At
    // the other end 900 + 300 = 1200 is cut to 1000.
    EXPECT_EQ(700, Look::BoldWeight(0));
    EXPECT_EQ(700, Look::BoldWeight(400));
    EXPECT_EQ(1000, Look::BoldWeight(700));
    EXPECT_EQ(1000, Look::BoldWeight(900));
}

TEST(ShortcutBarHeaderLook, TheDropMarkIsRedOrBlueOnARedHeader)
{
    EXPECT_EQ(RGB(255, 0, 0), Look::DropMarkColor(RGB(212, 208, 200)));
    EXPECT_EQ(RGB(0, 0, 255), Look::DropMarkColor(RGB(255, 0, 0)));
    // Red need not be pure: 200 against 40 and 30 still counts as a red header, while 212 against
    // 208 and 200 above does not.
    EXPECT_EQ(RGB(0, 0, 255), Look::DropMarkColor(RGB(200, 40, 30)));
}

TEST(ShortcutBarHeaderLook, DropArrowsSitAtBothEndsPointingToTheTarget)
{
    // Five rectangles an arrow, left arrow first: indexes 0 to 3 are the head's lines from the tip
    // to the widest, 4 is the stem, and 5 starts the right arrow.
    const std::vector<CRect> up = Look::DropArrowRects(CRect(0, 0, 100, 30), true);
    ASSERT_EQ(10u, up.size());
    EXPECT_EQ(CRect(7, 4, 8, 5), up[0]);    // the tip
    EXPECT_EQ(CRect(4, 7, 11, 8), up[3]);   // the head's widest line
    EXPECT_EQ(CRect(6, 8, 9, 14), up[4]);   // the stem
    // Mirrors the left tip: 7 pixels are free to the left of x 7, and 100 - 93 = 7 to the right of
    // this one.
    EXPECT_EQ(CRect(92, 4, 93, 5), up[5]);  // the right arrow's tip

    const std::vector<CRect> down = Look::DropArrowRects(CRect(0, 0, 100, 30), false);
    // The order stays tip first, with the heights mirrored in the 30 pixels: the tip's 4 to 5
    // becomes 25 to 26, and the stem's 8 to 14 becomes 16 to 22.
    EXPECT_EQ(CRect(7, 25, 8, 26), down[0]);
    EXPECT_EQ(CRect(4, 22, 11, 23), down[3]);
    EXPECT_EQ(CRect(6, 16, 9, 22), down[4]);
}
