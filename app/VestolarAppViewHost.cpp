// The application as the project windows' host (views/ViewHost.h).
#include "VestolarApp.h"

#include "MainFrame.h"
#include "ProjectDocument.h"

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
