#pragma once
// A4PrinterMetrics: the metrics of an A4 portrait page at a given
// resolution, all of it printable, for the print engine's tests. Pre-scaled,
// the caller has scaled the DC and the engine prints in device pixels.

#include "grid/GridPrintEngine.h"

inline GridPrinterMetrics A4PrinterMetrics(int nDpi, bool bPreScaled = false)
{
    GridPrinterMetrics metrics;
    metrics.nPhysicalWidth = metrics.nHorzRes = 210 * nDpi * 10 / 254;
    metrics.nPhysicalHeight = metrics.nVertRes = 297 * nDpi * 10 / 254;
    metrics.nHorzSizeMM = 210;
    metrics.nVertSizeMM = 297;
    metrics.bPreScaled = bPreScaled ? TRUE : FALSE;
    return metrics;
}
