// CShellLibrary: the shell's functions loaded from shell32.dll at their first
// call. Each is found in the system's library and answers as the system's
// function does; with a library that cannot be loaded each fails as that
// function fails, so that a caller's own failure path runs (a folder lookup
// that reported success would hand out an empty path).
#include "CShellLibrary.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The library the calls load is one that is not there while the scope lasts.
class CUnloadableShellLibrary {
public:
    CUnloadableShellLibrary() { CShellLibrary::Get().SetLibraryName("NoSuchShell.dll"); }
    ~CUnloadableShellLibrary() { CShellLibrary::Get().SetLibraryName(nullptr); }
    CUnloadableShellLibrary(const CUnloadableShellLibrary&) = delete;
    CUnloadableShellLibrary& operator=(const CUnloadableShellLibrary&) = delete;
};

// A drop of the given paths, as a drag from a file manager hands it over.
HDROP MakeDrop(const std::vector<std::string>& paths)
{
    size_t nChars = 1;
    for (const std::string& sPath : paths)
        nChars += sPath.size() + 1;
    HGLOBAL hDrop = ::GlobalAlloc(GHND, sizeof(DROPFILES) + nChars);
    auto* pFiles = static_cast<DROPFILES*>(::GlobalLock(hDrop));
    pFiles->pFiles = sizeof(DROPFILES);
    char* pNext = reinterpret_cast<char*>(pFiles + 1);
    for (const std::string& sPath : paths) {
        std::memcpy(pNext, sPath.c_str(), sPath.size() + 1);
        pNext += sPath.size() + 1;
    }
    ::GlobalUnlock(hDrop);
    return static_cast<HDROP>(hDrop);
}

struct FailureCase {
    const char* pszFunction;
    std::function<bool()> failsAsTheSystemFunction;
};

}  // namespace

TEST(CShellLibrary, FindsItsFunctionsAndAnswersAsTheSystemDoes)
{
    CShellLibrary& shell = CShellLibrary::Get();

    HDROP hDrop = MakeDrop({"C:\\measurements\\a.vsf", "C:\\measurements\\b.kpf"});
    EXPECT_EQ(shell.DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0), 2u);
    char szFile[MAX_PATH] = {};
    EXPECT_EQ(shell.DragQueryFileA(hDrop, 1, szFile, MAX_PATH), std::strlen("C:\\measurements\\b.kpf"));
    EXPECT_STREQ(szFile, "C:\\measurements\\b.kpf");
    ::GlobalFree(hDrop);

    char szDocuments[MAX_PATH] = {};
    char szExpected[MAX_PATH] = {};
    ASSERT_EQ(shell.SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, szDocuments), S_OK);
    ASSERT_EQ(::SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, szExpected), S_OK);
    EXPECT_STREQ(szDocuments, szExpected);

    PIDLIST_ABSOLUTE pidl = ::ILCreateFromPathA(szExpected);
    ASSERT_NE(pidl, nullptr);
    char szPath[MAX_PATH] = {};
    EXPECT_TRUE(shell.SHGetPathFromIDListA(pidl, szPath));
    EXPECT_STREQ(szPath, szExpected);
    ::ILFree(pidl);

    FORMATETC format = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    IEnumFORMATETC* pEnum = nullptr;
    ASSERT_EQ(shell.SHCreateStdEnumFmtEtc(1, &format, &pEnum), S_OK);
    FORMATETC offered = {};
    EXPECT_EQ(pEnum->Next(1, &offered, nullptr), S_OK);
    EXPECT_EQ(offered.cfFormat, CF_TEXT);
    EXPECT_EQ(pEnum->Next(1, &offered, nullptr), S_FALSE);
    pEnum->Release();

    char szSystem[MAX_PATH] = {};
    ::GetSystemDirectoryA(szSystem, MAX_PATH);
    const std::string sShell = std::string(szSystem) + "\\shell32.dll";
    EXPECT_EQ(shell.ExtractIconExA(sShell.c_str(), -1, nullptr, nullptr, 0),
              ::ExtractIconExA(sShell.c_str(), -1, nullptr, nullptr, 0));
}

TEST(CShellLibrary, WithoutTheLibraryEachCallFailsAsTheSystemFunctionFails)
{
    CUnloadableShellLibrary unloadable;
    CShellLibrary& shell = CShellLibrary::Get();
    HDROP hDrop = MakeDrop({"C:\\measurements\\a.vsf"});
    char szPath[MAX_PATH] = {};
    const FailureCase cases[] = {
        {"ShellExecuteA",
         [&] {
             return reinterpret_cast<INT_PTR>(shell.ShellExecuteA(nullptr, nullptr, "C:\\a.vsp", nullptr, nullptr,
                                                                   SW_SHOW)) <= 32;
         }},
        {"DragQueryFileA", [&] { return shell.DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0) == 0; }},
        {"SHBrowseForFolderA",
         [&] {
             BROWSEINFOA bi = {};
             return shell.SHBrowseForFolderA(&bi) == nullptr;
         }},
        {"SHGetPathFromIDListA", [&] { return shell.SHGetPathFromIDListA(nullptr, szPath) == FALSE; }},
        {"ExtractIconExA", [&] { return shell.ExtractIconExA("C:\\a.exe", -1, nullptr, nullptr, 0) == 0; }},
        {"SHCreateStdEnumFmtEtc",
         [&] {
             FORMATETC format = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
             auto* pEnum = reinterpret_cast<IEnumFORMATETC*>(&format);  // what an unset variable might hold
             return FAILED(shell.SHCreateStdEnumFmtEtc(1, &format, &pEnum)) && pEnum == nullptr;
         }},
        {"SHGetFolderPathA",
         [&] { return FAILED(shell.SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, szPath)); }},
    };
    for (const FailureCase& row : cases) {
        SCOPED_TRACE(row.pszFunction);
        EXPECT_TRUE(row.failsAsTheSystemFunction());
    }
    ::GlobalFree(hDrop);
}
