/*
 * Carries a test's wishes in and the record of calls out through one registry key of the current
 * user.
 */
#include "KelscopeRequests.h"

#include "KelscopeIds.h"

HRESULT KelscopeRequestedFailure()
{
    DWORD dwFailure = 0;
    DWORD cbFailure = sizeof(dwFailure);
    // A missing value, or one that is not a DWORD, counts as no failure requested.
    if (::RegGetValueA(HKEY_CURRENT_USER, kKelscopeStandInKey, "FailWith", RRF_RT_REG_DWORD, nullptr, &dwFailure,
                       &cbFailure) != ERROR_SUCCESS)
        return S_OK;
    return static_cast<HRESULT>(dwFailure);
}

void KelscopeRecordCall(const char* lpszValue, const std::string& sCall)
{
    ::RegSetKeyValueA(HKEY_CURRENT_USER, kKelscopeStandInKey, lpszValue, REG_SZ, sCall.c_str(),
                      static_cast<DWORD>(sCall.size() + 1));
}
