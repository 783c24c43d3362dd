/*
 * Add feeds contributing bands into per-band accumulators, and WriteInto, which leaves them
 * unchanged, turns them into means.
 */
#include "NSpectrumAverage.h"

NSpectrumAverage::NSpectrumAverage(CBandAccumulator::Mean eMean)
    : m_eMean(eMean)
{
    m_aAccumulators.fill(CBandAccumulator(eMean));
}

double NSpectrumAverage::AreaWeight(double dArea)
{
    return (!IsMissingValue(dArea) && dArea >= 0.001) ? dArea : 0.0;
}

void NSpectrumAverage::Add(const NSpectrum& record, double dWeight)
{
    record.ForEachContributingBand(
        [&](int nBand, double dValue) { m_aAccumulators[nBand].Add(dValue, dWeight); });
}

void NSpectrumAverage::WriteInto(NSpectrum& spectrum) const
{
    for (int nBand = 0; nBand < kBandCount; ++nBand) {
        const CBandAccumulator& accumulator = m_aAccumulators[nBand];
        // An empty accumulator is skipped before BandForWrite, which would create the band as
        // missing and end its running sums.
        if (!accumulator.IsEmpty())
            NSpectrum::StoreMean(spectrum.BandForWrite(nBand), accumulator, m_eMean);
    }
}
