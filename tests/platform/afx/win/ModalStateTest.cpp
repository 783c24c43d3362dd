// The program's one modal state (CModalState): while a message box, a modal
// dialog, a save's wait for a file another program holds or a box's wait
// for the user's return is up, a command another program sends or posts to
// the main frame, a child frame or a view, and a key of the main frame's
// accelerators, run nothing; once the state has ended the same input runs.
// A close sent to a frame meanwhile waits for the end of the state, and a
// call of another program is told to retry later. The dialog's own buttons
// go on working inside it.
#include "CValuesDlg.h"
#include "TestApplicationFixture.h"
#include "TestEvents.h"
#include "TestResources.h"

#include "AfxHeldFileWait.h"
#include "CModalDialogWatch.h"
#include "COleMessageFilter.h"
#include "CUserPresence.h"
#include "WindowOfAnotherThread.h"
#include "support/SentStepWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using CDuring = std::function<void()>;

// What the user's return runs into: a thread timer of the waiting thread
// that, once a box waits for him, runs the step and brings him back.
CDuring g_whileAway;
HWND g_hComeBackTo = nullptr;

void CALLBACK ComeBackWhenWaitedFor(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    if (!CUserPresence::IsWaitingForTheUser())
        return;
    ::KillTimer(nullptr, nIDEvent);
    if (g_whileAway)
        std::exchange(g_whileAway, nullptr)();
    ::SetForegroundWindow(g_hComeBackTo);
}

class ModalState : public CTestApplicationTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CTestApplicationTest::SetUp());
        m_pView = ShowTableView(NewDocument());
        ASSERT_NE(nullptr, m_pView);
        PumpMessages();
        TestEvents().clear();
    }

    CWnd& ChildFrame() { return *m_pView->GetParentFrame(); }

    // Runs during inside a state of each kind, then ends the state.
    void InAMessageBox(const CDuring& during)
    {
        m_boxes.WhileTheNextBoxIsUp(during);
        AfxMessageBox("The box is up.");
    }

    void InAModalDialog(const CDuring& during)
    {
        CValuesDlg dlg(&MainFrame());
        CModalDialogWatch watch([&](HWND hDlg) {
            during();
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, IDCANCEL)));
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
    }

    void InAHeldFileWait(const CDuring& during)
    {
        const CSentStepWindow step(during);
        step.SendFromAnotherThread();
        AfxWaitForHeldFile(50);
    }

    void InAWaitForTheUser(const CDuring& during)
    {
        CWindowOfAnotherThread otherProgram([] { PumpMessages(FALSE); });
        ASSERT_TRUE(otherProgram.TakeTheKeyboard());
        g_whileAway = during;
        g_hComeBackTo = MainFrame().m_hWnd;
        ::SetTimer(nullptr, 0, 20, &ComeBackWhenWaitedFor);
        CUserPresence::MessageBoxWhenHere("You are back.", MB_OK);
        EXPECT_FALSE(g_whileAway) << "the box did not wait for the user";
    }

    // A box or a dialog is up for the user to answer: every other window
    // of the program is out of his reach. A wait handles no input of his.
    struct CKind {
        const char* pszName;
        void (ModalState::*pRun)(const CDuring& during);
        bool bDialog;
        bool bUpForTheUser;
    };
    static constexpr CKind kKinds[] = {{"a message box", &ModalState::InAMessageBox, false, true},
                                       {"a modal dialog", &ModalState::InAModalDialog, true, true},
                                       {"a save's wait for a held file", &ModalState::InAHeldFileWait, false, false},
                                       {"a box's wait for the user", &ModalState::InAWaitForTheUser, false, false}};

    // A tool window of the program, as a bar left floating lies in: owned
    // by the main frame, shown, and enabled unless bEnabled is false.
    std::unique_ptr<CWnd> ToolWindow(bool bEnabled)
    {
        auto pTool = std::make_unique<CWnd>();
        const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_VISIBLE | (bEnabled ? 0 : WS_DISABLED);
        EXPECT_TRUE(pTool->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), "Tool", dwStyle, 20, 20, 120, 80,
                                    MainFrame().m_hWnd, nullptr));
        return pTool;
    }

    // The input of another program or the user, given from another thread
    // (a key as the window's queue holds it) and handled as it comes.
    struct CWay {
        const char* pszName;
        std::function<HWND(ModalState&)> target;
        UINT nMessage;
        WPARAM wParam;
        bool bPosted;
        std::vector<std::string> ran;  // what the input runs outside the state
    };
    std::vector<CWay> Ways() const
    {
        const std::vector<std::string> routed = {"view", "document", "child frame", "main frame", "application"};
        const std::vector<std::string> inTheChild = {"view", "document", "child frame"};
        const auto main = [](ModalState& t) { return t.MainFrame().m_hWnd; };
        const auto child = [](ModalState& t) { return t.ChildFrame().m_hWnd; };
        const auto view = [](ModalState& t) { return t.m_pView->m_hWnd; };
        return {{"a command sent to the main frame", main, WM_COMMAND, ID_TEST_ROUTE, false, routed},
                {"a command posted to the main frame", main, WM_COMMAND, ID_TEST_ROUTE, true, routed},
                {"a command sent to a child frame", child, WM_COMMAND, ID_TEST_ROUTE, false, inTheChild},
                {"a command posted to a child frame", child, WM_COMMAND, ID_TEST_ROUTE, true, inTheChild},
                {"a command sent to a view", view, WM_COMMAND, ID_TEST_ROUTE, false, {"view", "document"}},
                {"a command posted to a view", view, WM_COMMAND, ID_TEST_ROUTE, true, {"view", "document"}},
                {"an accelerator key in a view", view, WM_KEYDOWN, VK_F9, true, {"accelerator"}}};
    }

    static void Give(HWND hWnd, const CWay& way)
    {
        const UINT nMessage = way.nMessage;
        const WPARAM wParam = way.wParam;
        const bool bPosted = way.bPosted;
        std::thread([=] {
            if (bPosted)
                ::PostMessageA(hWnd, nMessage, wParam, 0);
            else
                ::SendNotifyMessageA(hWnd, nMessage, wParam, 0);
        }).join();
        PumpMessages(FALSE);
    }

    CTestView* m_pView = nullptr;
};

}  // namespace

// Each way in, inside each kind of state: nothing runs, and nothing is
// left to run after it; the same input once the state has ended runs.
TEST_F(ModalState, NothingRunsBeneathABoxADialogOrAWaitAndTheSameRunsOnceItEnded)
{
    for (const CKind& kind : kKinds) {
        for (const CWay& way : Ways()) {
            SCOPED_TRACE(std::string(way.pszName) + " within " + kind.pszName);
            const HWND hTarget = way.target(*this);
            bool bWithin = false;
            (this->*kind.pRun)([&] {
                bWithin = CModalState::IsEntered();
                Give(hTarget, way);
            });
            EXPECT_TRUE(bWithin);
            PumpMessages();
            EXPECT_EQ(std::vector<std::string>(), TestEvents());
            EXPECT_FALSE(CModalState::IsEntered());

            Give(hTarget, way);
            EXPECT_EQ(way.ran, TestEvents()) << "once the state has ended";
            TestEvents().clear();
        }
    }
}

// Every window the user could reach is out of his reach while a box or a
// dialog is up, not only its owner: a tool window the main frame owns (a
// bar left floating) is disabled with it, and enabled again once it ended;
// one that was disabled before stays so. A wait leaves the windows as they
// are: it handles no input of the user's.
TEST_F(ModalState, EveryWindowTheUserCouldReachIsDisabledWhileABoxOrADialogIsUp)
{
    const std::unique_ptr<CWnd> pTool = ToolWindow(true);
    const std::unique_ptr<CWnd> pDisabledTool = ToolWindow(false);
    for (const CKind& kind : kKinds) {
        SCOPED_TRACE(kind.pszName);
        bool bToolEnabledWithin = true;
        bool bDisabledToolEnabledWithin = true;
        (this->*kind.pRun)([&] {
            bToolEnabledWithin = pTool->IsWindowEnabled() != FALSE;
            bDisabledToolEnabledWithin = pDisabledTool->IsWindowEnabled() != FALSE;
        });
        EXPECT_EQ(!kind.bUpForTheUser, bToolEnabledWithin);
        EXPECT_FALSE(bDisabledToolEnabledWithin);
        EXPECT_TRUE(pTool->IsWindowEnabled());
        EXPECT_FALSE(pDisabledTool->IsWindowEnabled());
        EXPECT_TRUE(MainFrame().IsWindowEnabled());
    }
    pTool->DestroyWindow();
    pDisabledTool->DestroyWindow();
}

// A real box disables its owner itself and enables it before it goes, so
// that the activation comes back there; the program disables the tool
// window beside it for as long. A box whose owner is the tool window (a
// floating bar's question) leaves the main frame out of reach instead.
TEST_F(ModalState, ARealBoxDisablesTheWindowsBesideItsOwnerAndTheOwnerIsActiveAgainAfter)
{
    m_boxes.ShowTheBoxesForReal();
    const std::unique_ptr<CWnd> pTool = ToolWindow(true);
    for (CWnd* pOwner : {static_cast<CWnd*>(&MainFrame()), pTool.get()}) {
        CWnd* pBeside = pOwner == pTool.get() ? static_cast<CWnd*>(&MainFrame()) : pTool.get();
        SCOPED_TRACE(pOwner == pTool.get() ? "owned by the tool window" : "owned by the main frame");
        pOwner->SetActiveWindow();
        bool bOwnerEnabledWithin = true;
        bool bBesideEnabledWithin = true;
        CModalDialogWatch watch([&](HWND hBox) {
            bOwnerEnabledWithin = pOwner->IsWindowEnabled() != FALSE;
            bBesideEnabledWithin = pBeside->IsWindowEnabled() != FALSE;
            ::PostMessageA(hBox, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(IDOK, AfxShowMessageBox(pOwner->m_hWnd, "The box is up.", "Box", MB_OK));
        EXPECT_FALSE(bOwnerEnabledWithin);
        EXPECT_FALSE(bBesideEnabledWithin);
        EXPECT_TRUE(pOwner->IsWindowEnabled());
        EXPECT_TRUE(pBeside->IsWindowEnabled());
        EXPECT_EQ(pOwner->m_hWnd, ::GetActiveWindow());
    }
    pTool->DestroyWindow();
}

// The dialog's own buttons run inside it, even while it is the dialog a
// box was opened from once the box has ended.
TEST_F(ModalState, ADialogsOwnButtonsRunInsideIt)
{
    CValuesDlg dlg(&MainFrame());
    bool bStillUpAfterTheBox = false;
    CModalDialogWatch watch([&](HWND hDlg) {
        AfxMessageBox("A box over the dialog.");
        bStillUpAfterTheBox = ::IsWindowVisible(hDlg) != FALSE;
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, IDOK)));
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(bStillUpAfterTheBox);
}

// A close another program sends to a project's frame within each kind of
// state waits: the frame is there as long as the state, and goes once it
// ended.
TEST_F(ModalState, ACloseSentBeneathABoxADialogOrAWaitWaitsForItsEnd)
{
    for (const CKind& kind : kKinds) {
        SCOPED_TRACE(kind.pszName);
        CTestView* pView = ShowTableView(NewDocument());
        ASSERT_NE(nullptr, pView);
        const HWND hChild = pView->GetParentFrame()->m_hWnd;
        bool bThereWithinTheState = false;
        (this->*kind.pRun)([&] {
            std::thread([hChild] { ::SendNotifyMessageA(hChild, WM_CLOSE, 0, 0); }).join();
            PumpMessages(FALSE);
            bThereWithinTheState = ::IsWindow(hChild) != FALSE;
        });
        EXPECT_TRUE(bThereWithinTheState);
        PumpMessages();
        EXPECT_FALSE(::IsWindow(hChild));
    }
}

// A close sent to the main frame while its own close asks whether to save
// is that close asked again: the answer to the question up answers it, and
// after Cancel the question does not come back. Nothing closes.
TEST_F(ModalState, ACloseSentWhileTheClosesQuestionIsUpIsNotAskedAgain)
{
    NewDocument()->SetModifiedFlag();
    const HWND hMain = MainFrame().m_hWnd;
    m_boxes.Answer({IDCANCEL, IDCANCEL});
    m_boxes.WhileTheNextBoxIsUp([hMain] {
        std::thread([hMain] { ::SendNotifyMessageA(hMain, WM_CLOSE, 0, 0); }).join();
        PumpMessages(FALSE);
    });
    ::SendMessageA(hMain, WM_CLOSE, 0, 0);
    PumpMessages();
    EXPECT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_TRUE(::IsWindow(hMain));
}

// A dialog that something handled within a box or a wait would open (a
// timer, a message) does not open: it would stand behind what the user is
// answering, and counts as cancelled. (A dialog opened from a dialog's own
// button opens: DialogTest's nested dialogs.)
TEST_F(ModalState, ADialogOpensBeneathNoBoxOrWait)
{
    for (const CKind& kind : kKinds) {
        if (kind.bDialog)
            continue;
        SCOPED_TRACE(kind.pszName);
        int nOpened = 0;
        INT_PTR nResult = 0;
        CModalDialogWatch closer([&](HWND hDlg) {
            ++nOpened;
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, IDOK)));
        });
        (this->*kind.pRun)([&] {
            CValuesDlg dlg(&MainFrame());
            nResult = dlg.DoModal();
        });
        EXPECT_EQ(0, nOpened);
        EXPECT_EQ(IDCANCEL, nResult);
    }
}

// Return as the window's queue holds it, given while a real box is being
// made (activated, not yet shown): it was typed before the user could see
// the box, and does not answer it; the box takes the answer the user gives
// once it shows.
LRESULT CALLBACK TypeReturnIntoABoxBeingMade(int nCode, WPARAM wParam, LPARAM lParam)
{
    char szClass[16] = {};
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (nCode == HCBT_ACTIVATE && ::GetClassNameA(hWnd, szClass, sizeof(szClass)) > 0 &&
        std::string(szClass) == "#32770" && !::IsWindowVisible(hWnd)) {
        ::PostMessageA(hWnd, WM_KEYDOWN, VK_RETURN, 0x001C0001);
        ::PostMessageA(hWnd, WM_KEYUP, VK_RETURN, 0xC01C0001);
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

TEST_F(ModalState, AKeyGivenBeforeABoxShowsDoesNotAnswerIt)
{
    m_boxes.ShowTheBoxesForReal();
    const HHOOK hHook = ::SetWindowsHookExA(WH_CBT, &TypeReturnIntoABoxBeingMade, nullptr, ::GetCurrentThreadId());
    CModalDialogWatch watch([](HWND hBox) { ::PostMessageA(hBox, WM_COMMAND, IDYES, 0); });

    const int nAnswer = AfxMessageBox("Go on?", MB_YESNO | MB_DEFBUTTON2);

    ::UnhookWindowsHookEx(hHook);
    EXPECT_EQ(IDYES, nAnswer);
    EXPECT_EQ(1, watch.GetDialogCount());
}

// Alt typed on the keyboard while a real box is being made (activated, not
// yet shown), F4 once it shows: the keystroke began before the user could
// see the box and does not close it. Return typed once Alt is up again is
// his answer (No, the default button).
bool g_bAltTyped = false;

LRESULT CALLBACK TypeAltIntoABoxBeingMade(int nCode, WPARAM wParam, LPARAM lParam)
{
    char szClass[16] = {};
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (nCode == HCBT_ACTIVATE && !g_bAltTyped && ::GetClassNameA(hWnd, szClass, sizeof(szClass)) > 0 &&
        std::string(szClass) == "#32770" && !::IsWindowVisible(hWnd)) {
        g_bAltTyped = true;
        QueueOnTheKeyboard({{VK_MENU, false}});
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

TEST_F(ModalState, AKeystrokeBegunBeforeABoxShowsDoesNotAnswerIt)
{
    m_boxes.ShowTheBoxesForReal();
    MainFrame().SetForegroundWindow();
    g_bAltTyped = false;
    const HHOOK hHook = ::SetWindowsHookExA(WH_CBT, &TypeAltIntoABoxBeingMade, nullptr, ::GetCurrentThreadId());
    CModalDialogWatch watch([](HWND) {
        QueueOnTheKeyboard({{VK_F4, false}, {VK_F4, true}, {VK_MENU, true}, {VK_RETURN, false}, {VK_RETURN, true}});
    });

    const int nAnswer = AfxMessageBox("Go on?", MB_YESNOCANCEL | MB_DEFBUTTON2);

    ::UnhookWindowsHookEx(hHook);
    EXPECT_TRUE(g_bAltTyped);
    EXPECT_EQ(IDNO, nAnswer) << "IDCANCEL: Alt+F4 closed the box";
    EXPECT_EQ(1, watch.GetDialogCount());
}

// A call of another program that reaches the message filter within each
// kind of state is told to retry later; once the state has ended it is
// taken.
TEST_F(ModalState, ACallOfAnotherProgramWithinTheStateIsToldToRetryLater)
{
    COleMessageFilter filter;
    for (const CKind& kind : kKinds) {
        SCOPED_TRACE(kind.pszName);
        DWORD dwAnswerWithin = SERVERCALL_ISHANDLED;
        (this->*kind.pRun)([&] { dwAnswerWithin = filter.HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr); });
        EXPECT_EQ(static_cast<DWORD>(SERVERCALL_RETRYLATER), dwAnswerWithin);
        EXPECT_EQ(static_cast<DWORD>(SERVERCALL_ISHANDLED),
                  filter.HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr));
    }
}
