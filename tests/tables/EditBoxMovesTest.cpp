// Where the keys that end an open cell's edit take the keyboard: Enter,
// Down, Up, Tab, Shift+Tab, Right at the end of the text and Left at its
// start go to the next cell the table shows in their direction, the cell
// the table's own key reaches with no edit open; bands outside the table's
// range, the hidden "Sum A" row of a reverberation table and the columns
// of no width are passed over. Where the table shows no cell in that
// direction, as above a measurement's title, the edit's cell stays
// current: it never wraps round the table's edges. What was typed is
// stored either way, and the next key the user types lands in a cell the
// screen shows. Keys are typed on the keyboard (SendInput, read by the
// message loop).

#include "TableWindowFixture.h"

#include "calc/TableIds.h"
#include "editing/BandRows.h"
#include "tables/TableColumns.h"

#include <functional>
#include <string>
#include <vector>

namespace {

void TypeTheText(const char* lpszText)
{
    for (const char* p = lpszText; *p != '\0'; ++p)
        PressOnTheKeyboard({static_cast<UINT>(LOBYTE(::VkKeyScanA(*p)))});
}

// Whether the whole rectangle, and some of it, lies in the cell area's
// client rectangle, in the area's coordinates.
bool IsSeenInTheArea(CTabGrid& grid, const CRect& rect)
{
    CRect area;
    grid.GetCellArea()->GetClientRect(&area);
    CRect seen;
    return !rect.IsRectEmpty() && seen.IntersectRect(area, rect) && seen == rect;
}

} // namespace

class CEditBoxMovesTest : public CTableWindowTest {
protected:
    struct CCell {
        int nCol;
        int nRow;
    };
    struct CCase {
        const char* lpszName;
        std::vector<bool CReportInfo::*> aFlags;
        int nTableId;
        int nUpperBand;
        CCell edited;
        const char* lpszTyped;
        // The text the edited cell shows once the key stored the typing.
        const char* lpszStored;
        UINT nKey;
        bool bShift;
        // The table's own key with no edit open that goes the same way.
        UINT nTablesKey;
        CCell next;
        // Whether a key typed next opens an edit there.
        bool bNextIsTyped;
        // Keys pressed in the open edit before the one that ends it.
        std::vector<UINT> aCaretKeys = {};
    };

    // A project of the case's kind, its table with the measurements "A" and
    // "B", the settings' band range ending at the case's upper band.
    CTabGrid* OpenTheCasesTable(const CCase& test)
    {
        App().m_nUpperFreq = test.nUpperBand;
        CVestolarDoc* pDoc = NewProject(test.aFlags);
        const double dValue = CTableColumns::IsReverberationTable(test.nTableId) ? 1.2 : 50.0;
        NBuildData& first = AddMeasurement(pDoc, test.nTableId, "A", {{kBand100Hz, dValue}});
        first.m_dArea = 1.0;
        NBuildData& second = AddMeasurement(pDoc, test.nTableId, "B", {{kBand100Hz, dValue}});
        second.m_dArea = 1.0;
        m_pDoc = pDoc;
        CTabView* pView = OpenTable(pDoc, test.nTableId);
        return pView != nullptr ? pView->m_pGrid : nullptr;
    }

    // The current cell: where it is, and that the screen shows all of it.
    static void ExpectCurrentAndSeen(CTabGrid& grid, const CCell& cell)
    {
        EXPECT_EQ(cell.nCol, grid.GetCurrentCol());
        EXPECT_EQ(cell.nRow, grid.GetCurrentRow());
        CRect current;
        grid.GetCellRect(grid.GetCurrentCol(), grid.GetCurrentRow(), &current);
        EXPECT_TRUE(IsSeenInTheArea(grid, current)) << "the current cell lies outside what the screen shows";
    }

    // A digit typed next: it opens the edit over the cell, in sight, or,
    // where the cell takes no typing, no edit at all.
    static void ExpectTheNextKeyLandsIn(CTabGrid& grid, const CCell& cell, bool bTyped)
    {
        TypeTheText("5");
        EXPECT_EQ(bTyped, grid.IsEditing() != 0);
        if (!grid.IsEditing())
            return;
        EXPECT_EQ(cell.nCol, grid.GetEditCol());
        EXPECT_EQ(cell.nRow, grid.GetEditRow());
        CString sShown;
        CWnd* pEdit = CWnd::GetFocus();
        ASSERT_NE(nullptr, pEdit);
        pEdit->GetWindowText(sShown);
        EXPECT_EQ(CString("5"), sShown);
        CRect edit;
        pEdit->GetWindowRect(&edit);
        grid.GetCellArea()->ScreenToClient(&edit);
        EXPECT_TRUE(IsSeenInTheArea(grid, edit)) << "the edit box lies outside what the screen shows";
        PressOnTheKeyboard({VK_ESCAPE});
    }

    CVestolarDoc* m_pDoc = nullptr;
};

// The default band range ends at 5 kHz (row 31): the bands above it, and
// below 50 Hz (row 11), are hidden. The level table's value column of
// "A" is 4, its correction column 7, "B"'s 9 and 12; the reverberation
// table's value column of "A" is 4.
TEST_F(CEditBoxMovesTest, TheEditsKeysGoToTheNextShownCellOrStay)
{
    const std::vector<bool CReportInfo::*> kField = {&CReportInfo::m_bField, &CReportInfo::m_bAirborne,
                                                      &CReportInfo::m_bISO};
    const std::vector<bool CReportInfo::*> kIntensity = {&CReportInfo::m_bLab, &CReportInfo::m_bAirborne,
                                                          &CReportInfo::m_bIntensity};
    const int kUpperRow = CBandRows::RowOfBand(37);
    const int kLowerRow = CBandRows::RowOfBand(17);
    const int kValueOfA = CTableColumns(kTableSource).FirstColOf(1);
    const int kCorrectionOfA = kValueOfA + CTableColumns::kCorrectionOffset;
    const int kValueOfB = CTableColumns(kTableSource).FirstColOf(2);
    const int kCorrectionOfB = kValueOfB + CTableColumns::kCorrectionOffset;
    const int kAreaRow = CBandRows::AreaRowFor(37);
    // The reverberation table's row below the table is one cell across.
    const int kFirstOfTheRowBelow = 0;
    const CCase kCases[] = {
        {"Enter on the last shown band", kField, kTableSource, 37, {kValueOfA, kUpperRow}, "45", "45.0", VK_RETURN,
         false, VK_DOWN, {kValueOfA, CBandRows::kSumRow}, false},
        {"Down on the last shown band", kField, kTableSource, 37, {kValueOfA, kUpperRow}, "45", "45.0", VK_DOWN,
         false, VK_DOWN, {kValueOfA, CBandRows::kSumRow}, false},
        {"Up on the first shown band", kField, kTableSource, 37, {kValueOfA, kLowerRow}, "45", "45.0", VK_UP, false,
         VK_UP, {kValueOfA, 1}, false},
        {"Enter on the intensity table's area row", kIntensity, kTableReceiving, 37, {kValueOfA, kAreaRow}, "20",
         "20.0", VK_RETURN, false, VK_DOWN, {kValueOfA, CBandRows::kSumRow}, false},
        {"Enter above the reverberation table's hidden \"Sum A\" row", kField, kTableReverb, 43,
         {kValueOfA, CBandRows::RowOfBand(43)}, "2", "2.00", VK_RETURN, false, VK_DOWN,
         {kFirstOfTheRowBelow, CBandRows::kLastRow}, false},
        {"Tab over the hidden signal-to-noise column", kField, kTableSource, 37, {kCorrectionOfA, kRow100Hz}, "2",
         "2.0", VK_TAB, false, VK_TAB, {kValueOfB, kRow100Hz}, true},
        {"Right at the text's end over the hidden column", kField, kTableSource, 37, {kCorrectionOfA, kRow100Hz},
         "2", "2.0", VK_RIGHT, false, VK_RIGHT, {kValueOfB, kRow100Hz}, true},
        {"Left at the text's start over the hidden column", kField, kTableSource, 37, {kValueOfB, kRow100Hz}, "45",
         "45.0", VK_LEFT, false, VK_LEFT, {kCorrectionOfA, kRow100Hz}, true, {VK_HOME}},
        {"Shift+Tab over the hidden column", kField, kTableSource, 37, {kValueOfB, kRow100Hz}, "45", "45.0", VK_TAB,
         true, VK_TAB, {kCorrectionOfA, kRow100Hz}, true},
        {"Tab in the last column the keys reach", kField, kTableSource, 37, {kCorrectionOfB, kRow100Hz}, "2",
         "2.0", VK_TAB, false, VK_TAB, {kCorrectionOfB, kRow100Hz}, true},
        {"Up on a measurement's title", kField, kTableSource, 37, {kValueOfA, 0}, "7", "7", VK_UP, false, VK_UP,
         {kValueOfA, 0}, true},
    };
    for (const CCase& test : kCases) {
        SCOPED_TRACE(test.lpszName);
        CTabGrid* pGrid = OpenTheCasesTable(test);
        ASSERT_NE(nullptr, pGrid);
        CTabGrid& grid = *pGrid;
        FocusCell(grid, test.edited.nCol, test.edited.nRow);
        PressKeyOnTheKeyboard(test.nTablesKey, test.bShift);
        ExpectCurrentAndSeen(grid, test.next);

        FocusCell(grid, test.edited.nCol, test.edited.nRow);
        TypeTheText(test.lpszTyped);
        ASSERT_TRUE(grid.IsEditing());
        for (UINT nCaretKey : test.aCaretKeys)
            PressOnTheKeyboard({nCaretKey});
        PressKeyOnTheKeyboard(test.nKey, test.bShift);
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(CString(test.lpszStored), CellText(grid, test.edited.nCol, test.edited.nRow));
        ExpectCurrentAndSeen(grid, test.next);
        ExpectTheNextKeyLandsIn(grid, test.next, test.bNextIsTyped);
        m_pDoc->OnCloseDocument();
        PumpMessages();
    }
}
