#pragma once
// Classes in this file: CReverbTabGrid, the grid of the reverberation-time
// tables (124 and 126): three columns per measurement (time "T", status
// mark "S", number of averages "N"), times with two decimals, or three in
// total-loss-factor projects, typed below 60 s.

#include "TabGrid.h"

class CReverbTabGrid : public CTabGrid {
public:
    CReverbTabGrid() = default;

// Notifications
    void OnSetup() override;

// Table operations
    void LayOutMeasurementColumns(CString sTitle) override;
    void CloseMeasurementColumns() override;
    void FillValues(CMeasurementList& list) override;
    void FillMeasurementColumns(int nPosition) override;
    void ShowColumnSet(int nFirstCol, BOOL bHide) override;
    void SetSelectedStatus(int nStatus) override;

    static constexpr long kTimeParam = 4;

protected:
    bool IsNumberParam(long lParam) const override;
    CPastedNumber::Kind PastedKindOf(long lParam) const override;
    CString NormalizedNumber(long lParam, const CString& sText) const override;
    int NumberDecimals(long lParam) const override;
    void FillAverages(CMeasurementList& list) override;
    void FillGroup(int nPosition, const NBuildData& rec) override;
    CTypedKey::CPrediction KeyPrediction(long lParam, const CTypedKey::CEditState& edit, UINT nKey) const override;

private:
    int Decimals() const;
    void SetGroupWidths();
};
