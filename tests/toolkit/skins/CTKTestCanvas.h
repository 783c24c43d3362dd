#pragma once
// Classes in this file: CTKTestCanvas, a memory DC on a bitmap of the
// screen's format, filled with a sentinel colour, for reading the pixels a
// skin draws.

#include "toolkit/skins/CTKMemoryBitmapDC.h"

class CTKTestCanvas : public CTKMemoryBitmapDC {
public:
    static constexpr COLORREF kSentinel = RGB(1, 2, 3);

    explicit CTKTestCanvas(int cx = 32, int cy = 32) : CTKMemoryBitmapDC(CDC::FromHandle(ScreenDC().m_hDC), cx, cy)
    {
        m_dc.FillSolidRect(0, 0, cx, cy, kSentinel);
    }

    // Whether a pixel of rect has the colour cr.
    bool HasColour(const CRect& rect, COLORREF cr)
    {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (m_dc.GetPixel(x, y) == cr)
                    return true;
            }
        }
        return false;
    }

    // How far a paint through a clip of rectPart is off: its pixels in
    // rectPart that differ from whole's, and those drawn outside it.
    int PartDifferences(const CTKTestCanvas& whole, const CRect& rectPart, const CSize& size)
    {
        int nOff = 0;
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                const COLORREF clrExpected =
                    rectPart.PtInRect(CPoint(x, y)) ? whole.m_dc.GetPixel(x, y) : kSentinel;
                nOff += m_dc.GetPixel(x, y) != clrExpected ? 1 : 0;
            }
        }
        return nOff;
    }

private:
    // The screen's DC for the time of the constructor.
    struct ScreenDCTemp {
        HDC m_hDC = ::GetDC(nullptr);
        ~ScreenDCTemp() { ::ReleaseDC(nullptr, m_hDC); }
    };
    static ScreenDCTemp ScreenDC() { return {}; }
};
