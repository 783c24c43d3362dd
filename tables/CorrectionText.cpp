#include "CorrectionText.h"

#include "editing/PastedNumber.h"

#include "MeasValue.h"

#include <cmath>

namespace {

int DecimalsOf(const CString& sText, char cDecimal)
{
    const int nPos = sText.Find(cDecimal);
    return nPos < 0 ? 0 : sText.GetLength() - nPos - 1;
}

// The text read with the point in place of the grid's separator.
bool ReadNumber(const CString& sText, char cDecimal, double& dValue)
{
    CString sNumber = sText;
    if (cDecimal != '.')
        sNumber.Replace(cDecimal, '.');
    return CPastedNumber::ReadLeading(sNumber, dValue) == CPastedNumber::Reading::kNumber;
}

// The number of a text without its sign, 0 for none.
double MagnitudeOf(const CString& sText, char cDecimal)
{
    double dValue = 0.0;
    return ReadNumber(sText, cDecimal, dValue) ? std::fabs(dValue) : 0.0;
}

} // namespace

CTypedKey::CPrediction CCorrectionText::KeyPrediction(const CTypedKey::CEditState& edit, UINT nKey, char cDecimal)
{
    CTypedKey::CPrediction prediction = CTypedKey::Predict(edit, nKey, cDecimal);
    if (CTypedKey::IsDeletion(prediction.m_nKey))
        return prediction;
    const CString& sText = prediction.m_sText;
    const bool bSigned = !sText.IsEmpty() && sText[0] == '-';
    const CString sDigits = bSigned ? sText.Mid(1) : sText;
    prediction.m_bAccepted = sText.GetLength() <= kMaxLength && sDigits.Find('-') < 0 &&
                             CTypedKey::IsNumberStart(sDigits, cDecimal, 1) && MagnitudeOf(sDigits, cDecimal) < kLimit;
    return prediction;
}

CString CCorrectionText::Committed(const CString& sText, char cDecimal)
{
    const bool bNegative = !sText.IsEmpty() && sText[0] == '-';
    CString s = bNegative ? sText.Mid(1) : sText;
    const CString sZero = CString("0") + cDecimal + "0";
    if (!s.IsEmpty() && s.Find(cDecimal) < 0)
        s += CString(cDecimal) + "0";
    if (!s.IsEmpty() && s[0] == cDecimal)
        s = "0" + s;
    if (!s.IsEmpty() && s[s.GetLength() - 1] == cDecimal)
        s += "0";
    if (s.GetLength() > kMaxLength)
        s = sZero;
    if (DecimalsOf(s, cDecimal) >= 2)
        s.Empty();
    if (!s.IsEmpty()) {
        const double dValue = MagnitudeOf(s, cDecimal);
        if (dValue >= kLimit)
            s.Empty();
        else if (dValue == 0.0)
            s = sZero;
    }
    if (bNegative && !s.IsEmpty())
        s = "-" + s;
    return s;
}

double CCorrectionText::StoredValue(const CString& sText, char cDecimal)
{
    double dValue = 0.0;
    return ReadNumber(sText, cDecimal, dValue) ? dValue : kMissingValue;
}
