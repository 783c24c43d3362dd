// Behaviours of the key checks of number cells: each key is applied to the
// edit's text as the edit applies it (over the selection, at the caret), the
// decimal mark the table does not use is read as its own while the number
// has none, and the cell's rule judges the predicted text. One table covers
// every check of the tables: levels, level corrections, reverberation
// times, the multiplot's reverberation form and the channel corrections.

#include "tables/CorrectionText.h"
#include "editing/TypedKey.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

enum class Check { kLevel, kLevelCorrection, kReverberation, kLossFactor, kReverberationForm, kChannelCorrection };

CTypedKey::CPrediction PredictionOf(Check check, const CTypedKey::CEditState& edit, UINT nKey, char cDecimal)
{
    switch (check) {
    case Check::kLevel:
        return CTypedKey::LevelKey(edit, nKey, false, cDecimal);
    case Check::kLevelCorrection:
        return CTypedKey::LevelKey(edit, nKey, true, cDecimal);
    case Check::kReverberation:
        return CTypedKey::ReverberationKey(edit, nKey, 2, cDecimal);
    case Check::kLossFactor:
        return CTypedKey::ReverberationKey(edit, nKey, 3, cDecimal);
    case Check::kReverberationForm:
        return CTypedKey::ReverberationFormKey(edit, nKey, 2, cDecimal);
    case Check::kChannelCorrection:
        return CCorrectionText::KeyPrediction(edit, nKey, cDecimal);
    }
    return {};
}

constexpr UINT kBack = CTypedKey::kBackspace;
constexpr UINT kDel = CTypedKey::kDelete;
constexpr int kEnd = -1;  // the caret at the end of the text

struct KeyRow {
    const char* lpszCase;
    Check check;
    const char* lpszText;
    int nSelStart;  // kEnd: caret at the end
    int nSelEnd;
    UINT nKey;
    char cDecimal;
    const char* lpszPredicted;
    bool bAccepted;
};

std::ostream& operator<<(std::ostream& os, const KeyRow& row)
{
    return os << row.lpszCase << ": \"" << row.lpszText << "\" [" << row.nSelStart << "," << row.nSelEnd << ") + '"
              << static_cast<char>(row.nKey) << "'";
}

CTypedKey::CEditState EditOf(const KeyRow& row)
{
    const int nLength = static_cast<int>(strlen(row.lpszText));
    return {row.lpszText, row.nSelStart == kEnd ? nLength : row.nSelStart, row.nSelEnd == kEnd ? nLength : row.nSelEnd};
}

} // namespace

TEST(TypedKey, PredictsTheTextAndChecksItForEveryCellKind)
{
    using C = Check;
    const KeyRow aRows[] = {
        // levels, up to 199.9 dB with one decimal
        {"digit", C::kLevel, "12", kEnd, kEnd, '3', '.', "123", true},
        {"digit at the caret", C::kLevel, "12", 1, 1, '5', '.', "152", true},
        {"third digit of 200", C::kLevel, "20", kEnd, kEnd, '0', '.', "200", false},
        {"199.9", C::kLevel, "199.", kEnd, kEnd, '9', '.', "199.9", true},
        {"200 over the selected old text", C::kLevel, "45.0", 0, 4, '2', '.', "2", true},
        {"second decimal", C::kLevel, "12.3", kEnd, kEnd, '4', '.', "12.34", false},
        {"second separator", C::kLevel, "12.", kEnd, kEnd, '.', '.', "12..", false},
        {"comma in a point table", C::kLevel, "72", kEnd, kEnd, ',', '.', "72.", true},
        {"point in a comma table", C::kLevel, "73", kEnd, kEnd, '.', ',', "73,", true},
        {"comma after the point", C::kLevel, "72.", kEnd, kEnd, ',', '.', "72.,", false},
        {"comma over the selected point", C::kLevel, "72.4", 2, 3, ',', '.', "72.4", true},
        {"comma separator", C::kLevel, "12", kEnd, kEnd, ',', ',', "12,", true},
        {"letter", C::kLevel, "1", kEnd, kEnd, 'e', '.', "1e", false},
        {"twelfth digit", C::kLevel, "12345", kEnd, kEnd, '6', '.', "123456", false},
        {"minus", C::kLevel, "12", kEnd, kEnd, '-', '.', "12-", true},
        {"second minus", C::kLevel, "-12", kEnd, kEnd, '-', '.', "-12-", false},
        {"backspace", C::kLevel, "12.3", kEnd, kEnd, kBack, '.', "12.", true},
        {"backspace at the caret", C::kLevel, "12.3", 1, 1, kBack, '.', "2.3", true},
        {"backspace over the selection", C::kLevel, "12.3", 1, 3, kBack, '.', "13", true},
        {"delete at the caret", C::kLevel, "12.3", 2, 2, kDel, '.', "123", true},
        {"delete over the selection", C::kLevel, "12.3", 0, 2, kDel, '.', ".3", true},
        {"delete at the end", C::kLevel, "12.3", kEnd, kEnd, kDel, '.', "12.3", true},
        {"too long", C::kLevel, "-199.9", kEnd, kEnd, '1', '.', "-199.91", false},
        // corrections of the level tables, up to 99.9 dB
        {"correction 99.9", C::kLevelCorrection, "99.", kEnd, kEnd, '9', '.', "99.9", true},
        {"correction 100", C::kLevelCorrection, "10", kEnd, kEnd, '0', '.', "100", false},
        {"negative correction", C::kLevelCorrection, "-9", kEnd, kEnd, '9', '.', "-99", true},
        // reverberation times, below 60 s
        {"6 then 5", C::kReverberation, "6", kEnd, kEnd, '5', '.', "65", false},
        {"59.99", C::kReverberation, "59.9", kEnd, kEnd, '9', '.', "59.99", true},
        {"third decimal", C::kReverberation, "1.23", kEnd, kEnd, '4', '.', "1.234", false},
        {"third decimal, loss factor", C::kLossFactor, "1.23", kEnd, kEnd, '4', '.', "1.234", true},
        {"minus", C::kReverberation, "1", kEnd, kEnd, '-', '.', "1-", false},
        {"separator", C::kReverberation, "1", kEnd, kEnd, '.', '.', "1.", true},
        {"comma as the point", C::kReverberation, "1", kEnd, kEnd, ',', '.', "1.", true},
        {"first key replaces the selected text", C::kReverberation, "65.00", 0, 5, '5', '.', "5", true},
        {"backspace", C::kReverberation, "1.2", kEnd, kEnd, kBack, '.', "1.", true},
        // the multiplot's reverberation cells keep the form whatever the value
        {"75 in the form", C::kReverberationForm, "7", kEnd, kEnd, '5', '.', "75", true},
        {"third decimal in the form", C::kReverberationForm, "7.55", kEnd, kEnd, '5', '.', "7.555", false},
        {"point in a comma multiplot", C::kReverberationForm, "1", kEnd, kEnd, '.', ',', "1,", true},
        // channel corrections
        {"overtype a selected part", C::kChannelCorrection, "12.5", 1, 4, '3', '.', "13", true},
        {"overtype the decimal", C::kChannelCorrection, "12.5", 3, 4, '7', '.', "12.7", true},
        {"minus in front", C::kChannelCorrection, "", kEnd, kEnd, '-', '.', "-", true},
        {"second minus", C::kChannelCorrection, "-", kEnd, kEnd, '-', '.', "--", false},
        {"minus behind a digit", C::kChannelCorrection, "5", kEnd, kEnd, '-', '.', "5-", false},
        {"minus before the digits", C::kChannelCorrection, "5", 0, 0, '-', '.', "-5", true},
        {"9", C::kChannelCorrection, "9", kEnd, kEnd, '9', '.', "99", true},
        {"100", C::kChannelCorrection, "99", kEnd, kEnd, '9', '.', "999", false},
        {"100 over the selection", C::kChannelCorrection, "99", 0, 1, '9', '.', "99", true},
        {"negative 100", C::kChannelCorrection, "-99", kEnd, kEnd, '9', '.', "-999", false},
        {"second decimal", C::kChannelCorrection, "5.5", kEnd, kEnd, '1', '.', "5.51", false},
        {"separator", C::kChannelCorrection, "5", kEnd, kEnd, '.', '.', "5.", true},
        {"second separator", C::kChannelCorrection, "5.", kEnd, kEnd, '.', '.', "5..", false},
        {"sixth character", C::kChannelCorrection, "-12.5", kEnd, kEnd, '1', '.', "-12.51", false},
        {"letter", C::kChannelCorrection, "", kEnd, kEnd, 'a', '.', "a", false},
        {"comma as the point", C::kChannelCorrection, "5", kEnd, kEnd, ',', '.', "5.", true},
        {"comma in a comma grid", C::kChannelCorrection, "5", kEnd, kEnd, ',', ',', "5,", true},
        {"backspace", C::kChannelCorrection, "12.5", kEnd, kEnd, kBack, '.', "12.", true},
        {"delete", C::kChannelCorrection, "12.5", 0, 0, kDel, '.', "2.5", true},
        {"delete, reverberation", C::kReverberation, "1.25", 1, 1, kDel, '.', "125", true},
    };
    for (const KeyRow& row : aRows) {
        SCOPED_TRACE(testing::Message() << row);
        const CTypedKey::CPrediction prediction = PredictionOf(row.check, EditOf(row), row.nKey, row.cDecimal);
        EXPECT_EQ(CString(row.lpszPredicted), prediction.m_sText);
        EXPECT_EQ(row.bAccepted, prediction.m_bAccepted);
    }
}

// The key the edit gets is the table's own decimal mark when the other one
// was typed into a number without one; every other key goes on as typed.
TEST(TypedKey, HandsTheEditTheTablesDecimalMark)
{
    struct {
        const char* lpszText;
        UINT nKey;
        char cDecimal;
        UINT nKeyGiven;
    } const aRows[] = {
        {"72", ',', '.', '.'}, {"73", '.', ',', ','}, {"72.", ',', '.', ','},
        {"7", '4', '.', '4'},  {"7", ';', '.', ';'},  {"7", ',', ';', ','},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(testing::Message() << row.lpszText << " + " << static_cast<char>(row.nKey));
        const int nEnd = static_cast<int>(strlen(row.lpszText));
        EXPECT_EQ(row.nKeyGiven, CTypedKey::Predict({row.lpszText, nEnd, nEnd}, row.nKey, row.cDecimal).m_nKey);
    }
}

// A title cell takes every key as typed: a comma stays a comma.
TEST(TypedKey, LeavesTextCellsAsTyped)
{
    const CTypedKey::CPrediction prediction = CTypedKey::AnyKey({"Room 1", 6, 6}, ',');
    EXPECT_EQ(static_cast<UINT>(','), prediction.m_nKey);
    EXPECT_EQ(CString("Room 1,"), prediction.m_sText);
    EXPECT_TRUE(prediction.m_bAccepted);
}

// A text that reaches a level cell otherwise than by typing (a paste, an
// undo, the edit's own menu) is taken only where typing it key by key would
// have been: "9abc" and "999" never were, "72,4" becomes the table's 72.4.
TEST(TypedKey, RetypesAWholeTextUnderTheCellsRule)
{
    const CTypedKey::KeyRule level = [](const CTypedKey::CEditState& edit, UINT nKey) {
        return CTypedKey::LevelKey(edit, nKey, false, '.');
    };
    struct {
        const char* lpszText;
        bool bTaken;
        const char* lpszRetyped;
    } const aRows[] = {
        {"47.5", true, "47.5"}, {"72,4", true, "72.4"}, {"", true, ""},       {"-5", true, "-5"},
        {"9abc", false, ""},    {"999", false, ""},     {"1.2.3", false, ""}, {"12.34", false, ""},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszText);
        CString sRetyped;
        EXPECT_EQ(row.bTaken, CTypedKey::Retype(row.lpszText, level, sRetyped));
        if (row.bTaken) {
            EXPECT_EQ(CString(row.lpszRetyped), sRetyped);
        }
    }
}
