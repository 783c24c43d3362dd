// Classes in this file: CResourceBytesWriter, which writes the little-endian
// fields of a compiled resource; the counterpart of CResourceBytesReader.
#pragma once

#include "ResourceBytesReader.h"

class CResourceBytesWriter {
public:
    void Byte(uint8_t n);
    void Word(uint16_t n);
    void Short(int16_t n);
    void Dword(uint32_t n);
    void String(const std::u16string& sText);
    void NameOrOrdinal(const SNameOrOrdinal& field);
    void AlignToDword();

    const std::vector<uint8_t>& Bytes() const { return m_aData; }

private:
    std::vector<uint8_t> m_aData;
};
