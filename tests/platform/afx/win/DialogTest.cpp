// CDialog and data exchange on real dialogs: modal dialogs run by their own
// loop and answered through CModalDialogWatch, modeless
// dialogs, and a child window made from a template (as a dialog bar).
// Values go both ways; bad numbers and values out of range are explained in
// the framework's message, the control gets the focus and the dialog stays.
//
// Not tested here: PreTranslateMessage inside the modal loop (no program
// dialog shows tool tips of its own yet).
#include "CDialogKeyScript.h"
#include "CValuesDlg.h"
#include "TestSupport.h"

#include "CCentredDialogScope.h"
#include "CFolderDialog.h"
#include "CModalDialogWatch.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <thread>

namespace {

std::string ItemText(HWND hDlg, int nID)
{
    char szText[256] = {};
    ::GetDlgItemTextA(hDlg, nID, szText, sizeof(szText));
    return szText;
}

void ClickButton(HWND hDlg, int nID)
{
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                  reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
}

int SelectedIndex(HWND hDlg, int nID, UINT nMessage)
{
    return static_cast<int>(::SendDlgItemMessage(hDlg, nID, nMessage, 0, 0));
}

// The messages of the thread until a thread timer set now fired: every
// timer due before it has had its turn.
bool g_bLaterTimerFired = false;

void CALLBACK NoteLaterTimer(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    g_bLaterTimerFired = true;
}

void PumpUntilALaterTimerFired()
{
    g_bLaterTimerFired = false;
    ::SetTimer(nullptr, 0, 50, &NoteLaterTimer);
    while (!g_bLaterTimerFired) {
        ::WaitMessage();
        PumpMessages(FALSE);
    }
}

class DialogTest : public ::testing::Test {
protected:
    void TearDown() override { PumpMessages(FALSE); }

    CMessageBoxRecorder m_boxes;
};

// A modeless values dialog, for exchanges driven by the test itself.
class ModelessDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Create(CValuesDlg::IDD));
        m_dlg.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        DialogTest::TearDown();
    }

    // Puts sText into the control and saves; on failure, the box shown.
    BOOL Save(int nID, const char* lpszText)
    {
        m_dlg.SetDlgItemText(nID, lpszText);
        m_boxes.m_boxes.clear();
        return m_dlg.UpdateData(TRUE);
    }
    std::string LastBox() const { return m_boxes.m_boxes.empty() ? "" : m_boxes.m_boxes.back().sText; }

    CValuesDlg m_dlg;
};

// A child window made from a template, exchanging data as a dialog bar does.
class CTestPane : public CWnd {
public:
    int m_nLevel = 3;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_TEST_LEVEL, m_nLevel);
        DDV_MinMaxInt(pDX, m_nLevel, 0, 10);
    }
};

// A values dialog whose OK asks another values dialog first, as a
// program's dialog asks a question of its own before it closes.
class CAskingValuesDlg : public CValuesDlg {
public:
    INT_PTR m_nInnerResult = 0;
    BOOL m_bInnerInitialised = FALSE;

protected:
    void OnOK() override
    {
        CValuesDlg inner(this);
        m_nInnerResult = inner.DoModal();
        m_bInnerInitialised = inner.m_bInitDialogSawControls;
        CValuesDlg::OnOK();
    }
};

// A values dialog whose making keeps its loop busy until a thread timer
// of the test is due, as the making of a dialog on a loaded machine does:
// the loop finds that timer before it has shown the dialog.
class CBusyMakingValuesDlg : public CValuesDlg {
protected:
    static constexpr UINT kFinishMaking = WM_APP + 1;

    BOOL OnInitDialog() override
    {
        PostMessage(kFinishMaking);
        return CValuesDlg::OnInitDialog();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kFinishMaking)
            return CValuesDlg::WindowProc(message, wParam, lParam);
        MSG msg;
        for (int nTry = 0; nTry < 250 && !::PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE); ++nTry)
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_TIMER);
        return 0;
    }
};

// A dialog made as on a loaded machine that reads the dialog watch's state
// once its making is done, while its loop has not shown it yet.
class CHiddenStateValuesDlg : public CBusyMakingValuesDlg {
public:
    CModalDialogWatch::CState m_stateWhileHidden;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT lResult = CBusyMakingValuesDlg::WindowProc(message, wParam, lParam);
        if (message == kFinishMaking)
            CModalDialogWatch::ReadState(m_stateWhileHidden);
        return lResult;
    }
};

// The watch's state as a hang report reads it: from a thread of its own.
CModalDialogWatch::CState WatchStateReadElsewhere()
{
    CModalDialogWatch::CState state;
    std::thread([&state] { CModalDialogWatch::ReadState(state); }).join();
    return state;
}

// A values dialog that shows itself while it is still being made and lets
// a thread timer of the test through before its making ends, as a dialog
// that shows its progress while it fills itself.
class CShownWhileMadeValuesDlg : public CValuesDlg {
public:
    BOOL m_bMade = FALSE;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL bSystemFocus = CValuesDlg::OnInitDialog();
        ShowWindow(SW_SHOW);
        MSG msg = {};
        for (int nTry = 0; nTry < 250 && !::PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE); ++nTry)
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_TIMER);
        if (msg.message == WM_TIMER)
            ::DispatchMessage(&msg);
        m_bMade = TRUE;
        return bSystemFocus;
    }
};

}  // namespace

TEST_F(DialogTest, ModalDialogShowsTheMembersAndTakesBackWhatTheUserChanged)
{
    CValuesDlg dlg;
    std::string sShownName, sShownCount, sShownFactor, sShownUnsigned;
    UINT nShownLegend = 0;
    int nShownRadio = 0, nShownCombo = 0, nShownList = 0;
    CModalDialogWatch watch([&](HWND hDlg) {
        sShownName = ItemText(hDlg, IDC_TEST_NAME);
        sShownCount = ItemText(hDlg, IDC_TEST_COUNT);
        sShownFactor = ItemText(hDlg, IDC_TEST_FACTOR);
        sShownUnsigned = ItemText(hDlg, IDC_TEST_UNSIGNED);
        nShownLegend = ::IsDlgButtonChecked(hDlg, IDC_TEST_LEGEND);
        nShownRadio = ::IsDlgButtonChecked(hDlg, IDC_TEST_RADIO_C) ? 2 : -1;
        nShownCombo = SelectedIndex(hDlg, IDC_TEST_COMBO, CB_GETCURSEL);
        nShownList = SelectedIndex(hDlg, IDC_TEST_LIST, LB_GETCURSEL);

        ::SetDlgItemTextA(hDlg, IDC_TEST_NAME, "Hall 4");
        ::SetDlgItemTextA(hDlg, IDC_TEST_COUNT, "44");
        ::SetDlgItemTextA(hDlg, IDC_TEST_FACTOR, "2.5");
        ::SetDlgItemTextA(hDlg, IDC_TEST_UNSIGNED, "4294967295");
        ::CheckDlgButton(hDlg, IDC_TEST_LEGEND, BST_UNCHECKED);
        ::CheckRadioButton(hDlg, IDC_TEST_RADIO_A, IDC_TEST_RADIO_C, IDC_TEST_RADIO_A);
        ::SendDlgItemMessage(hDlg, IDC_TEST_COMBO, CB_SETCURSEL, 2, 0);
        ::SendDlgItemMessage(hDlg, IDC_TEST_LIST, LB_SETCURSEL, 0, 0);
        ClickButton(hDlg, IDOK);
    });

    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_bInitDialogSawControls);
    EXPECT_EQ(sShownName, "Hall 3");
    EXPECT_EQ(sShownCount, "12");
    EXPECT_EQ(sShownFactor, "0.1");
    EXPECT_EQ(sShownUnsigned, "7");
    EXPECT_EQ(nShownLegend, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(nShownRadio, 2);
    EXPECT_EQ(nShownCombo, 1);
    EXPECT_EQ(nShownList, 1);

    EXPECT_STREQ(dlg.m_sName, "Hall 4");
    EXPECT_EQ(dlg.m_nCount, 44);
    EXPECT_EQ(dlg.m_dFactor, 2.5);
    EXPECT_EQ(dlg.m_nUnsigned, 4294967295u);
    EXPECT_EQ(dlg.m_nLegend, 0);
    EXPECT_EQ(dlg.m_nRadio, 0);
    EXPECT_EQ(dlg.m_nCombo, 2);
    EXPECT_EQ(dlg.m_nList, 0);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

// The watch hands a dialog to its action once the dialog shows, as the user
// first meets it, also when the dialog's loop met the watch's timer before
// it showed the dialog: an action on the hidden dialog read and typed into
// what no one saw, and left it open when it closed only a dialog it saw.
TEST_F(DialogTest, AWatchedDialogGoesToTheActionOnlyOnceItShows)
{
    BOOL bShownToTheAction = FALSE;
    CModalDialogWatch watch([&](HWND hDlg) {
        bShownToTheAction = ::IsWindowVisible(hDlg);
        ClickButton(hDlg, IDCANCEL);
    });
    CBusyMakingValuesDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(watch.GetDialogCount(), 1);
    EXPECT_TRUE(bShownToTheAction);
}

// A test that hangs with a dialog open reports the watch's state: the
// dialog it waits to see shown, whether that dialog is made and its timer
// set, and the dialog in the action's hands. Read without a message to the
// watch's thread, which may be the one that hangs.
TEST_F(DialogTest, TheWatchsStateNamesTheDialogItWaitsForAndTheOneItHandedOver)
{
    CModalDialogWatch::CState noDialogYet, inTheAction;
    HWND hHandedOver = nullptr;
    CHiddenStateValuesDlg dlg;
    {
        CModalDialogWatch watch([&](HWND hDlg) {
            hHandedOver = hDlg;
            inTheAction = WatchStateReadElsewhere();
            ClickButton(hDlg, IDCANCEL);
        });
        noDialogYet = WatchStateReadElsewhere();
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    CModalDialogWatch::CState noWatch;
    EXPECT_FALSE(CModalDialogWatch::ReadState(noWatch));

    EXPECT_EQ(nullptr, noDialogYet.hWndPending);
    EXPECT_EQ(0, noDialogYet.nTimerCalls);

    const CModalDialogWatch::CState& hidden = dlg.m_stateWhileHidden;
    ASSERT_NE(nullptr, hHandedOver);
    EXPECT_EQ(hHandedOver, hidden.hWndPending);
    EXPECT_TRUE(hidden.bPendingMade);
    EXPECT_TRUE(hidden.bTimerSet);
    EXPECT_EQ(0, hidden.nDialogs);

    EXPECT_EQ(nullptr, inTheAction.hWndPending);
    EXPECT_FALSE(inTheAction.bTimerSet);
    EXPECT_LE(1, inTheAction.nTimerCalls);
    EXPECT_EQ(1, inTheAction.nDialogs);
    EXPECT_EQ(hHandedOver, inTheAction.hWndLastHandedOver);
    EXPECT_EQ(hHandedOver, inTheAction.hWndInAction);
    EXPECT_EQ(nullptr, inTheAction.hWndPassedOver);
}

// A dialog that shows before its making ends goes to the action only once
// made: an action on it then met it without the values (or the controls) it
// was still to get.
TEST_F(DialogTest, AWatchedDialogGoesToTheActionOnlyOnceMade)
{
    CShownWhileMadeValuesDlg dlg;
    BOOL bMadeAtTheAction = FALSE;
    CModalDialogWatch watch([&](HWND hDlg) {
        bMadeAtTheAction = dlg.m_bMade;
        ClickButton(hDlg, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(watch.GetDialogCount(), 1);
    EXPECT_TRUE(bMadeAtTheAction);
}

// A template at the origin is no place: the dialog opens centred over its
// owner, wherever the owner stands.
TEST_F(DialogTest, ModalDialogOpensCentredOverItsOwner)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                               CRect(150, 90, 850, 690), nullptr, 0));
    CRect rectDialog;
    CModalDialogWatch watch([&](HWND hDlg) {
        ::GetWindowRect(hDlg, &rectDialog);
        ClickButton(hDlg, IDCANCEL);
    });
    CValuesDlg dlg(&owner);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    owner.DestroyWindow();

    EXPECT_NEAR(rectDialog.CenterPoint().x, 500, 1);
    EXPECT_NEAR(rectDialog.CenterPoint().y, 390, 1);
}

// The system's own dialogs would place themselves at the desktop's corner:
// they open centred over their owner, as the framework's dialogs do.
TEST_F(DialogTest, SystemDialogsOpenCentredOverTheirOwner)
{
    struct Row {
        const char* lpszDialog;
        INT_PTR (*run)(CWnd* pOwner);
    };
    const Row rows[] = {
        {"open file",
         [](CWnd* pOwner) { return CFileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, nullptr, pOwner).DoModal(); }},
        {"save file",
         [](CWnd* pOwner) { return CFileDialog(FALSE, nullptr, nullptr, OFN_HIDEREADONLY, nullptr, pOwner).DoModal(); }},
        {"folder", [](CWnd* pOwner) { return CFolderDialog("Folder", "C:\\", pOwner).DoModal(); }},
        {"property sheet",
         [](CWnd* pOwner) {
             CPropertyPage page(IDD_TEST_PAGE);
             CPropertySheet sheet("Options", pOwner);
             sheet.AddPage(&page);
             return sheet.DoModal();
         }},
    };
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                               CRect(150, 90, 850, 690), nullptr, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszDialog);
        CRect rectDialog;
        CModalDialogWatch watch([&](HWND hDlg) {
            ::GetWindowRect(hDlg, &rectDialog);
            ::PostMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(IDCANCEL, row.run(&owner));
        EXPECT_NEAR(rectDialog.CenterPoint().x, 500, 1);
        EXPECT_NEAR(rectDialog.CenterPoint().y, 390, 1);
    }
    owner.DestroyWindow();
}

// A dialog that opens another one before its own loop first runs (the
// inner dialog's loop runs the outer's settling) is still centred once more
// when it settles, after it set its own size.
TEST_F(DialogTest, ADialogThatOpensAnotherBeforeItSettlesIsCentredOnceMore)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                               CRect(150, 90, 850, 690), nullptr, 0));
    CCentredDialogScope outerScope(owner.m_hWnd);
    CWnd outer;
    ASSERT_TRUE(outer.CreateEx(0, AfxRegisterWndClass(0), "Outer", WS_POPUP | WS_CAPTION, CRect(0, 0, 200, 100),
                               &owner, 0));
    outer.ShowWindow(SW_SHOW);
    outer.MoveWindow(0, 0, 300, 120);  // as the system's file dialog sets its size once shown
    {
        CCentredDialogScope innerScope(outer.m_hWnd);
        PumpUntilALaterTimerFired();
    }
    CRect rectOuter;
    outer.GetWindowRect(&rectOuter);
    outer.DestroyWindow();
    owner.DestroyWindow();

    EXPECT_NEAR(rectOuter.CenterPoint().x, 500, 1);
    EXPECT_NEAR(rectOuter.CenterPoint().y, 390, 1);
}

TEST_F(DialogTest, IntegerOutOfRangeShowsTheRangeAndKeepsTheDialogOpenOnItsControl)
{
    CValuesDlg dlg;
    BOOL bOpenAfterFirstOK = FALSE;
    BOOL bFocusOnCount = FALSE;
    DWORD dwSelection = 0;
    CModalDialogWatch watch([&](HWND hDlg) {
        ::ShowWindow(hDlg, SW_SHOW);  // the loop may not have shown it yet; EndDialog hides it
        ::SetDlgItemTextA(hDlg, IDC_TEST_COUNT, "45");
        ClickButton(hDlg, IDOK);
        bOpenAfterFirstOK = ::IsWindowVisible(hDlg);
        bFocusOnCount = ::GetFocus() == ::GetDlgItem(hDlg, IDC_TEST_COUNT);
        dwSelection = static_cast<DWORD>(::SendDlgItemMessage(hDlg, IDC_TEST_COUNT, EM_GETSEL, 0, 0));
        ::SetDlgItemTextA(hDlg, IDC_TEST_COUNT, "1");
        ClickButton(hDlg, IDOK);
    });

    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bOpenAfterFirstOK);
    EXPECT_TRUE(bFocusOnCount);
    EXPECT_EQ(dwSelection, MAKELONG(0, 2));
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].sText, "Please enter an integer between 1 and 44.");
    EXPECT_EQ(m_boxes.m_boxes[0].nType & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(dlg.m_nCount, 1);
}

// Enter typed in a dialog runs its OK from the dialog's loop: the dialog
// that OK opens is initialised, answers the keyboard and closes, and the
// outer dialog then closes as well. The keys pass the loops as typed keys.
TEST_F(DialogTest, ADialogOpenedByAKeyFromADialogAnswersTheKeyboard)
{
    const struct {
        const char* lpszHow;
        UINT nInnerKey;
        INT_PTR nInnerResult;
    } rows[] = {
        {"Enter", VK_RETURN, IDOK},
        {"Escape", VK_ESCAPE, IDCANCEL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszHow);
        CAskingValuesDlg dlg;
        std::string sInnerName;
        CDialogKeyScript script({{"Values", nullptr, 0, {{VK_RETURN, FALSE}}},
                                 {"Values", [&](HWND hDlg) { sInnerName = ItemText(hDlg, IDC_TEST_NAME); }, 0,
                                  {{row.nInnerKey, FALSE}}}});
        EXPECT_EQ(IDOK, dlg.DoModal());
        EXPECT_TRUE(script.IsDone());
        EXPECT_EQ("", script.GetStall());
        EXPECT_TRUE(dlg.m_bInnerInitialised);
        EXPECT_EQ("Hall 3", sInnerName);
        EXPECT_EQ(row.nInnerResult, dlg.m_nInnerResult);
        EXPECT_EQ(nullptr, dlg.m_hWnd);
    }
}

TEST_F(DialogTest, CancelAndCloseLeaveTheMembersAsTheyWere)
{
    struct Row {
        const char* lpszHow;
        UINT nMessage;
        WPARAM wParam;
    };
    const Row rows[] = {
        {"Cancel button", WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)},
        {"close box", WM_CLOSE, 0},
        {"Esc key", WM_COMMAND, IDCANCEL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszHow);
        CValuesDlg dlg;
        CModalDialogWatch watch([&](HWND hDlg) {
            ::SetDlgItemTextA(hDlg, IDC_TEST_NAME, "changed");
            ::SetDlgItemTextA(hDlg, IDC_TEST_COUNT, "not a number");
            ::SendMessage(hDlg, row.nMessage, row.wParam, 0);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_STREQ(dlg.m_sName, "Hall 3");
        EXPECT_EQ(dlg.m_nCount, 12);
        EXPECT_TRUE(m_boxes.m_boxes.empty());
    }
}

TEST_F(DialogTest, ModalDialogWithoutItsTemplateFailsWithoutShowingAnything)
{
    CDialog dlg(IDD_TEST_ABSENT);
    CModalDialogWatch watch([](HWND hDlg) { ::PostMessage(hDlg, WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(watch.GetDialogCount(), 0);
}

TEST_F(ModelessDialogTest, IntegerTextsAreWholeNumbersOfTheMembersType)
{
    struct Row {
        int nID;
        const char* lpszText;
        BOOL bSaved;
        const char* lpszBox;
    };
    const Row rows[] = {
        {IDC_TEST_COUNT, "12", TRUE, ""},
        {IDC_TEST_COUNT, "  +7\t", TRUE, ""},
        {IDC_TEST_COUNT, "1.5", FALSE, "Please enter an integer."},
        {IDC_TEST_COUNT, "12abc", FALSE, "Please enter an integer."},
        {IDC_TEST_COUNT, "", FALSE, "Please enter an integer."},
        {IDC_TEST_COUNT, "2147483648", FALSE, "Please enter an integer."},
        {IDC_TEST_COUNT, "0", FALSE, "Please enter an integer between 1 and 44."},
        {IDC_TEST_COUNT, "-3", FALSE, "Please enter an integer between 1 and 44."},
        {IDC_TEST_UNSIGNED, "4294967295", TRUE, ""},
        {IDC_TEST_UNSIGNED, "-1", FALSE, "Please enter a positive integer or zero."},
        {IDC_TEST_UNSIGNED, "4294967296", FALSE, "Please enter a positive integer or zero."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nID << " '" << row.lpszText << "'");
        m_dlg.m_nCount = 12;
        m_dlg.m_nUnsigned = 7;
        m_dlg.UpdateData(FALSE);
        EXPECT_EQ(Save(row.nID, row.lpszText), row.bSaved);
        EXPECT_EQ(LastBox(), row.lpszBox);
        if (!row.bSaved) {
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(m_dlg.m_hWnd, row.nID));
        }
    }
}

TEST_F(ModelessDialogTest, DoubleTextsHaveADecimalPointAndFifteenDigits)
{
    struct Row {
        double dValue;
        const char* lpszText;
    };
    const Row rows[] = {
        {0.1, "0.1"}, {2.5, "2.5"}, {-0.5, "-0.5"}, {1.0 / 3.0, "0.333333333333333"}, {1e20, "1e+20"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszText);
        m_dlg.m_dFactor = row.dValue;
        m_dlg.UpdateData(FALSE);
        EXPECT_EQ(ItemText(m_dlg.m_hWnd, IDC_TEST_FACTOR), row.lpszText);
    }
}

TEST_F(ModelessDialogTest, DoubleTextsAreReadWithAPointOnly)
{
    struct Row {
        const char* lpszText;
        BOOL bSaved;
        double dValue;
        const char* lpszBox;
    };
    const Row rows[] = {
        {"2.5", TRUE, 2.5, ""},
        {" 5e-2 ", TRUE, 0.05, ""},
        {"2,5", FALSE, 0, "Please enter a number."},
        {"nan", FALSE, 0, "Please enter a number."},
        {"inf", FALSE, 0, "Please enter a number."},
        {"", FALSE, 0, "Please enter a number."},
        {"2.6", FALSE, 0, "Please enter a number between 0.05 and 2.5."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszText);
        m_dlg.m_dFactor = 0.1;
        m_dlg.UpdateData(FALSE);
        EXPECT_EQ(Save(IDC_TEST_FACTOR, row.lpszText), row.bSaved);
        EXPECT_EQ(LastBox(), row.lpszBox);
        if (row.bSaved) {
            EXPECT_EQ(m_dlg.m_dFactor, row.dValue);
        }
    }
}

TEST_F(ModelessDialogTest, DoublesKeepTheirPointUnderACommaLocale)
{
    if (std::setlocale(LC_NUMERIC, "German_Germany.1252") == nullptr)
        GTEST_SKIP() << "no German locale";
    m_dlg.m_dFactor = 1.25;
    m_dlg.UpdateData(FALSE);
    std::string sShown = ItemText(m_dlg.m_hWnd, IDC_TEST_FACTOR);
    BOOL bSaved = Save(IDC_TEST_FACTOR, "0.75");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(sShown, "1.25");
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(m_dlg.m_dFactor, 0.75);
}

TEST_F(ModelessDialogTest, NoRadioButtonCheckedGivesMinusOne)
{
    m_dlg.m_nRadio = -1;
    m_dlg.UpdateData(FALSE);
    for (int nID : {IDC_TEST_RADIO_A, IDC_TEST_RADIO_B, IDC_TEST_RADIO_C})
        EXPECT_FALSE(m_dlg.IsDlgButtonChecked(nID));
    m_dlg.m_nRadio = 1;
    ASSERT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(m_dlg.m_nRadio, -1);
}

TEST_F(ModelessDialogTest, TextLongerThanTheLimitIsRefused)
{
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(m_dlg.m_editName.GetLimitText(), 20u);
    EXPECT_FALSE(Save(IDC_TEST_NAME, "123456789012345678901"));
    EXPECT_EQ(LastBox(), "Please enter at most 20 characters.");
    EXPECT_EQ(::GetFocus(), m_dlg.m_editName.m_hWnd);
}

TEST_F(ModelessDialogTest, ControlMemberIsTheControlOfTheTemplate)
{
    HWND hWndName = ::GetDlgItem(m_dlg.m_hWnd, IDC_TEST_NAME);
    EXPECT_EQ(m_dlg.m_editName.m_hWnd, hWndName);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWndName), &m_dlg.m_editName);
    EXPECT_TRUE(m_dlg.UpdateData(FALSE));
    EXPECT_EQ(m_dlg.m_editName.m_hWnd, hWndName);
}

TEST_F(ModelessDialogTest, ValuesPutByTheExchangeRaiseNoChangeNotification)
{
    m_dlg.m_nNameChanges = 0;
    m_dlg.m_sName = "Hall 5";
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(m_dlg.m_nNameChanges, 0);
    m_dlg.SetDlgItemText(IDC_TEST_NAME, "typed");
    EXPECT_EQ(m_dlg.m_nNameChanges, 1);
}

TEST_F(DialogTest, ChildWindowFromATemplateExchangesDataLikeADialog)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                400, 300, nullptr, nullptr));
    CTestPane pane;
    ASSERT_TRUE(pane.CreateDlg(MAKEINTRESOURCE(IDD_TEST_PANE), &parent));
    EXPECT_EQ(pane.GetParent(), &parent);
    EXPECT_TRUE(pane.GetStyle() & WS_CHILD);

    EXPECT_TRUE(pane.UpdateData(FALSE));
    EXPECT_EQ(ItemText(pane.m_hWnd, IDC_TEST_LEVEL), "3");

    pane.SetDlgItemText(IDC_TEST_LEVEL, "11");
    EXPECT_FALSE(pane.UpdateData(TRUE));
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].sText, "Please enter an integer between 0 and 10.");
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(pane.m_hWnd, IDC_TEST_LEVEL));

    pane.SetDlgItemText(IDC_TEST_LEVEL, "9");
    EXPECT_TRUE(pane.UpdateData(TRUE));
    EXPECT_EQ(pane.m_nLevel, 9);
    parent.DestroyWindow();
}
