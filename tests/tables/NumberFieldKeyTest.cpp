// Keys typed into a page's number fields: the key applied at the caret or
// over the selection, digits and one separator (the other decimal mark read
// as the field's own; none in a field of whole numbers), the length, the
// decimals, the largest value, and the first key that replaces a shown
// number.

#include "editing/NumberFieldKey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int kEnd = -1;  // the caret at the end of the text

TEST(NumberFieldKey, PredictsTheTextAndChecksItAgainstTheField)
{
    const struct {
        const char* lpszEdit;
        int nSelStart;  // kEnd: caret at the end
        int nSelEnd;
        UINT nKey;
        int nDecimals;
        char cDecimal;
        bool bFirstKey;
        const char* lpszPredicted;
        bool bAccepted;
    } aCases[] = {
        /*  0 */ {"12", kEnd, kEnd, 'x', 1, '.', false, "12x", false},
        /*  1 */ {"12", kEnd, kEnd, '.', 1, '.', false, "12.", true},
        /*  2 */ {"12.", kEnd, kEnd, '.', 1, '.', false, "12..", false},
        /*  3 */ {"12", kEnd, kEnd, ',', 1, '.', false, "12.", true},
        /*  4 */ {"12", kEnd, kEnd, ',', 1, ',', false, "12,", true},
        /*  5 */ {"12,3", kEnd, kEnd, '4', 1, ',', false, "12,34", false},
        /*  6 */ {"12.3", kEnd, kEnd, '4', 1, '.', false, "12.34", false},
        /*  7 */ {"9999.", kEnd, kEnd, '9', 1, '.', false, "9999.9", true},
        /*  8 */ {"1000", kEnd, kEnd, '0', 1, '.', false, "10000", false},
        /*  9 */ {"1000", 0, 1, '0', 1, '.', false, "0000", true},
        /* 10 */ {"12.3", kEnd, kEnd, 8, 1, '.', false, "12.", true},
        /* 11 */ {"12.34", kEnd, kEnd, '5', 2, '.', false, "12.345", false},
        /* 12 */ {"12.3", kEnd, kEnd, '4', 2, '.', false, "12.34", true},
        /* 13 */ {"9999.9", kEnd, kEnd, '9', 2, '.', false, "9999.99", true},
        /* 14 */ {"1.2345", 0, 1, '6', 1, '.', false, "6.2345", false},
        /* 15 */ {"123456", 0, 1, '7', 2, '.', false, "723456", false},
        /* 16 */ {"1234", 0, 1, '7', 2, '.', false, "7234", true},
        /* 17 */ {"12.5", kEnd, kEnd, '4', 1, '.', true, "4", true},
        /* 18 */ {"12.5", kEnd, kEnd, '.', 1, '.', true, ".", true},
        /* 19 */ {"12.50", kEnd, kEnd, '4', 1, '.', true, "12.504", false},
        /* 20 */ {"12.50", kEnd, kEnd, '4', 2, '.', true, "4", true},
        /* 21 */ {"125", kEnd, kEnd, '4', 1, '.', true, "1254", true},
        /* 22 */ {"", kEnd, kEnd, '-', 1, '.', true, "-", false},
        /* 23 */ {"9999", kEnd, kEnd, '9', 2, '.', false, "99999", false},
        /* 24 */ {"9999.99", kEnd, kEnd, '5', 2, '.', true, "5", true},
        /* 25 */ {"12.5", kEnd, kEnd, '.', 2, '.', true, "12.5.", false},
        /* 26 */ {"9999.9", kEnd, kEnd, '9', 1, '.', true, "9", true},
        /* 27 */ {"125", 1, 1, '.', 1, '.', false, "1.25", false},
        /* 28 */ {"125", 2, 2, ',', 1, '.', false, "12.5", true},
        /* 29 */ {"12.5", 2, 4, '7', 1, '.', false, "127", true},
        /* 30 */ {"45", kEnd, kEnd, '6', 0, '.', false, "456", true},
        /* 31 */ {"45", kEnd, kEnd, '.', 0, '.', false, "45.", false},
        /* 32 */ {"45", kEnd, kEnd, ',', 0, '.', false, "45.", false},
        /* 33 */ {"30", kEnd, kEnd, '4', 0, '.', true, "4", true},
        /* 34 */ {"30.5", kEnd, kEnd, '4', 0, '.', true, "30.54", false},
        /* 35 */ {"123456", kEnd, kEnd, '7', 0, '.', false, "1234567", false},
    };
    for (size_t k = 0; k < std::size(aCases); ++k) {
        const auto& c = aCases[k];
        SCOPED_TRACE(testing::Message() << "row " << k << ": \"" << c.lpszEdit << "\" + '" << static_cast<char>(c.nKey) << "'");
        const int nLength = static_cast<int>(std::strlen(c.lpszEdit));
        const CTypedKey::CEditState edit{c.lpszEdit, c.nSelStart == kEnd ? nLength : c.nSelStart,
                                         c.nSelEnd == kEnd ? nLength : c.nSelEnd};
        const CTypedKey::CPrediction prediction = CNumberFieldKey(c.nDecimals, c.cDecimal).Predict(edit, c.nKey, c.bFirstKey);
        EXPECT_EQ(CString(c.lpszPredicted), prediction.m_sText);
        EXPECT_EQ(c.bAccepted, prediction.m_bAccepted);
    }
}

// A field that takes less than the typed numbers' largest value (a façade
// angle, below 90 degrees) refuses the key that goes past it.
TEST(NumberFieldKey, RefusesAKeyPastTheFieldsLargestValue)
{
    const struct {
        const char* lpszEdit;
        UINT nKey;
        bool bAccepted;
    } aCases[] = {{"8", '9', true}, {"9", '0', false}, {"9", '5', false}, {"", '9', true}, {"89", '0', false}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.lpszEdit << "\" + '" << static_cast<char>(c.nKey) << "'");
        const int nLength = static_cast<int>(std::strlen(c.lpszEdit));
        const CTypedKey::CEditState edit{c.lpszEdit, nLength, nLength};
        EXPECT_EQ(c.bAccepted, CNumberFieldKey(0, '.', 89.0).Predict(edit, c.nKey, false).m_bAccepted);
    }
}

} // namespace
