// Tests of "Multiplot Setup" (CMultiplotSetupDlg, CMultiplotSetupGrid) under
// Wine, opened as the project opens it: the scale lists by graph type and
// autoscale, spinning colours and samples, Apply, Cancel, OK, and Escape
// typed in the curves' grid.

#include "tests/tables/TableWindowFixture.h"

#include "CModalDialogWatch.h"
#include "multiplot/MultiplotLineSamples.h"
#include "multiplot/MultiplotSetupGrid.h"
#include "res/resource.h"

#include <string>

namespace {

// Each test prepares a project, opens the modal set-up through RunSetup and works in it from an
// action. Values shown by controls are read inside the action, while the dialog is open; what was
// stored is compared after RunSetup returns. The action itself has to end the dialog with OK,
// Cancel or Escape.
class CMultiplotSetupDlgTest : public CTableWindowTest {
protected:
    // A level project scaled by hand: maximum 70, range 60, one curve.
    CVestolarDoc* LevelProject()
    {
        CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bMultiplot});
        CProjectDoc& project = pDoc->GetProject();
        project.m_nMultiplotGraphType = 0;
        // Line type 1 makes the samples show styles at the start, so a switch to Thickness is a
        // real change.
        project.m_nMultiplotLineType = 1;
        // 70 and 60 are both entries of the level lists, so the dialog shows them unchanged unless
        // a test sets something else first.
        project.m_dMultiplotMax = 70.0;
        project.m_dMultiplotRange = 60.0;
        project.m_bMultiplotAutoScale = FALSE;
        AddMeasurement(pDoc, kMultiplotTableId, "C1", {{kBand100Hz, 50.0}});
        return pDoc;
    }
    // Runs the set-up of the project; action works in the open dialog.
    void RunSetup(CVestolarDoc* pDoc, const std::function<void(HWND)>& action)
    {
        // The watch has to exist before ShowView, which returns only once the modal dialog has
        // closed; nothing after that call could still work in the dialog.
        CModalDialogWatch watch(action);
        pDoc->ShowView(111, FALSE, TRUE);
        // Without a dialog the action would not have run, and the tests would compare the starting
        // values of their variables.
        EXPECT_EQ(1, watch.GetDialogCount());
    }
    static NBuildData& FirstCurve(CVestolarDoc* pDoc)
    {
        // Returns a reference into the project's own list, so a test can set a curve up before the
        // dialog and read the stored result afterwards.
        return pDoc->GetProject().GetMeasurementList(kMultiplotTableId)->GetHead();
    }
    static std::string Selected(HWND hDlg, int nID)
    {
        char szText[32] = {};
        ::GetDlgItemTextA(hDlg, nID, szText, sizeof szText);
        return szText;
    }
    static std::string Entries(HWND hDlg, int nID)
    {
        std::string sEntries;
        // If the control is not found, the count is no positive number, the loop is skipped and
        // the result is empty.
        const int nCount = static_cast<int>(::SendDlgItemMessageA(hDlg, nID, CB_GETCOUNT, 0, 0));
        for (int n = 0; n < nCount; ++n) {
            // CB_GETLBTEXT is not told the buffer's size, so the buffer must hold the longest
            // entry with its closing null; the scale entries have a few characters.
            char szText[32] = {};
            ::SendDlgItemMessageA(hDlg, nID, CB_GETLBTEXT, n, reinterpret_cast<LPARAM>(szText));
            sEntries += std::string(szText) + " ";
        }
        return sEntries;
    }
    // A click as the button reports it: auto buttons check themselves first.
    static void Click(HWND hDlg, int nID)
    {
        HWND hButton = ::GetDlgItem(hDlg, nID);
        // The check state is read before anything is changed, as the autoscale box is set to the
        // opposite of it.
        const LRESULT nCheck = ::SendMessageA(hButton, BM_GETCHECK, 0, 0);
        // The range test and CheckRadioButton both rely on the ids from level to absorption
        // following one another. A plain button such as Apply matches no branch and only sends its
        // click.
        if (nID >= IDC_MULTIPLOT_LEVEL && nID <= IDC_MULTIPLOT_ABSORPTION)
            ::CheckRadioButton(hDlg, IDC_MULTIPLOT_LEVEL, IDC_MULTIPLOT_ABSORPTION, nID);
        else if (nID == IDC_MULTIPLOT_THICKNESS || nID == IDC_MULTIPLOT_PATTERN)
            ::CheckRadioButton(hDlg, IDC_MULTIPLOT_THICKNESS, IDC_MULTIPLOT_PATTERN, nID);
        else if (nID == IDC_MULTIPLOT_AUTOSCALE)
            ::SendMessageA(hButton, BM_SETCHECK, nCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
    }
    static CMultiplotSetupGrid& Grid(HWND hDlg)
    {
        // FromHandlePermanent gives the object the dialog attached to the control. A temporary
        // CWnd wrapper would not be a CMultiplotSetupGrid, and the cast would fail.
        return *dynamic_cast<CMultiplotSetupGrid*>(CWnd::FromHandlePermanent(::GetDlgItem(hDlg, IDC_MULTIPLOT_CURVES)));
    }
};

TEST_F(CMultiplotSetupDlgTest, ResetsALevelScaleThatFitsNoEntry)
{
    CVestolarDoc* pDoc = LevelProject();
    // 65 lies between two entries. The lists show the fitted 70/60, but the fit stays in the
    // dialog: after Cancel the project still holds 65.
    pDoc->GetProject().m_dMultiplotMax = 65.0;
    std::string sMax;
    std::string sRange;

    RunSetup(pDoc, [&](HWND hDlg) {
        sMax = Selected(hDlg, IDC_MULTIPLOT_MAX);
        sRange = Selected(hDlg, IDC_MULTIPLOT_RANGE);
        ::SendMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    });

    EXPECT_EQ("70", sMax);
    EXPECT_EQ("60", sRange);
    EXPECT_EQ(65.0, pDoc->GetProject().m_dMultiplotMax);
}

TEST_F(CMultiplotSetupDlgTest, SwitchingToAbsorptionOffersItsScaleAndOkStoresItEverywhere)
{
    CVestolarDoc* pDoc = LevelProject();
    std::string sMaxEntries;
    std::string sRangeEntries;
    std::string sSelected;

    RunSetup(pDoc, [&](HWND hDlg) {
        // The level scale 70/60 fits no absorption entry, so 2.0/1.0 takes its place. The range
        // 1.0 then removes the maxima below 1.0, and the maximum 2.0 ends the range list at 2.0.
        Click(hDlg, IDC_MULTIPLOT_ABSORPTION);
        sMaxEntries = Entries(hDlg, IDC_MULTIPLOT_MAX);
        sRangeEntries = Entries(hDlg, IDC_MULTIPLOT_RANGE);
        sSelected = Selected(hDlg, IDC_MULTIPLOT_MAX) + "/" + Selected(hDlg, IDC_MULTIPLOT_RANGE);
        ::SendMessageA(hDlg, WM_COMMAND, IDOK, 0);
    });

    EXPECT_EQ("1.0 1.2 1.4 1.6 1.8 2.0 2.2 2.4 ", sMaxEntries);
    EXPECT_EQ("0.2 0.4 0.6 0.8 1.0 1.2 1.4 1.6 1.8 2.0 ", sRangeEntries);
    EXPECT_EQ("2.0/1.0", sSelected);
    const CProjectDoc& project = pDoc->GetProject();
    EXPECT_EQ(2, project.m_nMultiplotGraphType);
    EXPECT_EQ(2.0, project.m_dMultiplotMax);
    EXPECT_EQ(1.0, project.m_dMultiplotRange);
    // OK writes the choice to the application's defaults as well as to the project.
    EXPECT_EQ(2, App().m_Multiplot.Defaults().m_nMultiplotGraphType);
    EXPECT_EQ(2.0, App().m_Multiplot.Defaults().m_dMultiplotMax);
    EXPECT_EQ(1.0, App().m_Multiplot.Defaults().m_dMultiplotRange);
}

// Choosing 1.4 as the range leaves 1.4 to 2.4 in the maximum list, and the
// maximum chosen back from its text stays selected.
TEST_F(CMultiplotSetupDlgTest, FiltersTheOtherListWhenAnEntryIsChosen)
{
    CVestolarDoc* pDoc = LevelProject();
    std::string sMaxEntries;
    std::string sSelected;

    RunSetup(pDoc, [&](HWND hDlg) {
        Click(hDlg, IDC_MULTIPLOT_ABSORPTION);
        // CB_SELECTSTRING changes the selection without telling the parent, so CBN_SELCHANGE is
        // sent by hand below; without it the dialog would not filter the maximum list.
        HWND hRange = ::GetDlgItem(hDlg, IDC_MULTIPLOT_RANGE);
        ::SendMessageA(hRange, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("0.6"));
        ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_MULTIPLOT_RANGE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hRange));
        sMaxEntries = Entries(hDlg, IDC_MULTIPLOT_MAX);
        sSelected = Selected(hDlg, IDC_MULTIPLOT_MAX) + "/" + Selected(hDlg, IDC_MULTIPLOT_RANGE);
        ::SendMessageA(hDlg, WM_COMMAND, IDOK, 0);
    });

    // The range 0.6 lets the maxima start at 0.6 instead of 1.0, while the chosen maximum 2.0
    // stays.
    EXPECT_EQ("0.6 0.8 1.0 1.2 1.4 1.6 1.8 2.0 2.2 2.4 ", sMaxEntries);
    EXPECT_EQ("2.0/0.6", sSelected);
    // An exact comparison: the stored range has to be the double 0.6 itself, not a sum of steps
    // near it.
    EXPECT_EQ(0.6, pDoc->GetProject().m_dMultiplotRange);
}

TEST_F(CMultiplotSetupDlgTest, AutoscaleGreysTheListsAndClearingItFillsThem)
{
    CVestolarDoc* pDoc = LevelProject();
    pDoc->GetProject().m_bMultiplotAutoScale = TRUE;
    // Both flags start as the opposite of what is expected, so an action that did not run cannot
    // pass.
    BOOL bEnabledAtStart = TRUE;
    BOOL bEnabledAfterClick = FALSE;
    std::string sMax;

    RunSetup(pDoc, [&](HWND hDlg) {
        bEnabledAtStart = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_MULTIPLOT_MAX));
        // The box is checked when the dialog opens, so this click clears it and the lists have to
        // be enabled and filled.
        Click(hDlg, IDC_MULTIPLOT_AUTOSCALE);
        bEnabledAfterClick = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_MULTIPLOT_RANGE));
        // The maximum comes from the project, which kept its 70 while autoscale was on.
        sMax = Selected(hDlg, IDC_MULTIPLOT_MAX);
        ::SendMessageA(hDlg, WM_COMMAND, IDOK, 0);
    });

    EXPECT_FALSE(bEnabledAtStart);
    EXPECT_TRUE(bEnabledAfterClick);
    EXPECT_EQ("70", sMax);
    EXPECT_FALSE(pDoc->GetProject().m_bMultiplotAutoScale);
    EXPECT_FALSE(App().m_Multiplot.Defaults().m_bMultiplotAutoScale);
}

// Black spun down gives white, style 4 spun up gives solid; OK stores both
// in the curve and in the defaults of slot 0.
TEST_F(CMultiplotSetupDlgTest, SpinningWrapsColourAndStyleRound)
{
    CVestolarDoc* pDoc = LevelProject();
    // Both values stand at an end of their range: colour 0 down goes to 15, style 4 up goes to 0.
    FirstCurve(pDoc).m_nLineColor = 0;
    FirstCurve(pDoc).m_nLineStyle = 4;
    COLORREF shownColor = 0;

    RunSetup(pDoc, [&](HWND hDlg) {
        CMultiplotSetupGrid& grid = Grid(hDlg);
        // RowOf turns the curve's index, counted from 0, into its row in the grid.
        const int nRow = CMultiplotSetupGrid::RowOf(0);
        // The spin button's message is handed to the grid directly, so no mouse position is
        // needed.
        grid.OnCellTypeNotify(0, CMultiplotSetupGrid::kColorCol, nRow, CGRSpinButtonType::kMessageDown, 0);
        grid.OnCellTypeNotify(0, CMultiplotSetupGrid::kSampleCol, nRow, CGRSpinButtonType::kMessageUp, 0);
        CGRCell cell;
        // The colour is read back from the cell before OK, which shows that the grid follows each
        // spin and not only the stored curve.
        grid.GetCell(CMultiplotSetupGrid::kColorCol, nRow, &cell);
        shownColor = cell.GetBackColor();
        ::SendMessageA(hDlg, WM_COMMAND, IDOK, 0);
    });

    EXPECT_EQ(RGB(255, 255, 255), shownColor);
    EXPECT_EQ(15, FirstCurve(pDoc).m_nLineColor);
    EXPECT_EQ(0, FirstCurve(pDoc).m_nLineStyle);
    // The defaults are kept by the curve's place in the table, so the first curve writes slot 0.
    EXPECT_EQ(15, App().m_Multiplot.Defaults().m_aLineColor[0]);
    EXPECT_EQ(0, App().m_Multiplot.Defaults().m_aLineStyle[0]);
}

// After the switch to Thickness the samples show the widths, and spinning
// starts from the width shown.
TEST_F(CMultiplotSetupDlgTest, SwitchingToThicknessShowsAndSpinsTheWidths)
{
    CVestolarDoc* pDoc = LevelProject();
    // Style and width differ so that the starting point can be told: from width 2 one step up
    // gives 3, from style 3 it would give 4. The style must come out unchanged.
    FirstCurve(pDoc).m_nLineStyle = 3;
    FirstCurve(pDoc).m_nLineSize = 2;

    RunSetup(pDoc, [&](HWND hDlg) {
        Click(hDlg, IDC_MULTIPLOT_THICKNESS);
        Grid(hDlg).OnCellTypeNotify(0, CMultiplotSetupGrid::kSampleCol, CMultiplotSetupGrid::RowOf(0),
                                    CGRSpinButtonType::kMessageUp, 0);
        ::SendMessageA(hDlg, WM_COMMAND, IDOK, 0);
    });

    EXPECT_EQ(0, pDoc->GetProject().m_nMultiplotLineType);
    EXPECT_EQ(3, FirstCurve(pDoc).m_nLineSize);
    EXPECT_EQ(3, FirstCurve(pDoc).m_nLineStyle);
}

TEST_F(CMultiplotSetupDlgTest, CancelAfterApplyKeepsTheAppliedProjectButNotTheDefaults)
{
    CVestolarDoc* pDoc = LevelProject();
    // The defaults belong to the application and not to the project, so they are set to known
    // values before checking that Cancel leaves them.
    App().m_Multiplot.Defaults().m_nMultiplotGraphType = 0;
    App().m_Multiplot.Defaults().m_dMultiplotMax = 70.0;
    int nTypeAfterApply = -1;

    RunSetup(pDoc, [&](HWND hDlg) {
        Click(hDlg, IDC_MULTIPLOT_REVERBERATION);
        ::SetDlgItemTextA(hDlg, IDC_MULTIPLOT_GRAPH_TITLE, "Walls");
        // Apply stores to the project and leaves the dialog open, so the type is read on the next
        // line before Cancel is sent.
        Click(hDlg, IDC_MULTIPLOT_APPLY);
        nTypeAfterApply = pDoc->GetProject().m_nMultiplotGraphType;
        ::SendMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    });

    EXPECT_EQ(1, nTypeAfterApply);
    const CProjectDoc& project = pDoc->GetProject();
    EXPECT_EQ(1, project.m_nMultiplotGraphType);
    // The old maximum 70 is no entry of the reverberation list, so Apply stores the fitted 4.0.
    EXPECT_EQ(4.0, project.m_dMultiplotMax);
    // The graph's title is stored as the report's sub-title, and Cancel does not take it back.
    EXPECT_STREQ("Walls", project.m_ReportInfo.m_sSubTitle);
    EXPECT_EQ(0, App().m_Multiplot.Defaults().m_nMultiplotGraphType);
    EXPECT_EQ(70.0, App().m_Multiplot.Defaults().m_dMultiplotMax);
}

// Escape typed on the keyboard while the curves' grid has the focus (nothing
// open in it) closes the set-up as Cancel does.
TEST_F(CMultiplotSetupDlgTest, EscapeInTheCurvesGridClosesTheSetUp)
{
    CVestolarDoc* pDoc = LevelProject();
    bool bClosed = false;
    RunSetup(pDoc, [&](HWND hDlg) {
        // This unsaved change tells the two ways of closing apart: stored, the graph type would be
        // 1; as Escape counts as Cancel, it stays 0.
        Click(hDlg, IDC_MULTIPLOT_REVERBERATION);
        CMultiplotSetupGrid& grid = Grid(hDlg);
        CRect rect;
        grid.GetCellRect(0, 0, &rect);
        const LPARAM lPoint = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        ::PostMessage(grid.GetCellArea()->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        ::PostMessage(grid.GetCellArea()->GetSafeHwnd(), WM_LBUTTONUP, 0, lPoint);
        // The posted click is handled only when messages are pumped, and the key must not be
        // pressed before the click has moved the focus.
        PumpMessages();
        // If the focus were elsewhere, Escape could close the dialog without passing through the
        // grid, and the test would prove nothing.
        EXPECT_EQ(grid.GetCellArea(), CWnd::GetFocus());
        PressOnTheKeyboard({VK_ESCAPE});
        bClosed = !::IsWindowVisible(hDlg);
        // Ends the dialog if Escape did not, so that a failure is reported instead of leaving the
        // modal dialog waiting.
        if (!bClosed)
            ::SendMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(bClosed) << "Escape did not close the set-up";
    EXPECT_EQ(0, pDoc->GetProject().m_nMultiplotGraphType);
}

} // namespace
