/*
 * Decides which characters one mask position takes and in which case it keeps them, working from
 * fixed byte ranges rather than the C library's locale-dependent functions. Accepts judges a
 * character by the position's type; Stored converts it for the two case types and returns it
 * unchanged for the others. Stored does no checking of its own, so that has to come first.
 */
#include "CMaskData.h"

IMPLEMENT_DYNCREATE(CMaskData, CObject)

namespace {

// Letters and their cases in Windows-1252, the program's character set:
// ASCII, the Latin-1 letters 0xC0 to 0xFF (without the multiplication and
// division signs) and the five letters the code page adds at 0x8A to 0x9F.
bool IsMaskLetter(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    if (c >= 0xC0)
        return c != 0xD7 && c != 0xF7;
    switch (c) {
    case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
        return true;
    default:
        return false;
    }
}

bool IsMaskDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

unsigned char ToMaskUpper(unsigned char c)
{
    // 0xFF is kept out of this range because 0xFF - 0x20 is 0xDF, a different letter; it maps to
    // 0x9F below. 0xE9 becomes 0xC9.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    if (c == 0x9A || c == 0x9C || c == 0x9E)
        return static_cast<unsigned char>(c - 0x10);
    return c == 0xFF ? 0x9F : c;
}

unsigned char ToMaskLower(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E)
        return static_cast<unsigned char>(c + 0x10);
    return c == 0x9F ? 0xFF : c;
}

}  // namespace

BOOL CMaskData::IsInputPosition() const
{
    // Relies on the input types being consecutive, 4 to 9, with kLiteral outside them at 11.
    return m_nType >= kDigit && m_nType <= kPrintable;
}

BOOL CMaskData::Accepts(char c) const
{
    // Where char is signed, bytes from 0x80 up would be negative and miss the ranges above.
    const auto uc = static_cast<unsigned char>(c);
    switch (m_nType) {
    case kDigit:
        return IsMaskDigit(uc);
    case kLetterOrDigit:
        return IsMaskLetter(uc) || IsMaskDigit(uc);
    case kLetter:
    case kUpperLetter:
    case kLowerLetter:
        return IsMaskLetter(uc);
    case kPrintable:
        return uc >= 32 && uc <= 126;
    default:
        return FALSE;
    }
}

char CMaskData::Stored(char c) const
{
    const auto uc = static_cast<unsigned char>(c);
    if (m_nType == kUpperLetter)
        return static_cast<char>(ToMaskUpper(uc));
    if (m_nType == kLowerLetter)
        return static_cast<char>(ToMaskLower(uc));
    return c;
}
