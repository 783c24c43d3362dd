// CGraphTextPainter in a chart's custom drawing: every chart kind's calls
// in their order, the standard chart's placement table, texts in their
// font's own spacing and legends inside the frame, an empty subscript, the SIA facade angle, the reduction charts'
// values below 0, the legends by project kind, the multiplot graph types,
// no texts for the result chart of an absorption project.
#include "figures/chart/CGraphTextPainter.h"

#include "platform/charting/CChartDrawList.h"
#include "platform/charting/CChartGdiPainter.h"
#include "platform/charting/CChartMetafileExport.h"
#include "platform/charting/ChartFont.h"
#include "figures/cells/CKelMetaFile.h"

#include "CBitmap.h"
#include "CDC.h"

#include "../ChartTestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace {

// Sets up a chart of two sets and 21 points on an axis from 0 to 60, and a report description for
// a field airborne measurement. SDKPaint is on, because without it a render would never call the
// custom drawing that PaintItems relies on. Tests change m_info freely, as each one gets a fresh
// fixture; within one test, though, the changes carry over from row to row.
class CGraphTextPainterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_window.CreateTestWindow());
        ASSERT_TRUE(m_window.CreateChart());
        Graph().SDKPaint.SetInt(1);
        Graph().NumSets.SetInt(2);
        SetAxis(21, 60.0, 0.0);
        m_info.m_bField = true;
        m_info.m_bAirborne = true;
        m_info.m_sGraphTitle = "Standardized level difference";
        m_info.m_sIndexStr = "D";
        m_info.m_sSubscript = "nT";
    }
    void TearDown() override { m_window.DestroyWindow(); }
    CGraphProps& Graph() { return m_window.m_graph; }
    // Only stores the values; the plot figures that Info returns should be read after the next
    // painting.
    void SetAxis(int nPoints, double dMax, double dMin)
    {
        Graph().NumPoints.SetInt(nPoints);
        Graph().YAxisMax.At(0).SetDouble(dMax);
        Graph().YAxisMin.At(0).SetDouble(dMin);
    }

    // What the painting drew, in order.
    std::vector<CChartItem> PaintItems(const std::function<void(CGraphTextPainter&)>& paint)
    {
        size_t nBefore = 0;
        // The callback refers to this call's own locals, so each painting installs a new one
        // before it renders. The item count is taken inside it, because the render fills the list
        // first with the chart's own drawing and only then calls back; what follows that count is
        // the painter's work.
        m_window.m_customDrawing = [&] {
            nBefore = GraphDrawList(Graph().GetHandle())->Items().size();
            CGraphTextPainter painter(Graph(), m_info);
            paint(painter);
        };
        // The render runs the callback before SetInt returns, so the list is complete on the next
        // line.
        Graph().DrawMode.SetInt(6);
        const std::vector<CChartItem>& items = GraphDrawList(Graph().GetHandle())->Items();
        // Copies the items, so that a later render cannot change what a test holds.
        return std::vector<CChartItem>(items.begin() + nBefore, items.end());
    }
    // The texts the painting drew, in order.
    std::vector<CChartItem> Paint(const std::function<void(CGraphTextPainter&)>& paint)
    {
        // Keeps the drawing order, which the legend checks depend on.
        std::vector<CChartItem> aTexts;
        for (const CChartItem& item : PaintItems(paint))
            if (item.kind == ChartItemKind::Text)
                aTexts.push_back(item);
        return aTexts;
    }
    static std::string Joined(const std::vector<CChartItem>& aTexts)
    {
        // The bar after each text keeps the pieces apart: "ab" drawn at once gives "ab|", drawn in
        // two calls "a|b|".
        std::string sJoined;
        for (const CChartItem& text : aTexts)
            sJoined += std::string(text.sText) + "|";
        return sJoined;
    }
    // Returns the first match as a pointer into the given vector, so that vector must outlive it;
    // null means the text was not drawn.
    static const CChartItem* Find(const std::vector<CChartItem>& aTexts, const char* lpszText)
    {
        for (const CChartItem& text : aTexts)
            if (text.sText == lpszText)
                return &text;
        return nullptr;
    }
    // The tests use element 0 as the number of bands across the plot, 2 and 3 as the upper and
    // lower end of the value axis, 4 and 5 as the plot's width and height, and 6 as its left edge.
    // Element 7 is the plot's bottom while the axis starts at 0;
    // DifferenceChartsStandOnThePlotsRealBottom shows the correction for an axis that starts
    // lower.
    double Info(int i) { return Graph().SDKInfo.At(i).GetDouble(); }
    double WidthIn(int nSize, const char* lpszText, const char* lpszFace = "Arial")
    {
        // The font calls take no chart handle and act on the selected window, so the chart is
        // selected first. Face and size must be set before measuring, as the width is that of the
        // current font.
        Graph().SelWin();
        GraphFontFace(2, lpszFace);
        GraphFontSize(2, 0, nSize, 0);
        return GraphTextWidth(3, 0, lpszText);
    }
    double LineHeightIn(int nSize)
    {
        // Called only to select Arial in this size; the width is not used.
        WidthIn(nSize, "0");
        return GraphTextExtent(3, 20, "0");
    }

    CChartTestWindow m_window;
    CReportInfo m_info;
};

std::string Piece(const char* lpszText)
{
    return std::string(lpszText) + "|";
}

std::string Tail(const std::string& s, size_t nLength)
{
    // For a string shorter than nLength this returns all of it, where a plain subtraction would
    // wrap round and make substr throw. The comparison then fails with the text in its message.
    return s.substr(s.size() - std::min(nLength, s.size()));
}

// Every drawn item in order: a text as itself, a line "-" (dashed "~"), a
// frame "[]" (dashed "[~]", light "[.]").
std::string Calls(const std::vector<CChartItem>& items)
{
    std::string s;
    for (const CChartItem& item : items) {
        // Dashes are looked at before colour, so a dashed frame reads "[~]" whatever its colour.
        // An item that is neither text, line nor frame adds nothing to the string.
        const bool bDashed = item.nPenStyle == kChartDash;
        if (item.kind == ChartItemKind::Text)
            s += std::string(item.sText) + "|";
        else if (item.kind == ChartItemKind::Line)
            s += bDashed ? "~" : "-";
        else if (item.kind == ChartItemKind::Frame)
            s += bDashed ? "[~]" : item.colour == RGB(0, 0, 0) ? "[]" : "[.]";
    }
    return s;
}

// An item the placement table expects: its kind, first points (a text's
// anchor) and text.
struct CPlaced {
    ChartItemKind kind;
    // May hold fewer points than the drawn item: an arrow's head strokes are given by their
    // starting point alone.
    std::vector<CChartPoint> points;
    std::string sText;
};

// Compares item by item in drawing order, so a missing or extra call shows as a mismatch from that
// row on. A fatal assertion leaves only this function, not the calling test.
void ExpectPlaced(const std::vector<CChartItem>& items, const std::vector<CPlaced>& expected)
{
    size_t i = 0;
    for (size_t n = 0; n < expected.size(); ++n, ++i) {
        const CPlaced& want = expected[n];
        SCOPED_TRACE("row " + std::to_string(n) + " " + want.sText);
        ASSERT_LT(i, items.size());
        const CChartItem& item = items[i];
        EXPECT_EQ(item.kind, want.kind);
        ASSERT_GE(item.points.size(), want.points.size());
        for (size_t p = 0; p < want.points.size(); ++p) {
            // The expected values repeat the painter's arithmetic, so the tolerance only has to
            // absorb floating-point noise.
            EXPECT_NEAR(item.points[p].x, want.points[p].x, 1e-9);
            EXPECT_NEAR(item.points[p].y, want.points[p].y, 1e-9);
        }
        EXPECT_EQ(std::string(item.sText), want.sText);
    }
    // Fails when the painter drew more than the table lists.
    EXPECT_EQ(i, items.size());
}

// How a chart's picture reaches the eye: painted by the chart window, or
// exported and played back as the report's graph cell shows and prints it,
// there at nScale times the chart's size. The played-back picture keeps the
// advances measured at the chart's size, scaled: a text takes on paper the
// room it was given on the chart.
struct CShown {
    const char* lpszHow;
    bool bPlayedBack;
    int nScale;
};

// The pixels, inclusive, that the texts alone ink on white when shown so.
CRect InkOf(const CChartDrawList& chart, const std::vector<CChartItem>& aTexts, const CShown& shown)
{
    // A second list with the same size and plot range receives just these texts, so that no curve,
    // frame or grid line adds ink.
    CChartDrawList list;
    list.Clear(chart.Width(), chart.Height(), chart.PlotLow(), chart.PlotHigh());
    for (const CChartItem& text : aTexts)
        list.AddText(text);
    const int cx = chart.Width() * shown.nScale, cy = chart.Height() * shown.nScale;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    DWORD* pBits = nullptr;
    // The DIB section gives direct access to its pixels through pBits, which the ink search below
    // reads.
    bitmap.CreateDIBSection32(cx, cy, &pBits);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
    if (shown.bPlayedBack) {
        // Takes the whole way of a report picture: export to metafile bytes, load them as the
        // graph cell does, and stretch the result over a bitmap nScale times the chart's size.
        const std::vector<BYTE> bytes = CChartMetafileExport(list).Bytes();
        CKelMetaFile picture;
        const RECT rect = {0, 0, cx, cy};
        ::PlayEnhMetaFile(dc, picture.LoadFromBits(bytes.data(), bytes.size()), &rect);
    } else {
        CChartGdiPainter(list).Paint(dc);
    }
    ::GdiFlush();
    // Starts inside out, with the left edge beyond the right one, so the first inked pixel sets
    // all four sides. If nothing is inked, right stays below left, which the callers assert
    // against. The flush before it matters because GDI may batch its drawing, and the pixels are
    // read directly from memory.
    CRect ink(cx, cy, -1, -1);
    // Rows are addressed from the top, and the mask drops the fourth byte, which carries no
    // colour. Without a bitmap the loop does not run and the result reads as no ink.
    for (int y = 0; pBits && y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            if ((pBits[y * cx + x] & 0xFFFFFF) != 0xFFFFFF)
                ink = CRect(std::min<int>(ink.left, x), std::min<int>(ink.top, y), std::max<int>(ink.right, x),
                            std::max<int>(ink.bottom, y));
    // The bitmap has to be out of the device context before its destructor deletes it.
    dc.SelectObject(pOld);
    return ink;
}

// GetTextExtentPoint32's width of the text in a chart text's font.
int AdvanceOf(const CChartItem& font, const std::string& sText)
{
    CFont chartFont;
    // Uses the recorded face and height, so the width is measured in the font the chart text was
    // drawn with.
    CreateChartFont(chartFont, font.sFace, font.nFontHeight, false);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* pOld = dc.SelectObject(&chartFont);
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, sText.c_str(), static_cast<int>(sText.size()), &size);
    // The old font goes back in before chartFont is destroyed, since GDI does not delete a
    // selected font properly.
    dc.SelectObject(pOld);
    return size.cx;
}


}

// Compares the complete sequence of drawing calls, written in the short form that Calls produces.
// A call that is added, dropped, split or moved changes the string, while positions are left to
// StandardChartFollowsItsPlacementTable.
TEST_F(CGraphTextPainterTest, EveryChartKindDrawsItsCallsInOrder)
{
    // The base line, the light frame one band inside the plot, the plot's frame and the two dashed
    // range marks, in that order.
    const std::string sStandardFrame = "-[.][][~][~]";
    const std::string sStandardRow = "63|125|250|500|1000|2000|4000|";
    const std::string sAbsorptionRow = "125|250|500|1000|2000|4000|";
    // The three lines after the text form the arrow beside it: the shaft, then the two strokes of
    // its head. The value-axis strings below end with the arrow of that axis in the same way.
    const std::string sTitle = Piece("Frequency, f, Hz") + "---";
    const std::string sLevels = "0|10|20|30|40|50|60|---";
    const std::string sCoefficients = "0.0|0.2|0.4|0.6|0.8|1.0|1.2|---";
    struct Row {
        const char* lpszCase;
        std::function<void(CReportInfo&)> configure;
        int nPoints;
        double dMax, dMin;
        std::function<void(CGraphTextPainter&)> paint;
        std::string sCalls;
    };
    auto report = [](CGraphTextPainter& painter) { painter.DrawGraphTexts(false); };
    auto multiplot = [](int nType, bool bOctaves) {
        // Captures by value, because the returned function is called after nType and bOctaves are
        // gone.
        return [=](CGraphTextPainter& painter) { painter.DrawGraphTextsMultiplot(nType, bOctaves); };
    };
    // The time axes leave out the number at their upper end: a maximum of 4.0 expects 0 to 3, and
    // 2.0 expects 0 and 1, whereas a level axis up to 60 lists the 60 too. Value-axis titles come
    // out back to front, with the unit first, then the subscript, then the main text. In the last
    // row only the subtitle is drawn, because a graph type other than 0 to 2 gets no frame or axis
    // texts.
    const Row rows[] = {
        {"standard", [](CReportInfo&) {}, 21, 60.0, 0.0, report,
         sStandardFrame + sStandardRow + sTitle + sLevels + ", dB|s|Title, X|-~"
             + Piece("curve of reference values (ISO 717-1)") + Piece("Frequency range according to the")},
        {"impact reduction", [](CReportInfo& info) { info.m_bLab = info.m_bImpact = info.m_bReduction = true; },
         21, 50.0, -10.0, report,
         sStandardFrame + sStandardRow + sTitle + "-10|0|10|20|30|40|50|---" + "  L, dB|D|Title, |-~"
             + Piece("ISO 717-2") + Piece("Frequency range for rating according to")},
        {"lightweight reduction",
         [](CReportInfo& info) { info.m_bLab = info.m_bImpact = info.m_bReductionLightweight = true; }, 21, 50.0,
         -10.0, report,
         sStandardFrame + sStandardRow + sTitle + "-10|0|10|20|30|40|50|---" + "  L     , dB|s|D|Title, |-~"
             + Piece("ISO 717-2") + Piece("Frequency range for rating according to")},
        {"improvement", [](CReportInfo& info) { info.m_bLab = info.m_bAirborne = info.m_bImprovement = true; },
         21, 50.0, -10.0, report,
         sStandardFrame + sStandardRow + sTitle + "-10|0|10|20|30|40|50|---" + "  R, dB|D|Title, |-~"
             + Piece("ISO 717-1") + Piece("Frequency range for rating according to")},
        {"absorption by third octaves", [](CReportInfo& info) { info.m_bAbsorption = info.m_bAlpha_S = true; }, 18,
         1.2, 0.0, report, "-[]" + sAbsorptionRow + sTitle + sCoefficients + "s|X|Title, |"},
        {"absorption by third octaves up to 2.6", [](CReportInfo& info) { info.m_bAbsorption = info.m_bAlpha_S = true; },
         18, 2.6, 0.0, report,
         "-[]" + sAbsorptionRow + sTitle + "0.0|0.2|0.4|0.6|0.8|1.0|1.2|1.4|1.6|1.8|2.0|2.2|2.4|2.6|---" + "s|X|Title, |"},
        {"absorption by octaves", [](CReportInfo& info) { info.m_bAbsorption = true; }, 6, 1.0, 0.0, report,
         "-[]" + sAbsorptionRow + sTitle + "0.0|0.2|0.4|0.6|0.8|1.0|---" + "s|X|Title, |"},
        {"loss factor", [](CReportInfo& info) { info.m_bTotalLossFactor = true; }, 21, 0.2, 0.0, report,
         "-[]" + sStandardRow + sTitle
             + "0.00|0.01|0.02|0.03|0.04|0.05|0.06|0.07|0.08|0.09|0.10|0.11|0.12|0.13|0.14|0.15|0.16|0.17|0.18|"
               "0.19|0.20|---X|Title, |"},
        {"reverberation", [](CReportInfo& info) { info.m_bReverberation = true; }, 22, 4.0, 0.0,
         [](CGraphTextPainter& painter) { painter.DrawGraphTextsReverberation(); },
         "-[]63|125|250|500|1000|2000|4000|8000|" + sTitle + "0|1|2|3|---Title, X, s  |"},
        {"reverberation, DIN", [](CReportInfo& info) { info.m_bReverberation = info.m_bDIN = true; }, 20, 2.0, 0.0,
         [](CGraphTextPainter& painter) { painter.DrawGraphTextsReverberation(); },
         "-[][~]" + sAbsorptionRow + sTitle + "0|1|---Title, X, s  |"},
        {"multiplot levels", [](CReportInfo&) {}, 21, 60.0, 0.0, multiplot(0, false),
         sStandardFrame + sStandardRow + sTitle + sLevels + "Title, dB  |Sub|"},
        {"multiplot times", [](CReportInfo&) {}, 21, 2.0, 0.0, multiplot(1, false),
         sStandardFrame + sStandardRow + sTitle + "0|1|---Title, s  |Sub|"},
        {"multiplot absorption", [](CReportInfo&) {}, 18, 1.2, 0.0, multiplot(2, false),
         sStandardFrame + sAbsorptionRow + sTitle + sCoefficients + "Title  |Sub|"},
        {"multiplot absorption by octaves", [](CReportInfo&) {}, 6, 1.0, 0.0, multiplot(2, true),
         sStandardFrame + sAbsorptionRow + sTitle + "0.0|0.2|0.4|0.6|0.8|1.0|---Title  |Sub|"},
        {"multiplot of another graph type", [](CReportInfo&) {}, 21, 60.0, 0.0, multiplot(3, false), "Sub|"},
    };
    Graph().XAxisPos.SetInt(2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // Starts each row from a default description, so that the flags of one chart kind do not
        // reach the next.
        m_info = CReportInfo();
        m_info.m_sGraphTitle = "Title";
        m_info.m_sIndexStr = "X";
        m_info.m_sSubscript = "s";
        m_info.m_sSubTitle = "Sub";
        row.configure(m_info);
        Graph().GraphTitle.SetStringPtr("");
        SetAxis(row.nPoints, row.dMax, row.dMin);
        EXPECT_EQ(Calls(PaintItems(row.paint)), row.sCalls);
    }
}

// Recomputes where each call of the standard chart belongs from the plot's own figures, so it
// holds for any window size. Texts are given by their anchor, and y counts upwards from the
// chart's bottom.
TEST_F(CGraphTextPainterTest, StandardChartFollowsItsPlacementTable)
{
    const std::vector<CChartItem> items = PaintItems([](CGraphTextPainter& painter) { painter.DrawGraphTexts(false); });
    const double L = Info(6), B = Info(7), W = Info(4), H = Info(5), T = B + H;
    // k is the width of one band and u the height of one unit on the value axis: with 21 points
    // and an axis from 0 to 60 they are W / 21 and H / 60.
    const double k = W / Info(0), u = H / (Info(2) - Info(3));
    const double dHalfLine = LineHeightIn(75) / 2;
    // Measured in the sizes the two texts are drawn in, because the title's pieces are spaced by
    // these widths.
    const double w1 = WidthIn(75, ", dB"), w2 = WidthIn(60, "nT");
    // Some anchors are cut to whole numbers and the legends' x is rounded. The table has to keep
    // the two apart, since they differ by one for a value such as 41.7: 41 against 42.
    auto whole = [](double v) { return static_cast<double>(static_cast<int>(v)); };
    auto rounded = [](double v) { return static_cast<double>(std::lround(v)); };
    // The middle of band p, counted from 0. The marks from point(2) to point(4) and from point(17)
    // to point(19) therefore enclose bands 3 and 18.
    auto point = [&](int p) { return L + (p + 0.5) * k; };
    const auto kLine = ChartItemKind::Line, kFrame = ChartItemKind::Frame, kText = ChartItemKind::Text;
    std::vector<CPlaced> expected = {
        {kLine, {{L, B}, {L + W, B}}, ""},
        {kFrame, {{L + k, B}, {L + W - k, T}}, ""},
        {kFrame, {{L, B}, {L + W, T}}, ""},
        {kFrame, {{point(2), B}, {point(4), T}}, ""},
        {kFrame, {{point(17), B}, {point(19), T}}, ""},
    };
    // Every third band has a label, starting with the second: 3 * i + 1.5 is the middle of band 1
    // for "63" and of band 19 for "4000".
    const char* const kLabels[] = {"63", "125", "250", "500", "1000", "2000", "4000"};
    for (int i = 0; i < 7; ++i)
        expected.push_back({kText, {{L + (3 * i + 1.5) * k, B - 0.01 * H}}, kLabels[i]});
    expected.push_back({kText, {{whole(L + W - 1.7 * k), whole(0.5 * B)}}, "Frequency, f, Hz"});
    // The arrow's shaft ends at the plot's right edge, where both strokes of its head begin.
    expected.push_back({kLine, {{L + W - 1.2 * k, B / 2.9}, {L + W, B / 2.9}}, ""});
    expected.push_back({kLine, {{L + W, B / 2.9}}, ""});
    expected.push_back({kLine, {{L + W, B / 2.9}}, ""});
    // The numbers stand ten units apart, lifted by half a line height and two thirds of a unit
    // from the height of their value.
    for (int i = 0; i < 7; ++i)
        expected.push_back({kText, {{L - 0.01 * W, B + 2 * u / 3 + i * 10 * u + dHalfLine}}, std::to_string(10 * i)});
    // The arrow of the value axis ends half a unit above the plot, again with both head strokes
    // starting at its tip.
    expected.push_back({kLine, {{0.2 * L, T - 2.5 * u}, {0.2 * L, T + 0.5 * u}}, ""});
    expected.push_back({kLine, {{0.2 * L, T + 0.5 * u}}, ""});
    expected.push_back({kLine, {{0.2 * L, T + 0.5 * u}}, ""});
    // The title is laid out downwards from three units below the plot's top: the unit first, the
    // subscript 1.2 widths of the unit lower, and the main text lower again by the subscript's own
    // width. A change in one piece therefore moves those after it.
    expected.push_back({kText, {{whole(0.4 * L), whole(T - 3 * u)}}, ", dB"});
    expected.push_back({kText, {{whole(L / 2.1), whole(T - 3 * u - 1.2 * w1)}}, "nT"});
    expected.push_back({kText, {{whole(0.4 * L), whole(T - 3 * u - 1.2 * w1 - w2)}}, "Standardized level difference, D"});
    // The two line samples are 1.8 bands long and stand 1.5 units apart. Each text has its anchor
    // 0.7 units below its sample, because a text rises from its y.
    expected.push_back({kLine, {{L, T + 1.7 * u}, {L + 1.8 * k, T + 1.7 * u}}, ""});
    expected.push_back({kLine, {{L, T + 3.2 * u}, {L + 1.8 * k, T + 3.2 * u}}, ""});
    expected.push_back({kText, {{rounded(L + 3 * k), whole(T + u)}}, "curve of reference values (ISO 717-1)"});
    expected.push_back({kText, {{rounded(L + 3 * k), whole(T + 2.5 * u)}}, "Frequency range according to the"});
    ExpectPlaced(items, expected);

    const size_t nLegendTexts = 2;
    // Keeps the two subtractions below from going under zero and wrapping round.
    ASSERT_GT(items.size(), nLegendTexts + 2);
    // The list ends with the two samples followed by the two legend texts, so the samples are
    // third and fourth from the end: the reference curve's solid one, then the dashed one of the
    // range.
    const CChartItem& reference = items[items.size() - nLegendTexts - 2];
    const CChartItem& range = items[items.size() - nLegendTexts - 1];
    EXPECT_EQ(reference.colour, RGB(255, 0, 0));
    EXPECT_EQ(reference.nPenWidth, 2);
    EXPECT_EQ(range.nPenStyle, kChartDash);
    // Only the second legend text is drawn on an opaque ground.
    EXPECT_FALSE(items[items.size() - nLegendTexts].bOpaque);
    EXPECT_TRUE(items.back().bOpaque);
}

// The dashed range marks against the curve the chart draws: the rating
// range's bands stand a band either side of the reference curve's first
// and last point (100 Hz, 3.15 kHz); the DIN chart's frame lines stand on
// its evaluated range's first and last point (100 Hz, 5 kHz).
TEST_F(CGraphTextPainterTest, RangeMarksStandOnTheCurvesBandPositions)
{
    // The left and right line of each dashed mark, in bands from the
    // curve's first point (f) or last point (l).
    struct CMarkLines {
        char cLeftEnd;
        double dLeft;
        char cRightEnd;
        double dRight;
    };
    struct {
        const char* lpszCase;
        bool bDin;
        // The set that carries the curve, and the first and last point at which it has a value.
        int nPoints, nSet, nFirst, nLast;
        std::vector<CMarkLines> marks;
    } const rows[] = {
        {"standard chart, reference curve", false, 21, 1, 3, 18, {{'f', -1, 'f', 1}, {'l', -1, 'l', 1}}},
        {"DIN reverberation chart", true, 20, 0, 1, 18, {{'f', 0, 'l', 0}}},
    };
    Graph().MissingData.SetInt(2);
    // Makes the -999.0 written below count as missing, so the chart draws just the stretch between
    // nFirst and nLast.
    Graph().LimitLowValue.SetDouble(-998.0);
    Graph().ClipGraph.SetInt(1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_info.m_bReverberation = m_info.m_bDIN = row.bDin;
        SetAxis(row.nPoints, row.bDin ? 2.0 : 60.0, 0.0);
        for (int s = 0; s < 2; ++s)
            for (int p = 0; p < row.nPoints; ++p) {
                // One set gets one unbroken run of 1.0, a value that lies inside both axes; all
                // other points are missing.
                const bool bOnCurve = s == row.nSet && p >= row.nFirst && p <= row.nLast;
                Graph().GraphData.AtRow(s).At(p).SetDouble(bOnCurve ? 1.0 : -999.0);
            }
        // The returned items are not used, since the curve belongs to the chart's own drawing and
        // comes before them; the loop below goes through the whole list instead.
        PaintItems([&](CGraphTextPainter& painter) {
            row.bDin ? painter.DrawGraphTextsReverberation() : painter.DrawGraphTexts(false);
        });
        std::vector<CChartPoint> curve;
        std::vector<CChartItem> marks;
        for (const CChartItem& item : GraphDrawList(Graph().GetHandle())->Items()) {
            // Clipping to the plot is what sets the chart's curve apart from the lines that the
            // painter adds.
            if (item.kind == ChartItemKind::Line && item.bClipToPlot)
                curve = item.points;
            if (item.kind == ChartItemKind::Frame && item.nPenStyle == kChartDash)
                marks.push_back(item);
        }
        // Confirms that the right line was picked and that no point was lost: points 3 to 18 make
        // 16, and 1 to 18 make 18.
        ASSERT_EQ(curve.size(), static_cast<size_t>(row.nLast - row.nFirst + 1));
        ASSERT_EQ(marks.size(), row.marks.size());
        const double k = Info(4) / Info(0);
        // Counts in band widths from one end of the drawn curve. For the standard chart the curve
        // begins at point 3, so -1 and 1 give points 2 and 4, the same lines as in the placement
        // table.
        auto x = [&](char cEnd, double dBands) { return (cEnd == 'f' ? curve.front().x : curve.back().x) + dBands * k; };
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_NEAR(marks[i].points[0].x, x(row.marks[i].cLeftEnd, row.marks[i].dLeft), 1e-9) << "mark " << i;
            EXPECT_NEAR(marks[i].points[1].x, x(row.marks[i].cRightEnd, row.marks[i].dRight), 1e-9) << "mark " << i;
        }
    }
}

// Without a subscript the main text moves up to follow the unit directly. On the standard chart it
// stands one width of ", dB" below the start, not 1.2 widths plus the subscript's own.
TEST_F(CGraphTextPainterTest, EmptySubscriptTakesNoRoom)
{
    struct Row {
        const char* lpszCase;
        std::function<void(CReportInfo&)> configure;
        int nPoints;
        double dMax;
        const char* lpszMain;
        // A function rather than a number, because the plot's figures are only right once the
        // row's axis has been set and painted.
        std::function<double()> expectedY;
    };
    // Read anew at each call, as the second row changes the axis and with it the height of a unit.
    auto T = [this] { return Info(7) + Info(5); };
    auto u = [this] { return Info(5) / (Info(2) - Info(3)); };
    const Row rows[] = {
        {"standard", [](CReportInfo&) {}, 21, 60.0, "Standardized level difference, D",
         [&] { return T() - 3 * u() - WidthIn(75, ", dB"); }},
        {"absorption",
         [](CReportInfo& info) {
             info.m_bAbsorption = info.m_bAlpha_S = true;
             info.m_sIndexStr = "a";
         },
         18, 1.2, "Standardized level difference, ",
         [&] { return T() - 0.7 * u() / 5 - 1.05 * WidthIn(90, "a", "Symbol"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        row.configure(m_info);
        m_info.m_sSubscript = "";
        SetAxis(row.nPoints, row.dMax, 0.0);
        const std::vector<CChartItem> aTexts = Paint([](CGraphTextPainter& painter) { painter.DrawGraphTexts(false); });
        const CChartItem* pMain = Find(aTexts, row.lpszMain);
        ASSERT_NE(pMain, nullptr) << Joined(aTexts);
        EXPECT_EQ(pMain->points[0].y, static_cast<int>(row.expectedY()));
        // The subscript has to be left out altogether, not drawn as an empty text.
        EXPECT_EQ(Find(aTexts, ""), nullptr);
    }
}

// The angle needs all of it at once: the facade and loudspeaker flags, an airborne measurement and
// the 2009 edition. The rows change the year and the kind of measurement one at a time, and each
// change takes the angle away.
TEST_F(CGraphTextPainterTest, SiaFacadeWithLoudspeakerNamesTheAngleAfterTheSubscript)
{
    struct Row {
        const char* lpszCase;
        int nYear;
        bool bImpact;
        const char* lpszSubscript;
        bool bAngle;
    };
    // The three blanks after "nT" make room for the angle, which is a text of its own in the
    // Symbol face.
    const Row rows[] = {{"2009", 2009, false, "nT   ", true},
                        {"2006 edition", 2006, false, "nT", false},
                        {"impact", 2009, true, "nT", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_info.m_bSIA = m_info.m_bStandard = m_info.m_bFacade = m_info.m_bLoudspeaker = true;
        m_info.m_bAirborne = !row.bImpact;
        m_info.m_bImpact = row.bImpact;
        m_info.m_nYear = row.nYear;
        const std::vector<CChartItem> aTexts = Paint([](CGraphTextPainter& painter) { painter.DrawGraphTexts(false); });
        const double L = Info(6), T = Info(7) + Info(5), u = Info(5) / (Info(2) - Info(3));
        const double w1 = WidthIn(75, ", dB");
        const CChartItem* pSubscript = Find(aTexts, row.lpszSubscript);
        ASSERT_NE(pSubscript, nullptr) << Joined(aTexts);
        EXPECT_EQ(pSubscript->points[0].x, static_cast<int>(L / 2.1));
        EXPECT_EQ(pSubscript->points[0].y, static_cast<int>(T - 3 * u - 1.2 * w1));
        const CChartItem* pAngle = Find(aTexts, "J");
        EXPECT_EQ(pAngle != nullptr, row.bAngle);
        if (pAngle) {
            EXPECT_EQ(std::string(pAngle->sFace), "Symbol");
            // Both texts share one anchor, so it is the blanks in the subscript that hold the
            // place where the angle shows.
            EXPECT_EQ(pAngle->points[0].x, pSubscript->points[0].x);
            EXPECT_EQ(pAngle->points[0].y, pSubscript->points[0].y);
        }
        const CChartItem* pMain = Find(aTexts, "Standardized level difference, D");
        ASSERT_NE(pMain, nullptr);
        // The main text makes way for the subscript with its blanks, so it stands lower on the
        // chart that names the angle.
        EXPECT_EQ(pMain->points[0].y, static_cast<int>(T - 3 * u - 1.2 * w1 - WidthIn(60, row.lpszSubscript)));
    }
}

// On an axis that starts at -10, Info(7) is the height of the value 0 and not the plot's lower
// edge. Labels and titles must be placed from the real edge, and the row with an axis from 0 shows
// that the same formula covers both.
TEST_F(CGraphTextPainterTest, DifferenceChartsStandOnThePlotsRealBottom)
{
    struct Row {
        const char* lpszCase;
        bool bImprovement, bLightweight;
        double dMin;
        // The text whose width spaces the title; it is measured only and need not appear among the
        // drawn texts.
        const char* lpszWidthText;
        // How far below the title's start the delta stands, as a share of that width.
        double dDeltaShare;
    };
    const Row rows[] = {{"reduction, values below 0", false, false, -10.0, "  L, dB", 0.9},
                        {"reduction, axis from 0", false, false, 0.0, "  L, dB", 0.9},
                        {"lightweight reduction", false, true, -10.0, "DLt,3, dB", 0.99},
                        {"improvement", true, false, -10.0, "  R, dB", 0.9}};
    Graph().XAxisPos.SetInt(2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_info.m_bLab = true;
        m_info.m_bAirborne = row.bImprovement;
        m_info.m_bImprovement = row.bImprovement;
        m_info.m_bImpact = !row.bImprovement;
        m_info.m_bReduction = !row.bImprovement && !row.bLightweight;
        m_info.m_bReductionLightweight = row.bLightweight;
        // The axis spans 60 units in every row, -10 to 50 or 0 to 60, so only its position against
        // 0 differs.
        SetAxis(21, row.dMin + 60.0, row.dMin);
        const std::vector<CChartItem> aTexts = Paint([](CGraphTextPainter& painter) { painter.DrawGraphTexts(false); });
        const double L = Info(6), H = Info(5), u = H / (Info(2) - Info(3));
        // Info(3) is the axis's lower end: at -10 the bottom lies ten units below Info(7), at 0
        // the two are equal. The title starts three units below the plot's top.
        const double B = Info(7) + Info(3) * u, yEnd = B + H - 3 * u;
        ASSERT_FALSE(aTexts.empty());
        // The first text drawn is the lowest frequency label, which stands just under the plot's
        // bottom.
        EXPECT_DOUBLE_EQ(aTexts[0].points[0].y, B - 0.01 * H);  // "63"
        const double w = WidthIn(75, row.lpszWidthText);
        const CChartItem* pDelta = Find(aTexts, "D");
        ASSERT_NE(pDelta, nullptr) << Joined(aTexts);
        EXPECT_EQ(std::string(pDelta->sFace), "Symbol");
        EXPECT_EQ(pDelta->points[0].x, static_cast<int>(0.4 * L));
        EXPECT_EQ(pDelta->points[0].y, static_cast<int>(yEnd - row.dDeltaShare * w));
        const CChartItem* pMain = Find(aTexts, "Standardized level difference, ");
        ASSERT_NE(pMain, nullptr);
        EXPECT_EQ(pMain->points[0].y, static_cast<int>(yEnd - w));
        const CChartItem* pSubscript = Find(aTexts, "nT");
        // Only the lightweight reduction shows the subscript, at three quarters of the measured
        // width; the other difference charts leave it out although m_info still holds "nT".
        EXPECT_EQ(pSubscript != nullptr, row.bLightweight);
        if (pSubscript) {
            EXPECT_EQ(pSubscript->points[0].y, static_cast<int>(yEnd - 0.75 * w));
            EXPECT_TRUE(pSubscript->bRotated);
            EXPECT_EQ(pSubscript->anchor, ChartAnchor::Left);
        }
    }
}

TEST_F(CGraphTextPainterTest, ReportLegendsFollowTheFlags)
{
    struct Row {
        const char* lpszCase;
        bool bImpact, bOEN, bShifted, bReduction, bImprovement;
        const char* lpszFirst;
        const char* lpszSecond;
    };
    const char* const kRange = "Frequency range according to the";
    const char* const kRatingRange = "Frequency range for rating according to";
    // In "\xD6NORM" the escape ends before the N, which is no hexadecimal digit, so it is the
    // single byte D6.
    const Row rows[] = {
        {"airborne", false, false, false, false, false, "curve of reference values (ISO 717-1)", kRange},
        {"airborne, shifted", false, false, true, false, false, "curve of shifted reference values (ISO 717-1)",
         kRange},
        {"airborne, OENORM", false, true, false, false, false,
         "curve of reference values (\xD6NORM EN ISO 717-1)", kRange},
        {"airborne, OENORM, shifted", false, true, true, false, false,
         "curve of shifted reference values (\xD6NORM EN ISO 717-1)", kRange},
        {"impact", true, false, false, false, false, "curve of reference values (ISO 717-2)", kRange},
        {"impact, shifted", true, false, true, false, false, "curve of shifted reference values (ISO 717-2)",
         kRange},
        {"impact, OENORM", true, true, false, false, false, "curve of reference values (\xD6NORM EN ISO 717-2)",
         kRange},
        {"impact, OENORM, shifted", true, true, true, false, false,
         "curve of shifted reference values (\xD6NORM EN ISO 717-2)", kRange},
        {"impact reduction", true, false, false, true, false, "ISO 717-2", kRatingRange},
        {"improvement", false, false, false, false, true, "ISO 717-1", kRatingRange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // Reduction and improvement are laboratory results, so the flag goes with them.
        m_info.m_bLab = row.bReduction || row.bImprovement;
        m_info.m_bAirborne = !row.bImpact;
        m_info.m_bImpact = row.bImpact;
        m_info.m_bOEN = row.bOEN;
        m_info.m_bReduction = row.bReduction;
        m_info.m_bImprovement = row.bImprovement;
        const bool bShifted = row.bShifted;
        const std::string sTexts = Joined(Paint([=](CGraphTextPainter& painter) { painter.DrawGraphTexts(bShifted); }));
        const std::string sLegend = Piece(row.lpszFirst) + Piece(row.lpszSecond);
        // The legends are the last texts drawn, so comparing the end of the sequence is enough and
        // leaves the axis texts to other tests.
        EXPECT_EQ(Tail(sTexts, sLegend.size()), sLegend);
    }
}



TEST_F(CGraphTextPainterTest, ResultChartLegendFollowsTheProjectKind)
{
    struct Row {
        const char* lpszCase;
        bool bImpact, bImpactAirborne, bIntensity, bAverageLoudspeaker, bAbsorption;
        std::vector<CString> aSets;
        // Null means that the chart must draw no text at all.
        const char* lpszLegend;  // after the value-axis title
    };
    const Row rows[] = {
        {"airborne", false, false, false, false, false, {}, "Lb|L2|L1|"},
        {"impact", true, false, false, false, false, {}, "Lb|L2|"},
        {"impact and airborne", false, true, false, false, false, {}, "Lb|L|"},
        {"intensity", false, false, true, false, false, {}, "FpIn|LIn|Lp1|"},
        {"one set result", false, false, false, true, false, {"Pos 1"}, "Lb|L2|L1|"},
        {"two set results", false, false, false, true, false, {"Pos 1", "Pos 2"},
         "DnT|Pos 1: DnT|Pos 2: DnT|Results, dB|"},
        {"absorption", false, false, false, false, true, {}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // The airborne flag from SetUp stays set in every row, so the flags set here must take
        // precedence over it.
        m_info.m_bImpact = row.bImpact;
        m_info.m_bImpactAirborne = row.bImpactAirborne;
        m_info.m_bIntensity = row.bIntensity;
        m_info.m_bAverageLoudspeaker = row.bAverageLoudspeaker;
        m_info.m_bAbsorption = row.bAbsorption;
        const std::string sTexts = Joined(Paint([&](CGraphTextPainter& painter) {
            painter.DrawResultGraphTexts(row.aSets);
        }));
        if (!row.lpszLegend) {
            EXPECT_EQ(sTexts, "");
            continue;
        }
        const std::string sTitle = "Level|";
        // The title's unit and its main text follow each other directly; together they mark where
        // the axis texts end and the legend begins.
        const size_t nTitle = sTexts.find(", dB|" + sTitle);
        ASSERT_NE(nTitle, std::string::npos) << sTexts;
        // Skips ", dB|", which is 5 characters, and the title. All that remains must be the
        // legend, so an extra text at the end fails as well. A single set result gets the plain
        // airborne legend, and only two or more are listed by name.
        EXPECT_EQ(sTexts.substr(nTitle + 5 + sTitle.size()), row.lpszLegend);
        // If the title were drawn in pieces, the first search would find nothing while the second
        // still found its beginning.
        EXPECT_EQ(sTexts.find("Frequency, f, Hz|"), sTexts.find("Frequency"));  // in one piece
    }
}

// Checks that the contour's name and the index text close the drawing, and that no dashed frame is
// left anywhere in the list, the chart's own items included.
TEST_F(CGraphTextPainterTest, AstmChartNamesItsContourAndDrawsNoRatingRange)
{
    struct Row {
        const char* lpszCase;
        bool bAirborne;
        const char* lpszContour;
    };
    const Row rows[] = {{"airborne", true, "Reference contour according to E 413 - 10"},
                        {"impact", false, "IIC contour according to E 989 - 06"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_info.m_bASTM = true;
        m_info.m_bAirborne = row.bAirborne;
        m_info.m_bImpact = !row.bAirborne;
        const std::string sTexts = Joined(Paint([](CGraphTextPainter& painter) { painter.DrawGraphTextsASTM(); }));
        const std::string sLegend = Piece(row.lpszContour) + Piece("DnT");
        EXPECT_EQ(Tail(sTexts, sLegend.size()), sLegend);
        int nDashed = 0;
        // Each comparison adds 1 or 0 to the count.
        for (const CChartItem& item : GraphDrawList(Graph().GetHandle())->Items())
            nDashed += item.kind == ChartItemKind::Frame && item.nPenStyle == kChartDash;
        EXPECT_EQ(nDashed, 0);
    }
}

// Measures ink instead of coordinates: a text drawn in one or more pieces must be as wide as the
// font makes the whole string, and must end at the plot's right edge or before it. It is checked
// for the window and for the exported picture at one and three times the size.
TEST_F(CGraphTextPainterTest, TextsKeepTheirFontsSpacingAndStayInsideTheFrame)
{
    auto T = [this] { return Info(7) + Info(5); };
    auto u = [this] { return Info(5) / (Info(2) - Info(3)); };
    // Makes a filter for the horizontal texts of one line. The painter cuts a text's y to a whole
    // number, so the height sought is truncated in the same way.
    auto across = [](double y) {
        return [=](const CChartItem& text) { return !text.bRotated && text.points[0].y == std::trunc(y); };
    };
    struct Row {
        const char* lpszKind;
        bool bAstm;
        // Builds the filter only when called, which has to be after the painting because the
        // heights come from the plot's current figures.
        std::function<std::function<bool(const CChartItem&)>()> pick;  // the text's pieces
        const char* lpszWhole;  // what they read together; null: cut at the frame
    };
    const Row rows[] = {
        {"reference-curve legend", false, [&] { return across(T() + u()); }, "curve of reference values (ISO 717-1)"},
        {"frequency-range legend", false, [&] { return across(T() + 2.5 * u()); }, "Frequency range according to the"},
        {"frequency title", false, [&] { return across(0.5 * Info(7)); }, "Frequency, f, Hz"},
        {"value-axis title", false,
         [&] {
             // The pieces of the rotated title share one x, just as those of a horizontal line
             // share one y.
             const double x = std::trunc(0.4 * Info(6));
             return [=](const CChartItem& text) { return text.bRotated && text.points[0].x == x; };
         },
         "Standardized level difference, D, dB"},
        {"legend line longer than the plot", true, [&] { return across(T() + 2.5 * u()); }, nullptr},
    };
    const CShown shownAs[] = {{"window", false, 1}, {"picture", true, 1}, {"printed picture", true, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszKind);
        // Eighty letters make the legend longer than the plot. The other rows use no subscript,
        // because it would stand at another x than the rest of the value-axis title and be missed
        // by the filter.
        m_info.m_sSubscript = row.bAstm ? CString('n', 80) : CString();
        m_info.m_bASTM = row.bAstm;
        const std::vector<CChartItem> aTexts = Paint([&](CGraphTextPainter& painter) {
            if (row.bAstm)
                painter.DrawGraphTextsASTM();
            else
                painter.DrawGraphTexts(false);
        });
        const auto isPiece = row.pick();
        std::vector<CChartItem> aPieces;
        std::copy_if(aTexts.begin(), aTexts.end(), std::back_inserter(aPieces), isPiece);
        ASSERT_FALSE(aPieces.empty());
        const CChartDrawList& chart = *GraphDrawList(Graph().GetHandle());
        for (const CShown& shown : shownAs) {
            SCOPED_TRACE(shown.lpszHow);
            const CRect ink = InkOf(chart, aPieces, shown);
            ASSERT_GE(ink.right, ink.left);
            // The ink may reach the frame's right line but not pass it, whatever the scale.
            EXPECT_LE(ink.right, std::lround(Info(6) + Info(4)) * shown.nScale);
            // A text that is cut at the frame has no full width to compare with.
            if (!row.lpszWhole)
                continue;
            // The edges are inclusive, hence the added 1; a rotated text runs along the y axis, so
            // its length is the height of its ink.
            const int nInked = 1 + (aPieces[0].bRotated ? ink.bottom - ink.top : ink.right - ink.left);
            // Ink and advance width differ by the blank margins of the outer letters, so three
            // pixels at the chart's size are allowed, which makes 9 in the printed picture.
            EXPECT_NEAR(nInked, shown.nScale * AdvanceOf(aPieces[0], row.lpszWhole), 3 * shown.nScale);
        }
    }
}

// A legend text rises from its y, so that it stands level with the line
// sample beside it: in the window, the exported picture and the printed
// picture the middle of its ink lies within two pixels (at the chart's
// size) of the sample's line, and no legend text reaches down to the
// plot's top frame line.
TEST_F(CGraphTextPainterTest, LegendTextsStandLevelWithTheirSamplesAboveTheFrame)
{
    struct Row {
        const char* lpszChart;
        std::function<void(CGraphTextPainter&)> paint;
    };
    const Row rows[] = {
        {"report chart", [](CGraphTextPainter& painter) { painter.DrawGraphTexts(false); }},
        {"result chart", [](CGraphTextPainter& painter) { painter.DrawResultGraphTexts({}); }},
    };
    const CShown shownAs[] = {{"window", false, 1}, {"picture", true, 1}, {"printed picture", true, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszChart);
        const std::vector<CChartItem> items = PaintItems(row.paint);
        const double T = Info(7) + Info(5);
        std::vector<CChartItem> aTexts;
        std::vector<double> aSampleYs;
        for (const CChartItem& item : items) {
            // The axis numbers stand left of the plot, and the topmost one is lifted above its
            // upper edge, so height alone would let it in.
            const bool bAbovePlot = item.points[0].y > T && item.points[0].x >= Info(6);  // not the axis numbers
            if (item.kind == ChartItemKind::Text && !item.bRotated && bAbovePlot)
                aTexts.push_back(item);
            else if (item.kind == ChartItemKind::Line && item.points.size() == 2 && bAbovePlot &&
                     item.points[0].y == item.points[1].y)
                aSampleYs.push_back(item.points[0].y);
        }
        // Texts and samples are matched by their order, the first with the first, so there must be
        // as many of one as of the other.
        ASSERT_EQ(aTexts.size(), aSampleYs.size());
        ASSERT_FALSE(aTexts.empty());
        const CChartDrawList& chart = *GraphDrawList(Graph().GetHandle());
        for (size_t i = 0; i < aTexts.size(); ++i) {
            SCOPED_TRACE(std::string(aTexts[i].sText));
            for (const CShown& shown : shownAs) {
                SCOPED_TRACE(shown.lpszHow);
                // One text at a time, so that a neighbouring legend cannot shift the middle.
                const CRect ink = InkOf(chart, {aTexts[i]}, shown);
                ASSERT_GE(ink.bottom, ink.top);
                // The bottom row is inclusive, so 1 is added before halving: rows 10 to 13 have
                // their middle at 12. Dividing by the scale brings the printed picture back to
                // chart pixels.
                const double dInkMiddle = (ink.top + ink.bottom + 1) / 2.0 / shown.nScale;
                // The sample's y counts from the bottom of the chart and the ink's from the top,
                // hence the subtraction from the height.
                EXPECT_NEAR(dInkMiddle, chart.Height() - aSampleYs[i], 2.0);
                // Rows grow downwards, so staying above the frame's top line means a smaller row
                // number than that line has.
                EXPECT_LT(ink.bottom, std::lround(chart.Height() - T) * shown.nScale);
            }
        }
    }
}
