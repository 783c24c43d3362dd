// Every page kind of the test report and of the result table, printed on
// the virtual printer with a filled project in English and in the German,
// French and Italian language libraries: each text lies whole inside the
// field it is drawn into, and the window prints the pages it has and no
// more (a test report on one sheet, a result table on its table and chart
// sheets).

#include "app/PrintScript.h"
#include "app/ShellWindowsFixture.h"

#include "views/ProjectView.h"
#include "app/ProjectWindows.h"
#include "model/ViewKinds.h"
#include "res/resource.h"

namespace {

using R = CReportInfo;
typedef std::vector<bool CReportInfo::*> CFlags;

struct SPageKind {
    const char* lpszCase;
    CFlags flags;
    int nViewKind;
    int nPages;
    bool bExtendedReport = false;
};

class CPageTextFitTest : public CShellWindowsTest {
protected:
    void TearDown() override
    {
        CProjectView::GetSettings().m_bExtendedReport = false;
        if (m_hLanguage != nullptr)
            AfxSetResourceHandle(m_hBuiltIn);
        CShellWindowsTest::TearDown();
        if (m_hLanguage != nullptr)
            ::FreeLibrary(m_hLanguage);
    }

    // The language library beside the test program as the resource handle;
    // null for the program's own English texts.
    bool UseLanguage(const char* lpszLibrary)
    {
        if (lpszLibrary == nullptr)
            return true;
        m_hLanguage = ::LoadLibraryA(lpszLibrary);
        if (m_hLanguage == nullptr)
            return false;
        m_hBuiltIn = AfxGetResourceHandle();
        AfxSetResourceHandle(m_hLanguage);
        return true;
    }

    // A project of the kind with the report's texts as a user writes them,
    // the object block as an imported project brings it.
    CView* ShowFilled(const SPageKind& kind)
    {
        CProjectView::GetSettings().m_bExtendedReport = kind.bExtendedReport;
        CVestolarDoc* pDoc = NewProject(kind.flags);
        CReportInfo& info = pDoc->GetProject().m_ReportInfo;
        info.m_sClient = "Municipal building authority, Town hall, Main square 1";
        info.m_sTestDate = "12.03.2024";
        info.m_sDescription = "Double-leaf partition of gypsum boards\non metal studs with mineral wool";
        CString sComment;
        sComment.LoadString(IDS_COMMENT);
        info.m_sObject = "Flat 3, second floor\r\nBedroom to living room\n\n" + sComment +
                         ":\nComment line one\nComment line two";
        info.m_sCompany = "Acoustics laboratory";
        info.m_sSignature = "A. Tester";
        info.m_sDate = "14.03.2024";
        info.m_sReportNo = "2024-117";
        info.m_dVolume = 52.3;
        info.m_dArea = 11.25;
        pDoc->ShowView(kind.nViewKind, FALSE, TRUE);
        PumpMessages();
        return CProjectWindows::FindView(pDoc, kind.nViewKind);
    }

    CPrintScript m_script;
    HINSTANCE m_hLanguage = nullptr;
    HINSTANCE m_hBuiltIn = nullptr;
};

const SPageKind kPageKinds[] = {
    {"field airborne report", {&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindReport, 1},
    {"field impact report", {&R::m_bField, &R::m_bImpact, &R::m_bISO}, kViewKindReport, 1},
    {"extended field report", {&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindReport, 1, true},
    {"SIA 181 report", {&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, kViewKindReport, 1},
    {"laboratory airborne report", {&R::m_bLab, &R::m_bAirborne, &R::m_bISO}, kViewKindReport, 1},
    {"laboratory impact report", {&R::m_bLab, &R::m_bImpact, &R::m_bISO}, kViewKindReport, 1},
    {"absorption report", {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_S}, kViewKindReport, 1},
    {"reverberation report", {&R::m_bLab, &R::m_bReverberation}, kViewKindReport, 1},
    {"loss factor report", {&R::m_bLab, &R::m_bTotalLossFactor}, kViewKindReport, 1},
    {"multiplot report", {&R::m_bMultiplot}, kViewKindReport, 1},
    {"field airborne result table", {&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindResultTable, 2},
    {"facade result table", {&R::m_bField, &R::m_bAirborne, &R::m_bFacade, &R::m_bISO}, kViewKindResultTable, 2},
    {"corner result table", {&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bCorner}, kViewKindResultTable, 2},
    {"SIA 181 result table", {&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, kViewKindResultTable, 2},
    {"laboratory airborne result table", {&R::m_bLab, &R::m_bAirborne, &R::m_bISO}, kViewKindResultTable, 2},
    {"absorption result table", {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_S}, kViewKindResultTable, 1},
};

TEST_F(CPageTextFitTest, EveryTextFitsItsFieldOnPagesThatDoNotSpill)
{
    for (const char* lpszLibrary : {static_cast<const char*>(nullptr), "VestolarGer.dll", "VestolarFra.dll",
                                    "VestolarIta.dll"}) {
        SCOPED_TRACE(lpszLibrary != nullptr ? lpszLibrary : "English");
        if (m_hLanguage != nullptr) {
            AfxSetResourceHandle(m_hBuiltIn);
            ::FreeLibrary(m_hLanguage);
            m_hLanguage = nullptr;
        }
        ASSERT_TRUE(UseLanguage(lpszLibrary));
        for (const SPageKind& kind : kPageKinds) {
            SCOPED_TRACE(kind.lpszCase);
            CView* pView = ShowFilled(kind);
            ASSERT_NE(nullptr, pView);
            m_script.m_printer.ClearPages();

            pView->SendMessage(WM_COMMAND, ID_FILE_PRINT);

            EXPECT_EQ(kind.nPages, m_script.m_printer.GetPageCount());
            for (int nPage = 0; nPage < m_script.m_printer.GetPageCount(); ++nPage)
                EXPECT_EQ(std::vector<std::string>(), m_script.CutTexts(nPage)) << "page " << nPage + 1;
            pView->GetParentFrame()->DestroyWindow();
            PumpMessages();
        }
    }
}

}  // namespace
