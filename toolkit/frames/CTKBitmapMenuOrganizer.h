#pragma once
// Classes in this file: CTKBitmapMenuOrganizer, which turns the popup menus
// of one frame into bitmap menus showing the images of the frame's toolbar
// buttons beside their commands, and keeps the recently-used state of the
// items: hidden items wait behind an expander item until the user asks for
// the whole menu. It subclasses the frame's window procedure.

#include "afxwin.h"

#include "CTKImageInfo.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CTKBitmapMenu;

// The frame's messages about the recently-used state: the menu bar asks to
// save and load the hidden submenus (wParam the root menu, lParam the
// profile section), the organizer tells that the state changed.
constexpr UINT kTKSaveRecentlyUsed = WM_APP + 115;
constexpr UINT kTKLoadRecentlyUsed = WM_APP + 116;
constexpr UINT kTKRecentlyUsedChanged = WM_APP + 117;

class CTKBitmapMenuOrganizer : public CObject {
public:
    CTKBitmapMenuOrganizer();
    ~CTKBitmapMenuOrganizer() override;
    CTKBitmapMenuOrganizer(const CTKBitmapMenuOrganizer&) = delete;
    CTKBitmapMenuOrganizer& operator=(const CTKBitmapMenuOrganizer&) = delete;

    // FALSE when already attached or without a frame.
    BOOL AttachFrameWnd(CFrameWnd* pFrameWnd);
    // Gives the frame its window procedure back and restores every
    // converted menu; returns the frame it was attached to.
    CFrameWnd* DetachFrameWnd();
    // Collects the images of the frame's enabled toolbars; FALSE without a
    // frame.
    BOOL AutoSetMenuImage();
    CFrameWnd* GetFrameWnd() const { return m_pFrameWnd; }
    // The check mark and radio bullet images (0x0: the system's size);
    // bitmap ids 0 draw the system's glyphs, as does a menu that needs them
    // before any were set.
    BOOL SetMenuCheckImages(int cx, int cy, UINT nCheckBitmapID, UINT nBulletBitmapID);
    // The image shown beside nID, null when none.
    const CTKImageInfo* GetImageInfo(UINT nID) const;

    // The organizer attached to the frame window hWnd; null when none is.
    static CTKBitmapMenuOrganizer* FromWindow(HWND hWnd);
    // The organizer of the current thread's main window.
    static CTKBitmapMenuOrganizer* FromMainWindow();
    // A converted item of SC_MINIMIZE, SC_CLOSE or SC_RESTORE carries the
    // toolkit's own command id; other ids stay. SystemCommandOf goes back.
    static UINT ToolkitCommandOf(UINT nID);
    static UINT SystemCommandOf(UINT nID);

// Menus
    // Prepares a popup about to be shown: a menu that is not a bitmap menu
    // yet gets one owning its handle, kept in the organizer's list, and its
    // items are converted to owner-drawn items with images.
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    virtual LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    virtual LRESULT OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // Makes every item owner-drawn with its image; a menu new to the
    // organizer in recently-used mode loses its hidden items.
    virtual void ConvertMenu(CTKBitmapMenu* pMenu, BOOL bIsNew);
    // Puts back what the conversion removed and lets go of the menu handle;
    // bFull makes the items plain string items again.
    virtual void RestoreMenu(CTKBitmapMenu* pMenu, BOOL bFull);
    // The bitmap menu the organizer made for hMenu, null when none.
    CTKBitmapMenu* FindConvertedMenu(HMENU hMenu) const;
    int GetConvertedMenuCount() const { return static_cast<int>(m_convertedMenus.size()); }
    // A popup menu the organizer owns until it is destroyed.
    CMenu* CreateOwnedPopupMenu();

// Customisation
    BOOL m_bCustomize = FALSE;
    CWnd* m_pCustomizeNotifyWnd = nullptr;

// Recently used items
    virtual void ShowOnlyRecentlyUsedItems(BOOL bOnly);
    BOOL IsRecentlyUsedMode() const { return m_bRecentlyUsedMode; }
    BOOL IsShowAll() const { return m_bShowAll; }
    virtual BOOL ExcludeFromRecentlyUsed(UINT nID);
    virtual BOOL ExcludeSubmenuFromRecentlyUsed(HMENU hMenu);
    virtual BOOL AddToRecentlyUsed(UINT nID);
    virtual BOOL AddSubmenuToRecentlyUsed(HMENU hMenu);
    BOOL IsRecentlyUsedCommand(UINT nID) const { return m_hiddenCommands.count(nID) == 0; }
    BOOL IsRecentlyUsedSubmenu(HMENU hMenu) const { return m_hiddenSubmenus.count(hMenu) == 0; }
    // Whether the item at nPos of pMenu is recently used (-1: yes).
    BOOL IsRecentlyUsed(CMenu* pMenu, int nPos) const;
    virtual void SaveRUCommands(CArchive& ar);
    virtual void LoadRUCommands(CArchive& ar);
    virtual void SaveRUSubmenus(HMENU hRoot, CArchive& ar);
    // Reads every path first; a stream that ends early or holds
    // impossible counts leaves the hidden submenus as they were.
    virtual BOOL LoadRUSubmenus(HMENU hRoot, CArchive& ar);
    // The hidden submenus under the profile section sSection (the menu
    // bar's; "_RecentlyUsedSubmenuItems" is added).
    void SaveRUProfile(HMENU hRoot, const CString& sSection);
    BOOL LoadRUProfile(HMENU hRoot, const CString& sSection);

    // The frame's procedure while attached; public for the tests that feed
    // it messages as the system does.
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // What the mouse hook does with a button message at ptScreen: closes the
    // popups above the one clicked; a click released on the expander
    // chooses it.
    void OnMouseButton(UINT nMsg, CPoint ptScreen);
    // The depth of popups known to be open.
    int GetOpenDepth() const { return m_nDepth; }

private:
    struct SavedMenuItem {
        int nPos = 0;
        MENUITEMINFO info = {};
        CString sText;
    };

    static LRESULT CALLBACK FrameWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MenuKeyHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static void RemoveHooks();

    void ClearImages();
    CImageList& CheckImages();
    void AddToolBarImages(CWnd* pBar);
    const CTKImageInfo* ImageInfoFor(UINT nID);
    // Whether the item at nPos leaves the menu in recently-used mode; keeps
    // the flag that separators are to go.
    BOOL IsItemToRemove(CMenu* pMenu, int nPos, const MENUITEMINFO& info, BOOL& bDropSeparators) const;
    void ConvertItem(CTKBitmapMenu* pMenu, int nPos, MENUITEMINFO& info, const CString& sText);
    void RestoreAllMenus();
    // Deletes a menu object that let go of its handle, or holds it.
    void ReleaseMenuObject(CTKBitmapMenu* pMenu, BOOL bHold);
    void RefreshOpenDepth();
    void OnInitMenuPopupMessage(HMENU hMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelectMessage(HMENU hMenu);
    // A key the menu loop read; TRUE when it goes no further.
    BOOL OnMenuKey(const MSG& msg);
    void OnExitMenuLoop(BOOL bTrackedPopup);
    void OnMenuCommand(UINT nID);
    void OnExpanderChosen();
    BOOL FindSubmenuPath(HMENU hMenu, HMENU hTarget, std::vector<DWORD>& path) const;
    CMenu* FindMenuWithItem(CMenu* pMenu, UINT nID) const;

    CFrameWnd* m_pFrameWnd = nullptr;
    HWND m_hWndFrame = nullptr;
    WNDPROC m_pfnPrevious = nullptr;

    std::vector<std::unique_ptr<CImageList>> m_imageLists;  // copies of the toolbars' lists
    std::map<UINT, std::unique_ptr<CTKImageInfo>> m_imageInfos;
    CImageList m_checkImages;

    std::vector<CTKBitmapMenu*> m_convertedMenus;  // owned
    BOOL m_bRecentlyUsedMode = TRUE;
    std::set<UINT> m_hiddenCommands;
    std::set<HMENU> m_hiddenSubmenus;
    std::map<CTKBitmapMenu*, std::vector<SavedMenuItem>> m_savedItems;

    std::vector<HMENU> m_openPopups;  // outermost first
    int m_nDepth = 0;
    std::map<HMENU, HWND> m_popupWindows;
    HMENU m_hKeyMenu = nullptr;  // the open menu the keys act in: the latest opened or highlighted in
    std::unique_ptr<CTKBitmapMenu> m_pHeldMenu;
    std::vector<std::unique_ptr<CTKBitmapMenu>> m_menusAwaitingLoopEnd;  // restored while tracked
    std::vector<std::unique_ptr<CMenu>> m_createdMenuObjects;
    BOOL m_bShowAll = FALSE;
};
