// Behaviours of the impact improvement members of CCalc: the weighted
// improvement on the heavyweight and the lightweight reference floors, the
// CI delta, the floor number of the descriptor, failed ratings, and the
// restored result spectrum.

#include "calc/Calc.h"
#include "calc/ReferenceCurves.h"

#include "CalcTestProject.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The same table numbers as the improvement methods use, so the ratings find the levels those
// methods would have worked on.
const int kCalcImprovementTableWithCovering = 130;
const int kCalcImprovementTableWithoutCovering = 131;

// A floor covering that lowers every band by dImprovement on the given
// reference floor: the project's tables and spectra 18 and 19 as the
// improvement methods leave them.
void SetUpCovering(CCalcTestProject& project, const CBandArray& refFloor, double dImprovement)
{
    const CBandArray bare = FloorImpactLevel();
    const CBandArray covered = Offset(bare, -dImprovement);
    project.SetSummaryLevel(kCalcImprovementTableWithoutCovering, bare);
    project.SetSummaryLevel(kCalcImprovementTableWithCovering, covered);
    // The ratings are called without running an improvement method first, so the spectra they
    // expect are filled in by hand. Spectrum 0 holds the bare floor here, which gives the tests a
    // known content to compare with after the rating.
    project.m_Calc.m_aSpec[0] = SpectrumOf(bare);
    project.m_Calc.m_aSpec[18] = SpectrumOf(covered);
    // Lowering the reference floor by the same amount in every band makes the expected rating easy
    // to follow: the covered rating drops by just that amount.
    project.m_Calc.m_aSpec[19] = SpectrumOf(Offset(refFloor, -dImprovement));
}

}  // namespace

// The rating is 78 dB minus the rating of the covered reference floor, for example 78 - 58 = 20
// dB. In the exact row the covered reference floor rates 65.3 dB, so the result is 78 - 65.3 =
// 12.7 dB and not 12.3: the 78 dB stay whole while the reference curve itself rates 77.6 dB in
// tenths.
TEST(CalcImprovement, RatesTheCoveringOnTheHeavyweightFloor)
{
    struct Row {
        const char* sName;
        double dImprovement;
        bool bExact;
        double dRatingBare;
        double dRatingCovered;
        double dRatingRefCovered;
        double dRating;
        double dCIDelta;
    };
    const Row cases[] = {
        {"no improvement", 0.0, false, 60.0, 60.0, 78.0, 0.0, 0.0},
        {"20 dB in every band", 20.0, false, 60.0, 40.0, 58.0, 20.0, 0.0},
        {"12.3 dB, exact", 12.3, true, 59.1, 46.8, 65.3, 12.7, -1.0},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.sName);
        CCalcTestProject project;
        project.m_Settings.m_bExactRating = row.bExact;
        SetUpCovering(project, RefFloorHeavy(), row.dImprovement);
        CCalc& calc = project.m_Calc;
        // A copy, not a reference. It is compared after the rating, which must hand spectrum 0
        // back unchanged.
        const NSpectrum result = calc.m_aSpec[0];
        EXPECT_EQ(kCalcDone, calc.RateImpactReductionHeavy());
        EXPECT_EQ(row.dRatingBare, calc.m_dRatingBare);
        EXPECT_EQ(row.dRatingCovered, calc.m_dRatingCovered);
        EXPECT_EQ(row.dRatingRefCovered, calc.m_dRatingRefCovered);
        EXPECT_NEAR(row.dRating, calc.m_dRating, 1e-9);
        EXPECT_TRUE(result == calc.m_aSpec[0]);
        // Has to follow the rating, because the delta is built on the m_dRatingRefCovered that the
        // rating stores.
        EXPECT_EQ(kCalcDone, calc.CalcCIDeltaHeavy());
        EXPECT_EQ(row.dCIDelta, calc.m_dCIDelta);
    }
}

// The floor is the number at the start of the text. Text after it is ignored, so "3 (timber
// joists)" is floor 3, while "floor 3" starts with no number and is refused.
TEST(CalcImprovement, LightweightFloorComesFromTheDescriptor)
{
    struct Row {
        const char* sText;
        int nStatus;
        double dRating;      // improvement of a covering with 0 dB
        double dCIDelta;
    };
    const Row cases[] = {
        {"1", kCalcDone, 0.0, 0.0},
        {"2", kCalcDone, 0.0, 0.0},
        {"3", kCalcDone, 0.0, 0.0},
        {"3 (timber joists)", kCalcDone, 0.0, 0.0},
        {"", kCalcAreaMissing, kMissingValue, kMissingValue},
        {"0", kCalcAreaMissing, kMissingValue, kMissingValue},
        {"4", kCalcAreaMissing, kMissingValue, kMissingValue},
        {"-3", kCalcAreaMissing, kMissingValue, kMissingValue},
        {"floor 3", kCalcAreaMissing, kMissingValue, kMissingValue},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.sText);
        CCalcTestProject project;
        project.m_ReportInfo.m_sPageText5 = row.sText;
        // std::atoi gives 0 for an empty text or one that does not start with a number, and -3 for
        // "-3"; these rows expect a refusal.
        const int nFloor = std::atoi(row.sText);
        SetUpCovering(project, RefFloorLight(nFloor), 0.0);
        // A value that neither a rating nor a delta should leave standing after a refusal; it
        // shows that the reset goes beyond the members these methods compute.
        project.m_Calc.m_dCI = 5.0;
        CCalc& calc = project.m_Calc;
        EXPECT_EQ(row.nStatus, calc.RateImpactReductionLight());
        EXPECT_EQ(row.dRating, calc.m_dRating);
        EXPECT_EQ(row.nStatus, calc.CalcCIDeltaLight());
        EXPECT_EQ(row.dCIDelta, calc.m_dCIDelta);
        if (row.nStatus != kCalcDone) {
            EXPECT_EQ(kMissingValue, calc.m_dCI);   // the whole object was reset
            continue;
        }
        // With an improvement of 0 dB the covered floor is the reference floor itself, so these
        // are the floors' own values. Floor 3 has a spectrum term of -3 dB and still a delta of 0,
        // since the delta is the change against the bare reference floor.
        EXPECT_EQ(nFloor == 3 ? 75.0 : 72.0, calc.m_dRatingRefCovered);
        EXPECT_EQ(nFloor == 3 ? -3.0 : 0.0, calc.m_dCIAux);
    }
}

// The bare and the covered floor are rated before the reference floor, so a gap in spectrum 19
// stops the call only at the third rating. The first two values stay, and the improvement that
// depends on the third is missing.
TEST(CalcImprovement, FailedRatingKeepsWhatWasRated)
{
    CCalcTestProject project;
    SetUpCovering(project, RefFloorHeavy(), 10.0);
    CCalc& calc = project.m_Calc;
    calc.m_aSpec[19].InsertData(27, kMissingValue);
    const NSpectrum result = calc.m_aSpec[0];
    EXPECT_EQ(kCalcBandMissing, calc.RateImpactReductionHeavy());
    EXPECT_EQ(60.0, calc.m_dRatingBare);
    EXPECT_EQ(50.0, calc.m_dRatingCovered);
    EXPECT_EQ(kMissingValue, calc.m_dRatingRefCovered);
    EXPECT_EQ(kMissingValue, calc.m_dRating);
    // The failure return must restore spectrum 0 as well, not only the successful path.
    EXPECT_TRUE(result == calc.m_aSpec[0]);
    EXPECT_EQ(kCalcBandMissing, calc.CalcCIDeltaHeavy());
    EXPECT_EQ(kMissingValue, calc.m_dCIAux);
}

// Spectrum 19 is complete here but no rating has been run. The call counts as done, yet it must
// replace the old delta of 7.0 with a missing value.
TEST(CalcImprovement, CIDeltaNeedsTheCoveredRating)
{
    CCalc calc;
    calc.m_aSpec[19] = SpectrumOf(RefFloorHeavy());
    calc.m_dCIDelta = 7.0;
    EXPECT_EQ(kCalcDone, calc.CalcCIDeltaHeavy());
    EXPECT_EQ(kMissingValue, calc.m_dCIAux);
    EXPECT_EQ(kMissingValue, calc.m_dCIDelta);
}
