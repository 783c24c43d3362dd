// Behaviours of CMeasSetup: "not given" defaults, the two channels and the
// active channels, and the archive round trip.

#include "platform/afx/ArchiveBytes.h"
#include "platform/measdata/MeasSetup.h"

#include <gtest/gtest.h>

namespace {

// Checks the set-up's values through its setters and getters and through its archive form. A
// number not given reads as -999 and a text not given as empty, both in a new object and after
// loading. Most values exist once per channel, and the channel number is an argument of the setter
// and getter. SetupArchive() writes the expected bytes without CMeasSetup, and kTextRows names
// each text's setter, getter and place, so the last two tests can compare whole archives.
TEST(CMeasSetup, StartsWithNothingGivenAndChannelOneActive)
{
    const CMeasSetup setup;
    EXPECT_TRUE(setup.IsChannelActivated(1));
    EXPECT_FALSE(setup.IsChannelActivated(2));
    EXPECT_EQ(-999, setup.GetMeasurementMode());
    EXPECT_EQ(-999, setup.GetDescription(1));
    EXPECT_EQ(-999, setup.GetInstrumentType(2));
    EXPECT_EQ(-999.0, setup.GetSensMic1());
    EXPECT_EQ(-999, setup.GetMeasurementTime());
    EXPECT_TRUE(setup.GetInstrSWVersion(1).IsEmpty());
    EXPECT_TRUE(setup.GetCalcPrimary().IsEmpty());
}

TEST(CMeasSetup, KeepsTheTwoChannelsApartAndRefusesOthers)
{
    CMeasSetup setup;
    setup.SetDescription(kRoleSource, 1);
    setup.SetDescription(kRoleReceiving, 2);
    setup.SetInstrumentType(2, 2);
    setup.SetFullScale(110, 1);
    setup.SetInstrSWVersion("2.13", 1);
    // A setter given another channel number must change nothing, neither channel 1 nor channel 2.
    // The checks on descriptions and the name below would show a value that strayed.
    for (int nChannel : {0, 3, -1}) {
        setup.SetDescription(kRoleBackground, nChannel);
        setup.SetNameInstrument("wrong", nChannel);
    }
    EXPECT_EQ(kRoleSource, setup.GetDescription(1));
    EXPECT_EQ(kRoleReceiving, setup.GetDescription(2));
    EXPECT_EQ(-999, setup.GetInstrumentType(1));
    EXPECT_EQ(2, setup.GetInstrumentType(2));
    EXPECT_EQ(110, setup.GetFullScale(1));
    EXPECT_EQ(-999, setup.GetFullScale(2));
    EXPECT_EQ("2.13", setup.GetInstrSWVersion(1));
    EXPECT_TRUE(setup.GetNameInstrument(1).IsEmpty());
    // Getters accept a wrong channel number too and answer as if nothing were given.
    EXPECT_EQ(-999, setup.GetDescription(3));
    EXPECT_TRUE(setup.GetNameInstrument(0).IsEmpty());
}

TEST(CMeasSetup, ActivatesOneChannelOrBoth)
{
    struct Row {
        const char* pszCase;
        // A plain function pointer suffices because the lambdas in the rows capture nothing.
        void (*apply)(CMeasSetup&);
        bool bChannel1;
        bool bChannel2;
    } const rows[] = {
        {"channel 2 only", [](CMeasSetup& s) { s.SetActivateChannel(2); }, false, true},
        {"channel 1 only", [](CMeasSetup& s) { s.SetActivateChannel(2); s.SetActivateChannel(1); }, true, false},
        {"none", [](CMeasSetup& s) { s.SetActivateChannel(0); }, false, false},
        {"both", [](CMeasSetup& s) { s.SetChannelActivated(2, TRUE); }, true, true},
        {"1 switched off", [](CMeasSetup& s) { s.SetChannelActivated(2, TRUE); s.SetChannelActivated(1, FALSE); },
         false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CMeasSetup setup;
        // Each row starts from a new set-up, in which channel 1 is active. SetActivateChannel
        // leaves only the named channel active, or none for 0, while SetChannelActivated switches
        // one and keeps the other; so "both" needs only channel 2 switched on.
        row.apply(setup);
        EXPECT_EQ(row.bChannel1, bool(setup.IsChannelActivated(1)));
        EXPECT_EQ(row.bChannel2, bool(setup.IsChannelActivated(2)));
        EXPECT_FALSE(setup.IsChannelActivated(3));
    }
}

TEST(CMeasSetup, RoundTripsThroughAnArchive)
{
    CMeasSetup setup;
    setup.SetChannelActivated(2, TRUE);
    setup.SetMeasurementMode(4);
    setup.SetLowerFreq(8);
    setup.SetUpperFreq(43);
    setup.SetSensMic2(48.25);
    setup.SetNumbersOfAverages(12);
    setup.SetReverbTime(20);
    setup.SetMeasurementTime(3605);
    setup.SetCalcSecondary("T20");
    setup.SetDescription(kRoleWithFacility, 1);
    setup.SetPortInstrument("COM3", 2);
    setup.SetInstrFileName("KEL-303.KPF", 1);

    CMeasSetup loaded;
    // The bytes are complete before loading begins, and they go into a new object, so a value that
    // was not stored would still read as its default.
    LoadBytes(StoreBytes([&](CArchive& ar) { setup.Serialize(ar); }),
              [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(loaded.IsChannelActivated(1));
    EXPECT_TRUE(loaded.IsChannelActivated(2));
    EXPECT_EQ(4, loaded.GetMeasurementMode());
    EXPECT_EQ(8, loaded.GetLowerFreq());
    EXPECT_EQ(43, loaded.GetUpperFreq());
    EXPECT_EQ(48.25, loaded.GetSensMic2());
    // Never set above, so this shows that "not given" survives the archive beside a microphone
    // value that was given.
    EXPECT_EQ(-999.0, loaded.GetSensMic1());
    EXPECT_EQ(12, loaded.GetNumbersOfAverages());
    EXPECT_EQ(20, loaded.GetReverbTime());
    EXPECT_EQ(3605, loaded.GetMeasurementTime());
    EXPECT_EQ("T20", loaded.GetCalcSecondary());
    EXPECT_EQ(kRoleWithFacility, loaded.GetDescription(1));
    EXPECT_EQ("COM3", loaded.GetPortInstrument(2));
    EXPECT_EQ("KEL-303.KPF", loaded.GetInstrFileName(1));
}

// The ten texts, each with the place it takes in the archive: the two
// calculation texts after the shared numbers, then per channel its three
// numbers and its name, port, file and software version.
struct TextRow {
    const char* pszCase;
    // Setter and getter are wrapped to one shape each, so the shared texts and the texts of a
    // channel can go through the same loop.
    void (*set)(CMeasSetup&, const CString&);
    CString (*get)(const CMeasSetup&);
    int nPlace;  // among the ten texts in the archive
};

// The rows stand in archive order, and nPlace must agree with the index SetupArchive() uses. A new
// text in the archive needs a row here and moves the places after it.
const TextRow kTextRows[] = {
    {"calculation, primary", [](CMeasSetup& s, const CString& t) { s.SetCalcPrimary(t); },
     [](const CMeasSetup& s) { return s.GetCalcPrimary(); }, 0},
    {"calculation, secondary", [](CMeasSetup& s, const CString& t) { s.SetCalcSecondary(t); },
     [](const CMeasSetup& s) { return s.GetCalcSecondary(); }, 1},
    {"name 1", [](CMeasSetup& s, const CString& t) { s.SetNameInstrument(t, 1); },
     [](const CMeasSetup& s) { return s.GetNameInstrument(1); }, 2},
    {"port 1", [](CMeasSetup& s, const CString& t) { s.SetPortInstrument(t, 1); },
     [](const CMeasSetup& s) { return s.GetPortInstrument(1); }, 3},
    {"file 1", [](CMeasSetup& s, const CString& t) { s.SetInstrFileName(t, 1); },
     [](const CMeasSetup& s) { return s.GetInstrFileName(1); }, 4},
    {"version 1", [](CMeasSetup& s, const CString& t) { s.SetInstrSWVersion(t, 1); },
     [](const CMeasSetup& s) { return s.GetInstrSWVersion(1); }, 5},
    {"name 2", [](CMeasSetup& s, const CString& t) { s.SetNameInstrument(t, 2); },
     [](const CMeasSetup& s) { return s.GetNameInstrument(2); }, 6},
    {"port 2", [](CMeasSetup& s, const CString& t) { s.SetPortInstrument(t, 2); },
     [](const CMeasSetup& s) { return s.GetPortInstrument(2); }, 7},
    {"file 2", [](CMeasSetup& s, const CString& t) { s.SetInstrFileName(t, 2); },
     [](const CMeasSetup& s) { return s.GetInstrFileName(2); }, 8},
    {"version 2", [](CMeasSetup& s, const CString& t) { s.SetInstrSWVersion(t, 2); },
     [](const CMeasSetup& s) { return s.GetInstrSWVersion(2); }, 9},
};

// Gives each place a different text, so that two texts exchanged in reading cannot pass unnoticed.
CString TextAt(int nPlace)
{
    CString sText;
    sText.Format("text %d", nPlace);
    return sText;
}

// A set-up's archive as the project file holds it, written field by field:
// shared numbers given, channel numbers left "not given", and each of the
// ten texts as given.
Bytes SetupArchive(const CString (&asTexts)[10])
{
    // Order and width of the fields must match CMeasSetup::Serialize byte for byte. The casts fix
    // the type each number is written in, since another type could change the bytes.
    return StoreBytes([&](CArchive& ar) {
        ar << WORD(1) << LONG(3);  // version; both channels active
        for (LONG nShared : {LONG(0), LONG(17), LONG(37)})
            ar << nShared;  // mode, lower and upper band
        ar << 94.5 << 95.5;  // sensitivities
        // Nine more shared numbers, which the tests using this archive leave at "not given".
        for (int i = 0; i < 9; ++i)
            ar << LONG(-999);
        ar << asTexts[0] << asTexts[1];
        for (int nChannel = 0; nChannel < 2; ++nChannel) {
            ar << LONG(-999) << LONG(-999) << LONG(-999);
            // Places 0 and 1 are the calculation texts, so channel 1 takes 2 to 5 and channel 2
            // takes 6 to 9. The file of channel 2, for instance, is 2 + 4 * 1 + 2 = 8.
            for (int nText = 0; nText < 4; ++nText)
                ar << asTexts[2 + 4 * nChannel + nText];
        }
    });
}

TEST(CMeasSetup, ReadsEachTextFromItsPlaceInTheArchiveAndWritesItBack)
{
    CString asTexts[10];
    for (int nPlace = 0; nPlace < 10; ++nPlace)
        asTexts[nPlace] = TextAt(nPlace);
    const Bytes archive = SetupArchive(asTexts);
    CMeasSetup setup;
    LoadBytes(archive, [&](CArchive& ar) { setup.Serialize(ar); });
    for (const TextRow& row : kTextRows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_EQ(TextAt(row.nPlace), row.get(setup));
    }
    EXPECT_EQ(17, setup.GetLowerFreq());
    EXPECT_EQ(95.5, setup.GetSensMic2());
    // Reading alone would miss an error in storing. Identical bytes show that both directions use
    // the same order and that no field is lost.
    EXPECT_EQ(archive, StoreBytes([&](CArchive& ar) { setup.Serialize(ar); }));
}

// Each text alone: read back by its own getter only, kept by the archive at
// its place, and gone again once set back to empty.
TEST(CMeasSetup, KeepsEachTextApartAndForgetsAnEmptiedOne)
{
    for (const TextRow& row : kTextRows) {
        SCOPED_TRACE(row.pszCase);
        CMeasSetup setup;
        // These numbers and the active channels repeat what SetupArchive() writes; if they
        // differed, the archives below could not be equal whatever the texts.
        setup.SetLowerFreq(17);
        setup.SetUpperFreq(37);
        setup.SetMeasurementMode(0);
        setup.SetSensMic1(94.5);
        setup.SetSensMic2(95.5);
        setup.SetChannelActivated(2, TRUE);
        // Set twice to show that the second text replaces the first and is not appended to it.
        row.set(setup, "first");
        row.set(setup, "given");
        // Rows are told apart by address, so exactly one getter is expected to give the text and
        // the nine others an empty one.
        for (const TextRow& other : kTextRows)
            EXPECT_EQ(&other == &row ? CString("given") : CString(), other.get(setup)) << other.pszCase;
        CString asTexts[10];
        // The other nine texts stay empty, so the text has to appear at its own place in the
        // bytes.
        asTexts[row.nPlace] = "given";
        EXPECT_EQ(SetupArchive(asTexts), StoreBytes([&](CArchive& ar) { setup.Serialize(ar); }));
        row.set(setup, "");
        EXPECT_TRUE(row.get(setup).IsEmpty());
        // The empty braces stand for ten empty texts. An emptied text must leave the same bytes as
        // one that was never set.
        EXPECT_EQ(SetupArchive({}), StoreBytes([&](CArchive& ar) { setup.Serialize(ar); }));
    }
}

} // namespace
