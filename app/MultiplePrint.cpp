#include "MultiplePrint.h"

#include "OpenProjectWindows.h"
#include "views/PrintableView.h"
#include "ProjectDocument.h"
#include "ProjectWindows.h"

#include "model/ProjectDoc.h"
#include "reports/MultiplePrintKinds.h"

#include <utility>

namespace {

void DestroyFrameOf(CView* pView)
{
    if (CFrameWnd* pFrame = pView->GetParentFrame())
        pFrame->DestroyWindow();
}

}  // namespace

CMultiplePrint::CMultiplePrint(std::vector<CDocument*> projects, DWORD nSelection)
    : m_projects(std::move(projects)), m_nSelection(nSelection)
{
}

// The printer is asked for once, at the first window printed; a cancelled
// dialog stops the batch. Every project's windows are noted before any
// closes, while the front window is still the user's. The noted windows
// come back in any case, those of the project whose window was in front
// last, so that it is in front again.
// Only windows that multiple print can open again are closed: a window of
// another kind (a table with or without the test facility, the corner
// background noise) stays open as it is.
void CMultiplePrint::Run()
{
    std::vector<COpenProjectWindows> noted;
    for (CDocument* pDoc : m_projects)
        noted.emplace_back(pDoc, [](int nViewKind) { return CMultiplePrintKinds::BitOf(nViewKind) >= 0; });
    for (const COpenProjectWindows& windows : noted)
        windows.Close();
    BOOL bFirstPrint = TRUE;
    for (CDocument* pDoc : m_projects) {
        if (!PrintProject(pDoc, bFirstPrint))
            break;
    }
    for (bool bFront : {false, true}) {
        for (size_t i = 0; i < m_projects.size(); ++i) {
            if (noted[i].HadTheFront() == bFront)
                noted[i].Reopen(m_projects[i]);
        }
    }
}

BOOL CMultiplePrint::PrintProject(CDocument* pDoc, BOOL& bFirstPrint) const
{
    CProjectDocument* pProject = CProjectDocument::FromDocument(pDoc);
    const CReportInfo& info = pProject->GetProject().m_ReportInfo;
    for (int nBit = 0; nBit < CMultiplePrintKinds::kKindCount; ++nBit) {
        if (!(m_nSelection & (1u << nBit)) || !CMultiplePrintKinds::IsPrintedFor(nBit, info))
            continue;
        if (!PrintHiddenWindow(pDoc, nBit, bFirstPrint))
            return FALSE;
        bFirstPrint = FALSE;
    }
    return TRUE;
}

// A window that cannot print yet is passed over.
BOOL CMultiplePrint::PrintHiddenWindow(CDocument* pDoc, int nBit, BOOL bShowPrintDialog)
{
    const int nViewKind = CMultiplePrintKinds::ViewKindOf(nBit);
    CProjectDocument::FromDocument(pDoc)->ShowView(nViewKind, CMultiplePrintKinds::IsTable(nBit), FALSE);
    CView* pView = CProjectWindows::FindView(pDoc, nViewKind);
    if (pView == nullptr)
        return TRUE;
    auto* pPrintable = dynamic_cast<CPrintableView*>(pView);
    const BOOL bAccepted = pPrintable == nullptr || pPrintable->PrintJob(bShowPrintDialog);
    DestroyFrameOf(pView);
    return bAccepted;
}
