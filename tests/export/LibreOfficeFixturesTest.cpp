// Writes one exported workbook per sheet writer and variant into the folder
// "libreoffice", each with the cells it must show in a reader we did not
// write (<name>.expected: sheet, cell and text per line, a line break in
// the text written as backslash and n), and the export into a template a
// spreadsheet program saved, with the report cells that must show what the
// results cells they refer to show (<name>.same). The ctest test
// ExportedWorkbooksInLibreOffice opens them in LibreOffice and compares.

#include "ExportFixture.h"

#include "CorrectionRules.h"
#include "ReportInfo.h"
#include "TableIds.h"
#include "WorkbookText.h"
#include "XmlTag.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

struct CLibreOfficeCase {
    const char* pName;
    void (*prepare)(CProjectDoc& doc, CExportSettings& settings);
    std::vector<std::pair<const char*, const char*>> aCells;  // cell of the data sheet, text as shown
};

const CLibreOfficeCase kCases[] = {
    {"field",
     [](CProjectDoc& doc, CExportSettings& settings) {
         doc.m_ReportInfo.m_bField = doc.m_ReportInfo.m_bISO = doc.m_ReportInfo.m_bAirborne = true;
         settings.m_bBgnCorrection = true;
         doc.m_Calc.m_dRating = 52.7;
         CExportFixture::SetBand(doc.m_Calc.m_aSpec[4], 20, 1.2, kStatusLimited);
         CExportFixture::AddSummary(doc, kTableReceiving, 20, 40.0);
         doc.m_ReportInfo.m_sClient = "Caf\xE9 & <Bar>";
         doc.m_ReportInfo.m_sDescription = "line \x01two\r\nnext";
     },
     {{"B39", "52"}, {"C5", "1"}, {"AA5", "\xC2\xB9)"}, {"F5", "41.2"}, {"H5", ""}, {"L5", " "},
      {"B33", "Caf\xC3\xA9 & <Bar>"}, {"B35", "line \x01two\nnext"}, {"K31", "1"}}},
    {"lab",
     [](CProjectDoc& doc, CExportSettings& settings) {
         doc.m_ReportInfo.m_bLab = doc.m_ReportInfo.m_bISO = doc.m_ReportInfo.m_bAirborne = true;
         settings.m_bBgnCorrection = settings.m_bFtmCorrection = true;
         CExportFixture::SetBand(doc.m_Calc.m_aSpec[4], 20, 0.5, kStatusLimited);
         CExportFixture::SetBand(doc.m_Calc.m_aSpec[5], 20, 0.3, kStatusLimited);
         CExportFixture::SetBand(doc.m_Calc.m_aSpec[2], 20, 7.04);
     },
     {{"C5", "1 2"}, {"J33", "Minimum values"}, {"H5", "7.0"}, {"AA5", "\xC2\xB9)"}}},
    {"absorption",
     [](CProjectDoc& doc, CExportSettings&) {
         doc.m_ReportInfo.m_bAbsorption = doc.m_ReportInfo.m_bAlpha_S = true;
         doc.m_ReportInfo.m_nYear = 2003;
         doc.m_ReportInfo.m_dHumidity1 = 45.5;
         doc.m_Calc.m_dRating = 0.85;
         CExportFixture::SetBand(doc.m_Calc.m_aSpec[0], 37, 0.95);
     },
     {{"E32", "45.5"}, {"B22", "0.95"}, {"B42", "0.85"}}},
    {"tenths",
     [](CProjectDoc& doc, CExportSettings&) {
         doc.m_ReportInfo.m_bAbsorption = doc.m_ReportInfo.m_bAlpha_S = true;
         doc.m_ReportInfo.m_nYear = 2003;
         doc.m_ReportInfo.m_dHumidity1 = 19.2;
     },
     {{"E32", "19.2"}}},
    {"lossfactor",
     [](CProjectDoc& doc, CExportSettings&) {
         doc.m_ReportInfo.m_bLab = doc.m_ReportInfo.m_bTotalLossFactor = true;
         doc.m_Calc.m_dRating = 0.02;
         CExportFixture::SetBand(doc.m_Calc.m_aSpec[0], 20, 0.013);
     },
     {{"B5", "0.013"}}},
    {"positions",
     [](CProjectDoc& doc, CExportSettings& settings) {
         doc.m_ReportInfo.m_bField = doc.m_ReportInfo.m_bISO = doc.m_ReportInfo.m_bAirborne = true;
         doc.m_ReportInfo.m_bAverageLoudspeaker = true;
         settings.m_bExactRating = true;
         CCalc position;
         position.m_dRating = 52.34;
         doc.m_CalcSets.Add(position);
         position.m_dRating = 49.0;
         doc.m_CalcSets.Add(position);
     },
     {{"B109", "52.3"}, {"B179", "49.0"}, {"E2", " "}}},
};

}  // namespace

class LibreOfficeFixtures : public CExportFixture {};

TEST_F(LibreOfficeFixtures, WriteExportedWorkbooksWithTheirExpectedCells)
{
    std::filesystem::create_directory("libreoffice");
    for (const CLibreOfficeCase& row : kCases) {
        SCOPED_TRACE(row.pName);
        const CString sTemplate = CString("libreoffice/") + row.pName + "-template.xlsx";
        const CString sMultiTemplate = CString("libreoffice/") + row.pName + "-template_multi.xlsx";
        CWorkbook book;
        book.CreateNew({"Report", "Data"});
        book.GetSheet(1)->SetText(31, 10, "\xB9)");  // K32, the footnote mark the formulas show
        book.GetSheet(0)->SetFormula(0, 0, "Data!B39");
        ASSERT_TRUE(book.Save(sTemplate));
        ASSERT_TRUE(book.Save(sMultiTemplate));
        CProjectDoc& doc = NewProject();
        row.prepare(doc, m_Host.m_Settings);
        CResultsExporter exporter(m_Host);
        const CString sTarget = CString("libreoffice/") + row.pName + ".xlsx";
        ASSERT_TRUE(exporter.ExportResults(&doc, sTarget, sTemplate, 2));
        std::remove(sTemplate);
        std::remove(sMultiTemplate);
        std::ofstream expected(std::string("libreoffice/") + row.pName + ".expected", std::ios::binary);
        for (const auto& cell : row.aCells) {
            std::string sText = cell.second;
            for (size_t nBreak = sText.find('\n'); nBreak != std::string::npos; nBreak = sText.find('\n', nBreak))
                sText.replace(nBreak, 1, "\\n");
            expected << "Data\t" << cell.first << "\t" << sText << "\n";
        }
    }
}

namespace {

// A field project's template as the template tool writes it (three report
// sheets whose formulas show results cells, then the results sheet), opened
// and saved again by LibreOffice ("soffice --headless --convert-to xlsx"):
// every formula carries its cached result, 0.
const char kResavedTemplate[] = "resaved-app_sri_iso16283_1.xlsx";

std::string TestDataPath(const std::string& sName)
{
    const char* pszData = std::getenv("VESTOLAR_TEST_DATA");
    return std::string(pszData ? pszData : "tests/data") + "/export/" + sName;
}

// Writes each formula cell of the sheet's first 60 rows and 30 columns
// that names a cell of another sheet, with that cell (sheet, cell, sheet,
// cell); the number written.
int WriteReferences(CWorkbook& book, int nSheet, std::ostream& out)
{
    int nReferences = 0;
    for (int nRow = 0; nRow < 60; ++nRow) {
        for (int nCol = 0; nCol < 30; ++nCol) {
            std::string sFormula = book.GetSheet(nSheet)->GetCell(nRow, nCol).sFormula;
            const auto quoteOrDollar = [](char c) { return c == '\'' || c == '$'; };
            sFormula.erase(std::remove_if(sFormula.begin(), sFormula.end(), quoteOrDollar), sFormula.end());
            const size_t nMark = sFormula.find('!');
            if (nMark == std::string::npos)
                continue;
            out << book.GetSheetName(nSheet) << "\t" << WorkbookText::CellAddress(nRow, nCol) << "\t"
                << sFormula.substr(0, nMark) << "\t" << sFormula.substr(nMark + 1) << "\n";
            ++nReferences;
        }
    }
    return nReferences;
}

}  // namespace

// The template carries the cached results of its formulas; the export fills
// the results sheet with values held in single precision (48.7 as a float)
// and sums whose doubles carry noise (20.6 + 9.8). LibreOffice must show
// every report cell as the results cell it refers to, and each number as
// the page shows it; no number in any sheet carries noise.
TEST_F(LibreOfficeFixtures, ExportIntoATemplateASpreadsheetProgramSaved)
{
    std::filesystem::create_directory("libreoffice");
    const CString sTemplate = "libreoffice/resaved-template.xlsx";
    std::filesystem::copy_file(TestDataPath(kResavedTemplate), static_cast<LPCTSTR>(sTemplate),
                               std::filesystem::copy_options::overwrite_existing);
    m_aFiles.push_back(sTemplate);
    CProjectDoc& doc = NewProject();
    doc.m_ReportInfo.m_bField = doc.m_ReportInfo.m_bISO = doc.m_ReportInfo.m_bAirborne = true;
    doc.m_ReportInfo.m_sClient = "Acme Flats";
    m_Host.m_Settings.m_bBgnCorrection = true;
    doc.m_Calc.m_dRating = 52.7;
    CExportFixture::SetBand(doc.m_Calc.m_aSpec[0], 20, static_cast<double>(48.7f));
    CExportFixture::SetBand(doc.m_Calc.m_aSpec[4], 20, 9.8, kStatusCorrected);
    CExportFixture::AddSummary(doc, kTableSource, 20, static_cast<double>(61.3f));
    CExportFixture::AddSummary(doc, kTableReverb, 20, static_cast<double>(0.83f));
    CExportFixture::AddSummary(doc, kTableReceiving, 20, 20.6);
    CExportFixture::AddSummary(doc, kTableBackground, 20, 1.0 / 3.0);
    const int nResults = CResultsExporter::SheetOf(doc.m_ReportInfo);
    CResultsExporter exporter(m_Host);
    ASSERT_TRUE(exporter.ExportResults(&doc, "libreoffice/resaved.xlsx", sTemplate, nResults));

    CWorkbook book;
    ASSERT_EQ(CWorkbook::loadOk, book.Load("libreoffice/resaved.xlsx")) << book.GetError();
    ASSERT_EQ(nResults, book.GetSheetCount());
    EXPECT_EQ(std::vector<std::string>{}, NoisyNumbersOf(book));
    std::ofstream same("libreoffice/resaved.same", std::ios::binary);
    int nReferences = 0;
    for (int nSheet = 0; nSheet + 1 < nResults; ++nSheet)
        nReferences += WriteReferences(book, nSheet, same);
    EXPECT_EQ(2 * (nResults - 1), nReferences);  // the rating and the client on each report sheet
    std::ofstream expected("libreoffice/resaved.expected", std::ios::binary);
    for (const char* pLine : {"Results\tB39\t52", "Results\tB33\tAcme Flats", "Results\tD5\t48.7",
                              "Results\tE5\t61.3", "Results\tG5\t0.83", "Results\tF5\t30.4",
                              "Results\tK5\t20.6", "Results\tL5\t0.3"})
        expected << pLine << "\n";
}
