#pragma once
// Classes in this file: CTKStateObArray, an owning array of persistent
// records inside a stored window layout. Its archive record carries the
// class name "CObArray" (schema 0): a count, then one object record per
// element, each of the element class the array was made for.

#include "afxwin.h"

#include <memory>
#include <set>
#include <vector>

class CTKStateObArray : public CObject {
public:
    CTKStateObArray() = default;
    CTKStateObArray(const CTKStateObArray&) = delete;
    CTKStateObArray& operator=(const CTKStateObArray&) = delete;
    ~CTKStateObArray() override { RemoveAll(); }

    static CRuntimeClass classCTKStateObArray;
    static CObject* CreateObject() { return new CTKStateObArray; }
    CRuntimeClass* GetRuntimeClass() const override { return &classCTKStateObArray; }

    int GetSize() const { return static_cast<int>(m_arrElements.size()); }
    CObject* GetAt(int nIndex) const { return m_arrElements[static_cast<size_t>(nIndex)]; }
    // Takes ownership of pElement.
    void Add(CObject* pElement) { m_arrElements.push_back(pElement); }
    void RemoveAll();

    // Loading replaces the elements only when the whole record was read; a
    // count of more elements than the archive has bytes left fails first.
    void Serialize(CArchive& ar) override;

    // Reads an array record in place of pArray: a null record keeps the
    // array there and fails (not supported); an element of another class
    // than pElementClass fails (bad class).
    static void ReadInto(CArchive& ar, std::unique_ptr<CTKStateObArray>& pArray, CRuntimeClass* pElementClass);

    // While one lives, every record read into an array is claimed by its
    // owner: a record that refers back to one read before (which would give
    // it two owners) fails the load and is left to its first owner.
    class CClaimScope {
    public:
        CClaimScope();
        CClaimScope(const CClaimScope&) = delete;
        CClaimScope& operator=(const CClaimScope&) = delete;
        ~CClaimScope();

    private:
        friend class CTKStateObArray;
        std::set<const CObject*> m_setClaimed;
        CClaimScope* m_pOuter;
    };

private:
    static void Claim(const CObject* pRecord);

    std::vector<CObject*> m_arrElements;  // owned
};
