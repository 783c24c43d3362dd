// The program as OLE server: the template server's class object and
// registry entries, the shell's document types, the application hidden
// while clients hold it, and the end of a program started by COM when its
// last lock goes.
//
// Not tested here: a client in another process (tests/platform/automation).
#include "TestApplicationFixture.h"
#include "TestResources.h"
#include "support/TestRegistry.h"

#include <string>
#include <vector>

namespace {

// {93D06769-B7D9-4229-8BAD-D071ACAE62CE}
const CLSID kDocumentClsid = {0x93d06769, 0xb7d9, 0x4229, {0x8b, 0xad, 0xd0, 0x71, 0xac, 0xae, 0x62, 0xce}};
// {5E0B8D5C-3F0A-4C55-9B3C-1A2F4E1D7B61}: registered with COM only, never in the registry
const CLSID kUnlistedClsid = {0x5e0b8d5c, 0x3f0a, 0x4c55, {0x9b, 0x3c, 0x1a, 0x2f, 0x4e, 0x1d, 0x7b, 0x61}};

// GuidToString's text serves here as a key name and in the tests as the value a ProgID's CLSID key
// must hold, so both spellings of a class id come from one place and can be compared as plain
// strings.
std::string ClassKey(REFCLSID clsid)
{
    return "CLSID\\" + std::string(COleClassRegistration::GuidToString(clsid));
}

// The command doubles as the expected LocalServer32 value.
// RegistersTheShellFileTypesOfTheRegisteredTemplates also cuts off its first and last character to
// get the bare path, so it has to stay a quoted path with no arguments after it.
std::string QuotedProgramPath()
{
    return static_cast<LPCTSTR>(COleClassRegistration::GetServerCommand());
}

class OleServer : public CTestApplicationTest {
protected:
    // The order counts: the application is set up first, then OLE. A fatal failure in the base
    // SetUp would by itself only return from that function; the ASSERT around it stops this one as
    // well.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CTestApplicationTest::SetUp());
        ASSERT_TRUE(AfxOleInit());
    }
};

TEST_F(OleServer, TheTemplateServerRegistersTheDocumentTypeAsADispatchObject)
{
    COleTemplateServer server;
    server.ConnectTemplate(kDocumentClsid, App().m_pMainTemplate, FALSE);
    // A handler left by an earlier registration is planted first. Without it the check below that
    // InprocHandler32 is gone would pass even if UpdateRegistry removed nothing.
    COleClassRegistration::SetClassesKey((ClassKey(kDocumentClsid) + "\\InprocHandler32").c_str(), "stale.dll");

    ASSERT_TRUE(server.UpdateRegistry(OAT_DISPATCH_OBJECT));

    // A null value name stands for the key's default value. The rows cover both directions of the
    // link: the ProgID's CLSID key leads to the class, and the class's ProgID key leads back.
    const std::vector<CClassesEntry> entries = {
        {"Test.Document", nullptr, "Test Document"},
        {"Test.Document\\CLSID", nullptr, std::string(COleClassRegistration::GuidToString(kDocumentClsid))},
        {ClassKey(kDocumentClsid), nullptr, "Test Document"},
        {ClassKey(kDocumentClsid) + "\\ProgID", nullptr, "Test.Document"},
        {ClassKey(kDocumentClsid) + "\\LocalServer32", nullptr, QuotedProgramPath()},
    };
    for (const CClassesEntry& entry : entries) {
        SCOPED_TRACE(entry.sKey);
        EXPECT_EQ(ClassesValue(entry.sKey, entry.pszValueName), entry.sExpected);
    }
    EXPECT_FALSE(ClassesKeyExists(ClassKey(kDocumentClsid) + "\\InprocHandler32"));

    // Unregister has to take away the class's own key and the ProgID's CLSID, but not the CLSID
    // key above them, which the classes of all programs share.
    ASSERT_TRUE(server.Unregister());
    EXPECT_FALSE(ClassesKeyExists("Test.Document\\CLSID"));
    EXPECT_FALSE(ClassesKeyExists(ClassKey(kDocumentClsid)));
    EXPECT_TRUE(ClassesKeyExists("CLSID"));
}

TEST_F(OleServer, UnregisteringLeavesAProgIDThatNamesAnotherClass)
{
    COleTemplateServer server;
    server.ConnectTemplate(kDocumentClsid, App().m_pMainTemplate, FALSE);
    ASSERT_TRUE(server.UpdateRegistry(OAT_DISPATCH_OBJECT));
    const std::string sOther = static_cast<LPCTSTR>(COleClassRegistration::GuidToString(kUnlistedClsid));
    // Plays another program that has taken over the ProgID since this one registered. Unregister
    // must compare the class id stored there with its own before it deletes anything below the
    // ProgID.
    COleClassRegistration::SetClassesKey("Test.Document\\CLSID", sOther.c_str());

    ASSERT_TRUE(server.Unregister());
    EXPECT_EQ(ClassesValue("Test.Document\\CLSID"), sOther);
    EXPECT_FALSE(ClassesKeyExists(ClassKey(kDocumentClsid)));
    // Unregister left this key alone on purpose, so the test removes it; otherwise the foreign
    // class id would still be there for the next test that looks at the ProgID.
    COleClassRegistration::DeleteClassesKey("Test.Document");
}

TEST_F(OleServer, RegisteredClassObjectsServeCOMUntilRevoked)
{
    COleTemplateServer server;
    // This class id has no registry entry, so CoGetClassObject can succeed only through the class
    // object that RegisterAll announces to COM. For the same reason the identical request must
    // fail after RevokeAll: COM finds no server it could start.
    server.ConnectTemplate(kUnlistedClsid, App().m_pMainTemplate, TRUE);
    ASSERT_TRUE(COleObjectFactory::RegisterAll());
    EXPECT_TRUE(server.IsRegistered());

    IClassFactory* pFactory = nullptr;
    ASSERT_EQ(::CoGetClassObject(kUnlistedClsid, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                                 reinterpret_cast<void**>(&pFactory)),
              S_OK);
    // A non-null start value makes the null check below mean something: CreateInstance has to
    // clear the pointer itself when it fails.
    IUnknown* pObject = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(pFactory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&pObject)), E_NOINTERFACE);
    EXPECT_EQ(pObject, nullptr);
    EXPECT_EQ(App().GetOpenDocumentCount(), 0);  // no document was made for nothing
    // Any non-null outer object asks for aggregation, which the factory refuses whatever the
    // interface; the factory's own pointer is merely at hand for it.
    EXPECT_EQ(pFactory->CreateInstance(pFactory, IID_IUnknown, reinterpret_cast<void**>(&pObject)),
              CLASS_E_NOAGGREGATION);
    pFactory->Release();

    COleObjectFactory::RevokeAll();
    EXPECT_FALSE(server.IsRegistered());
    EXPECT_NE(::CoGetClassObject(kUnlistedClsid, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                                 reinterpret_cast<void**>(&pFactory)),
              S_OK);
}

TEST_F(OleServer, AClientsServerLockKeepsTheApplication)
{
    COleTemplateServer server;
    // The count is compared with its value before the lock, not with a fixed number, so locks held
    // elsewhere do not disturb the test. One LockServer(TRUE) adds one and is enough to make
    // AfxOleCanExitApp refuse.
    const LONG nBefore = AfxOleGetLockCount();
    server.LockServer(TRUE);
    EXPECT_EQ(AfxOleGetLockCount(), nBefore + 1);
    EXPECT_FALSE(AfxOleCanExitApp());
    server.LockServer(FALSE);
    EXPECT_EQ(AfxOleGetLockCount(), nBefore);
}

TEST_F(OleServer, RegistersTheShellFileTypesOfTheRegisteredTemplates)
{
    const std::string sProgram = QuotedProgramPath();
    // Drops the two quotes: a command of n characters gives the n - 2 between them. The icon entry
    // needs the bare path, followed by a comma and a negative number, which the shell reads as a
    // resource id instead of an index.
    const std::string sModule = sProgram.substr(1, sProgram.size() - 2);
    struct Row {
        BOOL bCompat;
        CClassesEntry entry;
    };
    // "<missing>" is what ClassesValue answers for an entry that is not there. Without bCompat
    // just the open command is written; with it print, printto and the icon come too.
    const Row rows[] = {
        {FALSE, {".tst", nullptr, "Test.Document"}},
        {FALSE, {"Test.Document", nullptr, "Test Document"}},
        {FALSE, {"Test.Document\\shell\\open\\command", nullptr, sProgram + " \"%1\""}},
        {FALSE, {"Test.Document\\shell\\print\\command", nullptr, "<missing>"}},
        {FALSE, {"Test.Document\\DefaultIcon", nullptr, "<missing>"}},
        {TRUE, {"Test.Document\\shell\\open\\command", nullptr, sProgram + " \"%1\""}},
        {TRUE, {"Test.Document\\shell\\print\\command", nullptr, sProgram + " /p \"%1\""}},
        {TRUE, {"Test.Document\\shell\\printto\\command", nullptr, sProgram + " /pt \"%1\" \"%2\" \"%3\" \"%4\""}},
        {TRUE, {"Test.Document\\DefaultIcon", nullptr, sModule + ",-" + std::to_string(IDR_TESTDOC)}},
    };
    for (BOOL bCompat : {FALSE, TRUE}) {
        // Each round starts without the keys, so an entry found afterwards was written by this
        // call of RegisterShellFileTypes and not by the round before or an earlier test.
        COleClassRegistration::DeleteClassesKey("Test.Document");
        COleClassRegistration::DeleteClassesKey(".tst");
        ASSERT_TRUE(App().RegisterShellFileTypes(bCompat));
        for (const Row& row : rows) {
            if (row.bCompat != bCompat)
                continue;
            SCOPED_TRACE(testing::Message() << "compatible " << bCompat << ": " << row.entry.sKey);
            EXPECT_EQ(ClassesValue(row.entry.sKey, row.entry.pszValueName), row.entry.sExpected);
        }
    }
    COleClassRegistration::DeleteClassesKey("Test.Document");
    COleClassRegistration::DeleteClassesKey(".tst");
}

TEST_F(OleServer, HidingTheApplicationHidesTheMainWindowAndWhatItOwns)
{
    MainFrame().ShowWindow(SW_SHOW);
    // A popup created with a parent handle is owned by that window, not its child. Windows does
    // not hide owned windows when their owner is hidden with ShowWindow, so HideApplication has to
    // hide them one by one.
    const HWND hWndTool = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "Tool", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                            MainFrame().m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_TRUE(::IsWindowVisible(hWndTool));

    App().HideApplication();

    EXPECT_FALSE(MainFrame().IsWindowVisible());
    EXPECT_FALSE(::IsWindowVisible(hWndTool));
    ::DestroyWindow(hWndTool);
}

// What the last unlock leaves in the queue: WM_CLOSE for the main window,
// WM_QUIT without one, nothing while the user controls the program.
TEST_F(OleServer, TheLastLockEndsAProgramOnlyWhenTheUserHasNoControl)
{
    struct Row {
        BOOL bUserCtrl;
        BOOL bMainWindow;
        UINT nExpected;  // 0: none
    };
    const Row rows[] = {
        {TRUE, TRUE, 0},
        {FALSE, TRUE, WM_CLOSE},
        {FALSE, FALSE, WM_QUIT},
    };
    // With any other lock still held the unlock below would not be the last one, and each row
    // would find an empty queue.
    ASSERT_EQ(AfxOleGetLockCount(), 0);
    CWnd* pMainWnd = App().m_pMainWnd;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "user " << row.bUserCtrl << ", main window " << row.bMainWindow);
        PumpMessages();
        // Both settings are put back as soon as the unlock has run, before the queue is looked at,
        // so the next row and the fixture's teardown find the real main window and a user in
        // control.
        AfxOleSetUserCtrl(row.bUserCtrl);
        App().m_pMainWnd = row.bMainWindow ? pMainWnd : nullptr;
        AfxOleLockApp();
        AfxOleUnlockApp();
        App().m_pMainWnd = pMainWnd;
        AfxOleSetUserCtrl(TRUE);

        MSG msg = {};
        // The message is removed without being dispatched: WM_CLOSE does not reach the frame, and
        // WM_QUIT does not end a later message loop. An empty queue counts as 0.
        const BOOL bPosted = ::PeekMessage(&msg, nullptr, WM_CLOSE, WM_CLOSE, PM_REMOVE) ||
                             ::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        EXPECT_EQ(bPosted ? msg.message : 0u, row.nExpected);
    }
}

}  // namespace
