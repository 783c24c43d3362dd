/*
 * Splits a worksheet's XML into the text before its cell table, a list of rows with raw cell
 * elements, and the text after it, then joins the three again. Parse has to succeed first, since
 * it sets the name prefix, the column styles and the rows that the other calls work on. Setters
 * find or create a cell and replace its XML text, while GetCell decodes that text on demand and
 * stores nothing. Rows, and the cells in each row, stay in strictly ascending order, which the
 * binary search in FindCell depends on.
 */
#include "WorkbookSheet.h"

#include "WorkbookText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>

namespace {

// Reads leading digits and ignores what follows, so "12x" gives 12; a text without a number gives
// 0.
int ToInt(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

// The text between the start tag of the first element of that local name and
// its end tag; false when there is none or it is empty.
bool ElementText(const std::string& sXml, const std::string& sLocalName, std::string& rsText)
{
    CXmlTag tag;
    if (!CXmlTag::Find(sXml, sLocalName, 0, tag) || tag.m_bEmpty)
        return false;
    // The closing tag is looked for under the name as written, prefix included, because the caller
    // passes only the local name.
    const size_t nClose = sXml.find("</" + tag.m_sName, tag.m_nEnd);
    if (nClose == std::string::npos)
        return false;
    rsText = sXml.substr(tag.m_nEnd, nClose - tag.m_nEnd);
    return true;
}

// The end of the element whose start tag is given: past its end tag, or
// past the tag itself when it is empty; npos when it does not end.
size_t ElementEnd(const std::string& sXml, const CXmlTag& start)
{
    if (start.m_bEmpty)
        return start.m_nEnd;
    const std::string sEndTag = "</" + start.m_sName + ">";
    const size_t nClose = sXml.find(sEndTag, start.m_nEnd);
    return nClose == std::string::npos ? nClose : nClose + sEndTag.size();
}

// The type of a formula cell names the type of its cached result: a
// number, a text, an error or a truth value. Without the result it goes
// too, and the cell is a formula whose result the reader computes.
void RemoveResultType(std::string& sCellXml)
{
    // A shared string index ("s") and an inline text ("inlineStr") are not in this list, so a cell
    // of those types keeps its type.
    static const char* const kResultTypes[] = {"n", "str", "e", "b"};
    CXmlTag cell;
    size_t nPos = 0;
    if (!CXmlTag::Next(sCellXml, nPos, cell) ||
        std::find(std::begin(kResultTypes), std::end(kResultTypes), cell.Attribute("t")) == std::end(kResultTypes))
        return;
    cell.RemoveAttribute("t");
    sCellXml.replace(cell.m_nBegin, cell.m_nEnd - cell.m_nBegin, cell.ToString());
}

// A template saved by a spreadsheet program carries the result of every
// formula as it was computed from the template's own cells. Once the
// program has written other values those results are stale, and a reader
// that trusts them would show the template's old values: the value element
// goes, the formula stays untouched.
bool DropFormulaResult(std::string& sCellXml)
{
    CXmlTag formula, value;
    // Both elements must be there: a plain value is real data and stays, and a formula without a
    // result has nothing to drop.
    if (!CXmlTag::Find(sCellXml, "f", 0, formula) || !CXmlTag::Find(sCellXml, "v", 0, value))
        return false;
    const size_t nValueEnd = ElementEnd(sCellXml, value);
    if (nValueEnd == std::string::npos)
        return false;
    // The value goes before the type: its offsets were taken from the unchanged text, and
    // shortening the start tag first would shift them. RemoveResultType parses the cell anew, so
    // the erase does not disturb it.
    sCellXml.erase(value.m_nBegin, nValueEnd - value.m_nBegin);
    RemoveResultType(sCellXml);
    return true;
}

}  // namespace

std::string CWorkbookSheet::RichText(const std::string& sXml)
{
    std::string sText;
    size_t nPos = 0;
    CXmlTag tag;
    while (CXmlTag::Next(sXml, nPos, tag)) {
        if (tag.m_bEndTag || tag.m_bEmpty || tag.LocalName() != "t")
            continue;
        const size_t nClose = sXml.find("</" + tag.m_sName + ">", tag.m_nEnd);
        if (nClose == std::string::npos)
            break;
        sText += WorkbookText::XmlUnescape(sXml.substr(tag.m_nEnd, nClose - tag.m_nEnd));
        // Reading goes on at the end tag, which the test above then skips. The runs are joined
        // without a separator, so "Net " and "total" give "Net total".
        nPos = nClose;
    }
    return sText;
}

bool CWorkbookSheet::Parse(const std::string& sXml, std::string& rsError)
{
    // State from an earlier parse is dropped first. After a failure the sheet may be partly
    // filled, so its content is of no use to the caller.
    m_aRows.clear();
    m_aColumnStyles.clear();
    m_bModified = false;
    CXmlTag sheetData;
    if (!CXmlTag::Find(sXml, "sheetData", 0, sheetData)) {
        rsError = "a worksheet has no cell table";
        return false;
    }
    // The prefix is put straight in front of names such as "row" and "c", so new elements land in
    // the same namespace as those read.
    m_sPrefix = sheetData.Prefix();
    size_t nPos = 0;
    CXmlTag col;
    // Column definitions stand before the cell table, so the first match beyond its start ends the
    // search.
    while (CXmlTag::Find(sXml, "col", nPos, col) && col.m_nBegin < sheetData.m_nBegin) {
        if (col.HasAttribute("style")) {
            ColumnStyle column{0, 0, ToInt(col.Attribute("style"))};
            // The file counts columns from 1 and includes both ends: min 2 and max 4 become 1 and
            // 3, which are columns B to D.
            if (!WorkbookText::ParseIndex(col.Attribute("min"), WorkbookText::kColumnCount, column.nFirst) ||
                !WorkbookText::ParseIndex(col.Attribute("max"), WorkbookText::kColumnCount, column.nLast)) {
                rsError = "a worksheet's column range is damaged";
                return false;
            }
            m_aColumnStyles.push_back(column);
        }
        nPos = col.m_nEnd;
    }
    // A self-closing table has no room for rows. It is split into a start tag that ends the head
    // and an end tag that opens the tail, so cells can be added later.
    if (sheetData.m_bEmpty) {
        CXmlTag open = sheetData;
        open.m_bEmpty = false;
        m_sHead = sXml.substr(0, sheetData.m_nBegin) + open.ToString();
        m_sTail = "</" + sheetData.m_sName + ">" + sXml.substr(sheetData.m_nEnd);
        return true;
    }
    const size_t nClose = sXml.find("</" + sheetData.m_sName + ">", sheetData.m_nEnd);
    if (nClose == std::string::npos) {
        rsError = "a worksheet's cell table does not end";
        return false;
    }
    // Head and tail meet exactly around the rows, so whatever lies outside them is copied, not
    // rebuilt.
    m_sHead = sXml.substr(0, sheetData.m_nEnd);
    m_sTail = sXml.substr(nClose);
    return ParseRows(sXml, sheetData.m_nEnd, nClose, rsError);
}

// Rows and cells without a number of their own follow the one before. A row
// or cell outside the format's sheet makes the table damaged: spreadsheet
// programs refuse a workbook that names one.
bool CWorkbookSheet::ParseRows(const std::string& sXml, size_t nPos, size_t nEnd, std::string& rsError)
{
    // The message is set ahead so that each early return below carries it; it is cleared once the
    // whole table has been read.
    rsError = "a worksheet's cell table is damaged";
    CXmlTag tag;
    int nLastRow = -1;
    while (CXmlTag::Next(sXml, nPos, tag) && tag.m_nBegin < nEnd) {
        if (tag.m_bEndTag || tag.LocalName() != "row")
            return false;
        Row row;
        row.tag = tag;
        // This default stands when the row has no number: after a row numbered 3, stored as 2, the
        // next one becomes 3.
        row.nRow = nLastRow + 1;
        if (tag.HasAttribute("r") && !WorkbookText::ParseIndex(tag.Attribute("r"), WorkbookText::kRowCount, row.nRow))
            return false;
        // A repeated or descending row number is refused, because FindCell could miss rows in an
        // unsorted list.
        if (row.nRow <= nLastRow || !WorkbookText::IsInSheet(row.nRow, 0))
            return false;
        nLastRow = row.nRow;
        int nLastCol = -1;
        if (!tag.m_bEmpty) {
            CXmlTag cell;
            for (;;) {
                // Reaching the end of the table here means that the row was never closed.
                if (!CXmlTag::Next(sXml, nPos, cell) || cell.m_nBegin >= nEnd)
                    return false;
                if (cell.m_bEndTag && cell.LocalName() == "row")
                    break;
                if (cell.m_bEndTag || cell.LocalName() != "c")
                    return false;
                int nRow = row.nRow;
                // A cell without an address takes the next column: after C, stored as 2, it
                // becomes 3, column D.
                int nCol = nLastCol + 1;
                if (cell.HasAttribute("r") && !WorkbookText::ParseCellAddress(cell.Attribute("r"), nRow, nCol))
                    return false;
                if (nCol <= nLastCol || !WorkbookText::IsInSheet(nRow, nCol))
                    return false;
                nLastCol = nCol;
                size_t nCellEnd = cell.m_nEnd;
                if (!cell.m_bEmpty) {
                    const size_t nCellClose = sXml.find("</" + cell.m_sName + ">", cell.m_nEnd);
                    if (nCellClose == std::string::npos || nCellClose > nEnd)
                        return false;
                    // The 3 counts the characters around the name in an end tag: the opening
                    // bracket, the slash and the closing bracket.
                    nCellEnd = nCellClose + cell.m_sName.size() + 3;
                }
                row.aCells.push_back({nCol, sXml.substr(cell.m_nBegin, nCellEnd - cell.m_nBegin)});
                // Jumping past the whole cell keeps its inner elements out of this loop, which
                // would refuse them as not being cells.
                nPos = nCellEnd;
            }
        }
        m_aRows.push_back(std::move(row));
    }
    rsError.clear();
    return true;
}

std::string CWorkbookSheet::ToXml() const
{
    std::string sHead = m_sHead;
    CXmlTag dimension;
    const std::string sRange = Dimension();
    // The stated range is refreshed only if the head has one and the table holds cells; otherwise
    // the head goes out as read. The work is done on a copy, so the object does not change.
    if (!sRange.empty() && CXmlTag::Find(sHead, "dimension", 0, dimension)) {
        dimension.SetAttribute("ref", sRange);
        sHead.replace(dimension.m_nBegin, dimension.m_nEnd - dimension.m_nBegin, dimension.ToString());
    }
    std::string sXml = sHead;
    for (const Row& row : m_aRows) {
        CXmlTag tag = row.tag;
        // The flag read from the file may be out of date: a row that was empty may have gained
        // cells and now needs an end tag. A row without cells is still written, which keeps its
        // attributes.
        tag.m_bEmpty = row.aCells.empty();
        sXml += tag.ToString();
        for (const Cell& cell : row.aCells)
            sXml += cell.sXml;
        if (!row.aCells.empty())
            sXml += "</" + tag.m_sName + ">";
    }
    return sXml + m_sTail;
}

// The smallest rectangle around all stored cells, blank styled ones included: cells B5 and D2 give
// "B2:D5", a lone B2 gives "B2:B2". Rows without cells do not count, and with no cells at all the
// result is empty.
std::string CWorkbookSheet::Dimension() const
{
    int nMinRow = INT_MAX, nMaxRow = -1, nMinCol = INT_MAX, nMaxCol = -1;
    for (const Row& row : m_aRows) {
        for (const Cell& cell : row.aCells) {
            nMinRow = std::min(nMinRow, row.nRow);
            nMaxRow = std::max(nMaxRow, row.nRow);
            nMinCol = std::min(nMinCol, cell.nCol);
            nMaxCol = std::max(nMaxCol, cell.nCol);
        }
    }
    if (nMaxRow < 0)
        return std::string();
    return WorkbookText::CellAddress(nMinRow, nMinCol) + ":" + WorkbookText::CellAddress(nMaxRow, nMaxCol);
}

// With bCreate a missing row and cell are inserted; without it nothing changes and a missing cell
// gives null. The pointer leads into a vector, so a later call that inserts may invalidate it.
CWorkbookSheet::Cell* CWorkbookSheet::FindCell(int nRow, int nCol, bool bCreate)
{
    auto rowIt = std::lower_bound(m_aRows.begin(), m_aRows.end(), nRow,
                                  [](const Row& row, int n) { return row.nRow < n; });
    if (rowIt == m_aRows.end() || rowIt->nRow != nRow) {
        if (!bCreate)
            return nullptr;
        Row row;
        row.nRow = nRow;
        row.tag.m_sName = m_sPrefix + "row";
        // Inserting at the lower bound keeps the order. An unnumbered row or cell directly follows
        // its predecessor or starts at index 0, so nothing can slip in before it and shift its
        // implied position.
        rowIt = m_aRows.insert(rowIt, row);
    }
    auto cellIt = std::lower_bound(rowIt->aCells.begin(), rowIt->aCells.end(), nCol,
                                   [](const Cell& cell, int n) { return cell.nCol < n; });
    if (cellIt == rowIt->aCells.end() || cellIt->nCol != nCol) {
        if (!bCreate)
            return nullptr;
        // A row's spans are optional hints; an edited row loses them rather
        // than keep a stale one.
        rowIt->tag.SetAttribute("r", std::to_string(nRow + 1));
        rowIt->tag.RemoveAttribute("spans");
        const int nStyle = DefaultStyle(*rowIt, nCol);
        CXmlTag tag;
        tag.m_sName = m_sPrefix + "c";
        tag.m_bEmpty = true;
        tag.SetAttribute("r", WorkbookText::CellAddress(nRow, nCol));
        // Style 0 is left out as the default, so GetCell reports -1 for such a new cell.
        if (nStyle > 0)
            tag.SetAttribute("s", std::to_string(nStyle));
        cellIt = rowIt->aCells.insert(cellIt, Cell{nCol, tag.ToString()});
    }
    return &*cellIt;
}

const CWorkbookSheet::Cell* CWorkbookSheet::FindCell(int nRow, int nCol) const
{
    // Casting away const changes nothing here, as the search without bCreate returns before any
    // insertion.
    return const_cast<CWorkbookSheet*>(this)->FindCell(nRow, nCol, false);
}

// A row's own style counts only when the row says it is customised, as the
// format defines; otherwise the column's style applies.
int CWorkbookSheet::DefaultStyle(const Row& row, int nCol) const
{
    if (row.tag.Attribute("customFormat") == "1" && row.tag.HasAttribute("s"))
        return ToInt(row.tag.Attribute("s"));
    // The first range that holds the column decides, in file order.
    for (const ColumnStyle& column : m_aColumnStyles)
        if (nCol >= column.nFirst && nCol <= column.nLast)
            return column.nStyle;
    return 0;
}

std::string CWorkbookSheet::CellStyleAttribute(const Cell& cell) const
{
    // The result starts with a space so that WriteCell can put it straight behind the address;
    // without a style it is empty.
    CXmlTag tag;
    size_t nPos = 0;
    CXmlTag::Next(cell.sXml, nPos, tag);
    return tag.HasAttribute("s") ? " s=\"" + tag.Attribute("s") + "\"" : std::string();
}

void CWorkbookSheet::WriteCell(int nRow, int nCol, const std::string& sType, const std::string& sContent)
{
    // A position outside the sheet is ignored without notice, and the sheet does not count as
    // modified for it.
    if (!WorkbookText::IsInSheet(nRow, nCol))
        return;
    // The cell must exist before its text is built, since a new one gets its inherited style in
    // FindCell. The element is then rebuilt from address, style, type and content, so an old
    // formula, value or type is gone. The content must already be escaped XML.
    Cell* pCell = FindCell(nRow, nCol, true);
    const std::string sName = m_sPrefix + "c";
    pCell->sXml = "<" + sName + " r=\"" + WorkbookText::CellAddress(nRow, nCol) + "\"" +
                  CellStyleAttribute(*pCell) + (sType.empty() ? "" : " t=\"" + sType + "\"") + ">" +
                  sContent + "</" + sName + ">";
    m_bModified = true;
}

void CWorkbookSheet::WriteNumberText(int nRow, int nCol, const std::string& sNumber)
{
    // No type is given because a cell without one holds a number.
    WriteCell(nRow, nCol, "", "<" + m_sPrefix + "v>" + sNumber + "</" + m_sPrefix + "v>");
}

void CWorkbookSheet::SetNumber(int nRow, int nCol, double dValue)
{
    // FormatNumber turns an infinity or a NaN into "0", so the cell then holds a zero.
    WriteNumberText(nRow, nCol, WorkbookText::FormatNumber(dValue));
}

void CWorkbookSheet::SetNumber(int nRow, int nCol, float fValue)
{
    // Passing the float on as a float picks the shortest text; widened to double, 48.7 would be
    // written as 48.7000007629395.
    WriteNumberText(nRow, nCol, WorkbookText::FormatNumber(fValue));
}

// A cell holds at most 32,767 characters; readers refuse or cut a longer
// text on their own. Each Windows-1252 character is one character there.
void CWorkbookSheet::SetText(int nRow, int nCol, const std::string& sCp1252)
{
    // The cut comes before conversion and escaping, while one byte is still one character.
    // Afterwards it could split a UTF-8 sequence or an entity, and would count an ampersand as
    // five characters.
    const std::string sCell = sCp1252.substr(0, kMaxTextLength);
    const std::string sText = WorkbookText::XmlEscape(WorkbookText::Cp1252ToUtf8(sCell));
    // The text is stored in the cell itself, so the shared string table needs no new entry. The
    // space attribute keeps leading and trailing blanks.
    WriteCell(nRow, nCol, "inlineStr",
              "<" + m_sPrefix + "is><" + m_sPrefix + "t xml:space=\"preserve\">" + sText + "</" + m_sPrefix + "t></" +
                  m_sPrefix + "is>");
}

void CWorkbookSheet::SetFormula(int nRow, int nCol, const std::string& sFormula)
{
    // The formula is escaped but, unlike the text in SetText, not converted from Windows-1252.
    // GetCell likewise returns it unconverted.
    WriteCell(nRow, nCol, "", "<" + m_sPrefix + "f>" + WorkbookText::XmlEscape(sFormula) + "</" + m_sPrefix + "f>");
}

void CWorkbookSheet::SetStyle(int nRow, int nCol, int nStyle)
{
    Cell* pCell = FindCell(nRow, nCol, true);
    CXmlTag tag;
    size_t nPos = 0;
    // Only the start tag is replaced, so the cell's value or formula stays as it is.
    CXmlTag::Next(pCell->sXml, nPos, tag);
    tag.SetAttribute("s", std::to_string(nStyle));
    pCell->sXml.replace(tag.m_nBegin, tag.m_nEnd - tag.m_nBegin, tag.ToString());
    m_bModified = true;
}

void CWorkbookSheet::DropFormulaResults()
{
    // The call stands before the flag in the condition below: the other way round, a sheet already
    // modified would skip the call and keep its old results.
    for (Row& row : m_aRows)
        for (Cell& cell : row.aCells)
            m_bModified = DropFormulaResult(cell.sXml) || m_bModified;
}

CWorkbookSheet::CellInfo CWorkbookSheet::GetCell(int nRow, int nCol) const
{
    CellInfo info;
    const Cell* pCell = FindCell(nRow, nCol);
    if (!pCell)
        return info;
    CXmlTag tag;
    size_t nPos = 0;
    CXmlTag::Next(pCell->sXml, nPos, tag);
    if (tag.HasAttribute("s"))
        info.nStyle = ToInt(tag.Attribute("s"));
    const std::string sType = tag.Attribute("t");
    std::string sValue;
    const bool bValue = ElementText(pCell->sXml, "v", sValue);
    std::string sFormula;
    // The formula is tested first because the type of such a cell describes its cached result, not
    // the cell.
    if (ElementText(pCell->sXml, "f", sFormula)) {
        info.nType = cellFormula;
        info.sFormula = WorkbookText::XmlUnescape(sFormula);
        // A cached truth value is read as the number 1 or 0. An error such as "#DIV/0!" does not
        // parse, so dNumber stays 0.
        if (sType == "str")
            info.sText = WorkbookText::Utf8ToCp1252(WorkbookText::XmlUnescape(sValue));
        else if (bValue)
            WorkbookText::ParseNumber(sValue, info.dNumber);
        return info;
    }
    // A cell without a usable value matches none of these cases and stays cellEmpty, though its
    // style is still reported.
    if (sType == "inlineStr" || sType == "s" || sType == "str") {
        info.nType = cellText;
        info.sText = CellText(pCell->sXml, sType);
    } else if (sType == "b") {
        info.nType = cellBoolean;
        info.dNumber = sValue == "1" ? 1.0 : 0.0;
    } else if (sType == "e") {
        info.nType = cellError;
        info.sText = WorkbookText::XmlUnescape(sValue);
    } else if (bValue && WorkbookText::ParseNumber(sValue, info.dNumber)) {
        info.nType = cellNumber;
    }
    return info;
}

std::string CWorkbookSheet::CellText(const std::string& sCellXml, const std::string& sType) const
{
    std::string sValue;
    if (sType == "inlineStr")
        return WorkbookText::Utf8ToCp1252(RichText(sCellXml));
    if (!ElementText(sCellXml, "v", sValue))
        return std::string();
    if (sType == "str")
        return WorkbookText::Utf8ToCp1252(WorkbookText::XmlUnescape(sValue));
    // The value of a shared text is a 0-based index into the table. The entry is returned
    // unconverted, so the table has to hold Windows-1252 already, as the other two forms are
    // converted here.
    const int nIndex = ToInt(sValue);
    // Without a table, or with an index outside it, the text is empty, but GetCell still reports a
    // text cell.
    if (!m_pSharedStrings || nIndex < 0 || nIndex >= static_cast<int>(m_pSharedStrings->size()))
        return std::string();
    return (*m_pSharedStrings)[static_cast<size_t>(nIndex)];
}
