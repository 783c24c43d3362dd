// Printing a measurement table on the virtual printer: one landscape job
// per column range after one dialog, the legend job and the legend on its
// page, a second print's legend from the kept legend grid, the pages chosen
// in the dialog, and the window's caption for "&T".

#include "TableWindowFixture.h"

#include "app/PrintScript.h"
#include "app/ScreenPixels.h"
#include "CVirtualPrinterTexts.h"
#include "res/resource.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

class CTablePrintTest : public CTableWindowTest {
protected:
    // A source-room table of twelve measurements "M1" to "M12".
    CTabView* OpenTableOfTwelve(bool bCorrectionColumn, bool bLegend)
    {
        App().m_bShowColCorrection = bCorrectionColumn;
        App().m_bShowColNumOfAvg = FALSE;
        App().m_bShowColSatus = FALSE;
        App().m_PageSetup_MeasTab.m_bPrintLegend = bLegend;
        App().m_PageSetup_MeasTab.m_sHeaderCenter = "&T";
        m_pDoc = FieldAirborneProject();
        for (int i = 1; i <= 12; ++i)
            AddMeasurement(m_pDoc, 122, ("M" + std::to_string(i)).c_str(), {{kBand100Hz, 60.0 + i}});
        return OpenTable(m_pDoc, 122);
    }
    // The measurements whose titles a job's pages show.
    std::vector<int> MeasurementsOfJob(int nFirstPage, int nPages) const
    {
        std::vector<int> shown;
        for (int i = 1; i <= 12; ++i) {
            for (int nPage = nFirstPage; nPage < nFirstPage + nPages; ++nPage) {
                if (m_script.TextPosition(nPage, ("M" + std::to_string(i)).c_str()) != CPoint(-1, -1)) {
                    shown.push_back(i);
                    break;
                }
            }
        }
        return shown;
    }

    // Whether a pixel of the page's rectangle is dark, as printed text is.
    bool HasInk(int nPage, const CRect& rect) const
    {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                const COLORREF pixel = m_script.m_printer.GetPagePixel(nPage, x, y);
                if (GetRValue(pixel) < 128 && GetGValue(pixel) < 128 && GetBValue(pixel) < 128)
                    return true;
            }
        }
        return false;
    }

    CPrintScript m_script;
    CVestolarDoc* m_pDoc = nullptr;
};

TEST_F(CTablePrintTest, PrintsTwoColumnRangesAndTheLegendAfterOneDialog)
{
    CTabView* pView = OpenTableOfTwelve(true, true);
    ASSERT_NE(nullptr, pView);
    ASSERT_EQ(64, pView->m_pGrid->GetColCount() - 1);

    SendCommand(*pView, ID_FILE_PRINT);

    EXPECT_EQ(1, m_script.m_nDialogs);
    EXPECT_EQ(std::vector<int>{2}, m_script.m_offeredMaxPages) << "one page per column range";
    EXPECT_EQ(3, m_script.m_printer.GetJobCount());
    ASSERT_EQ(3, m_script.m_printer.GetPageCount());
    CString sCaption;
    pView->GetParentFrame()->GetWindowText(sCaption);
    for (int nPage = 0; nPage < 3; ++nPage) {
        SCOPED_TRACE(nPage);
        EXPECT_EQ(CSize(1169, 827), m_script.m_printer.GetPageSize(nPage));
        EXPECT_NE(CPoint(-1, -1), m_script.TextPosition(nPage, sCaption));
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}), MeasurementsOfJob(0, 1));
    EXPECT_EQ((std::vector<int>{9, 10, 11, 12}), MeasurementsOfJob(1, 1));
    EXPECT_TRUE(pView->m_bPrintAccepted);
}

// A title wider than its measurement's columns prints whole, wrapped in the
// title row, which grows for it: on paper as on screen, no title is cut at
// its group's border, in the level and in the reverberation tables.
TEST_F(CTablePrintTest, EveryMeasurementsTitlePrintsWhole)
{
    const char* const aTitles[] = {"Spectrum Receive pos 1", "Spectrum Reverberation Time pos 2",
                                   "Empfangsraumposition3", "M4"};
    for (int nTableId : {122, 124}) {
        SCOPED_TRACE(nTableId);
        App().m_PageSetup_MeasTab.m_bPrintLegend = FALSE;
        m_pDoc = FieldAirborneProject();
        for (const char* lpszTitle : aTitles)
            AddMeasurement(m_pDoc, nTableId, lpszTitle, {{kBand100Hz, nTableId == 124 ? 1.2 : 60.0}});
        CTabView* pView = OpenTable(m_pDoc, nTableId);
        ASSERT_NE(nullptr, pView);
        const int nPage = m_script.m_printer.GetPageCount();

        SendCommand(*pView, ID_FILE_PRINT);

        ASSERT_EQ(nPage + 1, m_script.m_printer.GetPageCount());
        const std::vector<std::string> aCut = m_script.CutTexts(nPage);
        for (const char* lpszTitle : aTitles) {
            SCOPED_TRACE(lpszTitle);
            EXPECT_NE(CPoint(-1, -1), m_script.TextPosition(nPage, lpszTitle));
            for (const std::string& sCut : aCut)
                EXPECT_NE(0u, sCut.find('"' + std::string(lpszTitle) + '"')) << sCut;
        }
    }
}

// The legend job's page holds the table's own legend, in the level and in
// the reverberation tables, each with its own: every line of it printed
// inside the legend's cell on the page, where the page shows its ink.
TEST_F(CTablePrintTest, TheLegendPageHoldsTheTablesLegend)
{
    const struct {
        int nTableId;
        const char* lpszLine;  // a line only this kind of table has
    } aCases[] = {{122, "Sound pressure level"}, {124, "Reverberation time"}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nTableId);
        App().m_PageSetup_MeasTab.m_bPrintLegend = TRUE;
        m_pDoc = FieldAirborneProject();
        AddMeasurement(m_pDoc, c.nTableId, "M1", {{kBand100Hz, 1.2}});
        CTabView* pView = OpenTable(m_pDoc, c.nTableId);
        ASSERT_NE(nullptr, pView);
        const int nLegendPage = m_script.m_printer.GetPageCount() + 1;

        SendCommand(MainFrame(), ID_FILE_PRINT);

        ASSERT_EQ(nLegendPage + 1, m_script.m_printer.GetPageCount()) << "the table's page and the legend's";
        const std::string sLegend = static_cast<LPCTSTR>(pView->m_pGrid->GetCellText(0, 40));
        EXPECT_NE(std::string::npos, sLegend.find(c.lpszLine));
        EXPECT_EQ(std::vector<std::string>(), m_script.CutTexts(nLegendPage));
        const CRect page(CPoint(0, 0), m_script.m_printer.GetPageSize(nLegendPage));
        bool bLegendPrinted = false;
        for (const CPrintedText& text : CVirtualPrinterTexts::GetPageTexts(m_script.m_printer, nLegendPage)) {
            if (std::string(text.sText) != sLegend)
                continue;
            bLegendPrinted = true;
            CRect onPage;
            EXPECT_TRUE(onPage.IntersectRect(text.rectExtent, page) && onPage == text.rectExtent)
                << "the legend lies on the page";
            EXPECT_TRUE(HasInk(nLegendPage, onPage)) << "the legend's lines show";
        }
        EXPECT_TRUE(bLegendPrinted);
        std::string sPrinted;
        for (const std::string& sText : m_script.PageTexts(nLegendPage))
            sPrinted += sText + "\n";
        std::istringstream lines(sLegend);
        for (std::string sLine; std::getline(lines, sLine);) {
            if (sLine.find_first_not_of(' ') != std::string::npos) {
                EXPECT_NE(std::string::npos, sPrinted.find(sLine)) << "missing from the legend page: " << sLine;
            }
        }
        m_pDoc->OnCloseDocument();
    }
}

// The legend's grid is made by the first legend printed and kept: a second
// print gives the same legend page, and the grid stays out of sight, the
// table's cells on the screen as the table paints them.
TEST_F(CTablePrintTest, ASecondPrintGivesTheSameLegendAndTheTableStaysOnScreen)
{
    App().m_PageSetup_MeasTab.m_bPrintLegend = TRUE;
    m_pDoc = FieldAirborneProject();
    AddMeasurement(m_pDoc, 122, "M1", {{kBand100Hz, 61.0}});
    CTabView* pView = OpenTable(m_pDoc, 122);
    ASSERT_NE(nullptr, pView);

    SendCommand(MainFrame(), ID_FILE_PRINT);
    SendCommand(MainFrame(), ID_FILE_PRINT);

    ASSERT_EQ(4, m_script.m_printer.GetPageCount()) << "each print: the table's page and the legend's";
    const std::vector<std::string> firstLegend = m_script.PageTexts(1);
    EXPECT_EQ(firstLegend, m_script.PageTexts(3));
    const std::string sLegend = static_cast<LPCTSTR>(pView->m_pGrid->GetCellText(0, 40));
    EXPECT_NE(firstLegend.end(), std::find(firstLegend.begin(), firstLegend.end(), sLegend));
    EXPECT_EQ("", ScreenShowsWhatItPaints(pView->m_pGrid->GetCellArea()->GetSafeHwnd()));
}

TEST_F(CTablePrintTest, WithoutTheCorrectionColumnOneRangeHoldsTheTable)
{
    CTabView* pView = OpenTableOfTwelve(false, false);
    ASSERT_NE(nullptr, pView);

    SendCommand(*pView, ID_FILE_PRINT);

    EXPECT_EQ(1, m_script.m_printer.GetJobCount());
    EXPECT_EQ(12u, MeasurementsOfJob(0, m_script.m_printer.GetPageCount()).size());
}

TEST_F(CTablePrintTest, PagesTwoToThreeSkipTheFirstRange)
{
    CTabView* pView = OpenTableOfTwelve(true, false);
    ASSERT_NE(nullptr, pView);
    m_script.AnswerPrintDialog(IDOK, 2, 3);

    SendCommand(*pView, ID_FILE_PRINT);

    EXPECT_EQ(1, m_script.m_nDialogs);
    EXPECT_EQ(1, m_script.m_printer.GetJobCount());
    EXPECT_EQ((std::vector<int>{9, 10, 11, 12}), MeasurementsOfJob(0, m_script.m_printer.GetPageCount()));
}

TEST_F(CTablePrintTest, CancelPrintsNothingAndLeavesTheTableAsItWas)
{
    CTabView* pView = OpenTableOfTwelve(true, true);
    ASSERT_NE(nullptr, pView);
    const int nWidth = pView->m_pGrid->GetColWidth(43);
    m_script.AnswerPrintDialog(IDCANCEL);

    SendCommand(*pView, ID_FILE_PRINT);

    EXPECT_EQ(0, m_script.m_printer.GetJobCount());
    EXPECT_FALSE(pView->m_bPrintAccepted);
    EXPECT_EQ(nWidth, pView->m_pGrid->GetColWidth(43));
}

}  // namespace
