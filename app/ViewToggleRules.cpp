/*
 * Decides from a project's kind flags whether a correction toggle is greyed and whether it shows a
 * check. Refusing and clearing are separate tables: a refused toggle can still show the
 * application's flag. ViewToggleMarkFor joins both and keeps no state.
 */
#include "ViewToggleRules.h"

#include "LabReportKinds.h"
#include "model/ReportInfo.h"

namespace {

bool IsLabImpactAirborne(const CReportInfo& i) { return i.m_bLab && i.m_bImpactAirborne; }
bool IsSingleLoudspeaker(const CReportInfo& i) { return (i.m_bAirborne || i.m_bImpact) && i.m_bSingleLoudspeaker; }

// The test ahead of the switch holds for every toggle id, even those the switch doesn't list.
bool ToggleClearsMark(UINT nToggleId, const CReportInfo& i)
{
    if (HasNoCorrections(i) || IsLabLightweight(i))
        return true;
    switch (nToggleId) {
    case kToggleShiftedRefCurve:
        return IsLabImpactReduction(i) || IsLabImprovement(i);
    case kToggleBgnCorrection:
        return IsLabImprovement(i) || IsSingleLoudspeaker(i) || IsLabImpactCorrected(i);
    case kToggleFtmCorrection:
        return i.m_bField || i.m_bImpact || i.m_bImpactAirborne || (i.m_bLab && (i.m_bCeiling || i.m_bFlankingTransmission)) ||
            IsLabImprovement(i) || IsSingleLoudspeaker(i) || IsLabImpactCorrected(i);
    case kToggleZezurCorrection:
        return !IsLabImpactAirborne(i);
    // kToggleTenthDb lands here, so an absorption project that passes the first test shows it
    // checked but disabled when the flag is set.
    default:
        return false;
    }
}

} // namespace

// HasNoCorrections is not asked here; ViewToggleMarkFor adds it, so this alone can return false
// for a toggle shown disabled.
bool IsViewToggleRefused(UINT nToggleId, const CReportInfo& i)
{
    switch (nToggleId) {
    case kToggleShiftedRefCurve:
        return i.m_bAbsorption || IsLabImpactReduction(i) || IsLabImprovement(i) || IsLabLightweight(i);
    case kToggleTenthDb:
        return i.m_bAbsorption || IsLabLightweight(i);
    case kToggleBgnCorrection:
        return IsLabImprovement(i) || IsSingleLoudspeaker(i) || IsLabLightweight(i) || IsLabImpactCorrected(i);
    case kToggleFtmCorrection:
        return i.m_bField || i.m_bImpact || i.m_bImpactAirborne ||
            (i.m_bLab && (i.m_bCeiling || i.m_bImprovement || i.m_bSingleLoudspeaker || i.m_bImpactCorrected ||
                          i.m_bFlankingTransmission));
    case kToggleZezurCorrection:
        return !IsLabImpactAirborne(i);
    default:
        return false;
    }
}

// An ASTM project always rates with the shifted reference curve.
CToggleMark ViewToggleMarkFor(UINT nToggleId, const CReportInfo& i, bool bFlag)
{
    CToggleMark mark = {bFlag && !ToggleClearsMark(nToggleId, i), !IsViewToggleRefused(nToggleId, i) && !HasNoCorrections(i)};
    // Must follow the initialisation: with bFlag false the mark starts unchecked and ends checked,
    // while its enabled state stays as computed.
    if (nToggleId == kToggleShiftedRefCurve && i.m_bASTM)
        mark.m_bChecked = true;
    return mark;
}
