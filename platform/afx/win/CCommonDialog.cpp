/*
 * Runs the system's dialogs within the program's modal state, or lets a test hook answer for them.
 */
#include "CCommonDialog.h"

#include "AfxModalState.h"
#include "CCentredDialogScope.h"
#include "CReachableWindowsDisabled.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

namespace {

AfxCommonDialogHook& CommonDialogHook()
{
    // Built at first use, so that a hook can be set even during static initialization.
    static AfxCommonDialogHook hook;
    return hook;
}

}  // namespace

void AfxSetCommonDialogHook(AfxCommonDialogHook hook)
{
    CommonDialogHook() = std::move(hook);
}

INT_PTR CCommonDialog::RunSystemDialog(const std::function<BOOL()>& showSystemDialog)
{
    if (!CModalState::LetsADialogOpen())
        return IDCANCEL;
    const CModalState modal(CModalState::kDialog, this);
    if (CommonDialogHook()) {
        const CReachableWindowsDisabled everyWindow(nullptr);
        return CommonDialogHook()(*this);
    }
    // These locals end in reverse order after the dialog returns, so the modal state outlasts
    // both.
    const CReachableWindowsDisabled allButTheOwner(ModalOwner());
    CCentredDialogScope centred(ModalOwner());
    return showSystemDialog() ? IDOK : IDCANCEL;
}

void CCommonDialog::OnOK()
{
    Default();
}

void CCommonDialog::OnCancel()
{
    Default();
}
