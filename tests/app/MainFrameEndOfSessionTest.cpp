// The end of the session (a log-off or shutdown): the system's question
// goes to the main frame from another thread, as the system sends it, and
// the frame asks as File > Exit asks; the end that follows asks nothing
// more. A text a field refuses, still in its edit, refuses the session
// with the field's one box.
// A save that waits for a held file while the question comes:
// tests/app/ShellAppTest.cpp.

#include "tables/TableWindowFixture.h"

#include "platform/afx/ArchiveBytes.h"

#include "res/resource.h"

#include <atomic>
#include <string>
#include <thread>

namespace {

constexpr int kTableOfTheLevel = 122;
constexpr int kColumnOfTheLevel = 4;
// Longer than any question stays up in a test.
constexpr UINT kLongestAnswer = 120000;

// The system's message, sent from a thread of its own; this thread handles
// it, and the questions it asks, while it pumps its messages. The answer.
LRESULT SentByTheSystem(HWND hWnd, UINT nMessage, WPARAM wParam)
{
    std::atomic<bool> bAnswered{false};
    DWORD_PTR dwAnswer = 0xdeadbeef;
    std::thread system([&] {
        ::SendMessageTimeoutA(hWnd, nMessage, wParam, ENDSESSION_LOGOFF, SMTO_NORMAL, kLongestAnswer, &dwAnswer);
        bAnswered = true;
    });
    while (!bAnswered) {
        PumpMessages();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    system.join();
    return static_cast<LRESULT>(dwAnswer);
}

CString WorkspacePath()
{
    char szFolder[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, szFolder);
    return CString(szFolder) + "end-of-session.vsp";
}

} // namespace

// A measurement added after the save: Yes saves the workspace and lets the
// session end, No lets it end unsaved, Cancel refuses it and keeps the
// program as it was. The end writes the settings before the system may end
// the process, and asks nothing.
TEST_F(CTableWindowTest, ALogOffAsksAsFileExitAsks)
{
    struct Row {
        const char* lpszAnswer;
        int nAnswer;
        BOOL bEnds;
    };
    const Row rows[] = {{"Yes", IDYES, TRUE}, {"No", IDNO, TRUE}, {"Cancel", IDCANCEL, FALSE}};
    const CString sPath = WorkspacePath();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszAnswer);
        RestartApplication();
        CVestolarDoc* pDoc = FieldAirborneProject();
        ASSERT_TRUE(SaveWorkspaceOver(sPath));
        const Bytes savedProject = ReadFileBytes(sPath + ".001");
        AddMeasurement(pDoc, kTableOfTheLevel, "Added", {{kBand100Hz, 60.0}});
        App().m_bExactRating = true;
        m_boxes.Clear();
        m_boxes.Answer({row.nAnswer});
        const HWND hFrame = MainFrame().GetSafeHwnd();

        EXPECT_EQ(row.bEnds, SentByTheSystem(hFrame, WM_QUERYENDSESSION, 0));
        ASSERT_EQ(1u, m_boxes.m_boxes.size());
        EXPECT_EQ("Save changes to end-of-session.vsp?", m_boxes.m_boxes[0].sText);
        EXPECT_EQ(row.nAnswer == IDYES, ReadFileBytes(sPath + ".001") != savedProject);

        SentByTheSystem(hFrame, WM_ENDSESSION, row.bEnds);
        EXPECT_EQ(1u, m_boxes.m_boxes.size());
        EXPECT_EQ(!row.bEnds, ::IsWindow(hFrame) != FALSE);
        if (row.bEnds) {
            EXPECT_EQ(1u, App().GetProfileInt("Settings", "m_bExactRating", -1));
        } else {
            EXPECT_TRUE(::IsWindowVisible(hFrame));
            EXPECT_TRUE(App().m_bWorkspaceModified);
            EXPECT_EQ(savedProject, ReadFileBytes(sPath + ".001"));
        }
    }
    ::DeleteFileA(sPath);
    ::DeleteFileA(sPath + ".001");
}

// The level typed with a pasted text the table refuses, its edit still open
// when the question comes: the refusal is told once, the session is
// refused without the save question, and the edit keeps the text for the
// user to mend.
TEST_F(CTableWindowTest, ALogOffWithATextTheFieldRefusesIsRefusedWithTheFieldsOneBox)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenSourceRoomOfTwo(pDoc);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    PutTextOnClipboard("9abc");
    FocusCell(grid, kColumnOfTheLevel, kRow100Hz);
    PressOnTheKeyboard({'9'});
    PressWith(VK_CONTROL, 'V');
    ASSERT_TRUE(grid.IsEditing());
    m_boxes.Clear();
    const HWND hFrame = MainFrame().GetSafeHwnd();

    EXPECT_EQ(FALSE, SentByTheSystem(hFrame, WM_QUERYENDSESSION, 0));
    SentByTheSystem(hFrame, WM_ENDSESSION, FALSE);

    ASSERT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_NE(std::string::npos, m_boxes.m_boxes[0].sText.find("\"99abc\"")) << m_boxes.m_boxes[0].sText;
    EXPECT_TRUE(::IsWindowVisible(hFrame));
    EXPECT_TRUE(grid.IsEditing());
    CString sEdited;
    if (CWnd* pFocus = CWnd::GetFocus())
        pFocus->GetWindowText(sEdited);
    EXPECT_EQ(CString("99abc"), sEdited);
    EXPECT_DOUBLE_EQ(60.0, RecordAt(pDoc, kTableOfTheLevel, 1).m_Spectrum.GetSpecLine(kBand100Hz));
    PressOnTheKeyboard({VK_ESCAPE});
}
