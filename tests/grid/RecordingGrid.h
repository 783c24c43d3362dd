/*
 * Runs the grid core without a window by overriding what it would ask of one: client size, popup
 * menu and edit control. Build() sizes the sheet and empties the log, then a test calls the core
 * and compares Log() with the expected order of notifications. The public switches are read inside
 * the notifications, so they can be changed between two steps of a test.
 */
#pragma once
// A window-free grid for the tests: a client size of the test's choosing,
// notifications written to a log in the order they come, and switches that
// make the program-grid notifications refuse or add rows.

#include "grid/CGRCtrlCore.h"

#include <string>
#include <vector>

class CRecordingGrid : public CGRCtrlCore {
public:
    // A sheet of nCols x nRows cells of the default sizes (75 x 20) in a
    // client area that shows the side heading (40), the top heading (20),
    // the scroll bars (17) the cells need, and exactly nVisibleCols x
    // nVisibleRows cells.
    void Build(int nCols, int nRows, int nVisibleCols, int nVisibleRows)
    {
        // The vertical bar takes width and the horizontal one height. 50 x 50 cells with 4 x 10
        // visible need 40 + 300 + 17 = 357 by 20 + 200 + 17 = 237.
        int nVScroll = nRows > nVisibleRows ? 17 : 0;
        int nHScroll = nCols > nVisibleCols ? 17 : 0;
        // GetControlClientSize() hands this out, so it is set before the calls that lay out the
        // sheet.
        m_client = CSize(40 + nVisibleCols * 75 + nVScroll, 20 + nVisibleRows * 20 + nHScroll);
        SetColCount(nCols, 0);
        SetRowCount(nRows, 0);
        AdjustComponentSizes();
        // Drops whatever the set-up itself logged, so a test's log starts with its own actions.
        m_log.clear();
    }

    std::string Log() const
    {
        std::string sLog;
        for (const std::string& sEntry : m_log)
            sLog += (sLog.empty() ? "" : " ") + sEntry;
        return sLog;
    }

    CSize m_client = CSize(0, 0);
    std::vector<std::string> m_log;
    bool m_bRefuseMove = false;
    bool m_bRefuseViewMove = false;
    bool m_bRefuseMenu = false;
    // Stays in force until reset, so each hit at the bottom adds this many rows again.
    int m_nRowsToAddAtBottom = 0;
    int m_nShowMenuResult = 0;
    bool m_bRefuseEditStart = false;
    bool m_bRefuseEditFinish = false;
    bool m_bRefuseEditText = false;
    bool m_bRefuseEditContinue = false;
    // The four menu fields keep only the latest command; menu notifications do not go into the
    // log.
    UINT m_nLastMenuCommand = 0;
    int m_nMenuCommandCol = 0, m_nMenuCommandRow = 0, m_nMenuCommandSection = 0;

protected:
    CSize GetControlClientSize() const override { return m_client; }
    // No menu is shown; the preset result stands in for the user's choice.
    int ShowPopupMenu(const CPoint&) override { return m_nShowMenuResult; }
    void ShowEditControl(CWnd*, int nCol, int nRow, const CRect&, CGRCell& cell, UINT nKey) override
    {
        LPCTSTR lpszText = cell.GetText();
        // A cell without text gives a null pointer, which must not reach std::string, so it is
        // logged as "".
        m_log.push_back("Show(" + std::to_string(nCol) + "," + std::to_string(nRow) + ","
                        + std::to_string(nKey) + ",\"" + (lpszText ? lpszText : "") + "\")");
    }
    void HideEditControl() override { m_log.push_back("Hide"); }
    int OnEditStart(int nCol, int nRow, CWnd**) override
    {
        Record("EditStart", nCol, nRow);
        // The call is logged before the answer is given, so refused attempts show up in the log
        // too.
        return m_bRefuseEditStart ? 0 : 1;
    }
    int OnEditFinish(int nCol, int nRow, CWnd*, LPCTSTR, BOOL bCancelled) override
    {
        Record(bCancelled ? "EditCancel" : "EditFinish", nCol, nRow);
        return m_bRefuseEditFinish ? 0 : 1;
    }
    int OnEditCheckText(int, int, CString&) override { return m_bRefuseEditText ? 0 : 1; }
    int OnEditContinue(int nCol, int nRow, int* pnNewCol, int* pnNewRow) override
    {
        // Logs the proposed next cell, not the one being edited.
        Record("EditContinue", *pnNewCol, *pnNewRow);
        return m_bRefuseEditContinue ? 0 : 1;
    }

    int OnCanMove(int nOldCol, int nOldRow, int nNewCol, int nNewRow) override
    {
        Record("CanMove", nNewCol, nNewRow);
        return m_bRefuseMove ? 0 : 1;
    }
    int OnCanViewMove(int, int, int nNewLeftCol, int nNewTopRow) override
    {
        Record("CanViewMove", nNewLeftCol, nNewTopRow);
        return m_bRefuseViewMove ? 0 : 1;
    }
    void OnHitBottom(int nRows, int nRowsPast, int nRowsAdded) override
    {
        // Logs the row count from before the growth. With nRows 30 and 5 rows to add, the entry
        // says 30 and the sheet then has 35.
        Record("HitBottom", nRows, nRowsPast);
        if (m_nRowsToAddAtBottom > 0)
            SetRowCount(nRows + m_nRowsToAddAtBottom, 0);
    }
    void OnColChange(int nOld, int nNew) override { Record("ColChange", nOld, nNew); }
    void OnRowChange(int nOld, int nNew) override { Record("RowChange", nOld, nNew); }
    // The arguments come paired by axis, old and new column first, unlike OnCanMove; only the new
    // cell is logged.
    void OnCellChange(int nOldCol, int nNewCol, int nOldRow, int nNewRow) override
    {
        Record("CellChange", nNewCol, nNewRow);
    }
    void OnLeftColChange(int nOld, int nNew) override { Record("LeftColChange", nOld, nNew); }
    void OnTopRowChange(int nOld, int nNew) override { Record("TopRowChange", nOld, nNew); }
    void OnColSized(int nCol, int* pnWidth) override { Record("ColSized", nCol, *pnWidth); }
    int OnMenuStart(int nCol, int nRow, int) override { return m_bRefuseMenu ? 0 : 1; }
    void OnMenuCommand(int nCol, int nRow, int nSection, UINT nItem) override
    {
        m_nMenuCommandCol = nCol;
        m_nMenuCommandRow = nRow;
        m_nMenuCommandSection = nSection;
        m_nLastMenuCommand = nItem;
    }

private:
    void Record(const char* lpszName, int nFirst, int nSecond)
    {
        m_log.push_back(std::string(lpszName) + "(" + std::to_string(nFirst) + ","
                        + std::to_string(nSecond) + ")");
    }
};
