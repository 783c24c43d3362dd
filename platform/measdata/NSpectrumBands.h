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

#include <memory>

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

    NSpectrumBands() = default;
    NSpectrumBands(const NSpectrumBands& other);
    NSpectrumBands(NSpectrumBands&& other) noexcept;
    NSpectrumBands& operator=(NSpectrumBands other) noexcept;
    ~NSpectrumBands() = default;

    const CBand& operator[](int nBand) const
    {
        const unsigned nIndex = static_cast<unsigned>(nBand - m_nFirst);
        return nIndex < m_nCount ? m_pBands[nIndex] : s_unwritten;
    }
    // The bands stored, from GetFirstStored up to before GetEndStored: no
    // band outside them is written.
    int GetFirstStored() const { return m_nFirst; }
    int GetEndStored() const { return m_nFirst + m_nCount; }
    // Bands the storage has room for: no fewer than those stored.
    int GetRoom() const { return m_nRoom; }
    // The band to write to, the bands stored growing to take it in.
    CBand& Write(int nBand);
    // The nCount bands from band nFirst on, in room for them alone.
    void Assign(int nFirst, const CBand* pBands, int nCount);
    // Every band back to its defaults, the room kept.
    void Clear();

private:
    static const CBand s_unwritten;

    bool HasRoomFor(int nBand) const;
    void MoveTo(int nFirst, int nRoom);

    // A project holds many spectra: the bands are held by a pointer and three
    // byte counts (16 bytes), not a vector and its first band's number (32).
    std::unique_ptr<CBand[]> m_pBands;  // bands m_nFirst, m_nFirst + 1, ...
    BYTE m_nFirst = 0;
    BYTE m_nCount = 0;  // bands stored
    BYTE m_nRoom = 0;   // bands m_pBands has room for
};
