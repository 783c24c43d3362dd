#pragma once
// Classes in this file: CTabGrid, the grid of one measurement table: the
// fixed layout (frequency, average, SD and N columns, band rows, "Sum A",
// legend), the bookkeeping of measurements and selections, the keys, clicks,
// deferred redraw, select all, adding and deleting measurements, and the end
// of an open edit before a command reads the project. The level and
// reverberation grids fill in the columns of a measurement.

#include "grid/CGRCtrl.h"
#include "grid/CGRNoteType.h"
#include "views/FieldEditing.h"
#include "views/TableGridCommands.h"

#include "editing/PastedNumber.h"
#include "editing/PastedText.h"
#include "editing/TypedKey.h"

#include "model/ProjectDoc.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class CAppSettings;
class CTabView;
class CTableColumns;
class CTableKeyMove;

class CTabGrid : public CGRCtrl, public CTableGridCommands, public CFieldEditing {
public:
    // The text and selection of an in-cell edit.
    static CTypedKey::CEditState EditStateOf(CWnd* pEdit);
    // The key check's answer given to the edit: a refused key beeps and is
    // dropped, an accepted one goes on as predicted.
    static int TakeKey(const CTypedKey::CPrediction& prediction, UINT* pnKey);
    CTabGrid();
    ~CTabGrid() override;

// Own operations
    virtual int SetFreqRange(int nLowBand, int nHighBand);
    virtual CString GetStatusMark(NSpectrum spectrum, int nBand);
    virtual int AddMeasurement(CString sTitle, BOOL bAddToDocument, int nFlags);
    int DeleteMeasurement() override;
    // The columns of the next measurement, and the table closed after them.
    void AddMeasurementColumns(CString sTitle);
    // The columns of the next measurement alone. What spans every group
    // (column widths, legend rows, closing column) is left to
    // CloseMeasurementColumns, so that a rebuild sets it once, after the
    // last group, and not once per group.
    virtual void LayOutMeasurementColumns(CString sTitle) = 0;
    virtual void CloseMeasurementColumns() {}
    virtual void FillValues(CMeasurementList& list) = 0;
    virtual void FillMeasurementColumns(int nPosition) = 0;
    // The band row nRow of the measurement at nPosition took a new value:
    // the next update refills that row, the sums and the averages' row.
    void AddChangedBandRow(int nPosition, int nRow);
    // What changed since the last update, shown: whole measurements (added,
    // included or excluded, renamed, a new area), then the changed band
    // rows of the others. False when nothing was listed: the update then
    // rebuilds the table.
    bool RefillChanged();
    // Nothing listed any more: the next update rebuilds the table.
    void ForgetChanged();
    virtual void ShowColumnSet(int nFirstCol, BOOL bHide) = 0;
    virtual void SetSelectedStatus(int nStatus) = 0;
    afx_msg virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg virtual void OnTimer(UINT_PTR nIDEvent);
    // The table clipboard (TabGridClipboard.cpp): the selected cells as
    // text, and the measurements selected through their headings into the
    // application's copy buffer; pasting a table copy, an analyser export,
    // a column of values or a title.
    int PasteText() override;
    int CopySelection() override;
    // Whole measurements are selected through their headings.
    bool HasSelectedMeasurements() const override { return m_bMeasSelected && m_arrSelMeas.GetSize() > 0; }
    virtual int InsertMeasurements();
    virtual int PasteInstrumentText(const CPastedText& text);
    virtual void SelectAll();
    virtual void OnCellEdited(int nCol, long nRow, int nFlag);

    void ShowMeasurementGraph();

    // The separator the user types numbers with (system profile, [Intl]
    // "sDecimal"); the point without a value there.
    static char ReadDecimalSeparator();
    // A text of the string table (of the language in use).
    static CString LoadedText(UINT nID);

// Notifications shared by every table grid
    void OnSetup() override;
    void OnLClicked(int nCol, int nRow, int nUpDown, CRect* pRect, CPoint* pPoint, int nProcessed) override;
    void OnDClicked(int nCol, int nRow, CRect* pRect, CPoint* pPoint, int nProcessed) override;
    void OnTH_LClicked(int nCol, int nRow, int nUpDown, CRect* pRect, CPoint* pPoint, int nProcessed) override;
    void OnSH_LClicked(int nCol, int nRow, int nUpDown, CRect* pRect, CPoint* pPoint, int nProcessed) override;
    void OnCB_LClicked(int nUpDown, CRect* pRect, CPoint* pPoint, int nProcessed) override;
    int OnMenuStart(int nCol, int nRow, int nSection) override;
    void OnKeyDown(UINT* pnKey, int nProcessed) override;
    void OnCharDown(UINT* pnKey, int nProcessed) override;
    void OnCellChange(int nOldCol, int nNewCol, int nOldRow, int nNewRow) override;
    int OnEditVerify(int nCol, int nRow, CWnd* pEdit, UINT* pnKey) override;
    int OnEditFinish(int nCol, int nRow, CWnd* pEdit, LPCTSTR lpszText, BOOL bCancelled) override;
    int OnEditCheckText(int nCol, int nRow, CString& sText) override;
    int OnEditContinue(int nCol, int nRow, int* pnNewCol, int* pnNewRow) override;
    bool OnEditStep(int nCol, int nRow, UINT nKey, int nColStep, int nRowStep, int* pnNewCol, int* pnNewRow) override;
    void OnKillFocus(int nSection, CWnd* pNewFocus) override;
    using CGRCtrl::OnKillFocus;

    bool EndFieldEdit() override;

// Attributes
    CGRNoteType m_noteType;
    int m_nLastRow = 0;
    int m_nMeasCount = 0;
    char m_cDecimal = '.';
    BYTE m_bEditChanged = 0;
    // The number an edit's pasted text stood for, with the text its cell
    // shows for it; nCol -1 while there is none.
    struct CPastedEditValue {
        int nCol = -1;
        int nRow = -1;
        CString sShown;
        double dValue = 0.0;
    };
    CPastedEditValue m_pastedEditValue;
    CUIntArray m_arrAddedMeas;
    CUIntArray m_arrSelMeas;
    BYTE m_bMeasSelected = 0;
    int m_nClickCol = 0;
    int m_nLastCol = 0;

    static constexpr UINT_PTR kRedrawTimer = 1234;
    static constexpr UINT kRedrawDelay = 50;

protected:
    CTabView* GetTabView() const;
    CProjectDoc* GetProject() const;
    const CAppSettings& GetSettings() const;
    int GetTableId() const;
    bool IsReverberation() const;
    int PositionOfCol(int nCol) const;
    int NoteTypeIndex() const { return m_nNoteType; }
    // What every table grid starts its set-up with: read-only cells aligned
    // right, the note cell type, the table font and modes, nRows rows of
    // which nLastRow is the closing one, nCols columns, and the print
    // options of the measurement tables' page set-up.
    void SetUpTableGrid(int nLastRow, int nRows, int nCols);
    void RestartRedrawTimer();
    // The rows of the legend block and the closing row, joined over every
    // column but the closing one.
    void JoinLegendRows();
    // The title row as high as the measurements' titles need, wrapped in
    // their columns as they stand: after every change of a title, of its
    // columns' widths or of its join.
    void FitTitleRow();
    // The columns of the measurements' titles, the first to the last.
    virtual std::vector<int> TitleCols() const;
    // Commits the current cell as when it is left.
    void CommitCurrentCell();
    // A band cell as a message names it: its band and its measurement.
    CString BandFieldName(int nCol, int nRow);
    virtual void CommitCell(int nCol, int nRow);
    // The value a band cell stores when it is committed, its text brought
    // to its form.
    double CommittedNumber(int nCol, int nRow, long lParam, CString& sText);
    // Whether nCol lies in the block of the measurements selected through
    // their headings (the array is not empty).
    virtual bool IsInSelectedColumns(int nCol) const;
    NBuildData* RecordAt(int nPosition) const;
    std::vector<int> GraphPositions(INT_PTR nListCount) const;
    static bool IsMissing(double dValue) { return dValue <= -499.5; }
    // The average columns and the columns of one measurement, from the list.
    virtual void FillAverages(CMeasurementList& list) = 0;
    virtual void FillGroup(int nPosition, const NBuildData& rec) = 0;
    // The rows of the averages and of the measurement at nPosition that a
    // changed value of the band rows aRows changes; by default the whole
    // averages and measurement.
    virtual void FillBandRows(CMeasurementList& list, int nPosition, const NBuildData& rec, const std::set<int>& aRows);
    // Averages, then every measurement of the list.
    void FillAllGroups(CMeasurementList& list);
    // Averages and the one measurement at nPosition, shaded; the cells
    // whose text, label or shading the refill changes are drawn again.
    void RefreshMeasurement(int nPosition, int nLastShadedRow);
    // What a fill gives a cell, stored only where the cell holds something
    // else; during a refresh a cell that then looks otherwise is listed to
    // be drawn again.
    void FillText(int nCol, int nRow, LPCTSTR lpszText);
    void FillLabel(int nCol, int nRow, LPCTSTR lpszLabel);
    void FillBackColor(int nCol, int nRow, COLORREF cr);
    // Grey for an excluded measurement, white otherwise, rows 0 to nLastRow.
    void ShadeGroup(int nPosition, int nLastRow);
    // Include or exclude the measurements selected through their headings.
    void SetStatusOfSelected(int nStatus);
    // A key typed into a cell of parameter lParam: accepted when a number
    // cell's text stays the start of a valid number.
    virtual CTypedKey::CPrediction KeyPrediction(long lParam, const CTypedKey::CEditState& edit, UINT nKey) const = 0;
    // Whether a cell of parameter lParam holds a band value (or correction).
    virtual bool IsNumberParam(long lParam) const = 0;
    // The kind of band value a cell of parameter lParam takes from a paste.
    virtual CPastedNumber::Kind PastedKindOf(long lParam) const = 0;
    // The form a typed number of such a cell is brought to when it is left.
    virtual CString NormalizedNumber(long lParam, const CString& sText) const = 0;
    // The decimals a number of such a cell shows.
    virtual int NumberDecimals(long lParam) const = 0;
    // A column of nLineCount pasted values is refused when one of its
    // lines holds an unclear number (two decimal marks): the message names
    // the first such line, and nothing is written.
    static bool RefusesUnclearNumbers(const CPastedText& text, int nLineCount);
    // A number text of the measurement data (with a point) as the table
    // shows and edits it, with the table's separator.
    CString Shown(CString sNumber) const;

    DECLARE_MESSAGE_MAP()

private:
    // The stored cell read into m_filledCell, and written back from it;
    // bLooksOtherwise lists it to be drawn during a refresh.
    CGRCell& ReadFilledCell(int nCol, int nRow);
    // The band rows aRows of the measurement at nPosition refilled, the
    // cells that then look otherwise drawn again.
    void RefreshBandRows(int nPosition, const std::set<int>& aRows);
    // fill run on the table's list and the record at nPosition, with the
    // system colours read once and the cells it changes listed to be drawn.
    void RefreshWith(int nPosition, const std::function<void(CMeasurementList&, const NBuildData&)>& fill);
    bool IsRefilledWhole(int nPosition) const;
    void StoreFilledCell(int nCol, int nRow, bool bLooksOtherwise);
    void LayOutFrequencyColumn();
    void LayOutHeadings();
    void LayOutBorders();
    void MoveByKey(UINT nKey);
    CTableKeyMove KeyMove() const;
    void ClearSelectedCells();
    int CellAfterDelete(const CTableColumns& columns, int nPosition) const;
    int RemoveSelectedMeasurements(CProjectDoc& project, const CTableColumns& columns);
    void RemoveGroupColumns(int nGroups, const CTableColumns& columns);
    bool IsShownCol(int nCol) const;
    bool IsShownRow(int nRow) const;
    // Whether a band cell of parameter lParam takes the text an edit ends
    // with as typed, or else as pasted; sText becomes what it shows, and a
    // pasted text gives the value it stores.
    bool TakesAsTyped(long lParam, CString& sText) const;
    bool TakesAsPasted(long lParam, CString& sText, double& dValue) const;
    int PastePlainText(const CPastedText& text);
    int PasteValueColumn(const CPastedText& text, int nCol, int nRow);
    // After a paste of whole measurements: the table refilled, the column
    // before the closing one current.
    void ShowInsertedMeasurements();
    static int Refuse(UINT nIDPrompt);
    // "Line n of the pasted text holds no clear number", nLine counted from 0.
    static void ShowUnclearNumber(int nLine, const CString& sNumber);

    int m_nNoteType = -1;
    CGRCell m_filledCell;
    // Set while a refresh refills.
    bool m_bListingChangedCells = false;
    // The band rows changed since the last update, by position.
    std::map<int, std::set<int>> m_changedBandRows;
};
