#pragma once
// Classes in this file: CDeferredProfileRead, the profile a part of the
// settings is read from at its first use rather than at start.

#include <functional>

class CSettingsStore;

class CDeferredProfileRead {
public:
    // The profile must outlive this object or its next ReadLater.
    void ReadLater(const CSettingsStore& profile);
    void ReadIfDue(const std::function<void(const CSettingsStore&)>& read);

private:
    const CSettingsStore* m_pUnreadProfile = nullptr;
};
