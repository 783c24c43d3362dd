#pragma once
// Classes in this file: CTKMenuBarHost, a frame whose menu is drawn by an
// embedded menu bar instead of the window menu. The menu the window was to
// be made with goes to the bar: a top-level host is made without a window
// menu at all. The thread's menu-bar hooks are installed with
// the first host; the popups the frame opens are followed so that the hooks
// know which keys the bar may take. The work is CTKMenuBarHostCore's.

#include "CTKMenuBarHostCore.h"

#include <type_traits>

template <class TBase>
class CTKMenuBarHost : public TBase {
    static_assert(std::is_base_of<CWnd, TBase>::value, "a menu-bar host is a window");

public:
    CTKMenuBarHost() : m_hostCore(this) {}

    // Makes the bar with hMenu (hidden for none); with a frame, hMenu also
    // becomes the frame's default menu.
    virtual BOOL CreateMenuBar(HMENU hMenu, CWnd* pParent, DWORD dwStyle, UINT nID)
    {
        return m_hostCore.CreateMenuBar(hMenu, pParent, dwStyle, nID);
    }
    virtual BOOL OnMouseHook(int nCode, WPARAM message, LPARAM lParam)
    {
        return m_hostCore.OnMouseHook(nCode, message, lParam);
    }
    virtual BOOL OnKeyboardHook(int nCode, WPARAM nVirtKey, LPARAM lKeyData)
    {
        return m_hostCore.OnKeyboardHook(nCode, nVirtKey, lKeyData);
    }
    virtual CTKMenuBar& GetMenuBar() { return m_hostCore.GetMenuBar(); }
    // Rebuilds the bar's buttons; without a bar, the window's menu bar.
    virtual void DrawMenuBar() { m_hostCore.DrawMenuBar(); }
    // The menu the bar shows: check marks are set on it.
    virtual CMenu* GetMenu() const { return m_hostCore.GetMenu(); }
    virtual void SetMenu(CMenu* pMenu) { m_hostCore.SetMenu(pMenu); }

    CTKMenuBarHostCore& GetHostCore() { return m_hostCore; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (!TBase::PreCreateWindow(cs))
            return FALSE;
        m_hostCore.TakeCreationMenu(cs);
        return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT lResult = 0;
        if (m_hostCore.PreHostMessage(message, wParam, lParam, lResult))
            return lResult;
        lResult = TBase::WindowProc(message, wParam, lParam);
        if (message == WM_CREATE)
            m_hostCore.OnHostCreated(lResult, MenuBarParent(lResult));
        return lResult;
    }

    // The window the menu bar is made in once the host's WM_CREATE returned
    // lCreateResult.
    virtual CWnd* MenuBarParent(LRESULT) { return this; }

    CTKMenuBarHostCore m_hostCore;
};
