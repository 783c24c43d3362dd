/*
 * Turns a failed COM call's result code and optional error object into one message and shows it.
 * ShowComError collects source and description, ComErrorText puts them into the format from the
 * string table, and ComErrorMeaning words the code, preferring the system's own message.
 */
#include "ComErrorBox.h"

#include "PlainMessageBox.h"

#include "AfxOleText.h"
#include "afxwin.h"

#include "res/resource.h"

namespace {

// Result codes an IDispatch implementation raises for its own errors: the
// dispatch error number counts from the first code after the base.
const HRESULT kDispatchErrorBase = static_cast<HRESULT>(0x80040200);
const HRESULT kDispatchErrorLast = static_cast<HRESULT>(0x8004FFFF);

CString SystemMessageOf(HRESULT hr)
{
    // The system allocates the buffer and stores its address here, hence the cast; it is freed
    // with LocalFree, which accepts the null left by a failed call. Inserts are ignored because no
    // arguments are passed for them.
    LPSTR lpszBuffer = nullptr;
    const DWORD dwLength = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(hr), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&lpszBuffer), 0,
        nullptr);
    CString sMessage;
    if (dwLength != 0 && lpszBuffer != nullptr)
        sMessage = lpszBuffer;
    ::LocalFree(lpszBuffer);
    // System messages usually end in a line break, which would split the text they are set into.
    if (sMessage.Right(2) == "\r\n")
        sMessage = sMessage.Left(sMessage.GetLength() - 2);
    return sMessage;
}

} // namespace

CString ComErrorMeaning(HRESULT hr)
{
    CString sMeaning = SystemMessageOf(hr);
    if (!sMeaning.IsEmpty())
        return sMeaning;
    CString sFormat;
    // The base itself is excluded: 0x80040205 is reported as dispatch error 5, while 0x80040200
    // goes to the unknown-error text. Both bounds are negative as HRESULT, and the signed
    // comparison keeps their order.
    if (hr > kDispatchErrorBase && hr <= kDispatchErrorLast) {
        sFormat.LoadString(IDS_APP_DISPATCH_ERROR);
        sMeaning.Format(sFormat, static_cast<int>(hr - kDispatchErrorBase));
    } else {
        sFormat.LoadString(IDS_APP_UNKNOWN_ERROR);
        sMeaning.Format(sFormat, static_cast<unsigned long>(hr));
    }
    return sMeaning;
}

CString ComErrorText(HRESULT hr, const CString& sSource, const CString& sDescription)
{
    CString sFormat;
    sFormat.LoadString(IDS_APP_COM_ERROR);
    CString sText;
    sText.Format(sFormat, static_cast<unsigned long>(hr), static_cast<LPCTSTR>(ComErrorMeaning(hr)),
                 static_cast<LPCTSTR>(sSource), static_cast<LPCTSTR>(sDescription));
    return sText;
}

void ShowComError(HRESULT hr, IErrorInfo* pErrorInfo)
{
    // Both stay null without an error object. Strings the getters hand out belong to this function
    // and are freed once sText is built; pErrorInfo is not released here.
    BSTR bstrSource = nullptr;
    BSTR bstrDescription = nullptr;
    if (pErrorInfo != nullptr) {
        pErrorInfo->GetSource(&bstrSource);
        pErrorInfo->GetDescription(&bstrDescription);
    }
    const CString sText = ComErrorText(hr, AfxNarrowOf(bstrSource), AfxNarrowOf(bstrDescription));
    ::SysFreeString(bstrSource);
    ::SysFreeString(bstrDescription);
    ShowPlainMessage(sText);
}
