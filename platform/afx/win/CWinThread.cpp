/*
 * Runs the GUI message loop with idle work folded into it. Run calls OnIdle with a rising count
 * while the queue is empty, then pumps messages through PumpMessage and HandOn until it is empty
 * again. The methods share m_msgCur: PumpMessage fills it, IsIdleMessage judges it after dispatch,
 * and ExitInstance takes the exit code from it.
 */
#include "CWinThread.h"

#include "AfxHandleMap.h"
#include "AfxIdleUpdate.h"
#include "CWinApp.h"
#include "CWnd.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

const UINT kCaretBlinkTimer = 0x0118;  // WM_SYSTIMER, sent for the caret blink

}  // namespace

CWinThread* AfxGetThread()
{
    return AfxGetApp();
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    AfxDeleteTempMaps();
    // After WM_QUIT m_msgCur still holds that message, so wParam is the code given to
    // PostQuitMessage.
    return static_cast<int>(m_msgCur.wParam);
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        while (bIdle && !::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        // When idle work is done and the queue is empty, the first PumpMessage blocks in
        // GetMessage, so the thread sleeps instead of spinning.
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage()
{
    // GetMessage gives 0 for WM_QUIT and -1 for an error; both end the loop.
    if (::GetMessage(&m_msgCur, nullptr, 0, 0) <= 0)
        return FALSE;
    HandOn(m_msgCur);
    return TRUE;
}

void CWinThread::HandOn(MSG& msg)
{
    if (PreTranslateMessage(&msg))
        return;
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
}

// The window of the message and its parents up to the main window see it
// first, then the main window (for windows that are not inside it).
BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pMainWnd = GetMainWnd();
    HWND hWndMain = pMainWnd ? pMainWnd->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(hWndMain, pMsg))
        return TRUE;
    if (hWndMain != nullptr && pMsg->hwnd != hWndMain && !::IsChild(hWndMain, pMsg->hwnd))
        return pMainWnd->PreTranslateMessage(pMsg);
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount == 0) {
        CWnd* pMainWnd = GetMainWnd();
        if (pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr && pMainWnd->IsWindowVisible())
            AfxSendIdleUpdate(*pMainWnd);
    } else if (lCount == 1) {
        AfxDeleteTempMaps();
    }
    // Count 0 asks for another call and count 1 does not, so two calls follow a burst of activity.
    return lCount < 1;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        POINT pt = pMsg->pt;
        BOOL bMoved = m_nLastMouseMessage != pMsg->message || pt.x != m_ptLastMouseMove.x ||
                      pt.y != m_ptLastMouseMove.y;
        m_ptLastMouseMove = pt;
        m_nLastMouseMessage = pMsg->message;
        return bMoved;
    }
    return pMsg->message != WM_PAINT && pMsg->message != kCaretBlinkTimer;
}
