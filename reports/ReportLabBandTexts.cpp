/*
 * Turns one laboratory calculation into a list of cell texts and leaves writing them to the
 * caller. Texts walks the band rows and hands each to PlainRow or ImprovementRow, which append the
 * values from Rated and choose marks and note numbers from the status of the correction spectra.
 * Footnotes take a separate path: all rows share one CNotes, a band fills the line it needs, and
 * the lines are appended after the last row. Without a rating the values stay empty, but the
 * frequencies are still listed. pCalc must be set before Texts is called.
 */
#include "ReportLabBandTexts.h"

#include "results/LabLines.h"
#include "results/ResultLines.h"
#include "results/ResultNumbers.h"

#include "res/resource.h"

namespace {

// Positions in CCalc::m_aSpec, followed by two band status values. The statuses are compared for
// equality, not tested as bits.
constexpr int kReportLabBandTextsMainResult = 0;
constexpr int kReportLabBandTextsBackgroundCorrection = 4;
constexpr int kFlankingCorrection = 5;
constexpr int kSecondBackgroundCorrection = 6;
constexpr int kReportLabBandTextsAirborneCorrection = 7;
constexpr int kOctaveResult = 10;
constexpr BYTE kStatusAtLimit = 2;
constexpr BYTE kStatusCorrected = 16;
constexpr int kNotes = 3;

// NoteIndex(2) gives "2<:S,1>", the number followed by its format code.
CString NoteIndex(int nNote)
{
    CString sIndex;
    sIndex.Format("%d<:S,1>", nNote);
    return sIndex;
}

// In the mark column's Symbol font 0xB3 is "greater or equal"; an impact
// level is marked as an upper bound. Each mark stands alone at the left of
// its narrow column, where no blank in front pushes it past the edge.
const char* const kInsulationMark = "\xB3";
const char* const kImpactMark = "< ";

} // namespace

// The three footnote lines of one fill, each empty until a band uses it.
struct CReportLabBandTexts::CNotes {
    CString aLine[kNotes];
};

CReportLabBandTexts::CReportLabBandTexts(const CReportInfo& info, const CReportFields& fields,
                                         const CReportLabSources& sources)
    : m_info(info), m_fields(fields), m_sources(sources)
{
}

std::vector<CCellText> CReportLabBandTexts::Texts() const
{
    std::vector<CCellText> texts;
    CNotes notes;
    const bool bImprovement = CLabLines::RatesImprovement(CLabLines::VariantOf(m_info));
    // The last band row is included.
    for (int nRow = m_fields.m_nFirstBandRow; nRow <= m_fields.m_nLastBandRow; ++nRow) {
        const int nBand = m_fields.BandOfRow(nRow);
        texts.push_back({m_fields.m_nFreqCol, nRow, CResultNumbers::FrequencyText(nBand)});
        if (bImprovement)
            ImprovementRow(nRow, nBand, notes, texts);
        else
            PlainRow(nRow, nBand, notes, texts);
    }
    // Any band can set a line, so the lines are complete only after the loop. Position k here must
    // match CNotes: 0 and 1 are the footnotes, 2 is the separate note.
    const CFieldPos aLines[kNotes] = {m_fields.m_footnote[0], m_fields.m_footnote[1], m_fields.m_note};
    for (int k = 0; k < kNotes; ++k)
        texts.push_back({aLines[k].nCol, aLines[k].nRow, notes.aLine[k]});
    return texts;
}

void CReportLabBandTexts::PlainRow(int nRow, int nBand, CNotes& notes, std::vector<CCellText>& texts) const
{
    const CString sValue = Rated(m_sources.pCalc->m_aSpec[kReportLabBandTextsMainResult], nBand);
    CString sMark, sIndex;
    if (m_info.m_bImpactCorrected) {
        // This page numbers its note whatever bShowFootnoteIndex says, and sets no mark. It asks
        // for a rating, not for a value in this band.
        if (IsRated() && AtLimit(kReportLabBandTextsBackgroundCorrection, nBand)) {
            sIndex = "1<:S,1>";
            notes.aLine[0] = Footnote(1, m_sources.sTooHigh, true);
        }
    } else if (m_info.m_bImpactAirborne) {
        ImpactAirborneMarks(nBand, !sValue.IsEmpty(), notes, sMark, sIndex);
    } else {
        PlainMarks(nBand, !sValue.IsEmpty(), notes, sMark, sIndex);
    }
    // All three cells are appended even when empty, so a mark or index from an earlier fill is
    // overwritten.
    texts.push_back({m_fields.m_nValueCol, nRow, sValue});
    texts.push_back({m_fields.m_nMarkCol, nRow, sMark});
    texts.push_back({m_fields.m_nNoteCol, nRow, sIndex});
}

// A band at the limit of its background correction, or of the flanking
// correction while that is active, is a bound rather than a value.
void CReportLabBandTexts::PlainMarks(int nBand, bool bPresent, CNotes& notes, CString& sMark, CString& sIndex) const
{
    if (!bPresent)
        return;
    const bool bBackground = AtLimit(kReportLabBandTextsBackgroundCorrection, nBand);
    const bool bFlanking = m_sources.bFlankingActive && AtLimit(kFlankingCorrection, nBand);
    const CString sMinimum = CResultLines::Text(IDS_MINIMUM_VALUES);
    const bool bIndexed = m_sources.bShowFootnoteIndex;
    // Sets mark, footnote and index together. Notes count from 1 and lines from 0, so note 2 fills
    // aLine[1]. The mark is set even when indexes are switched off.
    const auto Use = [&](int nNote, const CString& sText) {
        sMark = m_info.m_bImpact ? kImpactMark : kInsulationMark;
        notes.aLine[nNote - 1] = Footnote(nNote, sText, bIndexed);
        sIndex = bIndexed ? NoteIndex(nNote) : CString();
    };
    // With the background correction hidden, the flanking note moves up to number 1, so the
    // numbering has no gap.
    if (!m_sources.bShowBgnCorrection) {
        if (bFlanking)
            Use(1, sMinimum);
        return;
    }
    if (bBackground)
        Use(1, m_sources.sTooHigh);
    else if (bFlanking)
        Use(2, sMinimum);
    // Use(1) has already run for such a band, so only the second line and an index naming both
    // notes are added.
    if (bBackground && bFlanking) {
        notes.aLine[1] = Footnote(2, sMinimum, bIndexed);
        sIndex = bIndexed ? CString("1 2<:S,1>") : CString();
    }
}

// An impact level measured with airborne excitation: a band at the limit
// of a correction is an upper bound; a band the airborne correction
// changed names the correction's standard.
void CReportLabBandTexts::ImpactAirborneMarks(int nBand, bool bPresent, CNotes& notes, CString& sMark,
                                              CString& sIndex) const
{
    // Stands before the test for a value because this note concerns the whole page: one rated
    // calculation is enough, and each band writes the same text.
    if (m_sources.bCorrectionZezur && IsRated())
        notes.aLine[2] = CResultLines::Text(IDS_EXPORT_AIRBORNE_DIN_ACTIVE);
    if (!bPresent)
        return;
    const bool bIndexed = m_sources.bShowFootnoteIndex;
    const bool bBackground = m_sources.bShowBgnCorrection &&
        (AtLimit(kReportLabBandTextsBackgroundCorrection, nBand) || AtLimit(kSecondBackgroundCorrection, nBand));
    // The limit is tested first, so a band at a limit gets note 2 even if the airborne correction
    // also changed it. Hiding the background correction drops the two background spectra from the
    // test, but not the airborne limit.
    if (bBackground || AtLimit(kReportLabBandTextsAirborneCorrection, nBand)) {
        sMark = kImpactMark;
        notes.aLine[1] = Footnote(2, m_sources.sTooHigh, bIndexed);
        sIndex = bIndexed ? NoteIndex(2) : CString();
    } else if (m_sources.pCalc->m_aSpec[kReportLabBandTextsAirborneCorrection].GetMeasStatus(nBand) == kStatusCorrected) {
        const UINT nText = m_sources.bCorrectionZezur ? IDS_AIRBORNE_CORR_DIN : IDS_AIRBORNE_CORR_ISO;
        notes.aLine[0] = Footnote(1, CResultLines::Text(nText), bIndexed);
        sIndex = bIndexed ? NoteIndex(1) : CString();
    }
}

void CReportLabBandTexts::ImprovementRow(int nRow, int nBand, CNotes& notes, std::vector<CCellText>& texts) const
{
    const CCalc& calc = *m_sources.pCalc;
    switch (CLabLines::VariantOf(m_info)) {
    case ELabVariant::kFloorCovering:
        texts.push_back({m_fields.m_nValueCol, nRow, Rated(m_sources.withoutCovering, nBand)});
        texts.push_back({kImprovementCol, nRow, Rated(calc.m_aSpec[kReportLabBandTextsMainResult], nBand)});
        break;
    case ELabVariant::kLining: {
        // Of bands 6, 7 and 8 only band 6 shows the octave value; the other two get an empty cell
        // in that column.
        const bool bOctaveBand = nBand % 3 == 0;  // the middle band of an octave
        texts.push_back({m_fields.m_nValueCol, nRow, Rated(calc.m_aSpec[kReportLabBandTextsMainResult], nBand)});
        texts.push_back({kImprovementCol, nRow, bOctaveBand ? Rated(calc.m_aSpec[kOctaveResult], nBand) : CString()});
        break;
    }
    default:
        texts.push_back({kBareCol, nRow, Rated(m_sources.withoutCovering, nBand)});
        texts.push_back({kCoveredCol, nRow, Rated(m_sources.withCovering, nBand)});
        texts.push_back({kLightImprovementCol, nRow, Rated(calc.m_aSpec[kReportLabBandTextsMainResult], nBand)});
        break;
    }
    // The lightweight table has a third value column, so its note index stands further right.
    const bool bLight = CLabLines::VariantOf(m_info) == ELabVariant::kLightweight;
    texts.push_back({bLight ? kLightNoteCol : kImprovementNoteCol, nRow, ImprovementIndex(nBand, notes)});
}

// The improvement pages always number their notes.
CString CReportLabBandTexts::ImprovementIndex(int nBand, CNotes& notes) const
{
    const bool bBackground = AtLimit(kReportLabBandTextsBackgroundCorrection, nBand);
    const bool bFlanking = m_sources.bFlankingActive && AtLimit(kFlankingCorrection, nBand);
    const CString sMinimum = CResultLines::Text(IDS_MINIMUM_VALUES);
    // As in PlainMarks, the flanking note becomes number 1 when the background correction is not
    // shown. No mark is set on these pages, only the index.
    if (!m_sources.bShowBgnCorrection) {
        if (!bFlanking)
            return CString();
        notes.aLine[0] = Footnote(1, sMinimum, true);
        return NoteIndex(1);
    }
    if (bBackground)
        notes.aLine[0] = Footnote(1, m_sources.sTooHigh, true);
    if (bFlanking)
        notes.aLine[1] = Footnote(2, sMinimum, true);
    // Both lines are filled by now. Past this test at most one of the two limits applies, so the
    // last line picks a single number or none.
    if (bBackground && bFlanking)
        return "1  2<:S,1>";
    return bBackground ? NoteIndex(1) : bFlanking ? NoteIndex(2) : CString();
}

// No rating, no band values.
CString CReportLabBandTexts::Rated(const NSpectrum& spec, int nBand) const
{
    // HasBand is asked before the line is read, so a spectrum without this band gives an empty
    // cell. Otherwise the value has one decimal and the page's decimal separator.
    if (!IsRated() || !CResultNumbers::HasBand(spec, nBand))
        return CString();
    return CResultNumbers::WithSeparator(spec.GetSpecLineStr(nBand, 1), m_sources.cDecimal);
}

bool CReportLabBandTexts::AtLimit(int nSpectrum, int nBand) const
{
    return m_sources.pCalc->m_aSpec[nSpectrum].GetMeasStatus(nBand) == kStatusAtLimit;
}

bool CReportLabBandTexts::IsRated() const
{
    // The rating decides for the whole table: if it is missing, Rated returns empty text for every
    // band.
    return CResultNumbers::IsPresent(m_sources.pCalc->m_dRating);
}

CString CReportLabBandTexts::Footnote(int nNote, const CString& sText, bool bIndexed) const
{
    // Without an index the line starts directly in the text font. With one, Footnote(2, ...) puts
    // " 2" and a colon in the smaller font first, then switches to the text font.
    if (!bIndexed)
        return "<:F,Arial,13,500>" + sText;
    CString sLine;
    sLine.Format("<:F,Arial,8,400> %d<:S,1>: <:F,Arial,13,500>", nNote);
    return sLine + sText;
}
