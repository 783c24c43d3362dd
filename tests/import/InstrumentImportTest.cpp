// CInstrumentImport through the dispatcher: a corrupt file, the selected
// group and the assignment dialog, the channel corrections, instrument
// project files and survey files.

#include "ImportFixture.h"
#include "TableFixtures.h"

#include "import/ImportMessage.h"
#include "import/ReadKelFile.h"
#include "res/resource.h"
#include "tools/fixtures/CInstrumentFileBuilder.h"
#include "tools/fixtures/CInstrumentFileWriter.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Test content is built in memory with these helpers, written by CInstrumentFileWriter to
// fixture.PathOf(name), and imported by the same short name. Group, corrections and dialog answers
// belong to the fixture and must be set before Import runs.
typedef CInstrumentFileBuilder Build;

// An analyser file: channel 1 at 80 dB, channel 2 at 50 dB, as asked.
void WriteAnalyserFile(CImportFixture& fixture, const std::string& sName, bool bChannel1, bool bChannel2)
{
    std::vector<CInstrumentData::CChannelData> aChannels;
    if (bChannel1) {
        aChannels.push_back(Build::Channel(1, 0));
        // The object is added through back() after the push, so it lands in the vector's element
        // and thus in the file. FlatPeriod takes the same channel, so the channel must already be
        // complete.
        Build::AddObject(aChannels.back(), 0, {Build::Function(Build::kLevel, {Build::FlatPeriod(aChannels.back(), 80.0f)})});
    }
    if (bChannel2) {
        aChannels.push_back(Build::Channel(2, 0));
        Build::AddObject(aChannels.back(), 0, {Build::Function(Build::kLevel, {Build::FlatPeriod(aChannels.back(), 50.0f)})});
    }
    // ASSERT_TRUE leaves just this helper, not the calling test. A failed write marks the test as
    // failed, but the test still goes on to its import.
    ASSERT_TRUE(CInstrumentFileWriter::Write(fixture.PathOf(sName), Build::File(1, aChannels)));
}

void WriteReverberationFile(CImportFixture& fixture, const std::string& sName)
{
    CInstrumentData::CChannelData channel = Build::Channel(1, 3);
    // One object holds both decays, 0.6 and 0.5, and a third function. m_aRTPars is set on the
    // object AddObject returns and has as many entries as there are functions: 30, 20 and -1.
    Build::AddObject(channel, 9,
                     {Build::Function(Build::kPrimaryDecay, {Build::FlatPeriod(channel, 0.6f)}),
                      Build::Function(Build::kSecondaryDecay, {Build::FlatPeriod(channel, 0.5f)}),
                      Build::Function({2, 0, 30}, {Build::FlatPeriod(channel, 0.0f)})})
        .m_aRTPars = std::vector<float>{30.0f, 20.0f, -1.0f};
    ASSERT_TRUE(CInstrumentFileWriter::Write(fixture.PathOf(sName), Build::File(1, {channel})));
}

std::vector<int> RolesOf(CImportFixture& fixture, int nTable)
{
    std::vector<int> aRoles;
    for (const NBuildData& record : fixture.RecordsOf(nTable)) {
        // Channel 2 is looked at first, so a record with both channels active counts as channel 2,
        // and one without channel 2 counts as channel 1.
        const int nChannel = record.m_MeasSetup.IsChannelActivated(2) ? 2 : 1;
        // Packs channel and role into one number so that one comparison checks both: channel 2
        // with role 1 gives 201, channel 1 with role 0 gives 100.
        aRoles.push_back(nChannel * 100 + record.m_MeasSetup.GetDescription(nChannel));
    }
    return aRoles;
}

int TotalCount(CImportFixture& fixture)
{
    int nCount = 0;
    // Adds up ten tables, 122 to 132 without 127, for which CountOf is not called. A total of 0
    // shows that nothing landed in a neighbouring table either.
    for (int nTable = 122; nTable <= 132; ++nTable)
        nCount += nTable == 127 ? 0 : fixture.CountOf(nTable);
    return nCount;
}

} // namespace

// In a batch each failing file is named, so the user knows which to look at.
TEST(InstrumentImport, ReportsEachCorruptFileByNameWithTheReadersCodeAndFilesNothing)
{
    CImportFixture fixture;
    std::vector<std::string> aExpected;
    for (const char* lpszName : {"first.vsf", "second.sdf"}) {
        std::ofstream(fixture.PathOf(lpszName)) << "not an instrument file\n";
        // The reader is run directly first, so the expected message carries the code it really
        // returns and the test fixes no number. A code of 0 would mean the file opened, which the
        // next line rules out.
        const int nCode = CReadKelFile().OpenFile(fixture.PathOf(lpszName).c_str());
        ASSERT_NE(nCode, 0);
        aExpected.push_back(static_cast<LPCTSTR>(CImportMessage::NotAMeasurementFile(fixture.PathOf(lpszName).c_str(), nCode)));
    }
    // Both files go into one call. Import returns 0 although both fail, so the messages, in the
    // order of the files, are the sign of failure.
    EXPECT_EQ(fixture.Import({"first.vsf", "second.sdf"}), 0);
    EXPECT_EQ(fixture.m_host.m_aMessages, aExpected);
    EXPECT_EQ(TotalCount(fixture), 0);
}

// A building-acoustics file (.vsf) is read on channel 1. One measured on
// channel 2 alone is readable, so it is not called damaged: the message
// names the file and what it lacks, and nothing is filed. The same content
// as an analyser file (.sdf) files its channel-2 measurement.
TEST(InstrumentImport, SaysABuildingFileOnChannel2AloneHoldsNoChannel1Measurement)
{
    CImportFixture fixture;
    fixture.m_host.m_nGroup = 123;
    // Both files have the same content, so the different outcomes can come from the extension
    // alone.
    WriteAnalyserFile(fixture, "second.vsf", false, true);
    WriteAnalyserFile(fixture, "second.sdf", false, true);

    fixture.Import({"second.vsf"});
    EXPECT_EQ(fixture.m_host.m_aMessages,
              std::vector<std::string>{
                  static_cast<LPCTSTR>(CImportMessage::NoChannel1Measurement(fixture.PathOf("second.vsf").c_str()))});
    // The comparison above builds its expected text with the same function as the import, so it
    // would follow any rewording. This line pins the words themselves.
    EXPECT_NE(std::string::npos, fixture.m_host.m_aMessages[0].find("no channel-1 measurement"));
    EXPECT_EQ(TotalCount(fixture), 0);

    // Cleared so that the next check sees just the messages of the second import. Group 123 stays
    // selected.
    fixture.m_host.m_aMessages.clear();
    fixture.Import({"second.sdf"});
    EXPECT_TRUE(fixture.m_host.m_aMessages.empty());
    EXPECT_EQ(RolesOf(fixture, 123), (std::vector<int>{201}));
}

TEST(InstrumentImport, FilesBothChannelsIntoTheSelectedReceivingRoomWithTheirOwnCorrections)
{
    CImportFixture fixture;
    fixture.m_host.m_nGroup = 123;
    // The second argument is the channel, the third the value added. Channel 2 goes from 50 to 53
    // while channel 1 stays at 80, which shows that the value does not leak to the other channel.
    fixture.SetCorrection(2, 2, 3.0);
    WriteAnalyserFile(fixture, "two.sdf", true, true);
    EXPECT_EQ(fixture.Import({"two.sdf"}), 0);
    EXPECT_EQ(RolesOf(fixture, 123), (std::vector<int>{101, 201}));
    EXPECT_DOUBLE_EQ(fixture.RecordsOf(123)[0].m_Spectrum.GetSpecLine(20), 80.0);
    EXPECT_DOUBLE_EQ(fixture.RecordsOf(123)[1].m_Spectrum.GetSpecLine(20), 53.0);
    // A group that takes levels is selected, so there is nothing to ask.
    EXPECT_TRUE(fixture.m_host.m_aDialogs.empty());
}

TEST(InstrumentImport, AsksTheDialogWhenTheSelectedGroupRefusesAReverberationTime)
{
    CImportFixture fixture;
    fixture.m_host.m_nGroup = 122;
    // The dialog's answer has to be in place before Import, because the host gives it back during
    // that call.
    fixture.m_host.m_nDialogTable1 = 124;
    WriteReverberationFile(fixture, "decay.vsf");
    fixture.Import({"decay.vsf"});
    // ASSERT rather than EXPECT, since the next lines index the first dialog.
    ASSERT_EQ(fixture.m_host.m_aDialogs.size(), 1u);
    EXPECT_NE(fixture.m_host.m_aDialogs[0].m_pChannel1, nullptr);
    // The decay file holds channel 1 alone, so the dialog is offered nothing for channel 2.
    EXPECT_EQ(fixture.m_host.m_aDialogs[0].m_pChannel2, nullptr);
    EXPECT_EQ(fixture.CountOf(122), 0);
    EXPECT_EQ(fixture.CountOf(124), 1);
}

TEST(InstrumentImport, FilesWhatTheDialogChoosesAndNothingOnCancel)
{
    // Both -1 and 0 as a table number mean that the channel is not filed. Table 130 is different:
    // chosen for channel 1, it also stops channel 2, although 123 would take it. The cancel row
    // keeps two usable tables, so that bOk alone explains its empty result.
    struct Row {
        const char* szCase;
        BOOL bOk;
        int nTable1;
        int nTable2;
        std::vector<int> aSource;
        std::vector<int> aReceiving;
    } rows[] = {
        {"both channels", TRUE, 122, 123, {100}, {201}},
        {"channel 2 only", TRUE, -1, 123, {}, {201}},
        {"channel 1 only", TRUE, 122, 0, {100}, {}},
        {"no table", TRUE, -1, -1, {}, {}},
        {"a table without a row", TRUE, 130, 123, {}, {}},
        {"cancel", FALSE, 122, 123, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.szCase);
        CImportFixture fixture;
        fixture.m_host.m_bDialogOk = row.bOk;
        fixture.m_host.m_nDialogTable1 = row.nTable1;
        fixture.m_host.m_nDialogTable2 = row.nTable2;
        WriteAnalyserFile(fixture, "two.sdf", true, true);
        fixture.Import({"two.sdf"});
        // Channel 1 takes role 0 from table 122 (100), channel 2 takes role 1 from table 123
        // (201).
        EXPECT_EQ(RolesOf(fixture, 122), row.aSource);
        EXPECT_EQ(RolesOf(fixture, 123), row.aReceiving);
        // This holds for every row, so neither a cancel nor the refused table 130 brings up a
        // message.
        EXPECT_TRUE(fixture.m_host.m_aMessages.empty());
    }
}

TEST(InstrumentImport, FillsTheKindsTablesFromAProjectFileAndTakesTheFolderName)
{
    CImportFixture fixture;
    fixture.m_doc.m_sName = "Mine";
    // Channel 1 gets 5.0 here, yet the source-room level below stays at 42.0: a project file's
    // levels are filed without these corrections.
    fixture.SetCorrection(0, 1, 5.0);
    ASSERT_TRUE(CInstrumentFileWriter::Write(fixture.PathOf("Hall 3/KEL-303.KPF"), CTableFixtures::File(5)));
    EXPECT_EQ(fixture.Import({"Hall 3/KEL-303.KPF"}), 0);
    // The file has five periods and positions start at index 2, so indexes 3 and 4 follow and each
    // of these tables gets three records.
    for (int nTable : {122, 123, 125, 124}) {
        SCOPED_TRACE(nTable);
        EXPECT_EQ(fixture.CountOf(nTable), 3);
    }
    EXPECT_DOUBLE_EQ(fixture.RecordsOf(122)[0].m_Spectrum.GetSpecLine(20), 42.0);
    EXPECT_EQ(std::string(fixture.m_doc.m_sName), "Hall 3");
    EXPECT_EQ(std::string(fixture.m_doc.m_ReportInfo.m_sTreeTitle), "Hall 3");
    // One entry shows that the tree node is renamed once for the whole file, not once per table.
    EXPECT_EQ(fixture.m_host.m_aNodeTexts, std::vector<std::string>{"Hall 3"});
}

TEST(InstrumentImport, ImportsOnlyTheSelectedTableOfAProjectFileAndKeepsTheName)
{
    CImportFixture fixture;
    fixture.m_doc.m_sName = "Mine";
    fixture.m_host.m_nGroup = 123;
    ASSERT_TRUE(CInstrumentFileWriter::Write(fixture.PathOf("Hall 3/KEL-303.KPF"), CTableFixtures::File(5)));
    fixture.Import({"Hall 3/KEL-303.KPF"});
    EXPECT_EQ(fixture.CountOf(123), 3);
    // The total equals the count of table 123 alone, so the file's other tables were left out.
    EXPECT_EQ(TotalCount(fixture), 3);
    EXPECT_EQ(std::string(fixture.m_doc.m_sName), "Mine");
    EXPECT_TRUE(fixture.m_host.m_aNodeTexts.empty());
}

TEST(InstrumentImport, AddsChannelOnesCorrectionsToSurveyLevelsAndTakesTheFileName)
{
    CInstrumentData data = CTableFixtures::File(5);
    // The measurement type on channel 1 is what sets this file apart from the ordinary .vsf files
    // above. It has to be changed before the data is written.
    CTableFixtures::ChannelOf(data, 1).m_sMeasType = "Survey";
    // Two fixtures import the same data, one without corrections, so the difference between their
    // records is exactly what the corrections added.
    CImportFixture plain;
    CImportFixture corrected;
    corrected.SetCorrection(0, 1, 1.0);
    // A much larger value for channel 2 makes a mix-up visible: a table using it would differ by
    // 10 or 11 instead of 1.
    corrected.SetCorrection(1, 2, 10.0);
    for (CImportFixture* pFixture : {&plain, &corrected}) {
        ASSERT_TRUE(CInstrumentFileWriter::Write(pFixture->PathOf("site.vsf"), data));
        pFixture->Import({"site.vsf"});
    }
    EXPECT_EQ(std::string(corrected.m_doc.m_sName), "site.vsf");
    for (int nTable : {122, 123, 125, 124}) {
        SCOPED_TRACE(nTable);
        // Without records in both fixtures the [0] accesses below would be invalid.
        ASSERT_GT(plain.CountOf(nTable), 0);
        ASSERT_EQ(plain.CountOf(nTable), corrected.CountOf(nTable));
        // Table 124 holds reverberation times, to which no level correction is added, so its
        // difference must be 0.
        const double dExpected = nTable == 124 ? 0.0 : 1.0;
        EXPECT_NEAR(corrected.RecordsOf(nTable)[0].m_Spectrum.GetSpecLine(20) -
                        plain.RecordsOf(nTable)[0].m_Spectrum.GetSpecLine(20),
                    dExpected, 1e-9);
    }
}
