#pragma once
// The grid's cell area (or another of its windows) drawn through WM_PRINT
// into a 32-bit memory bitmap, read back pixel by pixel.

#include "grid/CGRCtrl.h"

#include <algorithm>
#include <string>
#include <vector>

class CGridSnapshot {
public:
    explicit CGridSnapshot(CGRCtrl& grid) : CGridSnapshot(grid.GetCellArea()) {}
    explicit CGridSnapshot(CWnd* pArea)
    {
        CRect client;
        pArea->GetClientRect(&client);
        HDC hScreen = ::GetDC(nullptr);
        m_hMemory = ::CreateCompatibleDC(hScreen);
        m_hBitmap = ::CreateCompatibleBitmap(hScreen, client.Width(), client.Height());
        ::ReleaseDC(nullptr, hScreen);
        m_hOld = ::SelectObject(m_hMemory, m_hBitmap);
        ::SendMessage(pArea->GetSafeHwnd(), WM_PRINT, reinterpret_cast<WPARAM>(m_hMemory), PRF_CLIENT);
    }
    ~CGridSnapshot()
    {
        ::SelectObject(m_hMemory, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hMemory);
    }
    CGridSnapshot(const CGridSnapshot&) = delete;
    CGridSnapshot& operator=(const CGridSnapshot&) = delete;

    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_hMemory, x, y); }
    COLORREF Pixel(const CPoint& point) const { return Pixel(point.x, point.y); }
    // The points of a level or upright run, both ends included, that are
    // not in the line's colour.
    std::vector<CPoint> Gaps(COLORREF crLine, const CPoint& from, const CPoint& to) const
    {
        const CSize step(to.x > from.x ? 1 : 0, to.y > from.y ? 1 : 0);
        const int nLength = std::max(to.x - from.x, to.y - from.y);
        std::vector<CPoint> aGaps;
        CPoint point = from;
        for (int i = 0; i <= nLength; ++i, point += step) {
            if (Pixel(point) != crLine)
                aGaps.push_back(point);
        }
        return aGaps;
    }

private:
    HDC m_hMemory = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
};

// A border line given by cells: an upright one runs down the left edge of
// nFromCol from the top of nFromRow to the bottom of nToRow, a level one
// along the top edge of nFromRow from the left of nFromCol to the left of
// nToCol, where the line of the next column stands.
struct CGridLineRun {
    const char* lpszName;
    bool bUpright;
    int nFromCol, nFromRow, nToCol, nToRow;
};

// Where the run is broken, with its first row scrolled to the top of the
// cell area: "" for a whole line, else the count of points not in the
// line's colour and the first of them. A point beyond the area is a break.
inline std::string LineBreaks(CGRCtrl& grid, const CGridLineRun& run, COLORREF crLine)
{
    grid.SetTopRow(run.nFromRow);
    CRect from, to;
    grid.GetCellRect(run.nFromCol, run.nFromRow, &from);
    grid.GetCellRect(run.nToCol, run.nToRow, &to);
    const CPoint end = run.bUpright ? CPoint(from.left, to.bottom - 1) : CPoint(to.left, from.top);
    const std::vector<CPoint> aGaps = CGridSnapshot(grid).Gaps(crLine, from.TopLeft(), end);
    if (aGaps.empty())
        return "";
    return std::to_string(aGaps.size()) + " points, the first at (" + std::to_string(aGaps.front().x) + ", "
           + std::to_string(aGaps.front().y) + ")";
}
