#include "CGREditBase.h"

#include "AfxHandleMap.h"
#include "AfxModalState.h"
#include "CGRCtrl.h"
#include "CGRDataSource.h"
#include "CGREditorKeys.h"

#include "CUserPresence.h"

namespace {
const UINT kCharTab = 9;
const UINT kCharEnter = 13;
const UINT kCharEscape = 27;
const UINT kCharDelete = 127;
const UINT kCharBackspace = 8;
const UINT kFirstPrintableChar = 32;
const long kWordWrapStyle = 2;
const UINT kReturnAfterRefusalMessage = WM_APP + 0x4E1;

bool IsKeyHeld(int nVirtualKey)
{
    return (::GetKeyState(nVirtualKey) & 0x8000) != 0;
}
}

CGREditBase::CGREditBase(CGRCtrl* pCtrl) : m_pCtrl(pCtrl)
{
}

void CGREditBase::SetCtrl(CGRCtrl* pCtrl)
{
    m_pCtrl = pCtrl;
}

UINT CGREditBase::GetLastKey() const
{
    return m_nLastKey;
}

// An edit made without a control works for the window it sits in.
void CGREditBase::TakeParentAsCtrl()
{
    if (!m_pCtrl)
        m_pCtrl = dynamic_cast<CGRCtrl*>(GetParent());
}

LRESULT CGREditBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    case WM_MOUSEACTIVATE:
        return MA_ACTIVATE;
    case WM_CREATE:
        m_bHasKeyboard = false;
        TakeParentAsCtrl();
        break;
    case WM_SETFOCUS: {
        m_bHasKeyboard = true;
        TakeParentAsCtrl();
        LRESULT lResult = COwnDCEdit::WindowProc(message, wParam, lParam);
        m_nLastKey = 0;
        m_bCancel = 0;
        m_bContinue = 0;
        SelectAll();
        return lResult;
    }
    case WM_KILLFOCUS: {
        m_bHasKeyboard = false;
        LRESULT lResult = COwnDCEdit::WindowProc(message, wParam, lParam);
        m_bLosingKeyboard = true;
        OnEditKillFocus(reinterpret_cast<HWND>(wParam));
        m_bLosingKeyboard = false;
        return lResult;
    }
    case kReturnAfterRefusalMessage:
        ReturnAfterRefusal();
        return 0;
    case WM_CHAR:
        return OnEditChar(wParam, lParam);
    case WM_KEYDOWN:
        return OnEditKeyDown(wParam, lParam);
    default:
        break;
    }
    return COwnDCEdit::WindowProc(message, wParam, lParam);
}

// The window system's hide would invalidate the rectangle in the parent
// and have it painted in a paint of its own; the grid draws those cells in
// the drawing of the cells the edit's end changes. A box with the keyboard
// gives it to its parent first, as a hide does; the box knows that from
// its own focus messages, without asking the window system (under Wine a
// call to its server).
CRect CGREditBase::HideWithoutRepaint()
{
    CRect covered;
    if (!IsWindowVisible())
        return covered;
    const int bWasEnding = m_bEnding;
    m_bEnding = 1;
    GetWindowRect(&covered);
    GetParent()->ScreenToClient(&covered);
    if (m_bHasKeyboard)
        GetParent()->SetFocus();
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bEnding = bWasEnding;
    return covered;
}

void CGREditBase::TellKeepingTheEdit(const CString& sMessage)
{
    const int bWasEnding = m_bEnding;
    m_bEnding = 1;
    AfxMessageBox(sMessage, MB_OK | MB_ICONEXCLAMATION);
    m_bEnding = bWasEnding;
    if (::GetFocus() != m_hWnd)
        SetFocus();
}

void CGREditBase::SelectAll()
{
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET);
}

void CGREditBase::GetEditedCell(int& nCol, int& nRow) const
{
    bool bEditing = m_pCtrl->IsEditing() != 0;
    nCol = bEditing ? m_pCtrl->GetEditCol() : m_pCtrl->GetCurrentCol();
    nRow = bEditing ? m_pCtrl->GetEditRow() : m_pCtrl->GetCurrentRow();
}

BOOL CGREditBase::VerifyChar(UINT* pnChar)
{
    if (!m_pCtrl)
        return TRUE;
    int nCol = 0, nRow = 0;
    GetEditedCell(nCol, nRow);
    if (!m_pCtrl->GetGridInfo()->m_pDefDataSource->OnEditVerify(nCol, nRow, this, pnChar))
        return FALSE;
    return m_pCtrl->OnEditVerify(nCol, nRow, this, pnChar) != 0;
}

// The editor's keys reach it before any accelerator around the grid.
BOOL CGREditBase::PreTranslateMessage(MSG* pMsg)
{
    if (CGREditorKeys::DispatchToEditor(m_hWnd, pMsg))
        return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

// Tab, Enter and Esc end the edit in WM_KEYDOWN and type nothing. The
// other control characters (Ctrl+A, C, V, X, Z) are the edit box's own
// commands: they type nothing, and what they leave in the box is checked
// when the edit ends.
LRESULT CGREditBase::OnEditChar(WPARAM wParam, LPARAM lParam)
{
    UINT nChar = static_cast<UINT>(wParam);
    m_nLastKey = nChar;
    if (nChar == kCharTab || nChar == kCharEnter || nChar == kCharEscape)
        return 0;
    const bool bCommand = nChar < kFirstPrintableChar && nChar != kCharBackspace;
    if (!bCommand && !VerifyChar(&nChar))
        return 0;
    return COwnDCEdit::WindowProc(WM_CHAR, nChar, lParam);
}

void CGREditBase::ContinueAt(int nCol, int nRow)
{
    m_nNextCol = nCol;
    m_nNextRow = nRow;
    m_bContinue = 1;
    FocusTheCellArea();
}

void CGREditBase::Cancel()
{
    m_bCancel = 1;
    m_bContinue = 0;
    FocusTheCellArea();
}

// The keyboard goes back to the cells, which ends the edit. It goes to the
// cell area straight: by way of the control's window, which hands it on to
// the cell area, it made two focus changes of one.
void CGREditBase::FocusTheCellArea()
{
    if (!m_pCtrl)
        return;
    CWnd* pCellArea = m_pCtrl->GetCellArea();
    if (pCellArea->GetSafeHwnd() != nullptr)
        pCellArea->SetFocus();
    else
        m_pCtrl->SetFocus();
}

LRESULT CGREditBase::OnEditKeyDown(WPARAM wParam, LPARAM lParam)
{
    UINT nKey = static_cast<UINT>(wParam);
    m_nLastKey = nKey;
    if (!m_pCtrl)
        return COwnDCEdit::WindowProc(WM_KEYDOWN, wParam, lParam);
    int nCol = 0, nRow = 0;
    GetEditedCell(nCol, nRow);
    DWORD dwSelection = static_cast<DWORD>(SendMessage(EM_GETSEL));
    int nSelStart = LOWORD(dwSelection), nSelEnd = HIWORD(dwSelection);
    int nLength = GetWindowTextLength();
    switch (nKey) {
    case VK_TAB:
        ContinueAt(IsKeyHeld(VK_SHIFT) ? nCol - 1 : nCol + 1, nRow);
        return 0;
    case VK_RETURN: {
        CGRCell cell;
        m_pCtrl->GetCellIndirect(nCol, nRow, &cell);
        if (IsKeyHeld(VK_CONTROL) && (cell.GetCellTypeEx() & kWordWrapStyle))
            return 0;
        ContinueAt(nCol, nRow + 1);
        return 0;
    }
    case VK_DOWN:
        ContinueAt(nCol, nRow + 1);
        return 0;
    case VK_UP:
        ContinueAt(nCol, nRow - 1);
        return 0;
    case VK_LEFT:
        if (nSelStart == nSelEnd && nSelStart == 0) {
            ContinueAt(nCol - 1, nRow);
            return 0;
        }
        break;
    case VK_RIGHT:
        if ((nSelStart == nSelEnd && nSelEnd == nLength) || (nSelStart == 0 && nSelEnd == nLength)) {
            ContinueAt(nCol + 1, nRow);
            return 0;
        }
        break;
    case VK_ESCAPE:
        Cancel();
        return 0;
    case 'A':
        // Ctrl+A selects the whole text, as in the system's newer edit boxes.
        if (IsKeyHeld(VK_CONTROL) && !IsKeyHeld(VK_MENU)) {
            SelectAll();
            return 0;
        }
        break;
    case VK_DELETE: {
        UINT nChar = kCharDelete;
        if (!VerifyChar(&nChar))
            return 0;
        break;
    }
    default:
        break;
    }
    return COwnDCEdit::WindowProc(WM_KEYDOWN, wParam, lParam);
}

BOOL CGREditBase::IsInsideCtrl(HWND hWnd) const
{
    return hWnd && ::IsWindow(hWnd)
           && (AfxIsSameWindow(hWnd, m_pCtrl->GetSafeHwnd())
               || AfxIsSameWindow(::GetParent(hWnd), m_pCtrl->GetSafeHwnd()));
}

// The MDI child window the edit is shown in; null outside such windows.
HWND CGREditBase::ChildFrameOfEdit() const
{
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        if (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_MDICHILD)
            return hWnd;
    }
    return nullptr;
}

// Whether the focus went over to another MDI child window of the program
// (Ctrl+F6, Ctrl+Tab, a click into another window or onto its tab): the
// MDI client has made that one active before the focus moves.
bool CGREditBase::IsLeavingForAnotherChild() const
{
    const HWND hChild = ChildFrameOfEdit();
    return hChild != nullptr
           && !AfxIsSameWindow(reinterpret_cast<HWND>(::SendMessage(::GetParent(hChild), WM_MDIGETACTIVE, 0, 0)),
                               hChild);
}

// The edit ends here. With the end-edit-on-focus-loss option a focus going
// outside the grid discards the text. A refused end keeps editing at the
// edited cell, where the user is looking, with one box: in the edit's own
// window at once; after a switch to another window, once that switch is
// through, in the edit's window brought back to the front (the keyboard
// would otherwise stay in the edit of a window behind). A focus that left
// the program, or that a box or dialog coming up takes (the program's modal
// state), keeps the edit open without a word: the edit would take the
// keyboard back from under the dialog, and a second box would follow the
// dialog's. The user meets the refusal when he ends the edit himself.
void CGREditBase::OnEditKillFocus(HWND hNewFocus)
{
    if (!m_pCtrl || !m_pCtrl->IsEditing() || m_bEnding)
        return;
    if (m_pCtrl->GetGridInfo()->m_nEndEditOnFocusLoss && !IsInsideCtrl(hNewFocus))
        m_bCancel = 1;
    int nEditCol = m_pCtrl->GetEditCol(), nEditRow = m_pCtrl->GetEditRow();
    const int nRefusalsBefore = m_pCtrl->GetEditRefusalCount();
    bool bToCtrl = hNewFocus == m_pCtrl->GetSafeHwnd();
    if (!bToCtrl)
        m_pCtrl->OnKillFocus(kSectionCellArea, CWnd::FromHandle(hNewFocus));
    else
        m_pCtrl->GetCellArea()->SetFocus();
    // The control's own end of the edit, as the focus left, may have
    // refused the text already: it is not tried (nor refused) again.
    int nFinished = 0;
    if (m_pCtrl->GetEditRefusalCount() == nRefusalsBefore) {
        CString sText;
        GetWindowText(sText);
        m_bEnding = 1;
        nFinished = m_pCtrl->FinishEdit(sText, m_bCancel, m_bContinue, m_nNextCol, m_nNextRow, m_nLastKey);
        m_bEnding = 0;
    }
    if (nFinished)
        return;
    m_pCtrl->GotoCell(nEditCol, nEditRow);
    ::ReleaseCapture();
    if (hNewFocus == nullptr || ::GetWindowThreadProcessId(hNewFocus, nullptr) != ::GetCurrentThreadId()
        || CModalState::IsEntered())
        m_pCtrl->TakeEditRefusal();
    else if (IsLeavingForAnotherChild())
        PostMessage(kReturnAfterRefusalMessage);
    else
        ReturnAfterRefusal();
}

// A refusal of an end asked from outside the edit (a command, the close of
// the program, the end of the session) is told where the user then is: at
// once while the edit holds the keyboard; by the edit's own end while the
// keyboard is leaving it; and for a text kept while the user was in
// another program, once the user is back in the edit.
// A call of another program (a measurement pushed) is no request of the
// user's and is answered without a word: the user typing in the edit ends
// his text himself; one who is elsewhere is told once he is back in the
// program, however often the other program tried meanwhile.
void CGREditBase::TellRefusalOfItsEnd()
{
    if (m_bLosingKeyboard)
        return;
    if (CUserPresence::IsAnsweringACallFromOutside()) {
        if (m_bHasKeyboard)
            m_pCtrl->TakeEditRefusal();
        else
            CUserPresence::PostWhenUserIsHere(m_hWnd, kReturnAfterRefusalMessage);
        return;
    }
    if (m_bHasKeyboard)
        m_pCtrl->TellEditRefusal();
    else
        ReturnAfterRefusal();
}

// The program and the edit's window come to the front again if another
// took their place, the edit takes the keyboard back, and the refusal is
// told. While a box, dialog or wait is up that waits for its end: the
// keyboard stays where the user is.
void CGREditBase::ReturnAfterRefusal()
{
    if (!m_pCtrl || !m_pCtrl->IsEditing() || !IsWindowVisible())
        return;
    if (CModalState::IsEntered()) {
        CModalState::PostWhenLeft(m_hWnd, kReturnAfterRefusalMessage);
        return;
    }
    const HWND hProgramWindow = ::GetAncestor(m_hWnd, GA_ROOT);
    if (::GetForegroundWindow() != hProgramWindow)
        ::SetForegroundWindow(hProgramWindow);
    if (IsLeavingForAnotherChild()) {
        const HWND hChild = ChildFrameOfEdit();
        ::SendMessage(::GetParent(hChild), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
    }
    SetFocus();
    m_pCtrl->TellEditRefusal();
}
