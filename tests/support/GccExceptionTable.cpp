#include "GccExceptionTable.h"

#include <cstdint>
#include <cstring>

namespace {

// Encodings of the table's values (the low four bits of an encoding byte).
const uint8_t kOmitted = 0xff;
enum : uint8_t {
    kAbsolutePointer = 0x00,
    kUnsignedLeb128 = 0x01,
    kUnsigned2 = 0x02,
    kUnsigned4 = 0x03,
    kUnsigned8 = 0x04,
    kSignedLeb128 = 0x09,
    kSigned2 = 0x0a,
    kSigned4 = 0x0b,
    kSigned8 = 0x0c,
};

uint64_t ReadUnsignedLeb128(const uint8_t*& p)
{
    uint64_t qwValue = 0;
    unsigned nShift = 0;
    uint8_t byte = 0;
    do {
        byte = *p++;
        qwValue |= static_cast<uint64_t>(byte & 0x7f) << nShift;
        nShift += 7;
    } while ((byte & 0x80) != 0 && nShift < 64);
    return qwValue;
}

int64_t ReadSignedLeb128(const uint8_t*& p)
{
    uint64_t qwValue = 0;
    unsigned nShift = 0;
    uint8_t byte = 0;
    do {
        byte = *p++;
        qwValue |= static_cast<uint64_t>(byte & 0x7f) << nShift;
        nShift += 7;
    } while ((byte & 0x80) != 0 && nShift < 64);
    if (nShift < 64 && (byte & 0x40) != 0)
        qwValue |= ~uint64_t{0} << nShift;
    return static_cast<int64_t>(qwValue);
}

template <typename T>
uint64_t ReadFixed(const uint8_t*& p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    p += sizeof(T);
    return static_cast<uint64_t>(value);
}

uint64_t ReadEncoded(uint8_t encoding, const uint8_t*& p)
{
    switch (encoding & 0x0f) {
    case kUnsignedLeb128: return ReadUnsignedLeb128(p);
    case kSignedLeb128: return static_cast<uint64_t>(ReadSignedLeb128(p));
    case kUnsigned2: return ReadFixed<uint16_t>(p);
    case kSigned2: return ReadFixed<int16_t>(p);
    case kUnsigned4: return ReadFixed<uint32_t>(p);
    case kSigned4: return ReadFixed<int32_t>(p);
    case kAbsolutePointer:
    case kUnsigned8:
    case kSigned8:
    default: return ReadFixed<uint64_t>(p);
    }
}

// A chain of action records: a filter above zero is a catch clause, below
// zero a list of allowed throws, zero a cleanup.
bool ActionsHandleThrow(const uint8_t* pAction)
{
    for (;;) {
        const int64_t nFilter = ReadSignedLeb128(pAction);
        const uint8_t* pNextBase = pAction;
        const int64_t nNext = ReadSignedLeb128(pAction);
        if (nFilter != 0)
            return true;
        if (nNext == 0)
            return false;
        pAction = pNextBase + nNext;
    }
}

}  // namespace

bool GccTableHandlesThrowAt(const void* pTable, DWORD64 qwFunctionStart, DWORD64 qwCode)
{
    const auto* p = static_cast<const uint8_t*>(pTable);
    if (p == nullptr || *p++ != kOmitted)
        return true;  // a landing-pad base of its own: not what g++ writes
    const uint8_t typeEncoding = *p++;
    if (typeEncoding != kOmitted)
        ReadUnsignedLeb128(p);
    const uint8_t callSiteEncoding = *p++;
    const uint64_t qwCallSitesSize = ReadUnsignedLeb128(p);
    const uint8_t* const pActions = p + qwCallSitesSize;
    while (p < pActions) {
        const uint64_t qwStart = qwFunctionStart + ReadEncoded(callSiteEncoding, p);
        const uint64_t qwLength = ReadEncoded(callSiteEncoding, p);
        const uint64_t qwLandingPad = ReadEncoded(callSiteEncoding, p);
        const uint64_t qwAction = ReadUnsignedLeb128(p);
        if (qwCode < qwStart)
            break;
        if (qwCode < qwStart + qwLength)
            return qwLandingPad != 0 && qwAction != 0 && ActionsHandleThrow(pActions + qwAction - 1);
    }
    return true;
}
