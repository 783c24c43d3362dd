#pragma once
// Classes in this file: CTKSplitterColRowState, the ideal and least size of
// one row or one column of a splitter window, as a stored window layout
// keeps it.

#include "afxwin.h"
#include "CSplitterWnd.h"

class CTKStateObArray;

class CTKSplitterColRowState : public CObject {
    DECLARE_SERIAL(CTKSplitterColRowState)
public:
    CTKSplitterColRowState() { Reset(); }

    void Reset();
    // FALSE for a null splitter.
    BOOL ComputeProperties(CSplitterWnd* pSplitter, int nIndex, BOOL bRow);
    BOOL ApplyProperties(CSplitterWnd* pSplitter);
    void Serialize(CArchive& ar) override;

    // The splitter of a frame: its first child window that is a splitter.
    static CSplitterWnd* FindSplitter(CWnd* pFrame);
    // One record per row of the frame's splitter, in order, then one per
    // column; a frame without a splitter adds none. FALSE when a record failed.
    static BOOL ComputeSplitterPanes(CWnd* pFrame, CTKStateObArray& arrStates);
    // Every record sets its row or column, then the splitter lays out anew.
    static BOOL ApplySplitterPanes(CWnd* pFrame, const CTKStateObArray& arrStates);

    BOOL m_bRow = TRUE;
    int m_nIndex = 0;
    int m_nIdealSize = 0;  // height of a row, width of a column, in pixels
    int m_nMinSize = 0;
    int m_nVersion = -1;   // schema of the last load
};
