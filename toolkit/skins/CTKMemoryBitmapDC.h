#pragma once
// Classes in this file: CTKMemoryBitmapDC, a memory DC with a bitmap of its
// own selected, compatible with a given DC; both are freed at the end of the
// scope. The skins compose buttons in it and copy them in one piece.

#include "afxwin.h"

class CTKMemoryBitmapDC {
public:
    CTKMemoryBitmapDC(CDC* pDC, int cx, int cy);
    // A bitmap over rect only, drawn into in pDC's coordinates.
    CTKMemoryBitmapDC(CDC* pDC, const CRect& rect);
    CTKMemoryBitmapDC(const CTKMemoryBitmapDC&) = delete;
    CTKMemoryBitmapDC& operator=(const CTKMemoryBitmapDC&) = delete;
    ~CTKMemoryBitmapDC();

    // The bitmap, no longer selected, to be selected elsewhere.
    CBitmap* TakeBitmap();
    // The picture over rect (made with the constructor of a rect) copied
    // into pDC at the same place.
    void CopyTo(CDC* pDC, const CRect& rect);

    // The part of rectClient that pDC lets through, into rectPart: what a
    // paint asks for. False when it asks for nothing there.
    static bool PartToPaint(CDC* pDC, const CRect& rectClient, CRect& rectPart);

    CDC m_dc;
    CBitmap m_bitmap;

private:
    CBitmap* m_pOldBitmap = nullptr;
};
