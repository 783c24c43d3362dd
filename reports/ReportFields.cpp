/*
 * Maps each field of a report page to its cell and answers which fields are writable, checked as
 * numbers, open to a paste or cause a recalculation. The constructor chooses the rows from the
 * kind flags in CReportInfo, MoveRowsDown shifts them, and the list methods read the positions as
 * they stand, so a list taken before a move is out of date. Several fields share a row and only
 * the flags tell which is in use; the lists therefore need the same info the constructor got.
 */
#include "ReportFields.h"

namespace {

bool EditsArea(const CReportInfo& i)
{
    // Both cases need m_bAirborne: without it the humidity stands in row 15, the area's own cell.
    return (i.m_bReduction && i.m_bAirborne) || (i.m_bField && i.m_bStandard && i.m_bAirborne && i.m_bAverageLoudspeaker);
}

bool HasFacadeAngle(const CReportInfo& i)
{
    // CReportGrid widens its note column on the same three flags, so a change here has to be made
    // there too.
    return i.m_bDIN && i.m_bLoudspeaker && i.m_bFacade;
}

bool EditsExtraRow(const CReportInfo& i)
{
    // These kinds put different values into one cell, which is why TypedNumberFields gives it
    // different decimals for each.
    return i.m_bIntensity || i.m_bBB93 || HasFacadeAngle(i);
}

// The source-room row holds the volume text, or a modified intensity
// project's receiving-room area.
bool EditsSourceVolume(const CReportInfo& i)
{
    return i.m_bIntensityModified || (!i.m_bAbsorption && !i.m_bReverberation);
}

// An ASTM page types the area only for airborne projects.
bool TypesArea(const CReportInfo& i)
{
    return !i.m_bASTM || i.m_bAirborne;
}

} // namespace

CLabeledField CReportFields::DataRow(int nRow)
{
    // The label has columns 0 to 15, the value 16 to 20 and the unit 21 to 24, just short of the
    // graph at 25.
    return {{nRow, 0}, {nRow, 16}, {nRow, 21}};
}

CReportFields::CReportFields(const CReportInfo& i)
{
    m_title = {0, 0};
    m_subtitle = {2, 0};
    m_client = {{4, 0}, {4, 8}, {}};
    m_testDate = {{4, 48}, {4, 55}, {}};
    m_descriptionLabel = {5, 0};
    m_description = {5, 8};
    m_objectLabel = {8, 0};
    m_object = {8, 8};
    m_graph = {12, 25};
    m_graphEnd = {45, 69};
    // Rows are shared between kinds: with m_bImpact the usage takes row 15, where the area stands
    // too, and otherwise row 14, which is also m_extra's.
    m_usage = DataRow(i.m_bImpact ? 15 : 14);
    m_area = DataRow(15);
    m_extra = DataRow(14);
    m_sourceVolume = DataRow(16);
    m_receivingVolume = DataRow(17);
    m_humidity = DataRow(i.m_bAirborne ? 13 : 15);
    m_temperature = DataRow(i.m_bAirborne ? 14 : 16);
    // Without m_bAirborne the temperature takes row 16, the source room's usual place, so the
    // source room goes up to 14; humidity in 15 and receiving room in 17 complete the block.
    if (i.m_bASTM && !i.m_bAirborne)
        m_sourceVolume = DataRow(14);
    for (int k = 0; k < 3; ++k) {
        m_bandHead[k] = {19 + k, 2};
        m_valueHead[k] = {19 + k, 9};
    }
    m_footnote[0] = {44, 2};
    m_footnote[1] = {45, 2};
    m_note = {46, 2};
    m_ratingTitle = {48, 2};
    m_singleNumber = {49, 2};
    const int aTermCols[3] = {30, 43, 56};
    // Two lines of three terms: k = 4 gives row 49 + 4 / 3 = 50 and column aTermCols[1] = 43.
    for (int k = 0; k < 6; ++k)
        m_adaptation[k] = {49 + k / 3, aTermCols[k % 3]};
    m_evaluationNote = {50, 2};
    m_company = {53, 0};
    m_reportNoLabel = {54, 0};
    m_reportNo = {54, 18};
    m_date = {{56, 0}, {56, 4}, {}};
    m_signature = {{56, 23}, {56, 31}, {}};
}

void CReportFields::MoveRowsDown(int nFirstRow, int nRows)
{
    const auto Move = [nFirstRow, nRows](CFieldPos& field) {
        // Each position is judged by its own row. With nFirstRow 20 the graph's top at 12 stays
        // while its end at 45 moves, so the graph grows instead of moving.
        if (field.nRow >= nFirstRow)
            field.nRow += nRows;
    };
    const auto MoveRow = [nFirstRow, nRows](int& nRow) {
        if (nRow >= nFirstRow)
            nRow += nRows;
    };
    for (CFieldPos* pField : {&m_title, &m_subtitle, &m_descriptionLabel, &m_description, &m_objectLabel, &m_object,
                              &m_graph, &m_graphEnd, &m_footnote[0], &m_footnote[1], &m_note, &m_ratingTitle,
                              &m_singleNumber, &m_evaluationNote, &m_company, &m_reportNoLabel, &m_reportNo})
        Move(*pField);
    for (CFieldPos* pHeads : {m_bandHead, m_valueHead}) {
        for (int k = 0; k < 3; ++k)
            Move(pHeads[k]);
    }
    for (CFieldPos& term : m_adaptation)
        Move(term);
    for (CLabeledField* pRow : {&m_client, &m_testDate, &m_usage, &m_area, &m_extra, &m_sourceVolume,
                                &m_receivingVolume, &m_humidity, &m_temperature, &m_date, &m_signature}) {
        Move(pRow->label);
        Move(pRow->value);
        Move(pRow->unit);
    }
    // Moved by 2, the first band row goes from 22 to 24 and the offset from 5 to 7, so BandOfRow
    // still gives 17.
    if (m_nFirstBandRow >= nFirstRow)
        m_nBandOffset += nRows;  // the rows keep their bands
    for (int* pRow : {&m_nFirstDataRow, &m_nLastDataRow, &m_nFirstBandRow, &m_nLastBandRow})
        MoveRow(*pRow);
}

std::vector<CFieldPos> CReportFields::TextFields(const CReportInfo& i) const
{
    std::vector<CFieldPos> aFields = {m_client.value, m_testDate.value, m_descriptionLabel, m_description,
                                      m_objectLabel, m_object, m_company, m_signature.value,
                                      m_reportNoLabel, m_reportNo, m_date.value};
    if (i.m_bASTM) {
        aFields.push_back(m_temperature.value);
        aFields.push_back(m_humidity.value);
    }
    return aFields;
}

std::vector<CFieldPos> CReportFields::EditableFields(const CReportInfo& i) const
{
    // Starting from TextFields makes each text that takes a paste writable as well, including
    // temperature and humidity on an ASTM page.
    std::vector<CFieldPos> aFields = TextFields(i);
    if (EditsArea(i))
        aFields.push_back(m_area.value);
    if (EditsExtraRow(i))
        aFields.push_back(m_extra.value);
    if (EditsSourceVolume(i))
        aFields.push_back(m_sourceVolume.value);
    aFields.push_back(m_receivingVolume.value);
    return aFields;
}

std::vector<CFieldPos> CReportFields::EditableLabels() const
{
    return {m_descriptionLabel, m_objectLabel, m_reportNoLabel};
}

std::vector<CNumberField> CReportFields::TypedNumberFields(const CReportInfo& i) const
{
    std::vector<CNumberField> aFields = {{m_receivingVolume.value, 1}};
    // On an ASTM page without m_bAirborne this cell holds the humidity, which must not be checked
    // as an area.
    if (TypesArea(i))
        aFields.push_back({m_area.value, 2});
    if (i.m_bASTM)
        aFields.push_back({m_temperature.value, 1});
    // A modified intensity project's source-room row holds the area Sb2,
    // shown and stored with one decimal: typed with two, 12.34 became 12.3.
    if (i.m_bIntensity) {
        aFields.push_back({m_extra.value, 2});
        aFields.push_back({m_sourceVolume.value, i.m_bIntensityModified ? 1 : 2});
    }
    if (i.m_bBB93)
        aFields.push_back({m_extra.value, 1});
    // A façade is met at below 90 degrees; a larger angle was stored as no
    // angle without a word, and is refused as it is typed or pasted.
    if (HasFacadeAngle(i))
        aFields.push_back({m_extra.value, 0, 89.0});
    return aFields;
}

std::vector<CNumberField> CReportFields::TypedConditions(const std::vector<CConditionValue>& aValues)
{
    std::vector<CNumberField> aFields;
    for (const CConditionValue& value : aValues)
        aFields.push_back({value.pos, value.nDecimals});
    return aFields;
}

std::vector<CFieldPos> CReportFields::RecalculatingNumberFields(const CReportInfo& i) const
{
    std::vector<CFieldPos> aFields = {m_receivingVolume.value};
    if (TypesArea(i))
        aFields.push_back(m_area.value);
    if (i.m_bASTM)
        aFields.push_back(m_temperature.value);
    if (EditsExtraRow(i))
        aFields.push_back(m_extra.value);
    return aFields;
}

std::vector<CFieldPos> CReportFields::RecalculatingTextFields(const CReportInfo& i) const
{
    // The source room is listed here even when it holds a number, so leaving it recalculates with
    // 0 in an intensity project too.
    std::vector<CFieldPos> aFields = {m_reportNoLabel, m_reportNo, m_sourceVolume.value};
    if (i.m_bASTM)
        aFields.push_back(m_humidity.value);
    return aFields;
}

std::vector<CFieldPos> CReportFields::MultiLineFields() const
{
    // The two labels belong here because JoinHeadFields joins each of them over as many rows as
    // the text beside it.
    return {m_descriptionLabel, m_description, m_objectLabel, m_object};
}
