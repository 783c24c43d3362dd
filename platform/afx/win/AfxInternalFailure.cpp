/*
 * Sends a caught exception to the handler the program has set, or else to a message box. The
 * handlers and the watch are state shared by the whole process; a window exception passes the
 * watch first, then goes to handler or box.
 */
#include "AfxInternalFailure.h"

#include "AfxMessageBox.h"
#include "CException.h"
#include "res/resource.h"

namespace {

AfxInternalFailureHandler s_pHandler = nullptr;
AfxWindowExceptionHandler s_pWindowExceptionHandler = nullptr;

AfxWindowExceptionWatch& Watch()
{
    static AfxWindowExceptionWatch watch;
    return watch;
}

}  // namespace

void AfxReportInternalFailure()
{
    if (s_pHandler != nullptr)
        s_pHandler();
    else
        AfxMessageBox(AFX_IDP_INTERNAL_FAILURE, MB_OK | MB_ICONSTOP);
}

void AfxSetInternalFailureHandler(AfxInternalFailureHandler pHandler)
{
    s_pHandler = pHandler;
}

void AfxReportWindowException(const CException& e)
{
    AfxNoteWindowException(e, true);
    if (s_pWindowExceptionHandler != nullptr && !AfxIsMessageBoxHooked())
        s_pWindowExceptionHandler(e);
    else
        AfxMessageBox(e.GetErrorText(), MB_OK | MB_ICONEXCLAMATION);
}

void AfxSetWindowExceptionHandler(AfxWindowExceptionHandler pHandler)
{
    s_pWindowExceptionHandler = pHandler;
}

AfxWindowExceptionWatch AfxSetWindowExceptionWatch(AfxWindowExceptionWatch watch)
{
    // After the swap the parameter holds the watch installed before, so the caller gets back what
    // it must restore.
    std::swap(Watch(), watch);
    return watch;
}

void AfxNoteWindowException(const CException& e, bool bReported)
{
    if (Watch())
        Watch()(e, bReported);
}
