#pragma once
// Classes in this file: CHandleMap, the map from a Win32 handle to the C++
// object of the framework that wraps it, and CTempHandleWrapper.
//
// A permanent entry is an object that owns or subclasses its handle. A
// temporary entry is a wrapper made by FromHandle for a handle nobody wraps:
// it never owns the handle (its destructor lets go first) and lives until the
// application is idle (AfxDeleteTempMaps), so a pointer from FromHandle is
// good for the rest of the current message.

#include "AfxTypes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The one form of a window handle the framework keeps: the low 32 bits,
// sign-extended. Only those bits name a window, and the system widens them
// either way once a handle has its bit 31 set (a slot of Wine's shared
// handle table used 32,768 times): a dialog procedure, GetParent, GetWindow
// and a window procedure called with a handle some code held zero-extended
// get it zero-extended; CreateWindowEx, GetDlgItem, GetAncestor, GetFocus,
// GetActiveWindow and a posted message's window give it sign-extended. The
// framework stores this form in every m_hWnd and map key, so that == between
// a member and a handle from most calls holds.
inline HWND AfxCanonicalHwnd(HWND hWnd)
{
    const auto nLow = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(hWnd));
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(nLow));
}

// Whether two handles name one window: for a handle from GetParent,
// GetWindow or a control's message, which may come in the other form.
inline bool AfxIsSameWindow(HWND hWnd1, HWND hWnd2)
{
    return AfxCanonicalHwnd(hWnd1) == AfxCanonicalHwnd(hWnd2);
}

// The key of a handle in its map, in the form its wrapper keeps: a window's
// in its one form, any other handle as it is (an image list's handle is a
// pointer: all of it counts).
template <class THandle>
THandle AfxHandleMapKey(THandle h)
{
    return h;
}

inline HWND AfxHandleMapKey(HWND hWnd)
{
    return AfxCanonicalHwnd(hWnd);
}

// Deletes every temporary wrapper of every handle map.
void AfxDeleteTempMaps();

class CTempMapRegistry {
public:
    using Deleter = void (*)();
    static void Register(Deleter pfnDeleteTemps);
    static void DeleteAll();
};

// A wrapper that lets go of its handle before the wrapped class's destructor
// could free it. TObject::ReleaseTempHandle clears the handle member.
template <class TObject>
class CTempHandleWrapper : public TObject {
public:
    ~CTempHandleWrapper() override { this->ReleaseTempHandle(); }
};

template <class THandle, class TObject>
class CHandleMap {
public:
    static TObject* LookupPermanent(THandle h)
    {
        auto& map = Permanent();
        auto it = map.find(AfxHandleMapKey(h));
        return it == map.end() ? nullptr : it->second;
    }

    static std::vector<THandle> PermanentHandles()
    {
        std::vector<THandle> handles;
        handles.reserve(Permanent().size());
        for (const auto& entry : Permanent())
            handles.push_back(entry.first);
        return handles;
    }

    static void SetPermanent(THandle h, TObject* pObject) { Permanent()[AfxHandleMapKey(h)] = pObject; }
    static void RemovePermanent(THandle h) { Permanent().erase(AfxHandleMapKey(h)); }

    // The permanent object of h, else a temporary wrapper (null for a null handle).
    static TObject* FromHandle(THandle h)
    {
        if (h == nullptr)
            return nullptr;
        if (TObject* pObject = LookupPermanent(h))
            return pObject;
        auto& temps = Temporary();
        auto it = temps.find(AfxHandleMapKey(h));
        if (it != temps.end())
            return it->second.get();
        auto pTemp = std::make_unique<CTempHandleWrapper<TObject>>();
        pTemp->SetTempHandle(AfxHandleMapKey(h));
        TObject* pObject = pTemp.get();
        temps.emplace(AfxHandleMapKey(h), std::move(pTemp));
        return pObject;
    }

    static void DeleteTemps() { Temporary().clear(); }

private:
    static std::unordered_map<THandle, TObject*>& Permanent()
    {
        static std::unordered_map<THandle, TObject*> map;
        return map;
    }
    static std::unordered_map<THandle, std::unique_ptr<TObject>>& Temporary()
    {
        static std::unordered_map<THandle, std::unique_ptr<TObject>> map;
        static const bool bRegistered = (CTempMapRegistry::Register(&DeleteTemps), true);
        (void)bRegistered;
        return map;
    }
};
