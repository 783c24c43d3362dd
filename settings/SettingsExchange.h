#pragma once
// Classes in this file: CSettingsExchange, one list of profile keys that
// serves both reading and writing.

#include "afx.h"

class CSettingsStore;

class CSettingsExchange {
public:
    static CSettingsExchange Reading(const CSettingsStore& profile);
    static CSettingsExchange Writing(CSettingsStore& profile);

    void Int(LPCTSTR lpszSection, LPCTSTR lpszKey, int& rnValue, int nDefault);
    void Bool(LPCTSTR lpszSection, LPCTSTR lpszKey, bool& rbValue, bool bDefault);
    void String(LPCTSTR lpszSection, LPCTSTR lpszKey, CString& rsValue, LPCTSTR lpszDefault);
    void Decimal(LPCTSTR lpszSection, LPCTSTR lpszKey, double& rdValue, int nDefault);

private:
    CSettingsExchange(const CSettingsStore& profile, CSettingsStore* pWritten);

    const CSettingsStore& m_Profile;
    CSettingsStore* m_pWritten;
};
