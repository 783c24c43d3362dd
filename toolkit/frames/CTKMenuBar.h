#pragma once
// Classes in this file: CTKMenuBar, a frame's menu drawn as a docked cool
// toolbar: one text button per top-level item. A button drops its popup
// with the system's popup tracking (a bitmap menu when the main window has
// an organizer); while one is open, moving onto another item or Left and
// Right switch to that item. Alt alone or a mnemonic gives keyboard access.
// A maximised MDI child's icon and buttons sit at the bar's ends. Each
// document template's menu keeps its items in the user's profile
// ("Menu_" and the document's class name, or "Menu_Default").

#include "CTKCoolToolBar.h"
#include "CTKMenuMnemonics.h"
#include "CTKMenuSkinClassic.h"
#include "CTKMenuStateBlob.h"
#include "CTKSharedMouseHook.h"

#include <map>
#include <vector>

class CDocTemplate;

// Bar to frame: save or load the recently-used state of a menu (wParam the
// menu, lParam the profile section).
constexpr UINT kTKMenuStateSaved = WM_APP + 115;
constexpr UINT kTKMenuStateLoaded = WM_APP + 116;
// Drop the item in wParam (queued duplicates dropped: the last one wins).
constexpr UINT kTKMenuDropItem = WM_APP + 141;
// In customise mode, to the bar's parent instead of tracking: wParam the
// popup, lParam the screen position.
constexpr UINT kTKMenuCustomizeDrop = WM_APP + 142;
// Drop the last dropped item again.
constexpr UINT kTKMenuDropLastAgain = 0x80B7;

class CTKMenuBar : public CTKCoolToolBar {
    DECLARE_DYNAMIC(CTKMenuBar)
public:
    CTKMenuBar() = default;
    ~CTKMenuBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_MENUBAR);

// The menu
    BOOL SetMenu(HMENU hMenu);
    HMENU GetMenu() const { return m_hMenu; }
    int GetItemCount() const;
    BOOL IsPopupItem(int nIndex) const;
    // Rebuilds the buttons from the menu.
    void UpdateMenuBar(BOOL bRedraw);
    // The icon and buttons of the maximised child as the MDI client now has
    // it: taken off when the window went, redrawn when they change.
    void ShowMaximizedChildState() { UpdateChildState(TRUE); }
    // The text of top-level item nIndex, empty when it has none.
    CString GetMenuItemText(int nIndex) const;
    // A button's rectangle (client coordinates); for the item count, the
    // maximised child's icon.
    void GetMenuItemRect(int nIndex, LPRECT lpRect) const;
    // nCoords: 0 client, 1 screen, 2 window coordinates. A button's index,
    // kHitIcon, a kSysBtn value, or -1.
    int HitTest(POINT point, int nCoords) const;
    // The MDI frame the bar serves, null for another frame.
    CMDIFrameWnd* GetMDIFrame() const;
    // The current skin's menu part; without one, a classic menu skin of the
    // bar's own.
    CTKMenuSkin* GetMenuSkin() { return m_pOwnMenuSkin.Get(); }
    void DrawSystemButtons(CDC* pDC);
    // The thread mouse hook of the menu bars: it redraws the system buttons
    // of the bar the mouse has left; it lives while a bar's window does.
    static const CTKSharedMouseHook& GetMouseHook();
    // Inserts into hMenu, from nPos on, the item records (CTKMenuItemRecords)
    // of the nSize bytes at *ppData, and moves *ppData past them; popups are
    // the bar's. A buffer that is not whole changes nothing (FALSE).
    BOOL InsertMenuItemsFromBuffer(const BYTE** ppData, size_t nSize, HMENU hMenu, UINT nPos);

// Dropping and keys
    void DropDownItem(int nIndex);
    // A key from the frame's keyboard hook (0: Alt pressed and released
    // alone); TRUE when the bar used it.
    BOOL HandleKey(UINT nKey);
    BOOL IsKeyboardMode() const { return m_bKeyboardMode; }
    void SetKeyboardMode(BOOL bKeyboardMode, int nHotItem = 0);
    int GetHotItem() const;

// Stored menus
    BOOL SaveMenuState(HMENU hMenu, LPCTSTR pszName);
    BOOL LoadMenuState(HMENU hMenu, LPCTSTR pszName);
    // The menu changed since it was last saved (kept until it is saved).
    void MarkMenuChanged(HMENU hMenu);
    BOOL IsMenuChanged(HMENU hMenu) const { return m_mapChangedMenus.count(hMenu) != 0; }
    // Saves every changed menu under its template's document class.
    void SaveBarState();
    BOOL LoadBarState() { return TRUE; }

// Cool-toolbar overrides
    BOOL IsCustomizable(BOOL bAdvanced) const override { return bAdvanced; }
    BOOL DeleteButton(int nIndex) override;
    void DisplayCustomizeButtonContextMenu(CPoint ptScreen) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Asks for the bar's command update once the messages now waiting are
    // handled: a window of the MDI client made, destroyed or activated may
    // change its items. One update waiting serves every change before it (a
    // workspace's open makes a hidden window per project).
    void PostIdleUpdate();

    static constexpr int kHitIcon = -5;
    static constexpr int kSysBtnClose = -4;
    static constexpr int kSysBtnRestore = -3;
    static constexpr int kSysBtnMinimize = -2;
    static constexpr UINT kDragTimer = 412;

    HMENU m_hWindowMenu = nullptr;  // the MDI "Window" popup of the loaded menu
    HMENU m_hMenu = nullptr;
    int m_nActiveItem = -1;     // the item whose popup is open; the item count: the child's system menu
    int m_nSwitchToItem = -1;   // to open as soon as the open popup has closed
    int m_nPressedItem = -1;    // clicked while its own popup was open: the click only closes it
    int m_nLastDropItem = -1;
    BOOL m_bInDockLayout = FALSE;   // set by the menu dock bar while it lays out
    BOOL m_bReturnToKeyboardMode = FALSE;
    BOOL m_bStretchToRow = TRUE;
    CWnd* m_pFrameWnd = nullptr;
    CTKMenuMnemonics m_mnemonics;  // the items' letters
    // The buttons of a maximised MDI child, window coordinates; empty when absent.
    CRect m_rectCloseBtn;
    CRect m_rectRestoreBtn;
    CRect m_rectMinimizeBtn;
    int m_nPressedSysBtn = -1;  // a kSysBtn value while held
    BOOL m_bKeyboardMode = FALSE;
    std::map<HMENU, CDocTemplate*> m_mapMenuTemplates;
    std::map<HMENU, int> m_mapChangedMenus;  // value: the map's size at insertion
    std::vector<HMENU> m_arrCreatedMenus;    // popups made while loading; destroyed last first
    UINT_PTR m_nDragTimer = 0;
    int m_nDragItem = -1;
    HICON m_hChildIcon = nullptr;   // the maximised active child's; 0: no system buttons
    BOOL m_bIdleUpdatePosted = FALSE;  // posted by PostIdleUpdate and not yet run

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnFloatingDocking(BOOL bFloating) override;
    void OnChangeDockSide(DWORD dwAlignment) override;

    afx_msg void OnMenuDropDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnDropItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropLastAgain(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    BOOL IsHorizontalBar() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
    void AddButtons();
    void SizeButtons();
    void SizeButton(int nIndex, int cx);
    void CreateMenuFont();
    void UpdateChildState(BOOL bRedraw);
    HICON MaximizedChildIcon();
    static HICON AskIconOf(HWND hWndChild);
    void EnableItemsAsTheMenuHasThem();
    static BOOL ChangesButtons(UINT message);
    void LayOutSystemButtons();
    int SystemButtonsExtent() const;
    void SetPressedSysBtn(int nPressed);
    CMDIChildWnd* GetMaximizedChild() const;
    CMDIChildWnd* GetActiveChild() const;
    CWnd* GetMainWnd() const;
    HMENU PopupOf(int nIndex) const;
    UINT TrackPopup(int nIndex, HMENU hPopup, UINT nExtraFlags);
    UINT TrackPopupBelow(int nIndex, HMENU hPopup, UINT nExtraFlags, const CRect& rectButton);
    void TrackChildSystemMenu(int nIndex, CMDIChildWnd& child);
    static CRect CaptionIconRect(HWND hChild);
    static HMENU CopyChildSystemMenu(HWND hChild);
    void EndDrop(int nIndex);
    void SendToFrame(UINT message, WPARAM wParam, LPARAM lParam) const;
    void MoveHotItem(int nStep);
    BOOL SwitchDroppedItem(int nStep);
    void PostDrop(int nIndex);
    BOOL TakeMnemonic(char chKey);
    int NextPosition(int nFrom, int nStep) const;
    void SelectHotItem(int nItem) const;
    void RemoveQueued(UINT message);
    CFrameWnd* GetLayoutFrame() const;
    int RowLength(BOOL bHorz) const;
    void RebuildMenu(HMENU hMenu, const std::vector<CTKMenuStateItem>& items);
    void AppendItems(HMENU hMenu, const std::vector<CTKMenuStateItem>& items);
    void SaveMenuIfChanged(HMENU hMenu);
    CString SectionOf(CDocument* pDoc) const;
    CDocument* GetActiveDocument() const;

    CTKPartSkinSlot<CTKMenuSkin, CTKMenuSkinClassic> m_pOwnMenuSkin{&CTKSkin::GetMenuSkin};
    CFont m_font;
    BOOL m_bFontCreated = FALSE;
    HWND m_hWndFocusBefore = nullptr;  // focused before keyboard mode
    int m_nCapturedSysBtn = -1;        // the system button the mouse went down on
    BOOL m_bInMouseHook = FALSE;       // counted by the bars' mouse hook
    // The child last asked for its icon, how many icons it had been given
    // then, and its answer.
    HWND m_hWndIconAskedOf = nullptr;
    UINT m_nIconsGivenWhenAsked = 0;
    HICON m_hIconAsked = nullptr;
    // Each item's button as the last command update enabled it; empty when
    // not known.
    std::vector<BOOL> m_itemsShownEnabled;
};
