// The corner page's band rows: numbered background marks, their footnotes
// and the corrected corner level.

#include "results/CornerBandTexts.h"

#include <gtest/gtest.h>

namespace {

constexpr int kBand = 20;

CString CornerBandTextsCellAt(const std::vector<CCellText>& row, int nCol)
{
    for (const CCellText& cell : row) {
        if (cell.nCol == nCol)
            return cell.sText;
    }
    return "(none)";
}

TEST(CornerBandTexts, NumbersTheBackgroundMarks)
{
    // Status 2 gives mark 1 for the centre and 2 for the corner, status 16 gives 3 and 4, and
    // status 1 gives none. The centre's mark comes first even when its number is higher, as in "3
    // 2". Without the background correction no status leaves a mark.
    const struct {
        bool bCorrection;
        BYTE nCentre;
        BYTE nCorner;
        const char* lpszMarks;
    } aCases[] = {
        {true, 2, 16, "1  4<:S,1>"}, {true, 16, 2, "3  2<:S,1>"}, {true, 16, 1, "3<:S,1>"},
        {true, 1, 2, "2<:S,1>"},     {true, 1, 1, ""},            {false, 2, 16, ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszMarks);
        CCalc calc;
        calc.m_dRating = 50.0;
        // The two corrections differ so that the level shows which one was used: 40.0 with the
        // corner's -2.0 gives 38.0, while the centre's -1.0 would give 39.0.
        calc.m_aSpec[4].InsertSpecLine(kBand, -1.0, 1, c.nCentre);
        calc.m_aSpec[6].InsertSpecLine(kBand, -2.0, 1, c.nCorner);
        calc.m_aSpec[13].InsertSpecLine(kBand, 40.0, 1, 1);
        CResultSources sources;
        // The sources keep a pointer to calc, which therefore has to outlive the texts built from
        // them.
        sources.pCalc = &calc;
        sources.bBgnCorrection = c.bCorrection;
        const CReportInfo info(false);
        const CCornerBandTexts texts(info, 17, sources);
        const auto row = texts.Row(kBand, nullptr);
        EXPECT_STREQ(c.lpszMarks, CornerBandTextsCellAt(row, CCornerBandTexts::kMarkCol));
        EXPECT_STREQ(c.bCorrection ? "38.0" : "40.0", CornerBandTextsCellAt(row, CCornerBandTexts::kL2CornerCol));
    }
}

TEST(CornerBandTexts, WritesTheFootnotes)
{
    // The index counts from zero and the printed number from one. Indexes 2 and 3 write the
    // background correction and leave the passed text out.
    EXPECT_STREQ("<:F,Arial,8,400> 1<:S,1>: <:F,Arial,13,500>too high", CCornerBandTexts::FootnoteLine(0, "too high"));
    EXPECT_STREQ("<:F,Arial,8,400> 2<:S,1>: <:F,Arial,13,500>too high-Corner",
                 CCornerBandTexts::FootnoteLine(1, "too high"));
    EXPECT_STREQ("<:F,Arial,8,400> 3<:S,1>: <:F,Arial,13,500>Correction for Background noise",
                 CCornerBandTexts::FootnoteLine(2, "too high"));
    EXPECT_STREQ("<:F,Arial,8,400> 4<:S,1>: <:F,Arial,13,500>Correction for Background noise-Corner",
                 CCornerBandTexts::FootnoteLine(3, "too high"));
}

} // namespace
