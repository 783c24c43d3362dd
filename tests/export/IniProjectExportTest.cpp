// INI projects with several loudspeaker positions, imported into one
// project of every kind of the catalogue and exported into the kind's own
// template, with the corrections off and on, the reference curve as rated
// and shifted: no number of any sheet carries noise, neither of a level in
// single precision nor of a sum.

#include "ExportFixture.h"

#include "tests/import/ImportFixture.h"
#include "tools/templatewriter/TemplateSet.h"

#include "calc/CorrectionRules.h"
#include "newproject/MethodCatalogue.h"

#include <fstream>
#include <set>

namespace {

// The project host of the program: the engine's result pass with the
// correction switches of the test.
class CCalculatingHost : public CDefaultProjectHost {
public:
    explicit CCalculatingHost(bool bCorrections)
    {
        m_Settings.m_bBgnCorrection = m_Settings.m_bFtmCorrection = bCorrections;
        CProjectHost::SetCurrent(this);
    }
    CCalculatingHost(const CCalculatingHost&) = delete;
    CCalculatingHost& operator=(const CCalculatingHost&) = delete;
    ~CCalculatingHost() override { CProjectHost::SetCurrent(nullptr); }
    CCalcSettings GetCalcSettings() const override { return m_Settings; }

private:
    CCalcSettings m_Settings;
};

struct CIniTableText {
    const char* pSection;
    int nLevel;  // tenths of a dB around which the levels lie; 0 for reverberation times
};

const CIniTableText kIniTables[] = {
    {"SPECTRUM SEND", 700},       {"SPECTRUM RECEIVE", 400},    {"BACKGROUND NOISE", 180},
    {"SPECTRUM REVERB", 0},       {"SPECTRUM REF REVERB", 0},   {"SPECTRUM SEND LS", 720},
    {"SPECTRUM RECEIVE LS", 430}, {"SPECTRUM LAB MAX", 800},    {"SPECTRUM TEST FLOOR", 600},
    {"SPECTRUM BACKGROUND CORNER", 200},
};
constexpr int kPositions = 4;

// Entry n of a table: levels with one decimal (or times with two) that
// differ from band to band and position to position, two loudspeakers.
std::string IniEntry(const CIniTableText& table, int nEntry, bool bCorrection)
{
    std::string sText = std::string("[") + table.pSection + " " + std::to_string(nEntry) +
                        "]\nStatus=0\nTitle=Position " + std::to_string(nEntry) +
                        "\nLoudspeakerId=" + std::to_string(bCorrection ? 0 : 1 + nEntry % 2) + "\n";
    for (int nBand = 8; nBand <= 43; ++nBand) {
        const int nSpread = (nBand * 7 + nEntry * 13) % 97;
        const std::string sValue = table.nLevel == 0 ? "0." + std::to_string(40 + nSpread)
                                   : bCorrection    ? "0.0"
                                                    : std::to_string((table.nLevel + nSpread) / 10) + "." +
                                                          std::to_string((table.nLevel + nSpread) % 10);
        sText += "B" + std::to_string(nBand) + "=" + sValue + "\n";
    }
    return sText;
}

// The tables with the airborne source raised by nAirborneSourceRise tenths
// of a dB.
std::string IniProjectText(int nAirborneSourceRise)
{
    std::string sText = "[GENERAL]\nFile Type=Quorad Project File\nFile Version=3.0\n";
    for (CIniTableText table : kIniTables) {
        if (std::string(table.pSection) == "SPECTRUM SEND LS")
            table.nLevel += nAirborneSourceRise;
        const bool bLevels = table.nLevel != 0;
        for (int nEntry = 1; nEntry <= kPositions + (bLevels ? 1 : 0); ++nEntry)
            sText += IniEntry(table, nEntry, bLevels && nEntry == 1);
    }
    return sText + "[PROTOCOL DATA]\nVolume Send=50.3\nVolume Receive=48.7\nSize=10.3\nTemperature=20.1\n"
                   "Humidity=45.3\n";
}

// From the 2014 editions a field project drops a computed correction of its
// impact levels for the tapping machine's airborne noise.
constexpr int kAirborneNoiseMarksYear = 2014;

bool KeepsComputedAirborneNoise(const CReportInfo& method)
{
    return method.m_bImpactAirborne && (method.m_bLab || method.m_nYear < kAirborneNoiseMarksYear);
}

// One method of each kind the sheet writers tell apart, of those that take
// tables from an INI project, and a combined impact and airborne method of
// each edition; façades and flanking transmission have reference curves of
// their own.
std::vector<CReportInfo> OneMethodOfEachKind()
{
    std::vector<CReportInfo> aMethods;
    std::set<std::vector<bool>> kinds;
    const CMethodCatalogue catalogue(4, {});
    for (const CReportInfo& method : catalogue.GetMethods()) {
        const std::vector<bool> kind = {method.m_bField,         method.m_bLab,        method.m_bAirborne,
                                        method.m_bImpact,        method.m_bImpactAirborne, method.m_bCorner,
                                        method.m_bIntensity,     method.m_bAbsorption, method.m_bReverberation,
                                        method.m_bTotalLossFactor, method.m_bASTM,     method.m_bSIA,
                                        method.m_bFacade,        method.m_bFlankingTransmission,
                                        KeepsComputedAirborneNoise(method)};
        const bool bIniTables = method.m_bAirborne || method.m_bImpact || method.m_bImpactAirborne ||
                                method.m_bReverberation || method.m_bTotalLossFactor || method.m_bAbsorption;
        if (!method.m_bMultiplot && bIniTables && kinds.insert(kind).second)
            aMethods.push_back(method);
    }
    return aMethods;
}

int ImportedRecords(CImportFixture& fixture)
{
    int nRecords = 0;
    for (int nTableId = 122; nTableId <= 132; ++nTableId) {
        if (fixture.m_doc.GetMeasurementList(nTableId) != nullptr)
            nRecords += fixture.CountOf(nTableId);
    }
    return nRecords;
}

// A combined impact and airborne project corrects its impact levels for the
// tapping machine's airborne noise where they stand 6 to 10 dB above it (3 to
// 10 dB in the laboratory): with the airborne source 9.7 dB louder they stand
// 8.7 dB above it, and the correction is computed in every band, -0.6 dB, a
// one-decimal level less a one-decimal level.
std::vector<int> AirborneSourceRisesOf(const CReportInfo& method)
{
    return KeepsComputedAirborneNoise(method) ? std::vector<int>{0, 97} : std::vector<int>{0};
}

int ComputedCorrectionBands(const NSpectrum& correction)
{
    int nBands = 0;
    for (int nBand = 0; nBand < kBandCount; ++nBand)
        nBands += correction.GetMeasStatus(nBand) == kStatusCorrected ? 1 : 0;
    return nBands;
}

class IniProjectExport : public CExportFixture {
protected:
    // The INI project, its airborne source raised by nAirborneSourceRise,
    // imported into a project of the method and exported into the method's
    // own template: no number of any sheet carries noise. A raised source
    // has the airborne-noise correction of the impact levels computed.
    void ExportAndCheck(const CReportInfo& method, bool bCorrections, bool bShiftedCurve, int nAirborneSourceRise)
    {
        CImportFixture fixture;
        const CCalculatingHost host(bCorrections);
        m_Host.m_Settings.m_bBgnCorrection = m_Host.m_Settings.m_bFtmCorrection = bCorrections;
        m_Host.m_Settings.m_bShiftedRefCurve = bShiftedCurve;
        fixture.m_doc.m_ReportInfo = method;
        fixture.m_doc.m_ReportInfo.m_sTemplateFileName = "kind.xls";
        fixture.m_doc.m_sName = "Flat 3";
        std::ofstream(fixture.PathOf("p.prj")) << IniProjectText(nAirborneSourceRise);
        ASSERT_EQ(0, fixture.Import({"p.prj"}));
        EXPECT_EQ(std::vector<std::string>{}, fixture.m_host.m_aMessages);
        EXPECT_LT(0, ImportedRecords(fixture));
        ASSERT_TRUE(CTemplateSet::WriteTemplate("tpl\\kind.xlsx", method, false));
        ASSERT_TRUE(CTemplateSet::WriteTemplate("tpl\\kind_multi.xlsx", method, true));
        m_aFiles.insert(m_aFiles.end(), {"tpl\\kind.xlsx", "tpl\\kind_multi.xlsx", "ini-out.xlsx"});
        CResultsExporter exporter(m_Host);
        ASSERT_TRUE(exporter.ExportResults(&fixture.m_doc, "ini-out.xlsx", "",
                                           CResultsExporter::SheetOf(fixture.m_doc.m_ReportInfo)));
        CWorkbook book;
        ASSERT_EQ(CWorkbook::loadOk, book.Load("ini-out.xlsx")) << book.GetError();
        EXPECT_EQ(std::vector<std::string>{}, NoisyNumbersOf(book));
        if (nAirborneSourceRise != 0) {
            EXPECT_LT(0, ComputedCorrectionBands(fixture.m_doc.m_Calc.m_aSpec[7]))
                << "no computed airborne-noise correction";
        }
    }
};

} // namespace

TEST_F(IniProjectExport, NoNumberOfAnySheetCarriesNoise)
{
    const struct {
        bool bCorrections, bShiftedCurve;
    } kSettings[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& settings : kSettings) {
        for (const CReportInfo& method : OneMethodOfEachKind()) {
            for (const int nRise : AirborneSourceRisesOf(method)) {
                SCOPED_TRACE(testing::Message() << static_cast<LPCTSTR>(method.m_sTemplateFileName)
                                                << (settings.bCorrections ? " with corrections" : "")
                                                << (settings.bShiftedCurve ? ", shifted curve" : "")
                                                << (nRise != 0 ? ", airborne source raised" : ""));
                ExportAndCheck(method, settings.bCorrections, settings.bShiftedCurve, nRise);
            }
        }
    }
}
