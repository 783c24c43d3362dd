// Behaviours of CSortedKeys: a key is held once whatever the order it came
// in, and only the keys inserted are held.

#include "app/SortedKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct KeysInsertCase {
    const char* pszName;
    std::vector<int> aInserted;
    std::vector<bool> aNew;  // what each insert returned
    std::vector<int> aHeld;
    std::vector<int> aNotHeld;
};

const KeysInsertCase kKeysInsertCases[] = {
    {"in order", {1, 2, 3}, {true, true, true}, {1, 2, 3}, {0, 4}},
    {"again at the end", {1, 2, 2}, {true, true, false}, {1, 2}, {3}},
    {"before and between", {5, 1, 3, 1, 5, 4, 2}, {true, true, true, false, false, true, true}, {1, 2, 3, 4, 5},
     {0, 6}},
    {"again at the front", {7, 2, 2, 9}, {true, true, false, true}, {2, 7, 9}, {1, 3, 8, 10}},
};

TEST(CSortedKeys, HoldsEachKeyInsertedOnceWhateverItsOrder)
{
    for (const KeysInsertCase& c : kKeysInsertCases) {
        SCOPED_TRACE(c.pszName);
        CSortedKeys<int> keys;
        std::vector<bool> aNew;
        for (int nKey : c.aInserted)
            aNew.push_back(keys.Insert(nKey));
        EXPECT_EQ(c.aNew, aNew);
        for (int nKey : c.aHeld)
            EXPECT_TRUE(keys.Contains(nKey)) << nKey;
        for (int nKey : c.aNotHeld)
            EXPECT_FALSE(keys.Contains(nKey)) << nKey;
    }
}

// Identities come in no order, and a list may name a file twice.
TEST(CSortedKeys, HoldsTheKeysItIsMadeOfInAnyOrder)
{
    CSortedKeys<int> keys(std::vector<int>{5, 1, 5, 3});
    for (int nKey : {1, 3, 5})
        EXPECT_TRUE(keys.Contains(nKey)) << nKey;
    for (int nKey : {0, 2, 4, 6})
        EXPECT_FALSE(keys.Contains(nKey)) << nKey;
    EXPECT_FALSE(keys.Insert(3));
    EXPECT_TRUE(keys.Insert(2));
    EXPECT_TRUE(keys.Contains(2));
}

// Suffixes of four digits sort before those of three: ".1000" < ".999".
TEST(CSortedKeys, HoldsSuffixesOfMoreDigitsListedAfterFewer)
{
    CSortedKeys<std::string> names;
    for (const char* pszSuffix : {".998", ".999", ".1000", ".1001"})
        EXPECT_TRUE(names.Insert(pszSuffix)) << pszSuffix;
    EXPECT_FALSE(names.Insert(".1000"));
    EXPECT_FALSE(names.Insert(".999"));
    EXPECT_TRUE(names.Contains(".1001"));
    EXPECT_FALSE(names.Contains(".100"));
}

}  // namespace
