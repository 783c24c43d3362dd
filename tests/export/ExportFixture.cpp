/*
 * Plays the user and the file system around an export, then judges what was written. The host
 * answers dialogs from values a test sets beforehand and keeps what it was asked. The fixture
 * writes templates, runs the exporter against that host and loads the result into m_Readback,
 * whose sheets tests compare through ExpectCells. Paths go into two lists that the destructor
 * deletes from disk. The noise check reads the raw worksheet XML, because it judges digits as they
 * were written.
 */
#include "ExportFixture.h"

#include "WorkbookText.h"
#include "XmlTag.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

CString CExportTestHost::LoadText(UINT nId) const
{
    CString sText;
    sText.LoadString(nId);
    return sText;
}

bool CExportTestHost::AskYesNo(const CString& sText)
{
    m_aQuestions.push_back(sText);
    return m_bAnswerYes;
}

bool CExportTestHost::BrowseForOpen(CString& rsPath, const CString&, const CString&)
{
    // Cancelling leaves rsPath as the caller passed it.
    if (m_aOpenAnswers.empty())
        return false;
    rsPath = m_aOpenAnswers.front();
    m_aOpenAnswers.pop_front();
    return true;
}

bool CExportTestHost::BrowseForSave(CString& rsPath, const CString&, const CString&, const CString&)
{
    // Recorded before the answer overwrites it; rsPath takes the answer even when the save is not
    // confirmed.
    m_aSaveProposals.push_back(rsPath);
    if (!m_sSaveAnswer.IsEmpty())
        rsPath = m_sSaveAnswer;
    return m_bSaveConfirmed;
}

// The template folder "tpl": a folder under Windows; natively the paths
// "tpl\\name" are plain file names beside it.
CExportFixture::CExportFixture()
{
    MakeFolder("tpl");
    m_Host.m_Settings.m_sTemplateDir = "tpl";
    m_Host.m_Settings.m_bLaunchExcel = false;
    m_Host.m_Settings.m_sTextBgnTooHigh = "Background noise too high";
    m_Host.m_Settings.m_sFirm = "Acme Acoustics";
}

CExportFixture::~CExportFixture()
{
    // Files go first, since a folder can be removed only once it is empty; the error code keeps a
    // failed removal from throwing.
    for (const CString& sPath : m_aFiles)
        std::remove(sPath);
    std::error_code ignored;
    for (const std::string& sFolder : m_aFolders)
        std::filesystem::remove(sFolder, ignored);
}

void CExportFixture::MakeFolder(const char* pName)
{
    std::filesystem::create_directory(pName);
    m_aFolders.push_back(pName);
}

void CExportFixture::WriteTemplate(const CString& sPath, int nSheets)
{
    std::vector<std::string> aNames;
    for (int i = 1; i <= nSheets; ++i)
        aNames.push_back("Sheet" + std::to_string(i));
    CWorkbook book;
    book.CreateNew(aNames);
    // A failed ASSERT leaves only this helper, so the calling test runs on.
    ASSERT_TRUE(book.Save(sPath));
    m_aFiles.push_back(sPath);
}

CProjectDoc& CExportFixture::NewProject(const CString& sTemplateName)
{
    // Destroys the project of an earlier call, so references to that one must no longer be used.
    m_pDoc = std::make_unique<CProjectDoc>();
    m_pDoc->m_sName = "Flat 3";
    m_pDoc->m_ReportInfo.m_sTemplateFileName = sTemplateName;
    return *m_pDoc;
}

CWorkbookSheet& CExportFixture::ReadBack(const CString& sPath, int nSheet)
{
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A missing sheet
    // yields the shared empty one, so callers must not write to it.
    EXPECT_EQ(CWorkbook::loadOk, m_Readback.Load(sPath)) << m_Readback.GetError();
    static CWorkbookSheet empty;
    CWorkbookSheet* pSheet = m_Readback.GetSheet(nSheet);
    return pSheet ? *pSheet : empty;
}

CWorkbookSheet& CExportFixture::ExportToSheet(CProjectDoc& doc)
{
    WriteTemplate("one.xlsx", 1);
    WriteTemplate("one_multi.xlsx", 1);
    m_aFiles.push_back("out.xlsx");
    CResultsExporter exporter(m_Host);
    // The exporter counts sheets from 1, ReadBack from 0.
    EXPECT_TRUE(exporter.ExportResults(&doc, "out.xlsx", "one.xlsx", 1));
    return ReadBack("out.xlsx", 0);
}

void CExportFixture::SetBand(NSpectrum& spec, int nBand, double dValue, int nStatus)
{
    spec.InsertSpecLine(nBand, dValue, 1, static_cast<BYTE>(nStatus));
}

void CExportFixture::AddSummary(CProjectDoc& doc, int nTableId, int nBand, double dValue)
{
    CMeasurementList* pList = doc.GetMeasurementList(nTableId);
    // The first call for a table creates its summary; later calls add bands to the same head
    // entry.
    if (pList->IsEmpty()) {
        NBuildData summary;
        pList->AddTail(summary);
    }
    SetBand(pList->GetHead().m_Spectrum, nBand, dValue);
}

void ExpectCells(const CWorkbookSheet& sheet, const std::vector<CExpectedCell>& aCells)
{
    for (const CExpectedCell& expected : aCells) {
        SCOPED_TRACE(expected.pAddress);
        int nRow = 0, nCol = 0;
        ASSERT_TRUE(WorkbookText::ParseCellAddress(expected.pAddress, nRow, nCol));
        const CWorkbookSheet::CellInfo cell = sheet.GetCell(nRow, nCol);
        EXPECT_EQ(expected.nType, cell.nType);
        // Only the field that fits the expected type is compared; an empty cell is compared as
        // text, so its pText must be "".
        if (expected.nType == CWorkbookSheet::cellNumber)
            EXPECT_DOUBLE_EQ(expected.dNumber, cell.dNumber);
        else if (expected.nType == CWorkbookSheet::cellFormula)
            EXPECT_EQ(expected.pText, cell.sFormula);
        else
            EXPECT_EQ(expected.pText, cell.sText);
    }
}

namespace {

// The digits of a number text from its first non-zero one to its last
// non-zero one, before any exponent.
size_t SignificantDigits(const std::string& sNumber)
{
    std::string sDigits;
    for (char c : sNumber.substr(0, sNumber.find_first_of("eE")))
        if (c >= '0' && c <= '9')
            sDigits += c;
    // "0.0500" gives the digits 00500, of which one counts; zeros alone give 0.
    const size_t nFirst = sDigits.find_first_not_of('0');
    return nFirst == std::string::npos ? 0 : sDigits.find_last_not_of('0') - nFirst + 1;
}

bool IsWidenedFloatText(const std::string& sNumber, double dValue)
{
    // The range test comes first, as converting a double beyond the float range is undefined.
    if (std::fabs(dValue) > FLT_MAX || static_cast<double>(static_cast<float>(dValue)) != dValue)
        return false;
    char sFloat[32];
    const std::to_chars_result result = std::to_chars(sFloat, sFloat + sizeof sFloat, static_cast<float>(dValue));
    // 100000.1015625 has 13 digits where its float needs only the 7 of 100000.1, so it is noise;
    // 0.5 has one in both and passes.
    return SignificantDigits(sNumber) > SignificantDigits(std::string(sFloat, result.ptr));
}

// Decimals as written; an exponent counts as many.
size_t WrittenDecimals(const std::string& sNumber)
{
    // npos is the largest size_t and so passes the test for 8 or more decimals.
    if (sNumber.find_first_of("eE") != std::string::npos)
        return std::string::npos;
    const size_t nPoint = sNumber.find('.');
    return nPoint == std::string::npos ? 0 : sNumber.size() - nPoint - 1;
}

// Levels carry one decimal, times two: such a value with a tail of noise.
bool IsNearAShortDecimal(double dValue)
{
    return std::fabs(dValue - std::round(dValue * 100.0) / 100.0) < 1e-6;
}

// The numbers of a worksheet part: cells of no type or of the number type,
// as "cell text".
std::vector<std::pair<std::string, std::string>> NumberCells(const std::string& sXml)
{
    std::vector<std::pair<std::string, std::string>> aNumbers;
    size_t nPos = 0;
    CXmlTag cell, value;
    while (CXmlTag::Find(sXml, "c", nPos, cell)) {
        nPos = cell.m_nEnd;
        const std::string sType = cell.Attribute("t");
        const size_t nCellEnd = sXml.find("</" + cell.m_sName + ">", nPos);
        // A formula without a cached result has no value of its own; the end check keeps the next
        // cell's value from being taken for it.
        if (cell.m_bEmpty || !(sType.empty() || sType == "n") || !CXmlTag::Find(sXml, "v", nPos, value) ||
            value.m_nBegin > nCellEnd || value.m_bEmpty)
            continue;
        aNumbers.emplace_back(cell.Attribute("r"),
                              sXml.substr(value.m_nEnd, sXml.find('<', value.m_nEnd) - value.m_nEnd));
    }
    return aNumbers;
}

} // namespace

bool IsNoisyNumber(const std::string& sNumber)
{
    double dValue = 0.0;
    // Text that does not parse counts as noisy, so it is reported and not passed over.
    if (!WorkbookText::ParseNumber(sNumber, dValue) || SignificantDigits(sNumber) > 15)
        return true;
    // 49.2000000476837 has 13 decimals and lies within a millionth of 49.2, so it is noise;
    // 0.333333333333333 is 0.0033 away from 0.33 and passes.
    return IsWidenedFloatText(sNumber, dValue) || (WrittenDecimals(sNumber) >= 8 && IsNearAShortDecimal(dValue));
}

std::vector<std::string> NoisyNumbersOf(const CWorkbook& book)
{
    std::vector<std::string> aNoisy;
    for (int nSheet = 0; nSheet < book.GetSheetCount(); ++nSheet) {
        std::string sXml;
        // An entry of its own, so that a sheet that could not be read does not pass as free of
        // noise.
        if (!book.GetPart("xl/worksheets/sheet" + std::to_string(nSheet + 1) + ".xml", sXml))
            aNoisy.push_back(book.GetSheetName(nSheet) + ": no worksheet part");
        for (const auto& number : NumberCells(sXml)) {
            if (IsNoisyNumber(number.second))
                aNoisy.push_back(book.GetSheetName(nSheet) + "!" + number.first + " " + number.second);
        }
    }
    return aNoisy;
}
