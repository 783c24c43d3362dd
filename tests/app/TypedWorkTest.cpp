// Typed work reaches every command that reads, saves or closes the
// projects: a report's number and text fields, the result table's remarks
// and a measurement table's band cell, typed into with the edit still open
// or ended with Enter, then Close, Open, New, Save, Export or Print given as
// the user gives them (the menu's command or its key, the focus still in
// the field). Close, Open and New ask to save and Yes saves the typed
// value, Save writes it and leaves the workspace unmodified, Export writes
// it into the workbook, Print prints it, a correction toggle recalculates
// with it.
// However the user leaves a field (Enter, Tab, Ctrl+F6, a click into
// another window, Ctrl+F4, a command) the project, the saved file and the
// other windows hold the typed value and the results for it, and no window
// writes its own older copy back over it: a report stores only the field
// typed into, not the older copy it shows of a value the result table
// changed meanwhile, and a text every report shows alike (the company, the
// receiving filter) typed on one report is shown at once by every other,
// reopened, saved with the settings and exported. A drag in the tree copies
// what was typed into a table cell or a report field still being edited.
// Every field's edit is an edit box: its clipboard and undo keys act on the
// typed text, not on the project (a field that refuses the text an edit
// ends with: tests/tables/EditBoxKeysTest.cpp).

#include "app/PrintScript.h"
#include "app/ScreenPixels.h"
#include "tables/TableWindowFixture.h"

#include "app/ExportOption.h"
#include "app/MultiTree.h"
#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "app/TreeDlg.h"
#include "import/TreeItemData.h"
#include "model/ViewKinds.h"
#include "reports/ReportEXTGrid.h"
#include "reports/ReportGrid.h"
#include "settings/AppSettings.h"
#include "res/resource.h"
#include "views/FrameCommandRules.h"
#include "results/ResultTabGrid.h"
#include "results/ResultView.h"

#include "AfxFormatString.h"
#include "CCommonDialog.h"
#include "CFileDialog.h"
#include "CModalDialogWatch.h"
#include "Workbook.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using R = CReportInfo;

// A field of a project window: where it is, what the user types into it,
// and where the project keeps it.
struct CTypedField {
    const char* lpszName;
    int nViewKind;
    std::function<CGRCtrl*(CView*)> gridOf;
    std::function<CFieldPos(CGRCtrl&)> fieldOf;
    const char* lpszTyped;
    std::function<CString(CProjectDoc&)> storedIn;
};

CReportGrid* ReportGridOf(CView* pView)
{
    auto* pReport = dynamic_cast<CReportView*>(pView);
    return pReport != nullptr ? pReport->GetReportGrid() : nullptr;
}

CString OneDecimal(double dValue)
{
    CString sText;
    sText.Format("%.1f", dValue);
    return sText;
}

const CTypedField kFields[] = {
    {"report number field", kViewKindReport, ReportGridOf,
     [](CGRCtrl& grid) { return static_cast<CReportGrid&>(grid).GetFields().m_receivingVolume.value; }, "61.2",
     [](CProjectDoc& project) { return OneDecimal(project.m_ReportInfo.m_dVolume); }},
    {"report text field", kViewKindReport, ReportGridOf,
     [](CGRCtrl& grid) { return static_cast<CReportGrid&>(grid).GetFields().m_reportNo; }, "R-2",
     [](CProjectDoc& project) { return project.m_ReportInfo.m_sReportNo; }},
    {"result table remarks", kViewKindResultTable,
     [](CView* pView) -> CGRCtrl* {
         auto* pResult = dynamic_cast<CResultView*>(pView);
         return pResult != nullptr ? pResult->GetResultGrid() : nullptr;
     },
     [](CGRCtrl&) { return CFieldPos{45, 0}; }, "Remarks: new",
     [](CProjectDoc& project) { return project.m_ReportInfo.m_sRemarksLabel; }},
    {"measurement table cell", 123,
     [](CView* pView) -> CGRCtrl* {
         auto* pTable = dynamic_cast<CTabView*>(pView);
         return pTable != nullptr ? pTable->m_pGrid : nullptr;
     },
     [](CGRCtrl&) { return CFieldPos{kRow100Hz, 4}; }, "61.2",
     [](CProjectDoc& project) {
         CMeasurementList* pList = project.GetMeasurementList(123);
         return OneDecimal(pList->GetAt(pList->FindIndex(1)).m_Spectrum.GetSpecLine(kBand100Hz));
     }},
};

enum class ECommand { kClose, kOpen, kNew, kSave, kExport, kPrint, kToggle };

const struct {
    const char* lpszName;
    ECommand eCommand;
} kCommands[] = {
    {"File > Close", ECommand::kClose}, {"Ctrl+O", ECommand::kOpen},          {"Ctrl+N", ECommand::kNew},
    {"Ctrl+S", ECommand::kSave},        {"File > Export", ECommand::kExport}, {"Ctrl+P", ECommand::kPrint},
    {"Extras > 1/10 dB rating", ECommand::kToggle},
};

CString TestFolder()
{
    char sFolder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, sFolder);
    return CString(sFolder) + "\\typed-work";
}

// Whether a cell of any sheet holds the text, or the number the text is.
bool WorkbookHolds(const CString& sPath, const char* lpszText)
{
    CWorkbook book;
    if (book.Load(sPath) != CWorkbook::loadOk)
        return false;
    char* pEnd = nullptr;
    const double dNumber = std::strtod(lpszText, &pEnd);
    const bool bNumber = *pEnd == '\0';
    for (int nSheet = 0; nSheet < book.GetSheetCount(); ++nSheet) {
        const CWorkbookSheet* pSheet = book.GetSheet(nSheet);
        for (int nRow = 0; pSheet != nullptr && nRow < 150; ++nRow) {
            for (int nCol = 0; nCol < 60; ++nCol) {
                const CWorkbookSheet::CellInfo cell = pSheet->GetCell(nRow, nCol);
                if (cell.sText == lpszText || (bNumber && cell.nType == CWorkbookSheet::cellNumber &&
                                               std::abs(cell.dNumber - dNumber) < 1e-9))
                    return true;
            }
        }
    }
    return false;
}

class CTypedWorkTest : public CTableWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CTableWindowTest::SetUp());
        m_sFolder = TestFolder();
        ::CreateDirectoryA(m_sFolder, nullptr);
        App().m_sTemplateDir = m_sFolder;
        App().m_bLaunchExcel = false;
        App().m_nExportTyp = CExportOption::kExportExcel;
        CWorkbook book;
        book.CreateNew({"Sheet1", "Sheet2", "Sheet3", "Sheet4", "Sheet5"});
        ASSERT_TRUE(book.Save(m_sFolder + "\\method.xlsx"));
    }
    void TearDown() override
    {
        AfxSetCommonDialogHook({});
        CTableWindowTest::TearDown();
        WIN32_FIND_DATAA found;
        HANDLE hFind = ::FindFirstFileA(m_sFolder + "\\*", &found);
        if (hFind != INVALID_HANDLE_VALUE) {
            do
                ::DeleteFileA(m_sFolder + "\\" + found.cFileName);
            while (::FindNextFileA(hFind, &found));
            ::FindClose(hFind);
        }
        ::RemoveDirectoryA(m_sFolder);
    }

    CString Workspace(const char* lpszName) const { return m_sFolder + "\\" + lpszName + ".vsp"; }

    // A project of a kind that calculates without a note (a box before the
    // save question), with a receiving-room measurement, saved as "other"
    // and then as "typed", which stays open, unmodified, with the field's
    // window in front: the field's grid.
    CGRCtrl* OpenSavedProject(const CTypedField& field)
    {
        App().m_bWorkspaceModified = false;
        App().OnFileClose();
        CVestolarDoc* pDoc = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
        m_pDoc = pDoc;
        CReportInfo& info = pDoc->GetProject().m_ReportInfo;
        info.m_dVolume = 50.0;
        info.m_sReportNo = "R-1";
        info.m_sRemarksLabel = "Remarks: old";
        info.m_sTemplateFileName = "method.xlsx";
        AddMeasurement(pDoc, 123, "Pos", {{kBand100Hz, 44.0}});
        SaveWorkspaceOver(Workspace("other"));
        SaveWorkspaceOver(Workspace("typed"));
        pDoc->ShowView(field.nViewKind, field.nViewKind == 123, TRUE);
        PumpMessages();
        CView* pView = CProjectWindows::FindView(pDoc, field.nViewKind);
        m_boxes.Clear();
        return pView != nullptr ? field.gridOf(pView) : nullptr;
    }

    // The keys typed into the field, its edit opened by the first of them,
    // and with bEnter ended by Enter.
    static void Type(CGRCtrl& grid, const CFieldPos& field, const char* lpszText, bool bEnter)
    {
        grid.GetCellArea()->SetFocus();
        grid.GotoCell(field.nCol, field.nRow);
        PumpMessages();
        Chars(lpszText);
        if (bEnter)
            KeyDown(VK_RETURN);
    }

    // The command as the user gives it: a key with Ctrl held, which the
    // message loop's accelerators read from the window with the focus, or
    // an item of the menu, which posts its command to the main window and
    // leaves the focus where it was.
    void Give(ECommand eCommand)
    {
        switch (eCommand) {
        case ECommand::kClose:
            m_boxes.Answer({IDYES});
            ChooseFromMenu(ID_FILE_CLOSE_WORKSPACE);
            break;
        case ECommand::kOpen:
            m_boxes.Answer({IDYES});
            AnswerFileDialog(Workspace("other"));
            PressWithCtrl('O');
            break;
        case ECommand::kNew: {
            m_boxes.Answer({IDYES});
            CModalDialogWatch watch([](HWND hDlg) {
                ::CheckDlgButton(hDlg, IDC_ADD_TO_PROJECTS, BST_UNCHECKED);
                ::SendMessageA(hDlg, WM_COMMAND, IDOK, 0);
            });
            PressWithCtrl('N');
            EXPECT_EQ(1, watch.GetDialogCount());
            break;
        }
        case ECommand::kSave:
            PressWithCtrl('S');
            break;
        case ECommand::kExport:
            AnswerFileDialog(m_sFolder + "\\typed.xlsx");
            ChooseFromMenu(ID_FILE_EXPORT);
            break;
        case ECommand::kPrint:
            m_script.AnswerPrintDialogs();
            m_script.m_printer.ClearPages();
            PressWithCtrl('P');
            break;
        case ECommand::kToggle:
            ChooseFromMenu(kToggleTenthDb);
            ChooseFromMenu(kToggleTenthDb);
            break;
        }
    }
    void ChooseFromMenu(UINT nID)
    {
        MainFrame().PostMessage(WM_COMMAND, nID);
        PumpMessages();
    }
    static void PressWithCtrl(char cKey)
    {
        HoldKeys(false, true);
        const HWND hFocus = ::GetFocus();
        ::PostMessageA(hFocus, WM_KEYDOWN, static_cast<WPARAM>(cKey), 1);
        ::PostMessageA(hFocus, WM_KEYUP, static_cast<WPARAM>(cKey), 0xC0000001);
        PumpMessages();
        HoldKeys(false, false);
    }
    static void AnswerFileDialog(const CString& sPath)
    {
        AfxSetCommonDialogHook([sPath](CCommonDialog& dlg) -> INT_PTR {
            auto* pFile = dynamic_cast<CFileDialog*>(&dlg);
            if (pFile == nullptr)
                return IDCANCEL;
            lstrcpynA(pFile->m_ofn.lpstrFile, sPath, static_cast<int>(pFile->m_ofn.nMaxFile));
            return IDOK;
        });
    }

    // What the saved workspace holds, opened again.
    CString StoredInSavedWorkspace(const CTypedField& field)
    {
        App().m_bWorkspaceModified = false;
        App().OnFileClose();
        App().OpenDocumentFile(Workspace("typed"));
        POSITION pos = App().m_pMainTemplate->GetFirstDocPosition();
        if (pos == nullptr)
            return "<no project>";
        return field.storedIn(static_cast<CVestolarDoc*>(App().m_pMainTemplate->GetNextDoc(pos))->GetProject());
    }

    std::string FirstBoxText() const { return m_boxes.m_boxes.empty() ? "none" : m_boxes.m_boxes[0].sText; }

    void ExpectTheSaveQuestion(const CString& sWorkspaceTitle)
    {
        CString sQuestion;
        AfxFormatString1(sQuestion, AFX_IDP_ASK_TO_SAVE, sWorkspaceTitle);
        ASSERT_EQ(1u, m_boxes.m_boxes.size());
        EXPECT_EQ(std::string(sQuestion), m_boxes.m_boxes[0].sText);
    }

    // A click of the left button into a cell of a window behind, as the
    // system gives it: the parents are told of the button (the window list
    // activates the window clicked into), the window is activated by the
    // mouse, then the button goes down and up in the cell area.
    static void ClickIntoCell(CGRCtrl& grid, int nCol, int nRow)
    {
        CRect rect;
        grid.GetCellRect(nCol, nRow, &rect);
        CWnd* pArea = grid.GetCellArea();
        const CPoint point(rect.left + 3, rect.top + 3);
        const LPARAM lPoint = MAKELPARAM(point.x, point.y);
        for (HWND hChild = pArea->GetSafeHwnd(); (::GetWindowLongA(hChild, GWL_STYLE) & WS_CHILD) != 0;
             hChild = ::GetParent(hChild)) {
            CPoint inParent = point;
            ::MapWindowPoints(pArea->GetSafeHwnd(), ::GetParent(hChild), &inParent, 1);
            ::SendMessageA(::GetParent(hChild), WM_PARENTNOTIFY, MAKEWPARAM(WM_LBUTTONDOWN, 0),
                           MAKELPARAM(inParent.x, inParent.y));
        }
        pArea->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(AfxGetMainWnd()->GetSafeHwnd()),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
        pArea->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        pArea->PostMessage(WM_LBUTTONUP, 0, lPoint);
        PumpMessages();
    }

    // Keys typed into the window with the focus, each read by the message
    // loop: the first opens the field's edit, which takes the next.
    static void TypeThroughTheLoop(const char* lpszText)
    {
        for (const char* p = lpszText; *p != '\0'; ++p) {
            ::PostMessageA(::GetFocus(), WM_CHAR, static_cast<BYTE>(*p), 1);
            PumpMessages(FALSE);
        }
        PumpMessages();
    }
    // A click into the field, scrolled into view, then the text typed.
    static void ClickAndType(CGRCtrl& grid, const CFieldPos& field, const char* lpszText)
    {
        grid.GotoCell(field.nCol, field.nRow);
        ClickIntoCell(grid, field.nCol, field.nRow);
        TypeThroughTheLoop(lpszText);
    }

    static CString FieldText(CGRCtrl& grid, const CFieldPos& field)
    {
        return grid.GetCellText(field.nCol, field.nRow);
    }
    static CReportGrid& ReportOf(CVestolarDoc* pDoc)
    {
        return *ReportGridOf(CProjectWindows::FindView(pDoc, kViewKindReport));
    }
    // A second field project like the saved one, its template the same.
    CVestolarDoc* SecondProject()
    {
        CVestolarDoc* pDoc = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
        pDoc->GetProject().m_ReportInfo.m_sTemplateFileName = "method.xlsx";
        return pDoc;
    }

    // The first item below hParent, at any depth, whose data is dwData.
    HTREEITEM TreeItemBelow(HTREEITEM hParent, DWORD_PTR dwData)
    {
        CMultiTree& tree = TreeBar().GetTreeCtrl();
        for (HTREEITEM hItem = tree.GetChildItem(hParent); hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem)) {
            if (tree.GetItemData(hItem) == dwData)
                return hItem;
            if (HTREEITEM hFound = TreeItemBelow(hItem, dwData))
                return hFound;
        }
        return nullptr;
    }

    CString m_sFolder;
    CPrintScript m_script;
    CVestolarDoc* m_pDoc = nullptr;
};

TEST_F(CTypedWorkTest, CommandsTakeWhatWasTypedIntoAnOpenOrEndedEdit)
{
    for (const CTypedField& field : kFields) {
        for (bool bEnter : {false, true}) {
            for (const auto& command : kCommands) {
                SCOPED_TRACE(testing::Message() << field.lpszName << (bEnter ? ", Enter, " : ", edit open, ")
                                                << command.lpszName);
                CGRCtrl* pGrid = OpenSavedProject(field);
                ASSERT_NE(nullptr, pGrid);
                Type(*pGrid, field.fieldOf(*pGrid), field.lpszTyped, bEnter);
                EXPECT_EQ(!bEnter, pGrid->IsEditing() != 0);
                const CString sWorkspaceTitle = App().m_sWorkspaceTitle;

                Give(command.eCommand);
                SCOPED_TRACE(testing::Message() << "first box: " << FirstBoxText());

                switch (command.eCommand) {
                case ECommand::kClose:
                case ECommand::kOpen:
                case ECommand::kNew:
                    ExpectTheSaveQuestion(sWorkspaceTitle);
                    EXPECT_STREQ(field.lpszTyped, StoredInSavedWorkspace(field));
                    break;
                case ECommand::kSave:
                    EXPECT_TRUE(m_boxes.m_boxes.empty());
                    EXPECT_FALSE(App().m_bWorkspaceModified);
                    EXPECT_EQ(pGrid->GetCellArea()->GetSafeHwnd(), ::GetFocus());
                    EXPECT_STREQ(field.lpszTyped, StoredInSavedWorkspace(field));
                    break;
                case ECommand::kExport:
                    EXPECT_TRUE(WorkbookHolds(m_sFolder + "\\typed.xlsx", field.lpszTyped));
                    break;
                case ECommand::kPrint:
                    EXPECT_TRUE(m_script.Printed(field.lpszTyped));
                    break;
                case ECommand::kToggle:
                    EXPECT_STREQ(field.lpszTyped, field.storedIn(m_pDoc->GetProject()));
                    break;
                }
            }
        }
    }
}

enum class ELeave { kEnter, kTab, kCtrlF6, kClickElsewhere, kCtrlF4, kCommand };

// Each field kind and each way of leaving, not every pair: the report's
// volume with the project's result table open behind it, left by a window
// change or a close (the result table held the old volume), the table cell
// left by a toolbar command that adds a measurement.
const struct {
    const char* lpszName;
    size_t nField;
    ELeave eLeave;
} kLeaveCases[] = {
    {"report number, Enter", 0, ELeave::kEnter},
    {"report number, Ctrl+F6", 0, ELeave::kCtrlF6},
    {"report number, Ctrl+F4", 0, ELeave::kCtrlF4},
    {"report number, click into the result table", 0, ELeave::kClickElsewhere},
    {"report text, Tab", 1, ELeave::kTab},
    {"report text, Ctrl+F4", 1, ELeave::kCtrlF4},
    {"result page field, click into the report", 2, ELeave::kClickElsewhere},
    {"result page field, Ctrl+F6", 2, ELeave::kCtrlF6},
    {"table cell, Add Measurement from the toolbar", 3, ELeave::kCommand},
    {"table cell, Ctrl+F4", 3, ELeave::kCtrlF4},
};

TEST_F(CTypedWorkTest, EveryWayOfLeavingAFieldKeepsItsValueAndResultsInItsWindow)
{
    for (const auto& c : kLeaveCases) {
        SCOPED_TRACE(c.lpszName);
        const CTypedField& field = kFields[c.nField];
        CGRCtrl* pGrid = OpenSavedProject(field);
        ASSERT_NE(nullptr, pGrid);
        // The other window of the project: the result table, or the report
        // for the result table's own field; the field's window in front.
        const int nOtherKind = field.nViewKind == kViewKindResultTable ? kViewKindReport : kViewKindResultTable;
        m_pDoc->ShowView(nOtherKind, FALSE, TRUE);
        m_pDoc->ShowView(field.nViewKind, field.nViewKind == 123, TRUE);
        PumpMessages();
        CView* pOther = CProjectWindows::FindView(m_pDoc, nOtherKind);
        ASSERT_NE(nullptr, pOther);

        Type(*pGrid, field.fieldOf(*pGrid), field.lpszTyped, false);
        switch (c.eLeave) {
        case ELeave::kEnter:
            KeyDown(VK_RETURN);
            break;
        case ELeave::kTab:
            KeyDown(VK_TAB);
            break;
        case ELeave::kCtrlF6:
            PressKeyThroughTheLoop(VK_F6, true);
            break;
        case ELeave::kClickElsewhere:
            ClickIntoCell(*kFields[nOtherKind == kViewKindReport ? 0 : 2].gridOf(pOther), 2, 2);
            break;
        case ELeave::kCtrlF4:
            PressKeyThroughTheLoop(VK_F4, true);
            break;
        case ELeave::kCommand:
            ChooseFromMenu(ID_EDIT_ADD_MEASUREMENT);
            KeyDown(VK_RETURN);
            break;
        }
        EXPECT_STREQ(field.lpszTyped, field.storedIn(m_pDoc->GetProject()));
        EXPECT_TRUE(App().m_bWorkspaceModified);
        // The result table shows the project's volume, and leaving it
        // writes nothing of its own back.
        if (c.nField == 0) {
            auto* pResult = dynamic_cast<CResultView*>(CProjectWindows::FindView(m_pDoc, kViewKindResultTable));
            ASSERT_NE(nullptr, pResult);
            EXPECT_STREQ(field.lpszTyped, OneDecimal(pResult->GetResultGrid()->GetReceivingRoomVolume()));
        }
        ChooseFromMenu(ID_VIEW_OPEN_TEST_REPORT);
        ChooseFromMenu(ID_VIEW_OPEN_RESULT_TABLE);
        ChooseFromMenu(ID_VIEW_OPEN_TEST_REPORT);
        EXPECT_STREQ(field.lpszTyped, field.storedIn(m_pDoc->GetProject()));

        PressWithCtrl('S');
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << FirstBoxText();
        EXPECT_STREQ(field.lpszTyped, StoredInSavedWorkspace(field));
    }
}

// Project A's report edited and left by a click into project B's result
// table: Export, Print and a correction toggle given there act there, and
// no window of A comes forward, with the report as the chosen window.
// A workspace whose last project file is missing opens nothing and keeps
// the active project.
TEST_F(CTypedWorkTest, CommandsRunInTheWindowTheyWereGivenInAndAFailedOpenKeepsTheActiveProject)
{
    const CTypedField& field = kFields[0];
    CGRCtrl* pGridOfA = OpenSavedProject(field);
    ASSERT_NE(nullptr, pGridOfA);
    CVestolarDoc* pA = m_pDoc;
    CVestolarDoc* pB = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
    CVestolarDoc* pC = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
    pB->GetProject().m_ReportInfo.m_sTemplateFileName = "method.xlsx";
    pB->ShowView(kViewKindResultTable, FALSE, TRUE);
    pA->ShowView(kViewKindReport, FALSE, TRUE);
    PumpMessages();
    App().m_nPopupWindow = kViewKindReport;
    App().m_nActiveProject = pC->GetProject().m_nProjectNumber;
    CView* pResultOfB = CProjectWindows::FindView(pB, kViewKindResultTable);
    ASSERT_NE(nullptr, pResultOfB);
    CFrameWnd* pFrameOfB = pResultOfB->GetParentFrame();

    ChooseFromMenu(ID_WINDOW_TILE_VERT);
    pA->ShowView(kViewKindReport, FALSE, TRUE);
    PumpMessages();

    Type(*pGridOfA, field.fieldOf(*pGridOfA), field.lpszTyped, false);
    ClickIntoCell(*kFields[2].gridOf(pResultOfB), 2, 2);
    ASSERT_EQ(pFrameOfB, MainFrame().MDIGetActive());
    EXPECT_STREQ(field.lpszTyped, field.storedIn(pA->GetProject()));

    Give(ECommand::kExport);
    EXPECT_EQ(pFrameOfB, MainFrame().MDIGetActive()) << "after File > Export";
    Give(ECommand::kToggle);
    EXPECT_EQ(pFrameOfB, MainFrame().MDIGetActive()) << "after a correction toggle";
    Give(ECommand::kPrint);
    EXPECT_EQ(pFrameOfB, MainFrame().MDIGetActive()) << "after Ctrl+P";
    EXPECT_FALSE(m_script.Printed(field.lpszTyped));

    const int nActive = pB->GetProject().m_nProjectNumber;
    App().m_nActiveProject = nActive;
    ASSERT_TRUE(SaveWorkspaceOver(Workspace("broken")));
    SaveWorkspaceOver(Workspace("typed"));
    CString sLastProjectFile;
    WIN32_FIND_DATAA found;
    HANDLE hFind = ::FindFirstFileA(m_sFolder + "\\broken*", &found);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFind);
    do {
        if (CString(found.cFileName) != "broken.vsp" && CString(found.cFileName) > sLastProjectFile)
            sLastProjectFile = found.cFileName;
    } while (::FindNextFileA(hFind, &found));
    ::FindClose(hFind);
    ASSERT_TRUE(::DeleteFileA(m_sFolder + "\\" + sLastProjectFile)) << sLastProjectFile;
    m_boxes.Clear();
    AnswerFileDialog(Workspace("broken"));
    ChooseFromMenu(ID_FILE_OPEN);
    EXPECT_FALSE(m_boxes.m_boxes.empty());
    EXPECT_EQ(nActive, App().m_nActiveProject);
    EXPECT_TRUE(IsCommandEnabled(ID_VIEW_OPEN_TEST_REPORT));
}

// Ctrl+A, Ctrl+C, Ctrl+Z and Esc typed on the keyboard into each field's
// open edit: the clipboard gets the typed text, the undo takes the typing
// back in the box, and Esc leaves the project as it was.
TEST_F(CTypedWorkTest, EveryFieldsEditKeepsItsClipboardAndUndoKeys)
{
    for (const CTypedField& field : kFields) {
        SCOPED_TRACE(field.lpszName);
        CGRCtrl* pGrid = OpenSavedProject(field);
        ASSERT_NE(nullptr, pGrid);
        MainFrame().SetForegroundWindow();
        const CString sStored = field.storedIn(m_pDoc->GetProject());
        PutTextOnClipboard("");
        Type(*pGrid, field.fieldOf(*pGrid), field.lpszTyped, false);
        ASSERT_TRUE(pGrid->IsEditing());
        PressWith(VK_CONTROL, 'A');
        PressWith(VK_CONTROL, 'C');
        EXPECT_EQ(field.lpszTyped, ClipboardText());
        PressWith(VK_CONTROL, 'Z');
        CString sInTheBox;
        CWnd::GetFocus()->GetWindowText(sInTheBox);
        EXPECT_NE(CString(field.lpszTyped), sInTheBox);
        PressOnTheKeyboard({VK_ESCAPE});
        EXPECT_FALSE(pGrid->IsEditing());
        EXPECT_EQ(sStored, field.storedIn(m_pDoc->GetProject()));
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << FirstBoxText();
    }
}

// The result table's remarks typed while the reverberation report shows
// the project's older remarks (the result table stores them without a
// recalculation, so the report is not filled again): the report's own
// field, however its edit ends, stores that field alone.
TEST_F(CTypedWorkTest, AReportStoresOnlyTheFieldTypedIntoNotItsCopyOfAValueChangedElsewhere)
{
    const struct {
        const char* lpszName;
        UINT nKey;
    } aEnds[] = {{"Enter", VK_RETURN}, {"Tab", VK_TAB}, {"a click into the result table", 0}};
    for (const auto& end : aEnds) {
        SCOPED_TRACE(end.lpszName);
        App().m_bWorkspaceModified = false;
        ChooseFromMenu(ID_FILE_CLOSE_WORKSPACE);
        m_pDoc = NewProject({&R::m_bLab, &R::m_bReverberation, &R::m_bISO});
        m_pDoc->GetProject().m_ReportInfo.m_sRemarksLabel = "Remarks: old";
        m_pDoc->ShowView(kViewKindReport, FALSE, TRUE);
        m_pDoc->ShowView(kViewKindResultTable, FALSE, TRUE);
        PumpMessages();
        ChooseFromMenu(ID_WINDOW_TILE_VERT);
        CReportGrid& report = ReportOf(m_pDoc);
        auto* pResult =
            static_cast<CResultTabGrid*>(kFields[2].gridOf(CProjectWindows::FindView(m_pDoc, kViewKindResultTable)));
        ASSERT_NE(nullptr, pResult);
        ClickAndType(*pResult, pResult->GetLayout().m_remarks, "Remarks: new");
        PressKeyThroughTheLoop(VK_RETURN);
        ASSERT_STREQ("Remarks: new", m_pDoc->GetProject().m_ReportInfo.m_sRemarksLabel);
        CReportInfo expected = m_pDoc->GetProject().m_ReportInfo;
        expected.m_sClient = "Client B";

        ClickAndType(report, report.GetFields().m_client.value, "Client B");
        if (end.nKey != 0)
            PressKeyThroughTheLoop(end.nKey);
        else
            ClickIntoCell(*pResult, 2, 2);

        EXPECT_STREQ("Client B", m_pDoc->GetProject().m_ReportInfo.m_sClient);
        EXPECT_STREQ("Remarks: new", m_pDoc->GetProject().m_ReportInfo.m_sRemarksLabel);
        EXPECT_TRUE(m_pDoc->GetProject().m_ReportInfo.HoldsTheSameAs(expected));
        EXPECT_EQ("", ScreenShowsWhatItPaints(report.GetCellArea()->GetSafeHwnd()))
            << "the report shows the remarks it was filled with anew";
        App().m_bWorkspaceModified = false;
    }
}

// Two reports tiled, the text typed on the first, the report number on the
// second: the second shows the typed text at once and writes no older copy
// back; the first, closed and opened again, the settings as saved at the
// program's end and the export hold the typed text.
TEST_F(CTypedWorkTest, ATextEveryReportSharesIsTheTextLastTypedOnAnyReport)
{
    const struct {
        const char* lpszName;
        bool bExtendedReport;
        std::function<CFieldPos(CReportGrid&)> fieldOf;
        CString CAppSettings::*pSetting;
        const char* lpszProfileKey;
        const char* lpszTyped;
    } aTexts[] = {
        {"company", false, [](CReportGrid& grid) { return grid.GetFields().m_company; }, &CAppSettings::m_sFirm,
         "m_sFirm", "Acme Acoustics"},
        {"receiving filter", true,
         [](CReportGrid& grid) {
             return dynamic_cast<CReportEXTGrid&>(grid).RoomTextPos(CReportEXTGrid::kReceivingFilter);
         },
         &CAppSettings::m_sRec_Filter, "m_sRec_Filter", "A-weighted"},
    };
    for (const auto& text : aTexts) {
        SCOPED_TRACE(text.lpszName);
        App().m_bExtendedReport = text.bExtendedReport;
        ASSERT_NE(nullptr, OpenSavedProject(kFields[1]));
        CVestolarDoc* pFirst = m_pDoc;
        CVestolarDoc* pSecond = SecondProject();
        pSecond->ShowView(kViewKindReport, FALSE, TRUE);
        PumpMessages();
        ChooseFromMenu(ID_WINDOW_TILE_HORZ);
        CReportGrid& first = ReportOf(pFirst);
        CReportGrid& second = ReportOf(pSecond);

        ClickAndType(first, text.fieldOf(first), text.lpszTyped);
        PressKeyThroughTheLoop(VK_RETURN);
        const CFieldPos shared = text.fieldOf(second);
        EXPECT_STREQ(text.lpszTyped, FieldText(second, shared)) << "shown at once on the other report";
        ClickAndType(second, second.GetFields().m_reportNo, "R-2");
        PressKeyThroughTheLoop(VK_RETURN);
        EXPECT_STREQ("R-2", pSecond->GetProject().m_ReportInfo.m_sReportNo);
        EXPECT_STREQ(text.lpszTyped, App().*text.pSetting);

        first.GetParentFrame()->PostMessage(WM_CLOSE);
        PumpMessages();
        pFirst->ShowView(kViewKindReport, FALSE, TRUE);
        PumpMessages();
        CReportGrid& reopened = ReportOf(pFirst);
        EXPECT_STREQ(text.lpszTyped, FieldText(reopened, text.fieldOf(reopened)));

        App().SaveSettings();
        EXPECT_STREQ(text.lpszTyped, App().GetProfileString("Settings", text.lpszProfileKey, ""));
        Give(ECommand::kExport);
        EXPECT_TRUE(WorkbookHolds(m_sFolder + "\\typed.xlsx", text.lpszTyped));
        ::DeleteFileA(m_sFolder + "\\typed.xlsx");
        App().m_bExtendedReport = false;
    }
}

// A measurement leaf dragged onto another project's table with its typed
// level still in the edit, and a report dragged onto another project with
// its typed client still in the edit: the copy holds what was typed.
TEST_F(CTypedWorkTest, ADragInTheTreeCopiesWhatWasTypedIntoAnOpenEdit)
{
    constexpr int kBand250Hz = 24;
    const struct {
        const char* lpszName;
        int nViewKind;
        std::function<CFieldPos(CGRCtrl&)> fieldOf;
        const char* lpszTyped;
        std::function<HTREEITEM(CVestolarDoc*)> draggedOf;
        std::function<HTREEITEM(CVestolarDoc*)> targetOf;
        std::function<CString(CProjectDoc&)> copiedIn;
    } aCases[] = {
        {"table cell, its leaf onto the other project's table", 122,
         [](CGRCtrl&) { return CFieldPos{kBand250Hz - 6, 4}; }, "33.3",
         [this](CVestolarDoc* pDoc) { return LastLeaf(pDoc, 122); },
         [](CVestolarDoc* pDoc) { return pDoc->GetTreeItems().GetTableItem(122); },
         [](CProjectDoc& project) {
             return OneDecimal(project.GetMeasurementList(122)->GetTail().m_Spectrum.GetSpecLine(kBand250Hz));
         }},
        {"report field, the report onto the other project", kViewKindReport,
         [](CGRCtrl& grid) { return static_cast<CReportGrid&>(grid).GetFields().m_client.value; }, "Client typed",
         [this](CVestolarDoc* pDoc) { return TreeItemBelow(pDoc->GetTreeItems().GetProjectItem(), kItemTestReport); },
         [](CVestolarDoc* pDoc) { return pDoc->GetTreeItems().GetProjectItem(); },
         [](CProjectDoc& project) { return project.m_ReportInfo.m_sClient; }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszName);
        ASSERT_NE(nullptr, OpenSavedProject(kFields[1]));
        AddMeasurement(m_pDoc, 122, "Send pos 1", {{kBand250Hz, 87.1}});
        CVestolarDoc* pOther = SecondProject();
        const bool bTable = c.nViewKind != kViewKindReport;
        m_pDoc->ShowView(c.nViewKind, bTable, TRUE);
        PumpMessages();
        CGRCtrl* pGrid = kFields[bTable ? 3 : 1].gridOf(CProjectWindows::FindView(m_pDoc, c.nViewKind));
        ASSERT_NE(nullptr, pGrid);
        ClickAndType(*pGrid, c.fieldOf(*pGrid), c.lpszTyped);
        ASSERT_TRUE(pGrid->IsEditing());

        DragInTheTree(c.draggedOf(m_pDoc), c.targetOf(pOther));

        EXPECT_TRUE(m_boxes.m_boxes.empty()) << FirstBoxText();
        EXPECT_FALSE(pGrid->IsEditing());
        EXPECT_STREQ(c.lpszTyped, c.copiedIn(pOther->GetProject()));
    }
}

} // namespace
