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
    std::vector<AfxFolderEntry> aEntries;
    m_bListed = AfxListFolder(m_sFolder, aEntries);
    for (const AfxFolderEntry& entry : aEntries) {
        m_bAnyNameUnfoldable = m_bAnyNameUnfoldable || !entry.m_bNameExact || !IsAscii(entry.m_sName);
        m_foldedNames.insert(FoldedAscii(entry.m_sName));
        if (!entry.m_sShortName.empty())
            m_foldedNames.insert(FoldedAscii(entry.m_sShortName));
        if (entry.m_bNameExact)
            m_entries[entry.m_sName] = entry;
    }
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
    const std::string sName = lpszPath + m_sFolder.GetLength();
    const auto it = m_entries.find(sName);
    if (it != m_entries.end() && it->second.m_bStamped) {
        rStamp = it->second.m_stamp;
        return true;
    }
    if (it == m_entries.end() && IsSurelyMissing(sName))
        return false;
    return AfxGetFileStamp(lpszPath, rStamp);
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
                                 [](const auto& entry) { return entry.second.m_bStamped; });
    if (it != m_entries.end())
        rStamp = it->second.m_stamp;
    return it != m_entries.end();
}

// Windows drops the dots and blanks that end a name: "ws.vsp." opens ws.vsp.
bool CFolderStamps::IsSurelyMissing(const std::string& sName) const
{
    return !sName.empty() && sName.back() != '.' && sName.back() != ' ' && !m_bAnyNameUnfoldable &&
           IsAscii(sName) && m_foldedNames.count(FoldedAscii(sName)) == 0;
}
