#include "AfxMessageBox.h"

#include "AfxHeldFileWait.h"
#include "AfxModalState.h"
#include "CInputBeforeTheBoxShows.h"
#include "CReachableWindowsDisabled.h"
#include "CWinApp.h"

namespace {

// How long a box that went waits for the desktop to hand the keyboard back
// to the window beneath it, ms. Under a window manager that comes a moment
// after the box went; a window beneath that ended at once (a dialog that
// the box's answer ends) left the keyboard with the window manager and the
// program in front in Wine's eyes ever after, so that a click into another
// program's window told it nothing. What the user types meanwhile stays
// queued for the window it was given to.
constexpr int kDesktopHandsTheKeyboardBackMs = 100;

AfxMessageBoxHook& Hook()
{
    static AfxMessageBoxHook hook;
    return hook;
}

}  // namespace

void AfxSetMessageBoxHook(AfxMessageBoxHook hook)
{
    Hook() = std::move(hook);
}

bool AfxIsMessageBoxHooked()
{
    return static_cast<bool>(Hook());
}

// A box answers nothing the user typed before he could see it, and no
// window of the program takes his clicks while it is up: the system
// disables the owner, the program every other window he could reach.
int AfxShowMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    AfxDropInputOfHeldFileWaits();
    if (Hook()) {
        const CModalState modal(CModalState::kMessageBox);
        const CReachableWindowsDisabled everyWindow(nullptr);
        return Hook()(lpszText, lpszCaption, nType);
    }
    int nAnswer = 0;
    {
        const CModalState modal(CModalState::kMessageBox);
        const CReachableWindowsDisabled allButTheOwner(hWndOwner);
        const CInputBeforeTheBoxShows heldBack;
        nAnswer = ::MessageBox(hWndOwner, lpszText, lpszCaption, nType);
    }
    // Once the box has ended: a call of another program meanwhile is
    // answered as the state beneath the box says.
    AfxWaitHandlingWhatIsSent(kDesktopHandsTheKeyboardBackMs);
    return nAnswer;
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (CWinApp* pApp = AfxGetApp())
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return AfxShowMessageBox(nullptr, lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString sPrompt;
    sPrompt.LoadString(nIDPrompt);
    return AfxMessageBox(sPrompt, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}
