/*
 * Draws the list's items in order, so later ones cover earlier ones. Chart points become pixels by
 * flipping y about the list's height. Frames, lines and texts each change the DC inside a saved
 * state of their own, so a pen, font or clip never reaches the next item.
 */
#include "CChartGdiPainter.h"

#include "ChartFont.h"

#include "CPen.h"
#include "CScopedSaveDC.h"

#include <algorithm>
#include <cmath>

namespace {

int PenStyle(int nChartStyle)
{
    // Styles 3 and 4 have no named constant; a number outside 1 to 4 gives a solid line.
    switch (nChartStyle) {
    case kChartDash: return PS_DASH;
    case kChartDot: return PS_DOT;
    case 3: return PS_DASHDOT;
    case 4: return PS_DASHDOTDOT;
    default: return PS_SOLID;
    }
}

UINT TextEdgeAlign(ChartTextEdge edge)
{
    switch (edge) {
    case ChartTextEdge::Baseline: return TA_BASELINE;
    case ChartTextEdge::Bottom: return TA_BOTTOM;
    default: return TA_TOP;
    }
}

UINT TextAlign(const CChartItem& item)
{
    // TA_LEFT is zero, so a left anchor needs no flag of its own.
    UINT nAlign = TextEdgeAlign(item.edge);
    if (item.anchor == ChartAnchor::Centre)
        nAlign |= TA_CENTER;
    else if (item.anchor == ChartAnchor::Right)
        nAlign |= TA_RIGHT;
    return nAlign;
}

}

CChartGdiPainter::CChartGdiPainter(const CChartDrawList& list) : m_list(list) {}

POINT CChartGdiPainter::Device(const CChartPoint& point) const
{
    // With a height of 200, the point (10.4, 30) lands on pixel (10, 170).
    return {static_cast<LONG>(std::lround(point.x)), static_cast<LONG>(std::lround(m_list.Height() - point.y))};
}

CRect CChartGdiPainter::DeviceRect(const CChartPoint& a, const CChartPoint& b) const
{
    const POINT p = Device(a);
    const POINT q = Device(b);
    // The corners may come in either order, and the flip swaps low and high. With a height of 200,
    // (10, 30) and (50, 80) become left 10, top 120, right 50, bottom 170.
    return CRect(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y));
}

void CChartGdiPainter::Paint(CDC& dc) const
{
    CScopedSaveDC saved(dc);
    for (const CChartItem& item : m_list.Items()) {
        switch (item.kind) {
        case ChartItemKind::Fill: {
            // The fill leaves out the right and bottom edges, so two fills that share an edge do
            // not overlap.
            const CRect rect = DeviceRect(item.points[0], item.points[1]);
            dc.FillSolidRect(&rect, item.colour);
            break;
        }
        case ChartItemKind::Frame: PaintFrame(dc, item); break;
        case ChartItemKind::Line: PaintLine(dc, item); break;
        case ChartItemKind::Text: PaintText(dc, item); break;
        }
    }
}

void CChartGdiPainter::PaintFrame(CDC& dc, const CChartItem& item) const
{
    CPen pen;  // outlives the selection, which the saved state undoes
    pen.CreatePen(PenStyle(item.nPenStyle), item.nPenWidth, item.colour);
    CScopedSaveDC saved(dc);
    dc.SelectObject(&pen);
    dc.SelectStockObject(NULL_BRUSH);
    const CRect rect = DeviceRect(item.points[0], item.points[1]);
    // Rectangle leaves out its right and bottom edges, so the added 1 puts the border on the
    // corner pixels themselves.
    dc.Rectangle(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
}

// A lone point is drawn as a dot of the pen's width.
void CChartGdiPainter::PaintLine(CDC& dc, const CChartItem& item) const
{
    CPen pen;
    pen.CreatePen(PenStyle(item.nPenStyle), item.nPenWidth, item.colour);
    CScopedSaveDC saved(dc);
    if (item.bClipToPlot) {
        const CRect plot = DeviceRect(m_list.PlotLow(), m_list.PlotHigh());
        // A clip rectangle also leaves out its right and bottom edges; without the added 1, a line
        // along the plot's lower or right edge would lose pixels.
        dc.IntersectClipRect(plot.left, plot.top, plot.right + 1, plot.bottom + 1);
    }
    dc.SelectObject(&pen);
    std::vector<POINT> points;
    for (const CChartPoint& point : item.points)
        points.push_back(Device(point));
    // Polyline needs at least two points and does not draw the last one's pixel, hence a second
    // point one pixel to the right.
    if (points.size() == 1)
        points.push_back({points[0].x + 1, points[0].y});
    dc.Polyline(points.data(), static_cast<int>(points.size()));
}

void CChartGdiPainter::PaintText(CDC& dc, const CChartItem& item) const
{
    CFont font;
    CreateChartFont(font, item.sFace, item.nFontHeight, item.bRotated);
    CScopedSaveDC saved(dc);
    dc.SelectObject(&font);
    dc.SetTextColor(item.colour);
    // The white background shows only when the item is opaque; in transparent mode GDI ignores it.
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetBkMode(item.bOpaque ? OPAQUE : TRANSPARENT);
    dc.SetTextAlign(TextAlign(item));
    const POINT at = Device(item.points[0]);
    dc.TextOut(at.x, at.y, item.sText);
}
