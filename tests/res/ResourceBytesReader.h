// Classes in this file: CResourceBytesReader, which reads the little-endian
// fields of a compiled resource (dialog and menu templates, string blocks),
// and SNameOrOrdinal, a template's "name or ordinal" field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SNameOrOrdinal {
    bool bPresent = false;
    bool bOrdinal = false;
    uint16_t nOrdinal = 0;
    std::u16string sName;
};

class CResourceBytesReader {
public:
    explicit CResourceBytesReader(const std::vector<uint8_t>& aData);

    uint8_t Byte();
    uint16_t Word();
    int16_t Short();
    uint32_t Dword();
    std::u16string String();
    SNameOrOrdinal NameOrOrdinal();
    void Skip(size_t nBytes);
    void AlignToDword();

    size_t Position() const { return m_nPos; }
    bool AtEnd() const { return m_nPos >= m_aData.size(); }
    bool IsIntact() const { return m_bIntact; }

private:
    bool Take(size_t nBytes);

    const std::vector<uint8_t>& m_aData;
    size_t m_nPos = 0;
    bool m_bIntact = true;
};

// A resource text as UTF-8, for messages.
std::string Utf8Of(const std::u16string& sText);
