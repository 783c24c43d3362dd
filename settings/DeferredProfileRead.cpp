#include "DeferredProfileRead.h"

#include "CSettingsStore.h"

void CDeferredProfileRead::ReadLater(const CSettingsStore& profile)
{
    m_pUnreadProfile = &profile;
}

// Runs read once for each ReadLater, within one ReadMany, which for the
// registry store keeps each section's key open for all its values as the
// start's own read does.
void CDeferredProfileRead::ReadIfDue(const std::function<void(const CSettingsStore&)>& read)
{
    if (m_pUnreadProfile == nullptr)
        return;
    const CSettingsStore& profile = *m_pUnreadProfile;
    m_pUnreadProfile = nullptr;
    profile.ReadMany([&] { read(profile); });
}
