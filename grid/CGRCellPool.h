#pragma once
// Classes in this file: CGRCellPool, the memory the stored cells of one data
// source are made in: blocks of many cells, each released cell's place kept
// for the next cell made.

#include <cstddef>
#include <memory>
#include <vector>

class CGRCell;

class CGRCellPool {
public:
    CGRCellPool();
    CGRCellPool(const CGRCellPool&) = delete;
    CGRCellPool& operator=(const CGRCellPool&) = delete;
    ~CGRCellPool();

// Operations
    CGRCell* Make();
    void Release(CGRCell* pCell);
    void FreeBlocksIfNoCellLives();

private:
    union Place;

    void AddBlock();

    std::vector<std::unique_ptr<Place[]>> m_blocks;
    Place* m_pFirstFree = nullptr;
    size_t m_nLiveCells = 0;
};
