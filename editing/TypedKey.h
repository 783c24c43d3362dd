#pragma once
// Classes in this file: CTypedKey, the check of one key typed into a number
// cell: the key is applied to the edit's text as the edit will apply it (over
// its selection, or at its caret), and refused when the text would no longer
// be the start of a valid number of that cell.

#include "afx.h"

#include <functional>

class CTypedKey {
public:
    // The edit's text and selection (start == end: the caret) before the key.
    struct CEditState {
        CString m_sText;
        int m_nSelStart = 0;
        int m_nSelEnd = 0;
    };

    // A key tried on an edit: the key the edit is to get, the text it would
    // then show, and whether the cell takes that text.
    struct CPrediction {
        UINT m_nKey = 0;
        CString m_sText;
        bool m_bAccepted = false;
    };

    // The key applied over the selection or at the caret, Backspace and
    // Delete removing the selection or the character before or behind the
    // caret. The decimal mark the
    // cell does not use ("," or ".") stands for cDecimal while the text
    // keeps none. The prediction is accepted: the cell's rule decides.
    static CPrediction Predict(const CEditState& edit, UINT nKey, char cDecimal);
    // A text cell: every key, as typed.
    static CPrediction AnyKey(const CEditState& edit, UINT nKey);

    // A level (bCorrection false: up to 199.9 dB) or a correction (up to
    // 99.9 dB): one decimal, a minus sign anywhere, once.
    static CPrediction LevelKey(const CEditState& edit, UINT nKey, bool bCorrection, char cDecimal);
    // A reverberation time with nDecimals decimals, below 60 s.
    static CPrediction ReverberationKey(const CEditState& edit, UINT nKey, int nDecimals, char cDecimal);
    // The same form (digits, one separator, nDecimals decimals) whatever
    // the value.
    static CPrediction ReverberationFormKey(const CEditState& edit, UINT nKey, int nDecimals, char cDecimal);

    // A whole text (pasted, undone, set by the edit's own menu) typed key by
    // key at the end of an empty edit under a cell's rule: false when the
    // rule refuses one of its characters; otherwise sRetyped is the text
    // the typing gives (the other decimal mark taken as the cell's own).
    using KeyRule = std::function<CPrediction(const CEditState& edit, UINT nKey)>;
    static bool Retype(const CString& sText, const KeyRule& rule, CString& sRetyped);

    // Digits with at most one separator and nMaxDecimals digits behind it.
    static bool IsNumberStart(const CString& sDigits, char cDecimal, int nMaxDecimals);

    // Backspace or Delete: a cell takes every deletion, the text is brought
    // to its form when the cell is left.
    static bool IsDeletion(UINT nKey) { return nKey == kBackspace || nKey == kDelete; }

    static constexpr UINT kBackspace = 8;
    static constexpr UINT kDelete = 127;  // the grid's edit offers Delete as this character

private:
    static CString Applied(const CEditState& edit, UINT nKey);
    static UINT AsDecimalMark(const CEditState& edit, UINT nKey, char cDecimal);
};
