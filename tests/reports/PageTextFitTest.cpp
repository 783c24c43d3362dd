// Every page kind of the test report and of the result table, shown and
// printed on the virtual printer with a filled project in English and in
// the German, French and Italian language libraries: each text lies whole
// inside the field it is drawn into, on the screen and on paper, a text
// wrapped into lines keeps the text margins from the texts beside it, and the
// window prints the pages it has and no more (a test report on one sheet,
// a result table on its table and chart sheets).

#include "app/PrintScript.h"
#include "app/ShellWindowsFixture.h"

#include "views/ProjectView.h"
#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "grid/CGRCtrl.h"
#include "grid/CGRGridInfo.h"
#include "reports/ReportGrid.h"
#include "results/ResultTabGrid.h"
#include "results/ResultView.h"
#include "model/ViewKinds.h"
#include "res/resource.h"

namespace {

using R = CReportInfo;
typedef std::vector<bool CReportInfo::*> CFlags;

struct SPageKind {
    const char* lpszCase;
    CFlags flags;
    int nViewKind;
    int nPages;
    bool bExtendedReport = false;
};

class CPageTextFitTest : public CShellWindowsTest {
protected:
    void TearDown() override
    {
        CProjectView::GetSettings().m_bExtendedReport = false;
        if (m_hLanguage != nullptr)
            AfxSetResourceHandle(m_hBuiltIn);
        CShellWindowsTest::TearDown();
        if (m_hLanguage != nullptr)
            ::FreeLibrary(m_hLanguage);
    }

    // The language library beside the test program as the resource handle;
    // null for the program's own English texts.
    bool UseLanguage(const char* lpszLibrary)
    {
        if (lpszLibrary == nullptr)
            return true;
        m_hLanguage = ::LoadLibraryA(lpszLibrary);
        if (m_hLanguage == nullptr)
            return false;
        m_hBuiltIn = AfxGetResourceHandle();
        AfxSetResourceHandle(m_hLanguage);
        return true;
    }

    // A project of the kind with the report's texts as a user writes them,
    // the object block as an imported project brings it.
    CView* ShowFilled(const SPageKind& kind)
    {
        CProjectView::GetSettings().m_bExtendedReport = kind.bExtendedReport;
        CVestolarDoc* pDoc = NewProject(kind.flags);
        CReportInfo& info = pDoc->GetProject().m_ReportInfo;
        info.m_sClient = "Municipal building authority, Town hall, Main square 1";
        info.m_sTestDate = "12.03.2024";
        info.m_sDescription = "Double-leaf partition of gypsum boards\non metal studs with mineral wool";
        CString sComment;
        sComment.LoadString(IDS_COMMENT);
        info.m_sObject = "Flat 3, second floor\r\nBedroom to living room\n\n" + sComment +
                         ":\nComment line one\nComment line two";
        info.m_sCompany = "Acoustics laboratory";
        info.m_sSignature = "A. Tester";
        info.m_sDate = "14.03.2024";
        info.m_sReportNo = "2024-117";
        info.m_dVolume = 52.3;
        info.m_dArea = 11.25;
        pDoc->ShowView(kind.nViewKind, FALSE, TRUE);
        PumpMessages();
        return CProjectWindows::FindView(pDoc, kind.nViewKind);
    }

    CPrintScript m_script;
    HINSTANCE m_hLanguage = nullptr;
    HINSTANCE m_hBuiltIn = nullptr;
};

// The grid a page window shows.
CGRCtrl* PageGridOf(CView* pView)
{
    if (auto* pReport = dynamic_cast<CReportView*>(pView))
        return pReport->GetReportGrid();
    auto* pResult = dynamic_cast<CResultView*>(pView);
    return pResult != nullptr ? pResult->GetResultGrid() : nullptr;
}

// The one-line texts of plain cells that run out of their cell on the
// screen, measured in the cell's font against the width of its joined
// columns (less the text margin where the text starts at it). Cells of
// other types and wrapped texts draw their own way and are measured on
// paper; hidden rows and columns show nothing.
std::vector<std::string> ScreenCutTexts(CGRCtrl& grid)
{
    CClientDC dc(&grid);
    const int nMargin = grid.GetGridInfo()->m_nTextMargin;
    std::vector<std::string> aCut;
    for (int nRow = 0; nRow < grid.GetRowCount(); ++nRow) {
        for (int nCol = 0; nCol < grid.GetColCount(); ++nCol) {
            int nFirstCol = nCol, nFirstRow = nRow, nEndCol = nCol, nEndRow = nRow;
            grid.GetJoinRange(nFirstCol, nFirstRow, nEndCol, nEndRow);
            CGRCell cell;
            grid.GetCellIndirect(nCol, nRow, &cell);
            CString sText = cell.GetText() != nullptr ? cell.GetText() : "";
            sText.TrimRight();
            const bool bPlain = cell.GetCellType() == 0 && cell.GetCellTypeEx() == 0 && sText.Find('\n') < 0;
            if (nFirstCol != nCol || nFirstRow != nRow || !bPlain || sText.IsEmpty() || grid.GetRowHeight(nRow) == 0)
                continue;
            int nWidth = 0;
            for (int n = nCol; n <= nEndCol; ++n)
                nWidth += grid.GetColWidth(n);
            CFont* pFont = cell.GetFont() != nullptr ? cell.GetFont() : grid.GetGridInfo()->m_pDefFont;
            CFont* pOld = dc.SelectObject(pFont);
            const int nNeeded = dc.GetTextExtent(sText).cx + ((cell.GetAlignment() & kAlignCenter) ? 0 : nMargin);
            dc.SelectObject(pOld);
            if (nWidth > 0 && nNeeded > nWidth)
                aCut.push_back("(" + std::to_string(nCol) + ", " + std::to_string(nRow) + ") \"" +
                               static_cast<LPCTSTR>(sText) + "\" needs " + std::to_string(nNeeded) + " of " +
                               std::to_string(nWidth));
        }
    }
    return aCut;
}

const SPageKind kPageKinds[] = {
    {"field airborne report", {&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindReport, 1},
    {"field impact report", {&R::m_bField, &R::m_bImpact, &R::m_bISO}, kViewKindReport, 1},
    {"extended field report", {&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindReport, 1, true},
    {"SIA 181 report", {&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, kViewKindReport, 1},
    {"laboratory airborne report", {&R::m_bLab, &R::m_bAirborne, &R::m_bISO}, kViewKindReport, 1},
    {"laboratory impact report", {&R::m_bLab, &R::m_bImpact, &R::m_bISO}, kViewKindReport, 1},
    {"absorption report", {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_S}, kViewKindReport, 1},
    {"reverberation report", {&R::m_bLab, &R::m_bReverberation}, kViewKindReport, 1},
    {"loss factor report", {&R::m_bLab, &R::m_bTotalLossFactor}, kViewKindReport, 1},
    {"multiplot report", {&R::m_bMultiplot}, kViewKindReport, 1},
    {"facade report", {&R::m_bField, &R::m_bAirborne, &R::m_bFacade, &R::m_bISO}, kViewKindReport, 1},
    {"field ASTM report", {&R::m_bField, &R::m_bASTM, &R::m_bAirborne, &R::m_bStandard}, kViewKindReport, 1},
    {"impact with airborne noise report", {&R::m_bField, &R::m_bImpactAirborne, &R::m_bISO, &R::m_bNormal},
     kViewKindReport, 1},
    {"laboratory flanking report", {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bFlankingTransmission},
     kViewKindReport, 1},
    {"laboratory impact flanking report", {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bNormal, &R::m_bFlankingTransmission},
     kViewKindReport, 1},
    {"laboratory ASTM report", {&R::m_bLab, &R::m_bAirborne, &R::m_bASTM, &R::m_bReduction, &R::m_bElements},
     kViewKindReport, 1},
    {"laboratory ASTM impact report", {&R::m_bLab, &R::m_bImpact, &R::m_bASTM, &R::m_bNormal}, kViewKindReport, 1},
    {"lining report", {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bImprovement}, kViewKindReport, 1},
    {"floor covering report", {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bReduction}, kViewKindReport, 1},
    {"lightweight floor covering report", {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bReductionLightweight},
     kViewKindReport, 1},
    {"single loudspeaker report",
     {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction, &R::m_bElements, &R::m_bSingleLoudspeaker},
     kViewKindReport, 1},
    {"ceiling report", {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bCeiling}, kViewKindReport, 1},
    {"corrected impact report", {&R::m_bLab, &R::m_bImpactCorrected, &R::m_bNF, &R::m_bNormal}, kViewKindReport, 1},
    {"absorption by octaves report", {&R::m_bLab, &R::m_bAbsorption}, kViewKindReport, 1},
    {"field airborne result table", {&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindResultTable, 2},
    {"field impact result table", {&R::m_bField, &R::m_bImpact, &R::m_bISO}, kViewKindResultTable, 2},
    {"facade result table", {&R::m_bField, &R::m_bAirborne, &R::m_bFacade, &R::m_bISO}, kViewKindResultTable, 2},
    {"corner result table", {&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bCorner}, kViewKindResultTable, 2},
    {"SIA 181 result table", {&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, kViewKindResultTable, 2},
    {"field ASTM result table", {&R::m_bField, &R::m_bASTM, &R::m_bAirborne, &R::m_bStandard}, kViewKindResultTable, 2},
    {"impact with airborne noise result table", {&R::m_bField, &R::m_bImpactAirborne, &R::m_bISO, &R::m_bNormal},
     kViewKindResultTable, 2},
    {"laboratory airborne result table", {&R::m_bLab, &R::m_bAirborne, &R::m_bISO}, kViewKindResultTable, 2},
    {"laboratory impact result table", {&R::m_bLab, &R::m_bImpact, &R::m_bISO}, kViewKindResultTable, 2},
    {"laboratory flanking result table",
     {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bFlankingTransmission}, kViewKindResultTable, 2},
    {"laboratory impact flanking result table",
     {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bNormal, &R::m_bFlankingTransmission}, kViewKindResultTable, 2},
    {"laboratory ASTM result table", {&R::m_bLab, &R::m_bAirborne, &R::m_bASTM, &R::m_bReduction, &R::m_bElements},
     kViewKindResultTable, 2},
    {"laboratory ASTM impact result table", {&R::m_bLab, &R::m_bImpact, &R::m_bASTM, &R::m_bNormal},
     kViewKindResultTable, 2},
    // The pages of these kinds have no chart: no chart sheet either.
    {"lining result table", {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bImprovement}, kViewKindResultTable, 1},
    {"floor covering result table", {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bReduction}, kViewKindResultTable, 1},
    {"lightweight floor covering result table",
     {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bReductionLightweight}, kViewKindResultTable, 1},
    {"single loudspeaker result table",
     {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction, &R::m_bElements, &R::m_bSingleLoudspeaker},
     kViewKindResultTable, 1},
    {"ceiling result table", {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bCeiling},
     kViewKindResultTable, 2},
    {"corrected impact result table", {&R::m_bLab, &R::m_bImpactCorrected, &R::m_bNF, &R::m_bNormal},
     kViewKindResultTable, 1},
    {"absorption result table", {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_S}, kViewKindResultTable, 1},
    {"absorption by octaves result table", {&R::m_bLab, &R::m_bAbsorption}, kViewKindResultTable, 1},
};

TEST_F(CPageTextFitTest, EveryTextFitsItsFieldOnPagesThatDoNotSpill)
{
    for (const char* lpszLibrary : {static_cast<const char*>(nullptr), "VestolarGer.dll", "VestolarFra.dll",
                                    "VestolarIta.dll"}) {
        SCOPED_TRACE(lpszLibrary != nullptr ? lpszLibrary : "English");
        if (m_hLanguage != nullptr) {
            AfxSetResourceHandle(m_hBuiltIn);
            ::FreeLibrary(m_hLanguage);
            m_hLanguage = nullptr;
        }
        ASSERT_TRUE(UseLanguage(lpszLibrary));
        for (const SPageKind& kind : kPageKinds) {
            SCOPED_TRACE(kind.lpszCase);
            CView* pView = ShowFilled(kind);
            ASSERT_NE(nullptr, pView);
            CGRCtrl* pGrid = PageGridOf(pView);
            ASSERT_NE(nullptr, pGrid);
            EXPECT_EQ(std::vector<std::string>(), ScreenCutTexts(*pGrid)) << "on the screen";
            m_script.m_printer.ClearPages();

            SendCommand(*pView, ID_FILE_PRINT);

            EXPECT_EQ(kind.nPages, m_script.m_printer.GetPageCount());
            // Both cells' text margins lie between a wrapped line and the
            // text beside it (a pixel less for rounding).
            const int nGap = 2 * static_cast<int>(pGrid->GetGridInfo()->m_nTextMargin * pGrid->GetPrintScale()) - 1;
            for (int nPage = 0; nPage < m_script.m_printer.GetPageCount(); ++nPage) {
                EXPECT_EQ(std::vector<std::string>(), m_script.CutTexts(nPage)) << "page " << nPage + 1;
                EXPECT_EQ(std::vector<std::string>(), m_script.CrowdedWrappedTexts(nPage, nGap)) << "page " << nPage + 1;
            }
            pView->GetParentFrame()->DestroyWindow();
            PumpMessages();
        }
    }
}

}  // namespace
