#pragma once
// Classes in this file: NBandSums, the running sums of each band of a
// spectrum while it accumulates an average (a = a + record), copied with the
// spectrum; a spectrum that accumulates nothing holds none, and the sums of
// one that ended its accumulation are freed.

#include "BandAccumulator.h"
#include "NSpectrumBands.h"

#include <array>
#include <memory>

class NBandSums {
public:
    NBandSums() = default;
    NBandSums(const NBandSums& other);
    NBandSums(NBandSums&& other) noexcept = default;
    NBandSums& operator=(const NBandSums& other);
    NBandSums& operator=(NBandSums&& other) noexcept = default;
    ~NBandSums() = default;

    bool IsRunning() const { return m_pSums != nullptr; }
    // The band's sums, every band's started empty when none ran.
    CBandAccumulator& Band(int nBand);
    // The band's sums back to empty, when sums run.
    void RestartBand(int nBand);
    // No sums any more.
    void End() { m_pSums.reset(); }

private:
    using CSums = std::array<CBandAccumulator, kBandCount>;

    std::unique_ptr<CSums> m_pSums;
};
