// Behaviours of CWorkspaceFile: the bytes of a workspace file, the schemas
// it reads and refuses, damaged files, and saving beside the old file.

#include "app/WorkspaceFile.h"
#include "platform/afx/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace {

// The class record of the application object with a schema.
Bytes ClassRecord(BYTE nSchema)
{
    // The bytes are the new-class tag 0xFFFF, the schema as a little-endian word, the name's
    // length as a word, then the name without a terminator. The 12 must match the length of
    // "CVestolarApp", or the reader would take the wrong bytes as the name.
    return Bytes{0xFF, 0xFF, nSchema, 0x00, 12, 0x00} + "CVestolarApp";
}

// Two suffixes ".001" and ".012".
const Bytes kTwoSuffixes = Bytes{0x02, 0x00, 4} + ".001" + Bytes{4} + ".012";

// Calls Serialize alone, not Load, so an identity missing from the bytes stays empty here instead
// of being made from them. Archive exceptions pass through to the caller, which the refusal tests
// rely on.
CWorkspaceFile LoadFileBytes(const Bytes& bytes)
{
    CWorkspaceFile workspace;
    LoadBytes(bytes, [&](CArchive& ar) { workspace.Serialize(ar); });
    return workspace;
}

// 32 hex digits, the length that the byte 32 after the "VWID" mark announces in the tests below.
const char kIdentity[] = "0123456789abcdef0123456789abcdef";

TEST(CWorkspaceFile, WritesSuffixesClassRecordTitleActiveProjectAndIdentity)
{
    CWorkspaceFile workspace;
    workspace.m_saProjectSuffixes.Add(".001");
    workspace.m_saProjectSuffixes.Add(".012");
    workspace.m_sWorkspaceTitle = "Plant.vsp";
    workspace.m_nActiveProject = 12;
    workspace.m_sIdentity = kIdentity;

    const Bytes bytes = StoreBytes([&](CArchive& ar) { workspace.Serialize(ar); });

    // The list starts with its count as a word, here 2, and each string carries its length in one
    // byte, such as 9 for "Plant.vsp". The active project takes four bytes, low byte first, so 12
    // becomes 12, 0, 0, 0.
    const Bytes expected =
        kTwoSuffixes + ClassRecord(2) + Bytes{9} + "Plant.vsp" + Bytes{12, 0, 0, 0} + "VWID" + Bytes{32} + kIdentity;
    EXPECT_EQ(expected, bytes);
    EXPECT_EQ(CString(kIdentity), LoadFileBytes(bytes).m_sIdentity);
}

TEST(CWorkspaceFile, WritesAnEmptyWorkspaceWithoutActiveProject)
{
    CWorkspaceFile workspace;
    workspace.m_sWorkspaceTitle = "Untitled";

    const Bytes bytes = StoreBytes([&](CArchive& ar) { workspace.Serialize(ar); });

    // The active project was left unset and is stored as -1, four bytes of 0xFF. An empty identity
    // still gets its mark, followed by the length 0.
    const Bytes expected =
        Bytes{0x00, 0x00} + ClassRecord(2) + Bytes{8} + "Untitled" + Bytes{0xFF, 0xFF, 0xFF, 0xFF} + "VWID" + Bytes{0};
    EXPECT_EQ(expected, bytes);
}

// Files of earlier versions end after the active project, or after the
// title: they have no identity.
TEST(CWorkspaceFile, ReadsBothSchemas)
{
    const CWorkspaceFile second = LoadFileBytes(kTwoSuffixes + ClassRecord(2) + Bytes{2} + "ws" + Bytes{5, 0, 0, 0});
    ASSERT_EQ(2, second.m_saProjectSuffixes.GetSize());
    EXPECT_EQ(CString(".012"), second.m_saProjectSuffixes[1]);
    EXPECT_EQ(CString("ws"), second.m_sWorkspaceTitle);
    EXPECT_EQ(5, second.m_nActiveProject);
    EXPECT_EQ(CString(), second.m_sIdentity);

    // Schema 1 ends at the title, so no active project is stored and the field must read as -1,
    // not 0.
    const CWorkspaceFile first = LoadFileBytes(kTwoSuffixes + ClassRecord(1) + Bytes{2} + "ws");
    EXPECT_EQ(2, first.m_saProjectSuffixes.GetSize());
    EXPECT_EQ(CString("ws"), first.m_sWorkspaceTitle);
    EXPECT_EQ(-1, first.m_nActiveProject);
    EXPECT_EQ(CString(), first.m_sIdentity);
}

TEST(CWorkspaceFile, RefusesOtherSchemasAndOtherClasses)
{
    struct Row {
        const char* lpszCase;
        Bytes bytes;
        int nCause;
        // For these refusals m_strFileName carries the class name found in the record, not a path.
        const char* lpszNamed;
    };
    // The zero bytes after each record stand for the rest of a file: for schema 3 an empty title
    // and a four-byte project number. The refusal therefore comes from the record and not from
    // running out of bytes.
    const Row rows[] = {
        {"schema 0", kTwoSuffixes + ClassRecord(0) + Bytes{0}, CArchiveException::badIndex, "CVestolarApp"},
        {"schema 3", kTwoSuffixes + ClassRecord(3) + Bytes{0, 0, 0, 0, 0}, CArchiveException::badSchema,
         "CVestolarApp"},
        {"unknown class", kTwoSuffixes + Bytes{0xFF, 0xFF, 2, 0, 6, 0} + "CWhat?" + Bytes{0},
         CArchiveException::badClass, "CWhat?"},
        {"project document", kTwoSuffixes + Bytes{0xFF, 0xFF, 9, 0, 12, 0} + "CVestolarDoc" + Bytes{0},
         CArchiveException::badClass, "CVestolarDoc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        try {
            LoadFileBytes(row.bytes);
            ADD_FAILURE() << "read without error";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(row.nCause, e.m_cause);
            EXPECT_EQ(CString(row.lpszNamed), e.m_strFileName);
        }
    }
}

TEST(CWorkspaceFile, ReportsADamagedSuffixListAsAnInvalidFileOfThatName)
{
    CTestFilePath path(".vsp");
    // The count promises three suffixes but only one follows. The expected cause is badIndex,
    // although the bytes also run out, and Load puts the path into the exception.
    WriteFileBytes(path.Get(), Bytes{0x03, 0x00, 4} + ".001");
    try {
        CWorkspaceFile::Load(path.Get());
        ADD_FAILURE() << "read without error";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::badIndex, e.m_cause);
        EXPECT_EQ(CString(path.Get()), e.m_strFileName);
    }
}

TEST(CWorkspaceFile, ReportsAFileThatEndsAfterTheSuffixesAsItsEnd)
{
    // The title announces 9 characters and only 3 follow.
    EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause([] { LoadFileBytes(kTwoSuffixes + ClassRecord(2) + Bytes{9} + "Pla"); }));
    // Only two of the active project's four bytes are there.
    EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause([] { LoadFileBytes(kTwoSuffixes + ClassRecord(2) + Bytes{2} + "ws" + Bytes{1, 0}); }));
}

// The identity only tells files apart: a file whose identity is damaged
// reads whole, its list, title and active project as written, and has none.
TEST(CWorkspaceFile, ReadsADamagedIdentityAsNone)
{
    const Bytes kBeforeIdentity = kTwoSuffixes + ClassRecord(2) + Bytes{2} + "ws" + Bytes{5, 0, 0, 0};
    struct Row {
        const char* lpszCase;
        Bytes identity;
    };
    // The rows break the identity at successive points: in its mark, its length and its
    // characters. In "long length cut short" 0xFF announces a two-byte length of which one byte
    // exists. "another length" is complete and all digits, but 8 long instead of 32.
    const Row rows[] = {
        {"mark cut short", Bytes{} + "VW"},
        {"another mark", Bytes{} + "VXID" + Bytes{32} + kIdentity},
        {"mark alone", Bytes{} + "VWID"},
        {"identity cut short", Bytes{} + "VWID" + Bytes{32} + "0123"},
        {"long length cut short", Bytes{} + "VWID" + Bytes{0xFF, 0x20}},
        {"length beyond the file", Bytes{} + "VWID" + Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F} + "0123"},
        {"not hex digits", Bytes{} + "VWID" + Bytes{32} + "0123456789abcdef0123456789abcdeg"},
        {"another length", Bytes{} + "VWID" + Bytes{8} + "01234567"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CWorkspaceFile read;
        try {
            read = LoadFileBytes(kBeforeIdentity + row.identity);
        } catch (const CArchiveException& e) {
            ADD_FAILURE() << "refused, cause " << e.m_cause;
            // Goes on to the next row, since the fatal size check below would fail on the empty
            // workspace and end the whole test.
            continue;
        }
        ASSERT_EQ(2, read.m_saProjectSuffixes.GetSize());
        EXPECT_EQ(CString(".012"), read.m_saProjectSuffixes[1]);
        EXPECT_EQ(CString("ws"), read.m_sWorkspaceTitle);
        EXPECT_EQ(5, read.m_nActiveProject);
        EXPECT_EQ(CString(), read.m_sIdentity);
    }
}

// A file that holds no identity is known by its bytes: every program that
// reads the same file gives it the same identity, and a file saved again
// by an earlier version, with other bytes, another. A stored identity is
// the file's own.
TEST(CWorkspaceFile, KnowsAFileWithoutIdentityByItsBytes)
{
    const Bytes kEarlier = kTwoSuffixes + ClassRecord(2) + Bytes{2} + "ws" + Bytes{5, 0, 0, 0};
    CTestFilePath path(".vsp");
    // Uses Load, because the identity made from the bytes comes from there. The path is the same
    // each time, so differing identities can only come from the content.
    const auto load = [&](const Bytes& bytes) {
        WriteFileBytes(path.Get(), bytes);
        return CWorkspaceFile::Load(path.Get());
    };

    const CWorkspaceFile first = load(kEarlier);
    const CWorkspaceFile again = load(kEarlier);
    // Differs from kEarlier in a single byte, the active project 12 in place of 5.
    const CWorkspaceFile savedAgain = load(kTwoSuffixes + ClassRecord(2) + Bytes{2} + "ws" + Bytes{12, 0, 0, 0});
    const CWorkspaceFile stored = load(kEarlier + "VWID" + Bytes{32} + kIdentity);

    EXPECT_TRUE(first.m_bIdentityOfBytes);
    // An identity made from the bytes has 16 characters and a stored one 32, so the two kinds can
    // never be equal.
    EXPECT_EQ(16, first.m_sIdentity.GetLength());
    EXPECT_EQ(first.m_sIdentity, again.m_sIdentity);
    EXPECT_NE(first.m_sIdentity, savedAgain.m_sIdentity);
    EXPECT_FALSE(stored.m_bIdentityOfBytes);
    EXPECT_EQ(CString(kIdentity), stored.m_sIdentity);
}

TEST(CWorkspaceFile, SavesAWholeFileAndReadsItBack)
{
    CTestFilePath path(".vsp");
    // A file already at the path makes Save replace something, and its three bytes are no readable
    // workspace.
    WriteFileBytes(path.Get(), Bytes{'o', 'l', 'd'});
    CWorkspaceFile workspace;
    workspace.m_saProjectSuffixes.Add(".005");
    workspace.m_sWorkspaceTitle = "Tower.vsp";
    workspace.m_nActiveProject = 5;

    workspace.Save(path.Get());

    const CWorkspaceFile read = CWorkspaceFile::Load(path.Get());
    ASSERT_EQ(1, read.m_saProjectSuffixes.GetSize());
    EXPECT_EQ(CString(".005"), read.m_saProjectSuffixes[0]);
    EXPECT_EQ(CString("Tower.vsp"), read.m_sWorkspaceTitle);
    EXPECT_EQ(5, read.m_nActiveProject);
    // The temporary file beside the target must leave no content behind once the save is done.
    EXPECT_TRUE(ReadFileBytes(CAtomicFile::TempPathOf(path.Get())).empty());
}

TEST(CWorkspaceFile, FormatsProjectSuffixesWithThreeDigits)
{
    EXPECT_EQ(CString(".001"), CWorkspaceFile::SuffixOf(1));
    EXPECT_EQ(CString(".012"), CWorkspaceFile::SuffixOf(12));
    // Three digits are the minimum width, not a limit: 1234 keeps all four, so code that takes a
    // suffix apart can't count on four characters.
    EXPECT_EQ(CString(".1234"), CWorkspaceFile::SuffixOf(1234));
}

} // namespace
