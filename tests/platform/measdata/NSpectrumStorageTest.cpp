// Behaviours of NSpectrum's persistent forms: the archive layout and its
// round trip, damaged archives (truncated, unknown version, bad band numbers)
// that leave the target untouched, and the INI section read by Retrieve.

#include "platform/afx/ArchiveBytes.h"
#include "platform/measdata/NSpectrum.h"
#include "platform/measdata/SpectrumBuilder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using measdata_test::MakeSpectrum;

// Takes spectra through their two persistent forms, archive bytes and INI sections, and compares
// what comes back. StoreSpectrum and LoadBytes form the archive path, both ending in Serialize;
// CIniFixture writes the file that Retrieve reads. Targets mostly start as a Sentinel, so that
// leftovers of the old content and half-finished loads both show. The two forms treat failure
// differently: a failed archive load leaves the target as it was, while Retrieve from a missing
// section empties its bands. This comparison goes through status, count and deviation of all bands
// as well, because operator== looks at bands and values only.
void ExpectSameSpectrum(const NSpectrum& expected, const NSpectrum& actual)
{
    for (int nBand = 0; nBand < kBandCount; ++nBand) {
        SCOPED_TRACE(nBand);
        EXPECT_EQ(expected.GetSpecLine(nBand), actual.GetSpecLine(nBand));
        EXPECT_EQ(expected.GetMeasStatus(nBand), actual.GetMeasStatus(nBand));
        EXPECT_EQ(expected.GetAvrCnt(nBand), actual.GetAvrCnt(nBand));
        EXPECT_EQ(expected.GetSD(nBand), actual.GetSD(nBand));
    }
    EXPECT_EQ(expected.GetNumOfFreq(), actual.GetNumOfFreq());
    EXPECT_EQ(expected.GetTitle(), actual.GetTitle());
    EXPECT_EQ(expected.GetType(), actual.GetType());
    EXPECT_EQ(expected.GetStatus(), actual.GetStatus());
}

// Takes a copy because Serialize works on a modifiable object, storing or loading by the archive's
// direction; callers can thus pass const spectra.
Bytes StoreSpectrum(NSpectrum spectrum)
{
    return StoreBytes([&](CArchive& ar) { spectrum.Serialize(ar); });
}

// A spectrum that differs from anything the tests load.
NSpectrum Sentinel()
{
    NSpectrum sentinel = MakeSpectrum({{3, 12.5}, {40, 33.0}}, 9);
    sentinel.SetTitle("sentinel");
    return sentinel;
}

TEST(NSpectrumStorage, RoundTripsBandsTitleTypeAndStatus)
{
    // Builds a spectrum in which every stored field matters: band 17 averages 1.25 and 1.75 to 1.5
    // with count 2 and a deviation of about 0.354, and bands 0 and 43 are the outermost ones.
    NSpectrum average = MakeSpectrum({}, NSpectrum::kTypeReverberation);
    average = average + MakeSpectrum({{17, 1.25}, {43, 2.0}});
    average = average + MakeSpectrum({{17, 1.75}, {0, 0.5}});
    average.SetStatus(NSpectrum::kIncluded);
    // A missing band is still a written one, so it has to come back with its status 20 instead of
    // being skipped.
    average.InsertSpecLine(20, kMissingValue, 0, 20);
    average.SetTitle("Average \"T\"");
    average.SetStatus(NSpectrum::kExcluded);

    // The sentinel's bands 3 and 40 are absent from the stored spectrum, so they show whether
    // loading replaces the old bands or merely adds to them.
    NSpectrum loaded = Sentinel();
    LoadBytes(StoreSpectrum(average), [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectSameSpectrum(average, loaded);
}

TEST(NSpectrumStorage, WritesTheDocumentedLayout)
{
    NSpectrum spectrum;
    spectrum.InsertSpecLine(17, 50.5, 3, 16);
    spectrum.SetTitle("T");
    spectrum.SetStatus(NSpectrum::kExcluded);
    // Numbers are stored low byte first. A band takes 1 + 8 + 1 + 4 + 8 = 22 bytes, and the title
    // is preceded by its length. A change of order or width here makes existing archives
    // unreadable.
    const Bytes expected = {
        0x01, 0x00,                                      // version
        0x01, 0x00,                                      // one band
        0x11,                                            // band 17
        0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x49, 0x40,  // 50.5
        0x10,                                            // status
        0x03, 0x00, 0x00, 0x00,                          // count
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // SD 0.0
        0x01, 'T',                                       // title
        0x00, 0x00, 0x00, 0x00,                          // type
        0x01, 0x00, 0x00, 0x00,                          // status
    };
    EXPECT_EQ(expected, StoreSpectrum(spectrum));
    // Without bands 13 bytes remain: version, band count, the zero length of the title, type and
    // status.
    EXPECT_EQ((Bytes{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
              StoreSpectrum(NSpectrum(0, 0)));
}

TEST(NSpectrumStorage, TruncatedArchiveThrowsEndOfFileAndLeavesTheTargetAsItWas)
{
    NSpectrum spectrum = MakeSpectrum({{17, 50.0}, {18, 51.0}});
    spectrum.SetTitle("Pos 1");
    const Bytes bytes = StoreSpectrum(spectrum);
    // Tries every proper prefix, from no bytes at all to one byte short. The longest ones break
    // off within the final status field, so Serialize may change the target only after its last
    // read.
    for (size_t nLength = 0; nLength < bytes.size(); ++nLength) {
        SCOPED_TRACE(nLength);
        NSpectrum target = Sentinel();
        const Bytes truncated(bytes.begin(), bytes.begin() + static_cast<long>(nLength));
        EXPECT_EQ(CArchiveException::endOfFile,
                  ArchiveCause([&] { LoadBytes(truncated, [&](CArchive& ar) { target.Serialize(ar); }); }));
        ExpectSameSpectrum(Sentinel(), target);
    }
}

TEST(NSpectrumStorage, RefusesUnknownVersionsAndBadBandNumbers)
{
    // The 21 bytes that follow a band number: value 8, status 1, count 4 and deviation 8.
    const Bytes tail = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    struct Row {
        const char* pszCase;
        Bytes bytes;
        int nCause;
    } const rows[] = {
        {"version 0", Bytes{0x00, 0x00, 0x00, 0x00}, CArchiveException::badIndex},
        {"version 2", Bytes{0x02, 0x00, 0x00, 0x00}, CArchiveException::badSchema},
        {"45 bands", Bytes{0x01, 0x00, 0x2D, 0x00}, CArchiveException::badIndex},
        {"band 44", Bytes{0x01, 0x00, 0x01, 0x00, 0x2C} + tail, CArchiveException::badIndex},
        {"band twice", Bytes{0x01, 0x00, 0x02, 0x00, 0x05} + tail + Bytes{0x05} + tail,
         CArchiveException::badIndex},
        {"bands descending", Bytes{0x01, 0x00, 0x02, 0x00, 0x06} + tail + Bytes{0x05} + tail,
         CArchiveException::badIndex},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        NSpectrum target = Sentinel();
        EXPECT_EQ(row.nCause, ArchiveCause([&] { LoadBytes(row.bytes, [&](CArchive& ar) { target.Serialize(ar); }); }));
        ExpectSameSpectrum(Sentinel(), target);
    }
}

TEST(NSpectrumStorage, ASpectrumReadBackHasEndedItsAccumulation)
{
    NSpectrum accumulator;
    accumulator = accumulator + MakeSpectrum({{20, 50.0}});
    NSpectrum loaded;
    LoadBytes(StoreSpectrum(accumulator), [&](CArchive& ar) { loaded.Serialize(ar); });
    // The running sums are not part of the stored layout, so the loaded 50 is an ordinary value
    // and the first contribution replaces it; a continued average would give 57.40.
    loaded = loaded + MakeSpectrum({{20, 60.0}});
    EXPECT_EQ(60.0, loaded.GetSpecLine(20));
    EXPECT_EQ(1, loaded.GetAvrCnt(20));
}

// Read back, a spectrum holds room from its lowest band to its highest and
// no more, whatever room the one stored had for bands it never got.
TEST(NSpectrumStorage, ASpectrumReadBackHasRoomForItsBandsAlone)
{
    struct CRow {
        NSpectrum stored;
        int nRoom;
    };
    // The room runs from the lowest to the highest band, gaps included: bands 17 and 20 need 20 -
    // 17 + 1 = 4 places.
    const CRow aRows[] = {
        {MakeSpectrum({}), 0},
        {MakeSpectrum({{17, 50.0}, {20, 52.5}}), 4},
        {MakeSpectrum({{25, 40.0}, {26, 41.0}, {27, 42.0}}), 3},
        {MakeSpectrum({{43, 30.0}}), 1},
        {MakeSpectrum({{0, 60.0}, {43, 30.0}}), kBandCount},
    };
    for (const CRow& row : aRows) {
        SCOPED_TRACE(testing::Message() << row.stored.GetNumOfFreq() << " bands from " << row.stored.GetLowerFreq());
        // The sentinel spans bands 3 to 40, so room kept from the old content would exceed what
        // the smaller rows expect.
        NSpectrum loaded = Sentinel();
        LoadBytes(StoreSpectrum(row.stored), [&](CArchive& ar) { loaded.Serialize(ar); });
        ExpectSameSpectrum(row.stored, loaded);
        EXPECT_EQ(row.nRoom, loaded.GetBandRoom());
    }
}

// An INI file of the test's own.
class CIniFixture {
public:
    explicit CIniFixture(const char* pszText)
    {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before Retrieve opens the file. Binary mode keeps the \r\n in the text as written.
        std::ofstream(m_path.Get(), std::ios::binary) << pszText;
    }
    CString Path() const { return m_path.Get(); }

private:
    CTestFilePath m_path{".ini"};
};

TEST(NSpectrumStorage, RetrievesASpectrumFromAnIniSection)
{
    // The first section has a B17 of its own that must not be picked up. The section asked for
    // mixes usable entries with a decimal comma, an empty value, a lower-case key, trailing text,
    // and numbers that are malformed or out of range.
    const CIniFixture ini(
        "[SPECTRUM SEND 1]\r\nB17=1.0\r\n"
        "[SPECTRUM RECEIVE 2]\r\n"
        "Status=0\r\nLoudspeakerId=1\r\nArea=10.0\r\n"
        "Title=Pos 1\r\nType=0\r\n"
        "B17=65.3\r\n"
        "B18=64,5\r\nS18=16\r\nN18=3\r\n"
        "B19=\r\n"
        "b20=  58.25 dB\r\n"
        "B21=-999.0\r\nS21=20\r\n"
        "B22=abc\r\n"
        "B23=70\r\nS23=300\r\nN23=x\r\n"
        "B44=1.0\r\nB05=1.0\r\n");
    NSpectrum spectrum = Sentinel();
    // The section name is matched without regard to case. The result counts the bands written, 17
    // to 23, including the three whose value is missing.
    EXPECT_EQ(7, spectrum.Retrieve("spectrum receive 2", ini.Path()));
    EXPECT_EQ("Pos 1", spectrum.GetTitle());
    EXPECT_EQ(0, spectrum.GetType());

    // A band without a usable value is written as missing with count 0 and status 4, unless the
    // section gives a status, as for band 21. A usable value gets status 1 and count 1 by default;
    // band 23 falls back to both because 300 and x are refused.
    struct Row {
        int nBand;
        double dValue;
        int nStatus;
        int nCount;
    } const rows[] = {
        {17, 65.3, 1, 1},          {18, 64.5, 16, 3}, {19, kMissingValue, 4, 0},
        {20, 58.25, 1, 1},         {21, kMissingValue, 20, 0},
        {22, kMissingValue, 4, 0}, {23, 70.0, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nBand);
        EXPECT_EQ(row.dValue, spectrum.GetSpecLine(row.nBand));
        EXPECT_EQ(row.nStatus, spectrum.GetMeasStatus(row.nBand));
        EXPECT_EQ(row.nCount, spectrum.GetAvrCnt(row.nBand));
    }
    // Neither B05 nor B44 has become a band, and the sentinel's bands 3 and 40 are gone.
    EXPECT_EQ(17, spectrum.GetLowerFreq());
    EXPECT_EQ(23, spectrum.GetUpperFreq());
}

TEST(NSpectrumStorage, RetrieveKeepsTitleAndTypeThatTheSectionDoesNotGive)
{
    const CIniFixture ini("[SPECTRUM REVERB 1]\r\nStatus=0\r\nB20=1.25\r\n");
    NSpectrum spectrum = Sentinel();
    // Set to a type other than the default, so that a reset to 0 would be noticed.
    spectrum.SetType(NSpectrum::kTypeReverberation);
    EXPECT_EQ(1, spectrum.Retrieve("SPECTRUM REVERB 1", ini.Path()));
    EXPECT_EQ("sentinel", spectrum.GetTitle());
    EXPECT_EQ(NSpectrum::kTypeReverberation, spectrum.GetType());
    EXPECT_EQ(1.25, spectrum.GetSpecLine(20));
    EXPECT_EQ(1, spectrum.GetNumOfFreq());
}

TEST(NSpectrumStorage, RetrieveFromAMissingSectionOrFileGivesAnEmptySpectrum)
{
    const CIniFixture ini("[SPECTRUM SEND 2]\r\nB20=50.0\r\n");
    NSpectrum spectrum = Sentinel();
    // The file exists and has another section, so only the name lookup can fail here.
    EXPECT_EQ(0, spectrum.Retrieve("SPECTRUM SEND 3", ini.Path()));
    EXPECT_EQ(0, spectrum.GetNumOfFreq());

    // Filled again, since the call above has emptied it and the next check would otherwise pass
    // without Retrieve doing anything.
    spectrum = Sentinel();
    EXPECT_EQ(0, spectrum.Retrieve("SPECTRUM SEND 2", "no such file.prj"));
    EXPECT_EQ(0, spectrum.GetNumOfFreq());
    EXPECT_EQ("sentinel", spectrum.GetTitle());
}

} // namespace
