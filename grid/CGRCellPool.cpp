#include "CGRCellPool.h"

#include "CGRCell.h"

#include <new>

namespace {

// Blocks grow from a few cells for the small grids of dialogs to some
// 250 KB for a table of many measurements, whose 15,000 cells then take
// some twenty blocks, not a block each.
const size_t kFirstBlockCells = 16;
const size_t kMostBlockCells = 1024;

// Twice the cells of the block before, from the first block's to the most.
size_t CellsOfBlock(size_t nBlocksBefore)
{
    size_t nCells = kFirstBlockCells;
    for (size_t i = 0; i < nBlocksBefore && nCells < kMostBlockCells; ++i)
        nCells *= 2;
    return nCells;
}

}

// A place holds a cell while it lives and the next free place after.
union CGRCellPool::Place {
    Place* pNextFree;
    alignas(CGRCell) unsigned char cell[sizeof(CGRCell)];
};

CGRCellPool::CGRCellPool() = default;
CGRCellPool::~CGRCellPool() = default;

// A new cell, as `new CGRCell` makes it, in the place a released cell left
// or in the next block's.
CGRCell* CGRCellPool::Make()
{
    if (!m_pFirstFree)
        AddBlock();
    Place* pPlace = m_pFirstFree;
    m_pFirstFree = pPlace->pNextFree;
    ++m_nLiveCells;
    return ::new (static_cast<void*>(pPlace->cell)) CGRCell;
}

// The cell is destroyed (its strings free themselves; its snapshot and
// extra memory are its owner's to free first) and its place is the next
// one made.
void CGRCellPool::Release(CGRCell* pCell)
{
    pCell->~CGRCell();
    auto* pPlace = reinterpret_cast<Place*>(pCell);
    pPlace->pNextFree = m_pFirstFree;
    m_pFirstFree = pPlace;
    --m_nLiveCells;
}

// An emptied store gives its memory back; a pool with a cell still living
// keeps every block.
void CGRCellPool::FreeBlocksIfNoCellLives()
{
    if (m_nLiveCells != 0)
        return;
    m_blocks.clear();
    m_pFirstFree = nullptr;
}

// The block's places join the free list in their order, so that cells made
// one after another lie one after another.
void CGRCellPool::AddBlock()
{
    const size_t nCells = CellsOfBlock(m_blocks.size());
    m_blocks.emplace_back(new Place[nCells]);
    Place* pBlock = m_blocks.back().get();
    for (size_t i = 0; i + 1 < nCells; ++i)
        pBlock[i].pNextFree = &pBlock[i + 1];
    pBlock[nCells - 1].pNextFree = m_pFirstFree;
    m_pFirstFree = pBlock;
}
