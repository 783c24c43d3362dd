// Tests of a masked edit's text without its window: what each position type
// takes and stores, filling the input from a text, deleting, inserting and
// overtyping around the literals, and the caret's input positions.

#include "CTKMaskParser.h"
#include "CTKMaskedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives a masked text through fills, edits and caret queries, and compares the displayed string
// and the returned positions with hand-worked results. A mask string goes through the parser into
// a list of positions; the text takes that list first and the input second, because the input is
// laid out over the positions. The edit tests reuse one text from step to step, so each expected
// string depends on the calls before it. A failed parse is reported without stopping, since a
// gtest ASSERT cannot be used in a function that returns a value.
CTKMaskedText MaskedTextOf(const char* pszMask, const char* pszInput = "")
{
    CTKMaskParser parser;
    EXPECT_TRUE(parser.Parse(pszMask)) << pszMask;
    CTKMaskedText text;
    text.SetMask(parser.GetPositions());
    text.SetInputData(pszInput, 0, TRUE);
    return text;
}

std::string Shown(const CTKMaskedText& text)
{
    return std::string(text.GetDisplayText());
}

struct PositionTypeRow {
    uint32_t nType;
    char c;
    bool bAccepted;
    char cStored;
};

// The high characters follow Windows-1252, where the distance between the cases varies: E9 to C9
// is 0x20, 9A to 8A is 0x10 and FF to 9F is 0x60, so subtracting a fixed 0x20 would fail here. F7
// is the division sign and no letter. For a refused row cStored is not compared.
const PositionTypeRow kPositionTypeRows[] = {
    {CMaskData::kDigit, '7', true, '7'},
    {CMaskData::kDigit, 'a', false, 'a'},
    {CMaskData::kLetterOrDigit, '7', true, '7'},
    {CMaskData::kLetterOrDigit, 'Q', true, 'Q'},
    {CMaskData::kLetterOrDigit, '-', false, '-'},
    {CMaskData::kLetter, 'q', true, 'q'},
    {CMaskData::kLetter, '\xE9', true, '\xE9'},
    {CMaskData::kLetter, '7', false, '7'},
    {CMaskData::kUpperLetter, 'q', true, 'Q'},
    {CMaskData::kUpperLetter, '\xE9', true, '\xC9'},
    {CMaskData::kUpperLetter, '\x9A', true, '\x8A'},
    {CMaskData::kUpperLetter, '\xFF', true, '\x9F'},
    {CMaskData::kUpperLetter, '\xF7', false, '\xF7'},
    {CMaskData::kLowerLetter, 'Q', true, 'q'},
    {CMaskData::kLowerLetter, '\xC9', true, '\xE9'},
    {CMaskData::kPrintable, ' ', true, ' '},
    {CMaskData::kPrintable, '~', true, '~'},
    {CMaskData::kPrintable, '\x7F', false, '\x7F'},
    {CMaskData::kPrintable, '\xE9', false, '\xE9'},
    {CMaskData::kLiteral, 'x', false, 'x'},
    {3, '7', false, '7'},
};

}  // namespace

TEST(CTKMaskedText, EachPositionTypeTakesItsCharactersAndStoresThemInItsCase)
{
    for (const PositionTypeRow& row : kPositionTypeRows) {
        // The character is printed as a number because several rows hold unprintable or non-ASCII
        // values.
        SCOPED_TRACE(testing::Message() << "type " << row.nType << " char " << static_cast<int>(row.c));
        const CMaskData position(row.nType, 0);
        EXPECT_EQ(position.IsInputPosition() != FALSE, row.nType >= 4 && row.nType <= 9);
        EXPECT_EQ(position.Accepts(row.c) != FALSE, row.bAccepted);
        if (row.bAccepted) {
            EXPECT_EQ(position.Stored(row.c), row.cStored);
        }
    }
    const CMaskData fresh;
    EXPECT_EQ(fresh.m_nType, 11u);
    EXPECT_EQ(fresh.m_chValue, '\0');
}

TEST(CTKMaskedText, FillingSkipsRefusedCharactersAndPromptsWhatIsLeft)
{
    CTKMaskedText text = MaskedTextOf("##-##");
    EXPECT_TRUE(text.IsInputEmpty());
    // The letters are skipped without using up a position: 1 and 2 fill the first pair, 3 lands
    // behind the literal, and the last position shows the prompt.
    EXPECT_FALSE(text.SetInputData("1a2b3", 0, FALSE));
    EXPECT_EQ(Shown(text), "12-3_");
    EXPECT_FALSE(text.IsInputEmpty());

    // The stream runs out while the last position skips refused characters.
    EXPECT_FALSE(text.SetInputData("123x", 0, FALSE));
    EXPECT_EQ(Shown(text), "12-3_");

    // The input data leaves out the literal that the displayed text has between 2 and 3.
    EXPECT_TRUE(text.SetInputData("1234", 0, FALSE));
    EXPECT_EQ(std::string(text.GetInputData()), "1234");

    // The first nStart input characters stay; prompts of the text count
    // only when kept.
    EXPECT_TRUE(text.SetInputData("_9", 1, FALSE));
    EXPECT_EQ(Shown(text), "19-__");
    // The kept prompt uses up position 1 and leaves it empty, which pushes the 9 behind the
    // literal to position 3.
    EXPECT_TRUE(text.SetInputData("_9", 1, TRUE));
    EXPECT_EQ(Shown(text), "1_-9_");

    // A new prompt shows at once in the empty positions, without filling the text again.
    text.SetPromptChar('.');
    EXPECT_EQ(Shown(text), "1.-9.");
}

TEST(CTKMaskedText, DeletingTakesOnlyInputCharactersAndClosesTheGap)
{
    CTKMaskedText text = MaskedTextOf("##-##", "1234");
    // The end is exclusive: the range 2 to 3 holds only the literal, so nothing is deleted and the
    // 3 behind it stays.
    EXPECT_EQ(text.DeleteRange(2, 3), 0);
    EXPECT_EQ(Shown(text), "12-34");
    // Positions 1 and 3 lose their characters, the literal at 2 is not counted, and the 4 moves
    // from position 4 to 1.
    EXPECT_EQ(text.DeleteRange(1, 4), 2);
    EXPECT_EQ(Shown(text), "14-__");

    // A character that does not fit where the gap moves it is dropped.
    CTKMaskedText mixed = MaskedTextOf("#?#", "1a2");
    // The letter cannot move to the digit position 0 and is dropped, so the 2 takes that place.
    // The result still counts only the one character inside the range.
    EXPECT_EQ(mixed.DeleteRange(0, 1), 1);
    EXPECT_EQ(Shown(mixed), "2__");
}

TEST(CTKMaskedText, InsertingGoesToTheNextInputPositionOrChangesNothing)
{
    CTKMaskedText text = MaskedTextOf("##-##", "123");
    // Position 2 is the literal, so the 9 goes to 3, which is returned, and the 3 there moves on
    // to 4.
    EXPECT_EQ(text.InsertAt(2, '9'), 3);
    EXPECT_EQ(Shown(text), "12-93");
    // The input is full now: each character moves one input position on, over the literal, and the
    // last one, the 3, falls off the end.
    EXPECT_EQ(text.InsertAt(0, '8'), 0);
    EXPECT_EQ(Shown(text), "81-29");
    EXPECT_EQ(text.InsertAt(0, 'x'), -1);
    EXPECT_EQ(text.InsertAt(5, '1'), -1);
    EXPECT_EQ(Shown(text), "81-29");

    // A shifted character that its new position refuses undoes the insert.
    CTKMaskedText mixed = MaskedTextOf("#?", "1a");
    // The 1 would have to move to the letter position, which refuses it.
    EXPECT_EQ(mixed.InsertAt(0, '2'), -1);
    EXPECT_EQ(Shown(mixed), "1a");
}

TEST(CTKMaskedText, OvertypingTakesOneAcceptedCharacterOnAnInputPosition)
{
    CTKMaskedText text = MaskedTextOf("#->", "1A");
    EXPECT_EQ(text.SetAt(2, 'b'), 2);
    // The prompt character is accepted even on a digit position and empties it.
    EXPECT_EQ(text.SetAt(0, '_'), 0);
    EXPECT_EQ(Shown(text), "_-B");
    // The refusals in turn: a literal, a letter on a digit position, and a position on either side
    // of the mask. Each gives -1 and leaves the text alone.
    EXPECT_EQ(text.SetAt(1, '5'), -1);
    EXPECT_EQ(text.SetAt(0, 'b'), -1);
    EXPECT_EQ(text.SetAt(-1, '5'), -1);
    EXPECT_EQ(text.SetAt(3, '5'), -1);
    EXPECT_EQ(Shown(text), "_-B");
}

TEST(CTKMaskedText, CaretPositionsStepOverLiterals)
{
    // Positions: 0 "(", 1 and 2 input, 3 ")", 4 "-", 5 input.
    CTKMaskedText text = MaskedTextOf("\\(##\\)-#", "12");
    // Going back from a literal gives the place just behind the input position before it: from 4
    // the answer is 3, behind position 2. From 0 no input position lies before, so the answer is
    // the first one, 1. Position 6, behind the last, comes back unchanged.
    const struct {
        int nFrom;
        int nNext;
        int nPrev;
        int nEmpty;
    } rows[] = {
        {-3, 1, 1, 5}, {0, 1, 1, 5}, {1, 1, 1, 5}, {3, 5, 3, 5}, {4, 5, 3, 5}, {5, 5, 5, 5}, {6, 6, 6, 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nFrom);
        EXPECT_EQ(text.NextInputPosition(row.nFrom), row.nNext);
        EXPECT_EQ(text.PrevInputPosition(row.nFrom), row.nPrev);
        EXPECT_EQ(text.NextEmptyPosition(row.nFrom), row.nEmpty);
    }
    EXPECT_FALSE(text.IsInputPosition(-1));
    EXPECT_FALSE(text.IsInputPosition(0));
    EXPECT_TRUE(text.IsInputPosition(2));
    EXPECT_FALSE(text.IsInputPosition(6));
    // Without a mask even -1 counts as an input position.
    EXPECT_TRUE(CTKMaskedText().IsInputPosition(-1));
}

TEST(CTKMaskedText, LiteralsAreTakenOutOnlyWhereTheyStand)
{
    const CTKMaskedText text = MaskedTextOf("\\(##\\)-#");
    // Text and mask are compared index by index. In "(1)-23" the bracket at 0 matches and goes,
    // but the missing digit moves ")" to the input position 2 and "-" to the place of ")", so both
    // stay. Characters past the end of the mask stay too, as the 4 in "(12)-34".
    const struct {
        const char* pszText;
        const char* pszLeft;
    } rows[] = {
        {"(12)-3", "123"}, {"12)-3", "12)-3"}, {"(1)-23", "1)-23"}, {"(12)-34", "1234"}, {"(12", "12"}, {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(std::string(text.WithoutLiterals(row.pszText)), row.pszLeft);
    }
}
