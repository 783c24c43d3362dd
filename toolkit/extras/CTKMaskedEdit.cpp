#include "CTKMaskedEdit.h"

#include "CTKMaskParser.h"

IMPLEMENT_DYNCREATE(CTKMaskedEdit, CEdit)

BEGIN_MESSAGE_MAP(CTKMaskedEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_CUT, OnCut)
    ON_MESSAGE(WM_CLEAR, OnClear)
    ON_MESSAGE(WM_PASTE, OnPaste)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {

// The masked edit that is taking the focus back after a failed check.
// Another masked edit losing the focus to it meanwhile does not check: two
// edits failing their checks on one focus change would otherwise take the
// focus from each other for ever.
CTKMaskedEdit* s_pMaskedEditRecovering = nullptr;

bool IsShiftDown()
{
    return ::GetKeyState(VK_SHIFT) < 0;
}

}  // namespace

// --- attributes -----------------------------------------------------------------

BOOL CTKMaskedEdit::SetMask(LPCTSTR lpszMask)
{
    CTKMaskParser parser;
    if (!parser.Parse(lpszMask))
        return FALSE;
    m_text.SetMask(parser.GetPositions());
    if (m_hWnd != nullptr && m_text.HasMask())
        WriteDisplay();
    return TRUE;
}

void CTKMaskedEdit::SetPromptChar(char chPrompt)
{
    m_text.SetPromptChar(chPrompt);
    if (m_hWnd != nullptr && m_text.HasMask())
        WriteDisplay();
}

CString CTKMaskedEdit::GetInputData() const
{
    if (m_text.HasMask())
        return m_text.GetInputData();
    CString sText;
    GetWindowText(sText);
    return sText;
}

BOOL CTKMaskedEdit::SetInputData(LPCTSTR lpszText, int nStart, BOOL bKeepPrompts)
{
    if (!m_text.HasMask()) {
        SetWindowText(lpszText);
        return TRUE;
    }
    const BOOL bNothingSkipped = m_text.SetInputData(lpszText, nStart, bKeepPrompts);
    Update(0);
    return bNothingSkipped;
}

BOOL CTKMaskedEdit::IsInputEmpty() const
{
    return m_text.HasMask() ? m_text.IsInputEmpty() : GetWindowTextLength() == 0;
}

void CTKMaskedEdit::OnInputError()
{
    ::MessageBeep(MB_OK);
}

BOOL CTKMaskedEdit::IsInputValid()
{
    return TRUE;
}

// --- display and caret --------------------------------------------------------------

// A mask set before the window existed shows as soon as it does, whether
// the control creates its window or takes over one of a dialog.
int CTKMaskedEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_text.HasMask())
        WriteDisplay();
    return 0;
}

void CTKMaskedEdit::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    if (m_text.HasMask())
        WriteDisplay();
}

BOOL CTKMaskedEdit::IsMasked() const
{
    return m_text.HasMask() && (GetStyle() & ES_READONLY) == 0;
}

int CTKMaskedEdit::GetSelStart() const
{
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    return nStart;
}

void CTKMaskedEdit::WriteDisplay()
{
    ++m_nOwnUpdates;
    SetWindowText(m_text.GetDisplayText());
    --m_nOwnUpdates;
}

void CTKMaskedEdit::Update(int nCaret)
{
    WriteDisplay();
    SetModify(TRUE);
    if (nCaret >= 0)
        CaretForward(nCaret);
}

// Auto-tab moves the focus only from the control that has it: an update
// made while another window has the focus must not take it away.
void CTKMaskedEdit::CaretForward(int nPos)
{
    const int nNext = m_text.NextInputPosition(nPos);
    if (m_bAutoTab && nNext == m_text.GetLength() && ::GetFocus() == m_hWnd) {
        CWnd* pParent = GetParent();
        CWnd* pNextItem = pParent != nullptr ? pParent->GetNextDlgTabItem(this) : nullptr;
        if (pNextItem != nullptr && pNextItem->m_hWnd != m_hWnd) {
            pNextItem->SetFocus();
            return;
        }
    }
    PlaceCaretForward(nPos);
}

void CTKMaskedEdit::PlaceCaretForward(int nPos)
{
    const int nNext = m_text.NextInputPosition(nPos);
    SetSel(nNext, nNext);
    SendMessage(EM_SCROLLCARET);
}

void CTKMaskedEdit::CaretBackward(int nPos)
{
    const int nPrev = m_text.PrevInputPosition(nPos);
    SetSel(nPrev, nPrev);
    SendMessage(EM_SCROLLCARET);
}

// --- keys and characters ---------------------------------------------------------------

void CTKMaskedEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsMasked()) {
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    switch (nChar) {
    case VK_DELETE:
        DeleteForward();
        return;
    case VK_INSERT:
        m_bInsertMode = !m_bInsertMode;
        return;
    case VK_HOME:
    case VK_RIGHT:
    case VK_DOWN:
        Default();
        if (!IsShiftDown())
            CaretForward(GetSelStart());
        return;
    case VK_LEFT:
    case VK_UP:
        Default();
        if (!IsShiftDown())
            CaretBackward(GetSelStart());
        return;
    default:
        Default();
        return;
    }
}

// A range of literals alone moves on until it covers an input position.
void CTKMaskedEdit::DeleteForward()
{
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    const int nLength = m_text.GetLength();
    if (nStart >= nLength)
        return;
    if (nStart == nEnd)
        ++nEnd;
    while (m_text.DeleteRange(nStart, nEnd) == 0) {
        if (nEnd >= nLength)
            return;
        ++nStart;
        ++nEnd;
    }
    Update(nStart);
}

// A range of literals alone moves back until it covers an input position;
// nothing deleted, nothing changes (and the control stays unmodified).
void CTKMaskedEdit::DeleteBackward()
{
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    if (nStart == nEnd)
        --nStart;
    while (nStart >= 0 && m_text.DeleteRange(nStart, nEnd) == 0) {
        --nStart;
        --nEnd;
    }
    if (nStart >= 0)
        Update(nStart);
}

void CTKMaskedEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsMasked()) {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    const auto c = static_cast<unsigned char>(nChar);
    if (c == VK_BACK)
        DeleteBackward();
    else if (c < ' ' || c == 0x7F)
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    else
        TypeCharacter(static_cast<char>(c));
}

// A selection is replaced by the character. When the character is refused
// after the selection went, the display still shows the deletion, so that
// window and input never disagree.
void CTKMaskedEdit::TypeCharacter(char c)
{
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    int nPlaced = -1;
    BOOL bDeleted = FALSE;
    if (nStart == nEnd) {
        if (m_text.IsInputPosition(nStart))
            nPlaced = m_bInsertMode ? m_text.InsertAt(nStart, c) : m_text.SetAt(nStart, c);
    } else if (m_text.DeleteRange(nStart, nEnd) > 0) {
        bDeleted = TRUE;
        nPlaced = m_text.InsertAt(nStart, c);
    }
    if (nPlaced >= 0) {
        Update(nPlaced + 1);
        return;
    }
    OnInputError();
    if (bDeleted)
        Update(nStart);
    else
        CaretForward(nStart);
}

// --- clipboard and text ---------------------------------------------------------------

LRESULT CTKMaskedEdit::OnCut(WPARAM, LPARAM)
{
    return DeleteSelectionAfterEdit();
}

LRESULT CTKMaskedEdit::OnClear(WPARAM, LPARAM)
{
    return DeleteSelectionAfterEdit();
}

// The edit removes the selection, literals included; the input loses only
// its own characters and the literals are written back.
LRESULT CTKMaskedEdit::DeleteSelectionAfterEdit()
{
    if (!IsMasked())
        return Default();
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    const LRESULT lResult = Default();
    m_text.DeleteRange(nStart, nEnd);
    Update(nStart);
    return lResult;
}

// The pasted text lands in the edit's own text; the whole of it, prompts
// left out, fills the input positions again.
LRESULT CTKMaskedEdit::OnPaste(WPARAM, LPARAM)
{
    if (!IsMasked())
        return Default();
    const int nStart = GetSelStart();
    const LRESULT lResult = Default();
    CString sText;
    GetWindowText(sText);
    m_text.SetInputData(sText, 0, FALSE);
    Update(m_text.NextEmptyPosition(nStart));
    return lResult;
}

LRESULT CTKMaskedEdit::OnSetText(WPARAM, LPARAM lParam)
{
    if (m_nOwnUpdates > 0 || !IsMasked())
        return Default();
    const CString sInput = m_text.WithoutLiterals(reinterpret_cast<LPCTSTR>(lParam));
    if (sInput != m_text.GetInputData())
        SetInputData(sInput, 0, TRUE);
    return TRUE;
}

// --- focus and mouse ---------------------------------------------------------------------

void CTKMaskedEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    if (!IsMasked())
        return;
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    if (nStart == 0 && (nEnd == 0 || nEnd == GetWindowTextLength()))
        CaretForward(0);
}

// The parent sees the record first: it may accept the input without the
// check, refuse it, or leave the check to decide.
void CTKMaskedEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    if (!IsMasked() || s_pMaskedEditRecovering != nullptr)
        return;
    NMTKMASKVALIDATE record = {};
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    record.hdr.code = kNotifyValidate;
    record.bValid = TRUE;
    record.bUseValidation = TRUE;
    record.nCaretPos = 0;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
    if (!::IsWindow(m_hWnd) || (record.bValid && (!record.bUseValidation || IsInputValid())))
        return;
    TakeFocusBack(record.nCaretPos);
}

// One recovery at a time: the window losing the focus to this one does not
// check meanwhile, and the caret is placed without auto-tab, which would
// hand the focus on again.
void CTKMaskedEdit::TakeFocusBack(int nCaret)
{
    s_pMaskedEditRecovering = this;
    SetFocus();
    OnInputError();
    PlaceCaretForward(nCaret);
    s_pMaskedEditRecovering = nullptr;
}

// Without the focus and with nothing typed, a click only takes the focus and
// puts the caret on the first input position.
void CTKMaskedEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsMasked() && ::GetFocus() != m_hWnd && m_text.IsInputEmpty()) {
        SetFocus();
        PlaceCaretForward(0);
        return;
    }
    CEdit::OnLButtonDown(nFlags, point);
}
