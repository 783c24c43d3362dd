// Averaging a table of 200 measurements of 44 bands: each record's level with
// its correction added, summed into an emptied accumulator, then rounded.
// Levels average energetically, reverberation times arithmetically. The
// document averages a list in one pass (NSpectrumAverage); the running
// average (a = a + record), which forms every band's mean at each record,
// is timed beside it.
#include "platform/measdata/NSpectrum.h"
#include "platform/measdata/NSpectrumAverage.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const int kRecordCount = 200;

struct CRecord {
    NSpectrum m_Level;
    NSpectrum m_Correction;
};

// Reverberation times run from 0.5 to 1.3 in 17 steps and are equal in all bands of a record.
// Levels run from 40 to 69 and change with record and band: record 3, band 12 gives 40 + 33 % 30 =
// 43. The values are fixed by the index, so each run averages the same data.
std::vector<CRecord> MakeRecords(int nType)
{
    std::vector<CRecord> records(kRecordCount);
    for (int i = 0; i < kRecordCount; ++i) {
        records[i].m_Level.SetType(nType);
        for (int nBand = 0; nBand < kBandCount; ++nBand) {
            const double dValue = nType == NSpectrum::kTypeReverberation ? 0.5 + (i % 17) * 0.05
                                                                         : 40.0 + (i * 7 + nBand) % 30;
            records[i].m_Level.InsertSpecLine(nBand, dValue, 1, NSpectrum::kBandValid);
            records[i].m_Correction.InsertData(nBand, -0.5);
        }
    }
    return records;
}

// Both averages start from this same state, so the times compare the averaging and not the setup.
NSpectrum EmptiedSummary(int nType)
{
    NSpectrum summary;
    summary.SetType(nType);
    summary.SetStatus(NSpectrum::kIncluded);
    summary.RemoveAll();
    return summary;
}

NSpectrum RunningAverage(int nType, const std::vector<CRecord>& records)
{
    NSpectrum accumulator = EmptiedSummary(nType);
    // The accumulator is excluded while the records are added, and is set to included again before
    // it is returned.
    accumulator.SetStatus(NSpectrum::kExcluded);
    for (const CRecord& record : records)
        accumulator = accumulator + record.m_Level.AddCorrection(record.m_Correction);
    accumulator.SetStatus(NSpectrum::kIncluded);
    return accumulator;
}

// The records gather in the average object, and the summary is filled once, so WriteInto has to
// follow the last Add. The kind of mean is taken from the summary, which needs its type before the
// average is made.
NSpectrum OnePassAverage(int nType, const std::vector<CRecord>& records)
{
    NSpectrum summary = EmptiedSummary(nType);
    NSpectrumAverage average(summary.GetTypeMean());
    for (const CRecord& record : records)
        average.Add(record.m_Level.AddCorrection(record.m_Correction), 0.0);
    average.WriteInto(summary);
    return summary;
}

// The averaging function is a template argument, so each one gets its own loop with a direct call
// instead of a call through a run-time pointer. The records are made before the loop and stay out
// of the time.
template <NSpectrum (*Average)(int, const std::vector<CRecord>&)>
void AverageRecords(benchmark::State& state, int nType)
{
    const std::vector<CRecord> records = MakeRecords(nType);
    for (auto _ : state) {
        NSpectrum summary = Average(nType, records);
        // The rounding lies inside the loop and is timed with the average.
        summary.Round(nType == NSpectrum::kTypeReverberation ? 2 : 1);
        benchmark::DoNotOptimize(summary.GetSpecLine(30));
    }
    // Each iteration counts 200 records, so the rate is records per second.
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}

void BM_AverageLevels(benchmark::State& state)
{
    AverageRecords<OnePassAverage>(state, NSpectrum::kTypeLevel);
}

void BM_AverageReverberationTimes(benchmark::State& state)
{
    AverageRecords<OnePassAverage>(state, NSpectrum::kTypeReverberation);
}

// Averages the same records as BM_AverageLevels, so the two differ only in the averaging function.
void BM_RunningAverageOfLevels(benchmark::State& state)
{
    AverageRecords<RunningAverage>(state, NSpectrum::kTypeLevel);
}

void BM_RunningAverageOfReverberationTimes(benchmark::State& state)
{
    AverageRecords<RunningAverage>(state, NSpectrum::kTypeReverberation);
}

} // namespace

BENCHMARK(BM_AverageLevels);
BENCHMARK(BM_AverageReverberationTimes);
BENCHMARK(BM_RunningAverageOfLevels);
BENCHMARK(BM_RunningAverageOfReverberationTimes);
