/*
 * Loads, stores and frees an array of owned records. ReadInto reads an array object, whose
 * elements come in through Serialize, and checks their class before it replaces the caller's
 * array. Both pass what they read to Claim, which looks it up in the set of the CClaimScope now
 * open on the thread.
 */
#include "CTKStateObArray.h"

// Registered under the framework's name of an object array, so that the
// stored record names the class as every reader of the layout expects.
CRuntimeClass CTKStateObArray::classCTKStateObArray = {
    "CObArray", sizeof(CTKStateObArray), 0, CTKStateObArray::CreateObject, RUNTIME_CLASS(CObject), nullptr};
static const AFX_CLASSINIT afxInitCTKStateObArray(&CTKStateObArray::classCTKStateObArray);

namespace {

// The smallest element record: a class reference word.
constexpr ULONGLONG kMinElementBytes = 2;

// The innermost open scope of this thread; while it is null, Claim checks nothing.
thread_local CTKStateObArray::CClaimScope* t_pClaims = nullptr;

} // namespace

CTKStateObArray::CClaimScope::CClaimScope() : m_pOuter(t_pClaims)
{
    t_pClaims = this;
}

CTKStateObArray::CClaimScope::~CClaimScope()
{
    t_pClaims = m_pOuter;
}

void CTKStateObArray::Claim(const CObject* pRecord)
{
    if (t_pClaims != nullptr && !t_pClaims->m_setClaimed.insert(pRecord).second)
        AfxThrowArchiveException(CArchiveException::badIndex);
}

void CTKStateObArray::RemoveAll()
{
    for (CObject* pElement : m_arrElements)
        delete pElement;
    m_arrElements.clear();
}

void CTKStateObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_arrElements.size()));
        for (CObject* pElement : m_arrElements)
            ar.WriteObject(pElement);
        return;
    }
    const DWORD nCount = ar.ReadCount();
    // Bounds the count by the length of the whole file before any element is read: 100 bytes admit
    // at most 50 elements.
    if (nCount > ar.GetFile()->GetLength() / kMinElementBytes)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    CTKStateObArray arrRead;
    for (DWORD i = 0; i < nCount; ++i) {
        CObject* pElement = ar.ReadObject(RUNTIME_CLASS(CObject));
        if (pElement == nullptr)
            AfxThrowNotSupportedException();
        // Claimed before it is added: when the claim throws, arrRead frees its own elements but
        // not the repeated object, which already has an owner.
        Claim(pElement);
        arrRead.Add(pElement);
    }
    RemoveAll();
    m_arrElements.swap(arrRead.m_arrElements);
}

void CTKStateObArray::ReadInto(CArchive& ar, std::unique_ptr<CTKStateObArray>& pArray, CRuntimeClass* pElementClass)
{
    CObject* pObject = ar.ReadObject(&classCTKStateObArray);
    if (pObject == nullptr)
        AfxThrowNotSupportedException();
    // Must come before the unique_ptr takes the object, or a failed claim would delete an array
    // that belongs to another owner.
    Claim(pObject);
    std::unique_ptr<CTKStateObArray> pRead(static_cast<CTKStateObArray*>(pObject));
    for (CObject* pElement : pRead->m_arrElements) {
        if (!pElement->IsKindOf(pElementClass))
            AfxThrowArchiveException(CArchiveException::badClass, pElement->GetRuntimeClass()->m_lpszClassName);
    }
    pArray = std::move(pRead);
}
