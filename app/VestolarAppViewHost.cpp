// The application as the project windows' host (views/ViewHost.h), and the
// end of the edits open in those windows.
#include "VestolarApp.h"

#include "MainFrame.h"
#include "ProjectDocument.h"

#include "views/ProjectView.h"

CAppSettings& CVestolarApp::Settings()
{
    return *this;
}

CList<NBuildData, NBuildData&>& CVestolarApp::MeasurementCopyBuffer()
{
    return m_lCopyBuffer;
}

CString CVestolarApp::ProgramFolder()
{
    return GetAppDirectory();
}

CString CVestolarApp::WorkspaceTitle() const
{
    return m_sWorkspaceTitle;
}

CString CVestolarApp::WorkspacePath() const
{
    return m_sWorkspacePath;
}

CProjectDoc* CVestolarApp::ProjectOf(CDocument* pDocument)
{
    CProjectDocument* pProject = CProjectDocument::FromDocument(pDocument);
    return pProject != nullptr ? &pProject->GetProject() : nullptr;
}

bool CVestolarApp::TreeBarActive() const
{
    auto* pMainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return pMainFrame != nullptr && pMainFrame->GetTreeBar().m_bActive;
}

void CVestolarApp::CloseAllWindows()
{
    OnCloseAll();
}

void CVestolarApp::PrintMultiple()
{
    OnMultiplePrint();
}

void CVestolarApp::ToggleCorrection(UINT nID)
{
    if (auto* pMainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        pMainFrame->OnToggleCorrection(nID);
}

void CVestolarApp::CheckMainMenuCommand(UINT nID, bool bChecked)
{
    if (auto* pMainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        pMainFrame->CheckMenuCommand(nID, bChecked);
}

// The menu, its keys and the toolbar leave the focus in the field or the
// tree label being edited, so the edit would still be open while the
// command reads the project: the command would save, export or print the
// value or name from before the typing, or close the projects without
// asking. A tree label is taken as Enter takes it.
bool CVestolarApp::EndFieldEdits()
{
    if (CTreeDlg* pTreeBar = GetTreeBar())
        pTreeBar->EndLabelEdit();
    for (POSITION posDoc = m_pMainTemplate->GetFirstDocPosition(); posDoc != nullptr;) {
        CDocument* pDoc = m_pMainTemplate->GetNextDoc(posDoc);
        for (POSITION posView = pDoc->GetFirstViewPosition(); posView != nullptr;) {
            auto* pView = dynamic_cast<CProjectView*>(pDoc->GetNextView(posView));
            if (pView != nullptr && !pView->EndFieldEdit())
                return false;
        }
    }
    return true;
}
