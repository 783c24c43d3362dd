// A language library replaces the program's resources once loaded, so it
// must carry every string, menu, dialog, accelerator table, toolbar, bitmap,
// icon and cursor the program loads, under the same ids; a menu must keep
// the English items' ids and nesting (the frame's command routing and the
// toolbar's pop-ups find items by them), a dialog its control ids (the
// dialog code finds its controls by them), and a string its printf codes
// (the code formats it with the English arguments: "%s" where a number is
// passed reads a wild pointer).
#include "LanguageLibraryComparison.h"

#include "DialogTemplate.h"
#include "MenuTemplate.h"

#include <algorithm>
#include <sstream>

namespace {

struct SCheckedType {
    uint16_t nType;
    const char* pszKind;
};

constexpr SCheckedType kCheckedTypes[] = {
    {kMenuResource, "menu"},
    {kDialogResource, "dialog"},
    {kAcceleratorResource, "accelerator table"},
    {kToolbarResource, "toolbar"},
    {kBitmapResource, "bitmap"},
    {kIconGroupResource, "icon"},
    {kCursorGroupResource, "cursor"},
};

std::string Quoted(const std::u16string& sText)
{
    return "\"" + Utf8Of(sText) + "\"";
}

std::string DescribeMenuItem(const SMenuItem& item)
{
    std::ostringstream text;
    text << "level " << item.nDepth << (item.IsPopup() ? " pop-up " : " item ");
    if (!item.IsPopup())
        text << item.nId << " ";
    text << Quoted(item.sText) << " (flags 0x" << std::hex << item.nFlags << ")";
    return text.str();
}

bool SameMenuPlace(const SMenuItem& english, const SMenuItem& translated)
{
    return english.nDepth == translated.nDepth && english.nFlags == translated.nFlags &&
        english.nId == translated.nId;
}

// The first item where the two menus part, or "" when they match.
std::string MenuDifference(const CMenuTemplate& english, const CMenuTemplate& translated)
{
    const auto& aEnglish = english.Items();
    const auto& aTranslated = translated.Items();
    const size_t nCommon = std::min(aEnglish.size(), aTranslated.size());
    for (size_t i = 0; i < nCommon; ++i) {
        if (!SameMenuPlace(aEnglish[i], aTranslated[i]))
            return "item " + std::to_string(i) + " is " + DescribeMenuItem(aTranslated[i]) + ", English " +
                DescribeMenuItem(aEnglish[i]);
    }
    if (aEnglish.size() != aTranslated.size())
        return "has " + std::to_string(aTranslated.size()) + " items, English " + std::to_string(aEnglish.size());
    return "";
}

std::string ControlIds(const CDialogTemplate& dialog)
{
    std::string sIds;
    for (const SDialogItem& item : dialog.Items())
        sIds += (sIds.empty() ? "" : " ") + item.IdText();
    return sIds;
}

void CompareMenu(const std::string& sName, const std::vector<uint8_t>& aEnglish, const std::vector<uint8_t>& aLibrary,
    std::vector<std::string>& aProblems)
{
    CMenuTemplate english, translated;
    if (!english.Read(aEnglish) || !translated.Read(aLibrary)) {
        aProblems.push_back("menu " + sName + " cannot be read");
        return;
    }
    const std::string sDifference = MenuDifference(english, translated);
    if (!sDifference.empty())
        aProblems.push_back("menu " + sName + ": " + sDifference);
}

void CompareDialog(const std::string& sName, const std::vector<uint8_t>& aEnglish,
    const std::vector<uint8_t>& aLibrary, std::vector<std::string>& aProblems)
{
    CDialogTemplate english, translated;
    if (!english.Read(aEnglish) || !translated.Read(aLibrary)) {
        aProblems.push_back("dialog " + sName + " cannot be read");
        return;
    }
    const std::string sEnglishIds = ControlIds(english);
    const std::string sIds = ControlIds(translated);
    if (sIds != sEnglishIds)
        aProblems.push_back("dialog " + sName + ": control ids " + sIds + ", English " + sEnglishIds);
}

void CompareResources(const CResourceInventory& english, const CResourceInventory& library,
    std::vector<std::string>& aProblems)
{
    for (const SCheckedType& checked : kCheckedTypes) {
        const auto& aTranslated = library.OfType(checked.nType);
        for (const auto& [sName, aData] : english.OfType(checked.nType)) {
            const auto found = aTranslated.find(sName);
            if (found == aTranslated.end())
                aProblems.push_back(std::string("lacks ") + checked.pszKind + " " + sName);
            else if (checked.nType == kMenuResource)
                CompareMenu(sName, aData, found->second, aProblems);
            else if (checked.nType == kDialogResource)
                CompareDialog(sName, aData, found->second, aProblems);
        }
    }
}

void CompareStrings(const CResourceInventory& english, const CResourceInventory& library,
    std::vector<std::string>& aProblems)
{
    const auto& aTranslated = library.Strings();
    for (const auto& [nId, sEnglish] : english.Strings()) {
        const auto found = aTranslated.find(nId);
        if (found == aTranslated.end()) {
            aProblems.push_back("lacks string " + std::to_string(nId) + " " + Quoted(sEnglish));
        } else if (!HaveSamePrintfCodes(sEnglish, found->second)) {
            aProblems.push_back("string " + std::to_string(nId) + " " + Quoted(found->second) +
                ": printf codes differ from the English " + Quoted(sEnglish));
        }
    }
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

size_t SkipDigits(const std::u16string& sText, size_t i)
{
    while (i < sText.size() && IsDigit(sText[i]))
        ++i;
    return i;
}

// Length of the printf conversion at sText[nPos] ('%'): flags, width,
// precision, a size prefix and the conversion letter; 0 when none.
size_t ConversionLength(const std::u16string& sText, size_t nPos)
{
    const std::u16string sFlags = u"-+ #0";
    const std::u16string sSizes[] = {u"I64", u"ll", u"l", u"h"};
    const std::u16string sConversions = u"diouxXeEfgGcs%";
    size_t i = nPos + 1;
    while (i < sText.size() && sFlags.find(sText[i]) != std::u16string::npos)
        ++i;
    i = SkipDigits(sText, i);
    if (i < sText.size() && sText[i] == u'.')
        i = SkipDigits(sText, i + 1);
    for (const std::u16string& sSize : sSizes) {
        if (sText.compare(i, sSize.size(), sSize) == 0) {
            i += sSize.size();
            break;
        }
    }
    if (i < sText.size() && sConversions.find(sText[i]) != std::u16string::npos)
        return i + 1 - nPos;
    return 0;
}

// Length of the code at sText[nPos] ('%'): a printf conversion, or a bare
// number ("%1"), the message formatter's argument number; 0 when none.
size_t PrintfCodeLength(const std::u16string& sText, size_t nPos)
{
    const size_t nConversion = ConversionLength(sText, nPos);
    if (nConversion != 0)
        return nConversion;
    const size_t nEnd = SkipDigits(sText, nPos + 1);
    return nEnd > nPos + 1 ? nEnd - nPos : 0;
}

bool IsArgumentNumber(const std::string& sCode)
{
    return sCode.size() > 1 && std::all_of(sCode.begin() + 1, sCode.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<std::string> PrintfCodes(const std::u16string& sText)
{
    std::vector<std::string> aCodes;
    for (size_t i = 0; i < sText.size(); ++i) {
        if (sText[i] != u'%')
            continue;
        const size_t nLength = PrintfCodeLength(sText, i);
        if (nLength == 0)
            continue;
        aCodes.push_back(Utf8Of(sText.substr(i, nLength)));
        i += nLength - 1;
    }
    return aCodes;
}

// Numbered arguments ("%1", "%2") may move within a translation; printf
// codes must keep their order.
bool HaveSamePrintfCodes(const std::u16string& sEnglish, const std::u16string& sTranslated)
{
    std::vector<std::string> aEnglish = PrintfCodes(sEnglish);
    std::vector<std::string> aTranslated = PrintfCodes(sTranslated);
    if (std::any_of(aEnglish.begin(), aEnglish.end(), IsArgumentNumber)) {
        std::sort(aEnglish.begin(), aEnglish.end());
        std::sort(aTranslated.begin(), aTranslated.end());
    }
    return aEnglish == aTranslated;
}

std::vector<std::string> LanguageLibraryProblems(const CResourceInventory& english, const CResourceInventory& library)
{
    std::vector<std::string> aProblems;
    CompareResources(english, library, aProblems);
    CompareStrings(english, library, aProblems);
    return aProblems;
}
