/*
 * Drives an edit by sending messages straight to its window procedure, with no message loop. SetUp
 * installs the fixed locale and creates the parent, which is never shown; a test then calls Attach
 * before it types, presses keys or pastes, and reads the result through Text and Caret. Paste and
 * ClipboardText go through the session clipboard, so they replace or read what other code put
 * there.
 */
#pragma once
// A parent window, a fixed user locale and the messages a user sends, for
// the masked and numeric edits' window tests.

#include "grid/CGRUserLocale.h"
#include "toolkit/skins/CTKEdit.h"
#include "tests/support/SessionClipboard.h"

#include <gtest/gtest.h>

#include <string>

class CFixedNumberLocale : public CGRUserLocale {
public:
    CGRNumberLocale GetNumberLocale() const override { return m_numbers; }
    CGRMoneyLocale GetMoneyLocale() const override { return m_money; }

    // Returned by value at each call, so a test's change shows from the next call on.
    CGRNumberLocale m_numbers;
    CGRMoneyLocale m_money;
};

class EditWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CGRUserLocale::SetCurrent(&m_locale);
        ASSERT_TRUE(m_parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_OVERLAPPEDWINDOW, 0, 0, 300,
                                      100, nullptr, nullptr));
    }
    void TearDown() override
    {
        // The window goes first, so messages sent while it is destroyed still find the fixed
        // locale.
        m_parent.DestroyWindow();
        CGRUserLocale::SetCurrent(nullptr);
    }

    // Attaches the edit to a system edit holding the text, as a dialog's
    // control is attached to the window of its template.
    void Attach(CTKEdit& edit, const char* pszText)
    {
        // The text is set before the subclassing, so CTKEdit sees no message for it. A failed
        // assertion leaves only this helper, not the calling test.
        HWND hWnd = ::CreateWindowExA(0, "EDIT", pszText, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 200, 20,
                                      m_parent.m_hWnd, reinterpret_cast<HMENU>(1001), nullptr, nullptr);
        ASSERT_NE(hWnd, nullptr);
        ASSERT_TRUE(edit.SubclassWindow(hWnd));
    }

    static std::string Text(CTKEdit& edit)
    {
        CString sText;
        edit.GetWindowText(sText);
        return std::string(sText);
    }

    static int Caret(CTKEdit& edit)
    {
        int nStart = 0;
        int nEnd = 0;
        // The selection's end: for characters 2 to 5 selected this gives 5, wherever the caret
        // blinks.
        edit.GetSel(nStart, nEnd);
        return nEnd;
    }

    // Sent directly, the key is not translated into a WM_CHAR; characters need Type.
    static void Key(CTKEdit& edit, UINT nKey) { edit.SendMessage(WM_KEYDOWN, nKey, 1); }

    static void Type(CTKEdit& edit, const char* pszChars)
    {
        // The cast keeps characters above 127 positive: a char of -23 is sent as 233.
        for (const char* p = pszChars; *p != '\0'; ++p)
            edit.SendMessage(WM_CHAR, static_cast<unsigned char>(*p), 1);
    }

    static void PutOnClipboard(CWnd& owner, const char* pszText)
    {
        ASSERT_TRUE(OpenTheSessionClipboard(owner.m_hWnd));
        ::EmptyClipboard();
        size_t nSize = strlen(pszText) + 1;
        // The clipboard needs movable memory and owns it once SetClipboardData succeeds, so it is
        // not freed here.
        HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
        memcpy(::GlobalLock(hText), pszText, nSize);
        ::GlobalUnlock(hText);
        ::SetClipboardData(CF_TEXT, hText);
        ::CloseClipboard();
    }

    static std::string ClipboardText(CWnd& owner)
    {
        std::string sText;
        // An empty result means no text or a clipboard that could not be opened.
        if (!OpenTheSessionClipboard(owner.m_hWnd))
            return sText;
        if (HANDLE hText = ::GetClipboardData(CF_TEXT)) {
            sText = static_cast<const char*>(::GlobalLock(hText));
            ::GlobalUnlock(hText);
        }
        ::CloseClipboard();
        return sText;
    }

    static void Paste(CTKEdit& edit, const char* pszText)
    {
        PutOnClipboard(edit, pszText);
        edit.SendMessage(WM_PASTE);
    }

    CFixedNumberLocale m_locale;
    CWnd m_parent;
};
