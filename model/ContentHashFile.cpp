#include "ContentHashFile.h"

#include <algorithm>
#include <cstring>

// One eight-byte word into the number, a word at a time rather than a byte:
// a save takes the number of every project. Each step (the exclusive or,
// the multiplication by an odd number, the shift folded in) can be undone,
// so two contents of one length that differ in a single word always end in
// different numbers.
unsigned long long CContentHashFile::Mix(unsigned long long nHash, unsigned long long nWord)
{
    nHash = (nHash ^ nWord) * 0x9E3779B97F4A7C15ull;
    return nHash ^ (nHash >> 32);
}

// The number is that of the bytes in their order, however the writes cut
// them.
void CContentHashFile::Write(const void* lpBuf, UINT nCount)
{
    const BYTE* pBytes = static_cast<const BYTE*>(lpBuf);
    m_nLength += nCount;
    if (m_nPartBytes > 0) {
        const UINT nTaken = std::min<UINT>(nCount, sizeof(m_aPartWord) - m_nPartBytes);
        std::memcpy(m_aPartWord + m_nPartBytes, pBytes, nTaken);
        m_nPartBytes += nTaken;
        pBytes += nTaken;
        nCount -= nTaken;
        if (m_nPartBytes < sizeof(m_aPartWord))
            return;
        unsigned long long nWord = 0;
        std::memcpy(&nWord, m_aPartWord, sizeof(nWord));
        m_nHash = Mix(m_nHash, nWord);
        m_nPartBytes = 0;
    }
    unsigned long long nHash = m_nHash;
    for (; nCount >= sizeof(nHash); nCount -= sizeof(nHash), pBytes += sizeof(nHash)) {
        unsigned long long nWord = 0;
        std::memcpy(&nWord, pBytes, sizeof(nWord));
        nHash = Mix(nHash, nWord);
    }
    m_nHash = nHash;
    std::memcpy(m_aPartWord, pBytes, nCount);
    m_nPartBytes = nCount;
}

// The last bytes, filled up with zeros, and the length, which tells a
// content from the same one with zero bytes added.
unsigned long long CContentHashFile::GetHash() const
{
    unsigned long long nHash = m_nHash;
    if (m_nPartBytes > 0) {
        unsigned long long nWord = 0;
        std::memcpy(&nWord, m_aPartWord, m_nPartBytes);
        nHash = Mix(nHash, nWord);
    }
    return Mix(nHash, m_nLength);
}
