// Behaviours of CProjectDoc's recalculation: which lists each hint averages
// and with which routine, the order of result pass, view update, modified
// flag and the window popped up per project kind, and the summary record that
// averaging builds (band range, rounding, title, neutral set-up, area sum).
//
// Not observable, so not tested: the order among the averaged lists (each
// list's average depends only on its own records).

#include "ProjectTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Finds out what was averaged by retitling the summary records, recalculating, and seeing which
// titles were replaced, while a recording host and recording views write what they are told into
// one shared event list. A table of cases drives the choice of lists and the order of events. The
// tests of the summary record fill one list by hand and read its head record afterwards. The
// recording host is created before the document it serves, and the last test leaves it out so that
// the real result pass runs.
const char kStale[] = "stale";

// A record whose level spectrum holds dValue in bands nLower to nUpper.
NBuildData LevelRecord(double dValue, int nLower = 10, int nUpper = 40)
{
    NBuildData rec = MakeRecord(0, kRoleSource);
    // Replaces the whole spectrum that came with the record, so bands outside nLower to nUpper are
    // given no value here.
    rec.m_Spectrum = NSpectrum(nLower, nUpper);
    // Differs from "Average", so a test that expects the averaged title cannot pass on the title a
    // record started with.
    rec.m_Spectrum.SetTitle("M");
    // Both ends are filled: the limits 20 and 20 give a record with exactly one band.
    for (int nBand = nLower; nBand <= nUpper; ++nBand)
        rec.m_Spectrum.InsertData(nBand, dValue);
    return rec;
}

// Every summary record retitled, so that an averaged one shows.
void MarkSummariesStale(CProjectDoc& doc)
{
    // Every id in the range must have a list, because the pointer is dereferenced without a check.
    for (int nTableId = kFirstTableId; nTableId <= kLastTableId; ++nTableId) {
        CMeasurementList& list = *doc.GetMeasurementList(nTableId);
        // The summary is the head record of a list. A list without records has no head to retitle,
        // so it is passed over.
        if (!list.IsEmpty())
            list.GetHead().m_Spectrum.SetTitle(kStale);
    }
}

// Returns, in ascending order, the tables whose summary lost the stale title. It is meaningful
// only after MarkSummariesStale: without that call every list that holds a record would count as
// averaged.
std::vector<int> AveragedTables(CProjectDoc& doc)
{
    std::vector<int> aTables;
    for (int nTableId = kFirstTableId; nTableId <= kLastTableId; ++nTableId) {
        CMeasurementList& list = *doc.GetMeasurementList(nTableId);
        // An empty list is never reported, whether or not the recalculation visited it.
        if (!list.IsEmpty() && list.GetHead().m_Spectrum.GetTitle() != kStale)
            aTables.push_back(nTableId);
    }
    return aTables;
}

// One recalculation and its full outcome. m_aEvents holds the events in the exact order expected
// from RecalculateEditedField; the test derives the list for Recalculate from it.
struct CRecalcCase {
    const char* m_lpszName;
    // Pointers to the flags that are set, so a case names just the flags that make up its project
    // kind.
    std::vector<bool CReportInfo::*> m_aFlags;
    // A table id such as 123 limits averaging to that list, 0 asks for all lists of the kind, and
    // the window numbers 102 and 103 average none.
    int m_nHint;
    int m_nPopupWindow;  // the window the options chose to pop up
    std::vector<int> m_aAveraged;
    std::vector<std::string> m_aEvents;
};

// Lets PrintToString name the case by its text in a failure trace.
std::ostream& operator<<(std::ostream& os, const CRecalcCase& c)
{
    return os << c.m_lpszName;
}

// The ids run from 122 to 132 with 127 left out.
const std::vector<int> kAllButCurves = {122, 123, 124, 125, 126, 128, 129, 130, 131, 132};
const std::vector<bool CReportInfo::*> kFieldAirborneProject = {&CReportInfo::m_bField, &CReportInfo::m_bAirborne};

// The place of "show" depends on the kind: after "modified" for the field airborne project, before
// it for reverberation and multiplot. Multiplot also has no "results" event, since no result pass
// runs. A window appears only if hint and choice fit together: choice 102 shows with hint 0 or 102
// but not with 123, and choice 103 shows with hint 0 but not with 103 itself.
const CRecalcCase kRecalcCases[] = {
    {"all lists, no change", kFieldAirborneProject, 0, 0, kAllButCurves, {"results", "update 0", "modified"}},
    {"all lists, report pops up", kFieldAirborneProject, 0, 102, kAllButCurves,
     {"results", "update 0", "modified", "show 102"}},
    {"one table pops up nothing", kFieldAirborneProject, 123, 102, {123}, {"results", "update 123", "modified"}},
    {"report hint averages nothing", kFieldAirborneProject, 102, 102, {}, {"results", "update 102", "modified", "show 102"}},
    {"result table pops up", kFieldAirborneProject, 0, 103, kAllButCurves, {"results", "update 0", "modified", "show 103"}},
    {"result table hint pops up nothing", kFieldAirborneProject, 103, 103, {}, {"results", "update 103", "modified"}},
    {"another kind pops up nothing", kFieldAirborneProject, 0, 105, kAllButCurves, {"results", "update 0", "modified"}},
    {"reverberation: list 124 only, report pops up", {&CReportInfo::m_bReverberation}, 0, 102, {124},
     {"results", "update 0", "show 102", "modified"}},
    {"reverberation: no result table", {&CReportInfo::m_bReverberation}, 0, 103, {124},
     {"results", "update 0", "modified"}},
    {"total loss factor: other table", {&CReportInfo::m_bTotalLossFactor}, 122, 102, {},
     {"results", "update 122", "modified"}},
    {"multiplot computes nothing, report pops up", {&CReportInfo::m_bMultiplot}, 102, 102, {},
     {"update 102", "show 102", "modified"}},
    {"multiplot: no result table", {&CReportInfo::m_bMultiplot}, 0, 103, {}, {"update 0", "modified"}},
};

// A fresh project of the case's kind recalculated by the given step: the
// tables it averaged and what the host and the views were told.
std::pair<std::vector<int>, std::vector<std::string>> Recalculated(const CRecalcCase& c,
                                                                   int (CProjectDoc::*recalculate)(int))
{
    // Host and document are new for each call, so neither titles nor events carry over from the
    // case before.
    CRecordingHost host;
    host.m_nPopupWindow = c.m_nPopupWindow;
    CProjectDoc doc;
    // The views append to the host's own event list, which is what makes the order between host
    // calls and view updates comparable.
    CRecordingViews views(host.m_aEvents);
    doc.SetViewSink(&views);
    doc.m_ReportInfo = KindWith(c.m_aFlags);
    // Must come before the recalculation, or every summary would look averaged.
    MarkSummariesStale(doc);
    // The step is passed as a member pointer so that both entry points run through the same
    // set-up. Each must return 0 for each hint in the table.
    EXPECT_EQ(0, (doc.*recalculate)(c.m_nHint));
    return {AveragedTables(doc), host.m_aEvents};
}

// After an edited field the chosen window pops up; a recalculation the user
// did not start from a field he edited (a toggle, a command, an import)
// brings up no window, whatever the options chose.
TEST(CProjectDocAveraging, AveragesTheListsTheHintNamesThenCalculatesUpdatesAndPopsUpForAnEditedFieldOnly)
{
    for (const CRecalcCase& c : kRecalcCases) {
        SCOPED_TRACE(testing::PrintToString(c));
        const auto edited = Recalculated(c, &CProjectDoc::RecalculateEditedField);
        EXPECT_EQ(c.m_aAveraged, edited.first);
        EXPECT_EQ(c.m_aEvents, edited.second);

        // Recalculate must give the same events in the same order, less the window. For example
        // "results", "update 0", "modified", "show 102" becomes "results", "update 0", "modified".
        std::vector<std::string> aEventsWithoutShow;
        for (const std::string& sEvent : c.m_aEvents) {
            // With start position 0, rfind can match only at the beginning of the text, so this
            // tests for a prefix.
            if (sEvent.rfind("show", 0) != 0)
                aEventsWithoutShow.push_back(sEvent);
        }
        const auto plain = Recalculated(c, &CProjectDoc::Recalculate);
        EXPECT_EQ(c.m_aAveraged, plain.first);
        EXPECT_EQ(aEventsWithoutShow, plain.second);
    }
}

TEST(CProjectDocAveraging, AveragesAListOfOnlyItsSummaryToAnEmptySpectrumDatedNow)
{
    CRecordingHost host;
    CProjectDoc doc;
    CMeasurementList& list = *doc.GetMeasurementList(122);
    // The summary itself is given 50.0 in bands 10 to 40. All bands must be missing afterwards,
    // which shows that the old summary is neither averaged in nor left standing.
    list.GetHead() = LevelRecord(50.0);
    const CTime before = CTime::GetCurrentTime();

    doc.AverageList(&list);

    const NBuildData& summary = list.GetHead();
    for (int nBand = 0; nBand < kBandCount; ++nBand)
        EXPECT_TRUE(IsMissingValue(summary.m_Spectrum.GetSpecLine(nBand))) << nBand;
    EXPECT_EQ("Average", std::string(summary.m_Spectrum.GetTitle()));
    // CTime counts whole seconds, so averaging within the same second gives an equal time; hence
    // not a strict comparison.
    EXPECT_GE(summary.m_Time.GetTime(), before.GetTime());
}

TEST(CProjectDocAveraging, LeavesBandsOutsideTheBandRangeMissing)
{
    CRecordingHost host;
    // The range is narrower than the record's bands 10 to 40, so bands 16 and 38 do have data and
    // can be missing only because of the limits. Both limits belong to the range.
    host.m_Settings.m_nLowerFreq = 17;
    host.m_Settings.m_nUpperFreq = 37;
    CProjectDoc doc;
    CMeasurementList& list = *doc.GetMeasurementList(122);
    NBuildData rec = LevelRecord(50.0);
    list.AddTail(rec);

    doc.AverageList(&list);

    const NSpectrum& average = list.GetHead().m_Spectrum;
    EXPECT_TRUE(IsMissingValue(average.GetSpecLine(16)));
    EXPECT_DOUBLE_EQ(50.0, average.GetSpecLine(17));
    EXPECT_DOUBLE_EQ(50.0, average.GetSpecLine(37));
    EXPECT_TRUE(IsMissingValue(average.GetSpecLine(38)));
}

struct CRoundingCase {
    const char* m_lpszName;
    // The type given to the summary's spectrum before averaging; the measured record is not given
    // it.
    int m_nType;
    bool m_bTotalLossFactor;
    double m_dValue;
    // Chosen so that the number of decimals shows: 1.2346 becomes 1.23 with two and 1.235 with
    // three.
    double m_dExpected;
    int m_nExpectedMode;
};

TEST(CProjectDocAveraging, RoundsLevelsToOneDecimalAndReverberationTimesToTwoOrThree)
{
    const CRoundingCase kCases[] = {
        {"level", NSpectrum::kTypeLevel, false, 50.04, 50.0, 0},
        {"reverberation time", NSpectrum::kTypeReverberation, false, 1.2346, 1.23, 3},
        {"loss factor project", NSpectrum::kTypeReverberation, true, 1.2346, 1.235, 3},
    };
    for (const CRoundingCase& c : kCases) {
        SCOPED_TRACE(c.m_lpszName);
        CRecordingHost host;
        CProjectDoc doc;
        doc.m_ReportInfo.m_bTotalLossFactor = c.m_bTotalLossFactor;
        CMeasurementList& list = *doc.GetMeasurementList(124);
        list.GetHead().m_Spectrum.SetType(c.m_nType);
        // Mode 7 is expected in no case, so the 0 or 3 read later must have been written by
        // averaging.
        list.GetHead().m_MeasSetup.SetMeasurementMode(7);
        // With a single record the mean is the record's own value, which leaves rounding as the
        // only change.
        NBuildData rec = LevelRecord(c.m_dValue, 20, 20);
        list.AddTail(rec);

        doc.AverageList(&list);

        const NBuildData& summary = list.GetHead();
        // A tolerance is used because decimals such as 1.235 have no exact binary form.
        EXPECT_NEAR(c.m_dExpected, summary.m_Spectrum.GetSpecLine(20), 1e-9);
        EXPECT_EQ(c.m_nExpectedMode, summary.m_MeasSetup.GetMeasurementMode());
    }
}

TEST(CProjectDocAveraging, GivesTheSummaryANeutralSetUp)
{
    CRecordingHost host;
    CProjectDoc doc;
    CMeasurementList& list = *doc.GetMeasurementList(123);
    // The head is first given a second channel, a role, an instrument and a note, so the checks
    // below fail unless averaging overwrites or clears them.
    NBuildData& head = list.GetHead();
    head.m_MeasSetup.SetActivateChannel(2);
    head.m_MeasSetup.SetDescription(kRoleReceiving, 1);
    head.m_MeasSetup.SetInstrumentType(1, 2);
    head.m_MeasSetup.SetNameInstrument("Kel620", 1);
    head.m_saTexts.Add("note");
    NBuildData rec = LevelRecord(40.0);
    list.AddTail(rec);

    doc.AverageList(&list);

    const NBuildData& summary = list.GetHead();
    EXPECT_TRUE(summary.m_MeasSetup.IsChannelActivated(1));
    EXPECT_FALSE(summary.m_MeasSetup.IsChannelActivated(2));
    EXPECT_EQ(CMeasSetup::kNotGiven, summary.m_MeasSetup.GetDescription(1));
    // The instrument type of channel 2 was 1 before, so 4 is a value set by averaging and not a
    // leftover.
    EXPECT_EQ(4, summary.m_MeasSetup.GetInstrumentType(2));
    EXPECT_TRUE(summary.m_MeasSetup.GetNameInstrument(1).IsEmpty());
    EXPECT_EQ(8, summary.m_MeasSetup.GetLowerFreq());
    EXPECT_EQ(43, summary.m_MeasSetup.GetUpperFreq());
    EXPECT_EQ(0, summary.m_saTexts.GetSize());
}

TEST(CProjectDocAveraging, SumsThePresentAreasOfAnIntensityList)
{
    const double kAreas[][3] = {
        {2.5, kMissingValue, 4.0},
        {kMissingValue, kMissingValue, kMissingValue},
    };
    // Missing areas are skipped: 2.5 + 4.0 = 6.5. If no record has an area the sum stays missing
    // and does not become 0.
    const double kExpected[] = {6.5, kMissingValue};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CRecordingHost host;
        CProjectDoc doc;
        // The sum is tested through Recalculate, so the document needs the flags of an intensity
        // project first.
        doc.m_ReportInfo.m_bLab = doc.m_ReportInfo.m_bAirborne = doc.m_ReportInfo.m_bIntensity = true;
        CMeasurementList& list = *doc.GetMeasurementList(123);
        for (double dArea : kAreas[i]) {
            NBuildData rec = LevelRecord(40.0);
            rec.m_dArea = dArea;
            list.AddTail(rec);
        }
        // Only the heads are retitled; the records just added keep their own titles.
        MarkSummariesStale(doc);

        doc.Recalculate(123);

        EXPECT_EQ(std::vector<int>{123}, AveragedTables(doc));
        EXPECT_DOUBLE_EQ(kExpected[i], list.GetHead().m_dArea);
    }
}

} // namespace

// With the program's own host the recalculation runs the engine's result pass:
// a reverberation project ends with the mean reverberation time as its rating.
TEST(CProjectDocAveraging, RecalculationRunsTheResultPassOfTheProjectKind)
{
    CProjectDoc doc;
    doc.m_ReportInfo.m_bReverberation = true;
    CMeasurementList& list = *doc.GetMeasurementList(124);
    list.GetHead().m_Spectrum.SetType(NSpectrum::kTypeReverberation);
    // Eighteen values for bands 20 to 37. Their overall mean is 9.3 / 18, about 0.517, so a rating
    // of 0.55 shows that a narrower range is used: the five raised values and one 0.50 beside them
    // give 3.3 / 6 = 0.55.
    const double kTimes[] = {0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.52, 0.54,
                             0.56, 0.58, 0.60, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50};
    // Two identical records leave each band's average equal to the value in the table.
    for (int nRecord = 0; nRecord < 2; ++nRecord) {
        NBuildData rec = MakeRecord(3, kRoleSource);
        rec.m_Spectrum.SetType(NSpectrum::kTypeReverberation);
        for (int nBand = 20; nBand < 38; ++nBand)
            rec.m_Spectrum.InsertData(nBand, kTimes[nBand - 20]);
        list.AddTail(rec);
    }

    // Averages list 124 first and then rates the project, so the rating rests on the summary made
    // in the same call.
    doc.Recalculate(124);

    EXPECT_DOUBLE_EQ(0.55, doc.m_Calc.m_dRating);
}
