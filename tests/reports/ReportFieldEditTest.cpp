// Fields of the report page and of the laboratory page left by the user:
// a field the cursor only passes through, or whose edit ends as it began,
// changes nothing (the project keeps every decimal the page does not
// show, nothing is recalculated, the workspace stays unmodified); a field
// typed into stores what was typed, recalculates and marks the workspace
// modified.

#include "ReportWindowFixture.h"

#include "reports/ReportDINReverbGrid.h"
#include "reports/ReportLabGrid.h"
#include "res/resource.h"

#include <functional>

namespace {

using C = ELabCondition;

constexpr double kHandSetRating = 52.0;
const CFlags kFieldPage = {&R::m_bField, &R::m_bAirborne, &R::m_bISO};
const CFlags kLabPage = {&R::m_bLab, &R::m_bAirborne};
const CFlags kReverberationPage = {&R::m_bLab, &R::m_bReverberation, &R::m_bISO};

// What the user does at a field: the cursor passes through it, an edit
// opens and Enter ends it, an edit opens and a click into another window
// ends it.
enum class EAction { kPass, kEnter, kFocusAway };

typedef std::function<CFieldPos(CReportGrid&)> CFieldOf;

CFieldPos ReceivingVolume(CReportGrid& grid)
{
    return grid.GetFields().m_receivingVolume.value;
}

CFieldPos ReportNumber(CReportGrid& grid)
{
    return grid.GetFields().m_reportNo;
}

// Shown empty while the project holds the placeholder "Remarks:".
CFieldPos ReverberationRemarks(CReportGrid& grid)
{
    return dynamic_cast<CReportDINReverbGrid&>(grid).RemarksPos();
}

CFieldOf LabCondition(C condition)
{
    return [condition](CReportGrid& grid) { return dynamic_cast<CReportLabGrid&>(grid).ConditionPos(condition); };
}

// A hand-set rating, which any recalculation replaces, and numbers with
// more decimals than the page shows.
void HoldMoreDecimalsThanShown(CProjectDoc& project)
{
    project.m_Calc.m_dRating = kHandSetRating;
    CReportInfo& info = project.m_ReportInfo;
    info.m_dVolume = 50.123;
    info.m_dArea = 10.1249;
    info.m_dTemperature1 = 20.2499;
    info.m_dPressure1 = 101.325;
    info.m_sReportNo = "R-1";
    info.m_sRemarksLabel.LoadString(IDS_REMARKS_LABEL);
}

} // namespace

class CReportFieldEditTest : public CReportWindowTest {
protected:
    CReportGrid* OpenPage(const CFlags& aFlags)
    {
        CReportView* pView = ShowReport(aFlags, HoldMoreDecimalsThanShown);
        App().m_bWorkspaceModified = false;
        return pView != nullptr ? pView->GetReportGrid() : nullptr;
    }

    // Puts the cursor into the field and leaves it without typing.
    void LeaveUntyped(CReportGrid& grid, const CFieldPos& field, EAction action)
    {
        grid.GotoCell(field.nCol, field.nRow);
        if (action == EAction::kPass) {
            grid.GotoCell(5, 30);
            return;
        }
        grid.StartEdit();
        CWnd* pEdit = CWnd::GetFocus();
        ASSERT_NE(nullptr, pEdit);
        if (action == EAction::kEnter)
            pEdit->SendMessage(WM_KEYDOWN, VK_RETURN);
        else
            grid.OnKillFocus(0, &MainFrame());
        EXPECT_FALSE(grid.IsEditing());
    }

    bool Recalculated() { return Project().m_Calc.m_dRating != kHandSetRating; }
};

TEST_F(CReportFieldEditTest, AFieldLeftWithoutTypingChangesNothing)
{
    const struct {
        const char* lpszField;
        CFlags aFlags;
        CFieldOf fieldOf;
    } aFields[] = {
        {"receiving volume", kFieldPage, ReceivingVolume},
        {"report number", kFieldPage, ReportNumber},
        {"laboratory receiving volume", kLabPage, LabCondition(C::kReceivingVolume)},
        {"test opening", kLabPage, LabCondition(C::kTestOpening)},
        {"temperature", kLabPage, LabCondition(C::kTemperature)},
        {"pressure", kLabPage, LabCondition(C::kPressure)},
        {"reverberation remarks", kReverberationPage, ReverberationRemarks},
        {"reverberation temperature", kReverberationPage, [](CReportGrid& grid) {
             return grid.GetFields().m_temperature.value;
         }},
    };
    for (const auto& f : aFields) {
        for (EAction action : {EAction::kPass, EAction::kEnter, EAction::kFocusAway}) {
            SCOPED_TRACE(testing::Message() << f.lpszField << ", way of leaving " << static_cast<int>(action));
            CReportGrid* pGrid = OpenPage(f.aFlags);
            ASSERT_NE(nullptr, pGrid);
            const CReportInfo before = Project().m_ReportInfo;
            const CFieldPos field = f.fieldOf(*pGrid);
            const CString sShown = Cell(*pGrid, field.nCol, field.nRow);
            LeaveUntyped(*pGrid, field, action);
            EXPECT_TRUE(Project().m_ReportInfo.HoldsTheSameAs(before));
            EXPECT_DOUBLE_EQ(50.123, Project().m_ReportInfo.m_dVolume);
            EXPECT_STREQ(sShown, Cell(*pGrid, field.nCol, field.nRow));
            EXPECT_FALSE(Recalculated());
            EXPECT_FALSE(App().m_bWorkspaceModified);
        }
    }
}

// The typed text's value is stored, even where it reads as the page showed
// the project's value before.
TEST_F(CReportFieldEditTest, ATypedFieldStoresWhatWasTypedAndRecalculates)
{
    const struct {
        const char* lpszField;
        CFlags aFlags;
        CFieldOf fieldOf;
        const char* lpszTyped;
        double CReportInfo::*pNumber;
        double dStored;
    } aCases[] = {
        {"receiving volume as shown", kFieldPage, ReceivingVolume, "50.1", &CReportInfo::m_dVolume, 50.1},
        {"receiving volume", kFieldPage, ReceivingVolume, "61.2", &CReportInfo::m_dVolume, 61.2},
        {"report number", kFieldPage, ReportNumber, "R-2", nullptr, 0.0},
        {"test opening as shown", kLabPage, LabCondition(C::kTestOpening), "10.12", &CReportInfo::m_dArea, 10.12},
        {"temperature", kLabPage, LabCondition(C::kTemperature), "19.75", &CReportInfo::m_dTemperature1, 19.75},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszField);
        CReportGrid* pGrid = OpenPage(c.aFlags);
        ASSERT_NE(nullptr, pGrid);
        TypeIntoField(*pGrid, c.fieldOf(*pGrid), c.lpszTyped);
        if (c.pNumber != nullptr) {
            EXPECT_DOUBLE_EQ(c.dStored, Project().m_ReportInfo.*c.pNumber);
        } else {
            EXPECT_STREQ(c.lpszTyped, Project().m_ReportInfo.m_sReportNo);
        }
        EXPECT_TRUE(Recalculated());
        EXPECT_TRUE(App().m_bWorkspaceModified);
    }
}
