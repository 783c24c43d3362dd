// CRiroSetup's port and command layer against the simulated analyser: the
// opening exchange, the stand-by check, reply lines with their carriage
// returns, silence, floods, and lines that arrive unasked.
#include "RiroLinkFixture.h"

#include "res/resource.h"

#include <windows.h>

using CRiroPortTest = CRiroLinkFixture;

TEST_F(CRiroPortTest, OpeningAsksForTheStatusAndSwitchesTheEchoOff)
{
    CRiroSetup link;
    link.m_Settings.m_nCom = CRiroSimulator::kPort;

    EXPECT_EQ(0, link.OpenPort());
    EXPECT_STREQ("\\\\.\\COM17", link.m_sPortName);
    EXPECT_EQ(0, link.ClosePort());
    EXPECT_EQ(0, link.ClosePort());

    EXPECT_EQ((std::vector<std::string>{"EST?", "TRM 0"}), m_analyser.TakeTranscript());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(CRiroPortTest, OpeningFailsWithoutADeviceOrAnAnswer)
{
    CRiroSetup link;
    link.m_Settings.m_nCom = CRiroSimulator::kUnmappedPort;
    EXPECT_EQ(-1, link.OpenPort());
    EXPECT_STREQ("\\\\.\\COM18", link.m_sPortName);

    m_analyser.Change({{"EST?", "@silent"}});
    link.m_Settings.m_nCom = CRiroSimulator::kPort;
    EXPECT_EQ(-1, link.OpenPort());
    EXPECT_EQ(0, link.ClosePort());
    EXPECT_EQ((std::vector<std::string>{"EST?"}), m_analyser.TakeTranscript());
}

TEST_F(CRiroPortTest, QueriesEndAtTheLineFeedAndFailWithinBounds)
{
    const struct {
        const char* pszReply;
        int nResult;
        std::string sReply;
    } kCases[] = {
        {"S", 0, "S"},
        {"S\\r", 0, "S\r"},            // the carriage return stays
        {"", 0, ""},
        {"@silent", -3, ""},
        {"@nolf:1,12", -3, "1,12"},    // hung up halfway: what came is kept
        {"@flood:1500", -6, std::string(1024, 'x')},
    };
    CRiroSetup link;
    link.m_Settings.m_nCom = CRiroSimulator::kPort;
    ASSERT_EQ(0, link.OpenPort());
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pszReply);
        m_analyser.Change({{"MST?", row.pszReply}});
        CString sReply;
        // A stale error of an earlier call must not fail a good exchange.
        ::SetLastError(ERROR_SEM_TIMEOUT);
        EXPECT_EQ(row.nResult, link.QueryCommand("MST?", sReply));
        EXPECT_EQ(row.sReply, static_cast<LPCTSTR>(sReply));
    }
}

TEST_F(CRiroPortTest, ALineSentUnaskedNeverAnswersTheNextQuery)
{
    m_analyser.Change({{"EST?", "S@\\nstale"}, {"GCM?", "garbled\\nlate"}});
    CRiroSetup link;
    link.m_Settings.m_nCom = CRiroSimulator::kPort;
    ASSERT_EQ(0, link.OpenPort());

    CString sStatus, sMode, sStatusAgain;
    EXPECT_EQ(0, link.QueryCommand("MST?", sStatus));
    EXPECT_EQ(0, link.QueryCommand("GCM?", sMode));
    EXPECT_EQ(0, link.QueryCommand("MST?", sStatusAgain));
    EXPECT_STREQ("S", sStatus);
    EXPECT_STREQ("garbled", sMode);
    EXPECT_STREQ("S", sStatusAgain);
}

TEST_F(CRiroPortTest, StandByIsAStatusEndingWithTheAtSign)
{
    const struct {
        const char* pszReply;
        int nResult;
    } kCases[] = {{"S@", 0}, {"R@", 0}, {"S", -1}, {"", -1}, {"@silent", -1}, {"S@\\r", -1}};
    CRiroSetup link;
    link.m_Settings.m_nCom = CRiroSimulator::kPort;
    ASSERT_EQ(0, link.OpenPort());
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pszReply);
        m_boxes.clear();
        m_analyser.Change({{"EST?", row.pszReply}});
        EXPECT_EQ(row.nResult, link.CheckStatus());
        EXPECT_EQ(row.nResult == 0 ? std::vector<std::string>{} : std::vector<std::string>{Text(IDS_RIRO_NOT_STANDBY)},
                  m_boxes);
    }
    EXPECT_EQ("Fehler!\nFalsches Com Port gew\xe4hlt?\nKel620 nicht auf Standby geschaltet?\n"
              "Men\xfc auf Kel620 ge\xf6" "ffnet? (Ev. Kel620 neu starten)",
              Text(IDS_RIRO_NOT_STANDBY));
}

// One reply has one time limit: the wait for its first byte, then 20 ms per
// byte it is expected to hold. An analyser that trickles bytes without a line
// end ends as a time-out, not after a wait for each byte.
TEST_F(CRiroPortTest, AReplyThatTricklesWithoutALineEndTimesOutWithinItsBound)
{
    CRiroSetup link;
    link.m_Settings.m_nCom = CRiroSimulator::kPort;
    ASSERT_EQ(0, link.OpenPort());
    // 100 bytes, one each 100 ms: 10 s in all, each byte well within 0.4 s
    m_analyser.Change({{"MST?", "@trickle:100:" + std::string(100, 'S')}});
    CString sReply;

    const DWORD dwStart = ::GetTickCount();
    EXPECT_EQ(-3, link.QueryCommand("MST?", sReply));
    EXPECT_GE(::GetTickCount() - dwStart, kTestByteTimeout);
    // The bound (0.4 s and 64 bytes of 20 ms) passes well before the
    // trickle's end: the link took part of the reply, and the rest was due.
    EXPECT_LT(sReply.GetLength(), 40);
    EXPECT_EQ(0, link.ClosePort());
    m_analyser.TakeTranscript();
    EXPECT_LT(0u, m_analyser.BytesStillDue());
}

namespace {

// A shown window that counts its paints.
class CPaintCounter {
public:
    CPaintCounter()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = ::GetModuleHandle(nullptr);
        wc.lpszClassName = "RiroPaintCounter";
        ::RegisterClassA(&wc);
        m_hWnd = ::CreateWindowA("RiroPaintCounter", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                 nullptr, wc.hInstance, nullptr);
        ::UpdateWindow(m_hWnd);
        s_nPaints = 0;
    }
    ~CPaintCounter() { ::DestroyWindow(m_hWnd); }

    void Invalidate() { ::InvalidateRect(m_hWnd, nullptr, TRUE); }
    static int Paints() { return s_nPaints; }

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
    {
        if (nMessage != WM_PAINT)
            return ::DefWindowProcA(hWnd, nMessage, wParam, lParam);
        PAINTSTRUCT ps;
        ::BeginPaint(hWnd, &ps);
        ::EndPaint(hWnd, &ps);
        ++s_nPaints;
        return 0;
    }

    static int s_nPaints;
    HWND m_hWnd = nullptr;
};

int CPaintCounter::s_nPaints = 0;

} // namespace

// An analyser that stops reading leaves a write waiting until the line's
// buffer takes it: the windows are repainted meanwhile, and the write fails
// at its time limit.
TEST_F(CRiroPortTest, AWriteToAReaderThatStoppedReadingRepaintsAndEndsAtItsLimit)
{
    m_analyser.Change({{"DEAF", "@deaf:4000"}});
    CSerialPort port;
    ASSERT_EQ(CSerialPort::kOpened, port.Open("\\\\.\\COM17"));
    ASSERT_TRUE(port.Write("DEAF\n"));
    CPaintCounter window;
    window.Invalidate();
    // Far more than the line holds while nobody reads it; empty lines, which
    // the simulator passes over once it reads again.
    const CString sFlood('\n', 400000);
    CSerialPort::SetWriteTimeout(0, 1000);

    const DWORD dwStart = ::GetTickCount();
    const bool bWritten = port.Write(sFlood);
    const DWORD dwElapsed = ::GetTickCount() - dwStart;
    CSerialPort::SetWriteTimeout(1000, 5000);

    // A write that waited for the reader past its limit would go through
    // once the analyser reads again (after 4 s).
    EXPECT_FALSE(bWritten);
    EXPECT_GE(dwElapsed, 1000u);
    EXPECT_GT(CPaintCounter::Paints(), 0);
}
