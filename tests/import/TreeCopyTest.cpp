// The tree's Copy: the copy buffer and the report text for a leaf, the
// summary leaf, a group (its measurements, never its summary record), the
// report node and a project, byte for byte.

#include "ClipboardFixture.h"

#include "import/TreeCopy.h"
#include "import/TreeItemData.h"

#include <gtest/gtest.h>

namespace {

// Expected texts are joined from the records' own ExportText, in list order. The tests that use
// this therefore check which records are copied and in what order, not how a single record is
// formatted.
std::string ExportOf(const CMeasurementList& list)
{
    std::string sText;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        sText += static_cast<LPCTSTR>(list.GetNext(pos).ExportText("\t"));
    return sText;
}

// Runs Copy on whatever the fixture has selected. A refused copy is recorded as a failure, but the
// text is still returned, because an ASSERT cannot be used in a function that returns a value.
std::string Copied(CClipboardFixture& fx)
{
    CString sReport;
    EXPECT_TRUE(CTreeCopy(fx.m_host).Copy(sReport));
    return static_cast<LPCTSTR>(sReport);
}

// The description block of a descriptor that has every text set.
CReportInfo DescribedKind()
{
    CReportInfo info = KindWith({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    info.m_sTestDate = "2024-05-06";
    info.m_sClient = "Client A";
    info.m_sDescriptionLabel = "Wall";
    info.m_sDescription = "Brick";
    info.m_sObjectLabel = "Site";
    info.m_sObject = "Town hall";
    // -999 stands for a missing number: the block keeps the "Area:" line but leaves its value
    // empty.
    info.m_dArea = -999.0;
    // Numbers are printed with one decimal, so 51.04 becomes 51.0. The source room volume is a
    // text and appears as entered, 60.
    info.m_dVolume = 51.04;
    info.m_sSourceRoomVolume = "60";
    info.m_sCompany = "Lab";
    info.m_sReportNoLabel = "No.";
    info.m_sReportNo = "17";
    info.m_sDate = "2024-05-07";
    info.m_sSignature = "B. C.";
    info.m_sRemarksLabel = "None";
    return info;
}

// The block opens and closes with an empty line. "Wall" and "Site" come from the descriptor and
// take the place of fixed labels, while the remarks line has a fixed label and shows the
// descriptor's remarks label, "None", as its value.
const char kDescriptionBlock[] =
    "\r\nProject Description\r\n"
    "Date of test:\t2024-05-06\r\n"
    "Client:\tClient A\r\n"
    "Wall\tBrick\r\n"
    "Site\tTown hall\r\n"
    "Area:\t\r\n"
    "Volume Receive:\t51.0\r\n"
    "Volume Send:\t60\r\n"
    "Company:\tLab\r\n"
    "No.\t17\r\n"
    "Date:\t2024-05-07\r\n"
    "Signature:\tB. C.\r\n"
    "Remarks:\tNone\r\n\r\n";

}  // namespace

TEST(TreeCopy, ALeafThatIsNotTheFirstIsCopiedUnchangedAndItsExportIsTheWholeText)
{
    CClipboardFixture fx;
    const NBuildData rec = TimedRecord(0, 0, "Position 1");
    CClipboardFixture::Put(fx.m_target, 122, rec);
    // Leaf 0 of this table is its summary record, so the record just put there is leaf 1.
    fx.SelectLeaf(122, 1, "Position 1");

    EXPECT_EQ(Copied(fx), std::string(rec.ExportText("\t")));
    ASSERT_EQ(fx.m_host.m_lCopyBuffer.GetCount(), 1);
    EXPECT_EQ(fx.BufferTitles(), std::vector<std::string>{"Position 1"});
    EXPECT_FALSE(fx.m_host.m_bDescriptionCopied);
}

// The title in the buffer is the table group's label, " - " and the leaf's text. The label depends
// on the project kind: table 129 gives "Receiving room (Sound pressure)" in an intensity project.
// The multiplot table has no summary record, so its first record is an ordinary curve and keeps
// its own title.
TEST(TreeCopy, TheFirstRecordIsNamedAfterItsTableAndTheLeaf)
{
    struct Row {
        std::vector<bool CReportInfo::*> kind;
        int nTableId;
        const char* lpszTitle;
    } rows[] = {
        {{&CReportInfo::m_bField, &CReportInfo::m_bAirborne}, 122, "Source room - Average"},
        {{&CReportInfo::m_bField, &CReportInfo::m_bIntensity}, 123, "Receiving room (Intensity) - Average"},
        {{&CReportInfo::m_bField, &CReportInfo::m_bIntensity}, 129, "Receiving room (Sound pressure) - Average"},
        {{&CReportInfo::m_bField, &CReportInfo::m_bCorner}, 126, "Reverberation Corner - Average"},
        {{&CReportInfo::m_bLab, &CReportInfo::m_bAirborne, &CReportInfo::m_bImprovement}, 131, "R-without - Average"},
        {{&CReportInfo::m_bField, &CReportInfo::m_bAirborne}, 130, "Laboratory test facility - Average"},
        {{&CReportInfo::m_bMultiplot}, 127, "Curve"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszTitle);
        CClipboardFixture fx;
        fx.m_target.m_ReportInfo = KindWith(row.kind);
        CMeasurementList& list = *fx.m_target.GetMeasurementList(row.nTableId);
        // Tables that already hold a record are left alone. The others get one, since GetHead
        // below needs a list that is not empty.
        if (list.IsEmpty())
            CClipboardFixture::Put(fx.m_target, row.nTableId, MakeRecord(0, 0, "Curve"));
        fx.SelectLeaf(row.nTableId, 0, "Average");
        Copied(fx);
        EXPECT_EQ(fx.BufferTitles(), std::vector<std::string>{row.lpszTitle});
        // The new name belongs to the copy in the buffer; the record in the project keeps its
        // title.
        EXPECT_EQ(std::string(list.GetHead().m_Spectrum.GetTitle()), row.nTableId == 127 ? "Curve" : "Average");
    }
}

// The buffer takes the measurements and never the summary record, which
// pasted would be averaged in again; the text for other programs keeps the
// whole table, its average first.
TEST(TreeCopy, AGroupCopiesItsMeasurementsAndItsTextTheWholeTable)
{
    CClipboardFixture fx;
    CClipboardFixture::Put(fx.m_target, 124, TimedRecord(3, 3, "T1"));
    CClipboardFixture::Put(fx.m_target, 124, TimedRecord(3, 3, "T2"));
    // A record from an earlier copy shows that Copy replaces the buffer instead of adding to it.
    fx.PutInBuffer(MakeRecord(0, 0, "earlier"));
    fx.SelectItem(124);

    const std::string sText = Copied(fx);

    EXPECT_EQ(fx.BufferTitles(), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(sText, ExportOf(*fx.m_target.GetMeasurementList(124)));
    // A group's text is made of records alone, without the "Result" line that the report node
    // writes.
    EXPECT_EQ(sText.find("Result"), std::string::npos);
}

// C1 stands first in its list, where other tables keep their summary record. It must still reach
// the buffer, so leaving out the first record may not apply to multiplot tables.
TEST(TreeCopy, AMultiplotGroupCopiesEveryCurve)
{
    CClipboardFixture fx;
    fx.m_target.m_ReportInfo = KindWith({&CReportInfo::m_bMultiplot});
    for (const char* lpszCurve : {"C1", "C2"})
        CClipboardFixture::Put(fx.m_target, kMultiplotTableId, MakeRecord(0, 0, lpszCurve));
    fx.SelectItem(kMultiplotTableId);

    Copied(fx);

    EXPECT_EQ(fx.BufferTitles(), (std::vector<std::string>{"C1", "C2"}));
}

// The report node has no measurements to offer, so the earlier record is cleared and the buffer
// stays empty. Descriptor and results go to the host instead, and the flag tells a later paste
// that they are there.
TEST(TreeCopy, TheReportNodeCopiesDescriptorAndResultsWithAnEmptyBuffer)
{
    CClipboardFixture fx;
    fx.m_target.m_ReportInfo = DescribedKind();
    fx.m_target.m_Calc.m_dRating = 52.0;
    fx.m_target.m_Calc.m_aSpec[0].InsertData(20, 41.5);
    fx.PutInBuffer(MakeRecord(0, 0, "earlier"));
    fx.SelectItem(102);

    const std::string sText = Copied(fx);

    EXPECT_TRUE(fx.m_host.m_lCopyBuffer.IsEmpty());
    EXPECT_TRUE(fx.m_host.m_bDescriptionCopied);
    EXPECT_EQ(std::string(fx.m_host.m_reportInfo.m_sClient), "Client A");
    EXPECT_EQ(std::string(fx.m_host.m_calc.m_aSpec[0].GetTitle()), "Target - Results");
    const std::string sResult = static_cast<LPCTSTR>(fx.m_target.m_Calc.m_aSpec[0].ExportText("Result", "\t"));
    EXPECT_EQ(sText, sResult + kDescriptionBlock);
}

TEST(TreeCopy, AMissingRatingGivesTheResultLineOfAnEmptySpectrum)
{
    CClipboardFixture fx;
    fx.m_target.m_ReportInfo = DescribedKind();
    // With the rating missing, the line inserted at band 20 must not show up: the expected text
    // comes from a default NSpectrum.
    fx.m_target.m_Calc.m_dRating = -999.0;
    fx.m_target.m_Calc.m_aSpec[0].InsertData(20, 41.5);
    fx.SelectItem(101);

    EXPECT_EQ(Copied(fx), std::string(NSpectrum().ExportText("Result", "\t")) + kDescriptionBlock);
}

// A project and its measurement folder copy as a table does: the
// measurements into the buffer, the whole tables into the text. The text
// holds every table as the file does, the empty average of a table the
// method does not use included, as a project that keeps every table's
// summary record writes it.
TEST(TreeCopy, AProjectCopiesTableByTableInTheCopyOrderAfterItsDescription)
{
    for (DWORD_PTR dwSelected : {DWORD_PTR(0), DWORD_PTR(kItemMeasurementData)}) {
        SCOPED_TRACE(dwSelected);
        CClipboardFixture fx;
        // This project never gets SetMethod, so it still has the summary records of tables that
        // the target's method drops. It supplies the expected text.
        CProjectDoc everyTable;
        // The tables are filled in a different order from the one expected below (122, 123, 125,
        // 124, 131), so the result cannot simply reflect the order of filling.
        for (int nTableId : {124, 123, 122, 125, 131}) {
            const NBuildData rec = MakeRecord(0, 0, std::to_string(nTableId).c_str());
            CClipboardFixture::Put(fx.m_target, nTableId, rec);
            CClipboardFixture::Put(everyTable, nTableId, rec);
        }
        fx.m_target.SetMethod(KindWith({&CReportInfo::m_bField, &CReportInfo::m_bAirborne}));
        // Makes sure that the method really emptied table 126; otherwise the loop would not test
        // that its empty average still appears in the text.
        ASSERT_TRUE(fx.m_target.GetMeasurementList(126)->IsEmpty());
        if (dwSelected == 0)
            fx.SelectProjectNode();
        else
            fx.SelectItem(dwSelected);

        const std::string sText = Copied(fx);

        EXPECT_EQ(fx.BufferTitles(), (std::vector<std::string>{"122", "123", "125", "124", "131"}));
        // Project node and folder give the same buffer and tables, but the project node alone
        // marks the description as copied. The folder's text contains the description block all
        // the same.
        EXPECT_EQ(dwSelected == 0, fx.m_host.m_bDescriptionCopied);
        std::string sTables;
        for (int nTableId : CTreeCopy::kProjectTableOrder)
            sTables += ExportOf(*everyTable.GetMeasurementList(nTableId));
        // Keeps the subtraction in the next line from wrapping below zero when the text is too
        // short.
        ASSERT_GT(sText.size(), sTables.size());
        EXPECT_EQ(sText.substr(sText.size() - sTables.size()), sTables);
        EXPECT_NE(sText.find("\r\nProject Description\r\n"), std::string::npos);
    }
}

// Copying the folder must not overwrite the descriptor that an earlier copy left in the host.
TEST(TreeCopy, TheMeasurementFolderKeepsTheCopiedDescription)
{
    CClipboardFixture fx;
    fx.m_host.m_reportInfo.m_sClient = "kept";
    fx.SelectItem(kItemMeasurementData);

    Copied(fx);

    EXPECT_FALSE(fx.m_host.m_bDescriptionCopied);
    EXPECT_EQ(std::string(fx.m_host.m_reportInfo.m_sClient), "kept");
}

// Copy returns false before it touches the report text or the buffer, so an earlier copy can still
// be pasted.
TEST(TreeCopy, WithoutASelectedProjectNothingChanges)
{
    CClipboardFixture fx;
    fx.m_host.m_Selection = CTreeItemView();
    fx.PutInBuffer(MakeRecord(0, 0, "earlier"));
    CString sReport = "untouched";

    EXPECT_FALSE(CTreeCopy(fx.m_host).Copy(sReport));

    EXPECT_EQ(std::string(sReport), "untouched");
    EXPECT_EQ(fx.BufferTitles(), std::vector<std::string>{"earlier"});
}
