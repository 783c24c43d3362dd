// Behaviours of the measurement table window: which grid each table gets and
// its caption, the update hints, the layout and fill of a project's values,
// typing and committing values and titles, the Delete key, the commands of
// the table (Add, Delete, Include, Exclude, column toggles),
// the correction toggles of the project's own window, the graphs that
// Properties asks of the graph host, and the view and its bar as tables are
// opened over maximised windows, scrolled and deleted from.
// Not yet tested here: printing.

#include "TableWindowFixture.h"
#include "TitleInk.h"

#include "editing/BandRows.h"
#include "tables/LevelTabGrid.h"
#include "tables/TableColumns.h"
#include "tables/ReverbTabGrid.h"

#include "grid/GridWindowPixels.h"

#include "app/ScreenPixels.h"

#include "app/RecordingGraphHost.h"
#include "views/ViewToggleRules.h"
#include "model/ViewKinds.h"
#include "res/resource.h"

#include "AfxShell.h"
#include "CModalDialogWatch.h"
#include "CSentMessageCount.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

TEST_F(CTableWindowTest, OpensEveryTableWithItsGridAndCaption)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bCorner});
    for (int nTableId : {122, 123, 124, 125, 126, 128, 129, 130, 131, 132}) {
        SCOPED_TRACE(nTableId);
        CTabView* pView = OpenTable(pDoc, nTableId);
        ASSERT_NE(nullptr, pView);
        const bool bReverberation = nTableId == 124 || nTableId == 126;
        EXPECT_EQ(bReverberation, dynamic_cast<CReverbTabGrid*>(pView->m_pGrid) != nullptr);
        EXPECT_EQ(!bReverberation, dynamic_cast<CLevelTabGrid*>(pView->m_pGrid) != nullptr);
        EXPECT_EQ(pView->m_pGrid, pView->GetWindow(GW_CHILD));
        EXPECT_EQ(nullptr, pView->m_pGrid->GetWindow(GW_HWNDNEXT)) << "the legend's grid waits for a print";
        EXPECT_EQ(nTableId, pView->m_pGrid->GetDlgCtrlID());
    }
    CString sCaption;
    CProjectWindows::FindView(pDoc, 126)->GetParentFrame()->GetWindowText(sCaption);
    EXPECT_EQ(pDoc->GetProject().m_sName + " - Reverberation Corner", sCaption);
}

TEST_F(CTableWindowTest, RefillsOnlyForItsOwnTableOrAllTables)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    NBuildData& rec = AddMeasurement(pDoc, 122, "Pos 1", {{kBand100Hz, 71.5}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(CString("71.5"), CellText(*pView->m_pGrid, 4, kRow100Hz));

    rec.m_Spectrum.InsertSpecLine(kBand100Hz, 66.0, 1, 1);
    pDoc->UpdateAllViews(123);
    EXPECT_EQ(CString("71.5"), CellText(*pView->m_pGrid, 4, kRow100Hz));
    pDoc->UpdateAllViews(122);
    EXPECT_EQ(CString("66.0"), CellText(*pView->m_pGrid, 4, kRow100Hz));
}

TEST_F(CTableWindowTest, ShowsBandsOfTheSettingsRangeWithAveragesMarksAndSum)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 122, "Pos 1", {{kBand100Hz, 70.0}, {21, 72.0}}, 2 | 8);
    AddMeasurement(pDoc, 122, "Pos 2", {{kBand100Hz, 72.0}}, 16);
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;

    EXPECT_EQ(14, grid.GetColCount() - 1);
    EXPECT_EQ(CString("L avg"), CellText(grid, 1, 1));
    // Band labels as on the result pages: no thousands separator.
    EXPECT_EQ(CString("6.3"), CellText(grid, 0, 2));
    EXPECT_EQ(CString("1000"), CellText(grid, 0, 24));
    EXPECT_EQ(CString("20000"), CellText(grid, 0, 37));
    EXPECT_EQ(CString("Sum A"), CellText(grid, 0, 38));
    EXPECT_EQ(CString("Pos 1"), CellText(grid, 4, 0));
    EXPECT_EQ(CString("Pos 2"), CellText(grid, 9, 0));
    EXPECT_EQ(CString("*?"), CellText(grid, 5, kRow100Hz));
    EXPECT_EQ(CString("H"), CellText(grid, 10, kRow100Hz));
    EXPECT_EQ(CString("2"), CellText(grid, 3, kRow100Hz));
    EXPECT_FALSE(CellText(grid, 1, kRow100Hz).IsEmpty());
    EXPECT_FALSE(CellText(grid, 1, 38).IsEmpty());
    for (int nRow = 2; nRow <= 40; ++nRow) {
        const bool bShown = (nRow >= 11 && nRow <= 31) || nRow == 38 || nRow == 39;
        EXPECT_EQ(bShown ? 20 : 0, grid.GetRowHeight(nRow)) << "row " << nRow;
    }
    EXPECT_EQ(-1, grid.SetFreqRange(44, 20));
    EXPECT_EQ(-1, grid.SetFreqRange(-1, 20));
    EXPECT_EQ(0, grid.GetRowHeight(5));
}

TEST_F(CTableWindowTest, ShowsAnEmptyTableWithoutAverages)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenTable(pDoc, 125);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    EXPECT_EQ(0, grid.m_nMeasCount);
    EXPECT_EQ(4, grid.GetColCount() - 1);
    for (int nRow = 2; nRow <= 38; ++nRow)
        EXPECT_TRUE(CellText(grid, 1, nRow).IsEmpty()) << "row " << nRow;
}

TEST_F(CTableWindowTest, ShowsTheAreaRowOfIntensityReceivingRooms)
{
    App().m_nUpperFreq = 43;
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bLab, &CReportInfo::m_bAirborne, &CReportInfo::m_bIntensity});
    NBuildData& rec = AddMeasurement(pDoc, 123, "Intensity", {{kBand100Hz, 50.0}, {43, 40.0}});
    rec.m_dArea = 12.5;
    CTabView* pView = OpenTable(pDoc, 123);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    EXPECT_EQ(CString("Sum A"), CellText(grid, 0, 38));
    EXPECT_EQ(CString("12.5"), CellText(grid, 4, 39));
    EXPECT_TRUE(CellText(grid, 2, kRow100Hz).IsEmpty());

    TypeInto(grid, 4, 39, "20");
    EXPECT_DOUBLE_EQ(20.0, RecordAt(pDoc, 123, 1).m_dArea);
    EXPECT_DOUBLE_EQ(40.0, RecordAt(pDoc, 123, 1).m_Spectrum.GetSpecLine(43));
}

TEST_F(CTableWindowTest, CommitsTypedLevelsAsManualInput)
{
    struct {
        const char* lpszSeparator;
        const char* lpszTyped;
        int nCol;
        const char* lpszShown;
        double dStored;
        BYTE nStatus;
    } const aRows[] = {
        {".", "12", 4, "12.0", 12.0, 16},   {".", "0", 4, "", kMissingValue, 20},
        {".", "00.0", 4, "", kMissingValue, 20}, {".", "-5", 4, "-5.0", -5.0, 16},
        {".", "199.9", 4, "199.9", 199.9, 16}, {".", "200", 4, "20.0", 20.0, 16},
        {",", "12,5", 4, "12,5", 12.5, 16},   {",", "0,0", 4, "", kMissingValue, 20},
        {",", ",0", 4, "", kMissingValue, 20}, {".", "12.5x", 4, "12.5", 12.5, 16},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(testing::Message() << row.lpszTyped << " with " << row.lpszSeparator);
        UseDecimalSeparator(row.lpszSeparator);
        CVestolarDoc* pDoc = FieldAirborneProject();
        AddMeasurement(pDoc, 123, "Pos", {{kBand100Hz, 44.0}});
        CTabView* pView = OpenTable(pDoc, 123);
        ASSERT_NE(nullptr, pView);
        TypeInto(*pView->m_pGrid, row.nCol, kRow100Hz, row.lpszTyped);
        const NBuildData& rec = RecordAt(pDoc, 123, 1);
        EXPECT_EQ(CString(row.lpszShown), CellText(*pView->m_pGrid, row.nCol, kRow100Hz));
        EXPECT_DOUBLE_EQ(row.dStored, rec.m_Spectrum.GetSpecLine(kBand100Hz));
        EXPECT_EQ(row.nStatus, rec.m_Spectrum.GetMeasStatus(kBand100Hz));
    }
}

// The decimal mark the system does not use is taken as its own while the
// number has none; every key the cell refuses beeps, so a dropped digit is
// heard before a plausible other number is stored.
TEST_F(CTableWindowTest, TakesTheOtherDecimalMarkAndBeepsForEachRefusedKey)
{
    struct {
        const char* lpszSeparator;
        int nTableId;
        const char* lpszTyped;
        const char* lpszShown;
        double dStored;
        int nBeeps;
    } const aRows[] = {
        {".", 123, "72,4", "72.4", 72.4, 0},         {",", 123, "73.6", "73,6", 73.6, 0},
        {".", 123, "1e3", "13.0", 13.0, 1},          {".", 123, "123456789012", "123.0", 123.0, 9},
        {".", 123, "72.456", "72.4", 72.4, 2},       {".", 123, "72.4,", "72.4", 72.4, 1},
        {".", 124, "1,25", "1.25", 1.25, 0},         {",", 124, "1.25", "1,25", 1.25, 0},
        {".", 124, "65", "6.00", 6.0, 1},
    };
    int nBeeps = 0;
    AfxSetMessageBeepHook([&nBeeps](UINT) { ++nBeeps; });
    for (const auto& row : aRows) {
        SCOPED_TRACE(testing::Message() << row.lpszTyped << " with " << row.lpszSeparator << " in " << row.nTableId);
        UseDecimalSeparator(row.lpszSeparator);
        CVestolarDoc* pDoc = FieldAirborneProject();
        AddMeasurement(pDoc, row.nTableId, "Pos", {{kBand100Hz, row.nTableId == 124 ? 1.5 : 44.0}});
        CTabView* pView = OpenTable(pDoc, row.nTableId);
        ASSERT_NE(nullptr, pView);
        nBeeps = 0;
        TypeInto(*pView->m_pGrid, 4, kRow100Hz, row.lpszTyped);
        EXPECT_EQ(row.nBeeps, nBeeps);
        EXPECT_EQ(CString(row.lpszShown), CellText(*pView->m_pGrid, 4, kRow100Hz));
        EXPECT_DOUBLE_EQ(row.dStored, RecordAt(pDoc, row.nTableId, 1).m_Spectrum.GetSpecLine(kBand100Hz));
    }
}

TEST_F(CTableWindowTest, CommitsCorrectionsAndReverberationTimes)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 123, "Pos", {{kBand100Hz, 44.0}});
    AddMeasurement(pDoc, 124, "T", {{kBand100Hz, 1.2}});
    CTabView* pLevel = OpenTable(pDoc, 123);
    CTabView* pReverb = OpenTable(pDoc, 124);
    ASSERT_TRUE(pLevel != nullptr && pReverb != nullptr);

    TypeInto(*pLevel->m_pGrid, 7, kRow100Hz, "0");
    EXPECT_EQ(CString("0.0"), CellText(*pLevel->m_pGrid, 7, kRow100Hz));
    EXPECT_DOUBLE_EQ(0.0, RecordAt(pDoc, 123, 1).m_CorrSpectrum.GetSpecLine(kBand100Hz));
    TypeInto(*pLevel->m_pGrid, 7, kRow100Hz, "100");
    EXPECT_EQ(CString("10.0"), CellText(*pLevel->m_pGrid, 7, kRow100Hz));

    TypeInto(*pReverb->m_pGrid, 4, kRow100Hz, "1");
    EXPECT_EQ(CString("1.00"), CellText(*pReverb->m_pGrid, 4, kRow100Hz));
    TypeInto(*pReverb->m_pGrid, 4, kRow100Hz, "65");
    EXPECT_DOUBLE_EQ(6.0, RecordAt(pDoc, 124, 1).m_Spectrum.GetSpecLine(kBand100Hz));
    TypeInto(*pReverb->m_pGrid, 4, kRow100Hz, "59.99");
    EXPECT_DOUBLE_EQ(59.99, RecordAt(pDoc, 124, 1).m_Spectrum.GetSpecLine(kBand100Hz));
}

TEST_F(CTableWindowTest, TypedTitleRenamesTheTreeLeaf)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 122, "Old", {{kBand100Hz, 60.0}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    TypeInto(*pView->m_pGrid, 4, 0, "New name");
    EXPECT_EQ(CString("New name"), RecordAt(pDoc, 122, 1).m_Spectrum.GetTitle());
    EXPECT_EQ(CString("New name"), TreeBar().GetTreeCtrl().GetItemText(LastLeaf(pDoc, 122)));
}

TEST_F(CTableWindowTest, DeleteKeyStoresTheBandAsMissing)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 122, "Pos", {{kBand100Hz, 60.0}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    FocusCell(grid, 4, kRow100Hz);
    KeyDown(VK_DELETE);
    const NBuildData& rec = RecordAt(pDoc, 122, 1);
    EXPECT_DOUBLE_EQ(kMissingValue, rec.m_Spectrum.GetSpecLine(kBand100Hz));
    EXPECT_EQ(4, rec.m_Spectrum.GetMeasStatus(kBand100Hz));
    EXPECT_TRUE(CellText(grid, 5, kRow100Hz).IsEmpty());
}

// A value typed beside every measurement (the closing column) must not go
// into the first or into a record that is not there.
TEST_F(CTableWindowTest, ColumnOutsideEveryGroupChangesNothing)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 122, "Pos", {{kBand100Hz, 60.0}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    for (int nCol : {2, 9, 14}) {
        SCOPED_TRACE(nCol);
        pView->SetBandValue(nCol, 33.0, kBand100Hz, TRUE, TRUE);
        pView->RenameMeasurement(nCol, "Wrong");
        pView->SetMeasurementStatus(nCol, 1);
    }
    const NBuildData& rec = RecordAt(pDoc, 122, 1);
    EXPECT_DOUBLE_EQ(60.0, rec.m_Spectrum.GetSpecLine(kBand100Hz));
    EXPECT_EQ(CString("Pos"), rec.m_Spectrum.GetTitle());
    EXPECT_EQ(0, rec.m_Spectrum.GetStatus());
    EXPECT_EQ(2, pDoc->GetProject().GetMeasurementList(122)->GetCount());
}

TEST_F(CTableWindowTest, MovesWithKeysWithinTheLastColumn)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenSourceRoomOfTwo(pDoc);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    FocusCell(grid, 4, kRow100Hz);
    KeyDown(VK_TAB);
    EXPECT_EQ(5, grid.GetCurrentCol());
    HoldKeys(false, true);
    KeyDown(VK_RIGHT);
    EXPECT_EQ(grid.m_nLastCol, grid.GetCurrentCol());
    KeyDown(VK_LEFT);
    EXPECT_EQ(0, grid.GetCurrentCol());
    HoldKeys(false, false);
    KeyDown(VK_HOME);
    EXPECT_EQ(0, grid.GetCurrentRow());
    EXPECT_EQ(0, grid.GetCurrentCol());
}

TEST_F(CTableWindowTest, AddsAnUntitledMeasurementToTheTable)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenTable(pDoc, 125);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame();
    Command(ID_EDIT_ADD_MEASUREMENT);
    CMeasurementList* pList = pDoc->GetProject().GetMeasurementList(125);
    ASSERT_EQ(2, pList->GetCount());
    EXPECT_EQ(CString("Untitled"), pList->GetTail().m_Spectrum.GetTitle());
    EXPECT_EQ(0, pList->GetTail().m_nSetNumber);
    EXPECT_EQ(CString("Untitled"), CellText(*pView->m_pGrid, 4, 0));
}

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kExcludedGrey = RGB(220, 220, 220);

// What the screen shows, not only the cells' colour: the title and a band
// cell of the second measurement drawn in crSecond, those of the first,
// included, white. The current cell moves away so no highlight covers them.
void ExpectSecondMeasurementDrawn(CTabGrid& grid, COLORREF crSecond)
{
    grid.ClearSelections();
    grid.GotoCell(0, 0);
    CGridSnapshot snapshot(grid);
    for (int nRow : {0, kRow100Hz}) {
        SCOPED_TRACE(testing::Message() << "row " << nRow);
        CRect first;
        CRect second;
        grid.GetCellRect(4, nRow, &first);
        grid.GetCellRect(9, nRow, &second);
        EXPECT_EQ(kWhite, snapshot.Pixel(first.left + 3, first.top + 3));
        EXPECT_EQ(crSecond, snapshot.Pixel(second.left + 3, second.top + 3));
    }
}

} // namespace

TEST_F(CTableWindowTest, ExcludesIncludesAndDeletesMeasurementsSelectedByHeading)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 122, "A", {{kBand100Hz, 60.0}});
    AddMeasurement(pDoc, 122, "B", {{kBand100Hz, 70.0}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame();
    CTabGrid& grid = *pView->m_pGrid;
    EXPECT_FALSE(IsCommandEnabled(ID_EDIT_EXCLUDE_MEASUREMENT));

    ClickColumnHeading(grid, 9);
    ASSERT_EQ(1, grid.m_arrSelMeas.GetSize());
    EXPECT_EQ(2u, grid.m_arrSelMeas[0]);
    EXPECT_TRUE(IsCommandEnabled(ID_EDIT_EXCLUDE_MEASUREMENT));
    Command(ID_EDIT_EXCLUDE_MEASUREMENT);
    EXPECT_EQ(1, RecordAt(pDoc, 122, 2).m_Spectrum.GetStatus());
    ExpectSecondMeasurementDrawn(grid, kExcludedGrey);

    ClickColumnHeading(grid, 9);
    Command(ID_EDIT_INCLUDE_MEASUREMENT);
    EXPECT_EQ(0, RecordAt(pDoc, 122, 2).m_Spectrum.GetStatus());
    ExpectSecondMeasurementDrawn(grid, kWhite);

    ClickColumnHeading(grid, 4);
    const size_t nBoxesBefore = m_boxes.m_boxes.size();
    m_boxes.Answer({IDYES});
    Command(ID_EDIT_DELETE_MEASUREMENT);
    ASSERT_LT(nBoxesBefore, m_boxes.m_boxes.size());
    EXPECT_EQ("Confirm Measurement Delete", m_boxes.m_boxes[nBoxesBefore].sCaption);
    EXPECT_EQ("Are you sure you want to delete the selected measurement?", m_boxes.m_boxes[nBoxesBefore].sText);
    CMeasurementList* pList = pDoc->GetProject().GetMeasurementList(122);
    ASSERT_EQ(2, pList->GetCount());
    EXPECT_EQ(CString("B"), pList->GetTail().m_Spectrum.GetTitle());
}

// Measurements selected together leave the table and the tree together; the
// tree's redraw, held while their leaves went, comes back.
TEST_F(CTableWindowTest, DeletingSeveralMeasurementsTakesTheirLeavesAndRedrawsTheTree)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenSourceRoomOfTwo(pDoc);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame();
    CTabGrid& grid = *pView->m_pGrid;
    ShiftClickColumnHeadings(grid, 4, 9);
    ASSERT_EQ(2, grid.m_arrSelMeas.GetSize());
    m_boxes.Answer({IDYES});
    Command(ID_EDIT_DELETE_MEASUREMENT);

    EXPECT_EQ(1, pDoc->GetProject().GetMeasurementList(122)->GetCount());
    EXPECT_EQ(std::vector<std::string>{"Average"}, ChildTexts(pDoc->GetTreeItems().GetTableItem(122)));
    EXPECT_TRUE(TreeBar().GetTreeCtrl().IsWindowVisible()) << "a tree whose redraw is held is not visible";
}

// After a delete by heading the current cell goes to row 0 of the group
// after the next one, or of the last group when there is none.
TEST_F(CTableWindowTest, DeleteByHeadingLeavesTheCurrentCellAfterTheNextGroup)
{
    const struct {
        int nHeadingCol;
        int nCurrentCol;
    } aCases[] = {{4, 9}, {14, 9}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nHeadingCol);
        CVestolarDoc* pDoc = FieldAirborneProject();
        for (const char* lpszTitle : {"A", "B", "C"})
            AddMeasurement(pDoc, 122, lpszTitle, {{kBand100Hz, 60.0}});
        CTabView* pView = OpenTable(pDoc, 122);
        ASSERT_NE(nullptr, pView);
        pView->GetParentFrame()->ActivateFrame();
        CTabGrid& grid = *pView->m_pGrid;
        ClickColumnHeading(grid, c.nHeadingCol);
        m_boxes.Answer({IDYES});
        Command(ID_EDIT_DELETE_MEASUREMENT);
        ASSERT_EQ(3, pDoc->GetProject().GetMeasurementList(122)->GetCount());
        EXPECT_EQ(c.nCurrentCol, grid.GetCurrentCol());
        EXPECT_EQ(0, grid.GetCurrentRow());
    }
}

// The filled table ends with its last group: that title reaches over the
// closing column and is boxed on three sides; the others keep five columns.
TEST_F(CTableWindowTest, FilledTableJoinsTheLastTitleOverTheClosingColumn)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenSourceRoomOfTwo(pDoc);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    const int nClosingCol = grid.GetColCount() - 1;
    const int nLastTitleCol = nClosingCol - 5;
    for (const auto& title : {std::make_pair(4, 8), std::make_pair(nLastTitleCol, nClosingCol)}) {
        SCOPED_TRACE(title.first);
        int nCol = title.first, nRow = 0, nEndCol = 0, nEndRow = 0;
        ASSERT_EQ(0, grid.GetJoinRange(nCol, nRow, nEndCol, nEndRow));
        EXPECT_EQ(title.second, nEndCol);
        nCol = title.first;
        nRow = -1;
        ASSERT_EQ(0, grid.GetJoinRange(nCol, nRow, nEndCol, nEndRow));
        EXPECT_EQ(title.second, nEndCol);
    }
    CGRCell cell;
    grid.GetCell(nLastTitleCol, 0, &cell);
    EXPECT_EQ(kBorderLeft | kBorderTop | kBorderRight, cell.GetBorderStyle());
    EXPECT_EQ(1, grid.GetColWidth(nClosingCol));
}

// A refill of a table that gained a measurement lays out the groups and
// closes the table once: every group, the new one too, has its level width
// and a hidden signal-to-noise column, the legend rows span every column
// but the closing one, and the closing column is one pixel wide.
TEST_F(CTableWindowTest, RefillGivesEveryGroupItsWidthsAndTheLegendEveryColumn)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenSourceRoomOfTwo(pDoc);
    ASSERT_NE(nullptr, pView);
    AddMeasurement(pDoc, 122, "C", {{kBand100Hz, 62.0}});
    pView->OnUpdate(nullptr, 0, nullptr);
    CTabGrid& grid = *pView->m_pGrid;
    ASSERT_EQ(20, grid.GetColCount());
    for (int nLevelCol : {4, 9, 14}) {
        SCOPED_TRACE(nLevelCol);
        EXPECT_EQ(45, grid.GetColWidth(nLevelCol));
        EXPECT_EQ(0, grid.GetColWidth(nLevelCol + 4));
    }
    for (int nRow : {grid.m_nLastRow, grid.m_nLastRow + 1, grid.GetRowCount() - 1}) {
        SCOPED_TRACE(nRow);
        int nCol = 0, nStartRow = nRow, nEndCol = 0, nEndRow = 0;
        ASSERT_EQ(0, grid.GetJoinRange(nCol, nStartRow, nEndCol, nEndRow));
        EXPECT_EQ(18, nEndCol);
    }
    EXPECT_EQ(1, grid.GetColWidth(19));
}

// "Print Setup..." in a table window opens the multiple print, not the
// printer set-up.
TEST_F(CTableWindowTest, PrintSetupOpensTheMultiplePrint)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenSourceRoomOfTwo(pDoc);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame();
    char szCaption[64] = {};
    CModalDialogWatch watch([&](HWND hDlg) {
        ::GetWindowTextA(hDlg, szCaption, sizeof(szCaption));
        ::PostMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
    });
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(1, watch.GetDialogCount());
    EXPECT_STREQ("Multiple Print", szCaption);
}

// The heading row takes no keys: neither moves nor Delete act there.
TEST_F(CTableWindowTest, KeysDoNothingInTheHeadingRow)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenSourceRoomOfTwo(pDoc);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    for (UINT nKey : {VK_DOWN, VK_TAB, VK_END, VK_HOME, VK_RIGHT}) {
        SCOPED_TRACE(nKey);
        FocusCell(grid, 4, 1);
        KeyDown(nKey);
        EXPECT_EQ(4, grid.GetCurrentCol());
        EXPECT_EQ(1, grid.GetCurrentRow());
    }
}

TEST_F(CTableWindowTest, ColumnTogglesFollowTheSettingAndLaterTables)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 122, "A", {{kBand100Hz, 60.0}});
    AddMeasurement(pDoc, 123, "B", {{kBand100Hz, 50.0}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame();
    Command(ID_VIEW_CORRECTION_COLUMN);
    EXPECT_EQ(0, pView->m_pGrid->GetColWidth(7));
    EXPECT_FALSE(App().m_bShowColCorrection);
    Command(ID_VIEW_CORRECTION_COLUMN);
    EXPECT_EQ(40, pView->m_pGrid->GetColWidth(7));
    Command(ID_VIEW_STATUS_COLUMN);
    EXPECT_FALSE(App().m_bShowColSatus);

    CTabView* pOther = OpenTable(pDoc, 123);
    ASSERT_NE(nullptr, pOther);
    EXPECT_EQ(0, pOther->m_pGrid->GetColWidth(5));
}

TEST_F(CTableWindowTest, AbsorptionProjectsShowTheCorrectionTogglesDisabledAndUnchecked)
{
    App().m_bBgnCorrection = true;
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bLab, &CReportInfo::m_bAbsorption});
    CTabView* pView = OpenTable(pDoc, 124);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame();
    for (UINT nID : {kToggleTenthDb, kToggleShiftedRefCurve, kToggleBgnCorrection, kToggleFtmCorrection}) {
        SCOPED_TRACE(nID);
        EXPECT_FALSE(IsCommandEnabled(nID));
        EXPECT_EQ(0u, MainFrame().GetMenu()->GetMenuState(nID, MF_BYCOMMAND) & MF_CHECKED);
    }
}

TEST_F(CTableWindowTest, CorrectionToggleRecalculatesEveryProject)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame();
    const bool bBefore = App().m_bBgnCorrection;
    Command(kToggleBgnCorrection);
    EXPECT_NE(bBefore, App().m_bBgnCorrection);
}

TEST_F(CTableWindowTest, CommitsTheOpenEditWhenTheGridLosesTheFocus)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 122, "Pos", {{kBand100Hz, 60.0}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    FocusCell(grid, 4, kRow100Hz);
    Chars("55");
    TreeBar().GetTreeCtrl().SetFocus();
    PumpMessages();
    EXPECT_DOUBLE_EQ(55.0, RecordAt(pDoc, 122, 1).m_Spectrum.GetSpecLine(kBand100Hz));
    EXPECT_EQ(16, RecordAt(pDoc, 122, 1).m_Spectrum.GetMeasStatus(kBand100Hz));
}

// The summary record holds a sentinel that only a recalculation would
// overwrite; neither moving on nor leaving the grid after Escape may commit.
TEST_F(CTableWindowTest, CancelledEditCommitsNothing)
{
    constexpr double kSentinel = 11.1;
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 122, "Pos", {{kBand100Hz, 60.0}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    RecordAt(pDoc, 122, 0).m_Spectrum.InsertSpecLine(kBand100Hz, kSentinel, 1, 1);

    FocusCell(grid, 4, kRow100Hz);
    Chars("55");
    KeyDown(VK_ESCAPE);
    KeyDown(VK_TAB);
    TreeBar().GetTreeCtrl().SetFocus();
    PumpMessages();

    const NBuildData& rec = RecordAt(pDoc, 122, 1);
    EXPECT_DOUBLE_EQ(60.0, rec.m_Spectrum.GetSpecLine(kBand100Hz));
    EXPECT_EQ(1, rec.m_Spectrum.GetMeasStatus(kBand100Hz));
    EXPECT_EQ(CString("60.0"), CellText(grid, 4, kRow100Hz));
    EXPECT_TRUE(CellText(grid, 5, kRow100Hz).IsEmpty());
    EXPECT_DOUBLE_EQ(kSentinel, RecordAt(pDoc, 122, 0).m_Spectrum.GetSpecLine(kBand100Hz));
}

TEST_F(CTableWindowTest, SelectsAllAndExtendsHeadingSelectionsWithShift)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenSourceRoomOfTwo(pDoc);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;

    ShiftClickColumnHeadings(grid, 4, 9);
    EXPECT_TRUE(grid.IsSelected(6, kRow100Hz, nullptr));
    EXPECT_TRUE(grid.IsSelected(9, kRow100Hz, nullptr));

    Command(ID_EDIT_SELECT_ALL);
    EXPECT_TRUE(grid.IsSelected(0, 0, nullptr));
    EXPECT_TRUE(grid.IsSelected(grid.GetColCount() - 1, grid.GetRowCount() - 1, nullptr));
}

// The choice goes through the mouse as the user makes it: a click makes the
// position cell current, which shows its button, a click on the button opens
// the list, a click on "L#C" chooses it. The summary record's sentinel is
// only overwritten by a recalculation of the table itself (hint 0 or 122),
// not by the result table's recalculation (hint 103).
TEST_F(CTableWindowTest, ChosenSourcePositionIsStored)
{
    constexpr double kSentinel = 11.1;
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bAverageLoudspeaker});
    AddMeasurement(pDoc, 122, "A", {{kBand100Hz, 60.0}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    CGRCell cell;
    grid.GetCellIndirect(4, 1, &cell);
    EXPECT_EQ(CString("L#A\nL#B\nL#C\nL#D\nL#E\nL#F\nL#G\nL#H\nL#I\n"), CString(cell.GetLabel()));
    RecordAt(pDoc, 122, 0).m_Spectrum.InsertSpecLine(kBand100Hz, kSentinel, 1, 1);
    App().m_bWorkspaceModified = false;

    CRect rect;
    grid.GetCellRect(4, 1, &rect);
    ClickCellArea(grid, CPoint(rect.left + 3, rect.CenterPoint().y));
    ClickCellArea(grid, CPoint(rect.right - 3, rect.CenterPoint().y));
    CWnd* pList = CWnd::GetFocus();
    ASSERT_NE(nullptr, pList);
    ASSERT_NE(grid.GetCellArea(), pList);
    ASSERT_EQ(9, pList->SendMessage(LB_GETCOUNT));
    CRect item;
    pList->SendMessage(LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
    const LPARAM lItem = MAKELPARAM(item.left + 3, item.CenterPoint().y);
    pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lItem);
    pList->SendMessage(WM_LBUTTONUP, 0, lItem);
    PumpMessages();

    EXPECT_EQ(CString("L#C"), CellText(grid, 4, 1));
    EXPECT_EQ(3, RecordAt(pDoc, 122, 1).m_nSetNumber);
    EXPECT_EQ(2, grid.GetCurrentRow());
    EXPECT_TRUE(App().m_bWorkspaceModified);
    EXPECT_DOUBLE_EQ(kSentinel, RecordAt(pDoc, 122, 0).m_Spectrum.GetSpecLine(kBand100Hz));
}

// Properties shows the measurement of the current cell, the summary record
// from the average columns, and one graph of the measurements selected
// through their headings; the average heading stands for every measurement.
TEST_F(CTableWindowTest, PropertiesShowsTheCurrentOrTheSelectedMeasurements)
{
    struct {
        const char* lpszCase;
        int nCurrentCol;
        std::vector<int> aHeadingCols;  // the first clicked alone, the others with Ctrl
        std::vector<std::string> aTitles;
        BOOL bMeasurement;
    } const aRows[] = {
        {"cell of the second measurement", 11, {}, {"B"}, TRUE},
        {"average column", 1, {}, {"Average"}, FALSE},
        {"one heading", 4, {9}, {"B"}, TRUE},
        {"two headings", 4, {4, 9}, {"A", "B"}, FALSE},
        {"average heading", 4, {1}, {"A", "B"}, FALSE},
    };
    CRecordingGraphHost graphs;
    SetMeasGraphHost(&graphs);
    App().m_nLowerFreq = 14;
    App().m_nUpperFreq = 40;
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszCase);
        CVestolarDoc* pDoc = FieldAirborneProject();
        CTabView* pView = OpenSourceRoomOfTwo(pDoc);
        ASSERT_NE(nullptr, pView);
        CTabGrid& grid = *pView->m_pGrid;
        FocusCell(grid, row.nCurrentCol, kRow100Hz);
        for (size_t i = 0; i < row.aHeadingCols.size(); ++i) {
            HoldKeys(false, i > 0);
            ClickColumnHeading(grid, row.aHeadingCols[i]);
        }
        HoldKeys(false, false);
        graphs.m_requests.clear();
        Command(ID_VIEW_PROPERTIES);

        ASSERT_EQ(1u, graphs.m_requests.size());
        const CMeasGraphRequest& request = graphs.m_requests[0];
        EXPECT_EQ(pDoc->GetProject().m_sName + " - Source room", request.m_sTitle);
        EXPECT_EQ(14, request.m_nLowBand);
        EXPECT_EQ(40, request.m_nHighBand);
        EXPECT_EQ(row.aTitles, CRecordingGraphHost::TitlesOf(request));
        EXPECT_EQ(row.bMeasurement, request.m_bMeasurement);
    }
    SetMeasGraphHost(nullptr);
}

TEST_F(CTableWindowTest, OpensTablesFromTheViewMenu)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenTable(pDoc, 125);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame();
    PumpMessages();
    Command(ID_VIEW_OPEN_REVERBERATION);
    auto* pReverb = dynamic_cast<CTabView*>(CProjectWindows::FindView(pDoc, 124));
    ASSERT_NE(nullptr, pReverb);
    EXPECT_NE(nullptr, dynamic_cast<CReverbTabGrid*>(pReverb->m_pGrid));
}

namespace {

// A level grid that counts its full redraws.
class CCountingGrid : public CLevelTabGrid {
public:
    int RedrawAll() override
    {
        ++m_nRedraws;
        return CLevelTabGrid::RedrawAll();
    }
    int m_nRedraws = 0;
};

} // namespace

// Moving through the table redraws only the cells touched; the whole grid
// is redrawn once, when the deferred-redraw timer comes.
TEST_F(CTableWindowTest, BurstOfMovesRedrawsTheWholeGridOnce)
{
    CCountingGrid grid;
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &MainFrame(), 122));
    FocusCell(grid, 0, 12);
    PumpMessages(FALSE);
    grid.m_nRedraws = 0;
    for (int i = 0; i < 5; ++i)
        ::SendMessageA(::GetFocus(), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(0, grid.m_nRedraws);
    EXPECT_EQ(17, grid.GetCurrentRow());
    grid.SendMessage(WM_TIMER, CTabGrid::kRedrawTimer);
    EXPECT_EQ(1, grid.m_nRedraws);
    EXPECT_FALSE(::KillTimer(grid.GetSafeHwnd(), CTabGrid::kRedrawTimer)) << "a second redraw is still pending";
    grid.DestroyWindow();
}

// Shift+F10 and the menu key bring the table's menu up below the current
// cell, wherever the pointer is.
TEST_F(CTableWindowTest, OpensItsContextMenuAtTheCurrentCellFromTheKeyboard)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 122, "A", {{kBand100Hz, 60.0}});
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    CRect rectAimed;
    grid.GetCellRect(1, grid.GetTopRow() + 12, &rectAimed);
    const CPoint click = rectAimed.CenterPoint();
    ClickCellArea(grid, click);
    CRect rectCell;
    grid.GetCellRect(grid.GetCurrentCol(), grid.GetCurrentRow(), &rectCell);
    ASSERT_TRUE(rectCell.PtInRect(click)) << "the click made its cell current";
    grid.GetCellArea()->ClientToScreen(&rectCell);
    for (const CContextMenuKey& key : kContextMenuKeys) {
        SCOPED_TRACE(key.pszKey);
        EXPECT_EQ(CPoint(rectCell.left, rectCell.bottom), ContextMenuCorner(key.press));
    }
}

TEST_F(CTableWindowTest, CommitsReverberationTimesWithTheirDecimals)
{
    struct {
        const char* lpszSeparator;
        bool bLossFactor;
        const char* lpszTyped;
        const char* lpszShown;
        double dStored;
    } const aRows[] = {
        {".", false, "1", "1.00", 1.0},       {".", true, "1", "1.000", 1.0},
        {".", false, "1.234", "1.23", 1.23},  {".", true, "1.234", "1.234", 1.234},
        {",", false, "0,0", "", kMissingValue}, {",", false, "2,5", "2,50", 2.5},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(testing::Message() << row.lpszTyped << (row.bLossFactor ? " loss factor" : ""));
        UseDecimalSeparator(row.lpszSeparator);
        std::vector<bool CReportInfo::*> aFlags = {&CReportInfo::m_bLab};
        aFlags.push_back(row.bLossFactor ? &CReportInfo::m_bTotalLossFactor : &CReportInfo::m_bAirborne);
        CVestolarDoc* pDoc = NewProject(aFlags);
        AddMeasurement(pDoc, 124, "T", {{kBand100Hz, 3.0}});
        CTabView* pView = OpenTable(pDoc, 124);
        ASSERT_NE(nullptr, pView);
        TypeInto(*pView->m_pGrid, 4, kRow100Hz, row.lpszTyped);
        EXPECT_EQ(CString(row.lpszShown), CellText(*pView->m_pGrid, 4, kRow100Hz));
        EXPECT_DOUBLE_EQ(row.dStored, RecordAt(pDoc, 124, 1).m_Spectrum.GetSpecLine(kBand100Hz));
    }
}

namespace {

// What a grid shows of its layout: the width of its fixed columns, the first
// column in view, whether the bar below is there, and the bars' ranges,
// pages and places.
struct SGridLayout {
    int nColCount;
    int nFixedColsWidth;
    int nLeftCol;
    int nHScrollHeight;
    SCROLLINFO hScroll;
    SCROLLINFO vScroll;
};

SCROLLINFO ScrollInfoOfBar(CWnd* pBar)
{
    SCROLLINFO scroll = {};
    scroll.cbSize = sizeof(scroll);
    scroll.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    ::GetScrollInfo(pBar->GetSafeHwnd(), SB_CTL, &scroll);
    return scroll;
}

SGridLayout LayoutOf(CTabGrid& grid)
{
    const CGRGridInfo& info = *grid.GetGridInfo();
    return {grid.GetColCount(), info.m_nLockedColsWidth, info.m_nLeftCol, info.m_componentRects[CGRGridInfo::kHScrollBar].Height(),
            ScrollInfoOfBar(grid.GetHScrollBar()), ScrollInfoOfBar(grid.GetVScrollBar())};
}

void ExpectSameLayout(const SGridLayout& expected, const SGridLayout& actual)
{
    EXPECT_EQ(expected.nColCount, actual.nColCount);
    EXPECT_EQ(expected.nFixedColsWidth, actual.nFixedColsWidth) << "Frequency, the averages and N keep their widths";
    EXPECT_EQ(expected.nLeftCol, actual.nLeftCol);
    EXPECT_EQ(expected.nHScrollHeight, actual.nHScrollHeight);
    for (const auto& bars : {std::make_pair(expected.hScroll, actual.hScroll),
                             std::make_pair(expected.vScroll, actual.vScroll)}) {
        EXPECT_EQ(bars.first.nMin, bars.second.nMin);
        EXPECT_EQ(bars.first.nMax, bars.second.nMax);
        EXPECT_EQ(bars.first.nPage, bars.second.nPage);
        EXPECT_EQ(bars.first.nPos, bars.second.nPos);
    }
}

} // namespace

// The columns of several measurements go while the grid's updates are held,
// to the end of the table's update: once the user's Delete key is answered,
// the grid is laid out, its scroll bars set and everything painted as in a
// table opened with the measurements left, whether the table still scrolls
// sideways, no longer does, or lost all its measurements; the screen shows
// over the grid (cells, headings, scroll bars) what a whole paint shows.
TEST_F(CTableWindowTest, DeletingSeveralMeasurementsLeavesTheGridLaidOutAsIfOpenedWithTheRest)
{
    const struct {
        int nMeasurements;
        int nLastSelected;
    } aCases[] = {{12, 3}, {3, 2}, {3, 3}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nMeasurements << " measurements");
        std::vector<std::string> aTitles;
        for (int i = 0; i < c.nMeasurements; ++i)
            aTitles.push_back("M" + std::to_string(i + 1));
        CVestolarDoc* pReferenceDoc = FieldAirborneProject();
        for (size_t i = c.nLastSelected; i < aTitles.size(); ++i)
            AddMeasurement(pReferenceDoc, 122, aTitles[i].c_str(), {{kBand100Hz, 60.0}});
        CTabView* pReference = OpenTable(pReferenceDoc, 122);
        ASSERT_NE(nullptr, pReference);
        pReference->m_pGrid->GotoCell(CTableColumns(122).FirstColOf(1), 0);
        PumpMessages();
        const SGridLayout expected = LayoutOf(*pReference->m_pGrid);

        CVestolarDoc* pDoc = FieldAirborneProject();
        for (const std::string& sTitle : aTitles)
            AddMeasurement(pDoc, 122, sTitle.c_str(), {{kBand100Hz, 60.0}});
        CTabView* pView = OpenTable(pDoc, 122);
        ASSERT_NE(nullptr, pView);
        pView->GetParentFrame()->ActivateFrame();
        CTabGrid& grid = *pView->m_pGrid;
        const CTableColumns columns(122);
        ShiftClickColumnHeadings(grid, columns.FirstColOf(1), columns.FirstColOf(c.nLastSelected));
        ASSERT_EQ(c.nLastSelected, grid.m_arrSelMeas.GetSize());
        m_boxes.Answer({IDYES});
        ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_DELETE, 1);
        ::PostMessageA(::GetFocus(), WM_KEYUP, VK_DELETE, 0xC0000001);
        PumpMessages();

        EXPECT_EQ(c.nMeasurements - c.nLastSelected + 1, pDoc->GetProject().GetMeasurementList(122)->GetCount());
        EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(grid.GetSafeHwnd()));
        if (c.nLastSelected < c.nMeasurements) {
            EXPECT_EQ(CString(aTitles[c.nLastSelected].c_str()), CellText(grid, columns.FirstColOf(1), 0));
        }
        grid.GotoCell(columns.FirstColOf(1), 0);
        PumpMessages();
        ExpectSameLayout(expected, LayoutOf(grid));
        const CWnd* aParts[] = {&grid, grid.GetHScrollBar(), grid.GetVScrollBar(), grid.GetTopHeading()};
        for (const CWnd* pPart : aParts)
            EXPECT_FALSE(::GetUpdateRect(pPart->GetSafeHwnd(), nullptr, FALSE)) << "a part left unpainted";
        pDoc->OnCloseDocument();
        pReferenceDoc->OnCloseDocument();
        PumpMessages();
    }
}

namespace {

// The caption of the tree's bar as the screen shows it.
CWindowPixels CaptionOnScreen(CTKSizeControlBar& bar)
{
    return CWindowPixels::FromScreenInWindow(bar.GetSafeHwnd(), bar.m_rectCaption);
}

} // namespace

// As a delete takes the measurements' leaves away, the tree takes the
// focus, and its bar the active look. Only the Classic look's caption with
// a title shows it: that caption alone is drawn again, its title in the
// active colour, as a whole paint of the bar draws it. The tree's bar has
// no title, and the other looks' caption stays as it was: nothing of the
// bar is drawn again. No look draws the bar's whole frame.
TEST_F(CTableWindowTest, AfterADeleteTheTreeBarsCaptionIsDrawnAgainOnlyWhereItsLookShowsTheFocus)
{
    const CString sFormerSkin = App().m_sSkin;
    const struct {
        const char* lpszSkin;
        const char* lpszTitle;
        bool bCaptionShowsTheFocus;
    } kLooks[] = {{"Classic", "", false},
                  {"Classic", "Project", true},
                  {"Office XP", "Project", false},
                  {"Office 2003", "Project", false}};
    for (const auto& look : kLooks) {
        SCOPED_TRACE(testing::Message() << look.lpszSkin << ", title \"" << look.lpszTitle << "\"");
        App().SetSkin(look.lpszSkin);
        TreeBar().SetWindowText(look.lpszTitle);
        TreeBar().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        CVestolarDoc* pDoc = FieldAirborneProject();
        AddNumberedMeasurements(pDoc, 122, 3);
        CTabView* pView = OpenTable(pDoc, 122);
        ASSERT_NE(nullptr, pView);
        pView->GetParentFrame()->ActivateFrame();
        CTabGrid& grid = *pView->m_pGrid;
        const CTableColumns columns(122);
        ShiftClickColumnHeadings(grid, columns.FirstColOf(1), columns.FirstColOf(2));
        PumpMessages();
        CTKSizeControlBar& bar = TreeBar();
        ASSERT_FALSE(bar.m_bActive) << "the grid has the focus";
        const CWindowPixels before = CaptionOnScreen(bar);

        m_boxes.Answer({IDYES});
        int nFramesDrawn = 0;
        {
            const CSentMessageCount frames(bar.GetSafeHwnd(), WM_NCPAINT);
            ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_DELETE, 1);
            ::PostMessageA(::GetFocus(), WM_KEYUP, VK_DELETE, 0xC0000001);
            PumpMessages();
            nFramesDrawn = frames.Count();
        }

        EXPECT_EQ(2, pDoc->GetProject().GetMeasurementList(122)->GetCount());
        EXPECT_TRUE(bar.m_bActive) << "the tree has the focus";
        EXPECT_EQ(0, nFramesDrawn);
        const CWindowPixels shown = CaptionOnScreen(bar);
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        EXPECT_EQ(0, shown.Differences(CaptionOnScreen(bar))) << "the caption as a whole paint draws it";
        EXPECT_EQ(look.bCaptionShowsTheFocus, shown.Differences(before) > 0);
        pDoc->OnCloseDocument();
        PumpMessages();
    }
    TreeBar().SetWindowText("");
    App().SetSkin(sFormerSkin);
}

namespace {

// Where the table's view stands: its first scrolling column, the place the
// bar below shows, and the left edge of the Frequency heading.
struct SViewPlace {
    int nLeftCol;
    int nBarPosition;
    int nFrequencyLeft;
    bool operator==(const SViewPlace& other) const
    {
        return nLeftCol == other.nLeftCol && nBarPosition == other.nBarPosition &&
               nFrequencyLeft == other.nFrequencyLeft;
    }
};

std::ostream& operator<<(std::ostream& out, const SViewPlace& place)
{
    return out << "left column " << place.nLeftCol << ", bar at " << place.nBarPosition << ", Frequency from x "
               << place.nFrequencyLeft;
}

SViewPlace ViewPlaceOf(CTabGrid& grid)
{
    CRect rectFrequency;
    grid.GetCellRect(0, 0, &rectFrequency);
    return {grid.GetLeftCol(), grid.GetHScrollBar()->GetScrollPos(), rectFrequency.left};
}

// The first scrolling column in view, the bar at its start.
const SViewPlace kFirstColumnInView = {CTableColumns::kFirstGroupCol, 0, 0};

CTabView* TableViewOf(CVestolarDoc* pDoc, int nTableId)
{
    return dynamic_cast<CTabView*>(CProjectWindows::FindView(pDoc, nTableId));
}

} // namespace

// A table opened while the windows are maximised shows its first column,
// whatever window was maximised in front, however far a table was scrolled
// sideways before it was closed; Ctrl+F6 brings a table forward as it was
// left, its bar where its view is.
TEST_F(CTableWindowTest, ATableOpenedWhileTheWindowsAreMaximisedShowsItsFirstColumn)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    for (int nTableId : {122, 123})
        AddNumberedMeasurements(pDoc, nTableId, 50);
    Command(ID_VIEW_OPEN_TEST_REPORT);
    CView* pReport = CProjectWindows::FindView(pDoc, kViewKindReport);
    ASSERT_NE(nullptr, pReport);
    pReport->GetParentFrame()->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    PumpMessages();
    const SViewPlace kScrolledTo120 = {120, 120 - CTableColumns::kFirstGroupCol, 0};

    const struct {
        const char* lpszPath;
        std::function<void()> give;
        int nTableId;
        SViewPlace expected;
    } kPaths[] = {
        {"over the maximised report", [this] { Command(ID_VIEW_OPEN_RECEIVING_ROOM); }, 123, kFirstColumnInView},
        {"over a maximised table scrolled sideways",
         [this, pDoc] {
             TableViewOf(pDoc, 123)->m_pGrid->SetLeftCol(120);
             PumpMessages();
             Command(ID_VIEW_OPEN_SOURCE_ROOM);
         },
         122, kFirstColumnInView},
        {"again after it was scrolled to its end and closed with Ctrl+F4",
         [this, pDoc] {
             TableViewOf(pDoc, 122)->m_pGrid->SetLeftCol(1000);
             PumpMessages();
             PressKeyThroughTheLoop(VK_F4, true);
             Command(ID_VIEW_OPEN_SOURCE_ROOM);
         },
         122, kFirstColumnInView},
        {"brought forward by Ctrl+F6, where it was left",
         [this, pDoc] {
             for (int i = 0; i < 3 && MainFrame().MDIGetActive() != TableViewOf(pDoc, 123)->GetParentFrame(); ++i)
                 PressKeyThroughTheLoop(VK_F6, true);
         },
         123, kScrolledTo120},
    };
    for (const auto& path : kPaths) {
        SCOPED_TRACE(path.lpszPath);
        path.give();
        CTabView* pView = TableViewOf(pDoc, path.nTableId);
        ASSERT_NE(nullptr, pView);
        EXPECT_EQ(pView->GetParentFrame(), MainFrame().MDIGetActive());
        EXPECT_TRUE(pView->GetParentFrame()->IsZoomed());
        EXPECT_EQ(path.expected, ViewPlaceOf(*pView->m_pGrid));
    }
}

// A delete locks the fixed columns anew, which brings the first column back
// into view: the bar below goes back with it, not staying where the view
// stood before.
TEST_F(CTableWindowTest, TheBarFollowsTheViewBackToTheFirstColumnAfterADelete)
{
    CTabView* pView = OpenSourceRoomOfNumbered(20);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    const CTableColumns columns(122);
    grid.SetLeftCol(columns.FirstColOf(12));
    PumpMessages();
    ASSERT_EQ(columns.FirstColOf(12), grid.GetLeftCol());
    ClickColumnHeading(grid, columns.FirstColOf(12));
    ASSERT_EQ(1, grid.m_arrSelMeas.GetSize());
    m_boxes.Answer({IDYES});
    PressKeyThroughTheLoop(VK_DELETE);

    EXPECT_EQ(20, pView->GetMeasList()->GetCount());
    EXPECT_EQ(grid.GetLeftCol() - CTableColumns::kFirstGroupCol, grid.GetHScrollBar()->GetScrollPos());
}

// Scrolled to the middle of a measurement, the table's title row shows the
// measurement's title only beside the fixed columns: the fixed columns look
// as they do with the first measurement in view.
TEST_F(CTableWindowTest, APartlyScrolledMeasurementLeavesTheFixedColumnsAsTheyAre)
{
    CTabView* pView = OpenSourceRoomOfNumbered(12);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    const int nFixedWidth = grid.GetGridInfo()->m_nLockedColsWidth;
    const int nHeadingsHeight = grid.GetGridInfo()->m_nLockedRowsHeight;
    auto fixedPart = [&] {
        PumpMessages();
        const CGridSnapshot snapshot(grid);
        std::vector<COLORREF> aPixels;
        for (int y = 0; y < nHeadingsHeight; ++y)
            for (int x = 0; x < nFixedWidth; ++x)
                aPixels.push_back(snapshot.Pixel(x, y));
        return aPixels;
    };
    const std::vector<COLORREF> aUnscrolled = fixedPart();
    const CTableColumns columns(122);
    for (int nOffset = 1; nOffset < columns.GroupWidth(); ++nOffset) {
        SCOPED_TRACE(nOffset);
        grid.SetLeftCol(columns.FirstColOf(3) + nOffset);
        EXPECT_TRUE(fixedPart() == aUnscrolled);
    }
}

// A typed value changes only the averages and its own measurement: the
// Tab leaves the headings and the corner with nothing to paint, and the
// cells drawn are those of the two blocks of columns, not the table's.
TEST_F(CTableWindowTest, ATypedValueRedrawsOnlyTheAveragesAndItsMeasurement)
{
    CTabView* pView = OpenSourceRoomOfNumbered(12);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    const CTableColumns columns(122);
    FocusCell(grid, columns.FirstColOf(1), kRow100Hz);
    Chars("42");
    grid.GetCellArea()->ResetCellsDrawn();
    const HWND hEdit = ::GetFocus();
    ::SendMessageA(hEdit, WM_KEYDOWN, VK_TAB, 1);
    CWnd* aUnchanged[] = {grid.GetTopHeading(), grid.GetSideHeading(), grid.GetCornerButton()};
    for (CWnd* pWnd : aUnchanged) {
        CRect update;
        EXPECT_FALSE(pWnd->GetUpdateRect(&update)) << pWnd->GetDlgCtrlID();
    }
    ::SendMessageA(hEdit, WM_KEYUP, VK_TAB, 0xC0000001);
    PumpMessages();
    EXPECT_EQ(CString("42.0"), CellText(grid, columns.FirstColOf(1), kRow100Hz));
    const int nAveragesAndGroup = CTableColumns::kFirstGroupCol - 1 + columns.GroupWidth();
    EXPECT_GT(grid.GetCellArea()->GetCellsDrawn(), 0);
    EXPECT_LE(grid.GetCellArea()->GetCellsDrawn(), nAveragesAndGroup * grid.GetRowCount());
}

namespace {

constexpr int kBand1kHz = 30;
constexpr int kRow1kHz = kBand1kHz - 6;

// Every cell's text, a line per row.
std::vector<std::string> TextsOfEveryCell(CTabGrid& grid)
{
    std::vector<std::string> aRows;
    for (int nRow = 0; nRow < grid.GetRowCount(); ++nRow) {
        std::string sRow = std::to_string(nRow) + ":";
        for (int nCol = 0; nCol < grid.GetColCount(); ++nCol) {
            CGRCell cell;
            grid.GetCellIndirect(nCol, nRow, &cell);
            sRow += std::string(" |") + (cell.GetText() != nullptr ? cell.GetText() : "");
        }
        aRows.push_back(sRow);
    }
    return aRows;
}

} // namespace

// A typed, cleared or pasted band value refills only the rows it changes
// (its band's row of the measurement and of the averages, and both sums;
// an area typed in an intensity table, which weighs the measurement in
// every band's average, refills the measurement and the averages whole).
// Whatever the change, the table then shows what it shows refilled whole,
// and a figure away from the changed cell (a sum, another band's average)
// shows its new value.
TEST_F(CTableWindowTest, AChangedBandValueShowsEveryFigureItChangesAsAWholeRefillShowsThem)
{
    const int nAreaRow = CBandRows::AreaRowFor(App().m_nUpperFreq);
    const CTableColumns columns(122);
    const int nFirst = columns.FirstColOf(1);
    const int nSecond = columns.FirstColOf(2);
    struct {
        const char* lpszChange;
        int nTableId;
        std::function<void(CTabView&)> change;
        int nFarCol;
        int nFarRow;
    } const aCases[] = {
        {"level typed", 122, [=](CTabView& view) { TypeInto(*view.m_pGrid, nFirst, kRow1kHz, "95"); },
         1, CBandRows::kSumRow},
        {"correction typed", 122,
         [=](CTabView& view) {
             TypeInto(*view.m_pGrid, nSecond + CTableColumns::kCorrectionOffset, kRow1kHz, "-3");
         },
         1, CBandRows::kSumRow},
        {"level cleared", 122,
         [=](CTabView& view) {
             FocusCell(*view.m_pGrid, nSecond, kRow1kHz);
             KeyDown(VK_DELETE);
         },
         3, kRow1kHz},
        {"column pasted", 122,
         [=](CTabView& view) {
             PutTextOnClipboard("70\n71\n72");
             FocusCell(*view.m_pGrid, nFirst, kRow100Hz);
             SendCommand(view, ID_EDIT_PASTE);
             PumpMessages();
         },
         nFirst, CBandRows::kSumRow},
        {"intensity level typed", 123, [=](CTabView& view) { TypeInto(*view.m_pGrid, nFirst, kRow1kHz, "95"); },
         1, CBandRows::kSumRow},
        {"area typed", 123, [=](CTabView& view) { TypeInto(*view.m_pGrid, nFirst, nAreaRow, "40"); },
         1, kRow1kHz},
        {"reverberation time typed", 124,
         [=](CTabView& view) { TypeInto(*view.m_pGrid, nFirst, kRow100Hz, "2.5"); }, 2, kRow100Hz},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszChange);
        const bool bIntensity = c.nTableId == 123;
        CVestolarDoc* pDoc = bIntensity
            ? NewProject({&CReportInfo::m_bLab, &CReportInfo::m_bAirborne, &CReportInfo::m_bIntensity})
            : FieldAirborneProject();
        const bool bReverberation = c.nTableId == 124;
        const double dLow = bReverberation ? 1.2 : 60.0;
        AddMeasurement(pDoc, c.nTableId, "A", {{kBand100Hz, dLow}, {kBand1kHz, dLow}}).m_dArea = 10.0;
        AddMeasurement(pDoc, c.nTableId, "B", {{kBand100Hz, 1.1 * dLow}, {kBand1kHz, 1.5 * dLow}}).m_dArea = 20.0;
        pDoc->GetProject().Recalculate(0);
        CTabView* pView = OpenTable(pDoc, c.nTableId);
        ASSERT_NE(nullptr, pView);
        CTabGrid& grid = *pView->m_pGrid;
        const CString sFarBefore = CellText(grid, c.nFarCol, c.nFarRow);

        c.change(*pView);
        EXPECT_NE(sFarBefore, CellText(grid, c.nFarCol, c.nFarRow)) << "the far figure should change";
        const std::vector<std::string> aShown = TextsOfEveryCell(grid);
        pView->OnUpdate(nullptr, 0, nullptr);
        const std::vector<std::string> aRefilled = TextsOfEveryCell(grid);
        ASSERT_EQ(aRefilled.size(), aShown.size());
        for (size_t i = 0; i < aShown.size(); ++i)
            EXPECT_EQ(aRefilled[i], aShown[i]);
    }
}

// A long title, one word wider than its group, stays whole after a
// measurement is added behind it: drawn in its own group's columns, not
// wider under the added title's cell, and the title row as high as it
// needs there; so do the other titles.
TEST_F(CTableWindowTest, EveryTitleIsDrawnWholeAfterAMeasurementIsAdded)
{
    const char* const aTitles[] = {"M1", "Empfangsraummessposition2Schlafzimmer", "Untitled"};
    for (int nTableId : {123, 124}) {
        SCOPED_TRACE(nTableId);
        CVestolarDoc* pDoc = FieldAirborneProject();
        AddMeasurement(pDoc, nTableId, aTitles[0], {{kBand100Hz, nTableId == 124 ? 1.2 : 50.0}});
        AddMeasurement(pDoc, nTableId, aTitles[1], {{kBand100Hz, nTableId == 124 ? 1.2 : 50.0}});
        CTabView* pView = OpenTable(pDoc, nTableId);
        ASSERT_NE(nullptr, pView);
        pView->GetParentFrame()->ActivateFrame();

        Command(ID_EDIT_ADD_MEASUREMENT);

        CTabGrid& grid = *pView->m_pGrid;
        ASSERT_EQ(3, grid.m_nMeasCount);
        grid.ClearSelections();
        const CTableColumns columns(nTableId);
        for (int nPosition = 1; nPosition <= 3; ++nPosition) {
            SCOPED_TRACE(aTitles[nPosition - 1]);
            const int nCol = columns.FirstColOf(nPosition);
            ASSERT_EQ(CString(aTitles[nPosition - 1]), CellText(grid, nCol, 0));
            // In view, the current cell below it.
            grid.GotoCell(nCol, kRow100Hz);
            const CTitleInk ink = TitleInk(grid, nCol, nCol + columns.GroupWidth() - 1);
            EXPECT_EQ(ink.nWhole, ink.nShown);
        }
    }
}

// A title typed into its cell, one word wider than its group, is drawn
// whole once the edit ends: the title row grows for it.
TEST_F(CTableWindowTest, ATypedTitleIsDrawnWhole)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, 123, "M1", {{kBand100Hz, 50.0}});
    CTabView* pView = OpenTable(pDoc, 123);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    const int nCol = CTableColumns(123).FirstColOf(1);

    TypeInto(grid, nCol, 0, "Empfangsraummessposition2Schlafzimmer");

    ASSERT_EQ(CString("Empfangsraummessposition2Schlafzimmer"), CellText(grid, nCol, 0));
    grid.ClearSelections();
    grid.GotoCell(nCol, kRow100Hz);
    const CTitleInk ink = TitleInk(grid, nCol, nCol + CTableColumns(123).GroupWidth() - 1);
    EXPECT_EQ(ink.nWhole, ink.nShown);
}
