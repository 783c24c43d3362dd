#include "CCommonDialogLibrary.h"

#include "AfxMessageBox.h"
#include "AfxFormatString.h"
#include "res/resource.h"

#include <oledlg.h>

#include <type_traits>

CCommonDialogLibrary::CCommonDialogLibrary(LPCTSTR lpszSystemLibrary, UINT nMissingPrompt)
    : m_sSystemLibrary(lpszSystemLibrary), m_nMissingPrompt(nMissingPrompt), m_sLibraryName(lpszSystemLibrary)
{
}

// Importing comdlg32.dll would load it, and the printing system beneath it
// (winspool.drv, whose start-up under Wine takes some 11 ms), before the
// program's first line runs, for dialogs that no start needs.
CCommonDialogLibrary& CCommonDialogLibrary::Get()
{
    static CCommonDialogLibrary library("comdlg32.dll", AFX_IDP_COMMON_DIALOGS_MISSING);
    return library;
}

// Loaded at first use as well: no start needs the OLE dialogs.
CCommonDialogLibrary& CCommonDialogLibrary::GetOleDialogs()
{
    static CCommonDialogLibrary library("oledlg.dll", AFX_IDP_OLE_DIALOGS_MISSING);
    return library;
}

// A library once loaded stays for the process: dialogs it opened may outlive
// the call (the modeless find dialog), and loading it again would cost the
// same start-up again.
void CCommonDialogLibrary::SetLibraryName(LPCTSTR lpszName)
{
    m_sLibraryName = lpszName != nullptr ? CString(lpszName) : m_sSystemLibrary;
    m_hLibrary = nullptr;
}

// Null after the user was told; a library that failed to load is tried
// again at the next call.
FARPROC CCommonDialogLibrary::FindFunction(LPCSTR lpszName)
{
    if (m_hLibrary == nullptr)
        m_hLibrary = ::LoadLibraryA(m_sLibraryName);
    FARPROC pFunction = m_hLibrary != nullptr ? ::GetProcAddress(m_hLibrary, lpszName) : nullptr;
    if (pFunction == nullptr)
        ReportMissing();
    return pFunction;
}

void CCommonDialogLibrary::ReportMissing() const
{
    CString sPrompt;
    AfxFormatString1(sPrompt, m_nMissingPrompt, m_sLibraryName);
    AfxMessageBox(sPrompt, MB_OK | MB_ICONEXCLAMATION);
}

// Without the function the call gives what a cancelled dialog gives:
// FALSE, or no window.
template <class Function, class... Args>
auto CCommonDialogLibrary::Call(LPCSTR lpszName, Args... args)
{
    using Result = std::invoke_result_t<Function*, Args...>;
    auto* pFunction = reinterpret_cast<Function*>(reinterpret_cast<void*>(FindFunction(lpszName)));
    return pFunction != nullptr ? pFunction(args...) : Result{};
}

BOOL CCommonDialogLibrary::GetOpenFileNameA(OPENFILENAMEA* pOfn)
{
    return Call<decltype(::GetOpenFileNameA)>("GetOpenFileNameA", pOfn);
}

BOOL CCommonDialogLibrary::GetSaveFileNameA(OPENFILENAMEA* pOfn)
{
    return Call<decltype(::GetSaveFileNameA)>("GetSaveFileNameA", pOfn);
}

BOOL CCommonDialogLibrary::PrintDlgA(PRINTDLGA* pPd)
{
    return Call<decltype(::PrintDlgA)>("PrintDlgA", pPd);
}

HWND CCommonDialogLibrary::FindTextA(FINDREPLACEA* pFr)
{
    return Call<decltype(::FindTextA)>("FindTextA", pFr);
}

HWND CCommonDialogLibrary::ReplaceTextA(FINDREPLACEA* pFr)
{
    return Call<decltype(::ReplaceTextA)>("ReplaceTextA", pFr);
}

UINT CCommonDialogLibrary::OleUIInsertObjectA(tagOLEUIINSERTOBJECTA* pIo)
{
    return Call<decltype(::OleUIInsertObjectA)>("OleUIInsertObjectA", pIo);
}

// Without the library or its function no dialog ran: there is no failure to
// tell, and the missing library was told already.
DWORD CCommonDialogLibrary::CommDlgExtendedError()
{
    FARPROC pFunction = m_hLibrary != nullptr ? ::GetProcAddress(m_hLibrary, "CommDlgExtendedError") : nullptr;
    return pFunction != nullptr ? reinterpret_cast<decltype(::CommDlgExtendedError)*>(
                                      reinterpret_cast<void*>(pFunction))()
                                : 0;
}
