#pragma once
// Classes in this file: CInteractionTimer, the time a user waits for one
// interaction of the running application: from the input (made just after
// the timer) until the application is at rest again, its messages handled,
// its windows repainted and its idle pass (the command states of the bars)
// run, and the repaints that pass asked for done as well. That is the
// moment the framework's message loop would wait for the next input.

#include "afxwin.h"

#include "Stopwatch.h"

class CInteractionTimer {
public:
    // The milliseconds since the timer was made, once the application is at
    // rest.
    double UntilAtRest()
    {
        for (int nRound = 0; nRound < kMaxRounds; ++nRound) {
            DispatchWaitingMessages();
            RunIdlePass();
            MSG msg;
            if (!::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
                break;
        }
        return m_watch.Milliseconds();
    }

private:
    // A window that keeps asking for work (a timer that is always due)
    // cannot hold the timing forever.
    static const int kMaxRounds = 20;

    // As the framework's message loop dispatches them; the paints come
    // when nothing else waits.
    static void DispatchWaitingMessages()
    {
        CWinApp* pApp = AfxGetApp();
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!pApp->PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessage(&msg);
            }
        }
    }

    // The framework's idle pass, cut short as it is by a message arriving.
    static void RunIdlePass()
    {
        CWinApp* pApp = AfxGetApp();
        MSG msg;
        for (LONG lCount = 0; !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE); ++lCount) {
            if (!pApp->OnIdle(lCount))
                break;
        }
    }

    CStopwatch m_watch;
};
