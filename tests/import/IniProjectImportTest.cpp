// INI project files: the file type and version, entries and their set
// numbers, continuation files, locale-independent numbers, protocol data,
// tables the file does not hold, and a project that ends at a damaged table.

#include "ImportFixture.h"

#include "import/IniProjectImport.h"
#include "import/ReadKelFile.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The version is passed as text, so a test can give a decimal comma or no version at all.
std::string General(const char* szVersion, const char* szType = "Quorad Project File")
{
    return std::string("[GENERAL]\nFile Type=") + szType + "\nFile Version=" + szVersion + "\n";
}

// One entry section with a flat spectrum over bands 17..19.
std::string Entry(const std::string& sSection, int n, const char* szLevel, const char* szExtra = "")
{
    // szExtra is put in as it stands between the title and the bands, so each of its lines must
    // end with a newline or the first band value joins it.
    std::string sText = "[" + sSection + " " + std::to_string(n) + "]\nStatus=0\nTitle=" + sSection + " " +
                        std::to_string(n) + "\n" + szExtra;
    // Tests read band 18, the middle of the three.
    for (int nBand = 17; nBand <= 19; ++nBand)
        sText += "B" + std::to_string(nBand) + "=" + szLevel + "\n";
    return sText;
}

// The four tables of a field airborne project, each with one record.
std::string AirborneTables()
{
    // In the first three tables entry 1 only supplies the second spectrum and entry 2 becomes the
    // record. A reverberation table has no such leading entry, so its entry 1 is already the
    // record.
    return Entry("SPECTRUM SEND", 1, "1.0") + Entry("SPECTRUM SEND", 2, "70.0") + Entry("SPECTRUM RECEIVE", 1, "1.0") +
           Entry("SPECTRUM RECEIVE", 2, "40.0") + Entry("BACKGROUND NOISE", 1, "0.0") +
           Entry("BACKGROUND NOISE", 2, "20.0") + Entry("SPECTRUM REVERB", 1, "0.5");
}

// The stream is a temporary that closes at the end of the statement, so the file is complete on
// disk before an import opens it. Writing to the same name again replaces the old text.
void Write(CImportFixture& fixture, const std::string& sName, const std::string& sText)
{
    std::ofstream(fixture.PathOf(sName)) << sText;
}

} // namespace

// The version is compared as a number with either decimal sign: 3,5 passes and 2,99 does not,
// while an empty version counts as too old. The file type must match in letter case too.
TEST(IniProjectImport, AcceptsTheProjectTypeFromVersionThreeOn)
{
    struct Row {
        const char* szVersion;
        const char* szType;
        bool bAccepted;
    } rows[] = {
        {"2.9", "Quorad Project File", false},
        {"3", "Quorad Project File", true},
        {"3.0", "Quorad Project File", true},
        {"3,5", "Quorad Project File", true},
        {"2,99", "Quorad Project File", false},
        {"", "Quorad Project File", false},
        {"3.0", "quorad project file", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.szVersion) + " " + row.szType);
        // A new fixture for each row keeps records and messages of one row out of the next.
        CImportFixture fixture;
        Write(fixture, "p.prj", General(row.szVersion, row.szType) + AirborneTables());
        // The batch returns 0 for a refused file as well; the refusal shows only in the missing
        // record and the message.
        EXPECT_EQ(fixture.Import({"p.prj"}), 0);
        EXPECT_EQ(fixture.CountOf(122), row.bAccepted ? 1 : 0);
        EXPECT_EQ(fixture.m_host.m_aMessages,
                  row.bAccepted ? std::vector<std::string>{}
                                : std::vector<std::string>{NotAMeasurementFile(fixture.PathOf("p.prj"))});
    }
}

// Three entries give two records. Entry 1 is no record of its own: its 1.5 becomes the second
// spectrum of the record made from entry 2, which has 70.5. Both values use a decimal comma, entry
// 3 a point.
TEST(IniProjectImport, ReadsLevelsFromEntryTwoWithTheFirstEntryAsSecondSpectrum)
{
    CImportFixture fixture;
    Write(fixture, "p.prj", General("3.0") + Entry("SPECTRUM SEND", 1, "1,5") + Entry("SPECTRUM SEND", 2, "70,5") +
                                Entry("SPECTRUM SEND", 3, "71.0"));
    CList<NBuildData, NBuildData&> records;
    ASSERT_EQ(CReadKelFile::ReadIniTable(records, 122, fixture.m_doc.m_ReportInfo, fixture.PathOf("p.prj").c_str()), 0);
    ASSERT_EQ(records.GetCount(), 2);
    const NBuildData& first = records.GetHead();
    EXPECT_DOUBLE_EQ(first.m_Spectrum.GetSpecLine(18), 70.5);
    EXPECT_DOUBLE_EQ(first.m_CorrSpectrum.GetSpecLine(18), 1.5);
    EXPECT_EQ(first.m_MeasSetup.GetDescription(1), kRoleSource);
    EXPECT_EQ(first.m_MeasSetup.GetMeasurementMode(), 0);
    EXPECT_EQ(first.m_MeasSetup.GetInstrumentType(2), 4);
    // The frequency limits do not follow the bands in the file, which holds only 17 to 19.
    EXPECT_EQ(first.m_MeasSetup.GetLowerFreq(), 8);
    EXPECT_EQ(first.m_MeasSetup.GetUpperFreq(), 43);
}

// The whole file is read once per table, so a long project reads every entry
// in its order, the last one included.
TEST(IniProjectImport, ReadsEveryEntryOfAProjectOfSeveralHundred)
{
    CImportFixture fixture;
    std::string sText = General("3.0");
    // Each entry has its own number as level, so a level tells which entry a record came from.
    for (int n = 1; n <= 400; ++n)
        sText += Entry("SPECTRUM SEND", n, std::to_string(n).c_str());
    Write(fixture, "p.prj", sText);
    CList<NBuildData, NBuildData&> records;
    ASSERT_EQ(CReadKelFile::ReadIniTable(records, 122, fixture.m_doc.m_ReportInfo, fixture.PathOf("p.prj").c_str()), 0);
    // 400 entries less the first, so the head is entry 2 and the tail entry 400.
    ASSERT_EQ(records.GetCount(), 399);
    EXPECT_DOUBLE_EQ(records.GetHead().m_Spectrum.GetSpecLine(18), 2.0);
    EXPECT_DOUBLE_EQ(records.GetTail().m_Spectrum.GetSpecLine(18), 400.0);
}

// A lone first entry is a valid table without measurements: the result is 0, not the -1 of a
// damaged table.
TEST(IniProjectImport, GivesNoRecordForATableWithOnlyItsFirstEntry)
{
    CImportFixture fixture;
    Write(fixture, "p.prj", General("3.0") + Entry("SPECTRUM SEND", 1, "1.0"));
    CList<NBuildData, NBuildData&> records;
    EXPECT_EQ(CReadKelFile::ReadIniTable(records, 122, fixture.m_doc.m_ReportInfo, fixture.PathOf("p.prj").c_str()), 0);
    EXPECT_EQ(records.GetCount(), 0);
}

// Only the values 0 to 9 are kept as they are. Both 10 and -1 end as -1, so a number out of range
// is not cut down to its first digit or to the nearest limit.
TEST(IniProjectImport, TakesLoudspeakerOneToNineAsSetNumberAndZeroAsNone)
{
    struct Row {
        const char* szId;
        int nSet;
    } rows[] = {{"0", 0}, {"1", 1}, {"9", 9}, {"10", -1}, {"-1", -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.szId);
        CImportFixture fixture;
        // The area goes along to show that an entry's other numbers accept a decimal comma as
        // well.
        const std::string sExtra = std::string("LoudspeakerId=") + row.szId + "\nArea=12,5\n";
        Write(fixture, "p.prj", General("3.0") + Entry("SPECTRUM REVERB", 1, "0.5", sExtra.c_str()));
        CList<NBuildData, NBuildData&> records;
        // Table 124 takes its record from entry 1, so one entry is enough here.
        ASSERT_EQ(CReadKelFile::ReadIniTable(records, 124, fixture.m_doc.m_ReportInfo, fixture.PathOf("p.prj").c_str()), 0);
        ASSERT_EQ(records.GetCount(), 1);
        EXPECT_EQ(records.GetHead().m_nSetNumber, row.nSet);
        EXPECT_DOUBLE_EQ(records.GetHead().m_dArea, 12.5);
        EXPECT_EQ(records.GetHead().m_Spectrum.GetType(), NSpectrum::kTypeReverberation);
    }
}

// The expected order is main file 70, then PR3 with 71 and 71.5, then PR2 with 72. PR2 is written
// first here, so the result cannot come from the order in which the files were made.
TEST(IniProjectImport, ReadsTheContinuationFilesAfterTheMainFileThreeBeforeTwo)
{
    CImportFixture fixture;
    Write(fixture, "p.prj", General("3.0") + Entry("SPECTRUM SEND", 1, "1.0") + Entry("SPECTRUM SEND", 2, "70.0"));
    Write(fixture, "p.PR2", Entry("SPECTRUM SEND", 2, "72.0"));
    Write(fixture, "p.PR3", Entry("SPECTRUM SEND", 2, "71.0") + Entry("SPECTRUM SEND", 3, "71.5"));
    CList<NBuildData, NBuildData&> records;
    ASSERT_EQ(CReadKelFile::ReadIniTable(records, 122, fixture.m_doc.m_ReportInfo, fixture.PathOf("p.prj").c_str()), 0);
    std::vector<double> aLevels;
    std::vector<bool> aWithSecond;
    for (POSITION pos = records.GetHeadPosition(); pos != nullptr;) {
        const NBuildData& record = records.GetNext(pos);
        aLevels.push_back(record.m_Spectrum.GetSpecLine(18));
        // A spectrum without any frequencies means that the record got no second spectrum. Only
        // the first record of the main file has one, because the continuation files start at entry
        // 2 and hold no entry 1.
        aWithSecond.push_back(record.m_CorrSpectrum.GetNumOfFreq() > 0);
    }
    EXPECT_EQ(aLevels, (std::vector<double>{70.0, 71.0, 71.5, 72.0}));
    EXPECT_EQ(aWithSecond, (std::vector<bool>{true, false, false, false}));
}

TEST(IniProjectImport, TakesProtocolNumbersAboveZeroAndTheReportTexts)
{
    CImportFixture fixture;
    fixture.SetKind({&CReportInfo::m_bLab, &CReportInfo::m_bAirborne, &CReportInfo::m_bCeiling});
    fixture.m_doc.m_ReportInfo.m_dTemperature1 = 21.0;
    fixture.m_doc.m_ReportInfo.m_sClient = "Old ";
    // This correction of 5 dB on channel 1 must not reach the project's levels; the last check
    // expects 70.0, not 75.0.
    fixture.SetCorrection(0, 1, 5.0);
    Write(fixture, "Hall.prj",
          General("3.0") + AirborneTables() +
              "[PROTOCOL DATA]\nVolume Receive=50,5\nVolume Send=60\nSize=10.0\nTemperature=0\nHumidity=45,0\n"
              "Mass per Unit=-3\nClient1=Acme\nClient2=Town\nObject1=Flat 1\nObject2=Floor 2\nComment1=Quiet\n"
              "Test Specimen1=Wall\nJob Number=J-7\nDate=1.3.2024\n");
    EXPECT_EQ(fixture.Import({"Hall.prj"}), 0);
    const CReportInfo& info = fixture.m_doc.m_ReportInfo;
    EXPECT_DOUBLE_EQ(info.m_dVolume, 50.5);
    EXPECT_EQ(std::string(info.m_sSourceRoomVolume), "60.0");
    EXPECT_DOUBLE_EQ(info.m_dArea, 10.0);
    EXPECT_DOUBLE_EQ(info.m_dTemperature1, 21.0);
    EXPECT_EQ(std::string(info.m_sHumidity), "45.0");
    EXPECT_EQ(std::string(info.m_sMassPerUnit), "");
    // Client lines are added behind the text already there, each followed by a space.
    EXPECT_EQ(std::string(info.m_sClient), "Old Acme Town ");
    // Object lines are joined by a carriage return and line feed, and the comment follows under
    // its own heading, taken from the string table so that the check holds in any language.
    EXPECT_EQ(std::string(info.m_sObject), "Flat 1\r\nFloor 2\n\n" + StringOf(IDS_COMMENT) + ":\nQuiet");
    EXPECT_EQ(std::string(info.m_sDescription), "Wall");
    EXPECT_EQ(std::string(info.m_sReportNo), "J-7");
    EXPECT_EQ(std::string(info.m_sTestDate), "1.3.2024");
    EXPECT_EQ(std::string(fixture.m_doc.m_sName), "Hall.prj");
    EXPECT_EQ(std::string(fixture.m_doc.m_ReportInfo.m_sTreeTitle), "Hall.prj");
    EXPECT_EQ(fixture.m_host.m_aNodeTexts, std::vector<std::string>{"Hall.prj"});
    EXPECT_FALSE(fixture.m_host.m_sFilterText.IsEmpty());
    EXPECT_DOUBLE_EQ(fixture.RecordsOf(122)[0].m_Spectrum.GetSpecLine(18), 70.0);
}

// The same file twice in one batch is read twice, and the client text is appended to rather than
// replaced. The batch still recalculates once.
TEST(IniProjectImport, AppendsTheClientLinesAgainOnASecondImport)
{
    CImportFixture fixture;
    Write(fixture, "p.prj", General("3.0") + AirborneTables() + "[PROTOCOL DATA]\nClient1=Acme\n");
    fixture.Import({"p.prj", "p.prj"});
    EXPECT_EQ(std::string(fixture.m_doc.m_ReportInfo.m_sClient), "Acme Acme ");
    EXPECT_EQ(fixture.Recalculations(), 1);
}

// A table counts as absent when no section carries its exact name, and as damaged when it has
// entries but no usable first one. Absent gives 0 and damaged gives -1, which lets the import go
// on past the one and stop at the other.
TEST(IniProjectImport, ReadsATableTheFileDoesNotHoldAsEmptyAndRefusesADamagedOne)
{
    struct Row {
        const char* szCase;
        std::string sTables;
        int nResult;
    } rows[] = {
        {"no section of the table", "", 0},
        {"only a table whose name begins alike", Entry("SPECTRUM SEND LS", 1, "1.0") + Entry("SPECTRUM SEND LS", 2, "70.0"), 0},
        {"entries without the first", Entry("SPECTRUM SEND", 2, "70.0"), -1},
        {"entries in other letter case without the first", Entry("spectrum send", 3, "70.0"), -1},
        {"a first entry without its status", "[SPECTRUM SEND 1]\nB18=1.0\n", -1},
        {"a first entry that marks the end", "[SPECTRUM SEND 1]\nStatus=333\n", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.szCase);
        CImportFixture fixture;
        Write(fixture, "p.prj", General("3.0") + row.sTables);
        CList<NBuildData, NBuildData&> records;
        // The list starts with a record in it, to show that reading empties the list first,
        // whether it then succeeds or fails.
        NBuildData leftOver;
        records.AddTail(leftOver);
        EXPECT_EQ(CReadKelFile::ReadIniTable(records, 122, fixture.m_doc.m_ReportInfo, fixture.PathOf("p.prj").c_str()),
                  row.nResult);
        EXPECT_EQ(records.GetCount(), 0);
    }
}

// A converted analyser file holds only the tables the analyser measured.
TEST(IniProjectImport, ImportsAProjectWhoseFileLacksSomeOfItsTables)
{
    // The file has no background noise section, so table 125 must stay empty without a message,
    // and the tables and protocol data after it must still be read.
    CImportFixture fixture;
    fixture.SetKind({&CReportInfo::m_bLab, &CReportInfo::m_bAirborne});
    Write(fixture, "Lab.prj",
          General("3.0") + Entry("SPECTRUM SEND", 1, "1.0") + Entry("SPECTRUM SEND", 2, "70.0") +
              Entry("SPECTRUM RECEIVE", 1, "1.0") + Entry("SPECTRUM RECEIVE", 2, "40.0") +
              Entry("SPECTRUM REVERB", 1, "0.5") +
              "[PROTOCOL DATA]\nVolume Receive=55\nSize=10.0\nTemperature=21\nHumidity=45\n"
              "Test Specimen1=Wall\nJob Number=J-7\n");
    EXPECT_EQ(fixture.Import({"Lab.prj"}), 0);
    EXPECT_TRUE(fixture.m_host.m_aMessages.empty());
    for (const auto& [nTable, nCount] : std::vector<std::pair<int, int>>{{122, 1}, {123, 1}, {124, 1}, {125, 0}, {130, 0}}) {
        SCOPED_TRACE(nTable);
        EXPECT_EQ(fixture.CountOf(nTable), nCount);
    }
    const CReportInfo& info = fixture.m_doc.m_ReportInfo;
    EXPECT_DOUBLE_EQ(info.m_dVolume, 55.0);
    EXPECT_DOUBLE_EQ(info.m_dArea, 10.0);
    EXPECT_DOUBLE_EQ(info.m_dTemperature1, 21.0);
    EXPECT_EQ(std::string(info.m_sHumidity), "45.0");
    EXPECT_EQ(std::string(info.m_sDescription), "Wall");
    EXPECT_EQ(std::string(info.m_sReportNo), "J-7");
    EXPECT_EQ(std::string(fixture.m_doc.m_sName), "Lab.prj");
}

// The background noise has entry 2 but no entry 1, which makes it damaged. The source and
// receiving room records filed before it stay.
TEST(IniProjectImport, StopsAtADamagedTableNamingTheFileAndKeepsTheTablesFiledBefore)
{
    CImportFixture fixture;
    fixture.m_doc.m_sName = "Mine";
    Write(fixture, "p.prj", General("3.0") + Entry("SPECTRUM SEND", 1, "1.0") + Entry("SPECTRUM SEND", 2, "70.0") +
                                Entry("SPECTRUM RECEIVE", 1, "1.0") + Entry("SPECTRUM RECEIVE", 2, "40.0") +
                                Entry("BACKGROUND NOISE", 2, "20.0") + Entry("SPECTRUM REVERB", 1, "0.5") +
                                "[PROTOCOL DATA]\nVolume Receive=55\n");
    fixture.Import({"p.prj"});
    EXPECT_EQ(fixture.CountOf(122), 1);
    EXPECT_EQ(fixture.CountOf(123), 1);
    // The reverberation section is intact, but its table comes after the damaged one and is no
    // longer reached.
    EXPECT_EQ(fixture.CountOf(124), 0);
    EXPECT_EQ(fixture.m_host.m_aMessages,
              std::vector<std::string>{NotAMeasurementFile(fixture.PathOf("p.prj"))});
    // The name and the protocol data are taken only after the tables, so a stopped import leaves
    // the old name, and the volume stays negative instead of becoming 55.
    EXPECT_EQ(std::string(fixture.m_doc.m_sName), "Mine");
    EXPECT_LT(fixture.m_doc.m_ReportInfo.m_dVolume, 0.0);
}

// The converter's scratch project stands for the file the user chose: a
// message names that file, and the project takes its name.
TEST(IniProjectImport, AScratchProjectIsNamedAsTheFileItStandsFor)
{
    // The first path is the file that is read, the second the one shown to the user. Version 2.9
    // forces the refusal, so the message can be checked for the second path.
    CImportFixture fixture;
    Write(fixture, "scratch.prj", General("2.9") + AirborneTables());
    CIniProjectImport refused(fixture.m_host);
    // Called directly, the import reports the refusal as -1, which the result of a batch does not
    // show.
    EXPECT_EQ(refused.ImportIniProject(fixture.PathOf("scratch.prj").c_str(), fixture.PathOf("hall.config").c_str()), -1);
    EXPECT_EQ(fixture.m_host.m_aMessages, std::vector<std::string>{NotAMeasurementFile(fixture.PathOf("hall.config"))});

    // The same scratch file is overwritten with an accepted version, so only the version decides
    // between the two results.
    Write(fixture, "scratch.prj", General("3.0") + AirborneTables());
    CIniProjectImport accepted(fixture.m_host);
    EXPECT_EQ(accepted.ImportIniProject(fixture.PathOf("scratch.prj").c_str(), fixture.PathOf("hall.config").c_str()), 0);
    EXPECT_EQ(std::string(fixture.m_doc.m_sName), "hall.config");
}
