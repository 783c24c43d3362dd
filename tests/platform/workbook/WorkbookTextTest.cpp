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

// A double keeps at most the 15 significant digits a spreadsheet program
// shows: the noise of its 16th and 17th digits goes, a double of fewer
// digits reads back exactly. A float widened to double is no float here:
// the caller who holds a float says so.
TEST(WorkbookText, DoublesHaveAtMostFifteenSignificantDigits)
{
    struct { double dValue; const char* pText; bool bExact; } kCases[] = {
        {52.7, "52.7", true}, {-0.6, "-0.6", true}, {1.0, "1", true}, {19.2, "19.2", true}, {199.9, "199.9", true},
        {0.1, "0.1", true}, {-0.0, "-0", true}, {-999.0, "-999", true}, {1e-7, "1e-07", true},
        {-1e-7, "-1e-07", true}, {1e300, "1e+300", true}, {123456789012.0, "123456789012", true},
        {123456789012345.0, "123456789012345", true}, {1e15, "1e+15", true},
        {30.400000000000006, "30.4", false}, {20.6 + 9.8, "30.4", false}, {0.1 + 0.2, "0.3", false},
        {0.1 * 3, "0.3", false}, {1.0 / 3.0, "0.333333333333333", false}, {-2.0 / 3.0, "-0.666666666666667", false},
        {1234567890123456.0, "1.23456789012346e+15", false}, {5e-324, "4.94065645841247e-324", true},
        {static_cast<double>(48.7f), "48.7000007629395", false}, {-5.8 + 4.9, "-0.899999999999999", false},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pText);
        EXPECT_EQ(row.pText, FormatNumber(row.dValue));
        double dBack = 0.0;
        ASSERT_TRUE(ParseNumber(row.pText, dBack));
        EXPECT_EQ(row.bExact, row.dValue == dBack);
    }
    double dIgnored = 0.0;
    EXPECT_FALSE(ParseNumber("5,2", dIgnored));
    EXPECT_FALSE(ParseNumber("", dIgnored));
}

// A float is written as the shortest text that reads back as the same
// float, whatever double it would widen to.
TEST(WorkbookText, FloatsAreTheirShortestText)
{
    struct { float fValue; const char* pText; } kCases[] = {
        {48.7f, "48.7"}, {-48.7f, "-48.7"}, {0.1f, "0.1"}, {1e-5f, "1e-05"}, {-1e-5f, "-1e-05"},
        {123.456f, "123.456"}, {16777216.0f, "16777216"}, {3.4028235e38f, "3.4028235e+38"},
        {1.17549435e-38f, "1.1754944e-38"}, {0.0f, "0"}, {-99.0f, "-99"}, {59.99f, "59.99"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pText);
        const std::string sText = FormatNumber(row.fValue);
        EXPECT_EQ(row.pText, sText);
        float fBack = 1.0f;
        std::from_chars(sText.data(), sText.data() + sText.size(), fBack);
        EXPECT_EQ(row.fValue, fBack);
    }
}

namespace {

std::string TenthsText(int nTenths)
{
    std::string sText = (nTenths < 0 ? "-" : "") + std::to_string(std::abs(nTenths) / 10);
    if (nTenths % 10 != 0)
        sText += "." + std::to_string(std::abs(nTenths) % 10);
    return sText;
}

}  // namespace

// Levels and times in 0.1 steps, as the export writes them, carry no digit
// beyond the first decimal, held as a double or as a float; each text reads
// back as the same value.
TEST(WorkbookText, TenthsAreWrittenWithOneDecimal)
{
    for (int nTenths = -2000; nTenths <= 2000; ++nTenths) {
        const std::string sExpected = TenthsText(nTenths);
        const double dValue = nTenths / 10.0;
        const float fValue = nTenths / 10.0f;
        ASSERT_EQ(sExpected, FormatNumber(dValue)) << nTenths << " tenths";
        ASSERT_EQ(sExpected, FormatNumber(fValue)) << nTenths << " tenths as a float";
        double dBack = 0.0;
        float fBack = 0.0f;
        std::from_chars(sExpected.data(), sExpected.data() + sExpected.size(), dBack);
        std::from_chars(sExpected.data(), sExpected.data() + sExpected.size(), fBack);
        ASSERT_EQ(dValue, dBack) << sExpected;
        ASSERT_EQ(fValue, fBack) << sExpected;
    }
}

// A level of 10 dB or more plus a correction of up to 5 dB, both of one
// decimal, is written with one decimal too, whatever noise the sum of the
// two doubles carries. (Where a difference cancels most digits, as 4.9 less
// 5.8, the noise reaches the 15th digit and stays, as a spreadsheet keeps it.)
TEST(WorkbookText, SumsOfTenthsAreWrittenWithOneDecimal)
{
    for (int nLevel = 100; nLevel <= 2000; ++nLevel)
        for (int nCorrection = -50; nCorrection <= 50; ++nCorrection)
            ASSERT_EQ(TenthsText(nLevel + nCorrection), FormatNumber(nLevel / 10.0 + nCorrection / 10.0))
                << nLevel << " + " << nCorrection << " tenths";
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
