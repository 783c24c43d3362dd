#pragma once
// Classes in this file: CTKWindowPlacementArchive, a window placement in a
// stored layout: flags, show command, the minimised, maximised and normal
// positions (the length is not stored; a loaded placement gets it).

#include "afxwin.h"

class CTKWindowPlacementArchive {
public:
    static constexpr UINT kLength = 44;

    static void Store(CArchive& ar, const WINDOWPLACEMENT& placement);
    static void Load(CArchive& ar, WINDOWPLACEMENT& placement);
};
