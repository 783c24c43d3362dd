// Fuzz target: the program's profile as the list of recently used methods
// reads it at start. The input is the profile as an INI file: a value that
// is a whole number is stored as a number, any other as a text.

#include "FuzzProfile.h"

#include "model/ProjectHost.h"
#include "newproject/MruReportInfoList.h"
#include "newproject/ProfileMruStore.h"

#include <climits>
#include <cstdlib>

namespace {

class CFuzzProfileHost : public CDefaultProjectHost {
public:
    CFuzzProfileHost() { CProjectHost::SetCurrent(this); }
    ~CFuzzProfileHost() override { CProjectHost::SetCurrent(nullptr); }
};

void Store(CSettingsStore& store, const std::string& sSection, const std::string& sKey, const std::string& sValue)
{
    char* pEnd = nullptr;
    const long nValue = std::strtol(sValue.c_str(), &pEnd, 10);
    if (!sValue.empty() && *pEnd == '\0' && nValue >= INT_MIN && nValue <= INT_MAX)
        store.WriteInt(sSection.c_str(), sKey.c_str(), static_cast<int>(nValue));
    else
        store.WriteString(sSection.c_str(), sKey.c_str(), sValue.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFuzzProfile ini;
    if (!ini.Load(CFuzzInput(pData, nSize)))
        return 0;
    CFuzzProfileHost host;
    for (const std::string& sSection : ini.Sections()) {
        for (const std::string& sKey : ini.Keys(sSection)) {
            char szValue[1024];
            ini.Profile().GetString(sSection.c_str(), sKey.c_str(), "", szValue, sizeof(szValue));
            Store(host.GetProfile(), sSection, sKey, szValue);
        }
    }
    CProfileMruStore store;
    CMruReportInfoList list;
    list.Load(store);
    if (!list.GetEntries().empty())
        list.PutFirst(list.GetEntries().back(), store);
    list.Save(store);
    return 0;
}
