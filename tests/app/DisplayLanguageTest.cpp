// The texts that the tables and report pages write from code come from the
// resource handle: with a language library set, the library's texts show
// instead of the built-in English ones.

#include "ShellWindowsFixture.h"

#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "model/ViewKinds.h"
#include "reports/ReportGrid.h"
#include "tables/TabGrid.h"
#include "tables/TabView.h"

namespace {

using CDisplayFlags = std::vector<bool CReportInfo::*>;

class CDisplayLanguageTest : public CShellWindowsTest {
protected:
    void TearDown() override
    {
        if (m_hLanguage != nullptr)
            AfxSetResourceHandle(m_hBuiltIn);
        CShellWindowsTest::TearDown();
        if (m_hLanguage != nullptr)
            ::FreeLibrary(m_hLanguage);
    }

    // The test library (beside the test program) as the resource handle.
    bool UseTestLanguage()
    {
        m_hLanguage = ::LoadLibraryA("DisplayTestLanguage.dll");
        if (m_hLanguage == nullptr)
            return false;
        m_hBuiltIn = AfxGetResourceHandle();
        AfxSetResourceHandle(m_hLanguage);
        return true;
    }

    // The grid of the table or report window nView of a new project.
    CGRCtrl* OpenGrid(const CDisplayFlags& aFlags, int nView)
    {
        CVestolarDoc* pDoc = NewProject(aFlags);
        pDoc->ShowView(nView, nView != kViewKindReport, TRUE);
        PumpMessages();
        CView* pView = CProjectWindows::FindView(pDoc, nView);
        if (auto* pTable = dynamic_cast<CTabView*>(pView))
            return pTable->m_pGrid;
        if (auto* pReport = dynamic_cast<CReportView*>(pView))
            return pReport->GetReportGrid();
        return nullptr;
    }

    HINSTANCE m_hLanguage = nullptr;
    HINSTANCE m_hBuiltIn = nullptr;
};

const CDisplayFlags kFieldAirborne = {&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bISO};
const CDisplayFlags kDinReverberation = {&CReportInfo::m_bLab, &CReportInfo::m_bReverberation};
const int kSourceRoomTable = 122;
const int kReverberationTable = 124;

TEST_F(CDisplayLanguageTest, TablesAndReportPagesShowTheLanguageLibrarysTexts)
{
    ASSERT_TRUE(UseTestLanguage());
    const struct {
        const char* lpszCase;
        CDisplayFlags aFlags;
        int nView;
        int nCol, nRow;
        const char* lpszText;
    } aCases[] = {
        {"level table: average head", kFieldAirborne, kSourceRoomTable, 1, 1, "L Mittel"},
        {"level table: deviation head", kFieldAirborne, kSourceRoomTable, 2, 1, "Std.-Abw."},
        {"level table: sum row", kFieldAirborne, kSourceRoomTable, 0, 38, "Summe A"},
        {"reverberation table: average head", kFieldAirborne, kReverberationTable, 1, 1, "T Mittel"},
        {"DIN reverberation page: time unit", kDinReverberation, kViewKindReport, 24, 49, "T in Sekunden"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CGRCtrl* pGrid = OpenGrid(c.aFlags, c.nView);
        ASSERT_NE(nullptr, pGrid);
        EXPECT_EQ(CString(c.lpszText), pGrid->GetCellText(c.nCol, c.nRow));
    }
}

} // namespace
