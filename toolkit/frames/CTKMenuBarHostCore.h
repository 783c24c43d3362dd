#pragma once
// Classes in this file: CTKMenuBarHostCore, what a frame whose menu is drawn
// by a menu bar does beyond its base class, kept out of the class templates
// CTKMenuBarHost and CTKMenuBarFrame that forward to it. It owns the menu
// bar; gives it the menu the frame was to be made with, so that a top-level
// frame never holds a window menu; keeps the
// thread's hosts in a map that one mouse hook and one keyboard hook walk
// while any host window exists; follows the popups the frame opens;
// subclasses the MDI client so that the client's menus go to the bar; and
// lets the bar keep working in context-help mode.

#include "CTKMenuBar.h"

#include <vector>

// The organizer's message: the recently-used state of the shown menu changed.
constexpr UINT kTKMenuRecentlyUsedChanged = WM_APP + 117;
// The query of the sizable bars and floating frames to the main window.
constexpr UINT kTKQueryMainFrame = 0x045C;
// The style the host's menu bar is made with.
constexpr DWORD kTKMenuBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC | CBRS_FLYBY;

class CTKMenuBarHostCore {
public:
    // Raises the not-supported exception without a window object.
    explicit CTKMenuBarHostCore(CWnd* pWnd);
    ~CTKMenuBarHostCore();
    CTKMenuBarHostCore(const CTKMenuBarHostCore&) = delete;
    CTKMenuBarHostCore& operator=(const CTKMenuBarHostCore&) = delete;

// The menu bar
    BOOL CreateMenuBar(HMENU hMenu, CWnd* pParent, DWORD dwStyle, UINT nID);
    CTKMenuBar& GetMenuBar() { return m_wndMenuBar; }
    void DrawMenuBar();
    // The menu the bar shows, else the window's own.
    CMenu* GetMenu() const;
    void SetMenu(CMenu* pMenu);
    BOOL HasMenuBar() const { return m_wndMenuBar.GetSafeHwnd() != nullptr; }

// Hooks
    BOOL OnMouseHook(int nCode, WPARAM message, LPARAM lParam);
    BOOL OnKeyboardHook(int nCode, WPARAM nVirtKey, LPARAM lKeyData);
    static BOOL HasHooks();

// The host's window procedure around its base's: TRUE when the message
// ends with lResult before the base; the message's parameters may change.
    BOOL PreHostMessage(UINT message, WPARAM& wParam, LPARAM& lParam, LRESULT& lResult);
    // From the host's PreCreateWindow: keeps cs.hMenu for the bar.
    void TakeCreationMenu(CREATESTRUCT& cs);
    // The bar is made in pMenuBarParent (a dock bar of the host, or the host).
    void OnHostCreated(LRESULT lCreateResult, CWnd* pMenuBarParent);

// The frame's parts
    // Before the frame's base: WM_INITMENU names the bar's menu; at idle the
    // MDI client is probed for the frame's procedure.
    void PreFrameMessage(UINT message, WPARAM& wParam);
    void SubclassMDIClient();
    // After the frame's layout: TRUE when the menu bar's row no longer
    // spans the frame, so that the layout has to run once more.
    BOOL NeedsSecondLayout() const;
    // A message of the context-help loop, still queued, that the host
    // deals with itself (TRUE; *pbContinue FALSE ends the loop): Escape,
    // mouse messages outside the frame, and those of the menu bar, which
    // stays usable while the frame holds the mouse. FALSE leaves the
    // message to the frame's help processing.
    BOOL FilterHelpMsg(MSG& msg, BOOL* pbContinue);

    BOOL m_bIsFrame = FALSE;
    BOOL m_bIsMDIFrame = FALSE;
    HMENU m_hMenu = nullptr;  // the menu the host was made with, the bar's first
    BOOL m_bPopupItemSelected = FALSE;
    std::vector<HMENU> m_arrOpenPopups;  // bottom: the popup dropped from the bar
    int m_nQueryReply = 0;  // the answer to kTKQueryMainFrame unless the frame's map has one
    DWORD m_dwMenuBarDockStyle = CBRS_ALIGN_ANY;
    WNDPROC m_pfnOldMDIClientProc = nullptr;
    BOOL m_bMDIClientSubclassed = FALSE;

private:
    static LRESULT CALLBACK MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MDIClientProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static CTKMenuBarHostCore* FindHost(HWND hWndTopLevel);
    LRESULT MDIClientWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnHostDestroy();
    void GiveWindowMenuToMDIClient();
    BOOL OnDroppedItemKey(WPARAM nVirtKey, BOOL bKeyDown);
    HWND GetMDIClient() const;

    CWnd* m_pWnd;
    CTKMenuBar m_wndMenuBar;
};
