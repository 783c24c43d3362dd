#pragma once
// Classes in this file: CTKSHBListCtrl, the list of one shortcut-bar group's
// items, in large-icon or small-icon view: an owner-drawn list-view that
// lays out, scrolls (by two buttons) and hit-tests its items itself, with a
// hot, a pressed and a selected item, in-place label editing, info tips and
// OLE drag and drop of items between lists. Inside a bar (which creates it
// hidden as its child with the group handle as control id and then tells
// it its group, kSHBMsgSetGroup) it takes colours, fonts, view and
// switches from the bar and its group; stand-alone it maps its own window
// styles onto the same switches.
// ShortcutBarExtraData: the owner's own data that travels with a dragged
// item.

#include "afxwin.h"
#include "COleDataSource.h"

#include "CTKSHBDropSource.h"
#include "CTKSHBDropTarget.h"
#include "CTKSHBListGeometry.h"
#include "ShortcutBarCodes.h"

#include <memory>

struct CTKDropParams;
class CTKSHBEdit;
class CTKShortcutBar;

struct ShortcutBarExtraData {
    DWORD dwSize = 0;
    LPCVOID pData = nullptr;
};

class CTKSHBListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CTKSHBListCtrl)
public:
    // The timers of the list.
    static constexpr UINT_PTR kScrollTimer = 1;
    static constexpr UINT_PTR kHotTrackTimer = 275;
    static constexpr UINT kHotTrackDelay = 200;
    // A press becomes a drag after the mouse moved this far (|dx| + |dy|).
    static constexpr int kDragDistance = 8;

    CTKSHBListCtrl();
    ~CTKSHBListCtrl() override;

// The bar and the switches
    CTKShortcutBar* GetBar() const { return m_pBar; }
    HSHBGROUP GetGroup() const { return m_hGroup; }
    // The bar's style word, or the switches of a stand-alone list's styles.
    DWORD GetSwitches() const;
    int GetView() const;
    COLORREF GetBkColor() const;
    COLORREF GetTextColor() const;
    CSize GetScrollButtonSize() const;

// Items
    CTKSHBEdit* EditLabel(int nItem);
    CTKSHBEdit* GetEditControl() const { return m_pEdit.get(); }
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    // Scrolls by (dx, dy) kept within the scroll range; FALSE when nothing
    // moved.
    BOOL ScrollBy(int dx, int dy);
    int GetHotItem() const { return m_nHotItem; }
    int GetPreviousHotItem() const { return m_nPrevHotItem; }
    int GetPressedItem() const { return m_nPressedItem; }
    int GetSelectedItem() const { return m_nSelectedItem; }
    int GetDropIndex() const { return m_nDropIndex; }
    const CTKSHBListGeometry& GetGeometry() const { return m_geometry; }
    CRect GetUpButtonRect() const { return m_rectUp; }
    CRect GetDownButtonRect() const { return m_rectDown; }
    BOOL IsScrolling() const { return m_bScrollingUp || m_bScrollingDown; }
    BOOL IsAutoScrolling() const { return m_bAutoScrolling; }
    // The placeholder line of drop position nIndex, client coordinates.
    CRect DropPlaceholderRect(int nIndex) const;

// Overridables
    virtual BOOL SetPressedItem(int nItem);
    virtual void DrawScrollButtons(CDC* pDC);
    virtual void DrawDropPlaceholder(CDC* pDC);
    virtual BOOL CreateEditControl();
    virtual void CalculateItemRects();
    virtual void CalculateScrollRects();
    virtual COleDropSource* GetDropSource();
    virtual COleDropTarget* GetDropTarget();
    virtual void StartDragItem(int nItem, COleDataSource* pDataSource);
    virtual DROPEFFECT OnDragEnter(CTKDropParams& params);
    virtual DROPEFFECT OnDragOver(CTKDropParams& params);
    virtual void OnDragLeave(CTKDropParams& params);
    virtual BOOL OnDrop(CTKDropParams& params);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    void PreSubclassWindow() override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnNeedToolText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The list-view messages the list answers from its own layout.
    afx_msg LRESULT OnInsertItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteAllItems(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnItemChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSortItems(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetItemRect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetItemPosition(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetViewRect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetOrigin(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTopIndex(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCountPerPage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFindItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnsureVisible(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScroll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRedrawItems(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEditLabel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetEditControl(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCreateDragImage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetHotItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetHotItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetBkColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetBkColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTextColor(WPARAM wParam, LPARAM lParam);
    // The bar's messages to its group's child window.
    afx_msg LRESULT OnSetGroup(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGroupChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStyleChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnContextMenuEntries(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStartDragItem(WPARAM wParam, LPARAM lParam);
    // The drop target's steps.
    afx_msg LRESULT OnDropDragEnter(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropDragOver(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropDragLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropDrop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropBeginDrag(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void Initialise();
    LRESULT Notify(UINT nCode, int nItem, LPARAM lParam = 0);
    void GetItemFont(LOGFONT& lf) const;
    CImageList* ViewImageList() const;
    void InvalidateItem(int nItem);
    void InvalidateScrollButtons();
    // Rectangles of item nItem in client coordinates.
    CRect ItemRectInClient(int nItem) const;
    CRect TextRectInClient(int nItem) const;
    CRect BoundsInClient(int nItem) const;
    int HitTestPoint(CPoint point, int& nWhere) const;
    void SetHotItem(int nItem);
    void UpdateHotItem(CPoint point);
    void Relayout();
    void FillListBackground(CDC* pDC, const CRect& rect);
    BOOL HasOwnBkColor() const;
    void DrawImageFrame(CDC* pDC, int nItem, const CRect& rectImage);
    void DrawItemText(CDC* pDC, int nItem, const CRect& rectText);
    void PaintItem(CDC* pDC, int nItem);

    void StartScrolling(BOOL bUp, BOOL bAuto);
    void StopScrolling();
    void ScrollOneItem(BOOL bUp);
    void OnScrollTimer();
    void OnHotTrackTimer();

    void PrepareItemDrag(int nItem);
    std::unique_ptr<COleDataSource> MakeItemData(int nItem);
    BOOL InsertDroppedItem(COleDataObject* pDataObject);
    int AddDroppedIcon(CImageList* pIcon, int nKind);
    void SetDropIndex(int nIndex);
    void UpdateDragScroll(CPoint point);
    void EndLabelEdit(BOOL bSave);

    CTKShortcutBar* m_pBar = nullptr;
    HSHBGROUP m_hGroup = 0;
    int m_nPressedItem = -1;
    int m_nHotItem = -1;
    int m_nPrevHotItem = -1;
    int m_nSelectedItem = -1;
    int m_nEditItem = -1;
    int m_nDragItem = -1;
    std::unique_ptr<CTKSHBEdit> m_pEdit;
    CTKSHBListGeometry m_geometry;
    CRect m_rectUp;
    CRect m_rectDown;
    CTKSHBDropSource m_dropSource;
    CTKSHBDropTarget m_dropTarget;
    COleDropTarget* m_pRegisteredTarget = nullptr;
    CImageList m_spareNormalImages;
    CImageList m_spareSmallImages;
    BOOL m_bMouseInside = FALSE;
    BOOL m_bScrollingUp = FALSE;
    BOOL m_bScrollingDown = FALSE;
    BOOL m_bAutoScrolling = FALSE;
    CPoint m_ptDragOffset;
    CPoint m_ptButtonDown;
    int m_nDragCandidate = -1;
    BOOL m_bDragSource = FALSE;
    BOOL m_bOleDragOver = FALSE;
    BOOL m_bDrawingDragImage = FALSE;
    BOOL m_bInsertingDrop = FALSE;
    int m_nDropIndex = -1;
    int m_nLastDropIndex = -1;  // where the last drop into this list went
    std::unique_ptr<CImageList> m_pDragImage;
};
