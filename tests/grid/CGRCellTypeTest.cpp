// CGRCellType on a printer's device context (an enhanced metafile that
// says it prints): a left-aligned text runs over the empty cells to its
// right as far as the page goes and those cells print nothing; every
// printed cell's font is scaled to the printed height of a default row.
#include "grid/CGRCellType.h"
#include "grid/GridPrintEngine.h"

#include "A4PrinterMetrics.h"
#include "GridWindowFixture.h"
#include "support/ScreenEmHeight.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pages end after column nLastCol.
class CPagedGrid : public CFiftyGrid {
public:
    int GetPrintLastCol() const override { return m_nLastCol; }
    int m_nLastCol = 49;
};

using CGRCellTypePrint = CGridWindowTest<CPagedGrid>;

// A printing DC on a metafile for the life of the object; Stop() gives the
// recorded texts and fonts.
class CPrintRecording {
public:
    CPrintRecording()
    {
        m_dc.Attach(::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr));
        m_dc.m_bPrinting = TRUE;
        // Wine measures no text on a new metafile DC until a font is selected.
        m_dc.SelectStockObject(DEFAULT_GUI_FONT);
    }
    CTextRecorder Stop()
    {
        HENHMETAFILE hRecorded = ::CloseEnhMetaFile(m_dc.Detach());
        CTextRecorder recorder(hRecorded);
        ::DeleteEnhMetaFile(hRecorded);
        return recorder;
    }
    CDC m_dc;
};

}

TEST_F(CGRCellTypePrint, TextRunsOverEmptyCellsAsFarAsThePageGoes)
{
    struct Row {
        int nLastCol;
        LONG nExpectedRight;
    };
    const Row rows[] = {{49, 0}, {1, 150}, {0, 75}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nLastCol);
        m_grid.m_nLastCol = row.nLastCol;
        CGRCell cell;
        m_grid.GetCellIndirect(0, 7, &cell);
        CRect rect(0, 140, 75, 160);
        CPrintRecording recording;
        m_grid.GetCellType(0)->OnDraw(&recording.m_dc, &rect, 0, 7, &cell, 0, 0);
        CTextRecorder recorder = recording.Stop();
        const TextCall* pText = recorder.Find("A text that runs on over empty cells");
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->ptReference.x, 4);
        if (row.nExpectedRight) {
            EXPECT_EQ(pText->rcClip.right, row.nExpectedRight);
        } else {
            EXPECT_GT(pText->rcClip.right, 150);  // the whole text fits
            EXPECT_EQ(pText->rcClip.right % 75, 0);
        }
    }
}

TEST_F(CGRCellTypePrint, CellTheTextRunsIntoPrintsNothing)
{
    CGRCell cell;
    m_grid.GetCellIndirect(1, 7, &cell);
    CRect rect(75, 140, 150, 160);
    CPrintRecording recording;
    m_grid.GetCellType(0)->OnDraw(&recording.m_dc, &rect, 1, 7, &cell, 0, 0);
    EXPECT_EQ(recording.Stop().m_nDrawings, 0);
}

// Every cell prints its font at the scale of a row of the default height,
// whatever its own row's height: a row grown for its text, a join over rows
// of different heights, a heading and the corner print one font in one size.
TEST_F(CGRCellTypePrint, PrintedFontIsScaledToThePrintedRowHeight)
{
    // A default row of 20 prints 43 high: 43 / (20 + 1.5) = 2. A font asked
    // for by its character cell prints asked for by its em: a printer driver
    // may take any height for the em.
    m_grid.GetPrintEngine()->Paginate(A4PrinterMetrics(210, true), 0, 0, 49, 49);
    m_grid.SetRowHeight(8, 40);
    m_grid.SetRowHeight(5, 60);
    const int nPrinted20 = 43, nPrinted40 = 87, nPrinted60 = 131;
    LOGFONT guiFont = {};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(guiFont), &guiFont);
    struct Row {
        const char* lpszCase;
        int nCol, nRow;
        int nPrintedHeight;
        LONG nExpectedFontHeight;
        LONG nRounding = 0;  // the em read from a larger font may round the other way
    };
    LOGFONT boldFont = {};
    m_grid.GetFont(0)->GetLogFont(&boldFont);
    const Row rows[] = {
        {"bold cell of a default row", 1, 3, nPrinted20, ScreenEmHeightOfCell(boldFont, 30), 1},
        {"plain cell", 2, 3, nPrinted20, guiFont.lfHeight * 2},
        {"row grown to 40", 2, 8, nPrinted40, guiFont.lfHeight * 2},
        {"joined over rows of 20 and 60", 4, 4, nPrinted20 + nPrinted60, guiFont.lfHeight * 2},
        {"top heading", 2, -1, nPrinted20, guiFont.lfHeight * 2},
        {"corner of one heading row", -1, -1, nPrinted20 - 1, guiFont.lfHeight * 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CGRCell cell;
        m_grid.GetCellIndirect(row.nCol, row.nRow, &cell);
        CRect rect(0, 0, 75, row.nPrintedHeight);
        CPrintRecording recording;
        m_grid.GetCellType(0)->OnPrintCell(&recording.m_dc, &rect, row.nCol, row.nRow, &cell);
        CTextRecorder recorder = recording.Stop();
        ASSERT_FALSE(recorder.m_createdHeights.empty());
        EXPECT_NEAR(recorder.m_createdHeights.front(), row.nExpectedFontHeight, row.nRounding);
    }
    CGRCell bold;
    m_grid.GetCellIndirect(1, 3, &bold);
    EXPECT_EQ(bold.GetFont(), m_grid.GetFont(0));  // the cell keeps its own font
}
