#pragma once
// Classes in this file: NSpectrumAverage, the average of a list of spectra
// formed band by band in one pass. The records' values are summed as they
// come and each band's mean, count and deviation written once at the end,
// with the same sums in the same order as a chain of running averages
// (a = a + record), which computes every band's mean anew at each record.

#include "BandAccumulator.h"
#include "NSpectrum.h"

#include <array>

class NSpectrumAverage {
public:
    explicit NSpectrumAverage(CBandAccumulator::Mean eMean);

    // The weight of an intensity segment of the given area: a project value
    // below 0.001 (or missing) counts as not entered, weight 0.
    static double AreaWeight(double dArea);

    // An excluded record, and a record's missing and invalid bands, take no
    // part. dWeight as for CBandAccumulator::Add.
    void Add(const NSpectrum& record, double dWeight);
    // Writes each band some record took part in, marked valid; the other
    // bands of the spectrum are left as they are.
    void WriteInto(NSpectrum& spectrum) const;

private:
    CBandAccumulator::Mean m_eMean;
    std::array<CBandAccumulator, kBandCount> m_aAccumulators;
};
