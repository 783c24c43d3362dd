#pragma once
// An identity stored at the end of a file, after every field an earlier
// version reads, behind a four-byte mark of the file's kind: a reader of
// an earlier version stops before it, and a file that ends before the mark
// (or holds anything else there) has none. The project files and the
// workspace file each carry one behind a mark of their own.

#include "afx.h"

#include <cstdio>
#include <cstring>

typedef BYTE IdentityMark[4];

inline void WriteMarkedIdentity(CArchive& ar, const IdentityMark& mark, const CString& sIdentity)
{
    ar.Write(mark, sizeof(mark));
    ar << sIdentity;
}

// The identity behind the mark; empty where the file holds none. An
// identity serves only to tell files apart, so one that is damaged (cut
// short, of another length than 16 or 32 hex digits, holding other
// characters) is none: the rest of the file reads as it was written.
inline CString ReadMarkedIdentity(CArchive& ar, const IdentityMark& mark)
{
    const BYTE kShortLength = 16;
    const BYTE kLongLength = 32;
    BYTE aMark[sizeof(IdentityMark)] = {};
    if (ar.Read(aMark, sizeof(aMark)) != sizeof(aMark) || std::memcmp(aMark, mark, sizeof(aMark)) != 0)
        return CString();
    BYTE nLength = 0;
    char aDigits[kLongLength] = {};
    if (ar.Read(&nLength, 1) != 1 || (nLength != kShortLength && nLength != kLongLength) ||
        ar.Read(aDigits, nLength) != nLength)
        return CString();
    const CString sIdentity(aDigits, nLength);
    return sIdentity.SpanIncluding("0123456789abcdefABCDEF") == sIdentity ? sIdentity : CString();
}

// The identity of a file that holds none, the same in every program that
// reads the same bytes: a 64-bit FNV-1a number of the file from its start,
// in 16 hex digits.
inline CString IdentityOfBytes(CFile& file)
{
    unsigned long long nHash = 14695981039346656037ull;
    file.SeekToBegin();
    BYTE aChunk[4096];
    for (UINT nRead = 0; (nRead = file.Read(aChunk, sizeof(aChunk))) > 0;) {
        for (UINT i = 0; i < nRead; ++i)
            nHash = (nHash ^ aChunk[i]) * 1099511628211ull;
    }
    char szIdentity[17] = {};
    std::snprintf(szIdentity, sizeof(szIdentity), "%016llx", nHash);
    return szIdentity;
}
