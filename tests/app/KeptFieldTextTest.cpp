// A text a field refuses, kept in its open edit while the user is in
// another program (a top-level window of another thread takes the
// activation, as another program's window does): when the user comes back
// the keyboard is in that edit, with its window in front, and a click
// elsewhere in the program tells the refusal once, as inside the program;
// a close from outside tells it and takes the user there; a push of
// another program through the automation call leaves the program behind
// without a box, and the refusal is told once the user is back. A press on
// the tree that brought the refusal's box ends there, with its double
// click, and with its release.
// Clicks on the frame's caption and status bar are given on the screen
// (SendInput), keys typed on the keyboard.

#include "tests/tables/TableWindowFixture.h"

#include "PushedFile.h"
#include "app/IpcVestolar.h"
#include "import/MeasArchiveFile.h"
#include "CComObject.h"
#include "CModalDialogWatch.h"
#include "app/MultiTree.h"
#include "app/TreeDlg.h"
#include "support/ClickOnTheScreen.h"
#include "support/WindowOfAnotherThread.h"

#include <functional>

namespace {

constexpr int kKeptTextLevelCol = 4;
constexpr int kKeptTextTable = 122;

void TypeKeptTextKeys(const char* lpszText)
{
    for (const char* p = lpszText; *p != '\0'; ++p)
        PressOnTheKeyboard({static_cast<UINT>(LOBYTE(::VkKeyScanA(*p)))});
}

// An archive of one receiving-room measurement, for a push to file: a push
// of a file it cannot read files nothing and ends no edit.
BSTR WriteKeptTextPushArchive()
{
    const CString sPath = FreshTemporaryFile("VestolarKeptTextPush.tmp");
    NMeasCtrlData record;
    record.m_MeasSetup.SetChannelActivated(1, TRUE);
    record.m_MeasSetup.SetDescription(1, 1);
    for (int nBand = 8; nBand <= 43; ++nBand)
        record.m_aLevel[0].InsertData(nBand, 50.0);
    CMeasCtrlList records;
    records.AddTail(record);
    EXPECT_TRUE(CMeasArchiveFile::Write(sPath, FALSE, records));
    return CallersPath(sPath);
}

CString KeptTextFocusText()
{
    CString sText;
    if (CWnd* pFocus = CWnd::GetFocus())
        pFocus->GetWindowText(sText);
    return sText;
}

} // namespace

class CKeptFieldTextTest : public CTableWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CTableWindowTest::SetUp());
        m_pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bISO,
                             &CReportInfo::m_bReduction});
        CTabView* pView = OpenSourceRoomOfTwo(m_pDoc);
        ASSERT_NE(nullptr, pView);
        m_pGrid = pView->m_pGrid;
        m_pFrame = pView->GetParentFrame();
        MainFrame().SetForegroundWindow();
        PumpMessages();
    }

    // "9abc" in the edit of the 100 Hz level of "A": typed and pasted, a
    // text the level refuses.
    void TypeARefusedLevel()
    {
        PutTextOnClipboard("abc");
        FocusCell(*m_pGrid, kKeptTextLevelCol, kRow100Hz);
        TypeKeptTextKeys("9");
        PressWith(VK_CONTROL, 'V');
        ASSERT_EQ(CString("9abc"), KeptTextFocusText());
        m_boxes.Clear();
    }
    // The user is back in the edit that holds the refused text: the
    // program and the table in front, the keyboard in the edit.
    void ExpectTheKeyboardInTheKeptEdit()
    {
        EXPECT_EQ(MainFrame().GetSafeHwnd(), ::GetForegroundWindow());
        EXPECT_EQ(m_pFrame, MainFrame().MDIGetActive());
        EXPECT_TRUE(m_pGrid->IsEditing());
        EXPECT_EQ(m_pGrid->GetCellArea()->GetSafeHwnd(), ::GetParent(::GetFocus()));
        EXPECT_EQ(CString("9abc"), KeptTextFocusText());
    }
    // The user types 55 and Return in the edit: the value replaces the
    // kept text, and the level stores it.
    void ExpectTheNextValueTypedStored()
    {
        TypeKeptTextKeys("55");
        EXPECT_EQ(CString("55"), KeptTextFocusText());
        PressOnTheKeyboard({VK_RETURN});
        EXPECT_FALSE(m_pGrid->IsEditing());
        EXPECT_DOUBLE_EQ(55.0, StoredLevelOfA());
    }
    double StoredLevelOfA() { return RecordAt(m_pDoc, kKeptTextTable, 1).m_Spectrum.GetSpecLine(kBand100Hz); }
    // The level is given back its 60 dB for the next case.
    void TypeTheLevelBack()
    {
        FocusCell(*m_pGrid, kKeptTextLevelCol, kRow100Hz);
        TypeKeptTextKeys("60");
        PressOnTheKeyboard({VK_RETURN});
        m_boxes.Clear();
    }

    CVestolarDoc* m_pDoc = nullptr;
    CTabGrid* m_pGrid = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};

// However the user comes back, the next keys land in the edit; a click on
// another cell tells the refusal once and keeps the text, and the value
// typed then is stored.
TEST_F(CKeptFieldTextTest, BackInTheProgramTheKeyboardIsInTheEditThatKeepsTheText)
{
    CWindowOfAnotherThread otherProgram([] { PumpMessages(); });
    MainFrame().SetForegroundWindow();
    const struct {
        const char* lpszWay;
        std::function<void()> comeBack;
    } aWays[] = {
        {"a click on the caption", [this] { ClickOnTheScreen(CaptionPoint()); }},
        {"a click on the status bar",
         [this] {
             CRect bar;
             MainFrame().GetMessageBar()->GetWindowRect(&bar);
             ClickOnTheScreen(CPoint(bar.left + bar.Width() / 4, bar.CenterPoint().y));
         }},
        {"the system's switch to the program (Alt+Tab)",
         [this] { ::SetForegroundWindow(MainFrame().GetSafeHwnd()); }},
    };
    for (const auto& way : aWays) {
        SCOPED_TRACE(way.lpszWay);
        TypeARefusedLevel();
        ASSERT_TRUE(otherProgram.TakeTheKeyboard()) << "the other window did not come to the front";
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << "a refusal told while the user is in another program";
        EXPECT_TRUE(m_pGrid->IsEditing());
        way.comeBack();
        EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == MainFrame().GetSafeHwnd(); }))
            << "the program did not come back to the front";
        ExpectTheKeyboardInTheKeptEdit();
        EXPECT_TRUE(m_boxes.m_boxes.empty());

        CRect cell;
        m_pGrid->GetCellRect(kKeptTextLevelCol, kRow100Hz + 2, &cell);
        ClickCellArea(*m_pGrid, cell.CenterPoint());
        EXPECT_EQ(1u, m_boxes.m_boxes.size()) << "a click on another cell tells the refusal once";
        ExpectTheKeyboardInTheKeptEdit();

        ExpectTheNextValueTypedStored();
        EXPECT_EQ(1u, m_boxes.m_boxes.size());
        TypeTheLevelBack();
    }
}

// The program is closed from outside (the taskbar's Close, a close
// message) while the edit keeps a refused text: the refusal is told once,
// the program stays, and the user is in the edit, the program in front.
TEST_F(CKeptFieldTextTest, ACloseFromOutsideTellsTheRefusalAndTakesTheUserToTheEdit)
{
    CWindowOfAnotherThread otherProgram([] { PumpMessages(); });
    MainFrame().SetForegroundWindow();
    const struct {
        const char* lpszClose;
        UINT nMessage;
        WPARAM wParam;
    } aCloses[] = {
        {"the taskbar's Close", WM_SYSCOMMAND, SC_CLOSE},
        {"a close message", WM_CLOSE, 0},
    };
    for (const auto& close : aCloses) {
        SCOPED_TRACE(close.lpszClose);
        TypeARefusedLevel();
        ASSERT_TRUE(otherProgram.TakeTheKeyboard()) << "the other window did not come to the front";
        MainFrame().PostMessage(close.nMessage, close.wParam, 0);
        PumpMessages();
        ASSERT_TRUE(::IsWindow(MainFrame().GetSafeHwnd()));
        ASSERT_EQ(1u, m_boxes.m_boxes.size()) << "the close said nothing";
        EXPECT_NE(std::string::npos, m_boxes.m_boxes[0].sText.find("9abc"));
        ExpectTheKeyboardInTheKeptEdit();
        EXPECT_DOUBLE_EQ(60.0, StoredLevelOfA());
        PressOnTheKeyboard({VK_ESCAPE});
        EXPECT_FALSE(m_pGrid->IsEditing());
    }
}

// A command with a dialog over the kept text: About and Page Setup leave
// the edit open, as they claim, and their dialog opens with no box and
// the keyboard in it, the main window disabled beneath; Options and Print
// end the edit first, and its refusal stops them there with one box. The
// keyboard is in the kept edit afterwards, the text still there.
TEST_F(CKeptFieldTextTest, ADialogOverTheKeptTextOpensWithoutABoxOrNotAtAll)
{
    const struct {
        const char* lpszCommand;
        UINT nID;
        bool bOpensItsDialog;
    } aCommands[] = {
        {"Help > About", ID_APP_ABOUT, true},
        {"File > Page Setup", ID_FILE_PAGE_SETUP, true},
        {"Extras > Options", ID_EXTRAS_OPTIONS, false},
        {"File > Print", ID_FILE_PRINT, false},
    };
    for (const auto& command : aCommands) {
        SCOPED_TRACE(command.lpszCommand);
        TypeARefusedLevel();
        int nDialogs = 0;
        size_t nBoxesWithTheDialog = 0;
        bool bMainWindowEnabledBeneath = true;
        bool bKeyboardInTheDialog = false;
        {
            CModalDialogWatch watch([&](HWND hDlg) {
                ++nDialogs;
                nBoxesWithTheDialog = m_boxes.m_boxes.size();
                bMainWindowEnabledBeneath = MainFrame().IsWindowEnabled() != FALSE;
                bKeyboardInTheDialog = AfxIsDescendant(hDlg, ::GetFocus()) != FALSE;
                ::SendMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
            });
            MainFrame().PostMessage(WM_COMMAND, command.nID);
            PumpMessages();
        }
        PumpMessages();
        if (command.bOpensItsDialog) {
            EXPECT_EQ(1, nDialogs);
            EXPECT_EQ(0u, nBoxesWithTheDialog);
            EXPECT_FALSE(bMainWindowEnabledBeneath);
            EXPECT_TRUE(bKeyboardInTheDialog);
            EXPECT_EQ(0u, m_boxes.m_boxes.size());
        } else {
            EXPECT_EQ(0, nDialogs);
            ASSERT_EQ(1u, m_boxes.m_boxes.size());
            EXPECT_NE(std::string::npos, m_boxes.m_boxes[0].sText.find("9abc"));
        }
        ExpectTheKeyboardInTheKeptEdit();
        EXPECT_DOUBLE_EQ(60.0, StoredLevelOfA());
        PressOnTheKeyboard({VK_ESCAPE});
        EXPECT_FALSE(m_pGrid->IsEditing());
    }
}

// A double click on the tree's selected measurement while the table's
// edit refuses its text: the refusal is told once, and the click that
// brought it renames, drags and opens nothing.
TEST_F(CKeptFieldTextTest, ATreeDoubleClickThatBringsTheRefusalEndsThere)
{
    CMultiTree& tree = TreeBar().GetTreeCtrl();
    const HTREEITEM hLeaf = LastLeaf(m_pDoc, kKeptTextTable);
    ASSERT_NE(nullptr, hLeaf);
    tree.SelectItem(hLeaf);
    TypeARefusedLevel();
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(hLeaf, &label, TRUE));
    const LPARAM lPoint = MAKELPARAM(label.left + 2, label.CenterPoint().y);
    tree.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    tree.PostMessage(WM_LBUTTONUP, 0, lPoint);
    tree.PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lPoint);
    tree.PostMessage(WM_LBUTTONUP, 0, lPoint);
    PumpMessages();
    // A rename would start once the double-click time has passed.
    const DWORD dwRenameDue = ::GetTickCount() + 2 * ::GetDoubleClickTime();
    PumpUntil([&] {
        return tree.GetEditControl() != nullptr || static_cast<LONG>(::GetTickCount() - dwRenameDue) > 0;
    });
    EXPECT_EQ(nullptr, tree.GetEditControl()) << "a rename box opened on the tree item";
    EXPECT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_EQ(nullptr, ::GetCapture());
    ExpectTheKeyboardInTheKeptEdit();
    PressOnTheKeyboard({VK_ESCAPE});
    EXPECT_FALSE(m_pGrid->IsEditing());
    EXPECT_EQ(CString("B"), RecordAt(m_pDoc, kKeptTextTable, 2).m_Spectrum.GetTitle());
}

// Another program pushes a measurement file through the automation call
// while the user works in it and the edit keeps its refused text: each
// call is told to retry later, and the program stays behind without a box.
// Back in the program, the user is told the refusal once for all the calls;
// a push while he then types in the edit says nothing.
TEST_F(CKeptFieldTextTest, APushFromAnotherProgramTellsTheRefusalOnlyOnceTheUserIsBack)
{
    IIpcVestolar* pServer = nullptr;
    ASSERT_EQ(S_OK, CIpcVestolar::CreateInstance(IID_IIpcVestolar, reinterpret_cast<void**>(&pServer)));
    BSTR path = WriteKeptTextPushArchive();
    CWindowOfAnotherThread otherProgram([] { PumpMessages(); });
    MainFrame().SetForegroundWindow();
    TypeARefusedLevel();
    ASSERT_TRUE(otherProgram.TakeTheKeyboard()) << "the other window did not come to the front";
    for (int nCall = 1; nCall <= 3; ++nCall) {
        SCOPED_TRACE(nCall);
        EXPECT_EQ(RPC_E_SERVERCALL_RETRYLATER, pServer->ImportMeasurementFile(path));
        PumpAWhileUnless([&] { return !m_boxes.m_boxes.empty(); });
        EXPECT_EQ(otherProgram.GetSafeHwnd(), ::GetForegroundWindow()) << "the program took the front";
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << "a box while the user is in another program";
        EXPECT_TRUE(m_pGrid->IsEditing());
    }

    ::SetForegroundWindow(MainFrame().GetSafeHwnd());  // the user's switch back (Alt+Tab)
    EXPECT_TRUE(PumpUntil([&] { return !m_boxes.m_boxes.empty(); })) << "the refusal was not told";
    PumpAWhileUnless([&] { return m_boxes.m_boxes.size() > 1; });
    ASSERT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_NE(std::string::npos, m_boxes.m_boxes[0].sText.find("9abc"));
    ExpectTheKeyboardInTheKeptEdit();

    EXPECT_EQ(RPC_E_SERVERCALL_RETRYLATER, pServer->ImportMeasurementFile(path));
    PumpAWhileUnless([&] { return m_boxes.m_boxes.size() > 1; });
    EXPECT_EQ(1u, m_boxes.m_boxes.size());
    ExpectTheKeyboardInTheKeptEdit();
    PressOnTheKeyboard({VK_ESCAPE});
    EXPECT_FALSE(m_pGrid->IsEditing());
    ::SysFreeString(path);
    pServer->Release();
}

// A menu of the program is open, or its menu bar holds the keyboard.
bool IsInMenuMode()
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return ::GetGUIThreadInfo(::GetCurrentThreadId(), &info)
           && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
}

// Another program pushes while the user works in it and the edit keeps its
// refused text. His click on any window of the program is his return: the
// refusal is told then, once; the click does nothing else (no menu opens,
// no other cell is taken), and his next keys land in the kept edit.
TEST_F(CKeptFieldTextTest, APushedRefusalIsToldAtTheUsersClickOnAnyWindowOfTheProgram)
{
    IIpcVestolar* pServer = nullptr;
    ASSERT_EQ(S_OK, CIpcVestolar::CreateInstance(IID_IIpcVestolar, reinterpret_cast<void**>(&pServer)));
    BSTR path = WriteKeptTextPushArchive();
    const struct {
        const char* lpszWhere;
        std::function<CPoint()> point;
    } aPlaces[] = {
        {"the caption", [this] { return CaptionPoint(); }},
        {"the menu bar's first menu",
         [this] {
             CRect item;
             ::GetMenuItemRect(MainFrame().GetSafeHwnd(), ::GetMenu(MainFrame().GetSafeHwnd()), 0, &item);
             return item.CenterPoint();
         }},
        {"the status bar",
         [this] {
             CRect bar;
             MainFrame().GetMessageBar()->GetWindowRect(&bar);
             return CPoint(bar.left + bar.Width() / 4, bar.CenterPoint().y);
         }},
        {"the tree",
         [this] {
             CRect tree;
             TreeBar().GetTreeCtrl().GetWindowRect(&tree);
             return CPoint(tree.left + tree.Width() / 2, tree.bottom - 10);
         }},
        {"another cell of the table",
         [this] {
             CRect cell;
             m_pGrid->GetCellRect(kKeptTextLevelCol, kRow100Hz + 2, &cell);
             CPoint point = cell.CenterPoint();
             m_pGrid->GetCellArea()->ClientToScreen(&point);
             return point;
         }},
    };
    CWindowOfAnotherThread otherProgram([] { PumpMessages(); });
    MainFrame().SetForegroundWindow();
    for (const auto& place : aPlaces) {
        SCOPED_TRACE(place.lpszWhere);
        TypeARefusedLevel();
        ASSERT_TRUE(otherProgram.TakeTheKeyboard()) << "the other window did not come to the front";
        EXPECT_EQ(RPC_E_SERVERCALL_RETRYLATER, pServer->ImportMeasurementFile(path));
        PumpAWhileUnless([&] { return !m_boxes.m_boxes.empty(); });
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << "a box while the user is in another program";

        ClickOnTheScreen(place.point());
        EXPECT_TRUE(PumpUntil([&] { return !m_boxes.m_boxes.empty(); })) << "the click brought nothing";
        PumpAWhileUnless([&] { return m_boxes.m_boxes.size() > 1 || IsInMenuMode(); });
        ASSERT_EQ(1u, m_boxes.m_boxes.size());
        EXPECT_NE(std::string::npos, m_boxes.m_boxes[0].sText.find("9abc"));
        EXPECT_FALSE(IsInMenuMode()) << "the click opened a menu as well";
        ExpectTheKeyboardInTheKeptEdit();
        ExpectTheNextValueTypedStored();
        TypeTheLevelBack();
    }
    ::SysFreeString(path);
    pServer->Release();
}

namespace {

// Whether a popup menu came up; the menu is ended once its loop runs.
bool g_bTreeMenuCameUp = false;

void CALLBACK EndTheTreeMenu(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    ::EndMenu();
}

LRESULT CALLBACK NoteTheTreeMenu(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pCall = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pCall->message == WM_ENTERMENULOOP) {
        g_bTreeMenuCameUp = true;
        ::SetTimer(nullptr, 0, 10, EndTheTreeMenu);
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

} // namespace

// A quick right click on the tree of a busy program: its press and release
// are queued together. The press brings the refusal's box; the release
// brings neither a second box nor the tree's menu.
TEST_F(CKeptFieldTextTest, ATreeRightClickThatBringsTheRefusalEndsWithItsRelease)
{
    CMultiTree& tree = TreeBar().GetTreeCtrl();
    const HTREEITEM hLeaf = LastLeaf(m_pDoc, kKeptTextTable);
    ASSERT_NE(nullptr, hLeaf);
    TypeARefusedLevel();
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(hLeaf, &label, TRUE));
    const LPARAM lPoint = MAKELPARAM(label.left + 2, label.CenterPoint().y);
    g_bTreeMenuCameUp = false;
    const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, NoteTheTreeMenu, nullptr, ::GetCurrentThreadId());
    tree.PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, lPoint);
    tree.PostMessage(WM_RBUTTONUP, 0, lPoint);
    PumpMessages();
    ::UnhookWindowsHookEx(hHook);
    EXPECT_FALSE(g_bTreeMenuCameUp) << "the tree's menu came up";
    EXPECT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_EQ(nullptr, ::GetCapture());
    ExpectTheKeyboardInTheKeptEdit();
    PressOnTheKeyboard({VK_ESCAPE});
    EXPECT_FALSE(m_pGrid->IsEditing());
}
