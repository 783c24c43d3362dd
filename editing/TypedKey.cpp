/*
 * Works out the text a key would leave in an edit and whether the cell takes it, without changing
 * the edit itself. LevelKey and the two reverberation checks start from Predict, which swaps the
 * decimal mark where needed and builds the text, then replace its acceptance with their own test
 * unless the key deletes. Retype runs a whole text through such a rule, each accepted text being
 * the start of the next step.
 */
#include "TypedKey.h"

#include "TypedNumber.h"

#include <cctype>

CString CTypedKey::Applied(const CEditState& edit, UINT nKey)
{
    int nStart = edit.m_nSelStart;
    int nEnd = edit.m_nSelEnd;
    // A bare caret is widened to the one character to remove; Backspace at the start and Delete at
    // the end leave the text as it is.
    if (nKey == kBackspace && nStart == nEnd && nStart > 0)
        --nStart;
    else if (nKey == kDelete && nStart == nEnd && nEnd < edit.m_sText.GetLength())
        ++nEnd;
    if (IsDeletion(nKey))
        return edit.m_sText.Left(nStart) + edit.m_sText.Mid(nEnd);
    return edit.m_sText.Left(nStart) + static_cast<char>(nKey) + edit.m_sText.Mid(nEnd);
}

// "72,4" typed in a table with a decimal point must not become 72.0: the
// comma was refused and the 4 then broke the limit. The other mark is taken
// as the table's own while the number has no decimal mark yet.
UINT CTypedKey::AsDecimalMark(const CEditState& edit, UINT nKey, char cDecimal)
{
    const char cOther = CTypedNumber::OtherDecimalMark(cDecimal);
    if (nKey != static_cast<UINT>(static_cast<unsigned char>(cOther)) || cOther == cDecimal)
        return nKey;
    // The selection is left out because the key replaces it: with ".4" selected in "72.4", a comma
    // still becomes the point.
    const CString sKept = edit.m_sText.Left(edit.m_nSelStart) + edit.m_sText.Mid(edit.m_nSelEnd);
    return sKept.Find(cDecimal) < 0 ? static_cast<UINT>(static_cast<unsigned char>(cDecimal)) : nKey;
}

CTypedKey::CPrediction CTypedKey::Predict(const CEditState& edit, UINT nKey, char cDecimal)
{
    return AnyKey(edit, AsDecimalMark(edit, nKey, cDecimal));
}

CTypedKey::CPrediction CTypedKey::AnyKey(const CEditState& edit, UINT nKey)
{
    return {nKey, Applied(edit, nKey), true};
}

bool CTypedKey::Retype(const CString& sText, const KeyRule& rule, CString& sRetyped)
{
    CEditState edit;
    for (int i = 0; i < sText.GetLength(); ++i) {
        // Without the unsigned cast a character above 127 could turn negative and reach the rule
        // as a huge key code.
        const CPrediction prediction = rule(edit, static_cast<unsigned char>(sText[i]));
        if (!prediction.m_bAccepted)
            return false;
        edit.m_sText = prediction.m_sText;
        edit.m_nSelStart = edit.m_nSelEnd = edit.m_sText.GetLength();
    }
    sRetyped = edit.m_sText;
    return true;
}

bool CTypedKey::IsNumberStart(const CString& sDigits, char cDecimal, int nMaxDecimals)
{
    int nSeparators = 0;
    for (int i = 0; i < sDigits.GetLength(); ++i) {
        const char ch = sDigits[i];
        if (ch == cDecimal)
            ++nSeparators;
        else if (!std::isdigit(static_cast<unsigned char>(ch)))
            return false;
    }
    // Empty text and "12." pass, being numbers still under way; "12.34" has 5 - 2 - 1 = 2
    // decimals.
    const int nPos = sDigits.Find(cDecimal);
    return nSeparators <= 1 && (nPos < 0 || sDigits.GetLength() - nPos - 1 <= nMaxDecimals);
}

// The sign is put in front when the cell is left.
CTypedKey::CPrediction CTypedKey::LevelKey(const CEditState& edit, UINT nKey, bool bCorrection, char cDecimal)
{
    CPrediction prediction = Predict(edit, nKey, cDecimal);
    if (IsDeletion(prediction.m_nKey))
        return prediction;
    CString sDigits = prediction.m_sText;
    const int nMinus = sDigits.Remove('-');
    // The minus counts towards the length ("-199.9" fills 6, "-99.9" fills 5) but is removed
    // before the value is tested.
    const int nMaxLength = bCorrection ? 5 : 6;
    const double dLimit = bCorrection ? 99.9 : 199.9;
    // ValueOf gives 0.0 for a lone "-" or ".", so a number just begun passes the limit.
    prediction.m_bAccepted = nMinus <= 1 && prediction.m_sText.GetLength() <= nMaxLength &&
                             IsNumberStart(sDigits, cDecimal, 1) && CTypedNumber::ValueOf(sDigits, cDecimal) <= dLimit;
    return prediction;
}

CTypedKey::CPrediction CTypedKey::ReverberationKey(const CEditState& edit, UINT nKey, int nDecimals, char cDecimal)
{
    CPrediction prediction = ReverberationFormKey(edit, nKey, nDecimals, cDecimal);
    // Zero passes here, since "0" may begin "0.50".
    if (!IsDeletion(prediction.m_nKey))
        prediction.m_bAccepted = prediction.m_bAccepted && CTypedNumber::ValueOf(prediction.m_sText, cDecimal) < 60.0;
    return prediction;
}

CTypedKey::CPrediction CTypedKey::ReverberationFormKey(const CEditState& edit, UINT nKey, int nDecimals, char cDecimal)
{
    CPrediction prediction = Predict(edit, nKey, cDecimal);
    // Room for two whole digits, the mark and the decimals: "59.99" with two.
    if (!IsDeletion(prediction.m_nKey))
        prediction.m_bAccepted = prediction.m_sText.GetLength() <= nDecimals + 3 &&
                                 IsNumberStart(prediction.m_sText, cDecimal, nDecimals);
    return prediction;
}
