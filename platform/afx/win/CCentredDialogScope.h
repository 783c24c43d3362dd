#pragma once
// Classes in this file: CCentredDialogScope. While it lives, the first window
// that the system activates on this thread with the given owner is centred
// over that owner. The system's own dialogs (file, print, folder, property
// sheet) place themselves, which on a desktop without a window manager means
// its top-left corner; the framework's own dialogs centre themselves when
// their OnInitDialog did not place them (AfxDlgProc).

#include "afxwin.h"

class CCentredDialogScope {
public:
    explicit CCentredDialogScope(HWND hWndOwner);
    ~CCentredDialogScope();
    CCentredDialogScope(const CCentredDialogScope&) = delete;
    CCentredDialogScope& operator=(const CCentredDialogScope&) = delete;

private:
    static LRESULT CALLBACK ActivationHook(int nCode, WPARAM wParam, LPARAM lParam);
    static void CALLBACK SettledTimer(HWND, UINT, UINT_PTR nIDEvent, DWORD);
    // Centres hWnd when it is the first window of the owner to be activated.
    void CentreFirstOwned(HWND hWnd);

    HWND m_hWndOwner;
    HHOOK m_hHook = nullptr;
    HWND m_hWndCentred = nullptr;
    UINT_PTR m_nTimer = 0;
    CCentredDialogScope* m_pOuter;
};
