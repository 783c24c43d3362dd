#include "RiroReply.h"

#include "AfxCheckedInt.h"

#include "res/resource.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

constexpr int kThirdOctaveBandCount = 44;  // one-third-octave bands 0 (1 Hz) to 43 (20 kHz)
constexpr int kUpperFrequencyStart = 9;    // "FLM?": the upper frequency's first character

// The ranges of the fields; a value outside its range is a garbled field.
constexpr int kMaxFullScale = 200;            // dB
constexpr double kMaxSensitivity = 100.0;     // dB, either sign
constexpr double kMaxMantissa = 1000.0;       // of a frequency written as mantissa and exponent
constexpr int kMaxExponent = 9;
constexpr int kMaxBandRangeCount = 99;        // "FLM?": the third field, either sign

bool HasField(const CString& sReply, int nPosition)
{
    return nPosition >= 0 && nPosition < sReply.GetLength();
}

bool IsSeparator(const CString& sReply, int nPosition)
{
    return HasField(sReply, nPosition) && sReply[nPosition] == ',';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The characters of a number field without the blanks that pad it, and
// whether they are an optional sign, digits and at most nPoints decimal
// points, with one digit at least.
bool IsStrictNumber(const char*& rpFirst, const char*& rpEnd, int nPoints)
{
    while (rpFirst < rpEnd && *rpFirst == ' ')
        ++rpFirst;
    while (rpEnd > rpFirst && rpEnd[-1] == ' ')
        --rpEnd;
    const char* p = rpFirst;
    if (p < rpEnd && *p == '+')
        rpFirst = ++p;
    else if (p < rpEnd && *p == '-')
        ++p;
    int nDigits = 0;
    for (; p < rpEnd; ++p) {
        if (IsDigit(*p))
            ++nDigits;
        else if (*p != '.' || nPoints-- == 0)
            return false;
    }
    return nDigits > 0;
}

// The conversion took every character and found a number it can hold.
bool IsWholeField(const std::from_chars_result& result, const char* pEnd)
{
    return result.ec == std::errc() && result.ptr == pEnd;
}

// A frequency written as mantissa, "e", sign and exponent, e.g. "5.00e+01",
// computed in single precision as the analyser's own.
bool ParseFrequency(const CString& sField, float& rfFrequency)
{
    const int nE = sField.Find('e');
    double dMantissa = 0.0;
    int nExponent = 0;
    if (nE < 0 || !CRiroReply::ParseNumber(sField.Left(nE), 0.0, kMaxMantissa, dMantissa) ||
        !CRiroReply::ParseInteger(sField.Mid(nE + 1), -kMaxExponent, kMaxExponent, nExponent))
        return false;
    rfFrequency = static_cast<float>(dMantissa) * std::pow(10.0f, static_cast<float>(nExponent));
    return true;
}

} // namespace

const CRiroReply::CForm CRiroReply::kStatusReply = {&CRiroReply::IsStatusForm};
const CRiroReply::CForm CRiroReply::kNumbersReply = {&CRiroReply::IsNumbersForm};

// Characters nFirst to nLast of the reply, as far as it reaches them.
CString CRiroReply::Field(const CString& sReply, int nFirst, int nLast)
{
    if (!HasField(sReply, nFirst) || nLast < nFirst)
        return CString();
    const int nEnd = nLast < sReply.GetLength() ? nLast + 1 : sReply.GetLength();
    return sReply.Mid(nFirst, nEnd - nFirst);
}

CString CRiroReply::FieldFrom(const CString& sReply, int nFirst)
{
    return Field(sReply, nFirst, sReply.GetLength() - 1);
}

// A field that may end early at the comma before the next field.
CString CRiroReply::FieldBeforeComma(const CString& sReply, int nFirst, int nLast)
{
    const CString sField = Field(sReply, nFirst, nLast);
    const int nComma = sField.Find(',');
    return nComma < 0 ? sField : sField.Left(nComma);
}

// A whole number: blanks may pad the field, then an optional sign and
// digits, nothing else.
bool CRiroReply::ParseInteger(const CString& sField, int nMin, int nMax, int& rnValue)
{
    const char* pFirst = sField;
    const char* pEnd = pFirst + sField.GetLength();
    int nValue = 0;
    if (!IsStrictNumber(pFirst, pEnd, 0) || !IsWholeField(std::from_chars(pFirst, pEnd, nValue), pEnd))
        return false;
    if (nValue < nMin || nValue > nMax)
        return false;
    rnValue = nValue;
    return true;
}

// A decimal number: blanks may pad the field, then an optional sign, digits
// and one decimal point at most, nothing else. " 9?.7" is no number, not 9.
bool CRiroReply::ParseNumber(const CString& sField, double dMin, double dMax, double& rdValue)
{
    const char* pFirst = sField;
    const char* pEnd = pFirst + sField.GetLength();
    double dValue = 0.0;
    if (!IsStrictNumber(pFirst, pEnd, 1) ||
        !IsWholeField(std::from_chars(pFirst, pEnd, dValue, std::chars_format::fixed), pEnd))
        return false;
    if (!(dValue >= dMin && dValue <= dMax))
        return false;
    rdValue = dValue;
    return true;
}

// "EST?" and "MST?": a status letter, perhaps followed by "@" (or the "@"
// alone), or nothing; a carriage return may end it. A line with digits or
// fields answered another query.
bool CRiroReply::IsStatusForm(const CString& sReply)
{
    int nLength = sReply.GetLength();
    if (nLength > 0 && sReply[nLength - 1] == '\r')
        --nLength;
    if (nLength > 2)
        return false;
    for (int i = 0; i < nLength; ++i) {
        const char ch = sReply[i];
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '@'))
            return false;
    }
    return true;
}

// The replies that carry values hold a digit at least; a status line that
// came late does not.
bool CRiroReply::IsNumbersForm(const CString& sReply)
{
    for (int i = 0; i < sReply.GetLength(); ++i)
        if (IsDigit(sReply[i]))
            return true;
    return false;
}

// The message that refuses a read in the analyser's state ("MST?"), or 0
// when it is stopped ("S") or idle ("I") and can be read.
UINT CRiroReply::ReadRefusal(const CString& sStatus)
{
    if (sStatus == "S" || sStatus == "I")
        return 0;
    if (sStatus == "R")
        return IDS_RIRO_STATUS_RUNNING;
    if (sStatus == "P")
        return IDS_RIRO_STATUS_PAUSE;
    if (sStatus == "W")
        return IDS_RIRO_STATUS_WAITING;
    return IDS_RIRO_READ_NOT_CONNECTED;
}

// The start sequence stops only for a running analyser or no answer.
UINT CRiroReply::StartRefusal(const CString& sStatus)
{
    if (sStatus == "R")
        return IDS_RIRO_STATUS_RUNNING;
    if (sStatus.IsEmpty())
        return IDS_RIRO_START_NOT_CONNECTED;
    return 0;
}

// "EST?": the analyser is in stand-by when its reply ends with "@".
bool CRiroReply::IsStandBy(const CString& sStatus)
{
    return !sStatus.IsEmpty() && sStatus[sStatus.GetLength() - 1] == '@';
}

// "GCM?" as "<function>,<mode>": a digit, a comma and the source mode 1 or
// 2, nothing else.
bool CRiroReply::ParseFunctionAndMode(const CString& sReply, CFunctionMode& rResult)
{
    CFunctionMode result;
    if (!ParseInteger(Field(sReply, 0, 0), 0, 9, result.nFunction) || !IsSeparator(sReply, 1) ||
        !ParseInteger(FieldFrom(sReply, 2), 1, 2, result.nMode))
        return false;
    rResult = result;
    return true;
}

// The read knows two functions: any other would read no bands and file an
// empty record as a success.
bool CRiroReply::ParseFunctionMode(const CString& sReply, CFunctionMode& rResult)
{
    CFunctionMode result;
    if (!ParseFunctionAndMode(sReply, result) || (result.nFunction != 1 && result.nFunction != 2))
        return false;
    rResult = result;
    return true;
}

// The start needs the source mode only: the set-up it sends chooses the
// function. A garbled reply would send a needless source-mode switch and
// leave the estimate short of the sequence.
bool CRiroReply::ParseSourceMode(const CString& sReply, int& rnMode)
{
    CFunctionMode result;
    if (!ParseFunctionAndMode(sReply, result))
        return false;
    rnMode = result.nMode;
    return true;
}

// "IAS? <channel>,..." as "<on>,<full scale>,<sensitivity>", e.g.
// "1,120,-26.40"; a channel that is off answers "0".
bool CRiroReply::ParseChannelInput(const CString& sReply, CChannelInput& rResult)
{
    int nOn = 0;
    if (!ParseInteger(Field(sReply, 0, 0), 0, 9, nOn))
        return false;
    CChannelInput result;
    result.bOn = nOn != 0;
    if (result.bOn && (!IsSeparator(sReply, 1) || !IsSeparator(sReply, 5) ||
                       !ParseInteger(Field(sReply, 2, 4), 0, kMaxFullScale, result.nFullScale) ||
                       !ParseNumber(FieldBeforeComma(sReply, 6, 11), -kMaxSensitivity, kMaxSensitivity,
                                    result.dSensitivity)))
        return false;
    rResult = result;
    return true;
}

// band number of a frequency f in Hz: the nearest integer to 10 lg f; none
// for a frequency below band 0 (1 Hz) or no finite number at all
int CRiroReply::FrequencyToBand(double dFrequency)
{
    int nBand = kNoBand;
    if (dFrequency >= 1.0)
        AfxCheckedInt(10.0 * std::log10(dFrequency) + 0.5, 0, INT_MAX, nBand);
    return nBand;
}

// "FLM?" as "<lower>,<upper>,<n>", each frequency written as mantissa, "e",
// sign and exponent, e.g. "5.00e+01,5.00e+03,20". The upper frequency starts
// at character 9. When the upper band lies less than ten bands above n the
// bands are read from band 10 (10 Hz) on. A reply with a garbled field, or
// whose bands leave 0 to 43 or run downwards, holds no band range: reading
// bands from it would invent them.
bool CRiroReply::ParseBandRange(const CString& sReply, CBandRange& rResult)
{
    const int nUpperEnd = sReply.Find(',', kUpperFrequencyStart);
    float fLower = 0.0f, fUpper = 0.0f;
    int n = 0;
    if (!IsSeparator(sReply, kUpperFrequencyStart - 1) || nUpperEnd < 0 ||
        !ParseFrequency(sReply.Left(kUpperFrequencyStart - 1), fLower) ||
        !ParseFrequency(Field(sReply, kUpperFrequencyStart, nUpperEnd - 1), fUpper) ||
        !ParseInteger(FieldFrom(sReply, nUpperEnd + 1), -kMaxBandRangeCount, kMaxBandRangeCount, n))
        return false;
    CBandRange result;
    result.nUpperBand = FrequencyToBand(fUpper);
    const bool bFromTenHertz = result.nUpperBand - n < 10;
    result.nLowerBand = bFromTenHertz ? 10 : FrequencyToBand(fLower);
    if (result.nUpperBand == kNoBand || result.nLowerBand == kNoBand || result.nLowerBand > result.nUpperBand ||
        result.nUpperBand >= kThirdOctaveBandCount)
        return false;
    result.nLowerFrequency = bFromTenHertz ? 10 : static_cast<int>(fLower);  // truncated, as the queries take it
    rResult = result;
    return true;
}

// "IAS? 0,1,<mode>": channel 1's sensitivity from character 6 on, channel
// 2's from character 23 on, each up to the next comma. A reply that stops
// before the second field would give channel 2 a gain computed from 0 dB.
bool CRiroReply::ParseSensitivities(const CString& sReply, CSensitivities& rResult)
{
    CSensitivities result;
    if (!ParseNumber(FieldBeforeComma(sReply, 6, sReply.GetLength()), -kMaxSensitivity, kMaxSensitivity,
                     result.dChannel1) ||
        !ParseNumber(FieldBeforeComma(sReply, 23, sReply.GetLength()), -kMaxSensitivity, kMaxSensitivity,
                     result.dChannel2))
        return false;
    rResult = result;
    return true;
}
