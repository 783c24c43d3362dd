// Fuzz target: a workbook template (.xlsx, .xlsm) read whole, every sheet's
// cells in its first rows and columns read, a number and a text written,
// and the workbook saved; what was saved must load again.

#include "FuzzInput.h"

#include "platform/workbook/Workbook.h"

#include <cstdlib>

namespace {

void ReadCorner(const CWorkbookSheet& sheet)
{
    for (int nRow = 0; nRow < 8; ++nRow)
        for (int nCol = 0; nCol < 8; ++nCol)
            sheet.GetCell(nRow, nCol);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CWorkbook book;
    if (book.LoadBytes(CFuzzInput(pData, nSize).Text()) != CWorkbook::loadOk)
        return 0;
    for (int nSheet = 0; nSheet < book.GetSheetCount(); ++nSheet) {
        CWorkbookSheet* pSheet = book.GetSheet(nSheet);
        if (pSheet == nullptr)
            continue;
        ReadCorner(*pSheet);
        pSheet->SetNumber(2, 3, 52.7);
        pSheet->SetText(3, 2, "R'w");
        pSheet->SetFormula(4, 4, "D3");
    }
    CWorkbook saved;
    if (saved.LoadBytes(book.SaveBytes()) != CWorkbook::loadOk)
        std::abort();
    return 0;
}
