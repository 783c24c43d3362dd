/*
 * Finds the mnemonic in a menu text and keeps, per lower-case letter, a sorted list of the item
 * positions that hold it. MarkerIndex decides which "&" counts for both the letter and its drawn
 * index, so the two agree. Add keeps the order that NextItem's binary search relies on.
 */
#include "CTKMenuMnemonics.h"

#include <algorithm>
#include <cctype>

namespace {

char LowerLetter(char ch)
{
    // A negative char passed to tolower would be undefined behaviour, hence the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

// The index in sText of the "&" that marks the mnemonic, -1 for none.
int MarkerIndex(const CString& sText)
{
    const int nLength = sText.GetLength();
    for (int i = 0; i + 1 < nLength; ++i) {
        if (sText[i] != '&')
            continue;
        if (sText[i + 1] != '&')
            return i;
        ++i;
    }
    return -1;
}

} // namespace

char CTKMenuMnemonics::MnemonicOf(const CString& sText)
{
    const int nMarker = MarkerIndex(sText);
    return nMarker < 0 ? 0 : LowerLetter(sText[nMarker + 1]);
}

int CTKMenuMnemonics::MnemonicIndexShown(const CString& sText)
{
    const int nMarker = MarkerIndex(sText);
    if (nMarker < 0)
        return -1;
    // In "A&&B&C" the marker is at 4; A, the pair and B count as three shown characters, so C is
    // at 3 in "A&BC".
    int nShown = 0;
    for (int i = 0; i < nMarker; ++i, ++nShown) {
        if (sText[i] == '&')
            ++i;  // "&&" before the marker: one "&" shown
    }
    return nShown;
}

CString CTKMenuMnemonics::TextShown(const CString& sText)
{
    CString sShown;
    const int nLength = sText.GetLength();
    for (int i = 0; i < nLength; ++i) {
        // A lone "&" at the very end has nothing to mark and stays visible.
        if (sText[i] == '&' && i + 1 < nLength)
            ++i;
        sShown += sText[i];
    }
    return sShown;
}

void CTKMenuMnemonics::Add(const CString& sText, int nPos)
{
    const char chKey = MnemonicOf(sText);
    if (chKey == 0)
        return;
    std::vector<int>& items = m_items[chKey];
    items.insert(std::upper_bound(items.begin(), items.end(), nPos), nPos);
}

std::vector<int> CTKMenuMnemonics::ItemsOf(char chKey) const
{
    auto it = m_items.find(LowerLetter(chKey));
    return it == m_items.end() ? std::vector<int>() : it->second;
}

int CTKMenuMnemonics::NextItem(char chKey, int nHighlighted) const
{
    const std::vector<int> items = ItemsOf(chKey);
    if (items.empty())
        return -1;
    // With holders 1, 4 and 7, a highlight on 4 gives 7, while 7 wraps to 1 and -1 also gives 1.
    auto itBelow = std::upper_bound(items.begin(), items.end(), nHighlighted);
    return itBelow != items.end() ? *itBelow : items.front();
}
