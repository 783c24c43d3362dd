// Behaviours of the field airborne methods of CCalc on a small project: the
// result and term of each quantity, the door-to-hall, small-partition, facade
// and angle rules, the missing bound of each method, the background
// correction carried into the result but not into the term, reverberation
// times too short to use, and the failure returns.

#include "calc/Calc.h"

#include "MethodTestData.h"

#include <functional>

namespace {

using CMethod = int (CCalc::*)();
using CSetUp = std::function<void(CCalcTestProject&)>;

// One run of a method on the standard field project. Spectrum 0 is compared with result and
// spectrum 2 with term, for bands 20 to 22. Result minus term gives back the plain level
// difference, so the two columns of a row must agree: for R' in band 20, 28.0 - (-2.0) = 30.0 dB.
struct CMethodCase {
    const char* sName;
    CMethod pfnMethod;
    // Runs after SetUpFieldProject, so it changes only the values the row is about; nullptr leaves
    // the standard project as it is.
    CSetUp setUp;
    CBandArray result;
    CBandArray term;
    // Expected m_dArea after the call, which starts from 123.0: kMissingValue where the method
    // clears it, 123.0 where it leaves it alone, otherwise the area that the small-partition rule
    // worked with.
    double dArea;
};

// Builds a new project for each row, so that no spectrum, flag or area left by one method can
// satisfy the checks of the next.
void RunCase(const CMethodCase& row)
{
    SCOPED_TRACE(row.sName);
    CCalcTestProject project;
    SetUpFieldProject(project);
    // A row with nullptr holds an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (row.setUp)
        row.setUp(project);
    CCalc& calc = project.m_Calc;
    // A value that no row could compute, so an untouched area can be told from one that was
    // cleared or set.
    calc.m_dArea = 123.0;
    EXPECT_EQ(kCalcDone, (calc.*row.pfnMethod)());
    ExpectTestBands(calc.m_aSpec[0], row.result);
    ExpectTestBands(calc.m_aSpec[2], row.term);
    EXPECT_EQ(row.dArea, calc.m_dArea);
}

}  // namespace

// The fixed offsets of the rules sit in the term as well as in the result: against plain R' the
// door to a hall and road traffic take off 3 dB, the loudspeaker method 1.5 dB.
TEST(CalcFieldAirborne, ComputesEachQuantityWithItsTerm)
{
    const double kNone = kMissingValue;
    const CMethodCase cases[] = {
        {"R'", &CCalc::CalcAppSoundReduction, nullptr, TestBands({28.0, 28.5, 35.7}),
         TestBands({-2.0, 0.0, 1.9}), kNone},
        {"R' door to a hall", &CCalc::CalcAppSoundReduction,
         [](CCalcTestProject& p) { p.m_ReportInfo.m_bDoorHall = true; },
         TestBands({25.0, 25.5, 32.7}), TestBands({-5.0, -3.0, -1.1}), kNone},
        {"R' small partition", &CCalc::CalcAppSoundReduction,
         [](CCalcTestProject& p) {
             p.m_ReportInfo.m_bRoom = true;
             // V / 7.5 is 8 m² here. That is more than the partition's 6 m², so 8 m² is used and
             // stored: with T = 0.5 s in band 20 the term is 10 lg(8 * 0.5 / (0.16 * 60)) = -3.8
             // dB.
             p.m_ReportInfo.m_dVolume = 60.0;
             p.m_ReportInfo.m_dArea = 6.0;
         },
         TestBands({26.2, 26.7, 34.0}), TestBands({-3.8, -1.8, 0.2}), 8.0},
        {"R' partition above V / 7.5", &CCalc::CalcAppSoundReduction,
         [](CCalcTestProject& p) {
             p.m_ReportInfo.m_bRoom = true;
             p.m_ReportInfo.m_dVolume = 60.0;
             // 9 m² is above the 8 m² of V / 7.5, so the partition keeps its own area: 10 lg(9 *
             // 0.5 / 9.6) = -3.3 dB. The area is still stored, as the partition is below 10 m².
             p.m_ReportInfo.m_dArea = 9.0;
         },
         TestBands({26.7, 27.3, 34.5}), TestBands({-3.3, -1.2, 0.7}), 9.0},
        {"R' partition of 10 m² or more", &CCalc::CalcAppSoundReduction,
         [](CCalcTestProject& p) {
             p.m_ReportInfo.m_bRoom = true;
             p.m_ReportInfo.m_dVolume = 60.0;
             // At 10 m² or more the rule does not apply and m_dArea stays missing. S / V is 0.2,
             // which gives the same bands as the first row.
             p.m_ReportInfo.m_dArea = 12.0;
         },
         TestBands({28.0, 28.5, 35.7}), TestBands({-2.0, 0.0, 1.9}), kNone},
        {"Dn", &CCalc::CalcNormLevelDifference,
         [](CCalcTestProject& p) { p.m_ReportInfo.m_dArea = kMissingValue; },
         TestBands({28.0, 28.5, 35.7}), TestBands({-2.0, 0.0, 1.9}), 123.0},
        {"DnT", &CCalc::CalcAppSoundReductionVolLimited,
         [](CCalcTestProject& p) { p.m_ReportInfo.m_dVolume = kMissingValue; },
         TestBands({30.0, 30.5, 37.8}), TestBands({0.0, 2.0, 4.0}), 123.0},
        {"facade, road traffic", &CCalc::CalcFacadeElementTraffic, nullptr,
         TestBands({25.0, 25.5, 32.7}), TestBands({-5.0, -3.0, -1.1}), kNone},
        {"facade, loudspeaker", &CCalc::CalcFacadeElementLoudspeaker, nullptr,
         TestBands({26.5, 27.0, 34.2}), TestBands({-3.5, -1.5, 0.4}), kNone},
        {"facade at 0 degrees, no small-partition rule", &CCalc::CalcFacadeAngle,
         [](CCalcTestProject& p) {
             p.m_ReportInfo.m_dAngle = 0.0;
             p.m_ReportInfo.m_bRoom = true;
             p.m_ReportInfo.m_dArea = 6.0;
             // V / 7.5 is 4 m², below the 6 m² of the element, so the small-partition rule would
             // give the same bands. Only the missing m_dArea shows that the rule was not applied.
             p.m_ReportInfo.m_dVolume = 30.0;
         },
         TestBands({28.0, 28.5, 35.7}), TestBands({-2.0, 0.0, 1.9}), kNone},
        {"facade at 60 degrees, far range", &CCalc::CalcFacadeAngle,
         [](CCalcTestProject& p) {
             p.m_ReportInfo.m_dAngle = 60.0;
             // The cosine of 60 degrees takes 3.01 dB off and the far range adds 3 dB. The
             // remaining -0.01 dB shows only in band 20, where -2.04 becomes -2.05 and rounds to
             // -2.1.
             p.m_ReportInfo.m_bFarRange = true;
         },
         TestBands({27.9, 28.5, 35.7}), TestBands({-2.1, 0.0, 1.9}), kNone},
    };
    for (const CMethodCase& row : cases)
        RunCase(row);
}

TEST(CalcFieldAirborne, LeavesOutBandsByEachMethodsBound)
{
    // L1 of -300 dB in band 21: present for R', missing below -200 dB for Dn and DnT.
    const auto lowSource = [](CCalcTestProject& p) {
        // R' keeps the band and computes -300 - 43.5 + 0.0 = -343.5 dB. In Dn and DnT the band is
        // missing from the term too, not only from the result.
        p.SetSummaryLevel(122, TestBands({70.0, -300.0, 75.0}));
    };
    const CMethodCase cases[] = {
        {"R'", &CCalc::CalcAppSoundReduction, lowSource, TestBands({28.0, -343.5, 35.7}),
         TestBands({-2.0, 0.0, 1.9}), kMissingValue},
        {"Dn", &CCalc::CalcNormLevelDifference, lowSource,
         TestBands({28.0, kMissingValue, 35.7}), TestBands({-2.0, kMissingValue, 1.9}), 123.0},
        {"DnT", &CCalc::CalcAppSoundReductionVolLimited, lowSource,
         TestBands({30.0, kMissingValue, 37.8}), TestBands({0.0, kMissingValue, 4.0}), 123.0},
    };
    for (const CMethodCase& row : cases)
        RunCase(row);
}

// A reverberation time of 0 s (typed into a table) would give infinite
// bands where it divides and bands near -1000 dB where it is in a
// logarithm; a time shorter than 1 ms leaves the band out in every method.
TEST(CalcFieldAirborne, LeavesOutBandsWithUnusableReverberationTimes)
{
    const CMethod methods[] = {
        &CCalc::CalcAppSoundReduction,         &CCalc::CalcNormLevelDifference,
        &CCalc::CalcAppSoundReductionVolLimited, &CCalc::CalcFacadeElementTraffic,
        &CCalc::CalcFacadeElementLoudspeaker,  &CCalc::CalcFacadeAngle,
    };
    // Zero, a value just under the 1 ms bound, and a negative time, whose logarithm would not be a
    // number.
    for (double dReverb : {0.0, 0.0009, -0.5}) {
        for (CMethod pfnMethod : methods) {
            SCOPED_TRACE(testing::Message() << "T = " << dReverb);
            CCalcTestProject project;
            SetUpFieldProject(project);
            // CalcFacadeAngle refuses a project without a usable angle, and its failure return
            // would hide the band check. The angle is set for every method to keep the loop
            // uniform.
            project.m_ReportInfo.m_dAngle = 0.0;
            // Changes band 21 of the first record only, so that the neighbouring band keeps a
            // usable time.
            project.GetMeasurementList(124)->GetHead().m_Spectrum.InsertData(21, dReverb);
            CCalc& calc = project.m_Calc;
            EXPECT_EQ(kCalcDone, (calc.*pfnMethod)());
            EXPECT_EQ(kMissingValue, calc.m_aSpec[0].GetSpecLine(21));
            // The bad time must cost its own band only; the method still returns kCalcDone and
            // band 20 keeps its result.
            EXPECT_FALSE(IsMissingValue(calc.m_aSpec[0].GetSpecLine(20)));
        }
    }
}

TEST(CalcFieldAirborne, CarriesTheBackgroundCorrectionIntoTheResultOnly)
{
    CCalcTestProject project;
    SetUpFieldProject(project);
    project.m_Settings.m_bBgnCorrection = true;
    // The receiving levels are 40.0, 43.5 and 41.2 dB. Band 21 lies 23.5 dB above its background
    // and needs no correction; band 22 lies 6.2 dB above, which gives 10 lg(10^4.12 - 10^3.5) -
    // 41.2 = -1.2 dB.
    project.SetSummaryLevel(125, TestBands({34.0, 20.0, 35.0}));   // 6 dB: limit value at band 20
    CCalc& calc = project.m_Calc;
    EXPECT_EQ(kCalcDone, calc.CalcAppSoundReduction());
    const double dLimit = static_cast<double>(-1.3f);
    ExpectTestBands(calc.m_aSpec[4], TestBands({dLimit, 0.0, -1.2}));
    // The limit is held in single precision; the result takes it as the
    // -1.3 dB it reads, without the float's noise.
    ExpectTestBands(calc.m_aSpec[0], TestBands({28.0 + 1.3, 28.5, 35.7 + 1.2}));
    // The same term as without a background. A correction lowers the receiving level and so raises
    // R' by the same amount, but it must not show up as part of the term.
    ExpectTestBands(calc.m_aSpec[2], TestBands({-2.0, 0.0, 1.9}));
}

// A refused call returns 1 for the volume or the angle and 2 for the area, and leaves no earlier
// result behind.
TEST(CalcFieldAirborne, RefusesMissingProjectValuesAfterAReset)
{
    struct Row {
        const char* sName;
        CMethod pfnMethod;
        double dVolume;
        double dArea;
        double dAngle;
        int nExpected;
    };
    // The rows stand close to the bounds: a volume of 0.0009 counts as missing, and so does an
    // angle of -0.001 degrees. At 90 degrees the cosine is zero and the term would have no finite
    // logarithm. Infinity and not-a-number are refused like a missing value.
    const Row cases[] = {
        {"R' without volume", &CCalc::CalcAppSoundReduction, 0.0009, 10.0, 0.0, 1},
        {"R' volume not a number", &CCalc::CalcAppSoundReduction, kNotANumber, 10.0, 0.0, 1},
        {"R' without area", &CCalc::CalcAppSoundReduction, 50.0, kMissingValue, 0.0, 2},
        {"R' infinite area", &CCalc::CalcAppSoundReduction, 50.0, INFINITY, 0.0, 2},
        {"Dn without volume", &CCalc::CalcNormLevelDifference, 0.0, kMissingValue, 0.0, 1},
        {"traffic without volume", &CCalc::CalcFacadeElementTraffic, 0.0, 10.0, 0.0, 1},
        {"loudspeaker without area", &CCalc::CalcFacadeElementLoudspeaker, 50.0, 0.0, 0.0, 2},
        {"angle without volume", &CCalc::CalcFacadeAngle, 0.0, 10.0, 0.0, 1},
        {"angle without area", &CCalc::CalcFacadeAngle, 50.0, 0.0, 0.0, 2},
        {"angle of 90 degrees", &CCalc::CalcFacadeAngle, 50.0, 10.0, 90.0, 1},
        {"angle below 0", &CCalc::CalcFacadeAngle, 50.0, 10.0, -0.001, 1},
        {"angle not given", &CCalc::CalcFacadeAngle, 50.0, 10.0, kMissingValue, 1},
        {"angle not a number", &CCalc::CalcFacadeAngle, 50.0, 10.0, kNotANumber, 1},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.sName);
        CCalcTestProject project;
        SetUpFieldProject(project);
        project.m_ReportInfo.m_dVolume = row.dVolume;
        project.m_ReportInfo.m_dArea = row.dArea;
        project.m_ReportInfo.m_dAngle = row.dAngle;
        CCalc& calc = project.m_Calc;
        // Leftovers of an earlier calculation. Without them the checks after the call would pass
        // even if the method returned early without a reset.
        calc.m_aSpec[0].InsertData(20, 55.0);
        calc.m_dRating = 50.0;
        EXPECT_EQ(row.nExpected, (calc.*row.pfnMethod)());
        EXPECT_EQ(0, calc.m_aSpec[0].GetNumOfFreq());
        EXPECT_EQ(kMissingValue, calc.m_dRating);
        EXPECT_EQ(kMissingValue, calc.m_dArea);
    }
}
