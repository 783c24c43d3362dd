// Tests of the byte layout of a toolbar's saved buttons and hosting
// buttons: the string prefixes at the length limits, the order of the
// hosting buttons, and blobs that end early, run on or count more records
// than they hold (each read whole or not at all).

#include "toolkit/frames/CTKBarStateArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CButtonRecord = CTKBarStateArchive::CButtonRecord;
using CHostPosition = CTKBarStateArchive::CHostPosition;

CButtonRecord TextButton(UINT nID, const std::string& text)
{
    CButtonRecord button;
    button.nID = nID;
    button.iImage = 2;
    button.fsStyle = 0x10;
    button.bHasText = TRUE;
    button.text = CString(text.c_str());
    return button;
}

// The fixed fields of one button record before its text.
const size_t kFixedButtonBytes = 4 + 4 + 1 + 4;

}  // namespace

TEST(CTKBarStateArchive, TextLengthPrefixesAtTheByteLimit)
{
    struct Row {
        size_t nLength;
        std::vector<BYTE> prefix;
    };
    const Row rows[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "length " << row.nLength);
        const std::vector<BYTE> blob =
            CTKBarStateArchive::StoreButtons({TextButton(41110, std::string(row.nLength, 'x'))});
        ASSERT_EQ(blob.size(), 4 + kFixedButtonBytes + row.prefix.size() + row.nLength);
        const std::vector<BYTE> prefix(blob.begin() + 4 + kFixedButtonBytes,
                                       blob.begin() + 4 + kFixedButtonBytes + row.prefix.size());
        EXPECT_EQ(prefix, row.prefix);
        std::vector<CButtonRecord> loaded;
        ASSERT_TRUE(CTKBarStateArchive::LoadButtons(blob, loaded));
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(std::string(loaded[0].text), std::string(row.nLength, 'x'));
    }
}

TEST(CTKBarStateArchive, ButtonRecordsRoundTrip)
{
    CButtonRecord imageOnly = TextButton(41111, "Close");
    imageOnly.bHasText = FALSE;
    CButtonRecord separator;
    separator.fsStyle = 0x01;
    separator.iImage = -1;
    const std::vector<CButtonRecord> buttons = {TextButton(41110, "Open"), separator, imageOnly};
    std::vector<CButtonRecord> loaded;
    ASSERT_TRUE(CTKBarStateArchive::LoadButtons(CTKBarStateArchive::StoreButtons(buttons), loaded));
    ASSERT_EQ(loaded.size(), buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "button " << i);
        EXPECT_EQ(loaded[i].nID, buttons[i].nID);
        EXPECT_EQ(loaded[i].iImage, buttons[i].iImage);
        EXPECT_EQ(loaded[i].fsStyle, buttons[i].fsStyle);
        EXPECT_EQ(loaded[i].bHasText, buttons[i].bHasText);
        EXPECT_STREQ(loaded[i].text, buttons[i].text);
    }
}

TEST(CTKBarStateArchive, HostingButtonsAreStoredInIndexOrder)
{
    const std::vector<BYTE> blob = CTKBarStateArchive::StoreHostPositions({{3, 41114}, {7, 41115}});
    const std::vector<BYTE> expected = {2, 0, 0, 0, 3, 0, 0, 0, 0x9A, 0xA0, 0, 0, 7, 0, 0, 0, 0x9B, 0xA0, 0, 0};
    EXPECT_EQ(blob, expected);
    std::vector<CHostPosition> loaded;
    ASSERT_TRUE(CTKBarStateArchive::LoadHostPositions(blob, loaded));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].nIndex, 7);
    EXPECT_EQ(loaded[1].nControlID, 41115u);
}

// A user's profile can hold anything: none of these may give records, and
// the records asked for keep what they held.
TEST(CTKBarStateArchive, BlobsThatAreNotWholeGiveNothing)
{
    const std::vector<BYTE> whole = CTKBarStateArchive::StoreButtons({TextButton(41110, "Open")});
    std::vector<BYTE> runOn = whole;
    runOn.push_back(0);
    std::vector<BYTE> countTooLarge = whole;
    countTooLarge[0] = 2;
    std::vector<BYTE> hugeCount = whole;
    hugeCount[0] = hugeCount[1] = hugeCount[2] = hugeCount[3] = 0xFF;
    // The text's prefix claims a 32-bit length far past the blob's end.
    std::vector<BYTE> hugeText(whole.begin(), whole.begin() + 4 + kFixedButtonBytes);
    hugeText.insert(hugeText.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'O'});
    struct Row {
        const char* pszCase;
        std::vector<BYTE> blob;
    };
    const Row rows[] = {
        {"empty", {}},
        {"count cut", {1, 0}},
        {"record cut", std::vector<BYTE>(whole.begin(), whole.end() - 1)},
        {"bytes left over", runOn},
        {"count past the records", countTooLarge},
        {"count past any blob", hugeCount},
        {"text past the end", hugeText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        std::vector<CButtonRecord> buttons = {TextButton(1, "Kept")};
        EXPECT_FALSE(CTKBarStateArchive::LoadButtons(row.blob, buttons));
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_STREQ(buttons[0].text, "Kept");
        std::vector<CHostPosition> positions = {{5, 1}};
        EXPECT_FALSE(CTKBarStateArchive::LoadHostPositions(row.blob, positions));
        EXPECT_EQ(positions.size(), 1u);
    }
}
