#include "ResponsiveWait.h"

#include "AfxCallsFromOutside.h"

#include <windows.h>

// Paints what is due and answers calls of other programs (retry later, the
// link runs in a dialog), and nothing else: a click dispatched here could
// start the command that is waiting all over again.
void CResponsiveWait::PaintAndAnswerCalls()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        ::DispatchMessage(&msg);
    AfxAnswerCallsFromOutside();
}

void CResponsiveWait::Wait(DWORD dwMilliseconds)
{
    const DWORD dwStart = ::GetTickCount();
    for (DWORD dwWaited = 0; dwWaited < dwMilliseconds; dwWaited = ::GetTickCount() - dwStart) {
        PaintAndAnswerCalls();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, dwMilliseconds - dwWaited, QS_PAINT | QS_POSTMESSAGE);
    }
    PaintAndAnswerCalls();
}
