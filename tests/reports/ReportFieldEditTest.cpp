// Fields of the report page and of the laboratory page left by the user:
// a field the cursor only passes through, or whose edit ends as it began,
// changes nothing (the project keeps every decimal the page does not
// show, nothing is recalculated, the workspace stays unmodified); a field
// typed into stores what was typed, recalculates and marks the workspace
// modified; a number field of any page refuses a text it cannot read and
// keeps its value.

#include "ReportWindowFixture.h"

#include "reports/ReportAbsGrid.h"
#include "reports/ReportDINReverbGrid.h"
#include "reports/ReportLabGrid.h"
#include "res/resource.h"
#include "tests/support/SessionClipboard.h"

#include <functional>
#include <string>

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

CFieldOf AbsorptionCondition(CLabeledField CReportAbsLayout::*pRow)
{
    return [pRow](CReportGrid& grid) { return (dynamic_cast<CReportAbsGrid&>(grid).GetLayout().*pRow).value; };
}

// The extra row beside the graph: T mf,max, the facade's angle.
CFieldPos ExtraRow(CReportGrid& grid)
{
    return grid.GetFields().m_extra.value;
}

// A modified intensity project's area Sb2, in the source room's row.
CFieldPos SourceRow(CReportGrid& grid)
{
    return grid.GetFields().m_sourceVolume.value;
}

// The loss factor page's temperature and pressure, beside their labels.
CFieldPos LossTemperature(CReportGrid&)
{
    return {20, 16};
}

CFieldPos LossPressure(CReportGrid&)
{
    return {21, 16};
}

void TypeOnTheKeys(const char* lpszText)
{
    for (const char* p = lpszText; *p != '\0'; ++p)
        PressOnTheKeyboard({static_cast<UINT>(LOBYTE(::VkKeyScanA(*p)))});
}

CString FocusText()
{
    CString sText;
    if (CWnd* pFocus = CWnd::GetFocus())
        pFocus->GetWindowText(sText);
    return sText;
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
        {"temperature", kLabPage, LabCondition(C::kTemperature), "19.8", &CReportInfo::m_dTemperature1, 19.8},
        {"pressure", kLabPage, LabCondition(C::kPressure), "99.7", &CReportInfo::m_dPressure1, 99.7},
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

// A field takes the numbers it stores: a façade angle of 90 degrees or more
// is refused key by key (it was stored as no angle without a word), and a
// modified intensity project's area Sb2 takes the one decimal the page
// shows and stores (12.34 was typed and 12.3 stored).
TEST_F(CReportFieldEditTest, ANumberFieldTakesOnlyWhatItStores)
{
    const CFlags kFacadePage = {&R::m_bField,       &R::m_bDIN,       &R::m_bAirborne, &R::m_bFacade,
                                &R::m_bLoudspeaker, &R::m_bCloseRange, &R::m_bReduction};
    const CFlags kModifiedIntensityPage = {&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bIntensity,
                                           &R::m_bIntensityModified};
    const struct {
        const char* lpszField;
        CFlags aFlags;
        CFieldOf fieldOf;
        double CReportInfo::*pValue;
        const char* lpszTyped;
        const char* lpszTaken;
        double dStored;
    } aCases[] = {
        {"facade angle", kFacadePage, ExtraRow, &R::m_dAngle, "95", "9", 9.0},
        {"facade angle", kFacadePage, ExtraRow, &R::m_dAngle, "89", "89", 89.0},
        {"area Sb2", kModifiedIntensityPage, SourceRow, &R::m_dReceivingRoomArea, "12.34", "12.3", 12.3},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.lpszField << ", \"" << c.lpszTyped << "\" typed");
        CReportView* pView = ShowReport(c.aFlags, [&c](CProjectDoc& project) { project.m_ReportInfo.*c.pValue = 30.0; });
        CReportGrid* pGrid = pView != nullptr ? pView->GetReportGrid() : nullptr;
        ASSERT_NE(nullptr, pGrid);
        const CFieldPos field = c.fieldOf(*pGrid);
        pGrid->GetCellArea()->SetFocus();
        pGrid->GotoCell(field.nCol, field.nRow);
        PumpMessages();
        TypeOnTheKeys(c.lpszTyped);
        ASSERT_TRUE(pGrid->IsEditing());
        EXPECT_EQ(CString(c.lpszTaken), FocusText());
        PressOnTheKeyboard({VK_RETURN});
        EXPECT_FALSE(pGrid->IsEditing());
        EXPECT_DOUBLE_EQ(c.dStored, Project().m_ReportInfo.*c.pValue);
    }
}

// Every number field of the report pages takes a text it cannot read as the
// test opening does: of the keys of "2l" the letter is refused, and "2" is
// stored; "9abc" or "2l" put whole into the open edit (pasted over its
// text) is refused with one message that names it, the edit staying open
// and the project keeping its value, which Esc then shows again.
TEST_F(CReportFieldEditTest, ANumberFieldRefusesATextItCannotReadAndKeepsItsValue)
{
    const CFlags kLossFactorPage = {&R::m_bLab, &R::m_bTotalLossFactor};
    const CFlags kTwoRoomAbsorptionPage = {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_PW};
    const CFlags kBB93Page = {&R::m_bField, &R::m_bBS, &R::m_bAirborne, &R::m_bStandard, &R::m_bBB93};
    const CFlags kFacadePage = {&R::m_bField,       &R::m_bDIN,       &R::m_bAirborne, &R::m_bFacade,
                                &R::m_bLoudspeaker, &R::m_bCloseRange, &R::m_bReduction};
    const struct {
        const char* lpszField;
        CFlags aFlags;
        CFieldOf fieldOf;
        double CReportInfo::*pValue;
        double dHeld;
        const char* lpszShown;
    } aFields[] = {
        {"test opening", kLabPage, LabCondition(C::kTestOpening), &R::m_dArea, 10.5, "10.50"},
        {"laboratory temperature", kLabPage, LabCondition(C::kTemperature), &R::m_dTemperature1, 23.0, "23.0"},
        {"laboratory pressure", kLabPage, LabCondition(C::kPressure), &R::m_dPressure1, 101.3, "101.3"},
        {"loss factor temperature", kLossFactorPage, LossTemperature, &R::m_dTemperature1, 23.0, "23.0"},
        {"loss factor pressure", kLossFactorPage, LossPressure, &R::m_dPressure1, 101.3, "101.3"},
        {"absorption first humidity", kTwoRoomAbsorptionPage, AbsorptionCondition(&CReportAbsLayout::m_humidity),
         &R::m_dHumidity1, 45.5, "45.5"},
        {"absorption second humidity", kTwoRoomAbsorptionPage, AbsorptionCondition(&CReportAbsLayout::m_humidity2),
         &R::m_dHumidity2, 50.5, "50.5"},
        {"T mf,max", kBB93Page, ExtraRow, &R::m_dBB93ReverbTime, 1.5, "1.5"},
        {"facade angle", kFacadePage, ExtraRow, &R::m_dAngle, 30.0, "30"},
    };
    for (const auto& f : aFields) {
        const auto OpenAtTheField = [&]() -> CReportGrid* {
            CReportView* pView = ShowReport(f.aFlags, [&f](CProjectDoc& project) { project.m_ReportInfo.*f.pValue = f.dHeld; });
            CReportGrid* pGrid = pView != nullptr ? pView->GetReportGrid() : nullptr;
            if (pGrid == nullptr)
                return nullptr;
            const CFieldPos field = f.fieldOf(*pGrid);
            EXPECT_STREQ(f.lpszShown, Cell(*pGrid, field.nCol, field.nRow));
            pGrid->GetCellArea()->SetFocus();
            pGrid->GotoCell(field.nCol, field.nRow);
            PumpMessages();
            m_boxes.Clear();
            return pGrid;
        };
        {
            SCOPED_TRACE(testing::Message() << f.lpszField << ", \"2l\" typed");
            CReportGrid* pGrid = OpenAtTheField();
            ASSERT_NE(nullptr, pGrid);
            TypeOnTheKeys("2l");
            ASSERT_TRUE(pGrid->IsEditing());
            EXPECT_EQ(CString("2"), FocusText());
            PressOnTheKeyboard({VK_RETURN});
            EXPECT_FALSE(pGrid->IsEditing());
            EXPECT_DOUBLE_EQ(2.0, Project().m_ReportInfo.*f.pValue);
            EXPECT_TRUE(m_boxes.m_boxes.empty()) << m_boxes.m_boxes[0].sText;
        }
        for (const char* lpszPasted : {"9abc", "2l"}) {
            SCOPED_TRACE(testing::Message() << f.lpszField << ", \"" << lpszPasted << "\" pasted");
            CReportGrid* pGrid = OpenAtTheField();
            ASSERT_NE(nullptr, pGrid);
            ASSERT_TRUE(PutTextOnTheSessionClipboard(lpszPasted));
            TypeOnTheKeys("4");
            ASSERT_TRUE(pGrid->IsEditing());
            CWnd::GetFocus()->SendMessage(EM_SETSEL, 0, -1);
            CWnd::GetFocus()->SendMessage(WM_PASTE);
            ASSERT_EQ(CString(lpszPasted), FocusText());
            PressOnTheKeyboard({VK_RETURN});
            EXPECT_TRUE(pGrid->IsEditing()) << "a refused text keeps the edit open";
            ASSERT_EQ(1u, m_boxes.m_boxes.size());
            EXPECT_NE(std::string::npos, m_boxes.m_boxes[0].sText.find('"' + std::string(lpszPasted) + '"'))
                << m_boxes.m_boxes[0].sText;
            EXPECT_DOUBLE_EQ(f.dHeld, Project().m_ReportInfo.*f.pValue);
            PressOnTheKeyboard({VK_ESCAPE});
            EXPECT_FALSE(pGrid->IsEditing());
            const CFieldPos field = f.fieldOf(*pGrid);
            EXPECT_STREQ(f.lpszShown, Cell(*pGrid, field.nCol, field.nRow));
            EXPECT_DOUBLE_EQ(f.dHeld, Project().m_ReportInfo.*f.pValue);
        }
    }
}
