#pragma once
// Classes in this file: CKelWmfCellType, the grid cell type that shows a
// chart's picture: the view hands over the picture its chart exported in
// memory, the type holds it and plays it into the cell.

#include "CKelMetaFile.h"

#include "grid/CGRCellType.h"

#include <vector>

class CKelWmfCellType : public CGRCellType {
public:
    ~CKelWmfCellType() override;

    CKelMetaFile& GetMetaFile() { return m_MetaFile; }

    // Takes the bytes of a metafile file, as a chart exports them; TRUE
    // when a new picture is held.
    BOOL TakePicture(const std::vector<BYTE>& picture);

    void OnDraw(CDC* pDC, CRect* pRect, int nCol, int nRow, CGRCell* pCell, int nSelected,
                int nCurrent) override;

private:
    CKelMetaFile m_MetaFile;
};
