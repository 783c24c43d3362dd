#include "ContentHashFile.h"

#include <algorithm>
#include <cstring>

namespace {

unsigned long long WordAt(const BYTE* pBytes)
{
    unsigned long long nWord = 0;
    std::memcpy(&nWord, pBytes, sizeof(nWord));
    return nWord;
}

} // namespace

// One eight-byte word into a number, a word at a time rather than a byte: a
// save takes the number of every project. Each step (the exclusive or, the
// multiplication by an odd number, the shift folded in) can be undone, so
// two contents of one length that differ in a single word always end in
// different numbers.
unsigned long long CContentHashFile::Mix(unsigned long long nHash, unsigned long long nWord)
{
    nHash = (nHash ^ nWord) * 0x9E3779B97F4A7C15ull;
    return nHash ^ (nHash >> 32);
}

void CContentHashFile::MixBlock(const BYTE* pBlock)
{
    for (UINT nLane = 0; nLane < kLanes; ++nLane)
        m_aLanes[nLane] = Mix(m_aLanes[nLane], WordAt(pBlock + nLane * sizeof(unsigned long long)));
}

// The number is that of the bytes in their order, however the writes cut
// them.
void CContentHashFile::Write(const void* lpBuf, UINT nCount)
{
    const BYTE* pBytes = static_cast<const BYTE*>(lpBuf);
    m_nLength += nCount;
    if (m_nPartBytes > 0) {
        const UINT nTaken = std::min<UINT>(nCount, kBlockBytes - m_nPartBytes);
        std::memcpy(m_aPartBlock + m_nPartBytes, pBytes, nTaken);
        m_nPartBytes += nTaken;
        pBytes += nTaken;
        nCount -= nTaken;
        if (m_nPartBytes < kBlockBytes)
            return;
        MixBlock(m_aPartBlock);
        m_nPartBytes = 0;
    }
    for (; nCount >= kBlockBytes; nCount -= kBlockBytes, pBytes += kBlockBytes)
        MixBlock(pBytes);
    std::memcpy(m_aPartBlock, pBytes, nCount);
    m_nPartBytes = nCount;
}

// The lanes one after the other, each as a word into a number of its own
// (the first lane taken as the start would make the first two lanes
// interchangeable), then the bytes of the last part block a
// word at a time, its last word filled up with zeros, and the length, which
// tells a content from the same one with zero bytes added. Each of these
// steps too can be undone in each of its two numbers.
unsigned long long CContentHashFile::GetHash() const
{
    unsigned long long nHash = kStart;
    for (UINT nLane = 0; nLane < kLanes; ++nLane)
        nHash = Mix(nHash, m_aLanes[nLane]);
    for (UINT nDone = 0; nDone < m_nPartBytes; nDone += sizeof(unsigned long long)) {
        unsigned long long nWord = 0;
        std::memcpy(&nWord, m_aPartBlock + nDone, std::min<UINT>(sizeof(nWord), m_nPartBytes - nDone));
        nHash = Mix(nHash, nWord);
    }
    return Mix(nHash, m_nLength);
}
