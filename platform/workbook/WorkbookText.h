#pragma once
// The texts of the workbook layer: the program's Windows-1252 texts as the
// UTF-8 of the workbook's XML and back, XML escaping (with the workbook
// format's _xHHHH_ form for control characters XML does not allow), numbers
// written without regard to the locale, and A1 cell addresses.

#include <string>

namespace WorkbookText {

std::string Cp1252ToUtf8(const std::string& sText);
// Characters Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(const std::string& sText);

std::string XmlEscape(const std::string& sUtf8);
std::string XmlUnescape(const std::string& sXml);

// Numbers always with a point. A double with at most the 15 significant
// digits spreadsheet programs keep (30.400000000000006 as "30.4"); a float
// as the shortest text that reads back as the same float (48.7f as "48.7").
// The caller's type picks the form.
std::string FormatNumber(double dValue);
std::string FormatNumber(float fValue);
// False for anything but a decimal number a double holds.
bool ParseNumber(const std::string& sText, double& rdValue);

// The format's sheet size: rows 1..1048576, columns A..XFD.
const int kRowCount = 1048576;
const int kColumnCount = 16384;
bool IsInSheet(int nRow, int nCol);

// "B39" for the 0-based row 38 and column 1.
std::string CellAddress(int nRow, int nCol);
// Row and column of "B39" or "$B$39", 0-based; false for anything else and
// for a cell outside the sheet.
bool ParseCellAddress(const std::string& sAddress, int& rnRow, int& rnCol);
// A 1-based row or column number of an attribute, as a 0-based index below
// nCount; false for anything else.
bool ParseIndex(const std::string& sNumber, int nCount, int& rnIndex);

}  // namespace WorkbookText
