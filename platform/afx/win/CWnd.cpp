/*
 * Binds C++ objects to window handles and routes their messages. A permanent handle map links a
 * window to its object; AfxWndProc looks the object up, and AfxCallWndProc runs WindowProc, which
 * tries the message maps before the procedure the window had earlier. AfxGetWinState holds what
 * the methods share: the message being handled, the window under construction, the tool tip's last
 * tool and the notification lockout. Creation runs inside a CWndCreationScope, and
 * AfxCbtFilterHook attaches the object before the window's first message. After WM_NCDESTROY the
 * object lets go of its handle. Many other methods just pass m_hWnd to the Win32 function of the
 * same name.
 */
#include "CWnd.h"

#include "AfxDialogTemplate.h"
#include "AfxHandleMap.h"
#include "AfxInternalFailure.h"
#include "AfxIdleUpdate.h"
#include "AfxMessageBox.h"
#include "AfxModalState.h"
#include "AfxSwallowedCommand.h"
#include "AfxWinState.h"
#include "AfxWindowPlace.h"
#include "AfxWindowMessages.h"
#include "CCmdUI.h"
#include "CDataExchange.h"
#include "CDC.h"
#include "CFont.h"
#include "CFrameWnd.h"
#include "CMenu.h"
#include "COleDropTarget.h"
#include "CUserException.h"
#include "CWinApp.h"
#include "CWndCreationScope.h"
#include "CWndLifeWatch.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

using CWndMap = CHandleMap<HWND, CWnd>;

// The function-local static is built at the first call, so it is ready whatever the order in which
// static objects are constructed. There is one state for the process, not one per thread, and its
// fields are used without a lock: windows of this class belong on the one GUI thread.
AFX_WIN_STATE& AfxGetWinState()
{
    static AFX_WIN_STATE state;
    return state;
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

// --- handle map -----------------------------------------------------------

CWnd::~CWnd()
{
    if (m_pLifeWatch != nullptr)
        m_pLifeWatch->OnWndDeleted();
    // Virtual calls made during this destructor stop at CWnd, so the messages DestroyWindow sends
    // no longer reach a derived class's overrides; a class that needs them must destroy its window
    // earlier. PostNcDestroy is then the empty one too, so an object that deletes itself there is
    // not deleted twice.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        DestroyWindow();
    // DestroyWindow normally clears m_hWnd by way of DetachAfterNcDestroy. A handle still set here
    // belongs to a window that was already gone or did not go, and its map entry would otherwise
    // point to a deleted object.
    if (m_hWnd != nullptr)
        CWndMap::RemovePermanent(m_hWnd);
}

// A window without an attached object may be given a temporary one, which idle processing frees
// later. Do not keep the pointer beyond the current handler; use FromHandlePermanent to find an
// object that lasts.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    return CWndMap::FromHandle(hWnd);
}

// Null means that no object of the program is attached to the window. Callers use this to tell the
// program's own windows from foreign ones without making temporary objects.
CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return hWnd ? CWndMap::LookupPermanent(hWnd) : nullptr;
}

std::vector<HWND> CWnd::PermanentHandles()
{
    return CWndMap::PermanentHandles();
}

void CWnd::DeleteTempMap()
{
    CWndMap::DeleteTemps();
}

// The object keeps the handle in its one form (AfxCanonicalHwnd), whichever
// form the caller had it in: a dialog procedure, a property sheet's
// callback and GetParent give it zero-extended.
BOOL CWnd::Attach(HWND hWndNew)
{
    // One object holds one window and one window has one permanent object. A second attachment
    // would leave the first object with a handle whose messages go elsewhere.
    assert(m_hWnd == nullptr && hWndNew != nullptr);
    assert(FromHandlePermanent(hWndNew) == nullptr);
    m_hWnd = AfxCanonicalHwnd(hWndNew);
    CWndMap::SetPermanent(hWndNew, this);
    return TRUE;
}

// Only the link between object and window is cut; the window lives on and keeps its window
// procedure. UnsubclassWindow puts the old procedure back before it comes here.
HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != nullptr)
        CWndMap::RemovePermanent(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

// The object is attached before the procedure is swapped, so AfxWndProc finds it from the first
// message it receives. PreSubclassWindow runs in between, with m_hWnd set but messages still going
// to the old procedure.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    auto pfnOld = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // A window whose class was registered with AfxWndProc has it already. Kept as m_pfnSuper it
    // would make DefWindowProc call AfxWndProc again for the same message without end; left null,
    // the message goes to ::DefWindowProc.
    if (pfnOld != &AfxWndProc)
        m_pfnSuper = pfnOld;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    // A missing control gives FALSE and leaves the object unattached, so the caller can try again
    // later.
    HWND hWndControl = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return hWndControl != nullptr && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    // m_pfnSuper is null when the window's class uses AfxWndProc itself. Such a window keeps it,
    // and once detached it gets default processing, since AfxWndProc finds no object for it.
    if (m_pfnSuper != nullptr)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// Parts call this on pointers that may be null (a window not found); the
// library is built with -fno-delete-null-pointer-checks so the test stays.
HWND CWnd::GetSafeHwnd() const
{
    return this == nullptr ? nullptr : m_hWnd;
}

void CWnd::PreSubclassWindow()
{
}

// --- window procedure -----------------------------------------------------

// A message sent with the window's handle zero-extended (a control's
// WM_COMMAND to its dialog) is handled with the handle in its one form.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWndAsSent, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = AfxCanonicalHwnd(hWndAsSent);
    AFX_WIN_STATE& state = AfxGetWinState();
    // Messages nest: a handler that sends a message comes back in here before it has returned. The
    // outer message is kept in this call's frame and put back at the end, so that Default and
    // ReflectLastMsg in the outer handler still work on their own message.
    const MSG msgOuter = state.msgCur;
    state.msgCur.hwnd = hWnd;
    state.msgCur.message = nMsg;
    state.msgCur.wParam = wParam;
    state.msgCur.lParam = lParam;

    if (nMsg == WM_SETFOCUS || nMsg == WM_KILLFOCUS)
        AfxIdleFocusMoved(hWnd, nMsg == WM_SETFOCUS);
    // Counts the messages of this object that are running. If a WM_COMMAND handler destroys its
    // own window, the depth is 1 for the command and 2 for WM_NCDESTROY; back at 1, PostNcDestroy
    // waits, and it runs when the command returns and the depth reaches 0.
    ++pWnd->m_nMessageDepth;
    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (const CUserException& e) {
        AfxNoteWindowException(e, false);
        // An answer of -1 to WM_CREATE makes the system destroy the window and CreateWindowEx
        // return null. With 0 a window whose set-up broke off halfway would stay alive.
        lResult = nMsg == WM_CREATE ? -1 : 0;  // the user has been told already
    } catch (const CException& e) {
        // No exception leaves a window procedure: the framework's own
        // exceptions say what went wrong, any other is an internal error.
        AfxReportWindowException(e);
        lResult = nMsg == WM_CREATE ? -1 : 0;
    } catch (...) {
        AfxReportInternalFailure();
        lResult = nMsg == WM_CREATE ? -1 : 0;
    }
    // Done after WindowProc, because handlers of WM_NCDESTROY and the default processing still
    // need m_hWnd and the old procedure.
    if (nMsg == WM_NCDESTROY)
        pWnd->DetachAfterNcDestroy();
    state.msgCur = msgOuter;

    // An object that deletes itself in PostNcDestroy goes only once none of
    // its messages is still running.
    if (--pWnd->m_nMessageDepth == 0 && pWnd->m_bPostNcDestroyPending) {
        // The flag is cleared first, because PostNcDestroy may delete the object. From that call
        // on pWnd is not touched, and the result comes from a local.
        pWnd->m_bPostNcDestroyPending = FALSE;
        pWnd->PostNcDestroy();
    }
    return lResult;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // No object is found before the creation hook has attached one and after Detach. Such messages
    // get the system's default processing.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

// The window is gone: the object lets go of it. The main window's end is
// the end of the message loop.
void CWnd::DetachAfterNcDestroy()
{
    // A WM_NCDESTROY handler may have detached the object already. Then there is nothing to undo,
    // and PostNcDestroy is not marked as pending.
    if (m_hWnd == nullptr)
        return;
    // Revoked while m_hWnd still names the window, before Detach clears it.
    if (m_pDropTarget != nullptr)
        m_pDropTarget->Revoke();
    AFX_WIN_STATE& state = AfxGetWinState();
    // The system reuses window handles. Without this reset a new window with the same handle could
    // be taken for the owner of the tool that was last under the pointer.
    if (state.hWndLastHit == m_hWnd) {
        state.hWndLastHit = nullptr;
        state.nLastHit = -1;
    }
    if (state.pApp != nullptr && state.pApp->m_pMainWnd == this) {
        ::PostQuitMessage(0);
        state.pApp->m_pMainWnd = nullptr;
    }
    // The old procedure is put back only while AfxWndProc is still the outermost one. If other
    // code has subclassed the window since, its procedure stays in place, because overwriting it
    // would cut that code out.
    if (GetWindowLongPtr(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc) &&
        m_pfnSuper != nullptr) {
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    Detach();
    // Only a mark: the object may have outer messages still running, so AfxCallWndProc makes the
    // call to PostNcDestroy once its depth count is back at 0.
    m_bPostNcDestroyPending = TRUE;
}

// An override sees each message before the maps do. The result of OnWndMsg counts only when it
// returns TRUE; otherwise the default processing supplies the answer.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

namespace {

BOOL IsCtlColorMessage(UINT message)
{
    // Relies on the WM_CTLCOLOR messages having consecutive numbers, 0x0132 to 0x0138.
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// Asks a command's update handlers only whether it is enabled: nothing on
// screen changes. Without a handler that says otherwise it stays enabled.
class CEnableQueryCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}

    BOOL m_bEnabled = TRUE;
};

// What a WM_COMMAND asks to run: a command (menu, key, another program), a
// button's or tool's click, or a notification from a window that is no
// control of this thread. A control's other notifications (its focus, its
// text) only tell what already happened to it.
bool AsksToRun(HWND hWndCtrl, int nCode)
{
    // Menus and accelerators send no window handle, and BN_CLICKED is the code of a button's or
    // tool's click. For a handle that names no window GetWindowThreadProcessId returns 0, which
    // differs from this thread's id, so such a command counts as a request to run as well.
    return hWndCtrl == nullptr || nCode == BN_CLICKED
           || ::GetWindowThreadProcessId(hWndCtrl, nullptr) != ::GetCurrentThreadId();
}

}  // namespace

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Commands and notifications are told apart by control id and code, not by message number
    // alone, so they take their own routes and never reach the lookup below. Where this method
    // returns FALSE it leaves *pResult untouched and WindowProc goes on to the default processing.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT lResult = 0;
        if (!OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }
    // All WM_CTLCOLOR* messages go to the one ON_WM_CTLCOLOR handler.
    UINT nLookup = IsCtlColorMessage(message) ? WM_CTLCOLOR : message;
    AFX_MSGCALL call;
    // The call keeps the number as sent although the lookup uses WM_CTLCOLOR, because only that
    // number says what kind of control asks: WM_CTLCOLOREDIT is 0x0133, and 0x0133 - 0x0132 = 1 is
    // CTLCOLOR_EDIT.
    call.nMessage = message;
    call.wParam = wParam;
    call.lParam = lParam;
    if (!DispatchToMap(nLookup, 0, 0, call, nullptr))
        return FALSE;
    *pResult = call.lResult;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed window's default is the procedure it had before, such as an edit control's own.
    // CallWindowProc is needed because the stored value may be a special handle of the system
    // instead of a plain function address, when one side is ANSI and the other Unicode.
    if (m_pfnSuper != nullptr)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Passes on the message as it arrived, taken from the shared state. Arguments that a handler has
// changed in its own copies have no effect here, and a call made outside a handler would repeat
// whatever message the state still holds.
LRESULT CWnd::Default()
{
    const MSG& msg = AfxGetWinState().msgCur;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// The pointer leads to the shared state and not to a copy: a message sent during the handler
// changes it for the time that message runs.
const MSG* CWnd::GetCurrentMessage()
{
    return &AfxGetWinState().msgCur;
}

// A control's notification is offered to the control first (reflection),
// then routed as a command from this window. A menu or accelerator command
// is first put to its update handlers: the menu may not have been updated
// since the state changed, and an accelerator bypasses the menu altogether,
// so Del or Alt+Enter could otherwise run a command that is disabled. A
// disabled command is swallowed. Nothing runs beneath a box, a dialog or a
// wait of the program (CModalState): such a command is swallowed too,
// whoever sent or posted it to whichever window. Each swallowed command is
// said to be (AfxNoteSwallowedCommand).
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    // TRUE marks the command as dealt with, so neither the route nor the default processing gets
    // it.
    if (CModalState::IsBeneath(m_hWnd) && AsksToRun(hWndCtrl, nCode)) {
        AfxNoteSwallowedCommand(m_hWnd, nID);
        return TRUE;
    }
    if (hWndCtrl != nullptr) {
        // While UpdateData runs for this window, its controls' notifications are dropped. Filling
        // an edit control sends EN_CHANGE, and a handler that answered it with another UpdateData
        // would read controls that are only half filled.
        if (AfxGetWinState().hWndLockoutNotify == m_hWnd)
            return TRUE;
        if (ReflectLastMsg(hWndCtrl))
            return TRUE;
    } else {
        CEnableQueryCmdUI state;
        state.m_nID = nID;
        // The question takes the same OnCmdMsg route as the command itself, so a target that takes
        // part in that route can disable it. The object lives only for this one query.
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled) {
            AfxNoteSwallowedCommand(m_hWnd, nID);
            return TRUE;
        }
        nCode = CN_COMMAND;  // 0 from a menu, 1 from an accelerator
    }
    // FALSE means that no target took the command. OnWndMsg then reports it as unhandled and the
    // default processing sees it.
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

// Tool tip requests arrive with id 0, so one ON_NOTIFY_EX(TTN_NEEDTEXT, 0, ...)
// answers for every tool of the window; the handler reads idFrom itself.
// A notification whose code no map of the program names is not routed: no
// handler could take it, and in a frame the route asks which child is
// active, then its view, document and the application, for each (a
// toolbar's paint sends its frame queries of its own).
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // The control's own answer goes straight into *pResult. Only when it declines is the parent's
    // route tried.
    if (ReflectLastMsg(pNMHDR->hwndFrom, pResult))
        return TRUE;
    if (!AfxSomeMapHandlesNotify(pNMHDR->code))
        return FALSE;
    UINT nID = static_cast<UINT>(pNMHDR->idFrom);
    int nCode = static_cast<int>(pNMHDR->code);
    // These codes are negative and count downwards: TTN_FIRST is -520 and TTN_LAST is -549, hence
    // the test that seems turned round. A code of -530 passes both halves; -519 fails the first.
    if (nCode <= static_cast<int>(TTN_FIRST) && nCode >= static_cast<int>(TTN_LAST))
        nID = 0;
    AFX_NOTIFY notify = {pResult, pNMHDR};
    // The code's low word shares one int with WM_NOTIFY in the high word, which keeps
    // notifications apart from plain command codes. For -520 the low word is 0xFDF8. The result
    // and the header travel in notify, since the route has no other place for them.
    return OnCmdMsg(nID, MAKELONG(LOWORD(nCode), WM_NOTIFY), &notify, nullptr);
}

// Works on the message being handled now, so it must be called from within that message's handler.
// A control without a permanent object cannot answer; FALSE leaves the message to the parent. A
// caller that needs no result may pass no pResult.
BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    if (pWnd == nullptr)
        return FALSE;
    const MSG& msg = AfxGetWinState().msgCur;
    LRESULT lResult = 0;
    return pWnd->OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult ? pResult : &lResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_COMMAND: {
        int nCode = HIWORD(wParam);
        // The control looks itself up under id 0, so its map need not know the id its parent gave
        // it. WM_REFLECT_BASE in the high word keeps the reflected notification apart from a
        // command the control receives from a child of its own.
        if (!OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    case WM_NOTIFY: {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify = {pResult, pNMHDR};
        return OnCmdMsg(0, MAKELONG(LOWORD(pNMHDR->code), WM_REFLECT_BASE + WM_NOTIFY), &notify,
                        nullptr);
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        // A control that answers no brush leaves the colours to its parent.
        LRESULT lBrush = 0;
        // The reflected message has one number for all kinds of control, so lParam carries the
        // kind as a distance from WM_CTLCOLORMSGBOX: WM_CTLCOLORSTATIC gives 0x0138 - 0x0132 = 6.
        // The lParam that was sent, the control's handle, is not needed, because the control is
        // this object.
        if (!OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, wParam, message - WM_CTLCOLORMSGBOX, &lBrush) ||
            lBrush == 0)
            return FALSE;
        *pResult = lBrush;
        return TRUE;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_PARENTNOTIFY:
        // The shifted number lets the control tell a message its parent hands back from the same
        // message of its own, such as WM_VSCROLL from its own scroll bar.
        return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    default:
        return FALSE;
    }
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    // The tool tip only watches; the message is still translated and dispatched afterwards.
    if (m_bToolTips)
        FilterToolTipMessage(pMsg);
    return FALSE;
}

// A window counts as its own descendant. GetParent gives a popup's owner, so a dialog owned by
// hWndParent counts as well, which ::IsChild would deny.
BOOL AfxIsDescendant(HWND hWndParent, HWND hWndChild)
{
    for (HWND hWnd = hWndChild; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        if (AfxIsSameWindow(hWnd, hWndParent))
            return TRUE;
    }
    return FALSE;
}

// The innermost window is asked first, and the first TRUE ends the walk with the message used up.
// Windows without a permanent object are passed over, but their parents are still asked.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Tested after the window has been asked, so the stop window has its turn too. With a null
        // hWndStop the walk ends where GetParent finds nothing more.
        if (AfxIsSameWindow(hWnd, hWndStop))
            break;
    }
    return FALSE;
}

// --- creation -------------------------------------------------------------

namespace {

// The class is asked of the new window itself: the system may name a class
// by its atom (dialogs: WC_DIALOG) where the caller used its name, or back.
BOOL IsWindowOfClass(HWND hWnd, LPCTSTR lpszClass)
{
    // An atom is a small number in place of a name pointer and must not be read as a string, so it
    // is compared with the new window's class atom. Names are compared without regard to case, as
    // the system itself treats class names.
    if (IS_INTRESOURCE(lpszClass))
        return ::GetClassLongPtr(hWnd, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(lpszClass);
    char szName[256] = {};
    ::GetClassNameA(hWnd, szName, sizeof(szName));
    return ::lstrcmpiA(szName, lpszClass) == 0;
}

}  // namespace

// Attaches the window under construction to the first window of its class
// that the system creates, before that window gets any message. Windows of
// other classes (the system's IME window, say) are left alone.
LRESULT CALLBACK AfxCbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    AFX_WIN_STATE& state = AfxGetWinState();
    if (nCode == HCBT_CREATEWND && state.pWndInit != nullptr) {
        auto hWnd = reinterpret_cast<HWND>(wParam);
        if (IsWindowOfClass(hWnd, state.lpszClassInit)) {
            CWnd* pWnd = state.pWndInit;
            // Cleared before the object is attached: windows made from now on, such as the
            // controls of a dialog, pass through this hook too and must not be given to the same
            // object.
            state.pWndInit = nullptr;
            pWnd->AttachCreatedWindow(hWnd);
        }
    }
    return ::CallNextHookEx(state.hHookCreate, nCode, wParam, lParam);
}

// Makes the same swap of procedures as SubclassWindow, but calls no PreSubclassWindow. For a
// standard control or a dialog m_pfnSuper becomes the class's own procedure, which then serves as
// the default processing.
void CWnd::AttachCreatedWindow(HWND hWnd)
{
    Attach(hWnd);
    auto pfnOld = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
    if (pfnOld != &AfxWndProc) {
        m_pfnSuper = pfnOld;
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
    }
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
    // The object must be free of a window, because Attach has room for one handle only.
    assert(m_hWnd == nullptr);
    CREATESTRUCT cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // An override may change any field of cs, the class included, or refuse. After a refusal there
    // is no window and so no WM_NCDESTROY, and PostNcDestroy is called directly so that an object
    // that deletes itself there still goes. Nothing of the object may be used after that call.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd = nullptr;
    {
        // Takes the class from cs because PreCreateWindow may have filled in or replaced it, and
        // the hook compares it with the window really being made. The block ends the scope as soon
        // as the system call returns.
        CWndCreationScope scope(this, cs.lpszClass);
        hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName,
                                static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                                cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    }
    // A failed creation after WM_NCCREATE has run PostNcDestroy, which may
    // have deleted this object: touch nothing then.
    return hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // For a child window the system reads the menu argument as the control id, hence the cast. For
    // other windows it would be a menu handle, so nID is left out there.
    HMENU hMenuOrId = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    // The right and bottom edges lie just outside the window: a rectangle of 10, 20, 110, 70 gives
    // a width of 100 and a height of 50.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    hMenuOrId, lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // WS_CHILD is added whatever the caller passed, so nID is always used as the control id.
    // pContext travels as the creation parameter and arrives in the CREATESTRUCT that OnCreate
    // gets.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    pContext);
}

BOOL CWnd::CreateDlg(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    LPCDLGTEMPLATE lpDialogTemplate = AfxLoadDialogTemplate(lpszTemplateName);
    return lpDialogTemplate != nullptr &&
           CreateDlgIndirect(lpDialogTemplate, pParentWnd, AfxGetResourceHandle());
}

BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    assert(m_hWnd == nullptr);
    HWND hWnd = nullptr;
    {
        // The hook waits for a window of the standard dialog class. The dialog is created before
        // its controls, so it is the one attached, and the dialog class's procedure becomes
        // m_pfnSuper, which keeps the keyboard and default-button behaviour working.
        CWndCreationScope scope(this, WC_DIALOG);
        hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(),
                                           &AfxDlgProc, 0);
    }
    return hWnd != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The -1 asks for a class without a background brush, so the system paints no background of
    // its own for such a window.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxDefaultWndClass(-1);
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    // May be called again on an object whose window has gone. On success WM_NCDESTROY has cleared
    // m_hWnd by the time the system call returns, and if no other message of the object was
    // running, PostNcDestroy has run as well and may have deleted it.
    if (m_hWnd == nullptr)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// The last call made on an object whose window has gone. An override for an object made with new
// can delete it here, as its final step.
void CWnd::PostNcDestroy()
{
}

// The class name is made from all the arguments, so equal arguments give the same class and
// different ones never share one. On a 64-bit system the name takes at most 4 + 5 * 16 + 8 + 5 =
// 97 characters, which fits the buffer.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon, HICON hIconSmall)
{
    static std::set<std::string> registered;
    char szName[128];
    ::wsprintfA(szName, "Afx:%p:%x:%p:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()),
                nClassStyle, static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
                static_cast<void*>(hIcon), static_cast<void*>(hIconSmall));
    auto found = registered.find(szName);
    // The returned pointer leads into the set. A std::set does not move its elements and none is
    // erased here, so callers may keep the pointer while the program runs.
    if (found != registered.end())
        return found->c_str();
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = nClassStyle;
    wc.lpfnWndProc = &AfxWndProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hIcon = hIcon;
    wc.hIconSm = hIconSmall;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = szName;
    // A class that exists already under this name was made from the same values, so it serves as
    // well as a new one. Any other failure gives null and is not remembered, so the next call
    // tries again.
    if (!::RegisterClassExA(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    return registered.insert(szName).first->c_str();
}

HCURSOR AfxArrowCursor()
{
    static const HCURSOR hArrow = ::LoadCursor(nullptr, IDC_ARROW);
    return hArrow;
}

LPCTSTR AfxDefaultWndClass(int nBackground, HICON hIcon, HICON hIconSmall)
{
    // A system colour is passed in place of a brush as its index plus one, since index 0 is a
    // valid colour while a null brush means none: COLOR_WINDOW, 5, becomes 6. A negative index
    // gives no brush.
    HBRUSH hbrBackground = nBackground >= 0 ? reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(nBackground + 1)) : nullptr;
    // Without CS_DBLCLKS the system would send windows of the class a second button-down message
    // in place of a double click.
    return AfxRegisterWndClass(CS_DBLCLKS, AfxArrowCursor(), hbrBackground, hIcon, hIconSmall);
}

// --- styles and relatives --------------------------------------------------

DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_EXSTYLE));
}

namespace {

// FALSE means that nothing had to change, in which case no repaint or frame calculation is caused
// either. The system caches a window's frame, so a changed border shows only when nFlags holds
// SWP_FRAMECHANGED.
BOOL ModifyWindowLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwOld = static_cast<DWORD>(::GetWindowLongPtr(hWnd, nIndex));
    // Bits are removed first and then added, so a bit named in both ends up set: 0x6 with 0x2
    // removed and 0x1 added gives 0x5.
    DWORD dwNew = (dwOld & ~dwRemove) | dwAdd;
    if (dwOld == dwNew)
        return FALSE;
    ::SetWindowLongPtr(hWnd, nIndex, static_cast<LONG_PTR>(dwNew));
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
int CWnd::SetDlgCtrlID(int nID)
{
    // Returns the id the window had before.
    return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, nID));
}
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
BOOL CWnd::IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, pWnd->GetSafeHwnd()); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd()));
}
CWnd* CWnd::GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
// For a top-level window this index sets the owner, despite its name. The parent of a child window
// is changed with SetParent instead.
void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    ::SetWindowLongPtr(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(pOwnerWnd->GetSafeHwnd()));
}
CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetNextWindow(UINT nFlag) const { return FromHandle(::GetWindow(m_hWnd, nFlag)); }
CWnd* CWnd::GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }

CWnd* CWnd::GetTopLevelParent() const
{
    HWND hWnd = m_hWnd;
    // Stops at the first window without WS_CHILD, so a dialog is its own top-level parent even
    // when a frame owns it. GetParentOwner goes on to the owner.
    while ((::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) && ::GetParent(hWnd))
        hWnd = ::GetParent(hWnd);
    return FromHandle(hWnd);
}

// The top-level window above this one, following owners as well as parents.
CWnd* CWnd::GetParentOwner() const
{
    HWND hWnd = m_hWnd;
    while (::GetParent(hWnd) != nullptr)
        hWnd = ::GetParent(hWnd);
    return FromHandle(hWnd);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search starts above this window, so a frame does not find itself. Only permanent objects
    // are examined, because a temporary one is a plain CWnd and can never pass the class test.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pWnd);
    }
    return nullptr;
}

// The outermost frame: a frame's own top-level frame is itself when it has
// no frame above it.
CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* pFrame = IsKindOf(RUNTIME_CLASS(CFrameWnd))
                            ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this))
                            : GetParentFrame();
    while (pFrame != nullptr) {
        // Each step climbs one frame. For a view in a child frame inside a main frame, pFrame
        // begins at the child frame and moves to the main frame, whose own GetParentFrame gives
        // null and ends the loop. The result is null only when there is no frame at all.
        CFrameWnd* pOuter = pFrame->GetParentFrame();
        if (pOuter == nullptr)
            break;
        pFrame = pOuter;
    }
    return pFrame;
}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
void CWnd::GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }

namespace {

CWnd* WindowOfDescendant(HWND hWnd, BOOL bOnlyPerm)
{
    return bOnlyPerm ? CWnd::FromHandlePermanent(hWnd) : CWnd::FromHandle(hWnd);
}

} // namespace

// A child of the id is asked for first, in one call: a frame looks for its
// view at every erase of its background, and the walk through every window
// below the view (a grid's dozen) took 1 to 2 ms a look under Wine. A
// match's own child with the match's id comes first: the first pane of a
// splitter, which has the pane id itself, is the view. Only without a child
// of the id are the children's own windows searched, one child after the
// other.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    std::vector<HWND> aMatches;
    // GetDlgItem looks only at direct children, so each round goes one level deeper, into the
    // match just found. The list runs from the outermost match to the innermost.
    for (HWND hMatch = ::GetDlgItem(m_hWnd, nID); hMatch != nullptr; hMatch = ::GetDlgItem(hMatch, nID))
        aMatches.push_back(AfxCanonicalHwnd(hMatch));
    // Read backwards so that the innermost window wins. A splitter with id 100 whose first pane
    // also has id 100 gives the list splitter, pane, and the pane is returned. With bOnlyPerm a
    // match without an object is passed over for the one around it.
    for (auto it = aMatches.rbegin(); it != aMatches.rend(); ++it) {
        if (CWnd* pFound = WindowOfDescendant(*it, bOnlyPerm))
            return pFound;
    }
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        // A match from the list has had its turn above and is not considered again.
        if (std::find(aMatches.begin(), aMatches.end(), AfxCanonicalHwnd(hWndChild)) != aMatches.end())
            continue;
        // The child's own windows are searched before its id is tested, so here too the deeper
        // window is preferred.
        if (CWnd* pFound = FromHandle(hWndChild)->GetDescendantWindow(nID, bOnlyPerm))
            return pFound;
        if (::GetDlgCtrlID(hWndChild) == nID) {
            if (CWnd* pFound = WindowOfDescendant(hWndChild, bOnlyPerm))
                return pFound;
        }
    }
    return nullptr;
}

namespace {

// hWndFirst and the siblings after it, each followed by its descendants.
// Each window is asked for its first child once, after its message (which
// may make children): every question is a request to the window server
// under Wine, and a frame's making walks all its windows so.
void SendToWindowsFrom(HWND hWndFirst, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND hWndChild = hWndFirst; hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        // Without bOnlyPerm every window gets the message through its own procedure, foreign ones
        // included. With it only windows that have an object are reached, by a direct call;
        // windows without one are skipped, but the walk still goes down into their children.
        if (!bOnlyPerm) {
            ::SendMessage(hWndChild, message, wParam, lParam);
        } else if (CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild)) {
            AfxCallWndProc(pWnd, hWndChild, message, wParam, lParam);
        }
        // With bDeep false only the siblings themselves are served.
        const HWND hWndGrandChild = bDeep ? ::GetTopWindow(hWndChild) : nullptr;
        if (hWndGrandChild != nullptr)
            SendToWindowsFrom(hWndGrandChild, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

}  // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm)
{
    // Starts at the first child, so this window does not get the message itself.
    SendToWindowsFrom(::GetTopWindow(m_hWnd), message, wParam, lParam, bDeep, bOnlyPerm);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    return FromHandle(::ChildWindowFromPoint(m_hWnd, point));
}
CWnd* CWnd::ChildWindowFromPoint(POINT point, UINT nFlags) const
{
    return FromHandle(::ChildWindowFromPointEx(m_hWnd, point, nFlags));
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}
CWnd* CWnd::WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
CWnd* CWnd::FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName)
{
    return FromHandle(::FindWindow(lpszClassName, lpszWindowName));
}

// --- position and size ----------------------------------------------------

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
// A RECT has the layout of two POINTs, so one call maps both corners. Mapping them together
// matters for mirrored windows, where the system can then keep left below right.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), lpPoint, nCount);
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // A null pWndInsertAfter becomes the value of HWND_TOP, so the window rises to the top of its
    // siblings unless nFlags holds SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
}
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    // The system checks length to know the structure's version, so it is set here and callers need
    // not do it.
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}
BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    return ::SetWindowPlacement(m_hWnd, lpwndpl);
}

// Centres over the owner (or the given window), else over the work area.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    CRect rectCenter;
    // A hidden or minimised owner gives no useful place on the screen, so the work area, which
    // leaves out the taskbar, is used instead.
    HWND hWndCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    if (hWndCenter != nullptr && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter))
        ::GetWindowRect(hWndCenter, &rectCenter);
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectCenter, 0);
    CRect rect;
    GetWindowRect(&rect);
    // Half the difference in size goes on each side. Over an owner from 100 to 500, a window 200
    // wide starts at 100 + (400 - 200) / 2 = 200. If the window is the wider one the offset is
    // negative, and it juts out equally on both sides.
    CPoint topLeft(rectCenter.left + (rectCenter.Width() - rect.Width()) / 2,
                   rectCenter.top + (rectCenter.Height() - rect.Height()) / 2);
    // The sums so far are in screen coordinates, but a child window is placed in those of its
    // parent's client area.
    if (GetStyle() & WS_CHILD)
        ::ScreenToClient(::GetParent(m_hWnd), &topLeft);
    SetWindowPos(nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Grows a client rectangle in place to the window rectangle that this window's styles need around
// it. No menu bar is allowed for. With adjustBorder the sunken client edge is not counted.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD dwExStyle = GetExStyle();
    if (nAdjustType == adjustBorder)
        dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag,
                          LPRECT lpRectParam, LPCRECT lpRectClient, BOOL bStretch)
{
    // One structure passes through the whole layout. The bars get its address in WM_SIZEPARENT,
    // and what one bar takes from the rectangle is no longer there for the next, so the order of
    // the children decides which bar gets the full length of an edge.
    AFX_SIZEPARENTPARAMS layout = {};
    const BOOL bQuery = (nFlag & reposQuery) != 0;
    layout.bStretch = bStretch;
    // A null handle tells the bars to measure without moving. The 8 is only a first estimate of
    // how many windows will move; the system enlarges the structure when more are added.
    layout.hDWP = bQuery ? nullptr : ::BeginDeferWindowPos(8);
    if (lpRectClient != nullptr)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);

    HWND hWndLeftOver = nullptr;
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        UINT nIDChild = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
        // Tested first, so the window that gets the remaining space is never asked as a bar, even
        // when its id lies in the bar range. A window with a bar's id but no permanent object is
        // ignored, as it would not know the message.
        if (nIDChild == nIDLeftOver)
            hWndLeftOver = hWndChild;
        else if (nIDChild >= nIDFirst && nIDChild <= nIDLast && FromHandlePermanent(hWndChild))
            ::SendMessage(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }

    if (bQuery) {
        // The caller learns the rectangle left over (or the size the bars need).
        if (lpRectParam != nullptr) {
            if (bStretch)
                *lpRectParam = layout.rect;
            else
                ::SetRect(lpRectParam, 0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy);
        }
        return;
    }
    if (nIDLeftOver != 0 && hWndLeftOver != nullptr && !(nFlag & reposNoPosLeftOver)) {
        // Here lpRectParam holds four margins and not a rectangle. A remaining area of 0, 0, 400,
        // 300 with margins 5, 10, 5, 10 shrinks to 5, 10, 395, 290.
        if ((nFlag & reposExtra) && lpRectParam != nullptr) {
            layout.rect.left += lpRectParam->left;
            layout.rect.top += lpRectParam->top;
            layout.rect.right -= lpRectParam->right;
            layout.rect.bottom -= lpRectParam->bottom;
        }
        CWnd* pLeftOver = FromHandle(hWndLeftOver);
        // Grows the rectangle by the window's own borders, so that its client area is what fills
        // the remaining space and the borders lie outside it.
        pLeftOver->CalcWindowRect(&layout.rect);
        // The handle is taken back because deferring can move the structure in memory; the old
        // value must not be used again.
        layout.hDWP = AfxDeferWindowPlace(layout.hDWP, hWndLeftOver, layout.rect);
    }
    // All windows move together here, which avoids drawing the steps in between. The handle is
    // null when the structure could not be made or enlarged.
    if (layout.hDWP != nullptr)
        ::EndDeferWindowPos(layout.hDWP);
}

// --- text and font --------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}
void CWnd::GetWindowText(CString& rString) const
{
    // The system's count includes the terminating zero, hence nLength + 1. The reported length can
    // be more than the text really has, so ReleaseBuffer afterwards cuts the string at the zero
    // that was written.
    int nLength = ::GetWindowTextLength(m_hWnd);
    ::GetWindowText(m_hWnd, rString.GetBufferSetLength(nLength), nLength + 1);
    rString.ReleaseBuffer();
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    // A null pFont sends a null handle, which makes a control go back to the system font.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}
CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0)));
}
void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemText(m_hWnd, nID, lpszString); }
int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    HWND hWndItem = ::GetDlgItem(m_hWnd, nID);
    // Emptied first, so a missing control leaves an empty string and gives 0. The caller cannot
    // tell that from a control without text.
    rString.Empty();
    if (hWndItem != nullptr)
        FromHandle(hWndItem)->GetWindowText(rString);
    return rString.GetLength();
}
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}
void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    // The ids of the group must be consecutive. The lowest checked button wins, and 0 means none
    // is checked, so no button of a group should have the id 0.
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID) {
        if (::IsDlgButtonChecked(m_hWnd, nID))
            return nID;
    }
    return 0;
}
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    // Returns the icon that was set before. The window does not take ownership, so the caller
    // still has to look after both icons.
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}
HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

// --- painting -------------------------------------------------------------

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
// A DC from GetDC or GetWindowDC has to be given back to the same window it was taken from.
int CWnd::ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC->m_hDC); }
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::InvalidateRgn(HRGN hRgn, BOOL bErase) { ::InvalidateRgn(m_hWnd, hRgn, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::ValidateRgn(HRGN hRgn) { ::ValidateRgn(m_hWnd, hRgn); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hRgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hRgnUpdate, flags);
}
BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase) { return ::GetUpdateRect(m_hWnd, lpRect, bErase); }
// Switching drawing on again does not paint what changed in the meantime; the caller has to
// invalidate the window for that.
void CWnd::SetRedraw(BOOL bRedraw) { SendMessage(WM_SETREDRAW, bRedraw); }
// The system lets only one window be locked at a time, so the call fails while another window is
// locked, and UnlockWindowUpdate needs no handle.
BOOL CWnd::LockWindowUpdate() { return ::LockWindowUpdate(m_hWnd); }
void CWnd::UnlockWindowUpdate() { ::LockWindowUpdate(nullptr); }
void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}
int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip,
                         HRGN hRgnUpdate, LPRECT lpRectUpdate, UINT flags)
{
    return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip, hRgnUpdate, lpRectUpdate, flags);
}

// --- input ----------------------------------------------------------------

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse,
                        void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
// Exactly one of the two masks is non-zero, so the same call either sets or clears the bit that
// makes the window accept dropped files.
void CWnd::DragAcceptFiles(BOOL bAccept) { ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0); }
// The new caret starts hidden and shows only after ShowCaret. Hiding adds up: each HideCaret needs
// a ShowCaret of its own.
void CWnd::CreateSolidCaret(int nWidth, int nHeight) { ::CreateCaret(m_hWnd, nullptr, nWidth, nHeight); }
void CWnd::SetCaretPos(POINT point) { ::SetCaretPos(point.x, point.y); }
void CWnd::ShowCaret() { ::ShowCaret(m_hWnd); }
void CWnd::HideCaret() { ::HideCaret(m_hWnd); }

// --- messages -------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}
int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    CString sCaption;
    if (lpszCaption == nullptr) {
        // A copy is taken because the box runs a message loop, and the application's name string
        // may be freed and replaced while the box is open.
        sCaption = AfxGetAppName();
        lpszCaption = sCaption;
    }
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}
// Another program may hold the clipboard for a moment (a clipboard viewer
// reading what was just put there): a copy or paste waits a little for it
// rather than failing at once.
BOOL CWnd::OpenClipboard()
{
    constexpr int kTries = 20;
    constexpr DWORD kPauseMs = 25;
    // The pause comes only between tries: 20 tries have 19 pauses of 25 ms, so failure is reported
    // after about 475 ms. The thread handles no messages during that time. After TRUE the caller
    // has to close the clipboard, or other programs cannot use it.
    for (int nTry = 1;; ++nTry) {
        if (::OpenClipboard(m_hWnd))
            return TRUE;
        if (nTry == kTries)
            return FALSE;
        ::Sleep(kPauseMs);
    }
}

// --- scroll bars ----------------------------------------------------------

int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }
void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}
void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}
BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    // The system rejects a structure whose size field is wrong, so both fields are filled in here
    // and whatever the caller put there is overwritten.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    // The system call returns the new position of the scroll box, which may rightly be 0, so it
    // cannot serve as a sign of success.
    return TRUE;
}
int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info = {};
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    // The last reachable position leaves a full page in view. With a range of 0 to 99 and a page
    // of 10 the limit is 99 - 9 = 90, where 90 to 99 are shown. Without a page the limit is nMax
    // itself.
    int nPage = info.nPage > 0 ? static_cast<int>(info.nPage) - 1 : 0;
    return info.nMax - nPage;
}
void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow); }
BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags)
{
    return ::EnableScrollBar(m_hWnd, static_cast<UINT>(nSBFlags), nArrowFlags);
}
void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    ShowScrollBar(static_cast<UINT>(nBar), bEnable);
}
CScrollBar* CWnd::GetScrollBarCtrl(int) const { return nullptr; }

// --- menus ----------------------------------------------------------------

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : nullptr); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }

// --- command UI -----------------------------------------------------------

namespace {

// Automatic check boxes and radio buttons change themselves when clicked; the
// other buttons are commands and go grey without a handler.
BOOL IsCommandButton(HWND hWnd)
{
    // The control is asked what it is, so a button under another class name is recognised too.
    // This has to come first, because the style bits read below mean something else in other
    // classes.
    if ((::SendMessage(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) == 0)
        return FALSE;
    UINT nType = static_cast<UINT>(::GetWindowLongPtr(hWnd, GWL_STYLE)) & BS_TYPEMASK;
    return nType != BS_AUTOCHECKBOX && nType != BS_AUTO3STATE && nType != BS_AUTORADIOBUTTON &&
           nType != BS_GROUPBOX;
}

}  // namespace

// Updates the child controls that carry command ids, as a bar does at idle.
// Only command buttons are disabled for want of a handler; other controls
// change only when an update handler says so.
void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    CCmdUI state;
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        state.m_pOther = FromHandle(hWndChild);
        state.m_nID = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
        // Only direct children are visited. The same CCmdUI object serves each of them in turn, so
        // its control and id are set anew before every call.
        state.DoUpdate(pTarget, bDisableIfNoHandler && IsCommandButton(hWndChild));
    }
}

// --- tool tips ------------------------------------------------------------

namespace {

// One tool tip for all windows of the thread, made when first needed.
HWND ToolTipWindow()
{
    AFX_WIN_STATE& state = AfxGetWinState();
    // The tip window may have been destroyed since it was made, and then another is created. The
    // new one knows no tools, so the last hit is forgotten; otherwise FilterToolTipMessage would
    // take the tool for registered and no tip would appear.
    if (state.hWndToolTip == nullptr || !::IsWindow(state.hWndToolTip)) {
        state.hWndToolTip = ::CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr,
                                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                             nullptr, AfxGetInstanceHandle(), nullptr);
        state.nLastHit = -1;
        state.hWndLastHit = nullptr;
    }
    return state.hWndToolTip;
}

BOOL IsClientMouseMessage(UINT message)
{
    // The button messages from WM_LBUTTONDOWN, 0x0201, to WM_MBUTTONDBLCLK, 0x0209, are
    // consecutive. The mouse wheel lies above them and does not count.
    return message == WM_MOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK);
}

}  // namespace

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    m_bToolTips = bEnable;
    if (bEnable)
        return ToolTipWindow() != nullptr;
    AFX_WIN_STATE& state = AfxGetWinState();
    // Only this window's tool is taken out of the shared tip, so that the tip no longer asks this
    // window for text. A tool that another window registered stays.
    if (state.hWndLastHit == m_hWnd) {
        ::SendMessage(state.hWndToolTip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&state.lastInfo));
        state.hWndLastHit = nullptr;
        state.nLastHit = -1;
    }
    return TRUE;
}

void CWnd::CancelToolTips(BOOL)
{
    HWND hWndTip = AfxGetWinState().hWndToolTip;
    if (hWndTip != nullptr)
        ::SendMessage(hWndTip, TTM_POP, 0, 0);
}

// For each mouse message over the window: the tool under the pointer
// (OnToolHitTest) replaces the last one in the shared tool tip, which then
// sees the message to time its tip.
void CWnd::FilterToolTipMessage(MSG* pMsg)
{
    if (!IsClientMouseMessage(pMsg->message))
        return;
    HWND hWndTip = ToolTipWindow();
    if (hWndTip == nullptr)
        return;
    // The position is relative to the window the message is meant for, often a child, and is
    // mapped to this window before the hit test. The two macros keep the sign, which is needed
    // because a captured mouse can lie to the left of or above the window.
    POINT point = {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
    ::MapWindowPoints(pMsg->hwnd, m_hWnd, &point, 1);
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    INT_PTR nHit = OnToolHitTest(CPoint(point), &info);

    AFX_WIN_STATE& state = AfxGetWinState();
    // The hit value alone is not enough: two windows can have controls with the same id, so the
    // window and the tool's own identity are compared as well.
    const BOOL bSameTool = nHit == state.nLastHit && state.hWndLastHit == m_hWnd &&
                           info.hwnd == state.lastInfo.hwnd && info.uId == state.lastInfo.uId;
    // Read before the next line clears it. Both flags are meant for this method only and are taken
    // out before the tip control sees the structure.
    const BOOL bNoButton = (info.uFlags & TTF_NOTBUTTON) != 0;
    info.uFlags &= ~(TTF_NOTBUTTON | TTF_ALWAYSTIP);
    if (!bSameTool) {
        // The tip finds the tool to delete by the window and identity given when it was added,
        // which is why the whole structure is kept in lastInfo.
        if (state.nLastHit != -1)
            ::SendMessage(hWndTip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&state.lastInfo));
        if (nHit != -1)
            ::SendMessage(hWndTip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
        // Stored for a miss too: with -1 kept, the next move over empty space finds nothing to
        // delete, and coming back to a tool adds it afresh.
        state.nLastHit = nHit;
        state.hWndLastHit = nHit != -1 ? m_hWnd : nullptr;
        state.lastInfo = info;
    }
    if (nHit != -1 && !bNoButton && pMsg->message != WM_MOUSEMOVE) {
        CancelToolTips();  // a click on a button hides its tip
    } else if (nHit != -1) {
        MSG relayed = *pMsg;
        ::SendMessage(hWndTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
}

// A child control with an id under the point is the tool; its tip text
// comes from TTN_NEEDTEXT (the command's string after the newline).
INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    HWND hWndChild = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE);
    // The system returns this window itself when the point is on none of its children, and null
    // when it is outside. Both mean no tool.
    if (hWndChild == nullptr || hWndChild == m_hWnd)
        return -1;
    int nID = ::GetDlgCtrlID(hWndChild);
    // Labels commonly have the id -1, and 0 is what a window without an id gives. Neither stands
    // for a command, and -1 would also read as no tool.
    if (nID == 0 || nID == -1)
        return -1;
    pTI->hwnd = m_hWnd;
    // The child's handle is the tool's identity. With TTF_IDISHWND the tip matches relayed
    // messages by that handle, so no rectangle is filled in.
    pTI->uId = reinterpret_cast<UINT_PTR>(hWndChild);
    pTI->uFlags |= TTF_IDISHWND;
    // The tip asks pTI->hwnd, this window, for the text when it is about to show, so nothing has
    // to be loaded for a tool the pointer only passes over.
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return nID;
}

// --- data exchange --------------------------------------------------------

// A value that fails its check has been explained to the user (and its
// control focused) by CDataExchange::Fail; the exchange stops there.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    AFX_WIN_STATE& state = AfxGetWinState();
    // The value from before is kept because exchanges can nest: one window's exchange may cause
    // that of another, and the outer one must find its own lockout again afterwards.
    HWND hWndOuterLockout = state.hWndLockoutNotify;
    state.hWndLockoutNotify = m_hWnd;
    CDataExchange dx(this, bSaveAndValidate);
    BOOL bOK = TRUE;
    try {
        // With bSaveAndValidate the values go from the controls to the members, otherwise the
        // other way. Members exchanged before a failed check keep their new values.
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        bOK = FALSE;
    } catch (...) {
        // The lockout is lifted on every way out. If it stayed set, this window would go on
        // ignoring what its controls report.
        state.hWndLockoutNotify = hWndOuterLockout;
        throw;
    }
    state.hWndLockoutNotify = hWndOuterLockout;
    return bOK;
}

void CWnd::DoDataExchange(CDataExchange*)
{
}

// --- help -----------------------------------------------------------------

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelp(dwData, nCmd);
}

// --- default handlers -----------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// Except for the five messages in CWnd's map, these handlers run only when a derived class's map
// names the message or its override calls the base. A message without a map entry goes straight
// from WindowProc to DefWindowProc, with the same outcome.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return static_cast<BOOL>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
// Non-zero tells the system that the background is done; 0 leaves it marked for erasing at the
// next paint. The default processing uses the class's brush.
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
LRESULT CWnd::OnMenuChar(UINT, UINT, CMenu*) { return Default(); }
void CWnd::OnEnterMenuLoop(BOOL) { Default(); }
void CWnd::OnExitMenuLoop(BOOL) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
void CWnd::OnStyleChanging(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnStyleChanged(int, LPSTYLESTRUCT) { Default(); }
// The default answer is TRUE, which lets the session end; an override that returns FALSE objects
// to it.
BOOL CWnd::OnQueryEndSession() { return static_cast<BOOL>(Default()); }
void CWnd::OnEndSession(BOOL) { Default(); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }

// The notifications a control may answer itself go to the control first.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT lResult = 0;
    // A control counts as having answered only when it gives a brush. Otherwise the parent's
    // default chooses the colours.
    if (ReflectLastMsg(pWnd->GetSafeHwnd(), &lResult))
        return reinterpret_cast<HBRUSH>(lResult);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // A null pScrollBar means the window's own scroll bar, which has no control to ask. If the
    // scroll bar control takes the message, the default is left out.
    if (pScrollBar == nullptr || !ReflectLastMsg(AfxScrollBarHwnd(pScrollBar)))
        Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar == nullptr || !ReflectLastMsg(AfxScrollBarHwnd(pScrollBar)))
        Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // For a menu hwndItem holds a menu handle and not a window, so it must not be looked up as a
    // control.
    if (lpDrawItemStruct->CtlType == ODT_MENU || !ReflectLastMsg(lpDrawItemStruct->hwndItem))
        Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // This message carries no window handle, only the control's id, so the control has to be found
    // first. A menu item has no control, and a control that no object is attached to yet is left
    // to the default.
    if (lpMeasureItemStruct->CtlType == ODT_MENU || nIDCtl == 0 ||
        !ReflectLastMsg(::GetDlgItem(m_hWnd, nIDCtl)))
        Default();
}
