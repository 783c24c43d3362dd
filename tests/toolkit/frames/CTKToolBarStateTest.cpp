// Tests of the cool toolbar's bar-state profile under a test registry key:
// buttons, long texts, remembered texts of image-only buttons, hosting
// buttons and options round-trip; the registered descriptors are written
// and read once per run; descriptor records stop at an unregistered
// command; short or corrupt stored values leave the bar as it was; which
// options make the sizes be calculated again.
//
// Not tested: the control's own saved state (written for other readers;
// the bar arranges its buttons from its own records).

#include "TKFramesTestResources.h"
#include "TestSupport.h"

#include "tests/toolkit/skins/CTKTestSystem.h"
#include "toolkit/frames/CTKBarStateArchive.h"
#include "toolkit/frames/CTKCoolToolBar.h"
#include "toolkit/frames/CTKCustomButtonRegistry.h"
#include "toolkit/frames/CTKHostedControl.h"
#include "toolkit/skins/CTKSkinnedApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kTestCompany[] = "VestolarBarStateTest";
const char kTestCompanyKey[] = "Software\\VestolarBarStateTest";
const char kProfile[] = "Prof";
const char kBar[] = "Bar";
const UINT kSecondHosted = ID_TK_HOSTED + 100;
const UINT kUnregistered = ID_TK_HOSTED + 200;

// A hosted static window whose own state is one number.
class CStateHostedControl : public CTKHostedControl {
public:
    explicit CStateHostedControl(BOOL bCopy = FALSE) : m_bCopy(bCopy) {}

    CWnd* GetHostedWindow() override { return &m_wnd; }
    BOOL CreateHostedWindow(UINT nID, CWnd* pParentWnd, DWORD dwStyle, DWORD, LPCTSTR, LPCTSTR) override
    {
        return m_wnd.Create("STATIC", "", WS_CHILD | dwStyle, CRect(0, 0, 50, 20), pParentWnd, nID);
    }
    CTKHostedControl* CreateCopy(CWnd* pParentWnd) override
    {
        auto pCopy = std::make_unique<CStateHostedControl>(TRUE);
        if (!pCopy->CreateHostedWindow(static_cast<UINT>(m_wnd.GetDlgCtrlID()), pParentWnd, 0, 0, nullptr, nullptr))
            return nullptr;
        m_copies.push_back(std::move(pCopy));
        return m_copies.back().get();
    }
    void OnButtonDeleted() override {}
    void OnCustomizationMode(BOOL) override {}
    BOOL IsCopy() override { return m_bCopy; }
    void SaveState(CArchive& ar) override { ar << m_nState; }
    void LoadState(CArchive& ar) override { ar >> m_nState; }

    int m_nState = 0;

private:
    BOOL m_bCopy;
    CWnd m_wnd;
    std::vector<std::unique_ptr<CStateHostedControl>> m_copies;
};

// A button as the tests compare it: command, image, style and text.
std::string Describe(CTKCoolToolBar& bar)
{
    std::ostringstream out;
    for (int i = 0; i < bar.GetCount(); ++i) {
        TBBUTTON button = {};
        bar.SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
        out << button.idCommand << ':' << button.iBitmap << ':' << int(button.fsStyle) << ':'
            << static_cast<const char*>(bar.GetButtonText(i)) << '|';
    }
    return out.str();
}

}  // namespace

class ToolBarStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kTestCompanyKey);
        m_pApp = std::make_unique<CTKSkinnedApp>();
        static char szNoArguments[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL));
        m_pApp->SetRegistryKey(kTestCompany);
        ASSERT_TRUE(m_parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                      600, 200, nullptr, nullptr));
        CTKCustomButtonRegistry::Clear();
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        CTKCustomButtonRegistry::Clear();
        PumpMessages(FALSE);
        m_pApp.reset();
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kTestCompanyKey);
    }

    // A customisable bar of the given commands (0: a separator).
    void CreateBar(CTKCoolToolBar& bar, const std::vector<UINT>& ids)
    {
        ASSERT_TRUE(bar.CreateEx(&m_parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));
        ASSERT_TRUE(bar.SetButtons(ids.data(), static_cast<int>(ids.size())));
        bar.SetWindowPos(nullptr, 0, 0, 560, 40, SWP_NOZORDER | SWP_NOACTIVATE);
        bar.SetCustomizeButtons(ids.data(), static_cast<int>(ids.size()));
        bar.SetCustomizable(TRUE, TRUE);
    }

    int Register(CStateHostedControl& control, UINT nID)
    {
        KTCUSTOMBUTTONDESCRIPTOR descriptor;
        descriptor.pControl = &control;
        descriptor.nID = nID;
        descriptor.nWidth = 60;
        descriptor.nImage = 0;
        return CTKCustomButtonRegistry::Register(descriptor);
    }

    std::vector<BYTE> ReadBlob(LPCTSTR pszSection, LPCTSTR pszEntry)
    {
        LPBYTE pData = nullptr;
        UINT nBytes = 0;
        std::vector<BYTE> blob;
        if (m_pApp->GetProfileBinary(pszSection, pszEntry, &pData, &nBytes))
            blob.assign(pData, pData + nBytes);
        delete[] pData;
        return blob;
    }
    // The blob and a size companion of nSize (-1: the blob's own size).
    void WriteBlob(LPCTSTR pszEntry, std::vector<BYTE> blob, int nSize = -1)
    {
        m_pApp->WriteProfileBinary(kProfile, pszEntry, blob.data(), static_cast<UINT>(blob.size()));
        m_pApp->WriteProfileInt(kProfile, CString(pszEntry) + "_Size",
                                nSize >= 0 ? nSize : static_cast<int>(blob.size()));
    }

    CTKTestSystem m_system;
    std::unique_ptr<CTKSkinnedApp> m_pApp;
    CWnd m_parent;
};

// Texts past the one-byte length prefix survive; an image-only button's
// remembered text is stored with the has-text flag clear and comes back as
// remembered; the buttons take their stored order and separators again.
TEST_F(ToolBarStateTest, ButtonsTextsAndOrderRoundTrip)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_SEPARATOR, ID_TK_TEXT_PROMPT, ID_TK_TEXT_NONE, ID_TK_MENU_SHORTCUT});
    bar.SetButtonText(0, CString(std::string(300, 'a').c_str()));
    bar.SetButtonText(2, CString(std::string(254, 'b').c_str()));
    bar.SetButtonText(4, "Print");
    bar.m_mapButtonText[ID_TK_TEXT_NONE] = "Remembered";
    const std::string saved = Describe(bar);
    ASSERT_EQ(bar.GetButtonText(0).GetLength(), 300);
    ASSERT_TRUE(bar.SaveBarState(kProfile, kBar, FALSE));

    const std::vector<BYTE> blob = ReadBlob(kProfile, "Bar_ButtonsSettings");
    EXPECT_EQ(static_cast<int>(m_pApp->GetProfileInt(kProfile, "Bar_ButtonsSettings_Size", -1)),
              static_cast<int>(blob.size()));
    std::vector<CTKBarStateArchive::CButtonRecord> records;
    ASSERT_TRUE(CTKBarStateArchive::LoadButtons(blob, records));
    ASSERT_EQ(records.size(), 5u);
    EXPECT_FALSE(records[3].bHasText);
    EXPECT_STREQ(records[3].text, "Remembered");
    // count, then id, image, style, has-text: the first text's prefix
    const size_t nFirstText = 4 + 4 + 4 + 1 + 4;
    EXPECT_EQ(std::vector<BYTE>(blob.begin() + nFirstText, blob.begin() + nFirstText + 3),
              (std::vector<BYTE>{0xFF, 0x2C, 0x01}));
    const size_t nThirdText = nFirstText + 3 + 300 + (4 + 4 + 1 + 4 + 1) + (4 + 4 + 1 + 4);
    EXPECT_EQ(blob[nThirdText], 0xFE);

    bar.SendMessage(TB_MOVEBUTTON, 4, 0);
    bar.DeleteButton(2);
    for (int i : {0, 1, 2})
        bar.SetButtonText(i, "x");
    bar.m_mapButtonText.clear();
    ASSERT_NE(Describe(bar), saved);
    ASSERT_TRUE(bar.LoadBarState(kProfile, kBar, FALSE));
    EXPECT_EQ(Describe(bar), saved);
    EXPECT_STREQ(bar.m_mapButtonText[ID_TK_TEXT_NONE], "Remembered");
}

TEST_F(ToolBarStateTest, RecordsOfCommandsTheBarNoLongerHoldsAreSkipped)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_TK_TEXT_PROMPT, ID_SEPARATOR, ID_TK_TEXT_NONE});
    ASSERT_TRUE(bar.SaveBarState(kProfile, kBar, FALSE));
    bar.DeleteButton(1);
    ASSERT_EQ(bar.GetCount(), 3);
    ASSERT_TRUE(bar.LoadBarState(kProfile, kBar, FALSE));
    ASSERT_EQ(bar.GetCount(), 3);
    EXPECT_EQ(bar.GetItemID(0), static_cast<UINT>(ID_TK_TEXT_BOTH));
    EXPECT_EQ(bar.GetItemID(1), static_cast<UINT>(ID_SEPARATOR));
    EXPECT_EQ(bar.GetItemID(2), static_cast<UINT>(ID_TK_TEXT_NONE));
}

// Hosting buttons at 3 and 7 are stored in index order and come back
// there: the template whose window lives is hosted again, a deleted one
// anew (as a copy, its template's window still living).
TEST_F(ToolBarStateTest, HostingButtonsRoundTrip)
{
    CStateHostedControl first;
    CStateHostedControl second;
    Register(first, ID_TK_HOSTED);
    const int nSecond = Register(second, kSecondHosted);
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_TK_TEXT_PROMPT, ID_TK_TEXT_NONE, ID_TK_MENU_SHORTCUT, ID_SEPARATOR,
                    ID_TK_TEXT_BOTH});
    ASSERT_TRUE(bar.InsertCustomButton(3, 0, 0, 0, nullptr, nullptr));
    ASSERT_TRUE(bar.InsertCustomButton(7, nSecond, 0, 0, nullptr, nullptr));
    const std::string saved = Describe(bar);
    ASSERT_TRUE(bar.SaveBarState(kProfile, kBar, FALSE));
    EXPECT_EQ(ReadBlob(kProfile, "Bar_CustomButtonsPositions"),
              CTKBarStateArchive::StoreHostPositions({{3, ID_TK_HOSTED}, {7, kSecondHosted}}));

    bar.DeleteButton(3);
    bar.SendMessage(TB_MOVEBUTTON, 0, 5);
    ASSERT_TRUE(bar.LoadBarState(kProfile, kBar, FALSE));
    EXPECT_EQ(Describe(bar), saved);
    ASSERT_EQ(bar.m_mapCustomButtons.size(), 2u);
    EXPECT_EQ(bar.m_mapCustomButtons.at(3).pControl->GetHostedWindow()->GetDlgCtrlID(),
              static_cast<int>(ID_TK_HOSTED));
    EXPECT_EQ(bar.m_mapCustomButtons.at(7).pControl, &second);
    EXPECT_TRUE(::IsWindowVisible(second.GetHostedWindow()->m_hWnd));
}

// Written by the first save of the run, read by the first load, whatever
// section later calls name.
TEST_F(ToolBarStateTest, DescriptorsAreWrittenAndReadOncePerRun)
{
    CStateHostedControl control;
    Register(control, ID_TK_HOSTED);
    control.m_nState = 7;
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH});
    ASSERT_TRUE(bar.SaveBarState(kProfile, kBar, FALSE));
    ASSERT_TRUE(bar.SaveBarState("Other", kBar, FALSE));
    EXPECT_NE(static_cast<int>(m_pApp->GetProfileInt(kProfile, "Toolbars_CustomButtonsSettings_Size", -1)), -1);
    EXPECT_EQ(static_cast<int>(m_pApp->GetProfileInt("Other", "Toolbars_CustomButtonsSettings_Size", -1)), -1);

    KTCUSTOMBUTTONDESCRIPTOR* pRegistered = CTKCustomButtonRegistry::Find(ID_TK_HOSTED);
    pRegistered->nWidth = 99;
    control.m_nState = 0;
    ASSERT_TRUE(bar.LoadBarState(kProfile, kBar, FALSE));
    EXPECT_EQ(pRegistered->nWidth, 60);
    EXPECT_EQ(control.m_nState, 7);
    pRegistered->nWidth = 99;
    control.m_nState = 0;
    ASSERT_TRUE(bar.LoadBarState(kProfile, kBar, FALSE));
    EXPECT_EQ(pRegistered->nWidth, 99);
    EXPECT_EQ(control.m_nState, 0);
}

// A record of a command that is not registered has a control state of
// unknown length: reading stops there. A record cut short changes nothing.
TEST_F(ToolBarStateTest, DescriptorRecordsStopAtAnUnregisteredCommandOrAnEarlyEnd)
{
    CStateHostedControl first;
    CStateHostedControl second;
    Register(first, ID_TK_HOSTED);
    Register(second, kSecondHosted);
    const auto record = [](CArchive& ar, UINT nID, int nWidth) {
        ar << nID << nWidth << 20 << 1 << 3 << nWidth;
    };
    struct Row {
        const char* pszCase;
        std::vector<BYTE> blob;
        int nFirstWidth;
        int nSecondWidth;
    };
    const std::vector<BYTE> both = CTKBarStateArchive::Store([&record](CArchive& ar) {
        ar << 2;
        record(ar, ID_TK_HOSTED, 11);
        record(ar, kSecondHosted, 12);
    });
    const Row rows[] = {
        {"both", both, 11, 12},
        {"unregistered between", CTKBarStateArchive::Store([&record](CArchive& ar) {
             ar << 3;
             record(ar, ID_TK_HOSTED, 11);
             record(ar, kUnregistered, 13);
             record(ar, kSecondHosted, 12);
         }),
         11, 60},
        {"second cut", std::vector<BYTE>(both.begin(), both.end() - 2), 11, 60},
        {"count only", {5, 0, 0, 0}, 60, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CTKCustomButtonRegistry::Clear();
        Register(first, ID_TK_HOSTED);
        Register(second, kSecondHosted);
        first.m_nState = second.m_nState = 0;
        WriteBlob("Toolbars_CustomButtonsSettings", row.blob);
        CTKCoolToolBar bar;
        CreateBar(bar, {ID_TK_TEXT_BOTH});
        EXPECT_TRUE(bar.LoadBarState(kProfile, kBar, FALSE));
        EXPECT_EQ(CTKCustomButtonRegistry::Find(ID_TK_HOSTED)->nWidth, row.nFirstWidth);
        EXPECT_EQ(CTKCustomButtonRegistry::Find(kSecondHosted)->nWidth, row.nSecondWidth);
        EXPECT_EQ(first.m_nState, row.nFirstWidth == 60 ? 0 : row.nFirstWidth);
        bar.DestroyWindow();
    }
}

// A user's profile can hold anything: a stored value that is not whole
// leaves every button as it is, and the load does not throw.
TEST_F(ToolBarStateTest, ShortOrCorruptButtonValuesLeaveTheBarsButtons)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_SEPARATOR, ID_TK_TEXT_PROMPT, ID_TK_TEXT_NONE});
    bar.SetButtonText(0, "Open");
    ASSERT_TRUE(bar.SaveBarState(kProfile, kBar, FALSE));
    const std::vector<BYTE> buttons = ReadBlob(kProfile, "Bar_ButtonsSettings");
    std::vector<BYTE> hugeText(buttons.begin(), buttons.begin() + 4 + 13);
    hugeText.insert(hugeText.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    struct Row {
        const char* pszCase;
        const char* pszEntry;
        std::vector<BYTE> blob;
        int nSize;
    };
    const Row rows[] = {
        {"size past the blob", "Bar_ButtonsSettings", buttons, static_cast<int>(buttons.size()) + 1},
        {"blob cut", "Bar_ButtonsSettings", std::vector<BYTE>(buttons.begin(), buttons.end() - 3), -1},
        {"text past the end", "Bar_ButtonsSettings", hugeText, -1},
        {"count past the records", "Bar_ButtonsSettings", {9, 0, 0, 0, 1, 0}, -1},
        {"hosting buttons cut", "Bar_CustomButtonsPositions", {1, 0, 0, 0, 3, 0}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        ASSERT_TRUE(bar.SaveBarState(kProfile, kBar, FALSE));
        WriteBlob(row.pszEntry, row.blob, row.nSize);
        bar.SendMessage(TB_MOVEBUTTON, 3, 0);
        bar.SetButtonText(1, "Moved");
        const std::string before = Describe(bar);
        EXPECT_TRUE(bar.LoadBarState(kProfile, kBar, FALSE));
        EXPECT_EQ(Describe(bar), before);
        bar.SendMessage(TB_MOVEBUTTON, 0, 3);
    }
}

TEST_F(ToolBarStateTest, OptionsRoundTripAndOnlySomeRecalculateTheSizes)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_TK_TEXT_PROMPT});
    bar.m_bCool = TRUE;
    bar.m_bSeparator = FALSE;
    bar.HotTextColor = RGB(1, 2, 3);
    bar.CheckedBorderColor = RGB(4, 5, 6);
    bar.SetBarStyle(bar.GetBarStyle() & ~CBRS_GRIPPER);
    ASSERT_TRUE(bar.SaveBarState(kProfile, kBar, TRUE));
    EXPECT_EQ(static_cast<int>(m_pApp->GetProfileInt("Prof_Bar", "Customizable", -1)), 1);
    EXPECT_EQ(static_cast<int>(m_pApp->GetProfileInt("Prof_Bar", "Flat", -1)), 1);

    bar.m_bCool = FALSE;
    bar.m_bSeparator = TRUE;
    bar.HotTextColor = bar.CheckedBorderColor = kTKDefaultColor;
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_GRIPPER);
    ASSERT_TRUE(bar.LoadBarState(kProfile, kBar, TRUE));
    EXPECT_TRUE(bar.m_bCool);
    EXPECT_FALSE(bar.m_bSeparator);
    EXPECT_EQ(bar.HotTextColor, RGB(1, 2, 3));
    EXPECT_EQ(bar.CheckedBorderColor, RGB(4, 5, 6));
    EXPECT_EQ(bar.GetBarStyle() & CBRS_GRIPPER, 0u);

    struct Row {
        const char* pszName;
        int nValue;
        BOOL bRecalculated;
    };
    const Row rows[] = {
        {"MinButtonsWidth", 30, FALSE},
        {"MaxButtonsWidth", 90, TRUE},
        {"TextType", kTKTextNone, TRUE},
        {"Indent", 4, FALSE},
    };
    // Without text rows a calculated button is as large as its image and
    // the control's margins. Each row stores one option; a loaded "List"
    // would always recalculate.
    bar.SendMessage(TB_SETMAXTEXTROWS, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        for (const char* pszName : {"List", "TextRows", "MinButtonsWidth", "MaxButtonsWidth", "TextType", "Indent"})
            m_pApp->WriteProfileInt("Prof_Bar", pszName, -1);
        m_pApp->WriteProfileInt("Prof_Bar", row.pszName, row.nValue);
        bar.SetSizes(CSize(40, 40), CSize(16, 15));
        ASSERT_TRUE(bar.LoadBarState(kProfile, kBar, TRUE));
        EXPECT_EQ(bar.GetButtonSize() == CSize(40, 40), !row.bRecalculated);
        if (row.bRecalculated) {
            EXPECT_EQ(bar.GetButtonSize(), CSize(16 + 7, 15 + 6));
        }
    }
    EXPECT_EQ(bar.m_nMinButtonsWidth, 30);
    EXPECT_EQ(bar.m_nMaxButtonsWidth, 90);
    EXPECT_EQ(bar.m_nIndent, 4);
}
