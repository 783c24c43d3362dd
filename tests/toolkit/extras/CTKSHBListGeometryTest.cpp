// Tests of the group list's geometry: item layout in both views, the scroll
// range with its buttons, scrolling by an amount and by one item,
// EnsureVisible, hit codes, the drop index with its line, and the nearest
// item search.

#include "CTKSHBListGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by the failure messages through the rectangle's own namespace.
void PrintTo(const CRect& rect, std::ostream* pStream)
{
    *pStream << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

// Items of the given heights stacked as the list stacks them in a client
// rectangle of 100 x nClientHeight (content from y = 2, 6 pixels apart),
// each with an image at (10, 0, 30, 20) and a text at (5, 24, 45, 36).
CTKSHBListGeometry GroupListOf(std::vector<int> heights, int nClientHeight = 100, int yScroll = 0)
{
    // The image and text rectangles are relative to their item, while rectItem is in content
    // coordinates. Heights {40, 40, 40, 40} give items at 2 to 42, 48 to 88, 94 to 134 and 140 to
    // 180, the numbers behind most tests below.
    std::vector<CTKSHBItemRects> items;
    int y = CTKSHBListGeometry::kBorder;
    for (int nHeight : heights) {
        CTKSHBItemRects rects;
        rects.rectItem.SetRect(0, y, 100, y + nHeight);
        rects.rectImage.SetRect(10, 0, 30, 20);
        rects.rectText.SetRect(5, 24, 45, 36);
        items.push_back(rects);
        y += nHeight + CTKSHBListGeometry::kItemGap;
    }
    // The offset is taken as given, so a test can start from any scrolled state without scrolling
    // there first. At a client height of 100 the view runs from 2 to 98.
    return CTKSHBListGeometry(CRect(0, 0, 100, nClientHeight), items, CPoint(0, yScroll));
}

// Which scroll buttons a list shows; the tests mostly care about their presence and not their
// place.
struct GroupListButtons {
    bool bUp;
    bool bDown;
};

// ScrollButtons reports a button that is not needed as an empty rectangle, which is turned into a
// plain yes or no here.
GroupListButtons ButtonsOf(const CTKSHBListGeometry& list)
{
    CRect rectUp;
    CRect rectDown;
    list.ScrollButtons(CSize(16, 16), rectUp, rectDown);
    return {!rectUp.IsRectEmpty(), !rectDown.IsRectEmpty()};
}

// A width of 0 stands for a missing image or text, so a table row can leave a part out without a
// flag of its own.
CTKSHBItemMeasure Measure(CSize sizeImage, CSize sizeText)
{
    CTKSHBItemMeasure measure;
    measure.bImage = sizeImage.cx > 0;
    measure.sizeImage = sizeImage;
    measure.bText = sizeText.cx > 0;
    measure.sizeText = sizeText;
    return measure;
}

}  // namespace

TEST(GroupListGeometry, LaysOutImageAndTextPerView)
{
    struct Row {
        const char* lpszCase;
        int nView;
        CSize sizeImage;
        CSize sizeText;
        CRect rectItem;
        CRect rectImage;
        CRect rectText;
    };
    // An image gains 6 pixels each way, a text 4. Large: 32 becomes 38, placed at (100 - 38) / 2 =
    // 31, and a text of 40 by 13 becomes 44 by 17, placed at 28 under it, 55 high in all. Small:
    // 16 becomes 22, and a text 17 high starts at (22 - 17) / 2 = 2.
    const Row rows[] = {
        {"large: centred, text under the image", 1, CSize(32, 32), CSize(40, 13), CRect(0, 0, 100, 55),
         CRect(31, 0, 69, 38), CRect(28, 38, 72, 55)},
        {"large: a wide text starts left, cut at the width", 1, CSize(32, 32), CSize(120, 13), CRect(0, 0, 100, 55),
         CRect(31, 0, 69, 38), CRect(0, 38, 100, 55)},
        {"large: no text", 1, CSize(32, 32), CSize(0, 0), CRect(0, 0, 100, 38), CRect(31, 0, 69, 38), CRect()},
        {"small: a lower text is centred on the image", 2, CSize(16, 16), CSize(50, 13), CRect(0, 0, 100, 22),
         CRect(0, 0, 22, 22), CRect(22, 2, 76, 19)},
        {"small: a taller text centres the image", 2, CSize(16, 16), CSize(50, 30), CRect(0, 0, 100, 34),
         CRect(0, 6, 22, 28), CRect(22, 0, 76, 34)},
        {"small: no image puts the text 2 from the left", 2, CSize(0, 0), CSize(50, 13), CRect(0, 0, 100, 17),
         CRect(), CRect(2, 0, 56, 17)},
        {"small: a long text is cut at the width", 2, CSize(16, 16), CSize(200, 13), CRect(0, 0, 100, 22),
         CRect(0, 0, 22, 22), CRect(22, 2, 100, 19)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const CTKSHBItemRects rects =
            CTKSHBListGeometry::LayoutItem(row.nView, 100, Measure(row.sizeImage, row.sizeText));
        EXPECT_EQ(row.rectItem, rects.rectItem);
        EXPECT_EQ(row.rectImage, rects.rectImage);
        EXPECT_EQ(row.rectText, rects.rectText);
    }
}

TEST(GroupListGeometry, StacksItemsFromTheBorderSixPixelsApart)
{
    const std::vector<CTKSHBItemMeasure> measures(3, Measure(CSize(32, 32), CSize(40, 13)));
    // The client rectangle does not start at 0, so its corner must be added: the first top is 20 +
    // 2 = 22, and with a height of 55 and a gap of 6 the next is 22 + 55 + 6 = 83.
    const auto items = CTKSHBListGeometry::LayoutItems(1, CRect(10, 20, 110, 300), measures);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(CRect(10, 22, 110, 77), items[0].rectItem);
    EXPECT_EQ(CRect(10, 83, 110, 138), items[1].rectItem);
    EXPECT_EQ(CRect(10, 144, 110, 199), items[2].rectItem);

    // A client rectangle without width leaves no room for a layout, so the rectangles take on the
    // client rectangle itself and no negative width arises.
    const auto squeezed = CTKSHBListGeometry::LayoutItems(1, CRect(5, 5, 5, 50), measures);
    for (const CTKSHBItemRects& rects : squeezed) {
        EXPECT_EQ(CRect(5, 5, 5, 50), rects.rectItem);
        EXPECT_EQ(CRect(5, 5, 5, 50), rects.rectText);
    }
}

TEST(GroupListGeometry, HasScrollButtonsOnlyWhereItCanScroll)
{
    EXPECT_FALSE(ButtonsOf(GroupListOf({})).bDown);
    // Two items end at 88, above the view's lower edge at 98, so nothing can scroll. Four end at
    // 180 and need the down button.
    EXPECT_FALSE(ButtonsOf(GroupListOf({40, 40})).bDown);
    EXPECT_FALSE(ButtonsOf(GroupListOf({40, 40})).bUp);
    const GroupListButtons overflowing = ButtonsOf(GroupListOf({40, 40, 40, 40}));
    EXPECT_FALSE(overflowing.bUp);
    EXPECT_TRUE(overflowing.bDown);
    EXPECT_TRUE(ButtonsOf(GroupListOf({40, 40, 40, 40}, 100, 10)).bUp);
    // At a client height of 4 the borders of 2 at the top and bottom use up everything.
    EXPECT_FALSE(ButtonsOf(GroupListOf({40, 40, 40, 40}, 4)).bDown);  // no inner height

    CRect rectUp;
    CRect rectDown;
    GroupListOf({40, 40, 40, 40}, 100, 10).ScrollButtons(CSize(16, 16), rectUp, rectDown);
    // Both buttons are 16 pixels square at the right edge and stay inside the border: the upper
    // one starts at 2, the lower one ends at 98.
    EXPECT_EQ(CRect(84, 2, 100, 18), rectUp);
    EXPECT_EQ(CRect(84, 82, 100, 98), rectDown);
}

// The top item is cut off, and from the next item to the last one there is
// less than a view: one press brings the next item to the top edge, leaving
// room below the last one, and the down button goes.
TEST(GroupListGeometry, TheDownButtonBringsTheNextItemToTheTopEdgeAndThenGoes)
{
    // Items lie at 2 to 42, 48 to 88 and 94 to 134. With an offset of 20 the view shows 22 to 118,
    // so the last item is still cut off at the bottom.
    CTKSHBListGeometry list = GroupListOf({40, 40, 40}, 100, 20);
    ASSERT_TRUE(ButtonsOf(list).bDown);
    const int dy = list.OneItemScroll(false);
    // The next item's top at 48 less the view's top at 22 gives 26. The offset becomes 46, more
    // than the 36 that would bring the last bottom to the edge, and must not be cut back to it.
    EXPECT_EQ(26, dy);
    EXPECT_TRUE(list.ScrollBy(0, dy));
    EXPECT_EQ(46, list.ScrollOffset().y);
    EXPECT_EQ(list.Inner().top + list.ScrollOffset().y, list.Items()[1].rectItem.top);
    EXPECT_FALSE(ButtonsOf(list).bDown);
    EXPECT_TRUE(ButtonsOf(list).bUp);
    EXPECT_EQ(1, list.TopIndex());
}

TEST(GroupListGeometry, ScrollingKeepsTheOffsetsInRange)
{
    struct Row {
        const char* lpszCase;
        int yScroll;
        int dx;
        int dy;
        CSize sizeExpected;
    };
    // The last item ends at 180 and the view at 98, so the farthest offset down is 82. Each
    // expected size is the part of the wanted move that remains.
    const Row rows[] = {
        {"up from the origin", 0, 0, -20, CSize(0, 0)},
        {"up past the origin stops there", 10, 0, -50, CSize(0, -10)},
        {"down as far as the last item's bottom", 0, 0, 500, CSize(0, 82)},
        {"down at the end", 82, 0, 10, CSize(0, 0)},
        {"right never moves", 0, 30, 0, CSize(0, 0)},
        {"left never moves", 10, -30, 0, CSize(0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const CSize sizeMove = GroupListOf({40, 40, 40, 40}, 100, row.yScroll).ClampScroll(row.dx, row.dy);
        EXPECT_EQ(row.sizeExpected.cx, sizeMove.cx);
        EXPECT_EQ(row.sizeExpected.cy, sizeMove.cy);
    }
    EXPECT_EQ(0, GroupListOf({}).ClampScroll(0, 10).cy);
    CTKSHBListGeometry list = GroupListOf({40, 40, 40, 40});
    // The result tells whether the list moved, so a move that is cut to nothing answers FALSE.
    EXPECT_FALSE(list.ScrollBy(0, -5));
    EXPECT_EQ(0, list.ScrollOffset().y);
}

TEST(GroupListGeometry, OneItemUpBringsTheCutOffTopItemBackFirst)
{
    // With an offset of 20 item 0 is cut off and comes back first. With 46 item 1 stands exactly
    // at the top edge, so the step goes on to item 0.
    EXPECT_EQ(-20, GroupListOf({40, 40, 40, 40}, 100, 20).OneItemScroll(true));
    EXPECT_EQ(-46, GroupListOf({40, 40, 40, 40}, 100, 46).OneItemScroll(true));
    EXPECT_EQ(0, GroupListOf({40, 40, 40, 40}).OneItemScroll(true));
    // The top item is the last one: its bottom comes to the bottom edge.
    EXPECT_EQ(64, GroupListOf({40, 160}, 100, 46).OneItemScroll(false));
}

TEST(GroupListGeometry, EnsureVisibleScrollsAsLittleAsItCan)
{
    struct Row {
        const char* lpszCase;
        int nItem;
        bool bPartial;
        int yScroll;
        BOOL bResult;
        int yAfter;
    };
    // Item 2 ends at 134, so its bottom meets the edge at 98 with an offset of 36. Coming from
    // above, the tops count: item 1 starts at 48, which is at the view's top of 2 with an offset
    // of 46.
    const Row rows[] = {
        {"no such item", 4, false, 0, FALSE, 0},
        {"no item", -1, true, 0, FALSE, 0},
        {"wholly visible", 1, false, 0, TRUE, 0},
        {"cut off, partial enough", 2, true, 0, TRUE, 0},
        {"cut off below: bottom to the bottom edge", 2, false, 0, TRUE, 36},
        {"far below", 3, false, 0, TRUE, 82},
        {"above: top to the top edge", 0, false, 100, TRUE, 0},
        {"partly above", 1, false, 60, TRUE, 46},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTKSHBListGeometry list = GroupListOf({40, 40, 40, 40}, 100, row.yScroll);
        EXPECT_EQ(row.bResult, list.EnsureVisible(row.nItem, row.bPartial));
        EXPECT_EQ(row.yAfter, list.ScrollOffset().y);
    }
    // The second item is 120 high and the view only 96, so it cannot be wholly visible. The call
    // fails without moving the list, while showing a part of it is already enough.
    CTKSHBListGeometry tall = GroupListOf({20, 120}, 100);
    EXPECT_FALSE(tall.EnsureVisible(1, false));
    EXPECT_EQ(0, tall.ScrollOffset().y);
    EXPECT_TRUE(tall.EnsureVisible(1, true));
}

TEST(GroupListGeometry, HitTestAnswersTheWhereCodes)
{
    struct Row {
        const char* lpszCase;
        CPoint point;
        int yScroll;
        int nItem;
        int nWhere;
    };
    // Buttons are tested before items, and the edges before both count as outside. With an offset
    // of 46 the point at y = 4 is at 50 in the content, 2 pixels into item 1 and so on its image.
    const Row rows[] = {
        {"down button", CPoint(90, 90), 0, -1, CTKSHBListGeometry::kHitDownButton},
        {"up button", CPoint(90, 5), 10, -1, CTKSHBListGeometry::kHitUpButton},
        {"above the view", CPoint(50, 1), 0, -1, CTKSHBListGeometry::kHitAbove},
        {"right of the view", CPoint(150, 10), 0, -1, CTKSHBListGeometry::kHitRight},
        {"left of the view", CPoint(-5, 10), 0, -1, CTKSHBListGeometry::kHitLeft},
        {"image", CPoint(15, 10), 0, 0, CTKSHBListGeometry::kHitImage},
        {"text", CPoint(20, 30), 0, 0, CTKSHBListGeometry::kHitText},
        {"between image and text", CPoint(40, 10), 0, 0, CTKSHBListGeometry::kHitBetweenImageAndText},
        {"elsewhere in the item", CPoint(80, 10), 0, 0, CTKSHBListGeometry::kHitItem},
        {"between items", CPoint(50, 45), 0, -1, CTKSHBListGeometry::kHitNowhere},
        {"image of a scrolled item", CPoint(15, 4), 46, 1, CTKSHBListGeometry::kHitImage},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        int nWhere = 0;
        EXPECT_EQ(row.nItem, GroupListOf({40, 40, 40, 40}, 100, row.yScroll).HitTest(row.point, true, CSize(16, 16), nWhere));
        EXPECT_EQ(row.nWhere, nWhere);
    }
    int nWhere = 0;
    EXPECT_EQ(-1, GroupListOf({40, 40}).HitTest(CPoint(50, 95), true, CSize(16, 16), nWhere));
    EXPECT_EQ(CTKSHBListGeometry::kHitBelow, nWhere);
    // Without buttons the down button's place is the view's.
    EXPECT_EQ(-1, GroupListOf({40, 40, 40, 40}).HitTest(CPoint(90, 90), false, CSize(16, 16), nWhere));
    EXPECT_EQ(CTKSHBListGeometry::kHitNowhere, nWhere);
}

TEST(GroupListGeometry, DropIndexLiesBetweenItemsAndNeverOnOne)
{
    struct Row {
        const char* lpszCase;
        int nItems;
        CPoint point;
        int nIndex;
    };
    // The gaps run from 42 to 48 and from 88 to 94. At y = 99 the point is outside the view with
    // items still hidden below, so the end of the list must not be offered; with two items the
    // last bottom is at 88 and y = 95 means the end.
    const Row rows[] = {
        {"empty list", 0, CPoint(50, 50), 0},
        {"above the first item", 4, CPoint(50, 1), 0},
        {"between the first two", 4, CPoint(50, 45), 1},
        {"between the next two", 4, CPoint(50, 91), 2},
        {"on an item", 4, CPoint(50, 10), -1},
        {"below the view, items still further down", 4, CPoint(50, 99), -1},
        {"below the last item", 2, CPoint(50, 95), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        EXPECT_EQ(row.nIndex, GroupListOf(std::vector<int>(row.nItems, 40)).DropIndex(row.point));
    }
}

TEST(GroupListGeometry, TheDropLineShowsWhereTheItemGoes)
{
    const CTKSHBListGeometry list = GroupListOf({40, 40, 40, 40});
    // Above the first item there is only the border, so the line lies at 1 and its mark points
    // down only.
    const CTKSHBDropLine first = list.DropLine(0);
    EXPECT_EQ(1, first.y);
    EXPECT_TRUE(first.bDown && !first.bUp);
    EXPECT_EQ(CRect(0, 1, 100, 12), first.Area());
    const CTKSHBDropLine between = list.DropLine(2);
    // The middle of the gap from 88 to 94. The area reaches 7 pixels above the line and 8 below
    // it, since the lower edge of a rectangle is not part of it.
    EXPECT_EQ(91, between.y);
    EXPECT_EQ(CRect(0, 84, 100, 99), between.Area());
    // Scrolled to the end, the last item's bottom at 180 is seen at 98, and the area extends
    // upwards from there.
    const CTKSHBDropLine last = GroupListOf({40, 40, 40, 40}, 100, 82).DropLine(4);
    EXPECT_EQ(98, last.y);
    EXPECT_EQ(CRect(0, 88, 100, 99), last.Area());
}

TEST(GroupListGeometry, ScrollsWhileADragRestsNearAnEdge)
{
    const CTKSHBListGeometry list = GroupListOf({40, 40, 40, 40});
    // The edge zones are 10 pixels deep: y = 9 is the last point in the upper one and y = 90 the
    // first in the lower one. The results are -1 for up, 1 for down and 0 for rest.
    EXPECT_EQ(-1, list.DragScrollDirection(CPoint(50, 9)));
    EXPECT_EQ(0, list.DragScrollDirection(CPoint(50, 10)));
    EXPECT_EQ(0, list.DragScrollDirection(CPoint(50, 89)));
    EXPECT_EQ(1, list.DragScrollDirection(CPoint(50, 90)));
}

TEST(GroupListGeometry, FindsTheItemInARowOrTheNearestOne)
{
    const CTKSHBListGeometry list = GroupListOf({40, 40, 40, 40});
    // Only the height counts: x = 500 is far outside the list, but y = 50 is in the row of item 1.
    EXPECT_EQ(1, list.FindNearest(CPoint(500, 50), -1, false, 0));
    // The search begins behind the given item, so item 1 does not find itself unless the search
    // may wrap around.
    EXPECT_EQ(-1, list.FindNearest(CPoint(50, 50), 1, false, 0));
    EXPECT_EQ(1, list.FindNearest(CPoint(50, 50), 1, true, 0));
    // The point is in the gap between items 1 and 2, and the direction decides between them: -1
    // takes the one above, 1 the one below. Below y = 300 there is no item, hence -1.
    EXPECT_EQ(1, list.FindNearest(CPoint(50, 91), -1, false, -1));
    EXPECT_EQ(2, list.FindNearest(CPoint(50, 91), -1, false, 1));
    EXPECT_EQ(-1, list.FindNearest(CPoint(50, 300), -1, false, 1));
}

TEST(GroupListGeometry, CountsTheTopItemAndTheWhollyVisibleOnes)
{
    EXPECT_EQ(0, GroupListOf({40, 40, 40, 40}).TopIndex());
    // Items 0 and 1 end at 88, inside the view; item 2 starts at 94 but ends at 134 and does not
    // count.
    EXPECT_EQ(2, GroupListOf({40, 40, 40, 40}).CountPerPage());
    // With an offset of 50 the view starts at 52, inside item 1, so a cut-off item still counts as
    // the top one.
    EXPECT_EQ(1, GroupListOf({40, 40, 40, 40}, 100, 50).TopIndex());
    EXPECT_EQ(-1, GroupListOf({}).TopIndex());
}
