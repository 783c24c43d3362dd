// Behaviours of Extras > Corrections Set-up...: the dialog shows the ten
// correction spectra of the settings, edits values, titles and channels,
// opens a channel's list every way a drop list opens (its button, Alt+Down,
// Ctrl+Down, Enter, a double click), moves in a list opened by Alt+Down
// with the next keys (never in the dialog's menu), fills a column through "Init", copies,
// prints on the virtual printer, lets the keyboard leave the grid for its
// buttons with Ctrl+Tab, closes by Escape once no list or edit is open in
// the grid, and writes the settings on OK only.

#include "TableWindowFixture.h"

#include "tables/CorrDialog.h"
#include "tables/CorrGrid.h"

#include "grid/CGRDropListType.h"

#include "app/ScreenPixels.h"
#include "app/TreeBarImportHost.h"
#include "import/TableAssignment.h"

#include "CDialogKeyScript.h"
#include "CModalDialogWatch.h"
#include "CVirtualPrinter.h"
#include "res/resource.h"

#include "AfxShell.h"

#include <functional>
#include <vector>

namespace {

constexpr int kBand1kHz = 30;
constexpr int kRow1kHz = kBand1kHz - CCorrGrid::kBandOffset;

CCorrDialog* DialogOf(HWND hDlg)
{
    return dynamic_cast<CCorrDialog*>(CWnd::FromHandlePermanent(hDlg));
}

void PostClick(HWND hWnd, CPoint point)
{
    const LPARAM lPoint = MAKELPARAM(point.x, point.y);
    ::PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    ::PostMessage(hWnd, WM_LBUTTONUP, 0, lPoint);
}

void PostDoubleClick(HWND hWnd, CPoint point)
{
    PostClick(hWnd, point);
    const LPARAM lPoint = MAKELPARAM(point.x, point.y);
    ::PostMessage(hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, lPoint);
    ::PostMessage(hWnd, WM_LBUTTONUP, 0, lPoint);
}

// Whether a menu's loop ran (the dialog's system menu, entered as Alt goes
// up): the loop is left at once, so that the keys typed next reach the
// windows again and the test goes on.
bool g_bMenuLoopRan = false;

LRESULT CALLBACK LeaveAnyMenuLoop(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == MSGF_MENU && !g_bMenuLoopRan) {
        g_bMenuLoopRan = true;
        ::PostMessage(reinterpret_cast<const MSG*>(lParam)->hwnd, WM_CANCELMODE, 0, 0);
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The list box that has the focus: an open drop list; null when none.
HWND FocusedList()
{
    const HWND hFocus = ::GetFocus();
    char szClass[16] = {};
    ::GetClassNameA(hFocus, szClass, sizeof(szClass));
    return ::lstrcmpiA(szClass, "ListBox") == 0 ? hFocus : nullptr;
}

} // namespace

class CCorrectionsDialogTest : public CTableWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CTableWindowTest::SetUp());
        NSpectrum spectrum;
        spectrum.SetTitle("Mic A");
        for (int nBand = 0; nBand < kBandCount; ++nBand)
            spectrum.InsertSpecLine(nBand, kMissingValue, 1, 1);
        spectrum.InsertSpecLine(kBand1kHz, 1.5, 1, 1);
        App().m_Corrections.Spectra().SetAt(0, spectrum);
        App().m_Corrections.Selection().SetAt(0, 1);
    }

    // Opens the dialog (modeless, so that a test can answer a dialog it
    // opens in turn) and runs the action on it; the action ends it.
    void RunDialog(const std::function<void(CCorrDialog&)>& action)
    {
        CCorrDialog dlg(&MainFrame());
        ASSERT_TRUE(dlg.Create(IDD_CORRECTIONS, &MainFrame()));
        PumpMessages();
        action(dlg);
        dlg.DestroyWindow();
        PumpMessages();
    }
    // Opens the dialog through the menu command as the user does.
    void RunCommand(const std::function<void(CCorrDialog&)>& action)
    {
        bool bSeen = false;
        CModalDialogWatch watch([&](HWND hDlg) {
            CCorrDialog* pDlg = DialogOf(hDlg);
            ASSERT_NE(nullptr, pDlg);
            bSeen = true;
            action(*pDlg);
            // An action that a failed check left early must not leave the
            // modal dialog up: the test would wait for it for ever.
            CancelIfStillOpen(*pDlg);
        });
        Command(ID_EXTRAS_CORRECTIONS_SETUP);
        EXPECT_TRUE(bSeen);
    }
    static void Press(CCorrDialog& dlg, UINT nID)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(nID)->GetSafeHwnd()));
        PumpMessages();
    }
    static void TypeIntoCell(CCorrGrid& grid, int nCol, int nRow, const char* lpszText)
    {
        grid.GetCellArea()->SetFocus();
        grid.ClearSelections();
        grid.GotoCell(nCol, nRow);
        PumpMessages();
        Chars(lpszText);
        KeyDown(VK_TAB);
    }
    static CString Text(CCorrGrid& grid, int nCol, int nRow)
    {
        return grid.GetCellText(nCol, nRow) != nullptr ? CString(grid.GetCellText(nCol, nRow)) : CString();
    }
    // Points of a cell in the cell area: on its text, and on the button at
    // its right.
    static CPoint TextPoint(CCorrGrid& grid, int nCol, int nRow)
    {
        CRect rect;
        grid.GetCellRect(nCol, nRow, &rect);
        return CPoint(rect.left + 8, rect.CenterPoint().y);
    }
    static CPoint ButtonPoint(CCorrGrid& grid, int nCol, int nRow)
    {
        CRect rect;
        grid.GetCellRect(nCol, nRow, &rect);
        return CPoint(rect.right - CGRDropListType::ButtonWidth() / 2 - 1, rect.CenterPoint().y);
    }
    // The user clicks into a cell, which becomes current with the focus in
    // the grid.
    static void ClickCell(CCorrGrid& grid, int nCol, int nRow)
    {
        PostClick(grid.GetCellArea()->GetSafeHwnd(), TextPoint(grid, nCol, nRow));
        PumpMessages();
    }
    // The grid's cell area takes the focus with the cell current.
    static void FocusCell(CCorrGrid& grid, int nCol, int nRow)
    {
        grid.GetCellArea()->SetFocus();
        grid.ClearSelections();
        grid.GotoCell(nCol, nRow);
        PumpMessages();
    }
    // Ends a dialog a test's keys left open, so that the test fails instead
    // of waiting for it.
    static void CancelIfStillOpen(CCorrDialog& dlg)
    {
        if (::IsWindowVisible(dlg.GetSafeHwnd()))
            Press(dlg, IDCANCEL);
    }
};

TEST_F(CCorrectionsDialogTest, ShowsTheTenSpectraWithTitleChannelAndBands)
{
    EXPECT_TRUE(IsCommandEnabled(ID_EXTRAS_CORRECTIONS_SETUP));
    RunCommand([&](CCorrDialog& dlg) {
        CString sCaption;
        dlg.GetWindowText(sCaption);
        EXPECT_EQ(CString("Corrections"), sCaption);
        CCorrGrid& grid = dlg.m_grid;
        EXPECT_EQ(12, grid.GetColCount());
        EXPECT_EQ(28, grid.GetRowCount());
        EXPECT_EQ(CString("Mic A"), Text(grid, 1, 0));
        EXPECT_EQ(CString("CH1/A"), Text(grid, 1, 1));
        EXPECT_EQ(CString("NONE"), Text(grid, 2, 1));
        EXPECT_EQ(CString("Init"), Text(grid, 1, 2));
        EXPECT_EQ(CString("1.5"), Text(grid, 1, kRow1kHz));
        EXPECT_EQ(CString(), Text(grid, 1, kRow1kHz + 1));
        EXPECT_EQ(CString("Frequency"), Text(grid, 0, 0));
        Press(dlg, IDCANCEL);
    });
}

// Typing 5 gives "5.0", Delete empties a band, a second decimal or a value
// of 100 is refused while typing; OK stores them, "NONE" sets the channel
// to 0.
TEST_F(CCorrectionsDialogTest, OkStoresTypedValuesTitlesAndChannels)
{
    RunDialog([&](CCorrDialog& dlg) {
        CCorrGrid& grid = dlg.m_grid;
        TypeIntoCell(grid, 1, kRow1kHz + 1, "5");
        EXPECT_EQ(CString("5.0"), Text(grid, 1, kRow1kHz + 1));
        TypeIntoCell(grid, 1, kRow1kHz + 2, "1.25");
        EXPECT_EQ(CString("1.2"), Text(grid, 1, kRow1kHz + 2));
        TypeIntoCell(grid, 1, kRow1kHz + 3, "-123");
        EXPECT_EQ(CString("-12.0"), Text(grid, 1, kRow1kHz + 3));
        grid.GetCellArea()->SetFocus();
        grid.GotoCell(1, kRow1kHz);
        PumpMessages();
        KeyDown(VK_DELETE);
        KeyDown(VK_TAB);
        EXPECT_EQ(CString(), Text(grid, 1, kRow1kHz));
        grid.SetCellText(1, 1, "NONE");
        TypeIntoCell(grid, 1, 0, "Mic B");
        Press(dlg, IDOK);
    });
    const NSpectrum& spectrum = App().m_Corrections.Spectra()[0];
    EXPECT_DOUBLE_EQ(kMissingValue, spectrum.GetSpecLine(kBand1kHz));
    EXPECT_DOUBLE_EQ(5.0, spectrum.GetSpecLine(kBand1kHz + 1));
    EXPECT_DOUBLE_EQ(1.2, spectrum.GetSpecLine(kBand1kHz + 2));
    EXPECT_DOUBLE_EQ(-12.0, spectrum.GetSpecLine(kBand1kHz + 3));
    EXPECT_EQ(CString("Mic B"), spectrum.GetTitle());
    EXPECT_EQ(0, App().m_Corrections.Selection()[0]);
}

// An open cell's Tab, Enter, Up and Right go where the dialog's own keys go
// with no edit open: Tab from the last spectrum round to the frequency
// column, Enter on the last band, Up on a title and Right at the end of the
// text in the last spectrum stay; never into the closing column or row, a
// few pixels wide. What was typed is stored and brought to its form either
// way, and the next typed key lands in the cell reached.
TEST_F(CCorrectionsDialogTest, AnOpenCellsKeysGoWhereTheDialogsKeysGo)
{
    struct {
        const char* lpszCase;
        int nCol;
        int nRow;
        const char* lpszTyped;
        const char* lpszStored;
        UINT nKey;
        // The dialog's own key with no edit open that goes the same way.
        UINT nDialogsKey;
        int nNextCol;
        int nNextRow;
        // Whether a key typed next opens an edit there.
        bool bNextIsTyped;
    } const aRows[] = {
        {"Tab in the last spectrum", CCorrGrid::kLastSpectrumCol, kRow1kHz, "2", "2.0", VK_TAB, VK_TAB, 0, kRow1kHz,
         false},
        {"Enter on the last band", 1, CCorrGrid::kLastBandRow, "2", "2.0", VK_RETURN, VK_DOWN, 1,
         CCorrGrid::kLastBandRow, true},
        {"Down on the last band", 1, CCorrGrid::kLastBandRow, "2", "2.0", VK_DOWN, VK_DOWN, 1, CCorrGrid::kLastBandRow,
         true},
        {"Up on a title", 1, CCorrGrid::kTitleRow, "7", "7", VK_UP, VK_UP, 1, CCorrGrid::kTitleRow, true},
        {"Right at the text's end in the last spectrum", CCorrGrid::kLastSpectrumCol, kRow1kHz, "2", "2.0", VK_RIGHT,
         VK_RIGHT, CCorrGrid::kLastSpectrumCol, kRow1kHz, true},
        {"Right at the text's end on the last title", CCorrGrid::kLastSpectrumCol, CCorrGrid::kTitleRow, "7", "7",
         VK_RIGHT, VK_RIGHT, CCorrGrid::kLastSpectrumCol, CCorrGrid::kTitleRow, true},
    };
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszCase);
        RunDialog([&](CCorrDialog& dlg) {
            CCorrGrid& grid = dlg.m_grid;
            FocusCell(grid, row.nCol, row.nRow);
            PressOnTheKeyboard({row.nDialogsKey});
            EXPECT_EQ(row.nNextCol, grid.GetCurrentCol());
            EXPECT_EQ(row.nNextRow, grid.GetCurrentRow());

            FocusCell(grid, row.nCol, row.nRow);
            PressOnTheKeyboard({static_cast<UINT>(LOBYTE(::VkKeyScanA(row.lpszTyped[0])))});
            ASSERT_TRUE(grid.IsEditing());
            PressOnTheKeyboard({row.nKey});
            EXPECT_FALSE(grid.IsEditing());
            EXPECT_EQ(CString(row.lpszStored), Text(grid, row.nCol, row.nRow));
            EXPECT_EQ(row.nNextCol, grid.GetCurrentCol());
            EXPECT_EQ(row.nNextRow, grid.GetCurrentRow());

            PressOnTheKeyboard({'5'});
            EXPECT_EQ(row.bNextIsTyped, grid.IsEditing() != 0);
            if (grid.IsEditing()) {
                EXPECT_EQ(row.nNextCol, grid.GetEditCol());
                EXPECT_EQ(row.nNextRow, grid.GetEditRow());
                PressOnTheKeyboard({VK_ESCAPE});
            }
            Press(dlg, IDCANCEL);
        });
    }
}

TEST_F(CCorrectionsDialogTest, CancelDiscardsEveryEdit)
{
    RunDialog([&](CCorrDialog& dlg) {
        TypeIntoCell(dlg.m_grid, 1, kRow1kHz, "7");
        Press(dlg, IDCANCEL);
    });
    EXPECT_DOUBLE_EQ(1.5, App().m_Corrections.Spectra()[0].GetSpecLine(kBand1kHz));
}

// A key typed over a selected part of a cell's text replaces that part at
// its place, as the edit shows it: "12.5" with "2.5" selected and 3 typed
// is 13. A refused key beeps and changes nothing.
TEST_F(CCorrectionsDialogTest, TypingOverASelectedPartReplacesOnlyThatPart)
{
    struct {
        const char* lpszCase;
        int nSelStart;
        int nSelEnd;
        const char* lpszTyped;
        const char* lpszShown;
        double dStored;
        int nBeeps;
    } const aRows[] = {
        {"overtype the end", 1, 4, "3", "13.0", 13.0, 0},
        {"overtype the decimal", 3, 4, "7", "12.7", 12.7, 0},
        {"overtype the tens", 0, 1, "9", "92.5", 92.5, 0},
        {"a second decimal", 4, 4, "1", "12.5", 12.5, 1},
        {"a comma as the point", 2, 4, ",", "12.0", 12.0, 0},
        {"a value of 100", 0, 0, "9", "12.5", 12.5, 1},
    };
    int nBeeps = 0;
    AfxSetMessageBeepHook([&nBeeps](UINT) { ++nBeeps; });
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszCase);
        RunDialog([&](CCorrDialog& dlg) {
            CCorrGrid& grid = dlg.m_grid;
            TypeIntoCell(grid, 1, kRow1kHz, "12.5");
            grid.GetCellArea()->SetFocus();
            grid.EditCell(1, kRow1kHz, 0);
            PumpMessages();
            ASSERT_TRUE(grid.IsEditing());
            const HWND hEdit = ::GetFocus();
            ASSERT_NE(nullptr, hEdit);
            ::SendMessageA(hEdit, EM_SETSEL, row.nSelStart, row.nSelEnd);
            nBeeps = 0;
            Chars(row.lpszTyped);
            KeyDown(VK_TAB);
            EXPECT_EQ(row.nBeeps, nBeeps);
            EXPECT_EQ(CString(row.lpszShown), Text(grid, 1, kRow1kHz));
            Press(dlg, IDOK);
        });
        EXPECT_DOUBLE_EQ(row.dStored, App().m_Corrections.Spectra()[0].GetSpecLine(kBand1kHz));
    }
}

// A value typed with the system's comma is stored with its decimal.
TEST_F(CCorrectionsDialogTest, StoresValuesTypedWithACommaSeparator)
{
    UseDecimalSeparator(",");
    RunDialog([&](CCorrDialog& dlg) {
        TypeIntoCell(dlg.m_grid, 1, kRow1kHz, "5,5");
        EXPECT_EQ(CString("5,5"), Text(dlg.m_grid, 1, kRow1kHz));
        Press(dlg, IDOK);
    });
    EXPECT_DOUBLE_EQ(5.5, App().m_Corrections.Spectra()[0].GetSpecLine(kBand1kHz));
}

// After OK a level measurement imported on channel 1 carries the filled
// column, chosen for channel 1.
TEST_F(CCorrectionsDialogTest, InitFillsTheColumnWithTheEnteredValue)
{
    RunDialog([&](CCorrDialog& dlg) {
        CCorrGrid& grid = dlg.m_grid;
        CModalDialogWatch initWatch([](HWND hInit) {
            ::SetDlgItemTextA(hInit, IDC_INIT_CORRECTION_VALUE, "-3.5");
            ::SendMessageA(hInit, WM_COMMAND, IDOK, 0);
        });
        CRect rect;
        grid.GetCellRect(2, CCorrGrid::kInitRow, &rect);
        const LPARAM lPoint = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        grid.GetCellArea()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        grid.GetCellArea()->SendMessage(WM_LBUTTONUP, 0, lPoint);
        PumpMessages();
        EXPECT_EQ(1, initWatch.GetDialogCount());
        for (int nRow = CCorrGrid::kFirstBandRow; nRow <= CCorrGrid::kLastBandRow; ++nRow)
            EXPECT_EQ(CString("-3.5"), Text(grid, 2, nRow)) << "row " << nRow;
        grid.SetCellText(2, CCorrGrid::kChannelRow, "CH1/A");
        grid.SetCellText(1, CCorrGrid::kChannelRow, "NONE");
        Press(dlg, IDOK);
    });
    EXPECT_DOUBLE_EQ(-3.5, App().m_Corrections.Spectra()[1].GetSpecLine(17));
    EXPECT_DOUBLE_EQ(-3.5, App().m_Corrections.Spectra()[1].GetSpecLine(40));

    NBuildData imported;
    imported.m_Spectrum.InsertSpecLine(17, 60.0, 1, 1);
    CTableAssignment::AddCorrections(imported, 1, CTreeBarImportHost(TreeBar()).GetCorrections());
    EXPECT_DOUBLE_EQ(56.5, imported.m_Spectrum.GetSpecLine(17));
}

TEST_F(CCorrectionsDialogTest, CopyPutsTheSelectedCellsOnTheClipboard)
{
    RunDialog([&](CCorrDialog& dlg) {
        dlg.m_grid.ClearSelections();
        dlg.m_grid.SelectRange(1, kRow1kHz - 1, 1, kRow1kHz);
        Press(dlg, IDC_CORRECTIONS_COPY);
        CString sText;
        dlg.m_grid.GetClipboardText(sText);
        EXPECT_EQ(CString("\n1.5"), sText);
        Press(dlg, IDCANCEL);
    });
}

TEST_F(CCorrectionsDialogTest, PrintsOnTheChosenPrinterAndNothingOnCancel)
{
    CVirtualPrinter printer;
    printer.Install();
    for (INT_PTR nAnswer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(nAnswer);
        // The dialog's answer: the virtual printer chosen, or Cancel.
        AfxSetCommonDialogHook([nAnswer, &printer](CCommonDialog& dlg) {
            auto& printDlg = static_cast<CPrintDialog&>(dlg);
            printDlg.m_pd.hDevNames = printer.CreateDevNames();
            printDlg.m_pd.hDevMode = printer.CreateDevMode();
            return nAnswer;
        });
        RunDialog([&](CCorrDialog& dlg) {
            Press(dlg, IDC_CORRECTIONS_PRINT);
            Press(dlg, IDCANCEL);
        });
        AfxSetCommonDialogHook({});
        EXPECT_EQ(nAnswer == IDOK ? 1 : 0, printer.GetJobCount());
    }
    EXPECT_GE(printer.GetPageCount(), 1);
    printer.Uninstall();
}

// Tab moves between the grid's columns; Ctrl+Tab leaves the grid for the
// button after it, Ctrl+Shift+Tab for the one before it (tabbing round),
// and that button answers the keyboard: OK by Enter, Print... the dialog
// ends by Escape there. Keys through the dialog's own loop.
TEST_F(CCorrectionsDialogTest, CtrlTabLeavesTheGridForTheDialogsButtons)
{
    const struct {
        const char* lpszCase;
        CDialogKeyScript::Key leave;
        int nButtonID;
        UINT nButtonKey;
    } cases[] = {{"Ctrl+Tab", CDialogKeyScript::Ctrl(VK_TAB), IDOK, VK_RETURN},
                 {"Ctrl+Shift+Tab", CDialogKeyScript::CtrlShift(VK_TAB), IDC_CORRECTIONS_PRINT, VK_ESCAPE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpszCase);
        int nColBefore = -1;
        int nColAfterTab = -1;
        bool bGridHadTheFocus = false;
        int nFocusedID = 0;
        auto grid = [](HWND hDlg) -> CCorrGrid& { return DialogOf(hDlg)->m_grid; };
        CDialogKeyScript script({{"Corrections", [&](HWND hDlg) { nColBefore = grid(hDlg).GetCurrentCol(); }, 0,
                                  {{VK_TAB, FALSE}}},
                                 {"Corrections",
                                  [&](HWND hDlg) {
                                      nColAfterTab = grid(hDlg).GetCurrentCol();
                                      bGridHadTheFocus = ::IsChild(grid(hDlg).GetSafeHwnd(), ::GetFocus()) != FALSE;
                                  },
                                  0,
                                  {c.leave}},
                                 {"Corrections", [&](HWND) { nFocusedID = ::GetDlgCtrlID(::GetFocus()); }, 0,
                                  {{c.nButtonKey, FALSE}}}});
        Command(ID_EXTRAS_CORRECTIONS_SETUP);

        EXPECT_EQ("", script.GetStall());
        EXPECT_TRUE(script.IsDone());
        EXPECT_EQ(nColBefore + 1, nColAfterTab) << "Tab moves to the next column";
        EXPECT_TRUE(bGridHadTheFocus);
        EXPECT_EQ(c.nButtonID, nFocusedID);
        EXPECT_EQ(MainFrame().m_hWnd, ::GetActiveWindow());
    }
}

// However the user opens a channel's list it opens, and the channel chosen
// in it (by the keyboard or a click on it) shows in the cell and is stored
// on OK.
TEST_F(CCorrectionsDialogTest, EveryWayOfOpeningAChannelsListOpensItAndOkStoresTheChoice)
{
    constexpr int kCol = 2;
    const auto clickButton = [](CCorrGrid& grid) {
        PostClick(grid.GetCellArea()->GetSafeHwnd(), ButtonPoint(grid, kCol, CCorrGrid::kChannelRow));
        PumpMessages();
    };
    const auto doubleClickText = [](CCorrGrid& grid) {
        PostDoubleClick(grid.GetCellArea()->GetSafeHwnd(), TextPoint(grid, kCol, CCorrGrid::kChannelRow));
        PumpMessages();
    };
    const auto chooseFirstByKeys = [](HWND) { PressOnTheKeyboard({VK_HOME, VK_RETURN}); };
    const auto clickSecond = [](HWND hList) {
        CRect rect;
        ::SendMessage(hList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect));
        PostClick(hList, rect.CenterPoint());
        PumpMessages();
    };
    const struct {
        const char* lpszWay;
        std::function<void(CCorrGrid&)> open;
        std::function<void(HWND)> choose;
        const char* lpszShown;
        int nStored;
    } rows[] = {
        {"a click on its button", clickButton, clickSecond, "CH2/B", 2},
        {"Alt+Down", [](CCorrGrid&) { PressWith(VK_MENU, VK_DOWN); }, chooseFirstByKeys, "CH1/A", 1},
        {"Ctrl+Down", [](CCorrGrid&) { PressWith(VK_CONTROL, VK_DOWN); }, chooseFirstByKeys, "CH1/A", 1},
        {"Enter", [](CCorrGrid&) { PressOnTheKeyboard({VK_RETURN}); }, chooseFirstByKeys, "CH1/A", 1},
        {"a double click on its text", doubleClickText, clickSecond, "CH2/B", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszWay);
        App().m_Corrections.Selection().SetAtGrow(kCol - 1, 0);
        RunCommand([&](CCorrDialog& dlg) {
            CCorrGrid& grid = dlg.m_grid;
            ClickCell(grid, kCol, CCorrGrid::kChannelRow);
            EXPECT_EQ(nullptr, FocusedList()) << "a click on the text only makes the cell current";
            row.open(grid);
            const HWND hList = FocusedList();
            EXPECT_NE(nullptr, hList) << "no list opened";
            if (hList != nullptr) {
                row.choose(hList);
                EXPECT_FALSE(::IsWindow(hList));
                EXPECT_EQ(grid.GetCellArea(), CWnd::GetFocus());
            }
            EXPECT_EQ(CString(row.lpszShown), Text(grid, kCol, CCorrGrid::kChannelRow));
            Press(dlg, IDOK);
        });
        EXPECT_EQ(row.nStored, App().m_Corrections.Selection()[kCol - 1]);
    }
}

// A channel's list opened by Alt+Down takes the keys typed next: Down goes
// to the next channel, Escape closes the list and leaves the dialog open.
// Neither reaches the dialog's system menu. (Typed through SendInput the
// release of Alt did not enter that menu even before the cell area gave
// Alt+Down to the default handling; the keys of an X client, xdotool's,
// did: the test guards the list's keys.)
TEST_F(CCorrectionsDialogTest, AltDownThenDownMovesInTheChannelsListNotInTheDialogsMenu)
{
    constexpr int kCol = 1;
    g_bMenuLoopRan = false;
    const HHOOK hHook = ::SetWindowsHookExA(WH_MSGFILTER, LeaveAnyMenuLoop, nullptr, ::GetCurrentThreadId());
    RunCommand([&](CCorrDialog& dlg) {
        CCorrGrid& grid = dlg.m_grid;
        ClickCell(grid, kCol, CCorrGrid::kChannelRow);
        PressWith(VK_MENU, VK_DOWN);
        EXPECT_FALSE(g_bMenuLoopRan) << "the release of Alt entered the dialog's menu";
        const HWND hList = FocusedList();
        ASSERT_NE(nullptr, hList) << "no list open";
        const LRESULT nOpenedAt = ::SendMessage(hList, LB_GETCURSEL, 0, 0);
        PressOnTheKeyboard({VK_DOWN});
        EXPECT_FALSE(g_bMenuLoopRan) << "the dialog's menu took the keys";
        ASSERT_EQ(hList, FocusedList());
        EXPECT_EQ(nOpenedAt + 1, ::SendMessage(hList, LB_GETCURSEL, 0, 0));
        PressOnTheKeyboard({VK_ESCAPE});
        EXPECT_FALSE(::IsWindow(hList)) << "Escape did not close the list";
        EXPECT_EQ(grid.GetCellArea(), CWnd::GetFocus());
        EXPECT_TRUE(::IsWindowVisible(dlg.GetSafeHwnd())) << "Escape closed the dialog with the list";
        EXPECT_EQ(CString("CH1/A"), Text(grid, kCol, CCorrGrid::kChannelRow));
    });
    ::UnhookWindowsHookEx(hHook);
    EXPECT_FALSE(g_bMenuLoopRan);
}

// Escape typed while the grid has the focus with nothing open in it closes
// the dialog, as Cancel does: the value typed before is not stored, the
// channel stays. (An open list or edit takes Escape itself and closes
// first: CGRLstBox and CGREditBase ask for every key.)
TEST_F(CCorrectionsDialogTest, EscapeFromTheGridClosesTheDialogAsCancel)
{
    RunCommand([&](CCorrDialog& dlg) {
        CCorrGrid& grid = dlg.m_grid;
        FocusCell(grid, 1, kRow1kHz);
        PressOnTheKeyboard({'7', VK_RETURN});
        EXPECT_EQ(CString("7.0"), Text(grid, 1, kRow1kHz));
        EXPECT_FALSE(grid.IsEditing());
        PressOnTheKeyboard({VK_ESCAPE});
        EXPECT_FALSE(::IsWindowVisible(dlg.GetSafeHwnd())) << "Escape did not close the dialog";
        CancelIfStillOpen(dlg);
    });
    EXPECT_DOUBLE_EQ(1.5, App().m_Corrections.Spectra()[0].GetSpecLine(kBand1kHz));
    EXPECT_EQ(1, App().m_Corrections.Selection()[0]);
}

// Once the grid scrolls to its right end (its closing column in view), a
// channel cell still shows its channel as a channel cell showed it before
// the scroll: the cells drawn before it (the closing column's, whose texts
// go by their right edge) leave nothing that moves its centred text. A
// channel cell drawn wrong showed only the end of its text ("E" of "NONE").
TEST_F(CCorrectionsDialogTest, ChannelCellsShowTheirChannelAfterTheGridScrollsRight)
{
    const auto cellPixels = [](CCorrGrid& grid, int nCol, int nRow) {
        CRect rect;
        grid.GetCellRect(nCol, nRow, &rect);
        return CWindowPixels::FromScreen(grid.GetCellArea()->GetSafeHwnd()).PixelsIn(rect);
    };
    const struct {
        const char* lpszKeys;
        std::function<void()> press;
    } rows[] = {
        {"Ctrl+Right", [] { PressWith(VK_CONTROL, VK_RIGHT); }},
        {"Right into every column", [] {
             for (int nCol = 1; nCol <= CCorrGrid::kLastSpectrumCol; ++nCol)
                 PressOnTheKeyboard({VK_RIGHT});
         }},
        {"Ctrl+Right, Downs and a typed value", [] {
             PressWith(VK_CONTROL, VK_RIGHT);
             PressOnTheKeyboard({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, '2'});
         }},
    };
    constexpr int kShownCol = 2;
    constexpr int kScrolledToCol = CCorrGrid::kLastSpectrumCol;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszKeys);
        RunCommand([&](CCorrDialog& dlg) {
            CCorrGrid& grid = dlg.m_grid;
            const HWND hArea = grid.GetCellArea()->GetSafeHwnd();
            ClickCell(grid, 1, CCorrGrid::kFirstBandRow);
            ASSERT_EQ("", ScreenShowsWhatAWholePaintShows(hArea));
            const std::vector<COLORREF> noChannel = cellPixels(grid, kShownCol, CCorrGrid::kChannelRow);
            const int nLeftColBefore = grid.GetLeftCol();
            row.press();
            PumpMessages();
            EXPECT_GT(grid.GetLeftCol(), nLeftColBefore) << "the grid did not scroll";
            EXPECT_EQ(CString("NONE"), Text(grid, kScrolledToCol, CCorrGrid::kChannelRow));
            EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(hArea));
            EXPECT_TRUE(noChannel == cellPixels(grid, kScrolledToCol, CCorrGrid::kChannelRow))
                << "the channel cell does not show its channel as before the scroll";
            CancelIfStillOpen(dlg);
        });
    }
}
