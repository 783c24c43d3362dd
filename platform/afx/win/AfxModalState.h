#pragma once
// Classes in this file: CModalState, the program's one modal state. Every
// message box, modal dialog (the framework's, a property sheet, the
// system's common dialogs), save's wait for a file another program holds
// and box's wait for the user's return enters it for as long as it lasts,
// by holding an object of this class; the innermost one decides.
//
// While the state is entered nothing runs beneath it: a command that
// reaches any window (frame, child frame, view, control; sent or posted,
// from a key, a menu, a toolbar or another program) runs only inside the
// innermost dialog's own windows, and nowhere while a box or a wait is
// innermost. Calls of other programs are told to retry later, and a close
// of the program waits until the state is left. A box's wait for the user
// is the exception while he is in the program: it waits for a pause in his
// input, so what he does meanwhile runs as it would with nothing due (the
// state beneath the wait decides), all but a close, which waits, and a
// drop, which is refused.
//
//     CModalState modal(CModalState::kDialog, this);   // in DoModal
//     if (CModalState::IsBeneath(m_hWnd)) return TRUE;  // in the route
//
// The state belongs to the thread: a window of another thread is never
// beneath it.

#include "afx.h"

class CWnd;

class CModalState {
public:
    enum Kind { kMessageBox, kDialog, kHeldFileWait, kWaitForTheUser };

    // Enters the state until the object goes. A dialog names its window
    // object: its own windows (the dialog, its controls and the popups it
    // owns) go on taking commands, even before its window is made.
    explicit CModalState(Kind nKind, const CWnd* pModalWnd = nullptr);
    ~CModalState();
    CModalState(const CModalState&) = delete;
    CModalState& operator=(const CModalState&) = delete;

    // The program is in a modal state just now.
    static bool IsEntered();
    // It is in one of this kind (at any depth).
    static bool IsEntered(Kind nKind);
    // A command or an edit of the user's (a tree label, a drag inside the
    // tree) that reaches hWnd now would run beneath the state.
    static bool IsBeneath(HWND hWnd);
    // A close or a drop (another program's, the system's) that reaches hWnd
    // now would run beneath the state, a wait for the user in the program
    // included: it would end or change what waits for him.
    static bool ShutsOut(HWND hWnd);
    // A dialog may open now: no state is entered, or a dialog is innermost
    // (one of its own windows opens the next). Beneath a box or a wait (a
    // timer or message handled while it is up) it would open behind what
    // the user is answering.
    static bool LetsADialogOpen();

    // Posts nMessage to hWnd once the outermost state is left (at once when
    // none is entered). A message asked for twice is posted once.
    static void PostWhenLeft(HWND hWnd, UINT nMessage);

private:
    static const CModalState* Deciding();
    bool Contains(HWND hWnd) const;
    static void PostWhatWaited();

    const Kind m_nKind;
    const CWnd* const m_pModalWnd;
    CModalState* const m_pOuter;
};
