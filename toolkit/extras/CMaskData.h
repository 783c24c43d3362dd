#pragma once
// Classes in this file: CMaskData, one position of a masked edit's mask: an
// input position that accepts one class of characters, or a literal shown
// as it is; its character is the literal or the input character it holds.

#include "afx.h"

#include <cstdint>

class CMaskData : public CObject {
    DECLARE_DYNCREATE(CMaskData)
public:
    // Position types; any other type is a literal.
    enum : uint32_t {
        kDigit = 4,
        kLetterOrDigit = 5,
        kLetter = 6,
        kUpperLetter = 7,
        kLowerLetter = 8,
        kPrintable = 9,
        kLiteral = 11,
    };

    CMaskData() = default;
    CMaskData(uint32_t nType, char chValue) : m_nType(nType), m_chValue(chValue) {}

    BOOL IsInputPosition() const;
    // Whether the position takes the character (a literal takes none).
    BOOL Accepts(char c) const;
    // The character as the position stores it: upper or lower case for the
    // case-converting types.
    char Stored(char c) const;

    uint32_t m_nType = kLiteral;
    char m_chValue = 0;
};
