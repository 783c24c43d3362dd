#pragma once
// Classes in this file: CTKMaskedImageStrip, a copy of a masked image list's
// pictures and mask, drawn transparently with two blits: the mask cuts the
// picture's shape out of what lies below, the picture fills it. The image
// list draws the same, but under Wine each picture it draws asks the
// window server about the display settings (three requests): a toolbar
// asked once per button at each paint. The copy is taken once, from the
// list's own bitmaps, and drawn without a request. A picture with an alpha
// channel the list blends instead of masking: that one the copy leaves to
// the list.

#include "afxwin.h"

#include <commctrl.h>

#include <vector>

class CTKMaskedImageStrip {
public:
    CTKMaskedImageStrip() = default;
    CTKMaskedImageStrip(const CTKMaskedImageStrip&) = delete;
    CTKMaskedImageStrip& operator=(const CTKMaskedImageStrip&) = delete;
    ~CTKMaskedImageStrip();

    // Picture nImage of hList at (x, y), as ImageList_Draw with
    // ILD_TRANSPARENT draws it. The copy is taken at the first draw of a
    // list and kept until another list is drawn or Forget; FALSE (nothing
    // drawn) when the list has no mask or cannot be copied, or the picture
    // is blended by its alpha.
    BOOL Draw(HIMAGELIST hList, int nImage, HDC hDC, int x, int y);
    // The list may change or go: the next draw copies again.
    void Forget();

private:
    BOOL Take(HIMAGELIST hList);
    BOOL CopyBitmap(HBITMAP hSource, HDC& hCopy, HBITMAP& hCopyBitmap, HGDIOBJ& hOld);
    void NoteBlendedPictures(const BITMAP& pictures);
    static void Free(HDC& hDC, HBITMAP& hBitmap, HGDIOBJ& hOld);

    HIMAGELIST m_hList = nullptr;
    CSize m_sizeImage;
    std::vector<CRect> m_places;  // of each picture in the list's bitmaps
    std::vector<bool> m_blended;  // by picture: it has alpha
    HDC m_hPictures = nullptr;
    HBITMAP m_hPicturesBitmap = nullptr;
    HGDIOBJ m_hOldPictures = nullptr;
    HDC m_hMask = nullptr;
    HBITMAP m_hMaskBitmap = nullptr;
    HGDIOBJ m_hOldMask = nullptr;
};
