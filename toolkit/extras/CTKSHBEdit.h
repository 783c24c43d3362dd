#pragma once
// Classes in this file: CTKSHBEdit, the in-place editor of shortcut-bar
// group headers and item labels. An edit starts over a rectangle of the
// parent with the parameters' text, font, style and colours, may grow with
// its text, and ends on Return (kept), Escape (discarded), the loss of the
// focus or a click outside (kept). While it edits it holds the mouse and
// passes what happens outside on to the window under the cursor. When an
// edit ends it tells its parent by notification kSHBNotifyEditEnded
// (ShortcutBarNotify, lParam the save flag).

#include "afxwin.h"

#include "EditParameters.h"

class CTKSHBEdit : public CEdit {
    DECLARE_DYNAMIC(CTKSHBEdit)
public:
    CTKSHBEdit() = default;

    // FALSE, and nothing started, when the parameters do not hold together
    // (CheckParameters).
    BOOL StartEdit(const EditParameters& params);
    void FinishEdit(BOOL bSave);
    BOOL IsEditing() const { return m_bEditing; }
    // The parameters of the last edit started.
    const EditParameters& GetParameters() const { return m_params; }

    // Whether params can start an edit of an editor that now shows
    // sCurrentText over rectCurrent (parent coordinates).
    static BOOL CheckParameters(const EditParameters& params, const CString& sCurrentText, const CRect& rectCurrent);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnTextChanged();
    DECLARE_MESSAGE_MAP()

private:
    CRect CurrentRect() const;
    BOOL Recreate(DWORD dwStyle, const CRect& rect);
    void GrowToText();
    // A mouse message at a point outside the editor, for the window there.
    void ForwardMouseMessage(UINT message, WPARAM wParam, CPoint pointClient);

    EditParameters m_params;
    CString m_sText;  // the parameters' text, owned
    CFont m_font;
    CBrush m_brush;
    BOOL m_bEditing = FALSE;
};
