// Reading compiled resources field by field. A read past the end yields zero
// and marks the reader broken, so a truncated template is refused once, by
// its parser, instead of being checked at every field.
#include "ResourceBytesReader.h"

#include <algorithm>

// Walks a borrowed byte vector with one position, m_nPos, and one flag, m_bIntact, which the field
// readers share. Take moves the position first, and the readers then look back at the bytes it
// passed. The flag never turns true again, so a parser may read many fields and ask IsIntact once
// at the end. The vector is held by reference and must outlive the reader.
CResourceBytesReader::CResourceBytesReader(const std::vector<uint8_t>& aData) : m_aData(aData) {}

bool CResourceBytesReader::Take(size_t nBytes)
{
    // Subtracting the position from the size, rather than adding nBytes to it, cannot overflow for
    // a huge nBytes. A refused read leaves the position where it was.
    if (!m_bIntact || m_nPos > m_aData.size() || m_aData.size() - m_nPos < nBytes) {
        m_bIntact = false;
        return false;
    }
    m_nPos += nBytes;
    return true;
}

uint8_t CResourceBytesReader::Byte()
{
    return Take(1) ? m_aData[m_nPos - 1] : 0;
}

uint16_t CResourceBytesReader::Word()
{
    if (!Take(2))
        return 0;
    return static_cast<uint16_t>(m_aData[m_nPos - 2] | (m_aData[m_nPos - 1] << 8));
}

int16_t CResourceBytesReader::Short()
{
    return static_cast<int16_t>(Word());
}

uint32_t CResourceBytesReader::Dword()
{
    // The low word needs a statement of its own: the operands of | have no fixed order, so two
    // Word calls in one expression could swap the halves.
    const uint32_t nLow = Word();
    return nLow | (static_cast<uint32_t>(Word()) << 16);
}

std::u16string CResourceBytesReader::String()
{
    std::u16string sText;
    // Past the end Word gives 0, so an unended text stops here too and only the flag tells the
    // difference.
    for (char16_t c = static_cast<char16_t>(Word()); c != 0 && m_bIntact; c = static_cast<char16_t>(Word()))
        sText += c;
    return sText;
}

// 0x0000: nothing; 0xFFFF and a word: an ordinal; else a zero-ended name.
SNameOrOrdinal CResourceBytesReader::NameOrOrdinal()
{
    SNameOrOrdinal field;
    const size_t nStart = m_nPos;
    const uint16_t nFirst = Word();
    if (nFirst == 0)
        return field;
    field.bPresent = true;
    if (nFirst == 0xFFFF) {
        field.bOrdinal = true;
        field.nOrdinal = Word();
        return field;
    }
    // The word just read is already the name's first character, so the name is read again from its
    // start.
    m_nPos = nStart;
    field.sName = String();
    return field;
}

void CResourceBytesReader::Skip(size_t nBytes)
{
    Take(nBytes);
}

void CResourceBytesReader::AlignToDword()
{
    // At position 5 the pad is 3, at position 8 it is 0.
    const size_t nPad = (4 - m_nPos % 4) % 4;
    // Padding missing at the very end does not break the reader, since the last record may end
    // unpadded.
    m_nPos = std::min(m_nPos + nPad, m_aData.size());
}

std::string Utf8Of(const std::u16string& sText)
{
    std::string sOut;
    for (size_t i = 0; i < sText.size(); ++i) {
        uint32_t c = sText[i];
        // A surrogate pair becomes one code point: 0xD83D 0xDE00 gives 0x1F600. A lone surrogate
        // falls through to the three-byte form.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < sText.size() && sText[i + 1] >= 0xDC00 && sText[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (sText[++i] - 0xDC00);
        if (c < 0x80) {
            sOut += static_cast<char>(c);
        } else if (c < 0x800) {
            sOut += static_cast<char>(0xC0 | (c >> 6));
            sOut += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            sOut += static_cast<char>(0xE0 | (c >> 12));
            sOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            sOut += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            sOut += static_cast<char>(0xF0 | (c >> 18));
            sOut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            sOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            sOut += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return sOut;
}
