// The resources of a module as the checks of the language libraries see
// them. A name is the resource's number in decimal, or its name. String
// tables are stored in blocks of 16: block n holds the ids (n - 1) * 16 to
// n * 16 - 1, each as a length word and that many UTF-16 units; an empty
// entry is a string the module does not have.
#include "ResourceInventory.h"

#include <cstdlib>

void CResourceInventory::Add(uint16_t nType, const std::string& sName, const std::vector<uint8_t>& aData)
{
    if (nType == kStringResource)
        AddStringBlock(sName, aData);
    m_resources[nType][sName] = aData;
}

const CResourceInventory::CNamedData& CResourceInventory::OfType(uint16_t nType) const
{
    static const CNamedData kNone;
    const auto found = m_resources.find(nType);
    return found == m_resources.end() ? kNone : found->second;
}

void CResourceInventory::AddStringBlock(const std::string& sBlock, const std::vector<uint8_t>& aData)
{
    char* pEnd = nullptr;
    const unsigned long nBlock = std::strtoul(sBlock.c_str(), &pEnd, 10);
    if (sBlock.empty() || *pEnd != '\0' || nBlock == 0)
        return;
    CResourceBytesReader reader(aData);
    for (uint32_t i = 0; i < 16; ++i) {
        std::u16string sText(reader.Word(), u'\0');
        for (char16_t& c : sText)
            c = static_cast<char16_t>(reader.Word());
        if (!reader.IsIntact())
            return;
        if (!sText.empty())
            m_strings[static_cast<uint32_t>((nBlock - 1) * 16 + i)] = sText;
    }
}
