#pragma once
// Classes in this file: CWindowPixels, a window's client area (or a part of
// its whole window, its caption say) as 32-bit pixels: either as the screen
// shows it (copied from the window's own DC, which reads the surface its
// top-level window is shown from, so a window left white shows so) or as
// the window paints itself on request
// (WM_PRINT). A window that is drawn right shows on screen what it paints.
// The window's surface, not the desktop's DC: every test program's desktop
// lies on the one display of the test session, and the display's pixels
// where this window is may be another program's desktop drawn over it.

#include "afxwin.h"

#include <algorithm>
#include <string>
#include <vector>

// The header of a 32-bit picture of the size given, top row first, as the
// pixel reads of these tests take it.
inline BITMAPINFO TopDownPictureInfo(CSize size)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    return info;
}

class CWindowPixels {
public:
    static CWindowPixels FromScreen(HWND hWnd)
    {
        CWindowPixels pixels(ClientSizeOf(hWnd));
        const HDC hShown = ::GetDC(hWnd);
        ::BitBlt(pixels.m_hMemory, 0, 0, pixels.m_size.cx, pixels.m_size.cy, hShown, 0, 0, SRCCOPY);
        ::ReleaseDC(hWnd, hShown);
        pixels.Read();
        return pixels;
    }
    // A part of the whole window (its caption, its frame), in the window's
    // coordinates, as the screen shows it.
    static CWindowPixels FromScreenInWindow(HWND hWnd, const CRect& area)
    {
        CWindowPixels pixels(area.Size());
        const HDC hShown = ::GetWindowDC(hWnd);
        ::BitBlt(pixels.m_hMemory, 0, 0, area.Width(), area.Height(), hShown, area.left, area.top, SRCCOPY);
        ::ReleaseDC(hWnd, hShown);
        pixels.Read();
        return pixels;
    }
    static CWindowPixels Painted(HWND hWnd)
    {
        CWindowPixels pixels(ClientSizeOf(hWnd));
        ::SendMessage(hWnd, WM_PRINT, reinterpret_cast<WPARAM>(pixels.m_hMemory),
                      PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        pixels.Read();
        return pixels;
    }

    CWindowPixels(CWindowPixels&& other) noexcept
        : m_size(other.m_size), m_hMemory(other.m_hMemory), m_hBitmap(other.m_hBitmap), m_hOld(other.m_hOld),
          m_pBits(other.m_pBits), m_aPixels(std::move(other.m_aPixels))
    {
        other.m_hMemory = nullptr;
        other.m_hBitmap = nullptr;
    }
    CWindowPixels(const CWindowPixels&) = delete;
    CWindowPixels& operator=(const CWindowPixels&) = delete;
    ~CWindowPixels()
    {
        if (m_hMemory == nullptr)
            return;
        ::SelectObject(m_hMemory, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hMemory);
    }

    CSize Size() const { return m_size; }
    COLORREF Pixel(int x, int y) const { return m_aPixels[static_cast<size_t>(y * m_size.cx + x)]; }
    // Pixels of text and lines: dark in every channel.
    int InkIn(const CRect& area) const
    {
        int nInk = 0;
        for (int y = std::max(0L, area.top); y < std::min(static_cast<LONG>(m_size.cy), area.bottom); ++y) {
            for (int x = std::max(0L, area.left); x < std::min(static_cast<LONG>(m_size.cx), area.right); ++x) {
                const COLORREF cr = Pixel(x, y);
                nInk += GetRValue(cr) < 96 && GetGValue(cr) < 96 && GetBValue(cr) < 96 ? 1 : 0;
            }
        }
        return nInk;
    }
    int Ink() const { return InkIn(CRect(CPoint(0, 0), m_size)); }
    // The pixels of the area, cut to the window's, row by row: the picture
    // of one cell to set beside another cell's.
    std::vector<COLORREF> PixelsIn(const CRect& area) const
    {
        CRect common;
        common.IntersectRect(area, CRect(CPoint(0, 0), m_size));
        std::vector<COLORREF> aPixels;
        for (int y = common.top; y < common.bottom; ++y) {
            for (int x = common.left; x < common.right; ++x)
                aPixels.push_back(Pixel(x, y));
        }
        return aPixels;
    }
    // The count of pixels that differ from other's.
    int Differences(const CWindowPixels& other) const { return DifferencesIn(other, CRect(CPoint(0, 0), m_size)); }
    // The same within the area, cut to the window's.
    int DifferencesIn(const CWindowPixels& other, const CRect& area) const
    {
        if (other.m_size != m_size)
            return m_size.cx * m_size.cy;
        CRect common;
        common.IntersectRect(area, CRect(CPoint(0, 0), m_size));
        int nDifferent = 0;
        for (int y = common.top; y < common.bottom; ++y) {
            for (int x = common.left; x < common.right; ++x)
                nDifferent += Pixel(x, y) != other.Pixel(x, y) ? 1 : 0;
        }
        return nDifferent;
    }

private:
    static CSize ClientSizeOf(HWND hWnd)
    {
        RECT client = {};
        ::GetClientRect(hWnd, &client);
        return CSize(client.right, client.bottom);
    }
    explicit CWindowPixels(CSize size) : m_size(size)
    {
        const HDC hScreen = ::GetDC(nullptr);
        m_hMemory = ::CreateCompatibleDC(hScreen);
        BITMAPINFO info = TopDownPictureInfo(CSize(std::max(1L, m_size.cx), std::max(1L, m_size.cy)));
        void* pBits = nullptr;
        m_hBitmap = ::CreateDIBSection(hScreen, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        m_pBits = static_cast<const DWORD*>(pBits);
        ::ReleaseDC(nullptr, hScreen);
        m_hOld = ::SelectObject(m_hMemory, m_hBitmap);
        const RECT all = {0, 0, m_size.cx, m_size.cy};
        ::FillRect(m_hMemory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    // Straight from the bitmap's bits (blue, green, red from the low byte
    // up), top row first: a GetPixel each took seconds for a page.
    void Read()
    {
        ::GdiFlush();
        m_aPixels.resize(static_cast<size_t>(m_size.cx) * static_cast<size_t>(std::max(0L, m_size.cy)));
        for (size_t i = 0; m_pBits != nullptr && i < m_aPixels.size(); ++i) {
            const DWORD dwPixel = m_pBits[i];
            m_aPixels[i] = RGB((dwPixel >> 16) & 0xFF, (dwPixel >> 8) & 0xFF, dwPixel & 0xFF);
        }
    }

    CSize m_size;
    HDC m_hMemory = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    const DWORD* m_pBits = nullptr;
    std::vector<COLORREF> m_aPixels;
};

// How far the screen is off what hWnd paints: "" when it shows what hWnd
// paints, the page's content at least, and every pixel of exactArea (cut to
// the window) alike; else how many pixels differ.
inline std::string ScreenOffWhatItPaints(HWND hWnd, const CRect& exactArea = CRect())
{
    const CWindowPixels painted = CWindowPixels::Painted(hWnd);
    const CWindowPixels screen = CWindowPixels::FromScreen(hWnd);
    const int nDifferent = screen.Differences(painted);
    const int nDifferentInArea = screen.DifferencesIn(painted, exactArea);
    // A caret or a focus frame may blink; the page's content may not.
    if (painted.Ink() > 0 && nDifferent * 100 <= painted.Size().cx * painted.Size().cy && nDifferentInArea == 0)
        return "";
    return std::to_string(nDifferent) + " of " + std::to_string(painted.Size().cx * painted.Size().cy) +
           " pixels differ, " + std::to_string(nDifferentInArea) + " of them in the area checked exactly; ink on screen " +
           std::to_string(screen.Ink()) + ", painted " + std::to_string(painted.Ink());
}

// Handles the window messages until the screen shows, over hWnd's client
// area, what hWnd paints on request (ScreenOffWhatItPaints), or until about
// five seconds passed (the display takes its time to show what a busy
// machine painted). Returns "" when it does, else how far it is off.
inline std::string ScreenShowsWhatItPaints(HWND hWnd, const CRect& exactArea = CRect())
{
    std::string sOff;
    for (int nTry = 0; nTry < 250; ++nTry) {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        sOff = ScreenOffWhatItPaints(hWnd, exactArea);
        if (sOff.empty())
            return sOff;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return sOff;
}

// How far the screen is off a whole paint of hWnd, for a window that paints
// itself only on the screen (its WM_PRINT is not its look): once its paints
// are done, the screen as it shows, then hWnd and its children painted whole
// and read again. "" when they are alike.
inline std::string ScreenShowsWhatAWholePaintShows(HWND hWnd)
{
    for (int nTry = 0; nTry < 250 && ::GetUpdateRect(hWnd, nullptr, FALSE); ++nTry) {
        ::UpdateWindow(hWnd);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    const CWindowPixels shown = CWindowPixels::FromScreen(hWnd);
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const CWindowPixels whole = CWindowPixels::FromScreen(hWnd);
    const int nDifferent = shown.Differences(whole);
    if (nDifferent == 0)
        return "";
    return std::to_string(nDifferent) + " of " + std::to_string(whole.Size().cx * whole.Size().cy) +
           " pixels differ from a whole paint";
}
