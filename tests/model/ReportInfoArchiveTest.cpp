// Behaviours of CReportInfo::Serialize: the schema-17 record byte by byte,
// round trips, records of older schemas (hand-built), and the records it
// refuses.

#include "model/ReportInfo.h"
#include "platform/afx/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>

namespace {

// Three WORDs and the 11 characters of the name: 2 + 2 + 2 + 11 = 17. The members of the
// descriptor start at this offset.
const size_t kClassRecordSize = 17;  // 0xFFFF, schema, name length, "CReportInfo"
// 47 flags and two integers, each stored as four bytes, so the block ends at 17 + 4 * 49 = 213.
const size_t kDwordCount = 49;
const size_t kYearIndex = 18;        // among the DWORDs
const size_t kCoincidenceIndex = 42;
const DWORD kTrailer = 0xA5A5A5A5;

Bytes Le16(WORD w)
{
    return {static_cast<BYTE>(w), static_cast<BYTE>(w >> 8)};
}

// Lowest byte first: -999 is 0xFFFFFC19 and becomes 19 FC FF FF.
Bytes Le32(DWORD dw)
{
    return {static_cast<BYTE>(dw), static_cast<BYTE>(dw >> 8), static_cast<BYTE>(dw >> 16), static_cast<BYTE>(dw >> 24)};
}

Bytes LeDouble(double d)
{
    ULONGLONG bits;
    // Copies the bit pattern unchanged, so that -0.0 and tiny values can be compared byte for
    // byte. The low half goes first, as in the DWORDs.
    std::memcpy(&bits, &d, sizeof(bits));
    return Le32(static_cast<DWORD>(bits)) + Le32(static_cast<DWORD>(bits >> 32));
}

DWORD DwordAt(const Bytes& bytes, size_t nOffset)
{
    // The top byte is widened to DWORD before the shift. As a promoted int, a byte of 0x80 or more
    // would be shifted into the sign bit. The caller must leave four bytes from nOffset on.
    return bytes[nOffset] | bytes[nOffset + 1] << 8 | bytes[nOffset + 2] << 16 | static_cast<DWORD>(bytes[nOffset + 3]) << 24;
}

Bytes ClassRecord(WORD wSchema, const char* lpszName = "CReportInfo")
{
    // The name follows its length without a terminating zero.
    return Le16(0xFFFF) + Le16(wSchema) + Le16(static_cast<WORD>(std::strlen(lpszName))) + std::string(lpszName);
}

Bytes Store(CReportInfo& info)
{
    // Takes a non-const reference because the same Serialize both stores and loads.
    return StoreBytes([&](CArchive& ar) { info.Serialize(ar); });
}

CReportInfo WithEveryTextEmpty()
{
    CReportInfo info(false);
    // The constructor sets today's date even without default captions, so it has to be emptied
    // separately. Each text then takes a single length byte, which gives the record a fixed size.
    info.m_sDate.Empty();
    return info;
}

// Flags stored as set in a schema-17 record, the two integers left out.
int SetFlagsIn(const Bytes& record)
{
    int nSet = 0;
    for (size_t i = 0; i < kDwordCount; ++i) {
        // The two integers must be skipped: a year that is not set is stored as -999 and would
        // count as a flag.
        if (i != kYearIndex && i != kCoincidenceIndex && DwordAt(record, kClassRecordSize + 4 * i) != 0)
            ++nSet;
    }
    return nSet;
}

// Checks the layout by fixed offsets: class record to 17, DWORDs to 213, ten doubles to 293, 35
// texts to 328 and the two intensity areas to 344. A new member in the schema moves these numbers.
TEST(CReportInfoArchive, WritesASchema17RecordOf344BytesWhenEveryTextIsEmpty)
{
    CReportInfo info = WithEveryTextEmpty();
    info.m_bField = true;
    info.m_nCoincidenceFreq = 3;

    const Bytes record = Store(info);

    ASSERT_EQ(344u, record.size());
    EXPECT_EQ(ClassRecord(17), Bytes(record.begin(), record.begin() + kClassRecordSize));
    EXPECT_EQ(1u, DwordAt(record, kClassRecordSize));
    EXPECT_EQ(static_cast<DWORD>(-999), DwordAt(record, kClassRecordSize + 4 * kYearIndex));
    EXPECT_EQ(3u, DwordAt(record, kClassRecordSize + 4 * kCoincidenceIndex));
    // The first double follows the last DWORD at 213 and takes eight bytes. It is the volume,
    // still at its missing value.
    EXPECT_EQ(LeDouble(-999.0), Bytes(record.begin() + 213, record.begin() + 221));
    // 293 is 213 + 10 * 8. An empty text is one zero byte, so the 35 texts fill 35 bytes.
    EXPECT_EQ(Bytes(35, 0), Bytes(record.begin() + 293, record.begin() + 328));
}

TEST(CReportInfoArchive, ReadsBackWhatItWrote)
{
    CReportInfo info;
    info.m_bLab = info.m_bImpact = info.m_bCloseRange = info.m_bAverageLoudspeaker = true;
    info.m_nYear = 2015;
    info.m_nCoincidenceFreq = 2;
    info.m_dVolume = 52.125;
    info.m_dAngle = -0.0;
    info.m_dReceivingRoomArea = 1e-300;
    info.m_sTitle = "Normalized impact sound pressure level";
    // 300 characters do not fit a length of one byte, so this text takes the longer form of the
    // length.
    info.m_sPageText5 = std::string(300, 'x').c_str();
    const Bytes written = Store(info);

    CReportInfo read;
    LoadBytes(written, [&](CArchive& ar) { read.Serialize(ar); });

    // Comparing the two stored records covers all stored members at once, including those the test
    // leaves at their defaults.
    EXPECT_EQ(written, Store(read));
    EXPECT_TRUE(read.m_bCloseRange);
    EXPECT_EQ(2015, read.m_nYear);
    // -0.0 equals 0.0 in a comparison, so the sign has to be checked by itself.
    EXPECT_TRUE(std::signbit(read.m_dAngle));
    EXPECT_EQ(info.m_sPageText5, read.m_sPageText5);
}

// How many values of each kind a record of the schema holds, in the order they are stored.
// m_nSetFlags is the number of flags set after loading: the DWORDs less the integers among them,
// as in 42 - 2 = 40 for schema 12.
struct COlderSchemaCase {
    WORD m_wSchema;
    int m_nDwords;
    int m_nRoomDoubles;
    int m_nMethodTexts;
    int m_nReportTexts;
    int m_nIntensityDoubles;
    int m_nSetFlags;
};

// Lets PrintToString name the case in the trace of a failure.
std::ostream& operator<<(std::ostream& os, const COlderSchemaCase& c)
{
    return os << "schema " << c.m_wSchema;
}

// Every DWORD 1, every room double 1.5, every text "t", the intensity areas
// 2.5, then a trailer that must come next.
Bytes OlderRecord(const COlderSchemaCase& c)
{
    Bytes record = ClassRecord(c.m_wSchema);
    for (int i = 0; i < c.m_nDwords; ++i)
        record = record + Le32(1);
    for (int i = 0; i < c.m_nRoomDoubles; ++i)
        record = record + LeDouble(1.5);
    // A length byte of 1 and the letter. Method and report texts follow each other directly, so
    // one loop writes both.
    for (int i = 0; i < c.m_nMethodTexts + c.m_nReportTexts; ++i)
        record = record + Bytes{1} + std::string("t");
    for (int i = 0; i < c.m_nIntensityDoubles; ++i)
        record = record + LeDouble(2.5);
    return record + Le32(kTrailer);
}

CReportInfo ReadOlder(const COlderSchemaCase& c)
{
    CReportInfo info;
    // Set beforehand so that a schema without this flag has to clear it. If the load left absent
    // members alone, the old value would show.
    info.m_bMultiplot = true;
    LoadBytes(OlderRecord(c), [&](CArchive& ar) {
        info.Serialize(ar);
        DWORD dwTrailer = 0;
        ar >> dwTrailer;
        // Reading one value too few or too many shifts the position in the archive, and the
        // trailer no longer matches.
        EXPECT_EQ(kTrailer, dwTrailer);
    });
    return info;
}

TEST(CReportInfoArchive, ReadsEachOlderSchemaWithItsOwnMembersOnly)
{
    // The columns follow the members of COlderSchemaCase. Between schemas 3 and 4 one DWORD is
    // added, the multiplot flag, which raises the set flags from 22 to 23.
    const COlderSchemaCase kCases[] = {
        {1, 22, 2, 6, 13, 0, 22},
        {3, 22, 3, 7, 14, 0, 22},
        {4, 23, 3, 7, 14, 0, 23},
        {12, 42, 9, 7, 28, 0, 40},
        {16, 47, 9, 7, 28, 2, 45},
    };
    for (const COlderSchemaCase& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c));
        CReportInfo info = ReadOlder(c);
        // Storing writes schema 17 whatever was read, so the flags can be counted at the same
        // offsets for each case.
        EXPECT_EQ(c.m_nSetFlags, SetFlagsIn(Store(info)));
        EXPECT_EQ(c.m_wSchema >= 4, info.m_bMultiplot);
        EXPECT_EQ(c.m_wSchema >= 7 ? 1 : -999, info.m_nYear);
        EXPECT_EQ(c.m_wSchema >= 9 ? 1 : 0, info.m_nCoincidenceFreq);
        EXPECT_EQ(1.5, info.m_dArea);
        EXPECT_EQ(c.m_wSchema >= 3 ? 1.5 : -999.0, info.m_dTemperature1);
        EXPECT_EQ(c.m_wSchema >= 2 ? "t" : "", std::string(info.m_sTemplateFileName));
        EXPECT_EQ(c.m_wSchema >= 9 ? "t" : "", std::string(info.m_sPageText5));
        EXPECT_EQ(c.m_wSchema >= 16, info.m_bAverageLoudspeaker);
        EXPECT_EQ(c.m_wSchema >= 13 ? 2.5 : -999.0, info.m_dMeasurementArea);
        EXPECT_EQ(c.m_wSchema >= 13, info.m_bIntensity);
        // These members are in none of the schemas listed, not even 16, so they must come out at
        // their defaults.
        EXPECT_FALSE(info.m_bCloseRange || info.m_bFarRange);
        EXPECT_EQ(-999.0, info.m_dAngle);
    }
}

TEST(CReportInfoArchive, ReadsAnyNonZeroFlagAsSetAndWritesItBackAsOne)
{
    CReportInfo source = WithEveryTextEmpty();
    Bytes record = Store(source);
    // The low byte of the first DWORD, which is m_bField.
    record[kClassRecordSize] = 2;

    CReportInfo info;
    LoadBytes(record, [&](CArchive& ar) { info.Serialize(ar); });

    EXPECT_TRUE(info.m_bField);
    EXPECT_EQ(1u, DwordAt(Store(info), kClassRecordSize));
}

// m_lpszNamed is the class name expected in the exception, or null where the case does not check
// it.
struct CRefusedCase {
    const char* m_lpszName;
    Bytes m_record;
    int m_nCause;
    const char* m_lpszNamed;
};

TEST(CReportInfoArchive, RefusesUnknownSchemasOtherClassesAndShortRecords)
{
    CReportInfo source;
    // With its captions and date the record is longer than 100 bytes. The cut at 100 falls inside
    // a DWORD: 17 + 4 * 20 = 97, so three bytes of the next one remain.
    Bytes full = Store(source);
    const CRefusedCase kCases[] = {
        {"schema 0", ClassRecord(0) + Le32(1), CArchiveException::badIndex, "CReportInfo"},
        {"schema 18", ClassRecord(18) + Le32(1), CArchiveException::badSchema, "CReportInfo"},
        {"another class", ClassRecord(1, "CObject") + Le32(1), CArchiveException::badClass, nullptr},
        {"ends early", Bytes(full.begin(), full.begin() + 100), CArchiveException::endOfFile, nullptr},
    };
    for (const CRefusedCase& c : kCases) {
        SCOPED_TRACE(c.m_lpszName);
        CReportInfo info;
        info.m_sClient = "kept";
        try {
            LoadBytes(c.m_record, [&](CArchive& ar) { info.Serialize(ar); });
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(c.m_nCause, e.m_cause);
            if (c.m_lpszNamed != nullptr) {
                EXPECT_EQ(c.m_lpszNamed, std::string(e.m_strFileName));
            }
        }
        // Checked after the exception as well: a refused record must leave this text as it was.
        EXPECT_EQ("kept", std::string(info.m_sClient));
    }
}

} // namespace
