// Band rows of a laboratory result page: the lining's measured and
// octave-band columns, the floor covering's level column and its
// fallbacks, the corrected impact method's room levels, the notes of the
// impact-plus-airborne method and the status columns of an airborne page.

#include "results/LabBandTexts.h"

#include <gtest/gtest.h>

namespace {

using R = CReportInfo;
constexpr int kOctaveBand = 24;  // 250 Hz, the middle of its octave
// The band just above the octave's middle, where the lining's octave column stays blank.
constexpr int kOtherBand = 25;

// "(none)" stands for a column without a cell. The tests below rely on this to tell a missing cell
// from a blank one.
CString LabBandTextsCellAt(const std::vector<CCellText>& row, int nCol)
{
    for (const CCellText& cell : row) {
        if (cell.nCol == nCol)
            return cell.sText;
    }
    return "(none)";
}

// One laboratory page under test: the method flags come from the constructor, the project starts
// out rated at 20.0, and a test fills in the values before it calls Row.
struct CLabCase {
    CReportInfo info{false};
    CCalc calc;
    CLabSources sources;

    // The flags are passed as pointers to members, so a test can name the method it needs without
    // a separate setup for each.
    explicit CLabCase(const std::vector<bool CReportInfo::*>& aFlags)
    {
        info.m_bLab = true;
        for (bool CReportInfo::*pFlag : aFlags)
            info.*pFlag = true;
        calc.m_dRating = 20.0;
        sources.base.sTooHigh = "too high";
    }
    // The status defaults to 1, the one that brings no note in the tests below, so a test passes a
    // status where the note matters.
    static void Put(NSpectrum& spec, int nBand, double dValue, BYTE nStatus = 1)
    {
        spec.InsertSpecLine(nBand, dValue, 1, nStatus);
    }
    std::vector<CCellText> Row(int nBand)
    {
        // The pointer is set here and not in the constructor, so it refers to this object's own
        // calc at the time of the call, even if the case was copied.
        sources.base.pCalc = &calc;
        // The layout is built from the flags as they stand now, so a flag changed after
        // construction still counts.
        const CResultLayout layout(info, 0);
        return CLabBandTexts(info, layout, sources).Row(nBand);
    }
};

// The octave column holds values only in the middle band of each octave;
// the measured columns show whether or not the project is rated.
TEST(LabBandTexts, FillsTheLiningColumns)
{
    const struct {
        int nBand;
        double dRating;
        const char* lpszOctave;
        const char* lpszWith;
    } aCases[] = {
        {kOctaveBand, 20.0, "12.5", "45.1"},
        {kOtherBand, 20.0, "", "45.1"},
        {kOctaveBand, -999.0, "", "45.1"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nBand);
        CLabCase lining({&R::m_bAirborne, &R::m_bImprovement});
        lining.calc.m_dRating = c.dRating;
        // Every case stores 12.5 in its band. The blanks expected in the octave column thus come
        // from band 25 or from the missing rating, not from an empty spectrum.
        CLabCase::Put(lining.calc.m_aSpec[10], c.nBand, 12.5);
        CLabCase::Put(lining.sources.withCovering, c.nBand, 45.1);
        CLabCase::Put(lining.sources.withoutCovering, c.nBand, 38.0);
        const std::vector<CCellText> row = lining.Row(c.nBand);
        EXPECT_STREQ(c.lpszOctave, LabBandTextsCellAt(row, 15));
        EXPECT_STREQ(c.lpszWith, LabBandTextsCellAt(row, 21));
        EXPECT_STREQ("38.0", LabBandTextsCellAt(row, 27));
        // The last column is expected to hold a blank cell; a row without that cell would give
        // "(none)" and fail.
        EXPECT_STREQ("", LabBandTextsCellAt(row, 33));
    }
}

// The value column of the reduction pages: the level with the covering
// while rated, else the receiving level with its background correction,
// else the receiving level alone.
TEST(LabBandTexts, FallsBackToTheReceivingLevelInTheReductionValue)
{
    // While rated, the floor covering page takes 61.2 from m_aSpec[18] and the lightweight page
    // 63.3 from withCovering. Unrated, 55.5 with the correction of -1.5 gives 54.0, and without a
    // correction 55.5 stays as it is. The bare floor's 70.4 shows only while rated.
    const struct {
        bool bLightweight;
        double dRating;
        bool bCorrection;
        bool bReceiving;
        const char* lpszValue;
        const char* lpszBare;
    } aCases[] = {
        {false, 20.0, true, true, "61.2", "70.4"},
        {false, -999.0, true, true, "54.0", ""},
        {false, -999.0, false, true, "55.5", ""},
        {false, -999.0, false, false, "", ""},
        {true, 20.0, true, true, "63.3", "70.4"},
    };
    for (size_t i = 0; i < std::size(aCases); ++i) {
        // The index names the case, since several cases share the same rating and flags.
        SCOPED_TRACE(i);
        const auto& c = aCases[i];
        CLabCase page({&R::m_bImpact, c.bLightweight ? &R::m_bReductionLightweight : &R::m_bReduction});
        page.calc.m_dRating = c.dRating;
        CLabCase::Put(page.calc.m_aSpec[18], kOtherBand, 61.2);
        CLabCase::Put(page.sources.withCovering, kOtherBand, 63.3);
        CLabCase::Put(page.sources.withoutCovering, kOtherBand, 70.4);
        // The spectrum is left without a line, not given a zero, so that the cases cover a
        // correction and a receiving level that are really absent.
        if (c.bCorrection)
            CLabCase::Put(page.calc.m_aSpec[4], kOtherBand, -1.5);
        if (c.bReceiving)
            CLabCase::Put(page.sources.base.l2, kOtherBand, 55.5);
        const std::vector<CCellText> row = page.Row(kOtherBand);
        EXPECT_STREQ(c.lpszValue, LabBandTextsCellAt(row, 9));
        EXPECT_STREQ(c.lpszBare, LabBandTextsCellAt(row, 15));
        EXPECT_STREQ("", LabBandTextsCellAt(row, 33));
    }
}

TEST(LabBandTexts, ShowsTheRoomLevelsOfTheCorrectedImpactMethod)
{
    // The receiving level is written as stored: 52.0 stays 52.0 although the band has a correction
    // of -0.5. Status 2 adds a note cell in column 39; status 16 adds no cell, and neither does an
    // unrated project, whatever its status.
    const struct {
        double dRating;
        BYTE nStatus;
        const char* lpszLevel;
        const char* lpszNote;
    } aCases[] = {
        {20.0, 2, "52.0", "too high"},
        {20.0, 16, "52.0", "(none)"},
        {-999.0, 2, "", "(none)"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nStatus);
        CLabCase page({&R::m_bImpactCorrected});
        page.calc.m_dRating = c.dRating;
        CLabCase::Put(page.sources.base.l2, kOtherBand, 52.0);
        CLabCase::Put(page.sources.cornerSource, kOtherBand, 60.0);
        CLabCase::Put(page.calc.m_aSpec[4], kOtherBand, -0.5, c.nStatus);
        const std::vector<CCellText> row = page.Row(kOtherBand);
        EXPECT_STREQ(c.lpszLevel, LabBandTextsCellAt(row, 15));
        // The corner level in column 33 follows the rating just as the room level does, and is
        // blank without one.
        EXPECT_STREQ(c.dRating > 0 ? "60.0" : "", LabBandTextsCellAt(row, 33));
        EXPECT_STREQ(c.lpszNote, LabBandTextsCellAt(row, 39));
    }
}

TEST(LabBandTexts, NotesTheCorrectionsOfTheImpactAirborneMethod)
{
    // A status of 2 comes before any 16, and a background correction before an airborne one, as
    // the fifth case shows with 16 in both. The status of m_aSpec[4] counts only with the
    // background correction on: in the sixth case its 16 is passed over and the airborne note
    // appears. The flag for DIN chooses between the two airborne notes.
    const struct {
        bool bBgn;
        BYTE nS4, nS6, nS7;
        bool bDin;
        const char* lpszNote;
    } aCases[] = {
        {true, 2, 1, 1, false, "too high"},
        {false, 2, 1, 1, false, ""},
        {true, 1, 2, 1, false, "too high"},
        {false, 1, 1, 2, false, "too high"},
        {true, 1, 16, 16, false, "Correction for Background noise"},
        {false, 16, 1, 16, true, "Airborne corr. acc. to DIN 4109-11"},
        {false, 1, 1, 16, false, "Airborne corr. acc. to ISO 10140-3"},
        {true, 1, 1, 1, false, ""},
    };
    for (size_t i = 0; i < std::size(aCases); ++i) {
        SCOPED_TRACE(i);
        const auto& c = aCases[i];
        CLabCase page({&R::m_bImpactAirborne});
        page.sources.base.bBgnCorrection = c.bBgn;
        page.sources.bAirborneCorrectionDin = c.bDin;
        // All three corrections have the same value, so the note can depend on nothing but the
        // statuses and the two switches.
        CLabCase::Put(page.calc.m_aSpec[4], kOtherBand, -0.5, c.nS4);
        CLabCase::Put(page.calc.m_aSpec[6], kOtherBand, -0.5, c.nS6);
        CLabCase::Put(page.calc.m_aSpec[7], kOtherBand, -0.5, c.nS7);
        EXPECT_STREQ(c.lpszNote, LabBandTextsCellAt(page.Row(kOtherBand), 39));
    }
}

TEST(LabBandTexts, FillsTheStatusColumnsOfAnAirbornePage)
{
    // Status 2 reads "Too high" for the background but "Minimum values" for the flanking
    // transmission, while 16 reads "Correction" in both. Each column stays blank when its own
    // switch is off, and the background column also when the band has a status but no value.
    const struct {
        bool bBgn;
        bool bBgnValue;
        BYTE nS4;
        bool bFlanking;
        BYTE nS5;
        const char* lpszBackground;
        const char* lpszFlanking;
    } aCases[] = {
        {true, true, 2, true, 2, "Too high", "Minimum values"},
        {true, true, 16, true, 16, "Correction", "Correction"},
        {true, true, 1, true, 1, "", ""},
        {true, false, 2, false, 2, "", ""},
        {false, true, 2, false, 16, "", ""},
    };
    for (size_t i = 0; i < std::size(aCases); ++i) {
        SCOPED_TRACE(i);
        const auto& c = aCases[i];
        CLabCase page({&R::m_bAirborne});
        page.sources.base.bBgnCorrection = c.bBgn;
        page.sources.bFlankingCorrection = c.bFlanking;
        // Storing -999.0 keeps the line and its status in the spectrum while marking the value as
        // missing, which is the fourth case.
        CLabCase::Put(page.calc.m_aSpec[4], kOtherBand, c.bBgnValue ? -0.5 : -999.0, c.nS4);
        CLabCase::Put(page.calc.m_aSpec[5], kOtherBand, 0.3, c.nS5);
        const std::vector<CCellText> row = page.Row(kOtherBand);
        EXPECT_STREQ(c.lpszBackground, LabBandTextsCellAt(row, 39));
        EXPECT_STREQ(c.lpszFlanking, LabBandTextsCellAt(row, 51));
    }
}

} // namespace
