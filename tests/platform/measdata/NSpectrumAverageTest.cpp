// Behaviours of NSpectrumAverage: the one-pass average of a list gives, bit
// for bit, what a chain of running averages (a = a + record) gives, for every
// mean, over records with excluded members, missing, invalid and absent
// bands, weights missing or too small, and lists of one record or none; and
// an average formed again after many others gives the same bits as one
// formed first.

#include "platform/measdata/NSpectrumAverage.h"
#include "platform/measdata/SpectrumBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using measdata_test::MakeSpectrum;

// The tables below fill this by position, spectrum first and area second.
struct Record {
    NSpectrum spectrum;
    double dArea;
};

// A small generator of its own, so that the records are the same on every
// platform and run.
class RecordMaker {
public:
    // The seed alone fixes the sequence, so two makers with equal seeds give equal records.
    explicit RecordMaker(std::uint32_t nSeed) : m_nState(nSeed) {}

    // Bands 8 to 43, some missing, invalid or not written at all; levels from
    // 20 to 110 dB with odd decimals, or reverberation times of 0.2 to 4 s.
    Record Make(int nType)
    {
        NSpectrum spectrum;
        spectrum.SetType(nType);
        for (int nBand = 8; nBand < kBandCount; ++nBand) {
            // Of the 20 kinds, 0 leaves the band out, 1 stores a missing value and 2 an invalid
            // band. Of the other 17, the six divisible by 3 are marked manual. An absent band uses
            // up one number and any other band two, so a change here shifts whatever is drawn
            // afterwards.
            const std::uint32_t nKind = Next() % 20;
            if (nKind == 0)
                continue;
            // The largest remainders give 0.2 + 3.7999 = 3.9999 s and 20 + 89.9999 = 109.9999 dB.
            // The 24 bits that Next returns are ample for both divisors.
            const double dValue = nType == NSpectrum::kTypeReverberation
                                      ? 0.2 + (Next() % 38000) / 10000.0
                                      : 20.0 + (Next() % 900000) / 10000.0;
            if (nKind == 1)
                spectrum.InsertData(nBand, kMissingValue);
            else if (nKind == 2)
                spectrum.InsertSpecLine(nBand, dValue, 1, NSpectrum::kBandInvalid);
            else
                spectrum.InsertSpecLine(nBand, dValue, 1, static_cast<BYTE>(nKind % 3 == 0 ? NSpectrum::kBandManual : 0));
        }
        if (Next() % 7 == 0)
            spectrum.SetStatus(NSpectrum::kExcluded);
        const std::uint32_t nAreaKind = Next() % 8;
        // One area in eight is missing and one is 0.0005, too small to count as entered; the
        // others run from 0.5 to 20.49.
        const double dArea = nAreaKind == 0 ? kMissingValue : nAreaKind == 1 ? 0.0005 : 0.5 + (Next() % 2000) / 100.0;
        return {spectrum, dArea};
    }

private:
    std::uint32_t Next()
    {
        // Unsigned arithmetic wraps at 32 bits by definition, which makes the sequence the same
        // everywhere. The low eight bits are dropped because they repeat in short cycles; the
        // lowest merely alternates.
        m_nState = m_nState * 1664525u + 1013904223u;
        return m_nState >> 8;
    }

    std::uint32_t m_nState;
};

// Pairs a mean of the one-pass average with the running step that must give the same result.
struct Averaging {
    const char* pszName;
    int nType;
    CBandAccumulator::Mean eMean;
    bool bWeighted;
    // The step returns a new sum and leaves the old one alone, so the caller has to assign the
    // result.
    std::function<NSpectrum(const NSpectrum& sum, const Record& record)> runningStep;
};

// The operator + serves two rows: the spectrum type decides whether it averages energetically or
// arithmetically, so nType and eMean have to match. Three of the tests run through this table, and
// a row added here is covered by them.
const Averaging kAveragings[] = {
    {"levels, energetic", NSpectrum::kTypeLevel, CBandAccumulator::kEnergetic, false,
     [](const NSpectrum& sum, const Record& record) { return sum + record.spectrum; }},
    {"reverberation times, arithmetic", NSpectrum::kTypeReverberation, CBandAccumulator::kArithmetic, false,
     [](const NSpectrum& sum, const Record& record) { return sum + record.spectrum; }},
    {"level differences", NSpectrum::kTypeLevel, CBandAccumulator::kLevelDifference, false,
     [](const NSpectrum& sum, const Record& record) { return sum - record.spectrum; }},
    {"set differences, arithmetic", NSpectrum::kTypeLevel, CBandAccumulator::kArithmetic, false,
     [](const NSpectrum& sum, const Record& record) { return sum & record.spectrum; }},
    {"intensity, area-weighted", NSpectrum::kTypeLevel, CBandAccumulator::kAreaWeighted, true,
     [](const NSpectrum& sum, const Record& record) {
         return sum.AverageIntensity(kMissingValue, record.spectrum, record.dArea, TRUE);
     }},
    {"intensity, plain", NSpectrum::kTypeLevel, CBandAccumulator::kEnergetic, false,
     [](const NSpectrum& sum, const Record& record) {
         return sum.AverageIntensity(kMissingValue, record.spectrum, record.dArea, FALSE);
     }},
};

// A summary as the document holds it before it is averaged anew: bands of
// an earlier average, which neither way may count.
NSpectrum EarlierSummary(int nType)
{
    // Band 43 is the highest band; left over, it would also show up in the upper band limit that
    // ExpectSameBandForBand compares.
    NSpectrum summary = MakeSpectrum({{20, 70.0}, {21, 71.0}, {43, 12.5}}, nType);
    summary.SetTitle("Average");
    return summary;
}

NSpectrum RunningAverage(const Averaging& averaging, const std::vector<Record>& records)
{
    NSpectrum sum = EarlierSummary(averaging.nType);
    sum.SetStatus(NSpectrum::kIncluded);
    sum.RemoveAll();
    // The sum is marked excluded while the chain runs and included again after it. With an empty
    // list no step runs, so without the last call the status would differ from that of the
    // one-pass result.
    sum.SetStatus(NSpectrum::kExcluded);
    // The sum is the left operand and the records follow in list order; both matter, since
    // differences are not symmetric and floating-point sums depend on their order.
    for (const Record& record : records)
        sum = averaging.runningStep(sum, record);
    sum.SetStatus(NSpectrum::kIncluded);
    return sum;
}

NSpectrum OnePassAverage(const Averaging& averaging, const std::vector<Record>& records)
{
    NSpectrum summary = EarlierSummary(averaging.nType);
    summary.SetStatus(NSpectrum::kIncluded);
    // WriteInto leaves bands alone in which no record took part, so the earlier bands have to be
    // removed first or they would pass for results.
    summary.RemoveAll();
    NSpectrumAverage average(averaging.eMean);
    // Records go in by list order, as in the running chain, since another order could change the
    // last bits. Means without weights get 0.0 as a placeholder.
    for (const Record& record : records)
        average.Add(record.spectrum, averaging.bWeighted ? NSpectrumAverage::AreaWeight(record.dArea) : 0.0);
    average.WriteInto(summary);
    return summary;
}

bool SameBits(double a, double b)
{
    // Comparing bytes tells 0.0 from -0.0, which == would take as equal, and accepts two NaNs with
    // the same bits, which == would refuse.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameBandForBand(const NSpectrum& expected, const NSpectrum& actual)
{
    EXPECT_TRUE(expected == actual);
    EXPECT_EQ(expected.GetLowerFreq(), actual.GetLowerFreq());
    EXPECT_EQ(expected.GetUpperFreq(), actual.GetUpperFreq());
    EXPECT_EQ(expected.GetNumOfFreq(), actual.GetNumOfFreq());
    EXPECT_EQ(expected.GetTitle(), actual.GetTitle());
    EXPECT_EQ(expected.GetType(), actual.GetType());
    EXPECT_EQ(expected.GetStatus(), actual.GetStatus());
    // Goes over bands that neither spectrum holds as well, so what the getters return for absent
    // bands must agree too. The checks do not stop at the first difference, which lets one run
    // show all differing bands.
    for (int nBand = 0; nBand < kBandCount; ++nBand) {
        SCOPED_TRACE("band " + std::to_string(nBand));
        EXPECT_TRUE(SameBits(expected.GetSpecLine(nBand), actual.GetSpecLine(nBand)))
            << expected.GetSpecLine(nBand) << " against " << actual.GetSpecLine(nBand);
        EXPECT_TRUE(SameBits(expected.GetSD(nBand), actual.GetSD(nBand)))
            << expected.GetSD(nBand) << " against " << actual.GetSD(nBand);
        EXPECT_EQ(expected.GetAvrCnt(nBand), actual.GetAvrCnt(nBand));
        EXPECT_EQ(expected.GetMeasStatus(nBand), actual.GetMeasStatus(nBand));
    }
}

TEST(NSpectrumAverage, GivesWhatTheRunningAverageGivesBitForBit)
{
    const int kListLengths[] = {0, 1, 2, 7, 50, 200};
    for (const Averaging& averaging : kAveragings) {
        for (int nLength : kListLengths) {
            for (std::uint32_t nSeed = 1; nSeed <= 4; ++nSeed) {
                SCOPED_TRACE(std::string(averaging.pszName) + ", " + std::to_string(nLength) + " records, seed " +
                             std::to_string(nSeed));
                // The lengths stay below 7919, so no two pairs of seed and length share a start
                // value: seed 1 with 7 records starts at 7926, seed 2 with none at 15838. The
                // averaging is not part of it, so the rows for levels see the same records.
                RecordMaker maker(nSeed * 7919u + static_cast<std::uint32_t>(nLength));
                std::vector<Record> records;
                for (int i = 0; i < nLength; ++i)
                    records.push_back(maker.Make(averaging.nType));
                ExpectSameBandForBand(RunningAverage(averaging, records), OnePassAverage(averaging, records));
            }
        }
    }
}

TEST(NSpectrumAverage, ListsOfSpecialRecordsGiveWhatTheRunningAverageGives)
{
    NSpectrum invalidOnly;
    invalidOnly.InsertSpecLine(20, 50.0, 1, NSpectrum::kBandInvalid);
    NSpectrum excluded = MakeSpectrum({{20, 90.0}, {22, 90.0}});
    excluded.SetStatus(NSpectrum::kExcluded);
    // At 4000 dB the power 10^(4000/10) = 10^400 is far beyond the range of a double, so these
    // levels test the averages where plain powers would overflow. In band 21 the partner's -999.0
    // counts as missing, which leaves -35.0 alone there.
    const NSpectrum high = MakeSpectrum({{20, 4000.0}, {21, -35.0}});
    const NSpectrum low = MakeSpectrum({{20, 4010.0}, {21, -999.0}});
    struct Row {
        const char* pszCase;
        std::vector<Record> records;
    } const rows[] = {
        {"one record", {{MakeSpectrum({{30, 48.3}}), 2.0}}},
        {"only excluded records", {{excluded, 1.0}, {excluded, 2.0}}},
        {"only invalid and missing bands", {{invalidOnly, 1.0}, {MakeSpectrum({{20, kMissingValue}}), 1.0}}},
        {"an empty spectrum among others", {{MakeSpectrum({{20, 50.0}}), 1.0}, {NSpectrum(0, 0), 3.0}, {high, 2.0}}},
        {"very high levels", {{high, 1.0}, {low, 3.0}}},
        {"one area missing", {{high, kMissingValue}, {low, 3.0}}},
        {"one area not entered", {{high, 0.0005}, {low, 3.0}}},
    };
    for (const Averaging& averaging : kAveragings) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(averaging.pszName) + ", " + row.pszCase);
            // The expected side is the running average itself and not a fixed number, so this test
            // shows that both ways agree, not which value is right.
            ExpectSameBandForBand(RunningAverage(averaging, row.records), OnePassAverage(averaging, row.records));
        }
    }
}

TEST(NSpectrumAverage, WritesOnlyTheBandsSomeRecordTookPartIn)
{
    // Band 10 occurs in no record and must be kept, while the old 40.0 in band 20 must be replaced
    // and not averaged in.
    NSpectrum spectrum = MakeSpectrum({{10, 33.0}, {20, 40.0}});
    NSpectrumAverage average(CBandAccumulator::kEnergetic);
    average.Add(MakeSpectrum({{20, 50.0}, {21, 60.0}}), 0.0);
    average.Add(MakeSpectrum({{20, 60.0}}), 0.0);
    average.WriteInto(spectrum);

    EXPECT_EQ(33.0, spectrum.GetSpecLine(10));
    EXPECT_EQ(0, spectrum.GetMeasStatus(10));
    // 50 and 60 dB are powers of 10^5 and 10^6; their mean is 550000, and 10 * log10(550000) =
    // 57.4036.
    EXPECT_NEAR(57.40362689494244, spectrum.GetSpecLine(20), 1e-9);
    // The deviation is taken from the levels, not the powers, and divides by n - 1: 50 and 60 lie
    // 5 either side of 55, so it is sqrt((25 + 25) / 1) = 7.0711.
    EXPECT_NEAR(7.0710678118654755, spectrum.GetSD(20), 1e-9);
    EXPECT_EQ(2, spectrum.GetAvrCnt(20));
    EXPECT_EQ(NSpectrum::kBandValid, spectrum.GetMeasStatus(20));
    // Compared exactly: a band with a single contribution must return its level without rounding
    // from the way through powers.
    EXPECT_EQ(60.0, spectrum.GetSpecLine(21));
    EXPECT_EQ(1, spectrum.GetAvrCnt(21));
    EXPECT_EQ(3, spectrum.GetNumOfFreq());
}

// The powers a thread computed are kept for its next averages: a list
// averaged after some ten thousand other levels (whose powers take the
// places of the list's) gives, bit for bit, what a thread that averaged
// nothing before gives, for every mean.
TEST(NSpectrumAverage, GivesTheSameBitsAfterManyOtherAverages)
{
    for (const Averaging& averaging : kAveragings) {
        SCOPED_TRACE(averaging.pszName);
        RecordMaker maker(4241u);
        std::vector<Record> records;
        for (int i = 0; i < 50; ++i)
            records.push_back(maker.Make(averaging.nType));
        NSpectrum first;
        // A new thread for each mean starts without kept powers. Joining at once ends it before
        // first is read and before the captured locals can go away.
        std::thread([&] { first = OnePassAverage(averaging, records); }).join();

        // This thread may already hold powers from the means before, so the comparison also covers
        // a start that is not fresh.
        ExpectSameBandForBand(first, OnePassAverage(averaging, records));
        RecordMaker otherMaker(17u);
        std::vector<Record> others;
        for (int i = 0; i < 300; ++i)
            others.push_back(otherMaker.Make(averaging.nType));
        // The result is dropped on purpose; the call is there only to displace the powers kept for
        // the list, so the next average has to compute them again.
        OnePassAverage(averaging, others);
        ExpectSameBandForBand(first, OnePassAverage(averaging, records));
    }
}

} // namespace
