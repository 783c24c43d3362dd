// The report window of a project: the page of its kind and its title, the
// texts where they land, the number fields and their typed keys, storing
// and recalculating when a field is left, paste, Delete, the graph and its
// picture, copy, and the commands.

#include "ReportWindowFixture.h"

#include "app/ProjectWindows.h"
#include "multiplot/MultiplotReportGrid.h"
#include "res/resource.h"
#include "tests/app/ScreenPixels.h"
#include "tests/grid/GridWindowPixels.h"
#include "tests/results/WrappedFieldFit.h"
#include "tests/support/SessionClipboard.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Grid calls take the column first, but a CFieldPos takes the row first, so this cell is (16, 17)
// to SetCellText and {17, 16} to TypeIntoField. Swapping the two compiles without complaint and
// reaches another cell.
constexpr int kReceivingVolumeCol = 16, kReceivingVolumeRow = 17;

void Rate(CProjectDoc& project, double dRating)
{
    project.m_ReportInfo.m_bISO = true;
    project.m_ReportInfo.m_sIndexStr = "R'";
    project.m_ReportInfo.m_sSubscript = "";
    project.m_Calc.m_dRating = dRating;
    project.m_Calc.m_dC = -1.4;
    project.m_Calc.m_dCtr = -5.7;
    project.m_Calc.m_aSpec[0].InsertSpecLine(20, 41.26, 1, 1);
}

// A page that shows the client one row above the graph.
class CMovedClientGrid : public CReportGrid {
public:
    // Row first: the client's value goes to column 8 of row 11, away from row 4 where the other
    // tests find it.
    void InitFieldPositions() override { m_fields.m_client.value = {11, 8}; }
};

// Builds a second page as a child of an open report view, so both pages show the same project.
// Shade, write protection, text and storing must all follow the one position set in
// InitFieldPositions; a place written out a second time elsewhere would leave one of these checks
// at row 4.
TEST_F(CReportWindowTest, AMemberMovingAFieldMovesAllItsUses)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO},
                                    [](CProjectDoc& project) { project.m_ReportInfo.m_sClient = "Client A"; });
    ASSERT_NE(nullptr, pView);
    CMovedClientGrid grid;
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD, CRect(0, 0, 0, 0), pView, 999));
    // Gives the read-only state first, then the background colour. The colour matters only at the
    // new place, so the old one is checked by the first member alone.
    const auto State = [&grid](int nCol, int nRow) {
        CGRCell cell;
        grid.GetCellIndirect(nCol, nRow, &cell);
        return std::make_pair(cell.GetReadOnly() != FALSE, cell.GetBackColor());
    };
    EXPECT_EQ(std::make_pair(false, CPageGrid::kEditableShade), State(8, 11));
    // The place the client left must turn back into an ordinary cell: write-protected and empty.
    EXPECT_TRUE(State(8, 4).first);
    EXPECT_STREQ("Client A", Cell(grid, 8, 11));
    EXPECT_STREQ("", Cell(grid, 8, 4));
    EXPECT_TRUE(grid.IsEditableCell(8, 11));
    grid.SetCellText(8, 11, "Client B");
    grid.StoreFieldsToReportInfo();
    EXPECT_STREQ("Client B", Project().m_ReportInfo.m_sClient);
    // The grid is a local object while its parent window lives on, so its window has to go before
    // the object does.
    grid.DestroyWindow();
}

// The evaluation note and the area's label wrap within their fields, and
// the fields grow until the whole texts show; the band table is closed
// below its last band over its whole width.
TEST_F(CReportWindowTest, ShowsWholeTextsAndClosesTheBandTable)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    // Row first again: the note is at column 2 of row 50 and the label at column 0 of row 15. The
    // text must not be empty, because an empty field would fit without proving anything. An
    // overflow of zero or less means that the whole text shows.
    for (const CFieldPos& field : {CFieldPos{50, 2}, CFieldPos{15, 0}}) {
        ASSERT_FALSE(Cell(grid, field.nCol, field.nRow).IsEmpty());
        EXPECT_LE(WrappedFieldOverflow(grid, field.nCol, field.nRow), 0) << Cell(grid, field.nCol, field.nRow);
    }

    // The closing line is held as the top border of row 43, so each column from 2 to 15 has to
    // carry it. A gap is reported with its column.
    for (int nCol = 2; nCol <= 15; ++nCol) {
        CGRCell cell;
        grid.GetCellIndirect(nCol, 43, &cell);
        EXPECT_TRUE(cell.GetBorderStyle() & kBorderTop) << nCol;
    }
}

// The band table's heading is a closed box on the screen as on paper: the
// "R'" heading and the mark and note cells of the bands are multi-font
// cells, whose background must leave their own lines standing.
TEST_F(CReportWindowTest, DrawsTheBandTableLinesThroughItsMultiFontCells)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    // The lines are derived from the page's own field table, so the test follows the layout when
    // the heading or the bands move.
    const CReportFields& f = grid.GetFields();
    const int nHead = f.m_bandHead[0].nRow, nBand = f.m_nFirstBandRow;
    const int nFreq = f.m_nFreqCol, nMark = f.m_nMarkCol, nRight = 16;
    // A run gives its name, whether it is vertical, and its two ends as column and row. A
    // horizontal run lies on the upper edge of its row, which is why the line under the heading is
    // given as row nBand, and the line over the second group, three bands further down, as nBand +
    // 3.
    const CGridLineRun aRuns[] = {
        {"over the heading", false, nFreq, nHead, nRight, nHead},
        {"under the heading", false, nFreq, nBand, nRight, nBand},
        {"over the second band group", false, nFreq, nBand + 3, nRight, nBand + 3},
        {"left of the values", true, nMark, nHead, nMark, nBand + 3},
        {"right of the table", true, nRight, nHead, nRight, nBand + 3},
    };
    // LineBreaks answers with an empty text for an unbroken black line; otherwise its answer
    // appears in the failure message beside the run's name.
    for (const CGridLineRun& run : aRuns)
        EXPECT_EQ("", LineBreaks(grid, run, RGB(0, 0, 0))) << run.lpszName;
}

// The flags alone decide both the page class and the title. Field and laboratory projects share a
// title and must not get the multiplot page, so the cast is compared with an expected value
// instead of only being tested for success.
TEST_F(CReportWindowTest, OpensThePageOfTheKindWithItsTitle)
{
    const struct {
        CFlags aFlags;
        bool bMultiplot;
        const char* lpszTitle;
    } aCases[] = {
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, false, "Test report"},
        {{&R::m_bLab, &R::m_bAirborne}, false, "Test report"},
        {{&R::m_bMultiplot}, true, "Result chart"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszTitle);
        CReportView* pView = ShowReport(c.aFlags);
        ASSERT_NE(nullptr, pView);
        ASSERT_NE(nullptr, pView->GetReportGrid());
        EXPECT_EQ(c.bMultiplot, dynamic_cast<CMultiplotReportGrid*>(pView->GetReportGrid()) != nullptr);
        // The page's control id is the number of its view kind, so changing one without the other
        // breaks this.
        EXPECT_EQ(static_cast<int>(kViewKindReport), pView->GetReportGrid()->GetDlgCtrlID());
        CString sCaption;
        pView->GetParentFrame()->GetWindowText(sCaption);
        EXPECT_EQ(Project().m_sName + " - " + c.lpszTitle, sCaption);
    }
}

// With tenths 52.46 is rounded to "52.5"; without them it is cut to "52". A rating of -0.6 becomes
// "0", without a minus sign. The value -999 stands for no result: the rating turns into a blank
// and the band's cell is empty, although a level was planted there. The terms in brackets stay
// whole numbers in each case.
TEST_F(CReportWindowTest, WritesTheRatingWithAndWithoutTenths)
{
    const struct {
        double dRating;
        bool bTenth;
        const char* lpszRating;
        const char* lpszBand;
    } aCases[] = {
        {52.46, true, "52.5", "41.3"}, {52.46, false, "52", "41.3"}, {-0.6, false, "0", "41.3"}, {-999.0, false, " ", ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszRating);
        // The setting belongs to the application, not to the project, and has to be in place
        // before ShowReport, because opening the window fills the cells.
        App().m_bExactRating = c.bTenth;
        CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne},
                                        [&](CProjectDoc& project) { Rate(project, c.dRating); });
        ASSERT_NE(nullptr, pView);
        CReportGrid& grid = *pView->GetReportGrid();
        // Cell returns the stored text with its multi-font codes, so a changed code fails here
        // just as a changed word does.
        EXPECT_EQ("    R'<:S,-1>w<:S,0>(C;C<:S,-1>tr<:S,0>)  = " + CString(c.lpszRating) + " (-1; -5) dB", Cell(grid, 2, 49));
        EXPECT_STREQ(c.lpszBand, Cell(grid, 10, 25));
        EXPECT_STREQ("Rating according to ISO 717-1", Cell(grid, 2, 48));
    }
    App().m_bExactRating = false;
}

// The class is chosen by the index text. An index the page doesn't know gives "Text not found"
// directly followed by the number, without the " = ". The rating is cut, not rounded: 52.7 gives
// 52.
TEST_F(CReportWindowTest, NamesTheAstmClass)
{
    const struct {
        const char* lpszIndex;
        const char* lpszLine;
    } aCases[] = {{"ATL", "Apparent Sound Transmission Class ASTC = 52 dB"},
                  {"L", "Impact Insulation Class IIC = 52 dB"},
                  {"XYZ", "Text not found52 dB"}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszIndex);
        // The values are set here rather than through Rate, which would turn m_bISO on beside
        // m_bASTM and overwrite the index.
        CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bASTM}, [&](CProjectDoc& project) {
            project.m_ReportInfo.m_sIndexStr = c.lpszIndex;
            project.m_Calc.m_dRating = 52.7;
        });
        ASSERT_NE(nullptr, pView);
        EXPECT_STREQ(c.lpszLine, Cell(*pView->GetReportGrid(), 2, 48));
        // Row 50, where the ISO page with a reduction has its evaluation note, stays empty on this
        // page.
        EXPECT_STREQ("", Cell(*pView->GetReportGrid(), 2, 50));
    }
}

TEST_F(CReportWindowTest, WritesTheEffectiveAreaWithThePageSeparator)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO},
                                    [](CProjectDoc& project) { project.m_Calc.m_dArea = 12.5; });
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    // The cells were filled with the former separator when the window opened, so the comma shows
    // only after Refill. It must reach the 7,5 inside the label as well as the area's own number.
    grid.m_cDecimal = ',';
    Refill(pView);
    EXPECT_STREQ("Usage value = max(S,V/7,5):", Cell(grid, 0, 14));
    EXPECT_STREQ("12,50", Cell(grid, 16, 14));
}

// The angle is rounded, unlike the rating: 44.6 is stored as 45. An emptied cell is stored as
// -999, the mark for no value, and the heading then drops both the number and the degree sign.
TEST_F(CReportWindowTest, StoresTheFacadeAngleInWholeDegrees)
{
    const struct {
        const char* lpszTyped;
        double dStored;
        const char* lpszHead;
    } aCases[] = {{"44.6", 45.0, "<:F,Arial,13,500>D<:S,-1>45\xB0"}, {"", -999.0, "<:F,Arial,13,500>D<:S,-1>"}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszTyped);
        CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bDIN, &R::m_bLoudspeaker, &R::m_bFacade},
                                        [](CProjectDoc& project) { project.m_ReportInfo.m_sIndexStr = "D"; });
        ASSERT_NE(nullptr, pView);
        CReportGrid& grid = *pView->GetReportGrid();
        EXPECT_STREQ("Angle", Cell(grid, 0, 14));
        grid.SetCellText(16, 14, c.lpszTyped);
        grid.StoreFieldsToReportInfo();
        EXPECT_DOUBLE_EQ(c.dStored, Project().m_ReportInfo.m_dAngle);
        // There is no Refill between storing and this check, so storing itself has to rewrite the
        // heading that depends on the angle.
        EXPECT_STREQ(c.lpszHead, Cell(grid, 9, 19));
    }
}

// A field the page does not show keeps the project's value when the page
// stores: its empty cell is no value the user gave.
TEST_F(CReportWindowTest, StoresOnlyTheFieldsThePageShows)
{
    // The same two cells are emptied in all three cases, and the expected values tell which of
    // them is a field on that page. The impact page takes the empty source room but keeps the area
    // of 12.5; the absorption page keeps both; the airborne page takes both, and its area becomes
    // -999.
    const struct {
        CFlags aFlags;
        double dArea;
        const char* lpszSourceRoom;
    } aCases[] = {
        {{&R::m_bField, &R::m_bImpact, &R::m_bISO}, 12.5, ""},
        {{&R::m_bLab, &R::m_bAbsorption}, 12.5, "kept"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bReduction}, -999.0, ""},
    };
    for (size_t k = 0; k < std::size(aCases); ++k) {
        SCOPED_TRACE(k);
        CReportView* pView = ShowReport(aCases[k].aFlags, [](CProjectDoc& project) {
            project.m_ReportInfo.m_dArea = 12.5;
            project.m_ReportInfo.m_sSourceRoomVolume = "kept";
        });
        ASSERT_NE(nullptr, pView);
        CReportGrid& grid = *pView->GetReportGrid();
        grid.SetCellText(16, 15, "");
        grid.SetCellText(16, 16, "");
        grid.StoreFieldsToReportInfo();
        EXPECT_DOUBLE_EQ(aCases[k].dArea, Project().m_ReportInfo.m_dArea);
        EXPECT_STREQ(aCases[k].lpszSourceRoom, Project().m_ReportInfo.m_sSourceRoomVolume);
    }
}

// The check judges the text as it would stand after the key. "9999." with a 9 becomes 9999.9 and
// passes, while "1000" with a 0 would become 10000 and is refused. With the whole text selected,
// the same 0 replaces it and passes. A second point is refused, and Backspace (8) is let through.
TEST_F(CReportWindowTest, ChecksTheKeysTypedIntoTheReceivingVolume)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    const struct {
        const char* lpszText;
        UINT nKey;
        bool bSelectAll;
        bool bAccepted;
    } aCases[] = {
        {"12", 'x', false, false}, {"12.", '.', false, false}, {"9999.", '9', false, true},
        {"1000", '0', false, false}, {"1000", '0', true, true}, {"12", 8, false, true},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.lpszText << " + " << static_cast<char>(c.nKey));
        // Raised anew for each key, so that the cases start alike whatever the check before left
        // in the flag. The refusals have to hold while it is set.
        grid.m_bPasted = TRUE;
        EXPECT_EQ(c.bAccepted, TypeKey(grid, kReceivingVolumeCol, kReceivingVolumeRow, c.lpszText, c.nKey, c.bSelectAll));
    }
    // The client is a text field, so the letter refused by the number field passes here.
    EXPECT_TRUE(TypeKey(grid, 8, 4, "anything", 'x'));
}

// Leaving a number the calculation uses after typing stores the fields and
// recalculates (the hand-set rating gives way); the typed client is stored
// and recalculates nothing.
TEST_F(CReportWindowTest, RecalculatesWhenANumberFieldIsLeftAfterTyping)
{
    // The hand-set 52.0 serves as the marker: it can be compared exactly because nothing but a
    // calculation writes the rating. "12,5" has to be stored as 12.5, which needs the comma set as
    // the page's separator before typing.
    const struct {
        int nCol, nRow;
        const char* lpszText;
        bool bRecalculated;
    } aCases[] = {{kReceivingVolumeCol, kReceivingVolumeRow, "12,5", true}, {8, 4, "Client A", false}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszText);
        CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO},
                                        [](CProjectDoc& project) { Rate(project, 52.0); });
        ASSERT_NE(nullptr, pView);
        CReportGrid& grid = *pView->GetReportGrid();
        grid.m_cDecimal = ',';
        // The braces build a position, so the row comes first here, against the order in the
        // case's fields.
        TypeIntoField(grid, {c.nRow, c.nCol}, c.lpszText);
        EXPECT_EQ(c.bRecalculated, Project().m_Calc.m_dRating != 52.0);
        if (c.bRecalculated)
            EXPECT_DOUBLE_EQ(12.5, Project().m_ReportInfo.m_dVolume);
        else
            EXPECT_STREQ("Client A", Project().m_ReportInfo.m_sClient);
    }
}

// A tab steps one column to the right, and a line break goes down a row and back to the starting
// column: a lands at (8, 4), b at (9, 4), c at (8, 5). Afterwards the whole 2 by 2 block is
// selected, including (9, 5), for which the text had no entry.
TEST_F(CReportWindowTest, PastesOverCellsFromTheSelectionStart)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    grid.GotoCell(8, 4);
    grid.PasteText("a\tb\r\nc");
    EXPECT_STREQ("a", Cell(grid, 8, 4));
    EXPECT_STREQ("b", Cell(grid, 9, 4));
    EXPECT_STREQ("c", Cell(grid, 8, 5));
    for (const auto& cell : {std::make_pair(8, 4), std::make_pair(9, 5)}) {
        int nBlock = 0;
        EXPECT_TRUE(grid.IsSelected(cell.first, cell.second, &nBlock));
    }
}

// The same kind of text that is spread over rows when pasted at the client stays in one field when
// pasted at the description, line break included, and is stored that way.
TEST_F(CReportWindowTest, KeepsAPastedTextWholeInTheDescription)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    grid.ClearSelections();
    grid.GotoCell(8, 5);
    grid.PasteText("first line\r\nsecond line");
    grid.StoreFieldsToReportInfo();
    EXPECT_STREQ("first line\r\nsecond line", Project().m_ReportInfo.m_sDescription);
}

// The selection spans row 4 from column 0 to 69 and so mixes labels with fields. Only the writable
// cells may be emptied; the "Client: " label must survive. Nothing calls StoreFieldsToReportInfo
// here, so the Delete key itself has to store the emptied fields in the project.
TEST_F(CReportWindowTest, DeleteEmptiesTheWritableCellsOfTheSelection)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO}, [](CProjectDoc& project) {
        project.m_ReportInfo.m_sClient = "Client A";
        project.m_ReportInfo.m_sTestDate = "1 May";
    });
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    ASSERT_STREQ("Client A", Cell(grid, 8, 4));
    grid.GotoCell(0, 4);
    grid.SelectRange(0, 4, 69, 4);
    UINT nKey = CReportGrid::kKeyDelete;
    grid.OnKeyDown(&nKey, 0);
    EXPECT_STREQ("", Project().m_ReportInfo.m_sClient);
    EXPECT_STREQ("", Project().m_ReportInfo.m_sTestDate);
    EXPECT_STREQ("Client: ", Cell(grid, 0, 4));
}

// End on the last column reaches the page's last row, below the report
// number, date and signature: row 57 of the 58-row page, 61 of the 62-row
// laboratory page.
TEST_F(CReportWindowTest, EndOnTheLastColumnReachesThePagesLastRow)
{
    const struct {
        CFlags aFlags;
        int nLastRow;
    } aCases[] = {
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, 57},
        {{&R::m_bLab, &R::m_bAirborne}, 61},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nLastRow);
        CReportView* pView = ShowReport(c.aFlags);
        ASSERT_NE(nullptr, pView);
        CReportGrid& grid = *pView->GetReportGrid();
        // Rows count from zero, so the last row is one less than the row count: 58 rows end at row
        // 57.
        ASSERT_EQ(c.nLastRow + 1, grid.GetRowCount());
        // Starts in the middle of the last column, where End still has somewhere to go.
        grid.GotoCell(grid.GetColCount() - 1, 10);
        UINT nKey = VK_END;
        grid.OnKeyDown(&nKey, 0);
        EXPECT_EQ(c.nLastRow, grid.GetCurrentRow());
    }
}

// A field emptied in its edit and left by a click elsewhere is stored empty.
TEST_F(CReportWindowTest, StoresAnEmptiedFieldWhenTheFocusLeaves)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO},
                                    [](CProjectDoc& project) { project.m_ReportInfo.m_sClient = "Client A"; });
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    grid.GotoCell(8, 4);
    grid.StartEdit();
    ASSERT_TRUE(grid.IsEditing());
    // Starting an edit moves the focus to the edit control, which makes it reachable here without
    // a member of the grid.
    CWnd* pEdit = CWnd::GetFocus();
    ASSERT_NE(nullptr, pEdit);
    pEdit->SetWindowText("");
    // Calls the handler directly, with the main frame as the window that receives the focus, in
    // place of a real click. It has to close the edit and store the empty text instead of treating
    // it as nothing typed.
    grid.OnKillFocus(0, &MainFrame());
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_STREQ("", Project().m_ReportInfo.m_sClient);
}

// Two reports updated before either paints show each its own graph.
TEST_F(CReportWindowTest, ShowsEachReportsOwnGraph)
{
    CReportView* pFirst = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO}, [](CProjectDoc& p) { Rate(p, 52.0); });
    CReportView* pSecond = ShowReport({&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_S});
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    // Fetches the handle anew on each call, because a refill may replace the picture and leave a
    // handle kept from before stale.
    const auto Picture = [](CReportView* pView) { return pView->GetReportGrid()->GetGraphCellType().GetMetaFile().GetHandle(); };
    // No messages are pumped between the two refills, so neither report gets to paint before the
    // other has taken its picture.
    Refill(pFirst);
    Refill(pSecond);
    ASSERT_NE(nullptr, Picture(pFirst));
    ASSERT_NE(nullptr, Picture(pSecond));
    // With no buffer, the call returns only the size in bytes. The size is enough to tell the
    // rated curve from the empty absorption chart. Refilling the first report again must give the
    // same size, not that of the report refilled last.
    const UINT nFirstSize = ::GetEnhMetaFileBits(Picture(pFirst), 0, nullptr);
    Refill(pFirst);
    EXPECT_EQ(nFirstSize, ::GetEnhMetaFileBits(Picture(pFirst), 0, nullptr));
    EXPECT_NE(nFirstSize, ::GetEnhMetaFileBits(Picture(pSecond), 0, nullptr));
}

// The pixels of a picture played into a white bitmap of its screen size.
std::vector<COLORREF> PlayedPixels(const CKelMetaFile& picture)
{
    const CSize size = picture.m_rcDevice.Size();
    BITMAPINFO info = TopDownPictureInfo(size);
    void* pBits = nullptr;
    HDC hMemory = ::CreateCompatibleDC(nullptr);
    HBITMAP hBitmap = ::CreateDIBSection(hMemory, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    const RECT target = {0, 0, size.cx, size.cy};
    ::FillRect(hMemory, &target, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::PlayEnhMetaFile(hMemory, picture.GetHandle(), &target);
    ::GdiFlush();
    // Valid only because drawing was flushed above: GDI may batch calls, and the bitmap's memory
    // could otherwise be read before they are carried out. The bitmap keeps blue in the lowest
    // byte where a COLORREF keeps red, so the values suit comparing two results of this function,
    // not comparing with RGB().
    const COLORREF* pPixels = static_cast<const COLORREF*>(pBits);
    // Copies the pixels out while the bitmap exists; deleting it frees the memory that pBits
    // points to.
    std::vector<COLORREF> aPixels(pPixels, pPixels + size.cx * size.cy);
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    return aPixels;
}

// The chart hands its picture to the page in memory: its bytes are those of
// its file export, the picture held plays as the one loaded from that file,
// is drawn in the graph cell, and copied as it is held.
TEST_F(CReportWindowTest, TheChartsPictureReachesThePageAndTheClipboardWithoutAFile)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO}, [](CProjectDoc& p) { Rate(p, 52.0); });
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    // Taken before the export and compared with the clipboard at the very end, so the page has to
    // hold on to this same picture throughout.
    const HENHMETAFILE hTaken = grid.GetGraphCellType().GetMetaFile().GetHandle();
    ASSERT_NE(nullptr, hTaken);
    // The first call asks for the size, the second fills a buffer of that size.
    const auto Bits = [](HENHMETAFILE hPicture) {
        std::vector<BYTE> bits(::GetEnhMetaFileBits(hPicture, 0, nullptr));
        ::GetEnhMetaFileBits(hPicture, static_cast<UINT>(bits.size()), bits.data());
        return bits;
    };

    char szTemp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szTemp);
    const CString sFile = CString(szTemp) + "reportchartpicture.wmf";
    // The file name has to be set before the draw mode, since setting the mode is what writes the
    // file that is read next.
    pView->GetGraph().ImageFile.SetString(sFile);
    pView->GetGraph().DrawMode.SetInt(6);
    // Binary mode keeps the bytes as they are; text mode would translate line ends and break the
    // comparison.
    std::ifstream file(static_cast<LPCTSTR>(sFile), std::ios::binary);
    const std::vector<BYTE> written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Closed before the file is loaded and deleted, because Windows refuses to delete a file that
    // this stream still holds open.
    file.close();
    CKelMetaFile viaFile;
    const HENHMETAFILE hViaFile = viaFile.Load(sFile);
    ::DeleteFileA(sFile);
    ASSERT_NE(nullptr, hViaFile);
    EXPECT_EQ(written, pView->GetGraph().ExportPicture());
    const CKelMetaFile& taken = grid.GetGraphCellType().GetMetaFile();
    ASSERT_FALSE(taken.m_rcDevice.IsRectEmpty());
    EXPECT_EQ(viaFile.m_rcDevice, taken.m_rcDevice);
    EXPECT_TRUE(PlayedPixels(viaFile) == PlayedPixels(taken));

    // The reference curve, in red.
    grid.RedrawAll();
    const CGridSnapshot page(grid);
    const CRect graph = grid.GetGraphRect();
    int nRed = 0;
    for (int y = graph.top; y < graph.bottom; ++y) {
        for (int x = graph.left; x < graph.right; ++x)
            nRed += page.Pixel(x, y) == RGB(255, 0, 0) ? 1 : 0;
    }
    // Counts only pure red, and asks for enough pixels to make up a curve rather than a stray
    // mark, without tying the test to an exact number.
    EXPECT_GT(nRed, 50);

    const CFieldPos& cell = grid.GetFields().m_graph;
    grid.GotoCell(cell.nCol, cell.nRow);
    ASSERT_EQ(0, grid.CopyGraphToClipboard());
    ASSERT_TRUE(OpenTheSessionClipboard());
    // The handle belongs to the clipboard, so the bytes are copied out before the clipboard is
    // closed.
    const HANDLE hCopied = ::GetClipboardData(CF_ENHMETAFILE);
    const std::vector<BYTE> copied = hCopied ? Bits(static_cast<HENHMETAFILE>(hCopied)) : std::vector<BYTE>();
    ::CloseClipboard();
    EXPECT_EQ(Bits(hTaken), copied);
}

// The axis ends at the next multiple of ten above the highest level: 58.9 gives 60 and 63.2 gives
// 70. The level planted at 25 lies above the 41.26 from Rate and so decides the scale. It reaches
// the chart's first row as point 8, unrounded.
TEST_F(CReportWindowTest, ScalesTheGraphAboveTheHighestLevel)
{
    const struct {
        double dHighest;
        double dTop;
    } aCases[] = {{58.9, 60.0}, {63.2, 70.0}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.dHighest);
        CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO}, [&](CProjectDoc& project) {
            Rate(project, 52.0);
            project.m_Calc.m_aSpec[0].InsertSpecLine(25, c.dHighest, 1, 1);
        });
        ASSERT_NE(nullptr, pView);
        EXPECT_DOUBLE_EQ(c.dTop, pView->GetGraph().YAxisMax.At(0).GetDouble());
        EXPECT_DOUBLE_EQ(c.dHighest, pView->GetGraph().GraphData.AtRow(0).At(8).GetDouble());
    }
}

// Refuses to make the report's chart window (its control id), as a system
// out of resources would.
LRESULT CALLBACK RefuseChartWindow(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        const CREATESTRUCTA* pCreate = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        // For a child window, hMenu carries the control id; for other windows it is a real menu
        // handle, hence the style is tested first. Returning a nonzero value makes Windows abandon
        // the creation.
        if ((pCreate->style & WS_CHILD) && pCreate->hMenu == reinterpret_cast<HMENU>(CReportView::kGraphId))
            return 1;
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

TEST_F(CReportWindowTest, ShowsThePageWhenTheChartCannotBeMade)
{
    HHOOK hHook = nullptr;
    // The preparation runs after the project is created and before its report window opens, so the
    // hook is in place just in time for the chart. It covers this thread only and is removed as
    // soon as the window stands.
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO}, [&hHook](CProjectDoc& project) {
        Rate(project, 52.0);
        hHook = ::SetWindowsHookExA(WH_CBT, RefuseChartWindow, nullptr, ::GetCurrentThreadId());
    });
    ASSERT_NE(nullptr, hHook);
    ::UnhookWindowsHookEx(hHook);
    ASSERT_NE(nullptr, pView);
    // The project's kind has no calculation method: its note comes first.
    ASSERT_FALSE(m_boxes.m_boxes.empty());
    EXPECT_EQ("Create m_Graph failed", m_boxes.m_boxes.back().sText);
    // The low four bits hold the kind of buttons, so the message's icon may change without failing
    // this.
    EXPECT_EQ(static_cast<UINT>(MB_OK), m_boxes.m_boxes.back().nType & 0xF);
    EXPECT_EQ(nullptr, pView->GetReportGrid()->GetGraphCellType().GetMetaFile().GetHandle());
    // Losing the chart must not cost the page its texts: the rating is still written.
    EXPECT_STREQ("    R'<:S,-1>w<:S,0>(C;C<:S,-1>tr<:S,0>)  = 52 (-1; -5) dB", Cell(*pView->GetReportGrid(), 2, 49));
}

TEST_F(CReportWindowTest, CopiesTheGraphAsAPictureOrKeepsTheClipboard)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    // Column 25, row 12 is a cell of the graph. A result of 0 means that the picture was copied, 1
    // that there was none to copy.
    grid.GotoCell(25, 12);
    EXPECT_EQ(0, grid.CopyGraphToClipboard());
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_ENHMETAFILE));

    // A page that has not taken a picture yet.
    CReportGrid unexported;
    ASSERT_TRUE(unexported.CreateGrid(WS_CHILD, CRect(0, 0, 0, 0), pView, 999));
    ASSERT_EQ(nullptr, unexported.GetGraphCellType().GetMetaFile().GetHandle());
    unexported.GotoCell(25, 12);
    // Puts a known text on the clipboard first. The failed copy below must leave it there, so the
    // clipboard may be emptied only once there is a picture to put on it.
    ASSERT_EQ(0, unexported.SetClipboardText("kept"));
    EXPECT_EQ(1, unexported.CopyGraphToClipboard());
    CString sText;
    ASSERT_EQ(0, unexported.GetClipboardText(sText));
    EXPECT_STREQ("kept", sText);
    unexported.DestroyWindow();
}

TEST_F(CReportWindowTest, EnablesTheCommandsByProjectKindAndCell)
{
    // The state is asked of the report just opened, with its cell as opening leaves it. Copy is
    // available there but paste is not, as paste depends on the current cell; the checks after the
    // loop move to a text field, where it is enabled, and to a number field, where it is not.
    const struct {
        CFlags aFlags;
        UINT nID;
        bool bEnabled;
    } aCases[] = {
        {{&R::m_bMultiplot}, ID_EXTRAS_TENTH_DB_ACCURACY, false},
        {{&R::m_bMultiplot}, ID_EXTRAS_BGN_CORRECTION, false},
        {{&R::m_bLab, &R::m_bTotalLossFactor}, ID_EXTRAS_SHIFTED_REF_CURVE, false},
        {{&R::m_bReverberation}, ID_EXTRAS_BGN_CORRECTION, false},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, ID_EXTRAS_BGN_CORRECTION, true},
        {{&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, ID_EXTRAS_TENTH_DB_ACCURACY, true},
        {{&R::m_bField, &R::m_bImpact, &R::m_bSingleLoudspeaker}, ID_EXTRAS_BGN_CORRECTION, true},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, ID_EDIT_COPY, true},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, ID_EDIT_PASTE, false},
    };
    for (size_t i = 0; i < std::size(aCases); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(nullptr, ShowReport(aCases[i].aFlags));
        EXPECT_EQ(aCases[i].bEnabled, IsCommandEnabled(aCases[i].nID));
    }
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    pView->GetReportGrid()->GotoCell(8, 4);
    EXPECT_TRUE(IsCommandEnabled(ID_EDIT_PASTE));
    pView->GetReportGrid()->GotoCell(kReceivingVolumeCol, kReceivingVolumeRow);
    EXPECT_FALSE(IsCommandEnabled(ID_EDIT_PASTE));
}

// A toggle recalculates every open project: the results set by hand give
// way to those of the (empty) measurements.
TEST_F(CReportWindowTest, RecalculatesEveryProjectOnAToggle)
{
    const auto Rated = [](CProjectDoc& project) { Rate(project, 52.0); };
    CReportView* pFirst = ShowReport({&R::m_bField, &R::m_bAirborne}, Rated);
    // Project() follows the project opened last, so the first one has to be taken before the
    // second report opens.
    CProjectDoc& first = Project();
    CReportView* pSecond = ShowReport({&R::m_bField, &R::m_bAirborne}, Rated);
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    // Makes sure the figure shows at first; otherwise its absence after the toggle would prove
    // nothing.
    ASSERT_NE(-1, Cell(*pFirst->GetReportGrid(), 2, 49).Find("= 52"));
    Command(ID_EXTRAS_BGN_CORRECTION);
    EXPECT_NE(52.0, first.m_Calc.m_dRating);
    for (CReportView* pView : {pFirst, pSecond})
        EXPECT_EQ(-1, Cell(*pView->GetReportGrid(), 2, 49).Find("= 52"));
    // Toggles the application's setting back, as it outlasts the projects of this test.
    Command(ID_EXTRAS_BGN_CORRECTION);
}

// A report behind a maximised window shows the toggle's figures once it
// comes forward: activated (also with Ctrl+F6, which restores the window in
// front unseen before it maximises the next), or uncovered when the window
// in front is restored or minimised.
TEST_F(CReportWindowTest, AReportBehindAMaximisedWindowShowsTheToggleWhenItComesForward)
{
    const struct {
        const char* lpszWay;
        std::function<void(CMDIFrameWnd&, CFrameWnd& behind, CFrameWnd& front)> bringForward;
    } aCases[] = {
        {"activated", [](CMDIFrameWnd& main, CFrameWnd& behind, CFrameWnd&) { main.MDIActivate(&behind); }},
        {"Ctrl+F6", [](CMDIFrameWnd&, CFrameWnd&, CFrameWnd&) { PressKeyThroughTheLoop(VK_F6, true); }},
        {"front restored", [](CMDIFrameWnd& main, CFrameWnd&, CFrameWnd& front) { main.MDIRestore(&front); }},
        {"front minimised", [](CMDIFrameWnd&, CFrameWnd&, CFrameWnd& front) { front.ShowWindow(SW_MINIMIZE); }},
    };
    const auto Rated = [](CProjectDoc& project) { Rate(project, 52.0); };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszWay);
        const auto [pBehind, pFront] = ShowTwoReports({&R::m_bField, &R::m_bAirborne}, Rated);
        ASSERT_TRUE(pBehind != nullptr && pFront != nullptr);
        MainFrame().MDIMaximize(pFront->GetParentFrame());
        PumpMessages();
        BOOL bMaximized = FALSE;
        // Confirms the starting position: the second report is in front and maximised, so the
        // first is fully hidden.
        ASSERT_EQ(pFront->GetParentFrame(), MainFrame().MDIGetActive(&bMaximized));
        ASSERT_TRUE(bMaximized);
        ASSERT_NE(-1, Cell(*pBehind->GetReportGrid(), 2, 49).Find("= 52"));

        Command(ID_EXTRAS_BGN_CORRECTION);
        // The report in front has to change with the command itself, before any messages are
        // pumped; the one behind may wait until it comes forward.
        EXPECT_EQ(-1, Cell(*pFront->GetReportGrid(), 2, 49).Find("= 52"));
        c.bringForward(MainFrame(), *pBehind->GetParentFrame(), *pFront->GetParentFrame());
        PumpMessages();
        EXPECT_EQ(-1, Cell(*pBehind->GetReportGrid(), 2, 49).Find("= 52"));
        EXPECT_EQ(Cell(*pFront->GetReportGrid(), 2, 49), Cell(*pBehind->GetReportGrid(), 2, 49));
        Command(ID_EXTRAS_BGN_CORRECTION);
        // Closing everything leaves the next case with just its own two windows. Ctrl+F6 moves to
        // the next window, and with older reports still open that could be a different one.
        App().CloseAllDocuments(FALSE);
        PumpMessages();
    }
}

// Cascaded windows show a strip of each report behind the front one, and
// a toggle paints only what shows. A report whose chart lay covered shows
// the toggle's chart and figures once it comes forward (with Ctrl+F6, or
// uncovered when the front window is minimised): the screen shows what the
// page paints on request, the chart's pixels among them.
TEST_F(CReportWindowTest, ACoveredReportShowsTheTogglesChartWhenItComesForward)
{
    const struct {
        const char* lpszWay;
        std::function<void(CFrameWnd& front)> bringForward;
    } aCases[] = {
        {"Ctrl+F6", [](CFrameWnd&) { PressKeyThroughTheLoop(VK_F6, true); }},
        {"front minimised", [](CFrameWnd& front) { front.ShowWindow(SW_MINIMIZE); }},
    };
    const auto Rated = [](CProjectDoc& project) { Rate(project, 52.0); };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszWay);
        const auto [pBehind, pFront] = ShowTwoReports({&R::m_bField, &R::m_bAirborne}, Rated);
        ASSERT_TRUE(pBehind != nullptr && pFront != nullptr);
        MainFrame().MDICascade();
        CReportGrid& behind = *pBehind->GetReportGrid();
        const CFieldPos& cell = behind.GetFields().m_graph;
        // Scrolls the graph's row to the top, so that the chart lies inside the cell area and
        // under the window in front.
        behind.SetTopRow(cell.nRow);
        PumpMessages();
        HWND hArea = behind.GetCellArea()->GetSafeHwnd();
        CRect graph;
        behind.GetCellRect(cell.nCol, cell.nRow, &graph);
        CRect client;
        ::GetClientRect(hArea, &client);
        // Cuts the chart's rectangle down to what the area can display, since the pixel
        // comparisons below cover only this part.
        ASSERT_TRUE(graph.IntersectRect(graph, client));
        {
            CClientDC area(CWnd::FromHandle(hArea));
            // RectVisible goes by the window's visible region, from which covering windows are cut
            // out. If any of the chart showed, the toggle would repaint that part and the case
            // would no longer test a covered chart. The braces release the device context before
            // the pixels are taken.
            ASSERT_FALSE(area.RectVisible(&graph)) << "the front window covers the chart behind";
        }
        const CWindowPixels before = CWindowPixels::Painted(hArea);

        Command(ID_EXTRAS_BGN_CORRECTION);
        c.bringForward(*pFront->GetParentFrame());
        PumpMessages();
        EXPECT_EQ(-1, Cell(behind, 2, 49).Find("= 52"));
        EXPECT_EQ("", ScreenShowsWhatItPaints(hArea));
        const CWindowPixels painted = CWindowPixels::Painted(hArea);
        // Proves that the chart really changed. Without this, the next check would also pass if
        // the screen and the painted page both held the old chart.
        EXPECT_GT(before.DifferencesIn(painted, graph), 0) << "the toggle changes the chart";
        EXPECT_EQ(0, CWindowPixels::FromScreen(hArea).DifferencesIn(painted, graph));
        Command(ID_EXTRAS_BGN_CORRECTION);
        App().CloseAllDocuments(FALSE);
        PumpMessages();
    }
}

TEST_F(CReportWindowTest, OpensItsContextMenuAtTheCursorFromTheKeyboard)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CRect rect;
    pView->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, so the point lies 60 pixels right and 70 down
    // from the window's upper left corner.
    const CPoint cursor(rect.left + 60, rect.top + 70);
    ExpectKeyboardContextMenusAtTheCursor(pView, cursor);
}

TEST_F(CReportWindowTest, ShowsTheShiftedCurveCheckedForAstm)
{
    ASSERT_NE(nullptr, ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bASTM}));
    // The user's setting is off, so the check mark found below can only come from the project
    // being of the ASTM kind.
    App().m_bShiftedRefCurve = false;
    // Called for its effect: asking for the command's state also updates its menu item, whose
    // check mark is read next. The answer itself isn't needed.
    IsCommandEnabled(ID_EXTRAS_SHIFTED_REF_CURVE);
    CMenu* pMenu = MainFrame().GetMenu();
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED), pMenu->GetMenuState(ID_EXTRAS_SHIFTED_REF_CURVE, MF_BYCOMMAND) & MF_CHECKED);
}

} // namespace
