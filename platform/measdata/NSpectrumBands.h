#pragma once
// Classes in this file: NSpectrumBands, the 44 bands of a spectrum (value,
// status byte, count of averages, standard deviation), stored from the
// lowest band written to the highest. Most spectra of a project never get a
// band (the correction and signal-to-noise spectra of a record, the summary
// records of the tables a method does not use, most of a calculation
// object's result spectra) and cost no band storage; a measured one holds
// the 16 to 21 bands of its range, not all 44. An unwritten band reads as
// its defaults.

#include "MeasValue.h"

#include "afx.h"

#include <vector>

constexpr int kBandCount = 44;

class NSpectrumBands {
public:
    struct CBand {
        double m_dValue = kMissingValue;
        double m_dSD = 0.0;
        int m_nAvrCnt = 0;
        BYTE m_nStatus = 0;
        bool m_bWritten = false;
    };

    const CBand& operator[](int nBand) const
    {
        const size_t nIndex = static_cast<size_t>(nBand - m_nFirst);
        return nIndex < m_aBands.size() ? m_aBands[nIndex] : s_unwritten;
    }
    // The band to write to, the bands stored growing to take it in.
    CBand& Write(int nBand);
    // Every band back to its defaults.
    void Clear();

private:
    static const CBand s_unwritten;

    std::vector<CBand> m_aBands;  // bands m_nFirst, m_nFirst + 1, ...
    int m_nFirst = 0;
};
