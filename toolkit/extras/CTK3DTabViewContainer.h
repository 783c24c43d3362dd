#pragma once
// Classes in this file: CTK3DTabViewContainer, a tab control that hosts one
// page window per tab (the tab's item data) and shows the active page in
// the display area, inside a frame of the border offset; with
// WS_EX_CLIENTEDGE the frame is sunken. Choosing a tab activates its page;
// the focus given to the container goes on to the active page. Destroying
// the container destroys its pages.

#include "CTKSkinnedTabCtrl.h"

class CTK3DTabViewContainer : public CTKSkinnedTabCtrl {
    DECLARE_DYNAMIC(CTK3DTabViewContainer)
public:
    explicit CTK3DTabViewContainer(int nBorderOffset = 2) : m_nBorderOffset(nBorderOffset) {}

// Pages
    // Adds a tab for the page window (a child of the container); the first
    // page becomes the active one. The index of the tab, or -1.
    int AddPage(CWnd* pPage, LPCTSTR lpszTitle);
    CWnd* GetPage(int nIndex) const;
    int GetActivePageIndex() const { return m_nActivePage; }
    // The active page's rectangle in client coordinates.
    const CRect& GetPageRect() const { return m_rectPage; }
    int GetBorderOffset() const { return m_nBorderOffset; }

// Overridables
    // Removes the tab; a deleted active page hands over to its neighbour.
    virtual void DeletePage(int nIndex, BOOL bDestroyWindow);
    // Shows the page of the tab and hides the one shown before; -1 shows none.
    virtual void SetActivePage(int nIndex);
    // Places the active page over the display area.
    virtual void RecalcPageLayout();

    // Paints the frame into a DC of the whole window, the client area left out.
    void DrawFrame(CDC* pDC);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    int m_nBorderOffset;
    int m_nActivePage = -1;
    BOOL m_bPaintingNonClient = FALSE;
    CRect m_rectPage;
};
