#pragma once
// Classes in this file: CRiroBandReader, the band values of an "LEQ?" or
// "T20?" reply stored into a spectrum, with the flags of each kind.

#include "afx.h"

class NSpectrum;

class CRiroBandReader {
public:
    enum EResult { kRead = 0, kOverload, kShortReply, kBadValue };

    // What the flag character before a band value means.
    struct CFlags {
        LPCTSTR lpszProbeQuery;    // one band, to see whether the register holds any
        LPCTSTR lpszValueQuery;    // register, channel, lower frequency, band count
        LPCTSTR lpszEstimated;     // store with status 1, and every later plain band too
        LPCTSTR lpszOverloaded;    // stop: the data are not read
        LPCTSTR lpszInvalid;       // skip, and every later plain band too
        bool bSkipsMissing;        // values of -99.0 dB and below are not stored
        double dMinValue;          // a value outside these is a garbled field
        double dMaxValue;
        UINT nEmptyRegisterMessage;
    };
    static const CFlags kLeq;
    static const CFlags kT20;

    explicit CRiroBandReader(const CFlags& flags) : m_flags(flags) {}

    static bool IsEmptyRegister(const CString& sProbeReply);
    static int ReplyLength(int nBandSteps);
    // On kBadValue rnBadBand is the band whose value is no number.
    EResult Read(const CString& sReply, int nFirstBand, int nBandSteps, NSpectrum& rSpectrum, int& rnBadBand) const;

private:
    struct CBand {
        int nBand;
        double dValue;
        BYTE nStatus;
    };
    const CFlags& m_flags;
};
