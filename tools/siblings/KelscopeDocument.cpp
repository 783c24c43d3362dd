/*
 * Plays an OLE document that a container can host, show in place and print, with hardly any
 * content behind it. DoVerb asks the container's document site to activate it; the container then
 * gets the view from CreateView, and Show or UIActivate builds the window through ActivateInPlace.
 * InPlaceDeactivate undoes this, and Close, CloseView, a null site and the destructor all go
 * through it. The window handle and the UI-active flag tell each step what is still to be done or
 * undone. Storage calls succeed without touching the storage, and Print records its request
 * instead of drawing.
 */
#include "KelscopeDocument.h"

#include "KelscopeRequests.h"

#include <string>

extern HINSTANCE g_hKelscopeInstance;

namespace {

const wchar_t kApplicationName[] = L"Kelport";
const LONG kPageCount = 3;

LPOLESTR CoTaskText(const wchar_t* lpszText)
{
    // The terminator is counted in: "Kelport" is 7 characters, so 8 are copied.
    const size_t cbText = (wcslen(lpszText) + 1) * sizeof(wchar_t);
    // The text goes to a COM caller, who frees it with CoTaskMemFree, so it must come from the
    // matching allocator.
    auto* lpszCopy = static_cast<LPOLESTR>(::CoTaskMemAlloc(cbText));
    if (lpszCopy != nullptr)
        memcpy(lpszCopy, lpszText, cbText);
    return lpszCopy;
}

// The pointer is taken by reference and set to null, so a second call on the same member does
// nothing.
template <class I>
void ReleaseAndClear(I*& rpInterface)
{
    if (rpInterface != nullptr)
        rpInterface->Release();
    rpInterface = nullptr;
}

// rpHeld holds pInterface (which may be null) in place of what it held.
template <class I>
void Hold(I*& rpHeld, I* pInterface)
{
    // The new reference is taken before the old one is dropped: if both are the same object and
    // this was its last reference, the other order would destroy it before it is stored.
    if (pInterface != nullptr)
        pInterface->AddRef();
    ReleaseAndClear(rpHeld);
    rpHeld = pInterface;
}

} // namespace

CKelscopeDocument::~CKelscopeDocument()
{
    // A window that is still open is destroyed while the frame and site pointers can still be used
    // for the closing notices.
    InPlaceDeactivate();
    ReleaseAndClear(m_pAdviseSink);
    ReleaseAndClear(m_pClientSite);
}

HRESULT CKelscopeDocument::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    // Each cast selects the base whose method table the caller expects; a plain pointer to the
    // object would not do. IUnknown is answered with the IOleObject base each time, as COM
    // compares these pointers to tell whether two interfaces belong to one object. IOleWindow and
    // IPersist are each inherited along two paths, so one path has to be chosen.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleObject))
        *ppvObject = static_cast<IOleObject*>(this);
    else if (IsEqualIID(riid, IID_IOleDocument))
        *ppvObject = static_cast<IOleDocument*>(this);
    else if (IsEqualIID(riid, IID_IOleDocumentView))
        *ppvObject = static_cast<IOleDocumentView*>(this);
    else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceObject))
        *ppvObject = static_cast<IOleInPlaceObject*>(this);
    else if (IsEqualIID(riid, IID_IOleInPlaceActiveObject))
        *ppvObject = static_cast<IOleInPlaceActiveObject*>(this);
    else if (IsEqualIID(riid, IID_IPersist) || IsEqualIID(riid, IID_IPersistStorage))
        *ppvObject = static_cast<IPersistStorage*>(this);
    else if (IsEqualIID(riid, IID_IPersistFile))
        *ppvObject = static_cast<IPersistFile*>(this);
    else if (IsEqualIID(riid, IID_IPrint))
        *ppvObject = static_cast<IPrint*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CKelscopeDocument::AddRef()
{
    return static_cast<ULONG>(::InterlockedIncrement(&m_nRefs));
}

ULONG CKelscopeDocument::Release()
{
    // The new count is kept in a local because the member is gone after the delete.
    const LONG nRefs = ::InterlockedDecrement(&m_nRefs);
    if (nRefs == 0)
        delete this;
    return static_cast<ULONG>(nRefs);
}

// --- IOleObject --------------------------------------------------------------

HRESULT CKelscopeDocument::SetClientSite(IOleClientSite* pClientSite)
{
    Hold(m_pClientSite, pClientSite);
    return S_OK;
}

HRESULT CKelscopeDocument::GetClientSite(IOleClientSite** ppClientSite)
{
    if (ppClientSite == nullptr)
        return E_POINTER;
    *ppClientSite = m_pClientSite;
    // The caller receives a reference of its own to release. Without a site the answer is a null
    // pointer and still S_OK.
    if (m_pClientSite != nullptr)
        m_pClientSite->AddRef();
    return S_OK;
}

HRESULT CKelscopeDocument::SetHostNames(LPCOLESTR, LPCOLESTR)
{
    return S_OK;
}

HRESULT CKelscopeDocument::Close(DWORD)
{
    // The view is taken down before the sink hears of the closing. The save option is ignored,
    // since IsDirty reports nothing to save.
    InPlaceDeactivate();
    if (m_pAdviseSink != nullptr)
        m_pAdviseSink->OnClose();
    return S_OK;
}

HRESULT CKelscopeDocument::SetMoniker(DWORD, IMoniker*)
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::GetMoniker(DWORD, DWORD, IMoniker** ppmk)
{
    if (ppmk != nullptr)
        *ppmk = nullptr;
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::InitFromData(IDataObject*, BOOL, DWORD)
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::GetClipboardData(DWORD, IDataObject** ppDataObject)
{
    if (ppDataObject != nullptr)
        *ppDataObject = nullptr;
    return E_NOTIMPL;
}

// An active document shows itself through its container's document site;
// hiding keeps the view but takes its window off the screen.
HRESULT CKelscopeDocument::DoVerb(LONG iVerb, LPMSG, IOleClientSite* pActiveSite, LONG, HWND, LPCRECT)
{
    // Hiding is the one verb told apart; any other number, the primary verb included, leads to
    // activation below.
    if (iVerb == OLEIVERB_HIDE) {
        if (m_hWnd != nullptr)
            ::ShowWindow(m_hWnd, SW_HIDE);
        return S_OK;
    }
    // The site passed with the call goes before the stored one, but does not replace it.
    IOleClientSite* pSite = pActiveSite != nullptr ? pActiveSite : m_pClientSite;
    IOleDocumentSite* pDocumentSite = nullptr;
    // OLEOBJ_S_CANNOT_DOVERB_NOW is a success code, so a caller that tests with FAILED does not
    // see that nothing was shown.
    if (pSite == nullptr ||
        FAILED(pSite->QueryInterface(IID_IOleDocumentSite, reinterpret_cast<void**>(&pDocumentSite))))
        return OLEOBJ_S_CANNOT_DOVERB_NOW;
    // The null view tells the container to obtain one itself, which leads to CreateView. The
    // activation happens inside this call, so its result is the result of the verb.
    const HRESULT hr = pDocumentSite->ActivateMe(nullptr);
    pDocumentSite->Release();
    return hr;
}

HRESULT CKelscopeDocument::EnumVerbs(IEnumOLEVERB** ppEnumOleVerb)
{
    if (ppEnumOleVerb != nullptr)
        *ppEnumOleVerb = nullptr;
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::Update()
{
    return S_OK;
}

HRESULT CKelscopeDocument::IsUpToDate()
{
    return S_OK;
}

HRESULT CKelscopeDocument::GetUserClassID(CLSID* pClsid)
{
    return GetClassID(pClsid);
}

HRESULT CKelscopeDocument::GetUserType(DWORD, LPOLESTR* pszUserType)
{
    if (pszUserType == nullptr)
        return E_POINTER;
    *pszUserType = CoTaskText(kApplicationName);
    return *pszUserType != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKelscopeDocument::SetExtent(DWORD, SIZEL*)
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::GetExtent(DWORD, SIZEL*)
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::Advise(IAdviseSink* pAdvSink, DWORD* pdwConnection)
{
    if (pAdvSink == nullptr || pdwConnection == nullptr)
        return E_POINTER;
    // There is room for one sink: a second Advise releases the first and takes its place, and the
    // connection number is 1 both times.
    Hold(m_pAdviseSink, pAdvSink);
    *pdwConnection = 1;
    return S_OK;
}

HRESULT CKelscopeDocument::Unadvise(DWORD dwConnection)
{
    // Number 1 is valid only while a sink is held, so a second Unadvise with it gets
    // OLE_E_NOCONNECTION.
    if (dwConnection != 1 || m_pAdviseSink == nullptr)
        return OLE_E_NOCONNECTION;
    ReleaseAndClear(m_pAdviseSink);
    return S_OK;
}

HRESULT CKelscopeDocument::EnumAdvise(IEnumSTATDATA** ppenumAdvise)
{
    if (ppenumAdvise != nullptr)
        *ppenumAdvise = nullptr;
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::GetMiscStatus(DWORD, DWORD* pdwStatus)
{
    if (pdwStatus == nullptr)
        return E_POINTER;
    *pdwStatus = OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE;
    return S_OK;
}

HRESULT CKelscopeDocument::SetColorScheme(LOGPALETTE*)
{
    return E_NOTIMPL;
}

// --- IOleDocument: one view, the document itself -----------------------------

HRESULT CKelscopeDocument::CreateView(IOleInPlaceSite* pIPSite, IStream*, DWORD, IOleDocumentView** ppView)
{
    if (ppView == nullptr)
        return E_POINTER;
    // The site may be null here and follow through SetInPlaceSite. No window is made yet; that
    // waits for Show or UIActivate.
    SetSite(pIPSite);
    *ppView = static_cast<IOleDocumentView*>(this);
    // View and document are one object with one count, so a view that is still held keeps the
    // document alive too.
    AddRef();
    return S_OK;
}

// DOCMISC_CANTOPENEDIT goes with Open, which is not implemented: the view has no window of its own
// outside the container.
HRESULT CKelscopeDocument::GetDocMiscStatus(DWORD* pdwStatus)
{
    if (pdwStatus == nullptr)
        return E_POINTER;
    *pdwStatus = DOCMISC_CANTOPENEDIT | DOCMISC_NOFILESUPPORT;
    return S_OK;
}

HRESULT CKelscopeDocument::EnumViews(IEnumOleDocumentViews** ppEnum, IOleDocumentView** ppView)
{
    // With a single view the contract is a null enumerator and the view itself in ppView, so both
    // pointers are required.
    if (ppEnum == nullptr || ppView == nullptr)
        return E_POINTER;
    *ppEnum = nullptr;
    *ppView = static_cast<IOleDocumentView*>(this);
    AddRef();
    return S_OK;
}

// --- IOleDocumentView ----------------------------------------------------------

void CKelscopeDocument::SetSite(IOleInPlaceSite* pSite)
{
    Hold(m_pInPlaceSite, pSite);
}

HRESULT CKelscopeDocument::SetInPlaceSite(IOleInPlaceSite* pIPSite)
{
    // Deactivation comes before the site is replaced, because the old site must still be there to
    // get OnUIDeactivate and OnInPlaceDeactivate.
    if (pIPSite == nullptr)
        InPlaceDeactivate();
    SetSite(pIPSite);
    return S_OK;
}

HRESULT CKelscopeDocument::GetInPlaceSite(IOleInPlaceSite** ppIPSite)
{
    if (ppIPSite == nullptr)
        return E_POINTER;
    *ppIPSite = m_pInPlaceSite;
    if (m_pInPlaceSite != nullptr)
        m_pInPlaceSite->AddRef();
    return S_OK;
}

HRESULT CKelscopeDocument::GetDocument(IUnknown** ppunk)
{
    if (ppunk == nullptr)
        return E_POINTER;
    *ppunk = static_cast<IOleObject*>(this);
    AddRef();
    return S_OK;
}

HRESULT CKelscopeDocument::SetRect(LPRECT prcView)
{
    // The same rectangle serves as position and clip; SetObjectRects ignores the clip.
    return SetObjectRects(prcView, prcView);
}

HRESULT CKelscopeDocument::GetRect(LPRECT prcView)
{
    if (prcView == nullptr)
        return E_POINTER;
    // The window's rectangle comes in screen coordinates and is mapped to the parent's client
    // area, the coordinates SetRect takes. The count 2 treats the RECT as two points. With the
    // parent's client origin at screen (100, 200), a window at (110, 220) gives left 10 and top
    // 20.
    if (m_hWnd == nullptr)
        return E_UNEXPECTED;
    ::GetWindowRect(m_hWnd, prcView);
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(prcView), 2);
    return S_OK;
}

HRESULT CKelscopeDocument::SetRectComplex(LPRECT prcView, LPRECT, LPRECT, LPRECT)
{
    return SetRect(prcView);
}

HRESULT CKelscopeDocument::Show(BOOL fShow)
{
    // Only showing creates a window; hiding a view that has none just succeeds.
    if (fShow && m_hWnd == nullptr) {
        const HRESULT hr = ActivateInPlace();
        if (FAILED(hr))
            return hr;
    }
    if (m_hWnd != nullptr)
        ::ShowWindow(m_hWnd, fShow ? SW_SHOW : SW_HIDE);
    return S_OK;
}

HRESULT CKelscopeDocument::UIActivate(BOOL fUIActivate)
{
    if (!fUIActivate)
        return UIDeactivate();
    // UI activation needs an active view, so the window is built first if Show has not done it.
    if (m_hWnd == nullptr) {
        const HRESULT hr = ActivateInPlace();
        if (FAILED(hr))
            return hr;
    }
    // The site and frame are told once per activation, and the flag is set before the calls so
    // that a nested UIActivate does not repeat them. A later call while active only moves the
    // focus back to the window.
    if (!m_bUIActive) {
        m_bUIActive = true;
        m_pInPlaceSite->OnUIActivate();
        if (m_pFrame != nullptr)
            m_pFrame->SetActiveObject(static_cast<IOleInPlaceActiveObject*>(this), kApplicationName);
    }
    ::SetFocus(m_hWnd);
    return S_OK;
}

HRESULT CKelscopeDocument::Open()
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::CloseView(DWORD)
{
    // The in-place site is kept, so a later Show can build the window again.
    return InPlaceDeactivate();
}

HRESULT CKelscopeDocument::SaveViewState(LPSTREAM)
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::ApplyViewState(LPSTREAM)
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::Clone(IOleInPlaceSite*, IOleDocumentView** ppViewNew)
{
    if (ppViewNew != nullptr)
        *ppViewNew = nullptr;
    return E_NOTIMPL;
}

// The view's window: a read-only text in the site's window, where the site
// says.
HRESULT CKelscopeDocument::ActivateInPlace()
{
    if (m_pInPlaceSite == nullptr)
        return E_UNEXPECTED;
    // S_FALSE means that the site refuses, and FAILED would let it pass; hence the comparison with
    // S_OK.
    if (m_pInPlaceSite->CanInPlaceActivate() != S_OK)
        return E_FAIL;
    HWND hWndParent = nullptr;
    IOleInPlaceUIWindow* pDocWindow = nullptr;
    RECT rectPos = {};
    RECT rectClip = {};
    OLEINPLACEFRAMEINFO frameInfo = {};
    // The size has to be filled in before GetWindowContext, which uses it to know the structure.
    frameInfo.cb = sizeof(frameInfo);
    // The frame pointer arrives with a reference that this object owns until InPlaceDeactivate
    // releases it.
    if (FAILED(m_pInPlaceSite->GetWindow(&hWndParent)) ||
        FAILED(m_pInPlaceSite->GetWindowContext(&m_pFrame, &pDocWindow, &rectPos, &rectClip, &frameInfo)))
        return E_FAIL;
    // The document window is not used. It may be null, when the document window is the frame
    // itself.
    ReleaseAndClear(pDocWindow);
    m_pInPlaceSite->OnInPlaceActivate();
    // The site gives edges, the call wants a size: left 10 and right 210 make a width of 200.
    // WS_VISIBLE is left out, so Show is what brings the window onto the screen.
    m_hWnd = ::CreateWindowExW(0, L"EDIT", kApplicationName, WS_CHILD | ES_MULTILINE | ES_READONLY, rectPos.left,
                               rectPos.top, rectPos.right - rectPos.left, rectPos.bottom - rectPos.top, hWndParent,
                               nullptr, g_hKelscopeInstance, nullptr);
    return m_hWnd != nullptr ? S_OK : E_FAIL;
}

// --- IOleInPlaceObject, IOleInPlaceActiveObject --------------------------------

HRESULT CKelscopeDocument::GetWindow(HWND* phwnd)
{
    if (phwnd == nullptr)
        return E_POINTER;
    *phwnd = m_hWnd;
    return m_hWnd != nullptr ? S_OK : E_FAIL;
}

HRESULT CKelscopeDocument::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::InPlaceDeactivate()
{
    // The UI state ends first, since UIDeactivate still needs the frame pointer released below.
    UIDeactivate();
    if (m_hWnd == nullptr)
        return S_OK;
    ::DestroyWindow(m_hWnd);
    // The handle is cleared before the site is told, so a nested call from the site's notice
    // returns at the null test above.
    m_hWnd = nullptr;
    ReleaseAndClear(m_pFrame);
    if (m_pInPlaceSite != nullptr)
        m_pInPlaceSite->OnInPlaceDeactivate();
    return S_OK;
}

HRESULT CKelscopeDocument::UIDeactivate()
{
    if (!m_bUIActive)
        return S_OK;
    // Cleared before the calls out, so that the notices go out once even if the container calls
    // back in. FALSE tells the site that there is no undo state to keep.
    m_bUIActive = false;
    if (m_pFrame != nullptr)
        m_pFrame->SetActiveObject(nullptr, nullptr);
    if (m_pInPlaceSite != nullptr)
        m_pInPlaceSite->OnUIDeactivate(FALSE);
    return S_OK;
}

HRESULT CKelscopeDocument::SetObjectRects(LPCRECT lprcPosRect, LPCRECT)
{
    if (lprcPosRect == nullptr)
        return E_POINTER;
    // Without a window the rectangle is not remembered; the next window takes its place from
    // GetWindowContext.
    if (m_hWnd != nullptr)
        ::MoveWindow(m_hWnd, lprcPosRect->left, lprcPosRect->top, lprcPosRect->right - lprcPosRect->left,
                     lprcPosRect->bottom - lprcPosRect->top, TRUE);
    return S_OK;
}

HRESULT CKelscopeDocument::ReactivateAndUndo()
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::TranslateAccelerator(LPMSG)
{
    // S_FALSE says that the key was not handled, so the caller goes on with its own processing.
    return S_FALSE;
}

HRESULT CKelscopeDocument::OnFrameWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT CKelscopeDocument::OnDocWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT CKelscopeDocument::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL)
{
    return S_OK;
}

HRESULT CKelscopeDocument::EnableModeless(BOOL)
{
    return S_OK;
}

// --- IPersistStorage, IPersistFile: nothing to keep -----------------------------

HRESULT CKelscopeDocument::GetClassID(CLSID* pClassID)
{
    if (pClassID == nullptr)
        return E_POINTER;
    *pClassID = m_clsid;
    return S_OK;
}

HRESULT CKelscopeDocument::IsDirty()
{
    // S_FALSE means unchanged, so a container has no reason to ask for saving.
    return S_FALSE;
}

HRESULT CKelscopeDocument::InitNew(IStorage*)
{
    return S_OK;
}

HRESULT CKelscopeDocument::Load(IStorage*)
{
    return S_OK;
}

HRESULT CKelscopeDocument::Save(IStorage*, BOOL)
{
    return S_OK;
}

HRESULT CKelscopeDocument::SaveCompleted(IStorage*)
{
    return S_OK;
}

HRESULT CKelscopeDocument::HandsOffStorage()
{
    return S_OK;
}

HRESULT CKelscopeDocument::Load(LPCOLESTR pszFileName, DWORD)
{
    // Nothing is read from the file: Load succeeds if the path exists, and neither the name nor
    // the mode is kept.
    return ::GetFileAttributesW(pszFileName) != INVALID_FILE_ATTRIBUTES ? S_OK : STG_E_FILENOTFOUND;
}

HRESULT CKelscopeDocument::Save(LPCOLESTR, BOOL)
{
    return E_NOTIMPL;
}

HRESULT CKelscopeDocument::SaveCompleted(LPCOLESTR)
{
    return S_OK;
}

HRESULT CKelscopeDocument::GetCurFile(LPOLESTR* ppszFileName)
{
    if (ppszFileName != nullptr)
        *ppszFileName = nullptr;
    return E_NOTIMPL;
}

// --- IPrint: the printer's name and the pages, written down -------------------

namespace {

std::string DeviceNameOf(const DVTARGETDEVICE* pDevice)
{
    std::string sName;
    if (pDevice == nullptr)
        return sName;
    // The offset counts bytes from the start of the structure, so the pointer is moved as BYTE
    // before it is read as wide text.
    const auto* lpszName = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(pDevice) +
                                                            pDevice->tdDeviceNameOffset);
    for (; *lpszName != 0; ++lpszName)
        sName += static_cast<char>(*lpszName);
    return sName;
}

} // namespace

HRESULT CKelscopeDocument::SetInitialPageNum(LONG nFirstPage)
{
    // The number is only given back by GetPageInfo; Print goes by its page set.
    m_nFirstPage = nFirstPage;
    return S_OK;
}

HRESULT CKelscopeDocument::GetPageInfo(LONG* pnFirstPage, LONG* pcPages)
{
    if (pnFirstPage != nullptr)
        *pnFirstPage = m_nFirstPage;
    if (pcPages != nullptr)
        *pcPages = kPageCount;
    return S_OK;
}

HRESULT CKelscopeDocument::Print(DWORD, DVTARGETDEVICE** pptd, PAGESET** ppPageSet, STGMEDIUM*, IContinueCallback*,
                                 LONG, LONG* pcPagesPrinted, LONG* pnLastPage)
{
    // Exactly one page range is accepted, as only the first is read below. The target device
    // itself may be null, which records an empty printer name.
    if (pptd == nullptr || ppPageSet == nullptr || *ppPageSet == nullptr || (*ppPageSet)->cPageRange != 1)
        return E_INVALIDARG;
    const PAGERANGE range = (*ppPageSet)->rgPages[0];
    // Recorded before the outcome is asked for, so a print that then fails is written down too. A
    // device "Office" with pages 2 to 3 gives "Office: pages 2-3".
    KelscopeRecordCall("LastPrint", DeviceNameOf(*pptd) + ": pages " + std::to_string(range.nFromPage) + "-" +
                                        std::to_string(range.nToPage));
    const HRESULT hr = KelscopeRequestedFailure();
    // Both ends count: pages 2 to 3 are 3 - 2 + 1 = 2. A failure reports 0 pages, while the last
    // page below is filled in either way.
    if (pcPagesPrinted != nullptr)
        *pcPagesPrinted = SUCCEEDED(hr) ? range.nToPage - range.nFromPage + 1 : 0;
    if (pnLastPage != nullptr)
        *pnLastPage = range.nToPage;
    return hr;
}
