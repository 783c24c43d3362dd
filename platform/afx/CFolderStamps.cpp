#include "CFolderStamps.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The folder part of a path, with its last separator; empty for a bare name.
CString FolderPartOf(const CString& sPath)
{
    const int nSlash = std::max(sPath.ReverseFind('\\'), sPath.ReverseFind('/'));
    return sPath.Left(nSlash + 1);
}

bool IsAscii(const std::string& sName)
{
    return std::all_of(sName.begin(), sName.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

std::string FoldedAscii(std::string sName)
{
    std::transform(sName.begin(), sName.end(), sName.begin(),
                   [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; });
    return sName;
}

}

// Under Wine a file's own stamp asks the volume's serial number of the mount
// manager's service, a round trip through two other processes of some
// milliseconds; the listing asks it once for the whole folder.
CFolderStamps::CFolderStamps(LPCTSTR lpszPathInFolder) : m_sFolder(FolderPartOf(lpszPathInFolder))
{
    m_bListed = AfxListFolder(m_sFolder, m_entries);
    for (const AfxFolderEntry& entry : m_entries)
        m_bAnyNameUnfoldable = m_bAnyNameUnfoldable || !entry.m_bNameExact || !IsAscii(entry.m_sName);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const AfxFolderEntry& entry) { return !entry.m_bNameExact; }),
                    m_entries.end());
    std::sort(m_entries.begin(), m_entries.end(),
              [](const AfxFolderEntry& one, const AfxFolderEntry& other) { return one.m_sName < other.m_sName; });
}

// A name the listing holds as spelt is that file. Any other the system
// resolves as it will (a folder that does not tell upper from lower case, a
// short name, a name of another folder), so the file itself is asked; only
// a name that no name of the listing can stand for is missing without
// asking.
bool CFolderStamps::GetStamp(LPCTSTR lpszPath, AfxFileStamp& rStamp) const
{
    if (!m_bListed || !IsInFolder(lpszPath))
        return AfxGetFileStamp(lpszPath, rStamp);
    LPCTSTR lpszName = lpszPath + m_sFolder.GetLength();
    const AfxFolderEntry* pEntry = FindExactName(lpszName);
    if (pEntry != nullptr && pEntry->m_bStamped) {
        rStamp = pEntry->m_stamp;
        return true;
    }
    if (pEntry == nullptr && IsSurelyMissing(lpszName))
        return false;
    return AfxGetFileStamp(lpszPath, rStamp);
}

const AfxFolderEntry* CFolderStamps::FindExactName(LPCTSTR lpszName) const
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), lpszName,
                                     [](const AfxFolderEntry& entry, LPCTSTR lpszSought) {
                                         return std::strcmp(entry.m_sName.c_str(), lpszSought) < 0;
                                     });
    return it != m_entries.end() && it->m_sName == lpszName ? &*it : nullptr;
}

// The folder's path, then a name without a separator: the path
// FolderPartOf would split into the listed folder and a name.
bool CFolderStamps::IsInFolder(LPCTSTR lpszPath) const
{
    const size_t nFolder = static_cast<size_t>(m_sFolder.GetLength());
    return std::strncmp(lpszPath, m_sFolder, nFolder) == 0 && std::strpbrk(lpszPath + nFolder, "\\/") == nullptr;
}

bool CFolderStamps::GetStampOfAFile(AfxFileStamp& rStamp) const
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [](const AfxFolderEntry& entry) { return entry.m_bStamped; });
    if (it != m_entries.end())
        rStamp = it->m_stamp;
    return it != m_entries.end();
}

// Windows drops the dots and blanks that end a name: "ws.vsp." opens ws.vsp.
bool CFolderStamps::IsSurelyMissing(const std::string& sName) const
{
    if (sName.empty() || sName.back() == '.' || sName.back() == ' ' || m_bAnyNameUnfoldable || !IsAscii(sName))
        return false;
    if (!m_bFolded) {
        for (const AfxFolderEntry& entry : m_entries) {
            m_foldedNames.insert(FoldedAscii(entry.m_sName));
            if (!entry.m_sShortName.empty())
                m_foldedNames.insert(FoldedAscii(entry.m_sShortName));
        }
        m_bFolded = true;
    }
    return m_foldedNames.count(FoldedAscii(sName)) == 0;
}
