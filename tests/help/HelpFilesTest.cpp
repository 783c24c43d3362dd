// Behaviours of the help: every help context of the program names a page of
// its own, and each of the four compiled help files beside the program holds
// the start page, the contents and the page of every help context, with the
// same pages as the English file. The files are read back with chmls.

#include "app/HelpTopics.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

const char* const kHelpFiles[] = {"Vestolar.chm", "VestolarGer.chm", "VestolarFra.chm", "VestolarIta.chm"};

std::string HelpFilePath(const char* pszName)
{
    const char* pszFolder = std::getenv("VESTOLAR_HELP_DIR");
    return std::string(pszFolder != nullptr ? pszFolder : ".") + "/" + pszName;
}

bool IsHelpPage(const std::string& sName)
{
    const auto nDot = sName.rfind('.');
    return nDot != std::string::npos && (sName.substr(nDot) == ".htm" || sName.substr(nDot) == ".hhc");
}

// The pages and the contents file inside a compiled help file; chmls lists
// each file with its path in the archive ("/index.htm").
std::set<std::string> PagesIn(const std::string& sHelpFile)
{
    std::set<std::string> pages;
    const std::string sCommand = "chmls --name-only --no-page list '" + sHelpFile + "' 2>/dev/null";
    FILE* pPipe = ::popen(sCommand.c_str(), "r");
    if (pPipe == nullptr)
        return pages;
    char szLine[512];
    while (std::fgets(szLine, sizeof(szLine), pPipe) != nullptr) {
        std::string sLine(szLine);
        while (!sLine.empty() && (sLine.back() == '\n' || sLine.back() == '\r'))
            sLine.pop_back();
        if (sLine.size() > 1 && sLine[0] == '/' && IsHelpPage(sLine))
            pages.insert(sLine.substr(1));
    }
    ::pclose(pPipe);
    return pages;
}

TEST(HelpTopics, EveryOptionsPageHasAPageOfItsOwn)
{
    const unsigned int aOptionPages[] = {IDD_FREQ_RANGE_PAGE, IDD_REVCALC_PAGE, IDD_EXPORT_OPTION,
                                         IDD_LOOK_OPTION,     IDD_POPUP_WINDOW, IDD_REPORT_OPTION};
    std::set<std::string> pages;
    for (unsigned int nIDDialog : aOptionPages) {
        const std::string sPage = HelpTopics::PageOf(HelpTopics::DialogContext(nIDDialog));
        EXPECT_NE(HelpTopics::StartPage(), sPage) << "dialog " << nIDDialog;
        pages.insert(sPage);
    }
    EXPECT_EQ(6u, pages.size());
    EXPECT_EQ(0x20000UL + IDD_EXPORT_OPTION, HelpTopics::DialogContext(IDD_EXPORT_OPTION));
}

TEST(HelpTopics, AContextWithoutAPageOpensTheStartPage)
{
    EXPECT_STREQ(HelpTopics::StartPage(), HelpTopics::PageOf(0));
    EXPECT_STREQ(HelpTopics::StartPage(), HelpTopics::PageOf(HelpTopics::DialogContext(IDD_ABOUTBOX)));
    EXPECT_STREQ(HelpTopics::StartPage(), HelpTopics::PageOf(0x10000UL + ID_HELP_CONTENTS));
}

class CompiledHelpFile : public ::testing::TestWithParam<const char*> {};

TEST_P(CompiledHelpFile, HoldsTheStartPageTheContentsAndThePageOfEveryHelpContext)
{
    const std::set<std::string> pages = PagesIn(HelpFilePath(GetParam()));
    ASSERT_FALSE(pages.empty()) << "cannot read " << HelpFilePath(GetParam());
    EXPECT_EQ(1u, pages.count(HelpTopics::StartPage()));
    EXPECT_EQ(1u, pages.count("contents.hhc"));
    for (unsigned long dwContext : HelpTopics::Contexts())
        EXPECT_EQ(1u, pages.count(HelpTopics::PageOf(dwContext))) << "help context 0x" << std::hex << dwContext;
}

TEST_P(CompiledHelpFile, HoldsTheSamePagesAsTheEnglishFile)
{
    EXPECT_EQ(PagesIn(HelpFilePath("Vestolar.chm")), PagesIn(HelpFilePath(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, CompiledHelpFile, ::testing::ValuesIn(kHelpFiles));

} // namespace
