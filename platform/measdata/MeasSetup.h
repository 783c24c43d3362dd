/*
 * Stores what a measurement was set up with, as plain values that callers set and read one by one.
 * Per-channel accessors go through Channel, SetChannelField, GetChannelText or SetChannelText,
 * which turn the channel number into an index and deal with a wrong one. Shared settings are
 * stored as they come, without a check. NBuildData copies the set-up out of a control record,
 * activates the one channel it imports, and later exports and serializes it.
 */
#pragma once
// Classes in this file: CMeasSetup, the set-up of a measurement record: per
// channel 1 and 2 the role and instrument, and the settings both channels
// share. -999, -999.0 or an empty text means "not given".

#include "SetupTexts.h"

#include "afx.h"

class CArchive;

// The role of a channel's measurement, the first argument of SetDescription.
enum MeasurementRole {
    kRoleSource = 0,
    kRoleReceiving = 1,
    kRoleBackground = 2,
    kRoleReverberation = 3,
    kRoleReferenceReverberation = 4,
    kRoleSourceCorner = 8,
    kRoleReceivingCorner = 9,
    kRoleBackgroundCorner = 10,
    kRoleReferenceReverberationCorner = 11,
    kRoleWithoutFacility = -1,
    // Equal to kNotGiven, so a channel whose role was never set reads as this role.
    kRoleWithFacility = -999
};

class CMeasSetup {
public:
    // An int, yet it compares exactly with the double fields too, since -999 has an exact binary
    // form.
    enum { kNotGiven = -999 };

    // NBuildData::Import takes the decay spectra in these modes and the level spectrum in any
    // other, a mode not given included.
    static BOOL IsReverberationMode(int nMode) { return nMode == 3 || nMode == 4 || nMode == 11; }

// Channels
    void SetActivateChannel(int nChannel);
    // Changes one channel and leaves the other, unlike SetActivateChannel, which makes the given
    // channel the only active one.
    void SetChannelActivated(int nChannel, BOOL bActivated);
    BOOL IsChannelActivated(int nChannel) const;

// Per channel (1 or 2)
    int GetDescription(int nChannel) const { return Channel(nChannel).m_nRole; }
    // A wrong channel number is ignored without notice; the getter returns kNotGiven for it.
    void SetDescription(int nRole, int nChannel) { SetChannelField(&CChannel::m_nRole, nRole, nChannel); }
    int GetInstrumentType(int nChannel) const { return Channel(nChannel).m_nInstrumentType; }
    void SetInstrumentType(int nType, int nChannel) { SetChannelField(&CChannel::m_nInstrumentType, nType, nChannel); }
    int GetFullScale(int nChannel) const { return Channel(nChannel).m_nFullScale; }
    void SetFullScale(int nFullScale, int nChannel) { SetChannelField(&CChannel::m_nFullScale, nFullScale, nChannel); }
    CString GetNameInstrument(int nChannel) const { return GetChannelText(CSetupTexts::kName, nChannel); }
    // The texts follow the same rule: a wrong channel number stores nothing and reads back as an
    // empty text.
    void SetNameInstrument(const CString& sName, int nChannel) { SetChannelText(CSetupTexts::kName, sName, nChannel); }
    CString GetPortInstrument(int nChannel) const { return GetChannelText(CSetupTexts::kPort, nChannel); }
    void SetPortInstrument(const CString& sPort, int nChannel) { SetChannelText(CSetupTexts::kPort, sPort, nChannel); }
    CString GetInstrFileName(int nChannel) const { return GetChannelText(CSetupTexts::kFileName, nChannel); }
    void SetInstrFileName(const CString& sFileName, int nChannel) { SetChannelText(CSetupTexts::kFileName, sFileName, nChannel); }
    CString GetInstrSWVersion(int nChannel) const { return GetChannelText(CSetupTexts::kSWVersion, nChannel); }
    void SetInstrSWVersion(const CString& sVersion, int nChannel) { SetChannelText(CSetupTexts::kSWVersion, sVersion, nChannel); }

// Shared
    int GetMeasurementMode() const { return m_nMeasurementMode; }
    void SetMeasurementMode(int nMode) { m_nMeasurementMode = nMode; }
    int GetLowerFreq() const { return m_nLowerFreq; }
    // Takes a band, not a frequency in Hz; the text export writes it as "Lower band". Nothing here
    // checks it against the upper one.
    void SetLowerFreq(int nBand) { m_nLowerFreq = nBand; }
    int GetUpperFreq() const { return m_nUpperFreq; }
    void SetUpperFreq(int nBand) { m_nUpperFreq = nBand; }
    double GetSensMic1() const { return m_dSensMic1; }
    // One value per channel, though kept among the shared settings: the text export takes
    // GetSensMic2 for channel 2 and this one otherwise.
    void SetSensMic1(double dSensitivity) { m_dSensMic1 = dSensitivity; }
    double GetSensMic2() const { return m_dSensMic2; }
    void SetSensMic2(double dSensitivity) { m_dSensMic2 = dSensitivity; }
    int GetNumbersOfAverages() const { return m_nNumbersOfAverages; }
    void SetNumbersOfAverages(int nAverages) { m_nNumbersOfAverages = nAverages; }
    int GetNoiseDistance() const { return m_nNoiseDistance; }
    void SetNoiseDistance(int nDistance) { m_nNoiseDistance = nDistance; }
    int GetNoiseLevel() const { return m_nNoiseLevel; }
    void SetNoiseLevel(int nLevel) { m_nNoiseLevel = nLevel; }
    int GetNoiseType() const { return m_nNoiseType; }
    void SetNoiseType(int nType) { m_nNoiseType = nType; }
    int GetExcitation() const { return m_nExcitation; }
    void SetExcitation(int nExcitation) { m_nExcitation = nExcitation; }
    int GetDelay() const { return m_nDelay; }
    void SetDelay(int nDelay) { m_nDelay = nDelay; }
    int GetReverbTime() const { return m_nReverbTime; }
    void SetReverbTime(int nReverbTime) { m_nReverbTime = nReverbTime; }
    int GetMeasurementTime() const { return m_nMeasurementTime; }
    void SetMeasurementTime(int nSeconds) { m_nMeasurementTime = nSeconds; }
    int GetCalcMethod() const { return m_nCalcMethod; }
    void SetCalcMethod(int nMethod) { m_nCalcMethod = nMethod; }
    CString GetCalcPrimary() const { return m_Texts.Get(CSetupTexts::kCalcPrimary); }
    void SetCalcPrimary(const CString& sText) { m_Texts.Set(CSetupTexts::kCalcPrimary, sText); }
    CString GetCalcSecondary() const { return m_Texts.Get(CSetupTexts::kCalcSecondary); }
    void SetCalcSecondary(const CString& sText) { m_Texts.Set(CSetupTexts::kCalcSecondary, sText); }

// Persistence
    void Serialize(CArchive& ar);

private:
    // Only the numbers of a channel; its texts are in m_Texts. The defaults also serve as the
    // answer for a wrong channel number.
    struct CChannel {
        int m_nRole = kNotGiven;
        int m_nInstrumentType = kNotGiven;
        int m_nFullScale = kNotGiven;
    };

    // Must be asked before any nChannel - 1: channel 0 would give index -1 or a negative shift,
    // channel 3 an index past the array.
    static bool IsChannel(int nChannel) { return nChannel == 1 || nChannel == 2; }
    // Refers into this object, or to a shared constant for a wrong number, so the result must not
    // be kept longer than the set-up lives.
    const CChannel& Channel(int nChannel) const;
    // A channel number other than 1 or 2 changes nothing.
    template <class T>
    void SetChannelField(T CChannel::*pField, const T& value, int nChannel)
    {
        // pField names the member to set, so this one check serves the role, the instrument type
        // and the full scale.
        if (IsChannel(nChannel))
            m_aChannels[nChannel - 1].*pField = value;
    }
    CString GetChannelText(CSetupTexts::Text eFirst, int nChannel) const;
    // eFirst must be channel 1's entry of a kind, with channel 2's right after it in
    // CSetupTexts::Text, because the entry is found as eFirst + nChannel - 1.
    void SetChannelText(CSetupTexts::Text eFirst, const CString& sText, int nChannel);
    static void SerializeChannel(CArchive& ar, CChannel& channel, CSetupTexts& texts, int nChannel);

    // A new set-up has channel 1 active and channel 2 not.
    int m_nActiveChannels = 1;  // bit 0 channel 1, bit 1 channel 2
    // Index 0 is channel 1, index 1 channel 2.
    CChannel m_aChannels[2];
    int m_nMeasurementMode = kNotGiven;
    int m_nLowerFreq = kNotGiven;
    int m_nUpperFreq = kNotGiven;
    double m_dSensMic1 = kNotGiven;
    double m_dSensMic2 = kNotGiven;
    int m_nNumbersOfAverages = kNotGiven;
    int m_nNoiseDistance = kNotGiven;
    int m_nNoiseLevel = kNotGiven;
    int m_nNoiseType = kNotGiven;
    int m_nExcitation = kNotGiven;
    int m_nDelay = kNotGiven;
    int m_nReverbTime = kNotGiven;
    int m_nMeasurementTime = kNotGiven;
    int m_nCalcMethod = kNotGiven;
    // Holds the two shared calculation texts and, for each channel, the name, port, file name and
    // software version.
    CSetupTexts m_Texts;
};
