/*
 * Allocates the sums of all bands together at the first call of Band, and gives each copy its own
 * sums.
 */
#include "NBandSums.h"

NBandSums::NBandSums(const NBandSums& other)
    : m_pSums(other.IsRunning() ? std::make_unique<CSums>(*other.m_pSums) : nullptr)
{
}

NBandSums& NBandSums::operator=(const NBandSums& other)
{
    if (this != &other)
        m_pSums = other.IsRunning() ? std::make_unique<CSums>(*other.m_pSums) : nullptr;
    return *this;
}

CBandAccumulator& NBandSums::Band(int nBand)
{
    if (!IsRunning())
        m_pSums = std::make_unique<CSums>();
    // The index is not checked: nBand must lie in 0 to kBandCount - 1.
    return (*m_pSums)[static_cast<size_t>(nBand)];
}

void NBandSums::RestartBand(int nBand)
{
    if (IsRunning())
        (*m_pSums)[static_cast<size_t>(nBand)] = CBandAccumulator();
}
