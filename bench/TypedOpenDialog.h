#pragma once
// Classes in this file: CTypedOpenDialog, a user answering the next file
// dialog from the keyboard: once the dialog is up with the focus in it, the
// path is typed (queued on the system's keyboard, each character with the
// Shift its key needs on the keyboard's layout); once the focused box shows
// the whole path, Enter is pressed. The given action runs just before the
// Enter is queued, so that a timing started there starts with the user's
// Enter. The keys are queued from a thread timer, which the dialog's own
// message loop dispatches.
//
//     CTypedOpenDialog answer(sPath, [&] { pTimer = std::make_unique<CInteractionTimer>(); });
//     MainFrame().PostMessage(WM_COMMAND, ID_FILE_OPEN);
//     ...  // the messages pumped until the dialog is gone
//
// A dialog that never comes up or never shows the path does not hold the
// timing forever: after some seconds of ticks in vain the dialog, if any,
// is cancelled, and WasEnterPressed stays false.

#include "afxwin.h"

#include "TestSupport.h"

#include <functional>
#include <string>
#include <vector>

class CTypedOpenDialog {
public:
    CTypedOpenDialog(const CString& sPath, std::function<void()> atEnter)
        : m_sPath(sPath), m_atEnter(std::move(atEnter))
    {
        s_pAnswering = this;
        m_nTimer = ::SetTimer(nullptr, 0, kTickMilliseconds, Tick);
    }
    ~CTypedOpenDialog()
    {
        Stop();
        s_pAnswering = nullptr;
    }
    CTypedOpenDialog(const CTypedOpenDialog&) = delete;
    CTypedOpenDialog& operator=(const CTypedOpenDialog&) = delete;

    bool WasEnterPressed() const { return m_bEnterPressed; }

private:
    static const UINT kTickMilliseconds = 10;
    static const int kMaxTicks = 1500;

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_pAnswering != nullptr)
            s_pAnswering->Answer();
    }

    void Answer()
    {
        HWND hFocus = ::GetFocus();
        HWND hDialog = hFocus != nullptr ? ::GetAncestor(hFocus, GA_ROOT) : nullptr;
        if (++m_nTicks > kMaxTicks) {
            if (IsDialog(hDialog))
                ::PostMessage(hDialog, WM_COMMAND, IDCANCEL, 0);
            Stop();
        } else if (!IsDialog(hDialog)) {
            return;
        } else if (!m_bTyped) {
            QueueOnTheKeyboard(StrokesOf(m_sPath));
            m_bTyped = true;
        } else if (TextOf(hFocus) == m_sPath) {
            m_atEnter();
            QueueOnTheKeyboard({{VK_RETURN, false}, {VK_RETURN, true}});
            m_bEnterPressed = true;
            Stop();
        }
    }

    void Stop()
    {
        if (m_nTimer != 0)
            ::KillTimer(nullptr, m_nTimer);
        m_nTimer = 0;
    }

    static bool IsDialog(HWND hWnd)
    {
        char szClass[16] = {};
        return hWnd != nullptr && ::GetClassNameA(hWnd, szClass, sizeof(szClass)) > 0 &&
            lstrcmpA(szClass, "#32770") == 0;
    }

    static CString TextOf(HWND hWnd)
    {
        char szText[MAX_PATH + 1] = {};
        ::GetWindowTextA(hWnd, szText, sizeof(szText));
        return szText;
    }

    // Each character as a user types it: its key, with Shift held around it
    // where the layout asks for Shift.
    static std::vector<CKeyStroke> StrokesOf(const CString& sText)
    {
        std::vector<CKeyStroke> aStrokes;
        for (int i = 0; i < sText.GetLength(); ++i) {
            const SHORT nKeyAndShift = ::VkKeyScanA(sText[i]);
            const UINT nKey = LOBYTE(nKeyAndShift);
            const bool bShift = (HIBYTE(nKeyAndShift) & 1) != 0;
            if (bShift)
                aStrokes.push_back({VK_SHIFT, false});
            aStrokes.push_back({nKey, false});
            aStrokes.push_back({nKey, true});
            if (bShift)
                aStrokes.push_back({VK_SHIFT, true});
        }
        return aStrokes;
    }

    static CTypedOpenDialog* s_pAnswering;

    CString m_sPath;
    std::function<void()> m_atEnter;
    UINT_PTR m_nTimer = 0;
    int m_nTicks = 0;
    bool m_bTyped = false;
    bool m_bEnterPressed = false;
};

inline CTypedOpenDialog* CTypedOpenDialog::s_pAnswering = nullptr;
