// An open edit is an edit box. While a table cell, a report field or the
// tree's label is being typed into, the edit box's own keys (Ctrl+A, C, V,
// X, Z, Shift+Del, Alt+Backspace, Esc), the Edit menu's Copy, Paste and
// Select All, and the edit box's own menu act on the typed text, never on
// the table or the project behind it. Whatever the box holds when the edit
// ends passes the check its keys pass: a text the field cannot take is
// refused with a message and keeps the field's value, unless the field's
// paste takes it or it is the field's own text unchanged. A refusal is told
// once, in the window in front, and the edit then shows its own text. Keys
// are typed on the keyboard (SendInput, read by the message loop and its
// accelerators), menu commands go to the main frame as WM_COMMAND.

#include "TableWindowFixture.h"

#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "model/ViewKinds.h"
#include "reports/ReportGrid.h"
#include "res/resource.h"
#include "tests/app/ScreenPixels.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr int kSourceRoomTable = 122;
constexpr int kReceivingRoomTable = 123;

void TypeKeys(const char* lpszText)
{
    for (const char* p = lpszText; *p != '\0'; ++p) {
        const UINT nKey = static_cast<UINT>(LOBYTE(::VkKeyScanA(*p)));
        PressOnTheKeyboard({nKey});
    }
}

CString FocusText()
{
    CString sText;
    if (CWnd* pFocus = CWnd::GetFocus())
        pFocus->GetWindowText(sText);
    return sText;
}

// What decides where the MDI client sends Ctrl+F4's Close, for a check that
// found the window still open: the client's active child (a project's hidden
// frame ignores Close), whether that child's Close is enabled, and whether
// Alt reads as held (Ctrl+Alt+F4 is no window key).
std::string WhereCtrlF4Went(CMDIFrameWnd& frame)
{
    const auto hActive =
        reinterpret_cast<HWND>(::SendMessage(frame.m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    CString sCaption;
    if (hActive != nullptr)
        CWnd::FromHandle(hActive)->GetWindowText(sCaption);
    const HMENU hSystemMenu = hActive != nullptr ? ::GetSystemMenu(hActive, FALSE) : nullptr;
    const UINT nClose = hSystemMenu != nullptr ? ::GetMenuState(hSystemMenu, SC_CLOSE, MF_BYCOMMAND) : 0;
    std::string sWhere = "the MDI client's active child \"" + std::string(sCaption) + "\"";
    sWhere += (hActive != nullptr && ::IsWindowVisible(hActive)) ? " (shown)" : " (hidden)";
    sWhere += (nClose & (MF_GRAYED | MF_DISABLED)) ? ", its Close greyed" : ", its Close enabled";
    sWhere += (::GetKeyState(VK_MENU) & 0x8000) ? ", Alt held" : ", Alt up";
    return sWhere;
}

// Handles the window messages until the screen shows over the window what
// the window paints on request, or about five seconds passed. A caret may
// blink (a column of two pixels); a text another window drew over the
// window's own may not.
bool ShowsWhatItPaints(HWND hWnd)
{
    for (int nTry = 0; nTry < 250; ++nTry) {
        PumpMessages();
        const CWindowPixels painted = CWindowPixels::Painted(hWnd);
        if (CWindowPixels::FromScreen(hWnd).Differences(painted) <= 2 * painted.Size().cy)
            return true;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return false;
}

} // namespace

class CEditBoxKeysTest : public CTableWindowTest {
public:
    void Command(UINT nID)
    {
        MainFrame().PostMessage(WM_COMMAND, nID);
        PumpMessages();
    }
    // The edit box's own menu gives its commands to the box itself, which
    // has the focus.
    void FromTheEditsMenu(UINT nMessage)
    {
        ASSERT_TRUE(m_pGrid->IsEditing());
        CWnd::GetFocus()->SendMessage(nMessage);
        PumpMessages();
    }
    // The project's report window, its receiving room's volume set first.
    CReportGrid* ShowTheReportWithTheVolume(double dVolume)
    {
        m_pDoc->GetProject().m_ReportInfo.m_dVolume = dVolume;
        m_pDoc->ShowView(kViewKindReport, FALSE, TRUE);
        PumpMessages();
        auto* pReport = dynamic_cast<CReportView*>(CProjectWindows::FindView(m_pDoc, kViewKindReport));
        return pReport != nullptr ? pReport->GetReportGrid() : nullptr;
    }
    // The level typed back as the user would, for the next case.
    void TypeLevelOfABack()
    {
        GoToLevelOfA();
        TypeKeys("60");
        PressOnTheKeyboard({VK_RETURN});
    }

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CTableWindowTest::SetUp());
        // A kind that calculates without a note, so that a stored level
        // brings up no box.
        m_pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bISO,
                             &CReportInfo::m_bReduction});
        m_pView = OpenSourceRoomOfTwo(m_pDoc);
        ASSERT_NE(nullptr, m_pView);
        m_pGrid = m_pView->m_pGrid;
        MainFrame().SetForegroundWindow();
        PutTextOnClipboard("");
        m_boxes.Clear();
    }

    // The 100 Hz level of measurement "A" (60.0 dB): its cell current, the
    // cell area focused.
    void GoToLevelOfA() { FocusCell(*m_pGrid, kLevelCol, kRow100Hz); }
    double StoredLevel(int nPosition) { return RecordAt(m_pDoc, kSourceRoomTable, nPosition).m_Spectrum.GetSpecLine(kBand100Hz); }
    CString StoredTitle(int nPosition) { return RecordAt(m_pDoc, kSourceRoomTable, nPosition).m_Spectrum.GetTitle(); }
    // The levels and titles of both measurements are what the project was
    // given.
    void ExpectTheTableAsItWas(double dLevelOfA)
    {
        EXPECT_DOUBLE_EQ(dLevelOfA, StoredLevel(1));
        EXPECT_DOUBLE_EQ(61.0, StoredLevel(2));
        EXPECT_EQ(CString("A"), StoredTitle(1));
        EXPECT_EQ(CString("B"), StoredTitle(2));
    }

    static constexpr int kLevelCol = 4;
    CVestolarDoc* m_pDoc = nullptr;
    CTabView* m_pView = nullptr;
    CTabGrid* m_pGrid = nullptr;
};

// Each case: what is on the clipboard, what the user does with the cell's
// edit open, and what the project, the clipboard and the message boxes then
// hold. Every case ends with Esc, which must then close a still open edit
// without storing it.
TEST_F(CEditBoxKeysTest, TheKeysAndEditCommandsOfAnOpenCellActOnItsText)
{
    struct CCase {
        const char* lpszName;
        const char* lpszClipboard;
        std::function<void(CEditBoxKeysTest&)> act;
        double dStoredLevel;
        const char* lpszClipboardAfter;
        size_t nBoxes;
    };
    const CCase aCases[] = {
        {"Ctrl+A, Delete empties the box, not the table", "",
         [](CEditBoxKeysTest&) { TypeKeys("47.5"); PressWith(VK_CONTROL, 'A'); PressOnTheKeyboard({VK_DELETE}); },
         60.0, "", 0},
        {"Ctrl+Z undoes the typing", "",
         [](CEditBoxKeysTest&) { TypeKeys("99"); PressWith(VK_CONTROL, 'Z'); }, 60.0, "", 0},
        {"Alt+Backspace undoes the typing", "",
         [](CEditBoxKeysTest&) { TypeKeys("99"); PressWith(VK_MENU, VK_BACK); }, 60.0, "", 0},
        {"Ctrl+C copies the typed text", "",
         [](CEditBoxKeysTest&) { TypeKeys("12.3"); PressWith(VK_CONTROL, 'A'); PressWith(VK_CONTROL, 'C'); },
         60.0, "12.3", 0},
        {"Edit > Copy copies the typed text", "",
         [](CEditBoxKeysTest& test) { TypeKeys("12.3"); PressWith(VK_CONTROL, 'A'); test.Command(ID_EDIT_COPY); },
         60.0, "12.3", 0},
        {"Ctrl+X cuts the typed text", "",
         [](CEditBoxKeysTest&) { TypeKeys("12.3"); PressWith(VK_CONTROL, 'A'); PressWith(VK_CONTROL, 'X'); },
         60.0, "12.3", 0},
        {"Shift+Del cuts the typed text", "",
         [](CEditBoxKeysTest&) { TypeKeys("12.3"); PressWith(VK_CONTROL, 'A'); PressWith(VK_SHIFT, VK_DELETE); },
         60.0, "12.3", 0},
        {"Ctrl+V pastes into the box", "5",
         [](CEditBoxKeysTest&) { TypeKeys("4"); PressWith(VK_CONTROL, 'V'); PressOnTheKeyboard({VK_RETURN}); },
         45.0, "5", 0},
        {"Edit > Paste pastes into the box", "5",
         [](CEditBoxKeysTest& test) { TypeKeys("4"); test.Command(ID_EDIT_PASTE); PressOnTheKeyboard({VK_RETURN}); },
         45.0, "5", 0},
        {"the edit's own Paste of a text that is no number is refused", "9abc",
         [](CEditBoxKeysTest& test) { TypeKeys("9"); test.FromTheEditsMenu(WM_PASTE); PressOnTheKeyboard({VK_RETURN}); },
         60.0, "9abc", 1},
        {"a pasted level above the table's range is refused", "99",
         [](CEditBoxKeysTest& test) { TypeKeys("9"); test.FromTheEditsMenu(WM_PASTE); PressOnTheKeyboard({VK_RETURN}); },
         60.0, "99", 1},
        {"Edit > Select All selects the typed text, not the cells", "",
         [](CEditBoxKeysTest& test) { TypeKeys("12.3"); test.Command(ID_EDIT_SELECT_ALL); PressOnTheKeyboard({VK_DELETE}); },
         60.0, "", 0},
    };
    for (const CCase& testCase : aCases) {
        SCOPED_TRACE(testCase.lpszName);
        PutTextOnClipboard(testCase.lpszClipboard);
        m_boxes.Clear();
        GoToLevelOfA();
        testCase.act(*this);
        if (testCase.nBoxes > 0) {
            EXPECT_TRUE(m_pGrid->IsEditing()) << "a refused text keeps the edit open";
            EXPECT_EQ(1u, m_boxes.m_boxes.size());
            if (!m_boxes.m_boxes.empty()) {
                EXPECT_NE(std::string::npos, m_boxes.m_boxes[0].sText.find("9" + std::string(testCase.lpszClipboard)));
            }
        } else {
            EXPECT_TRUE(m_boxes.m_boxes.empty()) << m_boxes.m_boxes[0].sText;
        }
        PressOnTheKeyboard({VK_ESCAPE});
        EXPECT_FALSE(m_pGrid->IsEditing());
        ExpectTheTableAsItWas(testCase.dStoredLevel);
        EXPECT_EQ(testCase.lpszClipboardAfter, ClipboardText());
        if (testCase.dStoredLevel != 60.0)
            TypeLevelOfABack();
    }
}

// An edit opened by a double click takes a paste as typing: the pasted
// level is stored when the edit ends.
TEST_F(CEditBoxKeysTest, APasteIntoAnEditOpenedByADoubleClickIsStored)
{
    PutTextOnClipboard("45.5");
    GoToLevelOfA();
    CRect cell;
    m_pGrid->GetCellRect(kLevelCol, kRow100Hz, &cell);
    const LPARAM lPoint = MAKELPARAM(cell.left + 3, cell.top + 3);
    m_pGrid->GetCellArea()->PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lPoint);
    PumpMessages();
    ASSERT_TRUE(m_pGrid->IsEditing());
    PressWith(VK_CONTROL, 'A');
    PressWith(VK_CONTROL, 'V');
    PressOnTheKeyboard({VK_RETURN});
    EXPECT_FALSE(m_pGrid->IsEditing());
    ExpectTheTableAsItWas(45.5);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

// A right click on another cell while typing ends the edit as a left click
// does, storing the typing, and brings up that cell's menu.
TEST_F(CEditBoxKeysTest, ARightClickOnAnotherCellEndsTheEditAndOpensTheMenu)
{
    GoToLevelOfA();
    TypeKeys("47.5");
    ASSERT_TRUE(m_pGrid->IsEditing());
    CRect cell;
    m_pGrid->GetCellRect(kLevelCol, kRow100Hz + 2, &cell);
    const LPARAM lPoint = MAKELPARAM(cell.left + 3, cell.top + 3);
    const CPoint corner = ContextMenuCorner([&] {
        m_pGrid->GetCellArea()->PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, lPoint);
        m_pGrid->GetCellArea()->PostMessage(WM_RBUTTONUP, 0, lPoint);
    });
    EXPECT_NE(kNoMenu, corner);
    EXPECT_FALSE(m_pGrid->IsEditing());
    EXPECT_EQ(kRow100Hz + 2, m_pGrid->GetCurrentRow());
    ExpectTheTableAsItWas(47.5);
}

// A menu command given while the cell's edit holds the keyboard ends the
// edit, stores the typing and leaves the keyboard in the table: the next
// digit the user types opens the edit over the same cell, where the screen
// shows it, and is in it.
TEST_F(CEditBoxKeysTest, AfterACommandEndedTheEditTheNextKeyLandsInTheCell)
{
    for (const UINT nCommand : {ID_EXTRAS_BGN_CORRECTION, ID_EXTRAS_TENTH_DB_ACCURACY}) {
        SCOPED_TRACE(nCommand);
        GoToLevelOfA();
        TypeKeys("47.5");
        ASSERT_TRUE(m_pGrid->IsEditing());
        Command(nCommand);
        EXPECT_FALSE(m_pGrid->IsEditing());
        ExpectTheTableAsItWas(47.5);
        TypeKeys("5");
        ASSERT_TRUE(m_pGrid->IsEditing()) << "the digit went elsewhere";
        EXPECT_EQ(kLevelCol, m_pGrid->GetEditCol());
        EXPECT_EQ(kRow100Hz, m_pGrid->GetEditRow());
        EXPECT_EQ(CString("5"), FocusText());
        CRect edit, area;
        CWnd::GetFocus()->GetWindowRect(&edit);
        m_pGrid->GetCellArea()->GetWindowRect(&area);
        EXPECT_TRUE(::IsWindowVisible(CWnd::GetFocus()->GetSafeHwnd()) && area.PtInRect(edit.CenterPoint()));
        PressOnTheKeyboard({VK_ESCAPE});
        Command(nCommand);
        TypeLevelOfABack();
    }
}

// A report's number field refuses a pasted text its keys would have
// refused, and keeps the volume; Esc then takes the edit back.
TEST_F(CEditBoxKeysTest, AReportNumberFieldRefusesAPastedTextThatIsNoNumber)
{
    CReportGrid* pGrid = ShowTheReportWithTheVolume(201.5);
    ASSERT_NE(nullptr, pGrid);
    CReportGrid& grid = *pGrid;
    const CFieldPos volume = grid.GetFields().m_receivingVolume.value;
    grid.GetCellArea()->SetFocus();
    grid.GotoCell(volume.nCol, volume.nRow);
    PumpMessages();
    PutTextOnClipboard("9abc");
    TypeKeys("4");
    ASSERT_TRUE(grid.IsEditing());
    CWnd::GetFocus()->SendMessage(WM_PASTE);
    PressOnTheKeyboard({VK_RETURN});
    EXPECT_TRUE(grid.IsEditing());
    ASSERT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_NE(std::string::npos, m_boxes.m_boxes[0].sText.find("\"49abc\""));
    EXPECT_TRUE(ShowsWhatItPaints(::GetFocus())) << "the edit shows the field's old value over its text";
    EXPECT_DOUBLE_EQ(201.5, m_pDoc->GetProject().m_ReportInfo.m_dVolume);
    PressOnTheKeyboard({VK_ESCAPE});
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_DOUBLE_EQ(201.5, m_pDoc->GetProject().m_ReportInfo.m_dVolume);
}

// Esc closes an open drop list (the position list of a level table) and
// hands the focus back to the table.
TEST_F(CEditBoxKeysTest, EscClosesTheDropList)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bBS,
                                     &CReportInfo::m_bStandard});
    CTabView* pView = OpenSourceRoomOfTwo(pDoc);
    ASSERT_NE(nullptr, pView);
    m_pGrid = pView->m_pGrid;
    FocusCell(*m_pGrid, kLevelCol, 1);
    PressWith(VK_CONTROL, VK_DOWN);
    CWnd* pList = CWnd::GetFocus();
    ASSERT_NE(nullptr, pList);
    char szClass[16] = {};
    ::GetClassNameA(pList->GetSafeHwnd(), szClass, sizeof(szClass));
    ASSERT_STREQ("ListBox", szClass) << "no drop list opened";
    PressOnTheKeyboard({VK_ESCAPE});
    EXPECT_FALSE(::IsWindow(pList->GetSafeHwnd()));
    EXPECT_EQ(m_pGrid->GetCellArea(), CWnd::GetFocus());
    EXPECT_EQ(nullptr, ::GetCapture());
}

// A tree label still being typed is taken by the toolbar's Save as Enter
// takes it.
TEST_F(CEditBoxKeysTest, SaveTakesATreeLabelStillBeingTyped)
{
    char szFolder[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, szFolder);
    const CString sWorkspace = CString(szFolder) + "edit-box-label.vsp";
    App().SaveWorkspaceTo(sWorkspace);
    CMultiTree& tree = TreeBar().GetTreeCtrl();
    const HTREEITEM hLeaf = LastLeaf(m_pDoc, kSourceRoomTable);
    ASSERT_NE(nullptr, hLeaf);
    tree.SetFocus();
    tree.SelectItem(hLeaf);
    PumpMessages();
    PressOnTheKeyboard({VK_F2});
    CEdit* pLabel = tree.GetEditControl();
    ASSERT_NE(nullptr, pLabel);
    pLabel->SetWindowText("Renamed");
    EXPECT_EQ(CString("Renamed"), FocusText());
    Command(ID_FILE_SAVE);
    EXPECT_EQ(nullptr, tree.GetEditControl());
    EXPECT_EQ(CString("Renamed"), StoredTitle(2));
    EXPECT_FALSE(App().m_bWorkspaceModified) << "the rename came after the save";
    ::DeleteFileA(sWorkspace);
    ::DeleteFileA(sWorkspace + ".001");
}

// The refusal's box takes the focus from the edit while it shows, as a real
// box does, and gives it back when it closes: it is shown once, the edit
// stays open with the text, and Esc then cancels it.
TEST_F(CEditBoxKeysTest, TheRefusalsBoxTakesTheFocusWithoutEndingTheEditAgain)
{
    m_boxes.AnswerEachBox([&](const CMessageBoxRecorder::Box&) {
        const HWND hFocusBefore = ::GetFocus();
        MainFrame().SetFocus();
        ::SetFocus(hFocusBefore);
        return IDOK;
    });
    PutTextOnClipboard("9abc");
    GoToLevelOfA();
    TypeKeys("9");
    PressWith(VK_CONTROL, 'V');
    PressOnTheKeyboard({VK_RETURN});
    EXPECT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_TRUE(m_pGrid->IsEditing());
    EXPECT_EQ(CString("99abc"), FocusText());
    PressOnTheKeyboard({VK_ESCAPE});
    EXPECT_FALSE(m_pGrid->IsEditing());
    ExpectTheTableAsItWas(60.0);
}

// A text the table's paste takes when pasted on the cell is taken the same
// way when pasted into the cell's open edit: the edit ends without a box
// and stores what the paste on the cell stores.
TEST_F(CEditBoxKeysTest, APasteIntoTheEditTakesWhatThePasteOnTheCellTakes)
{
    const char* const aTexts[] = {" 45.5", "45.5 ", "45.5\r\n", "45.5 dB", "\xA0" "45.5", "-12.5 ", "45,5"};
    for (const char* lpszText : aTexts) {
        SCOPED_TRACE(std::string("\"") + lpszText + "\"");
        PutTextOnClipboard(lpszText);
        m_boxes.Clear();
        GoToLevelOfA();
        PressWith(VK_CONTROL, 'V');
        const double dPastedOnTheCell = StoredLevel(1);
        EXPECT_NE(60.0, dPastedOnTheCell) << "the paste on the cell took nothing";
        TypeLevelOfABack();
        GoToLevelOfA();
        TypeKeys("1");
        PressWith(VK_CONTROL, 'A');
        PressWith(VK_CONTROL, 'V');
        PressOnTheKeyboard({VK_RETURN});
        EXPECT_FALSE(m_pGrid->IsEditing());
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << m_boxes.m_boxes[0].sText;
        ExpectTheTableAsItWas(dPastedOnTheCell);
        TypeLevelOfABack();
    }
}

// A number pasted into the open edit of a level or reverberation-time cell
// is stored as the paste on the cell stores the same text, with all its
// decimals, and shown as that paste shows it, its half rounded up as every
// band value shows.
TEST_F(CEditBoxKeysTest, APastedNumberIsStoredAndShownAsThePasteOnTheCellStoresAndShowsIt)
{
    constexpr int kReverberationTable = 124;
    CVestolarDoc* pReverberation = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne,
                                               &CReportInfo::m_bISO, &CReportInfo::m_bReduction});
    AddMeasurement(pReverberation, kReverberationTable, "T1", {{kBand100Hz, 0.5}});
    CTabView* pReverberationView = OpenTable(pReverberation, kReverberationTable);
    ASSERT_NE(nullptr, pReverberationView);
    const struct {
        const char* lpszText;
        int nTableId;
        const char* lpszShown;
    } aCases[] = {
        {"54.25", kSourceRoomTable, "54.3"}, {"45.55", kSourceRoomTable, "45.6"},
        {"60.05", kSourceRoomTable, "60.1"}, {"-3.25", kSourceRoomTable, "-3.2"},
        {"45.44", kSourceRoomTable, "45.4"}, {"1.125", kReverberationTable, "1.13"},
        {"0.745", kReverberationTable, "0.75"}, {"1.2", kReverberationTable, "1.20"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszText);
        const bool bLevel = c.nTableId == kSourceRoomTable;
        CVestolarDoc* pDoc = bLevel ? m_pDoc : pReverberation;
        CTabView* pView = bLevel ? m_pView : pReverberationView;
        pView->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
        CTabGrid& grid = *pView->m_pGrid;
        const auto stored = [&] { return RecordAt(pDoc, c.nTableId, 1).m_Spectrum.GetSpecLine(kBand100Hz); };
        const auto typeOne = [&] {
            FocusCell(grid, kLevelCol, kRow100Hz);
            TypeKeys("1");
            PressOnTheKeyboard({VK_RETURN});
        };
        PutTextOnClipboard(c.lpszText);
        m_boxes.Clear();
        typeOne();
        FocusCell(grid, kLevelCol, kRow100Hz);
        PressWith(VK_CONTROL, 'V');
        const double dPastedOnTheCell = stored();
        const CString sShownOnTheCell = CellText(grid, kLevelCol, kRow100Hz);
        typeOne();

        FocusCell(grid, kLevelCol, kRow100Hz);
        TypeKeys("1");
        PressWith(VK_CONTROL, 'A');
        PressWith(VK_CONTROL, 'V');
        PressOnTheKeyboard({VK_RETURN});

        EXPECT_FALSE(grid.IsEditing());
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << m_boxes.m_boxes[0].sText;
        EXPECT_DOUBLE_EQ(std::strtod(c.lpszText, nullptr), dPastedOnTheCell);
        EXPECT_DOUBLE_EQ(dPastedOnTheCell, stored());
        EXPECT_STREQ(c.lpszShown, sShownOnTheCell);
        EXPECT_STREQ(sShownOnTheCell, CellText(grid, kLevelCol, kRow100Hz));
    }
}

// A volume the analyser import brought in above what may be typed shows in
// the report; an edit of it left unchanged, by Enter, by Save or by closing
// the window, ends without a box and keeps the volume.
TEST_F(CEditBoxKeysTest, AnUnchangedVolumeOutOfTheTypedRangeEndsItsEditWithoutABox)
{
    char szFolder[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, szFolder);
    const CString sWorkspace = CString(szFolder) + "edit-box-volume.vsp";
    App().SaveWorkspaceTo(sWorkspace);
    const struct {
        const char* lpszEnd;
        std::function<void(CEditBoxKeysTest&)> end;
    } aEnds[] = {
        {"Enter", [](CEditBoxKeysTest&) { PressOnTheKeyboard({VK_RETURN}); }},
        {"Save", [](CEditBoxKeysTest& test) { test.Command(ID_FILE_SAVE); }},
        {"Ctrl+F4", [](CEditBoxKeysTest&) { PressWith(VK_CONTROL, VK_F4); }},
    };
    for (const auto& end : aEnds) {
        SCOPED_TRACE(end.lpszEnd);
        CReportGrid* pGrid = ShowTheReportWithTheVolume(12000.0);
        ASSERT_NE(nullptr, pGrid);
        CReportGrid& grid = *pGrid;
        const CFieldPos volume = grid.GetFields().m_receivingVolume.value;
        ASSERT_EQ(CString("12000.0"), grid.GetCellText(volume.nCol, volume.nRow));
        m_boxes.Clear();
        grid.GetCellArea()->SetFocus();
        grid.GotoCell(volume.nCol, volume.nRow);
        CRect cell;
        grid.GetCellRect(volume.nCol, volume.nRow, &cell);
        grid.GetCellArea()->PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.left + 3, cell.top + 3));
        PumpMessages();
        ASSERT_TRUE(grid.IsEditing());
        ASSERT_EQ(CString("12000.0"), FocusText());
        end.end(*this);
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << m_boxes.m_boxes[0].sText;
        CView* pStillOpen = CProjectWindows::FindView(m_pDoc, kViewKindReport);
        EXPECT_TRUE(pStillOpen == nullptr || !grid.IsEditing());
        EXPECT_DOUBLE_EQ(12000.0, m_pDoc->GetProject().m_ReportInfo.m_dVolume);
    }
    EXPECT_EQ(nullptr, CProjectWindows::FindView(m_pDoc, kViewKindReport))
        << "Ctrl+F4 closed the report; " << WhereCtrlF4Went(MainFrame());
    ::DeleteFileA(sWorkspace);
    ::DeleteFileA(sWorkspace + ".001");
}

// A text the field refuses, in the edit of the window in front as the user
// switches to another window: the switch does not leave the keyboard in the
// window behind. The edit's window stays in front with the edit open and its
// text, the refusal is told once, and the next typed value lands there.
TEST_F(CEditBoxKeysTest, ARefusalAsTheUserSwitchesWindowsKeepsTheEditsWindowInFront)
{
    AddMeasurement(m_pDoc, kReceivingRoomTable, "R", {{kBand100Hz, 50.0}});
    CTabView* pReceiving = OpenTable(m_pDoc, kReceivingRoomTable);
    ASSERT_NE(nullptr, pReceiving);
    CTabGrid& receiving = *pReceiving->m_pGrid;
    CFrameWnd* pReceivingFrame = pReceiving->GetParentFrame();
    CFrameWnd* pSourceFrame = m_pView->GetParentFrame();
    const struct {
        const char* lpszSwitch;
        std::function<void(CEditBoxKeysTest&)> switchWindows;
    } aSwitches[] = {
        {"Ctrl+F6", [](CEditBoxKeysTest&) { PressWith(VK_CONTROL, VK_F6); }},
        {"Ctrl+Tab", [](CEditBoxKeysTest&) { PressWith(VK_CONTROL, VK_TAB); }},
        {"the Window menu's entry",
         [pSourceFrame](CEditBoxKeysTest& test) { test.Command(static_cast<UINT>(pSourceFrame->GetDlgCtrlID())); }},
    };
    for (const auto& way : aSwitches) {
        SCOPED_TRACE(way.lpszSwitch);
        ASSERT_EQ(pReceivingFrame, MainFrame().MDIGetActive());
        PutTextOnClipboard("abc");
        FocusCell(receiving, kLevelCol, kRow100Hz);
        TypeKeys("9");
        PressWith(VK_CONTROL, 'V');
        ASSERT_EQ(CString("9abc"), FocusText());
        m_boxes.Clear();
        way.switchWindows(*this);
        EXPECT_EQ(1u, m_boxes.m_boxes.size());
        EXPECT_EQ(pReceivingFrame, MainFrame().MDIGetActive());
        EXPECT_TRUE(receiving.IsEditing());
        EXPECT_EQ(receiving.GetCellArea()->GetSafeHwnd(), ::GetParent(::GetFocus()));
        EXPECT_EQ(CString("9abc"), FocusText());
        PressOnTheKeyboard({VK_ESCAPE});
        TypeKeys("55");
        PressOnTheKeyboard({VK_RETURN});
        EXPECT_DOUBLE_EQ(55.0, RecordAt(m_pDoc, kReceivingRoomTable, 1).m_Spectrum.GetSpecLine(kBand100Hz));
        ExpectTheTableAsItWas(60.0);
        if (MainFrame().MDIGetActive() != pReceivingFrame) {
            MainFrame().MDIActivate(pReceivingFrame);
            PumpMessages();
        }
    }
}
