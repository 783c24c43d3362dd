// CVestolarApp: the settings and the language of the program.

#include "VestolarApp.h"

#include "MeasToolLanguage.h"

#include "CShellLibrary.h"

#include <algorithm>

namespace {

const char kMachineKey[] = "Software\\Kelvaron\\Vestolar";
const DWORD kMachineValueSize = 255;

struct CLanguageFiles {
    const char* lpszCode;
    const char* lpszResourceLibrary;
    const char* lpszMeasToolFile;
};

const CLanguageFiles kLanguages[] = {
    {"D", "VestolarGer.DLL", "MestrelGer.DLL"},
    {"F", "VestolarFra.DLL", "MestrelFra.DLL"},
    {"I", "VestolarIta.DLL", "MestrelIta.DLL"},
};

CString CurrentDirectory()
{
    char szDirectory[kMachineValueSize + 1] = {};
    ::GetCurrentDirectoryA(kMachineValueSize, szDirectory);
    return szDirectory;
}

// The folder of the program file, whatever folder the program was started
// from (a shortcut's start folder, a file manager's folder): the data
// workbook, the templates and the help files lie beside the program.
CString FolderOfTheProgramFile()
{
    char szProgram[MAX_PATH + 1] = {};
    const DWORD nLength = ::GetModuleFileNameA(nullptr, szProgram, MAX_PATH);
    const CString sProgram(szProgram, static_cast<int>(nLength));
    const int nSlash = std::max(sProgram.ReverseFind('\\'), sProgram.ReverseFind('/'));
    return nSlash > 0 ? sProgram.Left(nSlash) : CurrentDirectory();
}

// A string value of the machine-wide key, which the program only reads.
CString MachineValue(LPCTSTR lpszName, const CString& sDefault)
{
    HKEY hKey = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kMachineKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return sDefault;
    char szValue[kMachineValueSize + 1] = {};
    DWORD nSize = kMachineValueSize;
    DWORD nType = 0;
    const LONG nResult = ::RegQueryValueExA(hKey, lpszName, nullptr, &nType, reinterpret_cast<BYTE*>(szValue), &nSize);
    ::RegCloseKey(hKey);
    return nResult == ERROR_SUCCESS && nType == REG_SZ ? CString(szValue) : sDefault;
}

const CLanguageFiles* LanguageFilesOf(const CString& sLanguage)
{
    for (const CLanguageFiles& files : kLanguages) {
        if (sLanguage == files.lpszCode)
            return &files;
    }
    return nullptr;
}

} // namespace

// Read once at start, before the templates and the main frame exist: every
// resource loaded after this comes from the language library. The data folder
// is looked up when it is first needed (GetDataDirectory): no start uses it,
// and the shell it asks is not loaded before then.
void CVestolarApp::LoadSettings()
{
    m_sAppDir = GetAppDirectory();
    m_sLanguage = GetLanguage();
    LoadLanguageLibrary();
    ReadProfile(*GetSettingsStore(), GetUntitledText());
}

void CVestolarApp::SaveSettings()
{
    WriteProfile(*GetSettingsStore());
}

// A library that does not load leaves the program in English; the
// measurement-data library still learns its language file.
void CVestolarApp::LoadLanguageLibrary()
{
    const CLanguageFiles* pFiles = LanguageFilesOf(m_sLanguage);
    if (pFiles == nullptr) {
        SetMeasToolLanguage(CString());
        return;
    }
    m_hLangResource = ::LoadLibraryA(pFiles->lpszResourceLibrary);
    if (m_hLangResource != nullptr)
        AfxSetResourceHandle(m_hLangResource);
    SetMeasToolLanguage(pFiles->lpszMeasToolFile);
}

void CVestolarApp::FreeLanguageLibrary()
{
    if (m_hLangResource == nullptr)
        return;
    AfxSetResourceHandle(nullptr);
    ::FreeLibrary(m_hLangResource);
    m_hLangResource = nullptr;
}

// The folder the machine-wide settings name, or the program file's own: the
// current folder is the start folder of a shortcut, and an Open or Save
// dialog makes the folder it shows the current one.
CString CVestolarApp::GetAppDirectory()
{
    if (m_sAppDir.IsEmpty())
        m_sAppDir = MachineValue("m_sAppDir", FolderOfTheProgramFile());
    return m_sAppDir;
}

CString CVestolarApp::GetLanguage()
{
    return MachineValue("m_sLanguage", "E");
}

// The local application-data folder + "\\Vestolar", made if missing; the
// current folder when the shell cannot name one. Looked up once.
CString CVestolarApp::GetDataDirectory()
{
    if (!m_sDataDir.IsEmpty())
        return m_sDataDir;
    char szFolder[MAX_PATH] = {};
    m_sDataDir = SUCCEEDED(CShellLibrary::Get().SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE,
                                                                 nullptr, 0, szFolder))
                     ? CString(szFolder)
                     : CurrentDirectory();
    m_sDataDir += "\\Vestolar";
    ::CreateDirectoryA(m_sDataDir, nullptr);
    return m_sDataDir;
}

// A skin that is not registered leaves the program without one.
void CVestolarApp::SetSkin(const CString& sSkin)
{
    if (sSkin == m_sSkin)
        return;
    m_sSkin = sSkin;
    SetCurrentSkin(m_sSkin);
}
