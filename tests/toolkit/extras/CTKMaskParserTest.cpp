// Tests of the masked edit's mask syntax: which characters make which
// positions, groups, back references, counts and character codes, and every
// error with the offset at which it is found.

#include "CTKMaskParser.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An input position as its type's digit, a literal as "=" and itself.
std::string DescribeMask(const std::vector<CMaskData>& positions)
{
    std::string sText;
    for (const CMaskData& position : positions) {
        if (position.IsInputPosition()) {
            // One digit is enough as long as the type values stay below 10; the rows below expect
            // 4 to 9.
            sText += static_cast<char>('0' + position.m_nType);
        } else {
            sText += '=';
            sText += position.m_chValue;
        }
    }
    return sText;
}

// The expected text is in DescribeMask's notation, so "4=-" means a type 4 position followed by a
// literal hyphen.
struct MaskSyntaxRow {
    const char* pszMask;
    const char* pszPositions;
};

// In the row with back references, the outer group gives 46 and the inner one 6. Groups count by
// their opening bracket, so reference 2 adds 6 and reference 1 adds 46, making 46646. A count of 0
// drops its element, and a pair such as (2,4) yields the larger number of positions.
const MaskSyntaxRow kMaskSyntaxRows[] = {
    {"", ""},
    {"#%?><*", "456789"},
    {"\\(##\\) #-x", "=(44=)= 4=-=x"},
    {"\\#\\\\", "=#=\\"},
    {"/65//9/", "=A=\t"},
    {"#(3)", "444"},
    {"#(2,4)-", "4444=-"},
    {"[#-](2)", "4=-4=-"},
    {"[#[?]]\\2\\1", "46646"},
    {"[>]#(0)<", "78"},
    {"a,b", "=a=,=b"},
};

// The position is a zero-based offset into the mask and equals its length when the text ends too
// early.
struct MaskErrorRow {
    const char* pszMask;
    UINT nErrorID;
    int nErrorPos;
};

// Counts are judged once their closing parenthesis is read. In the last row 999 passes, but 999 *
// 999 = 998001 positions do not, so the error stands at 14, just behind the second count, and the
// third is never reached. Codes 0 and 256 are both refused at their closing slash.
const MaskErrorRow kMaskErrorRows[] = {
    {"(2)#", IDS_TK_MASK_NOTHING_BEFORE, 0},
    {"[(2)]", IDS_TK_MASK_NOTHING_BEFORE, 1},
    {"#)", IDS_TK_MASK_UNEXPECTED_SPECIAL, 1},
    {"#]", IDS_TK_MASK_UNEXPECTED_SPECIAL, 1},
    {"#(2)(3)", IDS_TK_MASK_SEQUENCE_NOT_ALLOWED, 4},
    {"[]", IDS_TK_MASK_SEQUENCE_NOT_ALLOWED, 1},
    {"#\\", IDS_TK_MASK_NOTHING_AFTER, 2},
    {"#(", IDS_TK_MASK_END_REACHED, 2},
    {"#(2,", IDS_TK_MASK_END_REACHED, 4},
    {"#(2a)", IDS_TK_MASK_ONLY_DIGIT, 3},
    {"/", IDS_TK_MASK_ASCII_END, 1},
    {"//", IDS_TK_MASK_NO_ASCII_VALUE, 1},
    {"/x/", IDS_TK_MASK_NO_ASCII_VALUE, 1},
    {"/0/", IDS_TK_MASK_INVALID_ASCII, 2},
    {"/256/", IDS_TK_MASK_INVALID_ASCII, 4},
    {"/65", IDS_TK_MASK_NO_ASCII_SLASH, 3},
    {"/65x/", IDS_TK_MASK_NO_ASCII_SLASH, 3},
    {"#()", IDS_TK_MASK_NO_COUNT, 2},
    {"#(2,)", IDS_TK_MASK_NO_COUNT, 4},
    {"#(1,2,3)", IDS_TK_MASK_TOO_MANY_COMMAS, 5},
    {"#(12", IDS_TK_MASK_NO_CLOSING, 4},
    {"[##", IDS_TK_MASK_UNEXPECTED_END, 3},
    {"#(3,3)", IDS_TK_MASK_COUNTS_ORDER, 5},
    {"#(4,2)", IDS_TK_MASK_COUNTS_ORDER, 5},
    {"\\1", IDS_TK_MASK_NO_BACK_REFERENCE, 1},
    {"[#\\1]", IDS_TK_MASK_NO_BACK_REFERENCE, 3},
    {"[#]\\0", IDS_TK_MASK_NO_BACK_REFERENCE, 4},
    {"#(4097)", IDS_TK_MASK_UNKNOWN_ERROR, 7},
    {"[[#(999)](999)](999)", IDS_TK_MASK_UNKNOWN_ERROR, 14},
};

}  // namespace

TEST(CTKMaskParser, ReadsEachSyntaxIntoItsPositions)
{
    for (const MaskSyntaxRow& row : kMaskSyntaxRows) {
        SCOPED_TRACE(row.pszMask);
        // A new parser for each row keeps one row's result out of the next.
        CTKMaskParser parser;
        ASSERT_TRUE(parser.Parse(row.pszMask)) << parser.GetErrorID() << " at " << parser.GetErrorPos();
        EXPECT_EQ(DescribeMask(parser.GetPositions()), row.pszPositions);
        EXPECT_EQ(parser.GetErrorID(), 0u);
    }
}

TEST(CTKMaskParser, ReportsEachErrorWhereItIsFound)
{
    for (const MaskErrorRow& row : kMaskErrorRows) {
        SCOPED_TRACE(row.pszMask);
        CTKMaskParser parser;
        // Parsing a good mask first fills the positions, so the empty list at the end proves that
        // a failed parse discards them.
        ASSERT_TRUE(parser.Parse("#-#"));
        EXPECT_FALSE(parser.Parse(row.pszMask));
        EXPECT_EQ(parser.GetErrorID(), row.nErrorID);
        EXPECT_EQ(parser.GetErrorPos(), row.nErrorPos);
        EXPECT_TRUE(parser.GetPositions().empty());
    }
}

TEST(CTKMaskParser, ExplainsAnErrorInTheProgramsOwnWords)
{
    // One parser serves all three calls, so the text must follow the latest parse and become empty
    // after a success.
    CTKMaskParser parser;
    EXPECT_FALSE(parser.Parse("(2)"));
    EXPECT_STREQ(parser.GetErrorText(), "Must preceed character before.");
    EXPECT_FALSE(parser.Parse("#(2,1)"));
    EXPECT_STREQ(parser.GetErrorText(), "Second value must be greater first one.");
    EXPECT_TRUE(parser.Parse("#"));
    EXPECT_STREQ(parser.GetErrorText(), "");
}
