// The review program's clipboard block: its records, the checks that stop
// reading at a damaged record, and their paste into a project's tables.

#include "ImportFixture.h"
#include "ReviewBlock.h"

#include "import/ReviewPaste.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

std::vector<CReviewRecord> Read(const std::vector<std::uint8_t>& block)
{
    return ReadReviewRecords(block.data(), block.size());
}

}  // namespace

TEST(ReviewRecords, ReadsEveryFieldOfARecord)
{
    ReviewRecordSpec spec;
    // Kind 4 comes back as instrument type 2, so the reader maps the number instead of copying it.
    // Kind and channel both differ from the spec's defaults of 1.
    spec.nKind = 4;
    spec.nChannel = 2;
    const std::vector<CReviewRecord> records = Read(ReviewBlock({spec}));

    ASSERT_EQ(records.size(), 1u);
    const CReviewRecord& rec = records[0];
    EXPECT_EQ(std::string(rec.m_sTitle), "Leq");
    EXPECT_EQ(rec.m_nInstrumentType, 2);
    EXPECT_EQ(std::string(rec.m_sSWVersion), "V2.1");
    EXPECT_DOUBLE_EQ(rec.m_dFullScale, 110.7);
    EXPECT_DOUBLE_EQ(rec.m_dSensitivity, 49.5);
    // The block holds the duration as 1, 2, 3 for hours, minutes and seconds, and the reader turns
    // it into 3723 seconds.
    EXPECT_EQ(rec.m_nMeasurementTime, 3600 + 120 + 3);
    EXPECT_EQ(rec.m_nChannel, 2);
    EXPECT_EQ(rec.m_nMinute, 20);
    EXPECT_EQ(rec.m_afLevels, spec.afLevels);
}

TEST(ReviewRecords, ARecordOfBands17To40Carries24ValuesAndItsSuccessorFollowsThem)
{
    ReviewRecordSpec wide;
    wide.nUpper = 40;
    wide.afLevels.assign(24, 60.0f);
    // The 32 bytes between the header's end at 368 and the values at 400 make the reader follow
    // the offset. Bands 17 to 40 inclusive are 24 floats, or 96 bytes, so the next record starts
    // at 496; a wrong length would lose the title checked below.
    wide.nValueOffset = 400;
    ReviewRecordSpec next = wide;
    next.lpszTitle = "next";
    const std::vector<std::uint8_t> block = ReviewBlock({wide, next});
    ASSERT_EQ(block.size(), 2u * (400 + 96));

    const std::vector<CReviewRecord> records = Read(block);

    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].m_afLevels.size(), 24u);
    EXPECT_EQ(std::string(records[1].m_sTitle), "next");
}

TEST(ReviewRecords, StopsAtTheFirstDamagedRecordAndKeepsThoseBefore)
{
    struct Row {
        const char* lpszCase;
        std::vector<std::uint8_t> block;
        std::size_t nRecords;
    };
    ReviewRecordSpec good;
    ReviewRecordSpec unknownKind;
    unknownKind.nKind = 2;
    ReviewRecordSpec offsetInHeader;
    offsetInHeader.nValueOffset = 100;
    ReviewRecordSpec badDate;
    badDate.nSecond = 60;
    ReviewRecordSpec longTitle;
    // The spec keeps only a pointer, so this string must live until the blocks are built below.
    const std::string sLong(300, 'x');
    longTitle.lpszTitle = sLong.c_str();
    ReviewRecordSpec bandsReversed;
    bandsReversed.nLower = 20;
    bandsReversed.nUpper = 19;
    ReviewRecordSpec bandsAbove;
    // Bands 42 to 44 are three, matching the three default levels, so the block's length is right
    // and only the upper limit of 43 can reject the record.
    bandsAbove.nLower = 42;
    bandsAbove.nUpper = 44;
    ReviewRecordSpec bandsBelow;
    bandsBelow.nLower = -1;
    std::vector<std::uint8_t> cut = ReviewBlock({good, good});
    // One missing byte leaves the last float incomplete; the second record is dropped whole
    // instead of losing one value.
    cut.resize(cut.size() - 1);
    // The count and the block's length both limit the reading: a count of 3 over two records gives
    // two, and -5 gives none although the record is whole. After an unknown kind the intact third
    // record is not read either, since reading ends at the damage instead of skipping it.
    Row rows[] = {
        {"whole", ReviewBlock({good, good}), 2},
        {"count above the records", ReviewBlock({good, good}, 3), 2},
        {"count negative", ReviewBlock({good}, -5), 0},
        {"last value cut off", cut, 1},
        {"unknown instrument", ReviewBlock({good, unknownKind, good}), 1},
        {"value offset inside the header", ReviewBlock({good, offsetInHeader}), 1},
        {"impossible time", ReviewBlock({good, badDate}), 1},
        {"title without its end", ReviewBlock({good, longTitle}), 1},
        {"bands reversed", ReviewBlock({bandsReversed}), 0},
        {"bands above 43", ReviewBlock({bandsAbove}), 0},
        {"bands below 0", ReviewBlock({bandsBelow}), 0},
        {"shorter than a header", std::vector<std::uint8_t>(kReviewHeaderSize - 1, 0), 0},
        {"empty", {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        EXPECT_EQ(Read(row.block).size(), row.nRecords);
    }
}

TEST(ReviewPaste, ThreeRecordsOnTheReceivingGroupOfAnImpactProjectAreFiledRoundedAndCalculatedOnce)
{
    CImportFixture fx;
    fx.SetKind({&CReportInfo::m_bField, &CReportInfo::m_bImpact});
    fx.m_host.m_nGroup = 123;
    std::vector<ReviewRecordSpec> specs(3);
    for (int n = 0; n < 3; ++n)
        specs[n].nSecond = static_cast<std::int16_t>(n);
    CReviewPaste paste(fx.m_host);

    ASSERT_TRUE(paste.ChooseTable());
    paste.Paste(Read(ReviewBlock(specs)));
    paste.Finish();

    const std::vector<NBuildData> records = fx.RecordsOf(123);
    ASSERT_EQ(records.size(), 3u);
    for (const NBuildData& rec : records) {
        EXPECT_EQ(rec.m_MeasSetup.GetMeasurementMode(), 1);
        EXPECT_EQ(rec.m_MeasSetup.GetDescription(1), 1);
        EXPECT_EQ(rec.m_MeasSetup.GetDescription(2), 1);
        EXPECT_EQ(rec.m_MeasSetup.GetInstrumentType(1), 3);
        EXPECT_EQ(rec.m_MeasSetup.GetFullScale(2), 110);
        // 50.123456 is rounded to one decimal, while the full scale of 110.7 above loses its
        // fraction and becomes 110.
        EXPECT_DOUBLE_EQ(rec.m_Spectrum.GetSpecLine(17), 50.1);
        EXPECT_DOUBLE_EQ(rec.m_Spectrum.GetSpecLine(19), 52.5);
    }
    // Three records cause one recalculation for the whole paste, not one each.
    EXPECT_EQ(fx.Recalculations(), 1);
}

TEST(ReviewPaste, TheTableComesFromTheGroupOrTheDialog)
{
    const std::vector<bool CReportInfo::*> kField = {&CReportInfo::m_bField, &CReportInfo::m_bAirborne};
    const std::vector<bool CReportInfo::*> kLab = {&CReportInfo::m_bLab, &CReportInfo::m_bAirborne};
    const std::vector<bool CReportInfo::*> kCorner = {&CReportInfo::m_bField, &CReportInfo::m_bAirborne,
                                                       &CReportInfo::m_bCorner};
    // Groups 125 and 130 give a table although the dialog would answer -1, so the group alone
    // decides there. Group 121 leaves the choice to the dialog. Facility table 130 is accepted as
    // a group but refused as a dialog answer.
    struct Row {
        const char* lpszCase;
        std::vector<bool CReportInfo::*> kind;
        int nGroup;
        BOOL bDialogOk;
        int nDialogTable;
        int nTableId;  // expected, 0: nothing pasted
        int nRole;
        bool bConflict;
    } rows[] = {
        {"background group", kField, 125, TRUE, -1, 125, 2, false},
        {"facility group", kLab, 130, TRUE, -1, 130, -999, false},
        {"reverberation group", kField, 124, TRUE, -1, 0, 0, true},
        {"dialog cancelled", kField, 121, FALSE, 122, 0, 0, false},
        {"dialog no table", kField, 121, TRUE, -1, 0, 0, false},
        {"dialog source room", kField, 121, TRUE, 122, 122, 0, false},
        {"dialog reverberation", kField, 121, TRUE, 126, 0, 0, true},
        {"corner dialog source corner", kCorner, 121, TRUE, 128, 128, 8, false},
        {"dialog facility", kLab, 121, TRUE, 130, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CImportFixture fx;
        fx.SetKind(row.kind);
        fx.m_host.m_nGroup = row.nGroup;
        fx.m_host.m_bDialogOk = row.bDialogOk;
        fx.m_host.m_nDialogTable1 = row.nDialogTable;
        CReviewPaste paste(fx.m_host);

        const bool bChosen = paste.ChooseTable();
        if (bChosen) {
            paste.Paste(Read(ReviewBlock({ReviewRecordSpec()})));
            paste.Finish();
        }

        EXPECT_EQ(bChosen, row.nTableId != 0);
        if (row.nTableId != 0) {
            ASSERT_EQ(fx.RecordsOf(row.nTableId).size(), 1u);
            EXPECT_EQ(fx.RecordsOf(row.nTableId)[0].m_MeasSetup.GetDescription(1), row.nRole);
        }
        // Among these rows only a reverberation table, from the group or the dialog, shows a
        // message, and exactly one; a cancelled dialog or one without a table ends silently.
        EXPECT_EQ(fx.m_host.m_aMessages.size(), row.bConflict ? 1u : 0u);
    }
}

// The record keeps the full scale in whole decibels; a value no instrument
// has (the review program's block trusts none of its numbers) is not given.
TEST(ReviewPaste, AFullScaleNoInstrumentHasIsFiledAsNotGiven)
{
    // The fraction is cut toward zero, so 110.7 gives 110 and -20.5 gives -20. 1e300 and -1e10 do
    // not fit a 32-bit int, and converting them, an infinity or a NaN is undefined in C++, so the
    // range has to be tested on the double first. 1001 would fit and is still refused.
    struct Row {
        double dFullScale;
        int nFiled;
    } rows[] = {
        {110.7, 110}, {-20.5, -20}, {1e300, -999}, {-1e10, -999}, {1001.0, -999},
        {std::numeric_limits<double>::infinity(), -999}, {std::nan(""), -999},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dFullScale);
        CImportFixture fx;
        fx.m_host.m_nGroup = 122;
        ReviewRecordSpec spec;
        spec.dFullScale = row.dFullScale;
        CReviewPaste paste(fx.m_host);
        ASSERT_TRUE(paste.ChooseTable());
        paste.Paste(Read(ReviewBlock({spec})));
        paste.Finish();
        ASSERT_EQ(fx.RecordsOf(122).size(), 1u);
        // The spec names channel 1, yet the full scale is filed on both channels.
        for (int nChannel = 1; nChannel <= 2; ++nChannel)
            EXPECT_EQ(fx.RecordsOf(122)[0].m_MeasSetup.GetFullScale(nChannel), row.nFiled);
    }
}
