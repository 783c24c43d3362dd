// The grid's drop target: each drag step reaches the control's drag
// notifications with the cell under the point, dropped text is pasted from
// that cell only when the control takes the drop and the cell can become
// current, and a drag near the cell area's edges scrolls the view.
#include "CompanionGrid.h"

#include "support/CTestDataObject.h"

namespace {

// Fixture for calling the drop target's handlers directly, with no real OLE drag. The grid is made
// before each test. What the control was asked is read back from m_grid.Log(), and its answers are
// set through m_nDropAnswer and m_bRefuseMove.
class CGRDropTargetWindow : public CCompanionWindowTest {
protected:
    void SetUp() override { CreateGrid(); }
    // Offers the text (or files only when the text is null) through data.
    void Offer(COleDataObject& data, const char* lpszText)
    {
        // One source serves every Offer of a test, so without this a row offering files would
        // still carry the text of the row before.
        m_offered.Empty();
        if (lpszText)
            m_offered.SetText(lpszText);
        else
            m_offered.SetFiles({"C:\\data\\a.vsf"});
        data.Attach(m_offered.GetInterface());
    }
    // The point is relative to the cell area, so it has to be mapped before it is used with
    // another window.
    CPoint CellCentre(int nCol, int nRow)
    {
        CRect rect;
        m_grid.GetCellRect(nCol, nRow, &rect);
        return rect.CenterPoint();
    }
    CGRDropTarget* Target() { return m_grid.GetDropTarget(); }
    CWnd* Area() { return m_grid.GetCellArea(); }

    CTestDataObject m_offered;  // outlives each test's data objects
};

}

TEST_F(CGRDropTargetWindow, DragStepsAskTheControlWithTheCellUnderThePoint)
{
    COleDataObject data;
    Offer(data, "x");
    EXPECT_EQ(Target()->OnDragEnter(Area(), &data, MK_LBUTTON, CellCentre(1, 2)), DROPEFFECT_COPY);
    EXPECT_EQ(Target()->OnDragOver(Area(), &data, MK_LBUTTON, CellCentre(3, 4)), DROPEFFECT_COPY);
    CPoint inControl = CellCentre(3, 4);
    // The same spot in the control's own coordinates: the cell must be worked out relative to the
    // window passed in, so (3,4) is expected again.
    Area()->MapWindowPoints(&m_grid, &inControl, 1);
    Target()->OnDragOver(&m_grid, &data, MK_LBUTTON, inControl);
    EXPECT_EQ(m_grid.Log(), "DragEnter DragOver(3,4) DragOver(3,4)");
}

TEST_F(CGRDropTargetWindow, TakenTextIsPastedFromTheCellUnderThePoint)
{
    COleDataObject data;
    // A tab goes one column right and a line break returns to the drop column one row down: from
    // (2,3), "b" lands in (3,3) and "c" in (2,4).
    Offer(data, "a\tb\r\nc");
    EXPECT_TRUE(Target()->OnDrop(Area(), &data, DROPEFFECT_COPY, CellCentre(2, 3)));
    EXPECT_STREQ(m_grid.GetCellText(2, 3), "a");
    EXPECT_STREQ(m_grid.GetCellText(3, 3), "b");
    EXPECT_STREQ(m_grid.GetCellText(2, 4), "c");
    EXPECT_EQ(m_grid.GetCurrentCol(), 2);
    EXPECT_EQ(m_grid.GetCurrentRow(), 3);
    EXPECT_EQ(m_grid.Log(), "DragDrop(2,3)");
}

TEST_F(CGRDropTargetWindow, NothingIsPastedUnlessTheDropIsTakenAtACellThatBecomesCurrent)
{
    struct Row {
        const char* lpszCase;
        int nAnswer;
        bool bRefuseMove;
        const char* lpszText;
        // The result follows the control's answer, not the paste: the last two rows return TRUE
        // though no cell changes.
        BOOL bResult;
    } rows[] = {
        {"refused drop", 0, false, "dropped", FALSE},
        {"refused move", 1, true, "dropped", TRUE},
        {"no text offered", 1, false, nullptr, TRUE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_grid.GotoCell(0, 0);
        m_grid.m_nDropAnswer = row.nAnswer;
        m_grid.m_bRefuseMove = row.bRefuseMove;
        COleDataObject data;
        Offer(data, row.lpszText);
        EXPECT_EQ(Target()->OnDrop(Area(), &data, DROPEFFECT_COPY, CellCentre(2, 3)), row.bResult);
        EXPECT_STREQ(m_grid.GetCellText(2, 3), "");
        // The starting cell is checked too, since a paste after a refused move would land there.
        EXPECT_STREQ(m_grid.GetCellText(0, 0), "");
        // Lifted here because the next row's GotoCell runs before that row sets its own flag.
        m_grid.m_bRefuseMove = false;
    }
}

TEST_F(CGRDropTargetWindow, DragNearAnEdgeOfTheCellAreaScrollsByOne)
{
    CRect area;
    Area()->GetClientRect(&area);
    struct Row {
        const char* lpszCase;
        CPoint point;
        // Expected position after one step from column 5, row 5. In the corner, near both edges,
        // only the column moves: 4,5.
        int nLeftCol, nTopRow;
    } rows[] = {
        {"left edge", {3, 100}, 4, 5},
        {"right edge", {area.right - 3, 100}, 6, 5},
        {"top edge", {100, 9}, 5, 4},
        {"bottom edge", {100, area.bottom - 10}, 5, 6},
        {"inside", {100, 100}, 5, 5},
        {"top left corner", {3, 3}, 4, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_grid.SetLeftCol(5);
        m_grid.SetTopRow(5);
        // The effect is DROPEFFECT_NONE whether or not the view scrolled, so only the position
        // tells the rows apart.
        EXPECT_EQ(Target()->OnDragScroll(Area(), MK_LBUTTON, row.point), DROPEFFECT_NONE);
        EXPECT_EQ(m_grid.GetLeftCol(), row.nLeftCol);
        EXPECT_EQ(m_grid.GetTopRow(), row.nTopRow);
    }
}
