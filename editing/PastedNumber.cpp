#include "PastedNumber.h"

#include "TypedNumber.h"

#include "MeasValue.h"

#include <cctype>

namespace {
bool IsDigit(char ch)
{
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
}
} // namespace

// The leading run of digits and marks is the number; with more than one
// mark in it the number is unclear, and none of it is read, so that a line
// is never taken for the part before its second mark.
CPastedNumber::Reading CPastedNumber::ReadLeading(const CString& sText, double& dValue)
{
    const int nLength = sText.GetLength();
    int nStart = 0;
    while (nStart < nLength && (sText[nStart] == ' ' || sText[nStart] == '\t'))
        ++nStart;
    const bool bSigned = nStart < nLength && (sText[nStart] == '-' || sText[nStart] == '+');
    const int nDigitsStart = bSigned ? nStart + 1 : nStart;
    int nEnd = nDigitsStart;
    int nMarks = 0;
    char cMark = '.';
    bool bDigits = false;
    for (; nEnd < nLength; ++nEnd) {
        const char ch = sText[nEnd];
        if (ch == '.' || ch == ',') {
            ++nMarks;
            cMark = ch;
        } else if (IsDigit(ch)) {
            bDigits = true;
        } else {
            break;
        }
    }
    if (nMarks > 1 && bDigits)
        return Reading::kUnclear;
    if (!CTypedNumber::Parse(sText.Mid(nDigitsStart, nEnd - nDigitsStart), cMark, dValue))
        return Reading::kNoNumber;
    if (bSigned && sText[nStart] == '-')
        dValue = -dValue;
    return Reading::kNumber;
}

bool CPastedNumber::IsUnclear(const CString& sText)
{
    double dValue = 0.0;
    return ReadLeading(sText, dValue) == Reading::kUnclear;
}

double CPastedNumber::BandValueOf(const CString& sLine, Kind kind)
{
    double dValue = 0.0;
    if (ReadLeading(sLine, dValue) != Reading::kNumber || !IsInRange(dValue, kind))
        return kMissingValue;
    return dValue;
}

// Levels up to 199.9 dB either way, corrections below 100 dB either way,
// reverberation times from 1 ms to below 60 s.
bool CPastedNumber::IsInRange(double dValue, Kind kind)
{
    switch (kind) {
    case Kind::kLevel:
        return dValue >= -199.9 && dValue <= 199.9;
    case Kind::kCorrection:
        return dValue > -100.0 && dValue < 100.0;
    case Kind::kReverberationTime:
        return dValue >= 0.001 && dValue < 60.0;
    }
    return false;
}
