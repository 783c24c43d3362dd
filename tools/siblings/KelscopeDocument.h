/*
 * Declares one COM object that is at once the embedded object, its only view, its in-place window
 * and its printer, so all these roles share one reference count and one set of fields. A container
 * normally sets a client site, loads or initialises, and runs a verb; the view then gets an
 * in-place site, which it needs before it can build a window. The fields record how far activation
 * has come, and the deactivating calls step back through the same states. Release ends the
 * object's life when the count reaches zero.
 */
#pragma once
// Classes in this file: CKelscopeDocument, the explorer's document as an
// active document: asked to show itself it has its container make a
// document view of it, and that view is a read-only text window inside the
// container's window that says "Kelport". It loads from a file or starts
// empty; it stores nothing. It prints itself (three pages) by writing down
// the printer and pages it was given.

#include <docobj.h>
#include <ole2.h>

// Each base brings its own IUnknown, so a conversion to IUnknown has to name the base it goes
// through. A further interface needs a base here and also a branch in QueryInterface, or callers
// cannot reach it.
class CKelscopeDocument : public IOleObject,
                          public IOleDocument,
                          public IOleDocumentView,
                          public IOleInPlaceObject,
                          public IOleInPlaceActiveObject,
                          public IPersistStorage,
                          public IPersistFile,
                          public IPrint {
public:
    explicit CKelscopeDocument(REFCLSID clsid) : m_clsid(clsid) {}
    virtual ~CKelscopeDocument();

// IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) override;
    // This one override serves the IUnknown part of all the bases, so it makes no difference
    // through which interface a reference is taken or released.
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

// IOleObject
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* pClientSite) override;
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** ppClientSite) override;
    HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR szContainerApp, LPCOLESTR szContainerObj) override;
    HRESULT STDMETHODCALLTYPE Close(DWORD dwSaveOption) override;
    HRESULT STDMETHODCALLTYPE SetMoniker(DWORD dwWhichMoniker, IMoniker* pmk) override;
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) override;
    HRESULT STDMETHODCALLTYPE InitFromData(IDataObject* pDataObject, BOOL fCreation, DWORD dwReserved) override;
    HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD dwReserved, IDataObject** ppDataObject) override;
    HRESULT STDMETHODCALLTYPE DoVerb(LONG iVerb, LPMSG lpmsg, IOleClientSite* pActiveSite, LONG lindex,
                                     HWND hwndParent, LPCRECT lprcPosRect) override;
    HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** ppEnumOleVerb) override;
    HRESULT STDMETHODCALLTYPE Update() override;
    HRESULT STDMETHODCALLTYPE IsUpToDate() override;
    HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* pClsid) override;
    HRESULT STDMETHODCALLTYPE GetUserType(DWORD dwFormOfType, LPOLESTR* pszUserType) override;
    HRESULT STDMETHODCALLTYPE SetExtent(DWORD dwDrawAspect, SIZEL* psizel) override;
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD dwDrawAspect, SIZEL* psizel) override;
    HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* pAdvSink, DWORD* pdwConnection) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD dwConnection) override;
    HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** ppenumAdvise) override;
    HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus) override;
    HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE* pLogpal) override;

// IOleDocument
    HRESULT STDMETHODCALLTYPE CreateView(IOleInPlaceSite* pIPSite, IStream* pstm, DWORD dwReserved,
                                         IOleDocumentView** ppView) override;
    HRESULT STDMETHODCALLTYPE GetDocMiscStatus(DWORD* pdwStatus) override;
    HRESULT STDMETHODCALLTYPE EnumViews(IEnumOleDocumentViews** ppEnum, IOleDocumentView** ppView) override;

// IOleDocumentView
    HRESULT STDMETHODCALLTYPE SetInPlaceSite(IOleInPlaceSite* pIPSite) override;
    HRESULT STDMETHODCALLTYPE GetInPlaceSite(IOleInPlaceSite** ppIPSite) override;
    HRESULT STDMETHODCALLTYPE GetDocument(IUnknown** ppunk) override;
    HRESULT STDMETHODCALLTYPE SetRect(LPRECT prcView) override;
    HRESULT STDMETHODCALLTYPE GetRect(LPRECT prcView) override;
    HRESULT STDMETHODCALLTYPE SetRectComplex(LPRECT prcView, LPRECT prcHScroll, LPRECT prcVScroll,
                                             LPRECT prcSizeBox) override;
    HRESULT STDMETHODCALLTYPE Show(BOOL fShow) override;
    HRESULT STDMETHODCALLTYPE UIActivate(BOOL fUIActivate) override;
    HRESULT STDMETHODCALLTYPE Open() override;
    HRESULT STDMETHODCALLTYPE CloseView(DWORD dwReserved) override;
    HRESULT STDMETHODCALLTYPE SaveViewState(LPSTREAM pstm) override;
    HRESULT STDMETHODCALLTYPE ApplyViewState(LPSTREAM pstm) override;
    HRESULT STDMETHODCALLTYPE Clone(IOleInPlaceSite* pIPSiteNew, IOleDocumentView** ppViewNew) override;

// IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* phwnd) override;
    // This method and GetWindow are inherited twice, through IOleInPlaceObject and
    // IOleInPlaceActiveObject; one override answers for both.
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL fEnterMode) override;
    HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
    HRESULT STDMETHODCALLTYPE UIDeactivate() override;
    HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT lprcPosRect, LPCRECT lprcClipRect) override;
    HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override;
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG lpmsg) override;
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL fActivate) override;
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL fActivate) override;
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                                           BOOL fFrameWindow) override;
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL fEnable) override;

// IPersist, IPersistStorage, IPersistFile
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* pClassID) override;
    HRESULT STDMETHODCALLTYPE IsDirty() override;
    HRESULT STDMETHODCALLTYPE InitNew(IStorage* pStg) override;
    // Load, Save and SaveCompleted exist in two forms, told apart by their parameters: the
    // IStorage forms belong to IPersistStorage, the file name forms to IPersistFile.
    HRESULT STDMETHODCALLTYPE Load(IStorage* pStg) override;
    HRESULT STDMETHODCALLTYPE Save(IStorage* pStgSave, BOOL fSameAsLoad) override;
    HRESULT STDMETHODCALLTYPE SaveCompleted(IStorage* pStgNew) override;
    HRESULT STDMETHODCALLTYPE HandsOffStorage() override;
    HRESULT STDMETHODCALLTYPE Load(LPCOLESTR pszFileName, DWORD dwMode) override;
    HRESULT STDMETHODCALLTYPE Save(LPCOLESTR pszFileName, BOOL fRemember) override;
    HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR pszFileName) override;
    HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR* ppszFileName) override;

// IPrint
    HRESULT STDMETHODCALLTYPE SetInitialPageNum(LONG nFirstPage) override;
    HRESULT STDMETHODCALLTYPE GetPageInfo(LONG* pnFirstPage, LONG* pcPages) override;
    HRESULT STDMETHODCALLTYPE Print(DWORD grfFlags, DVTARGETDEVICE** pptd, PAGESET** ppPageSet,
                                    STGMEDIUM* pstgmOptions, IContinueCallback* pcallback, LONG nFirstPage,
                                    LONG* pcPagesPrinted, LONG* pnLastPage) override;

private:
    // Builds the window in the site's window. Show and UIActivate call it only while m_hWnd is
    // null; a second call with a window open would overwrite the handle and the frame reference.
    HRESULT ActivateInPlace();
    // Swaps the held site without touching the window; SetInPlaceSite does the deactivation that a
    // null site needs.
    void SetSite(IOleInPlaceSite* pSite);

    // The identifier the object was created for, since more than one may lead to this class.
    CLSID m_clsid;
    // Starts at 1 for whoever creates the object, who must call Release once even if a later
    // QueryInterface fails.
    LONG m_nRefs = 1;
    // Counted reference, null until the container sets it; DoVerb falls back on it when it is
    // given no site.
    IOleClientSite* m_pClientSite = nullptr;
    // Counted reference to the place where the view lives. It outlasts CloseView, so the view can
    // be activated again.
    IOleInPlaceSite* m_pInPlaceSite = nullptr;
    // The one sink held, null when nobody is connected; it hears of Close.
    IAdviseSink* m_pAdviseSink = nullptr;
    // Held from activation to InPlaceDeactivate; the active object is set and cleared on it.
    IOleInPlaceFrame* m_pFrame = nullptr;
    // Null while the view is not active in place, the test by which the methods decide whether to
    // build, move or destroy the window.
    HWND m_hWnd = nullptr;
    // Pairs OnUIActivate with OnUIDeactivate: each is sent only when this flag changes.
    bool m_bUIActive = false;
    LONG m_nFirstPage = 1;
};
