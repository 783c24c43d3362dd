#pragma once
// CFuzzProfile: the input bytes as an INI file, loaded by the program's INI
// reader, with the lists of its sections and of each section's keys.

#include "FuzzInput.h"

#include "platform/afx/CPrivateProfile.h"

#include <string>
#include <vector>

class CFuzzProfile {
public:
    // False when the reader refuses the file.
    bool Load(const CFuzzInput& input);

    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(const std::string& sSection) const;
    const CPrivateProfile& Profile() const { return m_profile; }

private:
    CPrivateProfile m_profile;
};
