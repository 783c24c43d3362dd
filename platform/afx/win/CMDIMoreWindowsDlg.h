#pragma once
// Classes in this file: CMDIMoreWindowsDlg, the list of every window an MDI
// client shows, behind the Window menu's "More Windows..." entry: the user
// picks one (OK, a double click or Enter) and the frame activates it.

#include "CDialog.h"
#include "CListBox.h"

#include <vector>

class CMDIMoreWindowsDlg : public CDialog {
public:
    // The visible children of hWndMDIClient, in the order of the Window menu.
    CMDIMoreWindowsDlg(HWND hWndMDIClient, CWnd* pParentWnd);

    // The window chosen with OK; null before, and after Cancel.
    HWND GetChosenWindow() const { return m_hChosen; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnListDoubleClicked();

    DECLARE_MESSAGE_MAP()

private:
    static std::vector<HWND> ListedChildren(HWND hWndMDIClient);
    CListBox& List();

    HWND m_hWndMDIClient;
    std::vector<HWND> m_aListed;
    HWND m_hChosen = nullptr;
};
