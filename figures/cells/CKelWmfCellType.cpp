#include "CKelWmfCellType.h"

#include "grid/CGRCell.h"

#include "CDC.h"

CKelWmfCellType::~CKelWmfCellType() = default;

// The picture goes from the chart to the cell in memory: through a file,
// its writing, flushing to the disk, mapping and deleting took about 40 % of
// a report's update under Wine. Bytes that are no metafile keep the picture
// held before.
BOOL CKelWmfCellType::TakePicture(const std::vector<BYTE>& picture)
{
    return !picture.empty() && m_MetaFile.LoadFromBits(picture.data(), picture.size()) != nullptr;
}

// On the screen the picture keeps its own pixel size, standing on the
// cell's bottom-left corner; on paper it fills the cell.
void CKelWmfCellType::OnDraw(CDC* pDC, CRect* pRect, int, int, CGRCell* pCell, int nSelected, int)
{
    pDC->FillSolidRect(pRect, nSelected ? pCell->GetHighlightBackColor() : pCell->GetBackColor());
    if (!m_MetaFile.GetHandle())
        return;
    CRect target = *pRect;
    if (!pDC->IsPrinting()) {
        const CRect& device = m_MetaFile.m_rcDevice;
        target = CRect(pRect->left, pRect->bottom - device.bottom, pRect->left + device.right, pRect->bottom);
    }
    pDC->PlayMetaFile(m_MetaFile.GetHandle(), &target);
}
