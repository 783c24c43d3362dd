// When the tree bar offers Rename, Import, Swap, Export, Open and Add
// Measurement, item by item and kind by kind.

#include "app/TreeCommandRules.h"

#include "import/TreeItemData.h"
#include "model/ProjectTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules that decide which tree commands are offered, without a window or a tree
// control. Each table row names an item and a project kind; ViewOf turns the item into the plain
// CTreeItemView that the rules read, and the answers are compared with the row. The view points
// into the project it was made from, so the project has to be set up first and outlive it.
enum class Item { None, Workspace, Project, MeasurementData, Results, Group122, Group127, Group130, SummaryLeaf, Leaf, Report };

// Fills the view as the tree would for the given item. The common values are set first and the
// switch then changes what differs, so a new enumerator needs its own case or it keeps a view with
// no item data set here.
CTreeItemView ViewOf(Item item, CProjectDoc& project)
{
    CTreeItemView view;
    // No selection is the default view, with neither project nor item data filled in.
    if (item == Item::None)
        return view;
    // The workspace stands above the projects, so it is the one selected item without a project.
    view.m_pProject = item == Item::Workspace ? nullptr : &project;
    view.m_bHasChildren = true;
    view.m_bHasParent = true;
    switch (item) {
    case Item::Workspace:
        view.m_dwData = kItemWorkspace;
        view.m_bHasParent = false;
        break;
    case Item::Project:
        // A project node carries a pointer as its item data where groups carry a table number, so
        // m_bProjectNode is set as well to mark it.
        view.m_dwData = reinterpret_cast<DWORD_PTR>(&project);
        view.m_bProjectNode = true;
        view.m_bHasParent = false;
        break;
    case Item::MeasurementData:
        view.m_dwData = kItemMeasurementData;
        break;
    case Item::Results:
        view.m_dwData = kItemResults;
        break;
    case Item::Group122:
        view.m_dwData = 122;
        break;
    case Item::Group127:
        view.m_dwData = 127;
        break;
    case Item::Group130:
        view.m_dwData = 130;
        break;
    // Both leaves get the same view, with a list position as item data and the table number in the
    // parent's data. What sets them apart is the second argument of IsRenameOffered, passed by the
    // test.
    case Item::SummaryLeaf:
    case Item::Leaf:
        view.m_dwData = reinterpret_cast<DWORD_PTR>(project.GetMeasurementList(122)->GetHeadPosition());
        view.m_bHasChildren = false;
        view.m_dwParentData = 122;
        break;
    case Item::Report:
        view.m_dwData = 102;
        view.m_bHasChildren = false;
        break;
    default:
        break;
    }
    return view;
}

}  // namespace

TEST(TreeCommandRules, OfferRenameImportSwapAndExportWhereTheyApply)
{
    // A kind is a list of CReportInfo flags to switch on, so a row can combine flags, as the
    // single loudspeaker kind does with three.
    const std::vector<bool CReportInfo::*> kAirborne = {&CReportInfo::m_bField, &CReportInfo::m_bAirborne};
    const std::vector<bool CReportInfo::*> kImpact = {&CReportInfo::m_bField, &CReportInfo::m_bImpact};
    const std::vector<bool CReportInfo::*> kMultiplot = {&CReportInfo::m_bMultiplot};
    const std::vector<bool CReportInfo::*> kSingleLoudspeaker = {&CReportInfo::m_bLab, &CReportInfo::m_bAirborne,
                                                                  &CReportInfo::m_bSingleLoudspeaker};
    // nCounter goes to the import, swap and export rules but not to the rename rule. That is why
    // the project row with counter 0 still expects Rename while the other three turn false.
    struct Row {
        const char* lpszCase;
        std::vector<bool CReportInfo::*> kind;
        Item item;
        int nCounter;
        bool bRename;
        bool bImport;
        bool bSwap;
        bool bExport;
    } rows[] = {
        {"nothing selected", kAirborne, Item::None, 1, false, false, false, false},
        {"workspace", kAirborne, Item::Workspace, 1, false, false, false, false},
        {"project", kAirborne, Item::Project, 1, true, true, true, true},
        {"project, no project opened", kAirborne, Item::Project, 0, true, false, false, false},
        {"measurement data", kAirborne, Item::MeasurementData, 1, false, true, true, true},
        {"results folder", kAirborne, Item::Results, 1, false, false, true, true},
        {"group", kAirborne, Item::Group122, 1, false, true, true, true},
        {"facility group", kAirborne, Item::Group130, 1, false, false, true, true},
        {"summary leaf", kAirborne, Item::SummaryLeaf, 1, false, false, true, true},
        {"leaf", kAirborne, Item::Leaf, 1, true, false, true, true},
        {"report", kAirborne, Item::Report, 1, false, false, true, true},
        {"impact project", kImpact, Item::Project, 1, true, true, false, true},
        {"single loudspeaker project", kSingleLoudspeaker, Item::Project, 1, true, true, false, true},
        {"multiplot project", kMultiplot, Item::Project, 1, true, false, false, false},
        {"multiplot summary leaf", kMultiplot, Item::SummaryLeaf, 1, true, false, false, false},
    };
    // Each row gets a new project, so no flags carry over from the row before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CProjectDoc project;
        project.m_ReportInfo = KindWith(row.kind);
        const CTreeItemView view = ViewOf(row.item, project);
        // The flag says whether the leaf is the summary. An airborne summary leaf may not be
        // renamed, yet the same flag in a multiplot project leaves Rename offered.
        EXPECT_EQ(IsRenameOffered(view, row.item == Item::SummaryLeaf), row.bRename);
        EXPECT_EQ(IsImportOffered(view, row.nCounter), row.bImport);
        // Swap depends on the kind as well as the item: the impact and single loudspeaker projects
        // refuse it while still offering Import and Export.
        EXPECT_EQ(IsSwapOffered(view, row.nCounter), row.bSwap);
        EXPECT_EQ(IsExportOffered(view, row.nCounter), row.bExport);
    }
}

// The multiplot group opens its table, as a leaf opens its own; any item of a
// multiplot project adds a curve while the table has room for one.
TEST(TreeCommandRules, OfferOpenAndAddCurveWhereTheyApply)
{
    const std::vector<bool CReportInfo::*> kAirborne = {&CReportInfo::m_bField, &CReportInfo::m_bAirborne};
    const std::vector<bool CReportInfo::*> kMultiplot = {&CReportInfo::m_bMultiplot};
    // nCurves is the number of records put into list 127 before the rules are asked. The rows with
    // 9 and 10 curves sit on either side of the limit: nine leave room for one more, ten do not.
    struct Row {
        const char* lpszCase;
        std::vector<bool CReportInfo::*> kind;
        Item item;
        int nCurves;
        bool bOpen;
        bool bAddCurve;
    } rows[] = {
        {"nothing selected", kMultiplot, Item::None, 0, false, false},
        {"workspace", kMultiplot, Item::Workspace, 0, false, false},
        {"multiplot group", kMultiplot, Item::Group127, 0, true, true},
        {"multiplot group, nine curves", kMultiplot, Item::Group127, 9, true, true},
        {"multiplot group, ten curves", kMultiplot, Item::Group127, 10, true, false},
        {"multiplot project", kMultiplot, Item::Project, 0, false, true},
        {"multiplot measurement data", kMultiplot, Item::MeasurementData, 0, false, true},
        {"multiplot report", kMultiplot, Item::Report, 0, true, true},
        {"group 127 of another kind", kAirborne, Item::Group127, 0, false, false},
        {"group", kAirborne, Item::Group122, 0, false, false},
        {"leaf", kAirborne, Item::Leaf, 0, true, false},
        {"report", kAirborne, Item::Report, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CProjectDoc project;
        project.m_ReportInfo = KindWith(row.kind);
        // The records go straight into the list, past any checks on adding a measurement; they can
        // be blank because the rows vary only in how many there are.
        for (int n = 0; n < row.nCurves; ++n) {
            NBuildData curve;
            project.GetMeasurementList(127)->AddTail(curve);
        }
        // Taken after the list is filled, so that the view and the curve count describe the same
        // state.
        const CTreeItemView view = ViewOf(row.item, project);
        // A full table can still be opened: with ten curves this stays true while adding turns
        // false. The airborne row with group 127 expects false for both, so the number alone is
        // not enough without the multiplot kind.
        EXPECT_EQ(IsOpenOffered(view), row.bOpen);
        EXPECT_EQ(IsAddCurveOffered(view), row.bAddCurve);
    }
}
