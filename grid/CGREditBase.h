#pragma once
// Classes in this file: CGREditBase, what the grid's in-cell edit windows
// share: the keys that end an edit, move it on to a neighbour or cancel it,
// the check of every typed character by the data source and the control,
// and the end of the edit when the window loses the focus.
//
// An edit always ends through the loss of focus: a key that ends it stores
// where editing goes on and gives the focus to the control.

#include "afxwin.h"
#include "COwnDCEdit.h"

class CGRCtrl;

class CGREditBase : public COwnDCEdit {
public:
    CGREditBase() = default;
    explicit CGREditBase(CGRCtrl* pCtrl);

    void SetCtrl(CGRCtrl* pCtrl);
    UINT GetLastKey() const;
    // Hides the window without ending the edit a second time and without
    // the window system's repaint of what it covered: answers that
    // rectangle, in the parent's coordinates (empty for a hidden box), for
    // the caller to draw.
    CRect HideWithoutRepaint();
    // Shows a message about the open edit: the box takes the focus without
    // ending the edit, and the edit has it back when the box closes.
    void TellKeepingTheEdit(const CString& sMessage);
    // Tells the refusal of an end the control was asked for (a command,
    // the close of the program), where the user is: at once, by the edit's
    // own loss of the keyboard, or once its window is back in front with
    // the keyboard in the edit; asked by a call of another program, only
    // once the user is back from elsewhere.
    void TellRefusalOfItsEnd();
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Offers a character to the data source's and the control's check; FALSE
    // when either refuses it. Either may change it.
    BOOL VerifyChar(UINT* pnChar);
    void ContinueAt(int nCol, int nRow);
    void Cancel();
    void FocusTheCellArea();
    void SelectAll();
    // The cell being edited (a heading cell is never current); the current
    // cell while the control edits none.
    void GetEditedCell(int& nCol, int& nRow) const;

    CGRCtrl* m_pCtrl = nullptr;
    int m_nNextCol = 0;
    int m_nNextRow = 0;
    int m_bCancel = 0;
    int m_bContinue = 0;
    UINT m_nLastKey = 0;

private:
    int m_bEnding = 0;
    // The box holds the keyboard: from its WM_SETFOCUS to its WM_KILLFOCUS.
    bool m_bHasKeyboard = false;
    // The keyboard is leaving the box: its end is under way.
    bool m_bLosingKeyboard = false;
    void TakeParentAsCtrl();
    LRESULT OnEditKeyDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditChar(WPARAM wParam, LPARAM lParam);
    void OnEditKillFocus(HWND hNewFocus);
    void ReturnAfterRefusal();
    HWND ChildFrameOfEdit() const;
    bool IsLeavingForAnotherChild() const;
    BOOL IsInsideCtrl(HWND hWnd) const;
};
