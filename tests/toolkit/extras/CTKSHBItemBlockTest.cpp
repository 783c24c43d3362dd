// Tests of the dragged item's data block: a written block reads back, and a
// block that is not one of ours (any program may offer the format) is
// refused whole, without reading past its end; the info tip's text stays
// inside its buffer.

#include "CTKSHBItemBlock.h"
#include "TKInfoTipText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Writes and reads the data block of a dragged item and feeds the reader damaged blocks built by
// hand. A block holds the text with its zero, the item data, the icon count, for each icon a 0,
// its list kind, its length and its bytes, and last the length and bytes of the extra data. The
// sample item serves both as the source of a good block and as the earlier content that a refused
// read must leave alone. The last two tests check info tip texts against the size of their
// buffers.
CTKSHBItemBlock SHBSampleBlock()
{
    CTKSHBItemBlock block;
    block.m_sText = "Report";
    block.m_dwData = 0x12345678;
    block.m_icons.push_back({0, {1, 2, 3}});
    block.m_icons.push_back({1, {4, 5}});
    block.m_extra = {9, 8, 7, 6};
    return block;
}

// Lays out each value with its low byte first, whatever the byte order of the machine: 0x12345678
// becomes 78 56 34 12.
std::vector<BYTE> Words(std::initializer_list<DWORD> words)
{
    std::vector<BYTE> bytes;
    for (DWORD dw : words) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>(dw >> (8 * i)));
    }
    return bytes;
}

// The + 1 takes the terminating zero along. The rest is given as bytes, so a row can also end in
// the middle of a DWORD.
std::vector<BYTE> TextAnd(const char* lpszText, std::vector<BYTE> rest)
{
    std::vector<BYTE> bytes(lpszText, lpszText + std::strlen(lpszText) + 1);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

}  // namespace

TEST(GroupListItemBlock, WritesTheDocumentedLayoutAndReadsItBack)
{
    const std::vector<BYTE> bytes = SHBSampleBlock().Write();
    // The expected bytes stop at the first icon's length, 3; what follows is checked by reading
    // the block back.
    const std::vector<BYTE> expected =
        TextAnd("Report", Words({0x12345678, 2, 0, 0, 3}));
    // std::equal takes its length from the expected bytes, so a shorter block must stop the test
    // before it.
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));

    CTKSHBItemBlock read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_STREQ("Report", read.m_sText);
    EXPECT_EQ(0x12345678u, read.m_dwData);
    ASSERT_EQ(2u, read.m_icons.size());
    EXPECT_EQ(1, read.m_icons[1].nKind);
    EXPECT_EQ(std::vector<BYTE>({4, 5}), read.m_icons[1].bytes);
    EXPECT_EQ(std::vector<BYTE>({9, 8, 7, 6}), read.m_extra);
}

// A global memory block may be larger than the data written into it.
TEST(GroupListItemBlock, ReadsABlockWithSpareBytesAfterIt)
{
    std::vector<BYTE> bytes = TextAnd("", Words({7, 0, 0}));
    // The spare bytes are not zero, so taking them for a count or a length would show.
    bytes.resize(bytes.size() + 16, 0xcc);
    CTKSHBItemBlock read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_STREQ("", read.m_sText);
    EXPECT_TRUE(read.m_icons.empty());
}

TEST(GroupListItemBlock, RefusesABlockThatIsNotOneOfOurs)
{
    struct Row {
        const char* lpszCase;
        std::vector<BYTE> bytes;
    };
    const std::vector<BYTE> good = SHBSampleBlock().Write();
    // The rows follow the order of the layout, each failing at a later field. The two huge icon
    // lengths catch a check that adds the length to the position in 32 bits and wraps around. In
    // the extra data row 5 bytes are announced and one DWORD, 4 bytes, follows.
    const Row rows[] = {
        {"empty", {}},
        {"text without its zero", {'a', 'b', 'c'}},
        {"no item data", TextAnd("a", {1, 2})},
        {"three icons", TextAnd("a", Words({0, 3, 0, 0, 0}))},
        {"an icon of an unknown list kind", TextAnd("a", Words({0, 1, 0, 2, 0, 0}))},
        {"an icon not starting with 0", TextAnd("a", Words({0, 1, 5, 0, 0, 0}))},
        {"an icon longer than the block", TextAnd("a", Words({0, 1, 0, 0, 0x7fffffff, 0}))},
        {"an icon length of 0xFFFFFFFF", TextAnd("a", Words({0, 1, 0, 0, 0xffffffff, 0}))},
        {"no extra length", TextAnd("a", Words({0, 0}))},
        {"extra data longer than the block", TextAnd("a", Words({0, 0, 5, 1}))},
        {"cut one byte short", std::vector<BYTE>(good.begin(), good.end() - 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // The target is filled beforehand, so a read that stores fields before it has checked the
        // whole block is noticed.
        CTKSHBItemBlock read = SHBSampleBlock();
        EXPECT_FALSE(read.Read(row.bytes.data(), row.bytes.size()));
        EXPECT_STREQ("Report", read.m_sText);  // unchanged
        EXPECT_EQ(2u, read.m_icons.size());
    }
}

TEST(GroupListInfoTip, TheBufferTextEndsInsideTheBuffer)
{
    char szBuffer[80];
    std::memset(szBuffer, 'x', sizeof(szBuffer));
    // The buffer has no zero at all, so the length must come from its size.
    EXPECT_EQ(80, TKInfoTipBufferText(szBuffer, sizeof(szBuffer)).GetLength());
    std::strcpy(szBuffer, "Tip");
    EXPECT_STREQ("Tip", TKInfoTipBufferText(szBuffer, sizeof(szBuffer)));
}

TEST(GroupListInfoTip, CopiesAreCutToLeaveRoomForTheTerminator)
{
    struct Row {
        int nLength;
        int nExpected;
    };
    // 79 characters and the zero just fill the 80 bytes; from 80 characters on the text is cut to
    // 79.
    const Row rows[] = {{78, 78}, {79, 79}, {80, 79}, {200, 79}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nLength);
        // One byte more than the size passed on; it must keep its 0xcc.
        char szTarget[81];
        std::memset(szTarget, 0xcc, sizeof(szTarget));
        TKCopyInfoTipText(CString('a', row.nLength), szTarget, 80);
        EXPECT_EQ(static_cast<size_t>(row.nExpected), std::strlen(szTarget));
        EXPECT_EQ(static_cast<char>(0xcc), szTarget[80]);
    }
}
