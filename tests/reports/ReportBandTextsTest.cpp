// The band table of a report page: values only with a rating, the marks
// of bands at their correction limit, their footnote indexes and lines.

#include "reports/ReportBandTexts.h"

#include <gtest/gtest.h>

namespace {

constexpr int kBand = 20;       // 100 Hz
constexpr int kRow = kBand + 5;  // its row on the base page

// Holds the inputs of one band table with a rating and a single level, at kBand. A test changes
// the public members first and then reads cells through At. m_sources keeps a pointer to the
// m_calc of the same object, so a copied table would still read the calculation of the table it
// was copied from.
class CBandTable {
public:
    CBandTable() : m_info(false), m_fields(m_info)
    {
        // A valid rating has to be present from the start, since values and marks are left empty
        // without one. Tests of that case overwrite it with -999.0.
        m_calc.m_dRating = 52.0;
        m_calc.m_aSpec[0].InsertSpecLine(kBand, 41.26, 1, 1);
        m_sources.pCalc = &m_calc;
        m_sources.bShowBgnCorrection = true;
        m_sources.sTooHigh = "Background too high";
        m_sources.sCorner = "Corner";
    }
    // The status is the last argument of the inserted line. The level of -1.0 is a filler, as the
    // tests look at the marks that result from the status and not at this number.
    void SetStatus(int nSpectrum, BYTE nStatus) { m_calc.m_aSpec[nSpectrum].InsertSpecLine(kBand, -1.0, 1, nStatus); }
    // Builds the texts anew for each lookup, so changes made to the members after construction
    // take effect. The result "(none)" tells a cell that received no text from one that received
    // an empty text, so a test that expects "" also demands that the cell is written.
    CString At(int nCol, int nRow)
    {
        for (const CCellText& text : CReportBandTexts(m_info, m_fields, m_sources).Texts()) {
            if (text.nCol == nCol && text.nRow == nRow)
                return text.sText;
        }
        return "(none)";
    }

    // Members are initialised in the order of their declaration, so m_info has to stay above
    // m_fields, which is constructed from it.
    CReportInfo m_info;
    CReportFields m_fields;
    CCalc m_calc;
    CReportBandSources m_sources;
};

TEST(ReportBandTexts, ShowsBandValuesOnlyWithARating)
{
    // The level 41.26 becomes "41.3" with one decimal. An ASTM page drops the decimal and gives
    // "41" unless bTenth asks for it.
    const struct {
        double dRating;
        bool bAstm, bTenth;
        char cDecimal;
        const char* lpszValue;
    } aCases[] = {
        {52.0, false, false, '.', "41.3"}, {52.0, false, false, ',', "41,3"}, {52.0, true, false, '.', "41"},
        {52.0, true, true, '.', "41.3"},   {-999.0, false, false, '.', ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszValue);
        CBandTable table;
        table.m_calc.m_dRating = c.dRating;
        table.m_info.m_bASTM = c.bAstm;
        table.m_sources.bTenth = c.bTenth;
        table.m_sources.cDecimal = c.cDecimal;
        EXPECT_EQ(CString(c.lpszValue), table.At(10, kRow));
        // The frequency does not depend on the rating and stays in the row with -999.0 too.
        EXPECT_EQ(CString("100"), table.At(2, kRow));
        // The next band has no level in the spectrum, so its value cell is written but empty.
        EXPECT_EQ(CString(""), table.At(10, kRow + 1));
    }
}

TEST(ReportBandTexts, MarksBandsAtTheirCorrectionLimit)
{
    // Status 2 counts as being at the limit and 16 does not. The corner status matters only in a
    // corner project. For impact-airborne the display option selects the source: when on, the
    // background status decides, and when off, the airborne status does, so a background status of
    // 2 alone then leaves no mark.
    const struct {
        const char* lpszCase;
        bool bImpact, bImpactAirborne, bCorner, bShowBgn, bIndex;
        BYTE nBackground, nCorner, nAirborne;
        const char* lpszMark;
        const char* lpszIndex;
        const char* lpszLine1;
        const char* lpszLine2;
    } aCases[] = {
        {"airborne, index", false, false, false, true, true, 2, 0, 0, "\xB3", "1<:S,1>",
         "<:F,Arial,8,400> 1<:S,1>: <:F,Arial,13,500>Background too high", ""},
        {"airborne, no index", false, false, false, true, false, 2, 0, 0, "\xB3", "",
         "<:F,Arial,13,500>Background too high", ""},
        {"impact", true, false, false, true, true, 2, 0, 0, "\xA3", "1<:S,1>",
         "<:F,Arial,8,400> 1<:S,1>: <:F,Arial,13,500>Background too high", ""},
        {"display off", false, false, false, false, true, 2, 0, 0, "", "", "", ""},
        {"corrected, not at limit", false, false, false, true, true, 16, 0, 0, "", "", "", ""},
        {"corner and background", false, false, true, true, true, 2, 2, 0, "\xB3", "1 2<:S,1>",
         "<:F,Arial,8,400> 1<:S,1>: <:F,Arial,13,500>Background too high",
         "<:F,Arial,8,400> 2<:S,1>: <:F,Arial,13,500>Corner-Background too high"},
        {"corner only, no index", false, false, true, true, false, 0, 2, 0, "\xB3", "", "",
         "<:F,Arial,13,500>Corner-Background too high"},
        {"corner of a plain project", false, false, false, true, true, 0, 2, 0, "", "", "", ""},
        {"impact-airborne, display on", false, true, false, true, true, 2, 0, 0, "< ", "1<:S,1>",
         "<:F,Arial,8,400> 1<:S,1>: <:F,Arial,13,500>Background too high", ""},
        {"impact-airborne, display off", false, true, false, false, true, 0, 0, 2, "< ", "1<:S,1>",
         "<:F,Arial,8,400> 1<:S,1>: <:F,Arial,13,500>Background too high", ""},
        {"impact-airborne, off, background only", false, true, false, false, true, 2, 0, 0, "", "", "", ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CBandTable table;
        table.m_info.m_bImpact = c.bImpact;
        table.m_info.m_bImpactAirborne = c.bImpactAirborne;
        table.m_info.m_bCorner = c.bCorner;
        table.m_sources.bShowBgnCorrection = c.bShowBgn;
        table.m_sources.bShowFootnoteIndex = c.bIndex;
        // Spectrum 4 carries the background status, 6 the corner status and 7 the airborne status.
        // A case with 0 still inserts the line, so the band exists there without being at a limit.
        table.SetStatus(4, c.nBackground);
        table.SetStatus(6, c.nCorner);
        table.SetStatus(7, c.nAirborne);
        EXPECT_EQ(CString(c.lpszMark), table.At(9, kRow));
        EXPECT_EQ(CString(c.lpszIndex), table.At(15, kRow));
        // The footnotes have fixed rows, 44 for the background and 45 for the corner. With a
        // corner note alone row 44 stays empty and the note does not move up.
        EXPECT_EQ(CString(c.lpszLine1), table.At(2, 44));
        EXPECT_EQ(CString(c.lpszLine2), table.At(2, 45));
    }
}

TEST(ReportBandTexts, MarksNoBandWithoutAValue)
{
    CBandTable table;
    table.m_calc.m_dRating = -999.0;
    // The band is at its limit, so the missing rating alone is what keeps the mark and the
    // footnote empty.
    table.SetStatus(4, 2);
    EXPECT_EQ(CString(""), table.At(9, kRow));
    EXPECT_EQ(CString(""), table.At(2, 44));
}

} // namespace
