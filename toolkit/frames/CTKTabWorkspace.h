#pragma once
// Classes in this file: CTKTabWorkspace, the tab strip above an MDI frame's
// windows: one tab per visible MDI child, with its title and small icon.
// A click activates the child, a double click maximises or restores it, an
// object dragged over a tab activates its child. A timer rescans the
// children every 500 ms; while none came, went or was shown or hidden, a
// rescan goes over the children its last walk found instead of walking
// them again, so the hidden frames of a large workspace cost it little.

#include "afxwin.h"

#include "CTKSkinnedTabCtrl.h"
#include "CTKTabWorkspaceDropTarget.h"

#include <vector>

class CTKTabClientWnd;

class CTKTabWorkspace : public CTKSkinnedTabCtrl {
    DECLARE_DYNAMIC(CTKTabWorkspace)
public:
    explicit CTKTabWorkspace(CTKTabClientWnd* pClientWnd);

    static const UINT kRescanTimer = 333;
    static const UINT kRescanPeriod = 500;
    // The WM_APP+160 query: a child may answer with the text of its tab.
    static const UINT kQueryTabText = WM_APP + 160;

    // Adds tabs of new children (bAddNew), drops those of hidden ones,
    // follows titles (and icons with bUpdateIcons) and selects the active
    // child's tab.
    void UpdateContents(BOOL bAddNew, BOOL bUpdateIcons);
    // Asks for a rescan once the messages now waiting are handled. One
    // rescan waiting serves every change before it (a workspace's open makes
    // a hidden frame per project).
    void PostRescan();
    // Whether the message is a rescan (the timer's tick or a posted one)
    // that has run and changed no tab: there is nothing new for the idle
    // update of the program's commands to follow.
    BOOL IsQuietRescan(const MSG& msg) const;
    // The text a child's tab shows: its answer to the tab-text query, else
    // its window text.
    virtual CString GetTextForTab(CWnd* pChild);
    int FindTab(HWND hWnd) const;
    HWND GetTabWnd(int nTab) const;
    void RemoveTab(int nTab, BOOL bRecalcLayout);
    // Activates the tab's child when its window still exists.
    void ActivateTab(int nTab);
    CTKTabWorkspaceDropTarget& GetDropTarget() { return m_dropTarget; }

    int m_nBorder = 1;
    BOOL m_bDragActivate = TRUE;
    BOOL m_bRescanPosted = FALSE;  // posted by PostRescan and not yet begun

protected:
    struct CTabRecord {
        CString m_sTitle;      // as the tab shows it
        CString m_sClassName;
        HWND m_hWnd;
    };
    // A child of the MDI client as the last walk over the children found it.
    struct CChildRecord {
        HWND m_hWnd;
        BOOL m_bVisible;
    };

    BOOL AddTab(HWND hWnd, int nTab, BOOL bVisibleOnly);
    BOOL UpdateTab(int nTab, BOOL bUpdateIcons);
    void InvalidateRowFrom(int nTab);
    void RemoveLostTabs();
    void ListChildren(HWND hClient, HWND hActive);
    BOOL IsChildListCurrent(HWND hClient, HWND hFirst) const;
    int GetIconIndex(HICON hIcon);
    static HICON FindIcon(HWND hWnd);
    static CString ClassNameOf(HWND hWnd);
    void RecalcFrameLayout();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

    std::vector<CTabRecord> m_arrTabs;
    std::vector<CChildRecord> m_arrChildren;  // in z-order, as last walked
    BOOL m_bLastRescanChanged = TRUE;
    std::vector<HICON> m_arrIcons;  // in the image list's order
    CImageList m_imageList;
    CTKTabWorkspaceDropTarget m_dropTarget;
    CTKTabClientWnd* m_pClientWnd;
};
