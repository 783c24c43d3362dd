/*
 * Loads the bytes through a scratch file and lists names by asking the reader with a null section
 * or key, which fills the buffer with a zero-separated list.
 */
#include "FuzzProfile.h"

#include <cstring>

namespace {

// The names of a double-zero-terminated list.
std::vector<std::string> NamesOf(const std::vector<char>& aList)
{
    std::vector<std::string> aNames;
    // An empty name ends the walk: "a\0b\0\0" gives a and b, a leading zero gives no names.
    for (const char* p = aList.data(); *p != '\0'; p += std::strlen(p) + 1)
        aNames.push_back(p);
    return aNames;
}

} // namespace

bool CFuzzProfile::Load(const CFuzzInput& input)
{
    return m_profile.Load(input.WriteFile("fuzz.ini").c_str()) != FALSE;
}

std::vector<std::string> CFuzzProfile::Sections() const
{
    std::vector<char> aBuffer(4096);
    m_profile.GetString(nullptr, nullptr, "", aBuffer.data(), static_cast<DWORD>(aBuffer.size()));
    return NamesOf(aBuffer);
}

std::vector<std::string> CFuzzProfile::Keys(const std::string& sSection) const
{
    std::vector<char> aBuffer(4096);
    m_profile.GetString(sSection.c_str(), nullptr, "", aBuffer.data(), static_cast<DWORD>(aBuffer.size()));
    return NamesOf(aBuffer);
}
