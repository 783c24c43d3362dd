/*
 * Runs a link's action and turns a failure into a message for the user. Execute picks the path by
 * action code: a window message goes through SendUserMessage, a shell verb through RunShellVerb,
 * and either leaves its failure code in m_nError. Execute then restores the remembered fields and,
 * if asked, calls ShowError, which gets its string from ErrorText. The class's own errors are
 * negative and the shell's run from 0 to 32, so one field can hold both.
 */
#include "CTKHyperLinkAction.h"

#include "AfxShell.h"

namespace {

UINT ActionNameID(int nAction)
{
    // Indexed by the Action values, so the order must follow the enum; RunShellVerb also passes
    // these strings to the shell as verbs.
    static const UINT ids[] = {IDS_TK_LINK_ACTION_NONE, IDS_TK_LINK_ACTION_USER, IDS_TK_LINK_ACTION_OPEN,
                               IDS_TK_LINK_ACTION_PRINT, IDS_TK_LINK_ACTION_EXPLORE, IDS_TK_LINK_ACTION_MAIL};
    return nAction >= 0 && nAction < 6 ? ids[nAction] : IDS_TK_LINK_ACTION_NONE;
}

CString HyperLinkActionLoadText(UINT nID)
{
    CString sText;
    sText.LoadString(nID);
    return sText;
}

// The message of a shell error code, or 0 for a code without one of its own.
UINT ShellErrorID(int nError)
{
    static const struct {
        int nError;
        UINT nID;
    } messages[] = {
        {0, IDS_TK_LINK_OUT_OF_MEMORY},
        {ERROR_FILE_NOT_FOUND, IDS_TK_LINK_FILE_NOT_FOUND},
        {ERROR_PATH_NOT_FOUND, IDS_TK_LINK_PATH_NOT_FOUND},
        {SE_ERR_ACCESSDENIED, IDS_TK_LINK_ACCESS_DENIED},
        {SE_ERR_OOM, IDS_TK_LINK_NOT_ENOUGH_MEMORY},
        {ERROR_BAD_FORMAT, IDS_TK_LINK_BAD_FORMAT},
        {SE_ERR_SHARE, IDS_TK_LINK_SHARING_VIOLATION},
        {SE_ERR_ASSOCINCOMPLETE, IDS_TK_LINK_ASSOCIATION_INCOMPLETE},
        {SE_ERR_DDETIMEOUT, IDS_TK_LINK_DDE_TIMEOUT},
        {SE_ERR_DDEFAIL, IDS_TK_LINK_DDE_FAILED},
        {SE_ERR_DDEBUSY, IDS_TK_LINK_DDE_BUSY},
        {SE_ERR_NOASSOC, IDS_TK_LINK_NO_ASSOCIATION},
        {SE_ERR_DLLNOTFOUND, IDS_TK_LINK_DLL_NOT_FOUND},
    };
    for (const auto& message : messages)
        if (message.nError == nError)
            return message.nID;
    // A code outside the table, such as 1, ends here.
    return IDS_TK_LINK_UNKNOWN_ERROR;
}

}  // namespace

BOOL CTKHyperLinkAction::Execute(BOOL bReportFailures)
{
    // Kept because SendUserMessage hands the receiver a pointer to this very object.
    const CTKHyperLinkAction remembered = *this;
    m_hInstance = nullptr;
    m_nError = noError;
    BOOL bSuccess = TRUE;
    switch (m_nAction) {
    case none:
        break;
    case userMessage:
        bSuccess = SendUserMessage();
        break;
    case open:
    case print:
    case explore:
    case mail:
        bSuccess = RunShellVerb();
        break;
    default:
        m_nError = unknownAction;
        bSuccess = FALSE;
        break;
    }
    // A receiver of the user message may have changed the fields.
    const int nError = bSuccess ? static_cast<int>(noError) : m_nError;
    const HINSTANCE hInstance = m_hInstance;
    *this = remembered;
    // Set after the restore, which would overwrite it, and before ShowError, which reads it along
    // with the restored m_nAction.
    m_nError = nError;
    m_hInstance = hInstance;
    if (!bSuccess && bReportFailures)
        ShowError();
    return bSuccess;
}

BOOL CTKHyperLinkAction::SendUserMessage()
{
    LPARAM lParam = reinterpret_cast<LPARAM>(this);
    LRESULT lResult = m_hWndMessage == HWND_BROADCAST ? ::PostMessage(m_hWndMessage, m_nMessageID, 0, lParam)
                                                      : ::SendMessage(m_hWndMessage, m_nMessageID, 0, lParam);
    // A sent message counts as done only if the receiver answers nonzero; for a broadcast, nonzero
    // just means that posting worked.
    if (lResult == 0)
        m_nError = actionFailed;
    return lResult != 0;
}

// The verb is the action's name; an e-mail opens the target as a "mailto:"
// address for this call only.
BOOL CTKHyperLinkAction::RunShellVerb()
{
    // Mail borrows the verb of open: action 5 loads the string of action 2.
    const CString sVerb = HyperLinkActionLoadText(ActionNameID(m_nAction == mail ? static_cast<int>(open) : m_nAction));
    const CString sTarget = m_nAction == mail ? "mailto:" + m_sTarget : m_sTarget;
    HINSTANCE hResult = AfxShellExecute(nullptr, sVerb, sTarget, m_sParameters, m_sDirectory, m_nShowCmd);
    const INT_PTR nResult = reinterpret_cast<INT_PTR>(hResult);
    // The shell reports success with a value above 32; a result of 2 is stored as it is and later
    // read as file not found.
    if (nResult <= 32) {
        m_nError = static_cast<int>(nResult);
        return FALSE;
    }
    m_hInstance = hResult;
    return TRUE;
}

void CTKHyperLinkAction::ShowError() const
{
    if (m_nError == noError)
        return;
    AfxMessageBeep(MB_OK);
    AfxMessageBox(ErrorText(), MB_ICONHAND);
}

CString CTKHyperLinkAction::ErrorText() const
{
    if (m_nError == actionFailed) {
        CString sText;
        // The loaded string serves as the format and receives the action's name.
        sText.Format(HyperLinkActionLoadText(IDS_TK_LINK_ACTION_FAILED), static_cast<LPCTSTR>(HyperLinkActionLoadText(ActionNameID(m_nAction))));
        return sText;
    }
    if (m_nError == unknownAction)
        return HyperLinkActionLoadText(IDS_TK_LINK_UNKNOWN_ACTION);
    return HyperLinkActionLoadText(ShellErrorID(m_nError));
}
