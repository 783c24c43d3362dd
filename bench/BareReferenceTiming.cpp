// The bare Win32 reference of the program's interaction timings: a program
// of the system's windows alone (toolbar, tab strip, tree, MDI children
// with a grid and its scroll bars; CBareWorkspace), none of the program's
// code, that makes the same visible change as each timed user action. The
// program's timing starts it beside itself (CBareReference) and drives it
// through its standard input, one line a request, its action by action
// interleaved with the program's own, so that both sides run under the
// same load; each answer is one line on the standard output:
//   tree <tree width>   the program's tree follows, one item a line,
//                       "<depth> <image> <selected image> <flags> <text>",
//                       parents first, up to a line "end" (CBareTree)
//   children <n> <0|1>  n maximised children, the active grid empty or filled
//   do <action>         the action, untimed
//   time <action>       the main window brought to the front, then after
//                       the same settling pause as the program's inputs,
//                       the action, posted to the main window as a
//                       command, timed until no message waits (the paints
//                       come last); the answer is its milliseconds
//   in-front            "yes" when the display shows the main window in
//                       front (a screenshot, CFrontWindow), else "no"
// The other answers are "ok" once every message is handled. The actions:
//   open-child          a maximised window with a filled grid opened,
//                       three toolbar buttons greyed
//   close-child         the active window closed, the three buttons
//                       enabled again
//   next-child          the next maximised window brought forward
//   next-child-refilled the same, its grid repainted whole
//   fill                the grid's columns filled, 50 leaves added to the
//                       tree's marked group
//   empty               the columns emptied, the group's last 50 leaves removed
//   begin-edit          a level typed into an edit box over a cell, the
//                       Copy button disabled
//   type-value          the typed level committed as the program's Tab
//                       commits it: its edit box hidden, the cell, the
//                       row's deviation that follows from it and the next
//                       cell, now current, repainted, Copy enabled again
//   close-all           every window and tree item removed
// It ends at the end of its input. It runs on the program's desktop, named
// as its argument (a virtual desktop of the display's size), its main
// window maximised as the program's is: the side timed is in front.

#include "BareWorkspace.h"
#include "FrontWindow.h"
#include "SettlingPause.h"
#include "Stopwatch.h"

#include <cstdio>
#include <cstring>

namespace {

void DispatchWaitingMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// The reference left to itself for a while, untimed.
void Pause()
{
    const DWORD dwEnd = ::GetTickCount() + kSettlingPauseMs;
    while (static_cast<LONG>(dwEnd - ::GetTickCount()) > 0) {
        DispatchWaitingMessages();
        ::Sleep(5);
    }
}

// The windows of this thread made on the desktop of that name.
bool JoinDesktop(const char* pszName)
{
    HDESK hDesktop = ::OpenDesktopA(pszName, 0, FALSE, GENERIC_ALL);
    return hDesktop != nullptr && ::SetThreadDesktop(hDesktop);
}

struct SActionName {
    const char* pszName;
    CBareWorkspace::EAction action;
};

const SActionName kActions[] = {
    {"open-child", CBareWorkspace::kOpenChild},
    {"close-child", CBareWorkspace::kCloseChild},
    {"next-child", CBareWorkspace::kNextChild},
    {"next-child-refilled", CBareWorkspace::kNextChildRefilled},
    {"fill", CBareWorkspace::kFillGrid},
    {"empty", CBareWorkspace::kEmptyGrid},
    {"begin-edit", CBareWorkspace::kBeginEdit},
    {"type-value", CBareWorkspace::kTypeValue},
    {"close-all", CBareWorkspace::kCloseAll},
};

const SActionName* FindAction(const char* pszName)
{
    for (const SActionName& a : kActions) {
        if (std::strcmp(a.pszName, pszName) == 0)
            return &a;
    }
    return nullptr;
}

void Answer(const char* pszAnswer)
{
    std::printf("%s\n", pszAnswer);
    std::fflush(stdout);
}

void AnswerMilliseconds(double dMilliseconds)
{
    std::printf("%.3f\n", dMilliseconds);
    std::fflush(stdout);
}

// The line without its end.
bool ReadLine(char* pszLine, int nSize)
{
    if (std::fgets(pszLine, nSize, stdin) == nullptr)
        return false;
    pszLine[std::strcspn(pszLine, "\r\n")] = '\0';
    return true;
}

// The program's tree, item by item, up to "end".
void ReadTree(CBareTree& tree)
{
    tree.BeginItems();
    char szLine[1200];
    while (ReadLine(szLine, sizeof(szLine)) && std::strcmp(szLine, "end") != 0) {
        int nDepth = 0;
        int nImage = 0;
        int nSelectedImage = 0;
        unsigned nFlags = 0;
        int nTextAt = 0;
        if (std::sscanf(szLine, "%d %d %d %u %n", &nDepth, &nImage, &nSelectedImage, &nFlags, &nTextAt) >= 4)
            tree.AddItem(nDepth, nImage, nSelectedImage, nFlags, szLine + nTextAt);
    }
    tree.EndItems();
}

// One request; false for one the reference does not know.
bool Serve(CBareWorkspace& workspace, const char* pszRequest)
{
    char szAction[64] = {};
    int nFirst = 0;
    int nSecond = 0;
    if (std::sscanf(pszRequest, "tree %d", &nFirst) == 1) {
        workspace.SetTreeWidth(nFirst);
        ReadTree(workspace.Tree());
    } else if (std::sscanf(pszRequest, "children %d %d", &nFirst, &nSecond) == 2) {
        workspace.SetChildren(nFirst, nSecond != 0);
    } else if (std::sscanf(pszRequest, "do %63s", szAction) == 1 && FindAction(szAction) != nullptr) {
        workspace.Post(FindAction(szAction)->action);
    } else if (std::sscanf(pszRequest, "time %63s", szAction) == 1 && FindAction(szAction) != nullptr) {
        CFrontWindow::Bring(workspace.Frame());
        Pause();
        CStopwatch watch;
        workspace.Post(FindAction(szAction)->action);
        DispatchWaitingMessages();
        AnswerMilliseconds(watch.Milliseconds());
        return true;
    } else if (std::strcmp(pszRequest, "in-front") == 0) {
        Answer(CFrontWindow::IsSeen(workspace.Frame()) ? "yes" : "no");
        return true;
    } else {
        return false;
    }
    DispatchWaitingMessages();
    Answer("ok");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || !JoinDesktop(argv[1])) {
        Answer("the program's desktop could not be joined");
        return 1;
    }
    CBareWorkspace workspace;
    if (!workspace.Create()) {
        Answer("the bare reference's windows could not be made");
        return 1;
    }
    DispatchWaitingMessages();
    Answer("ready");
    char szRequest[256];
    while (ReadLine(szRequest, sizeof(szRequest))) {
        if (!Serve(workspace, szRequest))
            Answer("unknown request");
    }
    return 0;
}
