// Behaviours of the rules of a drag inside the measurement tree: which items
// start a drag, which take the drop, and how often the scroll timer scrolls
// by the cursor's distance past the tree's edges.

#include "app/TreeDragRules.h"

#include "import/TreeItemData.h"
#include "model/ViewKinds.h"

#include <gtest/gtest.h>

namespace {

// Checks the drag rules with tables of hand-made cases, so no tree window is needed. One table
// describes tree items with the expected answers, and three tests run all of it: starting a drag,
// taking a drop, and a drop of an item on itself. The scroll tests pass a cursor height, the two
// edges and a tick number to TreeScrollStepAt, and check separately that EdgeScrollDivisor never
// rises as the depth grows.
constexpr DWORD_PTR kProjectPointer = 0x4A0000;
constexpr DWORD_PTR kLeafPosition = 0x4B0010;
constexpr DWORD_PTR kGroupSource = 122;

// Sets the workspace flag from dwData, so the two cannot disagree in a case. The result always
// exists; the case without an item uses a default CDragItemInfo instead.
CDragItemInfo TreeDragRulesItem(DWORD_PTR dwData, bool bHasChildren)
{
    CDragItemInfo item;
    item.m_bExists = true;
    item.m_bWorkspace = dwData == kItemWorkspace;
    item.m_bHasChildren = bHasChildren;
    item.m_dwData = dwData;
    return item;
}

struct CItemCase {
    const char* m_lpszItem;
    CDragItemInfo m_item;
    bool m_bDrags;
    // Expected from both ShowsDropPossible and CanDropOn, the latter for a drop that does not come
    // from the item itself.
    bool m_bTakesDrop;
};

// Pairs of rows isolate one condition. The table group takes a drop with children and refuses it
// without, while a correction table refuses even when it is given children.
const CItemCase kItemCases[] = {
    {"no item", CDragItemInfo(), false, false},
    {"workspace", TreeDragRulesItem(kItemWorkspace, true), false, false},
    {"project node", TreeDragRulesItem(kProjectPointer, true), true, true},
    {"results folder", TreeDragRulesItem(kItemResults, true), true, true},
    {"report, childless", TreeDragRulesItem(kViewKindReport, false), true, true},
    {"result table, childless", TreeDragRulesItem(kViewKindResultTable, false), true, true},
    {"background-noise correction table", TreeDragRulesItem(kViewKindBgnCorrectionTable, false), false, false},
    {"flanking correction table", TreeDragRulesItem(kViewKindFtmCorrectionTable, false), false, false},
    {"correction table given children", TreeDragRulesItem(kViewKindFtmCorrectionTable, true), false, false},
    {"multiplot settings", TreeDragRulesItem(kViewKindMultiplotSetup, false), true, false},
    {"measurement data", TreeDragRulesItem(kItemMeasurementData, true), true, true},
    {"table group", TreeDragRulesItem(kGroupSource, true), true, true},
    {"empty table group", TreeDragRulesItem(kGroupSource, false), true, false},
    {"measurement leaf", TreeDragRulesItem(kLeafPosition, false), true, false},
};

TEST(TreeDragRules, OnlyItemsOtherThanTheWorkspaceAndCorrectionTablesStartADrag)
{
    for (const CItemCase& c : kItemCases) {
        SCOPED_TRACE(c.m_lpszItem);
        EXPECT_EQ(c.m_bDrags, CanDragItem(c.m_item));
    }
}

TEST(TreeDragRules, ItemsWithChildrenTheReportAndTheResultTableTakeTheDrop)
{
    for (const CItemCase& c : kItemCases) {
        SCOPED_TRACE(c.m_lpszItem);
        EXPECT_EQ(c.m_bTakesDrop, ShowsDropPossible(c.m_item));
        EXPECT_EQ(c.m_bTakesDrop, CanDropOn(c.m_item, false));
    }
}

TEST(TreeDragRules, NoItemTakesADropOnItself)
{
    for (const CItemCase& c : kItemCases) {
        SCOPED_TRACE(c.m_lpszItem);
        // Holds even for rows that otherwise take a drop, such as the project node: being its own
        // target overrules the item's kind.
        EXPECT_FALSE(CanDropOn(c.m_item, true));
    }
}

// A tree from y = 200 to y = 500 on the screen.
constexpr int kTop = 200;
constexpr int kBottom = 500;

struct CScrollCase {
    const char* m_lpszCursor;
    int m_nCursorY;
    int m_nDivisor;  // 0: that edge does not scroll
    // Names the edge under test; without effect when the divisor is 0, since neither direction is
    // then expected.
    bool m_bUp;
};

TEST(TreeDragRules, TheCursorsDistancePastAnEdgeSetsHowOftenTheTreeScrolls)
{
    // The rows sit on both sides of each limit: y = 210 does not scroll but 209 does, and y = 111
    // scrolls on every second tick but 110 on every tick.
    const CScrollCase cases[] = {
        {"11 px inside the top", kTop + 11, 0, true},
        {"10 px inside the top", kTop + 10, 0, true},
        {"9 px inside the top", kTop + 9, 6, true},
        {"on the top edge", kTop, 6, true},
        {"9 px above the top", kTop - 9, 6, true},
        {"10 px above the top", kTop - 10, 5, true},
        {"30 px above the top", kTop - 30, 4, true},
        {"89 px above the top", kTop - 89, 2, true},
        {"90 px above the top", kTop - 90, 1, true},
        {"100 px above the top", kTop - 100, 1, true},
        {"1000 px above the top", kTop - 1000, 1, true},
        {"middle", (kTop + kBottom) / 2, 0, false},
        {"10 px inside the bottom", kBottom - 10, 0, false},
        {"9 px inside the bottom", kBottom - 9, 6, false},
        {"on the bottom edge", kBottom, 6, false},
        {"10 px below the bottom", kBottom + 10, 5, false},
        {"100 px below the bottom", kBottom + 100, 1, false},
    };
    for (const CScrollCase& c : cases) {
        SCOPED_TRACE(c.m_lpszCursor);
        // Twelve ticks let each divisor in the table come round at least twice: 6 scrolls on ticks
        // 6 and 12, 5 on ticks 5 and 10.
        for (int nTick = 1; nTick <= 12; ++nTick) {
            SCOPED_TRACE(nTick);
            const CTreeScrollStep step = TreeScrollStepAt(c.m_nCursorY, kTop, kBottom, nTick);
            // The test for 0 has to come first, because the remainder by 0 is undefined.
            const bool bScrolls = c.m_nDivisor != 0 && nTick % c.m_nDivisor == 0;
            EXPECT_EQ(bScrolls && c.m_bUp, step.m_bUp);
            EXPECT_EQ(bScrolls && !c.m_bUp, step.m_bDown);
        }
    }
}

TEST(TreeDragRules, TheDivisorFallsWithDepthAndStaysAtLeastOne)
{
    // Each depth is compared with the one before it, so the first is read outside the loop. After
    // the loop nPrevious holds the divisor for depth 400.
    int nPrevious = EdgeScrollDivisor(1);
    EXPECT_EQ(6, nPrevious);
    for (int nDepth = 2; nDepth <= 400; ++nDepth) {
        SCOPED_TRACE(nDepth);
        const int nDivisor = EdgeScrollDivisor(nDepth);
        EXPECT_LE(nDivisor, nPrevious);
        EXPECT_GE(nDivisor, 1);
        nPrevious = nDivisor;
    }
    EXPECT_EQ(1, nPrevious);
}

TEST(TreeDragRules, ATreeLowerThanBothBandsScrollsBothWaysOnOneTick)
{
    // The cursor at y = 205 is 5 px below the top at 200 and 7 px above the bottom at 212, so it
    // lies in both bands. Tick 6 is a multiple of the divisor 6 that applies there.
    const CTreeScrollStep step = TreeScrollStepAt(kTop + 5, kTop, kTop + 12, 6);
    EXPECT_TRUE(step.m_bUp);
    EXPECT_TRUE(step.m_bDown);
}

}  // namespace
