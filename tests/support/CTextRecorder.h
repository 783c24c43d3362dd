#pragma once
// Classes in this file: CTextRecorder, what a drawing recorded in an
// enhanced metafile wrote: each text with its place, clip, font weight and
// height and colour, the fonts created, and how many records put something
// on the page.

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

// A text drawn, where, the weight and height of the font it was drawn in
// (the height 0 before the recording selected a font of its own) and its
// colour.
struct TextCall {
    std::string sText;
    POINTL ptReference;
    RECTL rcClip;
    LONG nWeight;
    COLORREF crText;
    LONG nHeight;
};

// The texts of a recorded metafile with the font and colour selected for
// each, and the fonts created (faces as ANSI text).
class CTextRecorder {
public:
    explicit CTextRecorder(HENHMETAFILE hMetafile)
    {
        ::EnumEnhMetaFile(nullptr, hMetafile, Collect, this, nullptr);
    }
    const TextCall* Find(const std::string& sText) const
    {
        for (const TextCall& call : m_calls)
            if (call.sText == sText)
                return &call;
        return nullptr;
    }
    std::vector<TextCall> m_calls;
    std::vector<LONG> m_createdHeights;
    std::vector<std::string> m_createdFaces;
    // Records that put something on the page (not state, objects or moves).
    int m_nDrawings = 0;

private:
    static int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam)
    {
        reinterpret_cast<CTextRecorder*>(lParam)->Take(pRecord);
        return 1;
    }
    void Take(const ENHMETARECORD* pRecord)
    {
        const DWORD stateRecords[] = {EMR_HEADER, EMR_EOF, EMR_SAVEDC, EMR_RESTOREDC, EMR_SELECTOBJECT,
                                      EMR_EXTCREATEFONTINDIRECTW, EMR_CREATEPEN, EMR_CREATEBRUSHINDIRECT,
                                      EMR_DELETEOBJECT, EMR_SETBKMODE, EMR_SETTEXTCOLOR, EMR_SETBKCOLOR,
                                      EMR_MOVETOEX};
        if (std::find(std::begin(stateRecords), std::end(stateRecords), pRecord->iType) == std::end(stateRecords))
            ++m_nDrawings;
        if (pRecord->iType == EMR_EXTCREATEFONTINDIRECTW) {
            const auto* pFont = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(pRecord);
            m_fonts.resize(std::max<size_t>(m_fonts.size(), pFont->ihFont + 1));
            m_fonts[pFont->ihFont] = {pFont->elfw.elfLogFont.lfWeight, pFont->elfw.elfLogFont.lfHeight};
            m_createdHeights.push_back(pFont->elfw.elfLogFont.lfHeight);
            std::string sFace;
            for (const WCHAR* p = pFont->elfw.elfLogFont.lfFaceName; *p; ++p)
                sFace += static_cast<char>(*p);
            m_createdFaces.push_back(sFace);
        } else if (pRecord->iType == EMR_SETTEXTCOLOR) {
            m_crText = reinterpret_cast<const EMRSETTEXTCOLOR*>(pRecord)->crColor;
        } else if (pRecord->iType == EMR_DELETEOBJECT) {
            DWORD ihObject = reinterpret_cast<const EMRDELETEOBJECT*>(pRecord)->ihObject;
            if (ihObject < m_fonts.size())
                m_fonts[ihObject] = {0, 0};  // the index may come back as a pen or brush
        } else if (pRecord->iType == EMR_SAVEDC) {
            m_savedFonts.push_back(m_selectedFont);
        } else if (pRecord->iType == EMR_RESTOREDC) {
            for (LONG i = reinterpret_cast<const EMRRESTOREDC*>(pRecord)->iRelative; i < 0; ++i) {
                if (m_savedFonts.empty())
                    break;
                m_selectedFont = m_savedFonts.back();
                m_savedFonts.pop_back();
            }
        } else if (pRecord->iType == EMR_SELECTOBJECT) {
            DWORD ihObject = reinterpret_cast<const EMRSELECTOBJECT*>(pRecord)->ihObject;
            if (ihObject < m_fonts.size() && m_fonts[ihObject].nWeight != 0)
                m_selectedFont = m_fonts[ihObject];
        } else if (pRecord->iType == EMR_EXTTEXTOUTW) {
            const auto* pText = reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
            const auto* pChars = reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(pRecord)
                                                                + pText->emrtext.offString);
            std::string sText;
            for (DWORD i = 0; i < pText->emrtext.nChars; ++i)
                sText += static_cast<char>(pChars[i]);
            m_calls.push_back({sText, pText->emrtext.ptlReference, pText->emrtext.rcl, m_selectedFont.nWeight,
                               m_crText, m_selectedFont.nHeight});
        }
    }
    struct RecordedFont {
        LONG nWeight;
        LONG nHeight;
    };
    std::vector<RecordedFont> m_fonts;
    std::vector<RecordedFont> m_savedFonts;
    RecordedFont m_selectedFont = {FW_NORMAL, 0};
    COLORREF m_crText = 0;
};
