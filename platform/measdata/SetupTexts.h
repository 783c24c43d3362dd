#pragma once
// Classes in this file: CSetupTexts, the ten texts of a measurement record's
// set-up (the two calculation texts, and per channel the instrument's name,
// port, file and software version). Most are never given: a record keeps
// only the texts given, so that an empty text costs no room.

#include "afx.h"

#include <vector>

class CSetupTexts {
public:
    enum Text {
        kCalcPrimary,
        kCalcSecondary,
        kName,        // channel 1; kName + 1 channel 2, and so on
        kPort = kName + 2,
        kFileName = kPort + 2,
        kSWVersion = kFileName + 2,
    };

    // An empty text for a text not given.
    CString Get(int nText) const;
    // An empty text takes the text back out.
    void Set(int nText, const CString& sText);
    // The text as a CString field of the archive, given or not.
    void Exchange(CArchive& ar, int nText);

private:
    struct CEntry {
        int m_nText;
        CString m_sText;
    };

    size_t IndexOf(int nText) const;

    std::vector<CEntry> m_aGiven;
};
