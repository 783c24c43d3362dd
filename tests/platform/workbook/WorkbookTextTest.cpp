// Tests of WorkbookText: code page, escaping, numbers and cell addresses.

#include "WorkbookText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

using namespace WorkbookText;

TEST(WorkbookText, Cp1252RoundTripsThroughUtf8)
{
    struct { const char* pCp1252; const char* pUtf8; } kCases[] = {
        {"m\xB2", "m\xC2\xB2"},              // superscript two
        {"\xB0" "C", "\xC2\xB0" "C"},        // degree sign
        {"\x80", "\xE2\x82\xAC"},            // euro sign from the 0x80 block
        {"Fa\xE7" "ade", "Fa\xC3\xA7" "ade"},
        {"plain", "plain"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pUtf8);
        EXPECT_EQ(row.pUtf8, Cp1252ToUtf8(row.pCp1252));
        EXPECT_EQ(row.pCp1252, Utf8ToCp1252(row.pUtf8));
    }
}

TEST(WorkbookText, EscapesMarkupAndControlCharacters)
{
    EXPECT_EQ("a&amp;b&lt;c&gt;&quot;", XmlEscape("a&b<c>\""));
    EXPECT_EQ("line\nnext\ttab", XmlEscape("line\nnext\ttab"));
    EXPECT_EQ("bell_x0007_ cr_x000D_", XmlEscape("bell\x07 cr\r"));
    EXPECT_EQ("bell\x07 cr\r&", XmlUnescape("bell_x0007_ cr_x000D_&amp;"));
}

TEST(WorkbookText, NumbersAreShortestAndLocaleFree)
{
    struct { double dValue; const char* pText; } kCases[] = {
        {52.7, "52.7"}, {-0.6, "-0.6"}, {1.0, "1"}, {0.1 + 0.2, "0.30000000000000004"}, {1e-7, "1e-07"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pText);
        EXPECT_EQ(row.pText, FormatNumber(row.dValue));
        double dBack = 0.0;
        ASSERT_TRUE(ParseNumber(row.pText, dBack));
        EXPECT_EQ(row.dValue, dBack);
    }
    double dIgnored = 0.0;
    EXPECT_FALSE(ParseNumber("5,2", dIgnored));
    EXPECT_FALSE(ParseNumber("", dIgnored));
}

// Each text reads back (by a correct reader) as the same double.
TEST(WorkbookText, AwkwardNumbersAreShortestAndExact)
{
    struct { double dValue; const char* pText; } kCases[] = {
        {19.2, "19.2"}, {27.8, "27.8"}, {30.5, "30.5"}, {-999.0, "-999"}, {123456789012.0, "123456789012"},
        {1e300, "1e+300"}, {-1e-7, "-1e-07"}, {5e-324, "5e-324"}, {0.1, "0.1"}, {-0.0, "-0"},
        {0.1 * 3, "0.30000000000000004"}, {199.9, "199.9"}, {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pText);
        const std::string sText = FormatNumber(row.dValue);
        EXPECT_EQ(row.pText, sText);
        double dBack = 1.0;
        std::from_chars(sText.data(), sText.data() + sText.size(), dBack);
        EXPECT_EQ(row.dValue, dBack);
    }
}

// Levels and times in 0.1 steps, as the export writes them, carry no digit
// beyond the first decimal, and each text reads back as the same double.
TEST(WorkbookText, TenthsAreWrittenWithOneDecimal)
{
    for (int nTenths = -2000; nTenths <= 2000; ++nTenths) {
        const double dValue = nTenths / 10.0;
        const int nWhole = std::abs(nTenths) / 10;
        const int nTenth = std::abs(nTenths) % 10;
        std::string sExpected = (nTenths < 0 ? "-" : "") + std::to_string(nWhole);
        if (nTenth != 0)
            sExpected += "." + std::to_string(nTenth);
        const std::string sText = FormatNumber(dValue);
        ASSERT_EQ(sExpected, sText) << nTenths << " tenths";
        double dBack = 0.0;
        std::from_chars(sText.data(), sText.data() + sText.size(), dBack);
        ASSERT_EQ(dValue, dBack) << sText;
    }
}

TEST(WorkbookText, CellAddressesAtTheEdges)
{
    struct { int nRow, nCol; const char* pAddress; } kCases[] = {
        {0, 0, "A1"}, {38, 1, "B39"}, {1, 25, "Z2"}, {1, 26, "AA2"}, {108, 701, "ZZ109"}, {0, 702, "AAA1"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pAddress);
        EXPECT_EQ(row.pAddress, CellAddress(row.nRow, row.nCol));
        int nRow = -1, nCol = -1;
        ASSERT_TRUE(ParseCellAddress(row.pAddress, nRow, nCol));
        EXPECT_EQ(row.nRow, nRow);
        EXPECT_EQ(row.nCol, nCol);
    }
    int nRow = 0, nCol = 0;
    ASSERT_TRUE(ParseCellAddress("$K$32", nRow, nCol));
    EXPECT_EQ(31, nRow);
    EXPECT_EQ(10, nCol);
    for (const char* pBad : {"", "A0", "1A", "K", "$K$", "k32", "A1B"})
        EXPECT_FALSE(ParseCellAddress(pBad, nRow, nCol)) << pBad;
}

// Exponents of any length read without overflow; a number a double cannot
// hold is no number.
TEST(WorkbookText, NumbersWithExtremeExponents)
{
    struct { const char* pText; bool bNumber; double dValue; } kCases[] = {
        {"0.1e-2147483648", true, 0.0},
        {"1e-2147483649", true, 0.0},
        {"-2.5e+2", true, -250.0},
        {"1.7976931348623157e308", true, 1.7976931348623157e308},
        {"1e2147483647", false, 0.0},
        {"1e309", false, 0.0},
        {"1e99999999999999999999", false, 0.0},
        {"1e", false, 0.0},
        {"1e-", false, 0.0},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pText);
        double dValue = 12345.0;
        EXPECT_EQ(row.bNumber, ParseNumber(row.pText, dValue));
        EXPECT_EQ(row.bNumber ? row.dValue : 12345.0, dValue);
    }
}

TEST(WorkbookText, CellAddressesStopAtTheSheetsEdges)
{
    int nRow = -1, nCol = -1;
    ASSERT_TRUE(ParseCellAddress("XFD1048576", nRow, nCol));
    EXPECT_EQ(1048575, nRow);
    EXPECT_EQ(16383, nCol);
    for (const char* pBad : {"XFE1", "A1048577", "A2147483648", "A99999999999", "ZZZZZZZ1"})
        EXPECT_FALSE(ParseCellAddress(pBad, nRow, nCol)) << pBad;

    struct { const char* pText; int nCount; bool bIndex; int nIndex; } kIndexes[] = {
        {"1", 16384, true, 0}, {"16384", 16384, true, 16383}, {"16385", 16384, false, 0}, {"0", 16384, false, 0},
        {"-2147483648", 16384, false, 0}, {"2147483648", 1048576, false, 0}, {"", 10, false, 0},
        {"1x", 10, false, 0}, {"+1", 10, false, 0},
    };
    for (const auto& row : kIndexes) {
        SCOPED_TRACE(row.pText);
        int nIndex = -7;
        EXPECT_EQ(row.bIndex, ParseIndex(row.pText, row.nCount, nIndex));
        EXPECT_EQ(row.bIndex ? row.nIndex : -7, nIndex);
    }
}
