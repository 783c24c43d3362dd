// What a typed value stores is on the screen before the user's next input:
// the key (Down, Enter, Tab) or the right click that ends the edit stores
// the value, refills the averages and the measurement and moves the current
// cell, and the screen shows all of it once that input is handled: the
// stored text with its manual-input mark, the averages and the current-cell
// frame on the next cell, and the toolbars' buttons that changed with the
// edit; Esc leaves the cell's value, drawn where the edit box was; a typed value draws again only the cells that look otherwise
// after it; and it shows in the colours of the scheme that holds when it
// is typed. Keys are typed on the keyboard (SendInput); the screen is read
// from the cell area's own surface.

#include "TableWindowFixture.h"

#include "app/ScreenPixels.h"

#include "calc/TableIds.h"
#include "editing/BandRows.h"
#include "grid/CGRSysColors.h"
#include "tables/TableColumns.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

void TypeOnTheKeys(const char* lpszText)
{
    for (const char* p = lpszText; *p != '\0'; ++p)
        PressOnTheKeyboard({static_cast<UINT>(LOBYTE(::VkKeyScanA(*p)))});
}

// The rows from nFirstRow to nLastRow across the whole cell area: the
// averages, the edited measurement and the current-cell frame in them.
CRect RowsOfTheArea(CTabGrid& grid, int nFirstRow, int nLastRow)
{
    CRect first, last, area;
    grid.GetCellRect(0, nFirstRow, &first);
    grid.GetCellRect(0, nLastRow, &last);
    grid.GetCellArea()->GetClientRect(&area);
    return CRect(area.left, first.top, area.right, last.bottom);
}

// The cells under the pixels in which two pictures of the cell area differ.
std::set<std::pair<int, int>> CellsThatDiffer(CTabGrid& grid, const CWindowPixels& before, const CWindowPixels& after)
{
    std::set<std::pair<int, int>> cells;
    for (int y = 0; y < after.Size().cy; ++y) {
        for (int x = 0; x < after.Size().cx; ++x) {
            int nCol = -1, nRow = -1;
            if (before.Pixel(x, y) != after.Pixel(x, y) && grid.GetCellFromPoint(x, y, nCol, nRow) == kGridDone)
                cells.insert({nCol, nRow});
        }
    }
    return cells;
}

HWND g_hCheckedArea = nullptr;
CRect g_checkedRows;
std::string g_sOffWhileTheMenuShows;
int g_nMenuLooks = 0;

bool IsAMenuShown()
{
    const HWND hMenu = ::FindWindowExA(nullptr, nullptr, "#32768", nullptr);
    return hMenu != nullptr && ::IsWindowVisible(hMenu);
}

// Looks at the screen while the context menu shows, and closes the menu
// once the screen shows what the area paints (or after some seconds of
// looks: the display takes its time on a busy machine). Without a menu the
// answer stays "no menu".
void CALLBACK LookWhileTheMenuShows(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    if (!IsAMenuShown())
        return;
    g_sOffWhileTheMenuShows = ScreenOffWhatItPaints(g_hCheckedArea, g_checkedRows);
    if (!g_sOffWhileTheMenuShows.empty() && ++g_nMenuLooks < 250)
        return;
    ::KillTimer(nullptr, nTimer);
    ::EndMenu();
}

// The window system's colours as the grid reads them while it lives, but
// for the window colour, which the test changes as a change of the colour
// scheme does.
class CSchemeColours : public CGRSysColors {
public:
    CSchemeColours() { CGRSysColors::SetCurrent(this); }
    ~CSchemeColours() override { CGRSysColors::SetCurrent(nullptr); }
    CSchemeColours(const CSchemeColours&) = delete;
    CSchemeColours& operator=(const CSchemeColours&) = delete;

    COLORREF GetSysColor(int nIndex) const override
    {
        return nIndex == COLOR_WINDOW ? m_crWindow : ::GetSysColor(nIndex);
    }

    COLORREF m_crWindow = ::GetSysColor(COLOR_WINDOW);
};

// The pixels of the part that show the colour.
int PixelsOfColourIn(const CWindowPixels& pixels, const CRect& part, COLORREF cr)
{
    int nPixels = 0;
    for (const COLORREF crPixel : pixels.PixelsIn(part))
        nPixels += crPixel == cr ? 1 : 0;
    return nPixels;
}

} // namespace

class CTypedValueScreenTest : public CTableWindowTest {
protected:
    struct CEnd {
        const char* lpszName;
        int nColStep;
        int nRowStep;
        bool bStores;
        // Ends the edit; "" when the screen showed what the area paints
        // before the next input.
        std::string (*end)(CTabGrid& grid, int nNextCol, int nNextRow, const CRect& rows);
    };

    static std::string PressAndLook(UINT nKey, CTabGrid& grid, const CRect& rows)
    {
        PressOnTheKeyboard({nKey});
        return ScreenShowsWhatItPaints(grid.GetCellArea()->GetSafeHwnd(), rows);
    }

    // The right press and release on the other cell, as the mouse gives
    // them; the screen is read while its menu shows.
    static std::string RightClickAndLook(CTabGrid& grid, int nCol, int nRow, const CRect& rows)
    {
        CRect cell;
        grid.GetCellRect(nCol, nRow, &cell);
        const LPARAM lPoint = MAKELPARAM(cell.left + 3, cell.top + 3);
        g_hCheckedArea = grid.GetCellArea()->GetSafeHwnd();
        g_checkedRows = rows;
        g_sOffWhileTheMenuShows = "no menu";
        g_nMenuLooks = 0;
        const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 20, LookWhileTheMenuShows);
        grid.GetCellArea()->PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, lPoint);
        grid.GetCellArea()->PostMessage(WM_RBUTTONUP, 0, lPoint);
        PumpMessages();
        ::KillTimer(nullptr, nTimer);
        return g_sOffWhileTheMenuShows;
    }

    static const CEnd kEnds[5];

    // The value typed on the keys into the cell at 100 Hz of column nCol,
    // and the edit ended with Tab.
    static void TypeAndTab(CTabGrid& grid, int nCol, const char* lpszTyped)
    {
        FocusCell(grid, nCol, kRow100Hz);
        PumpMessages();
        TypeOnTheKeys(lpszTyped);
        ASSERT_TRUE(grid.IsEditing());
        PressOnTheKeyboard({VK_TAB});
        EXPECT_FALSE(grid.IsEditing());
    }

    // The shown toolbar that holds the Copy button, and where the button is.
    CControlBar* CopyButtonsBar(CRect& button)
    {
        for (CControlBar* pBar : ToolBars()) {
            const LRESULT nIndex = pBar->SendMessage(TB_COMMANDTOINDEX, ID_EDIT_COPY);
            if (IsShown(pBar) && nIndex >= 0 &&
                pBar->SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&button)))
                return pBar;
        }
        return nullptr;
    }
};

const CTypedValueScreenTest::CEnd CTypedValueScreenTest::kEnds[5] = {
    {"Down", 0, 1, true, [](CTabGrid& grid, int, int, const CRect& rows) { return PressAndLook(VK_DOWN, grid, rows); }},
    {"Enter", 0, 1, true,
     [](CTabGrid& grid, int, int, const CRect& rows) { return PressAndLook(VK_RETURN, grid, rows); }},
    {"Tab", 1, 0, true, [](CTabGrid& grid, int, int, const CRect& rows) { return PressAndLook(VK_TAB, grid, rows); }},
    {"a right click two rows below", 0, 2, true,
     [](CTabGrid& grid, int nCol, int nRow, const CRect& rows) { return RightClickAndLook(grid, nCol, nRow, rows); }},
    {"Esc", 0, 0, false,
     [](CTabGrid& grid, int, int, const CRect& rows) { return PressAndLook(VK_ESCAPE, grid, rows); }},
};

// In a level, a reverberation and a background table, maximised and
// restored, each way of ending the edit: the value is stored (Esc keeps the
// one before), the next cell is current, and the screen shows the rows from
// the edited to the next cell exactly as the table paints them now, before
// any further input: the edit box is gone from them.
TEST_F(CTypedValueScreenTest, ATypedValueIsOnTheScreenBeforeTheNextInput)
{
    const struct {
        const char* lpszName;
        int nTableId;
        double dFirst, dSecond;
        const char* aTyped[5];
        double aStored[5];
    } kTables[] = {
        {"level", kTableSource, 60.0, 61.0, {"47.5", "48", "49.5", "52", "71"}, {47.5, 48.0, 49.5, 52.0, 0.0}},
        {"reverberation", kTableReverb, 1.2, 1.4, {"0.9", "1.15", "2", "0.75", "2.5"}, {0.9, 1.15, 2.0, 0.75, 0.0}},
        {"background", kTableBackground, 30.0, 31.0, {"22.5", "24", "26.5", "28", "35"},
         {22.5, 24.0, 26.5, 28.0, 0.0}},
    };
    for (const auto& table : kTables) {
        CVestolarDoc* pDoc = FieldAirborneProject();
        AddMeasurement(pDoc, table.nTableId, "A", {{kBand100Hz, table.dFirst}});
        AddMeasurement(pDoc, table.nTableId, "B", {{kBand100Hz, table.dSecond}});
        CTabView* pView = OpenTable(pDoc, table.nTableId);
        ASSERT_NE(nullptr, pView);
        CTabGrid& grid = *pView->m_pGrid;
        const int nValueCol = CTableColumns(table.nTableId).FirstColOf(1);
        for (const bool bMaximised : {true, false}) {
            if (!bMaximised) {
                MainFrame().MDIRestore(pView->GetParentFrame());
                PumpMessages();
            }
            ASSERT_EQ(bMaximised, pView->GetParentFrame()->IsZoomed() != FALSE);
            for (size_t nEnd = 0; nEnd < 5; ++nEnd) {
                const CEnd& end = kEnds[nEnd];
                SCOPED_TRACE(::testing::Message() << table.lpszName << (bMaximised ? ", maximised, " : ", restored, ")
                                                  << end.lpszName);
                FocusCell(grid, nValueCol, kRow100Hz);
                const double dBefore = RecordAt(pDoc, table.nTableId, 1).m_Spectrum.GetSpecLine(kBand100Hz);
                TypeOnTheKeys(table.aTyped[nEnd]);
                ASSERT_TRUE(grid.IsEditing());
                ExpectTheShownToolbarsDrawn();
                const int nNextCol = nValueCol + end.nColStep, nNextRow = kRow100Hz + end.nRowStep;
                const std::string sOff =
                    end.end(grid, nNextCol, nNextRow, RowsOfTheArea(grid, kRow100Hz, nNextRow));
                EXPECT_FALSE(grid.IsEditing());
                EXPECT_DOUBLE_EQ(end.bStores ? table.aStored[nEnd] : dBefore,
                                 RecordAt(pDoc, table.nTableId, 1).m_Spectrum.GetSpecLine(kBand100Hz));
                EXPECT_EQ(nNextCol, grid.GetCurrentCol());
                EXPECT_EQ(nNextRow, grid.GetCurrentRow());
                EXPECT_EQ("", sOff);
                ExpectTheShownToolbarsDrawn();
            }
        }
        pDoc->OnCloseDocument();
        PumpMessages();
    }
}

// A typed value (the first, which sets the manual-input mark, and one over
// it) draws again only the cells that look otherwise after the Tab, and
// the cell under the edit box that the Tab hid: the value, its mark, the
// averages and sums that follow from it, the current-cell frame moved; the
// rest of the averages' and the measurement's columns are not drawn. The
// screen shows the whole cell area, the sum row too, as the table paints
// it before the next input.
TEST_F(CTypedValueScreenTest, ATypedValueDrawsOnlyTheCellsThatLookOtherwise)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, kTableSource, "A", {{kBand100Hz, 60.0}, {kBand100Hz + 1, 62.0}});
    AddMeasurement(pDoc, kTableSource, "B", {{kBand100Hz, 61.0}, {kBand100Hz + 1, 63.0}});
    CTabView* pView = OpenTable(pDoc, kTableSource);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    const HWND hArea = grid.GetCellArea()->GetSafeHwnd();
    const int nValueCol = CTableColumns(kTableSource).FirstColOf(1);
    CRect area;
    ::GetClientRect(hArea, &area);
    for (const char* lpszTyped : {"47.5", "48"}) {
        SCOPED_TRACE(lpszTyped);
        FocusCell(grid, nValueCol, kRow100Hz);
        PumpMessages();
        const CWindowPixels before = CWindowPixels::Painted(hArea);
        TypeOnTheKeys(lpszTyped);
        ASSERT_TRUE(grid.IsEditing());
        CRect edit;
        ::GetWindowRect(::GetFocus(), &edit);
        ::MapWindowPoints(nullptr, hArea, reinterpret_cast<POINT*>(&edit), 2);
        grid.GetCellArea()->ResetCellsDrawn();
        PressOnTheKeyboard({VK_TAB});
        PumpMessages();
        // Read before the pictures below: a picture on request draws them all.
        const int nCellsDrawn = grid.GetCellArea()->GetCellsDrawn();
        EXPECT_EQ("", ScreenShowsWhatItPaints(hArea, area));
        const std::set<std::pair<int, int>> changed = CellsThatDiffer(grid, before, CWindowPixels::Painted(hArea));
        std::set<std::pair<int, int>> redrawn = changed;
        int nCol = -1, nRow = -1;
        if (grid.GetCellFromPoint(edit.right - 1, edit.bottom - 1, nCol, nRow) == kGridDone)
            redrawn.insert({nCol, nRow});
        // The value, its mark with the current-cell frame, the averages.
        EXPECT_GE(changed.size(), 3u);
        EXPECT_LE(nCellsDrawn, static_cast<int>(redrawn.size()));
    }
}

// What a typed value changes away from its own row is on the screen too,
// before the next input: the row's averages and the sum row, the average of
// every band that an intensity measurement's area weights (the highest
// band's shows beside the area), and a measurement's title. The refill draws only the cells whose looks it changes; the whole
// cell area then shows exactly what it paints.
TEST_F(CTypedValueScreenTest, WhatATypedValueChangesElsewhereIsOnTheScreen)
{
    // The highest band, whose row shows beside the area row below it.
    const int kTopBand = 43;
    App().m_nUpperFreq = kTopBand;
    const struct {
        const char* lpszName;
        std::vector<bool CReportInfo::*> aFlags;
        int nTableId;
        int nRow;
        const char* lpszTyped;
        // A cell away from the typed one that must show another text.
        int nChangedCol, nChangedRow;
        // The key that ends the edit.
        UINT nEndKey;
    } kCases[] = {
        {"a level: its row's average and the sums", {}, kTableSource, kRow100Hz, "47.5", 2, kRow100Hz, VK_TAB},
        {"a reverberation time: its row's average", {}, kTableReverb, kRow100Hz, "2.5", 1, kRow100Hz, VK_TAB},
        {"an intensity area: the average of every band",
         {&CReportInfo::m_bLab, &CReportInfo::m_bAirborne, &CReportInfo::m_bIntensity},
         kTableReceiving, CBandRows::kLastRow, "20", 1, CBandRows::RowOfBand(kTopBand), VK_TAB},
        // The area row is the last the user types in: below it lies the
        // legend.
        {"an intensity area ended with Enter above the legend",
         {&CReportInfo::m_bLab, &CReportInfo::m_bAirborne, &CReportInfo::m_bIntensity},
         kTableReceiving, CBandRows::kLastRow, "20", 1, CBandRows::RowOfBand(kTopBand), VK_RETURN},
        {"a title", {}, kTableSource, 0, "tx", 4, 0, VK_TAB},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.lpszName);
        CVestolarDoc* pDoc = test.aFlags.empty() ? FieldAirborneProject() : NewProject(test.aFlags);
        const bool bReverberation = test.nTableId == kTableReverb;
        NBuildData& first = AddMeasurement(pDoc, test.nTableId, "A",
                                           {{kBand100Hz, bReverberation ? 1.2 : 50.0}, {kTopBand, bReverberation ? 1.3 : 52.0}});
        first.m_dArea = 1.0;
        NBuildData& second = AddMeasurement(pDoc, test.nTableId, "B",
                                            {{kBand100Hz, bReverberation ? 1.4 : 60.0}, {kTopBand, bReverberation ? 1.5 : 58.0}});
        second.m_dArea = 1.0;
        pDoc->GetProject().Recalculate(0);
        CTabView* pView = OpenTable(pDoc, test.nTableId);
        ASSERT_NE(nullptr, pView);
        CTabGrid& grid = *pView->m_pGrid;
        const HWND hArea = grid.GetCellArea()->GetSafeHwnd();
        CRect area;
        ::GetClientRect(hArea, &area);
        const int nCol = CTableColumns(test.nTableId).FirstColOf(1);
        const CString sBefore = CellText(grid, test.nChangedCol, test.nChangedRow);
        FocusCell(grid, nCol, test.nRow);
        PumpMessages();
        TypeOnTheKeys(test.lpszTyped);
        ASSERT_TRUE(grid.IsEditing());
        PressOnTheKeyboard({test.nEndKey});
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_NE(sBefore, CellText(grid, test.nChangedCol, test.nChangedRow));
        EXPECT_EQ("", ScreenShowsWhatItPaints(hArea, area));
        pDoc->OnCloseDocument();
        PumpMessages();
    }
}

// A window over part of the cell area does not keep the typed value from
// the part that shows: the listed cells are drawn where they are, clipped
// to what shows, and the rows above that window show exactly what the area
// paints.
TEST_F(CTypedValueScreenTest, ATypedValueShowsBesideAWindowOverPartOfTheArea)
{
    CTabView* pView = OpenSourceRoomOfTwo(FieldAirborneProject());
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    const HWND hArea = grid.GetCellArea()->GetSafeHwnd();
    const int nValueCol = CTableColumns(kTableSource).FirstColOf(1);
    // A sibling of the cell area in front of it, over one cell below the
    // typed one.
    CRect cover;
    grid.GetCellRect(nValueCol, kRow100Hz + 3, &cover);
    ::MapWindowPoints(hArea, grid.GetSafeHwnd(), reinterpret_cast<POINT*>(&cover), 2);
    const HWND hCover = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, cover.left, cover.top,
                                          cover.Width(), cover.Height(), grid.GetSafeHwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hCover);
    ::SetWindowPos(hCover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PumpMessages();
    CRect above;
    ::GetClientRect(hArea, &above);
    CRect coveredCell;
    grid.GetCellRect(nValueCol, kRow100Hz + 3, &coveredCell);
    above.bottom = coveredCell.top;
    const std::pair<const char*, const char*> kValues[] = {{"47.5", "47.5"}, {"48", "48.0"}};
    for (const auto& value : kValues) {
        SCOPED_TRACE(value.first);
        ASSERT_NO_FATAL_FAILURE(TypeAndTab(grid, nValueCol, value.first));
        EXPECT_EQ(CString(value.second), CellText(grid, nValueCol, kRow100Hz));
        EXPECT_EQ("", ScreenShowsWhatItPaints(hArea, above));
    }
    ::DestroyWindow(hCover);
}

// The cell area keeps its picture in one memory context for the picture's
// life, made anew with the picture when the area changes size. A typed
// value is on the screen, the whole area as it paints, after the area
// shrank with its restored window, after the view scrolled down (the picture moved
// within that context) and after the area grew again; each value typed on
// the keys and ended with Tab.
TEST_F(CTypedValueScreenTest, ATypedValueIsOnTheScreenAfterTheAreaWasResizedOrScrolled)
{
    CTabView* pView = OpenSourceRoomOfTwo(FieldAirborneProject());
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    CWnd* pFrame = pView->GetParentFrame();
    const HWND hArea = grid.GetCellArea()->GetSafeHwnd();
    const int nValueCol = CTableColumns(kTableSource).FirstColOf(1);
    const struct {
        const char* lpszName;
        std::function<void()> change;
        const char* lpszTyped;
    } kChanges[] = {
        {"restored small",
         [&] {
             MainFrame().MDIRestore(pFrame);
             pFrame->SetWindowPos(nullptr, 0, 0, 520, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
             PumpMessages();
         },
         "47.5"},
        {"scrolled down with the arrow key",
         [&] {
             const int nTopBefore = grid.GetTopRow();
             for (int nStep = 0; nStep < 12; ++nStep)
                 PressOnTheKeyboard({VK_DOWN});
             EXPECT_GT(grid.GetTopRow(), nTopBefore);
         },
         "48"},
        {"maximised again", [&] { MainFrame().MDIMaximize(pFrame); PumpMessages(); }, "49.5"},
    };
    for (const auto& change : kChanges) {
        SCOPED_TRACE(change.lpszName);
        FocusCell(grid, nValueCol, kRow100Hz);
        PumpMessages();
        change.change();
        const int nRow = grid.GetCurrentRow();
        FocusCell(grid, nValueCol, nRow);
        PumpMessages();
        TypeOnTheKeys(change.lpszTyped);
        ASSERT_TRUE(grid.IsEditing());
        PressOnTheKeyboard({VK_TAB});
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(nValueCol + 1, grid.GetCurrentCol());
        CRect area;
        ::GetClientRect(hArea, &area);
        EXPECT_EQ("", ScreenShowsWhatItPaints(hArea, area));
    }
}

// An open edit holds no selection, so Copy is disabled while the user
// types and enabled again once the key that ends the edit is handled: the
// button shows each state on the screen before the next input, as the
// control holds it and as a whole paint of the bar draws it. The button
// takes the state with the key's own messages, as the focus enters or
// leaves the edit box, before any idle pass: the screen is brought up to
// date once, with the box, the cells and the button.
TEST_F(CTypedValueScreenTest, TheCopyButtonShowsTheEditsStateAfterEachKey)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, kTableSource, "A", {{kBand100Hz, 60.0}});
    CTabView* pView = OpenTable(pDoc, kTableSource);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    CRect button;
    CControlBar* pBar = CopyButtonsBar(button);
    ASSERT_NE(nullptr, pBar);
    const HWND hBar = pBar->GetSafeHwnd();
    const int nValueCol = CTableColumns(kTableSource).FirstColOf(1);
    auto shownAfter = [&](const std::function<void()>& input, bool bEnabledLook) {
        input();
        EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(hBar));
        const LRESULT nState = pBar->SendMessage(TB_GETSTATE, ID_EDIT_COPY);
        EXPECT_EQ(bEnabledLook, (nState & TBSTATE_ENABLED) != 0);
        return CWindowPixels::FromScreen(hBar);
    };
    for (const char* lpszTyped : {"47.5", "48"}) {
        SCOPED_TRACE(lpszTyped);
        const CWindowPixels enabled = shownAfter([&] { FocusCell(grid, nValueCol, kRow100Hz); PumpMessages(); }, true);
        const CWindowPixels whileEditing = shownAfter([&] { TypeOnTheKeys(lpszTyped); }, false);
        ASSERT_TRUE(grid.IsEditing());
        EXPECT_GT(whileEditing.DifferencesIn(enabled, button), 0);
        const CWindowPixels afterTheTab = shownAfter([] { PressOnTheKeyboard({VK_TAB}); }, true);
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(0, afterTheTab.DifferencesIn(enabled, button));
    }
    const auto copyEnabledBeforeTheIdlePass = [pBar](UINT nMessage, WPARAM wParam) {
        ::SendMessageA(::GetFocus(), nMessage, wParam, 1);
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        return (pBar->SendMessage(TB_GETSTATE, ID_EDIT_COPY) & TBSTATE_ENABLED) != 0;
    };
    FocusCell(grid, nValueCol, kRow100Hz);
    PumpMessages();
    EXPECT_FALSE(copyEnabledBeforeTheIdlePass(WM_CHAR, '4'));
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_TRUE(copyEnabledBeforeTheIdlePass(WM_KEYDOWN, VK_TAB));
    EXPECT_FALSE(grid.IsEditing());
}

// The colour scheme changes while the table is open, between two typed
// values: after each value, typed on the keys and ended with Tab, the cell
// area shows what it paints, and beside the table's last column the
// window colour of the scheme that holds when the value is typed.
TEST_F(CTypedValueScreenTest, ATypedValueShowsTheColoursOfTheSchemeThatHoldsWhenItIsTyped)
{
    CSchemeColours colours;
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddMeasurement(pDoc, kTableSource, "A", {{kBand100Hz, 60.0}});
    AddMeasurement(pDoc, kTableSource, "B", {{kBand100Hz, 61.0}});
    CTabView* pView = OpenTable(pDoc, kTableSource);
    ASSERT_NE(nullptr, pView);
    CTabGrid& grid = *pView->m_pGrid;
    const HWND hArea = grid.GetCellArea()->GetSafeHwnd();
    const int nValueCol = CTableColumns(kTableSource).FirstColOf(1);
    const struct {
        const char* lpszTyped;
        COLORREF crWindow;
    } kValues[] = {{"47.5", ::GetSysColor(COLOR_WINDOW)}, {"52", RGB(255, 255, 204)}, {"49", RGB(204, 238, 255)}};
    for (const auto& value : kValues) {
        SCOPED_TRACE(value.lpszTyped);
        colours.m_crWindow = value.crWindow;
        ::RedrawWindow(hArea, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        ASSERT_NO_FATAL_FAILURE(TypeAndTab(grid, nValueCol, value.lpszTyped));
        CRect area, lastCell;
        ::GetClientRect(hArea, &area);
        EXPECT_EQ("", ScreenShowsWhatItPaints(hArea, area));
        grid.GetCellRect(grid.GetColCount() - 1, kRow100Hz, &lastCell);
        const CRect besideTheTable(lastCell.right, lastCell.top, area.right, lastCell.bottom);
        ASSERT_FALSE(besideTheTable.IsRectEmpty());
        EXPECT_EQ(besideTheTable.Width() * besideTheTable.Height(),
                  PixelsOfColourIn(CWindowPixels::FromScreen(hArea), besideTheTable, value.crWindow));
    }
    pDoc->OnCloseDocument();
    PumpMessages();
}
