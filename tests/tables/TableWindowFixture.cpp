/*
 * Sets up measurement tables for tests and works them through window messages. Records go from
 * FileMeasurement into the project, AddMeasurement recalculates them, and OpenTableWindow then
 * brings up the view that shows them. Typed keys go to whichever window has the focus, so
 * FocusCell has to come before Chars or KeyDown. The input helpers pump messages before they
 * return, so a test reads cells and records after the input's queued work has run. TearDown resets
 * the modifier keys, the beep hook and the decimal separator, which outlive a single test.
 */
#include "TableWindowFixture.h"

#include "AfxShell.h"

#include "tables/NewMeasurement.h"
#include "tables/TableColumns.h"
#include "tests/support/SessionClipboard.h"
#include "tests/support/ThreadWindowsReport.h"

#include <string>

void CTableWindowTest::TearDown()
{
    // A failed ASSERT can leave a test with Shift or Ctrl still held, which would change the next
    // test's clicks.
    HoldKeys(false, false);
    // The hook may capture a local variable of the test by reference, so it must not outlive the
    // test.
    AfxSetMessageBeepHook(nullptr);
    if (m_bSeparatorChanged)
        ::WriteProfileStringA("Intl", "sDecimal", ".");
    CShellWindowsTest::TearDown();
}

CVestolarDoc* CTableWindowTest::FieldAirborneProject()
{
    return NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bISO});
}

// Returns the record stored in the project's list, not the local one that was built, so a test can
// go on to change it, for instance its m_dArea.
NBuildData& CTableWindowTest::AddMeasurement(CVestolarDoc* pDoc, int nTableId, const char* lpszTitle,
                                             const std::vector<std::pair<int, double>>& aBands, BYTE nStatus)
{
    FileMeasurement(pDoc, nTableId, lpszTitle, aBands, nStatus);
    CProjectDoc& project = pDoc->GetProject();
    project.Recalculate(0);
    PumpMessages();
    return project.GetMeasurementList(nTableId)->GetTail();
}

void CTableWindowTest::FileMeasurement(CVestolarDoc* pDoc, int nTableId, const char* lpszTitle,
                                       const std::vector<std::pair<int, double>>& aBands, BYTE nStatus)
{
    CProjectDoc& project = pDoc->GetProject();
    NBuildData rec = CNewMeasurement::Build(nTableId, project.m_ReportInfo, lpszTitle, App());
    rec.m_Spectrum = NSpectrum(8, 43);
    rec.m_Spectrum.SetTitle(lpszTitle);
    rec.m_Spectrum.SetType(CTableColumns::IsReverberationTable(nTableId) ? 1 : 0);
    // Every band from 8 to 43 starts as missing with status 4, and the given bands then overwrite
    // theirs. With {{20, 60.0}}, band 20 holds 60.0 with nStatus and the other 35 stay missing.
    for (int nBand = 8; nBand <= 43; ++nBand)
        rec.m_Spectrum.InsertSpecLine(nBand, kMissingValue, 0, 4);
    for (const auto& band : aBands)
        rec.m_Spectrum.InsertSpecLine(band.first, band.second, 1, nStatus);
    project.AddMeasurement(rec, FALSE);
}

CView* CTableWindowTest::OpenTableWindow(CVestolarDoc* pDoc, int nTableId)
{
    pDoc->ShowView(nTableId, TRUE, TRUE);
    PumpMessages();
    CView* pView = CProjectWindows::FindView(pDoc, nTableId);
    if (pView == nullptr) {
        // ADD_FAILURE records the failure without ending the test, so callers must still check for
        // null.
        ADD_FAILURE() << "table " << nTableId << " did not open; " << WhatTheProjectShows(pDoc);
        PrintThreadWindows(::GetCurrentThreadId());
        return nullptr;
    }
    pView->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
    PumpMessages();
    return pView;
}

CTabView* CTableWindowTest::OpenTable(CVestolarDoc* pDoc, int nTableId)
{
    CView* pView = OpenTableWindow(pDoc, nTableId);
    auto* pTable = dynamic_cast<CTabView*>(pView);
    // A null view has already been reported by OpenTableWindow; only a view of another class adds
    // a failure here.
    if (pView != nullptr && pTable == nullptr)
        ADD_FAILURE() << "table " << nTableId << " opened as a " << pView->GetRuntimeClass()->m_lpszClassName;
    return pTable;
}

// Each window of the project (its kind, shown or hidden, and the class of
// its view), the MDI client's active child and the boxes the test was
// shown.
std::string CTableWindowTest::WhatTheProjectShows(CVestolarDoc* pDoc)
{
    std::string sShows = "the project's windows:";
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;) {
        CView* pView = pDoc->GetNextView(pos);
        const auto* pProjectView = dynamic_cast<const CProjectView*>(pView);
        CFrameWnd* pFrame = pView->GetParentFrame();
        sShows += std::string(" ") + pView->GetRuntimeClass()->m_lpszClassName;
        if (pProjectView != nullptr)
            sShows += " of kind " + std::to_string(pProjectView->GetViewKind());
        sShows += (pFrame != nullptr && pFrame->IsWindowVisible()) ? " (shown)" : " (hidden)";
    }
    CString sActive;
    // With no active child the name stays empty and is printed as "".
    if (CMDIChildWnd* pActive = MainFrame().MDIGetActive())
        pActive->GetWindowText(sActive);
    sShows += "; the active window \"" + std::string(sActive) + "\"; the boxes:";
    for (const CMessageBoxRecorder::Box& box : m_boxes.m_boxes)
        sShows += " \"" + box.sText + "\"";
    return sShows;
}

void CTableWindowTest::AddNumberedMeasurements(CVestolarDoc* pDoc, int nTableId, int nCount)
{
    for (int i = 1; i <= nCount; ++i)
        AddMeasurement(pDoc, nTableId, ("M" + std::to_string(i)).c_str(), {{kBand100Hz, 60.0}});
}

CTabView* CTableWindowTest::OpenSourceRoomOfNumbered(int nCount)
{
    CVestolarDoc* pDoc = FieldAirborneProject();
    AddNumberedMeasurements(pDoc, 122, nCount);
    return OpenTable(pDoc, 122);
}

CTabView* CTableWindowTest::OpenSourceRoomOfTwo(CVestolarDoc* pDoc)
{
    AddMeasurement(pDoc, 122, "A", {{kBand100Hz, 60.0}});
    AddMeasurement(pDoc, 122, "B", {{kBand100Hz, 61.0}});
    return OpenTable(pDoc, 122);
}

// Position 0 is the summary record, so the first measurement is at 1. The position must exist in
// the list.
NBuildData& CTableWindowTest::RecordAt(CVestolarDoc* pDoc, int nTableId, int nPosition)
{
    CMeasurementList* pList = pDoc->GetProject().GetMeasurementList(nTableId);
    return pList->GetAt(pList->FindIndex(nPosition));
}

void CTableWindowTest::UseDecimalSeparator(const char* lpszSeparator)
{
    ::WriteProfileStringA("Intl", "sDecimal", lpszSeparator);
    // Tells TearDown to write "." back; tests that leave the separator alone cause no write there.
    m_bSeparatorChanged = true;
}

void CTableWindowTest::KeyDown(UINT nKey)
{
    // Read once, so that the key-up reaches the same window even when the key-down moves the
    // focus, as Tab can.
    HWND hFocus = ::GetFocus();
    ::SendMessageA(hFocus, WM_KEYDOWN, nKey, 1);
    ::SendMessageA(hFocus, WM_KEYUP, nKey, 0xC0000001);
    PumpMessages();
}

void CTableWindowTest::Chars(const char* lpszText)
{
    // The focus is read again for each character, because the first one can open an edit that
    // takes it. The BYTE cast keeps characters above 0x7F from being sign-extended in the message.
    for (const char* p = lpszText; *p != '\0'; ++p) {
        ::SendMessageA(::GetFocus(), WM_CHAR, static_cast<BYTE>(*p), 1);
        PumpMessages(FALSE);
    }
    PumpMessages();
}

void CTableWindowTest::HoldKeys(bool bShift, bool bCtrl)
{
    // The order of the arguments turns round here: this class takes Shift first, HoldModifierKeys
    // takes Ctrl first.
    HoldModifierKeys(bCtrl, bShift);
}

void CTableWindowTest::TypeInto(CTabGrid& grid, int nCol, int nRow, const char* lpszText)
{
    FocusCell(grid, nCol, nRow);
    Chars(lpszText);
    // Tab ends the edit and commits the text; without it the value would stay in the open edit.
    KeyDown(VK_TAB);
}

void CTableWindowTest::FocusCell(CTabGrid& grid, int nCol, int nRow)
{
    grid.GetCellArea()->SetFocus();
    // Columns selected earlier through their headings would otherwise still be selected when the
    // next key or command comes.
    grid.ClearSelections();
    grid.GotoCell(nCol, nRow);
    PumpMessages();
}

// The point is in client coordinates of the cell area, as GetCellRect gives them.
void CTableWindowTest::ClickCellArea(CTabGrid& grid, CPoint point)
{
    CWnd* pArea = grid.GetCellArea();
    pArea->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    pArea->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    PumpMessages();
}

void CTableWindowTest::ClickColumnHeading(CTabGrid& grid, int nCol)
{
    CRect rect;
    // Row -1 is the top heading; the click lands 3 pixels inside its cell, clear of the edge.
    grid.GetCellRect(nCol, -1, &rect);
    CWnd* pHeading = grid.GetTopHeading();
    const LPARAM lPoint = MAKELPARAM(rect.left + 3, rect.top + 3);
    // A sent message carries only the flags put into it, so the modifiers set by HoldKeys are read
    // from the key state and passed on. The high bit, 0x8000, means that the key is down.
    const WPARAM wKeys = ((::GetKeyState(VK_CONTROL) & 0x8000) ? MK_CONTROL : 0) |
        ((::GetKeyState(VK_SHIFT) & 0x8000) ? MK_SHIFT : 0);
    pHeading->SendMessage(WM_LBUTTONDOWN, wKeys | MK_LBUTTON, lPoint);
    pHeading->SendMessage(WM_LBUTTONUP, wKeys, lPoint);
    PumpMessages();
}

void CTableWindowTest::ShiftClickColumnHeadings(CTabGrid& grid, int nFirstCol, int nLastCol)
{
    ClickColumnHeading(grid, nFirstCol);
    // Shift is held for the second click only, which extends the selection from the first column,
    // and is released before returning.
    HoldKeys(true, false);
    ClickColumnHeading(grid, nLastCol);
    HoldKeys(false, false);
}

CString CTableWindowTest::CellText(CTabGrid& grid, int nCol, int nRow)
{
    CGRCell cell;
    grid.GetCellIndirect(nCol, nRow, &cell);
    // A cell without text reads as an empty string, so tests can compare it directly.
    return cell.GetText() != nullptr ? cell.GetText() : "";
}

void CTableWindowTest::PutTextOnClipboard(const char* lpszText)
{
    // A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(PutTextOnTheSessionClipboard(lpszText));
}

std::string CTableWindowTest::ClipboardText()
{
    return TextOnTheSessionClipboard();
}

void CTableWindowTest::PressWith(UINT nModifier, UINT nKey)
{
    // The key goes down and up while the modifier is held, and the modifier is released last; true
    // marks a release.
    TypeOnTheKeyboard({{nModifier, false}, {nKey, false}, {nKey, true}, {nModifier, true}});
}
