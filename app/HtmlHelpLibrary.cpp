#include "HtmlHelpLibrary.h"

#include <htmlhelp.h>

#include <string>

CHtmlHelpLibrary::~CHtmlHelpLibrary()
{
    if (m_hLibrary != nullptr)
        ::FreeLibrary(m_hLibrary);
}

// HTML Help names a page inside a compiled help file as "file::/page".
BOOL CHtmlHelpLibrary::DisplayTopic(HWND hWndCaller, LPCSTR lpszHelpFile, LPCSTR lpszPage)
{
    if (!Load())
        return FALSE;
    const std::string sTopic = std::string(lpszHelpFile) + "::/" + lpszPage;
    m_pfnHtmlHelp(hWndCaller, sTopic.c_str(), HH_DISPLAY_TOPIC, 0);
    return TRUE;
}

// The help library costs nothing until the user asks for help.
BOOL CHtmlHelpLibrary::Load()
{
    if (m_pfnHtmlHelp != nullptr)
        return TRUE;
    if (m_hLibrary == nullptr)
        m_hLibrary = ::LoadLibraryA("hhctrl.ocx");
    if (m_hLibrary == nullptr)
        return FALSE;
    // GetProcAddress gives every export one generic type; through void* the
    // cast to the export's own type draws no warning.
    m_pfnHtmlHelp = reinterpret_cast<PFNHTMLHELPA>(reinterpret_cast<void*>(::GetProcAddress(m_hLibrary, "HtmlHelpA")));
    return m_pfnHtmlHelp != nullptr;
}
