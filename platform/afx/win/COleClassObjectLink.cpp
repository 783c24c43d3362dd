#include "COleClassObjectLink.h"

COleClassObjectLink::COleClassObjectLink(IClassFactory& factory) : m_pFactory(&factory)
{
}

void COleClassObjectLink::Cut()
{
    m_pFactory = nullptr;
    Release();
}

HRESULT COleClassObjectLink::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory)) {
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    *ppvObject = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

ULONG COleClassObjectLink::AddRef()
{
    return static_cast<ULONG>(::InterlockedIncrement(&m_nRefs));
}

ULONG COleClassObjectLink::Release()
{
    const LONG nRefs = ::InterlockedDecrement(&m_nRefs);
    if (nRefs == 0)
        delete this;
    return static_cast<ULONG>(nRefs);
}

HRESULT COleClassObjectLink::CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject)
{
    if (m_pFactory == nullptr) {
        if (ppvObject != nullptr)
            *ppvObject = nullptr;
        return CO_E_SERVER_STOPPING;
    }
    return m_pFactory->CreateInstance(pUnkOuter, riid, ppvObject);
}

// Once cut the application is ending: no lock is taken or given back.
HRESULT COleClassObjectLink::LockServer(BOOL fLock)
{
    if (m_pFactory == nullptr)
        return fLock ? CO_E_SERVER_STOPPING : S_OK;
    return m_pFactory->LockServer(fLock);
}
