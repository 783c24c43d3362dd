/*
 * Holds one embedded object for a container document: creates it from a class or a file, ties it
 * to the item's site, runs its verbs in a view and lets it go. CreateNewItem and CreateFromFile
 * both end in FinishCreate, which brings the item to loadedState. Activate sets the view and the
 * frame before the verb runs. OnActivate and OnDeactivate take and drop the in-place interface, on
 * which Deactivate, SetItemRects and GetInPlaceWindow depend. Release undoes the ties and is also
 * called by the destructor.
 */
#include "COleClientItem.h"

#include "AfxOleText.h"
#include "CFrameWnd.h"
#include "COleDocument.h"
#include "CView.h"
#include "CShellLibrary.h"
#include "CWinApp.h"

#include <cstdlib>


IMPLEMENT_DYNAMIC(COleClientItem, CCmdTarget)

namespace {

// In-process servers, handlers and programs on this machine; a server on another machine is not
// asked for.
const DWORD kServerContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;

// The "path,index" value of a class's DefaultIcon key.
bool ReadDefaultIcon(REFCLSID clsid, CString& rsPath, int& rnIndex)
{
    char szValue[MAX_PATH + 16] = {};
    LONG cbValue = sizeof(szValue);
    const CString sKey = "CLSID\\" + AfxGuidText(clsid) + "\\DefaultIcon";
    if (::RegQueryValueA(HKEY_CLASSES_ROOT, sKey, szValue, &cbValue) != ERROR_SUCCESS)
        return false;
    rsPath = szValue;
    rnIndex = 0;
    // The last comma counts, since a path may hold commas too: "C:\a,b.dll,-3" gives the path
    // "C:\a,b.dll" and the index -3. Without a comma the whole value is the path and the index
    // stays 0.
    const int nComma = rsPath.ReverseFind(',');
    if (nComma >= 0) {
        rnIndex = std::atoi(rsPath.Mid(nComma + 1));
        rsPath = rsPath.Left(nComma);
    }
    return !rsPath.IsEmpty();
}

} // namespace

COleClientItem::COleClientItem(COleDocument* pContainerDoc) : m_pDocument(pContainerDoc)
{
    if (m_pDocument != nullptr)
        m_pDocument->AddItem(this);
}

COleClientItem::~COleClientItem()
{
    Release();
    if (m_pDocument != nullptr)
        m_pDocument->RemoveItem(this);
}

HWND COleClientItem::GetInPlaceWindow() const
{
    HWND hWnd = nullptr;
    if (m_pInPlaceObject == nullptr || FAILED(m_pInPlaceObject->GetWindow(&hWnd)))
        return nullptr;
    return hWnd;
}

BOOL COleClientItem::GetUserType(USERCLASSTYPE nUserClassType, CString& rString) const
{
    // The object allocates this text and the caller has to free it, hence the copy into rString
    // first. On failure rString keeps its old content.
    LPOLESTR lpszUserType = nullptr;
    if (m_lpObject == nullptr || FAILED(m_lpObject->GetUserType(nUserClassType, &lpszUserType)) ||
        lpszUserType == nullptr)
        return FALSE;
    rString = AfxNarrowOf(lpszUserType);
    ::CoTaskMemFree(lpszUserType);
    return TRUE;
}

// The icon the object's class registered (its DefaultIcon key); null when
// it registered none. The caller destroys it.
HICON COleClientItem::GetIconFromRegistry(BOOL bSmall) const
{
    CLSID clsid = CLSID_NULL;
    CString sPath;
    int nIndex = 0;
    if (m_lpObject == nullptr || FAILED(m_lpObject->GetUserClassID(&clsid)) || !ReadDefaultIcon(clsid, sPath, nIndex))
        return nullptr;
    HICON hIcon = nullptr;
    if (bSmall)
        CShellLibrary::Get().ExtractIconExA(sPath, nIndex, nullptr, &hIcon, 1);
    else
        CShellLibrary::Get().ExtractIconExA(sPath, nIndex, &hIcon, nullptr, 1);
    return hIcon;
}

// --- creation --------------------------------------------------------------

BOOL COleClientItem::CreateNewItem(REFCLSID clsid)
{
    IOleObject* pObject = nullptr;
    if (FAILED(::CoCreateInstance(clsid, nullptr, kServerContext, IID_IOleObject, reinterpret_cast<void**>(&pObject))))
        return FALSE;
    IPersistStorage* pPersist = nullptr;
    IStorage* pStorage = nullptr;
    ILockBytes* pBytes = nullptr;
    // A new object needs a storage before it can be used; this one lies in memory, which TRUE ties
    // to the life of the byte array. The chain stops at the first failure and leaves the later
    // pointers null, so the loop below releases just what was obtained.
    BOOL bInitialised = SUCCEEDED(pObject->QueryInterface(IID_IPersistStorage, reinterpret_cast<void**>(&pPersist))) &&
                        SUCCEEDED(::CreateILockBytesOnHGlobal(nullptr, TRUE, &pBytes)) &&
                        SUCCEEDED(::StgCreateDocfileOnILockBytes(
                            pBytes, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE, 0, &pStorage)) &&
                        SUCCEEDED(pPersist->InitNew(pStorage));
    // Given back on success as well: an object that keeps its storage holds a reference of its
    // own.
    for (IUnknown* pUnknown : {static_cast<IUnknown*>(pPersist), static_cast<IUnknown*>(pStorage),
                               static_cast<IUnknown*>(pBytes)}) {
        if (pUnknown != nullptr)
            pUnknown->Release();
    }
    if (!bInitialised) {
        pObject->Release();
        return FALSE;
    }
    return FinishCreate(pObject);
}

// The file names its class (a compound file its class id, any other file
// its extension's registration); the object loads the file itself.
BOOL COleClientItem::CreateFromFile(LPCTSTR lpszFileName)
{
    const std::wstring sPath = AfxWideOf(lpszFileName);
    CLSID clsid = CLSID_NULL;
    IOleObject* pObject = nullptr;
    // The file is looked for first, so that no server is started for a missing one.
    if (::GetFileAttributesA(lpszFileName) == INVALID_FILE_ATTRIBUTES || FAILED(::GetClassFile(sPath.c_str(), &clsid)) ||
        FAILED(::CoCreateInstance(clsid, nullptr, kServerContext, IID_IOleObject, reinterpret_cast<void**>(&pObject))))
        return FALSE;
    IPersistFile* pPersist = nullptr;
    const BOOL bLoaded = SUCCEEDED(pObject->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pPersist))) &&
                         SUCCEEDED(pPersist->Load(sPath.c_str(), STGM_READ | STGM_SHARE_DENY_WRITE));
    if (pPersist != nullptr)
        pPersist->Release();
    if (!bLoaded) {
        pObject->Release();
        return FALSE;
    }
    return FinishCreate(pObject);
}

// Takes over the caller's reference to pObject: kept in m_lpObject on success, released on
// failure. The callers must not release it after this call.
BOOL COleClientItem::FinishCreate(IOleObject* pObject)
{
    if (FAILED(pObject->SetClientSite(&m_site))) {
        pObject->Release();
        return FALSE;
    }
    const std::wstring sContainer = AfxWideOf(AfxGetApp() != nullptr ? AfxGetApp()->m_pszAppName : "");
    const std::wstring sDocument = AfxWideOf(m_pDocument != nullptr ? m_pDocument->GetTitle() : CString());
    // Only a refused site ends the creation; an object that turns down the names or the
    // notifications still counts as loaded.
    pObject->SetHostNames(sContainer.c_str(), sDocument.c_str());
    pObject->Advise(&m_site, &m_dwAdviseConnection);
    m_lpObject = pObject;
    m_nItemState = loadedState;
    return TRUE;
}

// --- operations ------------------------------------------------------------

// Shows the object in pView: in place, inside the view's client area.
BOOL COleClientItem::Activate(LONG nVerb, CView* pView)
{
    if (m_lpObject == nullptr || pView == nullptr || pView->GetSafeHwnd() == nullptr)
        return FALSE;
    // Set before the verb runs, because DoVerb takes the parent window and the rectangle from this
    // view, and the object may ask for the window context during the call.
    m_pView = pView;
    CFrameWnd* pFrame = pView->GetTopLevelFrame();
    m_frame.SetFrameWindow(pFrame != nullptr ? pFrame->GetSafeHwnd() : nullptr);
    return DoVerb(nVerb);
}

BOOL COleClientItem::DoVerb(LONG nVerb)
{
    if (m_lpObject == nullptr)
        return FALSE;
    // Without a view the rectangle is empty and the parent null, which leaves only verbs that need
    // no place in the container.
    CRect rectPos;
    OnGetItemPosition(rectPos);
    HWND hWndParent = m_pView != nullptr ? m_pView->GetSafeHwnd() : nullptr;
    return SUCCEEDED(m_lpObject->DoVerb(nVerb, nullptr, &m_site, 0, hWndParent, &rectPos));
}

void COleClientItem::Deactivate()
{
    if (m_pInPlaceObject != nullptr)
        m_pInPlaceObject->InPlaceDeactivate();
}

// The object leaves its window (or the container's) and stays loaded.
void COleClientItem::Close(OLECLOSE dwCloseOption)
{
    if (m_lpObject == nullptr)
        return;
    // The in-place object leaves the view while it is still running; Close then ends the running
    // state, but m_lpObject stays held, so a later verb can start it again.
    Deactivate();
    m_lpObject->Close(dwCloseOption);
    m_nItemState = loadedState;
}

void COleClientItem::Release()
{
    // An empty item returns here, so the destructor may call this after an earlier Release.
    if (m_lpObject == nullptr)
        return;
    Close(OLECLOSE_NOSAVE);
    // The connection and the site both lead to m_site, a member of this item. They are cut before
    // the reference goes, since another holder could keep the object alive longer than the item.
    if (m_dwAdviseConnection != 0)
        m_lpObject->Unadvise(m_dwAdviseConnection);
    m_dwAdviseConnection = 0;
    m_lpObject->SetClientSite(nullptr);
    m_lpObject->Release();
    m_lpObject = nullptr;
    m_frame.SetActiveObject(nullptr, nullptr);
    m_nItemState = emptyState;
}

BOOL COleClientItem::SetItemRects(const CRect& rectPos)
{
    // Position and clip are the same rectangle, so the object is shown whole. False while no
    // in-place object is held.
    return m_pInPlaceObject != nullptr && SUCCEEDED(m_pInPlaceObject->SetObjectRects(&rectPos, &rectPos));
}

BOOL COleClientItem::GetWindowContext(IOleInPlaceFrame** ppFrame, LPRECT lpPosRect, LPRECT lpClipRect,
                                      LPOLEINPLACEFRAMEINFO lpFrameInfo)
{
    if (m_pView == nullptr)
        return FALSE;
    CRect rectPos;
    OnGetItemPosition(rectPos);
    *lpPosRect = rectPos;
    *lpClipRect = rectPos;
    *ppFrame = &m_frame;
    // The frame goes out as an interface pointer, so the receiver owns this reference and releases
    // it.
    m_frame.AddRef();
    lpFrameInfo->cb = sizeof(OLEINPLACEFRAMEINFO);
    lpFrameInfo->fMDIApp = TRUE;
    m_frame.GetWindow(&lpFrameInfo->hwndFrame);
    // The container offers no accelerators of its own to the object: a null table goes with a
    // count of 0.
    lpFrameInfo->haccel = nullptr;
    lpFrameInfo->cAccelEntries = 0;
    return TRUE;
}

// --- overridables ----------------------------------------------------------

void COleClientItem::OnChange(OLE_NOTIFICATION, DWORD) {}

// The object may take the place it asks for.
BOOL COleClientItem::OnChangeItemPosition(const CRect& rectPos)
{
    return SetItemRects(rectPos);
}

// The whole client area of the view.
void COleClientItem::OnGetItemPosition(CRect& rPosition)
{
    // Emptied first, so that a missing view window gives 0, 0, 0, 0 and not whatever the caller
    // had in it.
    rPosition = CRect();
    if (m_pView != nullptr && m_pView->GetSafeHwnd() != nullptr)
        m_pView->GetClientRect(&rPosition);
}

void COleClientItem::OnActivate()
{
    // A repeated call keeps the reference already held; a second query would overwrite the pointer
    // and lose that reference.
    if (m_pInPlaceObject == nullptr)
        m_lpObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&m_pInPlaceObject));
}

void COleClientItem::OnActivateUI() {}

void COleClientItem::OnDeactivateUI(BOOL) {}

void COleClientItem::OnDeactivate()
{
    if (m_pInPlaceObject != nullptr)
        m_pInPlaceObject->Release();
    // Null again, so that a second call releases nothing and Deactivate does not reach an object
    // that has left its place.
    m_pInPlaceObject = nullptr;
}

// An object that brings a document view of its own is refused here.
HRESULT COleClientItem::OnActivateDocObject(IOleDocumentView*)
{
    return E_NOTIMPL;
}
