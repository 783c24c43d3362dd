#pragma once
// Classes in this file: CPrintedText and CVirtualPrinterTexts, the texts
// that CDC's text calls (TextOut, ExtTextOut, DrawText) drew on the pages of
// a virtual printer, each with where it starts and the box it covers in
// device pixels, and the box it was drawn into (a clipping rectangle or
// DrawText's rectangle), so a test reads a printed page's words as well as
// its pixels and sees a text that its field cuts.

#include "afx.h"
#include "CPoint.h"
#include "CRect.h"

#include <vector>

class CVirtualPrinter;

struct CPrintedText {
    CString sText;
    CPoint ptDevice;
    CRect rectExtent;  // what the text covers: its lines' width and height
    CRect rectBounds;  // the rectangle the text was drawn into; empty when drawn without one
    bool bWrapped = false;  // DrawText broke it into lines at word ends
};

class CVirtualPrinterTexts {
public:
    // Called by CDC after the printer started a page: the page has no text yet.
    static void OnStartPage(const CVirtualPrinter& printer);
    // Called by CDC: a text drawn at (x, y) in the DC's logical units, clipped
    // to *pClip when that is not null. A text drawn before the printer's
    // first page belongs to no page.
    static void OnTextOut(const CVirtualPrinter& printer, HDC hDC, int x, int y, LPCTSTR lpszString, int nCount,
                          const RECT* pClip);
    // Called by CDC: a text that DrawText lays out in the rectangle with the
    // format (DT_CALCRECT measures only and is not passed here).
    static void OnDrawText(const CVirtualPrinter& printer, HDC hDC, LPCTSTR lpszString, int nCount,
                           const RECT& rect, UINT nFormat);
    // The texts of the printer's page nPage, counted as the printer counts
    // its pages; empty for a page without text.
    static std::vector<CPrintedText> GetPageTexts(const CVirtualPrinter& printer, int nPage);
};
