/*
 * Extends the plain field report page by a block on the two rooms, the noise type and the
 * receiving filter. InitFieldPositions makes room for the block and fills m_aRoomText, the table
 * of value cells that joining, labelling, loading, storing and editing all work from. Most
 * overrides let CReportGrid do its part first and then add to it or overwrite single cells. The
 * room texts and the noise type belong to the project, the receiving filter to the application
 * settings. Derived pages can change the block's height and the wording through NoiseTypeRow and
 * Page.
 */
#include "ReportEXTGrid.h"

#include "results/ResultLines.h"

#include "settings/AppSettings.h"
#include "views/ProjectView.h"
#include "model/ProjectDoc.h"
#include "res/resource.h"

namespace {

// Derived from both row counts, so a change of either page length also changes how far the lower
// fields move.
constexpr int kAddedRows = CReportEXTGrid::kRows - CReportFields::kRows;
constexpr int kRoomBlockRow = 12;      // "Source room:" and "Receiving room:"
// The source room's labels start at column 0; both halves of the block use the same widths,
// counted from their own first column.
constexpr int kReceivingCol = 35;      // the receiving room's labels
constexpr int kLabelWidth = 7;         // condition, type and location labels
constexpr int kLineLabelWidth = 10;    // noise type and receiving filter labels

// The project's texts of the room block; the receiving filter is the
// application's, one for every project.
CString CReportInfo::*const kProjectTexts[] = {
    &CReportInfo::m_sConditionSend, &CReportInfo::m_sConditionReceive, &CReportInfo::m_sTypeSend,
    &CReportInfo::m_sTypeReceive,   &CReportInfo::m_sLocationSend,     &CReportInfo::m_sLocationReceive,
    &CReportInfo::m_sNoiseType,
};

} // namespace

// The plain page's fields from the graph down move four rows lower; the
// object stands above the description.
void CReportEXTGrid::InitFieldPositions()
{
    m_nRows = kRows;
    CReportFields& f = m_fields;
    // The move is relative, so m_fields must still hold the plain page's positions: running this
    // again on moved fields would shift them further. The block starts in row 12, hence the limit
    // of 11.
    f.MoveRowsDown(kRoomBlockRow - 1, kAddedRows);
    // The noise type and the receiving filter take two rows, so with the noise type in row 16 the
    // data rows begin at row 18.
    f.m_nFirstDataRow = NoiseTypeRow() + 2;
    f.m_objectLabel = {5, 0};
    f.m_object = {5, 8};
    f.m_descriptionLabel = {8, 0};
    f.m_description = {8, 8};
    for (int k = 0; k < 3; ++k) {
        // The enum alternates source and receiving, so a step of 2 stays with one room. For k = 1,
        // index 2 (source type) lands in row 14, column 7, and index 3 (receiving type) in row 14,
        // column 42.
        m_aRoomText[kSourceCondition + 2 * k] = {kRoomBlockRow + 1 + k, kLabelWidth};
        m_aRoomText[kReceivingCondition + 2 * k] = {kRoomBlockRow + 1 + k, kReceivingCol + kLabelWidth};
    }
    m_aRoomText[kNoiseType] = {NoiseTypeRow(), kLineLabelWidth};
    m_aRoomText[kReceivingFilter] = {NoiseTypeRow() + 1, kLineLabelWidth};
}

void CReportEXTGrid::JoinFieldCells()
{
    CReportGrid::JoinFieldCells();
    JoinCells(0, kRoomBlockRow, kLineLabelWidth, kRoomBlockRow);
    JoinCells(kReceivingCol, kRoomBlockRow, kReceivingCol + kLineLabelWidth, kRoomBlockRow);
    // Covers the six texts listed before kNoiseType in the enum. For the source room the label
    // takes columns 0 to 6 and the value 7 to 32; for the receiving room 35 to 41 and 42 to 67.
    for (int k = 0; k < kNoiseType; ++k) {
        const CFieldPos& value = m_aRoomText[k];
        JoinCells(value.nCol - kLabelWidth, value.nRow, value.nCol - 1, value.nRow);
        JoinCells(value.nCol, value.nRow, value.nCol + 25, value.nRow);
    }
    // These two lines have wider labels, columns 0 to 9, and their values end at column 22.
    for (ERoomText nText : {kNoiseType, kReceivingFilter}) {
        const CFieldPos& value = m_aRoomText[nText];
        JoinCells(0, value.nRow, value.nCol - 1, value.nRow);
        JoinCells(value.nCol, value.nRow, 22, value.nRow);
    }
}

void CReportEXTGrid::FillHeaderTexts()
{
    // The base must come first, as the value head and the rating title written below replace its
    // texts.
    CReportGrid::FillHeaderTexts();
    SetTextField(m_fields.m_valueHead[0], CReportExtendedTexts::ValueHead(m_info));
    SetTextField(m_fields.m_ratingTitle, CReportExtendedTexts::RatingHeading(m_info, Page()));
    WriteRoomLabels();
}

void CReportEXTGrid::WriteRoomLabels()
{
    SetCellText(0, kRoomBlockRow, CResultLines::Text(IDS_TREE_SOURCE_ROOM) + ":");
    SetCellText(kReceivingCol, kRoomBlockRow, CResultLines::Text(IDS_TREE_RECEIVING_ROOM) + ":");
    const UINT aRowLabels[3] = {IDS_REPORT_CONDITION, IDS_REPORT_TYPE, IDS_REPORT_LOCATION};
    for (int k = 0; k < 3; ++k) {
        SetCellText(0, kRoomBlockRow + 1 + k, CResultLines::Text(aRowLabels[k]));
        SetCellText(kReceivingCol, kRoomBlockRow + 1 + k, CResultLines::Text(aRowLabels[k]));
    }
    // The rows are taken from the position table, not from constants, so the labels follow a
    // derived page that moves the noise type.
    SetCellText(0, m_aRoomText[kNoiseType].nRow, CResultLines::Text(IDS_REPORT_NOISE_TYPE));
    SetCellText(0, m_aRoomText[kReceivingFilter].nRow, CResultLines::Text(IDS_REPORT_RECEIVING_FILTER));
}

// The 2006 edition's total takes the place of the middle adaptation term,
// and the low-frequency term of the right one.
void CReportEXTGrid::FillSingleNumberResults()
{
    // Replaces the base's line entirely and does not call it. Without a result the cells stay as
    // they are.
    const CCalc* pCalc = Result();
    if (pCalc == nullptr)
        return;
    const CExtendedRatingLine line = CReportExtendedTexts::RatingLine(
        m_info, *pCalc, Page(), CProjectView::GetSettings().m_bExactRating, m_cDecimal);
    SetTextField(m_fields.m_singleNumber, line.sLine);
    // An empty text means that the adaptation term already in the cell stays. The terms therefore
    // have to be written before this method runs; written afterwards they would cover the total.
    if (!line.sTotal.IsEmpty())
        SetTextField(m_fields.m_adaptation[1], line.sTotal);
    if (!line.sLowFreq.IsEmpty())
        SetTextField(m_fields.m_adaptation[2], line.sLowFreq);
}

void CReportEXTGrid::SetRoomText(ERoomText nText, const CString& sText)
{
    SetTextField(m_aRoomText[nText], sText);
}

CString CReportEXTGrid::GetRoomText(ERoomText nText)
{
    return GetTextField(m_aRoomText[nText]);
}

void CReportEXTGrid::LoadFieldsFromReportInfo()
{
    CReportGrid::LoadFieldsFromReportInfo();
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    // kReceivingFilter serves as the count of project texts: indices 0 to 6 match the seven
    // entries of kProjectTexts. The enum and that table must keep the same order, and a new
    // project text belongs before kReceivingFilter in both.
    for (int k = 0; k < kReceivingFilter; ++k)
        SetRoomText(static_cast<ERoomText>(k), pProject->m_ReportInfo.*kProjectTexts[k]);
    ShowReceivingFilter();
}

void CReportEXTGrid::ShowReceivingFilter()
{
    SetRoomText(kReceivingFilter, CProjectView::GetSettings().m_sRec_Filter);
}

// The receiving filter too is one text for every project.
void CReportEXTGrid::ShowSharedReportTexts()
{
    CReportGrid::ShowSharedReportTexts();
    ShowReceivingFilter();
    RedrawCell(m_aRoomText[kReceivingFilter].nCol, m_aRoomText[kReceivingFilter].nRow);
}

void CReportEXTGrid::StoreFieldsToReportInfo()
{
    CReportGrid::StoreFieldsToReportInfo();
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    // The mirror of the loop in loading, with the same table and the same limit, so each text
    // returns to the member it came from.
    for (int k = 0; k < kReceivingFilter; ++k)
        pProject->m_ReportInfo.*kProjectTexts[k] = GetRoomText(static_cast<ERoomText>(k));
    // An edit made on this page changes the filter text for every project. It is reached only with
    // a project present, so without one the filter is not stored either.
    CProjectView::GetSettings().SetSharedReportText(&CAppSettings::m_sRec_Filter, GetRoomText(kReceivingFilter));
}

std::vector<CFieldPos> CReportEXTGrid::EditableFields() const
{
    std::vector<CFieldPos> aFields = CReportGrid::EditableFields();
    // Takes in the whole table, so a text added to the enum becomes editable by itself, the
    // receiving filter included.
    aFields.insert(aFields.end(), std::begin(m_aRoomText), std::end(m_aRoomText));
    return aFields;
}
