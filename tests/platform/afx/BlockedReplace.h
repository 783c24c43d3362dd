#pragma once
// A helper of the save tests: while a CBlockedReplace lives, the target it
// names is taken away and a folder put in its place just before a save
// replaces it, so that the replace fails as on an I/O error of the disk,
// after a set of files has decided its save.

#include "platform/afx/afx.h"

#include <filesystem>
#include <string>

class CBlockedReplace {
public:
    explicit CBlockedReplace(const std::string& sTarget)
    {
        BlockedTarget() = sTarget;
        CAtomicFile::SetSaveStepHook(PutAFolderInPlace);
    }
    CBlockedReplace(const CBlockedReplace&) = delete;
    CBlockedReplace& operator=(const CBlockedReplace&) = delete;
    ~CBlockedReplace() { CAtomicFile::SetSaveStepHook(nullptr); }

private:
    static std::string& BlockedTarget()
    {
        static std::string sTarget;
        return sTarget;
    }
    static void PutAFolderInPlace(CAtomicFile::SaveStep nStep, const CString& sTarget)
    {
        if (nStep == CAtomicFile::stepBeforeReplace && BlockedTarget() == static_cast<LPCTSTR>(sTarget)) {
            std::filesystem::remove(BlockedTarget());
            std::filesystem::create_directory(BlockedTarget());
        }
    }
};
