/*
 * Lists the visible children of an MDI client by title and remembers which one the user picked.
 * One walk over the client fills a vector of handles, the list box gets a row for each in the same
 * order, and the selected row's number leads back to the handle when OK or a double click ends the
 * dialog.
 */
#include "CMDIMoreWindowsDlg.h"

#include "res/resource.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CMDIMoreWindowsDlg, CDialog)
    ON_LBN_DBLCLK(AFX_IDC_WINDOW_LIST, OnListDoubleClicked)
END_MESSAGE_MAP()

CMDIMoreWindowsDlg::CMDIMoreWindowsDlg(HWND hWndMDIClient, CWnd* pParentWnd)
    : CDialog(AFX_IDD_MORE_WINDOWS, pParentWnd), m_hWndMDIClient(hWndMDIClient)
{
}

// The client numbers its visible children by their ids; the hidden frames
// it also holds are neither listed nor chosen.
std::vector<HWND> CMDIMoreWindowsDlg::ListedChildren(HWND hWndMDIClient)
{
    std::vector<HWND> aListed;
    for (HWND hChild = ::GetWindow(hWndMDIClient, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        // The child's own style bit is read, as IsWindowVisible would also ask whether its parents
        // show.
        if ((::GetWindowLong(hChild, GWL_STYLE) & WS_VISIBLE) != 0)
            aListed.push_back(hChild);
    }
    // GetWindow walks in Z order, which changes with each activation; the ids give a steady order.
    std::sort(aListed.begin(), aListed.end(),
              [](HWND hLeft, HWND hRight) { return ::GetDlgCtrlID(hLeft) < ::GetDlgCtrlID(hRight); });
    return aListed;
}

// Each window by its title, the active one selected.
BOOL CMDIMoreWindowsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CListBox& list = List();
    m_aListed = ListedChildren(m_hWndMDIClient);
    const auto hActive = reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    for (HWND hChild : m_aListed) {
        char szTitle[256] = {};
        ::GetWindowText(hChild, szTitle, sizeof(szTitle));
        // OnOK uses the row number as an index into m_aListed, so rows must stay in the order they
        // are added.
        const int nIndex = list.AddString(szTitle);
        if (hChild == hActive)
            list.SetCurSel(nIndex);
    }
    if (list.GetCurSel() < 0)
        list.SetCurSel(0);
    // The focus is set here, so FALSE is returned to keep the dialog manager from setting it
    // elsewhere.
    list.SetFocus();
    return FALSE;
}

void CMDIMoreWindowsDlg::OnOK()
{
    // Without a selection the index is negative and m_hChosen stays null.
    const int nIndex = List().GetCurSel();
    if (nIndex >= 0 && nIndex < static_cast<int>(m_aListed.size()))
        m_hChosen = m_aListed[static_cast<size_t>(nIndex)];
    CDialog::OnOK();
}

CListBox& CMDIMoreWindowsDlg::List()
{
    return *static_cast<CListBox*>(GetDlgItem(AFX_IDC_WINDOW_LIST));
}

void CMDIMoreWindowsDlg::OnListDoubleClicked()
{
    OnOK();
}
