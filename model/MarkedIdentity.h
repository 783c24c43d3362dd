#pragma once
// An identity stored at the end of a file, after every field an earlier
// version reads, behind a four-byte mark of the file's kind: a reader of
// an earlier version stops before it, and a file that ends before the mark
// (or holds anything else there) has none. The project files and the
// workspace file each carry one behind a mark of their own.

#include "afx.h"

#include <cstring>

typedef BYTE IdentityMark[4];

inline void WriteMarkedIdentity(CArchive& ar, const IdentityMark& mark, const CString& sIdentity)
{
    ar.Write(mark, sizeof(mark));
    ar << sIdentity;
}

// The identity behind the mark; empty where the file holds none. An
// identity cut short is the end of a damaged file.
inline CString ReadMarkedIdentity(CArchive& ar, const IdentityMark& mark)
{
    BYTE aMark[sizeof(IdentityMark)] = {};
    CString sIdentity;
    if (ar.Read(aMark, sizeof(aMark)) == sizeof(aMark) && std::memcmp(aMark, mark, sizeof(aMark)) == 0)
        ar >> sIdentity;
    return sIdentity;
}
