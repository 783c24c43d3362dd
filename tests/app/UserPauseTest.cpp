// What another program or the background has to say while the user works:
// a push of a file that cannot be read (told through the user's presence)
// and a message of the analyser link (a box that waits for him), each
// against what he is doing as it becomes due: typing a value into a
// level cell, typing into a report field, clicking in the tree, resting in
// the program and then typing or pasting (a key of the menu's) into the
// current cell, or working in another program. Every key and click he gives while it is due, given on
// the keyboard and the screen and queued as his are, lands where it would
// with nothing due; what he typed is stored whole; the box comes once, at
// the first pause with no edit of his open (in another program: at his
// click on the program's caption, which does nothing else).
// A native window under a window manager is a row of the by-hand checks:
// the suite's desktops have no window manager.

#include "tests/tables/TableWindowFixture.h"

#include "PushedFile.h"

#include "app/IpcVestolar.h"
#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "model/ViewKinds.h"
#include "reports/ReportGrid.h"

#include "CComObject.h"
#include "CUserPresence.h"
#include "support/ClickOnTheScreen.h"
#include "support/WindowOfAnotherThread.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPauseLevelCol = 4;  // the level of "A"
constexpr int kPauseTable = 122;
constexpr char kAnalyserText[] = "The analyser stand-in did not answer.";
constexpr UINT kAnalyserSpeaks = WM_APP + 1;

// The analyser link's message at the end of one of its waits: a box that
// waits for the user, as the link's own do. A hidden window of the thread.
class CAnalyserStandIn : public CWnd {
public:
    BOOL Create() { return CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr); }
    // The link's wait ends with its message, handled in its turn.
    void Speak() { PostMessage(kAnalyserSpeaks); }

protected:
    LRESULT OnSpeak(WPARAM, LPARAM)
    {
        CUserPresence::MessageBoxWhenHere(kAnalyserText, MB_OK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnalyserStandIn, CWnd)
    ON_MESSAGE(kAnalyserSpeaks, OnSpeak)
END_MESSAGE_MAP()

// Keys as the keyboard gives them, only queued: they are read in the
// order given, by whatever loop runs next.
void QueueText(const char* lpszText)
{
    std::vector<CKeyStroke> strokes;
    for (const char* p = lpszText; *p != '\0'; ++p) {
        const UINT nKey = LOBYTE(::VkKeyScanA(*p));
        strokes.push_back({nKey, false});
        strokes.push_back({nKey, true});
    }
    QueueOnTheKeyboard(strokes);
}

void QueueReturn()
{
    QueueOnTheKeyboard({{VK_RETURN, false}, {VK_RETURN, true}});
}

// The thread timer that brings the user back from the other program: once
// the program has had time to wait for him, it notes what he sees then and
// clicks the program's caption.
std::function<void()> g_comeBackFromAway;
int g_nTicksAway = 0;

void CALLBACK ComeBackAfterAWhile(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    if (++g_nTicksAway < 8)
        return;
    ::KillTimer(nullptr, nIDEvent);
    if (g_comeBackFromAway)
        std::exchange(g_comeBackFromAway, nullptr)();
}

} // namespace

class CUserPauseTest : public CTableWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CTableWindowTest::SetUp());
        m_sMissing = FreshTemporaryFile("VestolarPauseMissing.tmp");
        ASSERT_EQ(S_OK, CIpcVestolar::CreateInstance(IID_IIpcVestolar, reinterpret_cast<void**>(&m_pServer)));
        ASSERT_TRUE(m_analyser.Create());
    }
    void TearDown() override
    {
        m_analyser.DestroyWindow();
        if (m_pServer != nullptr)
            m_pServer->Release();
        CTableWindowTest::TearDown();
    }

    // What becomes due.
    enum class EDue { kUnreadablePush, kAnalyserMessage };
    struct CDueKind {
        const char* lpszName;
        EDue eDue;
    };
    // What the user is doing: the set-up before it becomes due, his input
    // while it is due (queued), and where that input is to land.
    struct CActivity {
        const char* lpszName;
        void (CUserPauseTest::*before)();
        void (CUserPauseTest::*after)();
        void (CUserPauseTest::*expectLanded)();
        bool bElsewhere;
    };

    void MakeDue(EDue eDue)
    {
        if (eDue == EDue::kAnalyserMessage) {
            m_analyser.Speak();
            return;
        }
        BSTR path = CallersPath(m_sMissing);
        EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), m_pServer->ImportMeasurementFile(path));
        ::SysFreeString(path);
        EXPECT_EQ(0, BoxesOf(eDue)) << "a box inside the call";
    }
    int BoxesOf(EDue eDue) const
    {
        const std::string sMark = eDue == EDue::kAnalyserMessage ? kAnalyserText : static_cast<LPCTSTR>(m_sMissing);
        int nBoxes = 0;
        for (const CMessageBoxRecorder::Box& box : m_boxes.m_boxes)
            nBoxes += box.sText.find(sMark) != std::string::npos ? 1 : 0;
        return nBoxes;
    }

public:
    // --- the activities -----------------------------------------------------

    // "71" typed into the level of "A"; ".2" and Return while it is due.
    void StartTypingALevel()
    {
        FocusCell(*m_pGrid, kPauseLevelCol, kRow100Hz);
        PressOnTheKeyboard({'7', '1'});
        ASSERT_TRUE(m_pGrid->IsEditing());
    }
    void FinishTypingALevel()
    {
        QueueText(".2");
        QueueReturn();
    }
    void ExpectTheLevelTyped() { EXPECT_DOUBLE_EQ(71.2, LevelOfA()); }

    // "6" typed into the report's receiving-room volume; "1.2" and Return
    // while it is due.
    void StartTypingAVolume()
    {
        m_pDoc->ShowView(kViewKindReport, FALSE, TRUE);
        PumpMessages();
        auto* pView = dynamic_cast<CReportView*>(CProjectWindows::FindView(m_pDoc, kViewKindReport));
        ASSERT_NE(nullptr, pView);
        CReportGrid& grid = *pView->GetReportGrid();
        const CFieldPos field = grid.GetFields().m_receivingVolume.value;
        grid.GetCellArea()->SetFocus();
        grid.GotoCell(field.nCol, field.nRow);
        PressOnTheKeyboard({'6'});
        ASSERT_TRUE(grid.IsEditing());
    }
    void FinishTypingAVolume()
    {
        QueueText("1.2");
        QueueReturn();
    }
    void ExpectTheVolumeTyped() { EXPECT_DOUBLE_EQ(61.2, m_pDoc->GetProject().m_ReportInfo.m_dVolume); }

    // "A" selected in the tree, which has the keyboard; a click on "B"
    // while it is due.
    void SelectInTheTree()
    {
        CMultiTree& tree = TreeBar().GetTreeCtrl();
        const HTREEITEM hB = LastLeaf(m_pDoc, kPauseTable);
        ASSERT_NE(nullptr, hB);
        tree.SelectItem(tree.GetPrevSiblingItem(hB));
        tree.SetFocus();
        PumpMessages();
    }
    void ClickInTheTree() { ClickOnTheScreen(ScreenPointOf(LastLeaf(m_pDoc, kPauseTable))); }
    void ExpectTheTreeClicked()
    {
        EXPECT_EQ(LastLeaf(m_pDoc, kPauseTable), TreeBar().GetTreeCtrl().GetSelectedItem());
    }

    // The level of "A" current, no edit open; "57" and Return while it is
    // due.
    void RestOnTheLevel() { FocusCell(*m_pGrid, kPauseLevelCol, kRow100Hz); }
    void TypeIntoTheCurrentCell()
    {
        QueueText("57");
        QueueReturn();
    }
    void ExpectTheCurrentCellTyped() { EXPECT_DOUBLE_EQ(57.0, LevelOfA()); }

    // The same with "57" copied; Ctrl+V, the menu's Paste, and Esc while it
    // is due (Esc cancels an edit that a key taken for a letter opened).
    void RestOnTheLevelWithAValueCopied()
    {
        PutTextOnClipboard("57");
        RestOnTheLevel();
    }
    void PasteIntoTheCurrentCell()
    {
        QueueOnTheKeyboard({{VK_CONTROL, false}, {'V', false}, {'V', true}, {VK_CONTROL, true}});
        QueueOnTheKeyboard({{VK_ESCAPE, false}, {VK_ESCAPE, true}});
    }

    // Another program's window has the keyboard; "57" typed there while it
    // is due, then a click on the program's caption.
    void WorkInAnotherProgram()
    {
        RestOnTheLevel();
        ASSERT_TRUE(m_pOtherProgram->TakeTheKeyboard()) << "the other window did not come to the front";
    }
    void TypeThereThenComeBack()
    {
        QueueText("57");
        g_nTicksAway = 0;
        g_comeBackFromAway = [this] {
            m_nBoxesWhileAway = static_cast<int>(m_boxes.m_boxes.size());
            m_bFrontStayedAway = ::GetForegroundWindow() == m_pOtherProgram->GetSafeHwnd();
            ClickOnTheScreen(CaptionPoint());
        };
        ::SetTimer(nullptr, 0, 100, &ComeBackAfterAWhile);
    }
    void ExpectNothingTypedHere()
    {
        EXPECT_EQ(0, m_nBoxesWhileAway) << "a box while the user is in another program";
        EXPECT_TRUE(m_bFrontStayedAway) << "the program took the front";
        EXPECT_DOUBLE_EQ(60.0, LevelOfA()) << "his keys in the other program reached this one";
        EXPECT_FALSE(m_pGrid->IsEditing());
    }

protected:
    double LevelOfA() { return RecordAt(m_pDoc, kPauseTable, 1).m_Spectrum.GetSpecLine(kBand100Hz); }

    // One row: a new project with the table of "A" and "B", the user at
    // his activity, the message due, his input, and the box.
    void RunRow(const CDueKind& kind, const CActivity& activity)
    {
        m_pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bISO,
                             &CReportInfo::m_bReduction});
        CTabView* pView = OpenSourceRoomOfTwo(m_pDoc);
        ASSERT_NE(nullptr, pView);
        m_pGrid = pView->m_pGrid;
        MainFrame().SetForegroundWindow();
        PumpMessages();
        ASSERT_NO_FATAL_FAILURE((this->*activity.before)());
        m_boxes.Clear();
        bool bTheBoxCame = false;
        bool bEditOpenAtTheBox = false;
        m_boxes.WhileTheNextBoxIsUp([&] {
            bTheBoxCame = true;
            bEditOpenAtTheBox = CEdit::IsEditBox(::GetFocus()) || m_pGrid->IsEditing();
            (this->*activity.expectLanded)();
        });

        MakeDue(kind.eDue);
        (this->*activity.after)();

        EXPECT_TRUE(PumpUntil([&] { return BoxesOf(kind.eDue) > 0; })) << "the message was not told";
        PumpAWhileUnless([&] { return BoxesOf(kind.eDue) > 1; });
        EXPECT_EQ(1, BoxesOf(kind.eDue));
        EXPECT_TRUE(bTheBoxCame);
        EXPECT_FALSE(bEditOpenAtTheBox) << "the box came while an edit was open";
        (this->*activity.expectLanded)();
        if (activity.bElsewhere) {
            EXPECT_EQ(MainFrame().GetSafeHwnd(), ::GetForegroundWindow());
        }
        m_pDoc->OnCloseDocument();
        PumpMessages();
    }

    CString m_sMissing;
    IIpcVestolar* m_pServer = nullptr;
    CAnalyserStandIn m_analyser;
    CWindowOfAnotherThread* m_pOtherProgram = nullptr;
    CVestolarDoc* m_pDoc = nullptr;
    CTabGrid* m_pGrid = nullptr;
    int m_nBoxesWhileAway = -1;
    bool m_bFrontStayedAway = false;
};

TEST_F(CUserPauseTest, WhatIsDueWaitsForAPauseAndTheUsersInputLandsWhereHeGaveIt)
{
    CWindowOfAnotherThread otherProgram([] { PumpMessages(); });
    m_pOtherProgram = &otherProgram;
    const CDueKind kinds[] = {
        {"a push of a file that cannot be read", EDue::kUnreadablePush},
        {"the analyser's message", EDue::kAnalyserMessage},
    };
    const CActivity activities[] = {
        {"typing a level into a cell", &CUserPauseTest::StartTypingALevel, &CUserPauseTest::FinishTypingALevel,
         &CUserPauseTest::ExpectTheLevelTyped, false},
        {"typing into a report field", &CUserPauseTest::StartTypingAVolume, &CUserPauseTest::FinishTypingAVolume,
         &CUserPauseTest::ExpectTheVolumeTyped, false},
        {"clicking in the tree", &CUserPauseTest::SelectInTheTree, &CUserPauseTest::ClickInTheTree,
         &CUserPauseTest::ExpectTheTreeClicked, false},
        {"resting in the program, then typing into the current cell", &CUserPauseTest::RestOnTheLevel,
         &CUserPauseTest::TypeIntoTheCurrentCell, &CUserPauseTest::ExpectTheCurrentCellTyped, false},
        {"resting in the program, then pasting into the current cell with the menu's key",
         &CUserPauseTest::RestOnTheLevelWithAValueCopied, &CUserPauseTest::PasteIntoTheCurrentCell,
         &CUserPauseTest::ExpectTheCurrentCellTyped, false},
        {"working in another program", &CUserPauseTest::WorkInAnotherProgram, &CUserPauseTest::TypeThereThenComeBack,
         &CUserPauseTest::ExpectNothingTypedHere, true},
    };
    for (const CDueKind& kind : kinds) {
        for (const CActivity& activity : activities) {
            SCOPED_TRACE(std::string(kind.lpszName) + ", the user " + activity.lpszName);
            RunRow(kind, activity);
        }
    }
}
