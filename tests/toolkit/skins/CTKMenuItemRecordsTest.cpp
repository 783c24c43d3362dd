// Tests of the packed item records menus are filled from: a flat list, a
// popup with its own list, the continuation codes that end a list, the
// bytes left after the list, and buffers cut anywhere, never ending or
// nested too deep (each read whole or not at all).

#include "TKMenuItemRecordBytes.h"
#include "toolkit/frames/CTKMenuItemRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<BYTE> Record(DWORD dwID, const std::string& text, DWORD dwCode)
{
    return TKMenuItemRecordBytes(dwID, text, dwCode);
}

std::vector<BYTE> Join(std::initializer_list<std::vector<BYTE>> parts)
{
    return TKJoinBytes(parts);
}

const DWORD kPopup = CTKMenuItemRecords::kPopupID;

// "Open", a separator, a popup "More" holding "Sub", then "Exit" (last).
std::vector<BYTE> MenuBytes()
{
    return Join({Record(0x100, "Open", 1), Record(0, "", 1), Record(kPopup, "More", 1), Record(0x200, "Sub", 0),
                 Record(0x101, "Exit", 0)});
}

// A sentinel list, to show that a failed read leaves it alone.
std::vector<CTKMenuItemRecord> Sentinel()
{
    CTKMenuItemRecord record;
    record.dwID = 0xDEAD;
    return {record};
}

}  // namespace

TEST(CTKMenuItemRecords, ReadsItemsSeparatorsAndAPopupsOwnList)
{
    const std::vector<BYTE> bytes = Join({MenuBytes(), {0xAB, 0xCD}});
    std::vector<CTKMenuItemRecord> records;
    size_t nUsed = 0;
    ASSERT_TRUE(CTKMenuItemRecords::Read(bytes.data(), bytes.size(), records, nUsed));
    EXPECT_EQ(MenuBytes().size(), nUsed) << "the bytes after the list are not taken";
    ASSERT_EQ(4u, records.size());
    EXPECT_EQ(0x100u, records[0].dwID);
    EXPECT_EQ(CString("Open"), records[0].sText);
    EXPECT_EQ(0u, records[1].dwID);
    EXPECT_EQ(kPopup, records[2].dwID);
    ASSERT_EQ(1u, records[2].items.size());
    EXPECT_EQ(CString("Sub"), records[2].items[0].sText);
    EXPECT_EQ(CString("Exit"), records[3].sText);
}

TEST(CTKMenuItemRecords, CodesEndTheListAndOpenAPopupsList)
{
    struct Row {
        const char* pszCase;
        std::vector<BYTE> bytes;
        size_t nRecords;
        size_t nPopupItems;  // of the first record
    };
    const Row rows[] = {
        {"code 0 ends", Join({Record(1, "A", 0), Record(2, "B", 0)}), 1, 0},
        {"code 2 ends", Join({Record(1, "A", 2), Record(2, "B", 0)}), 1, 0},
        {"code 1 goes on", Join({Record(1, "A", 1), Record(2, "B", 0)}), 2, 0},
        {"popup with code 0 is empty and last", Join({Record(kPopup, "P", 0), Record(2, "B", 0)}), 1, 0},
        {"popup with code 2 has a list and is last", Join({Record(kPopup, "P", 2), Record(2, "B", 0)}), 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        std::vector<CTKMenuItemRecord> records;
        size_t nUsed = 0;
        ASSERT_TRUE(CTKMenuItemRecords::Read(row.bytes.data(), row.bytes.size(), records, nUsed));
        ASSERT_EQ(row.nRecords, records.size());
        EXPECT_EQ(row.nPopupItems, records[0].items.size());
    }
}

TEST(CTKMenuItemRecords, BufferCutShortAnywhereGivesNothing)
{
    const std::vector<BYTE> bytes = MenuBytes();
    for (size_t nSize = 0; nSize < bytes.size(); ++nSize) {
        SCOPED_TRACE(nSize);
        std::vector<CTKMenuItemRecord> records = Sentinel();
        size_t nUsed = 77;
        EXPECT_FALSE(CTKMenuItemRecords::Read(bytes.data(), nSize, records, nUsed));
        ASSERT_EQ(1u, records.size());
        EXPECT_EQ(0xDEADu, records[0].dwID);
        EXPECT_EQ(77u, nUsed);
    }
}

TEST(CTKMenuItemRecords, RefusesAListThatNeverEndsAndPopupsTooDeep)
{
    std::vector<CTKMenuItemRecord> records;
    size_t nUsed = 0;
    const std::vector<BYTE> endless = Join({Record(1, "A", 1), Record(2, "B", 1)});
    EXPECT_FALSE(CTKMenuItemRecords::Read(endless.data(), endless.size(), records, nUsed));
    EXPECT_FALSE(CTKMenuItemRecords::Read(nullptr, 0, records, nUsed));

    // Popups each ending its parent's list (code 2), nested to the allowed
    // depth, read; one more level does not.
    auto closed = [](int nPopups) {
        std::vector<BYTE> bytes;
        for (int i = 0; i < nPopups; ++i)
            bytes = Join({bytes, Record(kPopup, "P", 2)});
        return Join({bytes, Record(1, "Leaf", 0)});
    };
    const std::vector<BYTE> allowed = closed(CTKMenuItemRecords::kMaxDepth);
    EXPECT_TRUE(CTKMenuItemRecords::Read(allowed.data(), allowed.size(), records, nUsed));
    EXPECT_EQ(allowed.size(), nUsed);
    const std::vector<BYTE> tooDeep = closed(CTKMenuItemRecords::kMaxDepth + 1);
    EXPECT_FALSE(CTKMenuItemRecords::Read(tooDeep.data(), tooDeep.size(), records, nUsed));
}
