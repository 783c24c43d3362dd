#pragma once
// Functions in this file: the kinds of project that the correction toggles'
// rules tell apart, shared by the main frame's rules and a project window's.

#include "model/ReportInfo.h"

inline bool IsLabImpactReduction(const CReportInfo& i) { return i.m_bLab && i.m_bImpact && i.m_bReduction; }
inline bool IsLabImprovement(const CReportInfo& i) { return i.m_bLab && i.m_bAirborne && i.m_bImprovement; }
inline bool IsLabLightweight(const CReportInfo& i) { return i.m_bLab && i.m_bImpact && i.m_bReductionLightweight; }
inline bool IsLabImpactCorrected(const CReportInfo& i) { return i.m_bLab && i.m_bImpactCorrected; }

// Kinds evaluated without any of the four corrections.
inline bool HasNoCorrections(const CReportInfo& i)
{
    return i.m_bAbsorption || i.m_bReverberation || i.m_bTotalLossFactor || i.m_bMultiplot;
}
