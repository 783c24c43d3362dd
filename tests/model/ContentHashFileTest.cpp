// Behaviours of CContentHashFile: one number for the same bytes however the
// writes cut them, another for any byte changed, for zero bytes added and
// for words or blocks in another order.

#include "model/ContentHashFile.h"

#include "platform/afx/CArchive.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Twenty-one bytes: two whole words and a part word.
const std::string kHashedContent = std::string("Hall 1\x01\x02\x03\xFF receiving") + '\0';
// Seventy-five bytes: two whole blocks of four words, whose words go each
// into a lane of its own, and a part block of a whole word and a part word.
const std::string kHashedBlocks =
    kHashedContent + std::string("\x10 source room, position 2;\x7F\x80 decay 0.84 s\x00\x00", 42) + "1234567890ab";

unsigned long long HashOfWrites(const std::string& sBytes, size_t nPiece)
{
    CContentHashFile file;
    for (size_t i = 0; i < sBytes.size(); i += nPiece) {
        const std::string sPiece = sBytes.substr(i, nPiece);
        file.Write(sPiece.data(), static_cast<UINT>(sPiece.size()));
    }
    EXPECT_EQ(sBytes.size(), file.GetLength());
    return file.GetHash();
}

TEST(CContentHashFile, GivesOneNumberHoweverTheWritesCutTheBytes)
{
    for (const std::string& sContent : {kHashedContent, kHashedBlocks}) {
        SCOPED_TRACE(sContent.size());
        const unsigned long long nWhole = HashOfWrites(sContent, sContent.size());
        for (size_t nPiece : {1, 3, 7, 8, 9, 16, 31, 32, 33}) {
            SCOPED_TRACE(nPiece);
            EXPECT_EQ(nWhole, HashOfWrites(sContent, nPiece));
        }
        // An archive hands its buffer over when full and the rest at its close.
        CContentHashFile file;
        CArchive ar(&file, CArchive::store, 16);
        ar.Write(sContent.data(), static_cast<UINT>(sContent.size()));
        ar.Close();
        EXPECT_EQ(nWhole, file.GetHash());
    }
}

// Every byte of a whole word, of the part word, and zero bytes at the end,
// which the part word's filling would hide without the length.
TEST(CContentHashFile, TellsAnyByteChangedAndZeroBytesAdded)
{
    for (const std::string& sContent : {kHashedContent, kHashedBlocks}) {
        SCOPED_TRACE(sContent.size());
        const unsigned long long nHash = HashOfWrites(sContent, 1);
        for (size_t i = 0; i < sContent.size(); ++i) {
            SCOPED_TRACE(i);
            std::string sChanged = sContent;
            sChanged[i] = static_cast<char>(sChanged[i] ^ 0x01);
            EXPECT_NE(nHash, HashOfWrites(sChanged, 1));
        }
        EXPECT_NE(nHash, HashOfWrites(sContent + std::string(1, '\0'), 1));
        EXPECT_NE(nHash, HashOfWrites(sContent + std::string(3, '\0'), 1));
    }
    EXPECT_NE(HashOfWrites("", 1), HashOfWrites(std::string(8, '\0'), 1));
    EXPECT_NE(HashOfWrites("", 1), HashOfWrites(std::string(32, '\0'), 1));
}

// The first two words of every block trade places, which trades what two
// lanes take whole, and two blocks trade places: each lane is a number of
// its own words in their order, and the lanes are taken in their order.
TEST(CContentHashFile, TellsWordsAndBlocksInAnotherOrder)
{
    const std::string& sContent = kHashedBlocks;
    const unsigned long long nHash = HashOfWrites(sContent, 1);
    std::string sWordsTraded = sContent;
    for (size_t nBlock = 0; nBlock + 32 <= sContent.size(); nBlock += 32)
        sWordsTraded.replace(nBlock, 16, sContent.substr(nBlock + 8, 8) + sContent.substr(nBlock, 8));
    const std::string sBlocksTraded = sContent.substr(32, 32) + sContent.substr(0, 32) + sContent.substr(64);
    EXPECT_NE(nHash, HashOfWrites(sWordsTraded, 1));
    EXPECT_NE(nHash, HashOfWrites(sBlocksTraded, 1));
}

} // namespace
