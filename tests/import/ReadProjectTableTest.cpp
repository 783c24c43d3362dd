// CReadKelFile::ReadProjectTable: positions, the table map with roles and
// modes, empty tables, the microphone correction and its firmware rule, the
// decay preference with its messages, and failures.

#include "ReaderFixture.h"
#include "TableFixtures.h"

#include "tools/fixtures/CInstrumentFileBuilder.h"

#include "res/resource.h"

#include <gtest/gtest.h>

namespace
{

typedef CInstrumentFileBuilder Build;
typedef CList<NBuildData, NBuildData&> CRecordList;

int ReadProjectTable(CReaderFixture& fixture, const CInstrumentData& data, int nTable, CRecordList& records,
              const CReportInfo& info = CReportInfo())
{
    // The data must be complete before this call, as it is opened here. The folder in the path
    // supplies the records' title.
    int nOpened = fixture.Open(data, "Hall 3/KEL-303.KPF");
    // EXPECT is used because an ASSERT cannot return from a function with a result. On a failed
    // open the code is returned, so the caller's own check of the result reports it too.
    EXPECT_EQ(nOpened, 0);
    return nOpened == 0 ? fixture.m_reader.ReadProjectTable(records, nTable, info) : nOpened;
}

CReportInfo Info(bool bCorner, bool bImpact, bool bImpactAirborne)
{
    CReportInfo info;
    info.m_bCorner = bCorner;
    info.m_bImpact = bImpact;
    info.m_bImpactAirborne = bImpactAirborne;
    return info;
}

} // namespace

TEST(ReadProjectTable, ReadsOneRecordPerPositionFromPeriodTwoOn)
{
    // Positions start at period index 2, and the fixture's receiving level at band 20 is 60 plus
    // the index: five periods give 62, 63 and 64. Two periods leave no position, which is an empty
    // result and not an error.
    struct Row
    {
        int nPeriods;
        std::vector<double> aExpected;
    } rows[] = {
        {5, {62.0, 63.0, 64.0}},
        {3, {62.0}},
        {2, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.nPeriods);
        CReaderFixture fixture;
        CRecordList records;
        EXPECT_EQ(ReadProjectTable(fixture, CTableFixtures::File(row.nPeriods), 123, records), 0);
        EXPECT_EQ(CTableFixtures::BandOf(records, 20), row.aExpected);
    }
}

TEST(ReadProjectTable, GivesEachTableItsChannelRoleAndMode)
{
    // The corner flag changes the role but neither mode nor channel: table 128 goes from role 0 to
    // 8, table 126 from 4 to 11. Impact turns level mode 0 into 1. With impact and airborne
    // together the table decides: 122 gets mode 1, 129 keeps 0.
    struct Row
    {
        const char* szCase;
        int nTable;
        CReportInfo info;
        int nRole;
        int nMode;
        int nChannel;
        double dBand20;     // of the first record
    } rows[] = {
        {"source room", 122, Info(false, false, false), 0, 0, 1, 42.0},
        {"receiving room", 123, Info(false, false, false), 1, 0, 2, 62.0},
        {"second source room", 128, Info(false, false, false), 0, 0, 1, 42.0},
        {"second source room, corner", 128, Info(true, false, false), 8, 0, 1, 42.0},
        {"second receiving room, corner", 129, Info(true, false, false), 9, 0, 2, 62.0},
        {"second receiving room", 129, Info(false, false, false), 1, 0, 2, 62.0},
        {"background noise", 125, Info(false, false, false), 2, 5, 2, 22.0},
        {"background at corners", 132, Info(false, false, false), 0, 5, 2, 22.0},
        {"background at corners, corner", 132, Info(true, false, false), 10, 5, 2, 22.0},
        {"reverberation", 124, Info(false, false, false), 3, 3, 2, 0.52},
        {"reference reverberation", 126, Info(false, false, false), 4, 3, 2, 0.52},
        {"reference reverberation, corner", 126, Info(true, false, false), 11, 3, 2, 0.52},
        {"impact: receiving room", 123, Info(false, true, false), 1, 1, 2, 62.0},
        {"impact: second source room", 128, Info(false, true, false), 0, 1, 1, 42.0},
        {"impact and airborne: source room", 122, Info(false, false, true), 0, 1, 1, 42.0},
        {"impact and airborne: second receiving room", 129, Info(false, false, true), 1, 0, 2, 62.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.szCase);
        // Choice 0 prefers the primary decay, the one this data holds, so the reverberation rows
        // read it directly.
        CReaderFixture fixture(0);
        CRecordList records;
        ASSERT_EQ(ReadProjectTable(fixture, CTableFixtures::File(4), row.nTable, records, row.info), 0);
        // Four periods leave two positions, at index 2 and 3. The first gives the expected band
        // values, such as 42 or 0.52.
        ASSERT_EQ(records.GetCount(), 2);
        const NBuildData& record = records.GetHead();
        EXPECT_EQ(record.m_MeasSetup.GetDescription(1), row.nRole);
        // The role is written to both channels although the table is read from one of them.
        EXPECT_EQ(record.m_MeasSetup.GetDescription(2), row.nRole);
        EXPECT_EQ(record.m_MeasSetup.GetMeasurementMode(), row.nMode);
        EXPECT_TRUE(record.m_MeasSetup.IsChannelActivated(row.nChannel));
        EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(20), row.dBand20);
        EXPECT_EQ(record.m_Spectrum.GetTitle(), "Hall 3");
        // -999 stands for a measurement time that is not given.
        EXPECT_EQ(record.m_MeasSetup.GetMeasurementTime(), -999);
        EXPECT_EQ(record.m_MeasSetup.GetInstrumentType(2), 1);
        EXPECT_EQ(record.m_Spectrum.GetAvrCnt(20), 1);
    }
}

TEST(ReadProjectTable, ReadsNothingFromTablesTheFileDoesNotHold)
{
    // A table that is not in the file, or was not measured, gives result 0 and an empty list.
    // Callers can therefore ask for any of these tables without treating the answer as a failure.
    struct Row
    {
        const char* szCase;
        int nTable;
        bool bRemoveBackground;
        bool bUnmeasuredLevel;
    } rows[] = {
        {"multiplot table", 127, false, false},
        {"table with test facility", 130, false, false},
        {"table without test facility", 131, false, false},
        {"no background object", 125, true, false},
        {"level function not measured", 123, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.szCase);
        CInstrumentData data = CTableFixtures::File(4);
        std::vector<CInstrumentData::CAObjectData>& aObjects = CTableFixtures::ChannelOf(data, 2).m_aObjects;
        // The background object is the second one of channel 2. The erase depends on that order in
        // the fixture.
        if (row.bRemoveBackground)
            aObjects.erase(aObjects.begin() + 1);
        if (row.bUnmeasuredLevel)
        {
            // The measured level function is relabelled first, so that the unmeasured one added
            // next is the sole level function of the object. The reader then finds the function
            // but no data for it.
            aObjects[0].m_aFunctions[0].m_descriptor = Build::kPosition;
            aObjects[0].m_aFunctions.push_back(Build::UnmeasuredFunction(Build::kLevel));
        }
        CReaderFixture fixture;
        CRecordList records;
        EXPECT_EQ(ReadProjectTable(fixture, data, row.nTable, records), 0);
        EXPECT_TRUE(records.IsEmpty());
    }
}

TEST(ReadProjectTable, AppliesTheMicrophoneCorrectionFromFirmware3Point0Build712)
{
    // With major version 3 the build decides, whatever the minor version: 3.5 build 100 is refused
    // because 100 is below 712. Major version 4 passes without a build number. The switch must
    // read exactly On, so on in lower case does not count.
    struct Row
    {
        const char* szCase;
        std::vector<int> aVersion;
        const char* szSwitch;
        bool bApplied;
    } rows[] = {
        {"3.0 build 711", {3, 0, 711}, "On", false},
        {"3.0 build 712", {3, 0, 712}, "On", true},
        {"3.5 build 100", {3, 5, 100}, "On", false},
        {"4.0", {4, 0}, "On", true},
        {"4.0, switch in lower case", {4, 0}, "on", false},
        {"4.0, switch off", {4, 0}, "Off", false},
        {"no version", {}, "On", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.szCase);
        CInstrumentData data = CTableFixtures::File(3);
        data.m_aVersion = row.aVersion;
        CInstrumentData::CChannelData& channel = CTableFixtures::ChannelOf(data, 2);
        channel.m_sMicCorrection = row.szSwitch;
        channel.m_sCorrectionName = "Mic 4190";
        // Entry i holds i / 10, so a value read back tells which entry it came from. With 48
        // entries the last one is 4.7.
        channel.m_aCorrectionTable = std::vector<float>(48);
        for (size_t i = 0; i < channel.m_aCorrectionTable->size(); ++i)
            channel.m_aCorrectionTable->at(i) = float(i) / 10.0f;
        CReaderFixture fixture;
        CRecordList records;
        ASSERT_EQ(ReadProjectTable(fixture, data, 123, records), 0);
        ASSERT_EQ(records.GetCount(), 1);
        const NSpectrum& correction = records.GetHead().m_CorrSpectrum;
        if (row.bApplied)
        {
            // Band 17 takes entry 27 and band 37 entry 47, an offset of ten. A shorter table would
            // not reach the top band. The tolerance is there because the entries are floats.
            EXPECT_NEAR(correction.GetSpecLine(17), 2.7, 1e-6);
            EXPECT_NEAR(correction.GetSpecLine(37), 4.7, 1e-6);
            EXPECT_EQ(correction.GetMeasStatus(37), 1);
            EXPECT_EQ(correction.GetTitle(), "Mic 4190");
        }
        else
        {
            // Without the correction its spectrum has no bands at all, rather than bands of 0 dB.
            EXPECT_EQ(correction.GetNumOfFreq(), 0);
        }
    }
}

TEST(ReadProjectTable, RefusesAnAppliedCorrectionWithoutItsTable)
{
    CInstrumentData data = CTableFixtures::File(3);
    data.m_aVersion = {4, 0};
    // The switch is on and the version qualifies, but no table was set. The read fails instead of
    // quietly returning uncorrected levels.
    CTableFixtures::ChannelOf(data, 2).m_sMicCorrection = "On";
    CReaderFixture fixture;
    CRecordList records;
    EXPECT_EQ(ReadProjectTable(fixture, data, 123, records), -1);
}

TEST(ReadProjectTable, KeepsTheRecordsReadBeforeAFailure)
{
    CInstrumentData data = CTableFixtures::File(5);
    // The third argument lets one call pass before the failure. The first position is read, the
    // second fails, and the third is not reached.
    data.m_faults.Add("LoadStatusBits", -70, 1);
    CReaderFixture fixture;
    CRecordList records;
    // The reader's own -1 is returned, not the injected -70. A caller has to expect records in the
    // list even with this result.
    EXPECT_EQ(ReadProjectTable(fixture, data, 123, records), -1);
    EXPECT_EQ(CTableFixtures::BandOf(records, 20), std::vector<double>{62.0});
}

TEST(ReadProjectTable, SaysOnceWhenTheSingleDecayIsNotThePreferredOne)
{
    // Choice 0 prefers T30, the primary decay, 1 prefers T20, the secondary, and 2 takes what is
    // there without comment.
    struct Row
    {
        const char* szCase;
        CInstrumentData::Descriptor decay;
        int nChoice;
        std::vector<UINT> aMessages;
    } rows[] = {
        {"T20 preferred, primary there", Build::kPrimaryDecay, 1, {IDS_SECONDARY_NOT_AVAILABLE}},
        {"T30 preferred, secondary there", Build::kSecondaryDecay, 0, {IDS_PRIMARY_NOT_AVAILABLE}},
        {"T30 preferred, primary there", Build::kPrimaryDecay, 0, {}},
        {"automatic, secondary there", Build::kSecondaryDecay, 2, {}},
        // The secondary is taken silently, and the later positions count as
        // preferring the primary.
        {"T20 preferred, secondary there", Build::kSecondaryDecay, 1, {IDS_PRIMARY_NOT_AVAILABLE}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.szCase);
        CInstrumentData data = CTableFixtures::File(5);
        // The descriptor alone is replaced, so the values are the same whichever decay the file
        // claims to hold.
        CTableFixtures::ObjectOf(data, 2, 9).m_aFunctions[0].m_descriptor = row.decay;
        CReaderFixture fixture(row.nChoice);
        CRecordList records;
        ASSERT_EQ(ReadProjectTable(fixture, data, 124, records), 0);
        // The decay at hand is read for all three positions even when another was preferred. The
        // message informs and stops nothing.
        EXPECT_EQ(CTableFixtures::BandOf(records, 20), (std::vector<double>{0.52, 0.53, 0.54}));
        // Three positions are read but one message at most is expected, so the notice must not be
        // repeated for each position.
        EXPECT_EQ(fixture.m_host.m_aMessages, row.aMessages);
    }
}

TEST(ReadProjectTable, ReadsThePreferredOfTwoDecaysOrCombinesThem)
{
    // Automatic works band by band: band 20 keeps the T30 value 0.52, and band 21, invalid in T30,
    // is filled with 0.72 from T20. With T30 chosen the gap stays at -999, although T20 has a
    // value.
    struct Row
    {
        const char* szCase;
        int nChoice;
        double dBand20;
        double dBand21;
    } rows[] = {
        {"T30", 0, 0.52, -999.0},
        {"T20", 1, 0.72, 0.72},
        {"automatic", 2, 0.52, 0.72},
        {"unknown setting counts as T30", 5, 0.52, -999.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.szCase);
        CInstrumentData data = CTableFixtures::File(3);
        CInstrumentData::CChannelData& channel = CTableFixtures::ChannelOf(data, 2);
        CInstrumentData::CAObjectData& decays = CTableFixtures::ObjectOf(data, 2, 9);
        // Values start at band 17, so index 4 is band 21. Period 2 is the one position read from
        // three periods, and a time of 60 is dropped as invalid.
        decays.m_aFunctions[0].m_aPeriods[2].m_aValues[4] = 60.0f;   // band 21 invalid in T30
        // The secondary decay starts at 0.7 and grows by 0.01 per period, so period 2 holds 0.72.
        decays.m_aFunctions.push_back(
            Build::Function(Build::kSecondaryDecay, CTableFixtures::Periods(channel, 3, 0.7f, 0.01f)));
        CReaderFixture fixture(row.nChoice);
        CRecordList records;
        ASSERT_EQ(ReadProjectTable(fixture, data, 124, records), 0);
        ASSERT_EQ(records.GetCount(), 1);
        EXPECT_DOUBLE_EQ(records.GetHead().m_Spectrum.GetSpecLine(20), row.dBand20);
        EXPECT_DOUBLE_EQ(records.GetHead().m_Spectrum.GetSpecLine(21), row.dBand21);
        EXPECT_EQ(records.GetHead().m_Spectrum.GetType(), 1);
        // Both decays are there, so the preference can be met and there is nothing to report.
        EXPECT_TRUE(fixture.m_host.m_aMessages.empty());
    }
}

TEST(ReadProjectTable, RoundsReverberationTimesToThreeDecimalsInLossFactorProjects)
{
    CInstrumentData data = CTableFixtures::File(3);
    // Period 2 is replaced because it is the position that gets read. Its fourth decimal is what
    // the rounding has to remove: 0.5234 becomes 0.523.
    CTableFixtures::ObjectOf(data, 2, 9).m_aFunctions[0].m_aPeriods[2] =
        Build::FlatPeriod(CTableFixtures::ChannelOf(data, 2), 0.5234f);
    CReportInfo lossFactor;
    // The flag must be set before the read, since rounding is applied while the record is filled
    // and the report settings are passed in with that call.
    lossFactor.m_bTotalLossFactor = true;
    CReaderFixture fixture;
    CRecordList records;
    ASSERT_EQ(ReadProjectTable(fixture, data, 124, records, lossFactor), 0);
    EXPECT_EQ(CTableFixtures::BandOf(records, 20), std::vector<double>{0.523});
}
