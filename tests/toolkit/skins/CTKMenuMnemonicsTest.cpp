// The mnemonic letters of a menu: the letter an item's text marks ("&&" is a
// plain "&"), and where a typed letter goes among items that share it: the
// next holder below the highlighted item, round to the top after the last.

#include "toolkit/frames/CTKMenuMnemonics.h"

#include <gtest/gtest.h>

TEST(CTKMenuMnemonics, TakesTheLetterAfterTheFirstSingleAmpersand)
{
    const struct {
        const char* lpszText;
        char chMnemonic;
    } rows[] = {
        {"&Toolbar", 't'},
        {"Open Tes&t Report", 't'},
        {"E&xtras", 'x'},
        {"Save && &Quit", 'q'},
        {"&&Plain && more", 0},
        {"No letter", 0},
        {"Ends with &", 0},
        {"", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszText);
        EXPECT_EQ(row.chMnemonic, CTKMenuMnemonics::MnemonicOf(row.lpszText));
    }
}

// The View menu: "&Toolbar" at 0, "&Status Bar" at 1, "Open Tes&t Report"
// at 5 (a separator at 3), "St&atus Column" at 14.
TEST(CTKMenuMnemonics, ASharedLetterGoesToTheNextHolderBelowTheHighlight)
{
    CTKMenuMnemonics mnemonics;
    mnemonics.Add("Open Tes&t Report", 5);
    mnemonics.Add("&Toolbar", 0);
    mnemonics.Add("&Status Bar", 1);
    mnemonics.Add("St&atus Column", 14);
    EXPECT_EQ((std::vector<int>{0, 5}), mnemonics.ItemsOf('t'));
    EXPECT_EQ((std::vector<int>{0, 5}), mnemonics.ItemsOf('T'));
    EXPECT_EQ(std::vector<int>{1}, mnemonics.ItemsOf('s'));
    EXPECT_TRUE(mnemonics.ItemsOf('q').empty());

    const struct {
        const char* lpszCase;
        char chKey;
        int nHighlighted;
        int nNext;
    } rows[] = {
        {"nothing highlighted", 't', -1, 0},
        {"from the first holder", 't', 0, 5},
        {"between the holders", 'T', 3, 5},
        {"round from the last holder", 't', 5, 0},
        {"below the last holder", 't', 9, 0},
        {"a letter of one item", 's', 5, 1},
        {"a letter of none", 'q', 0, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        EXPECT_EQ(row.nNext, mnemonics.NextItem(row.chKey, row.nHighlighted));
    }
    mnemonics.Clear();
    EXPECT_TRUE(mnemonics.ItemsOf('t').empty());
}
