/*
 * Drives dialogs from a thread timer: each tick runs the current step, waits, or, once the script
 * has stalled, destroys dialogs. A step passes through a title match, one look, the tabbing to its
 * control and the posting of its keys and click, which the dialog's own loop reads after the tick
 * returns. The timer callback finds its object through one static pointer, so two scripts must not
 * overlap. The object must be created on the thread that runs the dialogs, because timer, focus
 * and active window all belong to that thread.
 */
#include "CDialogKeyScript.h"

#include "TestSupport.h"

#include <cassert>

namespace {

CDialogKeyScript* s_pRunningScript = nullptr;
// Ctrl or Shift held down in the key state for a key the script queued.
bool s_bKeysHeld = false;
// Ticks a step may wait for its dialog or its control: far beyond what a
// loaded machine needs to open a dialog.
const int kMaxWaits = 3000;
// With 3000 waits, a step has at least 30 seconds before it stalls.
const UINT kTickMilliseconds = 10;
const LPARAM kAltDown = 0x20000000;
const LPARAM kKeyReleased = static_cast<LPARAM>(0xC0000000);

std::string WindowTitle(HWND hWnd)
{
    char szTitle[256] = {};
    ::GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    return szTitle;
}

bool IsDialogWindow(HWND hWnd)
{
    // A longer class name is cut to 15 characters, which still cannot equal the six of the dialog
    // class.
    char szClass[16] = {};
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    return ::lstrcmpA(szClass, "#32770") == 0;
}

bool IsTopLevelDialog(HWND hWnd)
{
    // A child window of the dialog class, such as a property page, goes with its parent and does
    // not count.
    return IsDialogWindow(hWnd) && !(::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD);
}

}  // namespace

const char CDialogKeyScript::kEveryDialogClosed[] = "every dialog closed";

CDialogKeyScript::CDialogKeyScript(std::vector<Step> steps) : m_steps(std::move(steps))
{
    assert(s_pRunningScript == nullptr);
    s_pRunningScript = this;
    m_nTimer = ::SetTimer(nullptr, 0, kTickMilliseconds, &Tick);
}

CDialogKeyScript::~CDialogKeyScript()
{
    // No further tick will release the modifiers, so a script that ends early must do it here.
    if (s_bKeysHeld)
        HoldKeys(false, false);
    ::KillTimer(nullptr, m_nTimer);
    s_pRunningScript = nullptr;
}

void CALLBACK CDialogKeyScript::Tick(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    CDialogKeyScript* pScript = s_pRunningScript;
    // KillTimer leaves a WM_TIMER that is already queued, so a late tick of an earlier script can
    // arrive here and is dropped.
    if (pScript == nullptr || pScript->m_nTimer != nIDEvent)
        return;
    if (s_bKeysHeld)
        HoldKeys(false, false);
    // A stalled script destroys dialogs on every tick, since the code under test may open another
    // one once the first is gone.
    if (!pScript->m_sStall.empty())
        DestroyDialogs();
    else if (!pScript->IsDone())
        pScript->RunStep();
    else if (IsAnyDialogShown())
        pScript->WaitedTooLong();
}

void CDialogKeyScript::RunStep()
{
    const Step& step = m_steps[m_nStep];
    const HWND hActive = ::GetActiveWindow();
    // A title match is not enough: a window disabled by a modal dialog above it cannot take the
    // input.
    if (hActive == nullptr || WindowTitle(hActive) != step.sTitle || !::IsWindowEnabled(hActive)) {
        WaitedTooLong();
        return;
    }
    // The flag is raised before the call, so ticks that arrive while look runs a message loop do
    // not call it again.
    if (!m_bLooked) {
        m_bLooked = true;
        if (step.look)
            step.look(hActive);
    }
    const HWND hFocus = ::GetFocus();
    // Each Tab counts as a wait, so a control that the keyboard cannot reach stalls the script
    // instead of being tabbed for without end.
    if (step.nTabToID != 0 && (hFocus == nullptr || ::GetDlgCtrlID(hFocus) != step.nTabToID)) {
        if (!WaitedTooLong())
            QueueKey(Key{VK_TAB, FALSE});
        return;
    }
    // The step counts as done before its input is posted, let alone read, so IsDone can be true
    // while the dialog is still open.
    ++m_nStep;
    m_bLooked = false;
    m_nWaits = 0;
    for (const Key& key : step.keys)
        QueueKey(key);
    if (step.nClickID != 0)
        QueueClick(::GetDlgItem(hActive, step.nClickID));
}

bool CDialogKeyScript::WaitedTooLong()
{
    // The first 2999 waits of a step return false, and the 3000th stalls the script.
    if (++m_nWaits < kMaxWaits)
        return false;
    const HWND hFocus = ::GetFocus();
    char szFocusClass[64] = {};
    ::GetClassNameA(hFocus, szFocusClass, sizeof(szFocusClass));
    // Built before the dialogs are destroyed, while focus and active window still show where the
    // script hung. The IsDone test also keeps the index within m_steps.
    m_sStall = (IsDone() ? kEveryDialogClosed : m_steps[m_nStep].sTitle) + " (active: \"" +
               WindowTitle(::GetActiveWindow()) + "\", focus: " + szFocusClass + " " +
               std::to_string(::GetDlgCtrlID(hFocus)) + ")";
    DestroyDialogs();
    return true;
}

// Down and up, to the focus; with Alt as a system key, which the loop
// translates into the mnemonic's character. Ctrl and Shift are held in the
// thread's key state, which the dialog's keys read, until the next tick.
void CDialogKeyScript::QueueKey(const Key& key)
{
    if (key.bCtrl || key.bShift)
        HoldKeys(key.bCtrl != FALSE, key.bShift != FALSE);
    const HWND hFocus = ::GetFocus();
    // The scan code starts at bit 16 and the low word holds a repeat count of 1: Tab, scan code
    // 0x0F, gives 0x000F0001 going down and 0xC00F0001 coming up.
    const LPARAM lScan = static_cast<LPARAM>(::MapVirtualKey(key.nVirtualKey, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM lAlt = key.bAlt ? kAltDown : 0;
    ::PostMessage(hFocus, key.bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN, key.nVirtualKey, 1 | lScan | lAlt);
    ::PostMessage(hFocus, key.bAlt ? WM_SYSKEYUP : WM_KEYUP, key.nVirtualKey, 1 | lScan | lAlt | kKeyReleased);
}

void CDialogKeyScript::HoldKeys(bool bCtrl, bool bShift)
{
    HoldModifierKeys(bCtrl, bShift);
    s_bKeysHeld = bCtrl || bShift;
}

bool CDialogKeyScript::IsAnyDialogShown()
{
    bool bShown = false;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            if (IsTopLevelDialog(hWnd) && ::IsWindowVisible(hWnd))
                *reinterpret_cast<bool*>(lParam) = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&bShown));
    return bShown;
}

// Down and up at the control's centre, to the control.
void CDialogKeyScript::QueueClick(HWND hWnd)
{
    RECT rect = {};
    ::GetClientRect(hWnd, &rect);
    // In client coordinates: a button of 75 by 23 is clicked at (37, 11).
    const LPARAM lPoint = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    ::PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    ::PostMessage(hWnd, WM_LBUTTONUP, 0, lPoint);
}

void CDialogKeyScript::DestroyDialogs()
{
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM) -> BOOL {
            // Visibility is not tested, unlike in IsAnyDialogShown, so a dialog that has not been
            // shown yet is destroyed as well.
            if (IsTopLevelDialog(hWnd))
                ::DestroyWindow(hWnd);
            return TRUE;
        },
        0);
}
