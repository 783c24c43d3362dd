#pragma once
// Classes in this file: CTKMenuMnemonics, the mnemonic letters of one menu's
// items and what a typed letter does with them, as in the system's menus: a
// letter that one item holds runs that item at once; a letter that several
// items share moves the highlight to the next of them below the highlighted
// item (from the top again after the last), and Enter then runs it.

#include "AfxTypes.h"
#include "CString.h"

#include <map>
#include <vector>

class CTKMenuMnemonics {
public:
    // The letter after the first "&" that is not doubled, lower-case; 0 for
    // none ("&&" shows one "&").
    static char MnemonicOf(const CString& sText);
    // Where that letter is drawn: its index in the text without the
    // mnemonic's "&" and with every "&&" shown as one "&"; -1 for none.
    static int MnemonicIndexShown(const CString& sText);
    // sText without the mnemonic's "&", every "&&" as one "&".
    static CString TextShown(const CString& sText);

    void Clear() { m_items.clear(); }
    void Add(const CString& sText, int nPos);
    // The positions holding the letter (any case), top first.
    std::vector<int> ItemsOf(char chKey) const;
    // The item the letter moves to from the highlighted item (-1 none):
    // the first holder below it, else the first from the top; -1 when no
    // item holds the letter.
    int NextItem(char chKey, int nHighlighted) const;

private:
    std::map<char, std::vector<int>> m_items;
};
