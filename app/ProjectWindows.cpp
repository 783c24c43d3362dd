/*
 * Opens the windows of a project by view kind and keeps the templates they are made from. ShowView
 * first sends the multiplot set-up to its modal dialog, then looks for a view the document already
 * has, and makes a new frame only when there is none. CreateTemplates has to run first: while the
 * template pointers are null, ShowView opens no new window.
 */
#include "ProjectWindows.h"

#include "ChildFrame.h"
#include "ProjectDocument.h"
#include "ReportView.h"
#include "multiplot/MultiplotSetupDlg.h"
#include "multiplot/MultiplotTabView.h"
#include "results/ResultView.h"
#include "tables/TabView.h"
#include "VestolarApp.h"

#include "model/ProjectDoc.h"

CProjectWindows::~CProjectWindows()
{
    DeleteTemplates();
}

// Every project window shows the same menu: the table template's, which is
// made first and deleted last.
void CProjectWindows::CreateTemplates(CRuntimeClass* pDocClass, UINT nIDMenu)
{
    // A second call replaces the old set instead of leaking it.
    DeleteTemplates();
    CRuntimeClass* pFrameClass = RUNTIME_CLASS(CChildFrame);
    m_pTableTemplate = new CMultiDocTemplate(nIDMenu, pDocClass, pFrameClass, RUNTIME_CLASS(CTabView));
    m_pMultiplotTableTemplate = new CMultiDocTemplate(nIDMenu, pDocClass, pFrameClass, RUNTIME_CLASS(CMultiplotTabView));
    m_pReportTemplate = new CMultiDocTemplate(nIDMenu, pDocClass, pFrameClass, RUNTIME_CLASS(CReportView));
    m_pResultTemplate = new CMultiDocTemplate(nIDMenu, pDocClass, pFrameClass, RUNTIME_CLASS(CResultView));
    for (CMultiDocTemplate* pTemplate : {m_pMultiplotTableTemplate, m_pReportTemplate, m_pResultTemplate})
        pTemplate->ShareMenuOf(m_pTableTemplate);
}

// The table template goes last because the others share its menu. Each pointer is cleared after
// its delete, so the destructor can run after an explicit call without deleting twice.
void CProjectWindows::DeleteTemplates()
{
    for (CMultiDocTemplate** ppTemplate :
         {&m_pMultiplotTableTemplate, &m_pReportTemplate, &m_pResultTemplate, &m_pTableTemplate}) {
        delete *ppTemplate;
        *ppTemplate = nullptr;
    }
}

void CProjectWindows::ShowView(CDocument* pDoc, int nViewKind, BOOL bTable, BOOL bVisible)
{
    // With bTable set the same kind goes on to the window search and then to a table template.
    if (nViewKind == kViewKindMultiplotSetup && !bTable) {
        RunMultiplotSetup(CProjectDocument::FromDocument(pDoc)->GetProject());
        return;
    }
    if (CView* pView = FindView(pDoc, nViewKind)) {
        BringForward(pView->GetParentFrame(), bVisible);
        return;
    }
    if (CMultiDocTemplate* pTemplate = TemplateFor(pDoc, nViewKind, bTable))
        OpenView(pTemplate, pDoc, nViewKind, bVisible);
}

CView* CProjectWindows::FindView(CDocument* pDoc, int nViewKind)
{
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;) {
        CView* pView = pDoc->GetNextView(pos);
        // GetDlgItem looks among the view's child windows, so a view is found only if its content
        // was created with the view kind as control id.
        if (pView->GetDlgItem(nViewKind) != nullptr)
            return pView;
    }
    return nullptr;
}

CMultiDocTemplate* CProjectWindows::TemplateFor(CDocument* pDoc, int nViewKind, BOOL bTable) const
{
    // For a table the project alone decides and nViewKind is not looked at. Otherwise a kind
    // without a case gives null, and ShowView then opens nothing.
    if (bTable) {
        const bool bMultiplot = CProjectDocument::FromDocument(pDoc)->GetProject().m_ReportInfo.m_bMultiplot;
        return bMultiplot ? m_pMultiplotTableTemplate : m_pTableTemplate;
    }
    switch (nViewKind) {
    case kViewKindReport:
        return m_pReportTemplate;
    case kViewKindResultTable:
    case kViewKindBgnCorrectionTable:
    case kViewKindFtmCorrectionTable:
        return m_pResultTemplate;
    default:
        return nullptr;
    }
}

// A hidden window (made for printing) shows again when it is asked for
// visibly; an iconic one is restored.
void CProjectWindows::BringForward(CFrameWnd* pFrame, BOOL bVisible)
{
    if (pFrame == nullptr)
        return;
    if (!bVisible) {
        pFrame->ActivateFrame(SW_HIDE);
        return;
    }
    pFrame->BringWindowToTop();
    // -1 names no show state, so a maximised window is not reduced to normal size.
    pFrame->ActivateFrame(pFrame->IsIconic() ? SW_RESTORE : -1);
}

// The new view reads the kind from the document while it is created.
void CProjectWindows::OpenView(CMultiDocTemplate* pTemplate, CDocument* pDoc, int nViewKind, BOOL bVisible)
{
    CProjectDocument::FromDocument(pDoc)->GetProject().m_nNextViewKind = nViewKind;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDoc, nullptr);
    if (pFrame == nullptr)
        return;
    // The first update runs for a window that is to stay hidden too, so that its page is filled;
    // it is hidden afterwards.
    pTemplate->InitialUpdateFrame(pFrame, pDoc, TRUE);
    if (!bVisible)
        pFrame->ActivateFrame(SW_HIDE);
}

// Only a multiplot project has a set-up. OK stores into the project and
// the application's defaults and recalculates; after Cancel the project
// keeps what Apply stored.
void CProjectWindows::RunMultiplotSetup(CProjectDoc& project)
{
    if (!project.m_ReportInfo.m_bMultiplot)
        return;
    CAppSettings& settings = GetVestolarApp();
    CMultiplotSetupDlg dlg(AfxGetMainWnd());
    dlg.m_pDoc = &project;
    dlg.m_Setup.Fill(project, settings);
    if (dlg.DoModal() != IDOK)
        return;
    // The project must hold the new values before Recalculate reads them.
    dlg.m_Setup.StoreInProject(project);
    dlg.m_Setup.StoreDefaults(settings);
    project.Recalculate(0);
}
