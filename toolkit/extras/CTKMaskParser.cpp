/*
 * Turns a mask string into a flat list of positions by recursive descent. Parse resets the state
 * and starts ParseSequence, which hands each item to ParseElement and comes back through
 * ParseGroup for a bracketed one. The methods share one cursor, m_nPos, and append to the list
 * they are given, so groups, back references and counts are all expanded while reading. The first
 * failure records its string id and offset, and FALSE then passes straight up to Parse.
 */
#include "CTKMaskParser.h"

#include "res/resource.h"

#include <algorithm>

namespace {

uint32_t MaskTypeOf(char c)
{
    switch (c) {
    case '#':
        return CMaskData::kDigit;
    case '%':
        return CMaskData::kLetterOrDigit;
    case '?':
        return CMaskData::kLetter;
    case '>':
        return CMaskData::kUpperLetter;
    case '<':
        return CMaskData::kLowerLetter;
    case '*':
        return CMaskData::kPrintable;
    default:
        return CMaskData::kLiteral;
    }
}

bool IsCountDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

BOOL CTKMaskParser::Parse(LPCTSTR lpszMask)
{
    m_pszMask = lpszMask != nullptr ? lpszMask : "";
    m_nPos = 0;
    m_groups.clear();
    m_positions.clear();
    m_nErrorID = 0;
    m_nErrorPos = 0;
    // Filled apart from m_positions, which therefore stays empty when parsing stops halfway. A
    // null or empty mask succeeds with no positions.
    Positions positions;
    if (!ParseSequence(positions, FALSE))
        return FALSE;
    m_positions = std::move(positions);
    return TRUE;
}

CString CTKMaskParser::GetErrorText() const
{
    CString sText;
    if (m_nErrorID != 0 && !sText.LoadString(m_nErrorID))
        sText.LoadString(IDS_TK_MASK_UNKNOWN_ERROR);
    return sText;
}

BOOL CTKMaskParser::Fail(UINT nErrorID)
{
    m_nErrorID = nErrorID;
    // Takes the cursor as it stands, so whether a caller advances before or after its check
    // decides which character is reported.
    m_nErrorPos = m_nPos;
    return FALSE;
}

// Items one after another; a count repeats the item just before it, and
// only once.
BOOL CTKMaskParser::ParseSequence(Positions& out, BOOL bInGroup)
{
    // Where the latest item begins in out; a count repeats everything from here to the end, be it
    // one position or a whole group.
    size_t nItemStart = 0;
    BOOL bHaveItem = FALSE;
    BOOL bCounted = FALSE;
    for (;;) {
        if (AtEnd())
            return bInGroup ? Fail(IDS_TK_MASK_UNEXPECTED_END) : TRUE;
        const char c = Peek();
        if (c == ']') {
            if (!bInGroup)
                return Fail(IDS_TK_MASK_UNEXPECTED_SPECIAL);
            if (!bHaveItem)
                return Fail(IDS_TK_MASK_SEQUENCE_NOT_ALLOWED);
            ++m_nPos;
            return TRUE;
        }
        if (c == ')')
            return Fail(IDS_TK_MASK_UNEXPECTED_SPECIAL);
        if (c == '(') {
            if (!bHaveItem)
                return Fail(IDS_TK_MASK_NOTHING_BEFORE);
            if (bCounted)
                return Fail(IDS_TK_MASK_SEQUENCE_NOT_ALLOWED);
            int nCount = 0;
            if (!ParseCount(nCount) || !Repeat(out, nItemStart, nCount))
                return FALSE;
            bCounted = TRUE;
            continue;
        }
        nItemStart = out.size();
        if (!ParseElement(out))
            return FALSE;
        // Checked after every item, since a group or back reference can add many positions at
        // once.
        if (out.size() > static_cast<size_t>(kMaxPositions))
            return Fail(IDS_TK_MASK_UNKNOWN_ERROR);
        bHaveItem = TRUE;
        bCounted = FALSE;
    }
}

BOOL CTKMaskParser::ParseElement(Positions& out)
{
    const char c = Peek();
    if (c == '\\')
        return ParseEscape(out);
    if (c == '/')
        return ParseCharacterCode(out);
    if (c == '[')
        return ParseGroup(out);
    ++m_nPos;
    const uint32_t nType = MaskTypeOf(c);
    // An input position starts with '\0' because it holds no character yet.
    out.emplace_back(nType, nType == CMaskData::kLiteral ? c : '\0');
    return TRUE;
}

// "\c" is the character c as a literal; "\n" (a digit) repeats the
// positions of the n-th group, which must be closed already.
BOOL CTKMaskParser::ParseEscape(Positions& out)
{
    ++m_nPos;
    if (AtEnd())
        return Fail(IDS_TK_MASK_NOTHING_AFTER);
    const char c = Peek();
    if (!IsCountDigit(c)) {
        ++m_nPos;
        out.emplace_back(CMaskData::kLiteral, c);
        return TRUE;
    }
    // Only one digit is read, so "\12" is group 1 followed by a literal 2. In "[#\1]" group 1 is
    // still open and the reference fails.
    const size_t nGroup = static_cast<size_t>(c - '0');
    if (nGroup == 0 || nGroup > m_groups.size() || !m_groups[nGroup - 1].bClosed)
        return Fail(IDS_TK_MASK_NO_BACK_REFERENCE);
    ++m_nPos;
    const Positions& group = m_groups[nGroup - 1].positions;
    out.insert(out.end(), group.begin(), group.end());
    return TRUE;
}

// "/65/": the literal of character code 65 (1 to 255).
BOOL CTKMaskParser::ParseCharacterCode(Positions& out)
{
    ++m_nPos;
    if (AtEnd())
        return Fail(IDS_TK_MASK_ASCII_END);
    if (!IsCountDigit(Peek()))
        return Fail(IDS_TK_MASK_NO_ASCII_VALUE);
    int nCode = 0;
    while (IsCountDigit(Peek())) {
        // Capped at 256, so a long run of digits cannot overflow and still fails the range check
        // below.
        nCode = std::min(nCode * 10 + (Peek() - '0'), 256);
        ++m_nPos;
    }
    if (Peek() != '/')
        return Fail(IDS_TK_MASK_NO_ASCII_SLASH);
    if (nCode < 1 || nCode > 255)
        return Fail(IDS_TK_MASK_INVALID_ASCII);
    ++m_nPos;
    out.emplace_back(CMaskData::kLiteral, static_cast<char>(nCode));
    return TRUE;
}

// Groups are numbered in the order they open; a group is known to back
// references from its closing bracket on.
BOOL CTKMaskParser::ParseGroup(Positions& out)
{
    ++m_nPos;
    const size_t nIndex = m_groups.size();
    // The slot is taken before the contents are read, which gives an outer group a lower number
    // than those inside it. It is reached by index afterwards, as nested groups may reallocate
    // m_groups.
    m_groups.emplace_back();
    Positions inner;
    if (!ParseSequence(inner, TRUE))
        return FALSE;
    m_groups[nIndex].positions = inner;
    m_groups[nIndex].bClosed = TRUE;
    out.insert(out.end(), inner.begin(), inner.end());
    return TRUE;
}

// "(n)" or "(n,m)" with m greater than n; the item takes the upper count
// of positions, those past the lower count being the ones a user may
// leave empty.
BOOL CTKMaskParser::ParseCount(int& nCount)
{
    ++m_nPos;
    int nValues = 0;
    int nLower = 0;
    for (;;) {
        // For "(2,5)" the first pass leaves 2 in nLower and skips the comma; the second reads 5,
        // finds it greater and returns it as the count. "(3,3)" fails.
        if (!ReadCountValue(nCount))
            return FALSE;
        if (nValues == 1 && nCount <= nLower)
            return Fail(IDS_TK_MASK_COUNTS_ORDER);
        nLower = nCount;
        ++nValues;
        if (Peek() == ')') {
            ++m_nPos;
            return TRUE;
        }
        if (nValues == 2)
            return Fail(IDS_TK_MASK_TOO_MANY_COMMAS);
        ++m_nPos;
    }
}

// One value of a count, up to the comma or the closing parenthesis.
BOOL CTKMaskParser::ReadCountValue(int& nValue)
{
    if (AtEnd())
        return Fail(IDS_TK_MASK_END_REACHED);
    if (Peek() == ')' || Peek() == ',')
        return Fail(IDS_TK_MASK_NO_COUNT);
    nValue = 0;
    while (IsCountDigit(Peek())) {
        // Stops at 4097, which avoids overflow yet is still too large for Repeat to accept with a
        // non-empty item.
        nValue = std::min(nValue * 10 + (Peek() - '0'), kMaxPositions + 1);
        ++m_nPos;
    }
    if (AtEnd())
        return Fail(IDS_TK_MASK_NO_CLOSING);
    if (Peek() != ')' && Peek() != ',')
        return Fail(IDS_TK_MASK_ONLY_DIGIT);
    return TRUE;
}

BOOL CTKMaskParser::Repeat(Positions& out, size_t nItemStart, int nCount)
{
    // Copied before out is cut back to the item's start. In "#[%?](2)" the item starts at 1 and
    // has two positions; out shrinks to 1 and grows to 5. A count of 0 removes the item.
    const Positions item(out.begin() + static_cast<std::ptrdiff_t>(nItemStart), out.end());
    if (nItemStart + item.size() * static_cast<size_t>(nCount) > static_cast<size_t>(kMaxPositions))
        return Fail(IDS_TK_MASK_UNKNOWN_ERROR);
    out.resize(nItemStart);
    for (int i = 0; i < nCount; ++i)
        out.insert(out.end(), item.begin(), item.end());
    return TRUE;
}
