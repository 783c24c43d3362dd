/*
 * Carries the set-up values between the project, the application's defaults and the dialog's ten
 * curve slots. Slot n belongs to the curve at position n of the project's list, both when filling
 * and when storing, so the list must keep its order in between. The scale, types and titles are
 * filled from the project alone; the defaults supply just the line settings of slots without a
 * curve.
 */
#include "MultiplotSetup.h"

#include "model/ProjectDoc.h"

// The slots start with the application's defaults and the titles #1 to
// #10; the project's curves (list 127, at most ten) put in their own.
void CMultiplotSetup::Fill(CProjectDoc& project, const CAppSettings& settings)
{
    const CMultiplotDefaults& defaults = settings.m_Multiplot.Defaults();
    // All ten slots get defaults first; the loop below then overwrites as many as there are
    // curves, so with three curves slots #4 to #10 stay as set here.
    for (int n = 0; n < kMultiplotCurveCount; ++n) {
        m_aCurves[n] = {defaults.m_aLineColor[n], defaults.m_aLineStyle[n], defaults.m_aLineSize[n], CString()};
        m_aCurves[n].m_sTitle.Format("#%d", n + 1);
    }
    const CMeasurementList* pCurves = project.GetMeasurementList(kMultiplotTableId);
    int nSlot = 0;
    for (POSITION pos = pCurves->GetHeadPosition(); pos != nullptr && nSlot < kMultiplotCurveCount; ++nSlot) {
        const NBuildData& rec = pCurves->GetNext(pos);
        m_aCurves[nSlot] = {rec.m_nLineColor, rec.m_nLineStyle, rec.m_nLineSize, rec.m_Spectrum.GetTitle()};
    }
    m_dRange = project.m_dMultiplotRange;
    m_dMax = project.m_dMultiplotMax;
    m_nGraphType = project.m_nMultiplotGraphType;
    m_nLineType = project.m_nMultiplotLineType;
    // The names cross over: the dialog's graph title is the project's m_sSubTitle, and its axis
    // title is the project's m_sGraphTitle. StoreInProject crosses them back in the same way.
    m_sGraphTitle = project.m_ReportInfo.m_sSubTitle;
    m_sAxisTitle = project.m_ReportInfo.m_sGraphTitle;
    // A check box holds 0 or 1.
    m_bAutoScale = project.m_bMultiplotAutoScale ? TRUE : FALSE;
}

void CMultiplotSetup::StoreInProject(CProjectDoc& project) const
{
    project.m_dMultiplotRange = m_dRange;
    project.m_dMultiplotMax = m_dMax;
    project.m_nMultiplotGraphType = m_nGraphType;
    project.m_nMultiplotLineType = m_nLineType;
    project.m_ReportInfo.m_sSubTitle = m_sGraphTitle;
    project.m_ReportInfo.m_sGraphTitle = m_sAxisTitle;
    project.m_bMultiplotAutoScale = m_bAutoScale;
    CMeasurementList* pCurves = project.GetMeasurementList(kMultiplotTableId);
    POSITION pos = pCurves->GetHeadPosition();
    // Stops at the shorter of the two, so slots without a curve are not stored and curves past the
    // tenth keep their settings.
    for (int n = 0; n < kMultiplotCurveCount && pos != nullptr; ++n) {
        NBuildData& rec = pCurves->GetNext(pos);
        rec.m_nLineColor = m_aCurves[n].m_nColor;
        rec.m_nLineStyle = m_aCurves[n].m_nStyle;
        rec.m_nLineSize = m_aCurves[n].m_nSize;
    }
}

// Here the graph and axis titles keep their own names, unlike in the project. The slot titles are
// not stored, since Fill numbers empty slots itself.
void CMultiplotSetup::StoreDefaults(CAppSettings& settings) const
{
    CMultiplotDefaults& defaults = settings.m_Multiplot.Defaults();
    defaults.m_dMultiplotRange = m_dRange;
    defaults.m_dMultiplotMax = m_dMax;
    defaults.m_nMultiplotGraphType = m_nGraphType;
    defaults.m_nMultiplotLineType = m_nLineType;
    defaults.m_sGraphTitle = m_sGraphTitle;
    defaults.m_sAxisTitle = m_sAxisTitle;
    defaults.m_bMultiplotAutoScale = m_bAutoScale;
    for (int n = 0; n < kMultiplotCurveCount; ++n) {
        defaults.m_aLineColor[n] = m_aCurves[n].m_nColor;
        defaults.m_aLineStyle[n] = m_aCurves[n].m_nStyle;
        defaults.m_aLineSize[n] = m_aCurves[n].m_nSize;
    }
}
