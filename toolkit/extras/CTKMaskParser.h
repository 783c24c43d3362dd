#pragma once
// Classes in this file: CTKMaskParser, which reads a masked edit's mask
// string into its positions (docs/toolkit-extras.md gives the syntax):
//
//   #  digit             %  letter or digit     ?  letter
//   >  letter, upper     <  letter, lower       *  printable character
//   \c the character c   /65/ the character of code 65
//   [..] a group          \n the positions of group n again
//   (n) the item before n times, (n,m) from n up to m times (m positions)
//
// Any other character stands for itself. A malformed mask gives the id of
// the string that explains it and the offset at which it was found.

#include "CMaskData.h"

#include <vector>

class CTKMaskParser {
public:
    // The positions of the mask; FALSE for a malformed mask, which leaves
    // no positions.
    BOOL Parse(LPCTSTR lpszMask);

    const std::vector<CMaskData>& GetPositions() const { return m_positions; }
    // The string id of the error (0 after a successful parse) and the
    // offset in the mask at which it was found.
    UINT GetErrorID() const { return m_nErrorID; }
    int GetErrorPos() const { return m_nErrorPos; }
    CString GetErrorText() const;

    // More positions than an edit line sensibly shows.
    static const int kMaxPositions = 4096;

private:
    using Positions = std::vector<CMaskData>;

    BOOL ParseSequence(Positions& out, BOOL bInGroup);
    BOOL ParseElement(Positions& out);
    BOOL ParseEscape(Positions& out);
    BOOL ParseCharacterCode(Positions& out);
    BOOL ParseGroup(Positions& out);
    // Reads "(n)" or "(n,m)" into the count of repetitions.
    BOOL ParseCount(int& nCount);
    BOOL ReadCountValue(int& nValue);
    BOOL Repeat(Positions& out, size_t nItemStart, int nCount);
    BOOL Fail(UINT nErrorID);

    char Peek() const { return m_pszMask[m_nPos]; }
    BOOL AtEnd() const { return Peek() == '\0'; }

    LPCTSTR m_pszMask = "";
    int m_nPos = 0;
    struct Group {
        BOOL bClosed = FALSE;
        Positions positions;
    };

    std::vector<Group> m_groups;  // by number - 1
    Positions m_positions;
    UINT m_nErrorID = 0;
    int m_nErrorPos = 0;
};
