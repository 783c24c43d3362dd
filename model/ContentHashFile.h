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
    static unsigned long long Mix(unsigned long long nHash, unsigned long long nWord);

    unsigned long long m_nHash = 14695981039346656037ull;
    ULONGLONG m_nLength = 0;
    // The bytes written since the last whole word, at most seven.
    BYTE m_aPartWord[8] = {};
    UINT m_nPartBytes = 0;
};
