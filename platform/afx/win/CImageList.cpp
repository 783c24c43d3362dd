/*
 * Holds one image list handle and passes image, drawing and drag calls on to the common controls.
 * Both Create forms and Read hand their new handle to Attach, so failure shows as FALSE and an
 * empty object. Read and Write wrap the archive in a small stream on the stack, which the common
 * controls call back for the bytes. The drag calls other than BeginDrag use no member, since the
 * drag image is kept by the system.
 */
#include "CImageList.h"

#include "AfxHandleMap.h"
#include "CArchive.h"
#include "CBitmap.h"
#include "CDC.h"
#include "CWnd.h"

#include <cassert>
#include <utility>

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {

// An IStream over an archive, for the common controls' image-list stream:
// reads and writes go to the archive, nothing else is offered. No exception
// leaves it: a failing archive fails the call.
class CImageListArchiveStream : public IStream {
public:
    explicit CImageListArchiveStream(CArchive* pArchive) : m_pArchive(pArchive) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        // IStream derives from ISequentialStream and that from IUnknown, so the one pointer serves
        // all three.
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IStream) &&
            !IsEqualIID(riid, IID_ISequentialStream)) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        *ppv = this;
        return S_OK;
    }
    // The stream lives on its caller's stack for one call.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE Read(void* pv, ULONG cb, ULONG* pcbRead) override
    {
        ULONG nRead = 0;
        try {
            nRead = m_pArchive->Read(pv, cb);
        } catch (...) {
            // An exception must not unwind through the common controls' own frames, so it becomes
            // a result code; pcbRead is left untouched.
            return STG_E_READFAULT;
        }
        // The count is reported for a short read too: with 40 bytes asked and 25 left, the caller
        // gets 25 together with STG_E_READFAULT.
        if (pcbRead != nullptr)
            *pcbRead = nRead;
        // An image list never ends inside one of its reads; the common
        // controls take a short read of the last bitmap for a whole one.
        return nRead == cb ? S_OK : STG_E_READFAULT;
    }
    HRESULT STDMETHODCALLTYPE Write(const void* pv, ULONG cb, ULONG* pcbWritten) override
    {
        try {
            m_pArchive->Write(pv, cb);
        } catch (...) {
            return STG_E_WRITEFAULT;
        }
        // The archive reports failure by throwing, so getting here counts as all cb bytes written.
        if (pcbWritten != nullptr)
            *pcbWritten = cb;
        return S_OK;
    }
    // The archive is used strictly front to back, so moving the position is refused.
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

private:
    CArchive* m_pArchive;
};

}  // namespace

// Destroys whatever handle is still held; a wrapper that doesn't own its list must be emptied with
// ReleaseTempHandle first.
CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList)
{
    return CHandleMap<HIMAGELIST, CImageList>::FromHandle(hImageList);
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    assert(m_hImageList == nullptr);
    m_hImageList = hImageList;
    return hImageList != nullptr;
}

HIMAGELIST CImageList::Detach()
{
    return std::exchange(m_hImageList, nullptr);
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    return this == nullptr ? nullptr : m_hImageList;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    // The object must be empty: call DeleteImageList before creating a second time, or the
    // assertion in Attach fires.
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    // The number of images follows from the bitmap's width: 128 pixels with cx 16 give 8.
    // LR_CREATEDIBSECTION keeps the bitmap's own colours instead of converting them to the
    // display's format.
    return Attach(ImageList_LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nBitmapID), cx,
                                       nGrow, crMask, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    // Detach clears the member before the list goes, so the destructor can't destroy it again.
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Read(CArchive* pArchive)
{
    assert(pArchive->IsLoading());
    // Attach needs an empty object, so the old list goes first and is lost even when reading
    // fails.
    DeleteImageList();
    CImageListArchiveStream stream(pArchive);
    return Attach(ImageList_Read(&stream));
}

BOOL CImageList::Write(CArchive* pArchive)
{
    assert(pArchive->IsStoring() && m_hImageList != nullptr);
    CImageListArchiveStream stream(pArchive);
    return ImageList_Write(m_hImageList, &stream);
}

int CImageList::GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    // The bits are copied and the caller keeps both bitmaps. pbmImage is dereferenced and must not
    // be null, while pbmMask may be.
    return ImageList_Add(m_hImageList, *pbmImage, pbmMask ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}
int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, *pbmImage, crMask);
}
// Appends, just as Replace with index -1 does; the result is the new index, or -1 on failure.
int CImageList::Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }
// Later images move down: after removing 2, the former 3 is 2. Index -1 removes them all.
BOOL CImageList::Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Replace(m_hImageList, nImage, *pbmImage,
                             pbmMask ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}
int CImageList::Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
// Makes a new icon, which the caller must free with DestroyIcon.
HICON CImageList::ExtractIcon(int nImage) { return ImageList_ExtractIcon(nullptr, m_hImageList, nImage); }
COLORREF CImageList::SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
COLORREF CImageList::GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    return ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    // The hot spot is measured from the image's upper-left corner. Each successful call needs an
    // EndDrag before the next drag can begin.
    return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}
void CImageList::EndDrag() { ImageList_EndDrag(); }
BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    // Locks updates of the window while the image shows on it; DragLeave with the same window
    // unlocks it.
    return ImageList_DragEnter(pWndLock->GetSafeHwnd(), point.x, point.y);
}
BOOL CImageList::DragLeave(CWnd* pWndLock) { return ImageList_DragLeave(pWndLock->GetSafeHwnd()); }
BOOL CImageList::DragMove(CPoint pt) { return ImageList_DragMove(pt.x, pt.y); }
// Hides or shows the image without touching the lock, so the window can be redrawn beneath it
// during a drag.
BOOL CImageList::DragShowNolock(BOOL bShow) { return ImageList_DragShowNolock(bShow); }
CImageList* CImageList::GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot)
{
    // The list belongs to the system, so callers must not destroy it through the wrapper.
    return FromHandle(ImageList_GetDragImage(lpPoint, lpPointHotSpot));
}
