// Fuzz target: the INI reader, loaded from a file and asked for the list of
// sections, each section's keys and each key's value and number.

#include "FuzzProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFuzzProfile ini;
    if (!ini.Load(CFuzzInput(pData, nSize)))
        return 0;
    const CPrivateProfile& profile = ini.Profile();
    for (const std::string& sSection : ini.Sections()) {
        for (const std::string& sKey : ini.Keys(sSection)) {
            char szValue[64];
            profile.GetString(sSection.c_str(), sKey.c_str(), "default ", szValue, sizeof(szValue));
            profile.GetInt(sSection.c_str(), sKey.c_str(), -1);
        }
    }
    return 0;
}
