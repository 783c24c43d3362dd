/*
 * Lays out, fills and stores the report page of a laboratory project. InitFieldPositions fixes the
 * rows and works out from m_info which conditions the kind shows; joining, borders, labels,
 * loading, storing and edit checks read those positions, so it has to run before them. Values
 * travel from the project's CReportInfo into cells and back, with kSpecimenMembers,
 * kTextConditions and kClimate used in both directions. Band and single-number texts are computed
 * elsewhere and arrive with their own cell positions. CFieldPos lists the row first, while the
 * cell functions take the column first.
 */
#include "ReportLabGrid.h"

#include "ReportLabBandTexts.h"

#include "results/ResultLines.h"
#include "results/ResultNumbers.h"

#include "settings/AppSettings.h"
#include "views/DocumentCommands.h"
#include "views/ProjectView.h"
#include "views/RefusedEditText.h"
#include "model/ProjectDoc.h"
#include "model/ProjectHost.h"
#include "res/resource.h"

#include "AfxShell.h"

#include <algorithm>

namespace {

using Cond = ELabCondition;

// The rows this page has beyond the plain page; InitFieldPositions moves the graph and what
// follows it down by this number.
constexpr int kReportLabGridAddedRows = CReportLabGrid::kRows - CReportFields::kRows;
// Also the column in which the client, specimen, object and description values start, so labels
// fill columns 0 to 15.
constexpr int kReportLabGridLabelWidth = 16;  // labels of the specimen and condition rows
constexpr int kReportLabGridMultiLineStyle = 2;
// Ids of the measurement tables whose first records feed the band table in FillSpectrumTable.
constexpr int kReportLabGridWithCoveringTable = 130;
constexpr int kReportLabGridWithoutCoveringTable = 131;
// The Symbol font draws its D as a capital delta; the second tag goes back to Arial, so a letter
// appended to this text, such as L or R, is not drawn in Greek.
const char* const kDelta = "<:F,Symbol,13,500>D<:F,Arial,13,500>";

// The specimen's texts in the project.
CString CReportInfo::*const kSpecimenMembers[CReportLabGrid::kSpecimenTexts] = {
    &CReportInfo::m_sPageText1, &CReportInfo::m_sPageText3, &CReportInfo::m_sPageText4};
// Indexed by ESpecimenText like kSpecimenMembers, so the enum and both arrays have to keep the
// same order.
const UINT kSpecimenLabels[CReportLabGrid::kSpecimenTexts] = {IDS_REPORT_MANUFACTURER, IDS_REPORT_TEST_ROOM_ID,
                                                              IDS_REPORT_MOUNTED_BY};

// The text conditions and where the project keeps them.
const struct {
    ELabCondition condition;
    // Loading and storing both go through this pointer, so a new text condition needs one entry
    // here and no code in either method.
    CString CReportInfo::*pMember;
} kTextConditions[] = {
    {Cond::kMass, &CReportInfo::m_sMassPerUnit},
    {Cond::kCuringTime, &CReportInfo::m_sCuringTime},
    {Cond::kReferenceFloor, &CReportInfo::m_sPageText5},
};

// The climate values and where the project keeps them.
const struct {
    ELabCondition condition;
    double CReportInfo::*pMember;
} kClimate[] = {
    {Cond::kTemperature, &CReportInfo::m_dTemperature1},
    {Cond::kPressure, &CReportInfo::m_dPressure1},
};
constexpr int kClimateDecimals = 1;

// The conditions kept as numbers, with the decimals they are typed with.
const struct {
    ELabCondition condition;
    // Has to agree with the decimals the getters read with: 2 in GetTestOpening, kClimateDecimals
    // in GetClimate.
    int nDecimals;
} kNumberConditions[] = {
    {Cond::kReceivingVolume, 1},
    {Cond::kTestOpening, 2},
    {Cond::kTemperature, kClimateDecimals},
    {Cond::kPressure, kClimateDecimals},
};

// Takes the column before the row, as the edit handlers receive them, although CFieldPos is
// written row first.
bool ReportLabGridContains(const std::vector<CFieldPos>& aFields, int nCol, int nRow)
{
    return std::any_of(aFields.begin(), aFields.end(),
                       [&](const CFieldPos& field) { return field.nCol == nCol && field.nRow == nRow; });
}

NSpectrum FirstRecordOf(const CProjectDoc& project, int nTableId)
{
    // The cast is needed because the list is asked for through a project that is not const; the
    // list is only read here.
    const CMeasurementList* pList = const_cast<CProjectDoc&>(project).GetMeasurementList(nTableId);
    // A project without this table, or with an empty one, gives a default spectrum instead of a
    // null to be checked by the caller.
    if (pList == nullptr || pList->IsEmpty())
        return NSpectrum();
    return pList->GetHead().m_Spectrum;
}

} // namespace

// ---------------------------------------------------------------------------
// Layout

void CReportLabGrid::OnSetup()
{
    // The base goes first: the cell types set below come on top of its own, and
    // SetImprovementCells uses m_nMultiFontType, which this class does not set itself.
    CReportGrid::OnSetup();
    // The evaluation note needs a cell type that takes line breaks, since WriteVariantHeads starts
    // its text with one.
    SetCellCellTypeEx(m_fields.m_evaluationNote.nCol, m_fields.m_evaluationNote.nRow, kReportLabGridMultiLineStyle);
    if (RatesImprovement())
        SetImprovementCells();
}

// The improvement pages draw their heads, single-number texts and note
// indexes with the multi-font cell type.
void CReportLabGrid::SetImprovementCells()
{
    const bool bLight = IsLightweight();
    const int nHeadRow = m_fields.m_bandHead[0].nRow;
    // Columns 23 and 44 are where the second and third single-number blocks joined in
    // JoinImprovementTable begin; a joined block takes its type from its first cell.
    std::vector<CFieldPos> aCells = {{m_fields.m_singleNumber.nRow, 23}, {m_fields.m_singleNumber.nRow, 44}};
    if (bLight) {
        aCells.push_back({nHeadRow, CReportLabBandTexts::kCoveredCol});
        aCells.push_back({nHeadRow, CReportLabBandTexts::kLightImprovementCol});
    } else {
        aCells.push_back({nHeadRow, CReportLabBandTexts::kImprovementCol});
    }
    const int nNoteCol = bLight ? CReportLabBandTexts::kLightNoteCol : CReportLabBandTexts::kImprovementNoteCol;
    // One font is added before the loop and shared by the note cells of all band rows.
    const int nNoteFont = AddFont("Arial", 8, 400);
    for (int nRow = m_fields.m_nFirstBandRow; nRow <= m_fields.m_nLastBandRow; ++nRow) {
        aCells.push_back({nRow, nNoteCol});
        SetCellFontIndex(nNoteCol, nRow, nNoteFont);
    }
    for (const CFieldPos& cell : aCells)
        SetCellCellType(cell.nCol, cell.nRow, m_nMultiFontType);
}

// The plain page's fields from the graph down move four rows lower; the
// specimen takes the rows of the description and object, the product
// standing in the object's field.
void CReportLabGrid::InitFieldPositions()
{
    m_nRows = kRows;
    CReportFields& f = m_fields;
    // The move comes before the assignments below, so the fixed rows they set are not shifted with
    // the graph, and the note is placed from a footnote row that has already moved.
    f.MoveRowsDown(f.m_graph.nRow - 1, kReportLabGridAddedRows);
    f.m_client = {{4, 0}, {4, kReportLabGridLabelWidth}, {}};
    // The rows fit together without a gap: client 4, specimen texts 5 to 7, object 8 and 9,
    // description 10 to 14, and the conditions from kFirstRow, 15. Giving one block another row
    // means moving those below it.
    for (int k = 0; k < kSpecimenTexts; ++k)
        m_aSpecimen[k] = {5 + k, kReportLabGridLabelWidth};
    f.m_objectLabel = {8, 0};
    f.m_object = {8, kReportLabGridLabelWidth};
    f.m_nObjectRows = 2;
    f.m_descriptionLabel = {10, 0};
    f.m_description = {10, kReportLabGridLabelWidth};
    f.m_nDescriptionRows = 5;
    f.m_nFootnoteEndCol = IsLightweight() ? 23 : 24;
    f.m_note = {f.m_footnote[1].nRow + 1, f.m_footnote[1].nCol};
    MoveDataRows();
    // On a lightweight floor the page's first value column holds the bare floor, so both the
    // values and their three head cells go to kBareCol.
    if (IsLightweight()) {
        f.m_nValueCol = CReportLabBandTexts::kBareCol;
        for (CFieldPos& head : f.m_valueHead)
            head.nCol = CReportLabBandTexts::kBareCol;
    }
}

// Every data row of the plain page is one of the conditions; rows the
// page has no field for point at the first condition row, whose label
// the page writes over.
void CReportLabGrid::MoveDataRows()
{
    CReportFields& f = m_fields;
    // The member starts out with a default CReportInfo, so it is rebuilt here from the page's own
    // project data. Until then Shows and RowOf answer for the wrong kind.
    m_conditions = CReportLabConditions(m_info);
    // Label in column 0, value in 16, unit in 21. WriteConditionLabels clears columns 0 and 21 by
    // number, so the two have to change together.
    const auto DataRow = [](int nRow) { return CLabeledField{{nRow, 0}, {nRow, 16}, {nRow, 21}}; };
    // A condition without a row gets a default field, which is no usable position; ask Shows
    // before using its entry.
    for (int k = 0; k < CReportLabConditions::kCount; ++k) {
        const int nRow = m_conditions.RowOf(static_cast<ELabCondition>(k));
        m_aCondition[k] = nRow != CReportLabConditions::kNotShown ? DataRow(nRow) : CLabeledField();
    }
    f.m_nFirstDataRow = CReportLabConditions::kFirstRow;
    // WriteConditionLabels clears down to this row, so the receiving volume has to be shown for
    // each kind and stand lowest; a condition below it would keep the plain page's label.
    f.m_nLastDataRow = m_conditions.RowOf(Cond::kReceivingVolume);
    const CLabeledField firstRow = DataRow(CReportLabConditions::kFirstRow);
    f.m_usage = f.m_area = f.m_extra = firstRow;
    f.m_receivingVolume = m_aCondition[static_cast<int>(Cond::kReceivingVolume)];
    f.m_humidity = m_aCondition[static_cast<int>(Cond::kAirHumidity)];
    f.m_temperature = m_aCondition[static_cast<int>(Cond::kTemperature)];
    f.m_sourceVolume = m_conditions.Shows(Cond::kSourceVolume) ? m_aCondition[static_cast<int>(Cond::kSourceVolume)] : firstRow;
}

// Meant for conditions the page shows. For another one it returns the default position, so callers
// test Shows first.
const CFieldPos& CReportLabGrid::ConditionPos(ELabCondition condition) const
{
    return m_aCondition[static_cast<int>(condition)].value;
}

void CReportLabGrid::JoinFieldCells()
{
    CReportGrid::JoinFieldCells();
    for (const CFieldPos& value : m_aSpecimen) {
        // The label takes columns 0 to 15 and the value 16 to 69, the right edge of the page.
        JoinCells(0, value.nRow, value.nCol - 1, value.nRow);
        JoinCells(value.nCol, value.nRow, 69, value.nRow);
    }
    if (RatesImprovement())
        JoinImprovementTable();
    else
        JoinCells(m_fields.m_nFreqCol, m_fields.m_nLastBandRow + 1, 15, m_fields.m_nLastBandRow + 1);
}

// Second value column and note index beside the first; the three
// single-number texts share row 53 and the evaluation note spans the page.
void CReportLabGrid::JoinImprovementTable()
{
    const CReportFields& f = m_fields;
    const int nHeadRow = f.m_bandHead[0].nRow;
    const int nSingleRow = f.m_singleNumber.nRow;
    if (IsLightweight()) {
        // Heads and bands share the same four blocks, 2 to 7, 8 to 13, 14 to 18 and 19 to 22. They
        // leave no column between them, and SetFieldBorders draws its lines at the same starts.
        for (int nRow = nHeadRow; nRow <= f.m_nLastBandRow; ++nRow) {
            JoinCells(2, nRow, 7, nRow);
            JoinCells(8, nRow, 13, nRow);
            JoinCells(14, nRow, 18, nRow);
            JoinCells(19, nRow, 22, nRow);
            for (int nCol : {2, 8, 14, 19})
                SetCellAlignment(nCol, nRow, kAlignCenter);
        }
    } else {
        // The head rows have no note index, so the whole width from 16 to 22 is one cell.
        for (int nRow = nHeadRow; nRow < f.m_nFirstBandRow; ++nRow) {
            JoinCells(16, nRow, 22, nRow);
            SetCellAlignment(16, nRow, kAlignCenter);
        }
        // In the band rows the second value keeps columns 16 to 20, and 21 to 22 stay a cell of
        // their own for the note index.
        for (int nRow = f.m_nFirstBandRow; nRow <= f.m_nLastBandRow; ++nRow) {
            JoinCells(16, nRow, 20, nRow);
            JoinCells(21, nRow, 22, nRow);
            SetCellAlignment(16, nRow, kAlignCenter);
        }
        JoinCells(f.m_nFreqCol, f.m_nLastBandRow + 1, 22, f.m_nLastBandRow + 1);
    }
    // Three blocks side by side: 2 to 22, 23 to 43 and 44 to 67. Their texts have to be written to
    // columns 2, 23 and 44.
    JoinCells(2, nSingleRow, 22, nSingleRow);
    JoinCells(23, nSingleRow, 43, nSingleRow);
    JoinCells(44, nSingleRow, 67, nSingleRow);
    JoinCells(2, f.m_evaluationNote.nRow, 67, f.m_evaluationNote.nRow + 1);
}

void CReportLabGrid::SetFieldBorders()
{
    CReportGrid::SetFieldBorders();
    if (!RatesImprovement())
        return;
    const CReportFields& f = m_fields;
    const short kLeftTop = static_cast<short>(kBorderLeft | kBorderTop);
    const bool bLight = IsLightweight();
    const int nHeadRow = f.m_bandHead[0].nRow;
    // Each line stands left of a joined block. Column 23 is the first one outside the table, so
    // its left border closes the table on the right.
    const std::vector<int> aLines = bLight ? std::vector<int>{8, 14, 19, 23} : std::vector<int>{16, 23};
    for (int nRow = nHeadRow; nRow <= f.m_nLastBandRow; ++nRow) {
        // A top border goes on every third row counted from the head. The head has three rows, so
        // offset 0 is its upper edge, offset 3 the first band, and 6, 9 and so on divide the bands
        // into groups of three. Column 23 gets no top border, as it lies outside the table.
        for (int nCol : aLines)
            AddBorder(nCol, nRow, (nRow - nHeadRow) % 3 == 0 && nCol != 23 ? kLeftTop : static_cast<short>(kBorderLeft));
    }
    // The table is closed below by the top border of the row after the last band, drawn column by
    // column.
    for (int nCol = f.m_nFreqCol; nCol <= 22; ++nCol)
        AddBorder(nCol, f.m_nLastBandRow + 1, kBorderTop);
}

// ---------------------------------------------------------------------------
// Header texts

void CReportLabGrid::FillHeaderTexts()
{
    // The plain page's labels are written first and then replaced; the other way round they would
    // cover the laboratory's.
    CReportGrid::FillHeaderTexts();
    for (int k = 0; k < kSpecimenTexts; ++k)
        SetCellText(0, m_aSpecimen[k].nRow, CResultLines::Text(kSpecimenLabels[k]));
    SetTextField(m_fields.m_objectLabel, CResultLines::Text(IDS_REPORT_PRODUCT_ID));
    SetTextField(m_fields.m_descriptionLabel, CResultLines::Text(IDS_REPORT_SPECIMEN_DESCRIPTION));
    WriteConditionLabels();
    // WriteVariantHeads writes this same cell again on the improvement pages, so it has to come
    // after this line.
    SetWrappedTextField(m_fields.m_evaluationNote, m_info.m_bASTM ? CString() : CResultLines::Text(IDS_RESULT_EVALUATION_LAB));
    if (RatesImprovement())
        WriteVariantHeads();
}

// Rows without a condition of this kind are emptied: the plain page's
// labels written there do not belong to a laboratory. Every condition row
// is one line with a plain label: a wrapped label of the plain page (its
// "Area S" in the first row, where the laboratory has its pressure) grew
// the row to two lines, on the screen and on paper.
void CReportLabGrid::WriteConditionLabels()
{
    for (int nRow = CReportLabConditions::kFirstRow; nRow <= m_fields.m_nLastDataRow; ++nRow) {
        // Only label and unit are emptied. The value in column 16 is left, so clearing the labels
        // does not lose what was loaded.
        SetCellText(0, nRow, "");
        SetCellCellTypeEx(0, nRow, 0);
        SetCellText(21, nRow, "");
        SetRowHeight(nRow, GetGridInfo()->m_nDefRowHeight);
    }
    for (int k = 0; k < CReportLabConditions::kCount; ++k) {
        const ELabCondition condition = static_cast<ELabCondition>(k);
        // Skipped because the entry holds no real position; writing through it would put the label
        // into an unrelated cell.
        if (!m_conditions.Shows(condition))
            continue;
        SetTextField(m_aCondition[k].label, CResultLines::Text(CReportLabConditions::LabelOf(condition)));
        SetTextField(m_aCondition[k].unit, CReportLabConditions::UnitOf(condition));
    }
}

// Writes the heads of the second value column, or of three columns on a lightweight floor, then
// the rating title and the evaluation note. The default branch is the lightweight floor, so a new
// improvement variant needs a case of its own.
void CReportLabGrid::WriteVariantHeads()
{
    const CReportFields& f = m_fields;
    const int nHeadRow = f.m_bandHead[0].nRow;
    const CString sThirds = CResultLines::Text(IDS_FILTER_THIRD_OCTAVE);
    const CString sDb = CResultLines::Text(IDS_RESULT_DB);
    CString sNote = CResultLines::Text(IDS_RESULT_EVALUATION_ARTIFICIAL_SOURCE);
    switch (Variant()) {
    case ELabVariant::kFloorCovering:
        SetCellText(9, nHeadRow, "<:F,Arial,13,500>L<:S,-1>n,0");
        SetCellText(16, nHeadRow, CString(kDelta) + "L");
        SetCellText(16, nHeadRow + 1, sThirds);
        SetTextField(f.m_ratingTitle, CResultLines::Text(IDS_RESULT_RATING_717_2));
        break;
    // The lining is rated by the sound reduction R, in octaves in its second column, so it has
    // another rating title and takes the general laboratory note instead of the one for the
    // artificial source.
    case ELabVariant::kLining:
        SetCellText(9, nHeadRow, CString(kDelta) + "R");
        SetCellText(16, nHeadRow, CString(kDelta) + "R<:S,-1>oct");
        SetCellText(16, nHeadRow + 1, CResultLines::Text(IDS_REPORT_OCTAVE));
        SetTextField(f.m_ratingTitle, CResultLines::Text(IDS_RESULT_RATING_717_1) + " / 140-16");
        sNote = CResultLines::Text(IDS_RESULT_EVALUATION_LAB);
        break;
    default:
        SetCellText(CReportLabBandTexts::kBareCol, nHeadRow, "<:F,Arial,13,500>L<:S,-1>N,t,0");
        SetCellText(CReportLabBandTexts::kCoveredCol, nHeadRow, "<:F,Arial,13,500>L<:S,-1>N,t");
        SetCellText(CReportLabBandTexts::kLightImprovementCol, nHeadRow, LightweightHead());
        // Head row 0 holds the symbol, row 1 the band width and row 2 the unit, the same for all
        // three columns.
        for (int nCol : {CReportLabBandTexts::kBareCol, CReportLabBandTexts::kCoveredCol,
                         CReportLabBandTexts::kLightImprovementCol}) {
            SetCellText(nCol, nHeadRow + 1, "1/3");
            SetCellText(nCol, nHeadRow + 2, sDb);
        }
        SetTextField(f.m_ratingTitle, CResultLines::Text(IDS_RESULT_RATING_717_2));
        break;
    }
    // Floor covering and lining share the unit of column 16. The lightweight floor has written its
    // units already, and column 16 lies inside its third block.
    if (Variant() != ELabVariant::kLightweight)
        SetCellText(16, nHeadRow + 2, sDb);
    // The text's own breaks become spaces so that it runs on as one line; the break put in front
    // then moves it to the second line of the two-row cell.
    sNote.Replace("\n", " ");
    SetTextField(f.m_evaluationNote, "\n" + sNote);
}

// Builds the improvement's symbol with the type of reference floor in its index: for type 2 the
// index reads "t, 2". The type is read from the project, so an edit stored there shows at the next
// call. Without a project the index ends after the comma.
CString CReportLabGrid::LightweightHead() const
{
    const CProjectDoc* pProject = GetProject();
    const CString sFloor = pProject != nullptr ? pProject->m_ReportInfo.m_sPageText5 : CString();
    return CString(kDelta) + "L<:S,-1>t, " + sFloor;
}

// ---------------------------------------------------------------------------
// Fields

void CReportLabGrid::SetSpecimenText(ESpecimenText nText, const CString& sText)
{
    SetTextField(m_aSpecimen[nText], sText);
}

CString CReportLabGrid::GetSpecimenText(ESpecimenText nText)
{
    return GetTextField(m_aSpecimen[nText]);
}

// A condition the page does not show is passed over, so loading can hand over every condition
// without asking the kind.
void CReportLabGrid::SetConditionText(ELabCondition condition, const CString& sText)
{
    if (m_conditions.Shows(condition))
        SetTextField(ConditionPos(condition), sText);
}

// Empty means either an emptied cell or a condition that is not shown. A caller that stores the
// text has to ask Shows first, or it would wipe a kept value.
CString CReportLabGrid::GetConditionText(ELabCondition condition)
{
    return m_conditions.Shows(condition) ? GetTextField(ConditionPos(condition)) : CString();
}

void CReportLabGrid::SetSourceVolumeText(const CString& sText)
{
    SetConditionText(Cond::kSourceVolume, sText);
}

void CReportLabGrid::SetAirHumidity(const CString& sText)
{
    SetConditionText(Cond::kAirHumidity, sText);
}

CString CReportLabGrid::GetAirHumidity()
{
    return GetConditionText(Cond::kAirHumidity);
}

void CReportLabGrid::SetClimate(ELabCondition condition, double dValue)
{
    if (!m_conditions.Shows(condition))
        return;
    // The text is made with the page's decimal sign and passed on with the number itself, so the
    // cell gets both the shown form and the value.
    const CString sText = CResultNumbers::FieldText(dValue, kClimateDecimals, m_cDecimal);
    SetNumberText(ConditionPos(condition), CLabLines::ConditionText(sText, m_cDecimal), dValue);
}

// Returns -999.0, the mark for no value, also when the page has no such row.
double CReportLabGrid::GetClimate(ELabCondition condition)
{
    return m_conditions.Shows(condition) ? ReadNumber(ConditionPos(condition), kClimateDecimals) : -999.0;
}

void CReportLabGrid::SetTestOpening(double dValue)
{
    // Two decimals, as in GetTestOpening and kNumberConditions; with fewer here, reading the cell
    // back would change the stored area.
    if (m_conditions.Shows(Cond::kTestOpening))
        SetNumberField(ConditionPos(Cond::kTestOpening), dValue, 2);
}

double CReportLabGrid::GetTestOpening()
{
    return m_conditions.Shows(Cond::kTestOpening) ? ReadNumber(ConditionPos(Cond::kTestOpening), 2) : -999.0;
}

// ---------------------------------------------------------------------------
// Loading and storing

void CReportLabGrid::LoadFieldsFromReportInfo()
{
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    const CReportInfo& doc = pProject->m_ReportInfo;
    LoadReportTexts(doc);
    SetReceivingVolume(doc.m_dVolume);
    for (int k = 0; k < kSpecimenTexts; ++k)
        SetSpecimenText(static_cast<ESpecimenText>(k), doc.*kSpecimenMembers[k]);
    // The product stands in the object's field but is kept in m_sPageText2, which the store method
    // writes back in the same way.
    SetObject(doc.m_sPageText2);
    for (const auto& text : kTextConditions)
        SetConditionText(text.condition, doc.*text.pMember);
    for (const auto& climate : kClimate)
        SetClimate(climate.condition, doc.*climate.pMember);
    SetAirHumidity(doc.m_sHumidity);
    SetSourceVolumeText(doc.m_sSourceRoomVolume);
    // The project keeps the test opening in its area member. SetArea does nothing on this page, so
    // this is the call that shows it.
    SetTestOpening(doc.m_dArea);
}

// Only the conditions the page shows are stored: the area S stays as it
// is on the impact pages, and is no test opening while flanking
// transmission is measured; a lightweight floor keeps its source volume.
void CReportLabGrid::StoreFieldsToReportInfo()
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    CReportInfo& doc = pProject->m_ReportInfo;
    StoreReportTexts(doc);
    doc.m_dVolume = GetReceivingVolume();
    // Without this test the empty text returned for a missing row would overwrite the project's
    // source volume.
    if (m_conditions.Shows(Cond::kSourceVolume))
        doc.m_sSourceRoomVolume = GetConditionText(Cond::kSourceVolume);
    // Three outcomes: a shown opening is stored, an airborne page measuring flanking transmission
    // marks the area as missing, and in the remaining cases, such as an impact page, the area is
    // left as it was.
    if (m_conditions.Shows(Cond::kTestOpening))
        doc.m_dArea = GetTestOpening();
    else if (!CLabLines::IsImpactFamily(m_info) && m_info.m_bFlankingTransmission)
        doc.m_dArea = -999.0;
    for (int k = 0; k < kSpecimenTexts; ++k)
        doc.*kSpecimenMembers[k] = GetSpecimenText(static_cast<ESpecimenText>(k));
    doc.m_sPageText2 = GetObject();
    for (const auto& text : kTextConditions) {
        if (m_conditions.Shows(text.condition))
            doc.*text.pMember = GetConditionText(text.condition);
    }
    for (const auto& climate : kClimate)
        doc.*climate.pMember = GetClimate(climate.condition);
    doc.m_sHumidity = GetAirHumidity();
}

// ---------------------------------------------------------------------------
// Editing

std::vector<CFieldPos> CReportLabGrid::EditableFields() const
{
    const CReportFields& f = m_fields;
    std::vector<CFieldPos> aFields = {f.m_client.value, f.m_testDate.value, f.m_description, f.m_object,
                                      f.m_company,      f.m_signature.value, f.m_reportNoLabel, f.m_reportNo,
                                      f.m_date.value};
    aFields.insert(aFields.end(), std::begin(m_aSpecimen), std::end(m_aSpecimen));
    for (int k = 0; k < CReportLabConditions::kCount; ++k) {
        // Conditions without a row are left out, since their default position would make an
        // unrelated cell editable.
        if (m_conditions.Shows(static_cast<ELabCondition>(k)))
            aFields.push_back(m_aCondition[k].value);
    }
    return aFields;
}

// Paste takes the texts of the head and footer; the conditions are typed.
bool CReportLabGrid::IsEditableCell(int nCol, int nRow) const
{
    const CReportFields& f = m_fields;
    std::vector<CFieldPos> aFields = {f.m_client.value, f.m_testDate.value, f.m_description, f.m_company,
                                      f.m_signature.value, f.m_reportNoLabel, f.m_reportNo, f.m_date.value,
                                      f.m_object};
    aFields.insert(aFields.end(), std::begin(m_aSpecimen), std::end(m_aSpecimen));
    // The reference floor is the one condition in this list; OnEditCheckText holds its text to a
    // single digit.
    if (m_conditions.Shows(Cond::kReferenceFloor))
        aFields.push_back(ConditionPos(Cond::kReferenceFloor));
    return ReportLabGridContains(aFields, nCol, nRow);
}

// A text a number condition cannot read is refused with the message every
// typed number gives, and the value stays: read back from any text, a
// typed "2l" would empty the field and lose the value without a word.
std::vector<CNumberField> CReportLabGrid::TypedNumberFields() const
{
    std::vector<CNumberField> aFields;
    for (const auto& number : kNumberConditions) {
        if (m_conditions.Shows(number.condition))
            aFields.push_back({ConditionPos(number.condition), number.nDecimals});
    }
    return aFields;
}

// The type of reference floor is one digit, 1 to 3, typed over the last.
int CReportLabGrid::OnEditVerify(int nCol, int nRow, CWnd* pEdit, UINT* pnKey)
{
    // On a page without a reference floor the list is empty, so the key goes to the base as for
    // any other cell.
    if (!ReportLabGridContains(ShownConditions({Cond::kReferenceFloor}), nCol, nRow))
        return CReportGrid::OnEditVerify(nCol, nRow, pEdit, pnKey);
    // Returning 0 refuses the key, so the old digit stays in the edit.
    if (*pnKey < '1' || *pnKey > '3') {
        AfxMessageBeep(MB_OK);
        return 0;
    }
    // The edit is emptied before the key is let through with 1, so typing 3 over 2 gives "3" and
    // not "23".
    pEdit->SetWindowText("");
    m_bPasted = TRUE;
    return 1;
}

// The type of reference floor takes one digit, 1 to 3, however it came
// into the edit.
int CReportLabGrid::OnEditCheckText(int nCol, int nRow, CString& sText)
{
    if (!ReportLabGridContains(ShownConditions({Cond::kReferenceFloor}), nCol, nRow))
        return CReportGrid::OnEditCheckText(nCol, nRow, sText);
    // Empty is accepted so that the type can be cleared; "4" and "12" are both refused.
    if (sText.IsEmpty() || (sText.GetLength() == 1 && sText[0] >= '1' && sText[0] <= '3'))
        return 1;
    KeepEditRefusal(CRefusedEditText::Message(sText, FieldNameAt(nCol, nRow)));
    return 0;
}

// Keeps the order given and drops what the page does not show, so callers can name conditions
// without knowing the kind.
std::vector<CFieldPos> CReportLabGrid::ShownConditions(std::initializer_list<ELabCondition> aConditions) const
{
    std::vector<CFieldPos> aFields;
    for (ELabCondition condition : aConditions) {
        if (m_conditions.Shows(condition))
            aFields.push_back(ConditionPos(condition));
    }
    return aFields;
}

std::vector<CFieldPos> CReportLabGrid::RecalculatingNumberFields() const
{
    // Temperature and pressure are numbers too, but they are listed with the text fields below.
    return ShownConditions({Cond::kReceivingVolume, Cond::kTestOpening});
}

// The report number and the conditions the export and the tree read.
std::vector<CFieldPos> CReportLabGrid::RecalculatingTextFields() const
{
    std::vector<CFieldPos> aFields = ShownConditions({Cond::kAirHumidity, Cond::kCuringTime, Cond::kTemperature,
                                                      Cond::kPressure, Cond::kSourceVolume, Cond::kMass,
                                                      Cond::kReferenceFloor});
    aFields.push_back(m_fields.m_reportNoLabel);
    aFields.push_back(m_fields.m_reportNo);
    return aFields;
}

// ---------------------------------------------------------------------------
// Results

void CReportLabGrid::FillSpectrumTable()
{
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    const CAppSettings& settings = CProjectView::GetSettings();
    CReportLabSources sources;
    // The result is passed by pointer, not copied, so the sources must not be kept longer than the
    // project; here they end with this call.
    sources.pCalc = &pProject->m_Calc;
    sources.withoutCovering = FirstRecordOf(*pProject, kReportLabGridWithoutCoveringTable);
    sources.withCovering = FirstRecordOf(*pProject, kReportLabGridWithCoveringTable);
    sources.bShowBgnCorrection = settings.m_bBgnCorrection;
    sources.bShowFootnoteIndex = settings.m_bShowReportBgnIndex;
    sources.bFlankingActive = IsFlankingCorrectionActive(pProject->m_ReportInfo, settings.m_bFtmCorrection);
    sources.bCorrectionZezur = settings.m_bCorrectionZezur;
    sources.sTooHigh = settings.m_sTextBgnTooHigh;
    sources.cDecimal = m_cDecimal;
    // Each text brings its own column and row, so the loop is the same for all variants.
    for (const CCellText& text : CReportLabBandTexts(m_info, m_fields, sources).Texts())
        SetCellText(text.nCol, text.nRow, text.sText);
}

// The improvement pages rate the improvement in three texts of their own.
void CReportLabGrid::FillSingleNumberResults()
{
    if (!RatesImprovement()) {
        CReportGrid::FillSingleNumberResults();
        return;
    }
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    // Works on a copy of m_info with the project's current reference floor, so the rating follows
    // an edit of the type while m_info stays unchanged.
    CReportInfo info = m_info;
    info.m_sPageText5 = pProject->m_ReportInfo.m_sPageText5;
    const int nRow = m_fields.m_singleNumber.nRow;
    // The block starts six rows above the single-number row: for row 53 it begins at 47. Only the
    // lines that fall on row 53 itself are used below; the others have no place on this page.
    const auto aLines = CLabLines::ImprovementLines(info, pProject->m_Calc, nRow - 6,
                                                    CProjectView::GetSettings().m_bExactRating, m_cDecimal);
    for (const CCellText& line : aLines) {
        if (line.nRow == nRow)
            SetCellText(line.nCol, line.nRow, line.sText);
    }
    // The head names the type of reference floor, which can have changed since the heads were
    // written, so it is written again with the results.
    if (IsLightweight())
        SetCellText(CReportLabBandTexts::kLightImprovementCol, m_fields.m_bandHead[0].nRow, LightweightHead());
}
