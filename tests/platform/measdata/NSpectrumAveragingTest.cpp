// Behaviours of the averaging of NSpectrum: the running means of +, -, & and
// AverageIntensity with their counts and standard deviations, excluded
// operands, missing and invalid bands, and the accumulator protocol.

#include "platform/measdata/NSpectrum.h"
#include "platform/measdata/SpectrumBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using measdata_test::MakeSpectrum;

// Folds small spectra into an accumulator and checks, band by band, the value, count and deviation
// that come out. Many tests go through Average, which runs the whole protocol with Sum, Difference
// or SetMean as the folding step; the others apply an operator or AverageIntensity directly to
// reach states in the middle of a running average. The accumulator is the left operand throughout,
// and each result is assigned back to it, because the running sums travel with the returned
// spectrum. Setting the status to kIncluded ends the average, so an operand added later starts a
// new one.
const double kTolerance = 1e-9;

// The averaging protocol of the document and the engine: status 0, emptied,
// status 1, the operands, status 0.
template <class Add>
NSpectrum Average(NSpectrum accumulator, const std::vector<NSpectrum>& operands, Add add)
{
    // Ends a running average that the accumulator may bring along, so that its earlier sums cannot
    // enter this one.
    accumulator.SetStatus(NSpectrum::kIncluded);
    // Without this a band that no operand fills would keep its old value in the result. Title and
    // type survive the emptying.
    accumulator.RemoveAll();
    accumulator.SetStatus(NSpectrum::kExcluded);
    for (const NSpectrum& operand : operands)
        accumulator = add(accumulator, operand);
    accumulator.SetStatus(NSpectrum::kIncluded);
    return accumulator;
}

// The operators are wrapped as functions so that Average can take any of them as its folding step;
// a is the accumulator and b the operand.
NSpectrum Sum(const NSpectrum& a, const NSpectrum& b) { return a + b; }
NSpectrum Difference(const NSpectrum& a, const NSpectrum& b) { return a - b; }
NSpectrum SetMean(const NSpectrum& a, const NSpectrum& b) { return a & b; }

// Works on its own copy, so a spectrum can be built and excluded within an operand list.
NSpectrum Excluded(NSpectrum spectrum)
{
    spectrum.SetStatus(NSpectrum::kExcluded);
    return spectrum;
}

// The deviation is taken over the plain values with n - 1, whichever mean is formed: 50 and 60 lie
// 5 from 55, so it is sqrt((25 + 25) / 1) = 7.07, although the energetic mean is 57.40.
TEST(NSpectrumAveraging, GivesTheThreeMeansWithCountAndSampleDeviation)
{
    const NSpectrum level50 = MakeSpectrum({{20, 50.0}});
    const NSpectrum level60 = MakeSpectrum({{20, 60.0}});
    // Average takes its accumulator by value, so this one can serve three rows without carrying
    // anything from row to row.
    const NSpectrum levelAccumulator;
    // Accumulator and operands all carry the reverberation type here, and the same Sum is then
    // expected to give the arithmetic mean instead of the energetic one.
    const NSpectrum timeAccumulator = MakeSpectrum({}, NSpectrum::kTypeReverberation);
    const NSpectrum time1 = MakeSpectrum({{20, 1.0}}, NSpectrum::kTypeReverberation);
    const NSpectrum time2 = MakeSpectrum({{20, 2.0}}, NSpectrum::kTypeReverberation);
    struct Row {
        const char* pszCase;
        NSpectrum result;
        double dMean;
        double dSD;
    } const rows[] = {
        // 10 lg((10^5 + 10^6) / 2)
        {"energetic levels", Average(levelAccumulator, {level50, level60}, Sum),
         57.40362689494244, 7.0710678118654755},
        // (1.0 + 2.0) / 2
        {"arithmetic times", Average(timeAccumulator, {time1, time2}, Sum), 1.5,
         0.70710678118654757},
        // -10 lg((10^-5 + 10^-6) / 2) with D = 50 and 60
        {"level differences", Average(levelAccumulator, {level50, level60}, Difference),
         52.59637310505756, 7.0710678118654755},
        {"set differences", Average(levelAccumulator, {level50, level60}, SetMean), 55.0,
         7.0710678118654755},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_NEAR(row.dMean, row.result.GetSpecLine(20), kTolerance);
        EXPECT_NEAR(row.dSD, row.result.GetSD(20), kTolerance);
        EXPECT_EQ(2, row.result.GetAvrCnt(20));
        EXPECT_EQ(NSpectrum::kBandValid, row.result.GetMeasStatus(20));
        EXPECT_EQ(1, row.result.GetNumOfFreq());
    }
}

TEST(NSpectrumAveraging, OneRecordGivesItsValueWithDeviationZero)
{
    NSpectrum record;
    // The record brings a count of 12, yet the average must show 1: an operand counts as one
    // contribution whatever its own count.
    record.InsertSpecLine(30, 48.3, 12, 18);
    const NSpectrum average = Average(NSpectrum(), {record}, Sum);
    EXPECT_NEAR(48.3, average.GetSpecLine(30), kTolerance);
    // With a single value n - 1 is zero; the deviation is defined as 0 here and has the text of a
    // number, not the no-data text.
    EXPECT_EQ(0.0, average.GetSD(30));
    EXPECT_EQ(1, average.GetAvrCnt(30));
    EXPECT_EQ("0.00", average.GetSDStr(30, 2));
}

TEST(NSpectrumAveraging, LeavesOutExcludedRecords)
{
    const NSpectrum average =
        Average(NSpectrum(), {MakeSpectrum({{20, 50.0}, {21, 40.0}}),
                              Excluded(MakeSpectrum({{20, 90.0}, {22, 90.0}})),
                              MakeSpectrum({{20, 60.0}})},
                Sum);
    EXPECT_NEAR(57.40362689494244, average.GetSpecLine(20), kTolerance);
    EXPECT_EQ(2, average.GetAvrCnt(20));
    // Compared exactly: a band with one contribution must return that value without rounding left
    // over from a conversion to energy and back.
    EXPECT_EQ(40.0, average.GetSpecLine(21));
    EXPECT_EQ(1, average.GetAvrCnt(21));
    // Only the excluded record has band 22, so the band must not even be created; bands 20 and 21
    // make the count of 2 below.
    EXPECT_EQ(kMissingValue, average.GetSpecLine(22));
    EXPECT_EQ(2, average.GetNumOfFreq());
}

TEST(NSpectrumAveraging, LeavesOutMissingAndInvalidBandsBandByBand)
{
    NSpectrum second = MakeSpectrum({{20, -999.0}, {22, 66.0}});
    // The invalid flag is combined with another one, so the band has to be left out by testing the
    // bit, not by comparing the whole status.
    second.InsertSpecLine(21, 70.0, 1, NSpectrum::kBandInvalid | NSpectrum::kBandManual);
    const NSpectrum average =
        Average(NSpectrum(), {MakeSpectrum({{20, 50.0}, {21, 51.0}, {22, 60.0}}), second}, Sum);

    // Each band has its own count: bands 20 and 21 get a value from the first record only, band 22
    // from both, where 60 and 66 give about 63.96.
    struct Row {
        int nBand;
        double dMean;
        int nCount;
    } const rows[] = {
        {20, 50.0, 1},
        {21, 51.0, 1},
        {22, 10.0 * std::log10((1e6 + std::pow(10.0, 6.6)) / 2.0), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nBand);
        EXPECT_NEAR(row.dMean, average.GetSpecLine(row.nBand), kTolerance);
        EXPECT_EQ(row.nCount, average.GetAvrCnt(row.nBand));
    }
}

TEST(NSpectrumAveraging, ListWithoutRecordsAveragesToAnEmptySpectrum)
{
    // Starts with bands on purpose, so that the test fails if they outlive the emptying.
    NSpectrum summary = MakeSpectrum({{20, 55.0}, {21, 56.0}});
    summary.SetTitle("Average");
    const NSpectrum average = Average(summary, {}, Sum);
    // Equality looks at bands and values only, so the title kept by the accumulator does not
    // disturb it.
    EXPECT_TRUE(average == NSpectrum(0, 0));
    EXPECT_EQ("Average", average.GetTitle());

    const NSpectrum onlyExcluded = Average(summary, {Excluded(MakeSpectrum({{20, 50.0}}))}, Sum);
    EXPECT_EQ(0, onlyExcluded.GetNumOfFreq());
}

TEST(NSpectrumAveraging, ResultKeepsTheTitleTypeAndStatusOfTheAccumulator)
{
    NSpectrum accumulator = MakeSpectrum({}, 7);
    accumulator.SetTitle("Average");
    accumulator.SetStatus(NSpectrum::kExcluded);
    NSpectrum record = MakeSpectrum({{20, 50.0}});
    record.SetTitle("Pos 1");
    // Title, type and status must come from the left operand; swapping the operands would yield
    // "Pos 1".
    const NSpectrum sum = accumulator + record;
    EXPECT_EQ("Average", sum.GetTitle());
    EXPECT_EQ(7, sum.GetType());
    EXPECT_EQ(NSpectrum::kExcluded, sum.GetStatus());
}

TEST(NSpectrumAveraging, FirstContributionReplacesWhatAnAccumulatorBandHeld)
{
    // The engine sums all records of a list into a copy of the finished
    // summary without emptying it: the summary's values must not count.
    NSpectrum summaryCopy = MakeSpectrum({{20, 70.0}, {21, 71.0}});
    // Band 20 drops its 70 and starts at 50 with count 1; the 60 added next makes 57.40 with count
    // 2. Were 70 counted, the count would be 3.
    summaryCopy = summaryCopy + MakeSpectrum({{20, 50.0}});
    summaryCopy = summaryCopy + MakeSpectrum({{20, 60.0}});
    summaryCopy.SetStatus(NSpectrum::kIncluded);
    EXPECT_NEAR(57.40362689494244, summaryCopy.GetSpecLine(20), kTolerance);
    EXPECT_EQ(2, summaryCopy.GetAvrCnt(20));
    // No operand has band 21, so the old value stays. A caller that wants it gone has to empty the
    // accumulator first.
    EXPECT_EQ(71.0, summaryCopy.GetSpecLine(21));
}

TEST(NSpectrumAveraging, StatusZeroEndsTheRunningAverage)
{
    NSpectrum accumulator = Average(NSpectrum(), {MakeSpectrum({{20, 50.0}}),
                                                  MakeSpectrum({{20, 60.0}})}, Sum);
    // Average has closed its result with kIncluded, so the 57.40 counts as an ordinary value and
    // is replaced by 60.
    const NSpectrum next = accumulator + MakeSpectrum({{20, 60.0}});
    EXPECT_EQ(60.0, next.GetSpecLine(20));
    EXPECT_EQ(1, next.GetAvrCnt(20));
}

TEST(NSpectrumAveraging, ACopyOfARunningAverageGoesOnWithSumsOfItsOwn)
{
    NSpectrum original = MakeSpectrum({{20, 50.0}});
    // The plain 50 is replaced by this first contribution, so both copies below are taken from a
    // running average with count 1.
    original = original + MakeSpectrum({{20, 50.0}});
    NSpectrum copy = original;
    NSpectrum assigned;
    assigned = original;
    // Each spectrum now gets a different second value. If the sums were shared, the counts would
    // exceed 2 and the means would mix.
    original = original + MakeSpectrum({{20, 60.0}});
    copy = copy + MakeSpectrum({{20, 50.0}});
    assigned = assigned + MakeSpectrum({{20, 40.0}});
    EXPECT_NEAR(57.40362689494244, original.GetSpecLine(20), kTolerance);  // 50 and 60
    EXPECT_EQ(50.0, copy.GetSpecLine(20));
    EXPECT_NEAR(47.40362689494244, assigned.GetSpecLine(20), kTolerance);  // 50 and 40
    for (const NSpectrum* pSpectrum : {&original, &copy, &assigned})
        EXPECT_EQ(2, pSpectrum->GetAvrCnt(20));
}

TEST(NSpectrumAveraging, AnyOtherWriteEndsTheRunningSumsOfThatBand)
{
    NSpectrum accumulator = MakeSpectrum({{20, 50.0}, {21, 50.0}});
    accumulator = accumulator + MakeSpectrum({{20, 50.0}, {21, 50.0}});
    // Ends the sums of band 21 alone. Band 20 goes on to 50 and 60, while band 21 forgets both the
    // 50 and the 40 and starts again at 60.
    accumulator.InsertData(21, 40.0);
    accumulator = accumulator + MakeSpectrum({{20, 60.0}, {21, 60.0}});
    EXPECT_NEAR(57.40362689494244, accumulator.GetSpecLine(20), kTolerance);
    EXPECT_EQ(60.0, accumulator.GetSpecLine(21));
    EXPECT_EQ(1, accumulator.GetAvrCnt(21));
}

TEST(NSpectrumAveraging, IntensityIsWeightedByAreaWhenAskedTo)
{
    const NSpectrum segment1 = MakeSpectrum({{20, 50.0}});
    const NSpectrum segment2 = MakeSpectrum({{20, 60.0}});
    struct Row {
        const char* pszCase;
        double dArea1;
        double dArea2;
        BOOL bWeighted;
        double dMean;
    } const rows[] = {
        // 10 lg((1 * 10^5 + 3 * 10^6) / 4)
        {"weighted", 1.0, 3.0, TRUE, 58.8930170250631},
        {"not weighted", 1.0, 3.0, FALSE, 57.40362689494244},
        {"an area missing", -999.0, 3.0, TRUE, 57.40362689494244},
        {"an area not entered", 0.0005, 3.0, TRUE, 57.40362689494244},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        NSpectrum accumulator;
        accumulator.SetStatus(NSpectrum::kExcluded);
        // The first argument is the area averaged so far. It is missing before the first segment,
        // which must not turn the weighting off: the weighted row still expects 58.89.
        accumulator = accumulator.AverageIntensity(-999.0, segment1, row.dArea1, row.bWeighted);
        accumulator = accumulator.AverageIntensity(row.dArea1, segment2, row.dArea2, row.bWeighted);
        accumulator.SetStatus(NSpectrum::kIncluded);
        EXPECT_NEAR(row.dMean, accumulator.GetSpecLine(20), kTolerance);
        // The count is the number of segments, not the area, also when weighted.
        EXPECT_EQ(2, accumulator.GetAvrCnt(20));
    }
}

TEST(NSpectrumAveraging, IntensityLeavesOutExcludedSegments)
{
    NSpectrum accumulator;
    accumulator = accumulator.AverageIntensity(-999.0, MakeSpectrum({{20, 50.0}}), 1.0, TRUE);
    // At area 5 a level of 90 would dominate the mean, so any contribution from this segment would
    // show at once.
    accumulator = accumulator.AverageIntensity(1.0, Excluded(MakeSpectrum({{20, 90.0}})), 5.0, TRUE);
    EXPECT_EQ(50.0, accumulator.GetSpecLine(20));
    EXPECT_EQ(1, accumulator.GetAvrCnt(20));
}

TEST(NSpectrumAveraging, AveragesVeryHighLevelsWithoutOverflow)
{
    // 10^400 does not fit a double, so the levels cannot simply be turned into energies; relative
    // to 4000 the mean is the familiar 7.40 higher.
    const NSpectrum average = Average(NSpectrum(), {MakeSpectrum({{20, 4000.0}}),
                                                    MakeSpectrum({{20, 4010.0}})}, Sum);
    EXPECT_NEAR(4007.40362689494244, average.GetSpecLine(20), 1e-8);
}

TEST(NSpectrumAveraging, ManyEqualRecordsAverageToTheirValue)
{
    std::vector<NSpectrum> records(200, MakeSpectrum({{20, 63.7}, {21, 1.0}}));
    const NSpectrum average = Average(NSpectrum(), records, Sum);
    EXPECT_NEAR(63.7, average.GetSpecLine(20), kTolerance);
    // Rounding in the sums can push a variance that should be zero slightly below it; the NaN of
    // its root would fail this check too.
    EXPECT_NEAR(0.0, average.GetSD(20), kTolerance);
    EXPECT_EQ(200, average.GetAvrCnt(20));
}

TEST(NSpectrumAveraging, SetDifferencesSkipEmptySets)
{
    NSpectrum d;
    d = d & MakeSpectrum({{20, 40.0}});
    // The empty set must not count: the mean of 40 and 46 is 43 with count 2, where a third set
    // would lower it.
    d = d & NSpectrum(0, 0);
    d = d & MakeSpectrum({{20, 46.0}, {21, 30.0}});
    EXPECT_EQ(43.0, d.GetSpecLine(20));
    EXPECT_EQ(2, d.GetAvrCnt(20));
    EXPECT_EQ(30.0, d.GetSpecLine(21));
    EXPECT_EQ(1, d.GetAvrCnt(21));
}

} // namespace
