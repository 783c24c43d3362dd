#include "COleRemotingAhead.h"

void COleRemotingAhead::Begin()
{
    const HANDLE hThread = ::CreateThread(nullptr, 0, ThreadMain, nullptr, 0, nullptr);
    if (hThread != nullptr)
        ::CloseHandle(hThread);
}

DWORD WINAPI COleRemotingAhead::ThreadMain(LPVOID)
{
    StartOnThisThread();
    return 0;
}

void COleRemotingAhead::StartOnThisThread()
{
    OpenComServiceLink();
    if (FAILED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        return;
    StartListening();
    ::CoUninitialize();
}

// A question that changes nothing; under Wine the answer comes over the
// process's connection to the COM service.
void COleRemotingAhead::OpenComServiceLink()
{
    ::CoGetCurrentProcess();
}

// Marshalling an object for another process starts the process's listening
// for remote calls; taking the marshalled object back leaves nothing
// registered. The placeholder lives as long as the process.
void COleRemotingAhead::StartListening()
{
    static COleRemotingAhead placeholder;
    IStream* pStream = nullptr;
    if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, &pStream)))
        return;
    if (SUCCEEDED(::CoMarshalInterface(pStream, IID_IUnknown, &placeholder, MSHCTX_LOCAL, nullptr,
                                       MSHLFLAGS_NORMAL))) {
        const LARGE_INTEGER start = {};
        pStream->Seek(start, STREAM_SEEK_SET, nullptr);
        ::CoReleaseMarshalData(pStream);
    }
    pStream->Release();
}

HRESULT STDMETHODCALLTYPE COleRemotingAhead::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    if (!IsEqualIID(riid, IID_IUnknown)) {
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    *ppvObject = static_cast<IUnknown*>(this);
    return S_OK;
}

// The placeholder is a static object: its count is never its end.
ULONG STDMETHODCALLTYPE COleRemotingAhead::AddRef()
{
    return 2;
}

ULONG STDMETHODCALLTYPE COleRemotingAhead::Release()
{
    return 1;
}
