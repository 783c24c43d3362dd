#include "AfxHeldFileWait.h"

#include "AfxCallsFromOutside.h"
#include "AfxModalState.h"

#include <windows.h>

namespace {

// Whether the thread waited since its input was last dropped.
thread_local bool t_bWaitedSinceDrop = false;

// The paints due are handled once each: a window that leaves itself invalid
// must not keep the wait from ending.
constexpr int kMostPaintsAStep = 64;

// PeekMessage handles the messages sent to the thread's windows before it
// looks at the queue; of what is posted, only the calls of other programs
// are taken (they are told to retry later), nothing the user typed.
void HandleSentMessagesAndPaints()
{
    MSG msg;
    ::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    AfxAnswerCallsFromOutside();
    for (int n = 0; n < kMostPaintsAStep; ++n) {
        if (!::PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_QS_PAINT))
            return;
        ::DispatchMessage(&msg);
    }
}

// Removes the queued messages of the range given up to dwUpTo; later ones
// stay, in their order.
void DropInputUpTo(UINT nFirst, UINT nLast, DWORD dwUpTo)
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, nFirst, nLast, PM_NOREMOVE | PM_NOYIELD) &&
           static_cast<LONG>(msg.time - dwUpTo) <= 0)
        ::PeekMessage(&msg, nullptr, nFirst, nLast, PM_REMOVE | PM_NOYIELD);
}

}  // namespace

void AfxWaitForHeldFile(int nMilliseconds)
{
    const CModalState modal(CModalState::kHeldFileWait);
    AfxWaitHandlingWhatIsSent(nMilliseconds);
    t_bWaitedSinceDrop = true;
}

void AfxWaitHandlingWhatIsSent(int nMilliseconds)
{
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        HandleSentMessagesAndPaints();
        const DWORD dwWaited = ::GetTickCount() - dwStart;
        if (dwWaited >= static_cast<DWORD>(nMilliseconds))
            break;
        ::MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(nMilliseconds) - dwWaited,
                                      QS_SENDMESSAGE | QS_PAINT | QS_POSTMESSAGE, 0);
    }
}

// Up to now, not to the end of the wait: the save goes on after its wait
// (the other files, the journal) before its box shows, and a key typed
// meanwhile (Alt+F4 as the wait ends) was typed before the box showed too.
void AfxDropInputOfHeldFileWaits()
{
    if (!t_bWaitedSinceDrop)
        return;
    const DWORD dwNow = ::GetTickCount();
    DropInputUpTo(WM_KEYFIRST, WM_KEYLAST, dwNow);
    DropInputUpTo(WM_MOUSEFIRST, WM_MOUSELAST, dwNow);
    t_bWaitedSinceDrop = false;
}
