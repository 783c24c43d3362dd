// CRiroBandReader: the band fields of "LEQ?" and "T20?" replies.
#include "instrument/RiroBandReader.h"

#include "NSpectrum.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One stored band as number, value and status, so that a whole spectrum can be compared with a
// table row in a single check.
struct CBand {
    int nBand;
    double dValue;
    int nStatus;
    bool operator==(const CBand& other) const
    {
        // The doubles are compared exactly: the expected 45.2 is a literal, so the reader has to
        // arrive at the very same double from the text.
        return nBand == other.nBand && dValue == other.dValue && nStatus == other.nStatus;
    }
};

std::ostream& operator<<(std::ostream& os, const CBand& band)
{
    return os << "{" << band.nBand << ", " << band.dValue << ", " << band.nStatus << "}";
}

std::vector<CBand> StoredBands(const NSpectrum& spectrum)
{
    std::vector<CBand> bands;
    // A band counts as stored when it lies above -499.5, so the untouched bands of a fresh
    // spectrum must not. The limit sits far below -99.0 because a T20 reply stores that value.
    for (int n = 0; n < kBandCount; ++n)
        if (spectrum.GetSpecLine(n) > -499.5)
            bands.push_back({n, spectrum.GetSpecLine(n), spectrum.GetMeasStatus(n)});
    return bands;
}

} // namespace

// nSteps is the number of bands after the first. With 4 steps from band 17, "E 40.0,  41.0,A 42.0,
// 43.0,E 44.0" gives 17 and 18 status 1, drops 19 and 20 because a blank flag carries A on, and
// stores again from the E at 21. An overload keeps the bands in front of it.
TEST(CRiroBandReader, FlagsSetTheStatusOfTheBandsThatFollow)
{
    const struct {
        const CRiroBandReader::CFlags* pFlags;
        LPCTSTR lpszReply;
        int nSteps;
        CRiroBandReader::EResult eResult;
        std::vector<CBand> bands;
    } kCases[] = {
        {&CRiroBandReader::kLeq, "  45.2,  47.9", 1, CRiroBandReader::kRead, {{17, 45.2, 0}, {18, 47.9, 0}}},
        {&CRiroBandReader::kLeq, "E 40.0,  41.0,A 42.0,  43.0,E 44.0", 4, CRiroBandReader::kRead,
         {{17, 40.0, 1}, {18, 41.0, 1}, {21, 44.0, 1}}},
        {&CRiroBandReader::kLeq, "  40.0, -99.0, -99.5,  20.0", 3, CRiroBandReader::kRead, {{17, 40.0, 0}, {20, 20.0, 0}}},
        {&CRiroBandReader::kT20, "  1.20, -99.0", 1, CRiroBandReader::kRead, {{17, 1.2, 0}, {18, -99.0, 0}}},
        {&CRiroBandReader::kT20, "e 1.20,g 1.30,  1.40,a 1.50,e 1.60", 4, CRiroBandReader::kRead, {{17, 1.2, 1}, {21, 1.6, 1}}},
        {&CRiroBandReader::kLeq, "  40.0,M 41.0,  42.0", 2, CRiroBandReader::kOverload, {{17, 40.0, 0}}},
        {&CRiroBandReader::kT20, "m 1.00", 0, CRiroBandReader::kOverload, {}},
        {&CRiroBandReader::kT20, "  1.00,o 1.00", 1, CRiroBandReader::kOverload, {{17, 1.0, 0}}},
        // The T20 flags mean nothing in a level reply, and the other way round.
        {&CRiroBandReader::kLeq, "m 40.0,e 41.0", 1, CRiroBandReader::kRead, {{17, 40.0, 0}, {18, 41.0, 0}}},
        // Replies too short for the bands asked for store nothing.
        {&CRiroBandReader::kLeq, "", 0, CRiroBandReader::kShortReply, {}},
        {&CRiroBandReader::kLeq, "  45.2,  47.", 1, CRiroBandReader::kShortReply, {}},
        {&CRiroBandReader::kT20, "  1.20", 1, CRiroBandReader::kShortReply, {}},
        {&CRiroBandReader::kLeq, "  45.2", -1, CRiroBandReader::kRead, {}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.lpszReply);
        NSpectrum spectrum;
        // -7 is no band number; finding it unchanged shows that none of these results writes
        // nBadBand.
        int nBadBand = -7;
        EXPECT_EQ(row.eResult, CRiroBandReader(*row.pFlags).Read(row.lpszReply, 17, row.nSteps, spectrum, nBadBand));
        EXPECT_EQ(row.bands, StoredBands(spectrum));
        EXPECT_EQ(-7, nBadBand);
    }
}

// A value that is no number is never stored as the digits it starts with, or
// as 0 dB, and neither is any other band of the reply.
TEST(CRiroBandReader, AGarbledValueStoresNoBandAndNamesItsBand)
{
    // The bad band is 17 plus the place of the field, counted from 0: in "  40.0,  41.0, -9?.0"
    // the third field is garbled, hence 19.
    const struct {
        const CRiroBandReader::CFlags* pFlags;
        LPCTSTR lpszReply;
        int nSteps;
        int nBadBand;
    } kCases[] = {
        {&CRiroBandReader::kLeq, "  40.0,  9?.7,  42.0", 2, 18},
        {&CRiroBandReader::kLeq, "  40.0,  41.0, -9?.0", 2, 19},    // a missing band, garbled
        {&CRiroBandReader::kLeq, "E 40.0,      ,  42.0", 2, 18},  // blank
        {&CRiroBandReader::kLeq, "  4O.0,  41.0", 1, 17},         // a letter O
        {&CRiroBandReader::kLeq, "  40.0, 4.0.1", 1, 18},
        {&CRiroBandReader::kLeq, "  40.0, 999.9", 1, 18},          // beyond any level
        {&CRiroBandReader::kT20, "  1.20,  1.3x", 1, 18},
        {&CRiroBandReader::kT20, "e 1.20,   nan", 1, 18},
        {&CRiroBandReader::kT20, "  1.20, 200.0", 1, 18},          // beyond any reverberation time
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.lpszReply);
        NSpectrum spectrum;
        int nBadBand = -7;
        EXPECT_EQ(CRiroBandReader::kBadValue,
                  CRiroBandReader(*row.pFlags).Read(row.lpszReply, 17, row.nSteps, spectrum, nBadBand));
        EXPECT_EQ(row.nBadBand, nBadBand);
        // Unlike an overload, which leaves the bands before it in the spectrum, one bad field also
        // discards the good ones in front.
        EXPECT_EQ(std::vector<CBand>{}, StoredBands(spectrum));
    }
}

// Twenty steps are 21 bands, 21 * 7 = 147. The text itself takes 146: 21 fields of six characters
// and 20 commas.
TEST(CRiroBandReader, ABandReplyHoldsSevenCharactersPerBand)
{
    EXPECT_EQ(7, CRiroBandReader::ReplyLength(0));
    EXPECT_EQ(147, CRiroBandReader::ReplyLength(20));
}

// The leading A decides, whatever follows it; a blank flag before a value, or no text at all, is
// not an empty register.
TEST(CRiroBandReader, AnEmptyRegisterAnswersTheProbeWithA)
{
    EXPECT_TRUE(CRiroBandReader::IsEmptyRegister("A"));
    EXPECT_TRUE(CRiroBandReader::IsEmptyRegister("A 0.0"));
    EXPECT_FALSE(CRiroBandReader::IsEmptyRegister(" 45.0"));
    EXPECT_FALSE(CRiroBandReader::IsEmptyRegister(""));
}
