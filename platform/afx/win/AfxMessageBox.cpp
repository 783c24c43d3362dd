#include "AfxMessageBox.h"

#include "AfxHeldFileWait.h"
#include "AfxModalState.h"
#include "CInputBeforeTheBoxShows.h"
#include "CReachableWindowsDisabled.h"
#include "CWinApp.h"

namespace {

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
    const CModalState modal(CModalState::kMessageBox);
    if (Hook()) {
        const CReachableWindowsDisabled everyWindow(nullptr);
        return Hook()(lpszText, lpszCaption, nType);
    }
    const CReachableWindowsDisabled allButTheOwner(hWndOwner);
    const CInputBeforeTheBoxShows heldBack;
    return ::MessageBox(hWndOwner, lpszText, lpszCaption, nType);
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
