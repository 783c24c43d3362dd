/*
 * Construction keeps the system that Replace hands back and destruction reinstalls it, so
 * instances must nest.
 */
#include "CTKParkedCursorSystem.h"

CTKParkedCursorSystem::CTKParkedCursorSystem() : m_pPrevious(CTKSystem::Replace(this)) {}

CTKParkedCursorSystem::~CTKParkedCursorSystem()
{
    CTKSystem::Replace(m_pPrevious);
}

POINT CTKParkedCursorSystem::GetCursorPos() const
{
    return m_ptCursor;
}
