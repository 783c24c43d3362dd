// Writing compiled resources field by field, in the layout Windows reads.
#include "ResourceBytesWriter.h"

// Appends fields to one growing vector; the wider ones are split down to Byte, low byte first, so
// the bytes do not depend on the machine's own order.
void CResourceBytesWriter::Byte(uint8_t n)
{
    m_aData.push_back(n);
}

void CResourceBytesWriter::Word(uint16_t n)
{
    Byte(static_cast<uint8_t>(n & 0xFF));
    Byte(static_cast<uint8_t>(n >> 8));
}

void CResourceBytesWriter::Short(int16_t n)
{
    Word(static_cast<uint16_t>(n));
}

void CResourceBytesWriter::Dword(uint32_t n)
{
    Word(static_cast<uint16_t>(n & 0xFFFF));
    Word(static_cast<uint16_t>(n >> 16));
}

void CResourceBytesWriter::String(const std::u16string& sText)
{
    for (char16_t c : sText)
        Word(c);
    // The ending zero is written for an empty text too, so a present but empty name reads back as
    // an absent field.
    Word(0);
}

void CResourceBytesWriter::NameOrOrdinal(const SNameOrOrdinal& field)
{
    if (!field.bPresent) {
        Word(0);
    } else if (field.bOrdinal) {
        Word(0xFFFF);
        Word(field.nOrdinal);
    } else {
        String(field.sName);
    }
}

void CResourceBytesWriter::AlignToDword()
{
    // Counts from the start of the buffer, as the reader does.
    while (m_aData.size() % 4 != 0)
        Byte(0);
}
