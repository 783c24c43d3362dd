#pragma once
// Classes in this file: CLifelessUnknown, an object that answers IUnknown and
// needs no life of its own: its count never ends it, so it may lie on the
// stack or in a static while COM or a class object hands it about (an outer
// object offered for an aggregate, an object a test's creator makes).

#include <windows.h>

#include <unknwn.h>

class CLifelessUnknown : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = IsEqualIID(riid, IID_IUnknown) ? this : nullptr;
        return *ppv != nullptr ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
};
