#pragma once
// Classes in this file: COleInsertDialog, the system's insert-object dialog:
// the user picks a class to embed a new object of, or a file to embed.
// DoModal shows the system's dialog (or asks the common-dialog hook of a
// test, which fills m_io as the user's choice would: IOF_SELECTCREATENEW
// with the class in clsid, or IOF_SELECTCREATEFROMFILE with the file in
// lpszFile). Links and objects shown as icons are not offered.

#include "CCommonDialog.h"

#include <oledlg.h>

#include <vector>

class COleInsertDialog : public CCommonDialog {
    DECLARE_DYNAMIC(COleInsertDialog)
public:
    // Only the classes of active documents are offered.
    enum Option { DocObjectsOnly = 1 };
    enum Selection { createNewItem, insertFromFile };

    explicit COleInsertDialog(DWORD dwOptions = 0, CWnd* pParentWnd = nullptr);
    COleInsertDialog(const COleInsertDialog&) = delete;
    COleInsertDialog& operator=(const COleInsertDialog&) = delete;

    OLEUIINSERTOBJECTA m_io;

// Operations
    INT_PTR DoModal() override;

// Attributes, after IDOK
    Selection GetSelectionType() const;
    REFCLSID GetClassID() const { return m_io.clsid; }
    CString GetPathName() const { return m_io.lpszFile; }

private:
    void ExcludeAllButDocObjects();

    DWORD m_dwOptions;
    char m_szFileName[MAX_PATH] = {};
    std::vector<CLSID> m_excluded;
};
