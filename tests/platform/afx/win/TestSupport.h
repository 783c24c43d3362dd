#pragma once
// Helpers of the framework's window tests: running the message queue, and a
// message-box hook that records each box and answers as the test scripts.

#include "afxwin.h"

#include "AfxInternalFailure.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Dispatches every queued message (through the application's
// PreTranslateMessage, as its loop does), then lets idle processing run.
void PumpMessages(BOOL bIdle = TRUE);

// A key pressed and let go at the window with the focus, Ctrl held down
// meanwhile when bCtrl, read as the message loop reads a user's key: through
// the application's PreTranslateMessage (the accelerators and the MDI
// keys) and TranslateMessage. Then the messages are pumped.
void PressKeyThroughTheLoop(UINT nKey, bool bCtrl = false);
// Keys typed on the keyboard, each going down or up in turn: they enter the
// system's input queue as the keyboard driver's do, so the thread's keyboard
// hooks see them and the system does with them what it does with a user's
// keys (the menu key brings the context menu); then the messages are pumped.
// They go to the window with the focus on the thread's desktop.
struct CKeyStroke {
    UINT nKey;
    bool bUp;
};
void TypeOnTheKeyboard(std::initializer_list<CKeyStroke> strokes);
// The same keys only queued, for a loop running later to read (a menu's
// loop from within its own opening).
void QueueOnTheKeyboard(const std::vector<CKeyStroke>& strokes);
// Keys pressed and let go one after the other.
void PressOnTheKeyboard(std::initializer_list<UINT> keys);
// One key pressed and let go, with Shift held around it when bShift.
void PressKeyOnTheKeyboard(UINT nKey, bool bShift);
// Shift held around F10.
void PressShiftF10OnTheKeyboard();

// Ctrl and Shift held down, or let go, in the thread's key state, which a
// window reads for the keys and clicks it handles next.
void HoldModifierKeys(bool bCtrl, bool bShift);

// A menu or accelerator command sent to a window, as a click on its menu
// item or its key sends it: through the window's update handlers, then its
// command route. The test fails when the command did not run: disabled (the
// window swallowed it, as the system does with a grey item) or handled by
// no window on the route. Every window test sends its commands through
// here: a check after a command that never ran could not fail.
void SendCommand(CWnd& wnd, UINT nID);
void SendCommand(HWND hWnd, UINT nID);
// A command the test expects disabled, sent as a click on its grey item or
// its key: the test fails unless the window swallowed it.
void SendDisabledCommand(CWnd& wnd, UINT nID);

// Starts the application in the test process as the program starts it: no
// arguments, InitInstance, then the queued messages. FALSE when
// InitInstance refused to start.
BOOL StartTestApplication(CWinApp& app);
// Ends it as the program ends: the documents closed without a question, the
// main window destroyed, its last messages handled, then ExitInstance.
void EndTestApplication(CWinApp& app);
// Drops what is still queued once the application object is gone.
void DiscardMessages();

// A window's handle widened from its low 32 bits both ways, zero-extended
// and sign-extended as if its bit 31 were set: the system hands a handle out
// in either form once its bit 31 is set (a slot of Wine's shared handle table
// used 32,768 times), and takes either form in a call.
std::vector<HWND> HandleWidenings(HWND hWnd);

// Whether OLE has a drop target for the window: it refuses a second one
// only then (a probe it took is revoked again).
bool OleHasDropTarget(HWND hWnd);

class CMessageBoxRecorder {
public:
    CMessageBoxRecorder();
    ~CMessageBoxRecorder();
    CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
    CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;

    struct Box {
        std::string sText;
        std::string sCaption;
        UINT nType;
        bool bShowsAnException;  // of the framework, caught by a window procedure
    };

    // The answers of the next boxes; IDOK once they are used up. A box asked
    // a thousand times is a question that the code asks again at each
    // unexpected answer: the test fails and the box is cancelled from then on.
    void Answer(std::initializer_list<int> answers) { m_answers.insert(m_answers.end(), answers); }
    // Answers each box once the answers given above are used up, in place
    // of OK: a test that looks at each box as it shows (what else is on the
    // screen then) or acts while it is up. The box is recorded before.
    void AnswerEachBox(std::function<int(const Box&)> answer) { m_answerEach = std::move(answer); }
    // Runs once, while the next box is up: what another program does while
    // the user reads it.
    void WhileTheNextBoxIsUp(std::function<void()> action) { m_whileUp = std::move(action); }
    // The next box that shows one of the framework's exceptions, caught by
    // a window procedure, is one the test provokes on purpose. Any other such
    // box fails the test: it says that a handler broke off, where the test
    // would answer it and pass. An expected box that never came fails it too.
    void ExpectAnExceptionBox() { ++m_nExceptionBoxesExpected; }
    // The boxes show for real, as the dialogs they are, until the recorder
    // takes them again: a test that watches them come up. The program then
    // ends at a box of an exception a window procedure caught.
    void ShowTheBoxesForReal();
    void RecordTheBoxesAgain();
    // Forgets the boxes recorded and the answers not used up.
    void Clear()
    {
        m_boxes.clear();
        m_answers.clear();
    }

    std::vector<Box> m_boxes;

private:
    int Record(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
    void CheckAnExceptionBox(LPCTSTR lpszText);

    static constexpr size_t kMostBoxesOfATest = 1000;
    std::deque<int> m_answers;
    std::function<void()> m_whileUp;
    std::function<int(const Box&)> m_answerEach;
    AfxWindowExceptionWatch m_outerExceptionWatch;
    bool m_bNextBoxShowsAnException = false;
    int m_nExceptionBoxesExpected = 0;
};
