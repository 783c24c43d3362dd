// Classes in this file: CDialogTemplate, a compiled dialog template
// (DLGTEMPLATE or DLGTEMPLATEEX) read into its header and its controls;
// SDialogItem, one control of it.
#pragma once

#include "ResourceBytesReader.h"

// Turns a dialog template's bytes into header fields and a list of controls, and writes the header
// back without them. Read goes in stored order, because the style tells whether a font follows and
// the item count how many controls come next.
struct SDialogItem {
    uint32_t nId = 0;
    uint32_t nStyle = 0;
    uint32_t nExStyle = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::u16string sClass;
    SNameOrOrdinal title;

    std::string IdText() const;
};

class CDialogTemplate {
public:
    // False when the reader is no longer intact; the items may then include a partly read last
    // one.
    bool Read(const std::vector<uint8_t>& aData);

    bool IsExtended() const { return m_bExtended; }
    uint32_t Style() const { return m_nStyle; }
    const std::u16string& FontFace() const { return m_sFontFace; }
    uint16_t FontPointSize() const { return m_nPointSize; }
    const std::vector<SDialogItem>& Items() const { return m_aItems; }

    std::vector<uint8_t> EmptyCopy() const;

private:
    void ReadHeader(CResourceBytesReader& reader);
    void ReadFont(CResourceBytesReader& reader);
    SDialogItem ReadItem(CResourceBytesReader& reader) const;
    bool HasFont() const;

    bool m_bExtended = false;
    uint32_t m_nHelpId = 0;
    // In a plain template it is joined from the first two words, low one first: 0x00C0 and 0x80C8
    // give 0x80C800C0.
    uint32_t m_nStyle = 0;
    uint32_t m_nExStyle = 0;
    uint16_t m_nItems = 0;
    int16_t m_x = 0, m_y = 0, m_cx = 0, m_cy = 0;
    std::u16string m_sCaption;
    uint16_t m_nPointSize = 0;
    uint16_t m_nWeight = 0;
    uint8_t m_nItalic = 0;
    uint8_t m_nCharSet = 0;
    std::u16string m_sFontFace;
    std::vector<SDialogItem> m_aItems;
};
