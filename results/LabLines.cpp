/*
 * Decides which kind of laboratory project a report describes and derives from it the columns,
 * headings, standards, notes and rating lines of the result page. VariantOf turns the report's
 * flags into one variant, and nearly everything else branches on that. GroupColumns gives six
 * group positions whose indexes are shared by PlaceGroups, Headings and the band row texts, so a
 * changed order has to be followed in all of them. PlaceGroups writes these positions into the
 * layout. Texts carry inline font and shift tags.
 */
#include "LabLines.h"

#include "ResultLines.h"
#include "ResultNumbers.h"

#include "res/resource.h"

#include <algorithm>

namespace {

const char kArial[] = "<:F,Arial,13,500>";
const char kSymbol[] = "<:F,Symbol,13,500>";

CString Arial(const CString& sText)
{
    return kArial + sText;
}

// "Delta" in the Symbol font, then the quantity in Arial.
CString Delta(const CString& sQuantity)
{
    // The first operand is made a CString because two plain character arrays cannot be joined with
    // +.
    return CString(kSymbol) + "D" + kArial + sQuantity;
}

CString NoteOnOneLine()
{
    CString sNote = CResultLines::Text(IDS_RESULT_EVALUATION_LAB);
    // Breaks inside the note become spaces before the leading one is added; in the other order the
    // leading break would be lost too.
    sNote.Replace('\n', ' ');
    return "\n" + sNote;
}

} // namespace

// The first match wins, so the order matters. A floor covering or lightweight project also has
// m_bImpact set and would end as kImpact if the family test came first. With both reduction flags
// set, kFloorCovering is chosen. Whatever matches nothing becomes kAirborne, even without
// m_bAirborne.
ELabVariant CLabLines::VariantOf(const CReportInfo& i)
{
    if (i.m_bReduction && i.m_bImpact)
        return ELabVariant::kFloorCovering;
    if (i.m_bImprovement && i.m_bAirborne)
        return ELabVariant::kLining;
    if (i.m_bLab && i.m_bImpact && i.m_bReductionLightweight)
        return ELabVariant::kLightweight;
    if (IsImpactFamily(i))
        return ELabVariant::kImpact;
    if (i.m_bSingleLoudspeaker && i.m_bAirborne)
        return ELabVariant::kSingleLoudspeaker;
    if (i.m_bFlankingTransmission || i.m_bASTM)
        return ELabVariant::kFlankingOrAstm;
    return ELabVariant::kAirborne;
}

// True for the variants for which ImprovementLines returns lines.
bool CLabLines::RatesImprovement(ELabVariant variant)
{
    return variant == ELabVariant::kLining || IsImpactReduction(variant);
}

bool CLabLines::IsImpactReduction(ELabVariant variant)
{
    return variant == ELabVariant::kFloorCovering || variant == ELabVariant::kLightweight;
}

bool CLabLines::IsImpactFamily(const CReportInfo& i)
{
    // One flag is enough. Ceiling, impact-plus-airborne and corrected impact projects thus count
    // as impact even if m_bImpact is not set.
    return i.m_bImpact || i.m_bCeiling || i.m_bImpactAirborne || i.m_bImpactCorrected;
}

// A lining has fixed positions, with group 2 leftmost at column 15. For the other variants group 0
// is the layout's current L1 column, so the result depends on whether PlaceGroups has already
// changed it.
std::array<int, 6> CLabLines::GroupColumns(const CReportInfo& info, const CResultLayout& layout)
{
    if (VariantOf(info) == ELabVariant::kLining)
        return {21, 27, 15, 33, 39, 45};
    return {layout.m_nL1Col, 15, 21, 27, 33, 39};
}

// The field page's filling then writes every group where this page shows
// it: left at the field columns, the deviations went under the status
// columns and the page had no "u. Dev." column.
void CLabLines::PlaceGroups(const CReportInfo& info, CResultLayout& layout)
{
    const std::array<int, 6> t = GroupColumns(info, layout);
    // If the L1 column coincides with another group, it is given up. With L1 at 15, group 1 also
    // stands at 15, so L1 becomes -1 and L2 takes 15. A lining's L1 at 21 meets no other group and
    // stays. A second call changes nothing, since -1 matches none of the positions.
    const bool bL1Fits = std::find(t.begin() + 1, t.end(), t[0]) == t.end();
    layout.m_nL1Col = bL1Fits ? t[0] : -1;
    layout.m_nL2Col = t[1];
    layout.m_nTCol = t[2];
    layout.m_nCorrCol = t[3];
    layout.m_nDevCol = t[4];
    layout.m_nNoteCol = t[5];
}

CString CLabLines::RatingStandard(const CReportInfo& info)
{
    switch (VariantOf(info)) {
    case ELabVariant::kFloorCovering:
    case ELabVariant::kLightweight:
        return CResultLines::Text(IDS_RESULT_RATING_717_2);
    case ELabVariant::kLining:
        // The lining names two standards, the rating one and the one appended here.
        return CResultLines::Text(IDS_RESULT_RATING_717_1) + " / 140-16";
    case ELabVariant::kSingleLoudspeaker:
        return CResultLines::Text(IDS_RESULT_RATING_717_1);
    default:
        // The remaining variants use the same rule as the field page's lines.
        return CResultLines::RatingStandard(info);
    }
}

CString CLabLines::EvaluationNote(const CReportInfo& info)
{
    switch (VariantOf(info)) {
    case ELabVariant::kFloorCovering:
    case ELabVariant::kLightweight:
        return "\n" + CResultLines::Text(IDS_RESULT_EVALUATION_ARTIFICIAL_SOURCE);
    case ELabVariant::kLining:
    case ELabVariant::kSingleLoudspeaker:
        return NoteOnOneLine();
    default:
        // The ASTM flag suppresses the note only here. A lining or single-loudspeaker project is
        // matched earlier and keeps its note.
        return info.m_bASTM ? CString() : CResultLines::Text(IDS_RESULT_EVALUATION_LAB);
    }
}

std::vector<CCellText> CLabLines::Headings(const CReportInfo& info, const CResultLayout& layout)
{
    const std::array<int, 6> t = GroupColumns(info, layout);
    const int h = layout.m_nHeadingRow;
    const CString sDb = CResultLines::Text(IDS_RESULT_DB);
    const CString sIndex = Arial(info.m_sIndexStr + "<:S,-1>" + info.m_sSubscript);
    const CString sFloor = info.m_sPageText5;
    std::vector<CCellText> cells;
    // Both helpers append to cells by reference: Quantity fills the heading row and Unit the row
    // below. An empty text still makes a cell, whereas a group not mentioned gets none.
    const auto Quantity = [&](int nCol, const CString& sText) { cells.push_back({nCol, h, sText}); };
    const auto Unit = [&](int nCol, const CString& sText) { cells.push_back({nCol, h + 1, sText}); };
    switch (VariantOf(info)) {
    case ELabVariant::kFloorCovering:
    case ELabVariant::kLightweight: {
        const bool bLight = VariantOf(info) == ELabVariant::kLightweight;
        Quantity(layout.m_nValueCol, Arial(bLight ? "L<:S,-1>N,t" : "L<:S,-1>n"));
        Quantity(t[1], Arial(bLight ? "L<:S,-1>n,t,0" : "L<:S,-1>n,0"));
        // On a lightweight floor the text from m_sPageText5 becomes part of the subscript, as it
        // does in ImprovementLines.
        Quantity(t[2], bLight ? Delta("L<:S,-1>t," + sFloor) : Delta("L"));
        Quantity(t[3], Arial(bLight ? "L<:S,-1>n,t,r" : "L<:S,-1>n,r"));
        Quantity(t[4], CString());
        for (int nCol : {t[1], t[3]})
            Unit(nCol, sDb);
        Unit(t[4], CString());
        break;
    }
    case ELabVariant::kLining:
        Quantity(layout.m_nValueCol, Delta("R"));
        // Groups 0, 1 and 2 stand at columns 21, 27 and 15, so the page reads octave value, with,
        // without from left to right. LiningRow fills the same indexes.
        Quantity(t[0], Arial("R<:S,-1>with"));
        Quantity(t[1], Arial("R<:S,-1>without"));
        Quantity(t[2], Arial("R<:S,-1>oct"));
        Quantity(t[3], CString());
        for (int nCol : {t[0], t[1], t[2]})
            Unit(nCol, sDb);
        Unit(t[3], CString());
        break;
    case ELabVariant::kSingleLoudspeaker:
        Quantity(layout.m_nValueCol, sIndex);
        for (int i = 0; i < 4; ++i) {
            Quantity(t[i], CString());
            Unit(t[i], CString());
        }
        break;
    case ELabVariant::kImpact:
        // Only the corrected method needs headings of its own; other impact projects return no
        // cells.
        if (!info.m_bImpactCorrected)
            break;
        Quantity(layout.m_nValueCol, sIndex);
        for (int i = 1; i <= 4; ++i) {
            const char* aSubscripts[] = {"BR", "HR", "BD", "HD"};
            // Groups start at 1 and subscripts at 0, so group 1 gets BR and group 4 gets HD.
            Quantity(t[i], Arial(CString("L<:S,-1>") + aSubscripts[i - 1]));
            Unit(t[i], sDb);
        }
        break;
    case ELabVariant::kAirborne:
        Quantity(kBackgroundCol, CResultLines::Text(IDS_RESULT_BACKGROUND_NOISE));
        Quantity(kFlankingCol, CResultLines::Text(IDS_RESULT_FLANKING_TRANSMISSION));
        Unit(kBackgroundCol, CString());
        Unit(kFlankingCol, CString());
        break;
    case ELabVariant::kFlankingOrAstm:
        break;
    }
    return cells;
}

// Values 0 and 1 both give the heavy element. A value outside 0 to 3 gives an empty word.
CString CLabLines::ElementWord(int nCoincidenceFreq)
{
    switch (nCoincidenceFreq) {
    case 0:
    case 1:
        return CResultLines::Text(IDS_RESULT_ELEMENT_HEAVY);
    case 2:
        return CResultLines::Text(IDS_RESULT_ELEMENT_LIGHT);
    case 3:
        return CResultLines::Text(IDS_RESULT_ELEMENT_DIRECT);
    default:
        return CString();
    }
}

std::vector<CCellText> CLabLines::ImprovementLines(const CReportInfo& info, const CCalc& calc, int r0, bool bTenth,
                                                   char cDecimal)
{
    // Ratings follow bTenth and the decimal sign; the adaptation terms printed through Term take
    // neither.
    const auto Rating = [&](double dValue) { return CResultNumbers::RatingText(dValue, bTenth, cDecimal) + " dB"; };
    const auto Term = [](double dValue) { return CResultNumbers::TermText(dValue) + " dB"; };
    const ELabVariant variant = VariantOf(info);
    if (variant == ELabVariant::kLining) {
        const CString sWord = ElementWord(info.m_nCoincidenceFreq);
        // Builds the label of a sum. The values printed after it come straight from
        // m_adImprovement with nothing added here, so that array has to hold the complete sums and
        // not the bare terms.
        const auto Sum = [&](const char* lpszTerm) {
            return Delta(CString("(R<:S,-1>w<:S,0>+C") + lpszTerm + ")<:S,-1>" + sWord + "<:S,0> = ");
        };
        // Entries 0 to 3 belong to C for 50-3150, 50-5000, the standard range and 100-5000.
        // Entries 4 to 7 repeat these ranges for Ctr, so each Ctr value lies four places after its
        // C partner: a[2] pairs with a[6].
        const double* a = calc.m_adImprovement;
        return {{2, r0 + 6, Delta("R<:S,-1>w," + sWord + "<:S,0> = ") + Rating(calc.m_dRating)},
                {23, r0 + 6, Sum("") + Rating(a[2])},
                {44, r0 + 6, Sum("<:S,-1>tr<:S,0>") + Rating(a[6])},
                {2, r0 + 11, Sum("<:S,-1>50-3150<:S,0>") + Rating(a[0])},
                {2, r0 + 12, Sum("<:S,-1>50-5000<:S,0>") + Rating(a[1])},
                {2, r0 + 13, Sum("<:S,-1>100-5000<:S,0>") + Rating(a[3])},
                {33, r0 + 11, Sum("<:S,-1>tr50-3150<:S,0>") + Rating(a[4])},
                {33, r0 + 12, Sum("<:S,-1>tr50-5000<:S,0>") + Rating(a[5])},
                {33, r0 + 13, Sum("<:S,-1>tr100-5000<:S,0>") + Rating(a[7])}};
    }
    if (!IsImpactReduction(variant))
        return {};
    const bool bLight = variant == ELabVariant::kLightweight;
    const CString sFloor = info.m_sPageText5;
    // The prefix ends inside a subscript and sTail starts by leaving it, so the index text must
    // come between them. For a floor covering, "n,0,w" is set entirely as the subscript of L.
    const CString sLevel = CResultLines::Text(IDS_RESULT_WEIGHTED_IMPACT_LEVEL) + kArial + "  L<:S,-1>";
    const CString sTail = "<:S,0>   =  ";
    // Row r0 + 6 holds the improvement and its two terms side by side. Rows r0 + 11 to r0 + 13
    // list the weighted levels of the bare floor, the covered floor and the covered reference
    // floor. In the choices between a joined text and a literal, the literal is wrapped in CString
    // to give both sides one type.
    return {
        {2, r0 + 6, Delta(bLight ? "L<:S,-1>t," + sFloor + ",w<:S,0> = " : CString("L<:S,-1>w<:S,0> = ")) +
                        Rating(calc.m_dRating)},
        {23, r0 + 6,
         Arial(bLight ? "C<:S,-1>l<:F,Symbol,12,500><:S,-1>D,<:F,Arial,13,500><:S,-1>t" + sFloor
                      : CString("C<:S,-1>l,<:F,Symbol,12,500><:S,-1>D")) +
             "<:S,0><:F,Arial,13,500> = " + Term(calc.m_dCIDelta)},
        {44, r0 + 6, Arial(bLight ? "C<:S,-1>l,t,r<:S,0> = " : "C<:S,-1>l,r<:S,0> = ") + Term(calc.m_dCIAux)},
        {2, r0 + 11, sLevel + (bLight ? "n,t,0,w" : "n,0,w") + sTail + Rating(calc.m_dRatingBare)},
        {2, r0 + 12, sLevel + (bLight ? "n,t,w" : "n,w") + sTail + Rating(calc.m_dRatingCovered)},
        {2, r0 + 13, sLevel + "n,r,w" + sTail + Rating(calc.m_dRatingRefCovered)},
    };
}

// The text is passed on unchanged when a number can be read from it with this decimal sign; it is
// not reformatted. Otherwise the result is empty.
CString CLabLines::ConditionText(const CString& sText, char cDecimal)
{
    return CResultNumbers::IsPresent(CResultNumbers::FieldValue(sText, cDecimal)) ? sText : CString();
}
