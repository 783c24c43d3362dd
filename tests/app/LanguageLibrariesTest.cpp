// The language libraries beside the built program (build/win/bin), each
// loaded as a data file like Vestolar.exe itself:
// - every string, menu, dialog, accelerator table, toolbar, bitmap, icon and
//   cursor of the program is in each library, menus with the English items'
//   ids and nesting, dialogs with the English control ids, strings with the
//   English printf codes;
// - no text of a dialog of the program or of a library is clipped: each
//   label, button and group-box caption is measured in the dialog's font
//   against its control as the dialog manager would size it.
#include "ControlTextFit.h"
#include "DialogTemplate.h"
#include "LanguageLibraryComparison.h"
#include "ResourceInventory.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <sstream>

namespace {

const wchar_t* const kLanguageLibraries[] = {L"VestolarGer.dll", L"VestolarFra.dll", L"VestolarIta.dll"};
const wchar_t kProgram[] = L"Vestolar.exe";
const uint16_t kInventoryTypes[] = {kStringResource, kMenuResource, kDialogResource, kAcceleratorResource,
    kToolbarResource, kBitmapResource, kIconGroupResource, kCursorGroupResource};

using CDataModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&::FreeLibrary)>;

std::string Utf8OfWide(const std::wstring& sText)
{
    return Utf8Of(std::u16string(sText.begin(), sText.end()));
}

// A module of the program's folder, loaded for its resources only.
CDataModule LoadDataModule(const wchar_t* pszName)
{
    wchar_t szPath[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    std::wstring sPath = szPath;
    sPath = sPath.substr(0, sPath.find_last_of(L'\\') + 1) + pszName;
    return CDataModule(::LoadLibraryExW(sPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE), &::FreeLibrary);
}

std::vector<uint8_t> ResourceBytes(HMODULE hModule, LPCWSTR pszType, LPCWSTR pszName)
{
    HRSRC hResource = ::FindResourceW(hModule, pszName, pszType);
    HGLOBAL hData = hResource ? ::LoadResource(hModule, hResource) : nullptr;
    const auto* pData = static_cast<const uint8_t*>(hData ? ::LockResource(hData) : nullptr);
    if (pData == nullptr)
        return {};
    return std::vector<uint8_t>(pData, pData + ::SizeofResource(hModule, hResource));
}

std::string ResourceName(LPCWSTR pszName)
{
    if (IS_INTRESOURCE(pszName))
        return std::to_string(reinterpret_cast<UINT_PTR>(pszName));
    return Utf8OfWide(pszName);
}

BOOL CALLBACK AddToInventory(HMODULE hModule, LPCWSTR pszType, LPWSTR pszName, LONG_PTR lParam)
{
    reinterpret_cast<CResourceInventory*>(lParam)->Add(static_cast<uint16_t>(reinterpret_cast<UINT_PTR>(pszType)),
        ResourceName(pszName), ResourceBytes(hModule, pszType, pszName));
    return TRUE;
}

CResourceInventory InventoryOf(HMODULE hModule)
{
    CResourceInventory inventory;
    for (uint16_t nType : kInventoryTypes)
        ::EnumResourceNamesW(hModule, MAKEINTRESOURCEW(nType), AddToInventory, reinterpret_cast<LONG_PTR>(&inventory));
    return inventory;
}

INT_PTR CALLBACK EmptyDialogProc(HWND, UINT nMessage, WPARAM, LPARAM)
{
    return nMessage == WM_INITDIALOG;
}

// Borders the control's style draws inside its rectangle.
SIZE BorderSize(const SDialogItem& item)
{
    RECT rectFrame = {0, 0, 0, 0};
    ::AdjustWindowRectEx(&rectFrame, item.nStyle & ~WS_CAPTION, FALSE, item.nExStyle);
    return {rectFrame.right - rectFrame.left, rectFrame.bottom - rectFrame.top};
}

// "VestolarGer.dll dialog 104 control 1001 "Text": needs 270 x 13 px, has
// 247 x 13" when the control's text is clipped, else "".
std::string ClippedText(HWND hEmptyDialog, HDC hDC, const SDialogItem& item, const std::string& sWhere)
{
    const SControlTextLayout layout = ControlTextLayout(std::wstring(item.sClass.begin(), item.sClass.end()), item.nStyle);
    if (!layout.bMeasured || item.title.bOrdinal || item.title.sName.empty())
        return "";
    RECT rectControl = {item.x, item.y, item.x + item.cx, item.y + item.cy};
    ::MapDialogRect(hEmptyDialog, &rectControl);
    const SIZE border = BorderSize(item);
    const SIZE available = {rectControl.right - rectControl.left - border.cx,
        rectControl.bottom - rectControl.top - border.cy};
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessageW(hEmptyDialog, WM_GETFONT, 0, 0));
    const std::wstring sText(item.title.sName.begin(), item.title.sName.end());
    const SIZE needed = NeededTextSize(hDC, hFont, sText, layout, available.cx);
    if (needed.cx <= available.cx && needed.cy <= available.cy)
        return "";
    std::ostringstream line;
    line << sWhere << " control " << item.IdText() << " \"" << Utf8Of(item.title.sName)
         << "\": needs " << needed.cx << " x " << needed.cy << " px, has " << available.cx << " x " << available.cy;
    return line.str();
}

// The clipped texts of one dialog template, measured through a dialog made
// from the template's header alone: it has the template's font and maps the
// template's dialog units to pixels as the dialog manager does for it.
std::vector<std::string> ClippedTextsOfDialog(const std::vector<uint8_t>& aTemplate, const std::string& sWhere,
    HWND hParent)
{
    CDialogTemplate dialog;
    if (!dialog.Read(aTemplate))
        return {sWhere + " cannot be read"};
    const std::vector<uint8_t> aEmpty = dialog.EmptyCopy();
    HWND hEmptyDialog = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr),
        reinterpret_cast<LPCDLGTEMPLATEW>(aEmpty.data()), hParent, EmptyDialogProc, 0);
    if (hEmptyDialog == nullptr)
        return {sWhere + " cannot be made"};
    std::vector<std::string> aClipped;
    HDC hDC = ::GetDC(hEmptyDialog);
    for (const SDialogItem& item : dialog.Items()) {
        const std::string sClipped = ClippedText(hEmptyDialog, hDC, item, sWhere);
        if (!sClipped.empty())
            aClipped.push_back(sClipped);
    }
    ::ReleaseDC(hEmptyDialog, hDC);
    ::DestroyWindow(hEmptyDialog);
    return aClipped;
}

std::string Lines(const std::vector<std::string>& aLines)
{
    std::string sText;
    for (const std::string& sLine : aLines)
        sText += sLine + "\n";
    return sText;
}

TEST(LanguageLibraries, CarryEveryResourceOfTheProgramUnderItsId)
{
    const CDataModule program = LoadDataModule(kProgram);
    ASSERT_TRUE(program);
    const CResourceInventory english = InventoryOf(program.get());
    ASSERT_FALSE(english.Strings().empty());
    ASSERT_FALSE(english.OfType(kDialogResource).empty());
    for (const wchar_t* pszLibrary : kLanguageLibraries) {
        SCOPED_TRACE(Utf8OfWide(pszLibrary));
        const CDataModule library = LoadDataModule(pszLibrary);
        ASSERT_TRUE(library);
        const std::vector<std::string> aProblems = LanguageLibraryProblems(english, InventoryOf(library.get()));
        EXPECT_TRUE(aProblems.empty()) << Utf8OfWide(pszLibrary) << " differs from the English program ("
                                       << aProblems.size() << "):\n" << Lines(aProblems);
    }
}

TEST(LanguageLibraries, ShowEveryDialogTextWhole)
{
    // Child dialogs (the tree bar, property pages) need a parent window.
    HWND hParent = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
        ::GetModuleHandleW(nullptr), nullptr);
    std::vector<const wchar_t*> aModules = {kProgram};
    aModules.insert(aModules.end(), std::begin(kLanguageLibraries), std::end(kLanguageLibraries));
    for (const wchar_t* pszModule : aModules) {
        const std::string sModule = Utf8OfWide(pszModule);
        SCOPED_TRACE(sModule);
        const CDataModule module = LoadDataModule(pszModule);
        ASSERT_TRUE(module);
        const CResourceInventory resources = InventoryOf(module.get());
        ASSERT_FALSE(resources.OfType(kDialogResource).empty());
        std::vector<std::string> aClipped;
        for (const auto& [sName, aTemplate] : resources.OfType(kDialogResource)) {
            for (const std::string& sClipped : ClippedTextsOfDialog(aTemplate, sModule + " dialog " + sName, hParent))
                aClipped.push_back(sClipped);
        }
        EXPECT_TRUE(aClipped.empty()) << "clipped dialog texts (" << aClipped.size() << "):\n" << Lines(aClipped);
    }
    ::DestroyWindow(hParent);
}

}  // namespace
