/*
 * Registers a class object with COM through a counted link, keeps the registered factories in one
 * program-wide list, and answers the calls that the link passes on. Register sets up the link, the
 * COM registration and the list entry together; Revoke undoes all three and also runs from the
 * destructor.
 */
#include "COleClassFactory.h"

#include "AfxComCall.h"
#include "AfxOleLock.h"
#include "COleClassObjectLink.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(COleClassFactory, CCmdTarget)

namespace {

std::vector<COleClassFactory*>& RegisteredFactories()
{
    // Made at the first call, so a factory that registers during static initialisation finds it
    // ready.
    static std::vector<COleClassFactory*> factories;
    return factories;
}

}  // namespace

COleClassFactory::COleClassFactory(REFCLSID clsid) : m_clsid(clsid)
{
}

COleClassFactory::~COleClassFactory()
{
    Revoke();
}

HRESULT COleClassFactory::Register(DWORD dwClsContext, DWORD dwFlags)
{
    if (IsRegistered())
        return S_OK;
    auto* pLink = new COleClassObjectLink(*this);
    const HRESULT hr = ::CoRegisterClassObject(m_clsid, pLink, dwClsContext, dwFlags, &m_dwRegister);
    if (FAILED(hr)) {
        // Cut gives back the factory's one reference; with no other holder the link deletes itself
        // here.
        pLink->Cut();
        m_dwRegister = 0;
        return hr;
    }
    m_pLink = pLink;
    RegisteredFactories().push_back(this);
    return hr;
}

void COleClassFactory::Revoke()
{
    if (!IsRegistered())
        return;
    ::CoRevokeClassObject(m_dwRegister);
    m_dwRegister = 0;
    m_pLink->Cut();
    m_pLink = nullptr;
    auto& factories = RegisteredFactories();
    factories.erase(std::remove(factories.begin(), factories.end(), this), factories.end());
}

void COleClassFactory::RevokeAllClassObjects()
{
    // A copy, since Revoke erases from the list itself, which would break a loop running over it.
    const std::vector<COleClassFactory*> factories = RegisteredFactories();
    for (COleClassFactory* pFactory : factories)
        pFactory->Revoke();
}

// --- IClassFactory --------------------------------------------------------------

HRESULT COleClassFactory::CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    if (pUnkOuter != nullptr)
        return CLASS_E_NOAGGREGATION;
    return AfxComCall([&] { return OnCreateObject(riid, ppvObject); });
}

HRESULT COleClassFactory::LockServer(BOOL fLock)
{
    if (fLock)
        AfxOleLockApp();
    else
        AfxOleUnlockApp();
    return S_OK;
}
