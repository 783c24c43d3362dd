/*
 * Reads, edits and writes Excel workbooks held as zip packages of XML parts. Loading checks the
 * signature, follows the relationships from the package's root to the workbook part, its shared
 * texts and its sheets, and parses the worksheets into objects that callers edit. The archive in
 * memory remains the store of the parts: edited sheets go back into it when the workbook is saved,
 * and other parts are carried along. A failed load leaves no sheets, and Save then refuses to
 * write. A new workbook is built as a package and loaded the same way.
 */
#include "Workbook.h"

#include "WorkbookText.h"
#include "XmlTag.h"

#include "CAtomicFile.h"
#include "CFile.h"
#include "CFileException.h"

#include <algorithm>

namespace {

const char kOleSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
const char kZipSignature[] = "PK\x03\x04";
const char kRelsNamespace[] = "http://schemas.openxmlformats.org/package/2006/relationships";
const char kDocumentRelations[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char kMainNamespace[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The size test comes first because the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWith(const std::string& s, const std::string& sEnd)
{
    return s.size() >= sEnd.size() && s.compare(s.size() - sEnd.size(), sEnd.size(), sEnd) == 0;
}

// The slash stays on the result, so a name can be appended directly: "xl/workbook.xml" gives
// "xl/", and a part at the root gives an empty text.
std::string FolderOf(const std::string& sPart)
{
    const size_t nSlash = sPart.rfind('/');
    return nSlash == std::string::npos ? std::string() : sPart.substr(0, nSlash + 1);
}

// The relationships of a part lie in a "_rels" folder beside it: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels".
std::string RelsPartOf(const std::string& sPart)
{
    return FolderOf(sPart) + "_rels/" + sPart.substr(FolderOf(sPart).size()) + ".rels";
}

// Turns a relationship's target into a part name without a leading slash, the form the archive is
// asked for. A target with a leading slash counts from the package's root, any other from sFolder:
// "xl/worksheets/" and "../media/a.png" give "xl/media/a.png".
std::string ResolveTarget(const std::string& sFolder, const std::string& sTarget)
{
    if (!sTarget.empty() && sTarget[0] == '/')
        return sTarget.substr(1);
    std::string sBase = sFolder;
    std::string sRest = sTarget;
    while (sRest.compare(0, 3, "../") == 0) {
        sRest.erase(0, 3);
        // The trailing slash has to go before FolderOf can find the one above it: "xl/worksheets/"
        // is cut to "xl/worksheets", which gives "xl/". At the root a further "../" is dropped
        // without effect.
        if (!sBase.empty())
            sBase = FolderOf(sBase.substr(0, sBase.size() - 1));
    }
    return sBase + sRest;
}

// The first relationship whose type ends with the given name (or whose id
// is the given one).
bool FindRelationship(const std::string& sRelsXml, const std::string& sTypeEnd, const std::string& sId,
                      CXmlTag& rTag)
{
    size_t nPos = 0;
    while (CXmlTag::Find(sRelsXml, "Relationship", nPos, rTag)) {
        // A given id decides alone; the type counts when sId is empty. Comparing just the end of
        // the type leaves the namespace address before it open.
        if (sId.empty() ? EndsWith(rTag.Attribute("Type"), sTypeEnd) : rTag.Attribute("Id") == sId)
            return true;
        nPos = rTag.m_nEnd;
    }
    return false;
}

// Removes the first empty tag of that local name whose attribute has the value.
void RemoveTag(std::string& sXml, const std::string& sLocalName, const std::string& sAttribute,
               const std::string& sValue)
{
    size_t nPos = 0;
    CXmlTag tag;
    while (CXmlTag::Find(sXml, sLocalName, nPos, tag)) {
        // Only a tag closed in itself may be cut out, since erasing a start tag would leave its
        // end tag behind.
        if (tag.m_bEmpty && tag.Attribute(sAttribute) == sValue) {
            sXml.erase(tag.m_nBegin, tag.m_nEnd - tag.m_nBegin);
            return;
        }
        nPos = tag.m_nEnd;
    }
}

// Whether the part's root element of that local name has its end tag: new
// elements go in before it.
bool HasRootEnd(const std::string& sXml, const std::string& sLocalName)
{
    CXmlTag root;
    // The end tag is sought under the name as written in the part, prefix included. A root closed
    // in itself is refused too, as it has no end tag to insert before.
    return CXmlTag::Find(sXml, sLocalName, 0, root) && !root.m_bEmpty &&
           sXml.find("</" + root.m_sName, root.m_nEnd) != std::string::npos;
}

// Inserts sText at nPos, the place of an end tag found in the part; false
// when none was found (a part whose root does not end).
bool InsertAtEndTag(std::string& sXml, size_t nPos, const std::string& sText)
{
    // A failed search gives npos, the largest size_t, so this one comparison covers it as well as
    // an empty part.
    if (nPos >= sXml.size())
        return false;
    sXml.insert(nPos, sText);
    return true;
}

// The file chooses the prefix of the relationship namespace, so the attribute is recognised by its
// ending: "r:id" matches, while "sheetId" does not.
std::string SheetAttributeId(const CXmlTag& sheet)
{
    for (const auto& attribute : sheet.m_aAttributes)
        if (EndsWith(attribute.first, ":id"))
            return WorkbookText::XmlUnescape(attribute.second);
    return std::string();
}

}  // namespace

CWorkbook::LoadResult CWorkbook::Load(const CString& sPath)
{
    CFile file;
    if (!file.Open(sPath, CFile::modeRead | CFile::shareDenyWrite))
        return Fail(loadNoFile, "the file cannot be opened");
    std::string sBytes;
    try {
        sBytes.resize(static_cast<size_t>(file.GetLength()));
        // An empty file skips the read and is then turned down by LoadBytes, as it has no
        // signature.
        if (!sBytes.empty() && file.Read(&sBytes[0], static_cast<UINT>(sBytes.size())) != sBytes.size())
            return Fail(loadDamaged, "the file cannot be read whole");
    } catch (const CFileException&) {
        return Fail(loadNoFile, "the file cannot be read");
    }
    return LoadBytes(sBytes);
}

CWorkbook::LoadResult CWorkbook::LoadBytes(const std::string& sBytes)
{
    m_aSheets.clear();
    m_aSharedStrings.clear();
    m_sError.clear();
    // A text shorter than the signature compares as unequal, so short and empty input needs no
    // length test and ends as loadNotWorkbook.
    if (sBytes.compare(0, 8, kOleSignature, 8) == 0)
        return Fail(loadLegacyFormat, "the workbook is in the Excel 97-2003 format");
    if (sBytes.compare(0, 4, kZipSignature, 4) != 0)
        return Fail(loadNotWorkbook, "the file is not a workbook");
    // Both calls leave their reason in m_sError, which Fail then keeps.
    if (!m_Zip.Read(sBytes, m_sError) || !ReadPackage())
        return Fail(loadDamaged, m_sError);
    return loadOk;
}

// Empties the workbook along with reporting, so nothing of a half-read or previously loaded file
// can be saved afterwards. sError may be m_sError itself, as in LoadBytes, so m_sError must not be
// cleared before the assignment.
CWorkbook::LoadResult CWorkbook::Fail(LoadResult nResult, const std::string& sError)
{
    m_aSheets.clear();
    m_Zip = CZipArchive();
    m_sError = sError;
    return nResult;
}

bool CWorkbook::ReadPackage()
{
    std::string sRootRels, sWorkbook, sWorkbookRels;
    CXmlTag relation;
    if (!m_Zip.Extract("_rels/.rels", sRootRels, m_sError))
        return false;
    if (!FindRelationship(sRootRels, "/officeDocument", "", relation)) {
        m_sError = "the file holds no workbook";
        return false;
    }
    // Targets in the root relationships count from the package's root, hence the empty folder.
    // Those of the workbook count from its own folder, "xl/" for "xl/workbook.xml".
    m_sWorkbookPart = ResolveTarget("", relation.Attribute("Target"));
    const std::string sFolder = FolderOf(m_sWorkbookPart);
    if (!m_Zip.Extract(m_sWorkbookPart, sWorkbook, m_sError) ||
        !m_Zip.Extract(RelsPartOf(m_sWorkbookPart), sWorkbookRels, m_sError) ||
        !ReadSharedStrings(sWorkbookRels, sFolder))
        return false;
    // AskForRecalculation later inserts before this end tag, so a part cut short is refused at
    // loading and not first at saving.
    if (!HasRootEnd(sWorkbook, "workbook")) {
        m_sError = "the workbook's part " + m_sWorkbookPart + " is damaged (it does not end)";
        return false;
    }
    size_t nPos = 0;
    CXmlTag sheet;
    while (CXmlTag::Find(sWorkbook, "sheet", nPos, sheet)) {
        nPos = sheet.m_nEnd;
        if (!FindRelationship(sWorkbookRels, "", SheetAttributeId(sheet), relation)) {
            m_sError = "a sheet of the workbook has no part";
            return false;
        }
        SheetEntry entry;
        entry.sName = WorkbookText::Utf8ToCp1252(sheet.Attribute("name"));
        entry.sPart = ResolveTarget(sFolder, relation.Attribute("Target"));
        // A sheet of another kind, such as a chart sheet, gets an entry without pSheet. It still
        // takes its place in the list, so that the indexes follow the workbook's own order.
        if (EndsWith(relation.Attribute("Type"), "/worksheet")) {
            std::string sXml;
            // The sheet receives the address of the shared texts, which ReadSharedStrings has
            // filled by now; the list must stay in place as long as the sheets are used.
            entry.pSheet = std::make_unique<CWorkbookSheet>(&m_aSharedStrings);
            if (!m_Zip.Extract(entry.sPart, sXml, m_sError) || !entry.pSheet->Parse(sXml, m_sError))
                return false;
        }
        m_aSheets.push_back(std::move(entry));
    }
    if (m_aSheets.empty()) {
        m_sError = "the workbook has no sheet";
        return false;
    }
    return true;
}

bool CWorkbook::ReadSharedStrings(const std::string& sRelsXml, const std::string& sFolder)
{
    CXmlTag relation;
    // A workbook without shared texts is valid, so a missing relationship is no error and the list
    // stays empty.
    if (!FindRelationship(sRelsXml, "/sharedStrings", "", relation))
        return true;
    std::string sXml;
    if (!m_Zip.Extract(ResolveTarget(sFolder, relation.Attribute("Target")), sXml, m_sError))
        return false;
    size_t nPos = 0;
    CXmlTag item;
    while (CXmlTag::Find(sXml, "si", nPos, item)) {
        // An item closed in itself ends where its tag ends, which makes the text between them
        // empty.
        const size_t nClose = item.m_bEmpty ? item.m_nEnd : sXml.find("</" + item.m_sName + ">", item.m_nEnd);
        if (nClose == std::string::npos) {
            m_sError = "the workbook's shared texts are damaged";
            return false;
        }
        // Cells refer to shared texts by position, so an empty item is added as well; leaving it
        // out would shift the texts after it.
        m_aSharedStrings.push_back(
            WorkbookText::Utf8ToCp1252(CWorkbookSheet::RichText(sXml.substr(item.m_nEnd, nClose - item.m_nEnd))));
        nPos = nClose;
    }
    return true;
}

std::string CWorkbook::GetSheetName(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetSheetCount() ? m_aSheets[static_cast<size_t>(nIndex)].sName : std::string();
}

// Null for an index out of range and for a sheet that is not a worksheet. The workbook keeps
// ownership, and the next load or CreateNew ends the pointer's life.
CWorkbookSheet* CWorkbook::GetSheet(int nIndex)
{
    return nIndex >= 0 && nIndex < GetSheetCount() ? m_aSheets[static_cast<size_t>(nIndex)].pSheet.get() : nullptr;
}

// Reads from the archive, so cell edits show here only after a save has stored the sheets. The
// error text is dropped and m_sError stays as it was.
bool CWorkbook::GetPart(const std::string& sName, std::string& rsData) const
{
    std::string sError;
    return m_Zip.Extract(sName, rsData, sError);
}

// Without a content type just the data is stored. A worksheet's part set here does not reach the
// parsed sheet, and saving overwrites it if that sheet counts as modified.
void CWorkbook::SetPart(const std::string& sName, const std::string& sData, const std::string& sContentType)
{
    m_Zip.Store(sName, sData);
    std::string sTypes;
    if (sContentType.empty() || !GetPart("[Content_Types].xml", sTypes))
        return;
    // The old entry goes first so that the part does not end up listed twice. Part names carry a
    // leading slash in the content types, unlike in the archive.
    RemoveTag(sTypes, "Override", "PartName", "/" + sName);
    // The last end tag is the root's. If there is none, the changed copy is discarded and the
    // stored list stays as it is.
    if (InsertAtEndTag(sTypes, sTypes.rfind("</"),
                            "<Override PartName=\"/" + sName + "\" ContentType=\"" + sContentType + "\"/>"))
        m_Zip.Store("[Content_Types].xml", sTypes);
}

// Edited cells invalidate the cached results of formulas that depend on
// them, on any sheet: every formula loses its cached result, the workbook
// asks to be recalculated when opened, and the calculation chain, which
// would list stale cells, goes. A workbook nobody edited is saved as read.
void CWorkbook::PrepareForSave()
{
    // Settled before the loop, because an edit on one sheet makes the cached results on the others
    // stale too.
    const bool bEdited = std::any_of(m_aSheets.begin(), m_aSheets.end(), [](const SheetEntry& entry) {
        return entry.pSheet && entry.pSheet->IsModified();
    });
    if (!bEdited)
        return;
    for (SheetEntry& entry : m_aSheets) {
        if (!entry.pSheet)
            continue;
        entry.pSheet->DropFormulaResults();
        // Asked after the results are dropped, so that a sheet which this step marks as modified
        // is stored as well.
        if (entry.pSheet->IsModified())
            m_Zip.Store(entry.sPart, entry.pSheet->ToXml());
    }
    AskForRecalculation();
    RemoveCalculationChain();
}

// fullCalcOnLoad in the calculation properties, which are made when the
// workbook has none, before the elements the format puts after them.
void CWorkbook::AskForRecalculation()
{
    std::string sWorkbook;
    GetPart(m_sWorkbookPart, sWorkbook);
    CXmlTag calcPr;
    if (CXmlTag::Find(sWorkbook, "calcPr", 0, calcPr)) {
        calcPr.SetAttribute("fullCalcOnLoad", "1");
        // The tag's positions refer to the text as it was searched, so the old extent is replaced
        // in one step.
        sWorkbook.replace(calcPr.m_nBegin, calcPr.m_nEnd - calcPr.m_nBegin, calcPr.ToString());
    } else {
        // The format fixes the order of the workbook's child elements, and these may follow
        // calcPr.
        static const char* const kAfterCalcPr[] = {"oleSize", "customWorkbookViews", "pivotCaches",
                                                   "smartTagPr", "smartTagTypes", "webPublishing",
                                                   "fileRecoveryPr", "webPublishObjects", "extLst"};
        CXmlTag root;
        CXmlTag::Find(sWorkbook, "workbook", 0, root);
        // Starts at the root's end tag and moves forward to the earliest of the listed elements.
        // With both "pivotCaches" and "extLst" present, the new element goes in before
        // "pivotCaches".
        size_t nInsert = sWorkbook.rfind("</");
        for (const char* pName : kAfterCalcPr) {
            CXmlTag after;
            if (CXmlTag::Find(sWorkbook, pName, 0, after) && after.m_nBegin < nInsert)
                nInsert = after.m_nBegin;
        }
        // The root's prefix puts the element into the same namespace as its neighbours.
        InsertAtEndTag(sWorkbook, nInsert, "<" + root.Prefix() + "calcPr fullCalcOnLoad=\"1\"/>");
    }
    m_Zip.Store(m_sWorkbookPart, sWorkbook);
}

// The chain part, its relationship and its content type.
void CWorkbook::RemoveCalculationChain()
{
    std::string sRels, sTypes;
    const std::string sRelsPart = RelsPartOf(m_sWorkbookPart);
    CXmlTag chain;
    // Without a chain there is nothing to take out, and the archive stays untouched.
    if (!GetPart(sRelsPart, sRels) || !FindRelationship(sRels, "/calcChain", "", chain))
        return;
    const std::string sChainPart = ResolveTarget(FolderOf(m_sWorkbookPart), chain.Attribute("Target"));
    sRels.erase(chain.m_nBegin, chain.m_nEnd - chain.m_nBegin);
    m_Zip.Store(sRelsPart, sRels);
    // The relationship and the part go together, since a relationship to an absent part would make
    // the package inconsistent.
    m_Zip.Remove(sChainPart);
    if (GetPart("[Content_Types].xml", sTypes)) {
        RemoveTag(sTypes, "Override", "PartName", "/" + sChainPart);
        m_Zip.Store("[Content_Types].xml", sTypes);
    }
}

// Brings the archive up to date before writing it, so the call changes the workbook's stored parts
// and not just the returned bytes.
std::string CWorkbook::SaveBytes()
{
    PrepareForSave();
    return m_Zip.Write();
}

BOOL CWorkbook::Save(const CString& sPath)
{
    if (m_aSheets.empty()) {
        m_sError = "no workbook is loaded";
        return FALSE;
    }
    // The bytes are complete before the target is opened, so the file is not held open while the
    // package is built.
    const std::string sBytes = SaveBytes();
    CAtomicFile save;
    CFileException error;
    if (!save.Open(sPath, &error)) {
        m_sError = static_cast<LPCTSTR>(error.GetErrorText());
        return FALSE;
    }
    try {
        save.GetFile().Write(sBytes.data(), static_cast<UINT>(sBytes.size()));
        // Reached only when the write has not thrown; an exception from either call leads to Abort
        // and a FALSE result.
        save.Commit();
    } catch (const CFileException& e) {
        save.Abort();
        m_sError = static_cast<LPCTSTR>(e.GetErrorText());
        return FALSE;
    }
    return TRUE;
}

void CWorkbook::CreateNew(const std::vector<std::string>& aSheetNames)
{
    CZipArchive zip;
    std::string sTypes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    // The id "rIdStyles" cannot collide with the sheets' ids, which are "rId" and a number.
    std::string sSheets, sRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"" +
        std::string(kRelsNamespace) + "\"><Relationship Id=\"rIdStyles\" Type=\"" + kDocumentRelations +
        "/styles\" Target=\"styles.xml\"/>";
    for (size_t i = 0; i < aSheetNames.size(); ++i) {
        // One number ties a sheet's pieces together: the first name gets "sheet1.xml", sheetId 1
        // and "rId1" in both the relationships and the sheet list.
        const std::string sNumber = std::to_string(i + 1);
        const std::string sPart = "worksheets/sheet" + sNumber + ".xml";
        sTypes += "<Override PartName=\"/xl/" + sPart +
                  "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        sRels += "<Relationship Id=\"rId" + sNumber + "\" Type=\"" + kDocumentRelations + "/worksheet\" Target=\"" +
                 sPart + "\"/>";
        // The name is converted to UTF-8, which the XML declaration states, and escaped so that a
        // "&" or a quote does not break the attribute.
        sSheets += "<sheet name=\"" + WorkbookText::XmlEscape(WorkbookText::Cp1252ToUtf8(aSheetNames[i])) +
                   "\" sheetId=\"" + sNumber + "\" r:id=\"rId" + sNumber + "\"/>";
        zip.Store("xl/" + sPart, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"" +
                                     std::string(kMainNamespace) + "\"><sheetData/></worksheet>");
    }
    zip.Store("[Content_Types].xml", sTypes + "</Types>");
    zip.Store("_rels/.rels", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"" +
                                 std::string(kRelsNamespace) + "\"><Relationship Id=\"rId1\" Type=\"" +
                                 kDocumentRelations + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    zip.Store("xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<workbook xmlns=\"" +
                                     std::string(kMainNamespace) + "\" xmlns:r=\"" + kDocumentRelations +
                                     "\"><sheets>" + sSheets + "</sheets></workbook>");
    zip.Store("xl/_rels/workbook.xml.rels", sRels + "</Relationships>");
    // Cells choose a format by its position in cellXfs: 0 is plain, 1 bold and 2 a number with one
    // decimal. Changing their order would change the look of cells that use them. Number format
    // ids below 164 are reserved for built-in formats, and Excel expects the two fills, none and
    // gray125, in the first places.
    zip.Store("xl/styles.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet xmlns=\"" +
                  std::string(kMainNamespace) +
                  "\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.0\"/></numFmts>"
                  "<fonts count=\"2\"><font><sz val=\"10\"/><name val=\"Arial\"/></font>"
                  "<font><b/><sz val=\"10\"/><name val=\"Arial\"/></font></fonts>"
                  "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
                  "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
                  "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
                  "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                  "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                  "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
                  "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                  "</cellXfs></styleSheet>");
    // Loading the finished package fills the sheets and the archive just as for a file. Without
    // any sheet names the load fails, which leaves the workbook empty and the reason in m_sError.
    LoadBytes(zip.Write());
}
