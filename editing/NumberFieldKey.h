#pragma once
// Classes in this file: CNumberFieldKey, the check of a key typed into a
// number field of a page (a volume, an area, a temperature, an angle):
// digits and one decimal separator (none in a field of whole numbers), at
// most 7 characters (8 with two decimals, 6 with none), no more decimals
// than the field keeps and no value above the field's largest (9999.99
// unless the field says less).

#include "editing/TypedKey.h"

class CNumberFieldKey {
public:
    // nDecimals: 0, 1 or 2. bFirstKey: no key typed since the cell was entered;
    // a first key then replaces a shown number instead of extending it.
    CNumberFieldKey(int nDecimals, char cDecimal, double dLargest = 9999.99)
        : m_nDecimals(nDecimals), m_cDecimal(cDecimal), m_dLargest(dLargest)
    {
    }

    CTypedKey::CPrediction Predict(const CTypedKey::CEditState& edit, UINT nKey, bool bFirstKey) const;
    // Whether the key replaces the whole text, a shown number.
    bool Replaces(const CString& sText, bool bFirstKey) const;

private:
    int DecimalsOf(const CString& sText) const;
    bool HasDecimalsOfTheField(const CString& sText) const;
    // Half a hundredth above the largest: a typed text reads as the
    // nearest double, a hair above or below its decimal value.
    double Limit() const { return m_dLargest + 0.005; }

    int m_nDecimals;
    char m_cDecimal;
    double m_dLargest;
};
