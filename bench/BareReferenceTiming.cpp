// The bare Win32 reference of the program's interaction timings: a program
// of the system's windows alone (toolbar, tab strip, tree, MDI children
// with a grid and its scroll bars; CBareWorkspace), none of the program's
// code, that makes the same visible change as each timed user action, each
// given as a command posted to its main window after a pause, and timed
// until its message queue is empty and its windows repainted. It runs
// first in `make bench`, on a virtual desktop of the display's size as the
// timings do, and writes its median and 95th percentile of each action
// for the timings run after it, which print them beside their own:
//   child-open          a maximised window with a filled grid opened
//   child-close         the active window closed
//   next-child          the next maximised window brought forward
//   next-child-refilled the same, its grid repainted whole
//   grid-fill           50 measurements' columns filled, 50 tree items added
//   grid-empty          the columns emptied, the tree items removed
//   typed-value         a typed level committed: its edit box hidden, the
//                       cell and the next one repainted
//   close-all           every window and tree item removed

#include "BareReferenceFigures.h"
#include "BareWorkspace.h"
#include "Stopwatch.h"
#include "TimingSamples.h"

#include <cstdio>
#include <functional>

namespace {

const DWORD kPauseMs = 60;

void DispatchWaitingMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// The program left to itself for a while, untimed.
void Pause()
{
    const DWORD dwEnd = ::GetTickCount() + kPauseMs;
    while (static_cast<LONG>(dwEnd - ::GetTickCount()) > 0) {
        DispatchWaitingMessages();
        ::Sleep(5);
    }
}

// After a pause, the milliseconds from the posted action until no message
// waits (the paints come last).
double TimedAction(const CBareWorkspace& workspace, CBareWorkspace::EAction action)
{
    Pause();
    CStopwatch watch;
    workspace.Post(action);
    DispatchWaitingMessages();
    return watch.Milliseconds();
}

void Untimed(const CBareWorkspace& workspace, CBareWorkspace::EAction action)
{
    workspace.Post(action);
    DispatchWaitingMessages();
}

// Wine shows a desktop listed under Explorer\Desktops as a virtual desktop
// of the size given there.
bool UseVirtualDesktop(int cx, int cy)
{
    char szName[64];
    std::snprintf(szName, sizeof(szName), "BareReference%lu", ::GetCurrentProcessId());
    char szSize[32];
    std::snprintf(szSize, sizeof(szSize), "%dx%d", cx, cy);
    HKEY hKey = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0, KEY_SET_VALUE,
                          nullptr, &hKey, nullptr) != ERROR_SUCCESS)
        return false;
    ::RegSetValueExA(hKey, szName, 0, REG_SZ, reinterpret_cast<const BYTE*>(szSize), sizeof(szSize));
    ::RegCloseKey(hKey);
    HDESK hDesktop = ::CreateDesktopA(szName, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    return hDesktop != nullptr && ::SetThreadDesktop(hDesktop);
}

struct CBareAction {
    const char* pszName;
    int nRuns;
    CBareWorkspace::EAction action;
    // The untimed steps before each run, and after it.
    std::function<void(const CBareWorkspace&)> before;
    std::function<void(const CBareWorkspace&)> after;
};

void Nothing(const CBareWorkspace&) {}

} // namespace

int main()
{
    using W = CBareWorkspace;
    UseVirtualDesktop(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CBareWorkspace workspace;
    if (!workspace.Create(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN))) {
        std::printf("the bare reference's windows could not be made\n");
        return 1;
    }
    // Two filled windows open, as the table timing has them.
    Untimed(workspace, W::kOpenChild);
    Untimed(workspace, W::kOpenChild);
    const CBareAction actions[] = {
        {"typed-value", 50, W::kTypeValue, [](const W& w) { Untimed(w, W::kBeginEdit); }, Nothing},
        {"child-open", 30, W::kOpenChild, Nothing, [](const W& w) { Untimed(w, W::kCloseChild); }},
        {"child-close", 30, W::kCloseChild, [](const W& w) { Untimed(w, W::kOpenChild); }, Nothing},
        {"next-child", 40, W::kNextChild, Nothing, Nothing},
        {"next-child-refilled", 40, W::kNextChildRefilled, Nothing, Nothing},
        {"grid-fill", 30, W::kFillGrid, [](const W& w) { Untimed(w, W::kEmptyGrid); }, Nothing},
        {"grid-empty", 20, W::kEmptyGrid, [](const W& w) { Untimed(w, W::kFillGrid); }, Nothing},
        {"close-all", 20, W::kCloseAll,
         [](const W& w) {
             Untimed(w, W::kOpenChild);
             Untimed(w, W::kOpenChild);
         },
         Nothing},
    };
    FILE* pFile = CBareReferenceFigures::OpenForWriting();
    if (pFile == nullptr) {
        std::printf("the bare reference's figures could not be written\n");
        return 1;
    }
    for (const CBareAction& a : actions) {
        CTimingSamples samples;
        for (int i = 0; i < a.nRuns; ++i) {
            a.before(workspace);
            samples.Add(TimedAction(workspace, a.action));
            a.after(workspace);
        }
        char szName[64];
        std::snprintf(szName, sizeof(szName), "bare reference: %s", a.pszName);
        samples.Print(szName);
        CBareReferenceFigures::Write(pFile, a.pszName, samples);
    }
    std::fclose(pFile);
    return 0;
}
