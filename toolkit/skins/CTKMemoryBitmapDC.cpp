/*
 * Provides an off-screen DC and bitmap for one scope, with TakeBitmap detaching the bitmap early
 * if it is needed elsewhere.
 */
#include "CTKMemoryBitmapDC.h"

CTKMemoryBitmapDC::CTKMemoryBitmapDC(CDC* pDC, int cx, int cy)
{
    m_dc.CreateCompatibleDC(pDC);
    m_bitmap.CreateCompatibleBitmap(pDC, cx, cy);
    m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
}

CTKMemoryBitmapDC::CTKMemoryBitmapDC(CDC* pDC, const CRect& rect) : CTKMemoryBitmapDC(pDC, rect.Width(), rect.Height())
{
    // With rect at (30, 20), drawing at (30, 20) lands on bitmap pixel (0, 0).
    m_dc.SetViewportOrg(-rect.left, -rect.top);
}

CTKMemoryBitmapDC::~CTKMemoryBitmapDC()
{
    // Members go in reverse order, m_bitmap before m_dc, so the bitmap must be deselected first.
    TakeBitmap();
}

CBitmap* CTKMemoryBitmapDC::TakeBitmap()
{
    if (m_pOldBitmap != nullptr)
        m_dc.SelectObject(m_pOldBitmap);
    // Null makes a second call, such as the destructor's, skip the reselection.
    m_pOldBitmap = nullptr;
    return &m_bitmap;
}

void CTKMemoryBitmapDC::CopyTo(CDC* pDC, const CRect& rect)
{
    pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &m_dc, rect.left, rect.top, SRCCOPY);
}

bool CTKMemoryBitmapDC::PartToPaint(CDC* pDC, const CRect& rectClient, CRect& rectPart)
{
    pDC->GetClipBox(&rectPart);
    return rectPart.IntersectRect(rectPart, rectClient) != FALSE;
}
