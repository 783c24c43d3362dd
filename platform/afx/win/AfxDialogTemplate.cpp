#include "AfxDialogTemplate.h"

#include "CDialog.h"
#include "CWinApp.h"

LPCDLGTEMPLATE AfxLoadDialogTemplate(LPCTSTR lpszTemplateName)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
    if (hResource == nullptr)
        return nullptr;
    HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    return hTemplate ? static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)) : nullptr;
}

namespace {

// A popup dialog that neither its template nor its OnInitDialog placed
// opens centred over its owner, not where the template's origin put it.
bool IsUnplacedPopup(const CWnd& dialog, const CRect& rectBeforeInit)
{
    if ((dialog.GetStyle() & (WS_CHILD | DS_CENTER | DS_ABSALIGN)) != 0)
        return false;
    CRect rect;
    dialog.GetWindowRect(&rect);
    return rect == rectBeforeInit;
}

}  // namespace

// A window that is no CDialog (a dialog bar) takes the system's focus choice.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM, LPARAM)
{
    if (nMsg != WM_INITDIALOG)
        return FALSE;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
        return TRUE;
    CRect rectBeforeInit;
    pWnd->GetWindowRect(&rectBeforeInit);
    const BOOL bSystemFocus = static_cast<CDialog*>(pWnd)->OnInitDialog();
    if (IsUnplacedPopup(*pWnd, rectBeforeInit))
        pWnd->CenterWindow();
    return bSystemFocus;
}

HWND AfxModalOwner(CWnd* pParentWnd)
{
    CWnd* pOwner = pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd();
    HWND hWndOwner = pOwner->GetSafeHwnd();
    return hWndOwner != nullptr ? ::GetAncestor(hWndOwner, GA_ROOT) : nullptr;
}
