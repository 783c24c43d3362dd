/*
 * Gives a project window its shared behaviour around one content child, whose control id is the
 * window's view kind. OnCreate takes that kind from the project and has the child made; sizing,
 * focus and field edits then reach the child through GetContentWindow. Correction toggles and
 * window-wide commands go to CViewHost, while their marks are worked out from the application's
 * flags, the project's kind and the window's kind. Table commands go to the grid from
 * GetTableGrid, and the last methods supply printing with page texts, a printer and margins.
 */
#include "ProjectView.h"

#include "FieldEditing.h"
#include "TableGridCommands.h"
#include "ViewHost.h"
#include "ViewToggleRules.h"

#include "grid/CGRCtrl.h"

#include "import/TreeLayout.h"
#include "model/ProjectDoc.h"
#include "model/ViewKinds.h"
#include "platform/measdata/DateToStr.h"
#include "platform/version/VersionReader.h"
#include "views/PageText.h"
#include "settings/AppSettings.h"
#include "res/resource.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProjectView, CView)

BEGIN_MESSAGE_MAP(CProjectView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_COMMAND_EX(ID_EXTRAS_SHIFTED_REF_CURVE, OnToggleCorrection)
    ON_COMMAND_EX(ID_EXTRAS_TENTH_DB_ACCURACY, OnToggleCorrection)
    ON_COMMAND_EX(ID_EXTRAS_BGN_CORRECTION, OnToggleCorrection)
    ON_COMMAND_EX(ID_EXTRAS_FTM_CORRECTION, OnToggleCorrection)
    ON_COMMAND_EX(ID_EXTRAS_ZEZUR_CORRECTION, OnToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_SHIFTED_REF_CURVE, OnUpdateToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_TENTH_DB_ACCURACY, OnUpdateToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_BGN_CORRECTION, OnUpdateToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_FTM_CORRECTION, OnUpdateToggleCorrection)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_ZEZUR_CORRECTION, OnUpdateToggleCorrection)
    ON_COMMAND(ID_FILE_MULTIPLE_PRINT, OnMultiplePrint)
END_MESSAGE_MAP()

CProjectDoc* CProjectView::GetProject() const
{
    return CViewHost::Get().ProjectOf(m_pDocument);
}

CAppSettings& CProjectView::GetSettings()
{
    return CViewHost::Get().Settings();
}

// The document names the kind it is opening just before it makes the view.
int CProjectView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base call attaches the view to its document, so GetProject can find nothing before it.
    // Returning -1 makes the window's creation fail, which is why later methods such as
    // WindowCaption use the project without a test.
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return -1;
    // Must be stored before CreateContent, because WindowCaption reads the member, not the
    // argument.
    m_nViewKind = pProject->m_nNextViewKind;
    return CreateContent(m_nViewKind) ? 0 : -1;
}

BOOL CProjectView::CreateContent(int nViewKind)
{
    // A plain label showing the caption stands as content. It starts with an empty rectangle and
    // gets its size from OnSize; its id must be the view kind, or GetContentWindow will not find
    // it.
    return m_wndKind.CreateEx(0, "STATIC", WindowCaption(), WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE,
                              CRect(0, 0, 0, 0), this, static_cast<UINT>(nViewKind));
}

// While the tree bar is active its commands go to the bar, so the window
// declines every command and its update.
BOOL CProjectView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Leaving before the base call also keeps the command from the document, which CView would ask
    // after the view itself.
    if (CViewHost::Get().TreeBarActive())
        return FALSE;
    return CView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CProjectView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    SetFrameCaption(WindowCaption());
}

void CProjectView::SetFrameCaption(const CString& sCaption)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr)
        return;
    CString sShown;
    pFrame->GetWindowText(sShown);
    if (sShown != sCaption)
        pFrame->SetWindowText(sCaption);
}

// Empty because the content child paints itself. CView also calls this from OnPrint, after
// CGridPageView has drawn its page, so anything drawn here would land on the paper as well.
void CProjectView::OnDraw(CDC*)
{
}

void CProjectView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // The first size message can arrive before the content exists.
    if (CWnd* pContent = GetContentWindow())
        pContent->MoveWindow(0, 0, cx, cy);
}

// The content repaints, and takes the keyboard so that typing reaches it.
void CProjectView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    Invalidate();
    if (CWnd* pContent = GetContentWindow())
        pContent->SetFocus();
}

CWnd* CProjectView::GetContentWindow()
{
    return GetDlgItem(m_nViewKind);
}

// A window whose grid edits no field has no edit to end.
bool CProjectView::EndFieldEdit()
{
    // The content is a CWnd and CFieldEditing is unrelated to it, so only a run-time cast can tell
    // whether this grid edits fields; a missing content window also casts to null and counts as
    // nothing to end. On false the caller has to give up its command, as the edit is still open.
    auto* pGrid = dynamic_cast<CFieldEditing*>(GetContentWindow());
    return pGrid == nullptr || pGrid->EndFieldEdit();
}

BOOL CProjectView::OnToggleCorrection(UINT nID)
{
    CViewHost::Get().ToggleCorrection(nID);
    // TRUE ends the routing; with FALSE the same command would go on to the next handler.
    return TRUE;
}

// The window's own project decides: a kind that refuses the toggle disables
// it, and every toggle's mark shows what this project uses.
void CProjectView::OnUpdateToggleCorrection(CCmdUI* pCmdUI)
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    // Each update refreshes the main menu's marks for all the toggles, but only the item being
    // updated is checked or disabled through pCmdUI. The message map uses the ID_EXTRAS names and
    // this list the kToggle ones, so both must have equal values for the comparison to succeed.
    for (const auto& toggle : ToggleMarksOf(pProject->m_ReportInfo)) {
        const CToggleMark& mark = toggle.second;
        CheckMainMenuItem(toggle.first, mark.m_bChecked);
        if (toggle.first == pCmdUI->m_nID) {
            pCmdUI->SetCheck(mark.m_bChecked ? 1 : 0);
            if (!mark.m_bEnabled)
                pCmdUI->Enable(FALSE);
        }
    }
}

// Both the main menu's and the context menu's marks are built from this list, so a toggle without
// an entry here gets no mark from either. The values are copies, read afresh from the settings at
// each call.
std::vector<std::pair<UINT, bool>> CProjectView::ToggleFlags()
{
    const CAppSettings& settings = GetSettings();
    return {{kToggleTenthDb, settings.m_bExactRating},
            {kToggleShiftedRefCurve, settings.m_bShiftedRefCurve},
            {kToggleBgnCorrection, settings.m_bBgnCorrection},
            {kToggleFtmCorrection, settings.m_bFtmCorrection},
            {kToggleZezurCorrection, settings.m_bCorrectionZezur}};
}

std::vector<std::pair<UINT, CToggleMark>> CProjectView::ToggleMarksOf(const CReportInfo& info) const
{
    std::vector<std::pair<UINT, CToggleMark>> aMarks;
    for (const auto& toggle : ToggleFlags())
        aMarks.emplace_back(toggle.first, ViewToggleMarkFor(toggle.first, info, toggle.second, ToggleWindowOf(m_nViewKind)));
    return aMarks;
}

// The menu's marks are the window's (ContextToggleChecked).
void CProjectView::ShowContextMenu(UINT nMenuId, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(nMenuId))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    const CReportInfo& info = GetProject()->m_ReportInfo;
    for (const auto& toggle : ToggleFlags()) {
        const bool bChecked = ContextToggleChecked(toggle.first, info, toggle.second, ToggleWindowOf(m_nViewKind));
        pPopup->CheckMenuItem(toggle.first, MF_BYCOMMAND | (bChecked ? MF_CHECKED : MF_UNCHECKED));
    }
    // Returns only once the menu has closed, so the menu can be destroyed right after it.
    TrackContextMenu(pPopup, point);
    menu.DestroyMenu();
}

void CProjectView::TrackContextMenu(CMenu* pPopup, CPoint point)
{
    // A context menu opened from the keyboard carries (-1, -1) instead of a position; (0, 0) is
    // treated alike, and both open the menu at the mouse pointer. The main window owns the menu,
    // so the chosen command starts its routing there.
    const bool bFromKeyboard = point == CPoint(0, 0) || point == CPoint(-1, -1);
    if (bFromKeyboard)
        ::GetCursorPos(&point);
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
}

CPoint CProjectView::CurrentCellMenuPoint(CGRCtrl& grid)
{
    CGRGrid* pCells = grid.GetCellArea();
    CRect rectCells;
    pCells->GetClientRect(&rectCells);
    CRect rectCell;
    grid.GetCellRect(grid.GetCurrentCol(), grid.GetCurrentRow(), &rectCell);
    // The menu opens at the cell's lower left corner, held inside the visible cell area when the
    // cell is scrolled away: in an area 400 wide and 300 high, a corner at (450, 320) becomes
    // (400, 300). TrackPopupMenu needs screen coordinates, hence the conversion.
    CPoint point(std::clamp(rectCell.left, rectCells.left, rectCells.right),
                 std::clamp(rectCell.bottom, rectCells.top, rectCells.bottom));
    pCells->ClientToScreen(&point);
    return point;
}

void CProjectView::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// This command, copy and paste do nothing in a window whose GetTableGrid gives null.
void CProjectView::OnDeleteMeasurement()
{
    if (CTableGridCommands* pGrid = GetTableGrid())
        pGrid->DeleteMeasurement();
}

void CProjectView::OnEditCopy()
{
    if (CTableGridCommands* pGrid = GetTableGrid())
        pGrid->CopySelection();
}

void CProjectView::OnEditPaste()
{
    if (CTableGridCommands* pGrid = GetTableGrid())
        pGrid->PasteText();
}

// Delete, Include and Exclude take whole measurements selected through
// their headings.
void CProjectView::OnUpdateSelectedMeasurements(CCmdUI* pCmdUI)
{
    const CTableGridCommands* pGrid = GetTableGrid();
    pCmdUI->Enable(pGrid != nullptr && pGrid->HasSelectedMeasurements());
}

void CProjectView::OnCloseAll()
{
    CViewHost::Get().CloseAllWindows();
}

void CProjectView::CheckMainMenuItem(UINT nID, bool bChecked)
{
    CViewHost::Get().CheckMainMenuCommand(nID, bChecked);
}

// "<project> - <table or page>", with the names the tree shows.
CString CProjectView::WindowCaption() const
{
    const CProjectDoc& project = *GetProject();
    // The table label is only the starting value: a result node with this view kind replaces it,
    // and if several match, the last one wins.
    CString sPage = TableGroupLabelOf(project.m_ReportInfo, m_nViewKind);
    for (const CResultNode& node : ResultNodesOf(project.m_ReportInfo)) {
        if (node.m_dwData == static_cast<DWORD_PTR>(m_nViewKind))
            sPage = node.m_sText;
    }
    return project.m_ReportInfo.m_sTreeTitle + " - " + sPage;
}

// "&V" names the version of the program that is running: its own module's
// version resource, whatever the command line holds.
CPageTextValues CProjectView::PageTextValues() const
{
    const CViewHost& host = CViewHost::Get();
    CPageTextValues values;
    values.sDate = DateToStr(CTime::GetCurrentTime(), false);
    values.sWorkspaceTitle = host.WorkspaceTitle();
    values.sWorkspacePath = host.WorkspacePath();
    // Loading replaces the whole string, so the version number can only be appended afterwards.
    values.sVersion.LoadString(IDS_APP_PROGRAM_VERSION);
    values.sVersion += VersionReader(VersionReader::GetProgramPath())
                           .GetVersionText(VersionReader::kFileVersion, VersionReader::kShorten);
    if (CWnd* pParent = GetParent())
        pParent->GetWindowText(values.sWindowTitle);
    return values;
}

BOOL CProjectView::PreparePrinterOrSay(CPrintInfo* pInfo)
{
    // CGridPageView sets m_bDirect before calling this, so no dialog appears and a failure means
    // that no printer was found. Called without it, a cancelled dialog would bring up the same
    // message.
    if (DoPreparePrinting(pInfo))
        return TRUE;
    AfxMessageBox(IDS_PRINT_NO_PRINTER, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

// The grid keeps its own margins, so a changed record has no effect on its pages until it is
// passed on here; option 3 takes the left margin, option 4 the top one.
void CProjectView::ApplyPrintMargins(CGRCtrl& grid, const CPageSetup& setup)
{
    grid.SetPrintOption(3, setup.m_nLeftMargin);
    grid.SetPrintOption(4, setup.m_nTopMargin);
}

void CProjectView::OnMultiplePrint()
{
    CViewHost::Get().PrintMultiple();
}
