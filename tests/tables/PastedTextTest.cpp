// Behaviours of pasted texts in the measurement tables: their kind, their
// lines, the refusal of the other quantity, and pasted band values read as
// typed (either decimal mark, none of an unclear number) and kept only
// inside the range of their cell kind.

#include "editing/PastedNumber.h"
#include "editing/PastedText.h"

#include "MeasValue.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(PastedText, TellsItsKindByItsMarkers)
{
    struct {
        const char* lpszText;
        CPastedText::Kind kind;
    } const aRows[] = {
        {"Pos 1\n[Hz]\tL\tS\tN\tCorr.\n", CPastedText::kTableCopy},
        {"Partial\tx\n", CPastedText::kAnalyserExport},
        {"Partial\t\tS\tN\n", CPastedText::kTableCopy},  // both markers: a table copy
        {"12.5\n13.0", CPastedText::kPlain},
        {"Partial x\n", CPastedText::kPlain},
        {"", CPastedText::kPlain},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszText);
        EXPECT_EQ(row.kind, CPastedText(row.lpszText).GetKind());
    }
}

TEST(PastedText, SplitsAtLineEndsKeepingCarriageReturns)
{
    const CPastedText text("a\r\nb\nc");
    EXPECT_EQ(3, text.LineCount());
    EXPECT_EQ(CString("a\r"), text.Line(0));
    EXPECT_EQ(CString("c"), text.Line(2));
    EXPECT_EQ(CString(), text.Line(3));
    EXPECT_EQ(CString(), text.Line(-1));
    EXPECT_EQ(CString("a\r\nb\nc"), text.PlainText());
    EXPECT_EQ(CString("a\r\nb\nc"), CPastedText("a\r\nb\nc\n").PlainText());
}

TEST(PastedText, RefusesTheOtherQuantity)
{
    CString sExportLevels, sExportTimes;
    for (int nLine = 0; nLine < 17; ++nLine) {
        sExportLevels += "Partial\t\n";
        sExportTimes += "Partial\t\n";
    }
    sExportLevels += "Unit\tPa\n";
    sExportTimes += "Unit\ts\n";
    struct {
        CString sText;
        bool bOtherForLevelTable;
        bool bOtherForReverberationTable;
    } const aRows[] = {
        {"Pos 1\n[Hz]\tL avg\tSD\tN\tL\tS\tN\tCorr.\tS/N\n", false, true},
        {"Pos 1\n[Hz]\tT avg\tSD\tN\tT\tS\tN\n", true, false},
        // Translated heads of the averages and the correction, with a
        // capital T and without "Corr": the measurements' heads decide.
        {"Pos 1\n[Hz]\tL moy\tET\tN\tL\tS\tN\tKorr.\tS/N\n", false, true},
        {"Pos 1\n[Hz]\tTm\tDS\tN\tT\tS\tN\tT\tS\tN\r\n", true, false},
        {"A\n[Hz]\tR avg\tSD\tN\tL#A\tS\tN\tCorr.\tS/N\tR\tS\tN\tCorr.\tS/N\n", false, true},
        {"Title T\nTT\tS\tN\n", false, true},  // a title line is not read
        {"Partial\t\tS\tN\n", false, false},  // no heading line: not known
        {sExportLevels, false, true},
        {sExportTimes, true, false},
        {"T\nCorr\n", false, false},  // plain values are not checked
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(static_cast<LPCTSTR>(row.sText));
        const CPastedText text(row.sText);
        EXPECT_EQ(row.bOtherForLevelTable, text.IsOtherQuantity(false));
        EXPECT_EQ(row.bOtherForReverberationTable, text.IsOtherQuantity(true));
    }
}

// A pasted number is read as typed, with whichever decimal mark it has, in
// any runtime locale; with two marks it is unclear and not read at all.
TEST(PastedNumber, ReadsTheLeadingNumberWithEitherDecimalMarkInAnyLocale)
{
    using R = CPastedNumber::Reading;
    struct {
        const char* lpszText;
        R reading;
        double dValue;
    } const aRows[] = {
        {"12.5", R::kNumber, 12.5},     {" -3.25 dB", R::kNumber, -3.25}, {"+4\r", R::kNumber, 4.0},
        {"60,8", R::kNumber, 60.8},     {"61,5\r", R::kNumber, 61.5},     {"\t-0,25 s", R::kNumber, -0.25},
        {".5", R::kNumber, 0.5},        {",5", R::kNumber, 0.5},          {"7.", R::kNumber, 7.0},
        {"", R::kNoNumber, 0.0},        {"dB", R::kNoNumber, 0.0},        {"-", R::kNoNumber, 0.0},
        {"-.", R::kNoNumber, 0.0},      {"..", R::kNoNumber, 0.0},        {"1.2.3", R::kUnclear, 0.0},
        {"1,234.5", R::kUnclear, 0.0},  {"1.234,5", R::kUnclear, 0.0},    {"60,8,2", R::kUnclear, 0.0},
        {"60.8. dB", R::kUnclear, 0.0}, {"60.8 61,5", R::kNumber, 60.8},
    };
    for (const char* lpszLocale : {"C", "de_DE.UTF-8"}) {
        std::setlocale(LC_NUMERIC, lpszLocale);
        for (const auto& row : aRows) {
            SCOPED_TRACE(testing::Message() << '"' << row.lpszText << "\" in " << lpszLocale);
            double dValue = -1.0;
            EXPECT_EQ(row.reading, CPastedNumber::ReadLeading(row.lpszText, dValue));
            if (row.reading == R::kNumber) {
                EXPECT_EQ(row.dValue, dValue);
            }
            EXPECT_EQ(row.reading == R::kUnclear, CPastedNumber::IsUnclear(row.lpszText));
        }
    }
    std::setlocale(LC_NUMERIC, "C");
}

TEST(PastedText, FindsTheFirstLineWithAnUnclearNumber)
{
    const CPastedText text("60,8\r\n61.5\r\nnone\r\n1,234.5\r\n60,8,2\r\n");
    EXPECT_EQ(3, text.FirstUnclearNumberLine(text.LineCount()));
    EXPECT_EQ(-1, text.FirstUnclearNumberLine(3));  // the lines a paste reaches
    EXPECT_EQ(-1, CPastedText("60,8\n61,5").FirstUnclearNumberLine(10));
}

TEST(PastedNumber, KeepsBandValuesInsideTheirKindsRangeOnly)
{
    using K = CPastedNumber::Kind;
    struct {
        const char* lpszLine;
        K kind;
        double dValue;
    } const aRows[] = {
        {"199.9", K::kLevel, 199.9},         {"-199.9", K::kLevel, -199.9},
        {"250", K::kLevel, kMissingValue},   {"text", K::kLevel, kMissingValue},
        {"", K::kLevel, kMissingValue},      {"99.9", K::kCorrection, 99.9},
        {"100", K::kCorrection, kMissingValue}, {"-100", K::kCorrection, kMissingValue},
        {"0.001", K::kReverberationTime, 0.001}, {"0.0005", K::kReverberationTime, kMissingValue},
        {"60", K::kReverberationTime, kMissingValue}, {"59.99", K::kReverberationTime, 59.99},
        {"60,8", K::kLevel, 60.8},           {"1,234.5", K::kLevel, kMissingValue},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszLine);
        EXPECT_DOUBLE_EQ(row.dValue, CPastedNumber::BandValueOf(row.lpszLine, row.kind));
    }
}
