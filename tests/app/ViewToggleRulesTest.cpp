// Behaviours of the correction toggles in a project's own window: the kinds
// that refuse each toggle and the check marks the window shows.

#include "views/ViewToggleRules.h"

#include "model/ReportInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the toggle rules by building projects from lists of CReportInfo flags and comparing the
// answers with expected marks. KindOf turns a list into a project, and ViewToggleRulesMarks
// reduces the marks of four toggles to a four-letter string, so a table row can state a whole
// window's look. The remaining tests cover the choice of window by view kind, the context menu's
// check marks, refusals asked for directly, and the airborne correction. The tests share no
// fixture; each builds its own projects.
typedef std::vector<bool CReportInfo::*> CFlags;

// Flags left out of the list keep the value a default-constructed CReportInfo has, so a row must
// name each flag its kind depends on. Naming a flag twice changes nothing.
CReportInfo KindOf(const CFlags& aFlags)
{
    CReportInfo info;
    for (bool CReportInfo::*pFlag : aFlags)
        info.*pFlag = true;
    return info;
}

// One letter per toggle (0.1 dB, shifted curve, background, flanking):
// 'V' checked and enabled, 'o' unchecked and enabled, '-' unchecked and
// disabled, 'v' checked and disabled.
std::string ViewToggleRulesMarks(const CReportInfo& info, bool bFlag, EToggleWindow window)
{
    std::string s;
    // The order here fixes which letter belongs to which toggle, so changing it or adding a toggle
    // breaks the expected strings in the table below.
    for (UINT nId : {kToggleTenthDb, kToggleShiftedRefCurve, kToggleBgnCorrection, kToggleFtmCorrection}) {
        // All four toggles get the same bFlag, so a string never mixes settings that are on with
        // settings that are off.
        const CToggleMark mark = ViewToggleMarkFor(nId, info, bFlag, window);
        s += mark.m_bEnabled ? (mark.m_bChecked ? 'V' : 'o') : (mark.m_bChecked ? 'v' : '-');
    }
    return s;
}

} // namespace

// The same project can get different marks in different windows: with the settings on, "lab
// lightweight" gives "----" in Table but "V---" in Result and Report. A kind is therefore listed
// again for each window it is checked in.
TEST(ViewToggleRules, EachWindowKindFollowsItsOwnRules)
{
    using R = CReportInfo;
    const EToggleWindow T = EToggleWindow::Table;
    const EToggleWindow P = EToggleWindow::Result;
    const EToggleWindow E = EToggleWindow::Report;
    struct {
        const char* lpszKind;
        EToggleWindow window;
        CFlags aFlags;
        // A letter that is the same in both strings does not follow the setting. For "ASTM field
        // airborne" in Table, "VVV-" becomes "oVo-": the shifted curve stays checked and enabled
        // while its two neighbours lose their check.
        const char* lpszMarksOn;
        const char* lpszMarksOff;
    } const aRows[] = {
        {"lab airborne", T, {&R::m_bLab, &R::m_bAirborne}, "VVVV", "oooo"},
        {"field airborne", T, {&R::m_bField, &R::m_bAirborne}, "VVV-", "ooo-"},
        {"absorption", T, {&R::m_bAbsorption}, "----", "----"},
        {"reverberation", T, {&R::m_bReverberation}, "----", "----"},
        {"loss factor", T, {&R::m_bTotalLossFactor}, "----", "----"},
        {"multiplot", T, {&R::m_bMultiplot}, "----", "----"},
        {"ASTM absorption", T, {&R::m_bAbsorption, &R::m_bASTM}, "-v--", "-v--"},
        {"airborne single loudspeaker", T, {&R::m_bLab, &R::m_bAirborne, &R::m_bSingleLoudspeaker}, "VV--", "oo--"},
        {"lab improvement", T, {&R::m_bLab, &R::m_bAirborne, &R::m_bImprovement}, "V---", "o---"},
        {"lab impact reduction", T, {&R::m_bLab, &R::m_bImpact, &R::m_bReduction}, "V-V-", "o-o-"},
        {"lab lightweight", T, {&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, "----", "----"},
        {"lab corrected impact", T, {&R::m_bLab, &R::m_bImpactCorrected}, "VV--", "oo--"},
        {"ASTM field airborne", T, {&R::m_bField, &R::m_bAirborne, &R::m_bASTM}, "VVV-", "oVo-"},

        {"lab airborne", P, {&R::m_bLab, &R::m_bAirborne}, "VVVV", "oooo"},
        {"absorption", P, {&R::m_bAbsorption}, "---o", "---o"},
        {"reverberation", P, {&R::m_bReverberation}, "VVVV", "oooo"},
        {"loss factor", P, {&R::m_bTotalLossFactor}, "VVVV", "oooo"},
        {"ASTM absorption", P, {&R::m_bAbsorption, &R::m_bASTM}, "-v-o", "-v-o"},
        {"airborne single loudspeaker", P, {&R::m_bLab, &R::m_bAirborne, &R::m_bSingleLoudspeaker}, "VVV-", "ooo-"},
        {"field impact single loudspeaker", P, {&R::m_bField, &R::m_bImpact, &R::m_bSingleLoudspeaker}, "VVV-", "ooo-"},
        {"lab improvement", P, {&R::m_bLab, &R::m_bAirborne, &R::m_bImprovement}, "V---", "o---"},
        {"lab impact reduction", P, {&R::m_bLab, &R::m_bImpact, &R::m_bReduction}, "V-V-", "o-o-"},
        {"lab lightweight", P, {&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, "V---", "o---"},
        {"lab corrected impact", P, {&R::m_bLab, &R::m_bImpactCorrected}, "VV--", "oo--"},

        {"lab airborne", E, {&R::m_bLab, &R::m_bAirborne}, "VVVV", "oooo"},
        {"absorption", E, {&R::m_bAbsorption}, "----", "----"},
        {"reverberation", E, {&R::m_bReverberation}, "----", "----"},
        {"loss factor", E, {&R::m_bTotalLossFactor}, "----", "----"},
        {"multiplot", E, {&R::m_bMultiplot}, "----", "----"},
        {"ASTM absorption", E, {&R::m_bAbsorption, &R::m_bASTM}, "-v--", "-v--"},
        {"airborne single loudspeaker", E, {&R::m_bLab, &R::m_bAirborne, &R::m_bSingleLoudspeaker}, "VVV-", "ooo-"},
        {"lab lightweight", E, {&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, "V---", "o---"},
        {"lab corrected impact", E, {&R::m_bLab, &R::m_bImpactCorrected}, "VV--", "oo--"},
        {"ASTM field airborne", E, {&R::m_bField, &R::m_bAirborne, &R::m_bASTM}, "VVV-", "oVo-"},
    };
    for (const auto& row : aRows) {
        // Kind names repeat across windows, so the window's number is needed to tell which row
        // failed.
        SCOPED_TRACE(std::string(row.lpszKind) + " in window " + std::to_string(static_cast<int>(row.window)));
        // One project serves both comparisons, so only the setting differs between them.
        const CReportInfo info = KindOf(row.aFlags);
        EXPECT_EQ(row.lpszMarksOn, ViewToggleRulesMarks(info, true, row.window));
        EXPECT_EQ(row.lpszMarksOff, ViewToggleRulesMarks(info, false, row.window));
    }
}

TEST(ViewToggleRules, ViewKindsChooseTheirWindowsRules)
{
    // Several view kinds share one window's rules: 103, 105 and 106 all lead to Result.
    const struct {
        int nViewKind;
        EToggleWindow window;
    } aRows[] = {
        {102, EToggleWindow::Report}, {103, EToggleWindow::Result}, {105, EToggleWindow::Result},
        {106, EToggleWindow::Result}, {122, EToggleWindow::Table},  {124, EToggleWindow::Table},
        {127, EToggleWindow::Table},
    };
    for (const auto& row : aRows)
        EXPECT_EQ(row.window, ToggleWindowOf(row.nViewKind)) << row.nViewKind;
}

// The context menu shows the flanking correction unchecked for every
// single-loudspeaker project, where the window's own mark may not.
TEST(ViewToggleRules, ContextMenuUnchecksFlankingForEverySingleLoudspeakerProject)
{
    using R = CReportInfo;
    // The airborne flag is left out on purpose of the check: with it, the table above expects '-'
    // for flanking in Result and Report, and the window's own mark would no longer be checked.
    const CReportInfo info = KindOf({&R::m_bLab, &R::m_bSingleLoudspeaker});
    for (EToggleWindow window : {EToggleWindow::Result, EToggleWindow::Report}) {
        EXPECT_TRUE(ViewToggleMarkFor(kToggleFtmCorrection, info, true, window).m_bChecked);
        EXPECT_FALSE(ContextToggleChecked(kToggleFtmCorrection, info, true, window));
        // The background correction stays checked with the same arguments, which shows that the
        // menu's exception is limited to flanking.
        EXPECT_TRUE(ContextToggleChecked(kToggleBgnCorrection, info, true, window));
    }
}

// The frame, the result and the report windows let a single-loudspeaker
// project switch the background correction; its tables do not.
TEST(ViewToggleRules, SingleLoudspeakerRefusesBackgroundCorrectionUnlikeTheFrame)
{
    // These flags are those of the "field impact single loudspeaker" row, whose third letter is
    // 'V' in Result.
    const CReportInfo info = KindOf({&CReportInfo::m_bField, &CReportInfo::m_bImpact, &CReportInfo::m_bSingleLoudspeaker});
    EXPECT_TRUE(IsViewToggleRefused(kToggleBgnCorrection, info, EToggleWindow::Table));
    EXPECT_FALSE(IsViewToggleRefused(kToggleBgnCorrection, info, EToggleWindow::Report));
    // This check takes no window, so its answer cannot vary with one.
    EXPECT_FALSE(IsToggleRefused(kToggleBgnCorrection, info));
}

// The airborne correction belongs to laboratory impact-plus-airborne
// projects only.
TEST(ViewToggleRules, AirborneCorrectionOnlyForLaboratoryImpactPlusAirborne)
{
    using R = CReportInfo;
    // The second row changes only laboratory to field and the third only the kind of measurement,
    // so each condition is tested by itself.
    const struct {
        CFlags aFlags;
        bool bOffered;
    } aRows[] = {
        {{&R::m_bLab, &R::m_bImpactAirborne}, true},
        {{&R::m_bField, &R::m_bImpactAirborne}, false},
        {{&R::m_bLab, &R::m_bAirborne}, false},
        {{&R::m_bAbsorption}, false},
    };
    for (size_t i = 0; i < std::size(aRows); ++i) {
        // The rows have no names, so a failure is traced by index: 1 is the field project.
        SCOPED_TRACE(i);
        const CToggleMark mark = ViewToggleMarkFor(kToggleZezurCorrection, KindOf(aRows[i].aFlags), true, EToggleWindow::Report);
        EXPECT_EQ(aRows[i].bOffered, mark.m_bEnabled);
        // The setting is passed as on, so a refused toggle must also drop its check mark; checked
        // but disabled would fail here.
        EXPECT_EQ(aRows[i].bOffered, mark.m_bChecked);
    }
}
