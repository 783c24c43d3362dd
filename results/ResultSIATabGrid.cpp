/*
 * Lets the base class fill the page and then writes the SIA texts over the fields that differ. The
 * base calls must stay first, or their texts would replace the ones set here. The wording comes
 * from CSiaLines; the cells come from the same m_layout the base uses.
 */
#include "ResultSIATabGrid.h"

#include "SiaLines.h"

#include "views/ProjectView.h"
#include "settings/AppSettings.h"
#include "res/resource.h"

void CResultSIATabGrid::FillSingleNumberResults(int nResult)
{
    CResultTabGrid::FillSingleNumberResults(nResult);
    const CCalc calc = ResultOf(nResult);
    const bool bTenth = CProjectView::GetSettings().m_bExactRating;
    SetTextField(m_layout.m_singleNumber, CSiaLines::SingleNumberLine(m_info, calc, bTenth, m_cDecimal));
    const std::array<CString, 2> aTotals = CSiaLines::TotalLines(m_info, calc, bTenth, m_cDecimal);
    for (int i = 0; i < 2; ++i) {
        // An empty total leaves the adaptation field as the base call left it, instead of blanking
        // it.
        if (!aTotals[i].IsEmpty())
            SetTextField(m_layout.m_adaptation[1 + i], aTotals[i]);
    }
}

void CResultSIATabGrid::FillHeaderTexts()
{
    CResultTabGrid::FillHeaderTexts();
    CString sText;
    sText.LoadString(IDS_RESULT_SOURCE_VOLUME);
    SetTextField(m_layout.m_sourceVolume.label, sText);
    SetTextField(m_layout.m_sourceVolume.unit, "m\xB3");
    SetCellText(m_layout.m_nValueCol, m_layout.m_nHeadingRow, CSiaLines::ValueHeading(m_info));
    SetTextField(m_layout.m_resultLine, CSiaLines::RatingStandard(m_info));
    sText.LoadString(IDS_RESULT_EVALUATION_FIELD);
    SetWrappedTextField(m_layout.m_note, sText);
}
