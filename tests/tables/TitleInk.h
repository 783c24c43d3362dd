#pragma once
// A measurement's or a curve's title as the table draws it, set beside the
// same text drawn whole: the ink (dark pixels) the title cell shows inside
// its border lines, and the ink its text makes on one line in the cell's
// font. A letter cut off or covered leaves the first below the second.

#include "app/ScreenPixels.h"

#include "grid/CGRCtrl.h"

struct CTitleInk {
    int nShown;
    int nWhole;
};

// The text drawn whole on one line, in a picture wide enough for it.
inline int InkOfTextDrawnWhole(const CString& sText, CFont* pFont)
{
    const HDC hScreen = ::GetDC(nullptr);
    const HDC hMemory = ::CreateCompatibleDC(hScreen);
    const CSize size(40 * (sText.GetLength() + 1), 60);
    BITMAPINFO info = TopDownPictureInfo(size);
    void* pBits = nullptr;
    const HBITMAP hBitmap = ::CreateDIBSection(hScreen, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    ::ReleaseDC(nullptr, hScreen);
    const HGDIOBJ hOldBitmap = ::SelectObject(hMemory, hBitmap);
    const HGDIOBJ hOldFont = ::SelectObject(hMemory, pFont != nullptr ? pFont->GetSafeHandle() : ::GetStockObject(DEFAULT_GUI_FONT));
    RECT all = {0, 0, size.cx, size.cy};
    ::FillRect(hMemory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetBkMode(hMemory, TRANSPARENT);
    ::SetTextColor(hMemory, RGB(0, 0, 0));
    RECT text = {4, 4, size.cx, size.cy};
    ::DrawTextA(hMemory, sText, -1, &text, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    ::GdiFlush();
    int nInk = 0;
    const DWORD* pPixel = static_cast<const DWORD*>(pBits);
    for (int i = 0; i < size.cx * size.cy; ++i, ++pPixel) {
        const DWORD bgr = *pPixel;
        nInk += (bgr & 0xFF) < 96 && ((bgr >> 8) & 0xFF) < 96 && ((bgr >> 16) & 0xFF) < 96 ? 1 : 0;
    }
    ::SelectObject(hMemory, hOldFont);
    ::SelectObject(hMemory, hOldBitmap);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    return nInk;
}

// The title at row 0 of nCol, whose own columns run to nEndCol, with no
// current cell or selection over it, drawn by the cell area into a bitmap.
inline CTitleInk TitleInk(CGRCtrl& grid, int nCol, int nEndCol)
{
    CGRCell cell;
    grid.GetCellIndirect(nCol, 0, &cell);
    CRect title;
    grid.GetCellRect(nCol, 0, &title);
    int nWidth = 0;
    for (int nTitleCol = nCol; nTitleCol <= nEndCol; ++nTitleCol)
        nWidth += grid.GetColWidth(nTitleCol);
    const CRect inside(title.left + 1, title.top + 1, title.left + nWidth - 1, title.bottom);
    const CWindowPixels painted = CWindowPixels::Painted(grid.GetCellArea()->GetSafeHwnd());
    return {painted.InkIn(inside), InkOfTextDrawnWhole(cell.GetText() != nullptr ? cell.GetText() : "", cell.GetFont())};
}
