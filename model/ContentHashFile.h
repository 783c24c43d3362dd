#pragma once
// Classes in this file: CContentHashFile, a memory file that keeps nothing of
// what an archive writes to it but a 64-bit number of the bytes, in the
// order written, and has nothing to read back: the number of what the user
// made of a project without the project's bytes held in memory. Numbers are
// compared within one run of the program only; none is stored.
//
//     CContentHashFile file;
//     CArchive ar(&file, CArchive::store);
//     ar << ...;
//     ar.Close();
//     file.GetHash();

#include "platform/afx/CMemFile.h"

class CContentHashFile : public CMemFile {
public:
    unsigned long long GetHash() const;

    ULONGLONG GetPosition() const override { return m_nLength; }
    ULONGLONG GetLength() const override { return m_nLength; }
    void Write(const void* lpBuf, UINT nCount) override;

private:
    // The bytes are taken a block of four words at a time, each word of a
    // block into a lane of its own: the four lanes' steps do not wait for
    // one another, where one lane's each waited for the step before.
    static constexpr UINT kLanes = 4;
    static constexpr UINT kBlockBytes = kLanes * sizeof(unsigned long long);

    static unsigned long long Mix(unsigned long long nHash, unsigned long long nWord);
    void MixBlock(const BYTE* pBlock);

    static constexpr unsigned long long kStart = 14695981039346656037ull;
    unsigned long long m_aLanes[kLanes] = {kStart, kStart, kStart, kStart};
    ULONGLONG m_nLength = 0;
    // The bytes written since the last whole block.
    BYTE m_aPartBlock[kBlockBytes] = {};
    UINT m_nPartBytes = 0;
};
