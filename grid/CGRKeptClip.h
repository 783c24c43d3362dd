#pragma once
// Classes in this file: CGRKeptClip, the clip region a device context holds
// when a drawing step narrows it to a rectangle, given back when the step
// ends: a context that came clipped (a page, a caller's region) stays so
// for the cells drawn after.

#include "afxwin.h"

class CGRKeptClip {
public:
    CGRKeptClip(CDC& dc, const CRect& rect) : m_hDC(dc.m_hDC), m_hKept(::CreateRectRgn(0, 0, 0, 0))
    {
        // 1: the context had a region of its own; 0: none; -1: it keeps none
        // (a metafile being recorded), and then none is given back.
        m_bHadRegion = m_hKept != nullptr && ::GetClipRgn(m_hDC, m_hKept) == 1;
        ::IntersectClipRect(m_hDC, rect.left, rect.top, rect.right, rect.bottom);
    }
    ~CGRKeptClip()
    {
        ::SelectClipRgn(m_hDC, m_bHadRegion ? m_hKept : nullptr);
        if (m_hKept != nullptr)
            ::DeleteObject(m_hKept);
    }
    CGRKeptClip(const CGRKeptClip&) = delete;
    CGRKeptClip& operator=(const CGRKeptClip&) = delete;

private:
    HDC m_hDC;
    HRGN m_hKept;
    bool m_bHadRegion = false;
};
