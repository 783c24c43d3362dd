#pragma once
// A rated project for the workspace tests: the settings of the program
// change its results, which a save must tell from a change the user made.

#include "model/ProjectDoc.h"

// Three measurements of every band from 50 Hz to 5 kHz of the given mode
// and role, i dB higher for the i-th, into the project's tables.
inline void FileMeasurements(CProjectDoc& project, int nMode, int nRole, double dLevel)
{
    for (int i = 0; i < 3; ++i) {
        NBuildData rec;
        rec.m_MeasSetup.SetMeasurementMode(nMode);
        rec.m_MeasSetup.SetActivateChannel(1);
        rec.m_MeasSetup.SetDescription(nRole, 1);
        rec.m_Spectrum = NSpectrum(8, 43);
        rec.m_Spectrum.SetType(nMode == 3 ? 1 : 0);
        for (int nBand = 8; nBand <= 43; ++nBand)
            rec.m_Spectrum.InsertSpecLine(nBand, dLevel + i - (nMode == 3 ? 0.0 : 0.5 * nBand), 1, 1);
        project.AddMeasurement(rec, FALSE);
    }
}

// A field airborne project by the ISO rules with a rating: the background
// noise 8 dB below the receiving room, so that its correction changes the
// result.
inline void MakeRated(CProjectDoc& project)
{
    CReportInfo info;
    info.m_bField = info.m_bAirborne = info.m_bISO = info.m_bElements = info.m_bReduction = true;
    info.m_dVolume = 50.0;
    info.m_dArea = 10.0;
    project.m_ReportInfo = info;
    FileMeasurements(project, 0, 0, 90.0);
    FileMeasurements(project, 0, 1, 50.0);
    FileMeasurements(project, 3, 3, 0.5);
    FileMeasurements(project, 5, 2, 42.0);
    project.Recalculate(0);
}

