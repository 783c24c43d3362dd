/*
 * Gives the link's tests a common start: one application object for the process, an emptied
 * profile section, a main window and a simulated analyser with a healthy script. Message boxes are
 * answered from a queue, which Answer fills and the recorder's callback drains. SetUp empties that
 * queue, so answers have to be queued after it; StartFailureCase keeps this order when it starts
 * over within a test.
 */
#include "RiroLinkFixture.h"

#include "instrument/RiroStartDlg.h"

#include "afxwin.h"

namespace {

class CRiroTestApp : public CWinApp {
public:
    CRiroTestApp() : CWinApp("Riro Test") {}
};

CRiroTestApp s_app;


} // namespace

// 21 bands from 50 Hz, nFirstValue + 0.5 dB upwards; band nFlagged with chFlag.
std::string CRiroLinkFixture::LeqBands(int nFirstValue, int nFlagged, char chFlag)
{
    // A comma, the flag and five characters of value make a field: LeqBands(40, 1, 'M') starts "
    // 40.5,M 41.5,  42.5".
    std::string sBands;
    for (int i = 0; i <= 20; ++i) {
        char szField[16];
        std::snprintf(szField, sizeof(szField), "%s%c%5.1f", i == 0 ? "" : ",", i == nFlagged ? chFlag : ' ',
                      nFirstValue + i + 0.5);
        sBands += szField;
    }
    return sBands;
}

void CRiroLinkFixture::SetUp()
{
    static const BOOL bInitialised = AfxWinInit(::GetModuleHandle(nullptr), nullptr, SW_SHOWNORMAL);
    ASSERT_TRUE(bInitialised);
    if (m_pMainWindow == nullptr) {
        m_pMainWindow = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pMainWindow->Create(nullptr, "Vestolar", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
        s_app.m_pMainWnd = m_pMainWindow;
    }
    m_pMainWindow->ShowWindow(SW_SHOW);
    m_pMainWindow->SetForegroundWindow();
    // Clearing the section removes what an earlier read kept; done after the next line it would
    // take the port number with it.
    s_app.GetSettingsStore()->WriteString("Riro", nullptr, nullptr);
    s_app.WriteProfileInt("Riro", "m_nCom", CRiroSimulator::kPort);
    m_answers.clear();
    m_boxes.clear();
    CSerialPort::SetByteTimeout(kTestByteTimeout);
    CRiroStartDlg::SetStepDuration(0);
    m_recorder.AnswerEachBox([this](const CMessageBoxRecorder::Box& box) {
        m_boxes.push_back(box.sText);
        if (m_answers.empty())
            return IDOK;
        // Taken off the queue before its action runs, so a box or an Answer from within the action
        // meets the remaining queue.
        auto answer = m_answers.front();
        m_answers.pop_front();
        if (answer.second)
            answer.second();
        return answer.first;
    });
    m_analyser.Script({
        {"EST?", "S@"},
        {"MST?", "S"},
        {"GCM?", "1,1"},
        {"IAS? 1,1,1", "1,120,-26.40"},
        {"IAS? 2,1,1", "2,080,-30.10"},
        {"FLM? 1, 1", "5.00e+01,5.00e+03,20"},
        {"SWV?", "V1.23"},
        {"LEQ? 1,1,50,1,1", "  40.5"},
        {"LEQ? 1,1,50,21,1", LeqBands(40)},
        {"LEQ? 1,2,50,1,1", "  30.5"},
        {"LEQ? 1,2,50,21,1", LeqBands(30)},
        {"IAS? 0,1,1", "1,120,-26.40,2,080,    -26.40"},
    });
    m_analyser.TakeTranscript();
}

void CRiroLinkFixture::TearDown()
{
    // The application object outlives the window, so it lets go of the pointer before the window
    // deletes itself.
    s_app.m_pMainWnd = nullptr;
    if (m_pMainWindow != nullptr)
        m_pMainWindow->DestroyWindow();
}

void CRiroLinkFixture::StartFailureCase(const CRiroSimulator::CRules& rules)
{
    ASSERT_NO_FATAL_FAILURE(SetUp());
    m_analyser.Change(rules);
    Answer(IDNO);
}

void CRiroLinkFixture::Answer(int nAnswer, std::function<void()> action)
{
    m_answers.emplace_back(nAnswer, std::move(action));
}

std::string CRiroLinkFixture::Text(UINT nID)
{
    CString sText;
    sText.LoadString(nID);
    return static_cast<LPCTSTR>(sText);
}

// Sent, not posted: the dialog has handled the click on return, so a button pressed first takes
// effect before OK.
void CRiroLinkFixture::PressButton(HWND hDlg, int nID)
{
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
}
