/*
 * Answers a COM client of the explorer's application without running an explorer. Both module
 * calls end in RecordCall, which first writes the call as text to the registry, then reads the
 * failure a test asked for and, if there is one, leaves an error object behind it. The client
 * learns through InterfaceSupportsErrorInfo that this object may be read. The other application
 * methods return E_NOTIMPL, and calls by name or dispatch id are refused.
 */
#include "KscApplicationStandIn.h"

#include "KelscopeRequests.h"

#include <string>

namespace {

// Keeps the low byte of each character, so codes up to 0xFF survive; a null text gives an empty
// string.
std::string NarrowOf(BSTR bstrText)
{
    std::string sText;
    for (const wchar_t* p = bstrText; p != nullptr && *p != 0; ++p)
        sText += static_cast<char>(*p);
    return sText;
}

// Leaves the error object on the calling thread. If it cannot be created, the caller still gets
// the bare result code.
void SetErrorObject()
{
    ICreateErrorInfo* pCreate = nullptr;
    if (FAILED(::CreateErrorInfo(&pCreate)))
        return;
    pCreate->SetGUID(IID_IKscApplication);
    pCreate->SetSource(const_cast<LPOLESTR>(L"Kelscope.KscApplication"));
    pCreate->SetDescription(const_cast<LPOLESTR>(L"The transfer module cannot start."));
    IErrorInfo* pErrorInfo = nullptr;
    if (SUCCEEDED(pCreate->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&pErrorInfo)))) {
        ::SetErrorInfo(0, pErrorInfo);
        // SetErrorInfo holds its own reference, so the local one is given up here.
        pErrorInfo->Release();
    }
    pCreate->Release();
}

} // namespace

HRESULT CKscApplicationStandIn::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    // IUnknown goes out through the same base on every request, because COM compares IUnknown
    // pointers to tell objects apart.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IKscApplication))
        *ppvObject = static_cast<IKscApplication*>(this);
    else if (IsEqualIID(riid, IID_ISupportErrorInfo))
        *ppvObject = static_cast<ISupportErrorInfo*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CKscApplicationStandIn::AddRef()
{
    return static_cast<ULONG>(::InterlockedIncrement(&m_nRefs));
}

ULONG CKscApplicationStandIn::Release()
{
    // The count is kept in a local, since m_nRefs is gone after the delete.
    const LONG nRefs = ::InterlockedDecrement(&m_nRefs);
    if (nRefs == 0)
        delete this;
    return static_cast<ULONG>(nRefs);
}

// The program calls through the interface: no type information.
HRESULT CKscApplicationStandIn::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo == nullptr)
        return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

HRESULT CKscApplicationStandIn::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return DISP_E_BADINDEX;
}

HRESULT CKscApplicationStandIn::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return DISP_E_UNKNOWNNAME;
}

HRESULT CKscApplicationStandIn::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CKscApplicationStandIn::ShowMainWindow(long)
{
    return E_NOTIMPL;
}

HRESULT CKscApplicationStandIn::OpenFile(BSTR)
{
    return E_NOTIMPL;
}

HRESULT CKscApplicationStandIn::CloseFile()
{
    return E_NOTIMPL;
}

HRESULT CKscApplicationStandIn::GetVersion(BSTR*)
{
    return E_NOTIMPL;
}

HRESULT CKscApplicationStandIn::StartModule(BSTR bstrArgument, BSTR bstrModule)
{
    return RecordCall("StartModule", bstrArgument, bstrModule);
}

HRESULT CKscApplicationStandIn::StartTransferModule(BSTR bstrArgument, BSTR bstrModule)
{
    return RecordCall("StartTransferModule", bstrArgument, bstrModule);
}

HRESULT CKscApplicationStandIn::InterfaceSupportsErrorInfo(REFIID riid)
{
    return IsEqualIID(riid, IID_IKscApplication) ? S_OK : S_FALSE;
}

HRESULT CKscApplicationStandIn::RecordCall(const char* lpszMethod, BSTR bstrArgument, BSTR bstrModule)
{
    const std::string sCall = std::string(lpszMethod) + "(" + NarrowOf(bstrArgument) + ", " + NarrowOf(bstrModule) + ")";
    KelscopeRecordCall("LastCall", sCall);
    // Read after recording, so a failed call leaves its text too. 0x80004005 is negative as an
    // HRESULT and gets an error object; 1 is a success code and is returned without one.
    const HRESULT hr = KelscopeRequestedFailure();
    if (FAILED(hr))
        SetErrorObject();
    return hr;
}
