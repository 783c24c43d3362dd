#pragma once
// Classes in this file: CSelectedProjectImportHost, the tree of the timings
// that import measurement files: one project selected, and in it a table
// group (0: the project's own item), no assignment dialog, no corrections,
// the messages the import would show counted.

#include "import/TreeImportHost.h"
#include "model/ProjectDoc.h"

class CSelectedProjectImportHost : public CTreeImportHost {
public:
    CSelectedProjectImportHost(CProjectDoc& doc, int nSelectedGroup) : m_doc(doc), m_nSelectedGroup(nSelectedGroup) {}

    int GetReverbImport() const override { return 2; }
    void ShowImportMessage(UINT) override { ++m_nMessages; }
    CProjectDoc* GetSelectedProject() override { return &m_doc; }
    int GetSelectedGroup() override { return m_nSelectedGroup; }
    void SetProjectNodeText(CProjectDoc&, const CString&) override {}
    BOOL RunAssignDialog(CAssignExchange&, BOOL) override { return FALSE; }
    void OpenWorkspace(const CString&) override {}
    CString GetAppDirectory() const override { return CString(); }
    const CImportCorrections& GetCorrections() const override { return m_Corrections; }
    void SetFilterText(const CString&) override {}
    void ShowImportText(const CString&) override { ++m_nMessages; }

    int m_nMessages = 0;

private:
    CProjectDoc& m_doc;
    int m_nSelectedGroup;
    CImportCorrections m_Corrections;
};
