// Behaviours of the tree bar's Copy and Paste on the real clipboard: the
// report text of a copied measurement, its paste into another project, a
// file list before a text, the review program's block, a text that is no
// measurement, and when the two commands are offered.

#include "TreeBarTest.h"

#include "import/TreeItemData.h"
#include "tests/support/SessionClipboard.h"

#include <shlobj.h>

#include <cstring>

namespace {

// Drives the tree bar's Copy and Paste through the real clipboard, which is the state every step
// here shares. A test fills it either with the Copy command or with raw blocks from
// PutOnClipboard, selects a tree item, sends Paste, and then checks the message boxes and the
// child texts of the target group. The selection has to come before the command, since it decides
// what is copied and where a paste goes. The last test checks only whether the two commands are
// enabled.
class CTreeClipboardBarTest : public CTreeBarTest {
protected:
    // Builds a record with a fixed time and one spectrum value, so that its exported text is the
    // same on each run. With mode 0 and role 1 the record lands in table 123 of an airborne field
    // project, which the tests below rely on when they look for it there.
    static NBuildData Level(int nRole, const char* lpszTitle)
    {
        NBuildData rec;
        rec.m_MeasSetup.SetMeasurementMode(0);
        rec.m_MeasSetup.SetActivateChannel(1);
        rec.m_MeasSetup.SetDescription(nRole, 1);
        rec.m_MeasSetup.SetInstrumentType(1, 1);
        rec.m_Time = CTime(2024, 5, 6, 10, 0, 0);
        rec.m_Spectrum.SetTitle(lpszTitle);
        rec.m_Spectrum.InsertData(20, 55.5);
        return rec;
    }
    // Puts blocks on the clipboard in one go: format and bytes.
    void PutOnClipboard(const std::vector<std::pair<UINT, std::vector<char>>>& blocks)
    {
        // The clipboard is emptied and filled within one opening, so the bar finds these blocks
        // together and nothing left from an earlier test. ASSERT_TRUE needs a function that
        // returns void.
        ASSERT_TRUE(OpenTheSessionClipboard(TreeBar().GetSafeHwnd()));
        ::EmptyClipboard();
        for (const auto& block : blocks) {
            // SetClipboardData wants movable memory and takes ownership of the handle when it
            // succeeds, which is why the block is not freed here.
            HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, block.second.size());
            std::memcpy(::GlobalLock(hData), block.second.data(), block.second.size());
            ::GlobalUnlock(hData);
            ::SetClipboardData(block.first, hData);
        }
        ::CloseClipboard();
    }
    static std::vector<char> TextBlock(const std::string& sText)
    {
        // The extra byte is the terminating null that CF_TEXT requires; "abc" gives a block of
        // four bytes.
        return std::vector<char>(sText.c_str(), sText.c_str() + sText.size() + 1);
    }
    static std::vector<char> FileListBlock(const std::string& sPath)
    {
        // The two extra zero bytes end the path and then the list, as CF_HDROP expects. The zero
        // fill also leaves fWide at 0, so the path is read as single-byte characters.
        std::vector<char> block(sizeof(DROPFILES) + sPath.size() + 2, 0);
        DROPFILES files = {};
        // The offset counts from the start of the block, so the path begins right behind the
        // header.
        files.pFiles = sizeof(DROPFILES);
        std::memcpy(block.data(), &files, sizeof files);
        std::memcpy(block.data() + sizeof files, sPath.c_str(), sPath.size());
        return block;
    }
    // Returns an empty string both when the clipboard cannot be opened and when it holds no text.
    std::string ClipboardText()
    {
        std::string sText;
        if (!OpenTheSessionClipboard(TreeBar().GetSafeHwnd()))
            return sText;
        // The handle still belongs to the clipboard, so the text is copied into sText before the
        // clipboard is closed, and the handle is not freed.
        if (HANDLE hText = ::GetClipboardData(CF_TEXT)) {
            sText = static_cast<const char*>(::GlobalLock(hText));
            ::GlobalUnlock(hText);
        }
        ::CloseClipboard();
        return sText;
    }
};

}  // namespace

TEST_F(CTreeClipboardBarTest, CopiesAMeasurementAsTextAndPastesItIntoAnotherProject)
{
    CVestolarDoc* pSource = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CVestolarDoc* pTarget = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    pSource->GetProject().AddMeasurement(Level(1, "L2 #1"), FALSE);
    // A reference into the source project's list; it stays valid because the pastes below add to
    // the target project only.
    const NBuildData& rec = pSource->GetProject().GetMeasurementList(123)->GetTail();

    Select(LastLeaf(pSource, 123));
    ASSERT_TRUE(IsCommandEnabled(ID_EDIT_COPY));
    Command(ID_EDIT_COPY);
    EXPECT_EQ(std::string(rec.ExportText("\t")), ClipboardText());

    Select(pTarget->GetTreeItems().GetTableItem(123));
    ASSERT_TRUE(IsCommandEnabled(ID_EDIT_PASTE));
    Command(ID_EDIT_PASTE);
    EXPECT_TRUE(Boxes().empty());
    // "Average" is the table's summary leaf, there before the paste; the pasted record follows it.
    EXPECT_EQ((std::vector<std::string>{"Average", "L2 #1"}), ChildTexts(pTarget->GetTreeItems().GetTableItem(123)));

    // Nothing is selected anew, so the same text goes to the same group again. The earlier check
    // found no boxes, so the one counted next comes from this second paste.
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Identical measurements exist in that table already.\nMeasurements may not be added.",
              Boxes()[0].sText);
}

// The message says what the pasted text lacks.
TEST_F(CTreeClipboardBarTest, ATextThatIsNoMeasurementIsRefusedSayingWhatThePastedTextLacks)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    // A tab-separated line such as a report might contain, but with no measurement in it.
    PutOnClipboard({{CF_TEXT, TextBlock("Client:\tsomeone\r\n")}});

    Select(pDoc->GetTreeItems().GetTableItem(122));
    Command(ID_EDIT_PASTE);

    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("The pasted text cannot be pasted into the tree: it holds no measurement records and no project "
              "description copied from this program.",
              Boxes()[0].sText);
    // The mask strips the button bits from the box type and leaves only the icon to compare.
    EXPECT_EQ(static_cast<UINT>(MB_ICONINFORMATION), Boxes()[0].nType & MB_ICONMASK);
}

TEST_F(CTreeClipboardBarTest, AFileListIsImportedBeforeAnyText)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    // The folder does not exist, so the attempt to import the file shows itself as a box naming
    // level.xyz. A single box without "Invalid data format." proves that the text was not tried as
    // well, even after the import failed.
    PutOnClipboard({{CF_HDROP, FileListBlock("C:\\no such folder\\level.xyz")},
                    {CF_TEXT, TextBlock("not a measurement")}});

    Select(pDoc->GetTreeItems().GetTableItem(122));
    Command(ID_EDIT_PASTE);

    ASSERT_EQ(1u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[0].sText.find("level.xyz"));
    EXPECT_EQ(std::string::npos, Boxes()[0].sText.find("Invalid data format."));
}

TEST_F(CTreeClipboardBarTest, TheReviewProgramsRecordsAreFiledIntoTheSelectedGroup)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    // The block is laid out by byte offsets: 368 bytes of header, then one four-byte float. Fields
    // not written below stay zero.
    std::vector<char> block(368 + 4, 0);
    // Stored in the first four bytes, this tells the reader where the values begin, so it must
    // match the offset at which fLevel is copied.
    const std::uint32_t nValueOffset = 368;
    const std::int32_t anHeader[] = {1};
    std::memcpy(block.data(), &nValueOffset, 4);
    std::memcpy(block.data() + 4, anHeader, 4);
    std::strcpy(block.data() + 8, "Review Leq");
    const std::int32_t nKind = 7;
    std::memcpy(block.data() + 268, &nKind, 4);
    // Six 16-bit numbers take 12 bytes, from 320 to 331: 6 May 2024, 10:20:30.
    const std::int16_t anDate[] = {2024, 5, 6, 10, 20, 30};
    std::memcpy(block.data() + 320, anDate, sizeof anDate);
    const std::int32_t nChannel = 1;
    std::memcpy(block.data() + 352, &nChannel, 4);
    // Two 4-byte numbers from offset 360 end exactly at 368, where the value starts. Both are 20,
    // in keeping with the single value that follows.
    const std::int32_t anBands[] = {20, 20};
    std::memcpy(block.data() + 360, anBands, sizeof anBands);
    const float fLevel = 61.25f;
    std::memcpy(block.data() + 368, &fLevel, 4);
    // Registering a format name again yields the same number, so the bar and the test agree on the
    // format. The text beside it would raise a box if it were tried, and none is expected.
    PutOnClipboard({{::RegisterClipboardFormat("Kelsight.L(f).Data"), block}, {CF_TEXT, TextBlock("ignored")}});

    Select(pDoc->GetTreeItems().GetTableItem(125));
    Command(ID_EDIT_PASTE);

    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ((std::vector<std::string>{"Average", "Review Leq"}), ChildTexts(pDoc->GetTreeItems().GetTableItem(125)));
    const NBuildData& filed = pDoc->GetProject().GetMeasurementList(125)->GetTail();
    // Kind 7 in the block becomes measurement mode 5 in the filed record.
    EXPECT_EQ(5, filed.m_MeasSetup.GetMeasurementMode());
    EXPECT_EQ(1, filed.m_MeasSetup.GetInstrumentType(1));
}

TEST_F(CTreeClipboardBarTest, CopyAndPasteAreOfferedWhereTheyCanWork)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    // Without this record the last leaf of table 123 would be the summary leaf, not a measurement.
    pDoc->GetProject().AddMeasurement(Level(1, "L2 #1"), FALSE);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    HTREEITEM hProject = pDoc->GetTreeItems().GetProjectItem();
    HTREEITEM hResults = ChildWithText(hProject, "Results");
    struct Row {
        const char* lpszItem;
        HTREEITEM hItem;
        bool bCopy;
        bool bPaste;
    } rows[] = {
        {"workspace", tree.GetRootItem(), false, false},
        {"project", hProject, true, true},
        {"group", pDoc->GetTreeItems().GetTableItem(123), true, true},
        {"leaf", LastLeaf(pDoc, 123), true, false},
        {"report", ChildWithText(hResults, "Test report"), true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszItem);
        // Stops at a row whose item was not found, before a null handle is selected and the
        // commands are judged for no item at all.
        ASSERT_NE(nullptr, row.hItem);
        Select(row.hItem);
        EXPECT_EQ(row.bCopy, IsCommandEnabled(ID_EDIT_COPY));
        EXPECT_EQ(row.bPaste, IsCommandEnabled(ID_EDIT_PASTE));
    }
}
