// Where the keys that end an open field's edit on the report page take the
// keyboard: Tab, Shift+Tab, Right at the end of the text, Left at its start,
// Up and Down go where the page's own key goes with no edit open, never
// round the page's edges into its narrow closing column or row. Tab and
// Shift+Tab go to the next and the previous value field, past the labels
// (a label left by Shift+Tab goes to the value field before it); Right leaves a field as
// wide as the page from its last column, so nowhere. What was typed
// is stored either way, and the next key the user types lands in the field
// the page made current. Keys are typed on the keyboard (SendInput, read by
// the message loop).

#include "ReportWindowFixture.h"

#include <vector>

namespace {

struct CCell {
    int nCol;
    int nRow;
};

void FocusCell(CReportGrid& grid, const CCell& cell)
{
    grid.GetCellArea()->SetFocus();
    grid.ClearSelections();
    grid.GotoCell(cell.nCol, cell.nRow);
    PumpMessages();
}

void ExpectCurrent(CReportGrid& grid, const CCell& cell)
{
    EXPECT_EQ(cell.nCol, grid.GetCurrentCol());
    EXPECT_EQ(cell.nRow, grid.GetCurrentRow());
}

} // namespace

// The field page: the description's label is columns 0 to 7 of row 5, the
// description columns 8 to 69, the object's label below it column 0 of
// row 8; the client is column 8 of row 4, the date of test column 55; the date
// is column 4 of row 56, above the page's narrow last row (57), which is
// one field across, as row 3 is; column 70 is the narrow closing column.
TEST_F(CReportWindowTest, AnOpenFieldsKeysGoWhereThePagesKeysGo)
{
    const struct {
        const char* lpszCase;
        CCell edited;
        // Keys pressed in the open edit before the one that ends it.
        std::vector<UINT> aCaretKeys;
        UINT nKey;
        bool bShift;
        // The page's own key with no edit open that goes the same way.
        UINT nPagesKey;
        CCell next;
    } aCases[] = {
        {"Shift+Tab on the first field of a row", {0, 5}, {}, VK_TAB, true, VK_TAB, {55, 4}},
        {"Left at the text's start in the first column", {0, 5}, {VK_HOME}, VK_LEFT, false, VK_LEFT, {0, 5}},
        {"Tab on the last field of a row, past the next label", {8, 5}, {}, VK_TAB, false, VK_TAB, {8, 8}},
        {"Right at the text's end in a field to the last column", {8, 5}, {}, VK_RIGHT, false, VK_RIGHT, {8, 5}},
        {"Up on the client", {8, 4}, {}, VK_UP, false, VK_UP, {0, 3}},
        {"Down on the date", {4, 56}, {}, VK_DOWN, false, VK_DOWN, {0, 57}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
        ASSERT_NE(nullptr, pView);
        CReportGrid& grid = *pView->GetReportGrid();
        FocusCell(grid, c.edited);
        PressKeyOnTheKeyboard(c.nPagesKey, c.bShift);
        ExpectCurrent(grid, c.next);

        FocusCell(grid, c.edited);
        PressOnTheKeyboard({'X'});
        ASSERT_TRUE(grid.IsEditing());
        for (UINT nKey : c.aCaretKeys)
            PressOnTheKeyboard({nKey});
        PressKeyOnTheKeyboard(c.nKey, c.bShift);
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(CString("x"), Cell(grid, c.edited.nCol, c.edited.nRow));
        ExpectCurrent(grid, c.next);

        PressOnTheKeyboard({'Y'});
        if (grid.IsEditing()) {
            EXPECT_EQ(c.next.nCol, grid.GetEditCol());
            EXPECT_EQ(c.next.nRow, grid.GetEditRow());
            PressOnTheKeyboard({VK_ESCAPE});
        }
        m_pDoc->SetModifiedFlag(FALSE);
        m_pDoc->OnCloseDocument();
        PumpMessages();
    }
}
