#pragma once
// Classes in this file: CTKSHBListGeometry, the geometry of a shortcut-bar
// group list over a snapshot of its item rectangles: how items are laid out
// top-down, how far the list may scroll, its scroll buttons, the item at a
// point, the place a dropped item goes and the line that shows it.
// Window-free, so that the numbers the list draws and scrolls by are tested
// without windows.
//
// Item rectangles are in content coordinates (the first item starts at the
// client's top plus the border); the view shows content from the scroll
// offset on. Image and text rectangles are relative to their item's
// top-left corner.

#include "afx.h"
#include "CRect.h"

#include <vector>

struct CTKSHBItemRects {
    CRect rectItem;
    CRect rectImage;
    CRect rectText;

    // Image and text together, in content coordinates.
    CRect Bounds() const;
    CRect ImageInContent() const;
    CRect TextInContent() const;
};

// What an item shows, measured: the image's size (bImage FALSE without
// one) and its text as DrawText measured it (large icons: broken into the
// width less 4; small icons: one line).
struct CTKSHBItemMeasure {
    bool bImage = false;
    CSize sizeImage;
    bool bText = false;
    CSize sizeText;
};

// The line across the list that shows where a dragged item goes: at y,
// from left to right, with wedges of nWedge pixels reaching up (bUp) and
// down (bDown).
struct CTKSHBDropLine {
    int y = 0;
    int left = 0;
    int right = 0;
    int nWedge = 0;
    bool bUp = false;
    bool bDown = false;

    CRect Area() const;
};

class CTKSHBListGeometry {
public:
    static const int kBorder = 2;     // above and below the items
    static const int kItemGap = 6;    // between two items
    static const int kImageMargin = 3;
    static const int kTextMargin = 4;
    static const int kDragScrollZone = 10;

    // Where-codes of a hit test.
    enum {
        kHitUpButton = -3,
        kHitDownButton = -4,
        kHitNowhere = 1,
        kHitImage = 2,
        kHitText = 4,
        kHitAbove = 8,
        kHitBelow = 16,
        kHitRight = 32,
        kHitLeft = 64,
        kHitBetweenImageAndText = -2,
        kHitItem = -1,
    };

    CTKSHBListGeometry() = default;
    CTKSHBListGeometry(const CRect& rectClient, std::vector<CTKSHBItemRects> items, CPoint ptScroll = CPoint(0, 0));

// Layout
    // The items of one view (1 large icons, 2 small icons) top-down in the
    // client rectangle; every rectangle is the client rectangle when it is
    // empty.
    static std::vector<CTKSHBItemRects> LayoutItems(int nView, const CRect& rectClient,
                                                    const std::vector<CTKSHBItemMeasure>& measures);
    static CTKSHBItemRects LayoutItem(int nView, int nWidth, const CTKSHBItemMeasure& measure);

// Attributes
    const CRect& ClientRect() const { return m_rectClient; }
    const std::vector<CTKSHBItemRects>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    CPoint ScrollOffset() const { return m_ptScroll; }
    void SetScrollOffset(CPoint ptScroll) { m_ptScroll = ptScroll; }
    // The client rectangle less the border above and below.
    CRect Inner() const;
    // Content coordinates: from the inner top down to the lowest item.
    CRect ViewRect() const;
    int ContentBottom() const;

// Scrolling
    // The content the view may scroll over, measured for nReference (-1:
    // the top item, or the one after it when the top item is cut off);
    // FALSE when the inner rectangle has no height.
    BOOL ScrollRange(int nReference, CRect& rectRange) const;
    // The item at the view's top edge, else the first one below it; -1.
    int TopIndex() const;
    // The items wholly in the view.
    int CountPerPage() const;
    // The buttons (client coordinates), empty where there is none.
    void ScrollButtons(CSize sizeButton, CRect& rectUp, CRect& rectDown) const;
    // The amounts (dx, dy) kept within the scroll range; (0, 0) where the
    // list cannot move.
    CSize ClampScroll(int dx, int dy) const;
    // Moves the scroll offset by the clamped amounts; FALSE when they are
    // both 0.
    BOOL ScrollBy(int dx, int dy);
    // The vertical amount that brings one more item into the view.
    int OneItemScroll(bool bUp) const;
    // Scrolls nItem into the view, wholly or (bPartial) in part; FALSE when
    // it is no item, is taller than the visible part or stays cut off.
    BOOL EnsureVisible(int nItem, bool bPartial);
    bool IsWhollyVisible(int nItem) const;

// Points
    // The item under ptClient and the where-code; with buttons the scroll
    // buttons of sizeButton come first.
    int HitTest(CPoint ptClient, bool bButtons, CSize sizeButton, int& nWhere) const;
    // The position a dropped item goes before (Count(): after the last);
    // -1 where no drop is taken.
    int DropIndex(CPoint ptClient) const;
    // -1 near the top edge, 1 near the bottom edge, else 0.
    int DragScrollDirection(CPoint ptClient) const;
    // The line for drop position nIndex, in client coordinates.
    CTKSHBDropLine DropLine(int nIndex) const;
    // The item whose vertical span holds the point (client coordinates),
    // searched after nStart and wrapping to it with bWrap; else the nearest
    // one above (nDirection < 0) or below (> 0) it; -1.
    int FindNearest(CPoint ptClient, int nStart, bool bWrap, int nDirection) const;

private:
    int VisibleBottom() const;
    int ReferenceItem() const;
    int ClampAxis(int nAmount, int nViewLow, int nViewHigh, int nRangeLow, int nRangeHigh) const;

    CRect m_rectClient;
    std::vector<CTKSHBItemRects> m_items;
    CPoint m_ptScroll;
};
