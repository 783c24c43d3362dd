// fuzzseeds: writes the seed inputs of the fuzz targets, each made by the
// program's own writers, into <folder>/<target>/corpus:
//     fuzzseeds tests/fuzz
// The seeds are small on purpose: the fuzzer finds its way from a valid file
// of each kind, and the committed corpora stay light.

#include "app/WorkspaceFile.h"
#include "grid/RecordingGrid.h"
#include "import/MeasArchiveFile.h"
#include "import/ReviewBlock.h"
#include "model/ProjectHost.h"
#include "newproject/MruReportInfoList.h"
#include "newproject/ProfileMruStore.h"
#include "platform/workbook/Workbook.h"
#include "tables/AnalyserExportText.h"
#include "model/ProjectFile.h"
#include "model/ProjectTestSupport.h"
#include "platform/converter/CIniProjectWriter.h"
#include "tools/fixtures/CConverterFileWriter.h"
#include "tools/fixtures/CFixtureFolder.h"
#include "tools/fixtures/CSampleFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Turns a target and a seed name into a path below the root and writes text or archive data there.
// A seed of the same name is replaced, so the tool can run again over an existing corpus.
class CSeedWriter {
public:
    explicit CSeedWriter(const fs::path& root) : m_root(root) {}

    // The path of a seed; its corpus folder is created.
    std::string PathOf(const char* lpszTarget, const std::string& sName) const
    {
        const fs::path folder = m_root / lpszTarget / "corpus";
        // Creates missing parents as well and accepts a folder that is already there, so every
        // seed can ask for it.
        fs::create_directories(folder);
        return (folder / sName).string();
    }
    void WriteText(const char* lpszTarget, const std::string& sName, const std::string& sText) const
    {
        // Binary mode keeps the line ends and control bytes of the text as given; the temporary
        // stream closes the file at the end of the statement.
        std::ofstream(PathOf(lpszTarget, sName), std::ios::binary) << sText;
    }
    void WriteArchive(const char* lpszTarget, const std::string& sName, const std::function<void(CArchive&)>& store) const
    {
        CFile file(PathOf(lpszTarget, sName).c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        store(ar);
        // Flushes the archive's buffer while the file is still open. The archive is declared after
        // the file for the same reason: it is destroyed first.
        ar.Close();
    }

private:
    fs::path m_root;
};

NBuildData Record(const char* lpszTitle, double dLevel)
{
    NBuildData record = MakeRecord(0, kRoleSource, lpszTitle);
    // Five bands with rising values: a dLevel of 40 gives 57 in band 17 and 61 in band 21.
    for (int nBand = 17; nBand <= 21; ++nBand)
        record.m_Spectrum.InsertData(nBand, dLevel + nBand);
    return record;
}

void WriteArchiveSeeds(const CSeedWriter& seeds)
{
    CRecordingHost host;
    CProjectDoc doc;
    doc.m_sName = "Floor 3";
    doc.m_ReportInfo = KindWith({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    NBuildData record = Record("S1", 40.0);
    doc.GetMeasurementList(122)->AddTail(record);
    CProjectFile::Save(doc, seeds.PathOf("project_file", "airborne.001").c_str());

    CWorkspaceFile workspace;
    workspace.m_saProjectSuffixes.Add(".001");
    workspace.m_saProjectSuffixes.Add(".005");
    workspace.m_sWorkspaceTitle = "Hall.vsp";
    workspace.m_nActiveProject = 5;
    workspace.Save(seeds.PathOf("workspace_file", "hall.vsp").c_str());

    // The same report info that went into the project seed, here alone at the start of an archive.
    seeds.WriteArchive("report_info", "airborne", [&](CArchive& ar) { doc.m_ReportInfo.Serialize(ar); });

    // Shares the record's setup, so the control and record seeds agree; the control also becomes
    // the single entry of the archive file below.
    NMeasCtrlData control;
    control.m_MeasSetup = record.m_MeasSetup;
    seeds.WriteArchive("meas_record", "control", [&](CArchive& ar) { control.Serialize(ar); });
    seeds.WriteArchive("meas_record", "record", [&](CArchive& ar) { record.Serialize(ar); });
    seeds.WriteArchive("meas_record", "spectrum", [&](CArchive& ar) { record.m_Spectrum.Serialize(ar); });

    CMeasCtrlList controls;
    controls.AddTail(control);
    CMeasArchiveFile::Write(seeds.PathOf("meas_archive", "one.zuz").c_str(), TRUE, controls);
}

// The sample instrument and converter files, and the INI project the
// converter makes of a building-acoustics file.
void WriteTextSeeds(const CSeedWriter& seeds)
{
    CFixtureFolder samples;
    CSampleFiles::WriteAll(samples.Path());
    for (const std::string& sName : CSampleFiles::Names()) {
        std::string sExtension = fs::path(sName).extension().string();
        // Lower case first, so that a sample ending in ".CONFIG" also goes to the converter
        // target; every other extension counts as an instrument file.
        std::transform(sExtension.begin(), sExtension.end(), sExtension.begin(), ::tolower);
        const char* lpszTarget = sExtension == ".config" ? "converter_file" : "instrument_file";
        // Without the overwrite option copy_file reports an error when the seed exists, and a
        // second run would stop here.
        fs::copy_file(samples.PathOf(sName), seeds.PathOf(lpszTarget, fs::path(sName).filename().string()),
                      fs::copy_options::overwrite_existing);
    }
    const std::string sProject = CIniProjectWriter::ProjectText(CConverterFileWriter::BuildingAcousticsFile());
    // One text seeds two targets, the project import and the plain INI reader.
    seeds.WriteText("ini_project", "building.prj", sProject);
    seeds.WriteText("ini_reader", "building.prj", sProject);
}

// What the grid copies of a block is what it pastes.
class CCopyingGrid : public CRecordingGrid {
public:
    int SetClipboardText(const CString& sText) override
    {
        // Keeps the text in a member instead of handing it to a system clipboard, so the seed can
        // be taken from it after the copy.
        m_sCopied = sText;
        return 0;
    }
    CString m_sCopied;
};

void WriteGridSeeds(const CSeedWriter& seeds)
{
    CCopyingGrid grid;
    grid.Build(3, 3, 3, 3);
    grid.SetMultiSelectMode(1);
    const char* aTexts[] = {"45.1", "", "N_A_MT", "63", "-3,5", "1e3", "x", "\"q\"", "7"};
    // The first index runs fastest: entry 4, "-3,5", lands at (1, 1) and entry 5, "1e3", at (2,
    // 1). The nine texts fill exactly the block selected below, including an empty cell and one
    // with quotes.
    for (int i = 0; i < 9; ++i)
        grid.SetCellText(i % 3, i / 3, aTexts[i]);
    grid.SelectRange(0, 0, 2, 2);
    grid.CopySelected();
    seeds.WriteText("grid_paste", "block", static_cast<LPCTSTR>(grid.m_sCopied));
}

// The replies of a healthy analyser, as the link's tests and simulator give them.
void WriteRiroReplySeeds(const CSeedWriter& seeds)
{
    std::string sLeqBands;
    // The bound is inclusive, which makes 21 fields from 40.5 to 60.5.
    for (int i = 0; i <= 20; ++i) {
        char szField[16];
        // Each field is a mark and a number padded to five characters, with a comma before all but
        // the first: i = 0 gives "  40.5" and i = 3 gives ",E 43.5". At most seven characters are
        // needed, well within the buffer.
        std::snprintf(szField, sizeof(szField), "%s%c%5.1f", i == 0 ? "" : ",", i == 3 ? 'E' : ' ', 40.5 + i);
        sLeqBands += szField;
    }
    const std::pair<const char*, std::string> kReplies[] = {
        {"status", "S@"},
        {"function", "1,1"},
        {"channel", "1,120,-26.40"},
        {"band-range", "5.00e+01,5.00e+03,20"},
        {"sensitivities", "1,120,-26.40,2,080,    -26.40"},
        {"leq-bands", sLeqBands},
        {"t20-bands", "  1.20,e 1.10, -99.0,g 1.00,  0.90,e 0.80,  0.70,  0.60,  0.50,  0.40,  0.30"},
    };
    for (const auto& reply : kReplies)
        seeds.WriteText("riro_reply", reply.first, reply.second);
}

// A workbook with a text, a number, a formula and a style in each sheet.
void WriteWorkbookSeeds(const CSeedWriter& seeds)
{
    CWorkbook book;
    book.CreateNew({"Report", "Data"});
    // The bound matches the two sheet names given to CreateNew.
    for (int nSheet = 0; nSheet < 2; ++nSheet) {
        CWorkbookSheet* pSheet = book.GetSheet(nSheet);
        pSheet->SetText(0, 0, "R'w (C;Ctr)");
        pSheet->SetNumber(1, 1, 52.7);
        // Indices are row and column from zero, so this formula sits in B3 and refers to B2, the
        // cell that holds 52.7.
        pSheet->SetFormula(2, 1, "$B$2");
        pSheet->SetStyle(1, 1, 2);
    }
    seeds.WriteText("workbook", "template.xlsx", book.SaveBytes());
}

void WritePasteSeeds(const CSeedWriter& seeds)
{
    // The two measurements differ on purpose in form: decimal point and comma, an empty value,
    // four- and two-digit years, an empty name and a value that is no number.
    const CExportedMeasurement first = {"03.04.2025 10:11:12", "Room 1", "100 Hz", "160 Hz", {"61.5", "62,5", ""}};
    const CExportedMeasurement second = {"05.06.25 07:08:09", "", "1.25 kHz", "1.6 kHz", {"40.0", "x"}};
    seeds.WriteText("analyser_export", "narrow", static_cast<LPCTSTR>(AnalyserExportText({first, second}, false)));
    seeds.WriteText("analyser_export", "wide", static_cast<LPCTSTR>(AnalyserExportText({first}, true)));

    ReviewRecordSpec wide;
    wide.nUpper = 40;
    wide.afLevels.assign(24, 60.0f);
    // Joins a record left at its defaults with one whose upper limit and level count are set, so
    // the block holds records of different shape.
    const std::vector<std::uint8_t> block = ReviewBlock({ReviewRecordSpec(), wide});
    // Built from the iterator range because the block is binary; a conversion from a C string
    // would end at the first zero byte.
    seeds.WriteText("review_paste", "two-records", std::string(block.begin(), block.end()));
}

// The profile as INI text, each section's values in the order written.
class CIniTextStore : public CMemorySettingsStore {
public:
    // Goes through WriteString, so numbers and texts of a section share one sequence and keep
    // their order.
    BOOL WriteInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) override
    {
        return WriteString(lpszSection, lpszEntry, std::to_string(nValue).c_str());
    }
    BOOL WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) override
    {
        // Appends without looking for an earlier entry, so a key written twice appears twice. A
        // null value becomes an empty one, as in "key=".
        m_sections[lpszSection] += std::string(lpszEntry) + "=" + (lpszValue ? lpszValue : "") + "\n";
        return TRUE;
    }
    std::string Text() const
    {
        std::string sText;
        // The map yields the sections sorted by name, not in the order they were first written.
        for (const auto& section : m_sections)
            sText += "[" + section.first + "]\n" + section.second;
        return sText;
    }

private:
    std::map<std::string, std::string> m_sections;
};

// Makes itself the current project host for its lifetime, so that profile writes reach the text
// store. The destructor clears the current host rather than restoring an earlier one, so it must
// not be nested inside another host's scope.
class CIniProfileHost : public CDefaultProjectHost {
public:
    CIniProfileHost() { CProjectHost::SetCurrent(this); }
    ~CIniProfileHost() override { CProjectHost::SetCurrent(nullptr); }
    CSettingsStore& GetProfile() override { return m_profile; }

    CIniTextStore m_profile;
};

// Two recently used methods and the list's maximum, as the program keeps
// them in its profile.
void WriteProfileSeeds(const CSeedWriter& seeds)
{
    // Must be in place before the list is saved and stay until the text is read from its profile
    // at the end.
    CIniProfileHost host;
    CReportInfo field(true), lab(true);
    field.m_bField = field.m_bAirborne = true;
    field.m_sTreeTitle = "Airborne field";
    lab.m_bLab = lab.m_bImpact = true;
    lab.m_sTreeTitle = "Impact laboratory";
    CMruReportInfoList list;
    list.SetEntries({field, lab});
    CProfileMruStore store;
    list.Save(store);
    store.WriteProfileInt("Settings", "nMaxMruRepInfo", CMruReportInfoList::kDefaultMax);
    seeds.WriteText("mru_profile", "two-methods.ini", host.m_profile.Text());
}

} // namespace

// Runs the seed writers one after another; they share only the target folder, and each builds its
// own data. A wrong argument count returns 2 before anything is written.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzzseeds <folder of the fuzz targets>\n");
        return 2;
    }
    const CSeedWriter seeds(argv[1]);
    WriteArchiveSeeds(seeds);
    WriteTextSeeds(seeds);
    WriteGridSeeds(seeds);
    WriteRiroReplySeeds(seeds);
    WriteWorkbookSeeds(seeds);
    WritePasteSeeds(seeds);
    WriteProfileSeeds(seeds);
    return 0;
}
