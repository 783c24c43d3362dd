// Tests of CKelXlsxWriter: sheet clamps, 1-based cells, texts that keep or
// clear a cell, the texts of numbers, and files that are not workbooks of
// the format it fills.

#include "ExportFixture.h"

#include "export/KelXlsxWriter.h"

#include <fstream>
#include <iterator>
#include <string>

using Cell = CWorkbookSheet;

class KelXlsxWriterTest : public CExportFixture {};

TEST_F(KelXlsxWriterTest, SelectsTheLastSheetAfterLoadingAndClampsRequests)
{
    WriteTemplate("three.xlsx", 3);
    CKelXlsxWriter writer(&m_Host);
    ASSERT_TRUE(writer.Load("THREE.XLSX"));  // read as the lower-case name
    struct { int nAsked, nCurrent, nWrittenSheet; } kCases[] = {{5, 3, 2}, {0, 0, 0}, {-2, -2, 0}, {2, 2, 1}};
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.nAsked);
        ASSERT_TRUE(writer.Load("three.xlsx"));
        EXPECT_EQ(3, writer.GetCurrentSheet());
        writer.SelectSheet(row.nAsked);
        EXPECT_EQ(row.nCurrent, writer.GetCurrentSheet());
        writer.WriteNumber(1, 1, 7.0);
        m_aFiles.push_back("three-out.xlsx");
        ASSERT_TRUE(writer.Save("three-out.xlsx"));
        for (int nSheet = 0; nSheet < 3; ++nSheet)
            EXPECT_EQ(nSheet == row.nWrittenSheet ? Cell::cellNumber : Cell::cellEmpty,
                      ReadBack("three-out.xlsx", nSheet).GetCell(0, 0).nType) << "sheet " << nSheet;
    }
}

TEST_F(KelXlsxWriterTest, WritesAtOneBasedCellsAndSkipsEmptyTexts)
{
    WriteTemplate("cells.xlsx", 1);
    CKelXlsxWriter writer(&m_Host);
    ASSERT_TRUE(writer.Load("cells.xlsx"));
    writer.WriteString(3, 2, "kept");
    writer.WriteString(3, 2, "");          // leaves "kept"
    writer.WriteString(4, 2, "gone");
    writer.WriteString(4, 2, " ");         // a blank replaces it
    writer.WriteNumber(0, 0, 1.5);         // row and column 0 reach A1
    writer.WriteFormula(5, 2, "");
    writer.WriteFormula(6, 2, "$A$1");
    m_aFiles.push_back("cells-out.xlsx");
    ASSERT_TRUE(writer.Save("cells-out.xlsx"));
    ExpectCells(ReadBack("cells-out.xlsx", 0), {{"B3", Cell::cellText, 0, "kept"},
                                                {"B4", Cell::cellText, 0, " "},
                                                {"A1", Cell::cellNumber, 1.5, ""},
                                                {"B5", Cell::cellEmpty, 0, ""},
                                                {"B6", Cell::cellFormula, 0, "$A$1"}});
    std::string sSheet;
    ASSERT_TRUE(m_Readback.GetPart("xl/worksheets/sheet1.xml", sSheet));
    EXPECT_NE(std::string::npos, sSheet.find("<f>$A$1</f></c>")) << "a formula without a cached result";
}

// A value read in single precision arrives widened to double and is written
// as the float it was; any other double with at most 15 significant digits;
// whole numbers whole, also where a float holds them exactly.
TEST_F(KelXlsxWriterTest, WritesNumbersAsThePageShowsThem)
{
    struct { double dValue; const char* pText; } kCases[] = {
        {static_cast<double>(48.7f), "48.7"}, {static_cast<double>(-0.1f), "-0.1"},
        {static_cast<double>(1e-5f), "1e-05"}, {static_cast<double>(0.83f), "0.83"},
        {30.400000000000006, "30.4"}, {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"}, {52.7, "52.7"},
        {0.5, "0.5"}, {-999.0, "-999"}, {1073741824.0, "1073741824"}, {4e15, "4e+15"},
    };
    WriteTemplate("numbers.xlsx", 1);
    CKelXlsxWriter writer(&m_Host);
    ASSERT_TRUE(writer.Load("numbers.xlsx"));
    for (size_t i = 0; i < std::size(kCases); ++i)
        writer.WriteNumber(static_cast<int>(i) + 1, 1, kCases[i].dValue);
    m_aFiles.push_back("numbers-out.xlsx");
    ASSERT_TRUE(writer.Save("numbers-out.xlsx"));
    ReadBack("numbers-out.xlsx", 0);
    std::string sSheet;
    ASSERT_TRUE(m_Readback.GetPart("xl/worksheets/sheet1.xml", sSheet));
    for (size_t i = 0; i < std::size(kCases); ++i)
        EXPECT_NE(std::string::npos, sSheet.find("<c r=\"A" + std::to_string(i + 1) + "\"><v>" + kCases[i].pText +
                                                 "</v></c>"))
            << kCases[i].pText << " in " << sSheet;
}

TEST_F(KelXlsxWriterTest, DoesNothingWithoutABook)
{
    CKelXlsxWriter writer(&m_Host);
    writer.SelectSheet(2);
    writer.WriteNumber(1, 1, 1.0);
    writer.WriteString(1, 1, "x");
    EXPECT_FALSE(writer.Save("never.xlsx"));
    EXPECT_FALSE(std::ifstream("never.xlsx").good());
}

// The kind is told by the content: an Excel 97-2003 file is named in a box,
// a missing file is not (the exporter's search goes on and asks itself).
TEST_F(KelXlsxWriterTest, RefusesExcel97FilesWithABox)
{
    std::ofstream("old.xls", std::ios::binary) << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)
                                               << std::string(504, '\0');
    m_aFiles.push_back("old.xls");
    CKelXlsxWriter writer(&m_Host);
    EXPECT_FALSE(writer.Load("OLD.XLS"));
    EXPECT_FALSE(writer.Load("missing.xlsx"));
    ASSERT_EQ(1u, m_Host.m_aMessages.size());
    EXPECT_NE(-1, m_Host.m_aMessages[0].Find("Excel 97-2003"));
    EXPECT_NE(-1, m_Host.m_aMessages[0].Find("old.xls"));
}
