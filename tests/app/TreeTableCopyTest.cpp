// A table copied in the tree into another project, by the Edit menu, by
// Ctrl+C and Ctrl+V and by a drag, brings its measurements and never its
// average: the target's average, standard deviation and count are the
// source's, and with a position added the target's average and rating are
// those of its positions, as an acoustician computes them by hand.

#include "tables/TableWindowFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using R = CReportInfo;

constexpr int kSourceRoom = 122;
constexpr int kReceivingRoom = 123;
constexpr int kReverberation = 124;
constexpr int kBackgroundNoise = 125;

class CTreeTableCopyTest : public CTableWindowTest {
protected:
    // A standardised level difference project (DnT by the ISO rules).
    CVestolarDoc* DnTProject() { return NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bStandard}); }
    // The same level in every band the settings evaluate.
    std::vector<std::pair<int, double>> Flat(double dLevel)
    {
        std::vector<std::pair<int, double>> aBands;
        for (int nBand = App().m_nLowerFreq; nBand <= App().m_nUpperFreq; ++nBand)
            aBands.emplace_back(nBand, dLevel);
        return aBands;
    }
    // Selects the item in the tree, which takes the focus, as a click does.
    void Select(HTREEITEM hItem)
    {
        CMultiTree& tree = TreeBar().GetTreeCtrl();
        tree.SetFocus();
        tree.SelectItem(hItem);
        PumpMessages();
    }
    static const NSpectrum& Average(CVestolarDoc* pDoc)
    {
        return pDoc->GetProject().GetMeasurementList(kReceivingRoom)->GetHead().m_Spectrum;
    }
};

}  // namespace

TEST_F(CTreeTableCopyTest, ACopiedTableBringsItsPositionsAndNeverItsAverage)
{
    struct CCase {
        const char* lpszHow;
        std::function<void(HTREEITEM, HTREEITEM)> copy;
    };
    const CCase aCases[] = {
        {"Edit > Copy, Edit > Paste",
         [this](HTREEITEM hSource, HTREEITEM hTarget) {
             Select(hSource);
             Command(ID_EDIT_COPY);
             Select(hTarget);
             Command(ID_EDIT_PASTE);
         }},
        {"Ctrl+C, Ctrl+V",
         [this](HTREEITEM hSource, HTREEITEM hTarget) {
             Select(hSource);
             PressWith(VK_CONTROL, 'C');
             Select(hTarget);
             PressWith(VK_CONTROL, 'V');
             PumpMessages();
         }},
        {"a drag onto the target's table",
         [this](HTREEITEM hSource, HTREEITEM hTarget) { DragInTheTree(hSource, hTarget); }},
    };
    // By hand, in every band: the positions at 60.0 and 62.0 dB give
    // L = 10 lg((10^6.0 + 10^6.2) / 2) = 61.11 dB, shown 61.1; with a third
    // at 70.0 dB, L = 10 lg((10^6.0 + 10^6.2 + 10^7.0) / 3) = 66.23 dB,
    // shown 66.2. The source room at 100.0 dB, T = 0.5 s and the background
    // 30 dB below every position give DnT = 100.0 - 66.2 + 10 lg(0.5 / 0.5)
    // = 33.8 dB in every band; the reference curve at 34 dB leaves 27.8 dB
    // of unfavourable deviations (0.2 + 1.2 + 2.2 + 3.2 + 5 x 4.2), at 35 dB
    // 37.0 dB: DnT,w = 34 dB. Had the copy filed the average as a fourth
    // position, L would be 65.4 dB and DnT,w 35 dB.
    const char* const kAverageOfTwo = "61.1";
    const char* const kAverageOfThree = "66.2";
    const double kRatingOfThree = 34.0;

    for (const CCase& c : aCases) {
        SCOPED_TRACE(c.lpszHow);
        CVestolarDoc* pSource = DnTProject();
        FileMeasurement(pSource, kReceivingRoom, "Pos 1", Flat(60.0));
        FileMeasurement(pSource, kReceivingRoom, "Pos 2", Flat(62.0));
        pSource->GetProject().Recalculate(0);
        CVestolarDoc* pTarget = DnTProject();
        FileMeasurement(pTarget, kSourceRoom, "Source", Flat(100.0));
        FileMeasurement(pTarget, kReverberation, "T", Flat(0.5));
        FileMeasurement(pTarget, kBackgroundNoise, "Background", Flat(30.0));
        pTarget->GetProject().Recalculate(0);
        PumpMessages();
        m_boxes.Clear();

        c.copy(pSource->GetTreeItems().GetTableItem(kReceivingRoom),
               pTarget->GetTreeItems().GetTableItem(kReceivingRoom));

        EXPECT_EQ((std::vector<std::string>{"Average", "Pos 1", "Pos 2"}),
                  ChildTexts(pTarget->GetTreeItems().GetTableItem(kReceivingRoom)));
        EXPECT_EQ(3, pTarget->GetProject().GetMeasurementList(kReceivingRoom)->GetCount());
        for (int nBand = App().m_nLowerFreq; nBand <= App().m_nUpperFreq; ++nBand) {
            SCOPED_TRACE(nBand);
            EXPECT_STREQ(kAverageOfTwo, Average(pTarget).GetSpecLineStr(nBand, 1));
            EXPECT_STREQ("2", Average(pTarget).GetAvrCntStr(nBand));
            EXPECT_STREQ(Average(pSource).GetSDStr(nBand, 2), Average(pTarget).GetSDStr(nBand, 2));
        }

        AddMeasurement(pTarget, kReceivingRoom, "Pos 3", Flat(70.0));

        for (int nBand = App().m_nLowerFreq; nBand <= App().m_nUpperFreq; ++nBand) {
            SCOPED_TRACE(nBand);
            EXPECT_STREQ(kAverageOfThree, Average(pTarget).GetSpecLineStr(nBand, 1));
            EXPECT_STREQ("3", Average(pTarget).GetAvrCntStr(nBand));
        }
        EXPECT_DOUBLE_EQ(kRatingOfThree, pTarget->GetProject().m_Calc.m_dRating);
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << m_boxes.m_boxes[0].sText;
    }
}
