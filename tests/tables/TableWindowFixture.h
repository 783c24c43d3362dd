#pragma once
// Classes in this file: CTableWindowTest, the fixture of the table window's
// tests: a project with measurements, its table window opened, and typing
// and clicking through real key and mouse messages.

#include "app/ShellWindowsFixture.h"

#include "tables/TabGrid.h"
#include "tables/TabView.h"

#include <string>
#include <utility>
#include <vector>

// The 100 Hz band and its row in every table.
constexpr int kBand100Hz = 20;
constexpr int kRow100Hz = kBand100Hz - 6;

class CTableWindowTest : public CShellWindowsTest {
protected:
    void TearDown() override;

    CVestolarDoc* FieldAirborneProject();
    // A measurement of the table titled lpszTitle with these band values,
    // filed into the project.
    NBuildData& AddMeasurement(CVestolarDoc* pDoc, int nTableId, const char* lpszTitle,
                               const std::vector<std::pair<int, double>>& aBands, BYTE nStatus = 1);
    // The same without the recalculation, which the caller runs once the
    // project holds all its measurements.
    void FileMeasurement(CVestolarDoc* pDoc, int nTableId, const char* lpszTitle,
                         const std::vector<std::pair<int, double>>& aBands, BYTE nStatus = 1);
    // The window of a table, maximised; null when it did not open, which
    // fails the test with what the project and the thread show instead.
    CView* OpenTableWindow(CVestolarDoc* pDoc, int nTableId);
    CTabView* OpenTable(CVestolarDoc* pDoc, int nTableId);
    std::string WhatTheProjectShows(CVestolarDoc* pDoc);
    // The measurements "M1" to "M<nCount>" (60 dB at 100 Hz) filed into the
    // table.
    void AddNumberedMeasurements(CVestolarDoc* pDoc, int nTableId, int nCount);
    // A field airborne project's source-room table of the measurements "M1"
    // to "M<nCount>", maximised; null when it did not open.
    CTabView* OpenSourceRoomOfNumbered(int nCount);
    // The source-room table with the measurements "A" (60 dB at 100 Hz) and
    // "B" (61 dB).
    CTabView* OpenSourceRoomOfTwo(CVestolarDoc* pDoc);
    static NBuildData& RecordAt(CVestolarDoc* pDoc, int nTableId, int nPosition);

    // The system's decimal separator as the grids read it; restored after.
    void UseDecimalSeparator(const char* lpszSeparator);

    // Keys to the window with the focus, as the keyboard sends them.
    static void KeyDown(UINT nKey);
    static void Chars(const char* lpszText);
    // Holds Shift or Ctrl while the next keys and clicks are read.
    static void HoldKeys(bool bShift, bool bCtrl);
    // The grid's cell area takes the focus with the cell current.
    static void FocusCell(CTabGrid& grid, int nCol, int nRow);
    // Types the text into the cell and moves on with Tab.
    static void TypeInto(CTabGrid& grid, int nCol, int nRow, const char* lpszText);
    // A click of the left button at a point of the cell area.
    static void ClickCellArea(CTabGrid& grid, CPoint point);
    // A click on the top heading of a column.
    static void ClickColumnHeading(CTabGrid& grid, int nCol);
    // A click on the first column's heading, then a Shift+click on the
    // last's: the columns' measurements from the one to the other selected.
    static void ShiftClickColumnHeadings(CTabGrid& grid, int nFirstCol, int nLastCol);

    static CString CellText(CTabGrid& grid, int nCol, int nRow);

    // The session's clipboard as a text, put there or read back.
    static void PutTextOnClipboard(const char* lpszText);
    static std::string ClipboardText();
    // A key pressed with Ctrl, Shift or Alt held, typed on the keyboard.
    static void PressWith(UINT nModifier, UINT nKey);

private:
    bool m_bSeparatorChanged = false;
};
