#include "AfxInternalFailure.h"

#include "AfxMessageBox.h"
#include "CException.h"
#include "res/resource.h"

namespace {

AfxInternalFailureHandler s_pHandler = nullptr;
AfxWindowExceptionHandler s_pWindowExceptionHandler = nullptr;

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
    if (s_pWindowExceptionHandler != nullptr && !AfxIsMessageBoxHooked())
        s_pWindowExceptionHandler(e);
    else
        AfxMessageBox(e.GetErrorText(), MB_OK | MB_ICONEXCLAMATION);
}

void AfxSetWindowExceptionHandler(AfxWindowExceptionHandler pHandler)
{
    s_pWindowExceptionHandler = pHandler;
}
