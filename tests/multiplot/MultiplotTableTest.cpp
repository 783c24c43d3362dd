// Tests of the multiplot table window (CMultiplotTabView, CMultiplotTabGrid)
// under Wine: caption and refills by hint, typing by graph type, titles,
// Delete, the Add limit, heading selection with the delete question, value
// columns pasted (either decimal mark, a line with two refused) and copied
// curves inserted up to the limit, and the way
// from the tree to a typed curve, and the context menu on a right click.
// Not yet tested: the context menu's position.

#include "MultiplotWindowFixture.h"
#include "tests/tables/TitleInk.h"

#include "app/ProjectWindows.h"
#include "multiplot/MultiplotTabGrid.h"
#include "multiplot/MultiplotTabView.h"
#include "res/resource.h"

namespace {

// A band's row is its number less 6, so band 14 is in row 8. The octave test below uses the same
// rule.
constexpr int kRowOfBand14 = 8;

class CMultiplotTableTest : public CMultiplotWindowTest {};

TEST_F(CMultiplotTableTest, ShowsCurvesWithCaptionAndIgnoresOtherHints)
{
    // MultiplotProject takes the graph type. Most tests here use 0, where values have one decimal;
    // the typed forms and the octave view use others.
    CVestolarDoc* pDoc = MultiplotProject(0);
    AddCurves(pDoc, 2);
    CMultiplotTabView* pView = OpenMultiplot(pDoc);
    ASSERT_NE(nullptr, pView);
    CMultiplotTabGrid& grid = *pView->m_pGrid;
    CString sCaption;
    pView->GetParentFrame()->GetWindowText(sCaption);
    EXPECT_EQ(CString("P - Multiplot"), sCaption);
    // Two curves give four columns: the heading column 0, one column for each curve and the
    // closing column. The column counts below follow the same sum.
    EXPECT_EQ(4, grid.GetColCount());
    EXPECT_EQ(CString("C2"), CellText(grid, 2, 0));
    EXPECT_EQ(CString("#2"), CellText(grid, 2, 1));
    EXPECT_EQ(CString("51.0"), CellText(grid, 2, kRow100Hz));

    // The name is changed without a refill of its own. The caption must still say P after
    // Recalculate(102), which shows that this window did not react to that hint.
    pDoc->GetProject().m_sName = "Q";
    pDoc->GetProject().Recalculate(102);
    PumpMessages();
    pView->GetParentFrame()->GetWindowText(sCaption);
    EXPECT_EQ(CString("P - Multiplot"), sCaption);
}

// A right click on a band value opens the window's menu there, as it does
// in a measurement table; the clicked cell becomes current.
TEST_F(CMultiplotTableTest, ARightClickOnACellOpensTheWindowsMenu)
{
    CVestolarDoc* pDoc = MultiplotProject(0);
    AddCurves(pDoc, 2);
    CMultiplotTabView* pView = OpenMultiplot(pDoc);
    ASSERT_NE(nullptr, pView);
    CMultiplotTabGrid& grid = *pView->m_pGrid;
    // The current cell is first put in another column and row, so the checks at the end show that
    // the right click moved it.
    FocusCell(grid, 1, kRow100Hz);
    CRect cell;
    grid.GetCellRect(2, kRow100Hz + 1, &cell);
    // A point three pixels inside the corner lies in the cell and not on its border line.
    const LPARAM lPoint = MAKELPARAM(cell.left + 3, cell.top + 3);
    const CPoint corner = ContextMenuCorner([&] {
        // The click is posted rather than sent, so it reaches the grid through the message loop as
        // one from the mouse does.
        grid.GetCellArea()->PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, lPoint);
        grid.GetCellArea()->PostMessage(WM_RBUTTONUP, 0, lPoint);
    });
    EXPECT_NE(kNoMenu, corner) << "no menu came up";
    EXPECT_EQ(2, grid.GetCurrentCol());
    EXPECT_EQ(kRow100Hz + 1, grid.GetCurrentRow());
}

TEST_F(CMultiplotTableTest, TypedValuesTakeTheFormOfTheGraphType)
{
    // The stored number follows the shown text: "1.234" is shown and stored as 1.23. A zero of
    // type 1 leaves the cell empty and the band missing.
    struct Row {
        int nGraphType;
        const char* lpszTyped;
        const char* lpszShown;
        double dStored;
    } const rows[] = {
        {0, "5", "5.0", 5.0},   {0, ".5", "0.5", 0.5},         {0, "-12.3", "-12.3", -12.3},
        {1, "2", "2.00", 2.0},  {1, "0.0", "", kMissingValue}, {1, "1.234", "1.23", 1.23},
        // 60 or more is no time nor absorption: the cell is emptied, not cut to "7.00".
        {1, "75", "", kMissingValue}, {2, "75", "", kMissingValue}, {2, "59.99", "59.99", 59.99},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.lpszTyped << " type " << row.nGraphType);
        CVestolarDoc* pDoc = MultiplotProject(row.nGraphType);
        AddMeasurement(pDoc, kMultiplotTableId, "A", {});
        CMultiplotTabView* pView = OpenMultiplot(pDoc);
        ASSERT_NE(nullptr, pView);
        TypeInto(*pView->m_pGrid, 1, kRow100Hz, row.lpszTyped);
        EXPECT_EQ(CString(row.lpszShown), CellText(*pView->m_pGrid, 1, kRow100Hz));
        const NSpectrum& spectrum = Curves(pDoc).GetHead().m_Spectrum;
        EXPECT_DOUBLE_EQ(row.dStored, spectrum.GetSpecLine(kBand100Hz));
        // The band's status changes with its value: 4 goes with a missing value, 1 with a typed
        // one.
        EXPECT_EQ(row.dStored == kMissingValue ? 4 : 1, spectrum.GetMeasStatus(kBand100Hz));
        // Each row opens a project and window of its own; this one is closed and its messages are
        // handled before the next is opened.
        pView->GetParentFrame()->DestroyWindow();
        PumpMessages();
    }
}

TEST_F(CMultiplotTableTest, TypedTitleRenamesAndDeleteClearsTitleAndBand)
{
    CVestolarDoc* pDoc = MultiplotProject(0);
    AddCurves(pDoc, 1);
    CMultiplotTabView* pView = OpenMultiplot(pDoc);
    ASSERT_NE(nullptr, pView);
    CMultiplotTabGrid& grid = *pView->m_pGrid;
    // Row 0 holds the titles, so typing there renames the curve instead of storing a band value.
    TypeInto(grid, 1, 0, "Wall");
    EXPECT_EQ(CString("Wall"), Curves(pDoc).GetHead().m_Spectrum.GetTitle());

    // Delete works on the current cell. In a band row it stores a missing value with status 4 and
    // keeps the curve; in row 0 it empties only the title.
    FocusCell(grid, 1, kRow100Hz);
    KeyDown(VK_DELETE);
    EXPECT_DOUBLE_EQ(kMissingValue, Curves(pDoc).GetHead().m_Spectrum.GetSpecLine(kBand100Hz));
    EXPECT_EQ(4, Curves(pDoc).GetHead().m_Spectrum.GetMeasStatus(kBand100Hz));
    EXPECT_EQ(CString(""), CellText(grid, 1, kRow100Hz));

    FocusCell(grid, 1, 0);
    KeyDown(VK_DELETE);
    EXPECT_EQ(CString(""), Curves(pDoc).GetHead().m_Spectrum.GetTitle());
}

TEST_F(CMultiplotTableTest, AddStopsSilentlyAtTenCurves)
{
    CVestolarDoc* pDoc = MultiplotProject(0);
    // Nine is one below the limit, so the command is still enabled and a single use reaches ten.
    AddCurves(pDoc, 9);
    CMultiplotTabView* pView = OpenMultiplot(pDoc);
    ASSERT_NE(nullptr, pView);
    EXPECT_TRUE(IsCommandEnabled(ID_EDIT_ADD_MEASUREMENT));
    Command(ID_EDIT_ADD_MEASUREMENT);
    EXPECT_EQ(10, Curves(pDoc).GetCount());
    EXPECT_EQ(12, pView->m_pGrid->GetColCount());
    EXPECT_FALSE(IsCommandEnabled(ID_EDIT_ADD_MEASUREMENT));
    const size_t nBoxes = m_boxes.m_boxes.size();
    // The grid is called directly because the command is now disabled. AddMeasurement must keep
    // the limit itself, and the unchanged number of boxes shows that it does so without a message.
    pView->m_pGrid->AddMeasurement("X", TRUE, 1);
    EXPECT_EQ(10, Curves(pDoc).GetCount());
    EXPECT_EQ(nBoxes, m_boxes.m_boxes.size());
    // These commands have no use in the multiplot table and must stay disabled even while it is
    // active.
    for (UINT nID : {ID_EXTRAS_BGN_CORRECTION, ID_EXTRAS_FTM_CORRECTION, ID_EXTRAS_SHIFTED_REF_CURVE,
                     ID_EXTRAS_TENTH_DB_ACCURACY, ID_EXTRAS_SWAP_TABLE}) {
        SCOPED_TRACE(nID);
        EXPECT_FALSE(IsCommandEnabled(nID));
    }
}

TEST_F(CMultiplotTableTest, HeadingSelectionDeletesOnlyAfterYes)
{
    CVestolarDoc* pDoc = MultiplotProject(0);
    AddCurves(pDoc, 3);
    CMultiplotTabView* pView = OpenMultiplot(pDoc);
    ASSERT_NE(nullptr, pView);
    CMultiplotTabGrid& grid = *pView->m_pGrid;
    ClickColumnHeading(grid, 2);
    // The second flag of HoldKeys adds the next heading to the selection, where a plain click
    // would start a new one. The keys are released afterwards so that later input does not see
    // them held.
    HoldKeys(false, true);
    ClickColumnHeading(grid, 3);
    HoldKeys(false, false);
    ASSERT_EQ(2, grid.m_arrSelMeas.GetSize());
    // The selection holds column numbers, which equal the curves' places counted from 1, so the
    // curves C2 and C3 are chosen here.
    EXPECT_EQ(2u, grid.m_arrSelMeas[0]);
    EXPECT_EQ(3u, grid.m_arrSelMeas[1]);
    EXPECT_TRUE(IsCommandEnabled(ID_EDIT_DELETE_MEASUREMENT));

    // The answer is set before the command because the question is asked while the command runs.
    m_boxes.Answer({IDNO});
    Command(ID_EDIT_DELETE_MEASUREMENT);
    EXPECT_EQ(3, Curves(pDoc).GetCount());
    ASSERT_FALSE(m_boxes.m_boxes.empty());
    EXPECT_EQ("Confirm Measurement Delete", m_boxes.m_boxes.back().sCaption);

    m_boxes.Answer({IDYES});
    Command(ID_EDIT_DELETE_MEASUREMENT);
    // Deleting curves 2 and 3 leaves C1 and three columns. Removing by column number without care
    // for the shift would take a wrong curve or miss one.
    ASSERT_EQ(1, Curves(pDoc).GetCount());
    EXPECT_EQ(CString("C1"), Curves(pDoc).GetHead().m_Spectrum.GetTitle());
    EXPECT_EQ(3, grid.GetColCount());
}

// Values take either decimal mark; a line with two marks refuses the whole
// column, named in the message, and nothing of it is written.
TEST_F(CMultiplotTableTest, PastedValueColumnFillsBandsDownAndStoresMissingForEmptyLines)
{
    CVestolarDoc* pDoc = MultiplotProject(0);
    AddMeasurement(pDoc, kMultiplotTableId, "A", {});
    CMultiplotTabView* pView = OpenMultiplot(pDoc);
    ASSERT_NE(nullptr, pView);
    CMultiplotTabGrid& grid = *pView->m_pGrid;
    FocusCell(grid, 1, kRowOfBand14);
    // Each line takes one band from the current cell down. The empty second line uses up band 15,
    // so 43 lands in band 16 and not directly below 60.8.
    grid.SetClipboardText("60,8\r\n\r\n43\r\n");
    Command(ID_EDIT_PASTE);
    // A reference to the curve's own spectrum, so the checks after the second paste see what that
    // paste did.
    const NSpectrum& spectrum = Curves(pDoc).GetHead().m_Spectrum;
    EXPECT_EQ(60.8, spectrum.GetSpecLine(14));
    EXPECT_EQ(kMissingValue, spectrum.GetSpecLine(15));
    EXPECT_EQ(43.0, spectrum.GetSpecLine(16));
    EXPECT_EQ(CString("60.8"), CellText(grid, 1, kRowOfBand14));

    const size_t nBoxes = m_boxes.m_boxes.size();
    // The first two lines are valid and would write 50 and 51 into bands 14 and 15. That both
    // bands keep their content shows that the whole column is checked before anything is written.
    grid.SetClipboardText("50\r\n51\r\n1.234,5\r\n");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(60.8, spectrum.GetSpecLine(14));
    EXPECT_EQ(kMissingValue, spectrum.GetSpecLine(15));
    ASSERT_EQ(nBoxes + 1, m_boxes.m_boxes.size());
    EXPECT_EQ("Line 3 of the pasted text holds no clear number: \"1.234,5\".\n"
              "A number has one decimal mark only, a point or a comma, no letters joined to it and no digit groups. Nothing was pasted.",
              m_boxes.m_boxes.back().sText);

    // Column 0 is locked. The clipboard still holds the refused text, yet the message is about the
    // lock, so the target is checked before the numbers.
    FocusCell(grid, 0, kRowOfBand14);
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(nBoxes + 2, m_boxes.m_boxes.size());
    EXPECT_EQ("Locked cells can not be modified.", m_boxes.m_boxes.back().sText);
}

TEST_F(CMultiplotTableTest, CopiedCurvesFillTheTableUpToTenAndSayWhenSomeDidNotFit)
{
    CVestolarDoc* pSource = MultiplotProject(0);
    AddCurves(pSource, 3);
    CMultiplotTabView* pSourceView = OpenMultiplot(pSource);
    ASSERT_NE(nullptr, pSourceView);
    // The selection runs from heading 1 to heading 3 and takes in the curve between, three in all.
    ClickColumnHeading(*pSourceView->m_pGrid, 1);
    HoldKeys(true, false);
    ClickColumnHeading(*pSourceView->m_pGrid, 3);
    HoldKeys(false, false);
    Command(ID_EDIT_COPY);

    CVestolarDoc* pTarget = MultiplotProject(0);
    // Eight curves leave two places for the three copied: two are inserted, the third is left out
    // and the message says so.
    AddCurves(pTarget, 8);
    CMultiplotTabView* pTargetView = OpenMultiplot(pTarget);
    ASSERT_NE(nullptr, pTargetView);
    FocusCell(*pTargetView->m_pGrid, 1, kRow100Hz);
    // The number of boxes is noted before the paste, so that a message from an earlier step cannot
    // be taken for the limit's.
    const size_t nBoxes = m_boxes.m_boxes.size();
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(10, Curves(pTarget).GetCount());
    ASSERT_LT(nBoxes, m_boxes.m_boxes.size());
    EXPECT_EQ("Multiplot table has reached its limit.\nNot all measurements could be added.",
              m_boxes.m_boxes.back().sText);
    EXPECT_EQ(12, pTargetView->m_pGrid->GetColCount());
}

TEST_F(CMultiplotTableTest, OctaveAbsorptionShowsEveryThirdBand)
{
    CVestolarDoc* pDoc = MultiplotProject(2);
    std::vector<std::pair<int, double>> aBands;
    // Every band from 8 to 43 gets a value, so an empty cell can come only from the octave view
    // and not from missing data.
    for (int nBand = 8; nBand <= 43; ++nBand)
        aBands.emplace_back(nBand, nBand >= 23 && nBand <= 25 ? 0.4 : (nBand >= 29 && nBand <= 31 ? 0.8 : 0.1));
    AddMeasurement(pDoc, kMultiplotTableId, "A", aBands);
    CMultiplotTabView* pView = OpenMultiplot(pDoc);
    ASSERT_NE(nullptr, pView);
    for (int nBand = 8; nBand <= 43; ++nBand) {
        SCOPED_TRACE(nBand);
        // Shown are bands 16, 19, 22 and so on up to 43. Bands 10 and 13 would fit the step of
        // three but lie below the first octave shown.
        const bool bShown = nBand >= 16 && (nBand - 16) % 3 == 0;
        EXPECT_EQ(bShown, !CellText(*pView->m_pGrid, 1, nBand - 6).IsEmpty());
    }
}

// A new multiplot project has no curve and so no leaf to open: the
// "Multiplot" group opens the table, and Add Measurement in the tree adds a
// curve there, ready to be typed.
TEST_F(CMultiplotTableTest, TheTreeOpensTheTableAndAddsACurveToType)
{
    CVestolarDoc* pDoc = MultiplotProject(0);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    tree.SetFocus();
    tree.SelectItem(pDoc->GetTreeItems().GetTableItem(kMultiplotTableId));
    // The flag and the focus are set by hand so that the command goes to the tree and not to a
    // table window.
    TreeBar().m_bActive = true;
    ASSERT_TRUE(IsCommandEnabled(ID_VIEW_OPEN));
    Command(ID_VIEW_OPEN);
    // The window was opened by the command, so its view has to be looked up. It must exist even
    // though the project has no curve yet.
    auto* pView = dynamic_cast<CMultiplotTabView*>(CProjectWindows::FindView(pDoc, kMultiplotTableId));
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(0, Curves(pDoc).GetCount());

    // Opening the table made another window the target of commands, so the tree is made active
    // again before the next one.
    tree.SetFocus();
    TreeBar().m_bActive = true;
    ASSERT_TRUE(IsCommandEnabled(ID_EDIT_ADD_MEASUREMENT));
    Command(ID_EDIT_ADD_MEASUREMENT);
    ASSERT_EQ(1, Curves(pDoc).GetCount());
    // The curve must appear in the window already open: the same view is found, and its grid grows
    // to 1 + 2 = 3 columns.
    EXPECT_EQ(pView, CProjectWindows::FindView(pDoc, kMultiplotTableId));
    EXPECT_EQ(3, pView->m_pGrid->GetColCount());

    // Typing at once shows that the new column is connected to the new curve and not only drawn.
    TypeInto(*pView->m_pGrid, 1, kRow100Hz, "42.5");
    EXPECT_DOUBLE_EQ(42.5, Curves(pDoc).GetHead().m_Spectrum.GetSpecLine(kBand100Hz));
    EXPECT_EQ(CString("42.5"), CellText(*pView->m_pGrid, 1, kRow100Hz));
}

TEST_F(CMultiplotTableTest, TheTreeAddsNoCurveBeyondTen)
{
    CVestolarDoc* pDoc = MultiplotProject(0);
    AddCurves(pDoc, 10);
    TreeBar().GetTreeCtrl().SetFocus();
    TreeBar().GetTreeCtrl().SelectItem(pDoc->GetTreeItems().GetTableItem(kMultiplotTableId));
    TreeBar().m_bActive = true;
    // The limit of ten also holds for the tree, where only adding is blocked; opening the table
    // stays possible.
    EXPECT_FALSE(IsCommandEnabled(ID_EDIT_ADD_MEASUREMENT));
    EXPECT_TRUE(IsCommandEnabled(ID_VIEW_OPEN));
}

// A curve's title wider than its column wraps at its words in it, and the
// title row grows to the longest title: each title is drawn whole, when
// the table opens and after Add Measurement.
TEST_F(CMultiplotTableTest, EveryCurvesTitleIsDrawnWhole)
{
    // The third title is the one Add Measurement gives to its new curve, so the array also serves
    // the second pass.
    const char* const aTitles[] = {"Curve one with a rather long title", "C2", "Untitled"};
    CVestolarDoc* pDoc = MultiplotProject(0);
    AddMeasurement(pDoc, kMultiplotTableId, aTitles[0], {{kBand100Hz, 50.0}});
    AddMeasurement(pDoc, kMultiplotTableId, aTitles[1], {{kBand100Hz, 51.0}});
    CMultiplotTabView* pView = OpenMultiplot(pDoc);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame();
    CMultiplotTabGrid& grid = *pView->m_pGrid;
    // The first pass checks the titles as the table opens, the second adds a curve and checks all
    // three, as the title row may have to be fitted again.
    for (int nCurves : {2, 3}) {
        SCOPED_TRACE(nCurves == 2 ? "opened" : "after Add Measurement");
        if (nCurves == 3)
            Command(ID_EDIT_ADD_MEASUREMENT);
        ASSERT_EQ(nCurves + 2, grid.GetColCount());
        // Nothing may be drawn as selected while the titles' ink is compared.
        grid.ClearSelections();
        for (int nCol = 1; nCol <= nCurves; ++nCol) {
            SCOPED_TRACE(aTitles[nCol - 1]);
            // Stops here if column and array do not match, as the ink of another title would say
            // nothing about this one.
            ASSERT_EQ(CString(aTitles[nCol - 1]), CellText(grid, nCol, 0));
            // Makes a band row current in this column, so the title is drawn as a plain cell and
            // not as the current one.
            grid.GotoCell(nCol, kRow100Hz);
            const CTitleInk ink = TitleInk(grid, nCol, nCol);
            // Equal amounts of ink mean that no part of the title was cut off at the cell's edge.
            EXPECT_EQ(ink.nWhole, ink.nShown);
        }
    }
}

}  // namespace
