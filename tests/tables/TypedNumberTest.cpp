// Behaviours of the typed numbers of the measurement tables: reading with the
// table's separator whatever the runtime locale, as the double nearest to
// the text, and the forms of level, correction and reverberation-time cells
// when the cell is left.

#include "editing/PastedNumber.h"
#include "editing/TypedNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The runtime locale's numbers set for a test and restored after it.
class CNumericLocaleGuard {
public:
    explicit CNumericLocaleGuard(const char* lpszLocale)
    {
        const char* lpszOld = std::setlocale(LC_NUMERIC, nullptr);
        m_sOld = lpszOld != nullptr ? lpszOld : "C";
        std::setlocale(LC_NUMERIC, lpszLocale);
    }
    ~CNumericLocaleGuard() { std::setlocale(LC_NUMERIC, m_sOld.c_str()); }

private:
    std::string m_sOld;
};

bool IsSameDouble(double dLeft, double dRight)
{
    std::uint64_t nLeft = 0;
    std::uint64_t nRight = 0;
    std::memcpy(&nLeft, &dLeft, sizeof nLeft);
    std::memcpy(&nRight, &dRight, sizeof nRight);
    return nLeft == nRight;
}

// The ways a number text reaches a cell: typed with the table's mark, or
// pasted (either mark). False when the text is not stored as dNearest.
bool IsStoredAs(const char* lpszText, char cDecimal, double dNearest, const char*& lpszPath)
{
    double dValue = 0.0;
    lpszPath = "typed";
    if (!CTypedNumber::Parse(lpszText, cDecimal, dValue) || !IsSameDouble(dNearest, dValue))
        return false;
    lpszPath = "pasted";
    dValue = 0.0;
    return CPastedNumber::ReadLeading(lpszText, dValue) == CPastedNumber::Reading::kNumber &&
           IsSameDouble(dNearest, dValue);
}

} // namespace

TEST(TypedNumber, ReadsWithTheTablesSeparatorOnly)
{
    struct {
        const char* lpszText;
        char cDecimal;
        bool bNumber;
        double dValue;
    } const aRows[] = {
        {"12.5", '.', true, 12.5},   {"12,5", ',', true, 12.5},  {"12,5", '.', false, 0.0},
        {"-5", '.', true, -5.0},     {".5", '.', true, 0.5},     {"3.", '.', true, 3.0},
        {"", '.', false, 0.0},       {"-", '.', false, 0.0},     {"1.2.3", '.', false, 0.0},
        {"1e3", '.', false, 0.0},    {"0,05", ',', true, 0.05},  {"0.3", '.', true, 0.3},
        {"-1,7", ',', true, -1.7},   {"2.35", '.', true, 2.35},  {"+1", '.', false, 0.0},
        {" 1", '.', false, 0.0},     {"1-", '.', false, 0.0},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszText);
        double dValue = -1.0;
        EXPECT_EQ(row.bNumber, CTypedNumber::Parse(row.lpszText, row.cDecimal, dValue));
        if (row.bNumber) {
            EXPECT_EQ(row.dValue, dValue);
        }
    }
}

// Digits beyond what a double holds still give the nearest double; a number
// too large for a double is infinite, one too small zero, as strtod reads
// them.
TEST(TypedNumber, ReadsLongTextsAsTheNearestDouble)
{
    const std::string sLarge = "1" + std::string(309, '0');
    const std::string sSmall = "-0." + std::string(400, '0') + "1";
    struct {
        std::string sText;
        double dValue;
    } const aRows[] = {
        {"0.1000000000000000055511151231257827", 0.1},
        {"9007199254740993", 9007199254740992.0},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {sLarge, HUGE_VAL},
        {"-" + sLarge, -HUGE_VAL},
        {sSmall, -0.0},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.sText);
        double dValue = -1.0;
        EXPECT_TRUE(CTypedNumber::Parse(row.sText.c_str(), '.', dValue));
        EXPECT_TRUE(IsSameDouble(row.dValue, dValue)) << dValue;
    }
}

// Every text with one to three decimals from -200 to 200, typed or pasted,
// with a point or a comma, is stored as the double strtod reads from it in
// the C locale: the double nearest to the text, bit for bit.
TEST(TypedNumber, StoresEveryShortDecimalAsTheNearestDouble)
{
    const CNumericLocaleGuard locale("C");
    std::vector<std::string> aMismatches;
    int nTexts = 0;
    int nMismatches = 0;
    for (int nScale : {10, 100, 1000}) {
        const int nDecimals = nScale == 10 ? 1 : nScale == 100 ? 2 : 3;
        for (int n = -200 * nScale; n <= 200 * nScale; ++n) {
            char szPoint[32];
            std::snprintf(szPoint, sizeof szPoint, "%s%d.%0*d", n < 0 ? "-" : "", std::abs(n) / nScale, nDecimals,
                          std::abs(n) % nScale);
            char szComma[32];
            std::memcpy(szComma, szPoint, sizeof szComma);
            *std::strchr(szComma, '.') = ',';
            const double dNearest = std::strtod(szPoint, nullptr);
            for (const char* lpszText : {szPoint, szComma}) {
                ++nTexts;
                const char* lpszPath = "";
                if (IsStoredAs(lpszText, lpszText == szPoint ? '.' : ',', dNearest, lpszPath))
                    continue;
                if (++nMismatches <= 5)
                    aMismatches.push_back(std::string(lpszPath) + " " + lpszText);
            }
        }
    }
    EXPECT_EQ(2 * (4001 + 40001 + 400001), nTexts);
    EXPECT_EQ(0, nMismatches) << "the first: " << testing::PrintToString(aMismatches);
}

// atof would read "12.5" as 12 under a runtime locale with a decimal comma.
TEST(TypedNumber, IgnoresTheRuntimeLocale)
{
    const char* lpszOld = std::setlocale(LC_NUMERIC, nullptr);
    const std::string sOld = lpszOld ? lpszOld : "C";
    for (const char* lpszLocale : {"de_DE.UTF-8", "German_Germany.1252", "de-DE"}) {
        if (std::setlocale(LC_NUMERIC, lpszLocale) != nullptr)
            break;
    }
    EXPECT_DOUBLE_EQ(12.5, CTypedNumber::ValueOf("12.5", '.'));
    EXPECT_DOUBLE_EQ(12.5, CTypedNumber::ValueOf("12,5", ','));
    std::setlocale(LC_NUMERIC, sOld.c_str());
}

TEST(TypedNumber, NormalizesLevelCells)
{
    struct {
        const char* lpszText;
        char cDecimal;
        const char* lpszExpected;
    } const aRows[] = {
        {"12", '.', "12.0"},   {"0", '.', ""},        {"00.0", '.', ""},     {"-5", '.', "-5.0"},
        {"199.9", '.', "199.9"}, {"200", '.', ""},    {".5", '.', "0.5"},    {"7.", '.', "7.0"},
        {"12.34", '.', ""},    {"123456", '.', ""},   {"0,0", ',', ""},      {",0", ',', ""},
        {"12,5", ',', "12,5"}, {"-", '.', ""},        {"", '.', ""},         {"5-", '.', "-5.0"},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszText);
        EXPECT_EQ(CString(row.lpszExpected), CTypedNumber::NormalizeLevel(row.lpszText, row.cDecimal));
    }
}

TEST(TypedNumber, NormalizesCorrectionCells)
{
    struct {
        const char* lpszText;
        char cDecimal;
        const char* lpszExpected;
    } const aRows[] = {
        {"0", '.', "0.0"},   {"0", ',', "0,0"},   {"99.9", '.', "99.9"}, {"100", '.', ""},
        {"-3", '.', "-3.0"}, {"1.25", '.', ""},   {"12345", '.', ""},    {"-0", '.', "0.0"},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszText);
        EXPECT_EQ(CString(row.lpszExpected), CTypedNumber::NormalizeCorrection(row.lpszText, row.cDecimal));
    }
}

TEST(TypedNumber, NormalizesReverberationCells)
{
    struct {
        const char* lpszText;
        int nDecimals;
        char cDecimal;
        const char* lpszExpected;
    } const aRows[] = {
        {"1", 2, '.', "1.00"},    {"1", 3, '.', "1.000"},  {"0", 2, '.', ""},      {"0,0", 2, ',', ""},
        {"59.99", 2, '.', "59.99"}, {"60", 2, '.', ""},    {"1.234", 2, '.', ""},  {".5", 2, '.', "0.50"},
        {"2.", 2, '.', "2.00"},   {"123456", 2, '.', ""},  {"1,5", 2, ',', "1,50"},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszText);
        EXPECT_EQ(CString(row.lpszExpected),
                  CTypedNumber::NormalizeReverberation(row.lpszText, row.cDecimal, row.nDecimals));
    }
}
