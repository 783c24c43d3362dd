#pragma once
// The heap blocks a test program made and freed since its start: a program
// that links CountedHeap.cpp has operator new and delete replaced by ones
// that count. Its own program only: the sanitizers then see the blocks as
// malloc's and no longer tell a delete that does not match its new.

struct CHeapBlocks {
    long long nMade = 0;
    long long nFreed = 0;
};

CHeapBlocks HeapBlocksSoFar();
