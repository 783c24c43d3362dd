// Tests of CTemplateSet: the template names of the catalogue and a written
// template that the export fills where it looks.

#include "ExportFixture.h"

#include "tools/templatewriter/TemplateSet.h"

#include "newproject/MethodCatalogue.h"

#include "WorkbookText.h"

#include <algorithm>
#include <cstdio>

TEST(TemplateSet, NamesEveryCatalogueTemplateWithItsMultiAndExtendedForms)
{
    const CMethodCatalogue catalogue(4, {});
    const std::vector<CString> aNames = CTemplateSet::FileNames(catalogue.GetMethods());
    for (const char* pName : {"app_sri_iso16283_1.xlsx", "app_sri_iso16283_1_ext.xlsx",
                              "app_sri_iso16283_1_multi.xlsx", "app_sri_iso16283_1_ext_multi.xlsx",
                              "soundabsorption_iso354.xlsx", "totallossfactor_iso140_3.xlsx"})
        EXPECT_NE(aNames.end(), std::find(aNames.begin(), aNames.end(), pName)) << pName;
    EXPECT_EQ(aNames.end(), std::find(aNames.begin(), aNames.end(), "multiplotx"));
    for (const CString& sName : aNames)
        EXPECT_EQ(sName.Right(5), ".xlsx") << static_cast<LPCTSTR>(sName);
}

class TemplateSetTest : public CExportFixture {};

TEST_F(TemplateSetTest, AWrittenTemplateTakesTheResultsOnItsResultsSheet)
{
    CProjectDoc& doc = NewProject("set.xls");
    doc.m_ReportInfo.m_bField = doc.m_ReportInfo.m_bISO = doc.m_ReportInfo.m_bAirborne = true;
    doc.m_Calc.m_dRating = 55.0;
    ASSERT_TRUE(CTemplateSet::WriteTemplate("tpl\\set.xlsx", doc.m_ReportInfo, false));
    m_aFiles.push_back("tpl\\set.xlsx");
    m_aFiles.push_back("set-out.xlsx");
    CResultsExporter exporter(m_Host);
    ASSERT_TRUE(exporter.ExportResults(&doc, "set-out.xlsx", "", CResultsExporter::SheetOf(doc.m_ReportInfo)));
    CWorkbookSheet& results = ReadBack("set-out.xlsx", 3);
    ASSERT_EQ(4, m_Readback.GetSheetCount());
    ExpectCells(results, {{"B39", CWorkbookSheet::cellText, 0, "55"}, {"K32", CWorkbookSheet::cellText, 0, "\xB9)"}});
    EXPECT_EQ(2, results.GetCell(1, 1).nStyle);  // B2 keeps the template's one-decimal format
    ExpectCells(ReadBack("set-out.xlsx", 0), {{"B1", CWorkbookSheet::cellFormula, 0, "'Results'!B39"}});
}

// Each report sheet before the results sheet reads the rating from the cell
// the kind's export writes it into: the weighted absorption coefficient has
// a cell of its own, a total loss factor no rating at all.
TEST_F(TemplateSetTest, EveryReportSheetReadsItsKindsOwnRatingCell)
{
    using R = CReportInfo;
    const struct {
        const char* pKind;
        std::vector<bool R::*> aFlags;
        double dRating;
        const char* pRatingCell;  // empty: no rating line
        const char* pRatingText;
    } kKinds[] = {
        {"field airborne", {&R::m_bField, &R::m_bISO, &R::m_bAirborne}, 55.0, "B39", "55"},
        {"laboratory impact", {&R::m_bLab, &R::m_bISO, &R::m_bImpact}, 61.0, "B39", "61"},
        {"weighted absorption", {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_PW}, 0.55, "B42", ""},
        {"total loss factor", {&R::m_bLab, &R::m_bTotalLossFactor}, 0.2, "", ""},
    };
    m_aFiles.push_back("tpl\\kind.xlsx");
    m_aFiles.push_back("kind-out.xlsx");
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.pKind);
        CProjectDoc& doc = NewProject("kind.xls");
        for (bool R::*pFlag : kind.aFlags)
            doc.m_ReportInfo.*pFlag = true;
        doc.m_Calc.m_dRating = kind.dRating;
        ASSERT_TRUE(CTemplateSet::WriteTemplate("tpl\\kind.xlsx", doc.m_ReportInfo, false));
        const int nResults = CResultsExporter::SheetOf(doc.m_ReportInfo);
        CResultsExporter exporter(m_Host);
        ASSERT_TRUE(exporter.ExportResults(&doc, "kind-out.xlsx", "", nResults));

        const std::string sRatingCell = kind.pRatingCell;
        int nRow = 0, nCol = 0;
        ASSERT_TRUE(sRatingCell.empty() || WorkbookText::ParseCellAddress(sRatingCell, nRow, nCol));
        const CWorkbookSheet::CellInfo rating = ReadBack("kind-out.xlsx", nResults - 1).GetCell(nRow, nCol);
        if (!sRatingCell.empty()) {
            const bool bNumber = rating.nType == CWorkbookSheet::cellNumber;
            EXPECT_TRUE(bNumber ? rating.dNumber == kind.dRating : rating.sText == kind.pRatingText)
                << "the export writes the rating into " << sRatingCell;
        }
        for (int nReport = 0; nReport + 1 < nResults; ++nReport) {
            SCOPED_TRACE(nReport);
            const CWorkbookSheet& report = ReadBack("kind-out.xlsx", nReport);
            if (sRatingCell.empty()) {
                EXPECT_EQ(CWorkbookSheet::cellEmpty, report.GetCell(0, 0).nType);
                EXPECT_EQ(CWorkbookSheet::cellEmpty, report.GetCell(0, 1).nType);
                continue;
            }
            ExpectCells(report, {{"A1", CWorkbookSheet::cellText, 0, "Rating"},
                                 {"B1", CWorkbookSheet::cellFormula, 0, ("'Results'!" + sRatingCell).c_str()}});
        }
    }
}

// The data workbook that the templatewriter puts beside the program loads
// under the name the report generator's export looks for, and takes any
// project's results on its first sheet, where the generator reads them.
TEST_F(TemplateSetTest, TheDataWorkbookTakesTheResultsOnItsFirstSheet)
{
    CProjectDoc& doc = NewProject("method.xls");
    doc.m_ReportInfo.m_bField = doc.m_ReportInfo.m_bISO = doc.m_ReportInfo.m_bAirborne = true;
    doc.m_Calc.m_dRating = 48.0;
    ASSERT_TRUE(CTemplateSet::WriteDataWorkbook("tpl"));
    // The export asks for the template's path in lower case, as Windows
    // finds it whatever the case; natively the file must take that name.
    ASSERT_EQ(0, std::rename("tpl\\Data.xls", "tpl\\data.xls"));
    m_aFiles.push_back("tpl\\data.xls");
    m_aFiles.push_back("Data2.xls");
    m_Host.m_Settings.m_nExportTyp = 12;
    CResultsExporter exporter(m_Host);
    ASSERT_TRUE(exporter.ExportResults(&doc, "Data2.xls", "tpl\\Data.xls", 1));
    EXPECT_STREQ("Data2.xls", exporter.GetSavedPath());
    ExpectCells(ReadBack("Data2.xls", 0), {{"B39", CWorkbookSheet::cellText, 0, "48"}});
    EXPECT_EQ(1, m_Readback.GetSheetCount());
}
