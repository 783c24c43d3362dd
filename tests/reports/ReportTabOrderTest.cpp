// Tab and Shift+Tab on a report page of every kind go from value field to
// value field in the page's reading order, as in a dialog, passing over
// the editable labels (a click or an arrow key edits them), and what the user types
// between them stays in the field he typed it into; a key typed on a cell
// that takes none is refused with a sound. Keys are typed on the keyboard
// (SendInput, read by the message loop).

#include "ReportWindowFixture.h"

#include "AfxShell.h"
#include "settings/AppSettings.h"
#include "views/ProjectView.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

bool IsLabelOfTheHeadOrFooter(CReportGrid& grid, const CFieldPos& field)
{
    const CReportFields& f = grid.GetFields();
    for (const CFieldPos& label : {f.m_descriptionLabel, f.m_objectLabel, f.m_reportNoLabel}) {
        if (label.nCol == field.nCol && label.nRow == field.nRow)
            return true;
    }
    return false;
}

// The value fields the user edits that the page shows, row by row, left to
// right: not the editable labels of the description, the object and the
// report number, which a user filling the form would type over.
std::vector<CFieldPos> FieldsInReadingOrder(CReportGrid& grid)
{
    std::vector<CFieldPos> aFields;
    for (const CFieldPos& field : grid.EditableFields()) {
        if (grid.GetColWidth(field.nCol) > 0 && grid.GetRowHeight(field.nRow) > 0 &&
            !IsLabelOfTheHeadOrFooter(grid, field))
            aFields.push_back(field);
    }
    std::sort(aFields.begin(), aFields.end(), [](const CFieldPos& a, const CFieldPos& b) {
        return a.nRow != b.nRow ? a.nRow < b.nRow : a.nCol < b.nCol;
    });
    return aFields;
}

class CReportTabOrderTest : public CReportWindowTest {
protected:
    void TearDown() override
    {
        AfxSetMessageBeepHook(nullptr);
        CProjectView::GetSettings().m_bExtendedReport = false;
        CReportWindowTest::TearDown();
    }
    void CountBeeps()
    {
        AfxSetMessageBeepHook([this](UINT) { ++m_nBeeps; });
    }
    // Runs check on the report page of every kind, its fields in reading
    // order and the keyboard in the first of them.
    void OnEveryPageKind(const std::function<void(CReportGrid&, const std::vector<CFieldPos>&)>& check);
    void Close()
    {
        m_pDoc->SetModifiedFlag(FALSE);
        m_pDoc->OnCloseDocument();
        PumpMessages();
    }

    int m_nBeeps = 0;
};

void FocusField(CReportGrid& grid, const CFieldPos& field)
{
    grid.GetCellArea()->SetFocus();
    grid.ClearSelections();
    grid.GotoCell(field.nCol, field.nRow);
    PumpMessages();
}

::testing::AssertionResult IsCurrent(CReportGrid& grid, const CFieldPos& field)
{
    if (grid.GetCurrentCol() == field.nCol && grid.GetCurrentRow() == field.nRow)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "current cell (" << grid.GetCurrentCol() << ", " << grid.GetCurrentRow()
                                         << "), expected the field at (" << field.nCol << ", " << field.nRow << ")";
}

// A digit every field takes (the type of reference floor takes 1 to 3),
// different from its neighbours'.
char DigitFor(size_t nField)
{
    return static_cast<char>('1' + nField % 3);
}

const struct {
    const char* lpszKind;
    CFlags aFlags;
    bool bExtended;
} kReportTabOrderKinds[] = {
    {"field, separating area typed", {&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction}, false},
    {"field ASTM", {&R::m_bField, &R::m_bAirborne, &R::m_bASTM}, false},
    {"extended field", {&R::m_bField, &R::m_bAirborne, &R::m_bISO}, true},
    {"SIA 181", {&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, false},
    {"laboratory", {&R::m_bLab, &R::m_bAirborne}, false},
    {"laboratory lightweight floor", {&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, false},
    {"octave absorption", {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_PW}, false},
    {"one-third-octave absorption", {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_S}, false},
    {"loss factor", {&R::m_bLab, &R::m_bTotalLossFactor}, false},
    {"DIN reverberation", {&R::m_bLab, &R::m_bReverberation}, false},
    {"ISO reverberation", {&R::m_bLab, &R::m_bReverberation, &R::m_bISO}, false},
    {"multiplot", {&R::m_bMultiplot}, false},
};

void CReportTabOrderTest::OnEveryPageKind(
    const std::function<void(CReportGrid&, const std::vector<CFieldPos>&)>& check)
{
    for (const auto& kind : kReportTabOrderKinds) {
        SCOPED_TRACE(kind.lpszKind);
        CProjectView::GetSettings().m_bExtendedReport = kind.bExtended;
        CReportView* pView = ShowReport(kind.aFlags);
        ASSERT_NE(nullptr, pView);
        CReportGrid& grid = *pView->GetReportGrid();
        const std::vector<CFieldPos> aFields = FieldsInReadingOrder(grid);
        ASSERT_FALSE(aFields.empty());
        FocusField(grid, aFields[0]);
        check(grid, aFields);
        Close();
    }
}

TEST_F(CReportTabOrderTest, TabAndShiftTabGoThroughEveryFieldInReadingOrder)
{
    OnEveryPageKind([](CReportGrid& grid, const std::vector<CFieldPos>& aFields) {
        const size_t nCount = aFields.size();
        for (size_t n = 1; n <= nCount; ++n) {
            PressKeyOnTheKeyboard(VK_TAB, false);
            EXPECT_TRUE(IsCurrent(grid, aFields[n % nCount])) << "Tab " << n;
        }
        for (size_t n = 1; n <= nCount; ++n) {
            PressKeyOnTheKeyboard(VK_TAB, true);
            EXPECT_TRUE(IsCurrent(grid, aFields[(nCount - n) % nCount])) << "Shift+Tab " << n;
        }
    });
}

// A digit typed into each field in turn, Tab after each: every field holds
// its own digit, none went into a label or a blank cell.
TEST_F(CReportTabOrderTest, WhatIsTypedBetweenTabsStaysInItsField)
{
    OnEveryPageKind([](CReportGrid& grid, const std::vector<CFieldPos>& aFields) {
        for (size_t n = 0; n < aFields.size(); ++n) {
            PressOnTheKeyboard({static_cast<UINT>(DigitFor(n))});
            PressKeyOnTheKeyboard(VK_TAB, false);
        }
        for (size_t n = 0; n < aFields.size(); ++n) {
            const CFieldPos& field = aFields[n];
            EXPECT_EQ(DigitFor(n) - '0', std::atof(Cell(grid, field.nCol, field.nRow)))
                << "field at (" << field.nCol << ", " << field.nRow << ") holds \""
                << static_cast<const char*>(Cell(grid, field.nCol, field.nRow)) << "\"";
        }
    });
}

// A user filling the head types the date of test, Tab, the description:
// it goes into the description, not over its label. The label is still his
// to change, reached with the arrow keys.
TEST_F(CReportTabOrderTest, ALabelIsPassedOverByTabAndReachedWithTheArrowKeys)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    const CReportFields& fields = grid.GetFields();
    const CString sLabel = Cell(grid, fields.m_descriptionLabel.nCol, fields.m_descriptionLabel.nRow);
    FocusField(grid, fields.m_testDate.value);
    PressKeyOnTheKeyboard(VK_TAB, false);
    EXPECT_TRUE(IsCurrent(grid, fields.m_description));
    PressOnTheKeyboard({'7'});
    PressKeyOnTheKeyboard(VK_TAB, true);
    EXPECT_TRUE(IsCurrent(grid, fields.m_testDate.value)) << "Shift+Tab goes back over the label";
    EXPECT_STREQ("7", Project().m_ReportInfo.m_sDescription);
    EXPECT_STREQ(sLabel, Cell(grid, fields.m_descriptionLabel.nCol, fields.m_descriptionLabel.nRow));

    FocusField(grid, fields.m_description);
    PressOnTheKeyboard({VK_LEFT, '5', VK_RETURN});
    EXPECT_STREQ("5", Cell(grid, fields.m_descriptionLabel.nCol, fields.m_descriptionLabel.nRow));
    EXPECT_STREQ("5", Project().m_ReportInfo.m_sDescriptionLabel);
}

// The user's own way through a field report: the separating area, Tab, the
// source room, Tab, the receiving room, Tab. Each value is in the project.
TEST_F(CReportTabOrderTest, TheAreaAndBothRoomsTypedWithTabReachTheProject)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    const CReportFields& fields = grid.GetFields();
    FocusField(grid, fields.m_area.value);
    for (const char* lpszValue : {"16", "50", "48"}) {
        for (const char* p = lpszValue; *p != '\0'; ++p)
            PressOnTheKeyboard({static_cast<UINT>(*p)});
        PressKeyOnTheKeyboard(VK_TAB, false);
    }
    EXPECT_DOUBLE_EQ(16.0, Project().m_ReportInfo.m_dArea);
    EXPECT_STREQ("50", Project().m_ReportInfo.m_sSourceRoomVolume);
    EXPECT_DOUBLE_EQ(48.0, Project().m_ReportInfo.m_dVolume);
}

// Digits typed on the area's unit, on a label and on the graph are refused
// with a sound each; Delete there too. Typed into a field they are taken
// without one.
TEST_F(CReportTabOrderTest, AKeyACellCannotTakeIsRefusedWithASound)
{
    CReportView* pView = ShowReport({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    const CReportFields& fields = grid.GetFields();
    CountBeeps();
    for (const CFieldPos& cell : {fields.m_area.unit, fields.m_area.label, fields.m_graph}) {
        SCOPED_TRACE(::testing::Message() << "cell (" << cell.nCol << ", " << cell.nRow << ")");
        FocusField(grid, cell);
        m_nBeeps = 0;
        PressOnTheKeyboard({'1', '6'});
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(2, m_nBeeps);
        PressOnTheKeyboard({VK_DELETE});
        EXPECT_EQ(3, m_nBeeps);
    }
    FocusField(grid, fields.m_area.value);
    m_nBeeps = 0;
    PressOnTheKeyboard({'1', '6'});
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(0, m_nBeeps);
    PressOnTheKeyboard({VK_ESCAPE});
}

} // namespace
