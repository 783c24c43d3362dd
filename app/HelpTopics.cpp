/*
 * Turns help contexts into page names through one table of dialog ids; the list of contexts comes
 * from the same table, so a new row serves both.
 */
#include "HelpTopics.h"

#include "res/resource.h"

namespace {

struct HelpTopicPage {
    unsigned int nIDDialog;
    const char* pszPage;
};

// The pages of the options sheet, each with a topic of its own.
const HelpTopicPage kHelpTopicPages[] = {
    {IDD_FREQ_RANGE_PAGE, "options-band-range.htm"},
    {IDD_REVCALC_PAGE, "options-reverberation.htm"},
    {IDD_EXPORT_OPTION, "options-export.htm"},
    {IDD_LOOK_OPTION, "options-look.htm"},
    {IDD_POPUP_WINDOW, "options-popup-window.htm"},
    {IDD_REPORT_OPTION, "options-report.htm"},
};

} // namespace

unsigned long HelpTopics::DialogContext(unsigned int nIDDialog)
{
    // An id of 200, or 0xC8, gives the context 0x000200C8.
    return kDialogContextBase + nIDDialog;
}

const char* HelpTopics::PageOf(unsigned long dwContext)
{
    // Each row's id is raised to a context before comparing, so a context below the base, such as
    // 0, matches no row and gets the start page.
    for (const HelpTopicPage& topic : kHelpTopicPages) {
        if (DialogContext(topic.nIDDialog) == dwContext)
            return topic.pszPage;
    }
    return StartPage();
}

const char* HelpTopics::StartPage()
{
    return "index.htm";
}

std::vector<unsigned long> HelpTopics::Contexts()
{
    std::vector<unsigned long> aContexts;
    for (const HelpTopicPage& topic : kHelpTopicPages)
        aContexts.push_back(DialogContext(topic.nIDDialog));
    return aContexts;
}
