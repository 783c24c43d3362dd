#include "NumberFieldKey.h"

#include "editing/TypedNumber.h"

namespace {

constexpr int kMaxLength = 7;

} // namespace

int CNumberFieldKey::DecimalsOf(const CString& sText) const
{
    const int nSeparator = sText.Find(m_cDecimal);
    return nSeparator < 0 ? 0 : sText.GetLength() - nSeparator - 1;
}

// A cell entered on a shown number ("12.5", a whole angle "30") takes the
// first key as a new number, as if the key had replaced the selected text.
bool CNumberFieldKey::Replaces(const CString& sText, bool bFirstKey) const
{
    double dValue = 0.0;
    return bFirstKey && CTypedNumber::Parse(sText, m_cDecimal, dValue) && HasDecimalsOfTheField(sText);
}

bool CNumberFieldKey::HasDecimalsOfTheField(const CString& sText) const
{
    return (sText.Find(m_cDecimal) >= 0) == (m_nDecimals > 0) && DecimalsOf(sText) == m_nDecimals;
}

CTypedKey::CPrediction CNumberFieldKey::Predict(const CTypedKey::CEditState& edit, UINT nKey, bool bFirstKey) const
{
    CTypedKey::CPrediction prediction = CTypedKey::Predict(Replaces(edit.m_sText, bFirstKey) ? CTypedKey::CEditState() : edit, nKey, m_cDecimal);
    if (CTypedKey::IsDeletion(prediction.m_nKey))
        return prediction;
    const CString& sText = prediction.m_sText;
    prediction.m_bAccepted = sText.GetLength() <= kMaxLength + (m_nDecimals - 1) &&
                             CTypedKey::IsNumberStart(sText, m_cDecimal, m_nDecimals) &&
                             (m_nDecimals > 0 || sText.Find(m_cDecimal) < 0) &&
                             CTypedNumber::ValueOf(sText, m_cDecimal) <= Limit();
    return prediction;
}
