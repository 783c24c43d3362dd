// Fuzz target: the review program's clipboard block of level records,
// pasted onto the source-room group of a field airborne project.

#include "FuzzInput.h"

#include "import/ImportFixture.h"
#include "import/ReviewPaste.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CImportFixture fixture;
    fixture.m_host.m_nGroup = 122;
    CReviewPaste paste(fixture.m_host);
    if (!paste.ChooseTable())
        return 0;
    paste.Paste(ReadReviewRecords(pData, nSize));
    paste.Finish();
    return 0;
}
