#pragma once
// Classes in this file: CReportNumberKey, the check of a key typed into a
// number field of a test report (a volume, an area, a temperature, an
// angle): digits and one decimal separator (none in a field of whole
// numbers), at most 7 characters (8 with two decimals, 6 with none), no
// more decimals than the field keeps and no value above 9999.99.

#include "editing/TypedKey.h"

class CReportNumberKey {
public:
    // nDecimals: 0, 1 or 2. bFirstKey: no key typed since the cell was entered;
    // a first key then replaces a shown number instead of extending it.
    CReportNumberKey(int nDecimals, char cDecimal) : m_nDecimals(nDecimals), m_cDecimal(cDecimal) {}

    CTypedKey::CPrediction Predict(const CTypedKey::CEditState& edit, UINT nKey, bool bFirstKey) const;
    // Whether the key replaces the whole text, a shown number.
    bool Replaces(const CString& sText, bool bFirstKey) const;

private:
    int DecimalsOf(const CString& sText) const;
    bool HasDecimalsOfTheField(const CString& sText) const;
    double Limit() const { return m_nDecimals == 2 ? 9999.995 : 9999.99; }

    int m_nDecimals;
    char m_cDecimal;
};
