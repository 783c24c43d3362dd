#pragma once
// The stored window layout's registry value "Main" under a test's key, as
// raw bytes.

#include "afxwin.h"

#include <vector>

typedef std::vector<BYTE> WorkspaceBytes;

inline WorkspaceBytes ReadWorkspaceValue(LPCTSTR pszStateKey)
{
    DWORD nSize = 0;
    if (::RegGetValueA(HKEY_CURRENT_USER, pszStateKey, "Main", RRF_RT_REG_BINARY, nullptr, nullptr, &nSize) !=
        ERROR_SUCCESS)
        return {};
    WorkspaceBytes bytes(nSize);
    ::RegGetValueA(HKEY_CURRENT_USER, pszStateKey, "Main", RRF_RT_REG_BINARY, nullptr, bytes.data(), &nSize);
    return bytes;
}
