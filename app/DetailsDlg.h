#pragma once
// Classes in this file: CDetailsDlg, the version details of the About box:
// the program's version with its build remarks and the file versions of the
// measurement-data and instrument-file libraries as the program has them
// loaded; a library it has not loaded shows as not present.

#include "afxwin.h"
#include "res/resource.h"

class CDetailsDlg : public CDialog {
public:
    enum { IDD = IDD_VERSION_DETAILS };

    explicit CDetailsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

    // The text the dialog shows.
    static CString GetDetailsText();

private:
    // "   <name>: <file version>" of the loaded library, or its name and
    // "not present".
    static CString LibraryLine(LPCTSTR lpszName);
};
