#include "CShellLibrary.h"

#include <shellapi.h>

// Importing shell32.dll would load it, and shlwapi.dll and shcore.dll
// beneath it, before the program's first line runs; a start uses none of
// its functions.
CShellLibrary& CShellLibrary::Get()
{
    static CShellLibrary library;
    return library;
}

// A library once loaded stays for the process: a folder browser or a drop
// may still use what it handed out.
void CShellLibrary::SetLibraryName(LPCTSTR lpszName)
{
    m_sLibraryName = lpszName != nullptr ? CString(lpszName) : CString("shell32.dll");
    m_hLibrary = nullptr;
}

// A library that failed to load is tried again at the next call.
template <class Function, class Result, class... Args>
Result CShellLibrary::CallOr(Result failure, LPCSTR lpszName, Args... args)
{
    if (m_hLibrary == nullptr)
        m_hLibrary = ::LoadLibraryA(m_sLibraryName);
    FARPROC pFound = m_hLibrary != nullptr ? ::GetProcAddress(m_hLibrary, lpszName) : nullptr;
    if (pFound == nullptr)
        return failure;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(pFound))(args...);
}

// SE_ERR_DLLNOTFOUND: like every result up to 32, a failure.
HINSTANCE CShellLibrary::ShellExecuteA(HWND hWnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                                       LPCSTR lpDirectory, INT nShowCmd)
{
    return CallOr<decltype(::ShellExecuteA)>(reinterpret_cast<HINSTANCE>(SE_ERR_DLLNOTFOUND), "ShellExecuteA", hWnd,
                                             lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd);
}

UINT CShellLibrary::DragQueryFileA(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch)
{
    return CallOr<decltype(::DragQueryFileA)>(0U, "DragQueryFileA", hDrop, iFile, lpszFile, cch);
}

PIDLIST_ABSOLUTE CShellLibrary::SHBrowseForFolderA(LPBROWSEINFOA lpbi)
{
    return CallOr<decltype(::SHBrowseForFolderA)>(PIDLIST_ABSOLUTE(nullptr), "SHBrowseForFolderA", lpbi);
}

BOOL CShellLibrary::SHGetPathFromIDListA(PCIDLIST_ABSOLUTE pidl, LPSTR pszPath)
{
    return CallOr<decltype(::SHGetPathFromIDListA)>(BOOL(FALSE), "SHGetPathFromIDListA", pidl, pszPath);
}

UINT CShellLibrary::ExtractIconExA(LPCSTR lpszFile, int nIconIndex, HICON* phiconLarge, HICON* phiconSmall,
                                   UINT nIcons)
{
    return CallOr<decltype(::ExtractIconExA)>(0U, "ExtractIconExA", lpszFile, nIconIndex, phiconLarge, phiconSmall,
                                              nIcons);
}

// As every COM call, a failure leaves no enumerator behind.
HRESULT CShellLibrary::SHCreateStdEnumFmtEtc(UINT cfmt, const FORMATETC afmt[], IEnumFORMATETC** ppenumFormatEtc)
{
    if (ppenumFormatEtc != nullptr)
        *ppenumFormatEtc = nullptr;
    return CallOr<decltype(::SHCreateStdEnumFmtEtc)>(HRESULT(E_FAIL), "SHCreateStdEnumFmtEtc", cfmt, afmt,
                                                     ppenumFormatEtc);
}

HRESULT CShellLibrary::SHGetFolderPathA(HWND hWnd, int csidl, HANDLE hToken, DWORD dwFlags, LPSTR pszPath)
{
    return CallOr<decltype(::SHGetFolderPathA)>(HRESULT(E_FAIL), "SHGetFolderPathA", hWnd, csidl, hToken, dwFlags,
                                                pszPath);
}
