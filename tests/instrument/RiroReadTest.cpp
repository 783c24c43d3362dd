// The read of spectra through dialog 144 against the simulated analyser:
// what goes on the wire, what lands in the two records, and every failure
// ending in its message with the dialog cancelled, so nothing is filed.
//
// Not tested here: the wait cursor.
#include "RiroLinkFixture.h"

#include "ImportFixture.h"

#include "import/InstrumentReadImport.h"
#include "instrument/RiroSettings.h"

#include "AfxFormatString.h"
#include "CModalDialogWatch.h"
#include "MeasValue.h"
#include "afxwin.h"
#include "res/resource.h"

#include <functional>

namespace {

// Drives the whole read from the dialog to the records. A test changes the script, calls Read and
// compares the wire, the boxes and the link's records.
class CRiroReadTest : public CRiroLinkFixture {
protected:
    // Runs the read dialog; fill sets its controls before OK is pressed.
    int Read(CRiroSetup& link, std::function<void(HWND)> fill = nullptr)
    {
        // ReadFromInstrument returns only when the dialog has closed, so the watch has to be in
        // place before it; its callback fills the controls and then presses OK.
        CModalDialogWatch watch([&](HWND hDlg) {
            if (fill)
                fill(hDlg);
            PressButton(hDlg, IDOK);
        });
        return link.ReadFromInstrument();
    }

    static std::vector<std::string> LeqWire(const char* pszChannel2)
    {
        // The ten lines of a read that ends with channel 1. Channel 2 adds four, as the band range
        // and the version are asked again: 14 in all, the counts behind nLines in the failure
        // table.
        std::vector<std::string> wire = {"EST?", "TRM 0", "MST?", "GCM?", "IAS? 1,1,1", "IAS? 2,1,1",
                                         "FLM? 1, 1", "SWV?", "LEQ? 1,1,50,1,1", "LEQ? 1,1,50,21,1"};
        if (pszChannel2 != nullptr)
            wire.insert(wire.end(), {"FLM? 1, 1", "SWV?", "LEQ? 1,2,50,1,1", pszChannel2});
        return wire;
    }
};

void SetText(HWND hDlg, int nID, const char* pszText)
{
    ::SetDlgItemTextA(hDlg, nID, pszText);
}

// The bands with band i's five characters of value replaced.
std::string Garbled(std::string sBands, int nBand, const char* pszValue)
{
    // Fields start 7 characters apart and open with the flag, so band 3's value is at 22. A
    // replacement has to be five characters long as well, or the bands behind it would shift.
    return sBands.replace(7 * nBand + 1, 5, pszValue);
}

} // namespace

TEST_F(CRiroReadTest, ATwoChannelLeqReadFillsBothRecords)
{
    CRiroSetup link;
    const int nResult = Read(link, [](HWND hDlg) {
        SetText(hDlg, IDC_RIRO_TITLE, "Senderaum");
        SetText(hDlg, IDC_RIRO_TITLE2, "Empfangsraum");
    });

    ASSERT_EQ(IDOK, nResult);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(LeqWire("LEQ? 1,2,50,21,1"), m_analyser.TakeTranscript());
    // 0 stands for both channels read; the T20 test below, with channel 2 alone, gets 2.
    EXPECT_EQ(0, link.m_nReadChannels);
    const CMeasSetup& setup1 = link.m_Data1.m_MeasSetup;
    // Full scale and sensitivity come from "1,120,-26.40". Channel 2's "2,080" must come out as
    // decimal 80 in spite of its leading zero.
    EXPECT_EQ(120, setup1.GetFullScale(1));
    EXPECT_DOUBLE_EQ(-26.4, setup1.GetSensMic1());
    EXPECT_EQ(-999, setup1.GetMeasurementTime());
    // FLM? reported 50 Hz to 5 kHz, which are bands 17 to 37, the 21 bands the last LEQ? asks for.
    EXPECT_EQ(17, setup1.GetLowerFreq());
    EXPECT_EQ(37, setup1.GetUpperFreq());
    EXPECT_STREQ("V1.23", setup1.GetInstrSWVersion(1));
    EXPECT_EQ(0, setup1.GetMeasurementMode());
    EXPECT_TRUE(setup1.IsChannelActivated(1));
    EXPECT_EQ(80, link.m_Data2.m_MeasSetup.GetFullScale(2));
    EXPECT_DOUBLE_EQ(-30.1, link.m_Data2.m_MeasSetup.GetSensMic2());
    EXPECT_TRUE(link.m_Data2.m_MeasSetup.IsChannelActivated(2));
    EXPECT_STREQ("Senderaum", link.m_Data1.m_Spectrum.GetTitle());
    EXPECT_STREQ("Empfangsraum", link.m_Data2.m_Spectrum.GetTitle());
    EXPECT_EQ(NSpectrum::kTypeLevel, link.m_Data1.m_Spectrum.GetType());
    EXPECT_DOUBLE_EQ(40.5, link.m_Data1.m_Spectrum.GetSpecLine(17));
    EXPECT_DOUBLE_EQ(60.5, link.m_Data1.m_Spectrum.GetSpecLine(37));
    EXPECT_DOUBLE_EQ(30.5, link.m_Data2.m_Spectrum.GetSpecLine(17));
    EXPECT_GT(link.m_Data1.m_Time.GetTime(), 0);
    // The titles and the register are kept for the next read.
    EXPECT_STREQ("Senderaum", AfxGetApp()->GetProfileString("Riro", "m_sTitle"));
    // The default 0 would show up here if the entry had not been written. Pressing the averaged
    // button in the T20 test leaves 1078 instead.
    EXPECT_EQ(1079u, AfxGetApp()->GetProfileInt("Riro", "m_nReadRdBttn", 0));
}

// The 2 that GCM? answers first turns the band queries into T20?. Channel 1 answers IAS? with 0
// and is off, so neither its range nor its bands are asked and the read goes straight to channel
// 2.
TEST_F(CRiroReadTest, AT20ReadOfTheAveragedRegisterFillsChannelTwosRecord)
{
    m_analyser.Change({
        {"GCM?", "2,2"},
        {"IAS? 1,2,2", "0"},
        {"IAS? 2,2,2", "2,100,-28.00"},
        {"FLM? 2, 2", "1.00e+02,1.00e+03,0"},
        {"T20? 2,2,100,1,1", "  1.20"},
        {"T20? 2,2,100,11,1", "  1.20,e 1.10, -99.0,g 1.00,  0.90,e 0.80,  0.70,  0.60,  0.50,  0.40,  0.30"},
    });
    CRiroSetup link;
    const int nResult = Read(link, [](HWND hDlg) { PressButton(hDlg, IDC_RIRO_AVERAGED); });

    ASSERT_EQ(IDOK, nResult);
    EXPECT_EQ((std::vector<std::string>{"EST?", "TRM 0", "MST?", "GCM?", "IAS? 1,2,2", "IAS? 2,2,2", "FLM? 2, 2",
                                        "SWV?", "T20? 2,2,100,1,1", "T20? 2,2,100,11,1"}),
              m_analyser.TakeTranscript());
    EXPECT_EQ(2, link.m_nReadChannels);
    const NSpectrum& spectrum = link.m_Data2.m_Spectrum;
    EXPECT_EQ(NSpectrum::kTypeReverberation, spectrum.GetType());
    EXPECT_EQ(4, link.m_Data2.m_MeasSetup.GetMeasurementMode());
    // 100 Hz to 1 kHz are bands 20 to 30, hence the 11 in the second T20? query.
    EXPECT_EQ(20, link.m_Data2.m_MeasSetup.GetLowerFreq());
    EXPECT_EQ(30, link.m_Data2.m_MeasSetup.GetUpperFreq());
    EXPECT_DOUBLE_EQ(1.2, spectrum.GetSpecLine(20));
    EXPECT_EQ(0, spectrum.GetMeasStatus(20));
    EXPECT_DOUBLE_EQ(-99.0, spectrum.GetSpecLine(22));  // kept in a T20 read
    EXPECT_EQ(1, spectrum.GetMeasStatus(22));
    EXPECT_TRUE(IsMissingValue(spectrum.GetSpecLine(23)));  // "g" and what follows
    EXPECT_TRUE(IsMissingValue(spectrum.GetSpecLine(24)));
    // A new e ends the gap that g began at 23; its status 1 then carries on through the blank
    // flags to band 30.
    EXPECT_DOUBLE_EQ(0.8, spectrum.GetSpecLine(25));
    EXPECT_DOUBLE_EQ(0.3, spectrum.GetSpecLine(30));
    EXPECT_EQ(1, spectrum.GetMeasStatus(30));
    EXPECT_EQ(1078u, AfxGetApp()->GetProfileInt("Riro", "m_nReadRdBttn", 0));
}

TEST_F(CRiroReadTest, EachFailureEndsWithItsMessageAndNothingRead)
{
    // 80 bytes, one each 150 ms, without a line end: 12 s, far beyond the
    // reply's time (0.4 s for the first byte, then 20 ms per expected byte)
    const std::string sTrickle = TrickleReply('1');
    // Each row changes one or two replies of the healthy script. nLines pins where the read
    // stopped: a garbled IAS? reply for channel 1 ends it after the fifth line, one for channel 2
    // after the sixth, and an overload in channel 2's bands after 14.
    const struct {
        const char* pszName;
        CRiroSimulator::CRules rules;
        UINT nMessage;
        size_t nLines;  // lines on the wire until the read stopped
    } kCases[] = {
        {"no answer", {{"EST?", "@silent"}}, IDS_RIRO_PORT_RETRY_READ, 1},
        {"running", {{"MST?", "R"}}, IDS_RIRO_STATUS_RUNNING, 3},
        {"pause", {{"MST?", "P"}}, IDS_RIRO_STATUS_PAUSE, 3},
        {"waiting", {{"MST?", "W"}}, IDS_RIRO_STATUS_WAITING, 3},
        {"state unanswered", {{"MST?", "@silent"}}, IDS_RIRO_READ_NOT_CONNECTED, 3},
        {"state with CR", {{"MST?", "S\\r"}}, IDS_RIRO_READ_NOT_CONNECTED, 3},
        {"unknown function", {{"GCM?", "3,1"}}, IDS_RIRO_NO_ANSWER, 4},
        {"short function", {{"GCM?", "1"}}, IDS_RIRO_NO_ANSWER, 4},
        {"garbled function", {{"GCM?", "?;x"}}, IDS_RIRO_NO_ANSWER, 4},
        {"channel unanswered", {{"IAS? 1,1,1", "@silent"}}, IDS_RIRO_NO_ANSWER, 5},
        {"short channel", {{"IAS? 2,1,1", "2,080"}}, IDS_RIRO_NO_ANSWER, 6},
        {"garbled full scale", {{"IAS? 1,1,1", "1,1?0,-26.40"}}, IDS_RIRO_NO_ANSWER, 5},
        {"garbled sensitivity", {{"IAS? 2,1,1", "2,080,-3?.10"}}, IDS_RIRO_NO_ANSWER, 6},
        {"trickling channel", {{"IAS? 1,1,1", sTrickle}}, IDS_RIRO_NO_ANSWER, 5},
        {"no channel on", {{"IAS? 1,1,1", "0"}, {"IAS? 2,1,1", "0"}}, IDS_RIRO_NO_CHANNEL, 6},
        {"empty register", {{"FLM? 1, 1", " "}}, IDS_RIRO_REGISTER_IS_EMPTY, 7},
        {"no band range", {{"FLM? 1, 1", "x"}}, IDS_RIRO_BAD_BAND_RANGE, 7},
        {"reversed band range", {{"FLM? 1, 1", "5.00e+03,5.00e+01,0"}}, IDS_RIRO_BAD_BAND_RANGE, 7},
        {"infinite band range", {{"FLM? 1, 1", "5.00e+01,5.00e+99,20"}}, IDS_RIRO_BAD_BAND_RANGE, 7},
        {"range unanswered", {{"FLM? 1, 1", "@silent"}}, IDS_RIRO_NO_ANSWER, 7},
        {"flooded version", {{"SWV?", "@flood:2000"}}, IDS_RIRO_NO_ANSWER, 8},
        {"empty Leq register", {{"LEQ? 1,1,50,1,1", "A"}}, IDS_RIRO_REGISTER_EMPTY_LEQ, 9},
        {"short bands", {{"LEQ? 1,1,50,21,1", "  40.0,  41.0"}}, IDS_RIRO_SHORT_BANDS, 10},
        {"hung up in the bands", {{"LEQ? 1,1,50,21,1", "@nolf:  40.0,  41.0,  4"}}, IDS_RIRO_NO_ANSWER, 10},
        {"trickling bands", {{"LEQ? 1,1,50,21,1", sTrickle}}, IDS_RIRO_NO_ANSWER, 10},
        {"overload", {{"LEQ? 1,1,50,21,1", LeqBands(40, 1, 'M')}}, IDS_RIRO_OVERLOAD, 10},
        {"overload on channel 2", {{"LEQ? 1,2,50,21,1", LeqBands(30, 0, 'M')}}, IDS_RIRO_OVERLOAD, 14},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pszName);
        // Starts over for each row: the profile section is emptied, which makes the check for kept
        // settings below hold for this row alone, and the queued No ends the offer to try the port
        // again.
        StartFailureCase(row.rules);
        CRiroSetup link;

        EXPECT_EQ(IDCANCEL, Read(link));
        // The whole list is compared, so a second box after the first message fails the row too.
        EXPECT_EQ(std::vector<std::string>{Text(row.nMessage)}, m_boxes);
        EXPECT_EQ(row.nLines, m_analyser.TakeTranscript().size());
        if (Trickles(row.rules)) {
            EXPECT_LT(0u, m_analyser.BytesStillDue()) << "the link waited for the whole trickle";
        }
        // A cancelled read keeps no settings.
        EXPECT_EQ(-1, static_cast<int>(AfxGetApp()->GetProfileInt("Riro", "m_nReadRdBttn", -1)));
    }
    // The literal is split because a hex escape takes all hex digits that follow, and the b and e
    // of the next letters would join it. These two lines pin the wording, which the table compares
    // only with the resource itself.
    EXPECT_EQ("\xdc" "bersteuerung!\nDaten werden nicht eingelesen.", Text(IDS_RIRO_OVERLOAD));
    EXPECT_EQ("Fehler!\nK6el20 ist nicht bereit -> Status: Pause", Text(IDS_RIRO_STATUS_PAUSE));
}

// A band value that is not a number fails the read of its channel, named by
// the band and the query, however its digits begin; the read files nothing.
TEST_F(CRiroReadTest, AGarbledBandValueEndsTheReadNamingTheBandAndTheQuery)
{
    // pszBand is the band's label in the message: three bands up from 50 Hz is 100 Hz, twenty up
    // is 5 kHz, and the third field from 100 Hz is 160 Hz. A garbled "-9?.0" has to fail as well,
    // not count as a missing band.
    const struct {
        const char* pszName;
        CRiroSimulator::CRules rules;
        const char* pszBand;
        const char* pszQuery;
    } kCases[] = {
        {"letter in a level", {{"LEQ? 1,1,50,21,1", Garbled(LeqBands(40), 3, " 4?.5")}}, "100.0", "LEQ? 1,1,50,21,1"},
        {"garbled missing level",
         {{"LEQ? 1,1,50,21,1", Garbled(LeqBands(40), 20, "-9?.0")}},
         "5.0k",
         "LEQ? 1,1,50,21,1"},
        {"blank level on channel 2", {{"LEQ? 1,2,50,21,1", Garbled(LeqBands(30), 0, "     ")}}, "50.0",
         "LEQ? 1,2,50,21,1"},
        {"two points in a reverberation time",
         {{"GCM?", "2,1"},
          {"FLM? 1, 2", "1.00e+02,1.00e+03,0"},
          {"T20? 1,1,100,1,1", "  1.20"},
          {"T20? 1,1,100,11,1", "  1.20,e 1.10, 1.0.0,  0.90,  0.90,  0.80,  0.70,  0.60,  0.50,  0.40,  0.30"}},
         "160.0",
         "T20? 1,1,100,11,1"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pszName);
        StartFailureCase(row.rules);
        CRiroSetup link;

        EXPECT_EQ(IDCANCEL, Read(link));
        CString sMessage;
        AfxFormatString2(sMessage, IDS_RIRO_BAD_BAND_VALUE, row.pszBand, row.pszQuery);
        EXPECT_EQ(std::vector<std::string>{static_cast<LPCTSTR>(sMessage)}, m_boxes);
        const std::vector<std::string> wire = m_analyser.TakeTranscript();
        ASSERT_FALSE(wire.empty());
        // The garbled reply is the last thing asked for: nothing follows on the wire, whichever
        // channel it was.
        EXPECT_EQ(row.pszQuery, wire.back());
    }
    // The rows build their expected text from the same resource, so the wording is pinned once
    // here. The lambda is called on the spot because AfxFormatString2 hands its result back
    // through its first argument.
    EXPECT_EQ("Fehler!\nKel620 hat f\xfcr das Band 100.0 Hz auf \"LEQ? 1,1,50,21,1\" keinen g\xfcltigen Wert "
              "gesendet.\nDaten werden nicht eingelesen.",
              [] {
                  CString sMessage;
                  AfxFormatString2(sMessage, IDS_RIRO_BAD_BAND_VALUE, "100.0", "LEQ? 1,1,50,21,1");
                  return std::string(static_cast<LPCTSTR>(sMessage));
              }());
}

TEST_F(CRiroReadTest, APortThatWouldNotOpenIsTriedAgainOnYes)
{
    m_analyser.Change({{"EST?", "@silent"}});
    Answer(IDYES);
    // The action runs before this second box returns its Yes, so the third attempt is the first to
    // find an analyser that answers.
    Answer(IDYES, [this] { m_analyser.Change({{"EST?", "S@"}}); });
    CRiroSetup link;

    EXPECT_EQ(IDOK, Read(link));
    EXPECT_EQ(std::vector<std::string>(2, Text(IDS_RIRO_PORT_RETRY_READ)), m_boxes);
    // A failed attempt leaves only EST? on the wire; TRM 0 comes after an answer.
    std::vector<std::string> wire = {"EST?", "EST?"};
    const std::vector<std::string> read = LeqWire("LEQ? 1,2,50,21,1");
    wire.insert(wire.end(), read.begin(), read.end());
    EXPECT_EQ(wire, m_analyser.TakeTranscript());
}

TEST_F(CRiroReadTest, AnUnmappedPortAsksAndGivesUpOnNo)
{
    Answer(IDNO);
    CRiroSetup link;
    // Selections count from 0, hence port minus 1. CB_SETCURSEL sends no change notification, so
    // the dialog can learn of the port only by reading the control.
    EXPECT_EQ(IDCANCEL, Read(link, [](HWND hDlg) {
        ::SendDlgItemMessage(hDlg, IDC_RIRO_READ_COM, CB_SETCURSEL, CRiroSimulator::kUnmappedPort - 1, 0);
    }));
    EXPECT_STREQ("\\\\.\\COM18", link.m_sPortName);
    EXPECT_EQ(std::vector<std::string>{Text(IDS_RIRO_PORT_RETRY_READ)}, m_boxes);
}

// What the tree's "Read in Kel620" files of a read: the two records in the
// tables the assignment dialog names, after one recalculation.
TEST_F(CRiroReadTest, AReadIsFiledIntoTheChosenTablesWithOneRecalculation)
{
    CRiroSetup link;
    ASSERT_EQ(IDOK, Read(link, [](HWND hDlg) { SetText(hDlg, IDC_RIRO_TITLE, "Quelle"); }));
    CImportFixture fx;
    // Group and tables are fixed in advance in place of a choice in the assignment dialog: 122 for
    // the first record, 123 for the second.
    fx.m_host.m_nGroup = 121;
    fx.m_host.m_nDialogTable1 = 122;
    fx.m_host.m_nDialogTable2 = 123;

    CInstrumentReadImport(fx.m_host).Import(link.m_nReadChannels, link.m_Data1, link.m_Data2);

    // One for both records together, not one for each.
    EXPECT_EQ(1, fx.Recalculations());
    const std::vector<NBuildData> source = fx.RecordsOf(122);
    const std::vector<NBuildData> receiving = fx.RecordsOf(123);
    ASSERT_EQ(1u, source.size());
    ASSERT_EQ(1u, receiving.size());
    EXPECT_STREQ("Quelle", source[0].m_Spectrum.GetTitle());
    EXPECT_DOUBLE_EQ(40.5, source[0].m_Spectrum.GetSpecLine(17));
    // 30 + 20 + 0.5, channel 2's last band; 60.5 would mean that channel 1's record had been filed
    // here.
    EXPECT_DOUBLE_EQ(50.5, receiving[0].m_Spectrum.GetSpecLine(37));
    EXPECT_EQ(120, source[0].m_MeasSetup.GetFullScale(1));
    // The filed record has to keep the time the read gave it.
    EXPECT_EQ(link.m_Data1.m_Time, source[0].m_Time);
}
