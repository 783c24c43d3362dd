// The workspace state on a main window: the registry value's bytes, the
// placement put back (normal, maximised, minimised), a place on no monitor
// not taken, the stored place to make the window at, and values it refuses
// without moving the window, a read with nothing stored that makes no key.
// Bars: CTKWorkspaceLayoutTest.

#include "toolkit/frames/CTKWorkspaceState.h"

#include "TKWorkspaceValue.h"

#include "CSentMessageCount.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The key path is the company, the application's name and WorkspaceState, joined under Software.
// The middle part must match the name given to the CStateTestApp constructor, because
// SetRegistryKey takes the program part from there; change one without the other and the helpers
// read and write beside the value under test.
constexpr LPCTSTR kStateTestCompany = "VestolarStateTest";
constexpr LPCTSTR kStateTestKey = "Software\\VestolarStateTest\\WorkspaceStateTest\\WorkspaceState";

typedef WorkspaceBytes Bytes;

Bytes ReadStateTestValue()
{
    return ReadWorkspaceValue(kStateTestKey);
}

// Writes the bytes as they are, past CTKWorkspaceState, so a test can store a value the class
// would not write itself. An empty vector gives a value of length 0.
void WriteValue(const Bytes& bytes)
{
    ::RegSetKeyValueA(HKEY_CURRENT_USER, kStateTestKey, "Main", REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
}

// Copies four bytes in the machine's order and does not check the range. Callers first assert at
// least 64 bytes, which covers the highest offset read, 60 to 63.
LONG LongAt(const Bytes& bytes, size_t nOffset)
{
    LONG lValue = 0;
    std::memcpy(&lValue, bytes.data() + nOffset, sizeof(lValue));
    return lValue;
}

// Overwrites in place and never grows the vector, so the offset must exist before the call.
void SetLongAt(Bytes& bytes, size_t nOffset, LONG lValue)
{
    std::memcpy(bytes.data() + nOffset, &lValue, sizeof(lValue));
}

class CStateTestApp : public CWinApp {
public:
    CStateTestApp() : CWinApp("WorkspaceStateTest") {}
};

class CTKWorkspaceStateTest : public ::testing::Test {
protected:
    // The order matters: the old key goes first so that nothing from a broken run is read, the
    // application object must exist before AfxWinInit looks it up, and the window comes last
    // because MFC needs both.
    void SetUp() override
    {
        ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\VestolarStateTest");
        m_pApp = std::make_unique<CStateTestApp>();
        // Static because MFC keeps the pointer to the command line in the application object, and
        // an array because AfxWinInit takes a writable string.
        static char szNoArguments[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL));
        m_pApp->SetRegistryKey(kStateTestCompany);
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Workspace state", WS_OVERLAPPEDWINDOW, CRect(10, 10, 410, 310)));
        m_pApp->m_pMainWnd = m_pFrame;
        m_pFrame->ShowWindow(SW_SHOW);
        PumpMessages();
    }

    // The main window pointer is null if SetUp stopped before setting it. Messages left by the
    // destruction are pumped while the application object still exists; only then is it released.
    void TearDown() override
    {
        if (m_pApp->m_pMainWnd != nullptr)
            m_pApp->m_pMainWnd->DestroyWindow();
        PumpMessages(FALSE);
        m_pApp.reset();
        ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\VestolarStateTest");
    }

    // Starts from the current placement so that the length, flags and the minimised and maximised
    // points stay valid, and changes only the normal rectangle and the show command.
    void Place(const CRect& rectNormal, UINT nShowCmd)
    {
        WINDOWPLACEMENT placement = Placement();
        placement.rcNormalPosition = rectNormal;
        placement.showCmd = nShowCmd;
        m_pFrame->SetWindowPlacement(&placement);
        PumpMessages();
    }

    WINDOWPLACEMENT Placement()
    {
        WINDOWPLACEMENT placement = {};
        // GetWindowPlacement fails unless the length is set beforehand.
        placement.length = sizeof(placement);
        m_pFrame->GetWindowPlacement(&placement);
        return placement;
    }

    // The sixth argument is TRUE here. Tests that compute the state themselves and then edit its
    // members pass FALSE, so that their edits are what gets stored.
    static BOOL Store()
    {
        return CTKWorkspaceState().StoreToRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE, TRUE, FALSE);
    }

    std::unique_ptr<CStateTestApp> m_pApp;
    // Not deleted here: a CFrameWnd deletes itself once its window is destroyed.
    CFrameWnd* m_pFrame = nullptr;
};

}  // namespace

TEST_F(CTKWorkspaceStateTest, StoresTheMainWindowInTheValueMainUnderItsRegistryKey)
{
    Place(CRect(40, 30, 640, 430), SW_SHOWNORMAL);
    ASSERT_TRUE(Store());

    const Bytes bytes = ReadStateTestValue();
    ASSERT_GE(bytes.size(), 64u);
    // The stored rectangle is compared with what the window reports, not with the rectangle asked
    // for.
    const WINDOWPLACEMENT placement = Placement();
    // Little-endian: the magic number 0x1234FEDC, then version 1.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0xDC, 0xFE, 0x34, 0x12, 1, 0, 0, 0}));
    EXPECT_EQ(LongAt(bytes, 8), ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(LongAt(bytes, 12), ::GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(LongAt(bytes, 16), TRUE);  // main window included
    EXPECT_EQ(LongAt(bytes, 24), SW_SHOWNORMAL);
    // The show command at 24 and this rectangle at 44 lie 20 bytes apart, as showCmd and
    // rcNormalPosition do in WINDOWPLACEMENT.
    EXPECT_EQ(CRect(LongAt(bytes, 44), LongAt(bytes, 48), LongAt(bytes, 52), LongAt(bytes, 56)),
              CRect(placement.rcNormalPosition));
    EXPECT_EQ(LongAt(bytes, 60), TRUE);  // bars included
}

TEST_F(CTKWorkspaceStateTest, PutsTheStoredPlaceAndShowCommandBack)
{
    struct Row {
        const char* lpszCase;
        UINT nStoredShowCmd;
        bool bZoomed;
        bool bIconic;
        int nAppShowCmd;  // a later show of the window
    };
    const Row rows[] = {
        {"normal", SW_SHOWNORMAL, false, false, SW_SHOWNORMAL},
        {"maximised", SW_SHOWMAXIMIZED, true, false, SW_SHOWMAXIMIZED},
        {"minimised, shown normal later", SW_SHOWMINIMIZED, false, true, SW_SHOWNORMAL},
    };
    const CRect rectStored(60, 50, 560, 450);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        Place(rectStored, row.nStoredShowCmd);
        ASSERT_TRUE(Store());
        // Moves the window away from the stored place, so a load that did nothing would fail the
        // checks below.
        Place(CRect(0, 0, 300, 200), SW_SHOWNORMAL);
        // -1 is no show command, so the value checked later must come from the load.
        m_pApp->m_nCmdShow = -1;

        EXPECT_TRUE(CTKWorkspaceState().LoadFromRegistry());
        PumpMessages();
        // Holds for all three rows, since Windows keeps the normal rectangle while a window is
        // maximised or minimised.
        EXPECT_EQ(CRect(Placement().rcNormalPosition), rectStored);
        EXPECT_EQ(m_pFrame->IsZoomed() != FALSE, row.bZoomed);
        EXPECT_EQ(m_pFrame->IsIconic() != FALSE, row.bIconic);
        EXPECT_EQ(m_pApp->m_nCmdShow, row.nAppShowCmd);
    }
}

// Setting even the placement the window has makes Wine give it a new
// surface and paint it whole: a restore that would change nothing leaves
// the window alone, with no move for it to handle. The program's start puts
// its state back into a main window made hidden at the stored place.
TEST_F(CTKWorkspaceStateTest, ThePlaceTheWindowHasAlreadyIsNotSetAgain)
{
    const struct Row {
        const char* lpszCase;
        bool bHidden;
    } rows[] = {{"shown", false}, {"hidden, as the program's start has it", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_pFrame->ShowWindow(SW_SHOW);
        Place(CRect(40, 30, 640, 430), SW_SHOWNORMAL);
        ASSERT_TRUE(Store());
        if (row.bHidden)
            m_pFrame->ShowWindow(SW_HIDE);
        m_pApp->m_nCmdShow = -1;
        // Counting starts after the window is placed and hidden, so only messages caused by the
        // load are seen.
        CSentMessageCount moves(m_pFrame->m_hWnd, WM_WINDOWPOSCHANGING);

        EXPECT_TRUE(CTKWorkspaceState().LoadFromRegistry());
        EXPECT_EQ(moves.Count(), 0);
        EXPECT_EQ(CRect(Placement().rcNormalPosition), CRect(40, 30, 640, 430));
        EXPECT_EQ(m_pFrame->IsWindowVisible() == FALSE, row.bHidden);
        // The application still gets its show command although the window itself is left alone.
        EXPECT_EQ(m_pApp->m_nCmdShow, SW_SHOWNORMAL);
    }
}

TEST_F(CTKWorkspaceStateTest, APlaceOnNoMonitorKeepsTheWindowWhereItIs)
{
    Place(CRect(40, 30, 640, 430), SW_SHOWNORMAL);
    CTKWorkspaceState state;
    state.ComputeProperties();
    state.m_windowPlacement.rcNormalPosition = CRect(5000, 4000, 5600, 4400);
    state.m_windowPlacement.showCmd = SW_SHOWMAXIMIZED;
    // Stores the edited members as they stand; computing again would replace them with the
    // window's real place.
    ASSERT_TRUE(state.StoreToRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE, FALSE, FALSE));

    ASSERT_TRUE(CTKWorkspaceState().LoadFromRegistry());
    PumpMessages();
    EXPECT_EQ(CRect(Placement().rcNormalPosition), CRect(40, 30, 640, 430));
    EXPECT_TRUE(m_pFrame->IsZoomed()) << "the stored show command still applies";
}

// What a main window is made at before the state is applied: the stored
// normal place, not where the window stands now, and none where applying
// would not take it either.
TEST_F(CTKWorkspaceStateTest, GivesTheStoredNormalPlaceToMakeTheWindowAt)
{
    struct Row {
        const char* lpszCase;
        CRect rectStored;
        BOOL bMainWindowStored;
        CRect rectGiven;
    };
    const Row rows[] = {
        {"on the screen", CRect(60, 50, 560, 450), TRUE, CRect(60, 50, 560, 450)},
        {"on no monitor", CRect(5000, 4000, 5600, 4400), TRUE, CRect()},
        {"the main window not stored", CRect(60, 50, 560, 450), FALSE, CRect()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // The window's own normal place differs from every stored one, so an answer taken from the
        // window would fail.
        Place(CRect(40, 30, 640, 430), SW_SHOWMAXIMIZED);
        CTKWorkspaceState stored;
        stored.ComputeProperties();
        stored.m_windowPlacement.rcNormalPosition = row.rectStored;
        stored.m_bIncludeMainWindow = row.bMainWindowStored;
        ASSERT_TRUE(stored.StoreToRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE, FALSE, FALSE));

        CTKWorkspaceState state;
        // With FALSE at the end the value is only read and not applied to the window.
        ASSERT_TRUE(state.LoadFromRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE));
        EXPECT_EQ(row.rectGiven, state.NormalWindowRect());
    }
}

TEST_F(CTKWorkspaceStateTest, RefusesValuesOfAnotherKindWithoutMovingTheWindow)
{
    Place(CRect(40, 30, 640, 430), SW_SHOWNORMAL);
    ASSERT_TRUE(Store());
    const Bytes stored = ReadStateTestValue();
    ASSERT_GE(stored.size(), 64u);
    // Away from the stored place, so a value wrongly accepted would show as a move back to (40,
    // 30).
    Place(CRect(100, 90, 400, 290), SW_SHOWNORMAL);
    const CRect rectBefore(Placement().rcNormalPosition);

    struct Row {
        const char* lpszCase;
        size_t nOffset;  // of the number changed
        LONG lValue;
        size_t nLength;  // of the value kept
        BOOL bLoaded;
    };
    // The last two rows write the version already there, so only their length differs. At 30 bytes
    // the show command (24 to 27) is complete, but the normal rectangle from 44 on is missing.
    const Row rows[] = {
        {"another magic number", 0, 0x1234FEDD, stored.size(), FALSE},
        {"a later version", 4, 2, stored.size(), FALSE},
        {"cut short in the placement", 4, 1, 30, FALSE},
        {"an empty value", 4, 1, 0, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        Bytes bytes = stored;
        // Must come before the resize: in the empty row offset 4 would no longer exist.
        SetLongAt(bytes, row.nOffset, row.lValue);
        bytes.resize(row.nLength);
        WriteValue(bytes);

        EXPECT_EQ(CTKWorkspaceState().LoadFromRegistry(), row.bLoaded);
        PumpMessages();
        EXPECT_EQ(CRect(Placement().rcNormalPosition), rectBefore);
    }
}

TEST_F(CTKWorkspaceStateTest, ReadsAValueOfVersionZero)
{
    Place(CRect(40, 30, 640, 430), SW_SHOWNORMAL);
    ASSERT_TRUE(Store());
    Bytes bytes = ReadStateTestValue();
    ASSERT_GE(bytes.size(), 64u);
    // Only the version number changes; the rest keeps the layout written for version 1.
    SetLongAt(bytes, 4, 0);
    WriteValue(bytes);

    CTKWorkspaceState state;
    EXPECT_TRUE(state.LoadFromRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE));
    EXPECT_EQ(state.m_nVersion, 0);
}

TEST_F(CTKWorkspaceStateTest, ReadingWhereNoLayoutIsStoredMakesNoKey)
{
    EXPECT_FALSE(CTKWorkspaceState().LoadFromRegistry());

    HKEY hKey = nullptr;
    // Opens the company's key, the topmost one the load could have made, so a key made at any
    // level below it fails the test too. SetUp deleted the tree, and SetRegistryKey only remembers
    // the name.
    EXPECT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\VestolarStateTest", 0, KEY_READ, &hKey),
              ERROR_FILE_NOT_FOUND);
    // The handle is set only when the key was found, that is, when the expectation above has
    // failed and the test runs on.
    if (hKey != nullptr)
        ::RegCloseKey(hKey);
}
