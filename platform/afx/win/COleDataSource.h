#pragma once
// Classes in this file: COleDataSource, the offering side of a data
// transfer: it holds data in global memory per clipboard format and hands
// copies to whoever asks through its IDataObject, during a drag it runs
// (DoDragDrop) or from the clipboard.
//
//     COleDataSource source;
//     source.CacheGlobalData(CF_TEXT, hText);  // the source owns hText now
//     DROPEFFECT effect = source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);

#include "CCmdTarget.h"
#include "COleDropSource.h"
#include "COleOwnedInterface.h"

#include <functional>
#include <map>

class COleDataSource : public CCmdTarget {
    DECLARE_DYNAMIC(COleDataSource)
public:
    COleDataSource() = default;
    ~COleDataSource() override;

    // What runs a drag: OLE's DoDragDrop unless a test plays the target.
    using DragLoop = std::function<HRESULT(IDataObject* pDataObject, IDropSource* pDropSource, DWORD dwOkEffects,
                                           DWORD* pdwEffect)>;
    // Puts another drag loop in place (an empty one restores OLE's);
    // answers the one it replaces.
    static DragLoop SetDragLoop(DragLoop loop);

// Data
    // The source takes hGlobal over; data of the same format is replaced.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal);
    void Empty();

// Operations
    // Waits for the drag to begin (pDropSource's OnBeginDrag on the window
    // holding the capture, else on the active window; the start rectangle
    // is lpRectStartDrag, screen), then runs it. The effect that took
    // place, DROPEFFECT_NONE when the drag never began or was cancelled.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = nullptr, COleDropSource* pDropSource = nullptr);
    IDataObject* GetInterface() { return &m_xDataObject; }

private:
    static DragLoop& CurrentDragLoop();
    BOOL BeginDrag(COleDropSource* pDropSource, LPCRECT lpRectStartDrag);
    HRESULT GetData(const FORMATETC* pFormatEtc, STGMEDIUM* pMedium) const;
    HRESULT QueryGetData(const FORMATETC* pFormatEtc) const;
    HRESULT EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) const;

    std::map<CLIPFORMAT, HGLOBAL> m_data;

    // OLE's view of the source; data calls go to the members above.
    class XDataObject : public COleOwnedInterface<IDataObject, &IID_IDataObject> {
    public:
        explicit XDataObject(COleDataSource* pOwner) : m_pOwner(pOwner) {}
        HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pFormatEtc, STGMEDIUM* pMedium) override;
        HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* pFormatEtc, STGMEDIUM* pMedium) override;
        HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pFormatEtc) override;
        HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* pFormatEtcIn, FORMATETC* pFormatEtcOut) override;
        HRESULT STDMETHODCALLTYPE SetData(FORMATETC* pFormatEtc, STGMEDIUM* pMedium, BOOL fRelease) override;
        HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnumFormatEtc) override;
        HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* pFormatEtc, DWORD advf, IAdviseSink* pAdvSink,
                                          DWORD* pdwConnection) override;
        HRESULT STDMETHODCALLTYPE DUnadvise(DWORD dwConnection) override;
        HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** ppEnumAdvise) override;

    private:
        COleDataSource* m_pOwner;
    };
    XDataObject m_xDataObject{this};
};
