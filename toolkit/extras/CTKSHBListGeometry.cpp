#include "CTKSHBListGeometry.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

CRect UnionOfNonEmpty(const CRect& rect1, const CRect& rect2)
{
    if (rect1.IsRectEmpty())
        return rect2;
    if (rect2.IsRectEmpty())
        return rect1;
    return rect1 | rect2;
}

bool SpanHolds(const CRect& rect, int y)
{
    return y >= rect.top && y < rect.bottom;
}

}  // namespace

// --- item rectangles -----------------------------------------------------------

CRect CTKSHBItemRects::ImageInContent() const
{
    CRect rect = rectImage;
    rect.OffsetRect(rectItem.TopLeft());
    return rect;
}

CRect CTKSHBItemRects::TextInContent() const
{
    CRect rect = rectText;
    rect.OffsetRect(rectItem.TopLeft());
    return rect;
}

CRect CTKSHBItemRects::Bounds() const
{
    return UnionOfNonEmpty(ImageInContent(), TextInContent());
}

CRect CTKSHBDropLine::Area() const
{
    return CRect(left, y - (bUp ? nWedge : 0), right, y + 1 + (bDown ? nWedge : 0));
}

CTKSHBListGeometry::CTKSHBListGeometry(const CRect& rectClient, std::vector<CTKSHBItemRects> items, CPoint ptScroll)
    : m_rectClient(rectClient), m_items(std::move(items)), m_ptScroll(ptScroll)
{
}

// --- layout ------------------------------------------------------------------------

// The image takes its size and a margin of 3 on every side. Large icons put
// the text under the image, both centred; small icons put the text right of
// the image, the lower of the two centred on the taller one.
CTKSHBItemRects CTKSHBListGeometry::LayoutItem(int nView, int nWidth, const CTKSHBItemMeasure& measure)
{
    CTKSHBItemRects rects;
    if (measure.bImage)
        rects.rectImage.SetRect(0, 0, measure.sizeImage.cx + 2 * kImageMargin, measure.sizeImage.cy + 2 * kImageMargin);
    const int cxText = measure.sizeText.cx + kTextMargin;
    const int cyText = measure.sizeText.cy + kTextMargin;
    CRect& rectImage = rects.rectImage;
    CRect& rectText = rects.rectText;
    int nHeight = 0;
    if (nView == 2) {
        if (measure.bText && nWidth > 0 && rectImage.Width() < nWidth) {
            const int nLeft = measure.bImage ? rectImage.right : kBorder;
            rectText.SetRect(nLeft, 0, std::min(nLeft + cxText, nWidth), cyText);
            if (rectText.Height() > rectImage.Height() && measure.bImage)
                rectImage.OffsetRect(0, (rectText.Height() - rectImage.Height()) / 2);
            else if (rectText.Height() < rectImage.Height())
                rectText.OffsetRect(0, (rectImage.Height() - rectText.Height()) / 2);
        }
        nHeight = std::max(rectImage.Height(), rectText.Height());
    } else {
        if (measure.bText && nWidth > 0) {
            const int nLeft = cxText > nWidth ? 0 : (nWidth - cxText) / 2;
            rectText.SetRect(nLeft, rectImage.bottom, std::min(nLeft + cxText, nWidth), rectImage.bottom + cyText);
        }
        rectImage.OffsetRect((nWidth - rectImage.Width()) / 2, 0);
        nHeight = rectImage.Height() + rectText.Height();
    }
    rects.rectItem.SetRect(0, 0, nWidth, nHeight);
    return rects;
}

std::vector<CTKSHBItemRects> CTKSHBListGeometry::LayoutItems(int nView, const CRect& rectClient,
                                                             const std::vector<CTKSHBItemMeasure>& measures)
{
    std::vector<CTKSHBItemRects> items;
    if (rectClient.IsRectEmpty()) {
        CTKSHBItemRects whole{rectClient, rectClient, rectClient};
        items.assign(measures.size(), whole);
        return items;
    }
    int y = rectClient.top + kBorder;
    for (const CTKSHBItemMeasure& measure : measures) {
        CTKSHBItemRects rects = LayoutItem(nView, rectClient.Width(), measure);
        rects.rectItem.OffsetRect(rectClient.left, y);
        y = rects.rectItem.bottom + kItemGap;
        items.push_back(rects);
    }
    return items;
}

// --- attributes ------------------------------------------------------------------

CRect CTKSHBListGeometry::Inner() const
{
    CRect rect = m_rectClient;
    rect.DeflateRect(0, kBorder, 0, kBorder);
    return rect;
}

int CTKSHBListGeometry::ContentBottom() const
{
    int nBottom = 0;
    for (const CTKSHBItemRects& item : m_items)
        nBottom = std::max(nBottom, static_cast<int>(item.rectItem.bottom));
    return nBottom;
}

CRect CTKSHBListGeometry::ViewRect() const
{
    const CRect rectInner = Inner();
    return CRect(rectInner.left, rectInner.top, rectInner.right, ContentBottom());
}

// --- scrolling -----------------------------------------------------------------------

// The range's bottom is the lowest item's bottom while everything fits, the
// current view's bottom while the last item ends inside it, and otherwise
// lies a view's height below the reference item's top when the items from
// it on are fewer than a view: the list can then scroll that item to the
// top edge, leaving room below the last one.
BOOL CTKSHBListGeometry::ScrollRange(int nReference, CRect& rectRange) const
{
    const CRect rectInner = Inner();
    const int nHeight = rectInner.Height();
    if (nHeight <= 0)
        return FALSE;
    const int y = m_ptScroll.y;
    const int nBottom = ContentBottom();
    rectRange = ViewRect();
    if (nBottom - rectInner.top + y <= nHeight)
        return TRUE;
    if (nBottom - rectInner.top <= y + nHeight) {
        rectRange.bottom = rectInner.bottom + y;
        return TRUE;
    }
    const int nItem = nReference >= 0 && nReference < Count() ? nReference : ReferenceItem();
    if (nItem < 0)
        return TRUE;
    const int nDistance = m_items.back().rectItem.bottom - m_items[nItem].rectItem.top;
    if (nDistance < nHeight)
        rectRange.bottom += nHeight - nDistance;
    return TRUE;
}

// The top item, or the one after it when its top is cut off; -1 when the
// cut-off top item is the last one.
int CTKSHBListGeometry::ReferenceItem() const
{
    const int nTop = TopIndex();
    if (nTop < 0)
        return -1;
    if (m_items[nTop].rectItem.top < Inner().top + m_ptScroll.y)
        return nTop + 1 < Count() ? nTop + 1 : -1;
    return nTop;
}

int CTKSHBListGeometry::TopIndex() const
{
    const int yTop = Inner().top + m_ptScroll.y;
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i].rectItem.bottom > yTop)
            return i;
    }
    return -1;
}

int CTKSHBListGeometry::CountPerPage() const
{
    int nCount = 0;
    for (int i = 0; i < Count(); ++i)
        nCount += IsWhollyVisible(i) ? 1 : 0;
    return nCount;
}

void CTKSHBListGeometry::ScrollButtons(CSize sizeButton, CRect& rectUp, CRect& rectDown) const
{
    rectUp.SetRectEmpty();
    rectDown.SetRectEmpty();
    const CRect rectInner = Inner();
    if (m_items.empty() || rectInner.Height() <= 0)
        return;
    if (m_ptScroll.y != 0)
        rectUp.SetRect(rectInner.right - sizeButton.cx, rectInner.top, rectInner.right, rectInner.top + sizeButton.cy);
    CRect rectRange;
    if (ScrollRange(-1, rectRange) && rectInner.bottom + m_ptScroll.y < rectRange.bottom)
        rectDown.SetRect(rectInner.right - sizeButton.cx, rectInner.bottom - sizeButton.cy, rectInner.right,
                         rectInner.bottom);
}

// A move toward the low end stops at the range's low edge, a move toward
// the high end where the view's high edge meets the range's; a view already
// there does not move.
int CTKSHBListGeometry::ClampAxis(int nAmount, int nViewLow, int nViewHigh, int nRangeLow, int nRangeHigh) const
{
    if (nAmount < 0)
        return nViewLow <= nRangeLow ? 0 : std::max(nAmount, nRangeLow - nViewLow);
    if (nAmount > 0)
        return nViewHigh >= nRangeHigh ? 0 : std::min(nAmount, nRangeHigh - nViewHigh);
    return 0;
}

// The range is measured for the item the move heads for: the one before the
// top item upward, the one after it downward.
CSize CTKSHBListGeometry::ClampScroll(int dx, int dy) const
{
    if (m_items.empty() || m_rectClient.IsRectEmpty())
        return CSize(0, 0);
    int nReference = TopIndex();
    if (dy < 0 && nReference > 0)
        --nReference;
    else if (dy > 0 && nReference >= 0 && nReference + 1 < Count())
        ++nReference;
    CRect rectRange;
    if (!ScrollRange(nReference, rectRange))
        return CSize(0, 0);
    CRect rectView = Inner();
    rectView.OffsetRect(m_ptScroll);
    return CSize(ClampAxis(dx, rectView.left, rectView.right, rectRange.left, rectRange.right),
                 ClampAxis(dy, rectView.top, rectView.bottom, rectRange.top, rectRange.bottom));
}

BOOL CTKSHBListGeometry::ScrollBy(int dx, int dy)
{
    const CSize sizeMove = ClampScroll(dx, dy);
    if (sizeMove.cx == 0 && sizeMove.cy == 0)
        return FALSE;
    m_ptScroll += sizeMove;
    return TRUE;
}

// Up: the item above the top item (the top item itself when its top is cut
// off) comes to the top edge. Down: the item after the top item comes to
// the top edge, or the last item's bottom to the bottom edge.
int CTKSHBListGeometry::OneItemScroll(bool bUp) const
{
    const int nTop = TopIndex();
    if (nTop < 0)
        return 0;
    const CRect rectInner = Inner();
    const int yViewTop = rectInner.top + m_ptScroll.y;
    if (bUp) {
        const int nItem = m_items[nTop].rectItem.top < yViewTop ? nTop : nTop - 1;
        return nItem < 0 ? 0 : m_items[nItem].rectItem.top - yViewTop;
    }
    if (nTop + 1 < Count())
        return m_items[nTop + 1].rectItem.top - yViewTop;
    return m_items[nTop].rectItem.bottom - (rectInner.bottom + m_ptScroll.y);
}

// The visible part: from the view's top down to the lower of the last
// item's bottom and the view's bottom.
int CTKSHBListGeometry::VisibleBottom() const
{
    return std::min(ContentBottom(), static_cast<int>(Inner().bottom + m_ptScroll.y));
}

bool CTKSHBListGeometry::IsWhollyVisible(int nItem) const
{
    const CRect& rectItem = m_items[nItem].rectItem;
    return rectItem.top >= Inner().top + m_ptScroll.y && rectItem.bottom <= VisibleBottom();
}

// An item reaching below the visible part moves up until its bottom meets
// the part's bottom, one reaching above it moves down until its top meets
// the part's top.
BOOL CTKSHBListGeometry::EnsureVisible(int nItem, bool bPartial)
{
    if (nItem < 0 || nItem >= Count())
        return FALSE;
    const int yTop = Inner().top + m_ptScroll.y;
    const int yBottom = VisibleBottom();
    const CRect rectItem = m_items[nItem].rectItem;
    if (!bPartial && rectItem.Height() >= yBottom - yTop)
        return FALSE;
    if (IsWhollyVisible(nItem) || (bPartial && rectItem.top < yBottom && rectItem.bottom > yTop))
        return TRUE;
    const bool bBelow = rectItem.top > yBottom || rectItem.bottom > yBottom;
    ScrollBy(0, bBelow ? rectItem.bottom - yBottom : rectItem.top - yTop);
    return bPartial || IsWhollyVisible(nItem);
}

// --- points --------------------------------------------------------------------------

int CTKSHBListGeometry::HitTest(CPoint ptClient, bool bButtons, CSize sizeButton, int& nWhere) const
{
    if (bButtons) {
        CRect rectUp;
        CRect rectDown;
        ScrollButtons(sizeButton, rectUp, rectDown);
        nWhere = rectUp.PtInRect(ptClient) ? kHitUpButton : rectDown.PtInRect(ptClient) ? kHitDownButton : 0;
        if (nWhere != 0)
            return -1;
    }
    const CPoint point = ptClient + CSize(m_ptScroll.x, m_ptScroll.y);
    const CRect rectView = ViewRect();
    nWhere = point.y < rectView.top      ? kHitAbove
             : point.y >= rectView.bottom ? kHitBelow
             : point.x >= rectView.right  ? kHitRight
             : point.x < rectView.left    ? kHitLeft
                                          : 0;
    if (nWhere != 0)
        return -1;
    for (int i = 0; i < Count(); ++i) {
        const CTKSHBItemRects& item = m_items[i];
        if (!item.rectItem.PtInRect(point))
            continue;
        nWhere = item.ImageInContent().PtInRect(point) ? kHitImage
                 : item.TextInContent().PtInRect(point) ? kHitText
                 : item.Bounds().PtInRect(point)        ? kHitBetweenImageAndText
                                                        : kHitItem;
        return i;
    }
    nWhere = kHitNowhere;
    return -1;
}

int CTKSHBListGeometry::DropIndex(CPoint ptClient) const
{
    if (m_items.empty())
        return 0;
    const CPoint point = ptClient + CSize(m_ptScroll.x, m_ptScroll.y);
    if (point.y < m_items.front().rectItem.top)
        return 0;
    if (point.y >= m_items.back().rectItem.bottom)
        return Count();
    if (!Inner().PtInRect(ptClient))
        return -1;
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i].rectItem.PtInRect(point))
            return -1;
        if (m_items[i].rectItem.top > point.y)
            return i;
    }
    return Count();
}

int CTKSHBListGeometry::DragScrollDirection(CPoint ptClient) const
{
    if (ptClient.y < m_rectClient.top + kDragScrollZone)
        return -1;
    if (ptClient.y >= m_rectClient.bottom - kDragScrollZone)
        return 1;
    return 0;
}

// Before the first item the line lies just above it with wedges hanging
// down, after the last one just below it with wedges rising, between two
// items across the middle of the gap with wedges both ways.
CTKSHBDropLine CTKSHBListGeometry::DropLine(int nIndex) const
{
    CTKSHBDropLine line;
    line.left = m_rectClient.left;
    line.right = m_rectClient.right;
    if (m_items.empty() || nIndex <= 0) {
        line.y = m_items.empty() ? Inner().top : m_items.front().rectItem.top - 1;
        line.nWedge = 10;
        line.bDown = true;
    } else if (nIndex >= Count()) {
        line.y = m_items.back().rectItem.bottom;
        line.nWedge = 10;
        line.bUp = true;
    } else {
        line.y = m_items[nIndex].rectItem.top - kItemGap / 2;
        line.nWedge = 7;
        line.bUp = true;
        line.bDown = true;
    }
    line.y -= m_ptScroll.y;
    return line;
}

int CTKSHBListGeometry::FindNearest(CPoint ptClient, int nStart, bool bWrap, int nDirection) const
{
    const CPoint point = ptClient + CSize(m_ptScroll.x, m_ptScroll.y);
    const int nFirst = std::clamp(nStart + 1, 0, Count());
    const int nEnd = bWrap ? nFirst + Count() : Count();
    for (int n = nFirst; n < nEnd; ++n) {
        const int i = n % Count();
        if (SpanHolds(m_items[i].rectItem, point.y))
            return i;
    }
    int nNearest = -1;
    int nBest = INT_MAX;
    for (int i = 0; i < Count(); ++i) {
        const CRect& rectItem = m_items[i].rectItem;
        const int nDistance = nDirection < 0 ? point.y - rectItem.bottom : nDirection > 0 ? rectItem.top - point.y : 0;
        if (nDistance > 0 && nDistance < nBest) {
            nBest = nDistance;
            nNearest = i;
        }
    }
    return nNearest;
}
