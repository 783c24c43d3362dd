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
    m_deferredPicture = nullptr;
    return !picture.empty() && m_MetaFile.LoadFromBits(picture.data(), picture.size()) != nullptr;
}

// Exporting a chart and converting its picture is most of a report's
// update; a report whose graph cell lies under other windows (a cascade of
// many reports) needs neither until the cell shows, is printed or copied.
void CKelWmfCellType::DeferPicture(std::function<std::vector<BYTE>()> exportPicture)
{
    m_deferredPicture = std::move(exportPicture);
}

CKelMetaFile& CKelWmfCellType::GetMetaFile()
{
    TakeDeferredPicture();
    return m_MetaFile;
}

void CKelWmfCellType::TakeDeferredPicture()
{
    if (!m_deferredPicture)
        return;
    const std::function<std::vector<BYTE>()> exportPicture = std::move(m_deferredPicture);
    m_deferredPicture = nullptr;
    TakePicture(exportPicture());
}

// On the screen the picture keeps its own pixel size, standing on the
// cell's bottom-left corner; on paper it fills the cell.
void CKelWmfCellType::OnDraw(CDC* pDC, CRect* pRect, int, int, CGRCell* pCell, int nSelected, int)
{
    pDC->FillSolidRect(pRect, nSelected ? pCell->GetHighlightBackColor() : pCell->GetBackColor());
    TakeDeferredPicture();
    if (!m_MetaFile.GetHandle())
        return;
    CRect target = *pRect;
    if (!pDC->IsPrinting()) {
        const CRect& device = m_MetaFile.m_rcDevice;
        target = CRect(pRect->left, pRect->bottom - device.bottom, pRect->left + device.right, pRect->bottom);
    }
    pDC->PlayMetaFile(m_MetaFile.GetHandle(), &target);
}
