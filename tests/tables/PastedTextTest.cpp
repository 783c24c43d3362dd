// Behaviours of pasted texts in the measurement tables: their kind, their
// lines, the refusal of the other quantity, and pasted band values read as
// typed (either decimal mark, none of an unclear number) and kept only
// inside the range of their cell kind; a line read alike by every path that
// reads pasted numbers (table columns and corrections, multiplot curves, the
// analyser export, a correction cell), whole or refused, never cut.

#include "AnalyserExportText.h"

#include "editing/PastedNumber.h"
#include "editing/PastedText.h"
#include "multiplot/MultiplotBandValue.h"
#include "tables/AnalyserExport.h"
#include "tables/CorrectionText.h"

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

TEST(PastedText, SplitsAtLineEndsAndTellsATabbedText)
{
    const CPastedText text("a\r\nb\nc");
    EXPECT_EQ(3, text.LineCount());
    EXPECT_EQ(CString("a"), text.Line(0));
    EXPECT_EQ(CString("c"), text.Line(2));
    EXPECT_EQ(CString(), text.Line(3));
    EXPECT_EQ(CString(), text.Line(-1));
    EXPECT_FALSE(text.HoldsTab());
    EXPECT_TRUE(CPastedText("a\r\nb\tc\r\n").HoldsTab());
    EXPECT_EQ((std::vector<CString>{"b", "c", ""}), CPastedText("a\rb\tc\t\r").Fields(1));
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

namespace {

struct CPastedLineCase {
    const char* lpszLine;
    CPastedNumber::Reading reading;
    double dValue;  // the number read
};

// The value a band takes from the line, the missing value without a number.
double BandValueFrom(const CPastedLineCase& row)
{
    return row.reading == CPastedNumber::Reading::kNumber ? row.dValue : kMissingValue;
}

// The line as the value of the first band of an analyser export.
CAnalyserExport::Status ReadAsExportValue(const char* lpszLine, double& dValue, CString& sUnclearValue)
{
    std::vector<CAnalyserExport::CMeasurement> aMeas;
    const CAnalyserExport::Status status = CAnalyserExport::Read(
        CPastedText(AnalyserExportText({{"03.04.2025 10:11:12", "A", "100 Hz", "100 Hz", {lpszLine}}}, false)), aMeas,
        sUnclearValue);
    if (status == CAnalyserExport::kRead)
        dValue = aMeas.at(0).m_aValues.at(0);
    return status;
}

} // namespace

// A number glued to other characters is refused, never read as its first
// part ("3O.0", with the letter O typed for a zero, is no 3.0 dB); a
// no-break space is a blank, an en dash a minus; CR LF and CR CR LF end a
// line as LF does. Every reading path reads each line alike.
TEST(PastedNumber, EveryPathReadsALineWholeOrRefusesItNeverCut)
{
    using R = CPastedNumber::Reading;
    const CPastedLineCase aRows[] = {
        {"30.0", R::kNumber, 30.0},         {"3O.0", R::kUnclear, 0.0},        {"3O", R::kUnclear, 0.0},
        {"O.5", R::kUnclear, 0.0},          {"1.5E+01", R::kUnclear, 0.0},     {"15E-1", R::kUnclear, 0.0},
        {"1e-7", R::kUnclear, 0.0},         {"12dB", R::kUnclear, 0.0},        {"12.5%", R::kUnclear, 0.0},
        {"12.5 dB", R::kNumber, 12.5},      {"12.5;13.5", R::kNumber, 12.5},   {"12.5\t13.5", R::kNumber, 12.5},
        {"1 234,5", R::kUnclear, 0.0},      {"1\xA0" "234,5", R::kUnclear, 0.0}, {"12 345", R::kUnclear, 0.0},
        {"1 23,5", R::kNumber, 1.0},        {"1 2345", R::kNumber, 1.0},       {"\xA0" "60.8", R::kNumber, 60.8},
        {"\xA0\xA0-3,5", R::kNumber, -3.5}, {"\x96" "3.5", R::kNumber, -3.5},  {"\x96" "3,5 dB", R::kNumber, -3.5},
        {"\x96 3.5", R::kUnclear, 0.0},     {"- 3.5", R::kUnclear, 0.0},       {"\x97" "3.5", R::kUnclear, 0.0},
        {"+-3.5", R::kUnclear, 0.0},        {"--3.5", R::kUnclear, 0.0},       {"\x96", R::kNoNumber, 0.0},
        {"60.8\r", R::kNumber, 60.8},       {"60.8\r\r", R::kNumber, 60.8},    {"dB", R::kNoNumber, 0.0},
        // A level copied with its band: after a decimal mark no thousands group follows.
        {"45.3 125", R::kNumber, 45.3},     {"0.75 500", R::kNumber, 0.75},    {"45,3 100", R::kNumber, 45.3},
        {"-2,5 250", R::kNumber, -2.5},     {"45. 125", R::kNumber, 45.0},     {"45.3\xA0" "125", R::kNumber, 45.3},
        {"45 125", R::kUnclear, 0.0},       {"1 234.5", R::kUnclear, 0.0},
        {"", R::kNoNumber, 0.0},            {"1,234.5", R::kUnclear, 0.0},     {"n/a", R::kNoNumber, 0.0},
    };
    for (const CPastedLineCase& row : aRows) {
        SCOPED_TRACE(testing::Message() << '"' << row.lpszLine << '"');
        double dValue = -1.0;
        EXPECT_EQ(row.reading, CPastedNumber::ReadLeading(row.lpszLine, dValue));
        const bool bUnclear = row.reading == R::kUnclear;
        // A table or multiplot column: the second line refuses the column.
        const CPastedText column(CString("50.5\r\n") + row.lpszLine + "\r\n52.5\r\n");
        EXPECT_EQ(bUnclear ? 1 : -1, column.FirstUnclearNumberLine(column.LineCount()));
        if (!bUnclear) {
            EXPECT_EQ(BandValueFrom(row), CPastedNumber::BandValueOf(row.lpszLine, CPastedNumber::Kind::kLevel));
            EXPECT_EQ(BandValueFrom(row), CPastedNumber::BandValueOf(row.lpszLine, CPastedNumber::Kind::kCorrection));
            EXPECT_EQ(BandValueFrom(row), CMultiplotBandValue::PastedValue(row.lpszLine, 0));
        }
        // A correction cell holding the text stores no part of it.
        EXPECT_EQ(BandValueFrom(row), CCorrectionText::StoredValue(row.lpszLine, '.'));
        // A field of the analyser export (its fields end at tabs and lines).
        if (CString(row.lpszLine).FindOneOf("\t\r") < 0) {
            CString sUnclearValue;
            double dExported = -1.0;
            EXPECT_EQ(bUnclear ? CAnalyserExport::kUnclearValue : CAnalyserExport::kRead,
                      ReadAsExportValue(row.lpszLine, dExported, sUnclearValue));
            if (bUnclear)
                EXPECT_EQ(CString(row.lpszLine), sUnclearValue);
            else
                EXPECT_EQ(BandValueFrom(row), dExported);
        }
    }
}

// A column copied from a spreadsheet with CR LF line ends, handed over with a
// doubled CR, or ended by CRs alone, has as many lines as the same column
// with LF ends, each a band of its own; so has a line of a result page's
// paste, which ends its lines by the same rule.
TEST(PastedText, EveryLineEndEndsOneLine)
{
    for (const char* lpszEnd : {"\n", "\r\n", "\r\r\n", "\r"}) {
        const CString sEnd = lpszEnd;
        SCOPED_TRACE(testing::Message() << sEnd.GetLength() << " characters, " << (sEnd[0] == '\r' ? "CR" : "LF")
                                        << " first");
        for (const CString& sText : {"60.8" + sEnd + "61,5" + sEnd + "62.0" + sEnd, "60.8" + sEnd + "61,5" + sEnd + "62.0"}) {
            const CPastedText text(sText);
            ASSERT_EQ(3, text.LineCount());
            EXPECT_EQ(-1, text.FirstUnclearNumberLine(3));
            for (int n = 0; n < 3; ++n)
                EXPECT_EQ((std::vector<double>{60.8, 61.5, 62.0}).at(static_cast<size_t>(n)),
                          CPastedNumber::BandValueOf(text.Line(n), CPastedNumber::Kind::kLevel));
        }
    }
}
