#pragma once
// Classes in this file: CMultiplotDefaults, the multiplot set-up's values a
// new multiplot project starts with and the curves' colour, line style and
// size for slots without a curve; CMultiplotDefaultSettings, which holds
// them and reads them from the profile's "Multiplot" section at their first
// use rather than at start: no start needs them before the main window
// shows.

#include "DeferredProfileRead.h"

#include "afx.h"

constexpr int kMultiplotCurveCount = 10;

class CSettingsStore;

// Each field is named after its profile key.
struct CMultiplotDefaults {
    double m_dMultiplotRange = 60.0;
    double m_dMultiplotMax = 70.0;
    int m_nMultiplotGraphType = 0;
    int m_nMultiplotLineType = 0;
    CString m_sGraphTitle;
    CString m_sAxisTitle;
    int m_aLineColor[kMultiplotCurveCount] = {};
    int m_aLineStyle[kMultiplotCurveCount] = {};
    int m_aLineSize[kMultiplotCurveCount] = {};
    BOOL m_bMultiplotAutoScale = TRUE;
};

class CMultiplotDefaultSettings {
public:
    // Reads from profile at the first use. The profile must outlive these
    // settings or their next ReadLater.
    void ReadLater(const CSettingsStore& profile);

    CMultiplotDefaults& Defaults();
    const CMultiplotDefaults& Defaults() const;

    // Read first if they were not used: the profile holds every key after a
    // save, as it always has.
    void Write(CSettingsStore& profile);

private:
    void ReadIfDue() const;

    mutable CDeferredProfileRead m_DeferredRead;
    mutable CMultiplotDefaults m_Defaults;
};
