// Behaviours of the multiplot set-up's values: filled from the project's own
// display and curves (the application's defaults in the slots without a
// curve), stored into the project and its curves (not their titles), and
// into the application's defaults for all ten slots.

#include "multiplot/MultiplotSetup.h"

#include "model/ProjectDoc.h"
#include "platform/afx/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace {

class MultiplotSetupTest : public ::testing::Test {
protected:
    // Project and defaults get different values throughout, so a result shows which of the two it
    // came from. In the defaults the number also names attribute and slot: 309 is the line size of
    // slot 9.
    void SetUp() override
    {
        m_Project.m_ReportInfo.m_bMultiplot = true;
        // The names are shifted against the set-up's: m_sSubTitle holds what the set-up calls the
        // graph title, and m_sGraphTitle holds its axis title.
        m_Project.m_ReportInfo.m_sSubTitle = "Graph";
        m_Project.m_ReportInfo.m_sGraphTitle = "Axis";
        // As a double this sum is not equal to 0.3, so the exact comparisons below fail if the
        // value is rounded on its way.
        m_Project.m_dMultiplotRange = 0.1 + 0.2;
        m_Project.m_dMultiplotMax = 88.25;
        m_Project.m_nMultiplotGraphType = 2;
        m_Project.m_nMultiplotLineType = 3;
        m_Project.m_bMultiplotAutoScale = 2;  // any value but 0 is on
        for (int n = 0; n < kMultiplotCurveCount; ++n) {
            Defaults().m_aLineColor[n] = 100 + n;
            Defaults().m_aLineStyle[n] = 200 + n;
            Defaults().m_aLineSize[n] = 300 + n;
        }
        Defaults().m_dMultiplotRange = 50.0;
        Defaults().m_dMultiplotMax = 80.0;
        Defaults().m_nMultiplotGraphType = 1;
        Defaults().m_nMultiplotLineType = 2;
        Defaults().m_sGraphTitle = "Default graph";
        Defaults().m_sAxisTitle = "Default axis";
        Defaults().m_bMultiplotAutoScale = FALSE;
        // The order of these calls decides the slots: the two curves take slots 0 and 1, and slots
        // 2 to 9 are left to the defaults.
        AddCurve("first", 3);
        AddCurve("second", 4);
    }

    CMultiplotDefaults& Defaults() { return m_Settings.m_Multiplot.Defaults(); }

    void AddCurve(const char* lpszTitle, int nAttribute)
    {
        NBuildData rec;
        rec.m_Spectrum.SetTitle(lpszTitle);
        // One number for all three attributes, so a curve's values are easily told from the
        // defaults, which start at 100.
        rec.m_nLineColor = rec.m_nLineStyle = rec.m_nLineSize = nAttribute;
        m_Project.GetMeasurementList(kMultiplotTableId)->AddTail(rec);
    }

    Bytes ProjectBytes()
    {
        // Comparing the serialized bytes covers everything that Serialize writes, without naming
        // the members one by one.
        return StoreBytes([&](CArchive& ar) { m_Project.Serialize(ar); });
    }

    CProjectDoc m_Project;
    CAppSettings m_Settings;
};

TEST_F(MultiplotSetupTest, ShowsTheProjectsOwnValuesAndItsCurvesOverTheDefaults)
{
    CMultiplotSetup setup;
    setup.Fill(m_Project, m_Settings);

    EXPECT_EQ(3, setup.m_aCurves[0].m_nColor);
    EXPECT_STREQ("second", setup.m_aCurves[1].m_sTitle);
    EXPECT_EQ(4, setup.m_aCurves[1].m_nSize);
    // Slot 2 has no curve, so its colour is the default 100 + 2. Its title is made from the slot's
    // number counted from one, hence "#3".
    EXPECT_EQ(102, setup.m_aCurves[2].m_nColor);
    EXPECT_EQ(309, setup.m_aCurves[9].m_nSize);
    EXPECT_STREQ("#3", setup.m_aCurves[2].m_sTitle);
    EXPECT_EQ(0.1 + 0.2, setup.m_dRange);
    EXPECT_EQ(88.25, setup.m_dMax);
    EXPECT_EQ(2, setup.m_nGraphType);
    EXPECT_EQ(3, setup.m_nLineType);
    EXPECT_STREQ("Graph", setup.m_sGraphTitle);
    EXPECT_STREQ("Axis", setup.m_sAxisTitle);
    // The project holds 2 here; Fill turns it into TRUE.
    EXPECT_EQ(TRUE, setup.m_bAutoScale);
}

TEST_F(MultiplotSetupTest, StoresTheValuesAsFilledWithoutChangingTheProject)
{
    const Bytes before = ProjectBytes();
    CMultiplotSetup setup;
    setup.Fill(m_Project, m_Settings);

    setup.StoreInProject(m_Project);

    EXPECT_EQ(before, ProjectBytes());
    // Storing into the project leaves the application's defaults as SetUp made them.
    EXPECT_EQ(50.0, Defaults().m_dMultiplotRange);
    EXPECT_EQ(100, Defaults().m_aLineColor[0]);
}

TEST_F(MultiplotSetupTest, StoresIntoTheProjectItsFirstTenCurvesAndTheDefaults)
{
    // Makes twelve curves with the two from SetUp, two more than the set-up has slots for.
    for (int n = 0; n < kMultiplotCurveCount; ++n)
        AddCurve("more", 5);
    CMultiplotSetup setup;
    setup.Fill(m_Project, m_Settings);
    // Only colour and title change; the line style stays as filled, which the last check relies
    // on.
    for (CMultiplotCurve& curve : setup.m_aCurves) {
        curve.m_nColor = 7;
        curve.m_sTitle = "renamed";
    }
    setup.m_dMax = 90.0;
    setup.m_sGraphTitle = "New graph";
    setup.m_bAutoScale = FALSE;

    setup.StoreInProject(m_Project);

    EXPECT_EQ(90.0, m_Project.m_dMultiplotMax);
    EXPECT_STREQ("New graph", m_Project.m_ReportInfo.m_sSubTitle);
    EXPECT_FALSE(m_Project.m_bMultiplotAutoScale);
    const CMeasurementList& curves = *m_Project.GetMeasurementList(kMultiplotTableId);
    POSITION pos = curves.GetHeadPosition();
    for (int n = 0; pos != nullptr; ++n) {
        SCOPED_TRACE(n);
        const NBuildData& rec = curves.GetNext(pos);
        // Curves 0 to 9 take the new colour 7. Curves 10 and 11 have no slot and keep their 5.
        EXPECT_EQ(n < kMultiplotCurveCount ? 7 : 5, rec.m_nLineColor);
        EXPECT_STRNE("renamed", rec.m_Spectrum.GetTitle());
    }
    // Still SetUp's value: the defaults change only with StoreDefaults below.
    EXPECT_EQ(80.0, Defaults().m_dMultiplotMax);

    setup.StoreDefaults(m_Settings);

    EXPECT_EQ(90.0, Defaults().m_dMultiplotMax);
    // Came from the project through Fill and was not edited; StoreDefaults writes it over the 50.0
    // all the same.
    EXPECT_EQ(0.1 + 0.2, Defaults().m_dMultiplotRange);
    EXPECT_STREQ("New graph", Defaults().m_sGraphTitle);
    EXPECT_STREQ("Axis", Defaults().m_sAxisTitle);
    EXPECT_FALSE(Defaults().m_bMultiplotAutoScale);
    EXPECT_EQ(7, Defaults().m_aLineColor[9]);
    // Slot 9 was filled from one of the added curves, so its style 5 replaces the default 209.
    EXPECT_EQ(5, Defaults().m_aLineStyle[9]);
}

} // namespace
