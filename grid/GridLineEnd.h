#pragma once
// The line end of a pasted or dropped text. A Windows program ends a line
// with CR LF, and the X clipboard may hand that over with the CR doubled:
// any run of CRs followed by an LF ends one line. A CR or LF alone ends a
// line too.

// The number of characters of the line end that starts at pText; 0 where
// no line end starts there.
inline int GridLineEndLength(const char* pText)
{
    if (*pText == '\n')
        return 1;
    if (*pText != '\r')
        return 0;
    int nLength = 1;
    while (pText[nLength] == '\r')
        ++nLength;
    return pText[nLength] == '\n' ? nLength + 1 : 1;
}
