// The multiplot report graph: octave detection, the axis by graph type and
// the fixed range that raises the curves.

#include "reports/MultiplotChartData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts the values on consecutive bands: CurveOf(23, {0.1, 0.2, 0.3}) fills bands 23, 24 and 25 and
// leaves the others without a value.
NBuildData CurveOf(int nFirstBand, const std::vector<double>& aValues)
{
    NBuildData curve;
    for (size_t k = 0; k < aValues.size(); ++k)
        curve.m_Spectrum.InsertSpecLine(nFirstBand + static_cast<int>(k), aValues[k], 1, 1);
    return curve;
}

// Bands 23 to 25 must hold one value and bands 29 to 31 another. -999.0 marks a missing value, so
// three equal gaps do not count. The first curve is plain third octaves in each case, so one
// octave curve in the list is enough.
TEST(MultiplotChartData, RecognisesOctaveDataOnlyWithSixPresentEqualValues)
{
    const struct {
        const char* lpszCase;
        int nGraphType;
        std::vector<double> aBands23To31;
        bool bOctaves;
    } aCases[] = {
        {"octave values", 2, {0.3, 0.3, 0.3, 0.5, 0.6, 0.7, 0.8, 0.8, 0.8}, true},
        {"third octaves", 2, {0.3, 0.4, 0.3, 0.5, 0.6, 0.7, 0.8, 0.8, 0.8}, false},
        {"gaps around 250 Hz", 2, {-999.0, -999.0, -999.0, 0.5, 0.6, 0.7, 0.8, 0.8, 0.8}, false},
        {"gaps everywhere", 2, {-999.0, -999.0, -999.0, 0.5, 0.6, 0.7, -999.0, -999.0, -999.0}, false},
        {"level curve", 0, {0.3, 0.3, 0.3, 0.5, 0.6, 0.7, 0.8, 0.8, 0.8}, false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        const NBuildData third = CurveOf(23, {0.1, 0.2, 0.3});
        const NBuildData curve = CurveOf(23, c.aBands23To31);
        EXPECT_EQ(c.bOctaves, CMultiplotChartData::IsOctaveData(c.nGraphType, {&third, &curve}));
    }
}

// The settings are automatic scaling, range, maximum and graph type. Fixed levels with range 50
// and maximum 70 run from 20 to 70; a range of 80 does not fit under 70, so the top moves up to 80
// and the bottom is 0. Reverberation starts at 0 whatever the range.
TEST(MultiplotChartData, ScalesByGraphType)
{
    const struct {
        const char* lpszCase;
        CMultiplotSettings settings;
        std::vector<double> aValues;
        int nPoints;
        double dMax, dMin;
    } aCases[] = {
        {"levels auto", {true, 60.0, 70.0, 0}, {75.0}, 21, 80.0, 20.0},
        {"levels fixed", {false, 50.0, 70.0, 0}, {75.0}, 21, 70.0, 20.0},
        {"levels range above top", {false, 80.0, 70.0, 0}, {75.0}, 21, 80.0, 0.0},
        {"reverberation auto", {true, 60.0, 70.0, 1}, {3.5}, 21, 4.0, 0.0},
        {"absorption auto", {true, 1.0, 1.0, 2}, {0.1, 0.2, 0.3, 1.3}, 18, 1.4, 0.2},
        {"absorption fixed", {false, 1.0, 1.5, 2}, {0.1, 0.2, 0.3, 1.3}, 18, 1.5, 0.5},
        {"levels huge", {true, 60.0, 70.0, 0}, {1e300}, 21, 1e300, 1e300 - 60.0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        const NBuildData curve = CurveOf(20, c.aValues);
        CMultiplotChartData chart;
        chart.Fill(c.settings, {&curve});
        EXPECT_EQ(c.nPoints, chart.m_nPoints);
        // The tolerance grows with the expected value, as doubles near 1e300 lie about 1e284
        // apart. There 1e300 - 60.0 is 1e300 again.
        EXPECT_NEAR(c.dMax, chart.m_dAxisMax, 1e-9 * std::max(1.0, std::abs(c.dMax)));
        EXPECT_NEAR(c.dMin, chart.m_dAxisMin, 1e-9 * std::max(1.0, std::abs(c.dMin)));
    }
}

// Range 80 over maximum 70 lifts the axis top by 10, and the curve with it: 40 becomes 50. The
// missing second point must stay -999.0, not turn into -989.
TEST(MultiplotChartData, RaisesOnlyPresentPoints)
{
    const NBuildData curve = CurveOf(17, {40.0});
    CMultiplotChartData chart;
    chart.Fill({false, 80.0, 70.0, 0}, {&curve});
    EXPECT_DOUBLE_EQ(50.0, chart.m_aSets[0][0]);
    EXPECT_DOUBLE_EQ(-999.0, chart.m_aSets[0][1]);
}

// The six points come from bands 21, 24, 27, 30, 33 and 36. The zeros lie on bands between them,
// so a point taken from a wrong band would mostly show as 0.0.
TEST(MultiplotChartData, DrawsOctavesFromTheOctaveBands)
{
    const NBuildData curve = CurveOf(21, {0.1, 0.0, 0.3, 0.3, 0.3, 0.0, 0.4, 0.0, 0.7, 0.7, 0.7, 0.0, 0.8, 0.0, 0.0, 0.9});
    CMultiplotChartData chart;
    chart.Fill({true, 1.0, 1.0, 2}, {&curve});
    ASSERT_EQ(6, chart.m_nPoints);
    const double aOctaves[6] = {0.1, 0.3, 0.4, 0.7, 0.8, 0.9};
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(aOctaves[k], chart.m_aSets[0][k]);
    EXPECT_DOUBLE_EQ(1.0, chart.m_dAxisMax);
}

TEST(MultiplotChartData, HasNoSetsWithoutCurves)
{
    CMultiplotChartData chart;
    chart.Fill({}, {});
    EXPECT_TRUE(chart.m_aSets.empty());
    EXPECT_EQ(21, chart.m_nPoints);
}

// An empty axis text leaves the unit alone, with no comma before it.
TEST(MultiplotChartData, AxisTitleNamesTheUnitAfterTheAxisText)
{
    // The comma needs both a text and a unit: type 2 has no unit and so no comma. Types 0 to 2 end
    // in two blanks, while the unknown type 3 gives the bare text.
    struct Row {
        const char* lpszAxisText;
        int nGraphType;
        const char* lpszTitle;
    } const rows[] = {
        {"", 0, "dB  "},
        {"Level", 0, "Level, dB  "},
        {"", 1, "s  "},
        {"T", 1, "T, s  "},
        {"", 2, "  "},
        {"Absorption coefficient", 2, "Absorption coefficient  "},
        {"Level", 3, "Level"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << '"' << row.lpszAxisText << "\" " << row.nGraphType);
        EXPECT_EQ(CString(row.lpszTitle), CMultiplotChartData::AxisTitle(row.lpszAxisText, row.nGraphType));
    }
}

} // namespace
