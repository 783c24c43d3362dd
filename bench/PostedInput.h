#pragma once
// Classes in this file: CPostedInput, a user's input as it reaches the
// application: keys posted to the window with the focus, so the message
// loop reads them through the frame's PreTranslateMessage (the
// accelerators and the windows' keys) and TranslateMessage, and menu
// commands posted to the main window as a picked menu item arrives. The
// messages are left for the interaction timer to dispatch. A pause before
// each input lets the timers and deferred work of the last one run first,
// as a user's next key comes only after a while.

#include "afxwin.h"

#include "InteractionTimer.h"
#include "SettlingPause.h"

class CPostedInput {
public:
    // The key pressed and let go at the window with the focus, Ctrl held
    // down while bCtrl.
    static void Key(UINT nKey, bool bCtrl = false)
    {
        HoldCtrl(bCtrl);
        SKeyPress(nKey).Post();
    }

    // Ctrl let go again once the keys posted with it were read.
    static void ReleaseCtrl() { HoldCtrl(false); }

    static void Command(UINT nID) { AfxGetMainWnd()->PostMessage(WM_COMMAND, nID, 0); }

    // After a pause, the milliseconds from the key (Ctrl held down while
    // bCtrl) until the application is at rest again; Ctrl let go after.
    static double TimedKey(UINT nKey, bool bCtrl = false)
    {
        Pause();
        HoldCtrl(bCtrl);
        const SKeyPress press(nKey);
        CInteractionTimer timer;
        press.Post();
        const double dMilliseconds = timer.UntilAtRest();
        if (bCtrl)
            ReleaseCtrl();
        return dMilliseconds;
    }

    // After a pause, the milliseconds from the menu command until the
    // application is at rest again.
    static double TimedCommand(UINT nID)
    {
        Pause();
        CInteractionTimer timer;
        Command(nID);
        return timer.UntilAtRest();
    }

    // The application left to itself for a while: its messages, timers and
    // idle pass run, untimed.
    static void Pause()
    {
        const DWORD dwEnd = ::GetTickCount() + kSettlingPauseMs;
        while (static_cast<LONG>(dwEnd - ::GetTickCount()) > 0) {
            MSG msg;
            while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (!AfxGetApp()->PreTranslateMessage(&msg)) {
                    ::TranslateMessage(&msg);
                    ::DispatchMessage(&msg);
                }
            }
            for (LONG lCount = 0; AfxGetApp()->OnIdle(lCount); ++lCount) {
            }
            ::Sleep(5);
        }
    }

private:
    // A key's two messages, made ready for the window with the focus; the
    // clock starts only once they are, as a user's key press starts with
    // the key, not with the modifiers held before it.
    struct SKeyPress {
        explicit SKeyPress(UINT nKey)
            : hFocus(::GetFocus()), nKey(nKey), lDown(KeyData(nKey, false)), lUp(KeyData(nKey, true))
        {
        }
        void Post() const
        {
            ::PostMessageA(hFocus, WM_KEYDOWN, nKey, lDown);
            ::PostMessageA(hFocus, WM_KEYUP, nKey, lUp);
        }
        HWND hFocus;
        UINT nKey;
        LPARAM lDown;
        LPARAM lUp;
    };

    static void HoldCtrl(bool bCtrl)
    {
        BYTE aState[256] = {};
        ::GetKeyboardState(aState);
        aState[VK_CONTROL] = bCtrl ? 0x80 : 0;
        ::SetKeyboardState(aState);
    }

    // The repeat count, scan code and transition bits of the key's message.
    static LPARAM KeyData(UINT nKey, bool bUp)
    {
        const LPARAM lScan = static_cast<LPARAM>(::MapVirtualKeyA(nKey, 0)) << 16;
        return 1 | lScan | (bUp ? 0xC0000000 : 0);
    }
};
