/*
 * Keeps an array of the template's documents in step with the base class's own list: a document is
 * appended after the base has added it and erased before the base removes it.
 */
#include "ProjectTemplate.h"

#include <algorithm>

CProjectTemplate::CProjectTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                   CRuntimeClass* pViewClass)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

void CProjectTemplate::AddDocument(CDocument* pDoc)
{
    CMultiDocTemplate::AddDocument(pDoc);
    m_aDocuments.push_back(pDoc);
}

void CProjectTemplate::RemoveDocument(CDocument* pDoc)
{
    const auto it = std::find(m_aDocuments.begin(), m_aDocuments.end(), pDoc);
    // A document missing from the array is skipped, as erasing end() would be undefined.
    if (it != m_aDocuments.end())
        m_aDocuments.erase(it);
    CMultiDocTemplate::RemoveDocument(pDoc);
}
