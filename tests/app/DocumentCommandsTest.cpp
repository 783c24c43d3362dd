// Behaviours of the project document's commands: the swap of the room
// tables with their leaves, and the rules of the swap, the tree's commands
// and the flanking correction.

#include "views/DocumentCommands.h"

#include "model/ProjectTestSupport.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace {

// These tests check what the document's commands do to a project and which project kinds are
// offered them. The fixture builds a small field airborne project, and its two swap tests change
// that project and then read back its record lists. Tree and view calls land as text in one event
// list, so the order of removals and additions can be compared as strings. The later tests need no
// project: they ask the rule functions directly, with a CReportInfo made from a set of flags or
// with a command id.
class DocumentCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The kind is set before the records go in. Airborne without further flags has both room
        // tables, which the swap needs.
        m_Project.m_ReportInfo = KindWith({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
        m_Project.AddMeasurement(MakeRecord(0, 0, "S1"), FALSE);
        m_Project.AddMeasurement(MakeRecord(0, 1, "R1"), FALSE);
        m_Project.AddMeasurement(MakeRecord(0, 1, "R2"), FALSE);
        // The sinks are attached only after the records are in, and the event list is then
        // cleared, so a test sees the events of its own command and none from the setup.
        m_Project.SetTreeSink(&m_Views);
        m_Project.SetViewSink(&m_Views);
        m_Host.m_aEvents.clear();
    }

    // The order of declaration matters: m_Views is constructed with a reference to the event list
    // inside m_Host, so m_Host must come first. m_Project comes last and is therefore destroyed
    // before the sinks it points to.
    CRecordingHost m_Host;
    CRecordingViews m_Views{m_Host.m_aEvents};
    CProjectDoc m_Project;
};

TEST_F(DocumentCommandsTest, SwapsTheRoomTablesWithTheirSummaryRecordsAndLeaves)
{
    SwapSourceAndReceivingTables(m_Project, &m_Views);

    // Table 122 held S1 and table 123 held R1 and R2. After the swap the records have changed
    // places, while each list still starts with its own "Average" record.
    EXPECT_EQ((std::vector<std::string>{"Average", "R1", "R2"}), TitlesOf(*m_Project.GetMeasurementList(122)));
    EXPECT_EQ((std::vector<std::string>{"Average", "S1"}), TitlesOf(*m_Project.GetMeasurementList(123)));
    // One removal is expected per old leaf, two for 122 (Average, S1) and three for 123 (Average,
    // R1, R2), before the first leaf is added again.
    const std::vector<std::string> aExpected = {
        "remove 122", "remove 122", "remove 123", "remove 123", "remove 123",
        "add 122 Average", "add 122 R1", "add 122 R2", "add 123 Average", "add 123 S1"};
    // Only the leading ten events are compared for order; the view update is looked for
    // separately, wherever it was recorded.
    const std::vector<std::string> aTreeEvents(m_Host.m_aEvents.begin(), m_Host.m_aEvents.begin() + aExpected.size());
    EXPECT_EQ(aExpected, aTreeEvents);
    EXPECT_NE(m_Host.m_aEvents.end(), std::find(m_Host.m_aEvents.begin(), m_Host.m_aEvents.end(), "update 0"));
}

TEST_F(DocumentCommandsTest, SwapsWithoutATree)
{
    // A null tree must not stop the swap of the records: three in table 122 are Average, R1 and
    // R2, where Average and S1 made two before.
    SwapSourceAndReceivingTables(m_Project, nullptr);

    EXPECT_EQ(3, m_Project.GetMeasurementList(122)->GetCount());
}

struct CSwapCase {
    const char* m_lpszKind;
    std::vector<bool CReportInfo::*> m_aFlags;
    bool m_bOffered;
};

// The airborne flag alone does not decide: the last two rows carry it and are still refused,
// whereas intensity added to field airborne keeps the offer.
const CSwapCase kSwapCases[] = {
    {"field airborne", {&CReportInfo::m_bField, &CReportInfo::m_bAirborne}, true},
    {"lab airborne", {&CReportInfo::m_bLab, &CReportInfo::m_bAirborne}, true},
    {"intensity", {&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bIntensity}, true},
    {"field impact", {&CReportInfo::m_bField, &CReportInfo::m_bImpact}, false},
    {"impact and airborne", {&CReportInfo::m_bField, &CReportInfo::m_bImpactAirborne}, false},
    {"absorption", {&CReportInfo::m_bLab, &CReportInfo::m_bAbsorption}, false},
    {"multiplot", {&CReportInfo::m_bMultiplot}, false},
    {"single loudspeaker, without room tables", {&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bSingleLoudspeaker}, false},
    {"lab improvement, without room tables", {&CReportInfo::m_bLab, &CReportInfo::m_bAirborne, &CReportInfo::m_bImprovement}, false},
};

TEST(DocumentCommands, OffersTheSwapOnlyToProjectsWithBothRoomTables)
{
    for (const CSwapCase& c : kSwapCases) {
        SCOPED_TRACE(c.m_lpszKind);
        EXPECT_EQ(c.m_bOffered, IsSwapTableOffered(KindWith(c.m_aFlags)));
    }
}

TEST(DocumentCommands, ActivatesTheFlankingCorrectionForLabAirborneWallsOnly)
{
    const CReportInfo wall = KindWith({&CReportInfo::m_bLab, &CReportInfo::m_bAirborne});
    const CReportInfo ceiling = KindWith({&CReportInfo::m_bLab, &CReportInfo::m_bAirborne, &CReportInfo::m_bCeiling});
    const CReportInfo field = KindWith({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});

    // Each refusal differs from the accepted call in one respect: the second argument, the ceiling
    // flag, or field in place of lab.
    EXPECT_TRUE(IsFlankingCorrectionActive(wall, true));
    EXPECT_FALSE(IsFlankingCorrectionActive(wall, false));
    EXPECT_FALSE(IsFlankingCorrectionActive(ceiling, true));
    EXPECT_FALSE(IsFlankingCorrectionActive(field, true));
}

TEST(DocumentCommands, HandsTheTreeOnlyItsFiveCommands)
{
    for (UINT nID : {ID_EDIT_DELETE_MEASUREMENT, ID_EDIT_PASTE, ID_EDIT_COPY, ID_PROJECT_SET_ACTIVE, ID_VIEW_PROPERTIES})
        EXPECT_TRUE(IsDocumentTreeCommand(nID)) << nID;
    // Rename is the counterexample: an edit command that the tree is not handed.
    EXPECT_FALSE(IsDocumentTreeCommand(ID_EDIT_RENAME));
}

} // namespace
