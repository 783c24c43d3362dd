#pragma once
// Classes in this file: CGraphAxisTitle, the value axis's title of a
// multiplot graph: the user's axis text, then the unit of the graph type
// (levels, reverberation times, absorption coefficients) after a comma; the
// unit alone without an axis text.

#include "afx.h"

class CGraphAxisTitle {
public:
    static constexpr int kLevelType = 0;
    static constexpr int kReverberationType = 1;
    static constexpr int kAbsorptionType = 2;

    static CString Of(const CString& sAxisText, int nGraphType);
};
