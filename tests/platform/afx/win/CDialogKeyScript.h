#pragma once
// Classes in this file: CDialogKeyScript, a user at the keyboard of the
// dialogs a test opens. Each step waits until the active window bears its
// title, lets the test look at the dialog (or set it up), tabs to the
// control it names (one Tab a tick), then queues its keys to the window with
// the focus: they pass whatever loop runs the dialog, with its
// PreTranslateMessage and dialog keys, as typed keys do (a key with Ctrl or
// Shift finds them held down until the next tick, once the queued keys are
// read). A control that
// takes no focus from the keyboard (a button beside a grid that takes Tab)
// gets a click queued instead. The script ticks on a thread timer, which
// every message loop dispatches once the queued input is handled.
//
//     CDialogKeyScript script({{"About Vestolar", nullptr, 0, {CDialogKeyScript::Alt('D')}},
//                              {"Version Details", look, 0, {{VK_RETURN}}},
//                              {"About Vestolar", nullptr, 0, {{VK_ESCAPE}}}});
//     app.OnAppAbout();  // returns once the script closed the About box
//
// A step that waits in vain for many ticks stalls the script, and so do
// dialogs left open after the last step: it destroys every dialog of the
// thread, so that the test fails instead of hanging.

#include "afxwin.h"

#include <functional>
#include <string>
#include <vector>

class CDialogKeyScript {
public:
    struct Key {
        UINT nVirtualKey;
        BOOL bAlt;
        BOOL bCtrl = FALSE;   // Ctrl held down until the key is read
        BOOL bShift = FALSE;  // Shift as well
    };
    struct Step {
        std::string sTitle;              // the active window's title the step waits for
        std::function<void(HWND)> look;  // reads or sets up the active dialog first; may be empty
        int nTabToID;                    // the control tabbed to before the keys; 0: the focus stays
        std::vector<Key> keys;
        int nClickID = 0;                // the control clicked after the keys; 0: none
    };

    static Key Alt(UINT nVirtualKey) { return Key{nVirtualKey, TRUE}; }
    static Key Ctrl(UINT nVirtualKey) { return Key{nVirtualKey, FALSE, TRUE}; }
    static Key CtrlShift(UINT nVirtualKey) { return Key{nVirtualKey, FALSE, TRUE, TRUE}; }

    explicit CDialogKeyScript(std::vector<Step> steps);
    ~CDialogKeyScript();
    CDialogKeyScript(const CDialogKeyScript&) = delete;
    CDialogKeyScript& operator=(const CDialogKeyScript&) = delete;

    // Every step has queued its keys.
    bool IsDone() const { return m_nStep == m_steps.size(); }
    // The title the script waited for in vain (kEveryDialogClosed after the
    // last step) and the title of the active window then; empty while the
    // script did not stall.
    const std::string& GetStall() const { return m_sStall; }
    static const char kEveryDialogClosed[];

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR nIDEvent, DWORD);
    void RunStep();
    bool WaitedTooLong();
    static void QueueKey(const Key& key);
    static void HoldKeys(bool bCtrl, bool bShift);
    static void QueueClick(HWND hWnd);
    static bool IsAnyDialogShown();
    static void DestroyDialogs();

    std::vector<Step> m_steps;
    size_t m_nStep = 0;
    bool m_bLooked = false;
    int m_nWaits = 0;
    std::string m_sStall;
    UINT_PTR m_nTimer = 0;
};
