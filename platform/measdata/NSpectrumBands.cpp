#include "NSpectrumBands.h"

#include <algorithm>
#include <utility>

const NSpectrumBands::CBand NSpectrumBands::s_unwritten;

// A copy takes only the bands stored.
NSpectrumBands::NSpectrumBands(const NSpectrumBands& other)
    : m_pBands(other.m_nCount > 0 ? std::make_unique<CBand[]>(other.m_nCount) : nullptr),
      m_nFirst(other.m_nFirst),
      m_nCount(other.m_nCount),
      m_nRoom(other.m_nCount)
{
    std::copy(other.m_pBands.get(), other.m_pBands.get() + m_nCount, m_pBands.get());
}

NSpectrumBands::NSpectrumBands(NSpectrumBands&& other) noexcept
    : m_pBands(std::move(other.m_pBands)),
      m_nFirst(std::exchange(other.m_nFirst, 0)),
      m_nCount(std::exchange(other.m_nCount, 0)),
      m_nRoom(std::exchange(other.m_nRoom, 0))
{
}

NSpectrumBands& NSpectrumBands::operator=(NSpectrumBands other) noexcept
{
    std::swap(m_pBands, other.m_pBands);
    std::swap(m_nFirst, other.m_nFirst);
    std::swap(m_nCount, other.m_nCount);
    std::swap(m_nRoom, other.m_nRoom);
    return *this;
}

NSpectrumBands::CBand& NSpectrumBands::Write(int nBand)
{
    if (m_nCount == 0 && !HasRoomFor(nBand)) {
        // Bands are mostly written in ascending order: room for the rest
        // at once.
        MoveTo(nBand, kBandCount - nBand);
    } else if (nBand < m_nFirst) {
        MoveTo(nBand, m_nFirst + m_nCount - nBand);
    } else if (nBand - m_nFirst >= m_nRoom) {
        MoveTo(m_nFirst, nBand - m_nFirst + 1);
    }
    const int nIndex = nBand - m_nFirst;
    m_nCount = static_cast<BYTE>(std::max<int>(m_nCount, nIndex + 1));
    return m_pBands[nIndex];
}

// A spectrum read from a file gets no more bands than the file gives it:
// room for the bands above them would stay unused for good.
void NSpectrumBands::Assign(int nFirst, const CBand* pBands, int nCount)
{
    m_pBands = nCount > 0 ? std::make_unique<CBand[]>(static_cast<size_t>(nCount)) : nullptr;
    std::copy(pBands, pBands + nCount, m_pBands.get());
    m_nFirst = static_cast<BYTE>(nCount > 0 ? nFirst : 0);
    m_nCount = m_nRoom = static_cast<BYTE>(nCount);
}

// The room stays for the bands written next: an average written anew over
// the summary read from the file takes the same bands, and room freed and
// made again at each recalculation left the heap of an open with a hole a
// summary record.
void NSpectrumBands::Clear()
{
    std::fill(m_pBands.get(), m_pBands.get() + m_nRoom, CBand());
    m_nCount = 0;
}

// Whether the room holds band nBand, from the first band it was made for.
bool NSpectrumBands::HasRoomFor(int nBand) const
{
    return nBand >= m_nFirst && nBand - m_nFirst < m_nRoom;
}

// The stored bands into new room for nRoom bands from band nFirst; the bands
// between stay unwritten.
void NSpectrumBands::MoveTo(int nFirst, int nRoom)
{
    auto pBands = std::make_unique<CBand[]>(static_cast<size_t>(nRoom));
    std::copy(m_pBands.get(), m_pBands.get() + m_nCount, pBands.get() + (m_nFirst - nFirst));
    m_pBands = std::move(pBands);
    m_nCount = static_cast<BYTE>(m_nCount == 0 ? 0 : m_nCount + (m_nFirst - nFirst));
    m_nFirst = static_cast<BYTE>(nFirst);
    m_nRoom = static_cast<BYTE>(nRoom);
}
