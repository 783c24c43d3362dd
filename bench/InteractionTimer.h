#pragma once
// Classes in this file: CInteractionTimer, the time a user waits for one
// interaction of the running application: from the input (made just after
// the timer) until the application is at rest again, its messages handled,
// its windows repainted and its idle pass (the command states of the bars)
// run, and the repaints that pass asked for done as well. That is the
// moment the framework's message loop would wait for the next input. As in
// that loop, a message that asks for no idle pass (a paint, the caret's
// blink: the application's IsIdleMessage) starts none: the repaint of a
// button whose state the idle pass changed is followed by no second pass.

#include "afxwin.h"

#include "Stopwatch.h"

class CInteractionTimer {
public:
    // The milliseconds since the timer was made, once the application is at
    // rest.
    double UntilAtRest()
    {
        for (int nRound = 0; nRound < kMaxRounds; ++nRound) {
            if (DispatchWaitingMessages()) {
                m_bIdle = true;
                m_lIdleCount = 0;
            }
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
    // when nothing else waits. True when one of them asks for an idle pass.
    static bool DispatchWaitingMessages()
    {
        CWinApp* pApp = AfxGetApp();
        bool bAsksForIdle = false;
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!pApp->PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessage(&msg);
            }
            if (pApp->IsIdleMessage(&msg))
                bAsksForIdle = true;
        }
        return bAsksForIdle;
    }

    // The framework's idle pass, cut short as it is by a message arriving
    // and taken up where it was cut after messages that ask for none.
    void RunIdlePass()
    {
        CWinApp* pApp = AfxGetApp();
        MSG msg;
        while (m_bIdle && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!pApp->OnIdle(m_lIdleCount++))
                m_bIdle = false;
        }
    }

    CStopwatch m_watch;
    // The input made just after the timer asks for an idle pass.
    bool m_bIdle = true;
    LONG m_lIdleCount = 0;
};
