// Times the program's start, from the new process to its main window on the
// screen, against two bare Win32 programs' starts in the same run under the
// same window system: one that shows a single empty window, the least a
// program can show, and one that makes the same visible change as the
// program (CBareStartFrame: the menu bar, toolbar, tree pane, project area
// and status bar, of the system's windows alone). Each start is a new
// process; the time runs until a visible, unowned window with a caption of
// that process exists and is painted, and the process has gone through its
// idle pass; then the window is closed and the process waited for. The
// bare programs are this one, started with "--bare" or "--bare-frame" and
// the size of the program's window, taken from a first start of the program
// that is not counted. Prints the median, 95th percentile and slowest of
// the starts of each, the windows' sizes, and the program's median against
// each bare one's.
#include "BareStartFrame.h"
#include "Stopwatch.h"
#include "TimingSamples.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const int kStarts = 15;
const DWORD kWindowTimeoutMs = 30000;
const char kBareSwitch[] = "--bare";
const char kBareFrameSwitch[] = "--bare-frame";

int RunMessageLoop()
{
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return 0;
}

LRESULT CALLBACK BareWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

// The least a Win32 program does to show a window, of the size given: the
// program's main window's, since a larger window costs more to show and
// paint.
int RunBareWindow(int nWidth, int nHeight)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "StartupTimingBareWindow";
    if (!::RegisterClassA(&windowClass))
        return 1;
    HWND hWnd = ::CreateWindowA(windowClass.lpszClassName, "Bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, nWidth, nHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (hWnd == nullptr)
        return 1;
    ::ShowWindow(hWnd, SW_SHOW);
    ::UpdateWindow(hWnd);
    return RunMessageLoop();
}

int RunBareFrame(int nWidth, int nHeight)
{
    CBareStartFrame frame;
    if (!frame.Create(nWidth, nHeight))
        return 1;
    return RunMessageLoop();
}

struct WindowSearch {
    DWORD nProcessId;
    HWND hFound;
};

BOOL CALLBACK FindMainWindow(HWND hWnd, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<WindowSearch*>(lParam);
    DWORD nProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &nProcessId);
    const LONG_PTR nStyle = ::GetWindowLongPtrA(hWnd, GWL_STYLE);
    if (nProcessId != pSearch->nProcessId || !::IsWindowVisible(hWnd) || ::GetWindow(hWnd, GW_OWNER) != nullptr ||
        (nStyle & WS_CAPTION) != WS_CAPTION)
        return TRUE;
    pSearch->hFound = hWnd;
    return FALSE;
}

BOOL CALLBACK FindPartLeftToPaint(HWND hWnd, LPARAM lParam)
{
    if (!::IsWindowVisible(hWnd) || !::GetUpdateRect(hWnd, nullptr, FALSE))
        return TRUE;
    *reinterpret_cast<bool*>(lParam) = true;
    return FALSE;
}

// Whether the window or a visible child still waits for its paint.
bool HasPartLeftToPaint(HWND hWnd)
{
    bool bLeft = ::GetUpdateRect(hWnd, nullptr, FALSE) != FALSE;
    if (!bLeft)
        ::EnumChildWindows(hWnd, FindPartLeftToPaint, reinterpret_cast<LPARAM>(&bLeft));
    return bLeft;
}

// Waits until the window's program has painted it and run its idle pass.
// Once nothing is left to paint, a message sent to the window is answered
// when the paint under way is over, a second one when the idle pass that
// follows is over; a repaint that pass asked for is waited for again.
// FALSE when the program stopped answering.
BOOL WaitUntilPaintedAndIdle(HWND hWnd, HANDLE hProcess)
{
    const int kMaxRounds = 10;
    for (int nRound = 0; nRound < kMaxRounds; ++nRound) {
        while (HasPartLeftToPaint(hWnd)) {
            if (::WaitForSingleObject(hProcess, 1) == WAIT_OBJECT_0)
                return FALSE;
        }
        for (int nAnswer = 0; nAnswer < 2; ++nAnswer) {
            DWORD_PTR nResult = 0;
            if (!::SendMessageTimeoutA(hWnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kWindowTimeoutMs, &nResult))
                return FALSE;
        }
        if (!HasPartLeftToPaint(hWnd))
            return TRUE;
    }
    return TRUE;
}

// Milliseconds from the process's creation to its main window painted and
// the idle pass after it; a negative figure when it did not start or showed
// no window in time. rWindowSize receives the window's size as painted.
double TimeStart(const std::string& sCommandLine, SIZE& rWindowSize)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    std::string sCommand = sCommandLine;
    CStopwatch stopwatch;
    if (!::CreateProcessA(nullptr, &sCommand[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1.0;
    WindowSearch search = {process.dwProcessId, nullptr};
    double dMs = -1.0;
    while (stopwatch.Milliseconds() < kWindowTimeoutMs) {
        ::EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
        if (search.hFound != nullptr) {
            if (WaitUntilPaintedAndIdle(search.hFound, process.hProcess))
                dMs = stopwatch.Milliseconds();
            RECT rect = {};
            ::GetWindowRect(search.hFound, &rect);
            rWindowSize = {rect.right - rect.left, rect.bottom - rect.top};
            break;
        }
        if (::WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0)
            break;
    }
    if (search.hFound != nullptr)
        ::PostMessageA(search.hFound, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.hProcess, kWindowTimeoutMs) != WAIT_OBJECT_0)
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return dMs;
}

std::string Quoted(const std::string& sPath)
{
    return "\"" + sPath + "\"";
}

std::string BareCommand(const std::string& sSelf, const char* pszSwitch, SIZE size)
{
    return Quoted(sSelf) + " " + pszSwitch + " " + std::to_string(size.cx) + " " + std::to_string(size.cy);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 3 && std::string(argv[1]) == kBareSwitch)
        return RunBareWindow(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc > 3 && std::string(argv[1]) == kBareFrameSwitch)
        return RunBareFrame(std::atoi(argv[2]), std::atoi(argv[3]));
    char szSelf[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szSelf, MAX_PATH);
    const std::string sSelf = szSelf;
    const std::string sProgram = sSelf.substr(0, sSelf.rfind('\\')) + "\\Vestolar.exe";
    // The program's window size, from a start that is not counted: the
    // bare window is made as large.
    SIZE programSize = {};
    if (TimeStart(Quoted(sProgram), programSize) < 0) {
        printf("the program showed no window\n");
        return 1;
    }
    const std::string sBare = BareCommand(sSelf, kBareSwitch, programSize);
    const std::string sBareFrame = BareCommand(sSelf, kBareFrameSwitch, programSize);
    CTimingSamples bare, bareFrame, program;
    SIZE bareSize = {}, bareFrameSize = {};
    // By turns, so that a slower phase of the machine weighs on all three.
    for (int i = 0; i < kStarts; ++i) {
        const double dBare = TimeStart(sBare, bareSize);
        const double dBareFrame = TimeStart(sBareFrame, bareFrameSize);
        const double dProgram = TimeStart(Quoted(sProgram), programSize);
        if (dBare < 0 || dBareFrame < 0 || dProgram < 0) {
            printf("start %d: no window (bare window %.1f ms, bare frame %.1f ms, program %.1f ms)\n", i + 1, dBare,
                   dBareFrame, dProgram);
            return 1;
        }
        bare.Add(dBare);
        bareFrame.Add(dBareFrame);
        program.Add(dProgram);
    }
    bare.Print("start to a bare Win32 window painted");
    bareFrame.Print("start to a bare Win32 frame with the program's bars painted");
    program.Print("start to the Vestolar main window painted");
    printf("windows: bare %ldx%ld, bare frame %ldx%ld, program %ldx%ld\n", bareSize.cx, bareSize.cy,
           bareFrameSize.cx, bareFrameSize.cy, programSize.cx, programSize.cy);
    printf("ratio of the medians, program / bare window: %.2fx\n", program.Median() / bare.Median());
    printf("ratio of the medians, program / bare frame (the same visible change): %.2fx\n",
           program.Median() / bareFrame.Median());
    return 0;
}
