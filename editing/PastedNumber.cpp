#include "PastedNumber.h"

#include "TypedNumber.h"

#include "MeasValue.h"

#include <cctype>

namespace {

// Windows-1252: text copied from a web page or a word processor brings a
// no-break space before or between its numbers, and a typographic minus
// arrives as an en dash (the minus sign U+2212 itself turns into "-").
constexpr char kNoBreakSpace = '\xA0';
constexpr char kEnDash = '\x96';
// The digits of a thousands group ("1 234,5").
constexpr int kGroupDigits = 3;

bool IsDigit(char ch)
{
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
}

// What stands between the words of a line. A carriage return counts as a
// blank, so a line ended by CR LF, or by the doubled CR a clipboard may
// hand over, reads as the same line ended by LF.
bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == kNoBreakSpace;
}

// A tab or a semicolon begins a further column.
bool EndsWord(char ch)
{
    return IsBlank(ch) || ch == ';';
}

bool IsMinus(char ch)
{
    return ch == '-' || ch == kEnDash;
}

// Blanks from nPos on; a tab only where the line begins, for after a
// number it begins a further column.
int SkipBlanks(const CString& sText, int nPos, bool bTabs)
{
    while (nPos < sText.GetLength() && IsBlank(sText[nPos]) && (bTabs || sText[nPos] != '\t'))
        ++nPos;
    return nPos;
}

// Three digits standing alone after the number: a thousands group, as in
// "1 234,5" or "1\xA0234".
bool IsDigitGroupAt(const CString& sText, int nPos)
{
    int nEnd = nPos;
    while (nEnd < sText.GetLength() && IsDigit(sText[nEnd]))
        ++nEnd;
    if (nEnd - nPos != kGroupDigits)
        return false;
    return nEnd == sText.GetLength() || EndsWord(sText[nEnd]) || sText[nEnd] == '.' || sText[nEnd] == ',';
}

// A sign standing apart from its number ("- 3.5") leaves it unclear
// whether the number is negative.
bool StartsNumber(const CString& sText, int nPos)
{
    return nPos < sText.GetLength() && (IsDigit(sText[nPos]) || sText[nPos] == '.' || sText[nPos] == ',');
}

bool HasDigit(const CString& sWord)
{
    for (int i = 0; i < sWord.GetLength(); ++i) {
        if (IsDigit(sWord[i]))
            return true;
    }
    return false;
}

// Digits with at most one decimal mark, a point or a comma, and no sign.
bool ReadUnsigned(const CString& sDigits, double& dValue)
{
    const char cMark = sDigits.Find(',') >= 0 ? ',' : '.';
    return !sDigits.IsEmpty() && sDigits[0] != '-' && CTypedNumber::Parse(sDigits, cMark, dValue);
}

} // namespace

// The first word of the line (up to a blank, a tab or a semicolon) is the
// number: a sign, digits and one decimal mark. A word that holds digits but
// is no such number ("3O.0", "1.5E+01", "12dB", "1,234.5") is unclear, and
// so is a whole number followed by a thousands group: none of it is read, so that
// a line is never taken for the part before its first odd character. A
// word without a digit ("dB", "-", "n/a") holds no number, unless it is a
// sign set apart from the digits that follow it.
CPastedNumber::Reading CPastedNumber::ReadLeading(const CString& sText, double& dValue)
{
    int nEnd = SkipBlanks(sText, 0, true);
    const int nStart = nEnd;
    while (nEnd < sText.GetLength() && !EndsWord(sText[nEnd]))
        ++nEnd;
    const CString sWord = sText.Mid(nStart, nEnd - nStart);
    const int nNext = SkipBlanks(sText, nEnd, false);
    const bool bSigned = !sWord.IsEmpty() && (IsMinus(sWord[0]) || sWord[0] == '+');
    if (!HasDigit(sWord))
        return bSigned && sWord.GetLength() == 1 && StartsNumber(sText, nNext) ? Reading::kUnclear
                                                                               : Reading::kNoNumber;
    // After a decimal mark no thousands group can follow: "45.3 125" is a
    // level with its band beside it.
    const bool bWhole = sWord.FindOneOf(".,") < 0;
    if (!ReadUnsigned(bSigned ? sWord.Mid(1) : sWord, dValue) || (bWhole && IsDigitGroupAt(sText, nNext)))
        return Reading::kUnclear;
    if (IsMinus(sWord[0]))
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
