// Laboratory methods, and the methods of impact with airborne noise, half of
// which are laboratory methods. Columns as in FieldRows.cpp.

#include "newproject/CatalogueTables.h"

#include "res/resource.h"

namespace
{

using R = CReportInfo;
// InsertRows tests this bit and skips the row when OffersNewerStandards() is false. A skipped row
// gets neither a descriptor nor a leaf, so the method indices after it depend on the program
// version and must not be stored as fixed numbers.
constexpr int kLabRowsNew = CMethodRow::kNewerStandard;

// Both tables offer the ISO 10140 floor-covering methods.
constexpr CMethodRow kReductionHeavyRow = {
    kLabRowsNew, {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bReduction}, kNoYear, "L", "",
    IDS_LAB_ISO10140_REDUCT_HEAVY, IDS_LAB_ISO10140_REDUCT_HEAVY_TITLE, IDS_SUBTITLE_LAB_HEAVY_FLOOR, IDS_GRAPH_REDUCT_IMPACT,
    IDS_TPL_LAB_ISO10140_REDUCT_HEAVY};
// This differs from the heavy-floor row in its flag, m_bReductionLightweight instead of
// m_bReduction, and in the subscript "t". Both rows have a title ID of their own, so
// MakeReportInfo gives the report a title loaded separately from the tree leaf's text.
constexpr CMethodRow kReductionLightRow = {
    kLabRowsNew, {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bReductionLightweight}, kNoYear, "L", "t",
    IDS_LAB_ISO10140_REDUCT_LIGHT, IDS_LAB_ISO10140_REDUCT_LIGHT_TITLE, IDS_SUBTITLE_LAB_LIGHT_FLOOR, IDS_GRAPH_REDUCT_IMPACT_LIGHT,
    IDS_TPL_LAB_ISO10140_REDUCT_LIGHT};

// Row order is leaf order, with the newer standards first. Of the 13 rows, 7 carry kLabRowsNew, so
// the tree shows 13 leaves or only the last 6. A title ID of 0 makes MakeReportInfo reuse the leaf
// text as title. The single-loudspeaker rows instead name the average-loudspeaker row's leaf text,
// so the tree tells the two apart while the report title is the same. Rows with m_bImprovement,
// together with m_bLab, make CFileNewDlg::OnOK ask for the basic element, so setting that flag on
// another laboratory row brings up the question there too.
const CMethodRow kLabIsoAirborneRows[] = {
    {kLabRowsNew, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction, &R::m_bElements, &R::m_bAverageLoudspeaker}, 2010, "R", "",
     IDS_LAB_ISO10140_2_SRI, 0, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_SRI, IDS_TPL_LAB_ISO10140_2_SRI},
    {kLabRowsNew, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction, &R::m_bElements, &R::m_bApparent, &R::m_bAverageLoudspeaker}, 2010, "R'", "",
     IDS_LAB_ISO10140_2_APP_SRI, 0, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_APP_SRI, IDS_TPL_LAB_ISO10140_2_APP_SRI},
    {kLabRowsNew, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bSmallElements, &R::m_bAverageLoudspeaker}, 2010, "D", "n,e",
     IDS_LAB_ISO10140_2_ELEMENT, 0, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_ELEMENT_LEVDIFF, IDS_TPL_LAB_ISO10140_2_ELEMENT},
    {kLabRowsNew, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction, &R::m_bElements, &R::m_bSingleLoudspeaker}, 2010, "R", "",
     IDS_LAB_ISO10140_2_SRI_SINGLE, IDS_LAB_ISO10140_2_SRI, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_SRI, IDS_TPL_LAB_ISO10140_2_SRI_SINGLE},
    {kLabRowsNew, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction, &R::m_bElements, &R::m_bApparent, &R::m_bSingleLoudspeaker}, 2010, "R'", "",
     IDS_LAB_ISO10140_2_APP_SRI_SINGLE, IDS_LAB_ISO10140_2_APP_SRI, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_APP_SRI, IDS_TPL_LAB_ISO10140_2_APP_SRI_SINGLE},
    {kLabRowsNew, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bSmallElements, &R::m_bSingleLoudspeaker}, 2010, "D", "n,e",
     IDS_LAB_ISO10140_2_ELEMENT_SINGLE, IDS_LAB_ISO10140_2_ELEMENT, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_ELEMENT_LEVDIFF, IDS_TPL_LAB_ISO10140_2_ELEMENT_SINGLE},
    {kLabRowsNew, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bImprovement}, kNoYear, "R", "",
     IDS_LAB_ISO10140_IMPROVE, 0, IDS_SUBTITLE_LAB_LINING, IDS_GRAPH_IMPROVE, IDS_TPL_LAB_ISO10140_IMPROVE},
    {0, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction, &R::m_bElements}, kNoYear, "R", "",
     IDS_LAB_ISO140_3_SRI, 0, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_SRI, IDS_TPL_LAB_ISO140_3_SRI},
    {0, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction, &R::m_bElements, &R::m_bApparent}, kNoYear, "R'", "",
     IDS_LAB_ISO140_3_APP_SRI, 0, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_APP_SRI, IDS_TPL_LAB_ISO140_3_APP_SRI},
    {0, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bCeiling}, kNoYear, "D", "n,c",
     IDS_LAB_ISO140_9_CEILING, 0, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_CEILING_LEVDIFF, IDS_TPL_LAB_ISO140_9_CEILING},
    {0, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bSmallElements}, kNoYear, "D", "n,e",
     IDS_LAB_ISO140_10_ELEMENT, 0, IDS_SUBTITLE_LAB_ELEMENTS, IDS_GRAPH_ELEMENT_LEVDIFF, IDS_TPL_LAB_ISO140_10_ELEMENT},
    {0, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bImprovement}, kNoYear, "R", "",
     IDS_LAB_ISO140_16_IMPROVE, 0, IDS_SUBTITLE_LAB_LINING, IDS_GRAPH_IMPROVE, IDS_TPL_LAB_ISO140_16_IMPROVE},
    {0, {&R::m_bLab, &R::m_bAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bFlankingTransmission}, kNoYear, "D", "n,f",
     IDS_LAB_ISO10848_FLANK, 0, IDS_SUBTITLE_LAB_FLANK, IDS_GRAPH_FLANK, IDS_TPL_LAB_ISO10848_FLANK},
};

// The first three of the seven rows need the newer standards; without them the branch starts at
// the flanking method and has four leaves. The shared floor-covering rows are copied in by value,
// so an edit to either constant changes this table and kImpactAirborneIsoRows alike.
const CMethodRow kLabIsoImpactRows[] = {
    {kLabRowsNew, {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bNormal}, kNoYear, "L", "n",
     IDS_LAB_ISO10140_3_NORM_IMPACT, 0, IDS_SUBTITLE_LAB_FLOORS, IDS_GRAPH_NORM_IMPACT, IDS_TPL_LAB_ISO10140_3_NORM_IMPACT},
    kReductionHeavyRow,
    kReductionLightRow,
    {0, {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bNormal, &R::m_bFlankingTransmission}, kNoYear, "L", "n,f",
     IDS_LAB_ISO10848_FLANK_IMPACT, 0, IDS_SUBTITLE_LAB_FLANK_IMPACT, IDS_GRAPH_FLANK_IMPACT, IDS_TPL_LAB_ISO10848_FLANK_IMPACT},
    {0, {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bNormal}, kNoYear, "L", "n",
     IDS_LAB_ISO140_6_NORM_IMPACT, 0, IDS_SUBTITLE_LAB_FLOORS, IDS_GRAPH_NORM_IMPACT, IDS_TPL_LAB_ISO140_6_NORM_IMPACT},
    {0, {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bReduction}, kNoYear, "L", "",
     IDS_LAB_ISO140_8_REDUCT_IMPACT, 0, IDS_SUBTITLE_LAB_HEAVY_FLOOR, IDS_GRAPH_REDUCT_IMPACT, IDS_TPL_LAB_ISO140_8_REDUCT_IMPACT},
    {0, {&R::m_bLab, &R::m_bImpact, &R::m_bISO, &R::m_bReductionLightweight}, kNoYear, "L", "t",
     IDS_LAB_ISO140_11_REDUCT_IMPACT, 0, IDS_SUBTITLE_LAB_LIGHT_FLOOR, IDS_GRAPH_REDUCT_IMPACT_LIGHT, IDS_TPL_LAB_ISO140_11_REDUCT_IMPACT},
};

// A loss-factor report has no sub-title and no remarks caption.
const CMethodRow kLabIsoLossFactorRows[] = {
    {CMethodRow::kNoRemarksLabel, {&R::m_bLab, &R::m_bTotalLossFactor, &R::m_bISO}, kNoYear, "h", "",
     IDS_LAB_ISO140_3_LOSS, 0, 0, IDS_TOTAL_LOSS_FACTOR, IDS_TPL_LAB_ISO140_3_LOSS},
    {CMethodRow::kNoRemarksLabel, {&R::m_bLab, &R::m_bTotalLossFactor, &R::m_bISO}, kNoYear, "h", "",
     IDS_LAB_ISO10140_4_LOSS, 0, 0, IDS_TOTAL_LOSS_FACTOR, IDS_TPL_LAB_ISO10140_4_LOSS},
};

// The leaf text appears only in the tree here: title and graph title both load IDS_ASTM_TL. With
// options 0 the row is offered in every program version.
const CMethodRow kLabAstmAirborneRows[] = {
    {0, {&R::m_bLab, &R::m_bAirborne, &R::m_bASTM, &R::m_bReduction, &R::m_bElements}, kNoYear, "TL", "",
     IDS_LAB_ASTM_E90, IDS_ASTM_TL, IDS_SUBTITLE_ASTM_E90, IDS_ASTM_TL, IDS_TPL_ASTM_E90},
};

// As in the airborne ASTM table, one string, here IDS_ASTM_LN, serves as both report title and
// graph title, while the leaf has its own text.
const CMethodRow kLabAstmImpactRows[] = {
    {0, {&R::m_bLab, &R::m_bImpact, &R::m_bASTM, &R::m_bNormal}, kNoYear, "L", "n",
     IDS_LAB_ASTM_E492, IDS_ASTM_LN, IDS_SUBTITLE_ASTM_E492, IDS_ASTM_LN, IDS_TPL_ASTM_E492},
};

// The row sets m_bImpactCorrected and not m_bImpact, so a test of m_bImpact alone does not match
// this method, although its leaf hangs under the impact node.
const CMethodRow kLabNfImpactRows[] = {
    {0, {&R::m_bLab, &R::m_bImpactCorrected, &R::m_bNF, &R::m_bNormal}, kNoYear, "L", "n,e",
     IDS_LAB_NFS31_074, 0, IDS_SUBTITLE_LAB_COVERING_ROOM, IDS_GRAPH_NORM_IMPACT, IDS_TPL_LAB_NFS31_074},
};

// The floor-covering methods here are plain impact methods; the others take
// the second pair of source and receiving tables for the airborne noise.
const CMethodRow kImpactAirborneIsoRows[] = {
    {kLabRowsNew, {&R::m_bField, &R::m_bImpactAirborne, &R::m_bISO, &R::m_bNormal, &R::m_bAverageLoudspeaker}, 2014, "L'", "n",
     IDS_ISO16283_2_NORM_IMPACT, 0, IDS_SUBTITLE_FLOORS, IDS_GRAPH_NORM_IMPACT, IDS_TPL_IA_ISO16283_2_NORM},
    {kLabRowsNew, {&R::m_bField, &R::m_bImpactAirborne, &R::m_bISO, &R::m_bStandard, &R::m_bAverageLoudspeaker}, 2014, "L'", "nT",
     IDS_ISO16283_2_STD_IMPACT, 0, IDS_SUBTITLE_FLOORS, IDS_GRAPH_STD_IMPACT, IDS_TPL_IA_ISO16283_2_STD},
    {0, {&R::m_bField, &R::m_bImpactAirborne, &R::m_bISO, &R::m_bNormal}, kNoYear, "L'", "n",
     IDS_ISO140_7_NORM_IMPACT, 0, IDS_SUBTITLE_FLOORS, IDS_GRAPH_NORM_IMPACT, IDS_TPL_IA_ISO140_7_NORM},
    {0, {&R::m_bField, &R::m_bImpactAirborne, &R::m_bISO, &R::m_bStandard}, kNoYear, "L'", "nT",
     IDS_ISO140_7_STD_IMPACT, 0, IDS_SUBTITLE_FLOORS, IDS_GRAPH_STD_IMPACT, IDS_TPL_IA_ISO140_7_STD},
    {kLabRowsNew, {&R::m_bLab, &R::m_bImpactAirborne, &R::m_bISO, &R::m_bNormal}, kNoYear, "L", "n",
     IDS_LAB_ISO10140_3_NORM_IMPACT, 0, IDS_SUBTITLE_LAB_FLOORS, IDS_GRAPH_NORM_IMPACT, IDS_TPL_IA_ISO10140_3_NORM},
    kReductionHeavyRow,
    kReductionLightRow,
    {kLabRowsNew, {&R::m_bLab, &R::m_bImpactAirborne, &R::m_bISO, &R::m_bNormal}, kNoYear, "L", "n",
     IDS_LAB_ISO140_6_NORM_IMPACT, 0, IDS_SUBTITLE_LAB_FLOORS, IDS_GRAPH_NORM_IMPACT, IDS_TPL_IA_ISO140_6_NORM},
};

// Both rows need the newer standards, but InsertImpactAirborneMethods inserts the "DIN" node and
// its impact node before InsertRows filters, so those nodes are there in every version. Unlike the
// ISO 16283-2 rows with the same flags for quantity and loudspeaker, these carry no year.
const CMethodRow kImpactAirborneDinRows[] = {
    {kLabRowsNew, {&R::m_bField, &R::m_bImpactAirborne, &R::m_bDIN, &R::m_bNormal, &R::m_bAverageLoudspeaker}, kNoYear, "L'", "n",
     IDS_DIN4109_4_NORM_IMPACT, 0, IDS_SUBTITLE_FLOORS, IDS_GRAPH_NORM_IMPACT, IDS_TPL_IA_DIN4109_4_NORM},
    {kLabRowsNew, {&R::m_bField, &R::m_bImpactAirborne, &R::m_bDIN, &R::m_bStandard, &R::m_bAverageLoudspeaker}, kNoYear, "L'", "nT",
     IDS_DIN4109_4_STD_IMPACT, 0, IDS_SUBTITLE_FLOORS, IDS_GRAPH_STD_IMPACT, IDS_TPL_IA_DIN4109_4_STD},
};

} // namespace

// The array is the only argument, so the row count follows from its type and a row added above
// needs no second edit. The table refers to the array, whose static storage keeps it valid for the
// whole run.
const CRowTable kLabIsoAirborne = MakeRowTable(kLabIsoAirborneRows);
// A namespace-scope const is local to its source file unless already declared extern, so these
// definitions need the included header's declarations for MethodCatalogue.cpp to link to them.
const CRowTable kLabIsoImpact = MakeRowTable(kLabIsoImpactRows);
// InsertLabMethods puts these rows under a third ISO node, after airborne and impact. Neither row
// has the newer-standard bit, so both leaves are present in every version.
const CRowTable kLabIsoLossFactor = MakeRowTable(kLabIsoLossFactorRows);
// A one-row array still goes through MakeRowTable, so InsertRows handles it with the same loop as
// the long tables.
const CRowTable kLabAstmAirborne = MakeRowTable(kLabAstmAirborneRows);
// The laboratory families are built directly in InsertLabMethods, not through InsertFieldFamily,
// so an emptied table would still leave its impact node in the tree.
const CRowTable kLabAstmImpact = MakeRowTable(kLabAstmImpactRows);
// NF has no airborne table; InsertLabMethods gives the family an impact node only.
const CRowTable kLabNfImpact = MakeRowTable(kLabNfImpactRows);
// Field and laboratory methods share one node here, told apart by m_bField and m_bLab. Without the
// newer standards just the two ISO 140-7 rows of the eight remain.
const CRowTable kImpactAirborneIso = MakeRowTable(kImpactAirborneIsoRows);
// These leaves follow the ISO ones, so adding a row to the ISO table shifts their method indices
// and those of the reverberation methods inserted afterwards.
const CRowTable kImpactAirborneDin = MakeRowTable(kImpactAirborneDinRows);
