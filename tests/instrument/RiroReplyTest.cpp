// CRiroReply: the fields of the analyser's replies, read within the reply.
#include "instrument/RiroReply.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cmath>

// Feeds CRiroReply's static functions fixed strings, so these tests need neither a port nor an
// analyser. The early tests cut a field out by character positions and read it as a number within
// a range; the later ones read whole replies, which are built from such fields. Table rows go into
// a SCOPED_TRACE, so a failure names the input it came from. Several tests preset an output to a
// value the input cannot give, to show that a refused text leaves it alone. The tests share no
// state and can run in any order.
TEST(CRiroReply, FieldsPastTheEndOfAShortReplyAreEmpty)
{
    // Both positions count from 0 and are inclusive: in "1,120,-26.40" characters 2 to 4 are "120"
    // and 6 to 11 are "-26.40". A last position past the end is cut back, so "1,120,-26" still
    // gives "-26". A first position past the end or below 0, or a last before the first, gives an
    // empty field.
    const struct {
        LPCTSTR lpszReply;
        int nFirst, nLast;
        LPCTSTR lpszField;
    } kCases[] = {
        {"1,120,-26.40", 2, 4, "120"},
        {"1,120,-26.40", 6, 11, "-26.40"},
        {"1,120,-26", 6, 11, "-26"},
        {"1,120", 6, 11, ""},
        {"", 0, 0, ""},
        {"abc", 2, 1, ""},
        {"abc", -1, 1, ""},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(::testing::Message() << row.lpszReply << " " << row.nFirst << ".." << row.nLast);
        EXPECT_STREQ(row.lpszField, CRiroReply::Field(row.lpszReply, row.nFirst, row.nLast));
    }
}

TEST(CRiroReply, NumbersAreAnOptionalSignDigitsAndOnePointPaddedWithBlanks)
{
    // Each text read as an integer is read as a decimal too; a point leaves only the decimal.
    // Blanks may stand around the number but not inside it, and a carriage return is no blank.
    // Leading zeros do not mean octal: "080" is 80. The 0.0 of refused rows is a filler that is
    // not compared.
    const struct {
        LPCTSTR lpszText;
        bool bInteger;  // read as a whole number
        bool bDecimal;  // read as a decimal number
        double dValue;
    } kCases[] = {
        {"120", true, true, 120.0},
        {" -26.40", false, true, -26.4},
        {"+5", true, true, 5.0},
        {"  40.5 ", false, true, 40.5},
        {"-99.0", false, true, -99.0},
        {".5", false, true, 0.5},
        {"080", true, true, 80.0},
        {"45.2x", false, false, 0.0},
        {" 9?.7", false, false, 0.0},
        {"", false, false, 0.0},
        {"   ", false, false, 0.0},
        {"x1", false, false, 0.0},
        {"-", false, false, 0.0},
        {".", false, false, 0.0},
        {"+-5", false, false, 0.0},
        {"1.2.3", false, false, 0.0},
        {"4 5", false, false, 0.0},
        {"5e1", false, false, 0.0},
        {"inf", false, false, 0.0},
        {"nan", false, false, 0.0},
        {"0x10", false, false, 0.0},
        {"12\r", false, false, 0.0},
        {"99999999999999999999", false, false, 0.0},  // beyond any range
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.lpszText);
        // No text in the table stands for -7, so an output left alone cannot be mistaken for a
        // parsed 0.
        int nValue = -7;
        double dValue = -7.0;
        EXPECT_EQ(row.bInteger, CRiroReply::ParseInteger(row.lpszText, -1000, 1000, nValue));
        EXPECT_EQ(row.bDecimal, CRiroReply::ParseNumber(row.lpszText, -1000.0, 1000.0, dValue));
        // The two outputs are judged separately: " -26.40" leaves nValue at -7 while dValue
        // becomes -26.4. The cast loses nothing, as integer rows hold whole values.
        EXPECT_EQ(row.bInteger ? static_cast<int>(row.dValue) : -7, nValue);
        EXPECT_DOUBLE_EQ(row.bDecimal ? row.dValue : -7.0, dValue);
    }
}

TEST(CRiroReply, NumbersOutsideTheirFieldsRangeAreRefused)
{
    int nValue = 0;
    double dValue = 0.0;
    EXPECT_TRUE(CRiroReply::ParseInteger("2", 1, 2, nValue));
    EXPECT_FALSE(CRiroReply::ParseInteger("3", 1, 2, nValue));
    EXPECT_FALSE(CRiroReply::ParseInteger("0", 1, 2, nValue));
    EXPECT_FALSE(CRiroReply::ParseInteger("-2147483648", -99, 99, nValue));
    // Still the 2 of the first call: both limits belong to the range, and the three refusals wrote
    // nothing, not even for the smallest 32-bit integer.
    EXPECT_EQ(2, nValue);
    EXPECT_TRUE(CRiroReply::ParseNumber("-100.0", -100.0, 100.0, dValue));
    EXPECT_FALSE(CRiroReply::ParseNumber("-100.1", -100.0, 100.0, dValue));
    EXPECT_FALSE(CRiroReply::ParseNumber("100.01", -100.0, 100.0, dValue));
    EXPECT_DOUBLE_EQ(-100.0, dValue);
}

TEST(CRiroReply, AStatusHasNoDigitsAndAValueReplyHasOne)
{
    // The two forms are not opposites: "xyz" and "?;x" have no digit and yet are no status, so a
    // caller has to allow for a reply that is neither. An empty reply counts as a status.
    const struct {
        LPCTSTR lpszReply;
        bool bStatus, bNumbers;
    } kCases[] = {
        {"S@", true, false},      {"@", true, false},       {"S", true, false},
        {"S@\r", true, false},    {"", true, false},        {"R", true, false},
        {"1,120,-26.40,2,080,    -26.40", false, true},     {"0", false, true},
        {"1,1", false, true},     {"xyz", false, false},    {"?;x", false, false},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.lpszReply);
        EXPECT_EQ(row.bStatus, CRiroReply::IsStatusForm(row.lpszReply));
        EXPECT_EQ(row.bNumbers, CRiroReply::IsNumbersForm(row.lpszReply));
    }
}

TEST(CRiroReply, StatesRefuseAReadAndAStartEachByTheirOwnRule)
{
    // The numbers are string ids of the refusal's message, and 0 means nothing stands in the way.
    // A read is the stricter of the two: pause, waiting and unknown states such as "x#" refuse it
    // but let a start go on. Running and an empty status refuse both.
    const struct {
        LPCTSTR lpszStatus;
        UINT nRead, nStart;
    } kCases[] = {
        {"S", 0, 0},
        {"I", 0, 0},
        {"R", IDS_RIRO_STATUS_RUNNING, IDS_RIRO_STATUS_RUNNING},
        {"P", IDS_RIRO_STATUS_PAUSE, 0},
        {"W", IDS_RIRO_STATUS_WAITING, 0},
        {"", IDS_RIRO_READ_NOT_CONNECTED, IDS_RIRO_START_NOT_CONNECTED},
        {"S\r", IDS_RIRO_READ_NOT_CONNECTED, 0},
        {"x#", IDS_RIRO_READ_NOT_CONNECTED, 0},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.lpszStatus);
        EXPECT_EQ(row.nRead, CRiroReply::ReadRefusal(row.lpszStatus));
        EXPECT_EQ(row.nStart, CRiroReply::StartRefusal(row.lpszStatus));
    }
}

TEST(CRiroReply, StandByIsAReplyEndingWithTheAtSign)
{
    // The last character alone decides, whatever comes before it. A carriage return left at the
    // end hides the sign, so "S@\r" is refused.
    EXPECT_TRUE(CRiroReply::IsStandBy("S@"));
    EXPECT_TRUE(CRiroReply::IsStandBy("@"));
    EXPECT_TRUE(CRiroReply::IsStandBy("whatever@"));
    EXPECT_FALSE(CRiroReply::IsStandBy("S"));
    EXPECT_FALSE(CRiroReply::IsStandBy("S@\r"));
    EXPECT_FALSE(CRiroReply::IsStandBy(""));
}

TEST(CRiroReply, FunctionAndModeComeFromCharactersZeroAndTwo)
{
    // The reply has to be three characters long, with a comma in the middle. The start needs only
    // the mode, so it takes "3,1", while the read refuses any function but 1 and 2.
    const struct {
        LPCTSTR lpszReply;
        bool bParsed;      // by the read
        bool bSourceMode;  // by the start
        int nFunction, nMode;
    } kCases[] = {
        {"1,1", true, true, 1, 1}, {"2,2", true, true, 2, 2}, {"1,2", true, true, 1, 2},
        {"3,1", false, true, 3, 1},  // a function the read does not know; the set-up sets it
        {"0,1", false, true, 0, 1},
        {"1,", false, false, 0, 0},  // too short for the mode
        {"", false, false, 0, 0},
        {"?;x", false, false, 0, 0},
        {"1;1", false, false, 0, 0},
        {"1,0", false, false, 0, 0},  // no source mode 0
        {"1,3", false, false, 0, 0},
        {"1,12", false, false, 0, 0},
        {"1,1x", false, false, 0, 0},
        {"x,1", false, false, 0, 0},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.lpszReply);
        CRiroReply::CFunctionMode result;
        int nMode = -7;
        EXPECT_EQ(row.bParsed, CRiroReply::ParseFunctionMode(row.lpszReply, result));
        EXPECT_EQ(row.bSourceMode, CRiroReply::ParseSourceMode(row.lpszReply, nMode));
        // Checked for each row, since a reply the read refuses can still give the start its mode:
        // "3,1" sets nMode to 1, "1,3" leaves it at -7.
        EXPECT_EQ(row.bSourceMode ? row.nMode : -7, nMode);
        if (row.bParsed) {
            EXPECT_EQ(row.nFunction, result.nFunction);
            EXPECT_EQ(row.nMode, result.nMode);
        }
    }
}

TEST(CRiroReply, AChannelIsOnUnlessItsReplyStartsWithZero)
{
    // Fields sit at fixed places: the full scale fills characters 2 to 4, so 80 dB has to come as
    // "080", and the sensitivity starts at 6 and ends at the next comma, as in "1,120,-5.20,x". A
    // channel that is off needs no further fields, and any it has are ignored: "0,120,-26.40"
    // gives zeros.
    const struct {
        LPCTSTR lpszReply;
        bool bParsed, bOn;
        int nFullScale;
        double dSensitivity;
    } kCases[] = {
        {"1,120,-26.40", true, true, 120, -26.4},
        {"2,080,-30.10,extra", true, true, 80, -30.1},
        {"0", true, false, 0, 0.0},
        {"0,120,-26.40", true, false, 0, 0.0},
        {"1,120,", false, true, 0, 0.0},  // no sensitivity
        {"", false, false, 0, 0.0},
        {"1,120,-5.20,x", true, true, 120, -5.2},
        {"1,120,-2?.40", false, true, 0, 0.0},
        {"1,12x,-26.40", false, true, 0, 0.0},
        {"1,80,-26.40", false, true, 0, 0.0},   // shifted fields
        {"1,120,-260.4", false, true, 0, 0.0},  // beyond any sensitivity
        {"?,120,-26.40", false, true, 0, 0.0},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.lpszReply);
        CRiroReply::CChannelInput input;
        // An ASSERT leaves the whole test, so rows after a mismatch here are not tried. The bOn of
        // refused rows is not compared.
        ASSERT_EQ(row.bParsed, CRiroReply::ParseChannelInput(row.lpszReply, input));
        if (!row.bParsed)
            continue;
        EXPECT_EQ(row.bOn, input.bOn);
        EXPECT_EQ(row.nFullScale, input.nFullScale);
        EXPECT_DOUBLE_EQ(row.dSensitivity, input.dSensitivity);
    }
}

TEST(CRiroReply, TheBandRangeIsReadFromTheFrequenciesOrStartsAtTenHertz)
{
    // Bands follow ten times the logarithm of the frequency: 50 Hz is 17, 5 kHz is 37. The third
    // field decides where the range starts: with 20, 37 - 20 = 17 is at least 10 and the reply's
    // own 50 Hz stands; with 28, 37 - 28 = 9 falls below 10, so the range starts at band 10 and 10
    // Hz.
    const struct {
        LPCTSTR lpszReply;
        bool bParsed;
        int nLower, nUpper, nLowerFrequency;
    } kCases[] = {
        {"5.00e+01,5.00e+03,20", true, 17, 37, 50},
        {"1.00e+02,1.00e+04,20", true, 20, 40, 100},
        {"5.00e+01,5.00e+03,28", true, 10, 37, 10},  // upper band less than 10 above n
        {"5.00e+01,5.00e+03,30", true, 10, 37, 10},
        {"2.00e+01,2.00e+04,0", true, 13, 43, 20},
        {"", false, 0, 0, 0},
        {"garbage", false, 0, 0, 0},
        {"5.00e+01,0.00e+00,0", false, 0, 0, 0},      // no upper frequency
        {"5.00e+01,5.00e+03", false, 0, 0, 0},        // no third field
        {"0.00e+00,5.00e+03,0", false, 0, 0, 0},      // no lower frequency
        {"5.00e+01,5.00e+05,0", false, 0, 0, 0},      // above 20 kHz
        {"5.00e+03,5.00e+01,-20", false, 0, 0, 0},    // running downwards
        {"5.00e+01,5.00e+03,2?", false, 0, 0, 0},     // garbled fields
        {"5.00e+01,5.0?e+03,20", false, 0, 0, 0},
        {"5.00e+01,5.00e+0x,20", false, 0, 0, 0},
        {"5.?0e+01,5.00e+03,28", false, 0, 0, 0},     // unused, but garbled all the same
        {"5.00e+01,5.00e+03,20\r", false, 0, 0, 0},
        {"5.00e+01,5.00e+99,20", false, 0, 0, 0},     // infinite in single precision
        {"9.99e+99,5.00e+03,20", false, 0, 0, 0},
        {"5.00e+01,5.00e+03,-2147483648", false, 0, 0, 0},  // a band count beyond any
        {"5.00e+01,5.00e+03,2147483647", false, 0, 0, 0},
        {"5.00e+01,5.00e-03,0", false, 0, 0, 0},      // 5 mHz: the exponent's sign counts
        {"50.0e+00,5.00e+03,20", true, 17, 37, 50},
        {"5.00e+1,5.00e+03,20", false, 0, 0, 0},      // the upper frequency starts at character 9
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.lpszReply);
        CRiroReply::CBandRange range;
        ASSERT_EQ(row.bParsed, CRiroReply::ParseBandRange(row.lpszReply, range));
        if (!row.bParsed)
            continue;
        EXPECT_EQ(row.nLower, range.nLowerBand);
        EXPECT_EQ(row.nUpper, range.nUpperBand);
        EXPECT_EQ(row.nLowerFrequency, range.nLowerFrequency);
    }
}

TEST(CRiroReply, SensitivitiesNeedTheSecondField)
{
    CRiroReply::CSensitivities result;
    ASSERT_TRUE(CRiroReply::ParseSensitivities("1,120,-26.40,2,080,    -30.10", result));
    EXPECT_DOUBLE_EQ(-26.4, result.dChannel1);
    EXPECT_DOUBLE_EQ(-30.1, result.dChannel2);
    // One bad field refuses the pair, whichever channel it belongs to. The fourth reply has a
    // letter O where a zero belongs.
    const LPCTSTR kRefused[] = {
        "1,120,-26.40,2,080,    ", "", "1,120,-2?.40,2,080,    -30.10", "1,120,-26.40,2,080,    -3O.10",
        "1,120,,2,080,    -30.10", "1,120,-26.40,2,080,    -30.10x",
    };
    for (LPCTSTR lpszReply : kRefused) {
        SCOPED_TRACE(lpszReply);
        CRiroReply::CSensitivities untouched;
        // In the first refused reply channel 1 is readable, and yet it has to stay at 7.0: nothing
        // is written until both values are known.
        untouched.dChannel1 = untouched.dChannel2 = 7.0;
        EXPECT_FALSE(CRiroReply::ParseSensitivities(lpszReply, untouched));
        EXPECT_DOUBLE_EQ(7.0, untouched.dChannel1);
        EXPECT_DOUBLE_EQ(7.0, untouched.dChannel2);
    }
}

TEST(CRiroReply, OnlyAFiniteFrequencyOfOneHertzAndAboveHasABand)
{
    // 10 * log10(50) = 16.99 gives band 17, and 10 * log10(20000) = 43.01 gives 43.
    EXPECT_EQ(0, CRiroReply::FrequencyToBand(1.0));
    EXPECT_EQ(17, CRiroReply::FrequencyToBand(50.0));
    EXPECT_EQ(43, CRiroReply::FrequencyToBand(20000.0));
    // 0.99 Hz would round to band 0, which is the valid band of 1 Hz, so the limit has to be
    // checked before rounding. NaN compares false with everything, so a plain "below 1" check
    // would let it through.
    const double kNone[] = {0.0, 0.99, -50.0, HUGE_VAL, -HUGE_VAL, std::nan("")};
    for (double dFrequency : kNone) {
        SCOPED_TRACE(dFrequency);
        EXPECT_EQ(CRiroReply::kNoBand, CRiroReply::FrequencyToBand(dFrequency));
    }
}
