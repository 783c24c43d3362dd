// Behaviours of the per-band correction rules: the bounds with their
// tolerance, the rounded and unrounded corrected level, the status marks 2
// and 16, missing and non-finite levels, the airborne-noise variant and the
// flanking rule.

#include "calc/CorrectionRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The limit passes through single precision and becomes -1.2999999523162842 as a double. That
// differs from -1.3 by about 5e-8, which the tolerance of 1e-9 in the tests below still detects.
const double kCorrectionRulesSingleMinus13 = static_cast<double>(-1.3f);

// The arguments are the difference up to which the limit applies, the difference from which no
// correction is needed, the limit itself and whether the corrected level is rounded to 0.1 dB.
CCorrectionRule FieldRule()
{
    return CCorrectionRule::FromBounds(6.0, 10.0, kCorrectionRulesSingleMinus13, true);
}

CCorrectionRule LabRule()
{
    return CCorrectionRule::FromBounds(6.0, 15.0, kCorrectionRulesSingleMinus13, true);
}

CCorrectionRule LabFullNoiseRule()
{
    CCorrectionRule rule = LabRule();
    // The bound lies just above 15, so a difference of exactly 15 dB is still computed instead of
    // being left uncorrected.
    rule.m_dComputeBelow = 15.00001;
    rule.m_bComputeAtBound = true;
    return rule;
}

CCorrectionRule AstmRule()
{
    return CCorrectionRule::FromBounds(5.0, 10.0, -2.0, true);
}

struct CorrectionCase {
    const char* sName;
    CCorrectionRule rule;
    double dLevel;
    double dNoise;
    // This is the amount to add to the level, hence negative, and not the corrected level.
    double dValue;
    int nStatus;
};

}  // namespace

TEST(CorrectionRules, CorrectsLevelsForBackgroundNoise)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    // With rounding, the corrected level is rounded first and the correction is the difference
    // from the measured level. For 7 dB, 50 - 0.97 = 49.03 becomes 49.0 and the correction -1.0. A
    // missing or non-finite level gives the missing value with status 0, whereas a correction that
    // is not needed gives 0.0 with status 0.
    const CorrectionCase cases[] = {
        {"8 dB: 49.25 rounds to 49.3", FieldRule(), 50.0, 42.0, -0.7, kStatusCorrected},
        {"exactly 6 dB takes the limit", FieldRule(), 50.0, 44.0, -1.2999999523162842,
         kStatusLimited},
        {"below 6 dB takes the limit", FieldRule(), 50.0, 49.0, kCorrectionRulesSingleMinus13, kStatusLimited},
        {"exactly 10 dB needs none", FieldRule(), 50.0, 40.0, 0.0, 0},
        {"exactly 10 dB in the laboratory", LabRule(), 50.0, 40.0, -0.5, kStatusCorrected},
        {"exactly 15 dB in the laboratory", LabRule(), 50.0, 35.0, 0.0, 0},
        {"exactly 15 dB, bound included", LabFullNoiseRule(), 50.0, 35.0, -0.1,
         kStatusCorrected},
        {"ASTM exactly 5 dB", AstmRule(), 50.0, 45.0, -2.0, kStatusLimited},
        {"ASTM 7 dB", AstmRule(), 50.0, 43.0, -1.0, kStatusCorrected},
        {"level missing", FieldRule(), kMissingValue, 42.0, kMissingValue, 0},
        {"noise missing", FieldRule(), 50.0, kMissingValue, kMissingValue, 0},
        {"level NaN", FieldRule(), kNaN, 42.0, kMissingValue, 0},
        {"noise +inf", FieldRule(), 50.0, std::numeric_limits<double>::infinity(),
         kMissingValue, 0},
    };
    for (const CorrectionCase& row : cases) {
        SCOPED_TRACE(row.sName);
        const CBandCorrection correction = BackgroundBandCorrection(row.dLevel, row.dNoise,
                                                                    row.rule);
        EXPECT_NEAR(row.dValue, correction.m_dValue, 1e-9);
        EXPECT_EQ(row.nStatus, correction.m_nStatus);
    }
}

TEST(CorrectionRules, UnroundedRuleKeepsTheExactCorrectedLevel)
{
    const CCorrectionRule rule = CCorrectionRule::FromBounds(6.0, 10.0, -1.3, false);
    const CBandCorrection correction = BackgroundBandCorrection(50.0, 42.0, rule);
    // The same levels give -0.7 under the rounded rule; here 10 lg(1 - 10^-0.8) is kept as it is.
    EXPECT_NEAR(-0.7494, correction.m_dValue, 1e-4);
    EXPECT_EQ(kStatusCorrected, correction.m_nStatus);
}

TEST(CorrectionRules, RuleWithANegativeLowerBoundLimitsInsteadOfFailing)
{
    const CCorrectionRule rule = CCorrectionRule::FromBounds(-3.0, 10.0, -1.3, true);
    // The noise is 1 dB above the level, which is still over the lower bound of -3. The argument 1
    // - 10^0.1 is negative and has no logarithm, so the limit has to step in.
    const CBandCorrection correction = BackgroundBandCorrection(50.0, 51.0, rule);
    EXPECT_DOUBLE_EQ(-1.3, correction.m_dValue);
    EXPECT_EQ(kStatusLimited, correction.m_nStatus);
}

TEST(CorrectionRules, CorrectsImpactLevelsForTheTappingMachinesAirborneNoise)
{
    struct Row {
        const char* sName;
        CCorrectionRule rule;
        double dAirbornePartBelow;   // LE minus the airborne part, dB
        double dValue;
        int nStatus;
    };
    CCorrectionRule labFull = FieldRule();
    // An infinite bound means that a correction is computed however far the airborne part lies
    // below.
    labFull.m_dComputeBelow = std::numeric_limits<double>::infinity();
    // At 20 dB the computed correction is -0.04; the level 70 rounds back to 70.0, so the value is
    // 0.0 and the status stays 0. At 12 dB, 62 - 0.28 = 61.72 becomes 61.7, which gives -0.3.
    const Row cases[] = {
        {"field, 20 dB below", FieldRule(), 20.0, 0.0, 0},
        {"field, 8 dB below", FieldRule(), 8.0, -0.7, kStatusCorrected},
        {"field, 6 dB below", FieldRule(), 6.0, kCorrectionRulesSingleMinus13, kStatusLimited},
        {"laboratory, exactly 3 dB", CCorrectionRule::FromBounds(3.0, 10.0, -3.0, true), 3.0,
         -3.0, kStatusLimited},
        {"laboratory, 4 dB", CCorrectionRule::FromBounds(3.0, 10.0, -3.0, true), 4.0, -2.2,
         kStatusCorrected},
        {"full rule, 20 dB below rounds to 0.0", labFull, 20.0, 0.0, 0},
        {"full rule, 12 dB below", labFull, 12.0, -0.3, kStatusCorrected},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.sName);
        // LHW 80, L1a 70, L2a 40: the airborne part in the receiving room is
        // 80 - (70 - 40) = 50 dB; LE lies dAirbornePartBelow above it.
        const CBandCorrection correction = AirborneNoiseBandCorrection(
            50.0 + row.dAirbornePartBelow, 80.0, 70.0, 40.0, row.rule);
        EXPECT_NEAR(row.dValue, correction.m_dValue, 1e-9);
        EXPECT_EQ(row.nStatus, correction.m_nStatus);
    }
}

TEST(CorrectionRules, AirborneNoiseNeedsAllFourLevels)
{
    // The order is LE, LHW, L1a and L2a. The airborne part is 80 - (70 - 40) = 50, 8 dB below LE,
    // so the complete set would be corrected by -0.7. A missing result therefore comes from the
    // one level removed.
    const double dLevels[4] = {58.0, 80.0, 70.0, 40.0};
    for (int nMissing = 0; nMissing < 4; ++nMissing) {
        SCOPED_TRACE(nMissing);
        double d[4] = {dLevels[0], dLevels[1], dLevels[2], dLevels[3]};
        d[nMissing] = kMissingValue;
        const CBandCorrection correction = AirborneNoiseBandCorrection(d[0], d[1], d[2], d[3],
                                                                       FieldRule());
        EXPECT_DOUBLE_EQ(kMissingValue, correction.m_dValue);
        EXPECT_EQ(0, correction.m_nStatus);
    }
}

TEST(CorrectionRules, CorrectsLaboratoryReductionForFlanking)
{
    struct Row {
        const char* sName;
        double dFlanking;
        double dUpperBound;
        double dValue;
        int nStatus;
    };
    // Taking out the flanking part raises the reduction, so these corrections are positive. For 7
    // dB, 40 + 0.97 = 40.97 becomes 41.0, which gives 1.0. At exactly 6 dB the computed 1.26
    // rounds to the same 1.3 as the limit, and the status alone tells the two apart.
    const Row cases[] = {
        {"7 dB", 47.0, 15.0, 1.0, kStatusCorrected},
        {"5 dB takes the limit", 45.0, 15.0, 1.3, kStatusLimited},
        {"exactly 6 dB is computed", 46.0, 15.0, 1.3, kStatusCorrected},
        {"12 dB, bound 15", 52.0, 15.0, 0.3, kStatusCorrected},
        {"12 dB, bound 10", 52.0, 10.0, 0.0, 0},
        {"exactly 15 dB", 55.0, 15.0, 0.0, 0},
        {"flanking missing", kMissingValue, 15.0, kMissingValue, 0},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.sName);
        // The laboratory value is fixed at 40, so the difference is dFlanking - 40.
        const CBandCorrection correction = FlankingBandCorrection(40.0, row.dFlanking,
                                                                  row.dUpperBound);
        EXPECT_NEAR(row.dValue, correction.m_dValue, 1e-9);
        EXPECT_EQ(row.nStatus, correction.m_nStatus);
    }
}
