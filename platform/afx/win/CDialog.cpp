#include "CDialog.h"

#include "AfxDialogTemplate.h"
#include "AfxModalState.h"
#include "CReachableWindowsDisabled.h"
#include "CWinApp.h"

#include <cassert>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd)
{
}

// --- modal ---------------------------------------------------------------

HWND CDialog::ModalOwner() const
{
    return AfxModalOwner(m_pParentWnd);
}

// The dialog runs in a message loop of its own, as the application's frames
// do in the application's: a key that presses a button runs the button's
// handler from this loop, so a dialog the handler opens runs its own loop
// just the same, whether the user pressed a key or clicked. The owner is
// disabled while the dialog is up and enabled before the dialog goes, so
// that the activation returns to it; every other window the user could
// reach (a floating bar's frame) is disabled for as long.
// A dialog that would open beneath a box or a wait counts as cancelled.
INT_PTR CDialog::DoModal()
{
    assert(m_hWnd == nullptr);
    if (!CModalState::LetsADialogOpen())
        return IDCANCEL;
    LPCDLGTEMPLATE lpDialogTemplate = AfxLoadDialogTemplate(m_lpszTemplateName);
    if (lpDialogTemplate == nullptr)
        return -1;
    // Entered before the owner loses the keyboard: what its focus's loss
    // starts (an edit that ends) runs knowing that a dialog is coming.
    const CModalState modal(CModalState::kDialog, this);
    const HWND hWndOwner = ModalOwner();
    const CReachableWindowsDisabled allButTheOwner(hWndOwner);
    const BOOL bDisableOwner = hWndOwner != nullptr && ::IsWindowEnabled(hWndOwner);
    if (bDisableOwner)
        ::EnableWindow(hWndOwner, FALSE);
    m_nModalResult = -1;
    m_bContinueModal = TRUE;
    if (CreateDlgIndirect(lpDialogTemplate, CWnd::FromHandle(hWndOwner), AfxGetResourceHandle()))
        RunModalLoop();
    m_bContinueModal = FALSE;
    if (bDisableOwner)
        ::EnableWindow(hWndOwner, TRUE);
    DestroyWindow();
    return m_nModalResult;
}

// The dialog shows once the messages of its creation are handled (unless
// its template showed it already). The loop ends when EndDialog ran or the
// window went; a WM_QUIT is left for the application's loop.
void CDialog::RunModalLoop()
{
    BOOL bShown = FALSE;
    MSG msg;
    while (m_bContinueModal && ::IsWindow(m_hWnd)) {
        if (!bShown && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            bShown = TRUE;
            if (!IsWindowVisible())
                ShowWindow(SW_SHOWNORMAL);
            continue;
        }
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!PreTranslateModalMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
}

// The window of the message and its parents up to its top-level window see
// it first (tool tips, keys of controls, the dialog's Tab, Enter and
// Escape), then the dialog's keys as the system's dialog loop gives them.
BOOL CDialog::PreTranslateModalMessage(MSG* pMsg)
{
    if (pMsg->hwnd != nullptr && CWnd::WalkPreTranslateTree(::GetAncestor(pMsg->hwnd, GA_ROOT), pMsg))
        return TRUE;
    return ::IsWindow(m_hWnd) && ::IsDialogMessage(m_hWnd, pMsg);
}

// The system hides the dialog, enables its owner and wakes the loop.
void CDialog::EndDialog(int nResult)
{
    assert(::IsWindow(m_hWnd));
    m_nModalResult = nResult;
    m_bContinueModal = FALSE;
    ::EndDialog(m_hWnd, nResult);
}

// --- modeless ------------------------------------------------------------

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    m_pParentWnd = pParentWnd;
    return CreateDlg(lpszTemplateName, pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd());
}

// --- operations ----------------------------------------------------------

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), TRUE);
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, FALSE);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, FALSE);
}

void CDialog::SetDefID(UINT nID)
{
    SendMessage(DM_SETDEFID, nID);
}

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}

// --- overridables --------------------------------------------------------

// The members go into the controls; TRUE lets the system focus the first
// control.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

// Keys of a modeless dialog (Tab, Enter, Esc) work as in a modal one.
BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    return pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
           ::IsDialogMessage(m_hWnd, pMsg);
}

// A value that fails its check keeps the dialog open.
void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
