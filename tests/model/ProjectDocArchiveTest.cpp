// Behaviours of CProjectDoc::Serialize: round trips, hand-built files of
// older schemas with the migration of the test-facility tables, refused
// schemas, files that end early, the global project counter after a read,
// and the first calculation record of a new archive byte by byte.

#include "ProjectTestSupport.h"
#include "model/TableGroups.h"
#include "platform/afx/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <ostream>

namespace {

// A project with something in every part of its file.
void FillProject(CProjectDoc& doc)
{
    doc.m_sName = "Floor 3";
    doc.m_bMultiplotAutoScale = FALSE;
    doc.m_dMultiplotRange = 45.5;
    doc.m_dMultiplotMax = 88.0;
    doc.m_nMultiplotGraphType = 2;
    doc.m_nMultiplotLineType = 1;
    doc.m_ReportInfo.m_bField = doc.m_ReportInfo.m_bAirborne = true;
    doc.m_ReportInfo.m_sTitle = "Apparent sound reduction index";
    doc.m_Calc.m_dRating = 52.0;
    doc.m_Calc.m_sLabel = "Rw";
    CCalc set = doc.m_Calc;
    set.m_dRating = 51.0;
    doc.m_CalcSets.Add(set);
    set.m_dRating = 53.0;
    doc.m_CalcSets.Add(set);
    for (const char* lpszTitle : {"S1", "S2"}) {
        NBuildData rec = MakeRecord(0, kRoleSource, lpszTitle);
        doc.GetMeasurementList(122)->AddTail(rec);
    }
    NBuildData curve = MakeRecord(0, kRoleSource, "Curve");
    doc.GetMeasurementList(127)->AddTail(curve);
    NBuildData corner = MakeRecord(5, kRoleBackgroundCorner, "B corner");
    doc.GetMeasurementList(132)->AddTail(corner);
}

Bytes StoreProject(CProjectDoc& doc)
{
    return StoreBytes([&](CArchive& ar) { doc.Serialize(ar); });
}

void LoadProject(CProjectDoc& doc, const Bytes& file)
{
    LoadBytes(file, [&](CArchive& ar) { doc.Serialize(ar); });
}

TEST(CProjectDocArchive, ReadsBackEveryFieldListAndResultAndKeepsTheCounter)
{
    CRecordingHost host;
    CProjectDoc source;
    FillProject(source);
    const int nCounter = CProjectDoc::GetProjectCounter();
    const Bytes file = StoreProject(source);

    CProjectDoc read;
    LoadProject(read, file);

    EXPECT_EQ(nCounter, CProjectDoc::GetProjectCounter());
    EXPECT_EQ(source.m_nProjectNumber, read.m_nProjectNumber);
    EXPECT_EQ(CString("Floor 3"), read.m_sName);
    EXPECT_FALSE(read.m_bMultiplotAutoScale);
    EXPECT_EQ(45.5, read.m_dMultiplotRange);
    EXPECT_EQ(2, read.m_nMultiplotGraphType);
    EXPECT_TRUE(read.m_ReportInfo.m_bAirborne);
    EXPECT_EQ(52.0, read.m_Calc.m_dRating);
    EXPECT_EQ(&read, read.m_Calc.m_pDoc);
    ASSERT_EQ(2, read.m_CalcSets.GetSize());
    EXPECT_EQ(53.0, read.m_CalcSets[1].m_dRating);
    EXPECT_EQ((std::vector<std::string>{"Average", "S1", "S2"}), TitlesOf(*read.GetMeasurementList(122)));
    EXPECT_EQ(std::vector<std::string>{"Curve"}, TitlesOf(*read.GetMeasurementList(127)));
    EXPECT_EQ((std::vector<std::string>{"Average", "B corner"}), TitlesOf(*read.GetMeasurementList(132)));
    EXPECT_EQ(file, StoreProject(read));
}

// The project's file as an earlier version wrote it: without the identity
// at its end (the mark, the string's length and its characters).
Bytes WithoutIdentity(CProjectDoc& doc)
{
    const Bytes file = StoreProject(doc);
    const size_t nIdentityBytes = 4 + 1 + static_cast<size_t>(doc.m_sIdentity.GetLength());
    EXPECT_EQ(Bytes{} + "VSID", Bytes(file.end() - static_cast<long>(nIdentityBytes),
                                      file.end() - static_cast<long>(nIdentityBytes) + 4));
    return Bytes(file.begin(), file.end() - static_cast<long>(nIdentityBytes));
}

// Every project file ends in the project's identity, after the fields an
// earlier version reads: its file is this one without the identity. A file
// without one (or with anything else after the lists, or an identity cut
// short) is known by its content: each read of the same file gives the same
// identity.
TEST(CProjectDocArchive, KeepsTheIdentityBehindTheFieldsAndKnowsAFileWithoutOneByItsContent)
{
    CRecordingHost host;
    CProjectDoc source;
    FillProject(source);
    CProjectDoc another;
    EXPECT_EQ(32, source.m_sIdentity.GetLength());
    EXPECT_NE(source.m_sIdentity, another.m_sIdentity);
    const Bytes earlier = WithoutIdentity(source);

    struct Row {
        const char* lpszCase;
        Bytes file;
        bool bOwnIdentity;
    };
    const Row rows[] = {
        {"with its identity", StoreProject(source), true},
        {"as an earlier version wrote it", earlier, false},
        {"with other bytes after the lists", earlier + "notes", false},
        {"with its identity cut short", earlier + "VSID" + Bytes{32} + "0123", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CProjectDoc read;
        LoadProject(read, row.file);
        CProjectDoc readAgain;
        LoadProject(readAgain, row.file);

        EXPECT_EQ(CString("Floor 3"), read.m_sName);
        EXPECT_EQ(row.bOwnIdentity, read.m_sIdentity == source.m_sIdentity);
        EXPECT_FALSE(read.m_sIdentity.IsEmpty());
        EXPECT_EQ(read.m_sIdentity, readAgain.m_sIdentity);
    }
    // Another content, another identity.
    CProjectDoc renamed;
    LoadProject(renamed, earlier);
    const CString sIdentityOfEarlier = renamed.m_sIdentity;
    renamed.m_sName = "Floor 4";
    CProjectDoc readRenamed;
    LoadProject(readRenamed, WithoutIdentity(renamed));
    EXPECT_NE(sIdentityOfEarlier, readRenamed.m_sIdentity);
}

TEST(CProjectDocArchive, WritesTheFirstCalculationRecordWith268BytesBeforeItsSpectra)
{
    CCalc calc;
    NSpectrum empty;
    const size_t nSpectrumSize = StoreBytes([&](CArchive& ar) { empty.Serialize(ar); }).size();

    const Bytes record = StoreBytes([&](CArchive& ar) { calc.Serialize(ar); });

    const Bytes classRecord = Bytes{0xFF, 0xFF, 10, 0, 5, 0} + std::string("CCalc");
    EXPECT_EQ(classRecord, Bytes(record.begin(), record.begin() + classRecord.size()));
    EXPECT_EQ(268 + kCalcSpectrumCount * nSpectrumSize, record.size());
}

// A project file of an older schema, written field by field: the lists from
// 122 to nLastTable, and the fields of the schema's branch.
Bytes OlderProjectFile(WORD wSchema, int nLastTable, CProjectDoc& source)
{
    return StoreBytes([&](CArchive& ar) {
        ar << static_cast<DWORD>(0);
        ar << static_cast<WORD>(0xFFFF) << wSchema << static_cast<WORD>(12);
        ar.Write("CVestolarDoc", 12);
        ar << 7 << source.m_nProjectNumber;
        if (wSchema >= 2)
            ar << source.m_sName;
        if (wSchema >= 3) {
            ar << static_cast<DWORD>(source.m_bMultiplotAutoScale) << source.m_dMultiplotRange << source.m_dMultiplotMax;
            ar << source.m_nMultiplotGraphType << source.m_nMultiplotLineType;
        }
        source.m_ReportInfo.Serialize(ar);
        source.m_Calc.Serialize(ar);
        for (int nTableId = kFirstTableId; nTableId <= nLastTable; ++nTableId)
            source.GetMeasurementList(nTableId)->Serialize(ar);
    });
}

// An older project whose list 130 holds a summary and two measurements of
// the table without the test facility, and whose spectrum 18 holds a result.
void FillOlderProject(CProjectDoc& doc)
{
    FillProject(doc);
    doc.m_CalcSets.RemoveAll();
    doc.m_Calc.m_aSpec[18] = NSpectrum(20, 20);
    doc.m_Calc.m_aSpec[18].InsertData(20, 12.5);
    for (const char* lpszTitle : {"W1", "W2"}) {
        NBuildData rec = MakeRecord(0, kRoleSource, lpszTitle);
        rec.m_MeasSetup.SetActivateChannel(2);
        doc.GetMeasurementList(130)->AddTail(rec);
    }
}

struct COlderProjectCase {
    WORD m_wSchema;
    int m_nLastTable;
    bool m_bMigrated;
};

std::ostream& operator<<(std::ostream& os, const COlderProjectCase& c)
{
    return os << "schema " << c.m_wSchema;
}

TEST(CProjectDocArchive, ReadsOlderSchemasAndMovesTheOldFacilityTableTo131)
{
    const COlderProjectCase kCases[] = {{2, 126, true}, {6, 131, true}, {8, 132, false}};
    for (const COlderProjectCase& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c));
        CRecordingHost host;
        CProjectDoc source;
        FillOlderProject(source);
        const Bytes file = OlderProjectFile(c.m_wSchema, c.m_nLastTable, source);
        CProjectDoc read;
        read.m_dMultiplotRange = 1.0;
        read.m_CalcSets.Add(read.m_Calc);

        LoadProject(read, file);

        EXPECT_EQ(c.m_wSchema >= 3 ? 45.5 : 60.0, read.m_dMultiplotRange);
        EXPECT_EQ(c.m_wSchema >= 3 ? 88.0 : 70.0, read.m_dMultiplotMax);
        EXPECT_EQ(CString("Floor 3"), read.m_sName);
        EXPECT_EQ(0, read.m_CalcSets.GetSize());
        EXPECT_EQ((std::vector<std::string>{"Average", "S1", "S2"}), TitlesOf(*read.GetMeasurementList(122)));
        EXPECT_EQ(c.m_wSchema >= 3 ? 1 : 0, read.GetMeasurementList(127)->GetCount());
        // 132 is no table of the method: it keeps a summary record only
        // beside the measurement the file holds there.
        EXPECT_EQ(c.m_nLastTable >= 132 ? 2 : 0, read.GetMeasurementList(132)->GetCount());

        const std::vector<std::string> aStored130 = c.m_nLastTable >= 130 ? std::vector<std::string>{"Average", "W1", "W2"}
                                                                          : std::vector<std::string>{"Average"};
        const CMeasurementList& with = *read.GetMeasurementList(130);
        const CMeasurementList& without = *read.GetMeasurementList(131);
        // Nor are 130 and 131: one that holds nothing but its summary record
        // holds nothing once read.
        const std::vector<std::string> aMoved130 =
            aStored130.size() > 1 ? aStored130 : std::vector<std::string>{};
        if (!c.m_bMigrated) {
            EXPECT_EQ(aStored130, TitlesOf(with));
            EXPECT_EQ(std::vector<std::string>{}, TitlesOf(without));
            continue;
        }
        EXPECT_EQ(aMoved130, TitlesOf(without));
        for (POSITION pos = without.GetHeadPosition(); pos != nullptr;) {
            const CMeasSetup& setup = without.GetNext(pos).m_MeasSetup;
            EXPECT_EQ(0, setup.GetMeasurementMode());
            EXPECT_FALSE(setup.IsChannelActivated(2));
            EXPECT_EQ(kRoleWithoutFacility, setup.GetDescription(1));
        }
        EXPECT_EQ((std::vector<std::string>{"Average", "Untitled"}), TitlesOf(with));
        EXPECT_EQ(12.5, with.GetTail().m_Spectrum.GetSpecLine(20));
        EXPECT_EQ(kRoleWithFacility, with.GetTail().m_MeasSetup.GetDescription(1));
        EXPECT_EQ(CString("Untitled"), read.m_Calc.m_aSpec[18].GetTitle());
    }
}

// A project holds summary records only for the tables its method uses, and
// its file every table's, as every version wrote and reads it: a file of a
// project that kept them all (an earlier version's, a new project's) reads
// into a project without the others and is written again byte for byte,
// with the same number of what the user made. A table the method does not
// use keeps its records beside measurements filed under another method.
TEST(CProjectDocArchive, HoldsSummariesOfTheMethodsTablesAndWritesEveryTablesAsBefore)
{
    const struct {
        const char* lpszKind;
        CReportInfo method;
        std::vector<int> aUsed;
    } rows[] = {
        {"field airborne", KindWith({&CReportInfo::m_bField, &CReportInfo::m_bAirborne}), {122, 123, 125, 124}},
        {"absorption", KindWith({&CReportInfo::m_bAbsorption}), {124, 126}},
        {"multiplot", KindWith({&CReportInfo::m_bMultiplot}), {}},
        {"no kind", CReportInfo(), {}},
    };
    CRecordingHost host;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszKind);
        CProjectDoc earlier;
        earlier.m_ReportInfo = row.method;
        for (int nTableId : row.aUsed) {
            NBuildData rec = MakeRecord(0, kRoleSource, "M");
            earlier.GetMeasurementList(nTableId)->AddTail(rec);
        }
        NBuildData filedBefore = MakeRecord(5, kRoleBackgroundCorner, "B corner");
        earlier.GetMeasurementList(132)->AddTail(filedBefore);
        const Bytes file = StoreProject(earlier);

        CProjectDoc read{CProjectDoc::ToBeRead{}};
        LoadProject(read, file);

        for (int nTableId = kFirstTableId; nTableId <= kLastTableId; ++nTableId) {
            const bool bUsed = std::find(row.aUsed.begin(), row.aUsed.end(), nTableId) != row.aUsed.end();
            const std::vector<std::string> aExpected = nTableId == 132 ? std::vector<std::string>{"Average", "B corner"}
                                                       : bUsed         ? std::vector<std::string>{"Average", "M"}
                                                                       : std::vector<std::string>{};
            EXPECT_EQ(aExpected, TitlesOf(*read.GetMeasurementList(nTableId))) << nTableId;
        }
        EXPECT_EQ(file, StoreProject(read));
        EXPECT_EQ(earlier.UserContentHash(), read.UserContentHash());
        CProjectDoc readAgain{CProjectDoc::ToBeRead{}};
        LoadProject(readAgain, StoreProject(read));
        for (int nTableId = kFirstTableId; nTableId <= kLastTableId; ++nTableId) {
            EXPECT_EQ(TitlesOf(*read.GetMeasurementList(nTableId)), TitlesOf(*readAgain.GetMeasurementList(nTableId)))
                << nTableId;
        }
    }
}

// A project given another method gets the summary records of its new
// tables, with the reverberation tables' kind, and its measurements stay.
TEST(CProjectDocArchive, GivesTheTablesOfANewMethodTheirSummaryRecords)
{
    CRecordingHost host;
    CProjectDoc source;
    source.m_ReportInfo = KindWith({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    NBuildData rec = MakeRecord(0, kRoleSource, "S1");
    source.GetMeasurementList(122)->AddTail(rec);
    CProjectDoc read{CProjectDoc::ToBeRead{}};
    LoadProject(read, StoreProject(source));
    ASSERT_TRUE(read.GetMeasurementList(126)->IsEmpty());

    read.SetMethod(KindWith({&CReportInfo::m_bAbsorption}));

    EXPECT_EQ((std::vector<std::string>{"Average", "S1"}), TitlesOf(*read.GetMeasurementList(122)));
    EXPECT_EQ(std::vector<std::string>{}, TitlesOf(*read.GetMeasurementList(123)));
    EXPECT_EQ(std::vector<std::string>{"Average"}, TitlesOf(*read.GetMeasurementList(124)));
    const CMeasurementList& reverb = *read.GetMeasurementList(126);
    ASSERT_EQ(std::vector<std::string>{"Average"}, TitlesOf(reverb));
    EXPECT_EQ(3, reverb.GetHead().m_MeasSetup.GetMeasurementMode());
    EXPECT_EQ(NSpectrum::kTypeReverberation, reverb.GetHead().m_Spectrum.GetType());
}

// No version wrote schema 0: the file is damaged. Schema 10 is a later
// version's.
TEST(CProjectDocArchive, RefusesSchemas0And10NamingTheDocumentClass)
{
    const struct {
        WORD wSchema;
        int nCause;
    } kCases[] = {{0, CArchiveException::badIndex}, {10, CArchiveException::badSchema}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.wSchema);
        CRecordingHost host;
        const Bytes file = Bytes{0, 0, 0, 0, 0xFF, 0xFF, static_cast<BYTE>(c.wSchema), 0, 12, 0} +
                           std::string("CVestolarDoc") + Bytes(16, 0);
        CProjectDoc read;
        try {
            LoadProject(read, file);
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(c.nCause, e.m_cause);
            EXPECT_EQ(CString("CVestolarDoc"), e.m_strFileName);
        }
    }
}

TEST(CProjectDocArchive, LeavesDocumentAndCounterAsTheyWereWhenTheFileEndsEarly)
{
    CRecordingHost host;
    CProjectDoc source;
    FillProject(source);
    const Bytes file = StoreProject(source);
    CProjectDoc read;
    read.m_sName = "Before";
    const int nCounter = CProjectDoc::GetProjectCounter();
    const int nNumber = read.m_nProjectNumber;

    // The body cut short; the identity after it only tells files apart.
    const size_t nBody = WithoutIdentity(source).size();
    for (size_t nLength : {file.size() / 4, file.size() / 2, nBody - 1}) {
        SCOPED_TRACE(nLength);
        const int nCause = ArchiveCause([&] { LoadProject(read, Bytes(file.begin(), file.begin() + nLength)); });

        EXPECT_EQ(CArchiveException::endOfFile, nCause);
        EXPECT_EQ(CString("Before"), read.m_sName);
        EXPECT_EQ(nNumber, read.m_nProjectNumber);
        EXPECT_EQ(std::vector<std::string>{"Average"}, TitlesOf(*read.GetMeasurementList(122)));
        EXPECT_EQ(0, read.m_CalcSets.GetSize());
        EXPECT_EQ(nCounter, CProjectDoc::GetProjectCounter());
    }
}

// A file saved when the counter was low must not make a later new project
// take the number of one already open.
TEST(CProjectDocArchive, RaisesTheCounterToEveryProjectNumberInUse)
{
    CRecordingHost host;
    CProjectDoc::SetProjectCounter(0);
    Bytes file;
    {
        CProjectDoc early;  // number 1, counter 1 in its file
        file = StoreProject(early);
    }
    CProjectDoc second;
    CProjectDoc third;
    CProjectDoc loaded;

    LoadProject(loaded, file);

    EXPECT_EQ(1, loaded.m_nProjectNumber);
    CProjectDoc next;
    for (const CProjectDoc* pDoc : {&second, &third, &loaded})
        EXPECT_NE(pDoc->m_nProjectNumber, next.m_nProjectNumber);
}

// A workspace's open reads each project into a project made for the read,
// without records or a number of its own: it ends as a new project read
// from the same file, the lists of its method that the file does not hold
// with their summary records, and the counter as the file's, raised past the numbers in use.
TEST(CProjectDocArchive, ReadsIntoAProjectMadeForTheReadAsIntoANewOne)
{
    CRecordingHost host;
    CProjectDoc::SetProjectCounter(0);
    CProjectDoc source;  // number 1
    FillOlderProject(source);
    struct Row {
        const char* lpszCase;
        Bytes file;
    };
    const Row rows[] = {
        {"the file of now", StoreProject(source)},
        {"schema 8", OlderProjectFile(8, 132, source)},
        {"schema 3", OlderProjectFile(3, 127, source)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CProjectDoc::SetProjectCounter(0);
        CProjectDoc asNew;
        LoadProject(asNew, row.file);
        const int nCounterAsNew = CProjectDoc::GetProjectCounter();
        CProjectDoc::SetProjectCounter(0);
        CProjectDoc read{CProjectDoc::ToBeRead{}};
        LoadProject(read, row.file);

        EXPECT_EQ(nCounterAsNew, CProjectDoc::GetProjectCounter());
        EXPECT_EQ(asNew.m_nProjectNumber, read.m_nProjectNumber);
        EXPECT_EQ(asNew.m_sIdentity, read.m_sIdentity);
        EXPECT_EQ(&read, read.m_Calc.m_pDoc);
        for (int nTableId = kFirstTableId; nTableId <= kLastTableId; ++nTableId) {
            const std::vector<std::string> aTitles = TitlesOf(*read.GetMeasurementList(nTableId));
            EXPECT_EQ(TitlesOf(*asNew.GetMeasurementList(nTableId)), aTitles) << nTableId;
            if (HasTableGroup(read.m_ReportInfo, nTableId) && nTableId != kMultiplotTableId) {
                EXPECT_EQ("Average", aTitles.empty() ? "" : aTitles.front()) << nTableId;
            }
        }
        EXPECT_EQ(StoreProject(asNew), StoreProject(read));
    }
}

// The files of one workspace hold the same counter; a file whose counter is
// below a number in use raises it to that number.
TEST(CProjectDocArchive, TakesTheStoredCounterOrTheHighestNumberInUse)
{
    CRecordingHost host;
    CProjectDoc::SetProjectCounter(6);
    CProjectDoc sixHigh;  // number 7, counter 7 in its file
    sixHigh.m_nProjectNumber = 2;
    const Bytes fileOfSeven = StoreProject(sixHigh);
    CProjectDoc::SetProjectCounter(2);
    const Bytes fileOfTwo = StoreProject(sixHigh);

    CProjectDoc::SetProjectCounter(0);
    std::vector<std::unique_ptr<CProjectDoc>> aRead;
    for (int i = 0; i < 3; ++i) {
        aRead.push_back(std::make_unique<CProjectDoc>(CProjectDoc::ToBeRead{}));
        LoadProject(*aRead.back(), fileOfSeven);
        EXPECT_EQ(7, CProjectDoc::GetProjectCounter());
    }
    aRead.front()->m_nProjectNumber = 9;
    CProjectDoc::SetProjectCounter(9);
    CProjectDoc read{CProjectDoc::ToBeRead{}};
    LoadProject(read, fileOfTwo);
    EXPECT_EQ(9, CProjectDoc::GetProjectCounter());
}

// The counter counts up from the stored numbers, for each new project and
// each merged one: a file whose numbers leave it no room, or are negative,
// is refused before it changes the document or the counter.
TEST(CProjectDocArchive, RefusesProjectNumbersThatLeaveTheCounterNoRoom)
{
    struct Row {
        int nCounter;
        int nNumber;
        bool bRead;
    } rows[] = {
        {1 << 24, 1 << 24, true},
        {(1 << 24) + 1, 1, false},
        {1, (1 << 24) + 1, false},
        {INT_MAX, 1, false},
        {1, INT_MAX, false},
        {-1, 1, false},
        {1, INT_MIN, false},
    };
    CRecordingHost host;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.nCounter) + " " + std::to_string(row.nNumber));
        CProjectDoc source;
        CProjectDoc::SetProjectCounter(row.nCounter);
        source.m_nProjectNumber = row.nNumber;
        const Bytes file = StoreProject(source);
        CProjectDoc::SetProjectCounter(0);
        CProjectDoc read;  // number 1
        if (row.bRead) {
            LoadProject(read, file);
            EXPECT_EQ(row.nNumber, read.m_nProjectNumber);
        } else {
            EXPECT_THROW(LoadProject(read, file), CArchiveException);
            EXPECT_EQ(1, read.m_nProjectNumber);
            EXPECT_EQ(1, CProjectDoc::GetProjectCounter());
        }
    }
}

} // namespace
