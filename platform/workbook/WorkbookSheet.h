#pragma once
// Classes in this file: CWorkbookSheet, one worksheet part of a workbook,
// edited cell by cell. Only the sheet's cell table changes: every other
// element (columns, merges, drawings, page set-up) is written back as it was
// read. A cell keeps its style when its value changes; a new cell takes the
// style its row or column gives. Rows and columns are 0-based here.

#include "XmlTag.h"

#include <string>
#include <vector>

class CWorkbookSheet {
public:
    enum CellType { cellEmpty, cellNumber, cellText, cellFormula, cellBoolean, cellError };
    struct CellInfo {
        CellType nType = cellEmpty;
        double dNumber = 0.0;   // a number, or a formula's cached number
        std::string sText;      // a text (Windows-1252), or a formula's cached text
        std::string sFormula;
        int nStyle = -1;        // -1: no style of its own
    };
    // The characters a cell holds at most.
    static constexpr size_t kMaxTextLength = 32767;

    explicit CWorkbookSheet(const std::vector<std::string>* pSharedStrings = nullptr)
        : m_pSharedStrings(pSharedStrings) {}

    bool Parse(const std::string& sXml, std::string& rsError);
    std::string ToXml() const;
    bool IsModified() const { return m_bModified; }

// Writing
    // A double with at most 15 significant digits, a float as its shortest
    // text (WorkbookText::FormatNumber).
    void SetNumber(int nRow, int nCol, double dValue);
    void SetNumber(int nRow, int nCol, float fValue);
    // A text longer than kMaxTextLength is cut there.
    void SetText(int nRow, int nCol, const std::string& sCp1252);
    // The formula alone, without a cached result: the reader computes it.
    void SetFormula(int nRow, int nCol, const std::string& sFormula);
    void SetStyle(int nRow, int nCol, int nStyle);
    // Removes the cached result of every formula cell (its formula, shared
    // and array formulas included, stays); a sheet that had one is modified.
    void DropFormulaResults();

// Reading
    CellInfo GetCell(int nRow, int nCol) const;
    // The text of a string item: every <t> inside, as rich text runs hold it.
    static std::string RichText(const std::string& sXml);

private:
    struct Cell {
        int nCol;
        std::string sXml;   // the whole <c> element
    };
    struct Row {
        int nRow;
        CXmlTag tag;
        std::vector<Cell> aCells;
    };
    struct ColumnStyle {
        int nFirst, nLast, nStyle;
    };

    bool ParseRows(const std::string& sXml, size_t nPos, size_t nEnd, std::string& rsError);
    Cell* FindCell(int nRow, int nCol, bool bCreate);
    const Cell* FindCell(int nRow, int nCol) const;
    int DefaultStyle(const Row& row, int nCol) const;
    void WriteCell(int nRow, int nCol, const std::string& sType, const std::string& sContent);
    void WriteNumberText(int nRow, int nCol, const std::string& sNumber);
    std::string CellStyleAttribute(const Cell& cell) const;
    std::string Dimension() const;
    std::string CellText(const std::string& sCellXml, const std::string& sType) const;

    const std::vector<std::string>* m_pSharedStrings;
    std::string m_sHead;    // up to and including the sheetData start tag
    std::string m_sTail;    // from the sheetData end tag on
    std::string m_sPrefix;  // namespace prefix of the sheet's elements
    std::vector<Row> m_aRows;
    std::vector<ColumnStyle> m_aColumnStyles;
    bool m_bModified = false;
};
