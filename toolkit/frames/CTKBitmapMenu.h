#pragma once
// Classes in this file: CTKBitmapMenu, the owner-drawn popup menu whose items
// carry the toolbar images of their commands and are painted by the current
// menu skin. It measures its items and columns, knows its mnemonics, shows
// the customisation context menu of an item, and places and tracks a popup
// dropped from a menu-bar button.

#include "afxwin.h"

#include "CTKItemInfo.h"
#include "CTKMenuMnemonics.h"
#include "CTKMenuItemRecords.h"
#include "CTKPopupWndStack.h"
#include "CTKToolTipCtrl.h"

#include <functional>
#include <list>
#include <memory>

class CTKBitmapMenuPopupWnd;
class CTKMenuBar;
class CTKMenuSkin;

// The commands of an item's customisation menu, and what the menu tells its
// notification window (WM_NOTIFY code kTKMenuCustomizeNotify, the action as
// a DWORD after the header).
constexpr UINT ID_TK_MENU_DELETE = 32877;
constexpr UINT ID_TK_MENU_APPEARANCE = 32878;
constexpr UINT ID_TK_MENU_SEPARATOR_BEFORE = 32879;
constexpr UINT ID_TK_MENU_SEPARATOR_AFTER = 32880;
constexpr UINT ID_TK_MENU_RECENTLY_USED = 32881;
constexpr UINT kTKMenuCustomizeNotify = 32882;
constexpr UINT kTKMenuCurrentItemChanged = 32873;
constexpr UINT kTKMenuInsertMarkChanged = 32876;

struct NMTKMENUCUSTOMIZE {
    NMHDR hdr;
    DWORD dwAction;
};

class CTKBitmapMenu : public CMenu {
    DECLARE_DYNAMIC(CTKBitmapMenu)
public:
    CTKBitmapMenu();
    ~CTKBitmapMenu() override;

// Measured extents, pixels (CalcExtents)
    int m_nImageExtent = 0;  // the widest image: the image column
    int m_nTextHeight = 0;
    int m_nAccelWidth = 0;   // the widest shortcut text
    int m_nTextWidth = 0;    // the widest item text

    // The menu draws the arrows of its submenu items itself.
    BOOL m_bOwnArrow = FALSE;
    // The menu-bar button the menu is dropped from, screen coordinates;
    // empty while it is not dropped from one.
    CRect m_rectButton;
    CTKPopupWndStack m_popupWnds;
    // Every bitmap menu holds a tip control; the menu itself creates no
    // window for it.
    CTKToolTipCtrl m_toolTip;

// Customisation (while the menu bar is customised)
    BOOL m_bCustomizable = FALSE;
    BOOL m_bCustomizeMode = FALSE;
    int m_nCurrentItem = -1;  // position, -1 none
    int m_nInsertMark = -1;   // position, -1 none
    BOOL m_bDragOver = FALSE;
    CWnd* m_pNotifyWnd = nullptr;  // null: the thread's main window
    CTKBitmapMenuPopupWnd* m_pPopupWnd = nullptr;

// Items
    // A new item info owned by the menu.
    CTKItemInfo* AddItemInfo(const CString& sText, const CTKImageInfo* pImageInfo);
    // Whether an item's data is one of this menu's item infos.
    BOOL OwnsItemInfo(ULONG_PTR dwItemData) const;
    CTKMenuMnemonics& Mnemonics() { return m_mnemonics; }
    const CTKMenuMnemonics& Mnemonics() const { return m_mnemonics; }
    // The highlighted item's position, -1 none.
    int GetHighlightedItem() const;
    // How many presses of Down move the highlight to the item at nTarget:
    // Down passes over separators and goes round from the last item to the
    // first.
    int DownPressesTo(int nTarget) const;
    // The widths of the image, text and shortcut columns and the text height.
    void CalcExtents();
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // The measure of the item at nPos, its id and item data filled in.
    MEASUREITEMSTRUCT MeasureItemAt(int nPos);
    // The item at point (client coordinates of the popup), -1 outside every
    // item; pbUpperHalf (optional) tells whether the point lies in its upper
    // half.
    int HitTest(CPoint point, BOOL* pbUpperHalf = nullptr);
    // The state of every item from the frame's update handlers.
    void UpdateCommandUI(CFrameWnd* pFrame);

// Customisation
    virtual BOOL IsCustomizable() const { return m_bCustomizable; }
    // The context menu of the item at nPos; FALSE (nothing shown) for the
    // recent-file commands and other framework commands without submenu.
    virtual BOOL ShowCustomizationMenu(int nPos, int x, int y);
    // The same context menu, filled into pMenu (a new popup menu).
    BOOL BuildCustomizationMenu(int nPos, CMenu* pMenu);
    virtual CTKBitmapMenuPopupWnd* GetPopupWnd() { return m_pPopupWnd; }
    // A drag of a menu item never starts.
    virtual void OnBeginDragItem(int /*nPos*/) {}
    virtual BOOL OnDragEnter(CWnd* pWnd, CPoint point, DROPEFFECT* pEffect);
    virtual BOOL OnDragOver(CWnd* pWnd, CPoint point, DROPEFFECT* pEffect);
    virtual BOOL OnDragLeave(CWnd* pWnd);
    virtual BOOL OnDrop(CWnd* pWnd, CPoint point, DROPEFFECT* pEffect);
    // Inserts at nPos the items of a stream of records (CTKMenuItemRecords)
    // read from pCursor up to pEnd, and moves pCursor past them; a stream
    // that is not whole inserts nothing and leaves pCursor.
    virtual void InsertItemsFromData(const BYTE*& pCursor, const BYTE* pEnd, CMenu* pMenu, int nPos);
    // Inserts records into hMenu from nPos on; each popup is a menu made by
    // createPopup (a popup it cannot make is left out).
    static void InsertRecords(HMENU hMenu, UINT nPos, const std::vector<CTKMenuItemRecord>& records,
                              const std::function<HMENU()>& createPopup);
    virtual void OnDeleteItem();
    virtual void OnItemAppearance();
    virtual void OnSeparatorBefore();
    virtual void OnSeparatorAfter();
    virtual void OnToggleRecentlyUsed();
    int SetCurrentItem(int nPos);
    int SetInsertMark(int nPos);
    // Sends the notification of nAction; its answer (0 when no window
    // receives it: the action may go on).
    LRESULT Notify(UINT nAction);

// Skins
    // The skin the menus paint with: the current skin's menu part, else one
    // classic skin shared by the whole program.
    static CTKMenuSkin* GetMenuSkin();

    // An 8x8 pattern brush of single pixels alternating between the two
    // colours; null when its bitmap cannot be made. The caller deletes it.
    static HBRUSH CreateDitherBrush(COLORREF crFirst, COLORREF crSecond);

    // The menu the thread tracks (null: none); the popup windows are
    // painted by the skins only while it is a bitmap menu.
    static void SetTrackedMenu(CMenu* pMenu);
    static CTKBitmapMenu* GetTrackedBitmapMenu();

// Placement and tracking under a menu-bar button
    // Where a popup dropped from a menu-bar button opens: below or above
    // the button of a bar docked at the top or bottom (dwBarAlign holds the
    // bar's CBRS_ALIGN_ bits), beside it otherwise, kept on the monitor.
    // Adds the TPM_ alignment flags it chose to nFlags.
    static CPoint GetPopupPosition(CMenu* pPopupMenu, const CRect& rectButton, DWORD dwBarAlign, UINT& nFlags);
    // The same rule on given rectangles and an estimated menu size; pnSide
    // gets the side of the button the menu opens on (1 below, 2 right,
    // 4 left, 8 above).
    static CPoint PlacePopup(const CRect& rectButton, const CRect& rectWork, const CRect& rectMonitor,
                             CSize sizeMenu, DWORD dwBarAlign, UINT& nFlags, int* pnSide = nullptr);
    // The size a popup of pMenu is estimated to take, from its measured items.
    static CSize EstimateMenuSize(CMenu* pMenu, CWnd* pOwner);
    // Tracks the menu under the bar's pressed button (the maximised child's
    // icon when none is pressed), with the button's shadow window; returns
    // what TrackPopupMenu returns.
    BOOL TrackUnderMenuBar(CTKMenuBar* pMenuBar, UINT nFlags, int x, int y, CWnd* pOwner);

    // Whether the system's popup-menu windows are painted by the skins (the
    // class could be registered again for this program).
    static BOOL IsPopupClassSkinned();

protected:
    // Tells the action; FALSE when the receiver vetoes it (non-zero answer).
    BOOL IsActionAllowed(UINT nAction);
    // The organizer converts the menu again; the popup window lays it out.
    void Refresh();
    // The item rectangle at nPos in the popup's client area (empty without
    // a popup window).
    CRect GetItemRect(int nPos);
    void InvalidateItem(int nPos);
    UINT GetDrawState(UINT nItemState, int nPos, UINT nID);
    static void ResolveRecordTexts(std::vector<CTKMenuItemRecord>& records);

private:
    CTKMenuMnemonics m_mnemonics;
    std::list<std::unique_ptr<CTKItemInfo>> m_itemInfos;
};
