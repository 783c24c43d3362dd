// Behaviours of CContentHashFile: one number for the same bytes however the
// writes cut them, another for any byte changed and for zero bytes added.

#include "model/ContentHashFile.h"

#include "platform/afx/CArchive.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Twenty-one bytes: two whole words and a part word.
const std::string kHashedContent = std::string("Hall 1\x01\x02\x03\xFF receiving") + '\0';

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
    const std::string& sContent = kHashedContent;
    const unsigned long long nWhole = HashOfWrites(sContent, sContent.size());
    for (size_t nPiece : {1, 3, 7, 8, 9, 16}) {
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

// Every byte of a whole word, of the part word, and zero bytes at the end,
// which the part word's filling would hide without the length.
TEST(CContentHashFile, TellsAnyByteChangedAndZeroBytesAdded)
{
    const std::string& sContent = kHashedContent;
    const unsigned long long nHash = HashOfWrites(sContent, 1);
    for (size_t i = 0; i < sContent.size(); ++i) {
        SCOPED_TRACE(i);
        std::string sChanged = sContent;
        sChanged[i] = static_cast<char>(sChanged[i] ^ 0x01);
        EXPECT_NE(nHash, HashOfWrites(sChanged, 1));
    }
    EXPECT_NE(nHash, HashOfWrites(sContent + std::string(1, '\0'), 1));
    EXPECT_NE(nHash, HashOfWrites(sContent + std::string(3, '\0'), 1));
    EXPECT_NE(HashOfWrites("", 1), HashOfWrites(std::string(8, '\0'), 1));
}

} // namespace
