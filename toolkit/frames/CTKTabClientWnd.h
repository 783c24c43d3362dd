#pragma once
// Classes in this file: CTKTabClientWnd, the MDI client of a frame taken
// over so that a tab strip of its child windows (CTKTabWorkspace) sits
// above it. The frame's layout gives the client's rectangle to
// CalcWindowRect, which places the strip there and the client under it. A
// tab added, removed or renamed lays the frame out only when the client's
// place under the strip changes (the strip gained or lost a row), and a
// child's destruction lays it out once.

#include "afxwin.h"

#include "CTKTabWorkspace.h"

class CTKTabClientWnd : public CWnd {
public:
    CTKTabClientWnd();
    CTKTabClientWnd(const CTKTabClientWnd&) = delete;
    CTKTabClientWnd& operator=(const CTKTabClientWnd&) = delete;

    static const UINT kWorkspaceID = 1000;
    // An empty tab after a single one this much wider than the strip keeps
    // the strip from stretching that tab.
    static const int kSpacerMargin = 50;

    // dwTabStyle: styles of the tab strip (TCS_HOTTRACK, ...). FALSE when
    // already attached, without an MDI frame, when the MDI client already
    // has a window object, or when the strip cannot be made.
    BOOL Attach(CMDIFrameWnd* pFrameWnd, DWORD dwTabStyle);
    BOOL Detach();
    CMDIFrameWnd* GetFrameWnd() const { return m_pFrameWnd; }
    CTKTabWorkspace& GetWorkspace() { return m_wndWorkspace; }

    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;
    // Whether the client lies where the frame's layout would place it under
    // the strip as the strip now is (its tabs, its rows): then a change of
    // tabs needs no layout of the frame.
    BOOL IsPlacedUnderTheStrip();

    BOOL m_bLayoutNeeded = FALSE;
    int m_nSpacerTabs = 0;

protected:
    CRect PlaceHorizontalTabs(HDWP& hdwp, const CRect& rect);
    CRect HorizontalDisplayArea(const CRect& rect);
    CRect PlaceVerticalButtons(const CRect& rect);
    CRect ClientRectOf(CRect rectDisplay);
    BOOL IsStripShown() const;
    BOOL HasVerticalButtons() const;
    void ManageSpacerTab(int nAvailableWidth);
    void PostRescan();
    void HighlightActiveTab();
    void DropPaintsBehindMaximizedChild();
    CRect InsetByBorder(const CRect& rect) const;

    void PostNcDestroy() override;
    afx_msg LRESULT OnMDIActivation(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDICreate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDIDestroy(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDIRefreshMenu(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnNcPaint();

    DECLARE_MESSAGE_MAP()

private:
    CTKTabWorkspace m_wndWorkspace;
    CMDIFrameWnd* m_pFrameWnd = nullptr;
};
