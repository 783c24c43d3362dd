/*
 * Keeps one global memory block per clipboard format and serves copies of them to a drop target or
 * the clipboard. Calls from OLE arrive at the nested XDataObject, which passes data requests to
 * the private members of its owner. DoDragDrop first waits in BeginDrag for the drag to start,
 * then runs either the installed loop or OLE's own. The blocks belong to the source until they are
 * replaced, emptied or the source is destroyed, and requests never use them up.
 */
#include "COleDataSource.h"

#include "AfxComCall.h"
#include "CShellLibrary.h"
#include "CWnd.h"

#include <cstring>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

namespace {

// GlobalSize reports the allocated size, which may be larger than what was asked for, so the copy
// can carry some bytes past the real data.
HGLOBAL CopyOfGlobal(HGLOBAL hGlobal)
{
    const SIZE_T nSize = ::GlobalSize(hGlobal);
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    if (hCopy == nullptr)
        return nullptr;
    const void* pSource = ::GlobalLock(hGlobal);
    void* pTarget = ::GlobalLock(hCopy);
    if (pSource != nullptr && pTarget != nullptr)
        std::memcpy(pTarget, pSource, nSize);
    ::GlobalUnlock(hCopy);
    ::GlobalUnlock(hGlobal);
    return hCopy;
}

}  // namespace

COleDataSource::~COleDataSource()
{
    Empty();
}

COleDataSource::DragLoop& COleDataSource::CurrentDragLoop()
{
    // One slot serves all sources in the process. It starts out empty, which DoDragDrop takes to
    // mean OLE's loop.
    static DragLoop loop;
    return loop;
}

COleDataSource::DragLoop COleDataSource::SetDragLoop(DragLoop loop)
{
    return std::exchange(CurrentDragLoop(), std::move(loop));
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal)
{
    // Indexing adds a null entry for a new format, so a non-null handle here means an older block
    // that must be freed before its place is taken.
    HGLOBAL& hHeld = m_data[cfFormat];
    if (hHeld != nullptr)
        ::GlobalFree(hHeld);
    hHeld = hGlobal;
}

void COleDataSource::Empty()
{
    for (auto& entry : m_data)
        ::GlobalFree(entry.second);
    m_data.clear();
}

// --- the drag ------------------------------------------------------------------------

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag, COleDropSource* pDropSource)
{
    // The default source can live on the stack because the drag loop returns only when the drag is
    // over.
    COleDropSource defaultSource;
    if (pDropSource == nullptr)
        pDropSource = &defaultSource;
    if (!BeginDrag(pDropSource, lpRectStartDrag))
        return DROPEFFECT_NONE;
    DWORD dwEffect = DROPEFFECT_NONE;
    const DragLoop& loop = CurrentDragLoop();
    const HRESULT hr = loop ? loop(GetInterface(), pDropSource->GetInterface(), dwEffects, &dwEffect)
                            : ::DoDragDrop(GetInterface(), pDropSource->GetInterface(), dwEffects, &dwEffect);
    // Cleared so that a drop source passed in by the caller does not enter its next drag already
    // marked as started.
    pDropSource->m_bDragStarted = FALSE;
    // A cancelled drag gives another code, DRAGDROP_S_CANCEL, which also counts as success; hence
    // the exact comparison.
    return hr == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}

// Without a window to wait on the drag begins at once.
BOOL COleDataSource::BeginDrag(COleDropSource* pDropSource, LPCRECT lpRectStartDrag)
{
    HWND hWndWait = ::GetCapture();
    if (hWndWait == nullptr)
        hWndWait = ::GetActiveWindow();
    // Without a start rectangle the drop source keeps the one it already has.
    if (lpRectStartDrag != nullptr)
        pDropSource->m_rectStartDrag = *lpRectStartDrag;
    if (hWndWait == nullptr) {
        pDropSource->m_rectStartDrag.SetRectEmpty();
        pDropSource->m_bDragStarted = TRUE;
        return TRUE;
    }
    return pDropSource->OnBeginDrag(CWnd::FromHandle(hWndWait));
}

// --- data ----------------------------------------------------------------------------

HRESULT COleDataSource::QueryGetData(const FORMATETC* pFormatEtc) const
{
    if (pFormatEtc == nullptr)
        return E_INVALIDARG;
    if (m_data.count(pFormatEtc->cfFormat) == 0)
        return DV_E_FORMATETC;
    // The media are a bit mask, and one match is enough: TYMED_HGLOBAL | TYMED_ISTREAM is
    // accepted, TYMED_ISTREAM alone is refused.
    if ((pFormatEtc->tymed & TYMED_HGLOBAL) == 0)
        return DV_E_TYMED;
    if (pFormatEtc->dwAspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    return S_OK;
}

// The caller receives a copy of its own, to free with ReleaseStgMedium.
HRESULT COleDataSource::GetData(const FORMATETC* pFormatEtc, STGMEDIUM* pMedium) const
{
    // This also rejects a null pFormatEtc and a format that is not held, so the at() below always
    // finds its entry.
    const HRESULT hr = QueryGetData(pFormatEtc);
    if (hr != S_OK)
        return hr;
    if (pMedium == nullptr)
        return E_INVALIDARG;
    pMedium->tymed = TYMED_HGLOBAL;
    pMedium->hGlobal = CopyOfGlobal(m_data.at(pFormatEtc->cfFormat));
    // With no release object set, ReleaseStgMedium frees the block itself, which is right for a
    // copy the caller owns.
    pMedium->pUnkForRelease = nullptr;
    return pMedium->hGlobal != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT COleDataSource::EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) const
{
    if (dwDirection != DATADIR_GET)
        return E_NOTIMPL;
    // The map sorts by format number, so formats are listed in that order and not in the order
    // they were cached.
    std::vector<FORMATETC> formats;
    for (const auto& entry : m_data)
        formats.push_back({entry.first, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    return CShellLibrary::Get().SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), ppEnum);
}

// --- IDataObject ---------------------------------------------------------------------

HRESULT COleDataSource::XDataObject::GetData(FORMATETC* pFormatEtc, STGMEDIUM* pMedium)
{
    return AfxComCall([&] { return m_pOwner->GetData(pFormatEtc, pMedium); });
}

HRESULT COleDataSource::XDataObject::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    return E_NOTIMPL;
}

HRESULT COleDataSource::XDataObject::QueryGetData(FORMATETC* pFormatEtc)
{
    return AfxComCall([&] { return m_pOwner->QueryGetData(pFormatEtc); });
}

HRESULT COleDataSource::XDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pFormatEtcOut)
{
    // The target device must be null even when the answer is that the format is the same as the
    // one given.
    if (pFormatEtcOut != nullptr)
        pFormatEtcOut->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT COleDataSource::XDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL)
{
    return E_NOTIMPL;
}

HRESULT COleDataSource::XDataObject::EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnumFormatEtc)
{
    return AfxComCall([&] { return m_pOwner->EnumFormatEtc(dwDirection, ppEnumFormatEtc); });
}

HRESULT COleDataSource::XDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleDataSource::XDataObject::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleDataSource::XDataObject::EnumDAdvise(IEnumSTATDATA**)
{
    return OLE_E_ADVISENOTSUPPORTED;
}
