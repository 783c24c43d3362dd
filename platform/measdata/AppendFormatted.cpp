#include "AppendFormatted.h"

#include <cstdio>

// A short result (a number, a field) takes one pass of vsnprintf and no
// string of its own; CString::Format measures first and formats again, and
// an export of a project formats some ten thousand numbers.
void AppendFormatted(CString& sText, LPCTSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    char szShort[64];
    const int nLength = std::vsnprintf(szShort, sizeof(szShort), lpszFormat, argList);
    va_end(argList);
    if (nLength < 0)
        return;
    if (static_cast<size_t>(nLength) < sizeof(szShort)) {
        sText += szShort;
        return;
    }
    va_start(argList, lpszFormat);
    CString sLong;
    sLong.FormatV(lpszFormat, argList);
    va_end(argList);
    sText += sLong;
}
