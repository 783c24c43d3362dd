// The set-up dialog 145 and the start dialog 146 against the simulated
// analyser: the enabled fields of each kind, the spin buttons, the range
// checks on leaving a field and on OK (and an OK before the dialog is
// whole), the settings kept, and the start's exchange on the wire with its
// failures, whose message waits for a user who went on in another program.
//
// Not tested here: the help documents (they need a PDF viewer), a write the
// open port refuses (the pseudo-terminal cannot refuse one without hanging
// up the line; a closed port stands in for it).
#include "RiroLinkFixture.h"

#include "CModalDialogWatch.h"
#include "CUserPresence.h"
#include "instrument/RiroStartDlg.h"
#include "afxwin.h"
#include "res/resource.h"
#include "support/DialogSpin.h"
#include "support/ClickOnTheScreen.h"
#include "support/WindowOfAnotherThread.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {

bool IsSetupDialog(HWND hDlg)
{
    return ::GetDlgItem(hDlg, IDC_RIRO_AIR_MLS) != nullptr;
}

int ValueOf(HWND hDlg, int nID)
{
    return static_cast<int>(::GetDlgItemInt(hDlg, nID, nullptr, TRUE));
}

void LeaveField(HWND hDlg, int nID)
{
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, EN_KILLFOCUS), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
}

void PumpLinkMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

// The user comes back to the program once a message of the start waits for
// him, the way the test gives (Alt+Tab to the start dialog unless told
// otherwise); noted for the test. The timer that watches for it is killed
// once: its number is free after that, and the thread's next timer may
// take it.
HWND g_hStartDialog = nullptr;
bool g_bMessageWaitedForTheUser = false;
UINT_PTR g_nComeBackTimer = 0;
std::function<void()> g_comeBack;

void CALLBACK ComeBackToAWaitingMessage(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    if (!CUserPresence::IsWaitingForTheUser())
        return;
    ::KillTimer(nullptr, nIDEvent);
    g_nComeBackTimer = 0;
    g_bMessageWaitedForTheUser = true;
    if (g_comeBack)
        g_comeBack();
    else
        ::SetForegroundWindow(g_hStartDialog);
}

// OK reaches the set-up dialog while it is being made, as its first field
// is created: the fields after it are not there yet.
HHOOK g_hPressOkHook = nullptr;
bool g_bOkPressedWhileMade = false;

LRESULT CALLBACK PressOkAsTheFirstFieldIsMade(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        const CREATESTRUCTA* pCreate = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        if (pCreate->hMenu == reinterpret_cast<HMENU>(IDC_RIRO_AIR_AVRG) && IsSetupDialog(pCreate->hwndParent)) {
            g_bOkPressedWhileMade = true;
            ::SendMessage(pCreate->hwndParent, WM_COMMAND, IDOK, 0);  // as Enter gives it
        }
    }
    return ::CallNextHookEx(g_hPressOkHook, nCode, wParam, lParam);
}

// The set-up dialog as it stands: whether the program's dialog object runs
// it (its OnInitDialog filled the fields), each edit field's id, handle and
// text (a disabled one's in brackets) and the focus. Under Wine a handle
// names its slot of the table every program shares and the count of the
// slot's uses, which comes round after 65,534.
std::string DescribeSetupDialog(HWND hDlg)
{
    std::string sFields;
    for (HWND hChild = ::GetWindow(hDlg, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        char szClass[16] = {}, szText[32] = {};
        ::GetClassNameA(hChild, szClass, sizeof(szClass));
        if (::lstrcmpiA(szClass, "Edit") != 0)
            continue;
        ::GetWindowTextA(hChild, szText, sizeof(szText));
        const bool bEnabled = ::IsWindowEnabled(hChild);
        char szHandle[24] = {};
        std::snprintf(szHandle, sizeof(szHandle), "@%x", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(hChild)));
        sFields += " " + std::to_string(::GetDlgCtrlID(hChild)) + szHandle + (bEnabled ? "=\"" : "=[\"") + szText +
                   (bEnabled ? "\"" : "\"]");
    }
    char szFocus[64] = {};
    ::GetWindowTextA(::GetFocus(), szFocus, sizeof(szFocus));
    return std::string("its object ") + (CWnd::FromHandlePermanent(hDlg) != nullptr ? "attached" : "missing") +
           ", fields" + sFields + ", focus on \"" + szFocus + "\" (" + std::to_string(::GetDlgCtrlID(::GetFocus())) +
           ")";
}

class CRiroSetupDialogsTest : public CRiroLinkFixture {
protected:
    // OK with every field in range ends the set-up dialog. One that stands
    // open fails the test with what it shows and the boxes that came, and
    // is cancelled: the test goes on instead of waiting for ever.
    void PressOkToEnd(HWND hDlg)
    {
        const size_t nBoxesBefore = m_boxes.size();
        PressButton(hDlg, IDOK);
        if (!::IsWindowVisible(hDlg))
            return;
        std::string sBoxes;
        for (size_t i = nBoxesBefore; i < m_boxes.size(); ++i)
            sBoxes += " \"" + m_boxes[i] + "\"";
        ADD_FAILURE() << "OK left the set-up dialog open: " << DescribeSetupDialog(hDlg) << "; boxes at OK:"
                      << (sBoxes.empty() ? " none" : sBoxes);
        PressButton(hDlg, IDCANCEL);
    }

    // The set-up dialog is the first dialog of a set-up to open, and it
    // opens whole: a dialog without its fields is named, not passed over.
    static void ExpectSetupDialog(HWND hDlg)
    {
        EXPECT_TRUE(IsSetupDialog(hDlg)) << "the first dialog is no whole set-up dialog: " << DescribeSetupDialog(hDlg);
    }

    // Runs the set-up; use handles the set-up dialog (and presses its
    // buttons), the start dialog runs by itself.
    INT_PTR RunSetup(CRiroSetup& link, std::function<void(HWND)> use)
    {
        bool bSetupMet = false;
        CModalDialogWatch watch([&](HWND hDlg) {
            if (bSetupMet)
                return;
            bSetupMet = true;
            ExpectSetupDialog(hDlg);
            use(hDlg);
        });
        return link.RunSetupAndStart();
    }

    // Runs the set-up (OK) and the start; as the start dialog opens,
    // takeTheFront puts another window in front. Should a message of the
    // start wait for the user, he comes back to the start dialog (which
    // activates it once more). True when a message waited.
    bool RunStartWithAnotherWindowInFront(const std::function<void()>& takeTheFront)
    {
        g_hStartDialog = nullptr;
        g_bMessageWaitedForTheUser = false;
        g_nComeBackTimer = ::SetTimer(nullptr, 0, 20, ComeBackToAWaitingMessage);
        CRiroSetup link;
        {
            bool bSetupMet = false;
            CModalDialogWatch watch([&](HWND hDlg) {
                if (!bSetupMet) {
                    bSetupMet = true;
                    ExpectSetupDialog(hDlg);
                    PressOkToEnd(hDlg);
                } else if (g_hStartDialog == nullptr) {
                    g_hStartDialog = hDlg;
                    takeTheFront();
                }
            });
            EXPECT_EQ(IDOK, link.RunSetupAndStart());
        }
        if (g_nComeBackTimer != 0)
            ::KillTimer(nullptr, g_nComeBackTimer);
        EXPECT_NE(nullptr, g_hStartDialog);
        return g_bMessageWaitedForTheUser;
    }

    std::vector<std::string> StartWire(std::vector<std::string> sequence)
    {
        std::vector<std::string> wire = {"EST?", "TRM 0", "MST?", "GCM?", "EST?"};
        wire.insert(wire.end(), sequence.begin(), sequence.end());
        return wire;
    }
};

} // namespace

TEST_F(CRiroSetupDialogsTest, TheAirborneStartSendsItsSequenceBetweenTwoStandByChecks)
{
    m_analyser.Change({{"GCM?", "1,2"}});
    CRiroSetup link;
    EXPECT_EQ(IDOK, RunSetup(link, [this](HWND hDlg) { PressOkToEnd(hDlg); }));

    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(StartWire({"MOD 1", "BAW 2;UFR 20000;LFR 50;UFR 5000", "CHN 0;HPF 2;INP 1", "IAS? 0,1,1",
                         "CHN 1;GAN 15;CHN 2;GAN 7", "MNA 1", "RSN 6", "NOT 1;NOS 2;NOL 6", "EST?"}),
              m_analyser.TakeTranscript());
    EXPECT_DOUBLE_EQ(10.5, link.m_dDuration);
    EXPECT_EQ(0, link.m_nProgress);
    EXPECT_EQ(1080u, AfxGetApp()->GetProfileInt("Riro", "m_nWriteRdBttn", 0));
}

TEST_F(CRiroSetupDialogsTest, TheStartStopsWithItsMessageAtEachFailure)
{
    const struct {
        const char* pszName;
        CRiroSimulator::CRules rules;
        UINT nMessage;
        std::vector<std::string> wire;
    } kCases[] = {
        {"no answer", {{"EST?", "@silent"}}, IDS_RIRO_PORT_RETRY_START, {"EST?"}},
        {"running", {{"MST?", "R"}}, IDS_RIRO_STATUS_RUNNING, {"EST?", "TRM 0", "MST?"}},
        {"state unanswered", {{"MST?", "@silent"}}, IDS_RIRO_START_NOT_CONNECTED, {"EST?", "TRM 0", "MST?"}},
        {"no source mode", {{"GCM?", "1"}}, IDS_RIRO_START_NO_ANSWER, {"EST?", "TRM 0", "MST?", "GCM?"}},
        {"garbled source mode", {{"GCM?", "?;x"}}, IDS_RIRO_START_NO_ANSWER, {"EST?", "TRM 0", "MST?", "GCM?"}},
        {"source mode 0", {{"GCM?", "1,0"}}, IDS_RIRO_START_NO_ANSWER, {"EST?", "TRM 0", "MST?", "GCM?"}},
        {"not in stand-by", {{"EST?", "S@|S"}}, IDS_RIRO_NOT_STANDBY, {"EST?", "TRM 0", "MST?", "GCM?", "EST?"}},
        {"sensitivities unread",
         {{"IAS? 0,1,1", "@silent"}},
         IDS_RIRO_SENSITIVITY,
         {"EST?", "TRM 0", "MST?", "GCM?", "EST?", "SMM 2", "MOD 1", "BAW 2;UFR 20000;LFR 50;UFR 5000",
          "CHN 0;HPF 2;INP 1", "IAS? 0,1,1", "EST?"}},
        {"second sensitivity missing",
         {{"IAS? 0,1,1", "1,120,-26.40,2,080,"}},
         IDS_RIRO_SENSITIVITY,
         {"EST?", "TRM 0", "MST?", "GCM?", "EST?", "SMM 2", "MOD 1", "BAW 2;UFR 20000;LFR 50;UFR 5000",
          "CHN 0;HPF 2;INP 1", "IAS? 0,1,1", "EST?"}},
        {"trickling sensitivities",
         {{"IAS? 0,1,1", TrickleReply('1')}},
         IDS_RIRO_SENSITIVITY,
         {"EST?", "TRM 0", "MST?", "GCM?", "EST?", "SMM 2", "MOD 1", "BAW 2;UFR 20000;LFR 50;UFR 5000",
          "CHN 0;HPF 2;INP 1", "IAS? 0,1,1", "EST?"}},
        {"garbled sensitivity",
         {{"IAS? 0,1,1", "1,120,-2?.40,2,080,    -26.40"}},
         IDS_RIRO_SENSITIVITY,
         {"EST?", "TRM 0", "MST?", "GCM?", "EST?", "SMM 2", "MOD 1", "BAW 2;UFR 20000;LFR 50;UFR 5000",
          "CHN 0;HPF 2;INP 1", "IAS? 0,1,1", "EST?"}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pszName);
        StartFailureCase(row.rules);
        CRiroSetup link;

        EXPECT_EQ(IDOK, RunSetup(link, [this](HWND hDlg) { PressOkToEnd(hDlg); }));
        ASSERT_FALSE(m_boxes.empty());
        EXPECT_EQ(Text(row.nMessage), m_boxes[0]);
        EXPECT_EQ(row.wire, m_analyser.TakeTranscript());
        if (Trickles(row.rules)) {
            EXPECT_LT(0u, m_analyser.BytesStillDue()) << "the link waited for the whole trickle";
        }
    }
    EXPECT_EQ("Fehler!\nKel620 antwortet nicht oder unverst\xe4ndlich.\nDas Set-up wird nicht gesendet.",
              Text(IDS_RIRO_START_NO_ANSWER));
}

// A sensitivity reply that comes after its query gave up is not taken for
// the stand-by check's answer: that check reads its own "S@".
TEST_F(CRiroSetupDialogsTest, ALateReplyLeavesTheNextQueryItsOwnAnswer)
{
    m_analyser.Change({{"IAS? 0,1,1", "@late:1000:1,120,-26.40,2,080,    -26.40"}});
    CRiroSetup link;

    EXPECT_EQ(IDOK, RunSetup(link, [this](HWND hDlg) { PressOkToEnd(hDlg); }));
    EXPECT_EQ(std::vector<std::string>{Text(IDS_RIRO_SENSITIVITY)}, m_boxes);
    EXPECT_EQ(StartWire({"SMM 2", "MOD 1", "BAW 2;UFR 20000;LFR 50;UFR 5000", "CHN 0;HPF 2;INP 1", "IAS? 0,1,1",
                         "EST?"}),
              m_analyser.TakeTranscript());
}

TEST_F(CRiroSetupDialogsTest, ACommandThatDoesNotGoOutStopsTheSequenceWithItsName)
{
    CRiroSetup link;
    EXPECT_EQ(CRiroSetup::kCommandNotSent, link.SendSetup());
    ASSERT_EQ(1u, m_boxes.size());
    EXPECT_NE(std::string::npos, m_boxes[0].find("\"SMM 2\""));
    EXPECT_TRUE(m_analyser.TakeTranscript().empty());
}

// A sequence that takes longer than its estimate holds the bar at its end
// and the time left at 0 s.
TEST_F(CRiroSetupDialogsTest, AShownCommandAdvancesTheProgressWithinItsRangeAndCountsTheTimeDown)
{
    const struct {
        int nProgress;  // before the command, of a range of 20 steps (10 s)
        const char* pszTime;
        int nPosition;
    } kCases[] = {
        {0, " 9 s", 3},
        {16, " 1 s", 19},
        {17, " 0 s", 20},
        {20, " 0 s", 20},  // past the estimate
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.nProgress);
        CRiroSetup link;
        link.m_dDuration = 10.0;
        link.m_nProgress = row.nProgress;
        CRiroStartDlg start;
        start.m_pSetup = &link;
        ASSERT_TRUE(start.Create(CRiroStartDlg::IDD));
        start.KillTimer(CRiroStartDlg::kStartTimer);
        ::SendDlgItemMessage(start.m_hWnd, IDC_RIRO_PROGRESS, PBM_SETRANGE32, 0, 20);

        start.ShowCommand(1500, "MOD 1");

        char szCommand[32] = {}, szTime[32] = {};
        ::GetDlgItemTextA(start.m_hWnd, IDC_RIRO_COMMAND, szCommand, sizeof(szCommand));
        ::GetDlgItemTextA(start.m_hWnd, IDC_RIRO_TIME, szTime, sizeof(szTime));
        EXPECT_STREQ("MOD 1", szCommand);
        EXPECT_STREQ(row.pszTime, szTime);
        EXPECT_EQ(row.nProgress + 3, link.m_nProgress);
        EXPECT_EQ(row.nPosition, ::SendDlgItemMessage(start.m_hWnd, IDC_RIRO_PROGRESS, PBM_GETPOS, 0, 0));
        start.DestroyWindow();
    }
}

TEST_F(CRiroSetupDialogsTest, EachKindEnablesItsOwnFields)
{
    const struct {
        int nKind;
        bool bMls;
        const char* pszEnabled;  // 1083 to 1100 in order, '.' disabled
    } kCases[] = {
        // 1083 4 5 6 7 8 1093 4 5 6 7 8 9 1100
        {IDC_RIRO_AIRBORNE, true, "x.....xx....xx"},
        {IDC_RIRO_AIRBORNE, false, "x.....xx......"},
        {IDC_RIRO_IMPACT, true, ".xx.....x....."},
        {IDC_RIRO_REVERB, true, "...xxx...xxx.."},
        {IDC_RIRO_REVERB, false, "...xxx....xx.."},
    };
    const int kControls[] = {1083, 1084, 1085, 1086, 1087, 1088, 1093, 1094, 1095, 1096, 1097, 1098, 1099, 1100};
    for (const auto& row : kCases) {
        SCOPED_TRACE(::testing::Message() << row.nKind << (row.bMls ? " MLS" : ""));
        AfxGetApp()->WriteProfileInt("Riro", "m_nWriteRdBttn", row.nKind == IDC_RIRO_IMPACT ? 1081 : 1080);
        AfxGetApp()->WriteProfileInt("Riro", "m_nCheckAirMls", 1);
        std::string sEnabled;
        CRiroSetup link;
        RunSetup(link, [&](HWND hDlg) {
            PressButton(hDlg, row.nKind);
            if (!row.bMls) {
                const int nMls = row.nKind == IDC_RIRO_AIRBORNE ? IDC_RIRO_AIR_MLS : IDC_RIRO_REVERB_MLS;
                ::SendMessage(::GetDlgItem(hDlg, nMls), BM_CLICK, 0, 0);
            }
            for (int nID : kControls)
                sEnabled += ::IsWindowEnabled(::GetDlgItem(hDlg, nID)) ? 'x' : '.';
            PressButton(hDlg, IDCANCEL);
        });
        EXPECT_EQ(row.pszEnabled, sEnabled);
    }
}

TEST_F(CRiroSetupDialogsTest, SpinsStepTheirValueWithinItsRange)
{
    AfxGetApp()->WriteProfileInt("Riro", "m_nAirFs1", 158);
    CRiroSetup link;
    int nFullScale = 0, nAverages = 0, nNoise = 0;
    RunSetup(link, [&](HWND hDlg) {
        Spin(hDlg, IDC_RIRO_SPIN_AIR_FS1, -1);
        Spin(hDlg, IDC_RIRO_SPIN_AIR_AVRG, 1);
        Spin(hDlg, IDC_RIRO_SPIN_REVERB_NOISE, -1);
        nFullScale = ValueOf(hDlg, IDC_RIRO_AIR_FS1);
        nAverages = ValueOf(hDlg, IDC_RIRO_AIR_AVRG);
        nNoise = ValueOf(hDlg, IDC_RIRO_REVERB_NOISE);
        PressButton(hDlg, IDCANCEL);
    });
    EXPECT_EQ(160, nFullScale);
    EXPECT_EQ(1, nAverages);
    EXPECT_EQ(11, nNoise);
    // Cancel keeps nothing and starts nothing.
    EXPECT_EQ(158u, AfxGetApp()->GetProfileInt("Riro", "m_nAirFs1", 0));
    EXPECT_TRUE(m_analyser.TakeTranscript().empty());
}

TEST_F(CRiroSetupDialogsTest, AValueOutOfRangeIsNamedWhereverTheUserLeavesIt)
{
    const struct {
        int nEdit;
        const char* pszValue;
        UINT nMessage;
    } kCases[] = {
        {IDC_RIRO_AIR_AVRG, "0", IDS_RIRO_RANGE_ERROR},
        {IDC_RIRO_AIR_NOISE, "101", IDS_RIRO_RANGE_ERROR},
        {IDC_RIRO_AIR_FS1, "49", IDS_RIRO_FULLSCALE_RANGE},
        {IDC_RIRO_AIR_FS2, "", IDS_RIRO_FULLSCALE_RANGE},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.nEdit);
        m_boxes.clear();
        HWND hFocus = nullptr, hEdit = nullptr;
        CRiroSetup link;
        RunSetup(link, [&](HWND hDlg) {
            ::SetDlgItemTextA(hDlg, row.nEdit, row.pszValue);
            LeaveField(hDlg, row.nEdit);
            hFocus = ::GetFocus();
            hEdit = ::GetDlgItem(hDlg, row.nEdit);
            PressButton(hDlg, IDOK);
            PressButton(hDlg, IDCANCEL);
        });
        EXPECT_EQ(std::vector<std::string>(2, Text(row.nMessage)), m_boxes);
        ASSERT_NE(nullptr, hEdit);
        EXPECT_EQ(hEdit, hFocus);
        // OK stayed in the dialog: Cancel ended it, and no start ran.
        EXPECT_TRUE(m_analyser.TakeTranscript().empty());
    }
    EXPECT_EQ("error", Text(IDS_RIRO_RANGE_ERROR));
}

TEST_F(CRiroSetupDialogsTest, OkKeepsTheSettingsWithAtLeastOneChannel)
{
    AfxGetApp()->WriteProfileInt("Riro", "m_nWriteRdBttn", 1081);
    CRiroSetup link;
    RunSetup(link, [this](HWND hDlg) {
        ::SendMessage(::GetDlgItem(hDlg, IDC_RIRO_IMPACT_CH1), BM_CLICK, 0, 0);
        ::SendMessage(::GetDlgItem(hDlg, IDC_RIRO_IMPACT_CH2), BM_CLICK, 0, 0);
        ::SetDlgItemTextA(hDlg, IDC_RIRO_IMPACT_FS, "95");
        PressOkToEnd(hDlg);
    });
    EXPECT_EQ(1u, AfxGetApp()->GetProfileInt("Riro", "m_nCheckImpactCh1", 0));
    EXPECT_EQ(0u, AfxGetApp()->GetProfileInt("Riro", "m_nCheckImpactCh2", 1));
    EXPECT_EQ(95u, AfxGetApp()->GetProfileInt("Riro", "m_nImpactFS", 0));
    EXPECT_EQ(17u, AfxGetApp()->GetProfileInt("Riro", "m_nCom", 0));
    const std::vector<std::string> wire = m_analyser.TakeTranscript();
    ASSERT_FALSE(wire.empty());
    EXPECT_EQ("EST?", wire.back());
    EXPECT_EQ(1, std::count(wire.begin(), wire.end(), std::string("GAN 10")));
    EXPECT_EQ(1, std::count(wire.begin(), wire.end(), std::string("CHN 2;INP 0")));
}

// Tools > Kelcheck, OK, and the user goes on in another program: the start
// fails at the end of its checks. Its message waits, the other program
// keeping the front (and the keys typed into it), until the user is back
// in the program; then it shows.
TEST_F(CRiroSetupDialogsTest, AStartsFailureWhileTheUserIsElsewhereWaitsForHisReturn)
{
    m_analyser.Change({{"EST?", "S@|S"}});  // not in stand-by at the check before the sequence
    CWindowOfAnotherThread otherProgram(PumpLinkMessages);
    DWORD dwFrontThreadAtTheBox = 0;  // of the window in front as the message shows
    Answer(IDOK, [&] { dwFrontThreadAtTheBox = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr); });

    EXPECT_TRUE(RunStartWithAnotherWindowInFront([&] { otherProgram.ComeToTheFront(); }))
        << "the message did not wait for the user";
    EXPECT_EQ(std::vector<std::string>{Text(IDS_RIRO_NOT_STANDBY)}, m_boxes);
    EXPECT_EQ(::GetCurrentThreadId(), dwFrontThreadAtTheBox) << "the message came up while another program was in front";
}

// Wine puts its desktop window in front while the keyboard is in a program
// outside Wine: the user is elsewhere, and the start's message waits for
// his return as for any other program's.
TEST_F(CRiroSetupDialogsTest, AStartsFailureWithTheDesktopInFrontWaitsForHisReturn)
{
    m_analyser.Change({{"EST?", "S@|S"}});
    DWORD dwFrontThreadAtTheBox = 0;
    Answer(IDOK, [&] { dwFrontThreadAtTheBox = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr); });

    EXPECT_TRUE(RunStartWithAnotherWindowInFront([] { ::SetForegroundWindow(::GetDesktopWindow()); }))
        << "the message came up over the desktop at once";
    EXPECT_EQ(std::vector<std::string>{Text(IDS_RIRO_NOT_STANDBY)}, m_boxes);
    EXPECT_EQ(::GetCurrentThreadId(), dwFrontThreadAtTheBox) << "the message came up while the desktop was in front";
}

// The program's main window stands behind the start dialog, disabled by it,
// as Tools > Kelcheck leaves it. The user works in another program as the
// start fails; his click anywhere on the program (the disabled main
// window's caption or its inside, the start dialog) is his return: the
// message shows then, with the program in front.
TEST_F(CRiroSetupDialogsTest, AStartsFailureShowsAtTheUsersClickOnAnyWindowOfTheProgram)
{
    CFrameWnd* pMainWindow = m_pMainWindow;
    const auto mainWindowPoint = [&](int x, int yFromBottom) {
        CRect frame;
        pMainWindow->GetWindowRect(&frame);
        return CPoint(frame.left + x, yFromBottom < 0 ? frame.top + ::GetSystemMetrics(SM_CYFRAME)
                                                            + ::GetSystemMetrics(SM_CYCAPTION) / 2
                                                      : frame.bottom - yFromBottom);
    };
    const struct {
        const char* lpszWhere;
        std::function<POINT()> point;
    } aPlaces[] = {
        {"the main window's caption", [&] { return mainWindowPoint(80, -1); }},
        {"the disabled main window's inside", [&] { return mainWindowPoint(30, 30); }},
        {"the start dialog",
         [] {
             CRect dialog;
             ::GetWindowRect(g_hStartDialog, &dialog);
             return POINT{dialog.left + 10, dialog.bottom - 10};
         }},
    };
    CWindowOfAnotherThread otherProgram(PumpLinkMessages);
    for (const auto& place : aPlaces) {
        SCOPED_TRACE(place.lpszWhere);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        m_analyser.Change({{"EST?", "S@|S"}});
        bool bMainWindowDisabled = false;
        g_comeBack = [&] {
            bMainWindowDisabled = !pMainWindow->IsWindowEnabled();
            ClickOnTheScreen(place.point());
        };
        DWORD dwFrontThreadAtTheBox = 0;
        Answer(IDOK, [&] { dwFrontThreadAtTheBox = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr); });
        EXPECT_TRUE(RunStartWithAnotherWindowInFront([&] { otherProgram.ComeToTheFront(); }))
            << "the message did not wait for the user";
        g_comeBack = nullptr;
        EXPECT_TRUE(bMainWindowDisabled) << "the start dialog left the main window enabled";
        EXPECT_EQ(std::vector<std::string>{Text(IDS_RIRO_NOT_STANDBY)}, m_boxes) << "the click brought no message";
        EXPECT_EQ(::GetCurrentThreadId(), dwFrontThreadAtTheBox) << "the message came up with the program behind";
    }
}

// Enter reaches the set-up dialog while it is still being made: OK takes
// nothing then, and the dialog opens as ever.
TEST_F(CRiroSetupDialogsTest, OkWhileTheDialogIsBeingMadeTakesNothing)
{
    CRiroSetup link;
    bool bOpenedWhole = false;
    g_bOkPressedWhileMade = false;
    g_hPressOkHook = ::SetWindowsHookEx(WH_CBT, &PressOkAsTheFirstFieldIsMade, nullptr, ::GetCurrentThreadId());
    EXPECT_EQ(IDCANCEL, RunSetup(link, [&](HWND hDlg) {
        bOpenedWhole = ::GetDlgItem(hDlg, IDC_RIRO_REVERB_FS) != nullptr;
        PressButton(hDlg, IDCANCEL);
    }));
    ::UnhookWindowsHookEx(g_hPressOkHook);
    EXPECT_TRUE(g_bOkPressedWhileMade);
    EXPECT_TRUE(bOpenedWhole);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_analyser.TakeTranscript().empty());
}
