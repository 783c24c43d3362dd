/*
 * Passes class object calls on to the factory until Cut, and counts its own holders so that it can
 * outlive the factory.
 */
#include "COleClassObjectLink.h"

COleClassObjectLink::COleClassObjectLink(IClassFactory& factory) : m_pFactory(&factory)
{
    AddRef();
}

void COleClassObjectLink::Cut()
{
    // Nulled before the release, which may delete this object.
    m_pFactory = nullptr;
    Release();
}

ULONG COleClassObjectLink::Release()
{
    // Kept in a local, since no member may be read after the delete.
    const ULONG nRefs = COleOwnedInterface::Release();
    if (nRefs == 0)
        delete this;
    return nRefs;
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
