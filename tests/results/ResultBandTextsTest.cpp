// Band rows of a result table: the receiving level with and without the
// background correction and its note, the "D" layout, missing values and
// the value column of a result without rating.

#include "results/ResultBandTexts.h"

#include <gtest/gtest.h>

namespace {

constexpr int kResultBandTextsBand = 22;  // 160 Hz

// A column without a cell gives "(none)", so a test that expects "" also proves that the row has a
// cell there. The first cell with the column wins.
CString ResultBandTextsCellAt(const std::vector<CCellText>& row, int nCol)
{
    for (const CCellText& cell : row) {
        if (cell.nCol == nCol)
            return cell.sText;
    }
    return "(none)";
}

// The inputs of one band row: a rating, the band's value of 48.2 and its receiving level of 45.3.
// Tests change these members first and call Row last, since Row reads them at that moment.
struct CBandCase {
    CReportInfo info{false};
    CCalc calc;
    CResultSources sources;

    CBandCase()
    {
        info.m_bField = info.m_bAirborne = info.m_bISO = true;
        calc.m_dRating = 52.0;
        calc.m_aSpec[0].InsertSpecLine(kResultBandTextsBand, 48.2, 1, 1);
        sources.l2.InsertSpecLine(kResultBandTextsBand, 45.3, 1, 1);
        sources.sTooHigh = "too high";
    }
    // The status decides the note that goes with the correction: 16 gives the background text, 2
    // gives sTooHigh and 1 gives none. The corrected level is the same for the three.
    void Background(double dCorrection, BYTE nStatus)
    {
        calc.m_aSpec[4].InsertSpecLine(kResultBandTextsBand, dCorrection, 1, nStatus);
        sources.bBgnCorrection = true;
    }
    std::vector<CCellText> Row()
    {
        // The pointer is set here, at the time of the call, so it refers to the calc of this very
        // object even if the case was copied.
        sources.pCalc = &calc;
        const CResultLayout layout(info, 0);
        return CResultBandTexts(info, layout, sources).Row(kResultBandTextsBand);
    }
};

TEST(ResultBandTexts, CorrectsTheReceivingLevelForBackgroundNoise)
{
    const struct {
        bool bCorrection;
        BYTE nStatus;
        const char* lpszLevel;
        const char* lpszNote;
    } aCases[] = {
        {false, 16, "45.3", ""},
        {true, 16, "44.1", "Correction for Background noise"},
        {true, 2, "44.1", "too high"},
        {true, 1, "44.1", ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nStatus);
        CBandCase band;
        if (c.bCorrection)
            band.Background(-1.2, c.nStatus);
        // With the correction the level is 45.3 + (-1.2) = 44.1; without it the row shows 45.3.
        // The value in column 9 stays 48.2 either way.
        const auto row = band.Row();
        const CResultLayout layout(band.info, 0);
        EXPECT_STREQ(c.lpszLevel, ResultBandTextsCellAt(row, layout.m_nL2Col));
        EXPECT_STREQ(c.lpszNote, ResultBandTextsCellAt(row, layout.m_nNoteCol));
        EXPECT_STREQ("160", ResultBandTextsCellAt(row, 2));
        EXPECT_STREQ("48.2", ResultBandTextsCellAt(row, 9));
    }
}

TEST(ResultBandTexts, EmptiesTheDifferenceWithoutACorrection)
{
    CBandCase band;
    band.info.m_bBS = band.info.m_bStandard = true;
    const CResultLayout layout(band.info, 0);
    ASSERT_TRUE(layout.m_bImpactLayout);
    // In this layout the column holds a difference and not the receiving level, so it is empty
    // until spectrum 2 has a line. With 3.0 there it shows 48.2 - 3.0 = 45.2.
    EXPECT_STREQ("", ResultBandTextsCellAt(band.Row(), layout.m_nL2Col));

    band.calc.m_aSpec[2].InsertSpecLine(kResultBandTextsBand, 3.0, 1, 1);
    EXPECT_STREQ("45.2", ResultBandTextsCellAt(band.Row(), layout.m_nL2Col));
}

TEST(ResultBandTexts, LeavesMissingValuesEmpty)
{
    CBandCase band;
    // Spectrum 0 still has its 48.2 in this band; the missing rating alone empties column 9.
    band.calc.m_dRating = -999.0;
    band.sources.l2 = NSpectrum();
    const auto row = band.Row();
    const CResultLayout layout(band.info, 0);
    EXPECT_STREQ("", ResultBandTextsCellAt(row, 9));
    EXPECT_STREQ("", ResultBandTextsCellAt(row, layout.m_nL2Col));
    EXPECT_STREQ("", ResultBandTextsCellAt(row, layout.m_nL1Col));
    EXPECT_STREQ("", ResultBandTextsCellAt(row, layout.m_nTCol));
}

TEST(ResultBandTexts, WritesWithThePagesSeparator)
{
    CBandCase band;
    band.sources.cDecimal = ',';
    band.Background(-1.2, 16);
    const auto row = band.Row();
    const CResultLayout layout(band.info, 0);
    EXPECT_STREQ("48,2", ResultBandTextsCellAt(row, 9));
    EXPECT_STREQ("44,1", ResultBandTextsCellAt(row, layout.m_nL2Col));
}

TEST(ResultBandTexts, PlacesTheColumnGroupsByLayout)
{
    // Without an L1 column (-1) the L2 group moves six columns to the left, from 21 to 15. The
    // BB93 flag moves the groups two to the right, and the note stays 24 columns after L2.
    const struct {
        bool bImpact;
        bool bBB93;
        int nL1;
        int nL2;
        int nNote;
    } aCases[] = {
        {false, false, 15, 21, 45},
        {false, true, 17, 23, 47},
        {true, false, -1, 15, 39},
        {true, true, -1, 17, 41},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nL2);
        CReportInfo info(false);
        info.m_bImpact = c.bImpact;
        info.m_bAirborne = !c.bImpact;
        info.m_bBB93 = c.bBB93;
        const CResultLayout layout(info, 0);
        EXPECT_EQ(c.nL1, layout.m_nL1Col);
        EXPECT_EQ(c.nL2, layout.m_nL2Col);
        EXPECT_EQ(c.nNote, layout.m_nNoteCol);
    }
}

} // namespace
