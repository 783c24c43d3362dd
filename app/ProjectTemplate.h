#pragma once
// Classes in this file: CProjectTemplate, the main template of the program:
// one document per project of the workspace, each with its hidden frame.
// It keeps its documents in the order they were made in an array as well,
// so that the workspace reaches its n-th project at once: a save or an
// open of hundreds of projects asks for them by number inside loops over
// all of them.

#include "afxwin.h"

#include <vector>

class CProjectTemplate : public CMultiDocTemplate {
public:
    CProjectTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                     CRuntimeClass* pViewClass);

    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;

    int GetDocumentCount() const { return static_cast<int>(m_aDocuments.size()); }
    // The document at nIndex, counted in the order of the template's list.
    CDocument* GetDocument(int nIndex) const { return m_aDocuments[static_cast<size_t>(nIndex)]; }

private:
    std::vector<CDocument*> m_aDocuments;
};
