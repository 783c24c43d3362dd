#pragma once
// Classes in this file: CTKMaskedEdit, an edit whose text follows a mask of
// literal characters and input positions (CTKMaskParser gives the syntax):
// typing, deleting, cutting, pasting and setting the text move only the
// input characters, the literals stay in place. Read-only or without a mask
// it is a plain edit. On losing the focus it asks its parent (WM_NOTIFY,
// kNotifyValidate) and its own check whether the input may stay.

#include "afxwin.h"

#include "CTKMaskedText.h"

// The record of kNotifyValidate; the parent may clear either flag and
// choose where the caret goes when the control takes the focus back.
struct NMTKMASKVALIDATE {
    NMHDR hdr;
    BOOL bValid;
    BOOL bUseValidation;
    int nCaretPos;
};

class CTKMaskedEdit : public CEdit {
    DECLARE_DYNCREATE(CTKMaskedEdit)
public:
    static const UINT kNotifyValidate = 0x808C;

    CTKMaskedEdit() = default;

// Attributes
    // FALSE for a malformed mask, which keeps the mask in effect; an empty
    // mask makes the control a plain edit.
    BOOL SetMask(LPCTSTR lpszMask);
    void SetPromptChar(char chPrompt);
    char GetPromptChar() const { return m_text.GetPromptChar(); }
    void SetAutoTab(BOOL bAutoTab) { m_bAutoTab = bAutoTab; }
    BOOL GetAutoTab() const { return m_bAutoTab; }
    void SetInsertMode(BOOL bInsert) { m_bInsertMode = bInsert; }
    BOOL GetInsertMode() const { return m_bInsertMode; }

    CString GetInputData() const;
    // Without a mask the control shows the text, as a plain edit would.
    BOOL SetInputData(LPCTSTR lpszText, int nStart = 0, BOOL bKeepPrompts = FALSE);
    BOOL IsInputEmpty() const;
    BOOL IsInputPosition(int nPos) const { return m_text.IsInputPosition(nPos); }

// Operations on the input; the display follows with Update
    int DeleteRange(int nStart, int nEnd) { return m_text.DeleteRange(nStart, nEnd); }
    int InsertAt(int nPos, char c) { return m_text.InsertAt(nPos, c); }
    int SetAt(int nPos, char c) { return m_text.SetAt(nPos, c); }
    // Shows the input and marks the control modified; a caret position of 0
    // or more moves the caret forward to it.
    void Update(int nCaret);

// Overridables
    // A typed character refused, or the input found invalid: a beep.
    virtual void OnInputError();
    virtual BOOL IsInputValid();

protected:
    void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnCut(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClear(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsMasked() const;
    int GetSelStart() const;
    void WriteDisplay();
    // Forward: to the next input position, or with auto-tab past the last
    // one to the parent's next tab item; backward: to the previous one.
    void CaretForward(int nPos);
    void PlaceCaretForward(int nPos);
    void CaretBackward(int nPos);
    void DeleteForward();
    void DeleteBackward();
    void TypeCharacter(char c);
    LRESULT DeleteSelectionAfterEdit();
    void TakeFocusBack(int nCaret);

    CTKMaskedText m_text;
    BOOL m_bInsertMode = TRUE;
    BOOL m_bAutoTab = FALSE;
    int m_nOwnUpdates = 0;
};
