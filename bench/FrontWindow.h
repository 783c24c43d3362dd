#pragma once
// Classes in this file: CFrontWindow, the timed side's main window brought
// to the front of the desktop the program and the bare reference share, and
// the check that the screen shows it there. Both sides are maximised on one
// desktop of the display's size, so only the one in front is seen; each
// side is timed with its own window in front, as a user sees the window
// they work in. The check reads the display's pixels over the window (a
// screenshot of what the user sees) and compares them with the window's
// own surface: a window covered by the other side's shows the other's
// pixels on the display.

#include <windows.h>

#include <algorithm>
#include <vector>

class CFrontWindow {
public:
    // The window on top of every other of its desktop and active.
    static void Bring(HWND hWnd)
    {
        ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetForegroundWindow(hWnd);
    }

    // Whether the display shows the window where it lies on the desktop,
    // its messages handled meanwhile; the display is given about five
    // seconds to show what the window painted (a busy machine takes its
    // time). A caret or a focus frame may blink: one pixel in a hundred may
    // differ.
    static bool IsSeen(HWND hWnd)
    {
        for (int nTry = 0; nTry < 250; ++nTry) {
            DispatchWaitingMessages();
            if (DisplayShowsSurface(hWnd))
                return true;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
        return false;
    }

private:
    static void DispatchWaitingMessages()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }

    // The window's part within the desktop, on the display and on the
    // window's own surface, pixel by pixel.
    static bool DisplayShowsSurface(HWND hWnd)
    {
        RECT window = {};
        ::GetWindowRect(hWnd, &window);
        const RECT desktop = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        RECT shown = {};
        if (!::IntersectRect(&shown, &window, &desktop))
            return false;
        const int cx = shown.right - shown.left;
        const int cy = shown.bottom - shown.top;
        const HDC hDisplay = ::GetDC(nullptr);
        const std::vector<DWORD> aDisplay = Copy(hDisplay, shown.left, shown.top, cx, cy);
        ::ReleaseDC(nullptr, hDisplay);
        const HDC hSurface = ::GetWindowDC(hWnd);
        const std::vector<DWORD> aSurface = Copy(hSurface, shown.left - window.left, shown.top - window.top, cx, cy);
        ::ReleaseDC(hWnd, hSurface);
        if (aDisplay.empty() || aSurface.size() != aDisplay.size())
            return false;
        size_t nDifferent = 0;
        for (size_t i = 0; i < aDisplay.size(); ++i)
            nDifferent += (aDisplay[i] & 0xFFFFFF) != (aSurface[i] & 0xFFFFFF) ? 1 : 0;
        return nDifferent * 100 <= aDisplay.size();
    }

    // cx by cy pixels of the DC from (x, y), as 32-bit pixels row by row.
    static std::vector<DWORD> Copy(HDC hSource, int x, int y, int cx, int cy)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = cx;
        info.bmiHeader.biHeight = -cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        const HDC hMemory = ::CreateCompatibleDC(hSource);
        const HBITMAP hBitmap = ::CreateDIBSection(hMemory, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        std::vector<DWORD> aPixels;
        if (hBitmap != nullptr) {
            const HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
            ::BitBlt(hMemory, 0, 0, cx, cy, hSource, x, y, SRCCOPY);
            ::GdiFlush();
            const DWORD* pFirst = static_cast<const DWORD*>(pBits);
            aPixels.assign(pFirst, pFirst + static_cast<size_t>(cx) * static_cast<size_t>(cy));
            ::SelectObject(hMemory, hOld);
            ::DeleteObject(hBitmap);
        }
        ::DeleteDC(hMemory);
        return aPixels;
    }
};
