// Tests of the numeric edit's field rules: what a typed or pasted text
// becomes, where a typed digit goes, and the number read from the field.

#include "toolkit/skins/CTKNumberField.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Replaces just the two separators. Group length and number of fractional digits keep the
// defaults, which the tests below rely on as three and two.
CTKNumberFormat CommaDecimals()
{
    CTKNumberFormat format;
    format.m_cDecimal = ',';
    format.m_cGroup = '.';
    return format;
}

}  // namespace

// Normalize rewrites the text in place and reports the sign and any lost digits through its two
// flags. The sign does not stay in the text: "-42" with one fractional digit becomes "42.0" with
// bMinus set.
TEST(CTKNumberField, NormalizesTextIntoTheFormat)
{
    // A maximum of -1 means no limit. Digits too many are truncated, not rounded ("12.39" gives
    // "12.3"), and on the integer side they fall away from the left ("12345" with three digits
    // gives "345.00"). Leading zeros go before the digits are counted, so "0012" fits into three
    // digits and is not reported as cut. With several separators the last one counts: "1.2.3"
    // gives "12.30". A minus counts in front, not between digits.
    struct Row {
        const char* pszText;
        int nFractionalDigits;
        int nMaxIntegerDigits;
        BOOL bLeadingZero;
        const char* pszField;
        BOOL bMinus;
        BOOL bDigitsCut;
    } rows[] = {
        {"5", 2, -1, TRUE, "5.00", FALSE, FALSE},
        {"", 2, -1, TRUE, "0.00", FALSE, FALSE},
        {"", 2, -1, FALSE, ".00", FALSE, FALSE},
        {"0.5", 2, -1, FALSE, ".50", FALSE, FALSE},
        {"", 0, -1, TRUE, "0", FALSE, FALSE},
        {"7.6", 0, -1, TRUE, "7", FALSE, TRUE},
        {"1234567", 2, -1, TRUE, "1,234,567.00", FALSE, FALSE},
        {"1,2,34567.", 2, -1, TRUE, "1,234,567.00", FALSE, FALSE},
        {"12.34", 1, -1, TRUE, "12.3", FALSE, TRUE},
        {"12.39", 1, -1, TRUE, "12.3", FALSE, TRUE},
        {"12345", 2, 3, TRUE, "345.00", FALSE, TRUE},
        {"0012", 2, 3, TRUE, "12.00", FALSE, FALSE},
        {"-42", 1, -1, TRUE, "42.0", TRUE, FALSE},
        {"4-2", 1, -1, TRUE, "42.0", FALSE, FALSE},
        {"1.2.3", 2, -1, TRUE, "12.30", FALSE, FALSE},
        {"a1b2", 2, -1, TRUE, "12.00", FALSE, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.pszText + "\" with " + std::to_string(row.nFractionalDigits));
        CTKNumberFormat format;
        format.m_nFractionalDigits = row.nFractionalDigits;
        format.m_nMaxIntegerDigits = row.nMaxIntegerDigits;
        format.m_bLeadingZero = row.bLeadingZero;
        CString sField = row.pszText;
        // -1 is neither TRUE nor FALSE, so a flag that Normalize leaves unwritten fails the
        // comparison below.
        BOOL bMinus = -1;
        BOOL bDigitsCut = -1;
        CTKNumberField(format).Normalize(sField, bMinus, bDigitsCut);
        EXPECT_EQ(std::string(sField), row.pszField);
        EXPECT_EQ(bMinus, row.bMinus);
        EXPECT_EQ(bDigitsCut, row.bDigitsCut);
    }
}

TEST(CTKNumberField, GroupsWithTheFormatsOwnSeparators)
{
    CTKNumberFormat format = CommaDecimals();
    // Seven integer digits and three fractional ones exercise both rules at once: the groups are
    // inserted from the right and the final 1 is dropped.
    CString sField = "1234567,891";
    BOOL bMinus = FALSE;
    BOOL bDigitsCut = FALSE;
    CTKNumberField(format).Normalize(sField, bMinus, bDigitsCut);
    EXPECT_EQ(std::string(sField), "1.234.567,89");
    // A group length of 0 turns grouping off. The field object is built anew from the changed
    // format for the second call.
    format.m_nGroupLength = 0;
    sField = "1234567";
    CTKNumberField(format).Normalize(sField, bMinus, bDigitsCut);
    EXPECT_EQ(std::string(sField), "1234567,00");
}

// InsertDigit changes the text in place and returns the new caret, or -1 when the character is
// refused, in which case the text stays as it was.
TEST(CTKNumberField, PlacesATypedCharacterOrRefusesIt)
{
    // nIndex is the caret before typing. The result is not regrouped: "1,234.00" with a 9 at index
    // 2 becomes "1,9234.00", which Normalize has to put right later. A 0 typed over the sole
    // integer digit empties the integer part ("1.34" gives ".34", caret 0), whereas over the 1 of
    // "12.34" it would leave a zero in front of the 2 and is refused.
    struct Row {
        const char* pszField;
        int nIndex;
        char c;
        BOOL bReplace;
        BOOL bInsertMode;
        int nMaxIntegerDigits;
        const char* pszAfter;
        int nCaret;
    } rows[] = {
        {"", 0, '5', FALSE, TRUE, -1, "5", 1},
        {"12.34", 3, '9', FALSE, TRUE, -1, "12.94", 4},      // full fraction: overwrites
        {"12.3", 4, '9', FALSE, TRUE, -1, "12.39", 5},       // room in the fraction
        {"12.34", 5, '9', FALSE, TRUE, -1, "12.34", -1},     // full fraction, nothing to overwrite
        {"0.00", 0, '7', FALSE, TRUE, -1, "7.00", 1},        // a leading "0" is overwritten
        {"0", 1, '7', FALSE, TRUE, -1, "7", 1},              // so is a lone "0"
        {"1,234.00", 2, '9', FALSE, TRUE, -1, "1,9234.00", 3},
        {"345.00", 1, '9', FALSE, TRUE, 3, "395.00", 2},     // integer digits at their maximum
        {"12.34", 0, '9', TRUE, TRUE, -1, "92.34", 1},       // replace
        {"12.34", 2, '9', FALSE, FALSE, -1, "12.94", 4},     // overtype skips the separator
        {".50", 0, '3', FALSE, FALSE, -1, "3.50", 1},        // overtype before a leading separator inserts
        {"12.34", 0, '0', FALSE, TRUE, -1, "12.34", -1},     // a leading "0" is refused
        {"12.34", 0, '0', FALSE, FALSE, -1, "12.34", -1},
        {"0.34", 0, '0', FALSE, FALSE, -1, ".34", 0},
        {"1.34", 0, '0', FALSE, FALSE, -1, ".34", 0},
        {"12.34", 1, '.', FALSE, TRUE, -1, "12.34", 3},      // the caret goes behind the separator
        {"12", 1, '.', FALSE, TRUE, -1, "12.", 3},           // a separator is added at the end
        {"12", 1, 'x', FALSE, TRUE, -1, "12", -1},
        {"12", 1, '+', FALSE, TRUE, -1, "12", -1},
    };
    CTKNumberFormat format;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pszField) + " at " + std::to_string(row.nIndex) + " typing " + row.c);
        // The format is shared by the rows, so the limit is set on each pass; otherwise the 3 of
        // one row would carry over to the next.
        format.m_nMaxIntegerDigits = row.nMaxIntegerDigits;
        CString sField = row.pszField;
        int nCaret = CTKNumberField(format).InsertDigit(sField, row.nIndex, row.c, row.bReplace, row.bInsertMode, TRUE);
        EXPECT_EQ(nCaret, row.nCaret);
        EXPECT_EQ(std::string(sField), row.pszAfter);
    }
}

// "," and "." both stand for the decimal separator when typed; a separator
// of the format's own (";") takes "." only when allowed.
TEST(CTKNumberField, TakesTheOtherDecimalMarkAsTheSeparator)
{
    // The text is "12" with the caret at its end, so an accepted mark gives caret 3. What is
    // written is the format's separator, not the typed character: a comma in a point format gives
    // "12.". Without fractional digits even the format's own separator is refused, because nothing
    // could follow it.
    struct {
        const char* pszName;
        char cDecimal;
        char cGroup;
        int nFractionalDigits;
        char c;
        BOOL bAcceptPoint;
        int nCaret;
        const char* pszAfter;
    } const rows[] = {
        {"point in a comma format", ',', '.', 2, '.', FALSE, 3, "12,"},
        {"comma in a point format", '.', ',', 2, ',', FALSE, 3, "12."},
        {"point allowed with another separator", ';', ',', 2, '.', TRUE, 3, "12;"},
        {"point refused with another separator", ';', ',', 2, '.', FALSE, -1, "12"},
        {"no fractional digits", ',', '.', 0, ',', TRUE, -1, "12"},
        {"no fractional digits, other mark", ',', '.', 0, '.', TRUE, -1, "12"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CTKNumberFormat format;
        format.m_cDecimal = row.cDecimal;
        format.m_cGroup = row.cGroup;
        format.m_nFractionalDigits = row.nFractionalDigits;
        CString sField = "12";
        EXPECT_EQ(CTKNumberField(format).InsertDigit(sField, 2, row.c, FALSE, TRUE, row.bAcceptPoint), row.nCaret);
        EXPECT_EQ(std::string(sField), row.pszAfter);
    }
}

// A text entered whole is a number or refused; the other decimal mark is the
// separator unless it stands as a group separator would.
TEST(CTKNumberField, ReadsATextEnteredWholeAsANumberOrRefusesIt)
{
    // A mark followed by three digits can be a group separator, so "1,234" keeps its comma while
    // "12,5" is read as "12.5". An empty text is accepted, surrounding blanks are removed, and a
    // refused text comes back unchanged. This check is stricter than Normalize, which drops
    // foreign characters and would turn "1e3" into thirteen.
    struct {
        const char* pszText;
        char cDecimal;
        BOOL bNumber;
        const char* pszRead;
    } const rows[] = {
        {"12.5", '.', TRUE, "12.5"},        {"12,5", '.', TRUE, "12.5"},        {"1,234", '.', TRUE, "1,234"},
        {"1,234.5", '.', TRUE, "1,234.5"},   {"1,234,567", '.', TRUE, "1,234,567"}, {" -3.5 ", '.', TRUE, "-3.5"},
        {"72.4", ',', TRUE, "72,4"},         {"1.234", ',', TRUE, "1.234"},     {"1.234,5", ',', TRUE, "1.234,5"},
        {"", '.', TRUE, ""},                 {"abc", '.', FALSE, "abc"},        {"1e3", '.', FALSE, "1e3"},
        {"a1,2b3", '.', FALSE, "a1,2b3"},   {"12.5.1", '.', FALSE, "12.5.1"},  {"-", '.', FALSE, "-"},
        {"5-", '.', FALSE, "5-"},            {"1.5,0", '.', FALSE, "1.5,0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CTKNumberFormat format;
        format.m_cDecimal = row.cDecimal;
        // The group separator is the mark that is not the decimal one, so that both formats meet
        // the same ambiguity between point and comma.
        format.m_cGroup = row.cDecimal == '.' ? ',' : '.';
        CString sText = row.pszText;
        EXPECT_EQ(CTKNumberField(format).ReadEnteredText(sText), row.bNumber);
        EXPECT_EQ(std::string(sText), row.pszRead);
    }
}

// The value is read with the field's own separator; the runtime's locale,
// which may use another one, has no say.
TEST(CTKNumberField, ReadsTheValueWithItsOwnSeparator)
{
    // The rows cover both separator pairs, a missing integer part and an empty field, which reads
    // as 0.
    struct Row {
        char cDecimal;
        char cGroup;
        const char* pszField;
        double dValue;
    } rows[] = {
        {'.', ',', "12.50", 12.5},       {',', '.', "12,50", 12.5},
        {',', '.', "1.234.567,25", 1234567.25}, {'.', ',', "1,234,567.00", 1234567.0},
        {'.', ',', ".50", 0.5},          {'.', ',', "", 0.0},
        {'.', ',', "7", 7.0},
    };
    // The same German locale has different names on different systems. setlocale returns null for
    // a name the system does not know, and that name is skipped, so on a machine without German
    // the loop checks the "C" locale alone.
    const char* pszLocales[] = {"C", "de_DE.UTF-8", "de_DE", "German"};
    for (const char* pszLocale : pszLocales) {
        if (std::setlocale(LC_NUMERIC, pszLocale) == nullptr)
            continue;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(pszLocale) + ": " + row.pszField);
            CTKNumberFormat format;
            format.m_cDecimal = row.cDecimal;
            format.m_cGroup = row.cGroup;
            // A conversion by the runtime, such as atof, would stop at the point under a comma
            // locale and read "12.50" as 12.
            EXPECT_DOUBLE_EQ(CTKNumberField(format).ReadValue(row.pszField), row.dValue);
        }
    }
    // The locale belongs to the whole process, so it is put back to "C", the one a C program
    // starts with, for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
}

// In the integer part the caret is held by the digits to its right, since grouping and cutting
// change what lies to its left. In "12345" at 3 two digits follow, and in "345.00" two integer
// digits follow position 1. In "1,9234.00" at 3 three digits follow, and the result is 2, in front
// of the new comma and not behind it. A caret whose digits were cut ends at the nearest end of the
// text.
TEST(CTKNumberField, KeepsTheCaretBesideTheSameDigitThroughNormalizing)
{
    struct Row {
        const char* pszBefore;
        int nCaret;
        const char* pszAfter;
        int nMapped;
    } rows[] = {
        {"5", 1, "5.00", 1},                 // behind the typed digit
        {".", 1, "0.00", 2},                 // behind the typed separator
        {"05.00", 2, "5.00", 1},             // a leading zero falls away
        {"1,9234.00", 3, "19,234.00", 2},    // regrouped
        {"12345", 3, "345.00", 1},           // integer digits cut from the left
        {"12345", 0, "345.00", 0},
        {"12.345", 6, "12.34", 5},           // fraction truncated
        {"1234", 4, "1,234", 5},             // no separator: the end is the anchor
    };
    CTKNumberFormat format;
    CTKNumberField field(format);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pszBefore) + " at " + std::to_string(row.nCaret));
        EXPECT_EQ(field.MapCaret(row.pszBefore, row.nCaret, row.pszAfter), row.nMapped);
    }
}

// FromFormat exchanges the decimal separator and drops the group separators without inserting new
// ones. It does not pad the fraction either: "12.5" stays "12.5". Grouping and padding are left to
// Normalize.
TEST(CTKNumberField, RewritesAFieldOfOtherSeparatorsInItsOwn)
{
    CTKNumberFormat english;
    CTKNumberFormat german = CommaDecimals();
    EXPECT_EQ(std::string(CTKNumberField(german).FromFormat("1,234.50", english)), "1234,50");
    EXPECT_EQ(std::string(CTKNumberField(english).FromFormat("1.234,50", german)), "1234.50");
    EXPECT_EQ(std::string(CTKNumberField(english).FromFormat("12.5", english)), "12.5");
}

// The separators of "1,234,567.00" are at 1 and 5. The index itself is excluded, so 1 counts none
// and 2 counts one; -1 means the whole text.
TEST(CTKNumberField, CountsGroupSeparatorsOfTheIntegerPart)
{
    CTKNumberFormat format;
    CTKNumberField field(format);
    EXPECT_EQ(field.CountGroupsBefore("1,234,567.00", -1), 2);
    EXPECT_EQ(field.CountGroupsBefore("1,234,567.00", 2), 1);
    EXPECT_EQ(field.CountGroupsBefore("1,234,567.00", 1), 0);
    EXPECT_EQ(field.CountGroupsBefore("1,234,567.00", 11), 2);
}
