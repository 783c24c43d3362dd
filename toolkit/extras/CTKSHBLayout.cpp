/*
 * Computes the rectangles of a bar's headers and its one child area, all in the constructor.
 * StackHeaders first packs the headers at the top; OpenChildArea then measures the height left
 * below the last one and moves headers down to open the child area there.
 */
#include "CTKSHBLayout.h"

CTKSHBLayout::CTKSHBLayout(const Input& input)
{
    // OpenChildArea reads the last header, which an empty list does not have.
    if (input.headerHeights.empty())
        return;
    StackHeaders(input);
    OpenChildArea(input);
}

void CTKSHBLayout::StackHeaders(const Input& input)
{
    int y = input.rectClient.top;
    for (int nHeight : input.headerHeights) {
        m_headerRects.emplace_back(input.rectClient.left, y, input.rectClient.right, y + nHeight);
        y += nHeight + input.nGap;
    }
}

// Headers that fill the client area leave no room for a child area, in
// either arrangement: moving them by a negative free height would push
// them out at the top.
void CTKSHBLayout::OpenChildArea(const Input& input)
{
    int nFree = input.rectClient.bottom - m_headerRects.back().bottom;
    if (nFree <= 0 || input.nExpanded < 0 || input.nExpanded >= static_cast<int>(m_headerRects.size()))
        return;
    if (input.bStacked) {
        // With headers 0 to 20 and 22 to 42, gap 2 and bottom 200, 158 are free: expanding the
        // first gives a child area of 20 to 178 and moves the second header to 180 to 200.
        int yBelow = m_headerRects[input.nExpanded].bottom;
        m_rectChildArea.SetRect(input.rectClient.left, yBelow, input.rectClient.right, yBelow + nFree);
        for (CRect& rect : m_headerRects) {
            if (rect.top >= yBelow + input.nGap)
                rect.OffsetRect(0, nFree);
        }
    } else {
        m_rectChildArea.SetRect(input.rectClient.left, input.rectClient.top + kTitleBandHeight,
                                input.rectClient.right, input.rectClient.top + nFree);
        for (CRect& rect : m_headerRects)
            rect.OffsetRect(0, nFree);
    }
    m_rectChildArea.DeflateRect(input.rectMargins.left, input.rectMargins.top, input.rectMargins.right,
                                input.rectMargins.bottom);
    // Margins larger than the area can turn it inside out; it then becomes all zeros.
    if (m_rectChildArea.IsRectEmpty())
        m_rectChildArea.SetRectEmpty();
}
