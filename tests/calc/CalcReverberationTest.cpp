// Tests of the reverberation-time methods and the total loss factor: the
// single values, the fixed copy spans, refusals for missing bands, and the
// loss factor's four decimals and its bands without a usable time.

#include "CalcTestProject.h"

#include <gtest/gtest.h>

namespace {

// The id must lie in the project's tables 122 to 132, because SetSummaryLevel uses the list it
// gets back without a check; 124 selects the list at index 2.
const int kCalcReverberationTableReverb = 124;

// 0.5 s from 50 Hz to 10 kHz, the mean bands 400 to 1250 Hz rising to 0.60 s.
CBandArray RoomReverbTimes()
{
    CBandArray times;
    for (int nBand = 17; nBand <= 40; ++nBand)
        times[nBand] = 0.5;
    const double adMean[] = {0.50, 0.52, 0.54, 0.56, 0.58, 0.60};
    // Band 26 is 400 Hz, so i = 4 puts 0.58 s at band 30, 1000 Hz. The six times add up to 3.30 s,
    // which gives the mean 0.55 s.
    for (int i = 0; i < 6; ++i)
        times[26 + i] = adMean[i];
    return times;
}

}  // namespace

TEST(CalcReverberation, GivesTheTimeAt1000HzAndTheMeanOf400To1250Hz)
{
    CCalcTestProject project;
    project.SetSummaryLevel(kCalcReverberationTableReverb, RoomReverbTimes());

    EXPECT_EQ(kCalcDone, project.m_Calc.CalcReverbTime());
    EXPECT_DOUBLE_EQ(0.58, project.m_Calc.m_dRating);
    // The input reaches from band 17 to 40, so the narrower span in the result comes from the
    // method and not from the data.
    EXPECT_EQ(19, project.m_Calc.m_aSpec[0].GetLowerFreq());
    EXPECT_EQ(38, project.m_Calc.m_aSpec[0].GetUpperFreq());

    // This runs on the same object, so the mean has to replace the earlier rating and widen the
    // spectrum from 19..38 to 18..39.
    EXPECT_EQ(kCalcDone, project.m_Calc.CalcReverbTimeMean());
    EXPECT_DOUBLE_EQ(0.55, project.m_Calc.m_dRating);
    EXPECT_EQ(18, project.m_Calc.m_aSpec[0].GetLowerFreq());
    EXPECT_EQ(39, project.m_Calc.m_aSpec[0].GetUpperFreq());
}

// A time shorter than 1 ms is no measured time, as in every other method: a
// time of 0 s at 1000 Hz must not give a single value of 0.00 s.
TEST(CalcReverberation, NeedsItsBandsAndCopiesMissingOnesOutsideThem)
{
    struct CRow {
        const char* m_pszName;
        // A pointer to a member function lets one table drive both methods.
        int (CCalc::*m_pfnMethod)();
        int m_nMissingBand;
        double m_dTime;
        int m_nStatus;
    };
    // The rows sit on both sides of the needed bands: 21 to 36 for the single time, 20 to 37 for
    // the mean. The band just below the needed ones is still copied, but its absence does not
    // refuse the result.
    const CRow aRows[] = {
        {"time, 80 Hz missing", &CCalc::CalcReverbTime, 19, kMissingValue, kCalcDone},
        {"time, 80 Hz of 0 s", &CCalc::CalcReverbTime, 19, 0.0, kCalcDone},
        {"time, 125 Hz missing", &CCalc::CalcReverbTime, 21, kMissingValue, kCalcBandMissing},
        {"time, 1000 Hz of 0 s", &CCalc::CalcReverbTime, 30, 0.0, kCalcBandMissing},
        {"time, 1000 Hz of 0.0009 s", &CCalc::CalcReverbTime, 30, 0.0009, kCalcBandMissing},
        {"time, 4000 Hz missing", &CCalc::CalcReverbTime, 36, kMissingValue, kCalcBandMissing},
        {"mean, 63 Hz missing", &CCalc::CalcReverbTimeMean, 18, kMissingValue, kCalcDone},
        {"mean, 63 Hz negative", &CCalc::CalcReverbTimeMean, 18, -0.5, kCalcDone},
        {"mean, 100 Hz missing", &CCalc::CalcReverbTimeMean, 20, kMissingValue, kCalcBandMissing},
        {"mean, 400 Hz of 0 s", &CCalc::CalcReverbTimeMean, 26, 0.0, kCalcBandMissing},
        {"mean, 5000 Hz negative", &CCalc::CalcReverbTimeMean, 37, -0.5, kCalcBandMissing},
    };
    for (const CRow& row : aRows) {
        SCOPED_TRACE(row.m_pszName);
        CCalcTestProject project;
        CBandArray times = RoomReverbTimes();
        times[row.m_nMissingBand] = row.m_dTime;
        project.SetSummaryLevel(kCalcReverberationTableReverb, times);
        // Band 5 lies outside both copy spans. It stands for a value left from an earlier
        // calculation, which must disappear whether the method succeeds or refuses.
        project.m_Calc.m_aSpec[0].InsertData(5, 1.0);

        EXPECT_EQ(row.m_nStatus, (project.m_Calc.*row.m_pfnMethod)());
        if (row.m_nStatus == kCalcDone) {
            // An unusable time of 0 s or -0.5 s must arrive as a missing band, not as the number
            // that was entered.
            EXPECT_EQ(kMissingValue, project.m_Calc.m_aSpec[0].GetSpecLine(row.m_nMissingBand));
            EXPECT_EQ(kMissingValue, project.m_Calc.m_aSpec[0].GetSpecLine(5));
            EXPECT_FALSE(IsMissingValue(project.m_Calc.m_dRating));
        } else {
            EXPECT_EQ(0, project.m_Calc.m_aSpec[0].GetNumOfFreq());
            EXPECT_EQ(kMissingValue, project.m_Calc.m_dRating);
        }
    }
}

TEST(CalcReverberation, TotalLossFactorKeepsFourDecimalsAndSkipsUnusableTimes)
{
    struct CRow {
        int m_nBand;
        double m_dTime;
        double m_dLossFactor;
    };
    // The expected values follow 2.2 / (T · f), rounded to four decimals: band 37 is 5000 Hz, so
    // 2.2 / (2.0 · 5000) = 0.00022 becomes 0.0002.
    const CRow aRows[] = {
        {20, 0.011, 2.0},           // 2.2 / (0.011 s · 100 Hz)
        {30, 1.0, 0.0022},          // two decimals would give 0.00
        {30, 0.001, 2.2},           // the shortest usable time
        {37, 2.0, 0.0002},
        {30, 0.0009, kMissingValue},
        {30, 0.0, kMissingValue},
        {30, -0.5, kMissingValue},
        {30, kMissingValue, kMissingValue},
    };
    for (const CRow& row : aRows) {
        SCOPED_TRACE(testing::Message() << "band " << row.m_nBand << ", T " << row.m_dTime);
        CCalcTestProject project;
        CBandArray times;
        times[row.m_nBand] = row.m_dTime;
        project.SetSummaryLevel(kCalcReverberationTableReverb, times);

        // The status is kCalcDone even when no band has a usable time; the rating and the band
        // count below tell the two outcomes apart.
        EXPECT_EQ(kCalcDone, project.m_Calc.CalcTotalLossFactor());
        EXPECT_NEAR(row.m_dLossFactor, project.m_Calc.m_aSpec[0].GetSpecLine(row.m_nBand), 1e-12);
        const bool bComputed = !IsMissingValue(row.m_dLossFactor);
        EXPECT_EQ(bComputed ? 10.0 : kMissingValue, project.m_Calc.m_dRating);
        EXPECT_EQ(bComputed ? 1 : 0, project.m_Calc.m_aSpec[0].GetNumOfFreq());
    }
}

TEST(CalcReverberation, TotalLossFactorFollowsTheBandRange)
{
    CCalcTestProject project;
    // The range has to be set before the calculation, which gets the settings as a copy from
    // GetCalcSettings.
    project.m_Settings.m_nLowerFreq = 25;
    project.m_Settings.m_nUpperFreq = 27;
    project.SetSummaryLevel(kCalcReverberationTableReverb, RoomReverbTimes());

    project.m_Calc.CalcTotalLossFactor();

    EXPECT_EQ(25, project.m_Calc.m_aSpec[0].GetLowerFreq());
    EXPECT_EQ(27, project.m_Calc.m_aSpec[0].GetUpperFreq());
    EXPECT_DOUBLE_EQ(0.011, project.m_Calc.m_aSpec[0].GetSpecLine(26));   // 2.2 / (0.5 s · 400 Hz)
}
