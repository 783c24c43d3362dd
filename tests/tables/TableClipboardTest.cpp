// Behaviours of the table clipboard: copying whole measurements into another
// table or project, the conflict, locked-cell, format, duplicate and
// unclear-number messages, columns of values (with either decimal mark) and
// titles, the analyser export, and the tree
// and the table after a paste of many measurements, each through the table
// window's Copy and Paste commands with the real clipboard.

#include "AnalyserExportText.h"
#include "app/ScreenPixels.h"
#include "CountingViewSink.h"
#include "TableWindowFixture.h"

#include "editing/BandRows.h"
#include "tables/TableColumns.h"

#include "res/resource.h"

#include <string>

namespace {

CString LoadedText(UINT nID)
{
    CString sText;
    sText.LoadString(nID);
    return sText;
}

// The index of the item's row among the rows the tree can show, counted
// from the top of the tree.
int RowIndexOf(CTreeCtrl& tree, HTREEITEM hItem)
{
    int nRow = 0;
    for (HTREEITEM hRow = tree.GetRootItem(); hRow != nullptr && hRow != hItem; hRow = tree.GetNextVisibleItem(hRow))
        ++nRow;
    return nRow;
}

} // namespace

class CTableClipboardTest : public CTableWindowTest {
protected:
    // A measurement with its own time stamp (seconds after a fixed day), so
    // that copies of different measurements are no duplicates.
    // A measurement read from an instrument (type 1), with its own time
    // stamp (seconds after a fixed minute): copies of different measurements
    // are no duplicates, a second copy of one is.
    NBuildData& AddTimedMeasurement(CVestolarDoc* pDoc, int nTableId, const char* lpszTitle, int nSecond)
    {
        NBuildData& rec = AddMeasurement(pDoc, nTableId, lpszTitle, {{kBand100Hz, 60.0 + nSecond}});
        rec.m_Time = CTime(2024, 5, 6, 7, 8, nSecond);
        rec.m_MeasSetup.SetInstrumentType(1, 1);
        return rec;
    }
    void SelectMeasurements(CTabView* pView, std::initializer_list<int> aPositions)
    {
        const CTableColumns columns(pView->m_pGrid->GetDlgCtrlID());
        bool bFirst = true;
        for (int nPosition : aPositions) {
            HoldKeys(false, !bFirst);
            ClickColumnHeading(*pView->m_pGrid, columns.FirstColOf(nPosition));
            bFirst = false;
        }
        HoldKeys(false, false);
    }
    // The source-room table with measurement "A", copied through its heading.
    CTabView* CopyOfOneMeasurement(CVestolarDoc* pDoc)
    {
        AddTimedMeasurement(pDoc, 122, "A", 1);
        CTabView* pView = OpenTable(pDoc, 122);
        if (pView != nullptr) {
            SelectMeasurements(pView, {1});
            CopyIn(pView);
        }
        return pView;
    }
    void CopyIn(CTabView* pView)
    {
        pView->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
        PumpMessages();
        Command(ID_EDIT_COPY);
    }
    void PasteInto(CTabView* pView, int nCol, int nRow)
    {
        pView->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
        FocusCell(*pView->m_pGrid, nCol, nRow);
        Command(ID_EDIT_PASTE);
    }
    void PutOnClipboard(CTabView* pView, const CString& sText) { pView->m_pGrid->SetClipboardText(sText); }
    static CString ClipboardText(CTabView* pView)
    {
        CString sText;
        pView->m_pGrid->GetClipboardText(sText);
        return sText;
    }
    static SCROLLINFO ScrollInfoOf(CWnd* pBar)
    {
        SCROLLINFO scroll = {};
        scroll.cbSize = sizeof(scroll);
        scroll.fMask = SIF_ALL;
        EXPECT_TRUE(::GetScrollInfo(pBar->GetSafeHwnd(), SB_CTL, &scroll));
        return scroll;
    }
    static INT_PTR CountOf(CVestolarDoc* pDoc, int nTableId)
    {
        return pDoc->GetProject().GetMeasurementList(nTableId)->GetCount() - 1;
    }
    // The boxes of the clipboard; the calculation's notes on the test
    // projects' methods do not count.
    std::vector<std::string> BoxTexts() const
    {
        const CString sCalcNote = LoadedText(IDS_NOT_IMPLEMENTED);
        std::vector<std::string> aTexts;
        for (const auto& box : m_boxes.m_boxes) {
            if (box.sText != static_cast<LPCTSTR>(sCalcNote))
                aTexts.push_back(box.sText);
        }
        return aTexts;
    }
};

TEST_F(CTableClipboardTest, CopiesMeasurementsIntoAnotherProjectsTableOnce)
{
    CVestolarDoc* pSource = FieldAirborneProject();
    AddTimedMeasurement(pSource, 122, "A", 1);
    AddTimedMeasurement(pSource, 122, "B", 2);
    AddTimedMeasurement(pSource, 122, "C", 3);
    CTabView* pSourceView = OpenTable(pSource, 122);
    ASSERT_NE(nullptr, pSourceView);
    // The clicks are sent to the heading wherever their point lies: the
    // third heading must show (beside the tree bar) for the selection to be
    // one a user can make.
    CRect rectThird;
    pSourceView->m_pGrid->GetCellRect(CTableColumns(122).FirstColOf(3), -1, &rectThird);
    CRect rectHeading;
    pSourceView->m_pGrid->GetTopHeading()->GetClientRect(&rectHeading);
    EXPECT_TRUE(rectHeading.PtInRect(rectThird.TopLeft() + CSize(3, 3)))
        << rectThird.left << " past " << rectHeading.right;
    SelectMeasurements(pSourceView, {1, 3});
    CopyIn(pSourceView);
    EXPECT_GE(ClipboardText(pSourceView).Find("\tS\tN"), 0);
    ASSERT_EQ(2, App().m_lCopyBuffer.GetCount());

    CVestolarDoc* pTarget = FieldAirborneProject();
    CTabView* pTargetView = OpenTable(pTarget, 123);
    ASSERT_NE(nullptr, pTargetView);
    PasteInto(pTargetView, 1, 0);
    ASSERT_EQ(2, CountOf(pTarget, 123));
    EXPECT_EQ(CString("A"), RecordAt(pTarget, 123, 1).m_Spectrum.GetTitle());
    EXPECT_EQ(CString("C"), RecordAt(pTarget, 123, 2).m_Spectrum.GetTitle());
    EXPECT_EQ(1, RecordAt(pTarget, 123, 1).m_MeasSetup.GetDescription(1));
    EXPECT_EQ(CString("C"), CellText(*pTargetView->m_pGrid, CTableColumns(123).FirstColOf(2), 0));
    EXPECT_TRUE(BoxTexts().empty());

    // The same copy again: every record is there already.
    PasteInto(pTargetView, 1, 0);
    EXPECT_EQ(2, CountOf(pTarget, 123));
    EXPECT_EQ(std::vector<std::string>{static_cast<LPCTSTR>(LoadedText(IDS_IDENTICAL_MEASUREMENTS))}, BoxTexts());
}

// A record copied into a table is filed into that table whatever its old
// mode and role: a source-room record of an impact-with-airborne project
// stays in 122 (not 128), a reverberation record goes into the corner
// reference table 126.
TEST_F(CTableClipboardTest, FilesCopiesIntoTheTableTheyArePastedInto)
{
    struct {
        std::vector<bool CReportInfo::*> aFlags;
        int nFromTable;
        int nToTable;
    } const aRows[] = {
        {{&CReportInfo::m_bField, &CReportInfo::m_bImpactAirborne}, 123, 122},
        {{&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bCorner}, 124, 126},
        {{&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bCorner}, 122, 128},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.nToTable);
        CVestolarDoc* pDoc = NewProject(row.aFlags);
        AddTimedMeasurement(pDoc, row.nFromTable, "Copied", 1);
        CTabView* pFrom = OpenTable(pDoc, row.nFromTable);
        ASSERT_NE(nullptr, pFrom);
        SelectMeasurements(pFrom, {1});
        CopyIn(pFrom);
        CTabView* pTo = OpenTable(pDoc, row.nToTable);
        ASSERT_NE(nullptr, pTo);
        PasteInto(pTo, 1, 0);
        EXPECT_EQ(1, CountOf(pDoc, row.nToTable));
        EXPECT_EQ(1, CountOf(pDoc, row.nFromTable));
        EXPECT_TRUE(BoxTexts().empty());
        m_boxes.m_boxes.clear();
    }
}

// More measurements than the window shows, pasted into an empty table: the
// tree opens the table's group with a leaf for each, the table moves to the
// last measurement's title behind its horizontal scroll bar, and once the
// messages are handled both scroll bars are drawn at the view's position.
TEST_F(CTableClipboardTest, PastedMeasurementsShowInTheTreeAndAtTheTablesEnd)
{
    const int kCopies = 12;
    CVestolarDoc* pDoc = FieldAirborneProject();
    std::vector<std::string> aTitles{"Average"};
    for (int i = 1; i <= kCopies; ++i) {
        aTitles.push_back("Pos " + std::to_string(i));
        App().m_lCopyBuffer.AddTail(AddTimedMeasurement(pDoc, 122, aTitles.back().c_str(), i));
    }
    CTabView* pTarget = OpenTable(pDoc, 123);
    ASSERT_NE(nullptr, pTarget);
    PutOnClipboard(pTarget, "\tS\tN");
    PasteInto(pTarget, 1, 0);
    ASSERT_EQ(kCopies, CountOf(pDoc, 123));

    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    for (HTREEITEM hItem : {tree.GetParentItem(hGroup), hGroup})
        EXPECT_EQ(static_cast<UINT>(TVIS_EXPANDED), tree.GetItemState(hItem, TVIS_EXPANDED));
    EXPECT_EQ(aTitles, ChildTexts(hGroup));

    CTabGrid& grid = *pTarget->m_pGrid;
    const CGRGridInfo& info = *grid.GetGridInfo();
    EXPECT_EQ(CTableColumns(123).FirstColOf(kCopies), grid.GetCurrentCol());
    EXPECT_GT(info.m_nLeftCol, info.m_nLockedCols);
    EXPECT_GT(info.m_componentRects[CGRGridInfo::kHScrollBar].Height(), 0);
    SCROLLINFO hScroll = ScrollInfoOf(grid.GetHScrollBar());
    EXPECT_EQ(info.m_nLeftCol - info.m_nLockedCols, hScroll.nPos);
    EXPECT_GT(hScroll.nPos, hScroll.nMin);
    SCROLLINFO vScroll = ScrollInfoOf(grid.GetVScrollBar());
    EXPECT_EQ(vScroll.nMin, vScroll.nPos);
    for (CWnd* pBar : {static_cast<CWnd*>(grid.GetHScrollBar()), static_cast<CWnd*>(grid.GetVScrollBar())})
        EXPECT_FALSE(::GetUpdateRect(pBar->GetSafeHwnd(), nullptr, FALSE)) << pBar->GetDlgCtrlID();
}

// Ctrl+V of more measurements than the tree shows, into a project below
// the rows in view: the tree, redrawn once at the end, shows the group at
// its top, its scroll bar at that row, and on the screen what it paints.
TEST_F(CTableClipboardTest, APasteLeavesTheTreeShownAtTheOpenedGroupAndDrawn)
{
    const int kCopies = 40;
    CVestolarDoc* pSource = FieldAirborneProject();
    for (int i = 1; i <= kCopies; ++i)
        App().m_lCopyBuffer.AddTail(AddTimedMeasurement(pSource, 122, ("Pos " + std::to_string(i)).c_str(), i));
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    tree.Expand(hGroup, TVE_COLLAPSE);
    tree.SelectSetFirstVisible(tree.GetRootItem());
    CTabView* pTarget = OpenTable(pDoc, 123);
    ASSERT_NE(nullptr, pTarget);
    PutOnClipboard(pTarget, "\tS\tN");
    pTarget->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
    FocusCell(*pTarget->m_pGrid, 1, 0);
    ASSERT_EQ(tree.GetRootItem(), tree.GetFirstVisibleItem());

    PressKeyThroughTheLoop('V', true);

    ASSERT_EQ(kCopies, CountOf(pDoc, 123));
    EXPECT_TRUE(tree.IsWindowVisible());
    EXPECT_EQ(hGroup, tree.GetFirstVisibleItem());
    SCROLLINFO scroll = {};
    scroll.cbSize = sizeof(scroll);
    scroll.fMask = SIF_POS;
    ASSERT_TRUE(tree.GetScrollInfo(SB_VERT, &scroll));
    EXPECT_EQ(RowIndexOf(tree, hGroup), scroll.nPos);
    EXPECT_EQ("", ScreenShowsWhatItPaints(tree.GetSafeHwnd()));
}

// The tree after the user's paste of many measurements (Ctrl+V into the
// receiving-room table) and the delete of the first three (their headings
// clicked, the Delete key, the question answered Yes): its redraw held for
// the change, it repaints only what changed, and the screen shows what a
// whole paint of the tree shows.
TEST_F(CTableClipboardTest, APasteAndADeleteLeaveTheTreeOnTheScreenAsAWholePaintShowsIt)
{
    const int kCopies = 40;
    const int kDeleted = 3;
    struct SCase {
        const char* lpszAction;
        bool bPaste;
    };
    for (const SCase& c : {SCase{"paste", true}, SCase{"delete", false}}) {
        SCOPED_TRACE(c.lpszAction);
        CVestolarDoc* pSource = FieldAirborneProject();
        App().m_lCopyBuffer.RemoveAll();
        for (int i = 1; i <= kCopies; ++i)
            App().m_lCopyBuffer.AddTail(AddTimedMeasurement(pSource, 122, ("Pos " + std::to_string(i)).c_str(), i));
        CVestolarDoc* pDoc = c.bPaste ? FieldAirborneProject() : pSource;
        CTabView* pView = OpenTable(pDoc, c.bPaste ? 123 : 122);
        ASSERT_NE(nullptr, pView);
        pView->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
        CTreeCtrl& tree = TreeBar().GetTreeCtrl();
        ASSERT_EQ("", ScreenShowsWhatAWholePaintShows(tree.GetSafeHwnd())) << "before";

        if (c.bPaste) {
            PutOnClipboard(pView, "\tS\tN");
            FocusCell(*pView->m_pGrid, 1, 0);
            PressKeyThroughTheLoop('V', true);
        } else {
            const CTableColumns columns(122);
            ShiftClickColumnHeadings(*pView->m_pGrid, columns.FirstColOf(1), columns.FirstColOf(kDeleted));
            m_boxes.Answer({IDYES});
            PressKeyThroughTheLoop(VK_DELETE);
        }

        ASSERT_EQ(c.bPaste ? kCopies : kCopies - kDeleted, CountOf(pDoc, c.bPaste ? 123 : 122));
        EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(tree.GetSafeHwnd()));
        App().CloseAllDocuments(FALSE);
        PumpMessages();
    }
}

// The user's Delete key on the first two of five measurements (their
// headings clicked, the question answered Yes): the tree takes the focus
// and selects the leaf after the last one removed, and paints again only
// the rows from the first that changed down. The tree's top row, which
// shows the same, keeps what the screen showed there (a mark drawn over
// it); the rest of the tree shows what a whole paint of it shows.
TEST_F(CTableClipboardTest, ADeleteRepaintsTheTreeFromTheFirstRowThatChanged)
{
    const COLORREF kMark = RGB(255, 0, 255);
    CVestolarDoc* pDoc = FieldAirborneProject();
    for (int i = 1; i <= 5; ++i)
        AddTimedMeasurement(pDoc, 122, ("Pos " + std::to_string(i)).c_str(), i);
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    pView->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    tree.SelectSetFirstVisible(tree.GetRootItem());
    ASSERT_NE(tree.GetRootItem(), tree.GetSelectedItem());
    ASSERT_EQ("", ScreenShowsWhatAWholePaintShows(tree.GetSafeHwnd())) << "before";
    CRect topRow;
    ASSERT_TRUE(tree.GetItemRect(tree.GetRootItem(), &topRow, FALSE));
    const CRect mark(topRow.right - 8, topRow.top + 2, topRow.right - 2, topRow.bottom - 2);
    {
        CClientDC dc(&tree);
        dc.FillSolidRect(&mark, kMark);
    }
    ASSERT_EQ(kMark, CWindowPixels::FromScreen(tree.GetSafeHwnd()).Pixel(mark.left + 1, mark.top + 1));

    const CTableColumns columns(122);
    ShiftClickColumnHeadings(*pView->m_pGrid, columns.FirstColOf(1), columns.FirstColOf(2));
    m_boxes.Answer({IDYES});
    PressKeyThroughTheLoop(VK_DELETE);

    ASSERT_EQ(3, CountOf(pDoc, 122));
    EXPECT_EQ(tree.GetSafeHwnd(), ::GetFocus()) << "where the next key lands";
    EXPECT_EQ("Pos 3", std::string(tree.GetItemText(tree.GetSelectedItem())));
    tree.UpdateWindow();
    EXPECT_EQ(kMark, CWindowPixels::FromScreen(tree.GetSafeHwnd()).Pixel(mark.left + 1, mark.top + 1))
        << "the top row was painted again";
    tree.InvalidateRect(&topRow);
    EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(tree.GetSafeHwnd()));
}

TEST_F(CTableClipboardTest, RefusesTheOtherQuantity)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddTimedMeasurement(pDoc, 122, "Level", 1);
    AddTimedMeasurement(pDoc, 124, "Time", 2);
    CTabView* pLevels = OpenTable(pDoc, 122);
    CTabView* pTimes = OpenTable(pDoc, 124);
    ASSERT_NE(nullptr, pLevels);
    ASSERT_NE(nullptr, pTimes);
    for (auto [pFrom, pTo, nTo] : {std::make_tuple(pLevels, pTimes, 124), std::make_tuple(pTimes, pLevels, 122)}) {
        SCOPED_TRACE(nTo);
        m_boxes.m_boxes.clear();
        SelectMeasurements(pFrom, {1});
        CopyIn(pFrom);
        PasteInto(pTo, 1, 0);
        EXPECT_EQ(1, CountOf(pDoc, nTo));
        EXPECT_EQ(std::vector<std::string>{static_cast<LPCTSTR>(LoadedText(IDS_DATA_TYPE_CONFLICT))}, BoxTexts());
    }
}

// The window's texts from a language library beside the test program for
// the scope's lifetime; none for the program's own English texts.
class CLanguageTexts {
public:
    explicit CLanguageTexts(const char* lpszLibrary)
        : m_hBuiltIn(AfxGetResourceHandle()), m_hLibrary(lpszLibrary != nullptr ? ::LoadLibraryA(lpszLibrary) : nullptr)
    {
        if (m_hLibrary != nullptr)
            AfxSetResourceHandle(m_hLibrary);
    }
    CLanguageTexts(const CLanguageTexts&) = delete;
    CLanguageTexts& operator=(const CLanguageTexts&) = delete;
    ~CLanguageTexts()
    {
        AfxSetResourceHandle(m_hBuiltIn);
        if (m_hLibrary != nullptr)
            ::FreeLibrary(m_hLibrary);
    }
    bool IsLoaded() const { return m_hLibrary != nullptr; }

private:
    HINSTANCE m_hBuiltIn;
    HINSTANCE m_hLibrary;
};

// The copied quantity is told alike in every language: copied levels paste
// into another project's level table and are refused by its reverberation
// table, copied times the other way round, with the German, French and
// Italian tables' heads as with the English ones.
TEST_F(CTableClipboardTest, TellsTheCopiedQuantityInEveryLanguage)
{
    for (const char* lpszLibrary : {static_cast<const char*>(nullptr), "VestolarGer.dll", "VestolarFra.dll",
                                    "VestolarIta.dll"}) {
        SCOPED_TRACE(lpszLibrary != nullptr ? lpszLibrary : "English");
        const CLanguageTexts language(lpszLibrary);
        ASSERT_TRUE(lpszLibrary == nullptr || language.IsLoaded());
        CVestolarDoc* pSource = FieldAirborneProject();
        AddTimedMeasurement(pSource, 122, "Level", 1);
        AddTimedMeasurement(pSource, 124, "Time", 2);
        CVestolarDoc* pTarget = FieldAirborneProject();
        CTabView* pTargetLevels = OpenTable(pTarget, 122);
        CTabView* pTargetTimes = OpenTable(pTarget, 124);
        ASSERT_NE(nullptr, pTargetLevels);
        ASSERT_NE(nullptr, pTargetTimes);
        const std::vector<std::string> conflict{static_cast<LPCTSTR>(LoadedText(IDS_DATA_TYPE_CONFLICT))};
        for (int nFrom : {122, 124}) {
            SCOPED_TRACE(nFrom);
            CTabView* pFrom = OpenTable(pSource, nFrom);
            ASSERT_NE(nullptr, pFrom);
            SelectMeasurements(pFrom, {1});
            CopyIn(pFrom);
            m_boxes.m_boxes.clear();
            PasteInto(nFrom == 122 ? pTargetTimes : pTargetLevels, 1, 0);
            EXPECT_EQ(conflict, BoxTexts());
            m_boxes.m_boxes.clear();
            PasteInto(nFrom == 122 ? pTargetLevels : pTargetTimes, 1, 0);
            EXPECT_TRUE(BoxTexts().empty());
        }
        EXPECT_EQ(1, CountOf(pTarget, 122));
        EXPECT_EQ(1, CountOf(pTarget, 124));
    }
}

// A copy of cells (no measurement heading selected) empties the copy
// buffer: pasting its text, which carries the table copy's marker, inserts
// nothing of an earlier measurement copy.
TEST_F(CTableClipboardTest, CellCopyNeverPastesAnEarlierMeasurementCopy)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = CopyOfOneMeasurement(pDoc);
    ASSERT_NE(nullptr, pView);
    ASSERT_EQ(1, App().m_lCopyBuffer.GetCount());

    CTabGrid& grid = *pView->m_pGrid;
    CRect rect;
    grid.GetCellRect(4, kRow100Hz, &rect);
    ClickCellArea(grid, rect.CenterPoint());
    grid.SelectRange(4, 0, 7, 1);
    Command(ID_EDIT_COPY);
    EXPECT_GE(ClipboardText(pView).Find("\tS\tN"), 0);
    EXPECT_EQ(0, App().m_lCopyBuffer.GetCount());
    PasteInto(pView, 1, 0);
    EXPECT_EQ(1, CountOf(pDoc, 122));
    EXPECT_EQ(std::vector<std::string>{"Invalid data format."}, BoxTexts());
}

// Both markers: the text is a table copy and inserts the copy buffer.
TEST_F(CTableClipboardTest, TextWithBothMarkersIsATableCopy)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    ASSERT_NE(nullptr, CopyOfOneMeasurement(pDoc));
    CTabView* pTarget = OpenTable(pDoc, 123);
    ASSERT_NE(nullptr, pTarget);
    PutOnClipboard(pTarget, "Partial\tx\n[Hz]\tL\tS\tN\tCorr.\n");
    PasteInto(pTarget, 1, 0);
    EXPECT_EQ(1, CountOf(pDoc, 123));
}

TEST_F(CTableClipboardTest, PastesAValueColumnUpToTheUpperBandWithOneRecalculation)
{
    App().m_nUpperFreq = 37;
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddTimedMeasurement(pDoc, 122, "A", 1);
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    CString sColumn = "250\r\nnone\r\n";  // out of range, no number: both missing
    for (int i = 2; i < 40; ++i) {
        CString sLine;
        sLine.Format("%d.5\r\n", 40 + i);
        sColumn += sLine;
    }
    PutOnClipboard(pView, sColumn);
    CCountingViewSink updates(pDoc);
    PasteInto(pView, 4, kRow100Hz);

    EXPECT_EQ(1, updates.m_nUpdates);
    const NSpectrum& spectrum = RecordAt(pDoc, 122, 1).m_Spectrum;
    EXPECT_DOUBLE_EQ(kMissingValue, spectrum.GetSpecLine(20));
    EXPECT_DOUBLE_EQ(kMissingValue, spectrum.GetSpecLine(21));
    EXPECT_DOUBLE_EQ(42.5, spectrum.GetSpecLine(22));
    EXPECT_DOUBLE_EQ(57.5, spectrum.GetSpecLine(37));
    EXPECT_DOUBLE_EQ(kMissingValue, spectrum.GetSpecLine(38));
    EXPECT_EQ(CString("57.5"), CellText(*pView->m_pGrid, 4, CBandRows::RowOfBand(37)));
    EXPECT_TRUE(BoxTexts().empty());
}

// A pasted value is read as typed, with either decimal mark, whichever mark
// the system uses. A line with two marks refuses the whole column with a
// message naming it; nothing of the column is written, nothing is cut.
TEST_F(CTableClipboardTest, PastedValuesTakeEitherDecimalMarkAndAnUnclearLineRefusesTheColumn)
{
    const std::string sUnclearLine2 = "Line 2 of the pasted text holds no clear number: \"1,234.5\".\n"
                                      "A number has one decimal mark only, a point or a comma, no letters joined to it and no digit groups. Nothing was pasted.";
    for (const char* lpszSeparator : {".", ","}) {
        SCOPED_TRACE(testing::Message() << "system mark " << lpszSeparator);
        UseDecimalSeparator(lpszSeparator);
        m_boxes.m_boxes.clear();
        CVestolarDoc* pDoc = FieldAirborneProject();
        AddTimedMeasurement(pDoc, 122, "A", 1);
        CTabView* pView = OpenTable(pDoc, 122);
        ASSERT_NE(nullptr, pView);
        PutOnClipboard(pView, "60,8\r\n60.8\r\n61,5\r\n");
        PasteInto(pView, 4, kRow100Hz);
        const NSpectrum& spectrum = RecordAt(pDoc, 122, 1).m_Spectrum;
        EXPECT_EQ(60.8, spectrum.GetSpecLine(20));
        EXPECT_EQ(60.8, spectrum.GetSpecLine(21));
        EXPECT_EQ(61.5, spectrum.GetSpecLine(22));
        EXPECT_EQ(CString("61") + lpszSeparator + "5", CellText(*pView->m_pGrid, 4, CBandRows::RowOfBand(22)));
        PutOnClipboard(pView, "-1,5\r\n0.5\r\n");
        PasteInto(pView, 7, kRow100Hz);  // the corrections
        EXPECT_EQ(-1.5, RecordAt(pDoc, 122, 1).m_CorrSpectrum.GetSpecLine(20));
        EXPECT_EQ(0.5, RecordAt(pDoc, 122, 1).m_CorrSpectrum.GetSpecLine(21));
        EXPECT_TRUE(BoxTexts().empty());

        const NSpectrum before = spectrum;
        for (const char* lpszColumn : {"50.5\r\n1,234.5\r\n", "50.5\n1,234.5\n60,8,2\n"}) {
            SCOPED_TRACE(lpszColumn);
            m_boxes.m_boxes.clear();
            PutOnClipboard(pView, lpszColumn);
            PasteInto(pView, 4, kRow100Hz);
            EXPECT_TRUE(before == RecordAt(pDoc, 122, 1).m_Spectrum);
            EXPECT_EQ(std::vector<std::string>{sUnclearLine2}, BoxTexts());
        }
    }
}

// A number glued to letters or followed by a thousands group is no number
// cut at its first odd character: the column is refused, naming the line,
// and stays as it was. A no-break space before a number, an en dash as its
// minus and line ends of CR LF or CR CR LF are read as a user means them.
TEST_F(CTableClipboardTest, AGluedNumberRefusesTheColumnAndAnyLineEndPastesIt)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddTimedMeasurement(pDoc, 122, "A", 1);
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    PutOnClipboard(pView, "\xA0" "60.8\r\r\n\x96" "1,5\r\r\n62.0 dB\r\r\n");
    PasteInto(pView, 4, kRow100Hz);
    const NSpectrum& spectrum = RecordAt(pDoc, 122, 1).m_Spectrum;
    EXPECT_EQ(60.8, spectrum.GetSpecLine(20));
    EXPECT_EQ(-1.5, spectrum.GetSpecLine(21));
    EXPECT_EQ(62.0, spectrum.GetSpecLine(22));
    EXPECT_TRUE(BoxTexts().empty());

    const NSpectrum before = spectrum;
    struct {
        const char* lpszColumn;
        const char* lpszNamed;
    } const aRows[] = {
        {"30.0\r\n3O.0\r\n30.0\r\n", "3O.0"},    {"50.5\r\r\n1.5E+01\r\r\n", "1.5E+01"},
        {"50.5\n1 234,5\n", "1 234,5"},           {"50.5\r\n1\xA0" "234,5\r\n", "1\xA0" "234,5"},
        {"50.5\r\n15E-1\r\n", "15E-1"},         {"50.5\r\n- 3.5\r\n", "- 3.5"},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszColumn);
        m_boxes.m_boxes.clear();
        PutOnClipboard(pView, row.lpszColumn);
        PasteInto(pView, 4, kRow100Hz);
        EXPECT_TRUE(before == RecordAt(pDoc, 122, 1).m_Spectrum);
        EXPECT_EQ(std::vector<std::string>{std::string("Line 2 of the pasted text holds no clear number: \"") +
                                           row.lpszNamed +
                                           "\".\nA number has one decimal mark only, a point or a comma, no letters "
                                           "joined to it and no digit groups. Nothing was pasted."},
                  BoxTexts());
    }
}

// The analyser export's values take either mark too; one with two marks
// refuses the whole export, named in the message with its line.
TEST_F(CTableClipboardTest, AnAnalyserExportWithAnUnclearValueIsRefused)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenTable(pDoc, 123);
    ASSERT_NE(nullptr, pView);
    PutOnClipboard(pView, AnalyserExportText({{"03.04.2025 10:11:12", "Good", "100 Hz", "125 Hz", {"50,5", "51.5"}},
                                              {"03.04.2025 10:11:13", "Bad", "100 Hz", "125 Hz", {"1,234.5", "1"}}},
                                             false));
    PasteInto(pView, 1, 0);
    EXPECT_EQ(0, CountOf(pDoc, 123));
    EXPECT_EQ(std::vector<std::string>{"Line 29 of the pasted text holds no clear number: \"1,234.5\".\n"
                                       "A number has one decimal mark only, a point or a comma, no letters joined to it and no digit groups. Nothing was pasted."},
              BoxTexts());
}

TEST_F(CTableClipboardTest, PastedReverberationTimesOutsideTheirRangeAreMissing)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddTimedMeasurement(pDoc, 124, "T", 1);
    CTabView* pView = OpenTable(pDoc, 124);
    ASSERT_NE(nullptr, pView);
    PutOnClipboard(pView, "0.0005\n60\n1.25\n");
    PasteInto(pView, CTableColumns(124).FirstColOf(1), kRow100Hz);
    const NSpectrum& spectrum = RecordAt(pDoc, 124, 1).m_Spectrum;
    EXPECT_DOUBLE_EQ(kMissingValue, spectrum.GetSpecLine(20));
    EXPECT_DOUBLE_EQ(kMissingValue, spectrum.GetSpecLine(21));
    EXPECT_DOUBLE_EQ(1.25, spectrum.GetSpecLine(22));
}

// Values go into band rows only: the source position in row 1 of a project
// with several loudspeaker positions is no band.
TEST_F(CTableClipboardTest, RefusesValuesOutsideBandCells)
{
    CVestolarDoc* pDoc =
        NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bAverageLoudspeaker});
    AddTimedMeasurement(pDoc, 122, "A", 1);
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    const NSpectrum before = RecordAt(pDoc, 122, 1).m_Spectrum;
    for (auto [nCol, nRow] : {std::make_pair(4, 1), std::make_pair(1, kRow100Hz), std::make_pair(5, kRow100Hz)}) {
        SCOPED_TRACE(testing::Message() << nCol << "," << nRow);
        m_boxes.m_boxes.clear();
        PutOnClipboard(pView, "55.0\n");
        PasteInto(pView, nCol, nRow);
        EXPECT_EQ(std::vector<std::string>{static_cast<LPCTSTR>(LoadedText(IDS_LOCKED_CELLS))}, BoxTexts());
    }
    EXPECT_TRUE(before == RecordAt(pDoc, 122, 1).m_Spectrum);
}

TEST_F(CTableClipboardTest, PastesATitleIntoRow0AndRefusesTabbedText)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddTimedMeasurement(pDoc, 122, "A", 1);
    CTabView* pView = OpenTable(pDoc, 122);
    ASSERT_NE(nullptr, pView);
    PutOnClipboard(pView, "  Living room \r\n");
    PasteInto(pView, 4, 0);
    EXPECT_EQ(CString("Living room"), RecordAt(pDoc, 122, 1).m_Spectrum.GetTitle());
    PutOnClipboard(pView, "a\tb\n");
    PasteInto(pView, 4, kRow100Hz);
    EXPECT_EQ(std::vector<std::string>{"Invalid data format."}, BoxTexts());
}

TEST_F(CTableClipboardTest, ImportsAnAnalyserExportAgainAndAgain)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    CTabView* pView = OpenTable(pDoc, 123);
    ASSERT_NE(nullptr, pView);
    const CString sExport = AnalyserExportText(
        {{"03.04.2025 10:11:12", "", "100 Hz", "125 Hz", {"50.5", "51.5"}},
         {"03.04.25 10:12:00", "Room 2", "1.25 kHz", "1.6 kHz", {"44,0", ""}}},
        true);
    for (int nPaste = 1; nPaste <= 2; ++nPaste) {
        SCOPED_TRACE(nPaste);
        PutOnClipboard(pView, sExport);
        PasteInto(pView, 1, 0);
        ASSERT_EQ(2 * nPaste, CountOf(pDoc, 123));
    }
    const NBuildData& first = RecordAt(pDoc, 123, 1);
    EXPECT_EQ(CString("01dB"), first.m_Spectrum.GetTitle());
    EXPECT_DOUBLE_EQ(51.5, first.m_Spectrum.GetSpecLine(21));
    EXPECT_EQ(CTime(2025, 4, 3, 10, 11, 12), first.m_Time);
    EXPECT_EQ(5, first.m_MeasSetup.GetInstrumentType(1));
    const NBuildData& second = RecordAt(pDoc, 123, 2);
    EXPECT_EQ(CString("Room 2"), second.m_Spectrum.GetTitle());
    EXPECT_DOUBLE_EQ(44.0, second.m_Spectrum.GetSpecLine(31));
    EXPECT_DOUBLE_EQ(kMissingValue, second.m_Spectrum.GetSpecLine(32));
    EXPECT_EQ(CString("Room 2"), CellText(*pView->m_pGrid, CTableColumns(123).FirstColOf(2), 0));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CTableClipboardTest, RefusedAnalyserExportsLeaveTheProjectAsItWas)
{
    struct {
        const char* lpszLower;
        int nBandKind;
        const char* lpszUnit;
        int nTableId;
        const char* lpszMessage;
    } const aRows[] = {
        {"100 Hz", 1, "Pa", 122, "Octave band measurements are not processed."},
        {"0.8 Hz", 3, "Pa", 122, "Lower freq error."},
        {"25 kHz", 3, "Pa", 122, "Lower freq error."},
        {"100 Hz", 3, "Pa", 124, "Data type conflict.\nLevel <=> Reverberation"},
        {"100 Hz", 3, "s", 122, "Data type conflict.\nLevel <=> Reverberation"},
    };
    CVestolarDoc* pDoc = FieldAirborneProject();
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszMessage);
        CTabView* pView = OpenTable(pDoc, row.nTableId);
        ASSERT_NE(nullptr, pView);
        m_boxes.m_boxes.clear();
        // A good measurement first: a refusal files none of the export.
        const CString sExport = AnalyserExportText({{"03.04.2025 10:11:12", "Good", "100 Hz", "100 Hz", {"50.0"}},
                                                    {"03.04.2025 10:11:13", "Bad", row.lpszLower, "20 kHz", {"1"}}},
                                                   false, row.nBandKind, row.lpszUnit);
        PutOnClipboard(pView, sExport);
        PasteInto(pView, 1, 0);
        EXPECT_EQ(0, CountOf(pDoc, row.nTableId));
        EXPECT_EQ(std::vector<std::string>{row.lpszMessage}, BoxTexts());
    }
}
