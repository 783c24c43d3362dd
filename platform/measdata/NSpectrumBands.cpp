#include "NSpectrumBands.h"

const NSpectrumBands::CBand NSpectrumBands::s_unwritten;

NSpectrumBands::CBand& NSpectrumBands::Write(int nBand)
{
    if (m_aBands.empty()) {
        // Bands are mostly written in ascending order: room for the rest
        // at once. A copy takes only the bands stored.
        m_aBands.reserve(static_cast<size_t>(kBandCount - nBand));
        m_nFirst = nBand;
    } else if (nBand < m_nFirst) {
        m_aBands.insert(m_aBands.begin(), static_cast<size_t>(m_nFirst - nBand), CBand());
        m_nFirst = nBand;
    }
    const size_t nIndex = static_cast<size_t>(nBand - m_nFirst);
    if (nIndex >= m_aBands.size())
        m_aBands.resize(nIndex + 1);
    return m_aBands[nIndex];
}

void NSpectrumBands::Clear()
{
    m_aBands.clear();
    m_nFirst = 0;
}
