/*
 * Keeps the per-channel settings of a measurement and moves the whole set-up through an archive.
 * Channel numbers are checked with IsChannel before they become a bit or an index, so a wrong
 * number reads as "not given" or inactive. Numbers of a channel lie in m_aChannels, its texts in
 * m_Texts, and SerializeChannel brings the two together.
 */
#include "MeasSetup.h"

#include "MeasArchive.h"

#include "CArchive.h"

void CMeasSetup::SetActivateChannel(int nChannel)
{
    // Replaces the whole mask: channel 2 gives 2 and switches channel 1 off. A wrong number leaves
    // no channel active, whereas SetChannelActivated ignores it.
    m_nActiveChannels = IsChannel(nChannel) ? 1 << (nChannel - 1) : 0;
}

void CMeasSetup::SetChannelActivated(int nChannel, BOOL bActivated)
{
    if (!IsChannel(nChannel))
        return;
    const int nBit = 1 << (nChannel - 1);
    // The other channel's bit is kept: with both active (3), switching channel 1 off leaves 2.
    m_nActiveChannels = bActivated ? (m_nActiveChannels | nBit) : (m_nActiveChannels & ~nBit);
}

BOOL CMeasSetup::IsChannelActivated(int nChannel) const
{
    return IsChannel(nChannel) && (m_nActiveChannels & (1 << (nChannel - 1))) != 0;
}

// A channel number other than 1 or 2 reads as a channel with nothing given.
const CMeasSetup::CChannel& CMeasSetup::Channel(int nChannel) const
{
    // Static, so the returned reference stays valid after the call.
    static const CChannel kNoChannel;
    return IsChannel(nChannel) ? m_aChannels[nChannel - 1] : kNoChannel;
}

// Channel 1's text of a kind is eFirst, channel 2's the one after it.
CString CMeasSetup::GetChannelText(CSetupTexts::Text eFirst, int nChannel) const
{
    return IsChannel(nChannel) ? m_Texts.Get(eFirst + nChannel - 1) : CString();
}

void CMeasSetup::SetChannelText(CSetupTexts::Text eFirst, const CString& sText, int nChannel)
{
    if (IsChannel(nChannel))
        m_Texts.Set(eFirst + nChannel - 1, sText);
}

void CMeasSetup::Serialize(CArchive& ar)
{
    SerializeWhole(ar, *this, [&ar](CMeasSetup& setup) {
        // The order of these calls is the order of the data in the archive; moving, adding or
        // removing one changes the layout.
        ExchangeVersion(ar, "CMeasSetup");
        ExchangeField(ar, setup.m_nActiveChannels);
        ExchangeField(ar, setup.m_nMeasurementMode);
        ExchangeField(ar, setup.m_nLowerFreq);
        ExchangeField(ar, setup.m_nUpperFreq);
        ExchangeField(ar, setup.m_dSensMic1);
        ExchangeField(ar, setup.m_dSensMic2);
        ExchangeField(ar, setup.m_nNumbersOfAverages);
        ExchangeField(ar, setup.m_nNoiseDistance);
        ExchangeField(ar, setup.m_nNoiseLevel);
        ExchangeField(ar, setup.m_nNoiseType);
        ExchangeField(ar, setup.m_nExcitation);
        ExchangeField(ar, setup.m_nDelay);
        ExchangeField(ar, setup.m_nReverbTime);
        ExchangeField(ar, setup.m_nMeasurementTime);
        ExchangeField(ar, setup.m_nCalcMethod);
        setup.m_Texts.Exchange(ar, CSetupTexts::kCalcPrimary);
        setup.m_Texts.Exchange(ar, CSetupTexts::kCalcSecondary);
        for (int nChannel = 1; nChannel <= 2; ++nChannel)
            SerializeChannel(ar, setup.m_aChannels[nChannel - 1], setup.m_Texts, nChannel);
    });
}

void CMeasSetup::SerializeChannel(CArchive& ar, CChannel& channel, CSetupTexts& texts, int nChannel)
{
    ExchangeField(ar, channel.m_nRole);
    ExchangeField(ar, channel.m_nInstrumentType);
    ExchangeField(ar, channel.m_nFullScale);
    // Channel 1 takes the first text of each kind, channel 2 the next.
    for (CSetupTexts::Text eFirst : {CSetupTexts::kName, CSetupTexts::kPort, CSetupTexts::kFileName,
                                     CSetupTexts::kSWVersion})
        texts.Exchange(ar, eFirst + nChannel - 1);
}
