#pragma once
// Helpers of the tests that push a measurement archive through the
// automation call as another program does: a file of the temporary folder
// to push, and its path as the caller hands it over.

#include "afx.h"

#include <oleauto.h>

#include <string>

// The path of lpszName in the temporary folder, no file there yet.
inline CString FreshTemporaryFile(LPCTSTR lpszName)
{
    char szFolder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szFolder);
    const CString sPath = CString(szFolder) + lpszName;
    ::DeleteFileA(sPath);
    return sPath;
}

// The path as a string of the caller's, which the callee frees.
inline BSTR CallersPath(LPCTSTR lpszPath)
{
    std::wstring sWide;
    for (const char* p = lpszPath; *p != '\0'; ++p)
        sWide += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return ::SysAllocString(sWide.c_str());
}
