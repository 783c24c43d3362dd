#include "AfxComCall.h"

#include "AfxInternalFailure.h"
#include "AfxMessageBox.h"

void AfxReportComException(const CException* pException)
{
    try {
        if (pException != nullptr)
            AfxMessageBox(pException->GetErrorText(), MB_OK | MB_ICONEXCLAMATION);
        else
            AfxReportInternalFailure();
    } catch (...) {
        // Nothing more can be said: the box itself failed.
    }
}
