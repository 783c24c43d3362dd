/*
 * Turns loose text into a number in the format's shape and decides what a typed character does to
 * such a number. No text is held here: each caller passes its field in, and the rules come from
 * the format behind m_format, so a changed format applies from the next call. Whole text is
 * checked by ReadEnteredText, typed characters go through InsertDigit, and either result can still
 * need Normalize for its padding and grouping. MapCaret then carries a caret from the field before
 * that step to the one after it.
 */
#include "CTKNumberField.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

void CTKNumberField::Normalize(CString& sField, BOOL& bMinus, BOOL& bDigitsCut) const
{
    // The order matters. Old group separators go first, because LimitDigits counts integer digits
    // by index, and new ones come last, when the digits are final.
    sField = KeepNumberCharacters(sField, bMinus);
    bDigitsCut = FALSE;
    LimitDigits(sField, bDigitsCut);
    CompleteDigits(sField);
    InsertGroups(sField);
}

CString CTKNumberField::KeepNumberCharacters(const CString& sText, BOOL& bMinus) const
{
    std::string kept;
    bool bSeparatorKept = false;
    // Scanning from the right keeps the last decimal separator: with "." as the mark, "1.2.3"
    // becomes "12.3".
    for (int i = sText.GetLength() - 1; i >= 0; --i) {
        char c = sText[i];
        if (IsDigit(c)) {
            kept.insert(kept.begin(), c);
        } else if (c == m_format.m_cDecimal && !bSeparatorKept) {
            kept.insert(kept.begin(), c);
            bSeparatorKept = true;
        }
    }
    bMinus = !sText.IsEmpty() && sText[0] == '-';
    return CString(kept.c_str());
}

void CTKNumberField::LimitDigits(CString& sField, BOOL& bDigitsCut) const
{
    int nSeparator = sField.Find(m_format.m_cDecimal);
    int nInteger = nSeparator < 0 ? sField.GetLength() : nSeparator;
    // One integer digit is left standing, so "007" becomes "7" and "00.5" becomes "0.5".
    while (nInteger >= 2 && sField[0] == '0') {
        sField.Delete(0);
        --nInteger;
    }
    if (nSeparator >= 0) {
        int nFraction = sField.GetLength() - nInteger - 1;
        // The fraction is truncated, not rounded: with two digits allowed, "1.239" has three and
        // is cut to "1.23".
        if (nFraction > m_format.m_nFractionalDigits) {
            sField = sField.Left(nInteger + 1 + m_format.m_nFractionalDigits);
            bDigitsCut = TRUE;
        }
    }
    // The excess comes off the front, so with a maximum of 3, "12345" loses two digits and becomes
    // "345". After the loop above a leading "0" can only be a lone zero, which stays even at a
    // maximum of 0.
    if (m_format.m_nMaxIntegerDigits >= 0 && !sField.IsEmpty() && sField[0] != '0' &&
        nInteger > m_format.m_nMaxIntegerDigits) {
        sField.Delete(0, nInteger - m_format.m_nMaxIntegerDigits);
        bDigitsCut = TRUE;
    }
}

void CTKNumberField::CompleteDigits(CString& sField) const
{
    int nSeparator = sField.Find(m_format.m_cDecimal);
    if (m_format.m_nFractionalDigits > 0) {
        // An empty field with two fractional digits and a leading zero grows here from "" to ".",
        // then ".00", then "0.00".
        if (nSeparator < 0) {
            nSeparator = sField.GetLength();
            sField += m_format.m_cDecimal;
        }
        while (sField.GetLength() - nSeparator - 1 < m_format.m_nFractionalDigits)
            sField += '0';
        if (nSeparator == 0 && m_format.m_bLeadingZero)
            sField.Insert(0, '0');
        else if (nSeparator == 1 && sField[0] == '0' && !m_format.m_bLeadingZero)
            sField.Delete(0);
        return;
    }
    // Deletes the separator alone; LimitDigits has already cut the digits behind it.
    if (nSeparator >= 0)
        sField.Delete(nSeparator);
    if (sField.IsEmpty() && m_format.m_bLeadingZero)
        sField = "0";
}

void CTKNumberField::InsertGroups(CString& sField) const
{
    if (m_format.m_nGroupLength <= 0)
        return;
    int nSeparator = sField.Find(m_format.m_cDecimal);
    int nDigitsInGroup = 0;
    // Walks left from the decimal separator. An insertion lands behind index i, so the characters
    // still to be visited do not move: "1234567" turns into "1234,567" and then "1,234,567". A
    // separator is placed only once a further digit is found, so none ends up in front of the
    // number.
    for (int i = (nSeparator < 0 ? sField.GetLength() : nSeparator) - 1; i >= 0; --i) {
        if (sField[i] == m_format.m_cGroup)
            continue;
        if (nDigitsInGroup == m_format.m_nGroupLength) {
            sField.Insert(i + 1, m_format.m_cGroup);
            nDigitsInGroup = 0;
        }
        ++nDigitsInGroup;
    }
}

// "," and "." are the decimal marks users type; the one the format does not
// use is taken as its own, or "72,4" would be read as 724 or refused.
char CTKNumberField::OtherDecimalMark() const
{
    // "\0" means the format uses neither mark; callers test for it before they compare.
    return m_format.m_cDecimal == '.' ? ',' : m_format.m_cDecimal == ',' ? '.' : '\0';
}

// A group separator of the format with exactly one group of digits behind
// it, up to the end: "1,234" is a thousand, "12,5" twelve and a half.
BOOL CTKNumberField::IsGroupOfDigitsAt(const CString& sText, int nIndex) const
{
    if (m_format.m_nGroupLength <= 0 || sText[nIndex] != m_format.m_cGroup ||
        sText.GetLength() - nIndex - 1 != m_format.m_nGroupLength)
        return FALSE;
    for (int i = nIndex + 1; i < sText.GetLength(); ++i) {
        if (!IsDigit(sText[i]))
            return FALSE;
    }
    return TRUE;
}

BOOL CTKNumberField::ReadEnteredText(CString& sText) const
{
    // Works on a copy, so a refused text reaches the caller unchanged.
    CString sNumber = sText;
    sNumber.TrimLeft();
    sNumber.TrimRight();
    const char cOther = OtherDecimalMark();
    const int nOther = cOther != '\0' ? sNumber.Find(cOther) : -1;
    // Only a single foreign mark is converted. "1,234,567" has two commas and stays grouped, while
    // "72,4" becomes "72.4".
    if (nOther >= 0 && sNumber.Find(m_format.m_cDecimal) < 0 && sNumber.ReverseFind(cOther) == nOther &&
        !IsGroupOfDigitsAt(sNumber, nOther))
        sNumber.SetAt(nOther, m_format.m_cDecimal);
    if (!IsNumberText(sNumber))
        return FALSE;
    sText = sNumber;
    return TRUE;
}

// Empty, or a "-" in front of digits with group separators before one
// decimal separator and digits behind it.
BOOL CTKNumberField::IsNumberText(const CString& sText) const
{
    if (sText.IsEmpty())
        return TRUE;
    bool bDigits = false;
    bool bSeparator = false;
    for (int i = sText[0] == '-' ? 1 : 0; i < sText.GetLength(); ++i) {
        const char c = sText[i];
        if (IsDigit(c))
            bDigits = true;
        else if (c == m_format.m_cDecimal && !bSeparator)
            bSeparator = true;
        else if (!(m_format.m_nGroupLength > 0 && c == m_format.m_cGroup && !bSeparator))
            return FALSE;
    }
    // A lone "-" or a lone separator has no digit and is refused.
    return bDigits ? TRUE : FALSE;
}

int CTKNumberField::InsertDigit(CString& sField, int nIndex, char c, BOOL bReplace, BOOL bInsertMode,
                                BOOL bAcceptPoint) const
{
    // Tested before the digits, and nIndex plays no part. In a "." format a typed "," counts as
    // the decimal separator, even where "," also groups.
    if (c == m_format.m_cDecimal || (c != '\0' && c == OtherDecimalMark()) || (c == '.' && bAcceptPoint))
        return InsertSeparator(sField);
    if (!IsDigit(c) || nIndex < 0 || nIndex > sField.GetLength())
        return -1;
    BOOL bInsert = bInsertMode && !bReplace;
    // A zero in front of other digits would vanish in Normalize, so inserting one is refused.
    // Overwriting works if the rest starts with "0" or the separator: "5.00" becomes ".00", which
    // is later completed to "0.00". In "15" the zero is refused.
    if (c == '0' && nIndex == 0 && !sField.IsEmpty() && !IsSeparatorAt(sField, 0)) {
        CString sRest = sField.Mid(1);
        if (bInsert || sRest.IsEmpty() || (sRest[0] != '0' && sRest[0] != m_format.m_cDecimal))
            return -1;
        sField = sRest;
        return 0;
    }
    return InsertDigitInto(sField, nIndex, c, bInsert);
}

int CTKNumberField::InsertSeparator(CString& sField) const
{
    if (m_format.m_nFractionalDigits == 0)
        return -1;
    int nSeparator = sField.Find(m_format.m_cDecimal);
    // An existing separator is not doubled; the caret just moves behind it.
    if (nSeparator >= 0)
        return nSeparator + 1;
    sField += m_format.m_cDecimal;
    return sField.GetLength();
}

// A digit overwrites where the field has no room for it: a full fraction, the
// integer digits at their maximum, a lone "0", or always when overtyping.
int CTKNumberField::InsertDigitInto(CString& sField, int nIndex, char c, BOOL bInsert) const
{
    int nSeparator = sField.Find(m_format.m_cDecimal);
    bool bOverwrite;
    if (!bInsert) {
        // Typing 5 at either side of a lone "0" gives "5", not "05" or "50".
        bOverwrite = nSeparator != 0;
    } else if ((nIndex == 0 && !sField.IsEmpty() && sField[0] == '0') || (nSeparator < 0 && sField == "0")) {
        bOverwrite = true;
        nIndex = 0;
    } else if (nSeparator >= 0 && nIndex > nSeparator) {
        bOverwrite = sField.GetLength() - nSeparator - 1 >= m_format.m_nFractionalDigits;
    } else {
        // Group separators take no room: "1,234" counts as four digits.
        int nInteger = WithoutGroups(nSeparator < 0 ? sField : sField.Left(nSeparator)).GetLength();
        bOverwrite = m_format.m_nMaxIntegerDigits >= 0 && nInteger >= m_format.m_nMaxIntegerDigits;
    }
    if (!bOverwrite) {
        sField.Insert(nIndex, c);
        return nIndex + 1;
    }
    // A separator cannot be overwritten, so the digit goes to the next place. At a maximum of 3,
    // typing at index 3 of "123.45" replaces the 4, and typing runs on into the fraction.
    while (nIndex < sField.GetLength() && IsSeparatorAt(sField, nIndex))
        ++nIndex;
    if (nIndex >= sField.GetLength()) {
        if (bInsert)
            return -1;
        sField += c;
    } else {
        sField.SetAt(nIndex, c);
    }
    return nIndex + 1;
}

int CTKNumberField::MapCaret(const CString& sBefore, int nCaret, const CString& sAfter) const
{
    int nSeparatorBefore = SeparatorOrEnd(sBefore);
    int nSeparatorAfter = SeparatorOrEnd(sAfter);
    // In the fraction the distance from the separator is kept: index 5 of "1234.5" becomes 6 in
    // "1,234.50".
    if (nCaret > nSeparatorBefore)
        return std::min(nSeparatorAfter + nCaret - nSeparatorBefore, sAfter.GetLength());
    // In the integer part the digits to the right are counted, because grouping changes only the
    // separators between them. Index 1 of "1234" has three digits to its right; in "1,234" that
    // leads to 2, and the last loop steps back over the "," to 1.
    int nDigitsRight = WithoutGroups(sBefore.Mid(nCaret, nSeparatorBefore - nCaret)).GetLength();
    int nPosition = nSeparatorAfter;
    while (nPosition > 0 && nDigitsRight > 0) {
        --nPosition;
        nDigitsRight -= !IsSeparatorAt(sAfter, nPosition);
    }
    while (nPosition > 0 && IsSeparatorAt(sAfter, nPosition - 1))
        --nPosition;  // behind the digit, not behind a group separator
    return nPosition;
}

int CTKNumberField::SeparatorOrEnd(const CString& sField) const
{
    int nSeparator = sField.Find(m_format.m_cDecimal);
    return nSeparator < 0 ? sField.GetLength() : nSeparator;
}

CString CTKNumberField::FromFormat(const CString& sField, const CTKNumberFormat& from) const
{
    CString sResult;
    for (int i = 0; i < sField.GetLength(); ++i) {
        char c = sField[i];
        // The groups are not translated, only dropped: "1.234,5" becomes "1234.5" in a "." format,
        // and Normalize can group it afresh.
        if (c == from.m_cDecimal)
            sResult += m_format.m_cDecimal;
        else if (from.m_nGroupLength <= 0 || c != from.m_cGroup)
            sResult += c;
    }
    return sResult;
}

CString CTKNumberField::WithoutGroups(const CString& sField) const
{
    // With grouping off, m_cGroup is no separator and must not be removed.
    if (m_format.m_nGroupLength <= 0)
        return sField;
    CString sBare = sField;
    sBare.Remove(m_format.m_cGroup);
    return sBare;
}

double CTKNumberField::ReadValue(const CString& sField) const
{
    std::string number;
    for (char c : std::string(WithoutGroups(sField)))
        number += c == m_format.m_cDecimal ? '.' : c;
    std::istringstream stream(number);
    // Without this the stream would use the global C++ locale, whose decimal mark need not be the
    // "." written above.
    stream.imbue(std::locale::classic());
    double dValue = 0.0;
    // An empty field or a lone separator holds no number and reads as 0.
    if (!(stream >> dValue))
        return 0.0;
    return dValue;
}

int CTKNumberField::CountGroupsBefore(const CString& sField, int nIndex) const
{
    if (m_format.m_nGroupLength <= 0)
        return 0;
    int nSeparator = sField.Find(m_format.m_cDecimal);
    int nEnd = nSeparator < 0 ? sField.GetLength() : nSeparator;
    // The count stops at the decimal separator. For "1,234,567" and index 4 it covers "1,23" and
    // gives 1.
    if (nIndex >= 0 && nIndex < nEnd)
        nEnd = nIndex;
    int nGroups = 0;
    for (int i = 0; i < nEnd; ++i)
        nGroups += sField[i] == m_format.m_cGroup;
    return nGroups;
}

BOOL CTKNumberField::IsSeparatorAt(const CString& sField, int nIndex) const
{
    // An index outside the field is allowed and is no separator.
    if (nIndex < 0 || nIndex >= sField.GetLength())
        return FALSE;
    char c = sField[nIndex];
    return c == m_format.m_cDecimal || (m_format.m_nGroupLength > 0 && c == m_format.m_cGroup);
}
