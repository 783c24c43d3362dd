#pragma once
// Classes in this file: CTKShortcutBar, a child window with a vertical stack
// of named groups: each has a header and, while it is the expanded group, a
// child area that shows its items (a CTKSHBListCtrl made by the bar) or a
// child window of the owner's. Headers can be dragged to reorder the groups,
// renamed in place, expand on hover; the bar draws through the current
// skin's shortcut-bar part skin. It starts working when it subclasses an
// existing window.

#include "afxwin.h"

#include "CTKPartSkinSlot.h"
#include "CTKShortcutBarSkin.h"
#include "CTKShortcutBarSkinClassic.h"
#include "ShortcutBarRecords.h"

#include <map>
#include <memory>

struct CTKDropParams;
class CTKSHBDropTarget;
class CTKSHBEdit;
class CTKSHBListCtrl;

// A caller's order of two groups for SortGroups: negative when hGroup1 goes
// first, positive when hGroup2 does, 0 when either may.
using PFNSHBCOMPAREGROUPS = int (*)(HSHBGROUP hGroup1, HSHBGROUP hGroup2, LPARAM lParamSort);

class CTKShortcutBar : public CWnd {
    DECLARE_DYNAMIC(CTKShortcutBar)
public:
    CTKShortcutBar();
    ~CTKShortcutBar() override;

// Groups
    HSHBGROUP InsertGroup(const ShortcutBarGroupInfo* pInfo);
    BOOL DeleteGroup(HSHBGROUP hGroup);
    BOOL DeleteAllGroups();
    BOOL SetGroupInfo(HSHBGROUP hGroup, const ShortcutBarGroupInfo* pInfo, BOOL bReplace = FALSE);
    // Answers the group that was expanded before.
    HSHBGROUP ExpandGroup(HSHBGROUP hGroup);
    // nDirection 1 ascending, -1 descending; without pfnCompare by caption.
    void SortGroups(int nDirection, PFNSHBCOMPAREGROUPS pfnCompare = nullptr, LPARAM lParamSort = 0);
    // *pnWhere: 1 on a header, 2 in the child area, 3 elsewhere.
    HSHBGROUP HitTest(CPoint point, int* pnWhere = nullptr) const;
    CTKSHBEdit* EditGroupHeader(HSHBGROUP hGroup);
    HSHBGROUP FindGroup(const ShortcutBarGroupInfo* pInfo) const;
    HSHBGROUP FindGroupByOrder(int nOrder) const;
    int GetGroupCount() const;

// Properties of a group
    CString GetGroupText(HSHBGROUP hGroup) const;
    BOOL SetGroupText(HSHBGROUP hGroup, LPCTSTR lpszText);
    int GetGroupImage(HSHBGROUP hGroup) const;
    BOOL SetGroupImage(HSHBGROUP hGroup, int iImage);
    // Falls back to the image.
    int GetGroupExpandedImage(HSHBGROUP hGroup) const;
    BOOL SetGroupExpandedImage(HSHBGROUP hGroup, int iImage);
    DWORD GetGroupUserData(HSHBGROUP hGroup) const;
    BOOL SetGroupUserData(HSHBGROUP hGroup, DWORD dwUserData);
    int GetGroupOrder(HSHBGROUP hGroup) const;
    // Swaps the order with the group that held it.
    BOOL SetGroupOrder(HSHBGROUP hGroup, int nOrder);
    int GetGroupView(HSHBGROUP hGroup) const;
    // Group 0: every group.
    BOOL SetGroupView(HSHBGROUP hGroup, int nView);
    GroupDescriptor* GetGroupDescriptor(HSHBGROUP hGroup) const;
    // Group 0: every group.
    BOOL SetGroupDescriptor(HSHBGROUP hGroup, const GroupDescriptor* pDescriptor);
    CWnd* GetGroupChildWnd(HSHBGROUP hGroup) const;
    BOOL SetGroupChildWnd(HSHBGROUP hGroup, CWnd* pWnd);
    CTKSHBListCtrl* GetGroupListCtrl(HSHBGROUP hGroup) const;

// Appearance of a group: its descriptor's, else the defaults
    COLORREF GetGroupBkColor(HSHBGROUP hGroup);
    BOOL SetGroupBkColor(HSHBGROUP hGroup, COLORREF cr);
    COLORREF GetGroupTextColor(HSHBGROUP hGroup);
    BOOL SetGroupTextColor(HSHBGROUP hGroup, COLORREF cr);
    COLORREF GetGroupHeaderBkColor(HSHBGROUP hGroup) const;
    BOOL SetGroupHeaderBkColor(HSHBGROUP hGroup, COLORREF cr);
    COLORREF GetGroupHeaderTextColor(HSHBGROUP hGroup) const;
    BOOL SetGroupHeaderTextColor(HSHBGROUP hGroup, COLORREF cr);
    UINT GetGroupHeaderTextFormat(HSHBGROUP hGroup) const;
    BOOL SetGroupHeaderTextFormat(HSHBGROUP hGroup, UINT nFormat);
    // The item font: the group's, else its child window's, else the bar's.
    void GetGroupFont(HSHBGROUP hGroup, LOGFONT& lf) const;
    BOOL SetGroupFont(HSHBGROUP hGroup, const LOGFONT& lf);
    void GetGroupHeaderFont(HSHBGROUP hGroup, LOGFONT& lf) const;
    BOOL SetGroupHeaderFont(HSHBGROUP hGroup, const LOGFONT& lf);
    int GetGroupHeaderHeight(HSHBGROUP hGroup);
    BOOL SetGroupHeaderHeight(HSHBGROUP hGroup, int nHeight);
    // Client coordinates; FALSE when the header is not laid out.
    BOOL GetGroupHeaderRect(HSHBGROUP hGroup, CRect& rect) const;
    // Empty when there is no room for one.
    CRect GetChildAreaRect() const { return m_rectChildArea; }

// The bar
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    // Tells every group's child window the changed bits (kSHBMsgStyleChanged).
    void SetBarStyle(DWORD dwStyle);
    CImageList* GetImageList() const { return m_pImageList; }
    CImageList* SetImageList(CImageList* pImageList);
    CFont* GetBarFont() { return &m_font; }
    CSize GetScrollButtonSize() const { return m_sizeScrollButton; }
    UINT GetScrollDelay() const { return m_nScrollDelay; }
    UINT GetAutoScrollDelay() const { return m_nAutoScrollDelay; }
    UINT GetHoverDelay() const { return m_nHoverDelay; }
    HSHBGROUP GetExpandedGroup() const { return m_hExpandedGroup; }
    HSHBGROUP GetHotGroup() const { return m_hHotGroup; }
    HSHBGROUP GetPressedGroup() const { return m_hPressedGroup; }
    HSHBGROUP GetDraggedGroup() const { return m_hDraggedGroup; }
    HSHBGROUP GetDropTargetGroup() const { return m_hDropTargetGroup; }
    HSHBGROUP GetEditedGroup() const { return m_hEditedGroup; }
    BOOL IsEditingGroupHeader() const { return m_hEditedGroup != 0; }
    // TRUE while a header is drawn for a drag image.
    BOOL IsDrawingDragImage() const { return m_bDrawingDragImage; }
    CTKSHBEdit* GetEditControl() const { return m_pEdit.get(); }
    // The current skin's, else the bar's own classic one.
    CTKShortcutBarSkin* GetShortcutBarSkin() { return m_skin.Get(); }

// Notifications to the owner (the window named as owner, else the parent)
    // Fills the record's header; the owner's answer.
    LRESULT SendNotify(UINT nCode, ShortcutBarNotify& notify);
    LRESULT SendNotify(UINT nCode, HSHBGROUP hGroup, int iItem = -1, LPARAM lParam = 0);

// Overridables
    virtual CImageList* CreateGroupDragImage(HSHBGROUP hGroup);
    virtual void DrawGroupHeader(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void PaintBackground(CDC* pDC);
    virtual BOOL CreateEditControl();
    virtual BOOL CreateListControl(CTKSHBListCtrl* pList, HSHBGROUP hGroup);
    virtual CTKSHBListCtrl* NewListControl();
    virtual void CalculateBoundRects();
    virtual HSHBGROUP GetUniqueGroupHandle();
    virtual int CompareGroups(HSHBGROUP hGroup1, HSHBGROUP hGroup2);
    virtual COleDropTarget* GetDropTarget();
    // An OLE drag over the bar; TRUE when handled (params.dwResult the effect).
    virtual BOOL OnDragOver(CTKDropParams& params);
    virtual BOOL OnDragLeave(CTKDropParams& params);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PreSubclassWindow() override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg LRESULT OnDropDragOver(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropDragLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLargeIcons();
    afx_msg void OnSmallIcons();
    afx_msg void OnAddNewGroup();
    afx_msg void OnRemoveGroup();
    afx_msg void OnRenameGroup();
    afx_msg void OnRemoveItem();
    afx_msg void OnRenameItem();
    afx_msg void OnUpdateLargeIcons(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSmallIcons(CCmdUI* pCmdUI);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    struct Group;
    Group* FindGroupRecord(HSHBGROUP hGroup) const;

    CImageList* m_pImageList = nullptr;
    HSHBGROUP m_hDropTargetGroup = 0;
    HSHBGROUP m_hExpandedGroup = 0;
    HSHBGROUP m_hEditedGroup = 0;
    HSHBGROUP m_hContextMenuGroup = 0;
    HSHBGROUP m_hDraggedGroup = 0;
    HSHBGROUP m_hPressedGroup = 0;
    int m_nLastSortDirection = 0;
    DWORD m_dwBarStyle = 0;
    std::unique_ptr<CTKSHBEdit> m_pEdit;
    std::map<HSHBGROUP, std::unique_ptr<Group>> m_groups;
    std::map<const GroupDescriptor*, std::unique_ptr<GroupDescriptor>> m_descriptors;
    std::map<HSHBGROUP, std::unique_ptr<CTKSHBListCtrl>> m_lists;
    std::map<HSHBGROUP, CRect> m_headerRects;
    CRect m_rectChildArea;
    int m_nHeaderGap = 0;
    CRect m_rectMargins{5, 5, 5, 5};
    CSize m_sizeScrollButton{16, 16};
    UINT m_nScrollDelay = 200;
    UINT m_nAutoScrollDelay = 400;
    UINT m_nHoverDelay = 800;
    std::unique_ptr<CTKSHBDropTarget> m_pDropTarget;
    BOOL m_bDrawingDragImage = FALSE;
    HSHBGROUP m_nLastHandle = 0;
    CFont m_font;
    std::unique_ptr<CImageList> m_pDragImage;
    CPoint m_ptDragOffset;
    HSHBGROUP m_hHoverGroup = 0;
    HSHBGROUP m_hHotGroup = 0;
    CTKPartSkinSlot<CTKShortcutBarSkin, CTKShortcutBarSkinClassic> m_skin;
    PFNSHBCOMPAREGROUPS m_pfnCompare = nullptr;
    LPARAM m_lParamSort = 0;
};
