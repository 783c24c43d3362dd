// CReadKelFile::ReadSpectrum: the band rules (validity, status, averages),
// octave band numbering, the set-up, the decay choice of reverberation files
// and refusals.

#include "ReaderFixture.h"

#include "tools/fixtures/CInstrumentFileBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace
{

// Each test builds instrument data in memory, changes the part it is about, has the fixture write
// and open it as a file, and compares the record that ReadSpectrum fills with fixed figures.
// LevelFile and ReverbFile make the data; Read joins opening and reading. The fixture's argument
// is the reverberation setting (0 T30, 1 T20, 2 automatic), so it is settled before the file is
// opened. Channels here start at band 17 unless a test sets other limits, so entry j of a period
// is checked as band 17 + j.
typedef CInstrumentFileBuilder Build;

// The low bits of nWord are flags and its high half is the number of averages: 0x30001 is flag 1
// with 3 averages. Flag 1 is expected as status 16 and flag 4 as status 8; with both set, as in
// 0x20005, only the 16 remains.
struct CBandCase
{
    float fValue;
    int32_t nWord;
    double dExpected;
    int nStatus;
    // Markers belong to the whole period: they turn status 1 into 2 and add 2 to 8 and 16, but
    // leave the invalid status 4 alone.
    int nStatusWithMarkers;
    // A high half below 1 counts as one average: 0x00004 holds 0 there and 0xFFFF0000, read as
    // signed, holds -1.
    int nAverages;
};

// One level channel 17..37 whose first bands are the cases, the rest 50 dB.
CInstrumentData LevelFile(const std::vector<CBandCase>& aCases, int nMarkers)
{
    CInstrumentData::CChannelData channel = Build::Channel(1, 0);
    CInstrumentData::CPeriodData period = Build::FlatPeriod(channel, 50.0f);
    for (size_t j = 0; j < aCases.size(); ++j)
    {
        // aCases may hold at most 20 entries for the 21 bands: a 21st would lose its status word
        // to the last band's, set below.
        period.m_aValues[j] = aCases[j].fValue;
        period.m_aStatus[j] = aCases[j].nWord;
    }
    period.m_aStatus.back() = 0x50000;   // the last band: 5 averages
    period.m_nMarkers = nMarkers;
    Build::AddObject(channel, 0, {Build::Function(Build::kLevel, {period})});
    return Build::File(7, {channel});
}

// A reverberation object: one function per decay (each followed by two more
// functions in the every-third families), then one closing function.
void AddDecays(CInstrumentData::CChannelData& channel, std::vector<float> aPars,
               const std::vector<CInstrumentData::CPeriodData>& aDecays, int nStride)
{
    // The fillers hold 9.99 and the closing function 8.88, values no test expects, so a wrong step
    // through the list shows. Two decays with a stride of 3 sit at indexes 0 and 3, the closing
    // function at 6.
    std::vector<CInstrumentData::CFunctionData> aFunctions;
    int nQuantity = 100;
    for (const CInstrumentData::CPeriodData& decay : aDecays)
    {
        aFunctions.push_back(Build::Function({2, 0, nQuantity++}, {decay}));
        for (int i = 1; i < nStride; ++i)
            aFunctions.push_back(Build::Function({2, 0, nQuantity++}, {Build::FlatPeriod(channel, 9.99f)}));
    }
    aFunctions.push_back(Build::Function({2, 0, nQuantity}, {Build::FlatPeriod(channel, 8.88f)}));
    // Entry i of aPars names the range of decay i, such as 30 or 20, so both lists must be in the
    // same order; -1 ends the list.
    Build::AddObject(channel, 9, aFunctions).m_aRTPars = std::move(aPars);
}

// Each decay has one value in all its bands, so any single band tells which decay was read.
CInstrumentData ReverbFile(int nType, std::vector<float> aPars, const std::vector<float>& aDecayValues,
                           int nStride = 1)
{
    CInstrumentData::CChannelData channel = Build::Channel(1, 3);
    std::vector<CInstrumentData::CPeriodData> aDecays;
    for (float fValue : aDecayValues)
        aDecays.push_back(Build::FlatPeriod(channel, fValue));
    AddDecays(channel, std::move(aPars), aDecays, nStride);
    return Build::File(nType, {channel});
}

// A failed open is recorded as a test failure and its code returned in place of the read's result;
// ReadSpectrum runs only on an opened file.
int Read(CReaderFixture& fixture, const CInstrumentData& data, NBuildData& record, int nChannel = 1,
         CReportInfo info = CReportInfo())
{
    int nOpened = fixture.Open(data);
    EXPECT_EQ(nOpened, 0);
    return nOpened == 0 ? fixture.m_reader.ReadSpectrum(record, nChannel, info) : nOpened;
}

} // namespace

TEST(ReadSpectrum, KeepsLevelsFromMinus99To199Point9AndMarksTheRest)
{
    // The limits themselves are valid, and they are applied before rounding: 199.91 would round to
    // 199.9, yet is refused. Kept values are rounded to one decimal, 45.26 to 45.3. A refused band
    // still keeps its averages, as the 3 of the fourth case shows.
    const std::vector<CBandCase> cases = {
        {-99.0f, 0x10000, -99.0, 1, 2, 1},
        {199.9f, 0x10000, 199.9, 1, 2, 1},
        {199.91f, 0x10000, -999.0, 4, 4, 1},
        {-99.01f, 0x30001, -999.0, 4, 4, 3},
        {50.0f, 0x30001, 50.0, 16, 18, 3},
        {50.0f, 0x00004, 50.0, 8, 10, 1},
        {50.0f, 0x20005, 50.0, 16, 18, 2},
        {50.0f, int32_t(0xFFFF0000), 50.0, 1, 2, 1},
        {45.26f, 0x10000, 45.3, 1, 2, 1},
    };
    for (int nMarkers : {0, 1})
    {
        SCOPED_TRACE(nMarkers ? "with markers" : "without markers");
        CReaderFixture fixture;
        NBuildData record;
        ASSERT_EQ(Read(fixture, LevelFile(cases, nMarkers), record), 0);
        for (size_t j = 0; j < cases.size(); ++j)
        {
            SCOPED_TRACE(j);
            const int nBand = 17 + int(j);
            EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(nBand), cases[j].dExpected);
            EXPECT_EQ(record.m_Spectrum.GetMeasStatus(nBand), nMarkers ? cases[j].nStatusWithMarkers : cases[j].nStatus);
            EXPECT_EQ(record.m_Spectrum.GetAvrCnt(nBand), cases[j].nAverages);
        }
        // No case has more than 3 averages, so the 5 can come only from the last band.
        EXPECT_EQ(record.m_MeasSetup.GetNumbersOfAverages(), 5);
        EXPECT_EQ(record.m_Spectrum.GetNumOfFreq(), 21);
    }
}

TEST(ReadSpectrum, NumbersOctaveBandsEveryThirdBand)
{
    // The channel counts its bands by octave, the record by third-octave, so each number is
    // multiplied by 3: 5 to 10 become 15 to 30. The second value, 61, lands in band 18 and the
    // last, 65, in band 30; the bands between are not counted.
    CInstrumentData::CChannelData channel = Build::Channel(1, 0);
    channel.m_nBandwidth = 1;
    channel.m_lLowerFrq = 5;
    channel.m_lUpperFrq = 10;
    Build::AddObject(channel, 0, {Build::Function(Build::kLevel, {Build::Period({60, 61, 62, 63, 64, 65})})});
    CReaderFixture fixture;
    NBuildData record;
    ASSERT_EQ(Read(fixture, Build::File(7, {channel}), record), 0);
    EXPECT_EQ(record.m_Spectrum.GetLowerFreq(), 15);
    EXPECT_EQ(record.m_Spectrum.GetUpperFreq(), 30);
    EXPECT_EQ(record.m_Spectrum.GetNumOfFreq(), 6);
    EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(18), 61.0);
    EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(30), 65.0);
    EXPECT_EQ(record.m_MeasSetup.GetLowerFreq(), 15);
    EXPECT_EQ(record.m_MeasSetup.GetUpperFreq(), 30);
}

// A full scale no instrument has is not given; the record is still read.
TEST(ReadSpectrum, AFullScaleNoInstrumentHasIsNotGiven)
{
    // The first three do not fit a 32-bit int, 2147483648 by just one, and casting them would be
    // undefined. 1001 would fit, which shows that the limit is not merely that of the type.
    for (float fFullscale : {1e10f, -3e9f, 2147483648.0f, 1001.0f}) {
        SCOPED_TRACE(fFullscale);
        CInstrumentData::CChannelData channel = Build::Channel(1, 0);
        channel.m_fFullscale = fFullscale;
        Build::AddLevelObject(channel, 0, 1, 50.0f);
        CReaderFixture fixture;
        NBuildData record;
        ASSERT_EQ(Read(fixture, Build::File(12, {channel}), record, 1), 0);
        EXPECT_EQ(record.m_MeasSetup.GetFullScale(1), -999);
        EXPECT_EQ(record.m_MeasSetup.GetFullScale(2), -999);
    }
}

TEST(ReadSpectrum, FillsTheSetUpOfTheChannelRead)
{
    CInstrumentData::CChannelData first = Build::Channel(1, 0);
    CInstrumentData::CChannelData second = Build::Channel(2, 0);
    second.m_fSens = 12.25f;
    second.m_fFullscale = 110.7f;
    second.m_nMIM = 1;
    Build::AddLevelObject(first, 0, 1, 50.0f);
    Build::AddLevelObject(second, 0, 1, 40.0f);
    CReaderFixture fixture;
    NBuildData record;
    ASSERT_EQ(Read(fixture, Build::File(12, {first, second}), record, 2), 0);

    const CMeasSetup& setup = record.m_MeasSetup;
    EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(20), 40.0);
    EXPECT_EQ(record.m_Spectrum.GetType(), 0);
    EXPECT_EQ(record.m_Spectrum.GetTitle(), "meas.vsf");
    EXPECT_EQ(setup.GetMeasurementMode(), 2);   // MIM 1 switches mode 0 to 2
    EXPECT_TRUE(setup.IsChannelActivated(2));
    EXPECT_FALSE(setup.IsChannelActivated(1));
    EXPECT_EQ(setup.GetInstrumentType(1), 9);
    EXPECT_EQ(setup.GetInstrumentType(2), 9);
    // The channel read supplies both microphones and both full scales, and 110.7 loses its
    // fraction instead of being rounded to 111. The software version goes to the first instrument
    // only.
    EXPECT_DOUBLE_EQ(setup.GetSensMic1(), 12.25);
    EXPECT_DOUBLE_EQ(setup.GetSensMic2(), 12.25);
    EXPECT_EQ(setup.GetFullScale(1), 110);
    EXPECT_EQ(setup.GetFullScale(2), 110);
    EXPECT_EQ(setup.GetInstrSWVersion(1), "2.13");
    EXPECT_EQ(setup.GetInstrSWVersion(2), "");
    EXPECT_EQ(setup.GetMeasurementTime(), 90);
    EXPECT_EQ(setup.GetLowerFreq(), 17);
    EXPECT_EQ(setup.GetUpperFreq(), 37);
    EXPECT_EQ(record.m_Time, CTime(2024, 3, 1, 10, 15, 0));
    for (int nNotGiven : {setup.GetCalcMethod(), setup.GetDelay(), setup.GetExcitation(), setup.GetNoiseDistance(),
                          setup.GetNoiseLevel(), setup.GetNoiseType(), setup.GetReverbTime()})
        EXPECT_EQ(nNotGiven, -999);
}

TEST(ReadSpectrum, TakesVersionAndTimeAsTheFileGivesThem)
{
    // The version text uses the first two numbers, so the 712 is dropped. It stays empty with a
    // single number or when both are 0, but {0, 7} still gives 0.7.
    struct Row
    {
        const char* szCase;
        std::vector<int> aVersion;
        CInstrumentData::DateTime trigger;
        const char* szVersion;
        // A trigger year of 1900 counts as no time and gives the fixed time of the fifth row; 1901
        // is already taken as it stands.
        CTime expectedTime;
    } rows[] = {
        {"major and minor", {3, 0, 712}, {2023, 12, 31, 23, 59, 59}, "3.0", CTime(2023, 12, 31, 23, 59, 59)},
        {"only a major", {5}, {2024, 3, 1, 10, 15, 0}, "", CTime(2024, 3, 1, 10, 15, 0)},
        {"zero version", {0, 0}, {2024, 3, 1, 10, 15, 0}, "", CTime(2024, 3, 1, 10, 15, 0)},
        {"minor only above 0", {0, 7}, {2024, 3, 1, 10, 15, 0}, "0.7", CTime(2024, 3, 1, 10, 15, 0)},
        {"trigger year 1900", {2, 13}, {1900, 6, 1, 12, 0, 0}, "2.13", CTime(1970, 1, 1, 1, 1, 1)},
        {"trigger year 1901", {2, 13}, {1901, 6, 1, 12, 0, 0}, "2.13", CTime(1901, 6, 1, 12, 0, 0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.szCase);
        CInstrumentData::CChannelData channel = Build::Channel(1, 0);
        channel.m_trigTime = row.trigger;
        Build::AddLevelObject(channel, 0, 1, 50.0f);
        CInstrumentData data = Build::File(7, {channel});
        data.m_aVersion = row.aVersion;
        CReaderFixture fixture;
        NBuildData record;
        ASSERT_EQ(Read(fixture, data, record), 0);
        EXPECT_EQ(record.m_MeasSetup.GetInstrSWVersion(1), row.szVersion);
        EXPECT_EQ(record.m_Time, row.expectedTime);
    }
}

TEST(ReadSpectrum, RefusesWhatItCannotReadWhole)
{
    // This file reads without error, and each row spoils one thing in it, so a refusal can be laid
    // to that change.
    auto level = [] {
        CInstrumentData::CChannelData channel = Build::Channel(1, 0);
        Build::AddLevelObject(channel, 0, 1, 50.0f);
        return Build::File(7, {channel});
    };
    struct Row
    {
        const char* szCase;
        std::function<void(CInstrumentData&)> change;
    } rows[] = {
        {"level function not measured", [](CInstrumentData& d) {
             CInstrumentData::CChannelData& c = d.m_aChannels[0];
             // The good level object has to go first, or it would still supply a level. The
             // measured position function keeps the new object from being empty.
             c.m_aObjects.clear();
             Build::AddObject(c, 0, {Build::UnmeasuredFunction(Build::kLevel),
                                     Build::Function(Build::kPosition, {Build::FlatPeriod(c, 1.0f)})});
         }},
        {"values cannot be loaded", [](CInstrumentData& d) { d.m_faults.Add("LoadNativeData", -40); }},
        {"status words cannot be loaded", [](CInstrumentData& d) { d.m_faults.Add("LoadStatusBits", -41); }},
        {"markers cannot be loaded", [](CInstrumentData& d) { d.m_faults.Add("LoadMarker", -42); }},
        {"no sensitivity", [](CInstrumentData& d) { d.m_aChannels[0].m_fSens.reset(); }},
        {"no full scale", [](CInstrumentData& d) { d.m_aChannels[0].m_fFullscale.reset(); }},
        {"no duration", [](CInstrumentData& d) { d.m_aChannels[0].m_duration.reset(); }},
        {"no trigger time", [](CInstrumentData& d) { d.m_aChannels[0].m_trigTime.reset(); }},
        {"version cannot be read", [](CInstrumentData& d) { d.m_faults.Add("GetInstrumentVersion", -43); }},
        {"band limits cannot be read", [](CInstrumentData& d) { d.m_faults.Add("GetMeasLowerFrq", -44); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.szCase);
        CInstrumentData data = level();
        row.change(data);
        CReaderFixture fixture;
        NBuildData record;
        // The codes -40 to -44 do not come through: each failure becomes -1. Read also expects the
        // open to succeed, so the faults must strike during the read.
        EXPECT_EQ(Read(fixture, data, record), -1);
    }
    CReadKelFile unopened;
    NBuildData record;
    EXPECT_EQ(unopened.ReadSpectrum(record, 1, CReportInfo()), -1);
}

TEST(ReadSpectrum, MarksReverberationTimesOutside0Point001To59Point99Seconds)
{
    // Both limits are valid and are applied before rounding: 0.0009 is refused, while 0.001 keeps
    // status 1 although it is stored as 0.00. Times are rounded to two decimals, 0.523 to 0.52.
    const std::vector<float> aValues = {0.0009f, 0.001f, 59.99f, 60.0f, 0.523f};
    const std::vector<double> aExpected = {-999.0, 0.0, 59.99, -999.0, 0.52};   // 0.001 rounds to 0.00
    const std::vector<int> aStatus = {4, 1, 1, 4, 1};
    CInstrumentData::CChannelData channel = Build::Channel(1, 3);
    CInstrumentData::CPeriodData decay = Build::FlatPeriod(channel, 1.0f);
    std::copy(aValues.begin(), aValues.end(), decay.m_aValues.begin());
    AddDecays(channel, {30.0f, -1.0f}, {decay}, 1);
    CReaderFixture fixture(0);
    NBuildData record;
    ASSERT_EQ(Read(fixture, Build::File(1, {channel}), record), 0);
    for (size_t j = 0; j < aValues.size(); ++j)
    {
        SCOPED_TRACE(j);
        EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(17 + int(j)), aExpected[j]);
        EXPECT_EQ(record.m_Spectrum.GetMeasStatus(17 + int(j)), aStatus[j]);
    }
    EXPECT_EQ(record.m_Spectrum.GetType(), 1);
    EXPECT_EQ(record.m_MeasSetup.GetMeasurementMode(), 3);
}

TEST(ReadSpectrum, ChoosesTheDecayByTheReverberationSetting)
{
    struct Row
    {
        const char* szCase;
        int nType;                  // 1 → code 3 (every function), 7 → code 1, 4 → code 2 (every third)
        // Entries after the -1 do not count: in {30, -1, 20} the T20 is never seen, so 0.5 is read
        // even when T20 is preferred.
        std::vector<float> aPars;
        std::vector<float> aDecays; // flat value of each decay
        // A preference, not a demand: 0 and 1 fall back on the other decay when their own is
        // missing, and the unknown 7 works as 2.
        int nChoice;
        // It is -1 when the list names no usable decay. A 15 is usable in code 2, where it stands
        // for T20, but not in code 3.
        int nResult;
        double dExpected;
    } rows[] = {
        {"T30 preferred", 1, {30, 20, -1}, {0.5f, 0.6f}, 0, 0, 0.5},
        {"T20 preferred", 1, {30, 20, -1}, {0.5f, 0.6f}, 1, 0, 0.6},
        {"automatic takes T30", 1, {30, 20, -1}, {0.5f, 0.6f}, 2, 0, 0.5},
        {"setting 7 counts as automatic", 1, {30, 20, -1}, {0.5f, 0.6f}, 7, 0, 0.5},
        {"T30 preferred, only T20 there", 1, {20, -1}, {0.6f}, 0, 0, 0.6},
        {"T20 preferred, only T30 there", 1, {30, -1}, {0.5f}, 1, 0, 0.5},
        {"T15 of code 2 stands for T20", 4, {30, 15, -1}, {0.5f, 0.7f}, 1, 0, 0.7},
        {"T15 of code 3 is no decay", 1, {15, -1}, {0.7f}, 1, -1, 0},
        {"neither T30 nor T20", 1, {25, -1}, {0.7f}, 0, -1, 0},
        {"end mark before T20", 1, {30, -1, 20}, {0.5f, 0.6f, 0.7f}, 1, 0, 0.5},
        {"list shorter than the decays", 1, {30}, {0.5f, 0.6f}, 1, 0, 0.5},
        {"every third function of code 1", 7, {30, 20, -1}, {0.5f, 0.6f}, 1, 0, 0.6},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.szCase);
        int nStride = row.nType == 1 ? 1 : 3;
        CReaderFixture fixture(row.nChoice);
        NBuildData record;
        ASSERT_EQ(fixture.Open(ReverbFile(row.nType, row.aPars, row.aDecays, nStride)), 0);
        EXPECT_EQ(fixture.m_reader.ReadSpectrum(record, 1, CReportInfo()), row.nResult);
        if (row.nResult == 0)
        {
            EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(25), row.dExpected);
        }
        // Falling back on the other decay is silent here, and so is a refusal.
        EXPECT_TRUE(fixture.m_host.m_aMessages.empty());
    }
}

TEST(ReadSpectrum, AutomaticChoiceTakesTheT20BandWhereT30IsInvalidOrNotPlainlyValid)
{
    // Each row is one band of both decays, so one read covers them all. T30 is kept when its
    // status is 1. T20 replaces it when T30 is 4, whatever T20 is, or when only T20 is 1; with 8
    // against 16 neither is plainly valid and T30 stays.
    struct Row
    {
        float fT30;
        int32_t nT30Word;
        float fT20;
        int32_t nT20Word;
        double dExpected;
        int nStatus;
        // This tells which decay supplied the band: T30 words carry 1 average, T20 words 4. In the
        // second row, where both values become -999, nothing else could.
        int nAverages;
    } rows[] = {
        {0.50f, 0x10000, 0.60f, 0x40000, 0.50, 1, 1},     // T30 valid: kept
        {0.0009f, 0x10000, 60.0f, 0x40000, -999.0, 4, 4}, // both invalid: T20 taken
        {0.0009f, 0x10000, 0.60f, 0x40000, 0.60, 1, 4},   // T30 invalid
        {0.50f, 0x10004, 0.60f, 0x40000, 0.60, 1, 4},     // T30 suspicious (8), T20 valid
        {0.50f, 0x10001, 0.60f, 0x40000, 0.60, 1, 4},     // T30 overload (16), T20 valid
        {0.50f, 0x10001, 0.60f, 0x40004, 0.50, 16, 1},    // T30 16, T20 8: kept
        {0.50f, 0x10004, 0.60f, 0x40001, 0.50, 8, 1},     // T30 8, T20 16: kept
    };
    CInstrumentData::CChannelData channel = Build::Channel(1, 3);
    CInstrumentData::CPeriodData t30 = Build::FlatPeriod(channel, 0.5f);
    CInstrumentData::CPeriodData t20 = Build::FlatPeriod(channel, 0.6f);
    for (size_t j = 0; j < std::size(rows); ++j)
    {
        t30.m_aValues[j] = rows[j].fT30;
        t30.m_aStatus[j] = rows[j].nT30Word;
        t20.m_aValues[j] = rows[j].fT20;
        t20.m_aStatus[j] = rows[j].nT20Word;
    }
    AddDecays(channel, {30, 20, -1}, {t30, t20}, 1);
    CReaderFixture fixture(2);
    NBuildData record;
    ASSERT_EQ(Read(fixture, Build::File(1, {channel}), record), 0);
    for (size_t j = 0; j < std::size(rows); ++j)
    {
        SCOPED_TRACE(j);
        EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(17 + int(j)), rows[j].dExpected);
        EXPECT_EQ(record.m_Spectrum.GetMeasStatus(17 + int(j)), rows[j].nStatus);
        EXPECT_EQ(record.m_Spectrum.GetAvrCnt(17 + int(j)), rows[j].nAverages);
    }
}

TEST(ReadSpectrum, AutomaticChoiceTakesT20WhereT30CarriesMarkers)
{
    CInstrumentData::CChannelData channel = Build::Channel(1, 3);
    CInstrumentData::CPeriodData t30 = Build::FlatPeriod(channel, 0.5f);
    // One marker lowers all T30 bands from status 1 to 2, so they lose to the 1 of T20. Checking
    // the first and the last band shows that the whole range switched.
    t30.m_nMarkers = 1;
    AddDecays(channel, {30, 20, -1}, {t30, Build::FlatPeriod(channel, 0.6f)}, 1);
    CReaderFixture fixture(2);
    NBuildData record;
    ASSERT_EQ(Read(fixture, Build::File(1, {channel}), record), 0);
    EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(17), 0.6);
    EXPECT_EQ(record.m_Spectrum.GetMeasStatus(37), 1);
}

TEST(ReadSpectrum, RoundsReverberationTimesToThreeDecimalsInLossFactorProjects)
{
    CReportInfo lossFactor;
    // The flag brings a third decimal: 0.5234 is stored as 0.523, where it would otherwise be
    // 0.52.
    lossFactor.m_bTotalLossFactor = true;
    CReaderFixture fixture(0);
    NBuildData record;
    ASSERT_EQ(Read(fixture, ReverbFile(1, {30, -1}, {0.5234f}), record, 1, lossFactor), 0);
    EXPECT_DOUBLE_EQ(record.m_Spectrum.GetSpecLine(20), 0.523);
}
