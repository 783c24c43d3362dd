#pragma once
// The printer of a print dialog as OLE names a target device: driver,
// device and port names and the device mode, all wide, in one block.

#include "afx.h"

#include <ole2.h>

class CPrintDialog;

// Allocated with CoTaskMemAlloc (the caller frees it with CoTaskMemFree);
// null when the dialog names no printer.
DVTARGETDEVICE* AfxCreateTargetDevice(const CPrintDialog& dlg);
