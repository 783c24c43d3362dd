/*
 * Drives the application as a user would and records how it answers: commands go straight to a
 * window, keys go through the message queue, and a hook answers message boxes. PumpMessages runs
 * wherever queued work must finish before a test looks. The exception and swallowed-command
 * watches keep the one they replaced, pass calls on to it and put it back, so nested ones must end
 * in reverse order.
 */
#include "TestSupport.h"

#include "TestEvents.h"

#include "AfxInternalFailure.h"
#include "AfxSwallowedCommand.h"
#include "CException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

std::vector<std::string>& TestEvents()
{
    static std::vector<std::string> events;
    return events;
}

void PumpMessages(BOOL bIdle)
{
    CWinApp* pApp = AfxGetApp();
    MSG msg;
    // Empties the queue without waiting. A message that PreTranslateMessage takes, such as an
    // accelerator key, is not dispatched as well.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (pApp == nullptr || !pApp->PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    if (bIdle && pApp != nullptr) {
        for (LONG lCount = 0; pApp->OnIdle(lCount); ++lCount) {
        }
    }
}

namespace {

enum class CommandOutcome { ran, swallowed, unhandled, threw };

const char* OutcomeText(CommandOutcome outcome)
{
    switch (outcome) {
    case CommandOutcome::ran: return "it ran";
    case CommandOutcome::swallowed: return "it is disabled: it did nothing";
    case CommandOutcome::unhandled: return "no window on its route handles it";
    case CommandOutcome::threw: return "its handler threw an exception of the framework, which a box reported";
    }
    return "";
}

// What became of a command sent, and the text of an exception its handler
// threw.
struct CCommandEnd {
    CommandOutcome outcome;
    std::string sException;
};

// Sends the command and says what became of it. A handler that ended by a
// CUserException ran: it told the user why it stopped.
CCommandEnd SendAndWatchCommand(HWND hWnd, UINT nID)
{
    bool bSwallowed = false;
    bool bThrew = false;
    std::string sException;
    AfxSwallowedCommandWatch outer;
    // A handler may send other commands, so only the swallowing of nID counts. The lambda refers
    // to outer, which is declared first because the replaced watch is known only once the new one
    // is set.
    outer = AfxSetSwallowedCommandWatch([&](HWND hWndSwallowing, UINT nSwallowedID) {
        bSwallowed = bSwallowed || nSwallowedID == nID;
        if (outer)
            outer(hWndSwallowing, nSwallowedID);
    });
    bool bUserStopped = false;
    AfxWindowExceptionWatch outerExceptionWatch;
    // An exception that is not reported means the handler stopped on purpose, which counts as
    // having run. Of several reported ones the first text is kept.
    outerExceptionWatch = AfxSetWindowExceptionWatch([&](const CException& e, bool bReported) {
        if (bReported && !bThrew)
            sException = static_cast<LPCTSTR>(e.GetErrorText());
        bThrew = bThrew || bReported;
        bUserStopped = bUserStopped || !bReported;
        if (outerExceptionWatch)
            outerExceptionWatch(e, bReported);
    });
    const LRESULT lHandled = ::SendMessage(hWnd, WM_COMMAND, nID, 0);
    // Both lambdas refer to locals, so the old watches go back before this function returns.
    AfxSetWindowExceptionWatch(std::move(outerExceptionWatch));
    AfxSetSwallowedCommandWatch(std::move(outer));
    // Asked before the result of SendMessage, which cannot by itself tell a disabled command or a
    // broken handler from the other outcomes.
    if (bSwallowed)
        return {CommandOutcome::swallowed, ""};
    if (bThrew)
        return {CommandOutcome::threw, sException};
    return {lHandled != 0 || bUserStopped ? CommandOutcome::ran : CommandOutcome::unhandled, ""};
}

void SendCommandExpecting(HWND hWnd, UINT nID, CommandOutcome expected)
{
    ASSERT_TRUE(::IsWindow(hWnd)) << "command " << nID << " sent to no window";
    const CCommandEnd end = SendAndWatchCommand(hWnd, nID);
    EXPECT_TRUE(end.outcome == expected) << "command " << nID << ": " << OutcomeText(end.outcome)
                                         << (end.outcome == CommandOutcome::threw ? " (\"" + end.sException + "\")" : "")
                                         << ", where the test expected that " << OutcomeText(expected);
}

}  // namespace

void SendCommand(CWnd& wnd, UINT nID)
{
    SendCommandExpecting(wnd.GetSafeHwnd(), nID, CommandOutcome::ran);
}

void SendCommand(HWND hWnd, UINT nID)
{
    SendCommandExpecting(hWnd, nID, CommandOutcome::ran);
}

void SendDisabledCommand(CWnd& wnd, UINT nID)
{
    SendCommandExpecting(wnd.GetSafeHwnd(), nID, CommandOutcome::swallowed);
}

void HoldModifierKeys(bool bCtrl, bool bShift)
{
    BYTE aState[256] = {};
    ::GetKeyboardState(aState);
    // 0x80 is the bit of a key held down. The table was read first, so the other keys keep their
    // state.
    aState[VK_CONTROL] = bCtrl ? 0x80 : 0;
    aState[VK_SHIFT] = bShift ? 0x80 : 0;
    ::SetKeyboardState(aState);
}

void PressKeyThroughTheLoop(UINT nKey, bool bCtrl)
{
    HoldModifierKeys(bCtrl, false);
    const HWND hFocus = ::GetFocus();
    // The scan code lies above the repeat count of 1, from bit 16; the key-up adds bits 30 and 31,
    // for a key that was down and is released. The modifiers are let go only after the pump, since
    // accelerators read them while the messages are handled.
    const LPARAM lScan = static_cast<LPARAM>(::MapVirtualKeyA(nKey, 0)) << 16;
    ::PostMessage(hFocus, WM_KEYDOWN, nKey, 1 | lScan);
    ::PostMessage(hFocus, WM_KEYUP, nKey, 1 | lScan | static_cast<LPARAM>(0xC0000000));
    PumpMessages();
    HoldModifierKeys(false, false);
}

namespace {

// The keys a keyboard sends with the extended-key prefix.
bool IsExtendedKey(UINT nKey)
{
    switch (nKey) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_APPS:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT: return true;
    default: return false;
    }
}

} // namespace

void TypeOnTheKeyboard(std::initializer_list<CKeyStroke> strokes)
{
    QueueOnTheKeyboard(strokes);
    PumpMessages();
}

void QueueOnTheKeyboard(const std::vector<CKeyStroke>& strokes)
{
    // This only queues; the caller pumps. One SendInput call takes all strokes, so no other input
    // comes between them.
    std::vector<INPUT> aInputs;
    for (const CKeyStroke& stroke : strokes) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = static_cast<WORD>(stroke.nKey);
        input.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(stroke.nKey, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = (stroke.bUp ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(stroke.nKey) ? KEYEVENTF_EXTENDEDKEY : 0);
        aInputs.push_back(input);
    }
    ::SendInput(static_cast<UINT>(aInputs.size()), aInputs.data(), sizeof(INPUT));
}

void PressOnTheKeyboard(std::initializer_list<UINT> keys)
{
    // Each key is pumped before the next is sent, so a key can act on what the one before it
    // opened.
    for (UINT nKey : keys)
        TypeOnTheKeyboard({{nKey, false}, {nKey, true}});
}

void PressKeyOnTheKeyboard(UINT nKey, bool bShift)
{
    if (bShift)
        TypeOnTheKeyboard({{VK_SHIFT, false}, {nKey, false}, {nKey, true}, {VK_SHIFT, true}});
    else
        PressOnTheKeyboard({nKey});
}

void PressShiftF10OnTheKeyboard()
{
    PressKeyOnTheKeyboard(VK_F10, true);
}

BOOL StartTestApplication(CWinApp& app)
{
    static char szNoArguments[] = "";
    if (!AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL) || !app.InitInstance())
        return FALSE;
    PumpMessages();
    return TRUE;
}

void EndTestApplication(CWinApp& app)
{
    // Documents close while the main window still exists; the pump then delivers what the closing
    // posted, before ExitInstance.
    app.CloseAllDocuments(FALSE);
    if (app.m_pMainWnd != nullptr)
        app.m_pMainWnd->DestroyWindow();
    PumpMessages();
    app.ExitInstance();
}

void DiscardMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

CMessageBoxRecorder::CMessageBoxRecorder()
{
    RecordTheBoxesAgain();
    // The watch is told of a reported exception before its box comes up, so the flag marks the
    // next box.
    m_outerExceptionWatch = AfxSetWindowExceptionWatch([this](const CException& e, bool bReported) {
        m_bNextBoxShowsAnException = m_bNextBoxShowsAnException || bReported;
        if (m_outerExceptionWatch)
            m_outerExceptionWatch(e, bReported);
    });
}

CMessageBoxRecorder::~CMessageBoxRecorder()
{
    AfxSetWindowExceptionWatch(std::move(m_outerExceptionWatch));
    AfxSetMessageBoxHook({});
    EXPECT_EQ(0, m_nExceptionBoxesExpected) << "boxes of the framework's exceptions the test expected and never saw";
}

void CMessageBoxRecorder::ShowTheBoxesForReal()
{
    AfxSetMessageBoxHook({});
}

void CMessageBoxRecorder::RecordTheBoxesAgain()
{
    AfxSetMessageBoxHook(
        [this](LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) { return Record(lpszText, lpszCaption, nType); });
}

int CMessageBoxRecorder::Record(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    // The flag is cleared and the action moved out before the action runs, as it may raise a box
    // and come back in here.
    const bool bShowsAnException = m_bNextBoxShowsAnException;
    m_bNextBoxShowsAnException = false;
    m_boxes.push_back({lpszText, lpszCaption, nType, bShowsAnException});
    if (bShowsAnException)
        CheckAnExceptionBox(lpszText);
    if (m_whileUp) {
        const std::function<void()> action = std::move(m_whileUp);
        m_whileUp = nullptr;
        action();
    }
    // The failure is added once, when the limit is reached; boxes from there on get IDCANCEL.
    if (m_boxes.size() == kMostBoxesOfATest)
        ADD_FAILURE() << "a box asked again and again, last: " << lpszText;
    if (m_boxes.size() >= kMostBoxesOfATest)
        return IDCANCEL;  // what Escape gives, to end the loop
    // Queued answers are used up in order, then m_answerEach decides, and without it the answer is
    // IDOK.
    if (m_answers.empty())
        return m_answerEach ? m_answerEach(m_boxes.back()) : IDOK;
    int nAnswer = m_answers.front();
    m_answers.pop_front();
    return nAnswer;
}

void CMessageBoxRecorder::CheckAnExceptionBox(LPCTSTR lpszText)
{
    // Each expectation covers one box: with one expected and two shown, the second fails here;
    // with none shown, the destructor fails.
    if (m_nExceptionBoxesExpected > 0) {
        --m_nExceptionBoxesExpected;
        return;
    }
    ADD_FAILURE() << "a box shows an exception of the framework that a window procedure caught (\"" << lpszText
                  << "\"): its handler broke off; a test that provokes it says so (ExpectAnExceptionBox)";
}

std::vector<HWND> HandleWidenings(HWND hWnd)
{
    // A low half of 0x80010020 gives 0x0000000080010020 first and 0xFFFFFFFF80010020 second;
    // callers index by this order.
    const std::uint64_t nLow = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hWnd));
    return {reinterpret_cast<HWND>(nLow), reinterpret_cast<HWND>(nLow | 0xFFFFFFFF00000000ull)};
}

bool OleHasDropTarget(HWND hWnd)
{
    COleDropTarget probe;
    // Registering succeeds only on a window without a target, and is undone before the probe goes
    // out of scope. Other errors also give false.
    const HRESULT hr = ::RegisterDragDrop(hWnd, &probe);
    if (SUCCEEDED(hr))
        ::RevokeDragDrop(hWnd);
    return hr == DRAGDROP_E_ALREADYREGISTERED;
}
