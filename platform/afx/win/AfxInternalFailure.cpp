#include "AfxInternalFailure.h"

#include "AfxMessageBox.h"
#include "res/resource.h"

namespace {

AfxInternalFailureHandler s_pHandler = nullptr;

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
