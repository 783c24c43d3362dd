#include "GccExceptionTable.h"

#include <unwind.h>

#include <cstddef>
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

// The bytes of a value of the encoding in the table of catch types.
size_t EncodedSize(uint8_t encoding)
{
    switch (encoding & 0x0f) {
    case kUnsigned2:
    case kSigned2: return 2;
    case kUnsigned4:
    case kSigned4: return 4;
    default: return 8;
    }
}

// The catch types of a function's table: entry n (from 1) lies n entries
// before the table's end, a pointer to the type, relative to the entry
// itself or absolute, and perhaps through one more pointer.
class CCatchTypes {
public:
    CCatchTypes(uint8_t encoding, const uint8_t* pEnd) : m_encoding(encoding), m_pEnd(pEnd) {}

    // Null: catch (...).
    const std::type_info* At(int64_t nFilter) const
    {
        const uint8_t* pEntry = m_pEnd - static_cast<size_t>(nFilter) * EncodedSize(m_encoding);
        const uint8_t* p = pEntry;
        uint64_t qwValue = ReadEncoded(m_encoding, p);
        if (qwValue == 0)
            return nullptr;
        if ((m_encoding & kRelativeToItself) != 0)
            qwValue += reinterpret_cast<uint64_t>(pEntry);
        if ((m_encoding & kThroughAPointer) != 0)
            std::memcpy(&qwValue, reinterpret_cast<const void*>(qwValue), sizeof(qwValue));
        return reinterpret_cast<const std::type_info*>(qwValue);
    }

    // As the runtime matches a catch clause: a pointer thrown is handed on
    // as the pointer's value.
    bool Take(int64_t nFilter, const CGccThrow& thrown) const
    {
        if (m_pEnd == nullptr || thrown.pType == nullptr)
            return true;
        const std::type_info* pCaught = At(nFilter);
        if (pCaught == nullptr || *pCaught == *thrown.pType)
            return true;
        void* pObject = thrown.pObject;
        if (thrown.pType->__is_pointer_p())
            pObject = *static_cast<void**>(pObject);
        return pCaught->__do_catch(thrown.pType, &pObject, 1);
    }

private:
    static constexpr uint8_t kRelativeToItself = 0x10;
    static constexpr uint8_t kThroughAPointer = 0x80;
    uint8_t m_encoding;
    const uint8_t* m_pEnd;
};

// A chain of action records: a filter above zero is a catch clause, below
// zero a list of allowed throws, zero a cleanup.
bool ActionsHandleThrow(const uint8_t* pAction, const CCatchTypes& types, const CGccThrow& thrown)
{
    for (;;) {
        const int64_t nFilter = ReadSignedLeb128(pAction);
        const uint8_t* pNextBase = pAction;
        const int64_t nNext = ReadSignedLeb128(pAction);
        if (nFilter < 0 || (nFilter > 0 && types.Take(nFilter, thrown)))
            return true;
        if (nNext == 0)
            return false;
        pAction = pNextBase + nNext;
    }
}

// The runtime's header before a thrown object (libstdc++'s __cxa_exception),
// which ends with the unwind header the throw raises: its first member is
// the object's type; in that of a rethrow of an exception_ptr, the first
// throw's object.
struct CThrownHeader {
    const void* pTypeOrFirstObject;
    void* apHandlers[4];
    int anHandlerState[2];
    void* apHandlerData[4];
    _Unwind_Exception unwind;
};
const uint64_t kGnuCxxClass = 0x474e5543432b2b00;  // "GNUCC++\0"
const uint64_t kGnuCxxRethrownClass = kGnuCxxClass | 1;

}  // namespace

bool GccTableHandlesThrowAt(const void* pTable, DWORD64 qwFunctionStart, DWORD64 qwCode, const CGccThrow& thrown)
{
    const auto* p = static_cast<const uint8_t*>(pTable);
    if (p == nullptr || *p++ != kOmitted)
        return true;  // a landing-pad base of its own: not what g++ writes
    const uint8_t typeEncoding = *p++;
    const uint8_t* pTypesEnd = nullptr;
    if (typeEncoding != kOmitted) {
        const uint64_t qwTypesEnd = ReadUnsignedLeb128(p);
        pTypesEnd = p + qwTypesEnd;
    }
    const CCatchTypes types(typeEncoding, pTypesEnd);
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
            return qwLandingPad != 0 && qwAction != 0 && ActionsHandleThrow(pActions + qwAction - 1, types, thrown);
    }
    return true;
}

CGccThrow GccThrowOf(const EXCEPTION_RECORD& record)
{
    if (record.NumberParameters < 1 || record.ExceptionInformation[0] == 0)
        return {};
    const auto* pUnwind = reinterpret_cast<const _Unwind_Exception*>(record.ExceptionInformation[0]);
    if (pUnwind->exception_class != kGnuCxxClass && pUnwind->exception_class != kGnuCxxRethrownClass)
        return {};
    const auto* pHeader = reinterpret_cast<const CThrownHeader*>(reinterpret_cast<const char*>(pUnwind) -
                                                                 offsetof(CThrownHeader, unwind));
    if (pUnwind->exception_class == kGnuCxxRethrownClass)
        pHeader = static_cast<const CThrownHeader*>(pHeader->pTypeOrFirstObject) - 1;
    return {static_cast<const std::type_info*>(pHeader->pTypeOrFirstObject),
            const_cast<CThrownHeader*>(pHeader + 1)};
}
