#pragma once
// Classes in this file: CTKKeptCanvas, a memory picture kept from one paint
// to the next: a paint composes its part in it, in the window's own
// coordinates, and copies that part to the screen in one piece, without
// making a memory DC and a bitmap every time. It grows to hold the farthest
// part asked for so far, and each paint starts from the DC's state as made.
// A paint that begins while another is being composed (a paint within a
// paint) gets a picture of its own.

#include "CTKMemoryBitmapDC.h"

#include <memory>
#include <vector>

class CTKKeptCanvas {
public:
    CTKKeptCanvas() = default;
    CTKKeptCanvas(const CTKKeptCanvas&) = delete;
    CTKKeptCanvas& operator=(const CTKKeptCanvas&) = delete;
    ~CTKKeptCanvas();

    // The picture to compose rect of pDC in, drawn into in pDC's
    // coordinates, until End.
    CDC* Begin(CDC* pDC, const CRect& rect);
    // The picture over rect copied into pDC at the same place.
    void End(CDC* pDC, const CRect& rect);
    // Ends the composition without a copy: the caller took from the
    // picture what it needed.
    void Release();

    // A composition for the length of a scope, ended without a copy.
    class CScope {
    public:
        CScope(CTKKeptCanvas& canvas, CDC* pDC, const CRect& rect) : m_canvas(canvas), m_pDC(canvas.Begin(pDC, rect)) {}
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;
        ~CScope() { m_canvas.Release(); }

        CDC* DC() const { return m_pDC; }

    private:
        CTKKeptCanvas& m_canvas;
        CDC* m_pDC;
    };

private:
    void GrowTo(CDC* pDC, const CSize& size);
    CDC* Current();

    CDC m_dc;
    CBitmap m_bitmap;
    // The DC's bitmap as made, put back before the DC goes: a handle, as
    // the framework's wrapper of it lasts only until the next idle pass.
    HGDIOBJ m_hOldBitmap = nullptr;
    CSize m_size;
    int m_nSavedState = 0;
    bool m_bInUse = false;
    // The pictures of paints within a paint, the innermost last.
    std::vector<std::unique_ptr<CTKMemoryBitmapDC>> m_nested;
};
