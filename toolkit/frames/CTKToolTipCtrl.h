#pragma once
// Classes in this file: CTKToolTipCtrl, a tip window the toolkit draws
// itself: text wrapped to a per-tool width, per-tool colours, and an
// extended text after a "\r" that a click on the tip opens and closes. It
// shows after the cursor rested over a tool (timer 1) and hides after the
// display time (timer 2 ticking).

#include "afxwin.h"

#include "CTKToolTipTool.h"

#include <memory>
#include <vector>

class CTKToolTipCtrl : public CWnd {
public:
    enum { kDelayTimer = 1, kDisplayTimer = 2 };

    CTKToolTipCtrl();
    ~CTKToolTipCtrl() override;

    // The tip window, hidden, for tools of pParent and its descendants.
    BOOL Create(CWnd* pParent);
    // A tool over rect (client coordinates of pOwner); lpszText
    // LPSTR_TEXTCALLBACK lets the owner's parent give the text.
    BOOL AddTool(CWnd* pOwner, UINT_PTR nID, const CRect& rect, LPCTSTR lpszText, int nMaxWidth = 0,
                 COLORREF crText = kTKTipSystemColor, COLORREF crBack = kTKTipSystemColor);
    void RemoveTool(CWnd* pOwner, UINT_PTR nID);
    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    // A mouse move over a tool makes it current and starts the delay.
    void RelayEvent(const MSG* pMsg);

    // The tool of pWnd (or a child holding the point) at point, client
    // coordinates of pWnd; fills *pInfo on a match.
    BOOL FindTool(CWnd* pWnd, CPoint point, TOOLINFO* pInfo) const;
    // The tool under the screen point, null when none.
    CTKToolTipTool* ToolFromPoint(CPoint ptScreen) const;
    // The tool's whole text (asking its owner for a callback tool).
    CString GetToolText(CTKToolTipTool* pTool);
    // What the tip shows of the tool: the short part with two spaces after
    // it, or two spaces and the extended part.
    CString GetDisplayText(CTKToolTipTool* pTool, BOOL bExtended, BOOL* pbHasExtended = nullptr);

    void ShowTip(CPoint ptScreen, BOOL bExtended);
    void HideTip();
    virtual CRect CalcTipRect(const CString& sText, int nMaxWidth);
    virtual CRect CalcTipPosition(CRect rect, CTKToolTipTool* pTool, CPoint point);
    // Where the triangle of a text with an extended part is drawn, in the
    // tip's client coordinates.
    CRect GetTriangleRect(CDC* pDC, const CRect& rectText) const;

    CTKToolTipTool* GetCurrentTool() const { return m_pCurrentTool; }
    BOOL IsExtendedShown() const { return m_bExtendedShown; }
    void SetCurrentTool(CTKToolTipTool* pTool) { m_pCurrentTool = pTool; }

// Settings
    CRect m_rectMargins{2, 2, 3, 3};  // left, top, right, bottom
    CSize m_sizeCursorOffset{0, 20};
    UINT m_nDrawFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING | DT_NOPREFIX;
    UINT m_nTickPeriod = 500;
    UINT m_nDisplayTime = 5000;
    UINT m_nInitialDelay = 500;
    BOOL m_bActive = TRUE;
    COLORREF m_crDefaultText = kTKTipSystemColor;
    COLORREF m_crDefaultBack = kTKTipSystemColor;

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static void FillToolInfo(const CTKToolTipTool& tool, TOOLINFO* pInfo);
    void SetTipFont(const LOGFONT& lf);
    BOOL IsCursorOverTool(CTKToolTipTool* pTool) const;
    COLORREF TextColor() const;
    COLORREF BackColor() const;
    static LOGFONT StatusFont();

    CWnd* m_pParent = nullptr;
    CFont m_font;
    BOOL m_bStatusFont = TRUE;
    CTKToolTipTool* m_pCurrentTool = nullptr;
    UINT m_nElapsed = 0;
    BOOL m_bHiddenSinceShown = FALSE;
    BOOL m_bHasExtended = FALSE;
    BOOL m_bExtendedShown = FALSE;
    HWND m_hWndFocusBefore = nullptr;
    std::vector<std::unique_ptr<CTKToolTipTool>> m_tools;
};
