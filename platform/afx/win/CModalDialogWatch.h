#pragma once
// Classes in this file: CModalDialogWatch, a test's hand on a modal dialog.
// While the watch lives, the next dialog box that opens on this thread (a
// system dialog, a message box, a dialog of the program) is handed to the
// action once it is made (its WM_INITDIALOG handled) and shows, so the
// action can read it, fill it in and end it. A system dialog ends through
// ::EndDialog; a dialog of the program runs its own loop and ends through
// its buttons (or CDialog::EndDialog).
// A dialog that opens while the action runs (asked for by the dialog in its
// hands) is the action's own.
//
//     CModalDialogWatch watch([](HWND hDlg) { ::EndDialog(hDlg, IDCANCEL); });
//     app.OnFileOpen();  // returns once the action ended the dialog

#include "afx.h"

#include <functional>
#include <set>

class CModalDialogWatch {
public:
    explicit CModalDialogWatch(std::function<void(HWND hDlg)> action);
    ~CModalDialogWatch();
    CModalDialogWatch(const CModalDialogWatch&) = delete;
    CModalDialogWatch& operator=(const CModalDialogWatch&) = delete;

    // The dialogs handed to the action so far.
    int GetDialogCount() const { return m_nDialogs; }

    // What the living watch is about, for a report of a test that hangs.
    struct CState {
        HWND hWndPending = nullptr;     // activated, not yet handed over
        bool bPendingMade = false;      // its WM_INITDIALOG returned
        bool bTimerSet = false;         // to hand it over from the next loop
        int nTimerCalls = 0;
        DWORD dwLastTimerCall = 0;      // GetTickCount at the last call
        int nDialogs = 0;               // handed to the action so far
        HWND hWndLastHandedOver = nullptr;
        HWND hWndInAction = nullptr;    // the action has not returned yet
        HWND hWndPassedOver = nullptr;  // the last dialog activated while another was pending or in the action
    };
    // Reads the state of the watch that lives, from any thread and without
    // a message to the watch's one (which may be the thread that hangs).
    // False when no watch lives, or when its thread holds the state for
    // longer than a moment.
    static bool ReadState(CState& state);

private:
    static LRESULT CALLBACK CbtHook(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MadeHook(int nCode, WPARAM wParam, LPARAM lParam);
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD);
    bool IsActing() const;
    bool IsReadyForTheUser(HWND hDlg) const;
    void NoteActivation(HWND hDlg);
    void HandOver(HWND hDlg);
    CState Snapshot() const;

    std::function<void(HWND hDlg)> m_action;
    HHOOK m_hHook = nullptr;
    HHOOK m_hMadeHook = nullptr;
    std::set<HWND> m_made;          // dialogs whose WM_INITDIALOG returned
    HWND m_hWndPending = nullptr;   // activated, not yet handed over
    HWND m_hWndInAction = nullptr;  // handed to the action, which runs
    HWND m_hWndLastHandedOver = nullptr;
    HWND m_hWndPassedOver = nullptr;
    UINT_PTR m_nTimer = 0;
    int m_nTimerCalls = 0;
    DWORD m_dwLastTimerCall = 0;
    int m_nDialogs = 0;
};
