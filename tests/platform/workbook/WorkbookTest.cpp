// Tests of CWorkbook, CWorkbookSheet and CZipArchive: cells written and read
// back, a template's other parts kept byte for byte, the styles new cells
// take, zips with data descriptors, and files that must fail cleanly.

#include "Workbook.h"
#include "ZipArchive.h"

#include "CAtomicFile.h"
#include "CFile.h"
#include "CFileException.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Common start of the relationship types; the tests append the kind, such as "/sharedStrings" or
// "/chartsheet".
const char kRels[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// A template as a spreadsheet program leaves it: a styled sheet with a
// merged range, a row and a column style, shared texts, a chart part, a
// macro part and a calculation chain.
std::string TemplateBytes()
{
    CWorkbook book;
    // Sheets are addressed from 0 in this order, so index 0 is "Report" in sheet1.xml and index 1
    // is "Data" in sheet2.xml, the sheet most tests edit.
    book.CreateNew({"Report", "Data"});
    // Cells with t="s" hold an index into the shared texts: A1 shows text 0, B3 text 1. Row 2 is
    // missing, row 3 has style 1, and column 4, which is D, has style 2; the style test relies on
    // these gaps and defaults.
    book.SetPart("xl/worksheets/sheet2.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                 "<dimension ref=\"A1:C3\"/><cols><col min=\"4\" max=\"4\" width=\"9\" style=\"2\" customWidth=\"1\"/></cols>"
                 "<sheetData><row r=\"1\" spans=\"1:3\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c>"
                 "<c r=\"C1\" s=\"2\"><v>12.5</v></c></row>"
                 "<row r=\"3\" s=\"1\" customFormat=\"1\"><c r=\"B3\" t=\"s\"><v>1</v></c></row></sheetData>"
                 "<mergeCells count=\"1\"><mergeCell ref=\"A5:C5\"/></mergeCells>"
                 "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
                 "</worksheet>");
    // The second text is split into two runs that must be joined to "Volume m\xB3" on reading. The
    // two UTF-8 bytes C2 B3 come back as the single byte B3 in the program's texts.
    book.SetPart("xl/sharedStrings.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"2\" uniqueCount=\"2\">"
                 "<si><t>Rating</t></si><si><r><t>Vol</t></r><r><t>ume m\xC2\xB3</t></r></si></sst>",
                 "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
    book.SetPart("xl/calcChain.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<calcChain "
                 "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><c r=\"A1\" i=\"1\"/></calcChain>",
                 "application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml");
    book.SetPart("xl/charts/chart1.xml", "<c:chartSpace xmlns:c=\"chart\"><c:chart/></c:chartSpace>",
                 "application/vnd.openxmlformats-officedocument.drawingml.chart+xml");
    book.SetPart("xl/vbaProject.bin", std::string("\xD0\xCF\x11\xE0 macro bytes \x01\x02", 18),
                 "application/vnd.ms-office.vbaProject");
    std::string sRels;
    book.GetPart("xl/_rels/workbook.xml.rels", sRels);
    // The last "</" begins the end tag of the root, so the new elements become its last children.
    // They tie the shared texts and the calculation chain to the workbook.
    sRels.insert(sRels.rfind("</"), std::string("<Relationship Id=\"rIdS\" Type=\"") + kRels +
                                        "/sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rIdC\" "
                                        "Type=\"" + kRels + "/calcChain\" Target=\"calcChain.xml\"/>");
    book.SetPart("xl/_rels/workbook.xml.rels", sRels);
    return book.SaveBytes();
}

// The sheet belongs to the book, so the book must outlive the reference. The checks use EXPECT
// because gtest's ASSERT macros need a function that returns void.
CWorkbookSheet& LoadedSheet(CWorkbook& book, const std::string& sBytes, int nSheet)
{
    EXPECT_EQ(CWorkbook::loadOk, book.LoadBytes(sBytes)) << book.GetError();
    EXPECT_NE(nullptr, book.GetSheet(nSheet));
    return *book.GetSheet(nSheet);
}

std::string ReadFile(const char* pPath)
{
    // Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an
    // empty text.
    std::ifstream in(pPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const char* pPath, const std::string& sBytes)
{
    // The unnamed stream is destroyed at the end of the statement, so the bytes are written and
    // the file is closed before the caller goes on.
    std::ofstream(pPath, std::ios::binary) << sBytes;
}

}  // namespace

TEST(Workbook, WrittenCellsReadBackWithTheirTypes)
{
    CWorkbook book;
    CWorkbookSheet& template_ = LoadedSheet(book, TemplateBytes(), 1);
    // Rows and columns count from 0, so row 31, column 10 is K32, and column 26 is the first with
    // two letters, AA.
    template_.SetNumber(31, 10, 52.7);                          // K32
    // Looks like a number but must come back as text, since the cell type follows the method
    // called and not the content.
    template_.SetText(38, 1, "52");                             // B39
    // Mixes what the file format has to encode: a character beyond ASCII, the XML special
    // characters, a line break, and a control character that XML 1.0 does not allow as such.
    template_.SetText(36, 4, "m\xB3 & <\"x\">\nline \x01");     // E37
    template_.SetFormula(4, 26, "$K$32");                       // AA5
    template_.SetText(39, 1, " ");

    // A second book loads the saved bytes, so the checks see what went through the file and not
    // the cells still in memory.
    CWorkbook reread;
    CWorkbookSheet& sheet = LoadedSheet(reread, book.SaveBytes(), 1);
    // The first five cells were written above. A1, B3 and C1 come from the template and must be
    // unharmed, and B2 was never there. Fields that do not belong to the cell's type are expected
    // as 0 or empty.
    struct { int nRow, nCol; CWorkbookSheet::CellType nType; double dNumber; const char* pText; } kCases[] = {
        {31, 10, CWorkbookSheet::cellNumber, 52.7, ""},
        {38, 1, CWorkbookSheet::cellText, 0, "52"},
        {36, 4, CWorkbookSheet::cellText, 0, "m\xB3 & <\"x\">\nline \x01"},
        {4, 26, CWorkbookSheet::cellFormula, 0, ""},  // no cached result: the reader computes it
        {39, 1, CWorkbookSheet::cellText, 0, " "},
        {0, 0, CWorkbookSheet::cellText, 0, "Rating"},
        {2, 1, CWorkbookSheet::cellText, 0, "Volume m\xB3"},
        {0, 2, CWorkbookSheet::cellNumber, 12.5, ""},
        {1, 1, CWorkbookSheet::cellEmpty, 0, ""},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(testing::Message() << "row " << row.nRow << " col " << row.nCol);
        const CWorkbookSheet::CellInfo cell = sheet.GetCell(row.nRow, row.nCol);
        EXPECT_EQ(row.nType, cell.nType);
        // An exact comparison: 52.7 must be written with enough digits to give the same double
        // again.
        EXPECT_EQ(row.dNumber, cell.dNumber);
        EXPECT_EQ(row.pText, cell.sText);
    }
    EXPECT_EQ("$K$32", sheet.GetCell(4, 26).sFormula);
}

// A cell holds at most 32,767 characters: a longer text is cut there, one
// of that length or shorter is kept whole.
TEST(Workbook, TextsAreCutAtTheCellLimit)
{
    // The byte E9 takes two bytes in UTF-8, so 32767 of them need 65534 bytes in the file. The
    // case at the limit thus shows that the cut counts characters and not encoded bytes.
    struct { const char* pName; size_t nLength; size_t nKept; } kCases[] = {
        {"shorter", 32766, 32766}, {"at the limit", 32767, 32767}, {"one above", 32768, 32767}, {"far above", 100000, 32767},
    };
    CWorkbook book;
    CWorkbookSheet& sheet = LoadedSheet(book, TemplateBytes(), 1);
    for (size_t i = 0; i < std::size(kCases); ++i)
        sheet.SetText(50 + static_cast<int>(i), 1, std::string(kCases[i].nLength, '\xE9'));
    CWorkbook reread;
    CWorkbookSheet& reread_ = LoadedSheet(reread, book.SaveBytes(), 1);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].pName);
        EXPECT_EQ(std::string(kCases[i].nKept, '\xE9'), reread_.GetCell(50 + static_cast<int>(i), 1).sText);
    }
}

TEST(Workbook, CellsKeepTheirStyleAndNewCellsTakeTheirRowsOrColumns)
{
    CWorkbook book;
    CWorkbookSheet& template_ = LoadedSheet(book, TemplateBytes(), 1);
    // A1 and C1 exist, so their own styles stay although the values change. The new A3 takes style
    // 1 from its row and D6 style 2 from its column, because row 6 does not exist in the template.
    template_.SetText(0, 0, "replaced");   // A1, bold
    template_.SetNumber(0, 2, 1.0);        // C1, one decimal
    template_.SetNumber(2, 0, 3.0);        // A3, new in a row styled bold
    template_.SetNumber(5, 3, 4.0);        // D6, new in a column styled "0.0"
    template_.SetNumber(5, 4, 5.0);        // E6, new without any style

    CWorkbook reread;
    CWorkbookSheet& sheet = LoadedSheet(reread, book.SaveBytes(), 1);
    // The style -1 stands for a cell without one, as for E6, where neither row nor column gives a
    // style.
    struct { int nRow, nCol, nStyle; } kCases[] = {{0, 0, 1}, {0, 2, 2}, {2, 0, 1}, {5, 3, 2}, {5, 4, -1}};
    for (const auto& row : kCases) {
        SCOPED_TRACE(testing::Message() << "row " << row.nRow << " col " << row.nCol);
        EXPECT_EQ(row.nStyle, sheet.GetCell(row.nRow, row.nCol).nStyle);
    }
}

TEST(Workbook, OtherPartsRoundTripByteForByte)
{
    const std::string sTemplate = TemplateBytes();
    CZipArchive before;
    std::string sError;
    ASSERT_TRUE(before.Read(sTemplate, sError));

    CWorkbook book;
    // Writes B2 of the data sheet. One written cell is enough to make the book edited, which sets
    // off the changes in the other parts checked below.
    LoadedSheet(book, sTemplate, 1).SetNumber(1, 1, 2.0);
    CZipArchive after;
    ASSERT_TRUE(after.Read(book.SaveBytes(), sError));

    for (const CZipArchive::Entry& entry : before.GetEntries()) {
        SCOPED_TRACE(entry.sName);
        // These four parts may change: the sheet takes the cell, the workbook part the
        // recalculation mark, and the relationships and content types lose the calculation chain.
        // They must still exist and unpack, which the extractions below assert.
        const bool bEdited = entry.sName == "xl/worksheets/sheet2.xml" || entry.sName == "xl/workbook.xml" ||
                             entry.sName == "xl/_rels/workbook.xml.rels" || entry.sName == "[Content_Types].xml";
        // The chain is dropped from an edited book. Its relationship and content type must go with
        // it, or they would name a part that is no longer there; the last checks look for that.
        if (entry.sName == "xl/calcChain.xml") {
            EXPECT_FALSE(after.Has(entry.sName));
            continue;
        }
        std::string sBefore, sAfter;
        ASSERT_TRUE(before.Extract(entry.sName, sBefore, sError));
        ASSERT_TRUE(after.Extract(entry.sName, sAfter, sError));
        if (!bEdited) {
            EXPECT_EQ(sBefore, sAfter);
        }
    }
    std::string sSheet, sWorkbook, sTypes, sRels;
    after.Extract("xl/worksheets/sheet2.xml", sSheet, sError);
    after.Extract("xl/workbook.xml", sWorkbook, sError);
    after.Extract("[Content_Types].xml", sTypes, sError);
    after.Extract("xl/_rels/workbook.xml.rels", sRels, sError);
    EXPECT_NE(std::string::npos, sSheet.find("<mergeCells count=\"1\"><mergeCell ref=\"A5:C5\"/></mergeCells>"));
    // B2 lies inside A1:C3, so the stated range has no need to grow.
    EXPECT_NE(std::string::npos, sSheet.find("<dimension ref=\"A1:C3\"/>"));
    EXPECT_NE(std::string::npos, sWorkbook.find("fullCalcOnLoad=\"1\""));
    EXPECT_EQ(std::string::npos, sTypes.find("calcChain"));
    EXPECT_NE(std::string::npos, sTypes.find("vbaProject"));
    EXPECT_EQ(std::string::npos, sRels.find("calcChain"));
}

// Some zip writers put an entry's sizes after its data and leave zeros in
// its local header; the central directory has them.
TEST(Workbook, ReadsZipsWithDataDescriptors)
{
    CZipArchive zip;
    std::string sError;
    ASSERT_TRUE(zip.Read(TemplateBytes(), sError));
    std::string sLocal, sDirectory;
    // Appends the low nBytes bytes of n, lowest first, as zip fields are stored: 0x04034b50 in 4
    // bytes gives 50 4B 03 04.
    auto le = [](std::string& s, unsigned n, int nBytes) {
        for (int i = 0; i < nBytes; ++i, n >>= 8)
            s += static_cast<char>(n & 0xFF);
    };
    for (const CZipArchive::Entry& entry : zip.GetEntries()) {
        // Taken before the local header is appended, because the directory entry must point at the
        // header's first byte.
        const unsigned nOffset = static_cast<unsigned>(sLocal.size());
        le(sLocal, 0x04034b50, 4);
        // The flag value 8 sets bit 3, which tells a reader that checksum and sizes follow the
        // data. The three zero fields on the next line are their places in the local header.
        le(sLocal, 20, 2); le(sLocal, 8, 2); le(sLocal, entry.nMethod, 2); le(sLocal, 0, 4);
        le(sLocal, 0, 4); le(sLocal, 0, 4); le(sLocal, 0, 4);
        le(sLocal, static_cast<unsigned>(entry.sName.size()), 2); le(sLocal, 0, 2);
        // The packed bytes are taken over as they are, together with their method, so the entry's
        // checksum and sizes remain valid.
        sLocal += entry.sName + entry.sCompressed;
        // The data descriptor: its signature, then checksum, packed size and unpacked size, in
        // that order.
        le(sLocal, 0x08074b50, 4);
        le(sLocal, static_cast<unsigned>(entry.nCrc), 4);
        le(sLocal, static_cast<unsigned>(entry.sCompressed.size()), 4);
        le(sLocal, static_cast<unsigned>(entry.nUncompressedSize), 4);
        // The directory entry repeats the flags and method but carries the real checksum and
        // sizes, so a reader has to use these and not the zeros of the local header.
        le(sDirectory, 0x02014b50, 4);
        le(sDirectory, 20, 2); le(sDirectory, 20, 2); le(sDirectory, 8, 2); le(sDirectory, entry.nMethod, 2);
        le(sDirectory, 0, 4); le(sDirectory, static_cast<unsigned>(entry.nCrc), 4);
        le(sDirectory, static_cast<unsigned>(entry.sCompressed.size()), 4);
        le(sDirectory, static_cast<unsigned>(entry.nUncompressedSize), 4);
        le(sDirectory, static_cast<unsigned>(entry.sName.size()), 2);
        le(sDirectory, 0, 2); le(sDirectory, 0, 2); le(sDirectory, 0, 2); le(sDirectory, 0, 2); le(sDirectory, 0, 4);
        le(sDirectory, nOffset, 4);
        sDirectory += entry.sName;
    }
    std::string sZip = sLocal + sDirectory;
    // The end record closes the file: entry count on this disk and in total, then size and offset
    // of the directory. The offset equals the size of sLocal because the directory follows the
    // entries directly.
    le(sZip, 0x06054b50, 4); le(sZip, 0, 4);
    le(sZip, static_cast<unsigned>(zip.GetEntries().size()), 2);
    le(sZip, static_cast<unsigned>(zip.GetEntries().size()), 2);
    le(sZip, static_cast<unsigned>(sDirectory.size()), 4);
    le(sZip, static_cast<unsigned>(sLocal.size()), 4);
    le(sZip, 0, 2);

    CWorkbook book;
    EXPECT_EQ(12.5, LoadedSheet(book, sZip, 1).GetCell(0, 2).dNumber);
}

TEST(Workbook, DamagedAndForeignFilesFailCleanly)
{
    const std::string sGood = TemplateBytes();
    // A zip end record without a comment is 22 bytes long, so this is where it starts.
    const size_t nEnd = sGood.size() - 22;
    // Overwrites bytes in place. The length stays the same, so the offsets stored in the zip still
    // hold and the patched field alone differs.
    auto patched = [&](size_t nPos, const std::string& sBytes) {
        std::string s = sGood;
        s.replace(nPos, sBytes.size(), sBytes);
        return s;
    };
    // Bytes 12 and 13 of the end record are the low half of the directory size, enough while the
    // directory is under 64 KB. The directory ends where the end record starts, so subtracting its
    // size gives its start. Bytes 2A 02 would mean 0x022A, or 554; the shift binds tighter than
    // the |.
    const size_t nDirectory = nEnd - (static_cast<unsigned char>(sGood[nEnd + 12]) |
                                      static_cast<unsigned char>(sGood[nEnd + 13]) << 8);
    // The patches hit single fields: the total entry count set to FFFF, which zip64 uses as its
    // marker, bit 0 of the first entry's flags, which means encrypted, and the first entry's
    // checksum.
    struct { const char* pName; std::string sBytes; CWorkbook::LoadResult nResult; } kCases[] = {
        {"Excel 97-2003", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'),
         CWorkbook::loadLegacyFormat},
        {"text", "Client;Date\n", CWorkbook::loadNotWorkbook},
        {"empty", "", CWorkbook::loadNotWorkbook},
        {"zip64", patched(nEnd + 10, "\xFF\xFF"), CWorkbook::loadDamaged},
        {"encrypted", patched(nDirectory + 8, "\x01"), CWorkbook::loadDamaged},
        {"bad checksum", patched(nDirectory + 16, std::string(4, '\0')), CWorkbook::loadDamaged},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pName);
        CWorkbook book;
        EXPECT_EQ(row.nResult, book.LoadBytes(row.sBytes));
        EXPECT_FALSE(book.GetError().empty());
        EXPECT_EQ(0, book.GetSheetCount());
    }
    // Cuts the file at each length from 0 to one byte short. Which error comes back is left open,
    // but none may load. ASSERT stops at the first length that does, and prints it.
    for (size_t nLength = 0; nLength < sGood.size(); ++nLength) {
        CWorkbook book;
        ASSERT_NE(CWorkbook::loadOk, book.LoadBytes(sGood.substr(0, nLength))) << nLength;
    }
}

TEST(Workbook, AFailedSaveKeepsTheOldFile)
{
    const char* pPath = "failed-save.xlsx";
    WriteFile(pPath, "the old workbook");
    CWorkbook book;
    LoadedSheet(book, TemplateBytes(), 0).SetNumber(0, 0, 1.0);
    // The hook throws at whichever save step calls it first, as a full disk would. Save has to
    // turn the exception into a false result.
    CAtomicFile::SetSaveStepHook([](CAtomicFile::SaveStep, const CString& sPath) {
        AfxThrowFileException(CFileException::diskFull, -1, sPath);
    });
    EXPECT_FALSE(book.Save(pPath));
    // The hook is static, so it would also break the second save below and the saves of later
    // tests if it stayed set.
    CAtomicFile::SetSaveStepHook(nullptr);
    EXPECT_EQ("the old workbook", ReadFile(pPath));
    // The temporary file beside the target must be gone too, not just the old file unharmed.
    EXPECT_FALSE(std::ifstream(static_cast<LPCTSTR>(CAtomicFile::TempPathOf(pPath))).good());

    // The same book saves once the hook is gone: the failure has cost neither the book nor its
    // edit.
    EXPECT_TRUE(book.Save(pPath));
    CWorkbook reread;
    EXPECT_EQ(CWorkbook::loadOk, reread.Load(pPath));
    EXPECT_EQ(1.0, reread.GetSheet(0)->GetCell(0, 0).dNumber);
    std::remove(pPath);
}

TEST(Workbook, ChartSheetsCountButTakeNoCells)
{
    CWorkbook book;
    book.CreateNew({"Data"});
    std::string sWorkbook, sRels;
    book.GetPart("xl/workbook.xml", sWorkbook);
    book.GetPart("xl/_rels/workbook.xml.rels", sRels);
    // Inserted before the end of the list, so the chart sheet comes second and gets index 1. Its
    // r:id must match the Id of the relationship added below, whose type marks it as a chart
    // sheet.
    sWorkbook.insert(sWorkbook.find("</sheets>"), "<sheet name=\"Chart\" sheetId=\"9\" r:id=\"rIdChart\"/>");
    sRels.insert(sRels.rfind("</"), std::string("<Relationship Id=\"rIdChart\" Type=\"") + kRels +
                                        "/chartsheet\" Target=\"chartsheets/sheet1.xml\"/>");
    book.SetPart("xl/workbook.xml", sWorkbook);
    book.SetPart("xl/_rels/workbook.xml.rels", sRels);
    book.SetPart("xl/chartsheets/sheet1.xml", "<chartsheet/>");
    CWorkbook reread;
    ASSERT_EQ(CWorkbook::loadOk, reread.LoadBytes(book.SaveBytes())) << reread.GetError();
    EXPECT_EQ(2, reread.GetSheetCount());
    EXPECT_EQ("Chart", reread.GetSheetName(1));
    // An index below GetSheetCount can still give no sheet, so callers that go through the sheets
    // must test the pointer.
    EXPECT_EQ(nullptr, reread.GetSheet(1));
}

namespace {

// The template with a data sheet of these rows and columns.
std::string TemplateWithSheet(const std::string& sCells, const std::string& sColumns = "")
{
    // Starts from the full template, so styles and shared texts are there for the new sheet to
    // refer to. The columns go before sheetData, where the format places them.
    CWorkbook book;
    book.LoadBytes(TemplateBytes());
    book.SetPart("xl/worksheets/sheet2.xml",
                 "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + sColumns +
                     "<sheetData>" + sCells + "</sheetData></worksheet>");
    return book.SaveBytes();
}

}  // namespace

// Templates are files users copy around: whatever names a row, column or
// part the format cannot have is a damaged workbook, refused whole at load.
TEST(Workbook, RefusesRowsColumnsAndPartsTheFormatCannotHave)
{
    const std::string sGood = TemplateBytes();
    const size_t nEnd = sGood.size() - 22;
    const size_t nDirectory = nEnd - (static_cast<unsigned char>(sGood[nEnd + 12]) |
                                      static_cast<unsigned char>(sGood[nEnd + 13]) << 8);
    std::string sHugeEntry = sGood;  // the first part claims 4 GB
    // Offset 24 of a directory entry is its unpacked size. The bytes give 0xFFFFFFFE, one below
    // the zip64 marker FFFFFFFF, so the file is tested for its size claim and not as a zip64 file.
    sHugeEntry.replace(nDirectory + 24, 4, "\xFE\xFF\xFF\xFF");
    CWorkbook unended;
    unended.LoadBytes(sGood);
    std::string sWorkbook;
    unended.GetPart("xl/workbook.xml", sWorkbook);
    // Cuts the part at its last end tag, so its root element never closes.
    unended.SetPart("xl/workbook.xml", sWorkbook.substr(0, sWorkbook.rfind("</")));
    // The format ends at row 1048576 and column 16384, which is XFD; 1048577, 16385 and XFE are
    // one past. The integer-limit cases would overflow when 1 is taken off for counting from 0,
    // and 2147483648 does not fit an int. A row without a number follows the one before, so
    // "<row/>" after the last is row 1048577.
    struct { const char* pName; std::string sBytes; } kCases[] = {
        {"part claiming 4 GB", sHugeEntry},
        {"workbook part without end tag", unended.SaveBytes()},
        {"row at the integer limit", TemplateWithSheet("<row r=\"-2147483648\"/>")},
        {"row 0", TemplateWithSheet("<row r=\"0\"/>")},
        {"row past the last", TemplateWithSheet("<row r=\"1048577\"/>")},
        {"row number too long", TemplateWithSheet("<row r=\"2147483648\"/>")},
        {"row after the last", TemplateWithSheet("<row r=\"1048576\"/><row/>")},
        {"cell past the last row", TemplateWithSheet("<row r=\"5\"><c r=\"A1048577\"><v>1</v></c></row>")},
        {"cell past the last column", TemplateWithSheet("<row r=\"5\"><c r=\"XFE5\"><v>1</v></c></row>")},
        {"column range at the integer limit",
         TemplateWithSheet("", "<cols><col min=\"-2147483648\" max=\"2\" style=\"1\"/></cols>")},
        {"column range past the last", TemplateWithSheet("", "<cols><col min=\"1\" max=\"16385\" style=\"1\"/></cols>")},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pName);
        CWorkbook book;
        EXPECT_EQ(CWorkbook::loadDamaged, book.LoadBytes(row.sBytes));
        EXPECT_FALSE(book.GetError().empty());
        EXPECT_EQ(0, book.GetSheetCount());
    }
}

TEST(Workbook, TakesTheLastRowAndColumnAndWritesNothingPastThem)
{
    CWorkbook book;
    CWorkbookSheet& sheet = LoadedSheet(
        book, TemplateWithSheet("<row r=\"1048576\"><c r=\"XFD1048576\"><v>7</v></c></row>",
                                "<cols><col min=\"16384\" max=\"16384\" style=\"2\"/></cols>"), 1);
    // The last cell, XFD1048576, counted from 0.
    EXPECT_EQ(7.0, sheet.GetCell(1048575, 16383).dNumber);
    // Counted from 0, this row and the column below are each one past the end. The calls do
    // nothing, and the sheet must not count as modified by them.
    sheet.SetNumber(1048576, 0, 1.0);
    sheet.SetNumber(0, 16384, 1.0);
    EXPECT_FALSE(sheet.IsModified());
    // XFD1 is a new cell in the last column, so it takes style 2 from the column range 16384 to
    // 16384.
    sheet.SetNumber(0, 16383, 2.0);
    EXPECT_EQ(2, sheet.GetCell(0, 16383).nStyle);
    CWorkbook reread;
    EXPECT_EQ(2.0, LoadedSheet(reread, book.SaveBytes(), 1).GetCell(0, 16383).dNumber);
}

// A part whose root does not end gets no new element, and nothing throws.
TEST(Workbook, SetPartLeavesAContentTypeListWithoutEndAsItIs)
{
    CWorkbook book;
    book.LoadBytes(TemplateBytes());
    book.SetPart("[Content_Types].xml", "<Types xmlns=\"t\">");
    // Passing a content type would normally add an element to the list. The list set above has no
    // end tag to insert it before, so it must stay exactly as it was.
    book.SetPart("xl/media/extra.bin", "x", "application/octet-stream");
    std::string sTypes;
    ASSERT_TRUE(book.GetPart("[Content_Types].xml", sTypes));
    EXPECT_EQ("<Types xmlns=\"t\">", sTypes);
}

namespace {

// A report sheet as a spreadsheet program saves it: every formula with its
// cached result, a text, an error and a truth value among them, a shared
// and an array formula, and a constant in the array's range.
const char kReportCells[] =
    "<row r=\"1\"><c r=\"A1\" s=\"1\"><f>Data!B39</f><v>0</v></c>"
    "<c r=\"B1\"><f t=\"shared\" ref=\"B1:B2\" si=\"0\">Data!C1*2</f><v>25</v></c>"
    "<c r=\"C1\"><f t=\"array\" ref=\"C1:C2\">Data!C1:C2</f><v>12.5</v></c><c r=\"D1\"><v>7</v></c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"str\"><f>Data!A1</f><v>Rating</v></c>"
    "<c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>0</v></c><c r=\"C2\"><v>0</v></c></row>"
    "<row r=\"3\"><c r=\"A3\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
    "<c r=\"B3\" t=\"b\"><f>Data!C1&gt;1</f><v>1</v></c><c r=\"C3\" t=\"str\"><f>Data!A1</f><v/></c></row>";

std::string SheetPart(CWorkbook& book, const std::string& sPart)
{
    // A missing part fails the check and names the part, but the test goes on.
    std::string sXml;
    EXPECT_TRUE(book.GetPart(sPart, sXml)) << sPart;
    return sXml;
}

}  // namespace

// Once the program has written cells, every cached formula result in the
// book is stale, on the sheets it did not write too: they all go, and the
// formulas stay as they were. A book saved without edits keeps them.
TEST(Workbook, AnEditedBookKeepsNoCachedFormulaResult)
{
    CWorkbook source;
    source.LoadBytes(TemplateBytes());
    // Puts the formulas on the report sheet, while the edit below goes to the data sheet, so the
    // results to drop are on a sheet the program did not write.
    source.SetPart("xl/worksheets/sheet1.xml",
                   "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
                       std::string(kReportCells) + "</sheetData></worksheet>");
    const std::string sTemplate = source.SaveBytes();

    // Replacing a part with SetPart is no cell edit: the cells must come through two saves
    // unchanged, cached results included.
    CWorkbook unedited;
    unedited.LoadBytes(sTemplate);
    CWorkbook uneditedReread;
    uneditedReread.LoadBytes(unedited.SaveBytes());
    EXPECT_NE(std::string::npos, SheetPart(uneditedReread, "xl/worksheets/sheet1.xml").find(kReportCells));

    CWorkbook book;
    LoadedSheet(book, sTemplate, 1).SetNumber(0, 2, 3.0);
    CWorkbook reread;
    // Called for its checks that the book loads and has the sheet; the sheet itself is not needed,
    // as the XML is compared as text.
    LoadedSheet(reread, book.SaveBytes(), 0);
    const std::string sReport = SheetPart(reread, "xl/worksheets/sheet1.xml");
    // The <v> of each formula goes, and with it the t="str", "e" or "b" that described the result.
    // The style of A1 and the shared and array attributes stay. D1 and C2 have no formula, so
    // their values are constants and remain, even though C2 lies in the array range C1:C2.
    const char* const kCells[] = {
        "<c r=\"A1\" s=\"1\"><f>Data!B39</f></c>",
        "<c r=\"B1\"><f t=\"shared\" ref=\"B1:B2\" si=\"0\">Data!C1*2</f></c>",
        "<c r=\"C1\"><f t=\"array\" ref=\"C1:C2\">Data!C1:C2</f></c><c r=\"D1\"><v>7</v></c>",
        "<c r=\"A2\"><f>Data!A1</f></c>",
        "<c r=\"B2\"><f t=\"shared\" si=\"0\"/></c><c r=\"C2\"><v>0</v></c>",
        "<c r=\"A3\"><f>1/0</f></c>",
        "<c r=\"B3\"><f>Data!C1&gt;1</f></c>",
        "<c r=\"C3\"><f>Data!A1</f></c>",
    };
    for (const char* pCell : kCells)
        EXPECT_NE(std::string::npos, sReport.find(pCell)) << pCell << " in " << sReport;
    std::string sChain;
    EXPECT_FALSE(reread.GetPart("xl/calcChain.xml", sChain));
    // With the cached results gone, this mark makes the spreadsheet program compute them all when
    // it opens the book.
    EXPECT_NE(std::string::npos, SheetPart(reread, "xl/workbook.xml").find("fullCalcOnLoad=\"1\""));
}
