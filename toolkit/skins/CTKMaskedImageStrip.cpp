/*
 * Draws pictures of a masked image list from private 32-bit copies of its two bitmaps. Draw calls
 * Take when the list handle differs from the remembered one; Take copies both bitmaps, records
 * where each picture lies and marks those with alpha. Draw then needs only two blits, or returns
 * FALSE so that the caller can draw the picture another way. Forget frees the copies and must be
 * called when the list's content changes under the same handle.
 */
#include "CTKMaskedImageStrip.h"

CTKMaskedImageStrip::~CTKMaskedImageStrip()
{
    Forget();
}

BOOL CTKMaskedImageStrip::Draw(HIMAGELIST hList, int nImage, HDC hDC, int x, int y)
{
    if (hList == nullptr)
        return FALSE;
    if (hList != m_hList && !Take(hList))
        return FALSE;
    if (nImage < 0 || static_cast<size_t>(nImage) >= m_places.size() || m_blended[static_cast<size_t>(nImage)])
        return FALSE;
    const CRect& place = m_places[static_cast<size_t>(nImage)];
    ::BitBlt(hDC, x, y, m_sizeImage.cx, m_sizeImage.cy, m_hMask, place.left, place.top, SRCAND);
    ::BitBlt(hDC, x, y, m_sizeImage.cx, m_sizeImage.cy, m_hPictures, place.left, place.top, SRCPAINT);
    return TRUE;
}

void CTKMaskedImageStrip::Forget()
{
    Free(m_hPictures, m_hPicturesBitmap, m_hOldPictures);
    Free(m_hMask, m_hMaskBitmap, m_hOldMask);
    m_places.clear();
    m_blended.clear();
    m_hList = nullptr;
}

// The list keeps its pictures with the masked parts black, as the second
// blit needs them.
BOOL CTKMaskedImageStrip::Take(HIMAGELIST hList)
{
    Forget();
    int cx = 0;
    int cy = 0;
    IMAGEINFO info = {};
    const int nCount = ImageList_GetImageCount(hList);
    if (nCount <= 0 || !ImageList_GetIconSize(hList, &cx, &cy) || !ImageList_GetImageInfo(hList, 0, &info) ||
        info.hbmMask == nullptr)
        return FALSE;
    for (int i = 0; i < nCount; ++i) {
        // The list holds its pictures in shared bitmaps, so the handles left in info by the last
        // pass serve for the copies below.
        ImageList_GetImageInfo(hList, i, &info);
        m_places.emplace_back(info.rcImage);
    }
    if (!CopyBitmap(info.hbmImage, m_hPictures, m_hPicturesBitmap, m_hOldPictures) ||
        !CopyBitmap(info.hbmMask, m_hMask, m_hMaskBitmap, m_hOldMask)) {
        Forget();
        return FALSE;
    }
    BITMAP pictures = {};
    ::GetObject(info.hbmImage, sizeof(pictures), &pictures);
    NoteBlendedPictures(pictures);
    m_sizeImage = CSize(cx, cy);
    // Set last, so after a failed copy the handle stays null and the next Draw tries again.
    m_hList = hList;
    return TRUE;
}

// Only a 32-bit list keeps alpha; a picture with any of it the list draws
// blended, which the two blits do not.
void CTKMaskedImageStrip::NoteBlendedPictures(const BITMAP& pictures)
{
    // Sized before the early return, because Draw indexes this vector for each picture in
    // m_places.
    m_blended.assign(m_places.size(), false);
    DIBSECTION copy = {};
    if (pictures.bmBitsPixel != 32 || ::GetObject(m_hPicturesBitmap, sizeof(copy), &copy) != sizeof(copy))
        return;
    const auto* pRows = static_cast<const BYTE*>(copy.dsBm.bmBits);
    for (size_t n = 0; n < m_places.size(); ++n) {
        const CRect& place = m_places[n];
        for (int y = place.top; y < place.bottom && !m_blended[n]; ++y) {
            // Rows run from the top down, as CopyBitmap asks for, so y counts straight from the
            // first row.
            const auto* pRow = reinterpret_cast<const RGBQUAD*>(pRows + y * copy.dsBm.bmWidthBytes);
            // One pixel with a nonzero alpha byte marks the picture and ends both loops.
            for (int x = place.left; x < place.right && !m_blended[n]; ++x)
                m_blended[n] = pRow[x].rgbReserved != 0;
        }
    }
}

// A 32-bit copy: a monochrome mask reads as black and white.
BOOL CTKMaskedImageStrip::CopyBitmap(HBITMAP hSource, HDC& hCopy, HBITMAP& hCopyBitmap, HGDIOBJ& hOld)
{
    BITMAP source = {};
    if (::GetObject(hSource, sizeof(source), &source) == 0)
        return FALSE;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = source.bmWidth;
    // A negative height makes the copy top-down, matching the list's picture rectangles.
    info.bmiHeader.biHeight = -source.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    hCopyBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    hCopy = ::CreateCompatibleDC(nullptr);
    // On failure the handles made so far stay in the caller's variables, and Take frees them
    // through Forget.
    if (hCopyBitmap == nullptr || hCopy == nullptr ||
        ::GetDIBits(hCopy, hSource, 0, static_cast<UINT>(source.bmHeight), pBits, &info, DIB_RGB_COLORS) == 0)
        return FALSE;
    hOld = ::SelectObject(hCopy, hCopyBitmap);
    return TRUE;
}

void CTKMaskedImageStrip::Free(HDC& hDC, HBITMAP& hBitmap, HGDIOBJ& hOld)
{
    if (hDC != nullptr) {
        // The old bitmap goes back first, since GDI does not delete a bitmap still selected into a
        // DC; hOld is null if the copy failed before selection.
        if (hOld != nullptr)
            ::SelectObject(hDC, hOld);
        ::DeleteDC(hDC);
        hDC = nullptr;
        hOld = nullptr;
    }
    if (hBitmap != nullptr) {
        ::DeleteObject(hBitmap);
        hBitmap = nullptr;
    }
}
