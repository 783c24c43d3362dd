// Number texts of the result pages: missing values, truncation toward
// zero, the page's decimal separator, the -999.0 of an empty field, and
// sums and zeros as the band texts show them.

#include "results/ResultNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ResultNumbers, WritesFieldsAndLeavesMissingOnesEmpty)
{
    const struct {
        double dValue;
        int nDecimals;
        char cDecimal;
        const char* lpszText;
    } aCases[] = {
        {-499.5, 1, '.', ""},      {-500.0, 1, '.', ""},      {-499.4, 1, '.', "-499.4"},
        {12.34, 2, ',', "12,34"},  {45.0, 0, '.', "45"},       {std::numeric_limits<double>::quiet_NaN(), 1, '.', ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.dValue);
        EXPECT_STREQ(c.lpszText, CResultNumbers::FieldText(c.dValue, c.nDecimals, c.cDecimal));
    }
}

TEST(ResultNumbers, ReadsEitherDecimalMarkAndEmptyOrZeroFieldsAsMissing)
{
    const struct {
        const char* lpszText;
        char cDecimal;
        double dValue;
    } aCases[] = {
        {"", '.', -999.0}, {"0", '.', -999.0}, {"0.0", '.', -999.0}, {"abc", '.', -999.0},
        {"12.5", '.', 12.5}, {"12,5", ',', 12.5}, {" 7 ", '.', 7.0}, {"-499.4", '.', -499.4},
        {"72,4", '.', 72.4}, {"73.6", ',', 73.6}, {"1,2.5", '.', -999.0}, {"1.2,5", ',', -999.0},
        {"1,2,5", '.', -999.0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszText);
        EXPECT_DOUBLE_EQ(c.dValue, CResultNumbers::FieldValue(c.lpszText, c.cDecimal));
    }
}

TEST(ResultNumbers, TruncatesRatingsTowardZero)
{
    const struct {
        double dValue;
        bool bTenth;
        char cDecimal;
        const char* lpszText;
    } aCases[] = {
        {52.46, false, '.', "52"}, {52.46, true, '.', "52.5"}, {52.46, true, ',', "52,5"}, {-1.4, false, '.', "-1"},
        {-0.3, false, '.', "0"},   {-5.7, false, '.', "-5"},   {-999.0, false, '.', " "}, {-999.0, true, '.', " "},
        {1e30, false, '.', "1000000000000000019884624838656"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.dValue);
        EXPECT_STREQ(c.lpszText, CResultNumbers::RatingText(c.dValue, c.bTenth, c.cDecimal));
    }
}

// A fixed text rounds as the band texts do (NSpectrum's texts) and never
// shows a negative zero: the noise of a sum, a zero with a sign in the
// double, a small negative value, and a half held just below itself.
TEST(ResultNumbers, FixedTextsShowTheValueAsTheBandTextsDo)
{
    const struct {
        double dValue;
        int nDecimals;
        const char* lpszText;
    } aCases[] = {
        {100.0 - 88.4 + -1.9, 1, "9.7"}, {-0.0, 1, "0.0"},   {-0.04, 1, "0.0"},  {-0.0, 0, "0"},
        {-0.05, 1, "0.0"},               {2.45, 1, "2.5"},   {-1.25, 1, "-1.2"}, {0.125, 2, "0.13"},
        {-999.0, 1, "-999.0"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.dValue);
        EXPECT_STREQ(c.lpszText, CResultNumbers::Fixed(c.dValue, c.nDecimals, '.'));
        if (c.dValue > -499.5) {
            NSpectrum spec;
            spec.InsertSpecLine(20, c.dValue, 1, 1);
            EXPECT_STREQ(spec.GetSpecLineStr(20, c.nDecimals), CResultNumbers::Fixed(c.dValue, c.nDecimals, '.'));
        }
        const double dShown = CResultNumbers::Shown(c.dValue, c.nDecimals);
        EXPECT_FALSE(dShown == 0.0 && std::signbit(dShown)) << "a negative zero";
    }
}

} // namespace
