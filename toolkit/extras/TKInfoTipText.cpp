/*
 * Moves tip text between fixed char buffers and strings, with the buffer size as a hard bound both
 * ways.
 */
#include "TKInfoTipText.h"

#include <algorithm>
#include <cstring>

CString TKInfoTipBufferText(const char* pBuffer, size_t nBuffer)
{
    const void* pZero = std::memchr(pBuffer, 0, nBuffer);
    const size_t nLength = pZero != nullptr ? static_cast<const char*>(pZero) - pBuffer : nBuffer;
    return CString(pBuffer, static_cast<int>(nLength));
}

void TKCopyInfoTipText(const CString& sText, char* pTarget, size_t nTarget)
{
    if (nTarget == 0)
        return;
    // nTarget is at least 1 here, so the subtraction cannot wrap; 80 bytes take 79 characters.
    const size_t nLength = std::min(static_cast<size_t>(sText.GetLength()), nTarget - 1);
    std::memcpy(pTarget, static_cast<LPCTSTR>(sText), nLength);
    pTarget[nLength] = '\0';
}
