#include "SettingsExchange.h"

#include "SettingsNumber.h"

#include "CSettingsStore.h"

CSettingsExchange::CSettingsExchange(const CSettingsStore& profile, CSettingsStore* pWritten)
    : m_Profile(profile), m_pWritten(pWritten)
{
}

CSettingsExchange CSettingsExchange::Reading(const CSettingsStore& profile)
{
    return CSettingsExchange(profile, nullptr);
}

CSettingsExchange CSettingsExchange::Writing(CSettingsStore& profile)
{
    return CSettingsExchange(profile, &profile);
}

void CSettingsExchange::Int(LPCTSTR lpszSection, LPCTSTR lpszKey, int& rnValue, int nDefault)
{
    if (m_pWritten != nullptr)
        m_pWritten->WriteInt(lpszSection, lpszKey, rnValue);
    else
        rnValue = static_cast<int>(m_Profile.GetInt(lpszSection, lpszKey, nDefault));
}

// True for any value but 0; written as 1 or 0.
void CSettingsExchange::Bool(LPCTSTR lpszSection, LPCTSTR lpszKey, bool& rbValue, bool bDefault)
{
    int nValue = rbValue ? 1 : 0;
    Int(lpszSection, lpszKey, nValue, bDefault ? 1 : 0);
    rbValue = nValue != 0;
}

void CSettingsExchange::String(LPCTSTR lpszSection, LPCTSTR lpszKey, CString& rsValue, LPCTSTR lpszDefault)
{
    if (m_pWritten != nullptr)
        m_pWritten->WriteString(lpszSection, lpszKey, rsValue);
    else
        rsValue = m_Profile.GetString(lpszSection, lpszKey, lpszDefault);
}

// Written as text with all its decimals, so that an absorption range of 0.2
// survives a restart; the whole numbers earlier versions stored, and a text
// that holds no number, read as before.
void CSettingsExchange::Decimal(LPCTSTR lpszSection, LPCTSTR lpszKey, double& rdValue, int nDefault)
{
    if (m_pWritten != nullptr) {
        m_pWritten->WriteString(lpszSection, lpszKey, SettingsDecimalText(rdValue));
        return;
    }
    double dStored = 0.0;
    if (SettingsDecimalValue(m_Profile.GetString(lpszSection, lpszKey, ""), dStored))
        rdValue = dStored;
    else
        rdValue = static_cast<int>(m_Profile.GetInt(lpszSection, lpszKey, nDefault));
}
