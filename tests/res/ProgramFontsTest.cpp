// Every face the program asks for resolves, in the test prefix, to the face
// that stands for it on Windows: "Arial" to the metric-compatible Liberation
// Sans of the prefix's font replacements, "MS Sans Serif" to Wine's bitmap
// font, "MS Shell Dlg" to Tahoma, and the symbol faces to themselves. A face
// that falls back to another is drawn in other widths (and, for the grids'
// digits, with a ticked zero), so texts measured for their fields would not
// fit them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

struct SChosenFace {
    std::string sFace;      // GetTextFace
    std::string sOutline;   // the TrueType face's full and family names; empty for a bitmap font
    bool bTrueType = false;
};

SChosenFace ChosenFace(const char* lpszFace, int nHeight, int nWeight, BYTE nCharSet)
{
    SChosenFace chosen;
    HDC hDC = ::GetDC(nullptr);
    HFONT hFont = ::CreateFontA(nHeight, 0, 0, 0, nWeight, FALSE, FALSE, FALSE, nCharSet, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, lpszFace);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    char szFace[LF_FACESIZE] = {};
    ::GetTextFaceA(hDC, LF_FACESIZE, szFace);
    chosen.sFace = szFace;
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(hDC, &metrics);
    chosen.bTrueType = (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
    const UINT nSize = ::GetOutlineTextMetricsA(hDC, 0, nullptr);
    if (nSize != 0) {
        std::vector<char> buffer(nSize);
        auto* pOutline = reinterpret_cast<OUTLINETEXTMETRICA*>(buffer.data());
        ::GetOutlineTextMetricsA(hDC, nSize, pOutline);
        chosen.sOutline = std::string(buffer.data() + reinterpret_cast<size_t>(pOutline->otmpFullName)) + " / " +
            std::string(buffer.data() + reinterpret_cast<size_t>(pOutline->otmpFamilyName));
    }
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hFont);
    ::ReleaseDC(nullptr, hDC);
    return chosen;
}

TEST(ProgramFontsTest, EachFaceResolvesToItsInstalledCounterpart)
{
    struct Row {
        const char* lpszFace;
        int nHeight;
        int nWeight;
        BYTE nCharSet;
        const char* lpszChosenFace;
        const char* lpszOutline;  // part of the outline names; null for a bitmap font
    } const rows[] = {
        // Pages, grids, headers and footers, charts, tab strips, notes.
        {"Arial", 13, 400, ANSI_CHARSET, "Arial", "Liberation Sans"},
        {"Arial", 15, 500, ANSI_CHARSET, "Arial", "Liberation Sans"},
        {"Arial", 16, 600, DEFAULT_CHARSET, "Arial", "Liberation Sans"},
        {"Arial", 19, 700, ANSI_CHARSET, "Arial", "Liberation Sans"},
        {"Arial", 30, 500, ANSI_CHARSET, "Arial", "Liberation Sans"},
        // Greek letters of the report pages and chart titles.
        {"Symbol", 12, 500, SYMBOL_CHARSET, "Symbol", "Symbol"},
        // Dialogs, and the toolkit's skins and bars.
        {"MS Shell Dlg", -11, 400, DEFAULT_CHARSET, "MS Shell Dlg", "Tahoma"},
        {"MS Sans Serif", -11, 400, DEFAULT_CHARSET, "MS Sans Serif", nullptr},
        {"Tahoma", -11, 400, DEFAULT_CHARSET, "Tahoma", "Tahoma"},
        {"Tahoma BOLD", -11, 400, DEFAULT_CHARSET, "Tahoma", "Tahoma Bold"},
        {"Marlett", 13, 400, SYMBOL_CHARSET, "Marlett", "Marlett"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.lpszFace << " " << row.nHeight << "/" << row.nWeight);
        const SChosenFace chosen = ChosenFace(row.lpszFace, row.nHeight, row.nWeight, row.nCharSet);
        EXPECT_EQ(row.lpszChosenFace, chosen.sFace);
        EXPECT_EQ(row.lpszOutline != nullptr, chosen.bTrueType);
        if (row.lpszOutline != nullptr) {
            EXPECT_NE(std::string::npos, chosen.sOutline.find(row.lpszOutline)) << chosen.sOutline;
        }
    }
}

// The Symbol codes the pages draw: the Greek letters of the headings (alpha,
// capital and small delta) and the marks of a band at its correction's limit
// ("greater or equal", "less or equal", "<"). A code without a glyph is drawn
// as an empty box, on the screen and on paper.
TEST(ProgramFontsTest, SymbolFaceHasAGlyphForEveryCodeThePagesDraw)
{
    const char kCodes[] = "aDd\xB3\xA3< ";
    const int nCodes = static_cast<int>(sizeof(kCodes) - 1);
    HDC hDC = ::GetDC(nullptr);
    HFONT hFont = ::CreateFontA(10, 0, 0, 0, 500, FALSE, FALSE, FALSE, SYMBOL_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Symbol");
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    std::vector<WORD> glyphs(nCodes);
    const DWORD nConverted = ::GetGlyphIndicesA(hDC, kCodes, nCodes, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hFont);
    ::ReleaseDC(nullptr, hDC);
    ASSERT_EQ(static_cast<DWORD>(nCodes), nConverted);
    for (int i = 0; i < nCodes; ++i)
        EXPECT_NE(0xFFFF, glyphs[i]) << "no glyph for the Symbol code 0x" << std::hex
                                     << static_cast<int>(static_cast<unsigned char>(kCodes[i]));
}

}  // namespace
