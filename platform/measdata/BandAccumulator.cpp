#include "BandAccumulator.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// std::pow(10.0, dExponent), each power kept once computed. A recalculation
// averages the same levels against the same references as the one before
// (a typed value changes one of them), and the powers are most of an
// average's work: std::pow took some 0.2 ms of a typed value's commit under
// Wine, the table's 50 measurements of 36 bands. A power is found again by
// the exponent's bits, so it is the very value std::pow gave; one that
// shares a slot with another is computed anew. Slots start at the exponent
// +0.0, whose power is 1.
double PowerOfTen(double dExponent)
{
    struct SSlot {
        std::uint64_t nExponentBits;
        double dPower;
    };
    constexpr std::size_t kSlots = 4096;
    thread_local SSlot s_aSlots[kSlots] = {};
    thread_local bool s_bStarted = false;
    if (!s_bStarted) {
        for (SSlot& slot : s_aSlots)
            slot.dPower = 1.0;
        s_bStarted = true;
    }
    std::uint64_t nBits = 0;
    std::memcpy(&nBits, &dExponent, sizeof nBits);
    SSlot& slot = s_aSlots[(nBits ^ (nBits >> 21) ^ (nBits >> 42)) % kSlots];
    if (slot.nExponentBits != nBits) {
        slot.nExponentBits = nBits;
        slot.dPower = std::pow(10.0, dExponent);
    }
    return slot.dPower;
}

} // namespace

// The area-weighted mean falls back on the plain power sum when a record has
// no area, so it keeps both.
CBandAccumulator::CBandAccumulator(Mean eMean)
    : m_bKeepsPower(eMean == kEnergetic || eMean == kAreaWeighted),
      m_bKeepsWeightedPower(eMean == kAreaWeighted),
      m_bKeepsInversePower(eMean == kLevelDifference)
{
}

void CBandAccumulator::Add(double dValue, double dWeight)
{
    ++m_nCount;
    // Welford's update of mean and squared deviations: exact for many records,
    // where sum(x^2) - (sum x)^2 / n would cancel.
    const double dDelta = dValue - m_dMean;
    m_dMean += dDelta / m_nCount;
    m_dSquares += dDelta * (dValue - m_dMean);

    if (m_bKeepsPower)
        m_Power.Add(dValue, 1.0);
    if (m_bKeepsInversePower)
        m_InversePower.Add(-dValue, 1.0);
    if (dWeight <= 0.0)
        m_bAllWeighted = false;
    else if (m_bKeepsWeightedPower)
        m_WeightedPower.Add(dValue, dWeight);
}

double CBandAccumulator::GetMean(Mean eMean) const
{
    switch (eMean) {
    case kArithmetic:
        return m_dMean;
    case kLevelDifference:
        assert(m_bKeepsInversePower);
        return -m_InversePower.GetMeanLevel();
    case kAreaWeighted:
        assert(m_bKeepsWeightedPower);
        // One record without an area leaves the weights unknown: equal weights.
        return m_bAllWeighted ? m_WeightedPower.GetMeanLevel() : m_Power.GetMeanLevel();
    case kEnergetic:
        break;
    }
    assert(m_bKeepsPower);
    return m_Power.GetMeanLevel();
}

// Sample standard deviation of the values themselves (dB or s), n - 1 in the
// denominator; 0 for a single value.
double CBandAccumulator::GetSampleSD() const
{
    if (m_nCount < 2)
        return 0.0;
    return std::sqrt(m_dSquares / (m_nCount - 1));
}

void CBandAccumulator::CPowerSum::Add(double dLevel, double dWeight)
{
    if (m_dWeight <= 0.0) {
        m_dReference = dLevel;
        m_dSum = dWeight;
    } else if (dLevel > m_dReference) {
        m_dSum = m_dSum * PowerOfTen((m_dReference - dLevel) / 10.0) + dWeight;
        m_dReference = dLevel;
    } else {
        m_dSum += dWeight * PowerOfTen((dLevel - m_dReference) / 10.0);
    }
    m_dWeight += dWeight;
}

// level = 10 lg(sum w 10^(x/10) / sum w), computed relative to the reference.
double CBandAccumulator::CPowerSum::GetMeanLevel() const
{
    return m_dReference + 10.0 * std::log10(m_dSum / m_dWeight);
}
