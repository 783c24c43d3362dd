// Behaviours of the analyser-export import: both layouts, both date forms,
// band edges in Hz and kHz, missing and comma values, the default title, and
// the refusals that read nothing, among them a value with two decimal marks.

#include "AnalyserExportText.h"

#include "tables/AnalyserExport.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The edges 100 Hz to 160 Hz span bands 20, 21 and 22, which is why there are three values. The
// second value has a decimal comma and the empty third one must come back as kMissingValue.
const CExportedMeasurement kFirst = {"03.04.2025 10:11:12", "Room 1", "100 Hz", "160 Hz", {"61.5", "62,5", ""}};
// Differs from kFirst in each form that varies: a two-digit year, no title, edges in kHz, and two
// values of which "x" is no number.
const CExportedMeasurement kSecond = {"05.06.25 07:08:09", "", "1.25 kHz", "1.6 kHz", {"40.0", "x"}};
// 310 digits: more than a double holds, read as an infinite frequency.
const std::string kInfiniteEdge = "1" + std::string(309, '0') + " Hz";

// Drops the unclear value's text, for tests that check the status and the measurements only.
// RefusesAValueWithTwoDecimalMarks needs that text and calls Read itself.
CAnalyserExport::Status ReadExport(const CString& sText, std::vector<CAnalyserExport::CMeasurement>& aMeas)
{
    CString sUnclearValue;
    return CAnalyserExport::Read(CPastedText(sText), aMeas, sUnclearValue);
}
} // namespace

// Both layouts must give the same result. In the wide one each measurement also has a "0.1" column
// per band, and none of these may turn up among the values or shift the second measurement's
// columns.
TEST(AnalyserExport, ReadsBothLayoutsWithTheirBandsValuesTitlesAndTimes)
{
    for (bool bWide : {false, true}) {
        SCOPED_TRACE(bWide ? "wide" : "narrow");
        std::vector<CAnalyserExport::CMeasurement> aMeas;
        ASSERT_EQ(CAnalyserExport::kRead,
                  ReadExport(AnalyserExportText({kFirst, kSecond}, bWide), aMeas));
        ASSERT_EQ(2u, aMeas.size());
        EXPECT_EQ(CString("Room 1"), aMeas[0].m_sTitle);
        // A band's number is ten times the base-10 logarithm of its frequency in Hz, rounded: 100
        // Hz gives 20, and 160 Hz gives 22.04, so 22.
        EXPECT_EQ(20, aMeas[0].m_nLowerBand);
        EXPECT_EQ(22, aMeas[0].m_nUpperBand);
        EXPECT_EQ((std::vector<double>{61.5, 62.5, kMissingValue}), aMeas[0].m_aValues);
        EXPECT_TRUE(aMeas[0].m_bTimed);
        EXPECT_EQ(CTime(2025, 4, 3, 10, 11, 12), aMeas[0].m_Time);
        // kSecond has an empty title, so the default title takes its place.
        EXPECT_EQ(CString("01dB"), aMeas[1].m_sTitle);
        EXPECT_EQ(31, aMeas[1].m_nLowerBand);
        EXPECT_EQ(32, aMeas[1].m_nUpperBand);
        EXPECT_EQ((std::vector<double>{40.0, kMissingValue}), aMeas[1].m_aValues);
        EXPECT_EQ(CTime(2025, 6, 5, 7, 8, 9), aMeas[1].m_Time);
    }
}

TEST(AnalyserExport, ReadsValuesPastTheLineEndAsMissing)
{
    CExportedMeasurement meas = kFirst;
    // The columns of the text follow the number of values, so the value line ends after band 20
    // while the edges still announce bands 20 to 22. The two bands without a field must be filled
    // with kMissingValue instead of shortening the list.
    meas.aValues = {"50.0"};
    meas.lpszUpperEdge = "160 Hz";
    std::vector<CAnalyserExport::CMeasurement> aMeas;
    ASSERT_EQ(CAnalyserExport::kRead, ReadExport(AnalyserExportText({meas}, false), aMeas));
    EXPECT_EQ((std::vector<double>{50.0, kMissingValue, kMissingValue}), aMeas[0].m_aValues);
}

TEST(AnalyserExport, RefusesOctavesAndBandEdgesOutsideTheSpectrum)
{
    // Valid bands run from 0 to 43: 0.8 Hz rounds to -1 and 25 kHz to 44. The octave row has valid
    // edges, so only its band kind can cause the refusal. Where both edges are outside, as with 25
    // kHz twice, the lower one is reported.
    struct {
        const char* lpszLower;
        const char* lpszUpper;
        int nBandKind;
        CAnalyserExport::Status status;
    } const aRows[] = {
        {"100 Hz", "125 Hz", 1, CAnalyserExport::kOctaveBands},
        {"0.8 Hz", "125 Hz", 3, CAnalyserExport::kLowerEdgeError},
        {"", "125 Hz", 3, CAnalyserExport::kLowerEdgeError},
        {"25 kHz", "25 kHz", 3, CAnalyserExport::kLowerEdgeError},  // band 44
        {"100 Hz", "0.5 Hz", 3, CAnalyserExport::kUpperEdgeError},
        {"100 Hz", "25 kHz", 3, CAnalyserExport::kUpperEdgeError},
        {"125 Hz", "100 Hz", 3, CAnalyserExport::kUpperEdgeError},  // upper below lower
        {kInfiniteEdge.c_str(), "125 Hz", 3, CAnalyserExport::kLowerEdgeError},
        {"100 Hz", kInfiniteEdge.c_str(), 3, CAnalyserExport::kUpperEdgeError},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(std::string(row.lpszLower) + " " + row.lpszUpper);
        // The faulty measurement stands second, behind the valid kFirst. The empty list checked
        // below therefore shows that a refusal also keeps back what was readable before the fault.
        CExportedMeasurement bad = kSecond;
        bad.lpszLowerEdge = row.lpszLower;
        bad.lpszUpperEdge = row.lpszUpper;
        std::vector<CAnalyserExport::CMeasurement> aMeas;
        EXPECT_EQ(row.status,
                  ReadExport(AnalyserExportText({kFirst, bad}, false, row.nBandKind), aMeas));
        EXPECT_TRUE(aMeas.empty());
    }
}

// "1,234.5" is no value cut at its second mark: the export is refused and
// the value named.
TEST(AnalyserExport, RefusesAValueWithTwoDecimalMarks)
{
    // The marks may be of two kinds, the same one twice, or a second one at the very end with no
    // digit after it.
    for (const char* lpszValue : {"1,234.5", "60,8,2", "60.8."}) {
        SCOPED_TRACE(lpszValue);
        CExportedMeasurement unclear = kSecond;
        unclear.aValues = {"40.0", lpszValue};
        std::vector<CAnalyserExport::CMeasurement> aMeas;
        CString sUnclearValue;
        EXPECT_EQ(CAnalyserExport::kUnclearValue,
                  CAnalyserExport::Read(CPastedText(AnalyserExportText({kFirst, unclear}, false)), aMeas, sUnclearValue));
        EXPECT_TRUE(aMeas.empty());
        // The whole field is reported as it was written, not just the part up to the second mark.
        EXPECT_EQ(CString(lpszValue), sUnclearValue);
    }
}

TEST(AnalyserExport, TurnsBandEdgesIntoBands)
{
    // The rows vary unit, decimal mark and the space before the unit independently. For example
    // "1,6 kHz" is 1600 Hz, whose ten-fold logarithm 32.04 rounds to 32, just as for "1.6 kHz".
    struct {
        const char* lpszEdge;
        int nBand;
    } const aRows[] = {{"100 Hz", 20}, {"1.25 kHz", 31}, {"1.6 kHz", 32}, {"1,6 kHz", 32}, {"1 Hz", 0}, {"20 kHz", 43}, {"100Hz", 20}, {"1.25kHz", 31}};
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszEdge);
        // Starts at a number that no row expects, so a call that leaves it unset fails even for 1
        // Hz, whose band is 0.
        int nBand = -1;
        EXPECT_TRUE(CAnalyserExport::BandOfEdge(row.lpszEdge, nBand));
        EXPECT_EQ(row.nBand, nBand);
    }
}

TEST(AnalyserExport, ReadsBothDateFormsAndNoTimeWithoutARealDate)
{
    // The date is read day first, with a two- or four-digit year and different separators. Day 0,
    // month 13 and hour 25 each spoil an otherwise good field, and an empty field gives no time
    // either.
    struct {
        const char* lpszField;
        bool bTimed;
        CTime time;
    } const aRows[] = {
        {"03.04.2025 10:11:12", true, CTime(2025, 4, 3, 10, 11, 12)},
        {"03/04/25 10-11-12", true, CTime(2025, 4, 3, 10, 11, 12)},
        {"00.04.2025 10:11:12", false, CTime()},
        {"31.13.2025 10:11:12", false, CTime()},
        {"03.04.2025 25:11:12", false, CTime()},
        {"", false, CTime()},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszField);
        CTime time;
        EXPECT_EQ(row.bTimed, CAnalyserExport::TimeOf(row.lpszField, time));
        // Without a real date only the return value counts; what the call leaves in the time is
        // not tested.
        if (row.bTimed) {
            EXPECT_EQ(row.time, time);
        }
    }
}

TEST(AnalyserExport, CompletesARecordAsAnAnalyserMeasurementOnChannel1)
{
    std::vector<CAnalyserExport::CMeasurement> aMeas;
    ASSERT_EQ(CAnalyserExport::kRead, ReadExport(AnalyserExportText({kFirst}, false), aMeas));
    NBuildData rec;
    // The record starts with settings of another measurement. CompleteRecord must replace them, so
    // channel 2, the delay and the instrument name are checked to be gone afterwards.
    rec.m_MeasSetup.SetActivateChannel(2);
    rec.m_MeasSetup.SetDelay(3);
    rec.m_MeasSetup.SetNameInstrument("Meter", 2);
    aMeas[0].CompleteRecord(rec);
    const CMeasSetup& setup = rec.m_MeasSetup;
    EXPECT_TRUE(setup.IsChannelActivated(1));
    EXPECT_FALSE(setup.IsChannelActivated(2));
    EXPECT_EQ(5, setup.GetInstrumentType(1));
    EXPECT_EQ(4, setup.GetInstrumentType(2));
    EXPECT_EQ(CMeasSetup::kNotGiven, setup.GetDelay());
    EXPECT_EQ(CString(), setup.GetNameInstrument(2));
    EXPECT_EQ(20, setup.GetLowerFreq());
    EXPECT_EQ(22, setup.GetUpperFreq());
    EXPECT_EQ(CString("Room 1"), rec.m_Spectrum.GetTitle());
    // Values are stored from the lower band upwards: the second one, "62,5", belongs to band 20 +
    // 1 = 21.
    EXPECT_DOUBLE_EQ(62.5, rec.m_Spectrum.GetSpecLine(21));
    EXPECT_EQ(CTime(2025, 4, 3, 10, 11, 12), rec.m_Time);
}
