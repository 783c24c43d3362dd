/*
 * Works out from a project's kind flags and the window kind whether a correction toggle is checked
 * and whether it is enabled. ViewToggleMarkFor joins two separate rule sets: ToggleClearsMark for
 * the check mark and IsViewToggleRefused for the enabled state. The sets are not mirror images, so
 * a change to one does not carry over to the other. Nothing is stored here: the application's flag
 * comes in as a parameter and stays as it is.
 */
#include "ViewToggleRules.h"

#include "LabReportKinds.h"
#include "model/ReportInfo.h"
#include "model/ViewKinds.h"

namespace {

bool IsLabImpactAirborne(const CReportInfo& i) { return i.m_bLab && i.m_bImpactAirborne; }
bool IsSingleLoudspeaker(const CReportInfo& i) { return (i.m_bAirborne || i.m_bImpact) && i.m_bSingleLoudspeaker; }

// Kinds whose four correction toggles the window shows unchecked; the
// table and the report window also disable them. A result window does so
// for absorption only: reverberation and loss-factor results keep them.
bool IsWithoutCorrections(const CReportInfo& i, EToggleWindow window)
{
    return window == EToggleWindow::Result ? i.m_bAbsorption : HasNoCorrections(i);
}

bool DisablesKindsWithoutCorrections(EToggleWindow window)
{
    return window != EToggleWindow::Result;
}

bool IsFlankingNotUsed(const CReportInfo& i)
{
    return i.m_bField || i.m_bImpact || i.m_bImpactAirborne || (i.m_bLab && (i.m_bCeiling || i.m_bFlankingTransmission)) ||
        IsLabImprovement(i) || IsSingleLoudspeaker(i) || IsLabImpactCorrected(i) || IsLabLightweight(i);
}

// A table uses neither the 1/10 dB rating nor the background correction on
// a lightweight reference floor, nor the background correction with a
// single loudspeaker; result and report pages print tenths there and
// correct the background of a single-loudspeaker measurement.
bool ToggleClearsMark(UINT nToggleId, const CReportInfo& i, EToggleWindow window)
{
    // Decided before the kinds without corrections, so this mark depends on the lab and
    // impact-airborne flags alone.
    if (nToggleId == kToggleZezurCorrection)
        return !IsLabImpactAirborne(i);
    if (IsWithoutCorrections(i, window))
        return true;
    const bool bTable = window == EToggleWindow::Table;
    switch (nToggleId) {
    case kToggleTenthDb:
        return bTable && IsLabLightweight(i);
    case kToggleShiftedRefCurve:
        return IsLabImpactReduction(i) || IsLabImprovement(i) || IsLabLightweight(i);
    case kToggleBgnCorrection:
        return IsLabImprovement(i) || IsLabImpactCorrected(i) || IsLabLightweight(i) || (bTable && IsSingleLoudspeaker(i));
    case kToggleFtmCorrection:
        return IsFlankingNotUsed(i);
    default:
        return false;
    }
}

bool IsTableToggleRefused(UINT nToggleId, const CReportInfo& i)
{
    // Stricter than the page rules: an airborne single-loudspeaker project has its background
    // toggle refused here, while IsPageToggleRefused does not refuse it for that reason.
    switch (nToggleId) {
    case kToggleTenthDb:
        return i.m_bAbsorption || IsLabLightweight(i);
    case kToggleBgnCorrection:
        return IsLabImprovement(i) || IsSingleLoudspeaker(i) || IsLabLightweight(i) || IsLabImpactCorrected(i);
    default:
        return false;
    }
}

bool IsPageToggleRefused(UINT nToggleId, const CReportInfo& i)
{
    // Absorption must be listed here because ViewToggleMarkFor never disables a whole kind in a
    // result window; without it these toggles would stay enabled there with their marks cleared.
    switch (nToggleId) {
    case kToggleTenthDb:
        return i.m_bAbsorption;
    case kToggleBgnCorrection:
        return i.m_bAbsorption || IsLabImprovement(i) || IsLabImpactCorrected(i) || IsLabLightweight(i);
    default:
        return false;
    }
}

} // namespace

EToggleWindow ToggleWindowOf(int nViewKind)
{
    switch (nViewKind) {
    case kViewKindReport:
        return EToggleWindow::Report;
    case kViewKindResultTable:
    case kViewKindBgnCorrectionTable:
    case kViewKindFtmCorrectionTable:
        return EToggleWindow::Result;
    // A view kind not listed above, including one added later, gets the table rules.
    default:
        return EToggleWindow::Table;
    }
}

bool IsViewToggleRefused(UINT nToggleId, const CReportInfo& i, EToggleWindow window)
{
    switch (nToggleId) {
    case kToggleShiftedRefCurve:
        return i.m_bAbsorption || IsLabImpactReduction(i) || IsLabImprovement(i) || IsLabLightweight(i);
    case kToggleFtmCorrection:
        return i.m_bField || i.m_bImpact || i.m_bImpactAirborne || i.m_bImpactCorrected ||
            (i.m_bLab && (i.m_bCeiling || i.m_bImprovement || i.m_bSingleLoudspeaker || i.m_bFlankingTransmission));
    case kToggleZezurCorrection:
        return !IsLabImpactAirborne(i);
    default:
        // Only the tenth-dB and background toggles have refusals that differ by window; an id
        // unknown to both functions is not refused.
        return window == EToggleWindow::Table ? IsTableToggleRefused(nToggleId, i) : IsPageToggleRefused(nToggleId, i);
    }
}

// An ASTM project always rates with the shifted reference curve.
CToggleMark ViewToggleMarkFor(UINT nToggleId, const CReportInfo& i, bool bFlag, EToggleWindow window)
{
    const bool bDisabledKind = DisablesKindsWithoutCorrections(window) && IsWithoutCorrections(i, window);
    CToggleMark mark = {bFlag && !ToggleClearsMark(nToggleId, i, window),
                        !IsViewToggleRefused(nToggleId, i, window) && !bDisabledKind};
    // Comes last so that it overrides both a flag that is off and the clearing rules. The enabled
    // state is left alone: a lab lightweight ASTM project shows this toggle checked but disabled.
    if (nToggleId == kToggleShiftedRefCurve && i.m_bASTM)
        mark.m_bChecked = true;
    return mark;
}

bool ContextToggleChecked(UINT nToggleId, const CReportInfo& i, bool bFlag, EToggleWindow window)
{
    // Tests the bare flag, whereas IsSingleLoudspeaker also requires airborne or impact, so the
    // mark goes for other kinds too.
    if (nToggleId == kToggleFtmCorrection && i.m_bSingleLoudspeaker)
        return false;
    return ViewToggleMarkFor(nToggleId, i, bFlag, window).m_bChecked;
}
