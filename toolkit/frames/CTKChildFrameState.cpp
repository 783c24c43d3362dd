/*
 * Turns an MDI child window into a storable record and back. ComputeProperties reads the
 * placement, the document path and three runtime class names from a live frame, and Serialize
 * writes or reads them in one fixed order. ApplyProperties goes from the class names to a document
 * template, from the template to a frame, and then gives that frame its placement and splitter
 * panes. The pane states sit in one array owned by the object, which CTKSplitterColRowState fills
 * and applies.
 */
#include "CTKChildFrameState.h"

#include "CTKSplitterColRowState.h"
#include "CTKWindowPlacementArchive.h"

// VERSIONABLE_SCHEMA lets an archive with another schema number reach Serialize instead of failing
// on the number, so a change of format has to be told apart by m_nVersion.
IMPLEMENT_SERIAL(CTKChildFrameState, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

BOOL HasClassName(const CRuntimeClass* pClass, const CString& sName)
{
    return pClass != nullptr && sName == pClass->m_lpszClassName;
}

// The document already open under a path, asked of every template.
CDocument* FindOpenDocument(const CString& sPathName)
{
    CWinApp* pApp = AfxGetApp();
    for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocument* pDoc = nullptr;
        if (pApp->GetNextDocTemplate(pos)->MatchDocType(sPathName, pDoc) == CDocTemplate::yesAlreadyOpen &&
            pDoc != nullptr)
            return pDoc;
    }
    return nullptr;
}

CFrameWnd* FrameOfFirstView(CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pos != nullptr ? pDoc->GetNextView(pos) : nullptr;
    return pView != nullptr ? pView->GetParentFrame() : nullptr;
}

} // namespace

CTKChildFrameState::CTKChildFrameState()
{
    Reset();
}

void CTKChildFrameState::Reset()
{
    m_windowPlacement = WINDOWPLACEMENT{};
    m_bIncludeSplitterPanes = TRUE;
    // The array is made once and afterwards just emptied, so the later code can use the pointer
    // without a null check.
    if (m_pSplitterPaneStates == nullptr)
        m_pSplitterPaneStates = std::make_unique<CTKStateObArray>();
    m_pSplitterPaneStates->RemoveAll();
    m_nVersion = -1;
}

CView* CTKChildFrameState::FindView(CFrameWnd* pFrame)
{
    CWnd* pPane = pFrame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
    if (pPane != nullptr && pPane->IsKindOf(RUNTIME_CLASS(CView)))
        return static_cast<CView*>(pPane);
    return pFrame->GetActiveView();
}

// A frame hidden now comes back hidden.
BOOL CTKChildFrameState::ComputeProperties(CMDIChildWnd* pFrame)
{
    m_windowPlacement = WINDOWPLACEMENT{};
    m_windowPlacement.length = CTKWindowPlacementArchive::kLength;
    if (pFrame == nullptr)
        return FALSE;
    pFrame->GetWindowPlacement(&m_windowPlacement);
    // GetWindowPlacement tells normal, minimised and maximised apart but does not report a hidden
    // window, so the hiding is put into showCmd by hand.
    if (!pFrame->IsWindowVisible())
        m_windowPlacement.showCmd = SW_HIDE;
    CView* pView = FindView(pFrame);
    CDocument* pDoc = pView != nullptr ? pView->GetDocument() : nullptr;
    if (pDoc == nullptr)
        return FALSE;
    m_sPathName = pDoc->GetPathName();
    m_sDocClassName = pDoc->GetRuntimeClass()->m_lpszClassName;
    m_sFrameClassName = pFrame->GetRuntimeClass()->m_lpszClassName;
    m_sViewClassName = pView->GetRuntimeClass()->m_lpszClassName;
    m_pSplitterPaneStates->RemoveAll();
    if (m_bIncludeSplitterPanes)
        ComputeSplitterPanes(pFrame);
    return TRUE;
}

// The template of all three classes, else the first of the document class.
CDocTemplate* CTKChildFrameState::FindTemplate() const
{
    CWinApp* pApp = AfxGetApp();
    CDocTemplate* pDocMatch = nullptr;
    for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* pTemplate = pApp->GetNextDocTemplate(pos);
        if (!HasClassName(pTemplate->m_pDocClass, m_sDocClassName))
            continue;
        if (HasClassName(pTemplate->m_pFrameClass, m_sFrameClassName) &&
            HasClassName(pTemplate->m_pViewClass, m_sViewClassName))
            return pTemplate;
        // Remembered while the search goes on: with D, F2, V3 stored and templates (D, F1, V1) and
        // (D, F2, V2), neither fits whole and the first is returned.
        if (pDocMatch == nullptr)
            pDocMatch = pTemplate;
    }
    return pDocMatch;
}

// A document already open gets a frame of its own; any other is opened
// (or made new, without a path).
CFrameWnd* CTKChildFrameState::OpenFrame(CDocTemplate* pTemplate) const
{
    CDocument* pOpenDoc = m_sPathName.IsEmpty() ? nullptr : FindOpenDocument(m_sPathName);
    if (pOpenDoc == nullptr) {
        CDocument* pDoc = pTemplate->OpenDocumentFile(m_sPathName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_sPathName), TRUE);
        return pDoc != nullptr ? FrameOfFirstView(pDoc) : nullptr;
    }
    // CreateNewFrame leaves out the initial update; InitialUpdateFrame has to follow, or the views
    // would not get their OnInitialUpdate.
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pOpenDoc, nullptr);
    if (pFrame != nullptr)
        pTemplate->InitialUpdateFrame(pFrame, pOpenDoc, TRUE);
    return pFrame;
}

BOOL CTKChildFrameState::ApplyProperties()
{
    CDocTemplate* pTemplate = FindTemplate();
    if (pTemplate == nullptr)
        return FALSE;
    CFrameWnd* pFrame = OpenFrame(pTemplate);
    if (pFrame == nullptr)
        return FALSE;
    // Works on a copy, so applying leaves the stored state as it was; the length is filled in
    // because Reset leaves it 0.
    WINDOWPLACEMENT placement = m_windowPlacement;
    placement.length = CTKWindowPlacementArchive::kLength;
    pFrame->SetWindowPlacement(&placement);
    if (m_bIncludeSplitterPanes)
        ApplySplitterPanes(pFrame);
    return TRUE;
}

BOOL CTKChildFrameState::ComputeSplitterPanes(CFrameWnd* pFrame)
{
    return CTKSplitterColRowState::ComputeSplitterPanes(pFrame, *m_pSplitterPaneStates);
}

BOOL CTKChildFrameState::ApplySplitterPanes(CFrameWnd* pFrame)
{
    return CTKSplitterColRowState::ApplySplitterPanes(pFrame, *m_pSplitterPaneStates);
}

void CTKChildFrameState::StoreToArchive(CArchive& ar)
{
    // LoadFromArchive reads the same fields in this order; a field added in one has to be added at
    // the same place in the other.
    CTKWindowPlacementArchive::Store(ar, m_windowPlacement);
    ar << m_sPathName << m_sDocClassName << m_sFrameClassName << m_sViewClassName;
    ar << m_bIncludeSplitterPanes;
    ar.WriteObject(m_pSplitterPaneStates.get());
}

void CTKChildFrameState::LoadFromArchive(CArchive& ar)
{
    CTKWindowPlacementArchive::Load(ar, m_windowPlacement);
    ar >> m_sPathName >> m_sDocClassName >> m_sFrameClassName >> m_sViewClassName;
    ar >> m_bIncludeSplitterPanes;
    CTKStateObArray::ReadInto(ar, m_pSplitterPaneStates, RUNTIME_CLASS(CTKSplitterColRowState));
}

void CTKChildFrameState::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreToArchive(ar);
        return;
    }
    // GetObjectSchema may be asked once per Serialize call, so the number is kept; it is set
    // before the load, where an override of LoadFromArchive can branch on it.
    m_nVersion = static_cast<int>(ar.GetObjectSchema());
    LoadFromArchive(ar);
}
