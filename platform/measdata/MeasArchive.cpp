/*
 * Writes or reads the version word and the fields that need a fixed archive form; the archive's
 * direction picks the branch, and both branches must agree in width and order.
 */
#include "MeasArchive.h"

namespace {

// One number serves each class that calls ExchangeVersion, and loading demands an exact match.
const WORD kVersion = 1;

} // namespace

void ExchangeVersion(CArchive& ar, LPCTSTR lpszClassName)
{
    if (ar.IsStoring()) {
        ar << kVersion;
        return;
    }
    WORD nVersion = 0;
    ar >> nVersion;
    if (nVersion != kVersion)
        AfxThrowUnreadableSchema(nVersion, kVersion, lpszClassName);
}

void ExchangeField(CArchive& ar, int& nValue)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(nValue);
    } else {
        LONG nRead = 0;
        ar >> nRead;
        nValue = nRead;
    }
}

void ExchangeField(CArchive& ar, CTime& time)
{
    if (ar.IsStoring()) {
        // Seconds go out as 64 bits, whatever the width of time_t.
        ar << static_cast<LONGLONG>(time.GetTime());
    } else {
        LONGLONG nSeconds = 0;
        ar >> nSeconds;
        time = CTime(static_cast<time_t>(nSeconds));
    }
}

void ExchangeField(CArchive& ar, CStringArray& saValues)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(saValues.GetSize());
        for (int i = 0; i < saValues.GetSize(); ++i)
            ar << saValues[i];
        return;
    }
    DWORD nCount = 0;
    ar >> nCount;
    // The loop appends, so earlier texts must go first.
    saValues.RemoveAll();
    for (DWORD i = 0; i < nCount; ++i) {
        CString sValue;
        ar >> sValue;
        saValues.Add(sValue);
    }
}
