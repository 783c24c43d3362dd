/*
 * Moves a window placement through an archive field by field; Store and Load must keep the same
 * order.
 */
#include "CTKWindowPlacementArchive.h"

#include "platform/afx/AfxArchiveGeometry.h"

void CTKWindowPlacementArchive::Store(CArchive& ar, const WINDOWPLACEMENT& placement)
{
    // The helpers also fill points when loading, so they get a changeable copy.
    WINDOWPLACEMENT stored = placement;
    ar << static_cast<DWORD>(stored.flags) << static_cast<DWORD>(stored.showCmd);
    AfxArchivePoint(ar, stored.ptMinPosition);
    AfxArchivePoint(ar, stored.ptMaxPosition);
    AfxArchiveRect(ar, stored.rcNormalPosition);
}

void CTKWindowPlacementArchive::Load(CArchive& ar, WINDOWPLACEMENT& placement)
{
    ar >> placement.flags >> placement.showCmd;
    AfxArchivePoint(ar, placement.ptMinPosition);
    AfxArchivePoint(ar, placement.ptMaxPosition);
    AfxArchiveRect(ar, placement.rcNormalPosition);
    // 44 is three 4-byte fields, two 8-byte points and a 16-byte rectangle.
    placement.length = kLength;
}
