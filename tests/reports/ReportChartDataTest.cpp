// The report graph: which chart a project draws, its points, the
// reference curve and the value axis of each kind.

#include "reports/ReportChartData.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using R = CReportInfo;
// Pointers to the flag members let a table row list the flags of a project by name, and InfoOf
// sets them on a fresh object.
typedef std::vector<bool CReportInfo::*> CFlags;

// Flags that are not listed keep the value the constructor gives them, so a row has to name each
// flag its case depends on.
CReportInfo InfoOf(const CFlags& aFlags)
{
    CReportInfo info(false);
    for (bool CReportInfo::*pFlag : aFlags)
        info.*pFlag = true;
    return info;
}

// A rated result whose spectrum holds aValues from nFirstBand on.
CCalc RatedCalc(int nFirstBand, const std::vector<double>& aValues, double dRating = 50.0)
{
    // The levels go into spectrum 0 on consecutive bands with status 1. With nFirstBand 17 and two
    // values, bands 17 and 18 are filled and the remaining ones stay missing.
    CCalc calc;
    calc.m_dRating = dRating;
    for (size_t k = 0; k < aValues.size(); ++k)
        calc.m_aSpec[0].InsertSpecLine(nFirstBand + static_cast<int>(k), aValues[k], 1, 1);
    return calc;
}

TEST(ReportChartData, ChoosesTheChartOfTheFirstKindThatHolds)
{
    // Several rows set flags of two kinds to fix their precedence: multiplot goes before
    // reverberation, reverberation before ASTM, and ASTM before absorption. The point count can
    // depend on a further flag, as DIN reduces reverberation from 22 points to 20 and m_bAlpha_S
    // raises absorption from 6 to 18. The reduction flag needs a laboratory project; in a field
    // project the same flag gives the standard chart.
    const struct {
        CFlags aFlags;
        EReportChart kind;
        int nPoints;
    } aCases[] = {
        {{&R::m_bMultiplot, &R::m_bReverberation}, EReportChart::Multiplot, 0},
        {{&R::m_bReverberation, &R::m_bDIN, &R::m_bASTM}, EReportChart::Reverberation, 20},
        {{&R::m_bReverberation}, EReportChart::Reverberation, 22},
        {{&R::m_bASTM, &R::m_bAbsorption}, EReportChart::Astm, 21},
        {{&R::m_bAbsorption, &R::m_bAlpha_S}, EReportChart::Absorption, 18},
        {{&R::m_bAbsorption}, EReportChart::Absorption, 6},
        {{&R::m_bTotalLossFactor}, EReportChart::LossFactor, 21},
        {{&R::m_bLab, &R::m_bImpact, &R::m_bReduction}, EReportChart::ImpactReduction, 21},
        {{&R::m_bLab, &R::m_bAirborne, &R::m_bImprovement}, EReportChart::Improvement, 21},
        {{&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, EReportChart::ImpactReduction, 21},
        {{&R::m_bField, &R::m_bImpact, &R::m_bReduction}, EReportChart::Standard, 21},
    };
    for (size_t k = 0; k < std::size(aCases); ++k) {
        SCOPED_TRACE(k);
        const CReportInfo info = InfoOf(aCases[k].aFlags);
        EXPECT_EQ(aCases[k].kind, CReportChartData::KindOf(info));
        // The count is asked for the expected kind and not for the one KindOf returned, so a wrong
        // kind does not also blur the result for the points.
        EXPECT_EQ(aCases[k].nPoints, CReportChartData::PointsOf(info, aCases[k].kind));
    }
}

TEST(ReportChartData, ScalesEachKindToItsPoints)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Level axes keep a span of 60 and move up in steps of 10 once less than 1 dB is left above
    // the highest level: 59.0 stays at 0..60, 59.1 gives 10..70. ASTM needs no such room, so 60.0
    // still fits and 60.5 moves the axis. Values that are not finite leave the axis at 0..60. The
    // three difference axes also span 60 but expect 4, 5 and 6 ticks, so the tick count does not
    // follow from the span.
    const struct {
        const char* lpszCase;
        CFlags aFlags;
        int nFirstBand;
        std::vector<double> aValues;
        double dMax, dMin;
        int nTicks;
    } aCases[] = {
        {"level 58.9 keeps 0..60", {&R::m_bField}, 17, {30.0, 58.9}, 60.0, 0.0, 0},
        {"level 59.0 fits", {&R::m_bField}, 17, {59.0}, 60.0, 0.0, 0},
        {"level 59.1 needs 1 dB room", {&R::m_bField}, 17, {59.1}, 70.0, 10.0, 0},
        {"level 63.2", {&R::m_bField}, 17, {63.2, 40.0}, 70.0, 10.0, 0},
        {"level huge", {&R::m_bField}, 17, {1e30}, 1e30 + 10.0, 1e30 - 50.0, 0},
        {"level not finite", {&R::m_bField}, 17, {kNaN, std::numeric_limits<double>::infinity()}, 60.0, 0.0, 0},
        {"ASTM 60.0 without room", {&R::m_bASTM}, 17, {60.0}, 60.0, 0.0, 0},
        {"ASTM 60.5", {&R::m_bASTM}, 17, {60.5}, 70.0, 10.0, 0},
        {"impact reduction -12..14", {&R::m_bLab, &R::m_bImpact, &R::m_bReduction}, 17, {-12.0, 14.0}, 40.0, -20.0, 4},
        {"improvement -3..25", {&R::m_bLab, &R::m_bAirborne, &R::m_bImprovement}, 17, {-3.0, 25.0}, 50.0, -10.0, 5},
        {"improvement 5..75", {&R::m_bLab, &R::m_bAirborne, &R::m_bImprovement}, 17, {5.0, 75.0}, 80.0, 20.0, 6},
        {"loss factor 0.01..0.05", {&R::m_bTotalLossFactor}, 17, {0.01, 0.05}, 0.2, 0.0, 0},
        {"loss factor 0.02..0.31", {&R::m_bTotalLossFactor}, 17, {0.02, 0.31}, 0.4, 0.0, 0},
        {"absorption max 1.25", {&R::m_bAbsorption, &R::m_bAlpha_S}, 20, {0.5, 1.25}, 1.4, 0.0, 0},
        {"DIN reverberation max 2.3", {&R::m_bReverberation, &R::m_bDIN}, 19, {2.3}, 3.0, 0.0, 0},
        {"reverberation max 3.9", {&R::m_bReverberation}, 18, {3.9}, 4.0, 0.0, 0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CReportChartData chart;
        chart.Fill(InfoOf(c.aFlags), RatedCalc(c.nFirstBand, c.aValues), false);
        // The tolerance grows with the expected limit. At 1e30 a double cannot resolve a change of
        // 10 or 50, so both expected limits equal the value itself, and a fixed tolerance of 1e-9
        // would allow no rounding at all.
        EXPECT_NEAR(c.dMax, chart.m_dAxisMax, 1e-9 * std::max(1.0, std::abs(c.dMax)));
        EXPECT_NEAR(c.dMin, chart.m_dAxisMin, 1e-9 * std::max(1.0, std::abs(c.dMin)));
        // A tick count of 0 in the table means that the case does not check it.
        if (c.nTicks != 0) {
            EXPECT_EQ(c.nTicks, chart.m_nAxisTicks);
        }
    }
}

// The absorption, loss-factor and reverberation charts start at 0 and
// rise until the highest point lies below the top: every measured band
// shows, the lowest above the bottom, the highest under the top of the
// frame, which is drawn over a curve that runs along it (a good absorber's
// 1.00).
TEST(ReportChartData, EveryMeasuredPointLiesInsideTheValueAxis)
{
    // Each kind has a smallest top and rises from it in fixed steps: alpha s from 1.2 and alpha p
    // from 1.0 by 0.2, reverberation from 4 and its DIN form from 2 by 1, the loss factor from 0.2
    // by 0.2. A value equal to a top needs the next one, so alpha p with 1.00 ends at 1.2 and 4.0
    // s ends at 5.
    const struct {
        const char* lpszCase;
        CFlags aFlags;
        double dLowest, dHighest;
        double dMax;
    } aCases[] = {
        {"alpha s 0.11..1.49", {&R::m_bAbsorption, &R::m_bAlpha_S}, 0.11, 1.49, 1.6},
        {"alpha s 0.02..0.9", {&R::m_bAbsorption, &R::m_bAlpha_S}, 0.02, 0.9, 1.2},
        {"alpha s up to the first top", {&R::m_bAbsorption, &R::m_bAlpha_S}, 0.6, 1.2, 1.4},
        {"alpha p 0.15..1.00", {&R::m_bAbsorption}, 0.15, 1.0, 1.2},
        {"alpha p 0.05..0.95", {&R::m_bAbsorption}, 0.05, 0.95, 1.0},
        {"reverberation 7.8 s low, 2.0 s high", {&R::m_bReverberation}, 2.0, 7.8, 8.0},
        {"reverberation 4.0 s at the first top", {&R::m_bReverberation}, 1.0, 4.0, 5.0},
        {"reverberation 0.3..3.1 s", {&R::m_bReverberation}, 0.3, 3.1, 4.0},
        {"DIN reverberation 2.0..3.1 s", {&R::m_bReverberation, &R::m_bDIN}, 2.0, 3.1, 4.0},
        {"DIN reverberation 0.4..1.9 s", {&R::m_bReverberation, &R::m_bDIN}, 0.4, 1.9, 2.0},
        {"DIN reverberation 25 s", {&R::m_bReverberation, &R::m_bDIN}, 12.0, 25.0, 26.0},
        {"loss factor 0.30..0.35", {&R::m_bTotalLossFactor}, 0.30, 0.35, 0.4},
        {"loss factor 0.001..0.012", {&R::m_bTotalLossFactor}, 0.001, 0.012, 0.2},
        {"loss factor up to 0.2", {&R::m_bTotalLossFactor}, 0.15, 0.2, 0.4},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        const CReportInfo info = InfoOf(c.aFlags);
        const EReportChart kind = CReportChartData::KindOf(info);
        const int nPoints = CReportChartData::PointsOf(info, kind);
        // The highest at the first band, the lowest at the last, the rest
        // between them.
        std::vector<double> aValues(static_cast<size_t>(nPoints), (c.dLowest + c.dHighest) / 2);
        // Putting the extremes at the two ends checks that the search for the highest value
        // includes the first band and that the last point is filled as well.
        aValues.front() = c.dHighest;
        aValues.back() = c.dLowest;
        // The rating of 0.5 only has to be valid, since the measured curve is not drawn without
        // one.
        CCalc calc = RatedCalc(CReportChartData::FirstBandOf(info, kind), aValues, 0.5);
        // Octave absorption takes its points from spectrum 9 at every third band from 21 on.
        // Writing the same values there as in spectrum 0 lets one loop serve the octave and the
        // third-octave cases.
        for (int k = 0; k < nPoints; ++k)
            calc.m_aSpec[9].InsertSpecLine(21 + 3 * k, aValues[static_cast<size_t>(k)], 1, 1);
        CReportChartData chart;
        chart.Fill(info, calc, false);
        EXPECT_DOUBLE_EQ(0.0, chart.m_dAxisMin);
        EXPECT_NEAR(c.dMax, chart.m_dAxisMax, 1e-9);
        for (size_t p = 0; p < chart.m_aSets[0].size(); ++p) {
            const double dPoint = chart.m_aSets[0][p];
            // A missing point would make the comparisons below meaningless, so the test stops at
            // it.
            ASSERT_TRUE(CReportChartData::IsValue(dPoint)) << "point " << p;
            EXPECT_LE(chart.m_dAxisMin, dPoint) << "point " << p;
            // The margin of 1e-6 also rejects a point that lies below the top merely through
            // rounding.
            EXPECT_LT(dPoint, chart.m_dAxisMax - 1e-6) << "point " << p << " under the top of the frame";
        }
    }
}

TEST(ReportChartData, DifferenceAxisEndsForHugeValues)
{
    // At 1e300 adding a step of 10 leaves a double unchanged, so a search that widens the axis
    // step by step would not end without a bound. The value -150.0 asks for an axis far below
    // zero.
    for (double dValue : {-150.0, 1e300}) {
        SCOPED_TRACE(dValue);
        CReportChartData chart;
        chart.Fill(InfoOf({&R::m_bLab, &R::m_bImpact, &R::m_bReduction}), RatedCalc(17, {dValue}), false);
        EXPECT_LE(chart.m_dAxisMin, dValue);
        EXPECT_GE(chart.m_dAxisMax, dValue);
    }
}

TEST(ReportChartData, DrawsNoMeasuredCurveWithoutARating)
{
    // Levels are present for all 21 points, so the missing rating is the one reason for an empty
    // curve.
    const CCalc calc = RatedCalc(17, std::vector<double>(21, 45.0), -999.0);
    CReportChartData chart;
    chart.Fill(InfoOf({&R::m_bField}), calc, true);
    // Set 0 is the measured curve and set 1 the reference curve. The second set is still expected
    // without a rating.
    ASSERT_EQ(2u, chart.m_aSets.size());
    for (double dPoint : chart.m_aSets[0])
        EXPECT_EQ(-999.0, dPoint);
}

TEST(ReportChartData, ShiftsTheReferenceCurveOntoTheRatingAt500Hz)
{
    // The reference curve has 52 at 500 Hz, and a rating of 48 moves it down by 4. For ASTM impact
    // the curve lands 14 above the rating, at 48 + 14 = 62, a shift of +10. It stays at 52 if
    // shifting is off or the rating is missing.
    const struct {
        CFlags aFlags;
        bool bShifted;
        double dRating;
        double dAt500Hz;
    } aCases[] = {
        {{&R::m_bField}, true, 48.0, 48.0},
        {{&R::m_bField}, false, 48.0, 52.0},
        {{&R::m_bField}, true, -999.0, 52.0},
        {{&R::m_bASTM, &R::m_bAirborne}, true, 48.0, 48.0},
        {{&R::m_bASTM, &R::m_bImpact}, true, 48.0, 62.0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.dRating << (c.bShifted ? " shifted" : ""));
        CCalc calc = RatedCalc(17, {40.0}, c.dRating);
        // The curve rises by 1 dB per band and passes 52 at band 27, which is index 10 of a chart
        // starting at band 17.
        for (int nBand = 17; nBand <= 37; ++nBand)
            calc.m_aSpec[1].InsertSpecLine(nBand, 52.0 + (nBand - 27), 1, 1);
        CReportChartData chart;
        chart.Fill(InfoOf(c.aFlags), calc, c.bShifted);
        EXPECT_DOUBLE_EQ(c.dAt500Hz, chart.m_aSets[1][10]);
        // Ten bands lower the ramp is 10 dB less before and after the shift, which proves that the
        // whole curve moves and not just the point at 500 Hz.
        EXPECT_DOUBLE_EQ(c.dAt500Hz - 10.0, chart.m_aSets[1][0]);
    }
}

TEST(ReportChartData, TakesOctaveAbsorptionFromTheOctaveSpectrum)
{
    CCalc calc;
    calc.m_dRating = 0.6;
    // Only spectrum 9 is filled, so a chart that read the third octaves of spectrum 0 would find
    // no values.
    for (int k = 0; k < 6; ++k)
        calc.m_aSpec[9].InsertSpecLine(21 + 3 * k, 0.1 * (k + 1), 1, 1);
    CReportChartData chart;
    chart.Fill(InfoOf({&R::m_bAbsorption}), calc, false);
    ASSERT_EQ(6u, chart.m_aSets[0].size());
    EXPECT_DOUBLE_EQ(0.1, chart.m_aSets[0][0]);
    // The product 0.1 * 6 is not exactly 0.6 in binary, which the few units of rounding allowed by
    // this comparison cover.
    EXPECT_DOUBLE_EQ(0.6, chart.m_aSets[0][5]);
    // The highest point of 0.6 lies below the smallest octave top, so the axis keeps 1.0.
    EXPECT_DOUBLE_EQ(1.0, chart.m_dAxisMax);
}

} // namespace
