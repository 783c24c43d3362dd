/*
 * Keeps a number's field text, sign, value and surrounding literals in step while the user types,
 * deletes or changes settings. The sign is not part of m_sInput: it lives in m_bNegative and shows
 * through the literals that SetNegative takes from the sign's pattern. Typed characters reach
 * InsertDigit, which lets m_field edit a copy, stores it, has the change applied and maps the
 * caret onto the result. NormalizeInput reshapes the field and reads m_dValue from it. m_field
 * refers to m_format, so code that changes the format first copies the old one to read the
 * existing text.
 */
#include "CTKNumericEdit.h"

#include "grid/CGRUserLocale.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CTKNumericEdit, CTKEdit)

namespace {

// SetNegative steps over this text with a fixed length of 3, so the two must change together.
const char s_szSampleNumber[] = "1.1";

// The user's negative number order as a pattern; null for an order the
// control does not know.
LPCTSTR NumericEditNegativePatternOf(int nOrder)
{
    // The index is the order number, so 1 gives "-1.1". Each entry must contain "1.1", because
    // SetNegative splits the pattern there.
    static const LPCTSTR patterns[] = {"(1.1)", "-1.1", "- 1.1", "1.1-", "1.1 -"};
    return nOrder >= 0 && nOrder < 5 ? patterns[nOrder] : nullptr;
}

CTKNumberFormat ReadUserFormat(const CTKNumberFormat& previous)
{
    CGRNumberLocale user = CGRUserLocale::Current().GetNumberLocale();
    // Starting from the previous format keeps what the user's settings do not supply, such as the
    // positive pattern, the integer limit, or the negative pattern when the order is unknown.
    CTKNumberFormat format = previous;
    format.ReadSeparatorsAndDigits(user);
    if (LPCTSTR pszPattern = NumericEditNegativePatternOf(user.m_nNegativeOrder))
        format.m_sNegativePattern = pszPattern;
    return format;
}

// A setting still at the user's old value follows the user's new one.
template <typename T>
void FollowLocale(T& inEffect, const T& oldLocale, const T& newLocale)
{
    // With an old value of 2 and a new one of 3, a setting of 2 becomes 3, while one the program
    // set to 4 stays 4.
    if (inEffect == oldLocale)
        inEffect = newLocale;
}

// Overload resolution prefers this plain function to the template for strings, so patterns are
// compared without regard to case.
void FollowLocale(CString& inEffect, const CString& oldLocale, const CString& newLocale)
{
    if (inEffect.CompareNoCase(oldLocale) == 0)
        inEffect = newLocale;
}

}  // namespace

BOOL CTKNumericEdit::SetPositiveFormat(LPCTSTR lpszFormat)
{
    return SetPattern(m_format.m_sPositivePattern, lpszFormat);
}

BOOL CTKNumericEdit::SetNegativeFormat(LPCTSTR lpszFormat)
{
    return SetPattern(m_format.m_sNegativePattern, lpszFormat);
}

BOOL CTKNumericEdit::SetPattern(CString& sPattern, LPCTSTR lpszFormat)
{
    // SetNegative uses the position of "1.1" unchecked, so a pattern without it must not be
    // stored.
    if (lpszFormat == nullptr || CString(lpszFormat).Find(s_szSampleNumber) < 0)
        return FALSE;
    sPattern = lpszFormat;
    // Setting the same sign again rebuilds the literals from the new pattern.
    SetNegative(m_bNegative);
    return TRUE;
}

int CTKNumericEdit::SetNegative(BOOL bNegative)
{
    m_bNegative = bNegative;
    const CString& sPattern = bNegative ? m_format.m_sNegativePattern : m_format.m_sPositivePattern;
    int nNumber = sPattern.Find(s_szSampleNumber);
    CString sMaskLeft;
    CString sMaskRight;
    SplitMaskLiterals(sMaskLeft, sMaskRight);
    int nOldLeft = m_sLeft.GetLength();
    // Built from the mask's literals and not from the old m_sLeft, so repeated calls do not pile
    // up signs. "(1.1)" adds "(" here and ")" on the right.
    m_sLeft = sMaskLeft + sPattern.Left(nNumber);
    m_sRight = sPattern.Mid(nNumber + 3) + sMaskRight;
    OnLiteralsChanged();
    int nChange = m_sLeft.GetLength() - nOldLeft;
    if (m_hWnd != nullptr) {
        int nStart = 0;
        int nEnd = 0;
        GetSel(nStart, nEnd);
        // The caret moves with the field: going from "1.1" to "-1.1" shifts it by one.
        RewriteText(std::max(nStart + nChange, 0));
    }
    // Taking the magnitude first lets the same sign be set repeatedly without flipping the value.
    m_dValue = bNegative ? -std::fabs(m_dValue) : std::fabs(m_dValue);
    return nChange;
}

int CTKNumericEdit::InsertDigit(int nPos, TCHAR c, BOOL bReplace)
{
    // The "-" toggles the sign wherever it is typed; the position returned moves by the change in
    // the left literals.
    if (c == '-')
        return nPos + SetNegative(!m_bNegative);
    // A copy is edited, so a refused character leaves m_sInput as it was. It also serves below as
    // the "before" text for MapCaret.
    CString sField = m_sInput;
    int nCaret = m_field.InsertDigit(sField, nPos - FieldStart(), c, bReplace, GetInsertMode(), m_bAcceptPoint);
    if (nCaret < 0)
        return -1;
    m_sInput = sField;
    ApplyFieldChange();
    // FieldStart is asked again because applying the change may have altered the left literals.
    return FieldStart() + m_field.MapCaret(sField, nCaret, m_sInput);
}

BOOL CTKNumericEdit::SetMask(LPCTSTR lpszMask)
{
    if (!CTKEdit::SetMask(lpszMask))
        return FALSE;
    // The sign's literals have to be joined to those of the new mask.
    SetNegative(m_bNegative);
    return TRUE;
}

BOOL CTKNumericEdit::SetFractionalDigitCount(int nCount)
{
    if (nCount < 0)
        return FALSE;
    ChangeFormat([&](CTKNumberFormat& format) { format.m_nFractionalDigits = nCount; });
    return TRUE;
}

// FALSE for a digit or "-", which are the number's own characters.
BOOL CTKNumericEdit::SetDecimalSeparator(TCHAR c)
{
    if ((c >= '0' && c <= '9') || c == '-')
        return FALSE;
    ChangeFormat([&](CTKNumberFormat& format) { format.m_cDecimal = c; });
    return TRUE;
}

// -1: no limit; FALSE for a count below -1.
BOOL CTKNumericEdit::SetMaxIntegerDigits(int nCount)
{
    if (nCount < -1)
        return FALSE;
    ChangeFormat([&](CTKNumberFormat& format) { format.m_nMaxIntegerDigits = nCount; });
    return TRUE;
}

template <typename TChange>
void CTKNumericEdit::ChangeFormat(TChange change)
{
    // Once the change is made, m_field already works with the new format, so the old separators
    // are known only from this copy.
    CTKNumberFormat before = m_format;
    change(m_format);
    ReloadInput(m_field.FromFormat(m_sInput, before));
}

CString CTKNumericEdit::GetInputData() const
{
    // The sign is left out as well: a negative "1,234.50" gives "1234.50".
    return m_field.WithoutGroups(m_sInput);
}

// A paste of "abc" or "1e3" would otherwise keep its digits and show
// another number than the one pasted.
BOOL CTKNumericEdit::AcceptsEnteredText(CString& sText) const
{
    return m_field.ReadEnteredText(sText);
}

void CTKNumericEdit::SetNegativeTextColor(COLORREF crText)
{
    m_crNegativeText = crText;
    if (m_hWnd != nullptr)
        Invalidate();
}

COLORREF CTKNumericEdit::GetTextColor() const
{
    return m_bNegative ? m_crNegativeText : CTKEdit::GetTextColor();
}

// The field is rewritten in the new separators at once, so that a number
// typed under the old ones keeps its value.
BOOL CTKNumericEdit::UpdateFromLocale()
{
    FollowLocaleFormat(ReadUserFormat(m_locale));
    return TRUE;
}

void CTKNumericEdit::FollowLocaleFormat(const CTKNumberFormat& newLocale)
{
    CTKNumberFormat before = m_format;
    FollowLocale(m_format.m_cGroup, m_locale.m_cGroup, newLocale.m_cGroup);
    FollowLocale(m_format.m_nGroupLength, m_locale.m_nGroupLength, newLocale.m_nGroupLength);
    FollowLocale(m_format.m_cDecimal, m_locale.m_cDecimal, newLocale.m_cDecimal);
    FollowLocale(m_format.m_bLeadingZero, m_locale.m_bLeadingZero, newLocale.m_bLeadingZero);
    FollowLocale(m_format.m_nFractionalDigits, m_locale.m_nFractionalDigits, newLocale.m_nFractionalDigits);
    FollowLocale(m_format.m_sPositivePattern, m_locale.m_sPositivePattern, newLocale.m_sPositivePattern);
    FollowLocale(m_format.m_sNegativePattern, m_locale.m_sNegativePattern, newLocale.m_sNegativePattern);
    // Replaced only after the comparisons above, which need the old locale to tell which settings
    // still follow it.
    m_locale = newLocale;
    // The text comes out without groups: "1.234,50" becomes "1234.50" when the decimal mark
    // changes from "," to ".".
    m_sInput = m_field.FromFormat(m_sInput, before);
}

int CTKNumericEdit::NormalizeInput()
{
    int nOldLength = m_sInput.GetLength();
    BOOL bMinus = FALSE;
    BOOL bDigitsCut = FALSE;
    m_field.Normalize(m_sInput, bMinus, bDigitsCut);
    // A "-" in the text makes the number negative, but its absence does not make it positive; the
    // current sign stays.
    SetNegative(bMinus || m_bNegative);
    if (bDigitsCut)
        RewriteText();
    // Read after SetNegative, which only puts the new sign on the old value.
    double dMagnitude = m_field.ReadValue(m_sInput);
    m_dValue = m_bNegative ? -dMagnitude : dMagnitude;
    return m_sInput.GetLength() - nOldLength;
}

void CTKNumericEdit::EmptyData()
{
    CTKEdit::EmptyData();
    m_dValue = 0.0;
}

BOOL CTKNumericEdit::IsInputPosition(int nPos) const
{
    // Separators inside the field belong to the format, so they are no place for input.
    return CTKEdit::IsInputPosition(nPos) && !m_field.IsSeparatorAt(m_sInput, nPos - FieldStart());
}

// The decimal separator always stays: a range over it loses the digits on
// either side. The start ends before the digit that followed the deletion,
// however the digits were regrouped.
int CTKNumericEdit::DeleteRange(int& nStart, int& nEnd)
{
    if (nEnd == -1)
        return 0;
    nStart = NextCaretPosition(nStart);
    // Both counts must be taken before the deletion, since the digits may be regrouped by it.
    int nGroupsBefore = m_field.CountGroupsBefore(m_sInput, -1);
    int nGroupsBeforeStart = m_field.CountGroupsBefore(m_sInput, nStart - FieldStart());
    int nSeparator = m_sInput.Find(m_format.m_cDecimal);
    int nRemoved = 0;
    if (nSeparator >= 0 && nStart <= FieldStart() + nSeparator && FieldStart() + nSeparator <= nEnd)
        nRemoved = DeleteAroundSeparator(nStart, nEnd, FieldStart() + nSeparator);
    else
        nRemoved = CTKEdit::DeleteRange(nStart, nEnd);
    if (nRemoved > 0)
        ApplyFieldChange();
    // Deleting the 3 of "1,234" at index 3 leaves "124". One separator stood before the start and
    // none does now, so the start moves from 3 to 2, in front of the 4.
    int nShift = nGroupsBeforeStart - m_field.CountGroupsBefore(m_sInput, nStart - FieldStart());
    nStart = std::max(nStart - nShift, 0);
    nEnd = std::max(nEnd - nShift, 0);
    // Vanished group separators count as removed: in that example one digit and one "," make 2.
    return nRemoved + nGroupsBefore - m_field.CountGroupsBefore(m_sInput, -1);
}

// Deleting the whole number of a negative field clears its sign.
int CTKNumericEdit::DeleteAroundSeparator(int nStart, int nEnd, int nSeparator)
{
    // Tested before the deletions, which would move the end of the field.
    if (m_bNegative && nStart <= FieldStart() && nEnd >= TextLength() - m_sRight.GetLength())
        m_bNegative = FALSE;
    int nRemoved = 0;
    // The fraction goes first, because deleting behind the separator leaves nStart and nSeparator
    // valid for the integer part. The local copies are needed because the base method takes its
    // bounds by reference.
    if (nSeparator < nEnd) {
        int nFractionStart = nSeparator + 1;
        nRemoved += CTKEdit::DeleteRange(nFractionStart, nEnd);
    }
    if (nSeparator > nStart) {
        int nIntegerEnd = nSeparator;
        nRemoved += CTKEdit::DeleteRange(nStart, nIntegerEnd);
    }
    return nRemoved;
}

int CTKNumericEdit::InsertAt(int nPos, TCHAR c)
{
    // A position among the literals is first moved to one where the caret may stand; ReplaceAt
    // uses its position as given.
    if (!IsCaretPosition(nPos))
        nPos = NextCaretPosition(nPos);
    return InsertDigit(nPos, c, FALSE);
}

int CTKNumericEdit::ReplaceAt(int nPos, TCHAR c)
{
    return InsertDigit(nPos, c, TRUE);
}
