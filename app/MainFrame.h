#pragma once
// Classes in this file: CMainFrame, the program's one MDI main window: menu
// bar, the standard and the Word toolbar (the one of the export target
// shown, the other made only once it is needed), status bar, tree bar, menu
// images and the tab strip of the open windows. It owns the
// application-wide commands: the five correction toggles and the commands
// that open a window of the active project. While the tree bar has the
// focus, the tree's commands go to it first.

#include "TreeDlg.h"

#include "CTKBitmapMenuOrganizer.h"
#include "CTKCoolToolBar.h"
#include "CTKMenuBarFrame.h"
#include "CTKSizeDockBar.h"
#include "CTKStatusBar.h"
#include "CTKTabClientWnd.h"
#include "afxwin.h"

class CReportInfo;

typedef CTKMenuBarFrame<CMDIFrameWnd, CTKSizeDockBar> CMainFrameBase;

class CMainFrame : public CMainFrameBase {
    DECLARE_DYNAMIC(CMainFrame)
public:
    // rectWindow: where the window is made, on the screen; empty: where a
    // new window goes.
    explicit CMainFrame(const CRect& rectWindow = CRect()) : m_rectMadeAt(rectWindow) {}

    CTreeDlg& GetTreeBar() { return m_wndTreeBar; }
    // The tab strip's rescan that changed nothing (CTKTabWorkspace).
    BOOL IsQuietTabRescan(const MSG& msg) { return m_wndTabClient.GetWorkspace().IsQuietRescan(msg); }

    // Called again whenever the export target changes.
    void ShowExportToolBar();

    // Recalculates every project with the hint, in the order they were made,
    // under program-wide settings changed or measurements pushed (which mark
    // the workspace as they are filed): the recalculation changes no project.
    void UpdateAllProjects(int nHint);
    // Another program's push of a measurement archive (see CMeasurementPush).
    HRESULT ImportMeasurements(const CString& sPath);
    // Whether pushed measurements may be filed now; an open field edit is
    // ended first.
    bool LetsPushedMeasurementsIn();

    // Lays the frame out once, at the end, not at each bar it makes.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

    // Flips a correction toggle, marks it and recalculates every project;
    // the project windows run the same command.
    afx_msg BOOL OnToggleCorrection(UINT nID);
    afx_msg void OnCorrectionsSetup();
    // The marks live on the menu bar's menu itself.
    void CheckMenuCommand(UINT nID, bool bChecked);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg BOOL OnQueryEndSession();
    afx_msg void OnEndSession(BOOL bEnding);

    afx_msg void OnUpdateToggleCorrection(CCmdUI* pCmdUI);
    afx_msg BOOL OnOpenView(UINT nID);
    afx_msg void OnUpdateOpenView(CCmdUI* pCmdUI);
    afx_msg void OnOptions();
    afx_msg void OnViewToolBar();
    afx_msg void OnUpdateViewToolBar(CCmdUI* pCmdUI);
    afx_msg LRESULT OnEditFocusMoved(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    // Ends the edits open in the project windows and keeps the window the
    // command was given in in front; false when a field refuses its text.
    bool EndFieldEditsWhereGiven();
    BOOL CreateToolBar(bool bWord);
    BOOL CreateStatusBar();
    BOOL CreateTreeBar();
    CRect MDIClientPlace() const;
    CTKCoolToolBar& ToolBarOf(bool bWord);
    CTKCoolToolBar* VisibleToolBar();
    CTKCoolToolBar* HiddenToolBar();
    void HideToolBar(CTKCoolToolBar& bar);
    void SetDisabledImages(CTKCoolToolBar& bar, bool bWord);
    void SetMenuChecks();
    void UpdateCorrectionChecks(CCmdUI* pCmdUI);
    const CReportInfo* FocusedTreeProject();
    CDocument* ActiveProject();
    // The save query of a close: false when the user stays.
    bool AgreesToClose();
    bool IsInACommand() const;
    void CloseAsAnswered();
    void StoreLayout();
    void CloseWithoutClientLocks();

    CTreeDlg m_wndTreeBar;
    CTKStatusBar m_wndStatusBar;
    CTKCoolToolBar m_wndToolBar;
    CTKCoolToolBar m_wndWordToolBar;
    // The greyed pictures of each toolbar's disabled buttons.
    CImageList m_ToolBarDisabledImages;
    CImageList m_WordToolBarDisabledImages;
    CTKBitmapMenuOrganizer m_MenuOrganizer;
    CTKTabClientWnd m_wndTabClient;
    CRect m_rectMadeAt;
};
