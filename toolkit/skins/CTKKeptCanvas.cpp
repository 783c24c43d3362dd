#include "CTKKeptCanvas.h"

#include <algorithm>

CTKKeptCanvas::~CTKKeptCanvas()
{
    if (m_hOldBitmap != nullptr)
        ::SelectObject(m_dc.GetSafeHdc(), m_hOldBitmap);
}

CDC* CTKKeptCanvas::Begin(CDC* pDC, const CRect& rect)
{
    if (m_bInUse) {
        m_nested.push_back(std::make_unique<CTKMemoryBitmapDC>(pDC, rect));
        return &m_nested.back()->m_dc;
    }
    GrowTo(pDC, CSize(rect.right, rect.bottom));
    m_bInUse = true;
    m_nSavedState = m_dc.SaveDC();
    return &m_dc;
}

void CTKKeptCanvas::End(CDC* pDC, const CRect& rect)
{
    pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), Current(), rect.left, rect.top, SRCCOPY);
    Release();
}

void CTKKeptCanvas::Release()
{
    if (!m_nested.empty()) {
        m_nested.pop_back();
        return;
    }
    m_dc.RestoreDC(m_nSavedState);
    m_bInUse = false;
}

// The picture of the innermost composition.
CDC* CTKKeptCanvas::Current()
{
    return m_nested.empty() ? &m_dc : &m_nested.back()->m_dc;
}

// A part reaching farther than any before makes a new bitmap, as far as
// the farthest right and bottom edges asked for so far: the picture holds
// the window's coordinates as they are, so a bar's paints all fit once its
// first whole paint made it.
void CTKKeptCanvas::GrowTo(CDC* pDC, const CSize& size)
{
    if (m_dc.GetSafeHdc() == nullptr)
        m_dc.CreateCompatibleDC(pDC);
    if (size.cx <= m_size.cx && size.cy <= m_size.cy)
        return;
    const CSize grown(std::max(size.cx, m_size.cx), std::max(size.cy, m_size.cy));
    if (m_hOldBitmap != nullptr)
        ::SelectObject(m_dc.GetSafeHdc(), m_hOldBitmap);
    m_bitmap.DeleteObject();
    m_bitmap.CreateCompatibleBitmap(pDC, grown.cx, grown.cy);
    m_hOldBitmap = ::SelectObject(m_dc.GetSafeHdc(), m_bitmap.GetSafeHandle());
    m_size = grown;
}
