// CChartPrimitives: what each drawing call adds to the list: texts with
// their anchors, label rows, boxes by their codes, line samples, value
// numbers up to the axis's top; nothing without a chart being drawn.
#include "platform/charting/CChartPrimitives.h"

#include "platform/charting/ChartStyle.h"

#include <gtest/gtest.h>

namespace {

// Every character 7 units wide, every line 10 high.
class CFixedMeasure : public CChartTextMeasure {
public:
    // Fixed sizes make the expected positions independent of the fonts installed: "125" is 21 wide
    // everywhere.
    double TextWidth(const CString&, int, const CString& sText) override { return 7.0 * sText.GetLength(); }
    double LineHeight(const CString&, int) override { return 10.0; }
};

// m_measure has to stay declared above m_primitives, which is constructed from it. SetUp points
// the drawing calls at m_list and gives 60 as the top of the axis, the limit that the value number
// test relies on.
class CChartPrimitivesTest : public testing::Test {
protected:
    void SetUp() override { m_primitives.SetTarget(&m_list, 60.0); }
    CFixedMeasure m_measure;
    CChartPrimitives m_primitives{m_measure};
    CChartDrawList m_list;
};

}

TEST_F(CChartPrimitivesTest, TextAlignmentCodesSetAnchorEdgeAndDirection)
{
    struct Row {
        int nMode, nAlign;
        ChartAnchor anchor;
        ChartTextEdge edge;
        bool bRotated, bOpaque;
    };
    // The alignment codes add up: 4 anchors at the right, 16 puts the text on its baseline, and 32
    // turns it and uses the top edge. So 20 is 16 + 4, right on the baseline, and 36 is 32 + 4,
    // right and rotated. Mode 1 differs from mode 3 in giving an opaque text.
    const Row rows[] = {
        {3, 0, ChartAnchor::Left, ChartTextEdge::Bottom, false, false},
        {3, 4, ChartAnchor::Right, ChartTextEdge::Bottom, false, false},
        {3, 16, ChartAnchor::Left, ChartTextEdge::Baseline, false, false},
        {3, 20, ChartAnchor::Right, ChartTextEdge::Baseline, false, false},
        {3, 36, ChartAnchor::Right, ChartTextEdge::Top, true, false},
        {3, 32, ChartAnchor::Left, ChartTextEdge::Top, true, false},
        {1, 0, ChartAnchor::Left, ChartTextEdge::Bottom, false, true},
    };
    // Face and size are set once and stay in force for every later text; the size of 90 arrives in
    // the item as a height of 12.
    m_primitives.SetFontFace("Symbol");
    m_primitives.SetFontSize(90);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nAlign);
        EXPECT_EQ(m_primitives.DrawText(10.0, 20.0, row.nMode, row.nAlign, "D"), 0);
        // The list is not cleared between rows, so the newest text is the last item.
        const CChartItem& text = m_list.Items().back();
        EXPECT_EQ(text.anchor, row.anchor);
        EXPECT_EQ(text.edge, row.edge);
        EXPECT_EQ(text.bRotated, row.bRotated);
        EXPECT_EQ(text.bOpaque, row.bOpaque);
        EXPECT_EQ(text.sFace, "Symbol");
        EXPECT_EQ(text.nFontHeight, 12);
    }
}

TEST_F(CChartPrimitivesTest, NothingIsDrawnWithoutAChart)
{
    // Takes back the target that SetUp set. DrawText reports this with 1 where it otherwise
    // returns 0; for the other two calls the untouched list is the evidence.
    m_primitives.SetTarget(nullptr, 0.0);
    EXPECT_EQ(m_primitives.DrawText(0, 0, 3, 0, "x"), 1);
    m_primitives.DrawBox(0, 0, 10, 10, 2, 0);
    m_primitives.DrawValueNumbers(0, 0, 10, 0, 10, 0, 7);
    EXPECT_TRUE(m_list.Items().empty());
}

TEST_F(CChartPrimitivesTest, LabelRowCentresEachLabelOnItsPointAndSkipsEmptyOnes)
{
    // Slots are 20 wide from x = 100, and each label goes to the middle of its slot. Empty labels
    // add no item but keep their slot, so "125" with index 3 lands at 100 + 3.5 * 20 = 170, not in
    // the second slot.
    m_primitives.DrawLabelRow(100.0, 50.0, 20.0, {"63", "", "", "125"});
    ASSERT_EQ(m_list.Items().size(), 2u);
    EXPECT_DOUBLE_EQ(m_list.Items()[0].points[0].x, 110.0);
    EXPECT_DOUBLE_EQ(m_list.Items()[1].points[0].x, 170.0);
    EXPECT_EQ(m_list.Items()[1].sText, "125");
    EXPECT_EQ(m_list.Items()[1].anchor, ChartAnchor::Centre);
}

TEST_F(CChartPrimitivesTest, BoxCodesChooseFrameAxisDashOrNothing)
{
    struct Row {
        int nKind, nLine;
        size_t nItems;
        ChartItemKind kind;
        int nPenStyle;
    };
    // The line code alone does not decide: 6 gives a dashed frame for kind 2 but a solid line for
    // kinds 20 and 17. Line code 1 draws nothing for kinds 6 and 10, so the item kind and pen
    // style in those two rows are placeholders that are not compared.
    const Row rows[] = {
        {2, 0, 1, ChartItemKind::Frame, kChartSolid},
        {6, 0, 1, ChartItemKind::Frame, kChartSolid},
        {20, 6, 1, ChartItemKind::Line, kChartSolid},
        {17, 6, 1, ChartItemKind::Line, kChartSolid},
        {2, 6, 1, ChartItemKind::Frame, kChartDash},
        {6, 1, 0, ChartItemKind::Frame, kChartSolid},
        {10, 1, 0, ChartItemKind::Frame, kChartSolid},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nKind << "," << row.nLine);
        // Without this, item 0 would still be the one from the first row.
        m_list.Clear(0, 0, {0, 0}, {0, 0});
        m_primitives.DrawBox(10, 20, 100, 50, row.nKind, row.nLine);
        ASSERT_EQ(m_list.Items().size(), row.nItems);
        if (row.nItems) {
            EXPECT_EQ(m_list.Items()[0].kind, row.kind);
            EXPECT_EQ(m_list.Items()[0].nPenStyle, row.nPenStyle);
        }
    }
}

TEST_F(CChartPrimitivesTest, LineSampleTakesWidthStyleAndColourFromItsCodes)
{
    m_primitives.DrawLineSample(0, 5, 30, 5, 4, 1, 12);
    m_primitives.DrawLineSample(0, 9, 30, 9, 1, 2, 0);
    EXPECT_EQ(m_list.Items()[0].colour, RGB(255, 0, 0));
    EXPECT_EQ(m_list.Items()[0].nPenWidth, 2);
    EXPECT_EQ(m_list.Items()[0].nPenStyle, kChartSolid);
    EXPECT_EQ(m_list.Items()[1].nPenWidth, 1);
    EXPECT_EQ(m_list.Items()[1].nPenStyle, kChartDash);
}

TEST_F(CChartPrimitivesTest, ValueNumbersStopAtTheAxisTop)
{
    struct Row {
        double dFirst, dStep;
        int nDecimals, nCount;
        std::vector<const char*> aTexts;
    };
    // Two limits apply, the count and the axis top of 60. From 30 in tens, 60 itself is still
    // written but 70 is not, so four of the seven numbers appear. From 50 in steps of 2.5 the
    // count of 3 ends the row at 55.0, although 57.5 would still fit.
    const Row rows[] = {
        {0.0, 10.0, 0, 7, {"0", "10", "20", "30", "40", "50", "60"}},
        {30.0, 10.0, 0, 7, {"30", "40", "50", "60"}},
        {50.0, 2.5, 1, 3, {"50.0", "52.5", "55.0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dFirst);
        m_list.Clear(0, 0, {0, 0}, {0, 0});
        m_primitives.DrawValueNumbers(40.0, 100.0, 20.0, row.dFirst, row.dStep, row.nDecimals, row.nCount);
        ASSERT_EQ(m_list.Items().size(), row.aTexts.size());
        for (size_t i = 0; i < row.aTexts.size(); ++i) {
            EXPECT_EQ(m_list.Items()[i].sText, row.aTexts[i]);
            // Numbers are 20 apart from y = 100, and the extra 5 is half the line height of 10
            // that CFixedMeasure reports. The third number is thus at 100 + 40 + 5 = 145.
            EXPECT_DOUBLE_EQ(m_list.Items()[i].points[0].y, 100.0 + 20.0 * i + 5.0);
            EXPECT_EQ(m_list.Items()[i].anchor, ChartAnchor::Right);
        }
    }
}
