// GridPrintEngine's page arithmetic without a printer: the printable width
// of A4, bands that fit exactly or overflow by a pixel, columns wider than a
// page, repeated headings, page numbering across first, the unit divisor,
// a printer that reports no paper, the one scale of the cells' fonts, and
// fixed pages: rows that start a page, and pages shrunk to fit their sheet.
#include "grid/GridPrintEngine.h"

#include "A4PrinterMetrics.h"
#include "GridTestEnvironment.h"
#include "RecordingGrid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GridPrintPages : public testing::Test {
protected:
    void SetUp() override { m_grid.Build(30, 100, 5, 5); }

    std::string PageText(int nPage)
    {
        const GridPrintEngine::Page* pPage = m_engine.FindPage(nPage);
        if (!pPage)
            return "none";
        return std::to_string(pPage->nStartCol) + "-" + std::to_string(pPage->nEndCol) + "/"
               + std::to_string(pPage->nStartRow) + "-" + std::to_string(pPage->nEndRow);
    }

    CScopedGridEnvironment m_environment;
    CRecordingGrid m_grid;
    GridPrintEngine m_engine{&m_grid};
};

}

TEST_F(GridPrintPages, A4WithDefaultMarginsPrints606GridPixelsAcross)
{
    EXPECT_EQ(m_engine.Paginate(A4PrinterMetrics(100), 0, 0, 0, 0), 1);
    EXPECT_EQ(m_engine.GetPrintableWidth(), 606);
    EXPECT_EQ(m_engine.GetPrintableHeight(), 933);
}

TEST_F(GridPrintPages, ColumnsThatFitExactlyStayOnThePage)
{
    struct Row {
        int nLastWidth;
        int nPages;
    } rows[] = {{606 - 75 * 7, 1}, {606 - 75 * 7 + 1, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nLastWidth);
        m_grid.SetColWidth(7, row.nLastWidth);
        EXPECT_EQ(m_engine.Paginate(A4PrinterMetrics(100), 0, 0, 7, 0), row.nPages);
    }
}

TEST_F(GridPrintPages, AColumnWiderThanThePageGetsABandOfItsOwn)
{
    m_grid.SetColWidth(1, 700);
    EXPECT_EQ(m_engine.Paginate(A4PrinterMetrics(100), 0, 0, 2, 0), 3);
    EXPECT_EQ(PageText(1), "0-0/0-0");
    EXPECT_EQ(PageText(2), "1-1/0-0");
    EXPECT_EQ(PageText(3), "2-2/0-0");
}

TEST_F(GridPrintPages, PagesAreNumberedAcrossFirst)
{
    // 8 columns of 75 fill a band of 606; 46 rows of 20 one of 933.
    EXPECT_EQ(m_engine.Paginate(A4PrinterMetrics(100), 0, 0, 20, 50), 6);
    EXPECT_EQ(PageText(1), "0-7/0-45");
    EXPECT_EQ(PageText(3), "16-20/0-45");
    EXPECT_EQ(PageText(4), "0-7/46-50");
    EXPECT_EQ(PageText(7), "none");
}

TEST_F(GridPrintPages, RepeatedHeadingsLeaveLessRoomForCells)
{
    m_engine.SetPrintOption(GridPrintEngine::kTopHeading, 1);
    m_engine.SetPrintOption(GridPrintEngine::kSideHeading, 1);
    EXPECT_EQ(m_engine.Paginate(A4PrinterMetrics(100), 0, 0, 20, 50), 6);
    EXPECT_EQ(PageText(1), "0-6/0-44");
    EXPECT_EQ(PageText(2), "7-13/0-44");
}

TEST_F(GridPrintPages, MarginsAndTheUnitDivisorFollowTheResolution)
{
    struct Row {
        int nDpi;
        int nDivisor;
        int nLeftEdge;
    } rows[] = {{100, 1, 98}, {300, 2, 147}, {600, 5, 118}, {50, 1, 49}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nDpi);
        m_engine.Paginate(A4PrinterMetrics(row.nDpi), 0, 0, 0, 0);
        EXPECT_EQ(m_engine.GetUnitDivisor(), row.nDivisor);
        EXPECT_EQ(m_engine.GetMarginEdges().left, row.nLeftEdge);
    }
}

TEST_F(GridPrintPages, APrinterWithoutPaperGivesNoPages)
{
    m_engine.Paginate(A4PrinterMetrics(100), 0, 0, 3, 3);
    GridPrinterMetrics none;
    EXPECT_EQ(m_engine.Paginate(none, 0, 0, 3, 3), 0);
    EXPECT_EQ(PageText(1), "none");
    m_engine.SetPrintOption(GridPrintEngine::kLeftMargin, 200);
    EXPECT_EQ(m_engine.Paginate(A4PrinterMetrics(100), 0, 0, 3, 3), 0);
}

// One font scale for the page: a default row's printed height (truncated to
// whole units, as the row prints) over its height plus 1.5, whatever the
// other rows' heights.
TEST_F(GridPrintPages, TheFontScaleIsTheDefaultRowsWhateverTheRows)
{
    m_grid.SetRowHeight(3, 40);
    struct Row {
        int nDpi;
        int nDefaultHeight;
        double dFontScale;
    } rows[] = {
        {100, 20, 20 / 21.5},  // a grid pixel down is 1.042 units: 20.84 prints 20
        {100, 17, 17 / 18.5},  // 17.7 prints 17
        {300, 20, 31 / 21.5},  // units of two device pixels, 1.5625 a grid pixel
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nDpi * 100 + row.nDefaultHeight);
        m_grid.SetDefRowHeight(row.nDefaultHeight);
        m_engine.Paginate(A4PrinterMetrics(row.nDpi), 0, 0, 3, 3);
        EXPECT_DOUBLE_EQ(m_engine.GetFontScale(), row.dFontScale);
    }
}

// Rows of 20: 46 fill a band of 933 grid pixels.
TEST_F(GridPrintPages, PageStartRowsStartANewPage)
{
    m_engine.SetPageStartRows({30, 10, 200});
    EXPECT_EQ(m_engine.Paginate(A4PrinterMetrics(100), 0, 0, 0, 99), 4);
    EXPECT_EQ(PageText(1), "0-0/0-9");
    EXPECT_EQ(PageText(2), "0-0/10-29");
    EXPECT_EQ(PageText(3), "0-0/30-75");
    EXPECT_EQ(PageText(4), "0-0/76-99");
}

// A page a little too tall or too wide prints smaller on one sheet instead
// of spilling its last rows or columns onto a sheet of their own.
TEST_F(GridPrintPages, FittedPagesShrinkToTheirSheet)
{
    struct Row {
        const char* lpszCase;
        int nEndCol, nEndRow;
        bool bFit;
        int nPages;
        double dShare;  // of the scale without fitting
    } const rows[] = {
        {"fits as it is", 7, 45, true, 1, 1.0},
        {"one row too many", 7, 46, false, 2, 1.0},
        {"one row too many, fitted", 7, 46, true, 1, 933.0 / 940},
        {"one column too many, fitted", 8, 45, true, 1, 606.0 / 675},
        {"two pages of 50 rows, fitted", 7, 99, true, 2, 933.0 / 1000},
    };
    m_engine.SetPageStartRows({50});
    m_engine.Paginate(A4PrinterMetrics(100), 0, 0, 0, 0);
    const double dScale = m_engine.GetScale();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_engine.SetPrintOption(GridPrintEngine::kFitPages, row.bFit ? 1 : 0);
        m_engine.SetPageStartRows(row.nEndRow > 50 ? std::vector<int>{50} : std::vector<int>{});
        EXPECT_EQ(m_engine.Paginate(A4PrinterMetrics(100), 0, 0, row.nEndCol, row.nEndRow), row.nPages);
        EXPECT_NEAR(m_engine.GetScale(), dScale * row.dShare, 1e-9);
        EXPECT_EQ(PageText(1), "0-" + std::to_string(row.nEndCol) + "/0-" +
                                   std::to_string(row.nPages == 1 ? row.nEndRow : row.bFit ? 49 : 45));
    }
}
