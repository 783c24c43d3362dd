#pragma once
// Classes in this file: CCommonDialogLibrary, the system's file, print and
// find/replace dialogs, loaded from comdlg32.dll at the first call, and its
// OLE dialogs (insert object), loaded from oledlg.dll. The framework's dialog
// classes call through it in place of the system's functions, so that no
// program of ours imports the libraries:
//
//     BOOL bChosen = CCommonDialogLibrary::Get().GetOpenFileNameA(&ofn);
//     UINT nResult = CCommonDialogLibrary::GetOleDialogs().OleUIInsertObjectA(&io);
//
// A library or function that cannot be found is told to the user and the
// call fails as a cancelled dialog does.

#include "afx.h"

struct tagOLEUIINSERTOBJECTA;

class CCommonDialogLibrary {
public:
    static CCommonDialogLibrary& Get();
    static CCommonDialogLibrary& GetOleDialogs();
    CCommonDialogLibrary(const CCommonDialogLibrary&) = delete;
    CCommonDialogLibrary& operator=(const CCommonDialogLibrary&) = delete;

// Operations
    BOOL GetOpenFileNameA(OPENFILENAMEA* pOfn);
    BOOL GetSaveFileNameA(OPENFILENAMEA* pOfn);
    BOOL PrintDlgA(PRINTDLGA* pPd);
    HWND FindTextA(FINDREPLACEA* pFr);
    HWND ReplaceTextA(FINDREPLACEA* pFr);
    UINT OleUIInsertObjectA(tagOLEUIINSERTOBJECTA* pIo);
    // Why the last dialog call failed; 0 when the user cancelled it.
    DWORD CommDlgExtendedError();

// Attributes
    // For tests: the library the next call loads (null: the system's again).
    void SetLibraryName(LPCTSTR lpszName);

private:
    CCommonDialogLibrary(LPCTSTR lpszSystemLibrary, UINT nMissingPrompt);

    FARPROC FindFunction(LPCSTR lpszName);
    void ReportMissing() const;
    template <class Function, class... Args>
    auto Call(LPCSTR lpszName, Args... args);

    const CString m_sSystemLibrary;
    const UINT m_nMissingPrompt;
    CString m_sLibraryName;
    HMODULE m_hLibrary = nullptr;
};
