#pragma once
// Classes in this file: HelpTopics, the pages of the help file that the
// program opens: a help context names a page (F1 on a page of the options
// sheet opens that page's topic), every other request opens the start page.

#include <vector>

class HelpTopics {
public:
    // The framework forms a dialog's help context as its resource id on
    // this base (HID_BASE_RESOURCE).
    static constexpr unsigned long kDialogContextBase = 0x00020000UL;

    // The help context of the dialog or property page with this resource id.
    static unsigned long DialogContext(unsigned int nIDDialog);

    // The page that the help context opens; the start page for a context
    // that has no page of its own.
    static const char* PageOf(unsigned long dwContext);

    // The page the help opens at when no context is asked for.
    static const char* StartPage();

    // Every help context that has a page of its own.
    static std::vector<unsigned long> Contexts();
};
