// Classes in this file: CResourceInventory, the resources of one module by
// type and name, with its string table read into single strings.
#pragma once

#include "ResourceBytesReader.h"

#include <map>

// Resource types by their numbers (RT_BITMAP and so on).
enum EResourceType : uint16_t {
    kBitmapResource = 2,
    kMenuResource = 4,
    kDialogResource = 5,
    kStringResource = 6,
    kAcceleratorResource = 9,
    kCursorGroupResource = 12,
    kIconGroupResource = 14,
    kToolbarResource = 241,
};

class CResourceInventory {
public:
    using CNamedData = std::map<std::string, std::vector<uint8_t>>;

    void Add(uint16_t nType, const std::string& sName, const std::vector<uint8_t>& aData);

    const CNamedData& OfType(uint16_t nType) const;
    const std::map<uint32_t, std::u16string>& Strings() const { return m_strings; }

private:
    void AddStringBlock(const std::string& sBlock, const std::vector<uint8_t>& aData);

    std::map<uint16_t, CNamedData> m_resources;
    std::map<uint32_t, std::u16string> m_strings;
};
