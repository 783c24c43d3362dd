#pragma once
// Classes in this file: CShellLibrary, the system shell's functions that the
// framework and the program call (a document opened in its program, the
// files of a drop, the folder browser, a file's icons, the formats a drag
// offers, the user's folders), loaded from shell32.dll at the first call.
// They call through it in place of the system's functions, so that no
// program of ours imports the library:
//
//     UINT nFiles = CShellLibrary::Get().DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0);
//
// A library or function that cannot be found makes each call fail as the
// system's function fails: an error code, no file, no folder.

#include "afx.h"

#include <shlobj.h>

class CShellLibrary {
public:
    static CShellLibrary& Get();
    CShellLibrary(const CShellLibrary&) = delete;
    CShellLibrary& operator=(const CShellLibrary&) = delete;

// Operations
    HINSTANCE ShellExecuteA(HWND hWnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                            INT nShowCmd);
    UINT DragQueryFileA(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch);
    PIDLIST_ABSOLUTE SHBrowseForFolderA(LPBROWSEINFOA lpbi);
    BOOL SHGetPathFromIDListA(PCIDLIST_ABSOLUTE pidl, LPSTR pszPath);
    UINT ExtractIconExA(LPCSTR lpszFile, int nIconIndex, HICON* phiconLarge, HICON* phiconSmall, UINT nIcons);
    HRESULT SHCreateStdEnumFmtEtc(UINT cfmt, const FORMATETC afmt[], IEnumFORMATETC** ppenumFormatEtc);
    HRESULT SHGetFolderPathA(HWND hWnd, int csidl, HANDLE hToken, DWORD dwFlags, LPSTR pszPath);

// Attributes
    // For tests: the library the next call loads (null: the system's again).
    void SetLibraryName(LPCTSTR lpszName);

private:
    CShellLibrary() = default;

    template <class Function, class Result, class... Args>
    Result CallOr(Result failure, LPCSTR lpszName, Args... args);

    CString m_sLibraryName = "shell32.dll";
    HMODULE m_hLibrary = nullptr;
};
