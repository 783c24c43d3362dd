#pragma once
// Classes in this file: CKelWmfCellType, the grid cell type that shows a
// chart's picture: the view hands over the picture its chart exported in
// memory, or the way to export it when the picture is first needed, the
// type holds it and plays it into the cell.

#include "CKelMetaFile.h"

#include "grid/CGRCellType.h"

#include <functional>
#include <vector>

class CKelWmfCellType : public CGRCellType {
public:
    ~CKelWmfCellType() override;

    // The picture, made first when one was deferred.
    CKelMetaFile& GetMetaFile();

    // Takes the bytes of a metafile file, as a chart exports them; TRUE
    // when a new picture is held.
    BOOL TakePicture(const std::vector<BYTE>& picture);
    // The bytes come from exportPicture when the cell is next drawn or its
    // picture read.
    void DeferPicture(std::function<std::vector<BYTE>()> exportPicture);

    void OnDraw(CDC* pDC, CRect* pRect, int nCol, int nRow, CGRCell* pCell, int nSelected,
                int nCurrent) override;

private:
    void TakeDeferredPicture();

    CKelMetaFile m_MetaFile;
    std::function<std::vector<BYTE>()> m_deferredPicture;
};
