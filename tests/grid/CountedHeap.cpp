#include "CountedHeap.h"

#include <cstdlib>
#include <new>

namespace {

CHeapBlocks g_heapBlocks;

void* CountedAllocation(std::size_t nBytes)
{
    void* p = std::malloc(nBytes == 0 ? 1 : nBytes);
    if (p != nullptr)
        ++g_heapBlocks.nMade;
    return p;
}

void* CountedAllocationOrThrow(std::size_t nBytes)
{
    void* p = CountedAllocation(nBytes);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void CountedRelease(void* p)
{
    if (p == nullptr)
        return;
    ++g_heapBlocks.nFreed;
    std::free(p);
}

} // namespace

CHeapBlocks HeapBlocksSoFar()
{
    return g_heapBlocks;
}

// Every form that takes malloc's blocks is replaced, the nothrow ones too
// (a stable sort's buffer): one left to the sanitizer's own would hand it
// blocks that the replaced delete frees with free().
void* operator new(std::size_t nBytes) { return CountedAllocationOrThrow(nBytes); }
void* operator new[](std::size_t nBytes) { return CountedAllocationOrThrow(nBytes); }
void* operator new(std::size_t nBytes, const std::nothrow_t&) noexcept { return CountedAllocation(nBytes); }
void* operator new[](std::size_t nBytes, const std::nothrow_t&) noexcept { return CountedAllocation(nBytes); }
void operator delete(void* p) noexcept { CountedRelease(p); }
void operator delete[](void* p) noexcept { CountedRelease(p); }
void operator delete(void* p, std::size_t) noexcept { CountedRelease(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedRelease(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedRelease(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedRelease(p); }
