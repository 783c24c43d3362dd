// The report page of a multiplot project in its report window: the layout
// with its joins and borders, the graph cell by graph type, the legend's
// samples (pixels), copying the chart, the description and the legend
// picture (its records), paste into the description and the edit that the
// focus loss ends.
// Not tested here: the printed page (ReportPrintTest), the keys the page
// shares with every report page (ReportWindowTest).

#include "ReportWindowFixture.h"

#include "multiplot/MultiplotReportGrid.h"
#include "res/resource.h"
#include "tests/grid/GridWindowPixels.h"
#include "tests/support/SessionClipboard.h"

#include <string>

namespace {

// These numbers go unchanged into m_nMultiplotGraphType, and the page picks the place of the graph
// cell by them.
constexpr int kLevel = 0, kReverberation = 1, kAbsorption = 2;
// The line type decides which part of a curve's look counts: its width by thickness, its style by
// pattern.
constexpr int kByThickness = 0, kByPattern = 1;

// Indexes as the project stores them, not GDI values: colour 12 is drawn as RGB(255, 0, 0), and
// style 4 becomes PS_DASHDOTDOT. Some tests pass numbers beyond the known ones on purpose, to see
// the fallback.
struct CCurveLook {
    int nColor, nStyle, nWidth;
};

// What the legend picture holds: its pens, line ends and texts in order.
struct CLegendRecords {
    std::vector<LOGPEN> aPens;
    std::vector<POINT> aLineEnds;
    std::vector<std::pair<POINT, std::string>> aTexts;
};

// Called by EnumEnhMetaFile for each record of the picture, with the CLegendRecords to fill in
// lParam. Records are appended in the order of drawing, so index i in each list belongs to curve
// i.
int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam)
{
    auto& records = *reinterpret_cast<CLegendRecords*>(lParam);
    switch (pRecord->iType) {
    case EMR_CREATEPEN:
        records.aPens.push_back(reinterpret_cast<const EMRCREATEPEN*>(pRecord)->lopn);
        break;
    case EMR_LINETO:
        records.aLineEnds.push_back({reinterpret_cast<const EMRLINETO*>(pRecord)->ptl.x,
                                     reinterpret_cast<const EMRLINETO*>(pRecord)->ptl.y});
        break;
    case EMR_EXTTEXTOUTW: {
        const auto* pText = reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
        // offString counts bytes from the start of the record, so the pointer is moved as BYTE*
        // before it becomes WCHAR*. Added to a WCHAR* it would go twice as far.
        const auto* pChars = reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(pRecord) + pText->emrtext.offString);
        std::string sText;
        // Cutting a WCHAR down to a char is enough here, as the titles are plain ASCII such as
        // "Curve A". The length comes from nChars, not from a closing zero.
        for (DWORD i = 0; i < pText->emrtext.nChars; ++i)
            sText += static_cast<char>(pChars[i]);
        records.aTexts.push_back({{pText->emrtext.ptlReference.x, pText->emrtext.ptlReference.y}, sText});
        break;
    }
    // The narrow form of the same record is read as well, so the tests do not depend on which text
    // function drew the titles.
    case EMR_EXTTEXTOUTA: {
        const auto* pText = reinterpret_cast<const EMREXTTEXTOUTA*>(pRecord);
        const char* pChars = reinterpret_cast<const char*>(pRecord) + pText->emrtext.offString;
        records.aTexts.push_back({{pText->emrtext.ptlReference.x, pText->emrtext.ptlReference.y},
                                  std::string(pChars, pText->emrtext.nChars)});
        break;
    }
    default:
        break;
    }
    // Nonzero goes on to the next record; 0 would end the enumeration there.
    return 1;
}

// Returns empty lists when the clipboard cannot be opened or holds no picture, so the size checks
// of the caller fail rather than the reading itself.
CLegendRecords ClipboardLegend()
{
    CLegendRecords records;
    if (!OpenTheSessionClipboard())
        return records;
    // The handle belongs to the clipboard: it is read before CloseClipboard and not deleted here.
    // No device context is needed, as the records are looked at and not played.
    if (HANDLE hPicture = ::GetClipboardData(CF_ENHMETAFILE))
        ::EnumEnhMetaFile(nullptr, static_cast<HENHMETAFILE>(hPicture), ReadRecord, &records, nullptr);
    ::CloseClipboard();
    return records;
}

std::vector<BYTE> PictureBytes(HENHMETAFILE hPicture)
{
    // The first call, without a buffer, gives the size; the second fills the bytes.
    std::vector<BYTE> bytes(::GetEnhMetaFileBits(hPicture, 0, nullptr));
    ::GetEnhMetaFileBits(hPicture, static_cast<UINT>(bytes.size()), bytes.data());
    return bytes;
}

// Copies the bytes out while the clipboard is open, because its handle must not be used after
// CloseClipboard. No picture gives an empty vector.
std::vector<BYTE> ClipboardPictureBytes()
{
    std::vector<BYTE> bytes;
    if (!OpenTheSessionClipboard())
        return bytes;
    if (HANDLE hPicture = ::GetClipboardData(CF_ENHMETAFILE))
        bytes = PictureBytes(static_cast<HENHMETAFILE>(hPicture));
    ::CloseClipboard();
    return bytes;
}

bool ClipboardHasPicture()
{
    // Asking for a format does not need the clipboard to be open, so this cannot fail on another
    // program holding it.
    return ::IsClipboardFormatAvailable(CF_ENHMETAFILE) != FALSE;
}

// Builds the project and its page with ShowPage and keeps the view, so that a test can change the
// project afterwards and have the same page filled again by Update.
class CMultiplotReportTest : public CReportWindowTest {
protected:
    // A multiplot project with its curves, in its maximized report window.
    CMultiplotReportGrid* ShowPage(int nGraphType, int nLineType, const std::vector<CCurveLook>& aLooks,
                                   const std::function<void(NSpectrum&)>& fill = {})
    {
        CReportView* pView = ShowReport({&R::m_bMultiplot}, [&](CProjectDoc& project) {
            project.m_nMultiplotGraphType = nGraphType;
            project.m_nMultiplotLineType = nLineType;
            project.m_ReportInfo.m_sTitle = "Curves compared";
            project.m_ReportInfo.m_sDescriptionLabel = "Label";
            project.m_ReportInfo.m_sDescription = "Walls";
            for (size_t i = 0; i < aLooks.size(); ++i)
                AddCurve(project, i, aLooks[i], fill);
        });
        // Stored before the null check, so Update works on the view of the latest ShowPage and not
        // on one from an earlier page.
        m_pView = pView;
        if (pView == nullptr)
            return nullptr;
        pView->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
        PumpMessages();
        // Gives null when the view holds another kind of grid; the tests therefore assert the
        // pointer before they use it.
        return dynamic_cast<CMultiplotReportGrid*>(pView->GetReportGrid());
    }
    static void AddCurve(CProjectDoc& project, size_t nCurve, const CCurveLook& look,
                         const std::function<void(NSpectrum&)>& fill)
    {
        NBuildData rec;
        rec.m_Spectrum = NSpectrum(8, 43);
        // A flat curve of 40 plus its number on bands 8 to 43, so curve 2 lies at 42. The flat
        // levels go in first, and fill then overrides the bands it cares about.
        for (int nBand = 8; nBand <= 43; ++nBand)
            rec.m_Spectrum.InsertSpecLine(nBand, 40.0 + static_cast<double>(nCurve), 1, 1);
        if (fill)
            fill(rec.m_Spectrum);
        // The index picks the letter: curve 0 is "Curve A" and curve 9 is "Curve J". The legend
        // tests rely on these titles.
        rec.m_Spectrum.SetTitle(CString("Curve ") + static_cast<char>('A' + nCurve));
        rec.m_nLineColor = look.nColor;
        rec.m_nLineStyle = look.nStyle;
        rec.m_nLineSize = look.nWidth;
        project.GetMeasurementList(kMultiplotTableId)->AddTail(rec);
    }
    // The CRect holds cell numbers, not pixels: first column, first row, last column and last row,
    // the last ones included. A cell outside any join comes back as a range of itself, so (11, 32)
    // alone is CRect(11, 32, 11, 32).
    static CRect JoinRange(CGRCtrl& grid, int nCol, int nRow)
    {
        int nEndCol = nCol, nEndRow = nRow;
        if (grid.GetJoinRange(nCol, nRow, nEndCol, nEndRow) != 0)
            return CRect(nCol, nRow, nCol, nRow);
        return CRect(nCol, nRow, nEndCol, nEndRow);
    }
    static CString ClipboardText(CGRCtrl& grid)
    {
        CString sText;
        grid.GetClipboardText(sText);
        return sText;
    }
    static short Border(CGRCtrl& grid, int nCol, int nRow)
    {
        CGRCell cell;
        grid.GetCell(nCol, nRow, &cell);
        return cell.GetBorderStyle();
    }
    // To be called after each change to the project. The messages are pumped so that the tests
    // read rectangles and pixels after the page has handled the refill.
    void Update()
    {
        Refill(m_pView);
        PumpMessages();
    }

    CReportView* m_pView = nullptr;
};

TEST_F(CMultiplotReportTest, LaysOutTitleDescriptionAndFrame)
{
    CMultiplotReportGrid* pGrid = ShowPage(kLevel, kByThickness, {});
    ASSERT_NE(nullptr, pGrid);
    CMultiplotReportGrid& grid = *pGrid;
    // With 71 columns and 68 rows the last ones are column 70 and row 67, two pixels each. They
    // carry the closing lines of the frame.
    EXPECT_EQ(71, grid.GetColCount());
    EXPECT_EQ(68, grid.GetRowCount());
    EXPECT_EQ(30, grid.GetRowHeight(0));
    EXPECT_EQ(10, grid.GetRowHeight(1));
    EXPECT_EQ(17, grid.GetRowHeight(11));
    EXPECT_EQ(2, grid.GetRowHeight(12));
    EXPECT_EQ(2, grid.GetRowHeight(30));
    EXPECT_EQ(17, grid.GetRowHeight(31));
    EXPECT_EQ(2, grid.GetRowHeight(67));
    EXPECT_EQ(2, grid.GetColWidth(70));
    EXPECT_EQ(10, grid.GetColWidth(50));

    EXPECT_EQ(CRect(0, 0, 69, 1), JoinRange(grid, 0, 0));
    EXPECT_EQ(CRect(0, 2, 69, 2), JoinRange(grid, 0, 2));
    EXPECT_EQ(CRect(0, 3, 7, 9), JoinRange(grid, 0, 3));
    EXPECT_EQ(CRect(8, 3, 69, 9), JoinRange(grid, 8, 3));
    EXPECT_EQ(CRect(0, 67, 70, 67), JoinRange(grid, 0, 67));

    // Cells draw their left and top borders only, so the right edge of the frame is the left
    // border of column 70 and the bottom edge is the top border of row 67.
    const short kLeftTop = kBorderLeft | kBorderTop;
    EXPECT_EQ(kLeftTop, Border(grid, 0, 0));
    EXPECT_EQ(kLeftTop, Border(grid, 0, 2));
    EXPECT_EQ(kLeftTop, Border(grid, 0, 67));
    for (int nRow : {1, 20, 66}) {
        SCOPED_TRACE(nRow);
        EXPECT_EQ(kBorderLeft, Border(grid, 0, nRow));
        EXPECT_EQ(kBorderLeft, Border(grid, 70, nRow));
    }

    EXPECT_STREQ("Curves compared", Cell(grid, 0, 0));
    EXPECT_STREQ("Label", Cell(grid, 0, 3));
    EXPECT_STREQ("Walls", Cell(grid, 8, 3));
    // Label and description start at these two cells. They are the editable places of the page,
    // and the shade shows the user so.
    for (const auto& cell : {std::make_pair(0, 3), std::make_pair(8, 3)}) {
        CGRCell shown;
        grid.GetCell(cell.first, cell.second, &shown);
        EXPECT_FALSE(shown.GetReadOnly());
        EXPECT_EQ(CPageGrid::kEditableShade, shown.GetBackColor());
        EXPECT_TRUE(grid.IsEditableCell(cell.first, cell.second));
    }
    CGRCell legend;
    grid.GetCellIndirect(14, 11, &legend);
    EXPECT_TRUE(legend.GetReadOnly());
    EXPECT_FALSE(grid.IsEditableCell(14, 11));
    // This cell is hidden under the label's join, columns 0 to 7 and rows 3 to 9. An edit belongs
    // to the start cell of the join alone.
    EXPECT_FALSE(grid.IsEditableCell(1, 3));
}

TEST_F(CMultiplotReportTest, PlacesTheGraphCellByGraphType)
{
    // Gives both groups of three bands one value, which is what the octave detection looks for.
    const auto Octaves = [](NSpectrum& spectrum) {
        for (int nBand : {23, 24, 25, 29, 30, 31})
            spectrum.InsertSpecLine(nBand, 0.5, 1, 1);
    };
    CMultiplotReportGrid* pGrid = ShowPage(kLevel, kByThickness, {{0, 0, 0}}, Octaves);
    ASSERT_NE(nullptr, pGrid);
    CMultiplotReportGrid& grid = *pGrid;
    // All cases run on one page, so each also checks that the layout of the case before is undone.
    // The last case needs column 50 back at 10 after the octaves of absorption widened it to 13.
    const struct {
        int nGraphType;
        bool bOctaves;
        CRect area;
        int nWideColWidth;
    } aCases[] = {
        {kLevel, true, CRect(11, 32, 57, 65), 10},
        {kReverberation, true, CRect(11, 38, 57, 65), 10},
        {kAbsorption, true, CRect(17, 48, 51, 65), 13},
        {kAbsorption, false, CRect(14, 48, 53, 65), 10},
        {kLevel, false, CRect(11, 32, 57, 65), 10},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << "graph type " << c.nGraphType << (c.bOctaves ? ", octaves" : ""));
        Project().m_nMultiplotGraphType = c.nGraphType;
        NSpectrum& spectrum = Project().GetMeasurementList(kMultiplotTableId)->GetHead().m_Spectrum;
        // Band 24 alone switches the detection: 0.5 equals its neighbours 23 and 25, while 0.6
        // breaks the group and makes the curve third octaves.
        spectrum.InsertSpecLine(24, c.bOctaves ? 0.5 : 0.6, 1, 1);
        Update();
        EXPECT_EQ(c.area, JoinRange(grid, c.area.left, c.area.top));
        EXPECT_EQ(c.nWideColWidth, grid.GetColWidth(50));
        CRect cell;
        grid.GetCellRect(c.area.left, c.area.top, &cell);
        // The rectangle of the graph has to follow its cell when the cell moves.
        EXPECT_EQ(cell, grid.GetGraphRect());
        CGRCell start;
        grid.GetCell(c.area.left, c.area.top, &start);
        EXPECT_EQ(grid.GetGraphCellType().GetTypeIndex(), start.GetCellType());
        // The graph cell type must sit at one place at a time; a leftover at an earlier place
        // would show a second chart.
        for (const CFieldPos& other : CMultiplotReportGrid::kGraphStarts) {
            if (other.nCol == c.area.left && other.nRow == c.area.top)
                continue;
            CGRCell left;
            grid.GetCell(other.nCol, other.nRow, &left);
            EXPECT_NE(start.GetCellType(), left.GetCellType()) << other.nCol << ", " << other.nRow;
            // Starts to the right of and below the current one can lie inside its join, as (14,
            // 48) does in columns 11 to 57 and rows 32 to 65. Only those further left or higher up
            // can be asked for a join of their own.
            if (other.nCol < c.area.left || other.nRow < c.area.top) {
                EXPECT_EQ(CRect(other.nCol, other.nRow, other.nCol, other.nRow), JoinRange(grid, other.nCol, other.nRow));
            }
        }
    }

    // A graph type the page does not know shows no graph and keeps the rectangle.
    const CRect before = grid.GetGraphRect();
    // 7 lies outside the types 0 to 2. The old join at (11, 32) must go even though no new one
    // takes its place.
    Project().m_nMultiplotGraphType = 7;
    Update();
    EXPECT_EQ(before, grid.GetGraphRect());
    EXPECT_EQ(CRect(11, 32, 11, 32), JoinRange(grid, 11, 32));
}

// Each sample is the curve's colour, as thick as its width says or with
// its pattern two pixels thick; rows without a curve stay blank.
TEST_F(CMultiplotReportTest, DrawsEachLegendSampleInItsColourAndThickness)
{
    // Widths 0 and 4 are drawn 1 and 5 pixels thick. Colour 99 and width 77 are unknown and fall
    // back to black and one pixel.
    CMultiplotReportGrid* pGrid = ShowPage(kLevel, kByThickness, {{12, 0, 0}, {9, 0, 4}, {99, 0, 77}});
    ASSERT_NE(nullptr, pGrid);
    CMultiplotReportGrid& grid = *pGrid;
    const struct {
        COLORREF crColor;
        int nThickness;
    } aSamples[] = {{RGB(255, 0, 0), 1}, {RGB(0, 0, 255), 5}, {RGB(0, 0, 0), 1}};
    const COLORREF kWhite = RGB(255, 255, 255);
    {
        // This snapshot lives in its own block, so it is gone before the line type changes and the
        // second one is taken.
        CGridSnapshot snapshot(grid);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // Legend rows alternate with two pixel spacers, so the curves stand on rows 11, 13, 15
            // and so on.
            const int nRow = CMultiplotReportGrid::kFirstLegendRow + 2 * i;
            CRect sample;
            grid.GetCellRect(CMultiplotReportGrid::kLegendSampleCol, nRow, &sample);
            // The sample is a horizontal line, so one pixel column through it is enough to count
            // its thickness.
            const int x = sample.left + 20;
            // The fourth row has no curve: its sample column must be white from top to bottom and
            // its title empty.
            if (i == 3) {
                for (int y = sample.top; y < sample.bottom; ++y)
                    EXPECT_EQ(kWhite, snapshot.Pixel(x, y)) << y;
                EXPECT_STREQ("", Cell(grid, CMultiplotReportGrid::kLegendTitleCol, nRow));
                continue;
            }
            EXPECT_EQ(CRect(4, nRow, 11, nRow), JoinRange(grid, 4, nRow));
            EXPECT_EQ(CRect(14, nRow, 65, nRow), JoinRange(grid, 14, nRow));
            EXPECT_STREQ((std::string("Curve ") + static_cast<char>('A' + i)).c_str(), Cell(grid, 14, nRow));
            int nColoured = 0;
            for (int y = sample.top; y < sample.bottom; ++y) {
                const COLORREF crPixel = snapshot.Pixel(x, y);
                // No third colour may appear, neither a blended edge nor a grid line, or the count
                // below would not be the thickness.
                EXPECT_TRUE(crPixel == kWhite || crPixel == aSamples[i].crColor) << y;
                nColoured += crPixel == aSamples[i].crColor;
            }
            EXPECT_EQ(aSamples[i].nThickness, nColoured);
        }
    }

    // By pattern: a dash, then its gap, two pixels thick.
    Project().m_nMultiplotLineType = kByPattern;
    // Style 1 is the dashed one; the curve keeps its red and its width 0, which no longer counts.
    Project().GetMeasurementList(kMultiplotTableId)->GetHead().m_nLineStyle = 1;
    Update();
    CGridSnapshot snapshot(grid);
    CRect sample;
    grid.GetCellRect(CMultiplotReportGrid::kLegendSampleCol, CMultiplotReportGrid::kFirstLegendRow, &sample);
    // Top row of a line two pixels thick in the middle of the cell: for a height of 17 it is (17 -
    // 2) / 2 = 7 pixels down, and the line covers 7 and 8.
    const int y = sample.top + (sample.Height() - 2) / 2;
    // Two pixels from the left falls on the first dash and seven pixels on the gap after it. Both
    // rows of the line must agree.
    for (int dy : {0, 1}) {
        EXPECT_EQ(RGB(255, 0, 0), snapshot.Pixel(sample.left + 2, y + dy));
        EXPECT_EQ(kWhite, snapshot.Pixel(sample.left + 7, y + dy));
    }
    // The row below the dash is white again, so the line is not thicker than two pixels.
    EXPECT_EQ(kWhite, snapshot.Pixel(sample.left + 2, y + 2));
}

TEST_F(CMultiplotReportTest, CopiesTheLegendAsAPictureOfPensAndTitles)
{
    // By thickness the style is ignored and width 4 stays 4, while the unknown width 5 becomes 0.
    // By pattern the width 3 is ignored for 1, and the unknown style 7 becomes solid. The empty
    // list still yields the white pen.
    const struct {
        int nLineType;
        std::vector<CCurveLook> aLooks;
        std::vector<LOGPEN> aPens;  // the curves' pens, then the white margin's
    } aCases[] = {
        {kByThickness, {}, {{PS_SOLID, {0, 0}, RGB(255, 255, 255)}}},
        {kByThickness,
         {{12, 3, 0}, {1, 0, 4}, {16, 9, 5}},
         {{PS_SOLID, {0, 0}, RGB(255, 0, 0)}, {PS_SOLID, {4, 0}, RGB(0, 0, 128)}, {PS_SOLID, {0, 0}, RGB(0, 0, 0)},
          {PS_SOLID, {0, 0}, RGB(255, 255, 255)}}},
        {kByPattern,
         {{2, 4, 3}, {3, 7, 3}},
         {{PS_DASHDOTDOT, {1, 0}, RGB(0, 128, 0)}, {PS_SOLID, {1, 0}, RGB(0, 128, 128)}, {PS_SOLID, {0, 0}, RGB(255, 255, 255)}}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.aLooks.size());
        CMultiplotReportGrid* pGrid = ShowPage(kLevel, c.nLineType, c.aLooks);
        ASSERT_NE(nullptr, pGrid);
        // This cell is neither a graph place nor part of the description; from here the copy takes
        // the legend.
        pGrid->GotoCell(30, 20);
        EXPECT_EQ(0, pGrid->CopyGraphToClipboard());
        const CLegendRecords records = ClipboardLegend();
        ASSERT_EQ(c.aPens.size(), records.aPens.size());
        for (size_t i = 0; i < c.aPens.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.aPens[i].lopnStyle, records.aPens[i].lopnStyle);
            // Only x is compared, since a LOGPEN does not use the y of its width.
            EXPECT_EQ(c.aPens[i].lopnWidth.x, records.aPens[i].lopnWidth.x);
            EXPECT_EQ(c.aPens[i].lopnColor, records.aPens[i].lopnColor);
        }
        // One line more than there are curves: the last is drawn with the white pen and gives the
        // picture its lower margin.
        ASSERT_EQ(c.aLooks.size() + 1, records.aLineEnds.size());
        ASSERT_EQ(c.aLooks.size(), records.aTexts.size());
        for (size_t i = 0; i < c.aLooks.size(); ++i) {
            // Curves stand 20 units apart. For the third one the line ends at (70, 40) and its
            // title starts at (100, 34), six units higher, with a blank after it.
            const LONG y = 20 * static_cast<LONG>(i);
            EXPECT_EQ(70, records.aLineEnds[i].x);
            EXPECT_EQ(y, records.aLineEnds[i].y);
            EXPECT_EQ(100, records.aTexts[i].first.x);
            EXPECT_EQ(y - 6, records.aTexts[i].first.y);
            EXPECT_EQ(std::string("Curve ") + static_cast<char>('A' + i) + " ", records.aTexts[i].second);
        }
        // The margin line ends 10 units below the last curve: at 50 for three curves, and at -10
        // when there are none.
        EXPECT_EQ(20 * static_cast<LONG>(c.aLooks.size()) - 10, records.aLineEnds.back().y);
    }
}

// A list read from a file may hold more curves than the page shows.
TEST_F(CMultiplotReportTest, ShowsTenCurvesAtMost)
{
    // Ten curves fill the rows 11 to 29, so the tenth, "Curve J", stands on row 11 + 2 * 9 = 29.
    // The eleventh would come on row 31 and must be missing from the page and from the picture.
    CMultiplotReportGrid* pGrid = ShowPage(kLevel, kByThickness, std::vector<CCurveLook>(11, {1, 1, 1}));
    ASSERT_NE(nullptr, pGrid);
    EXPECT_STREQ("Curve J", Cell(*pGrid, 14, 29));
    EXPECT_STREQ("", Cell(*pGrid, 14, 31));
    pGrid->GotoCell(30, 20);
    EXPECT_EQ(0, pGrid->CopyGraphToClipboard());
    EXPECT_EQ(10u, ClipboardLegend().aTexts.size());
}

TEST_F(CMultiplotReportTest, CopiesTheChartOnAnyGraphPlaceAndTheDescriptionAsText)
{
    CMultiplotReportGrid* pGrid = ShowPage(kAbsorption, kByThickness, {{0, 0, 0}});
    ASSERT_NE(nullptr, pGrid);
    ASSERT_NE(nullptr, pGrid->GetGraphCellType().GetMetaFile().GetHandle());
    // The absorption graph stands at one of these places, yet the copy must work from all of them,
    // wherever the graph of another type would start.
    for (const CFieldPos& place : CMultiplotReportGrid::kGraphStarts) {
        SCOPED_TRACE(testing::Message() << place.nCol << ", " << place.nRow);
        // Text replaces the picture of the pass before, which could otherwise pass for a new copy.
        pGrid->SetClipboardText("before");
        pGrid->GotoCell(place.nCol, place.nRow);
        EXPECT_EQ(0, pGrid->CopyGraphToClipboard());
        // Contents are compared rather than handles, as the clipboard may hold its own copy of the
        // picture.
        EXPECT_EQ(PictureBytes(pGrid->GetGraphCellType().GetMetaFile().GetHandle()), ClipboardPictureBytes());
    }
    pGrid->GotoCell(8, 3);
    pGrid->CopyGraphToClipboard();
    EXPECT_STREQ("Walls", ClipboardText(*pGrid));
}

// A page whose chart was never exported has no picture to give.
TEST_F(CMultiplotReportTest, CopyOnAnEmptyGraphCellKeepsTheClipboard)
{
    ASSERT_NE(nullptr, ShowPage(kLevel, kByThickness, {}));
    // A second grid beside the page, created but not filled, so its graph cell has no metafile
    // yet. The first page serves to give it a parent window.
    CMultiplotReportGrid grid;
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD, CRect(0, 0, 400, 400), m_pView, 999));
    ASSERT_EQ(nullptr, grid.GetGraphCellType().GetMetaFile().GetHandle());
    grid.SetClipboardText("before");
    grid.GotoCell(11, 32);
    // Nonzero reports that nothing was copied. The clipboard must not be emptied on the way, so
    // the text is still there.
    EXPECT_NE(0, grid.CopyGraphToClipboard());
    EXPECT_STREQ("before", ClipboardText(grid));
    EXPECT_FALSE(ClipboardHasPicture());
}

// Split at its tabs and line ends, the text would run into the hidden
// cells of the description's join and into the legend.
TEST_F(CMultiplotReportTest, APasteGoesWholeIntoTheDescription)
{
    CMultiplotReportGrid* pGrid = ShowPage(kLevel, kByThickness, {{0, 0, 0}});
    ASSERT_NE(nullptr, pGrid);
    CMultiplotReportGrid& grid = *pGrid;
    // The first text begins with a tab and the second holds tabs and a line end, the characters a
    // grid paste would split at. The wide selection, to column 20 and row 14, reaches into the
    // legend, which must keep its titles.
    const struct {
        int nCol, nRow;
        bool bWideSelection;
        const char* lpszText;
    } aCases[] = {
        {0, 3, false, "\tLeft\r\nRight"},
        {8, 3, true, "Wall A\tWall B\nWall C"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszText);
        grid.GotoCell(c.nCol, c.nRow);
        if (c.bWideSelection)
            grid.SelectRange(c.nCol, c.nRow, 20, 14);
        grid.SetClipboardText(c.lpszText);
        Command(ID_EDIT_PASTE);
        EXPECT_STREQ(c.lpszText, Cell(grid, c.nCol, c.nRow));
        // The cells to the right of and below the start are hidden under the join; text that
        // landed there would be lost from view.
        EXPECT_STREQ("", Cell(grid, c.nCol + 1, c.nRow));
        EXPECT_STREQ("", Cell(grid, c.nCol, c.nRow + 1));
        EXPECT_STREQ("Curve A", Cell(grid, 14, 11));
    }
    // Checked after both pastes, so the second one must have left the label of the first alone.
    EXPECT_EQ(CString("\tLeft\r\nRight"), Project().m_ReportInfo.m_sDescriptionLabel);
    EXPECT_EQ(CString("Wall A\tWall B\nWall C"), Project().m_ReportInfo.m_sDescription);

    // The legend takes no paste.
    grid.GotoCell(14, 11);
    EXPECT_FALSE(IsCommandEnabled(ID_EDIT_PASTE));
    // Sends the command although it is disabled, so the legend is shown to stay as it was even
    // then.
    DisabledCommand(ID_EDIT_PASTE);
    EXPECT_STREQ("Curve A", Cell(grid, 14, 11));
}

// Clearing the description and clicking elsewhere keeps it empty.
TEST_F(CMultiplotReportTest, FocusLossEndsTheEditAndStoresItsText)
{
    // Each round opens a new page whose description is "Walls" again. With the empty text this
    // shows that the old description does not come back.
    for (const char* lpszTyped : {"Floor", ""}) {
        SCOPED_TRACE(lpszTyped);
        CMultiplotReportGrid* pGrid = ShowPage(kLevel, kByThickness, {});
        ASSERT_NE(nullptr, pGrid);
        CMultiplotReportGrid& grid = *pGrid;
        grid.GotoCell(8, 3);
        grid.StartEdit();
        ASSERT_TRUE(grid.IsEditing());
        // StartEdit gives the focus to its edit control, so the focus window is where the typed
        // text belongs.
        CWnd* pEdit = CWnd::GetFocus();
        ASSERT_NE(nullptr, pEdit);
        pEdit->SetWindowText(lpszTyped);
        // The handler is called directly, with the main window as the one that takes the focus, so
        // the test does not depend on real focus changes. It must end the edit and store the text
        // in the cell and in the project.
        grid.OnKillFocus(0, &MainFrame());
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_STREQ(lpszTyped, Cell(grid, 8, 3));
        EXPECT_EQ(CString(lpszTyped), Project().m_ReportInfo.m_sDescription);
    }
}

} // namespace
