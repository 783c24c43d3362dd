// Behaviours of CAppSettings: the defaults of a first start, what is written
// back, the correction spectra and the multiplot defaults read at their first
// use, the multiplot range, the recently used methods, and the pages told of a
// report text every project shares.

#include "settings/AppSettings.h"
#include "model/ProjectHost.h"

#include "CMemorySettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A profile of the test's own, installed as the application's for the
// lifetime of the test.
class CProfileHost : public CDefaultProjectHost {
public:
    CProfileHost() { CProjectHost::SetCurrent(this); }
    // A copy would not install itself, yet its destructor would uninstall the host that is in use.
    CProfileHost(const CProfileHost&) = delete;
    CProfileHost& operator=(const CProfileHost&) = delete;
    // Clears the current host instead of restoring an earlier one, so two of these must not
    // overlap. The tests with loops therefore make theirs inside the loop body, where it is gone
    // before the next round.
    ~CProfileHost() override { CProjectHost::SetCurrent(nullptr); }
};

struct IntKey {
    const char* lpszSection;
    const char* lpszKey;
    int nValue;
};

// Each key is read with -12345 as the default, a value the tests never store. Expecting -12345
// therefore means that the key must be absent.
void ExpectInts(const CSettingsStore& profile, std::initializer_list<IntKey> keys)
{
    for (const IntKey& key : keys) {
        SCOPED_TRACE(key.lpszKey);
        // GetInt returns a UINT; the cast brings a negative number such as the default back to its
        // signed value before the comparison.
        EXPECT_EQ(key.nValue, static_cast<int>(profile.GetInt(key.lpszSection, key.lpszKey, -12345)));
    }
}

// Counts the reads of the sections whose names start with a prefix, and
// those made outside a ReadMany.
class CSectionReadCounter : public CMemorySettingsStore {
public:
    explicit CSectionReadCounter(const char* lpszSectionPrefix) : m_sSectionPrefix(lpszSectionPrefix) {}

    // Both getters count first and then answer from the memory store, so the settings see ordinary
    // values. Writes are not counted, which lets a test fill the store before it looks at the
    // counters.
    UINT GetInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const override
    {
        Count(lpszSection);
        return CMemorySettingsStore::GetInt(lpszSection, lpszEntry, nDefault);
    }
    CString GetString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) const override
    {
        Count(lpszSection);
        return CMemorySettingsStore::GetString(lpszSection, lpszEntry, lpszDefault);
    }
    void ReadMany(const std::function<void()>& read) const override
    {
        // The flag is up just while the callback runs. A getter called before or after it counts
        // as a read made one by one, even if it asks for the same key.
        m_bInReadMany = true;
        read();
        m_bInReadMany = false;
    }

    // The getters are const in the store's interface, so the counters they raise must be mutable.
    mutable int m_nReads = 0;
    mutable int m_nReadsOneByOne = 0;

private:
    void Count(LPCTSTR lpszSection) const
    {
        // The prefix has to stand at position 0: with "Corrections", the section
        // "Corrections\CorrSpec #2" counts, while "Settings" gives -1 and is passed over.
        if (CString(lpszSection).Find(m_sSectionPrefix) != 0)
            return;
        ++m_nReads;
        if (!m_bInReadMany)
            ++m_nReadsOneByOne;
    }

    const CString m_sSectionPrefix;
    mutable bool m_bInReadMany = false;
};

// Records every value written, in order, as "section|entry=value".
class CWriteRecorder : public CMemorySettingsStore {
public:
    // The write is noted and then carried out, so a test can compare the record and also read the
    // values back from the same object.
    BOOL WriteInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) override
    {
        Record(lpszSection, lpszEntry, std::to_string(nValue).c_str());
        return CMemorySettingsStore::WriteInt(lpszSection, lpszEntry, nValue);
    }
    BOOL WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) override
    {
        // A null value is noted as "(deleted)", which keeps it apart from an empty string in the
        // record.
        Record(lpszSection, lpszEntry, lpszValue != nullptr ? lpszValue : "(deleted)");
        return CMemorySettingsStore::WriteString(lpszSection, lpszEntry, lpszValue);
    }

    std::vector<std::string> m_asWritten;

private:
    void Record(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
    {
        // A null entry becomes an empty name, since a std::string cannot be built up from a null
        // pointer. Null for both entry and value in section "A" gives "A|=(deleted)".
        m_asWritten.push_back(std::string(lpszSection) + "|" + (lpszEntry != nullptr ? lpszEntry : "") + "=" + lpszValue);
    }
};

TEST(CAppSettings, AFirstStartTakesTheDefaults)
{
    // The host is declared before the settings and so is destroyed after them. The order matters
    // because the settings go back to the store for the sections they read at their first use,
    // long after ReadProfile has returned.
    CProfileHost host;
    CAppSettings settings;
    // Set before ReadProfile, because the default template directory expected below is this path
    // with "\Template" behind it.
    settings.m_sAppDir = "C:\\Vestolar";

    settings.ReadProfile(host.GetProfile(), "Untitled");

    EXPECT_EQ(17, settings.m_nLowerFreq);
    EXPECT_EQ(37, settings.m_nUpperFreq);
    EXPECT_EQ(2, settings.m_nReverbImport);
    EXPECT_EQ(11, settings.m_nExportTyp);
    EXPECT_EQ(CString("Office XP"), settings.m_sSkin);
    EXPECT_EQ(102, settings.m_nPopupWindow);
    EXPECT_EQ(CString("C:\\Vestolar\\Template"), settings.m_sTemplateDir);
    EXPECT_EQ(CString("Background noise too high"), settings.m_sTextBgnTooHigh);
    EXPECT_EQ(CString("Company:"), settings.m_sFirm);
    EXPECT_TRUE(settings.m_bShowColCorrection && settings.m_bShowColNumOfAvg && settings.m_bShowColSatus);
    EXPECT_TRUE(settings.m_bLaunchExcel && settings.m_bShowReportBgnIndex);
    EXPECT_FALSE(settings.m_bExactRating || settings.m_bBgnCorrection || settings.m_bExtendedReport);
    EXPECT_FALSE(settings.m_PageSetup_MeasTab.m_bPrintLegend);
    EXPECT_EQ(30, settings.m_PageSetup_MeasTab.m_nTopMargin);
    EXPECT_EQ(13, settings.m_PageSetup_Result.m_nLeftMargin);
    EXPECT_EQ(60.0, settings.m_Multiplot.Defaults().m_dMultiplotRange);
    EXPECT_EQ(70.0, settings.m_Multiplot.Defaults().m_dMultiplotMax);
    EXPECT_EQ(TRUE, settings.m_Multiplot.Defaults().m_bMultiplotAutoScale);
    EXPECT_EQ(0, static_cast<int>(settings.MruReportInfo().GetEntries().size()));
    // ASSERT and not EXPECT: the loop below indexes ten entries in both arrays and must not run
    // over shorter ones.
    ASSERT_EQ(10, settings.m_Corrections.Spectra().GetSize());
    ASSERT_EQ(10, settings.m_Corrections.Selection().GetSize());
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CString("Untitled"), settings.m_Corrections.Spectra()[i].GetTitle());
        EXPECT_EQ(0, settings.m_Corrections.Selection()[i]);
        // A band without a value holds a large negative number, written as -999.9 in the tests
        // below. Comparing with -499.5 recognises it without depending on its exact floating-point
        // value. The bands run from 0 to 43.
        for (int nBand = 0; nBand < 44; ++nBand)
            EXPECT_LT(settings.m_Corrections.Spectra()[i].GetSpecLine(nBand), -499.5);
    }
}

TEST(CAppSettings, WritesEverySettingUnderItsKey)
{
    CProfileHost host;
    CAppSettings settings;
    settings.ReadProfile(host.GetProfile(), "Untitled");
    settings.m_nLowerFreq = 8;
    settings.m_bFtmCorrection = true;
    settings.m_PageSetup_Result.m_sFooterLeft = "&D";
    settings.m_Multiplot.Defaults().m_aLineColor[9] = 255;
    settings.m_Multiplot.Defaults().m_bMultiplotAutoScale = 7;  // anything but 1 is off

    settings.WriteProfile(host.GetProfile());

    const CSettingsStore& profile = host.GetProfile();
    // Settings left alone are written as well, such as m_nUpperFreq with its default 37, so a save
    // stores the full set and not just the changes. The -12345 for nMaxMruRepInfo states that a
    // save does not write this key.
    ExpectInts(profile, {{"Settings", "m_nLowerFreq", 8},
                         {"Settings", "m_nUpperFreq", 37},
                         {"Settings", "m_bFtmCorrection", 1},
                         {"Settings", "m_bExactRating", 0},
                         {"Settings", "m_bShowColSatus", 1},
                         {"Settings", "m_PageSetup_MeasTab.m_bPrintLegend", 0},
                         {"Settings", "m_PageSetup_MeasTab.m_nLeftMargin", 12},
                         {"Settings", "m_PageSetup_Result.m_nTopMargin", 18},
                         {"Settings", "m_nExportTyp", 11},
                         {"Settings", "nMaxMruRepInfo", -12345},
                         {"Multiplot", "m_aLineColor #9", 255},
                         {"Multiplot", "m_bMultiplotAutoScale", 0},
                         {"Corrections\\CorrSpec #9", "Channel Selection", 0}});
    EXPECT_EQ(CString("&D"), profile.GetString("Settings", "m_PageSetup_Result.m_sFooterLeft", "?"));
    EXPECT_EQ(CString("Office XP"), profile.GetString("Settings", "m_sSkin", "?"));
    // Band 43 is the last one; a band without a value is saved as this text instead of being left
    // out.
    EXPECT_EQ(CString("-999.9"), profile.GetString("Corrections\\CorrSpec #0", "43", "?"));
}

TEST(CAppSettings, KeepsCorrectionValuesWithOneDecimal)
{
    CProfileHost host;
    CSettingsStore& profile = host.GetProfile();
    profile.WriteString("Corrections\\CorrSpec #3", "Title", "Mic 2");
    profile.WriteInt("Corrections\\CorrSpec #3", "Channel Selection", 2);
    profile.WriteString("Corrections\\CorrSpec #3", "20", "1.27");
    profile.WriteString("Corrections\\CorrSpec #3", "21", "-999.9");
    profile.WriteString("Corrections\\CorrSpec #3", "22", "-0.5");
    CAppSettings settings;

    settings.ReadProfile(profile, "Untitled");
    // Reading keeps both decimals; the rounding takes place when the value is written, so 1.27 is
    // still exact here and becomes "1.3" in the store below.
    EXPECT_DOUBLE_EQ(1.27, settings.m_Corrections.Spectra()[3].GetSpecLine(20));
    EXPECT_LT(settings.m_Corrections.Spectra()[3].GetSpecLine(21), -499.5);
    EXPECT_EQ(CString("Mic 2"), settings.m_Corrections.Spectra()[3].GetTitle());
    EXPECT_EQ(2, settings.m_Corrections.Selection()[3]);
    settings.WriteProfile(profile);

    EXPECT_EQ(CString("1.3"), profile.GetString("Corrections\\CorrSpec #3", "20", "?"));
    // The mark of an empty band has to come through the rounding unchanged, or the band would
    // count as a measured value at the next start.
    EXPECT_EQ(CString("-999.9"), profile.GetString("Corrections\\CorrSpec #3", "21", "?"));
    EXPECT_EQ(CString("-0.5"), profile.GetString("Corrections\\CorrSpec #3", "22", "?"));
}

TEST(CAppSettings, ReadsTheCorrectionSpectraInOneGoAtTheirFirstUse)
{
    CProfileHost host;
    CSectionReadCounter profile("Corrections");
    profile.WriteString("Corrections\\CorrSpec #2", "Title", "Mic 1");
    CAppSettings settings;

    settings.ReadProfile(profile, "Untitled");
    // ReadProfile alone must not touch these sections; the reading is put off to the first use
    // below.
    EXPECT_EQ(0, profile.m_nReads);

    EXPECT_EQ(CString("Mic 1"), settings.m_Corrections.Spectra()[2].GetTitle());
    // Asking for one spectrum loads all ten: 10 sections with a title, a channel selection and 44
    // bands each make 460 reads. The zero below shows that all of them ran inside ReadMany.
    EXPECT_EQ(10 * (2 + 44), profile.m_nReads);
    EXPECT_EQ(0, profile.m_nReadsOneByOne);
    // Spectra and selections are loaded together, so asking for the selections afterwards must
    // leave the count at 460.
    settings.m_Corrections.Selection();
    EXPECT_EQ(10 * (2 + 44), profile.m_nReads);
}

TEST(CAppSettings, SavesCorrectionSpectraThatWereNeverUsed)
{
    CProfileHost host;
    CSettingsStore& profile = host.GetProfile();
    profile.WriteString("Corrections\\CorrSpec #1", "Title", "Facade mic");
    profile.WriteString("Corrections\\CorrSpec #1", "7", "2.5");
    CAppSettings settings;
    settings.ReadProfile(profile, "Untitled");
    CMemorySettingsStore copy;

    // The first save goes to an empty store, so the spectra can get there only if the save fetches
    // them from the profile they were never read from. The second save writes into that same
    // profile and must not replace the stored values with defaults.
    settings.WriteProfile(copy);
    settings.WriteProfile(profile);

    const CSettingsStore* saved[] = {&copy, &profile};
    for (const CSettingsStore* pSaved : saved) {
        EXPECT_EQ(CString("Facade mic"), pSaved->GetString("Corrections\\CorrSpec #1", "Title", "?"));
        EXPECT_EQ(CString("2.5"), pSaved->GetString("Corrections\\CorrSpec #1", "7", "?"));
        // Spectrum 9 was never stored, so it is saved with the default title given to ReadProfile.
        EXPECT_EQ(CString("Untitled"), pSaved->GetString("Corrections\\CorrSpec #9", "Title", "?"));
    }
}

TEST(CAppSettings, ReadsTheMultiplotDefaultsInOneGoAtTheirFirstUse)
{
    CProfileHost host;
    CSectionReadCounter profile("Multiplot");
    profile.WriteString("Multiplot", "m_sAxisTitle", "Level");
    CAppSettings settings;

    settings.ReadProfile(profile, "Untitled");
    EXPECT_EQ(0, profile.m_nReads);

    // The access through a const object shows that a mere reader of the settings also sets off the
    // first read.
    EXPECT_EQ(CString("Level"), std::as_const(settings).m_Multiplot.Defaults().m_sAxisTitle);
    const int nReads = profile.m_nReads;
    // A lower bound, so that further keys do not break the test; the checks that follow compare
    // with the count taken here.
    EXPECT_GE(nReads, 36);
    EXPECT_EQ(0, profile.m_nReadsOneByOne);
    // Defaults hands out the kept object itself. A second read would raise the count and put
    // "Level" back over the changed title.
    settings.m_Multiplot.Defaults().m_sAxisTitle = "Changed";
    EXPECT_EQ(nReads, profile.m_nReads);
    EXPECT_EQ(CString("Changed"), settings.m_Multiplot.Defaults().m_sAxisTitle);
}

// What a save writes does not depend on whether the sections read at their
// first use were used in the session: the same keys, values and order.
TEST(CAppSettings, SavesTheSameWhetherTheSectionsReadAtFirstUseWereUsedOrNot)
{
    CProfileHost host;
    CSettingsStore& profile = host.GetProfile();
    profile.WriteString("Multiplot", "m_dMultiplotRange", "62.5");
    profile.WriteInt("Multiplot", "m_aLineColor #3", 5);
    profile.WriteString("Multiplot", "m_sGraphTitle", "Walls");
    profile.WriteInt("Multiplot", "m_bMultiplotAutoScale", 0);
    profile.WriteString("Corrections\\CorrSpec #1", "Title", "Facade mic");
    CAppSettings used;
    used.ReadProfile(profile, "Untitled");
    // The results are dropped: these two calls are made only to set off the first read of each
    // section.
    used.m_Multiplot.Defaults();
    used.m_Corrections.Spectra();
    CAppSettings unused;
    unused.ReadProfile(profile, "Untitled");
    // Each save goes to a recorder of its own and leaves the profile alone, so both settings
    // objects work from the same stored values.
    CWriteRecorder savedUsed;
    CWriteRecorder savedUnused;

    used.WriteProfile(savedUsed);
    unused.WriteProfile(savedUnused);

    // The vectors are equal only if keys, values and order all agree.
    EXPECT_EQ(savedUsed.m_asWritten, savedUnused.m_asWritten);
    // Equal saves could still both be wrong, so the values are also checked against what was
    // stored. The maximum was never stored and appears as its default, written "70" without
    // decimals.
    EXPECT_EQ(CString("62.5"), savedUnused.GetString("Multiplot", "m_dMultiplotRange", "?"));
    EXPECT_EQ(CString("70"), savedUnused.GetString("Multiplot", "m_dMultiplotMax", "?"));
    EXPECT_EQ(CString("Walls"), savedUnused.GetString("Multiplot", "m_sGraphTitle", "?"));
    ExpectInts(savedUnused, {{"Multiplot", "m_aLineColor #3", 5},
                             {"Multiplot", "m_aLineColor #4", 0},
                             {"Multiplot", "m_bMultiplotAutoScale", 0}});
    EXPECT_EQ(CString("Facade mic"), savedUnused.GetString("Corrections\\CorrSpec #1", "Title", "?"));
}

TEST(CAppSettings, KeepsTheMultiplotRangeAndMaximumWithTheirDecimals)
{
    // The last row is the hard one: 0.1 + 0.2 is not the double nearest to 0.3 and needs 17
    // significant digits to survive as text, and 1e-7 would become 0 with a few fixed decimals.
    const struct {
        double dRange;
        double dMax;
    } rows[] = {{0.2, 1.0}, {62.5, -3.7}, {60.0, 70.0}, {0.1 + 0.2, 1e-7}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.dRange << " / " << row.dMax);
        CProfileHost host;
        CAppSettings settings;
        settings.ReadProfile(host.GetProfile(), "Untitled");
        settings.m_Multiplot.Defaults().m_dMultiplotRange = row.dRange;
        settings.m_Multiplot.Defaults().m_dMultiplotMax = row.dMax;
        settings.WriteProfile(host.GetProfile());

        // A second settings object on the same profile plays the next start, so the numbers really
        // pass through their stored form.
        CAppSettings restarted;
        restarted.ReadProfile(host.GetProfile(), "Untitled");

        // Compared exactly and not within a tolerance: the same double has to come back.
        EXPECT_EQ(row.dRange, restarted.m_Multiplot.Defaults().m_dMultiplotRange);
        EXPECT_EQ(row.dMax, restarted.m_Multiplot.Defaults().m_dMultiplotMax);
    }
}

TEST(CAppSettings, ReadsTheWholeMultiplotNumbersOfEarlierVersions)
{
    CProfileHost host;
    // The range is stored as an integer here, while a save now writes text, and must still be read
    // as 45.0. The maximum is stored as text that is no number and must fall back to its default
    // of 70.
    host.GetProfile().WriteInt("Multiplot", "m_dMultiplotRange", 45);
    host.GetProfile().WriteString("Multiplot", "m_dMultiplotMax", "no number");
    CAppSettings settings;

    settings.ReadProfile(host.GetProfile(), "Untitled");

    EXPECT_EQ(45.0, settings.m_Multiplot.Defaults().m_dMultiplotRange);
    EXPECT_EQ(70.0, settings.m_Multiplot.Defaults().m_dMultiplotMax);
}

TEST(CAppSettings, ReadsRecentlyUsedMethodsWithATreeTitleLongerThanThreeCharacters)
{
    struct Row {
        int nMaxMru;
        const char* lpszTitle0;
        const char* lpszTitle1;
        int nExpected;
    };
    // In the first row "ISO1" has four characters and stays, while "ISO" has three and is dropped.
    // In the others both titles are long enough, so the stored limit decides: 6 keeps both, 1
    // keeps the first and 0 keeps none.
    const Row rows[] = {
        {6, "ISO1", "ISO", 1},
        {6, "Field A", "Field B", 2},
        {1, "Field A", "Field B", 1},
        {0, "Field A", "Field B", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nMaxMru);
        SCOPED_TRACE(row.lpszTitle1);
        CProfileHost host;
        CSettingsStore& profile = host.GetProfile();
        profile.WriteInt("Settings", "nMaxMruRepInfo", row.nMaxMru);
        profile.WriteString("MRU ReportInfo\\MRU #0", "m_sTreeTitle", row.lpszTitle0);
        profile.WriteString("MRU ReportInfo\\MRU #1", "m_sTreeTitle", row.lpszTitle1);
        CAppSettings settings;

        settings.ReadProfile(profile, "Untitled");
        EXPECT_EQ(row.nExpected, static_cast<int>(settings.MruReportInfo().GetEntries().size()));

        // Comes after GetEntries, which has already read the methods into memory. The title found
        // after the save is then one the save wrote; in the row with limit 0 the default "none" is
        // expected.
        profile.WriteString("MRU ReportInfo", nullptr, nullptr);
        settings.WriteProfile(profile);
        EXPECT_EQ(CString(row.nExpected > 0 ? row.lpszTitle0 : "none"),
                  profile.GetString("MRU ReportInfo\\MRU #0", "m_sTreeTitle", "none"));
    }
}

// The methods are read at their first use; a start that never used them
// still saves them back as they were stored, with or without a use.
TEST(CAppSettings, KeepsTheRecentlyUsedMethodsThroughASaveWhetherTheyWereUsedOrNot)
{
    for (const bool bUsed : {false, true}) {
        SCOPED_TRACE(bUsed ? "used" : "not used");
        CProfileHost host;
        CSettingsStore& profile = host.GetProfile();
        profile.WriteString("MRU ReportInfo\\MRU #0", "m_sTreeTitle", "Field A");
        profile.WriteString("MRU ReportInfo\\MRU #1", "m_sTreeTitle", "Field B");
        {
            CAppSettings settings;
            settings.ReadProfile(profile, "Untitled");
            if (bUsed) {
                EXPECT_EQ(2, static_cast<int>(settings.MruReportInfo().GetEntries().size()));
            }
            // In the round without a use, this save meets methods that were not yet asked for and
            // must not store an empty list over them.
            settings.WriteProfile(profile);
        }
        CAppSettings next;
        next.ReadProfile(profile, "Untitled");
        const std::vector<CReportInfo>& entries = next.MruReportInfo().GetEntries();
        // The entries are indexed below, so the test stops here if fewer came back. As no limit is
        // stored, this also shows that the default limit lets two methods through.
        ASSERT_EQ(2, static_cast<int>(entries.size()));
        EXPECT_EQ(CString("Field A"), entries[0].m_sTreeTitle);
        EXPECT_EQ(CString("Field B"), entries[1].m_sTreeTitle);
    }
}

// A page that shows the shared texts, counting what it was told.
class CCountingReportPage : public CSharedReportTextsListener {
public:
    void OnSharedReportTextsChanged() override { ++m_nTold; }
    int m_nTold = 0;
};

TEST(CAppSettings, TellsEveryListeningPageOnceWhenASharedReportTextChanges)
{
    CAppSettings settings;
    // Assigned directly to the member, which tells nobody; at this point no page is listening
    // anyway.
    settings.m_sFirm = "Company:";
    CCountingReportPage first, second, closed;
    for (CCountingReportPage* pPage : {&first, &second, &closed})
        settings.AddSharedReportTextsListener(pPage);
    // The third page leaves before the first change, and its count must stay at 0 to the end.
    settings.RemoveSharedReportTextsListener(&closed);

    // The text is chosen by a pointer to member, so one setter serves each shared text. Setting
    // the value it already has is no change, and no page is told.
    settings.SetSharedReportText(&CAppSettings::m_sFirm, "Company:");
    EXPECT_EQ(0, first.m_nTold);
    settings.SetSharedReportText(&CAppSettings::m_sFirm, "Acme Acoustics");
    settings.SetSharedReportText(&CAppSettings::m_sRec_Filter, "A-weighted");

    EXPECT_STREQ("Acme Acoustics", settings.m_sFirm);
    EXPECT_STREQ("A-weighted", settings.m_sRec_Filter);
    // Two real changes, firm and filter, give 2; the call with the equal text added nothing.
    EXPECT_EQ(2, first.m_nTold);
    EXPECT_EQ(2, second.m_nTold);
    EXPECT_EQ(0, closed.m_nTold);
}

} // namespace
