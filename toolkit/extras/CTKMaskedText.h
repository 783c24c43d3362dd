#pragma once
// Classes in this file: CTKMaskedText, the text of a masked edit without
// its window: the mask's positions with the characters they hold, the
// prompt character of empty input positions, and the operations typing,
// deleting and pasting make of them. An empty mask holds no text: its
// edit behaves as a plain edit.

#include "CMaskData.h"

#include <vector>

class CTKMaskedText {
public:
    // The positions of a parsed mask; every input position shows the prompt.
    void SetMask(const std::vector<CMaskData>& positions);
    const std::vector<CMaskData>& GetMask() const { return m_mask; }
    BOOL HasMask() const { return !m_mask.empty(); }
    int GetLength() const { return static_cast<int>(m_mask.size()); }

    // Empty input positions take the new prompt.
    void SetPromptChar(char chPrompt);
    char GetPromptChar() const { return m_chPrompt; }

    // All positions' characters, literals and prompts included.
    CString GetDisplayText() const;
    // The input positions' characters, prompts included.
    CString GetInputData() const;
    BOOL IsInputEmpty() const;
    // TRUE without a mask; FALSE outside the mask.
    BOOL IsInputPosition(int nPos) const;
    // The text without the runs of literals that stand at their own places
    // in it: what is left to fill the input positions with.
    CString WithoutLiterals(LPCTSTR lpszText) const;

    // Fills the input positions from the first nStart input characters
    // followed by the text (whose prompts count only with bKeepPrompts);
    // FALSE when characters had to be skipped.
    BOOL SetInputData(LPCTSTR lpszText, int nStart, BOOL bKeepPrompts);
    // Removes the input characters of [nStart, nEnd) and closes the gap;
    // the number of input positions in the range.
    int DeleteRange(int nStart, int nEnd);
    // Inserts before the first input position at or after nPos; the
    // position it went to, or -1 (nothing changed) when it does not fit.
    int InsertAt(int nPos, char c);
    // Overtypes the input position nPos; nPos, or -1 when refused.
    int SetAt(int nPos, char c);

    // The first input position at or after nPos; the mask length for none.
    int NextInputPosition(int nPos) const;
    // nPos itself on an input position, else just behind the nearest input
    // position before it; without one, the next input position.
    int PrevInputPosition(int nPos) const;
    // The first input position at or after nPos that holds the prompt; the
    // mask length for none.
    int NextEmptyPosition(int nPos) const;

private:
    BOOL AcceptsAt(const CMaskData& position, char c) const;
    void Store(CMaskData& position, char c) const;

    std::vector<CMaskData> m_mask;
    char m_chPrompt = '_';
};
