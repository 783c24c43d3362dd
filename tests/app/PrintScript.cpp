/*
 * Answers the print dialogs of a test, catches the printed pages on a virtual printer at 100 dots
 * per inch and reads them back. Constructing the object installs the printer and the dialog hook
 * and destroying it removes both, so it must live around the commands that print. The queries take
 * page indexes from 0 and work on what the printer has recorded so far. The two grid methods need
 * no dialog: they drive the grid's own printing on a device context made here.
 */
#include "PrintScript.h"

#include "CVirtualPrinterTexts.h"

#include "grid/CGRCtrl.h"

#include <algorithm>
#include <sstream>

namespace {

CPrinterDescription A4At100Dpi()
{
    CPrinterDescription description;
    description.nDotsPerInch = 100;
    return description;
}

// A text may reach one device pixel beyond its rectangle: its width is
// measured in whole pixels and placed by rounded positions.
bool LiesWithin(const CRect& rectText, const CRect& rectBounds)
{
    // Bounds of (10,10)-(50,20) let a text reach (9,9)-(51,21), edges included; a right edge at 52
    // is cut.
    CRect allowed = rectBounds;
    allowed.InflateRect(1, 1);
    return rectText.left >= allowed.left && rectText.top >= allowed.top && rectText.right <= allowed.right &&
           rectText.bottom <= allowed.bottom;
}

std::string Described(const CPrintedText& text, const CRect& rectBounds)
{
    std::ostringstream out;
    out << '"' << static_cast<LPCTSTR>(text.sText) << "\" (" << text.rectExtent.left << ',' << text.rectExtent.top
        << ")-(" << text.rectExtent.right << ',' << text.rectExtent.bottom << ") in (" << rectBounds.left << ','
        << rectBounds.top << ")-(" << rectBounds.right << ',' << rectBounds.bottom << ')';
    return out.str();
}

}  // namespace

CPrintScript::CPrintScript() : m_printer(A4At100Dpi())
{
    m_printer.Install();
    AnswerPrintDialogs();
}

void CPrintScript::AnswerPrintDialogs()
{
    // The hook keeps this pointer and reads the answer when a dialog comes up, so a later
    // AnswerPrintDialog still takes effect. Each common dialog reaching it is cast to a print
    // dialog; a test must raise no other kind meanwhile.
    AfxSetCommonDialogHook([this](CCommonDialog& dlg) {
        auto& printDlg = static_cast<CPrintDialog&>(dlg);
        ++m_nDialogs;
        m_offeredMaxPages.push_back(printDlg.m_pd.nMaxPage);
        // From page 0 leaves the dialog's own range. Otherwise the flag is needed too: without
        // PD_PAGENUMS the two page numbers are ignored.
        if (m_nFromPage != 0) {
            printDlg.m_pd.Flags |= PD_PAGENUMS;
            printDlg.m_pd.nFromPage = static_cast<WORD>(m_nFromPage);
            printDlg.m_pd.nToPage = static_cast<WORD>(m_nToPage);
        }
        return m_nAnswer;
    });
}

CPrintScript::~CPrintScript()
{
    AfxSetCommonDialogHook({});
    m_printer.Uninstall();
}

void CPrintScript::AnswerPrintDialog(INT_PTR nAnswer, int nFrom, int nTo)
{
    m_nAnswer = nAnswer;
    m_nFromPage = nFrom;
    m_nToPage = nTo;
}

std::vector<std::string> CPrintScript::CutTexts(int nPage) const
{
    const CRect page(CPoint(0, 0), m_printer.GetPageSize(nPage));
    std::vector<std::string> aCut;
    for (const CPrintedText& text : CVirtualPrinterTexts::GetPageTexts(m_printer, nPage)) {
        CString sTrimmed = text.sText;
        sTrimmed.TrimLeft();
        sTrimmed.TrimRight();
        // A text printed without a rectangle can only be cut by the page's edge.
        const CRect bounds = text.rectBounds.IsRectEmpty() ? page : text.rectBounds;
        if (!sTrimmed.IsEmpty() && !LiesWithin(text.rectExtent, bounds))
            aCut.push_back(Described(text, bounds));
    }
    return aCut;
}

std::vector<std::string> CPrintScript::CrowdedWrappedTexts(int nPage, int nGap) const
{
    const std::vector<CPrintedText> texts = CVirtualPrinterTexts::GetPageTexts(m_printer, nPage);
    std::vector<std::string> aCrowded;
    for (const CPrintedText& wrapped : texts) {
        if (!wrapped.bWrapped || wrapped.rectExtent.IsRectEmpty())
            continue;
        for (const CPrintedText& other : texts) {
            CString sOther = other.sText;
            sOther.TrimLeft();
            sOther.TrimRight();
            const CRect& rect = other.rectExtent;
            // A pixel shared with the row above or below is rounding.
            const bool bSameLines = rect.top + 1 < wrapped.rectExtent.bottom && rect.bottom > wrapped.rectExtent.top + 1;
            // Beside each other, one gap is negative and the larger is the distance: wrapped 100
            // to 200 and other 205 to 260 give 5 and -160, too close for an nGap of 8. Overlapping
            // texts give two negative gaps.
            const int nGapRight = rect.left - wrapped.rectExtent.right;
            const int nGapLeft = wrapped.rectExtent.left - rect.right;
            // Comparing addresses skips the text itself, which works because both loops run over
            // the same vector.
            if (&other == &wrapped || sOther.IsEmpty() || !bSameLines)
                continue;
            if (std::max(nGapRight, nGapLeft) < nGap)
                aCrowded.push_back(Described(wrapped, wrapped.rectBounds) + " beside " + Described(other, rect));
        }
    }
    return aCrowded;
}

std::vector<std::string> CPrintScript::PageTexts(int nPage) const
{
    std::vector<std::string> texts;
    for (const CPrintedText& text : CVirtualPrinterTexts::GetPageTexts(m_printer, nPage))
        texts.emplace_back(static_cast<LPCTSTR>(text.sText));
    return texts;
}

CPoint CPrintScript::TextPosition(int nPage, const char* lpszText) const
{
    for (const CPrintedText& text : CVirtualPrinterTexts::GetPageTexts(m_printer, nPage)) {
        // The whole text must match, blanks included, and the first match wins.
        if (text.sText == lpszText)
            return text.ptDevice;
    }
    return CPoint(-1, -1);
}

bool CPrintScript::Printed(const char* lpszText) const
{
    for (int nPage = 0; nPage < m_printer.GetPageCount(); ++nPage) {
        if (TextPosition(nPage, lpszText) != CPoint(-1, -1))
            return true;
    }
    return false;
}

bool CPrintScript::HasShadedArea(int nPage) const
{
    const COLORREF kShade = RGB(220, 220, 220);
    const CSize size = m_printer.GetPageSize(nPage);
    // Only a full 4 by 4 block of the shade counts, so lines up to three pixels thick do not.
    // Steps of 2 still find any shaded area at least 5 pixels wide and high.
    for (int y = 0; y + 3 < size.cy; y += 2) {
        for (int x = 0; x + 3 < size.cx; x += 2) {
            bool bArea = true;
            for (int dy = 0; dy < 4 && bArea; ++dy) {
                for (int dx = 0; dx < 4 && bArea; ++dx)
                    bArea = m_printer.GetPagePixel(nPage, x + dx, y + dy) == kShade;
            }
            if (bArea)
                return true;
        }
    }
    return false;
}

void CPrintScript::CreatePrinterDC(CDC& dc) const
{
    HGLOBAL hDevMode = m_printer.CreateDevMode();
    dc.CreateDC(CVirtualPrinter::DriverName(), m_printer.GetDescription().sDeviceName, nullptr,
                static_cast<DEVMODE*>(::GlobalLock(hDevMode)));
    ::GlobalUnlock(hDevMode);
    ::GlobalFree(hDevMode);
    // MFC's print loop sets this flag on its own DC; one made by hand must set it for
    // CDC::IsPrinting to hold.
    dc.m_bPrinting = TRUE;
}

void CPrintScript::PrintGridPage(CGRCtrl& grid)
{
    CDC dc;
    CreatePrinterDC(dc);
    dc.StartDoc("Grid");
    dc.StartPage();
    // The last column and row are inclusive, hence the count less one.
    grid.PrintInit(&dc, nullptr, 0, 0, grid.GetColCount() - 1, grid.GetRowCount() - 1);
    grid.PrintPage(&dc, 1);
    dc.EndPage();
    dc.EndDoc();
}

// The grid paginates for the printer's paper and resolution; the page goes
// into the metafile in the same units.
CTextRecorder CPrintScript::RecordGridPage(CGRCtrl& grid)
{
    CDC printerDC;
    CreatePrinterDC(printerDC);
    grid.PrintInit(&printerDC, nullptr, 0, 0, grid.GetColCount() - 1, grid.GetRowCount() - 1);
    CDC recording;
    recording.Attach(::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr));
    recording.m_bPrinting = TRUE;
    // Wine measures no text on a new metafile DC until a font is selected.
    recording.SelectStockObject(DEFAULT_GUI_FONT);
    grid.PrintPage(&recording, 1);
    // Closing the metafile ends its DC, so the CDC must let go of the handle first.
    HENHMETAFILE hRecorded = ::CloseEnhMetaFile(recording.Detach());
    CTextRecorder recorder(hRecorded);
    ::DeleteEnhMetaFile(hRecorded);
    return recorder;
}
