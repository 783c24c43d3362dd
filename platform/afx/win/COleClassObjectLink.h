#pragma once
// Classes in this file: COleClassObjectLink, what COM and its clients hold
// of a registered class object (COleClassFactory). A client may keep a class
// object it was handed for as long as it likes, also past the revocation
// and past the end of the factory that made it: so the link is counted and
// lives until its last holder lets it go, and passes the calls on to its
// factory only while the factory is registered. Once cut, it tells a client
// that the server is stopping, as COM tells a client of a server on its way
// out; once the process has ended, the client's calls fail in COM's
// remoting.

#include "COleOwnedInterface.h"

#include <ole2.h>

class COleClassObjectLink final : public COleOwnedInterface<IClassFactory, &IID_IClassFactory> {
public:
    // One reference, the factory's own (given back by Cut).
    explicit COleClassObjectLink(IClassFactory& factory);
    COleClassObjectLink(const COleClassObjectLink&) = delete;
    COleClassObjectLink& operator=(const COleClassObjectLink&) = delete;

    // The factory is revoked or going: the calls are no longer passed on,
    // and the factory's reference is given back.
    void Cut();

// IUnknown: counted as an owned interface is, but the last release ends it
    ULONG STDMETHODCALLTYPE Release() override;

// IClassFactory
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL fLock) override;

private:
    ~COleClassObjectLink() = default;

    IClassFactory* m_pFactory;
};
