/*
 * Holds the defaults for new multiplot projects and moves them to and from the profile.
 * ExchangeMultiplotDefaults lists the keys for both directions; ReadIfDue calls it with a reading
 * exchange at the first access after ReadLater, and Write with a writing one. Until that first
 * access m_Defaults holds its former values.
 */
#include "MultiplotDefaultSettings.h"

#include "SettingsExchange.h"

namespace {

const char kMultiplotSection[] = "Multiplot";

CString CurveKey(LPCTSTR lpszFormat, int nCurve)
{
    CString sKey;
    sKey.Format(lpszFormat, nCurve);
    return sKey;
}

// The keys of "Multiplot"; a missing value takes the default a first start
// has.
void ExchangeMultiplotDefaults(CSettingsExchange& exchange, CMultiplotDefaults& defaults)
{
    exchange.Decimal(kMultiplotSection, "m_dMultiplotRange", defaults.m_dMultiplotRange, 60);
    exchange.Decimal(kMultiplotSection, "m_dMultiplotMax", defaults.m_dMultiplotMax, 70);
    exchange.Int(kMultiplotSection, "m_nMultiplotGraphType", defaults.m_nMultiplotGraphType, 0);
    exchange.Int(kMultiplotSection, "m_nMultiplotLineType", defaults.m_nMultiplotLineType, 0);
    exchange.String(kMultiplotSection, "m_sGraphTitle", defaults.m_sGraphTitle, "");
    exchange.String(kMultiplotSection, "m_sAxisTitle", defaults.m_sAxisTitle, "");
    for (int i = 0; i < kMultiplotCurveCount; ++i) {
        // Each curve has three keys of its own, such as "m_aLineColor #3" for the fourth curve.
        exchange.Int(kMultiplotSection, CurveKey("m_aLineColor #%1d", i), defaults.m_aLineColor[i], 0);
        exchange.Int(kMultiplotSection, CurveKey("m_aLineStyle #%1d", i), defaults.m_aLineStyle[i], 0);
        exchange.Int(kMultiplotSection, CurveKey("m_aLineSize #%1d", i), defaults.m_aLineSize[i], 0);
    }
    // Held as 0 or 1: any other value counts as off.
    int nAutoScale = defaults.m_bMultiplotAutoScale == 1 ? 1 : 0;
    exchange.Int(kMultiplotSection, "m_bMultiplotAutoScale", nAutoScale, 1);
    // The copy goes back on a write as well, so a 2 in memory is stored as 0 and becomes 0 here.
    defaults.m_bMultiplotAutoScale = nAutoScale;
}

} // namespace

void CMultiplotDefaultSettings::ReadLater(const CSettingsStore& profile)
{
    m_DeferredRead.ReadLater(profile);
}

CMultiplotDefaults& CMultiplotDefaultSettings::Defaults()
{
    ReadIfDue();
    return m_Defaults;
}

const CMultiplotDefaults& CMultiplotDefaultSettings::Defaults() const
{
    ReadIfDue();
    return m_Defaults;
}

void CMultiplotDefaultSettings::Write(CSettingsStore& profile)
{
    // Without this read, a session that never asked for the defaults would store the constructor's
    // values over the user's.
    ReadIfDue();
    CSettingsExchange exchange = CSettingsExchange::Writing(profile);
    ExchangeMultiplotDefaults(exchange, m_Defaults);
}

void CMultiplotDefaultSettings::ReadIfDue() const
{
    m_DeferredRead.ReadIfDue([this](const CSettingsStore& profile) {
        CSettingsExchange exchange = CSettingsExchange::Reading(profile);
        ExchangeMultiplotDefaults(exchange, m_Defaults);
    });
}
