// Printing through a view into the virtual printer: the page loop, the page
// range, landscape through the device mode and ResetDC, the printer's device
// capabilities and map modes as CDC answers them.
#include "TestApplicationFixture.h"
#include "TestResources.h"

#include "CVirtualPrinterTexts.h"

namespace {

// A4 at 100 dots per inch: 827 x 1169 pixels.
CPrinterDescription A4At(int nDpi, int nOffsetX = 0, int nOffsetY = 0)
{
    CPrinterDescription description;
    description.nDotsPerInch = nDpi;
    description.nOffsetX = nOffsetX;
    description.nOffsetY = nOffsetY;
    return description;
}

// The square OnPrint draws: 10 mm to 35.4 mm from the top left corner.
const CPoint kInsideSquare(89, 89);
// At 100 dpi the square starts at 10 / 25.4 * 100 = 39 pixels and ends near 139, so 89 is its
// middle and 20 lies in the white margin.
const CPoint kOutsideSquare(20, 20);

// A printer DC as DoPreparePrinting makes it, from the printer's defaults.
class CPrinterDC : public CDC {
public:
    CPrinterDC(CVirtualPrinter& printer, short nOrientation)
    {
        HGLOBAL hDevMode = printer.CreateDevMode();
        auto* pDevMode = static_cast<DEVMODE*>(::GlobalLock(hDevMode));
        pDevMode->dmOrientation = nOrientation;
        // CreateDC reads the DEVMODE through the locked pointer, so the handle is unlocked and
        // freed only after it.
        CreateDC(CVirtualPrinter::DriverName(), printer.GetDescription().sDeviceName, nullptr, pDevMode);
        ::GlobalUnlock(hDevMode);
        ::GlobalFree(hDevMode);
        m_bPrinting = TRUE;
    }
};

}  // namespace

class Printing : public CTestApplicationTest {
protected:
    void SetUp() override
    {
        // Ends the set-up if the application did not start: the lines below need its templates.
        ASSERT_NO_FATAL_FAILURE(CTestApplicationTest::SetUp());
        m_printer.Install();
        m_pView = ShowTableView(NewDocument());
        // The title becomes the name of the print job, which the first test reads back.
        m_pView->GetDocument()->SetTitle("Project 1");
    }

    CVirtualPrinter m_printer{A4At(100)};
    CTestView* m_pView = nullptr;
};

TEST_F(Printing, TheViewPrintsEachPageIntoThePrinter)
{
    SendCommand(*m_pView, ID_FILE_PRINT);

    EXPECT_EQ(m_printer.GetJobCount(), 1);
    EXPECT_EQ(m_printer.GetLastDocName(), "Project 1");
    ASSERT_EQ(m_printer.GetPageCount(), 2);
    // The first page has a colour of its own, so a loop that printed the same page twice would
    // fail here.
    const COLORREF expected[] = {CTestView::kFirstPageColour, CTestView::kOtherPageColour};
    for (int nPage = 0; nPage < 2; ++nPage) {
        SCOPED_TRACE(nPage);
        EXPECT_EQ(m_printer.GetPageSize(nPage), CSize(827, 1169));
        EXPECT_EQ(m_printer.GetPagePixel(nPage, kInsideSquare.x, kInsideSquare.y), expected[nPage]);
        EXPECT_EQ(m_printer.GetPagePixel(nPage, kOutsideSquare.x, kOutsideSquare.y), RGB(255, 255, 255));
        EXPECT_EQ(m_pView->m_printedRects.at(static_cast<size_t>(nPage)), CRect(0, 0, 827, 1169));
    }
}

TEST_F(Printing, LandscapeThroughTheDeviceModeTurnsThePage)
{
    m_pView->m_bLandscape = TRUE;

    SendCommand(*m_pView, ID_FILE_PRINT);

    ASSERT_EQ(m_printer.GetPageCount(), 2);
    // The second page is checked because the turn has to hold beyond the first. Width and height
    // swap, while the square keeps its distance from the top left corner.
    EXPECT_EQ(m_printer.GetPageSize(1), CSize(1169, 827));
    EXPECT_EQ(m_pView->m_printedRects.at(1), CRect(0, 0, 1169, 827));
    EXPECT_EQ(m_printer.GetPagePixel(1, kInsideSquare.x, kInsideSquare.y), CTestView::kOtherPageColour);
}

TEST_F(Printing, AViewThatKnowsNoPageCountPrintsOnePage)
{
    // 0xFFFF is the last page MFC assumes when a view sets none; the loop must then stop after one
    // page instead of going on to page 65535.
    m_pView->m_nPrintPages = 0xFFFF;

    SendCommand(*m_pView, ID_FILE_PRINT);

    EXPECT_EQ(m_printer.GetPageCount(), 1);
}

TEST_F(Printing, WithoutAPrinterNothingIsPrinted)
{
    m_printer.Uninstall();
    // PD_RETURNDEFAULT asks for the default printer without showing a dialog. If there is one, the
    // command below would print on it, so the test is skipped.
    PRINTDLGA probe = {};
    probe.lStructSize = sizeof(probe);
    probe.Flags = PD_RETURNDEFAULT;
    if (CCommonDialogLibrary::Get().PrintDlgA(&probe))
        GTEST_SKIP() << "this system has a printer";

    SendCommand(*m_pView, ID_FILE_PRINT);

    EXPECT_EQ(m_printer.GetJobCount(), 0);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST(CVirtualPrinter, AnswersTheCapabilitiesOfItsPaperTurnedForLandscape)
{
    // Unequal offsets show whether the axes are swapped. The paper is 210 / 25.4 * 300 = 2480
    // pixels wide; the printable width loses the offset on both sides, 2480 - 2 * 25 = 2430, which
    // is 206 mm. Landscape swaps each pair, the offsets included.
    CVirtualPrinter printer(A4At(300, 25, 30));
    printer.Install();
    struct Row {
        int nIndex;
        const char* lpszName;
        int nPortrait;
        int nLandscape;
    } rows[] = {
        {PHYSICALWIDTH, "PHYSICALWIDTH", 2480, 3508},
        {PHYSICALHEIGHT, "PHYSICALHEIGHT", 3508, 2480},
        {PHYSICALOFFSETX, "PHYSICALOFFSETX", 25, 30},
        {PHYSICALOFFSETY, "PHYSICALOFFSETY", 30, 25},
        {HORZRES, "HORZRES", 2430, 3448},
        {VERTRES, "VERTRES", 3448, 2430},
        {HORZSIZE, "HORZSIZE", 206, 292},
        {VERTSIZE, "VERTSIZE", 292, 206},
        {LOGPIXELSX, "LOGPIXELSX", 300, 300},
        {LOGPIXELSY, "LOGPIXELSY", 300, 300},
        {TECHNOLOGY, "TECHNOLOGY", DT_RASPRINTER, DT_RASPRINTER},
    };
    CPrinterDC portrait(printer, DMORIENT_PORTRAIT);
    CPrinterDC landscape(printer, DMORIENT_LANDSCAPE);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszName);
        EXPECT_EQ(portrait.GetDeviceCaps(row.nIndex), row.nPortrait);
        EXPECT_EQ(landscape.GetDeviceCaps(row.nIndex), row.nLandscape);
    }

    DEVMODE turn = {};
    turn.dmSize = sizeof(turn);
    // Only the orientation is marked as given; the printable width of the same DC then goes from
    // 2430 to 3448.
    turn.dmFields = DM_ORIENTATION;
    turn.dmOrientation = DMORIENT_LANDSCAPE;
    ASSERT_TRUE(portrait.ResetDC(&turn));
    EXPECT_EQ(portrait.GetDeviceCaps(HORZRES), 3448);
}

TEST(CVirtualPrinter, FixedMapModesMeasureInThePrintersUnits)
{
    CVirtualPrinter printer(A4At(300));
    printer.Install();
    CPrinterDC dc(printer, DMORIENT_PORTRAIT);

    dc.SetMapMode(MM_LOMETRIC);
    // 300 pixels at 300 dpi are one inch, or 254 units of 0.1 mm; y is negative because it grows
    // upwards in this mode.
    CPoint point(300, 300);
    dc.DPtoLP(&point);
    EXPECT_EQ(point, CPoint(254, -254));
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
    dc.SetWindowExt(1, 1);
    EXPECT_EQ(dc.GetWindowExt(), CSize(254, 254)) << "a fixed mode keeps its extents";

    int nSaved = dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    dc.RestoreDC(nSaved);
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);

    CFont font;
    // In MM_TEXT a logical unit is one pixel, so the height can be read as pixels: 120 tenths of a
    // point are 12 / 72 * 300 = 50, negative for a character height.
    dc.SetMapMode(MM_TEXT);
    ASSERT_TRUE(font.CreatePointFont(120, "Arial", &dc));
    LOGFONT logFont = {};
    font.GetLogFont(&logFont);
    EXPECT_EQ(logFont.lfHeight, -50) << "12 pt at 300 dpi";
}

// The texts of a page are kept with their device position; a text drawn
// outside a page belongs to none.
TEST(CVirtualPrinter, KeepsEachPagesTextsWithTheirDevicePositions)
{
    CVirtualPrinter printer(A4At(300));
    printer.Install();
    CPrinterDC dc(printer, DMORIENT_PORTRAIT);
    dc.SetMapMode(MM_LOMETRIC);
    ASSERT_GT(dc.StartDoc("Texts"), 0);
    dc.TextOut(0, 0, CString("before the page"));
    ASSERT_GT(dc.StartPage(), 0);
    // One inch is 254 units, so (254, -508) lands on pixel (300, 600) and (508, -254) on (600,
    // 300). The texts come back in drawing order, not sorted by place.
    dc.TextOut(254, -508, CString("Header"));
    dc.ExtTextOut(508, -254, 0, nullptr, CString("Cell"), nullptr);
    dc.EndPage();
    dc.EndDoc();

    ASSERT_EQ(printer.GetPageCount(), 1);
    const std::vector<CPrintedText> texts = CVirtualPrinterTexts::GetPageTexts(printer, 0);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].sText, "Header");
    EXPECT_EQ(texts[0].ptDevice, CPoint(300, 600));
    EXPECT_EQ(texts[1].sText, "Cell");
    EXPECT_EQ(texts[1].ptDevice, CPoint(600, 300));
}
