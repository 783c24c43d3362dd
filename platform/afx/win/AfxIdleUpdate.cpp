#include "AfxIdleUpdate.h"

#include "AfxHandleMap.h"
#include "AfxMessageMap.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CMDIFrameWnd.h"
#include "CWinApp.h"
#include "CWnd.h"

namespace {

// The MDI client and its active child while an idle pass runs.
HWND s_hWndIdleClient = nullptr;
HWND s_hWndIdleActive = nullptr;
BOOL s_bIdleActiveMaximized = FALSE;

// The keyboard's state as the running idle pass read it at its first
// question about a key; each pass reads it anew.
bool s_bInIdlePass = false;
bool s_bIdleKeysRead = false;
BYTE s_idleKeys[256] = {};

// The focus as it was last read, or as a framework's window took it, while
// it stays in a window that cannot lose it unseen.
bool s_bIdleFocusRead = false;
HWND s_hWndIdleFocus = nullptr;

// The focus can leave such a window only with a WM_KILLFOCUS that the
// framework's procedure sees.
bool IsFocusLeaveSeen(HWND hWnd)
{
    return hWnd != nullptr && CWnd::FromHandlePermanent(hWnd) != nullptr &&
        ::GetWindowLongPtr(hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc);
}

// Only windows with an object of their own take the update.
void SendIdleUpdate(HWND hWnd)
{
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd))
        AfxCallWndProc(pWnd, hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
}

bool IsBarOf(HWND hWndFrame, HWND hWnd)
{
    auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hWndFrame));
    if (pFrame == nullptr)
        return false;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        if (static_cast<CWnd*>(pFrame->m_listControlBars.GetNext(pos))->m_hWnd == hWnd)
            return true;
    }
    return false;
}

// Whether the pass updates the window: it lies below the main window, and
// inside a child frame behind the active one it is the frame or one of the
// frame's bars. Read from the window's chain of parents, which Wine keeps in
// the process: walking the window tree instead asks the Wine server for
// every step from a window to its first child or next sibling (30
// microseconds a step, two steps a window).
bool TakesIdleUpdate(HWND hWnd, HWND hWndMain, HWND hWndMDIClient)
{
    HWND hWndChildFrame = nullptr;
    HWND hWndBelow = nullptr;
    for (HWND hWndUp = hWnd; hWndUp != nullptr; hWndBelow = hWndUp, hWndUp = ::GetAncestor(hWndUp, GA_PARENT)) {
        if (hWndUp == hWndMDIClient)
            hWndChildFrame = hWndBelow;
        if (hWndUp == hWndMain) {
            return hWndChildFrame == nullptr || hWndChildFrame == s_hWndIdleActive || hWnd == hWndChildFrame ||
                IsBarOf(hWndChildFrame, hWnd);
        }
    }
    return false;
}

} // namespace

void AfxSendIdleUpdate(CWnd& mainWnd)
{
    auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(&mainWnd);
    HWND hWndMDIClient = pMDIFrame != nullptr ? pMDIFrame->m_hWndMDIClient : nullptr;
    if (hWndMDIClient != nullptr)
        s_hWndIdleActive = AfxCanonicalHwnd(reinterpret_cast<HWND>(
            ::SendMessage(hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&s_bIdleActiveMaximized))));
    s_hWndIdleClient = hWndMDIClient;
    s_bInIdlePass = true;
    AfxCallWndProc(&mainWnd, mainWnd.m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
    for (HWND hWnd : CWnd::PermanentHandles()) {
        if (hWnd != mainWnd.m_hWnd && TakesIdleUpdate(hWnd, mainWnd.m_hWnd, hWndMDIClient))
            SendIdleUpdate(hWnd);
    }
    s_hWndIdleClient = nullptr;
    s_hWndIdleActive = nullptr;
    s_bIdleActiveMaximized = FALSE;
    s_bInIdlePass = false;
    s_bIdleKeysRead = false;
}

BOOL AfxIdleActiveChild(HWND hWndMDIClient, HWND* phWndActive, BOOL* pbMaximized)
{
    if (hWndMDIClient == nullptr || hWndMDIClient != s_hWndIdleClient)
        return FALSE;
    *phWndActive = s_hWndIdleActive;
    if (pbMaximized != nullptr)
        *pbMaximized = s_bIdleActiveMaximized;
    return TRUE;
}

BOOL AfxIdleKeyToggled(int nVirtKey)
{
    if (s_bInIdlePass && !s_bIdleKeysRead)
        s_bIdleKeysRead = ::GetKeyboardState(s_idleKeys) != FALSE;
    if (!s_bIdleKeysRead)
        return (::GetKeyState(nVirtKey) & 1) != 0;
    return (s_idleKeys[nVirtKey & 0xFF] & 1) != 0;
}

// The window kept is asked again whether the framework still sees its
// messages: a window let go by the framework since (unsubclassed, its
// object gone) may have lost the focus unseen.
HWND AfxIdleFocus()
{
    if (s_bIdleFocusRead && IsFocusLeaveSeen(s_hWndIdleFocus))
        return s_hWndIdleFocus;
    const HWND hWndFocus = ::GetFocus();
    s_hWndIdleFocus = hWndFocus;
    s_bIdleFocusRead = IsFocusLeaveSeen(hWndFocus);
    return hWndFocus;
}

// A window that takes the focus has it while its WM_SETFOCUS is handled;
// one that hands it on in that handler loses it again with a WM_KILLFOCUS
// of its own, which drops it.
void AfxIdleFocusMoved(HWND hWnd, BOOL bGained)
{
    s_bIdleFocusRead = bGained && IsFocusLeaveSeen(hWnd);
    s_hWndIdleFocus = s_bIdleFocusRead ? hWnd : nullptr;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr && CEdit::IsEditBox(hWnd))
        pMainWnd->PostMessage(AfxEditFocusMovedMessage());
}

UINT AfxEditFocusMovedMessage()
{
    static const UINT nMessage = ::RegisterWindowMessageA("AfxEditFocusMoved");
    return nMessage;
}
