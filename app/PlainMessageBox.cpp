#include "PlainMessageBox.h"

#include "AfxMessageBox.h"
#include "CWinApp.h"
#include "CWnd.h"

// The framework's box would add a warning icon to a box that names none.
void ShowPlainMessage(const CString& sText)
{
    CWinApp* pApp = AfxGetApp();
    CWnd* pMainWnd = AfxGetMainWnd();
    HWND hWndOwner = pMainWnd != nullptr ? ::GetLastActivePopup(pMainWnd->GetSafeHwnd()) : nullptr;
    AfxShowMessageBox(hWndOwner, sText, pApp != nullptr ? pApp->m_pszAppName : AfxGetAppName(), MB_OK);
}
