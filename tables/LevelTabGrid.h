#pragma once
// Classes in this file: CLevelTabGrid, the grid of the level tables (source
// and receiving rooms, background noise, the second and corner tables, the
// test-facility tables): five columns per measurement (level, status mark,
// number of averages, correction, signal-to-noise), the "Sum A" row, the
// source-position list, the checks of typed levels and corrections, and the
// commit of a typed value into its measurement.

#include "TabGrid.h"

class CLevelTabGrid : public CTabGrid {
public:
    CLevelTabGrid() = default;

// Notifications
    void OnSetup() override;
    int OnCellTypeNotify(int nID, int nCol, int nRow, long lMessage, LONG_PTR lParam) override;

// Table operations
    void LayOutMeasurementColumns(CString sTitle) override;
    void CloseMeasurementColumns() override;
    void FillValues(CMeasurementList& list) override;
    void FillMeasurementColumns(int nPosition) override;
    void ShowColumnSet(int nFirstCol, BOOL bHide) override;
    void SetSelectedStatus(int nStatus) override;

    static constexpr long kValueParam = 4;
    static constexpr long kCorrectionParam = 7;

protected:
    bool IsNumberParam(long lParam) const override;
    CPastedNumber::Kind PastedKindOf(long lParam) const override;
    CString NormalizedNumber(long lParam, const CString& sText) const override;
    int NumberDecimals(long lParam) const override;
    void FillAverages(CMeasurementList& list) override;
    void FillGroup(int nPosition, const NBuildData& rec) override;
    void FillBandRows(CMeasurementList& list, int nPosition, const NBuildData& rec, const std::set<int>& aRows) override;
    CTypedKey::CPrediction KeyPrediction(long lParam, const CTypedKey::CEditState& edit, UINT nKey) const override;

private:
    bool IsFacilityTable() const;
    bool IsIntensityTable() const;
    bool HasPositionList() const;
    CString LegendText() const;
    void LayOutPositionCell(int nCol, const NBuildData& rec);
    void LayOutGroupCells(int nCol);
    void SetGroupWidths();
    void FillAverageRows(const CMeasurementList& list, const std::set<int>* pRows);
    void FillBandRow(int nCol, int nRow, const NBuildData& rec);
    CString SumText(const NSpectrum& spectrum) const;
    void FillSumRow(int nCol, const CString& sSum);
    void SetFrequencyRange();
    void JoinLastGroupTitle();
    void JoinGroupTitle(int nCol, int nEndCol, short nBorder);
    int PositionFromText(const CString& sText) const;
};
