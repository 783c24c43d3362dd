// CPropertySheet and CPropertyPage on the system's modal sheet, driven
// through CModalDialogWatch: leaving a page saves and checks it, OK applies
// every page made so far (OnOK), Cancel applies none, a page that was never
// shown is never made.
#include "DialogTestResources.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page with one number from 0 to 10 that logs what the sheet asks of it.
class CLevelPage : public CPropertyPage {
public:
    CLevelPage() : CPropertyPage(IDD_TEST_PAGE) {}

    int m_nLevel = 1;
    std::vector<std::string> m_log;

    BOOL OnSetActive() override
    {
        m_log.push_back("SetActive");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        m_log.push_back("KillActive");
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { m_log.push_back("OK"); }
    void OnCancel() override { m_log.push_back("Cancel"); }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_TEST_LEVEL, m_nLevel);
        DDV_MinMaxInt(pDX, m_nLevel, 0, 10);
    }
};

HWND CurrentPage(HWND hSheet)
{
    return PropSheet_GetCurrentPageHwnd(hSheet);
}

void TypeLevel(HWND hSheet, const char* lpszText)
{
    ::SetDlgItemTextA(CurrentPage(hSheet), IDC_TEST_LEVEL, lpszText);
}

std::string Log(const CLevelPage& page)
{
    std::string sLog;
    for (const std::string& sEntry : page.m_log)
        sLog += sEntry + " ";
    return sLog;
}

class PropertySheetTest : public ::testing::Test {
protected:
    PropertySheetTest()
    {
        m_sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        for (CLevelPage* pPage : {&m_first, &m_second, &m_unseen})
            m_sheet.AddPage(pPage);
    }
    void TearDown() override { PumpMessages(FALSE); }

    CMessageBoxRecorder m_boxes;
    CPropertySheet m_sheet{"Options"};
    CLevelPage m_first;
    CLevelPage m_second;
    CLevelPage m_unseen;
};

}  // namespace

TEST_F(PropertySheetTest, OKAppliesEveryPageShownAndNoOther)
{
    CModalDialogWatch watch([](HWND hSheet) {
        TypeLevel(hSheet, "5");
        PropSheet_SetCurSel(hSheet, nullptr, 1);
        TypeLevel(hSheet, "8");
        PropSheet_PressButton(hSheet, PSBTN_OK);
    });

    EXPECT_EQ(m_sheet.DoModal(), IDOK);
    EXPECT_EQ(m_first.m_nLevel, 5);
    EXPECT_EQ(m_second.m_nLevel, 8);
    EXPECT_EQ(Log(m_first), "SetActive KillActive OK ");
    EXPECT_EQ(Log(m_second), "SetActive KillActive OK ");
    EXPECT_EQ(Log(m_unseen), "");
    EXPECT_EQ(m_unseen.m_nLevel, 1);
    EXPECT_EQ(m_sheet.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, CancelAppliesNoPage)
{
    CModalDialogWatch watch([](HWND hSheet) {
        TypeLevel(hSheet, "5");
        PropSheet_PressButton(hSheet, PSBTN_CANCEL);
    });

    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(m_first.m_nLevel, 1);
    EXPECT_EQ(Log(m_first), "SetActive Cancel ");
    EXPECT_EQ(Log(m_unseen), "");
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(PropertySheetTest, BadValueKeepsItsPageUntilItIsMended)
{
    HWND hStuckPage = nullptr;
    HWND hPageAfterOK = nullptr;
    CModalDialogWatch watch([&](HWND hSheet) {
        HWND hFirstPage = CurrentPage(hSheet);
        TypeLevel(hSheet, "11");
        PropSheet_SetCurSel(hSheet, nullptr, 1);
        hStuckPage = CurrentPage(hSheet) == hFirstPage ? hFirstPage : nullptr;
        PropSheet_PressButton(hSheet, PSBTN_OK);
        PumpMessages(FALSE);  // the sheet may post the button's command
        hPageAfterOK = CurrentPage(hSheet);
        TypeLevel(hSheet, "10");
        PropSheet_PressButton(hSheet, PSBTN_OK);
    });

    EXPECT_EQ(m_sheet.DoModal(), IDOK);
    EXPECT_NE(hStuckPage, nullptr);
    EXPECT_EQ(hPageAfterOK, hStuckPage);
    ASSERT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes.m_boxes[0].sText, "Please enter an integer between 0 and 10.");
    EXPECT_EQ(m_first.m_nLevel, 10);
    EXPECT_EQ(Log(m_second), "");
}

TEST_F(PropertySheetTest, StartsOnThePageAskedForWithTheMembersShown)
{
    m_second.m_nLevel = 7;
    m_sheet.SetActivePage(&m_second);
    std::string sShown;
    CPropertyPage* pActive = nullptr;
    CModalDialogWatch watch([&](HWND hSheet) {
        char szText[16] = {};
        ::GetDlgItemTextA(CurrentPage(hSheet), IDC_TEST_LEVEL, szText, sizeof(szText));
        sShown = szText;
        pActive = m_sheet.GetActivePage();
        PropSheet_PressButton(hSheet, PSBTN_CANCEL);
    });

    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(sShown, "7");
    EXPECT_EQ(pActive, &m_second);
    EXPECT_EQ(Log(m_first), "");
}

// The sheet's notifications name the sheet as the sheet's code holds its
// handle, which once its bit 31 is set may be the other form of the page's
// GetParent: the page answers them either way.
TEST_F(PropertySheetTest, APageAnswersItsSheetNamedInEitherForm)
{
    CModalDialogWatch watch([](HWND hSheet) {
        for (HWND hFrom : HandleWidenings(hSheet)) {
            NMHDR hdr = {hFrom, 0, static_cast<UINT>(PSN_SETACTIVE)};
            ::SendMessageA(CurrentPage(hSheet), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hdr));
        }
        PropSheet_PressButton(hSheet, PSBTN_CANCEL);
    });

    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(Log(m_first), "SetActive SetActive SetActive Cancel ");
}

namespace {

// A dialog procedure that hands a page its window at WM_INITDIALOG as the
// sheet's does, with the handle widened the way the test asks.
size_t s_nWidening = 0;

INT_PTR CALLBACK HandOverWidened(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg != WM_INITDIALOG)
        return FALSE;
    const auto* pPage = reinterpret_cast<const PROPSHEETPAGE*>(lParam);
    return pPage->pfnDlgProc(HandleWidenings(hWnd)[s_nWidening], nMsg, wParam, lParam);
}

}  // namespace

// A page takes its window over at WM_INITDIALOG, whose handle Wine gives a
// dialog procedure zero-extended: the page keeps it in the form the window
// was made with, and fills its controls.
TEST_F(PropertySheetTest, APageKeepsItsWindowInTheFormItWasMadeWith)
{
    const HWND hParent = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    for (s_nWidening = 0; s_nWidening < 2; ++s_nWidening) {
        SCOPED_TRACE(s_nWidening == 0 ? "zero-extended" : "sign-extended");
        CLevelPage page;
        page.m_nLevel = 4;
        const HWND hPage = ::CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCE(IDD_TEST_PAGE), hParent,
                                                &HandOverWidened, reinterpret_cast<LPARAM>(&page.m_psp));
        ASSERT_NE(nullptr, hPage);
        EXPECT_EQ(hPage, page.m_hWnd);
        EXPECT_EQ(4u, ::GetDlgItemInt(hPage, IDC_TEST_LEVEL, nullptr, FALSE));
        ::DestroyWindow(hPage);
    }
    ::DestroyWindow(hParent);
}
