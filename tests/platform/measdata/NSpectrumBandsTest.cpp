// Behaviours of NSpectrumBands: the bands a spectrum stores only from the
// lowest written to the highest read back as a full array of 44 bands
// would, whatever the order they were written in; cleared, they keep their
// room for the bands written next.

#include "platform/measdata/NSpectrumBands.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Each band written with values of its own number, into the bands and into
// a full array beside them.
void WriteBands(NSpectrumBands& rBands, std::array<NSpectrumBands::CBand, kBandCount>& rModel,
                const std::vector<int>& aOrder)
{
    for (int nBand : aOrder) {
        for (NSpectrumBands::CBand* pBand : {&rBands.Write(nBand), &rModel[static_cast<size_t>(nBand)]}) {
            pBand->m_bWritten = true;
            pBand->m_dValue = 40.0 + nBand;
            pBand->m_dSD = 0.1 * nBand;
            pBand->m_nAvrCnt = nBand + 1;
            pBand->m_nStatus = static_cast<BYTE>(nBand % 5);
        }
    }
}

void ExpectReadsAsTheModel(const NSpectrumBands& bands, const std::array<NSpectrumBands::CBand, kBandCount>& model)
{
    for (int nBand = 0; nBand < kBandCount; ++nBand) {
        SCOPED_TRACE(nBand);
        const NSpectrumBands::CBand& band = bands[nBand];
        const NSpectrumBands::CBand& expected = model[static_cast<size_t>(nBand)];
        EXPECT_EQ(expected.m_bWritten, band.m_bWritten);
        EXPECT_EQ(expected.m_dValue, band.m_dValue);
        EXPECT_EQ(expected.m_dSD, band.m_dSD);
        EXPECT_EQ(expected.m_nAvrCnt, band.m_nAvrCnt);
        EXPECT_EQ(expected.m_nStatus, band.m_nStatus);
    }
}

TEST(NSpectrumBands, ReadAsWrittenInAnyOrderAndUnwrittenOnesAsDefaults)
{
    const std::vector<std::vector<int>> aOrders = {
        {},
        {17, 18, 19, 20, 21},
        {37, 30, 25, 17},
        {20, 5, 43, 0, 21, 5},
        {43},
        {0},
    };
    for (const std::vector<int>& aOrder : aOrders) {
        SCOPED_TRACE(testing::Message() << aOrder.size() << " bands written");
        NSpectrumBands bands;
        std::array<NSpectrumBands::CBand, kBandCount> model = {};
        WriteBands(bands, model, aOrder);
        ExpectReadsAsTheModel(bands, model);
        const NSpectrumBands copy = bands;
        ExpectReadsAsTheModel(copy, model);
        bands.Clear();
        ExpectReadsAsTheModel(bands, {});
        WriteBands(bands, model = {}, {12, 3});
        ExpectReadsAsTheModel(bands, model);
    }
}

// A copy holds its bands only (no room for more): writes to it below, within
// and above them reach neither the original nor a third copy, and a moved-
// from spectrum reads as one never written.
TEST(NSpectrumBands, CopiesAndMovesKeepTheirBandsApart)
{
    NSpectrumBands original;
    std::array<NSpectrumBands::CBand, kBandCount> model = {};
    WriteBands(original, model, {17, 18, 19});
    for (int nBand : {16, 18, 20, 43}) {
        SCOPED_TRACE(nBand);
        NSpectrumBands copy(original);
        NSpectrumBands assigned;
        assigned = original;
        std::array<NSpectrumBands::CBand, kBandCount> copyModel = model;
        copy.Write(nBand) = {1.5, 0.5, 3, 7, true};
        copyModel[static_cast<size_t>(nBand)] = {1.5, 0.5, 3, 7, true};
        ExpectReadsAsTheModel(copy, copyModel);
        ExpectReadsAsTheModel(original, model);
        ExpectReadsAsTheModel(assigned, model);
        NSpectrumBands moved(std::move(copy));
        ExpectReadsAsTheModel(moved, copyModel);
        ExpectReadsAsTheModel(copy, {});
        std::array<NSpectrumBands::CBand, kBandCount> oneBand = {};
        oneBand[static_cast<size_t>(nBand)] = copy.Write(nBand) = {2.5, 0.0, 1, 0, true};
        ExpectReadsAsTheModel(copy, oneBand);
    }
}

// Cleared, the bands keep their room: bands written again within it take
// no new room, and bands below it move to new room; each reads as written.
TEST(NSpectrumBands, AClearedSpectrumKeepsItsRoomForTheBandsWrittenNext)
{
    struct CRow {
        std::vector<int> aAgain;
        int nRoom;
    };
    const CRow aRows[] = {
        {{}, 21},
        {{23, 24, 25, 43}, 21},
        {{30}, 21},
        {{20, 21, 23}, kBandCount - 20},
    };
    std::vector<int> aFirst;
    for (int nBand = 23; nBand < kBandCount; ++nBand)
        aFirst.push_back(nBand);
    for (const CRow& row : aRows) {
        SCOPED_TRACE(testing::Message() << row.aAgain.size() << " bands written again");
        NSpectrumBands bands;
        std::array<NSpectrumBands::CBand, kBandCount> model = {};
        WriteBands(bands, model, aFirst);
        bands.Clear();
        EXPECT_EQ(21, bands.GetRoom());
        ExpectReadsAsTheModel(bands, {});
        WriteBands(bands, model = {}, row.aAgain);
        EXPECT_EQ(row.nRoom, bands.GetRoom());
        ExpectReadsAsTheModel(bands, model);
    }
}

TEST(NSpectrumBands, BandsOutsideTheSpectrumReadAsUnwritten)
{
    NSpectrumBands bands;
    bands.Write(10).m_bWritten = true;
    for (int nBand : {-1, 9, 11, 44, 1000})
        EXPECT_FALSE(bands[nBand].m_bWritten) << nBand;
}

} // namespace
