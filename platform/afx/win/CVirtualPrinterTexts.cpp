#include "CVirtualPrinterTexts.h"

#include "CVirtualPrinter.h"

#include <cstdlib>
#include <map>

namespace {

using PageTexts = std::vector<std::vector<CPrintedText>>;

// The texts of each printer, one list per page. Pages the printer cleared
// lose their texts the next time the printer is looked at.
PageTexts& TextsOf(const CVirtualPrinter& printer)
{
    static std::map<const CVirtualPrinter*, PageTexts> texts;
    PageTexts& pages = texts[&printer];
    pages.resize(static_cast<size_t>(printer.GetPageCount()));
    return pages;
}

CPoint ToDevice(HDC hDC, int x, int y)
{
    POINT point = {x, y};
    ::LPtoDP(hDC, &point, 1);
    return CPoint(point.x, point.y);
}

// A logical rectangle in device pixels, top above bottom whatever way the
// mapping mode's y axis runs.
CRect ToDevice(HDC hDC, const RECT& rect)
{
    CRect device(ToDevice(hDC, rect.left, rect.top), ToDevice(hDC, rect.right, rect.bottom));
    device.NormalizeRect();
    return device;
}

// A logical size in device pixels.
CSize DeviceSize(HDC hDC, int cx, int cy)
{
    const CPoint origin = ToDevice(hDC, 0, 0);
    const CPoint end = ToDevice(hDC, cx, cy);
    return CSize(std::abs(end.x - origin.x), std::abs(end.y - origin.y));
}

// The box of a line drawn at (x, y) by the DC's text alignment.
CRect LineExtent(HDC hDC, int x, int y, LPCTSTR lpszString, int nCount)
{
    SIZE size = {};
    ::GetTextExtentPoint32(hDC, lpszString, nCount, &size);
    TEXTMETRIC metrics = {};
    ::GetTextMetrics(hDC, &metrics);
    const CSize extent = DeviceSize(hDC, size.cx, size.cy);
    const int nAscent = DeviceSize(hDC, 0, metrics.tmAscent).cy;
    const CPoint point = ToDevice(hDC, x, y);
    const UINT nAlign = ::GetTextAlign(hDC);
    int nLeft = point.x;
    if ((nAlign & TA_CENTER) == TA_CENTER)
        nLeft -= extent.cx / 2;
    else if (nAlign & TA_RIGHT)
        nLeft -= extent.cx;
    int nTop = point.y;
    if ((nAlign & TA_BASELINE) == TA_BASELINE)
        nTop -= nAscent;
    else if (nAlign & TA_BOTTOM)
        nTop -= extent.cy;
    return CRect(nLeft, nTop, nLeft + extent.cx, nTop + extent.cy);
}

// The box DrawText fills in the rectangle: the width and height its lines
// need, placed as the format places them.
RECT DrawnBox(HDC hDC, LPCTSTR lpszString, int nCount, const RECT& rect, UINT nFormat)
{
    RECT needed = rect;
    ::DrawText(hDC, lpszString, nCount, &needed, (nFormat & ~(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
    const int nWidth = needed.right - needed.left;
    const int nHeight = needed.bottom - needed.top;
    RECT box = rect;
    if (nFormat & DT_CENTER)
        box.left = rect.left + (rect.right - rect.left - nWidth) / 2;
    else if (nFormat & DT_RIGHT)
        box.left = rect.right - nWidth;
    box.right = box.left + nWidth;
    if ((nFormat & DT_SINGLELINE) && (nFormat & DT_VCENTER))
        box.top = rect.top + (rect.bottom - rect.top - nHeight) / 2;
    else if ((nFormat & DT_SINGLELINE) && (nFormat & DT_BOTTOM))
        box.top = rect.bottom - nHeight;
    box.bottom = box.top + nHeight;
    return box;
}

void AddText(const CVirtualPrinter& printer, CPrintedText text)
{
    PageTexts& pages = TextsOf(printer);
    if (!pages.empty())
        pages.back().push_back(text);
}

}  // namespace

// A printer made where an earlier one was must not show that one's texts.
void CVirtualPrinterTexts::OnStartPage(const CVirtualPrinter& printer)
{
    PageTexts& pages = TextsOf(printer);
    if (!pages.empty())
        pages.back().clear();
}

void CVirtualPrinterTexts::OnTextOut(const CVirtualPrinter& printer, HDC hDC, int x, int y, LPCTSTR lpszString,
                                     int nCount, const RECT* pClip)
{
    CPrintedText text;
    text.sText = CString(lpszString, nCount);
    text.ptDevice = ToDevice(hDC, x, y);
    text.rectExtent = LineExtent(hDC, x, y, lpszString, nCount);
    if (pClip != nullptr)
        text.rectBounds = ToDevice(hDC, *pClip);
    AddText(printer, text);
}

void CVirtualPrinterTexts::OnDrawText(const CVirtualPrinter& printer, HDC hDC, LPCTSTR lpszString, int nCount,
                                      const RECT& rect, UINT nFormat)
{
    CPrintedText text;
    text.sText = nCount < 0 ? CString(lpszString) : CString(lpszString, nCount);
    text.ptDevice = ToDevice(hDC, rect.left, rect.top);
    text.rectExtent = ToDevice(hDC, DrawnBox(hDC, lpszString, nCount, rect, nFormat));
    if (!(nFormat & DT_NOCLIP))
        text.rectBounds = ToDevice(hDC, rect);
    text.bWrapped = (nFormat & DT_WORDBREAK) != 0 && !(nFormat & DT_SINGLELINE);
    AddText(printer, text);
}

std::vector<CPrintedText> CVirtualPrinterTexts::GetPageTexts(const CVirtualPrinter& printer, int nPage)
{
    const PageTexts& pages = TextsOf(printer);
    return nPage >= 0 && nPage < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(nPage)]
                                                                 : std::vector<CPrintedText>();
}
