/*
 * Cuts the text in one pass, left to right, keeping the pieces in text order.
 */
#include "CMultiFontText.h"

CMultiFontText::CMultiFontText(const CString& sText)
{
    const int nLength = sText.GetLength();
    for (int i = 0; i < nLength;) {
        if (sText[i] == '<' && i + 1 < nLength && sText[i + 1] == ':') {
            const int nEnd = sText.Find('>', i + 2);
            const int nStop = nEnd < 0 ? nLength : nEnd;
            m_pieces.push_back({true, sText.Mid(i + 2, nStop - i - 2)});
            // With no ">" this is nLength + 1, which also ends the loop.
            i = nStop + 1;
        } else {
            m_pieces.push_back({false, sText.Mid(i, 1)});
            ++i;
        }
    }
}
