// A dialog template as the resource compiler writes it: the header (style,
// place, menu, class, caption, and the font when DS_SETFONT is set), then
// each control, every one starting on a four-byte boundary. The extended
// form starts with version 1 and the signature 0xFFFF and carries help ids,
// a font weight, italic flag and character set, and 32-bit control ids.
#include "DialogTemplate.h"

#include "ResourceBytesWriter.h"

#include <string>

namespace {

constexpr uint32_t kDialogSetFont = 0x40;        // DS_SETFONT
constexpr uint32_t kVisibleStyle = 0x10000000;   // WS_VISIBLE
constexpr uint16_t kExtendedSignature = 0xFFFF;

// The predefined control classes a template names by atom.
std::u16string ClassOfAtom(uint16_t nAtom)
{
    switch (nAtom) {
    case 0x80: return u"Button";
    case 0x81: return u"Edit";
    case 0x82: return u"Static";
    case 0x83: return u"ListBox";
    case 0x84: return u"ScrollBar";
    case 0x85: return u"ComboBox";
    default: {
        const std::string sAtom = "#" + std::to_string(nAtom);
        return std::u16string(sAtom.begin(), sAtom.end());
    }
    }
}

}  // namespace

// The unnamed id of labels and group boxes is -1, which a plain template
// stores as 0xFFFF and an extended one as 0xFFFFFFFF.
std::string SDialogItem::IdText() const
{
    return nId == 0xFFFF || nId == 0xFFFFFFFF ? "-1" : std::to_string(nId);
}

bool CDialogTemplate::HasFont() const
{
    return (m_nStyle & kDialogSetFont) != 0;
}

bool CDialogTemplate::Read(const std::vector<uint8_t>& aData)
{
    CResourceBytesReader reader(aData);
    m_aItems.clear();
    ReadHeader(reader);
    if (HasFont())
        ReadFont(reader);
    for (uint16_t i = 0; i < m_nItems && reader.IsIntact(); ++i) {
        reader.AlignToDword();
        m_aItems.push_back(ReadItem(reader));
    }
    return reader.IsIntact();
}

void CDialogTemplate::ReadHeader(CResourceBytesReader& reader)
{
    const uint16_t nVersion = reader.Word();
    const uint16_t nSignature = reader.Word();
    m_bExtended = nVersion == 1 && nSignature == kExtendedSignature;
    if (m_bExtended) {
        m_nHelpId = reader.Dword();
        m_nExStyle = reader.Dword();
        m_nStyle = reader.Dword();
    } else {
        m_nStyle = nVersion | (static_cast<uint32_t>(nSignature) << 16);
        m_nExStyle = reader.Dword();
    }
    m_nItems = reader.Word();
    m_x = reader.Short();
    m_y = reader.Short();
    m_cx = reader.Short();
    m_cy = reader.Short();
    reader.NameOrOrdinal();  // menu
    reader.NameOrOrdinal();  // window class
    m_sCaption = reader.String();
}

void CDialogTemplate::ReadFont(CResourceBytesReader& reader)
{
    m_nPointSize = reader.Word();
    if (m_bExtended) {
        m_nWeight = reader.Word();
        m_nItalic = reader.Byte();
        m_nCharSet = reader.Byte();
    }
    m_sFontFace = reader.String();
}

SDialogItem CDialogTemplate::ReadItem(CResourceBytesReader& reader) const
{
    SDialogItem item;
    if (m_bExtended) {
        reader.Dword();  // help id
        item.nExStyle = reader.Dword();
        item.nStyle = reader.Dword();
    } else {
        item.nStyle = reader.Dword();
        item.nExStyle = reader.Dword();
    }
    item.x = reader.Short();
    item.y = reader.Short();
    item.cx = reader.Short();
    item.cy = reader.Short();
    item.nId = m_bExtended ? reader.Dword() : reader.Word();
    const SNameOrOrdinal windowClass = reader.NameOrOrdinal();
    item.sClass = windowClass.bOrdinal ? ClassOfAtom(windowClass.nOrdinal) : windowClass.sName;
    item.title = reader.NameOrOrdinal();
    reader.Skip(reader.Word());  // creation data
    return item;
}

// The header alone, with no controls, no menu and no window class, hidden:
// a dialog made from it has the template's font and dialog units, which is
// all a measurement of the template's controls needs.
std::vector<uint8_t> CDialogTemplate::EmptyCopy() const
{
    CResourceBytesWriter writer;
    const uint32_t nStyle = m_nStyle & ~kVisibleStyle;
    if (m_bExtended) {
        writer.Word(1);
        writer.Word(kExtendedSignature);
        writer.Dword(m_nHelpId);
        writer.Dword(m_nExStyle);
        writer.Dword(nStyle);
    } else {
        writer.Dword(nStyle);
        writer.Dword(m_nExStyle);
    }
    writer.Word(0);
    writer.Short(m_x);
    writer.Short(m_y);
    writer.Short(m_cx);
    writer.Short(m_cy);
    writer.NameOrOrdinal({});
    writer.NameOrOrdinal({});
    writer.String(m_sCaption);
    if (HasFont()) {
        writer.Word(m_nPointSize);
        if (m_bExtended) {
            writer.Word(m_nWeight);
            writer.Byte(m_nItalic);
            writer.Byte(m_nCharSet);
        }
        writer.String(m_sFontFace);
    }
    return writer.Bytes();
}
