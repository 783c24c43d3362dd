#include "TypedNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The text with a point for cDecimal, as from_chars reads it; false unless
// it is a minus (in front only), digits and at most one cDecimal, with one
// digit at least.
bool PointForm(const CString& sText, char cDecimal, std::string& sPoint)
{
    const int nLength = sText.GetLength();
    sPoint.clear();
    bool bDigits = false;
    bool bMark = false;
    for (int i = 0; i < nLength; ++i) {
        const char ch = sText[i];
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            bDigits = true;
            sPoint += ch;
        } else if (ch == '-' && i == 0) {
            sPoint += ch;
        } else if (ch == cDecimal && !bMark) {
            bMark = true;
            sPoint += '.';
        } else {
            return false;
        }
    }
    return bDigits;
}

} // namespace

// Read with from_chars rather than atof or strtod: those follow the runtime
// locale, and under a locale whose point differs from the table's separator
// "12.5" would be stored as 12. from_chars gives the double nearest to the
// text, so "0.3" is stored as the same double a file or the workbook reads
// for 0.3. A number too large for a double reads as infinite, one too small
// as zero, as strtod reads them.
bool CTypedNumber::Parse(const CString& sText, char cDecimal, double& dValue)
{
    std::string sPoint;
    if (!PointForm(sText, cDecimal, sPoint))
        return false;
    const std::from_chars_result result = std::from_chars(sPoint.data(), sPoint.data() + sPoint.size(), dValue);
    if (result.ec == std::errc::result_out_of_range) {
        const bool bLarge = sPoint.find_first_of("123456789") < sPoint.find('.');
        dValue = std::copysign(bLarge ? HUGE_VAL : 0.0, sPoint[0] == '-' ? -1.0 : 1.0);
    }
    return true;
}

double CTypedNumber::ValueOf(const CString& sText, char cDecimal)
{
    double dValue = 0.0;
    return Parse(sText, cDecimal, dValue) ? dValue : 0.0;
}

char CTypedNumber::OtherDecimalMark(char cDecimal)
{
    return cDecimal == '.' ? ',' : cDecimal == ',' ? '.' : cDecimal;
}

bool CTypedNumber::ParseEitherMark(const CString& sText, char cDecimal, double& dValue)
{
    CString sNumber = sText;
    if (sNumber.Find(cDecimal) < 0)
        sNumber.Replace(OtherDecimalMark(cDecimal), cDecimal);
    return Parse(sNumber, cDecimal, dValue);
}

// Digits behind the separator, -1 without one.
int CTypedNumber::DecimalsOf(const CString& sText, char cDecimal)
{
    const int nPos = sText.Find(cDecimal);
    return nPos < 0 ? -1 : sText.GetLength() - nPos - 1;
}

// Fills the decimals up: "1" -> "1.00", ".5" -> "0.50", "3." -> "3.00" (with two).
CString CTypedNumber::PadDecimals(CString sText, char cDecimal, int nDecimals)
{
    if (sText.IsEmpty())
        return sText;
    if (sText.Find(cDecimal) < 0)
        sText += cDecimal;
    if (sText[0] == cDecimal)
        sText = "0" + sText;
    const int nMissing = nDecimals - DecimalsOf(sText, cDecimal);
    if (nMissing > 0)
        sText += CString('0', nMissing);
    return sText;
}

// A signed number with one decimal: the minus goes in front, whatever
// place it was typed at.
CString CTypedNumber::NormalizeSigned(const CString& sText, char cDecimal, int nMaxLength, double dLimit, bool bKeepZero)
{
    CString sDigits = sText;
    const bool bNegative = sDigits.Remove('-') > 0;
    if (sDigits.GetLength() > nMaxLength || DecimalsOf(sDigits, cDecimal) > 1)
        return CString();
    sDigits = PadDecimals(sDigits, cDecimal, 1);
    double dValue = 0.0;
    if (!Parse(sDigits, cDecimal, dValue) || dValue > dLimit || (dValue == 0.0 && !bKeepZero))
        return CString();
    if (dValue == 0.0)
        return CString("0") + cDecimal + "0";
    return bNegative ? "-" + sDigits : sDigits;
}

CString CTypedNumber::NormalizeLevel(const CString& sText, char cDecimal)
{
    return NormalizeSigned(sText, cDecimal, 5, 199.9, false);
}

CString CTypedNumber::NormalizeCorrection(const CString& sText, char cDecimal)
{
    return NormalizeSigned(sText, cDecimal, 4, 99.9, true);
}

CString CTypedNumber::NormalizeReverberation(const CString& sText, char cDecimal, int nDecimals)
{
    if (sText.GetLength() > nDecimals + 3 || DecimalsOf(sText, cDecimal) > nDecimals)
        return CString();
    const CString sPadded = PadDecimals(sText, cDecimal, nDecimals);
    double dValue = 0.0;
    if (!Parse(sPadded, cDecimal, dValue) || dValue <= 0.0 || dValue >= 60.0)
        return CString();
    return sPadded;
}
