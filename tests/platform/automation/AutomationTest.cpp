// The automation layer as a client sees it: a separate server program
// (TestServer.exe) registers itself with -RegServer, is created by its
// ProgID, answers through the vtable and through IDispatch, ends with its
// last object, and -UnregServer takes its keys away again. Also the
// recognition of the two switches on a command line, and a class object
// that a client holds while the module ends.
//
// Not tested here: aggregation (refused with CLASS_E_NOAGGREGATION by the
// class object; COM gives a local server no outer object anyway).
#include "CComModule.h"
#include "TestServerIds.h"
#include "TestServerLib.h"
#include "support/CLifelessUnknown.h"
#include "support/TestProcess.h"
#include "support/TestRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A switch counts only as a whole word led by one dash or slash, in either letter case. The quoted
// path row shows that it may follow other arguments, and the path that ends in \-unregserver shows
// that a dash inside an argument starts no switch. With both switches on the line, as in the row
// that gives -RegServer first, unregistering wins.
TEST(CComModule, FindsTheServerSwitchesOnlyAsWholeWords)
{
    struct Row {
        const char* lpszCmdLine;
        CComModule::ServerSwitch expected;
    };
    const Row rows[] = {
        {"", CComModule::switchNone},
        {"-RegServer", CComModule::switchRegServer},
        {"-regserver", CComModule::switchRegServer},
        {"/REGSERVER", CComModule::switchRegServer},
        {"/UnregServer", CComModule::switchUnregServer},
        {"-unregserver", CComModule::switchUnregServer},
        {"-RegServer /UnregServer", CComModule::switchUnregServer},
        {"\"C:\\My Files\\a.vsp\" /RegServer", CComModule::switchRegServer},
        {"REGSERVER", CComModule::switchNone},
        {"x-regserver.vsp", CComModule::switchNone},
        {"C:\\data\\-unregserver", CComModule::switchNone},
        {"-RegServerX", CComModule::switchNone},
        {"-Embedding", CComModule::switchNone},
        {"--regserver", CComModule::switchNone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCmdLine);
        EXPECT_EQ(CComModule::FindServerSwitch(row.lpszCmdLine), row.expected);
    }
}

// --- a class object a client holds --------------------------------------------------

// {D3A41B0E-6C2F-4E8B-A1F5-27C9E04B9D36}: registered with COM in this process only
const CLSID kHeldClsid = {0xd3a41b0e, 0x6c2f, 0x4e8b, {0xa1, 0xf5, 0x27, 0xc9, 0xe0, 0x4b, 0x9d, 0x36}};

// Tells whether CreateInstance reached the creation function at all, which the HRESULT alone would
// not show. Each row sets it back to zero just before its call.
int g_nHeldObjectsMade = 0;

// The creation function the class entry points to. Its object is a function-local static, so it
// stays in place until the process ends and the test has no instance to delete. The count goes up
// before QueryInterface, so a call with a refused interface would be counted too.
HRESULT MakeHeldObject(REFIID riid, void** ppvObject)
{
    static CLifelessUnknown object;
    ++g_nHeldObjectsMade;
    return object.QueryInterface(riid, ppvObject);
}

// A client keeps the class object COM handed it while the program revokes
// it, ends its module or lets the module go, as a program on its way out
// does in ExitInstance. The client's next call is answered, never made on a
// class object that is gone (in another process: an invalid access there),
// and its last release lets the class object go.
TEST(CComModule, AClassObjectAClientHoldsOutlivesTheModulesEnd)
{
    // Declared ahead of the loop, so the table stays valid for the whole life of each module that
    // Init gives it to.
    const CComClassEntry kEntries[] = {
        {&kHeldClsid, &MakeHeldObject, "Held Class", "Vestolar.Held.1", "Vestolar.Held"},
    };
    // Each row ends the module in its own way and names what the client then sees. Only the row
    // that leaves the registration alone gets an object; the other three must answer
    // CO_E_SERVER_STOPPING without running MakeHeldObject.
    const struct {
        const char* lpszCase;
        std::function<void(std::unique_ptr<CComModule>&)> end;
        HRESULT hrCreated;
        int nMade;
    } rows[] = {
        {"still registered", [](std::unique_ptr<CComModule>&) {}, S_OK, 1},
        {"revoked", [](std::unique_ptr<CComModule>& pModule) { pModule->RevokeClassObjects(); },
         CO_E_SERVER_STOPPING, 0},
        {"module ended", [](std::unique_ptr<CComModule>& pModule) { pModule->Term(); }, CO_E_SERVER_STOPPING, 0},
        {"module gone", [](std::unique_ptr<CComModule>& pModule) { pModule.reset(); }, CO_E_SERVER_STOPPING, 0},
    };
    // CoInitialize returns S_FALSE when COM is already initialized on this thread. That is a
    // success too and needs its own CoUninitialize, hence SUCCEEDED instead of a comparison with
    // S_OK.
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // The module sits in a unique_ptr so that a row can destroy it in the middle of the test.
        // Each row starts with a new one, since an ended module could not stand for a running one.
        auto pModule = std::make_unique<CComModule>();
        ASSERT_EQ(pModule->Init(kEntries, 1, GUID_NULL, "Held"), S_OK);
        ASSERT_EQ(pModule->RegisterClassObjects(CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE), S_OK);
        IClassFactory* pFactory = nullptr;
        // The client takes its reference while the class is still registered. After the row's end
        // action COM would no longer hand out this class object, so the order of these two steps
        // is what the test is about.
        ASSERT_EQ(::CoGetClassObject(kHeldClsid, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                                     reinterpret_cast<void**>(&pFactory)),
                  S_OK);

        row.end(pModule);
        g_nHeldObjectsMade = 0;
        // A pointer that is neither null nor valid: if a refused CreateInstance left the out
        // parameter alone, it would still be 1 and the comparison with null below would fail.
        IUnknown* pObject = reinterpret_cast<IUnknown*>(1);
        EXPECT_EQ(pFactory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&pObject)), row.hrCreated);
        EXPECT_EQ(g_nHeldObjectsMade, row.nMade);
        EXPECT_EQ(pObject != nullptr, row.hrCreated == S_OK);
        // Does nothing in the row that has already let the module go. In the others the module is
        // destroyed here, while the client still holds the class object, so by the Release below
        // every reference of the module and of COM must be gone for the count to be 0.
        pModule.reset();
        EXPECT_EQ(pFactory->Release(), 0u) << "the client's reference is the last";
    }
    ::CoUninitialize();
}

// --- the test server ------------------------------------------------------------

std::string ServerPath()
{
    return SiblingPath("TestServer.exe");
}

// The server's exit code.
DWORD RunServer(const char* pszSwitch)
{
    return RunAndWait(ServerPath(), pszSwitch);
}

std::string GuidText(REFGUID guid)
{
    // The text is copied into the std::string within the return statement, before the temporary
    // that owns the characters is destroyed.
    return static_cast<LPCTSTR>(COleClassRegistration::GuidToString(guid));
}

// What registration must leave behind, one value per row: the key, the value name (null for the
// key's default value) and the expected text. The registering test compares the values, the
// unregistering test uses only the keys, so a row added here is checked both ways. The class key
// appears twice because it holds a default value and an AppID value. The ProxyStubClsid32 text is
// the class of the OLE Automation marshaler, which works from a type library.
std::vector<CClassesEntry> RegistrationRows()
{
    const std::string sClassKey = "CLSID\\" + GuidText(CLSID_TestServer);
    const std::string sLibID = GuidText(LIBID_VestolarTestServerLib);
    const std::string sAppID = GuidText(APPID_TestServer);
    return {
        {kTestServerProgID, nullptr, kTestServerDescription},
        {std::string(kTestServerProgID) + "\\CLSID", nullptr, GuidText(CLSID_TestServer)},
        {kTestServerVersionIndependentProgID, nullptr, kTestServerDescription},
        {std::string(kTestServerVersionIndependentProgID) + "\\CLSID", nullptr, GuidText(CLSID_TestServer)},
        {std::string(kTestServerVersionIndependentProgID) + "\\CurVer", nullptr, kTestServerProgID},
        {sClassKey, nullptr, kTestServerDescription},
        {sClassKey + "\\ProgID", nullptr, kTestServerProgID},
        {sClassKey + "\\VersionIndependentProgID", nullptr, kTestServerVersionIndependentProgID},
        {sClassKey + "\\LocalServer32", nullptr, "\"" + ServerPath() + "\""},
        {sClassKey + "\\TypeLib", nullptr, sLibID},
        {sClassKey, "AppID", sAppID},
        {"AppID\\" + sAppID, nullptr, kTestServerAppName},
        {"AppID\\TestServer.exe", "AppID", sAppID},
        {"Interface\\" + GuidText(IID_ITestServer) + "\\ProxyStubClsid32", nullptr,
         "{00020424-0000-0000-C000-000000000046}"},
        {"TypeLib\\" + sLibID + "\\1.0", nullptr, "VestolarTestServerLib"},
    };
}

// The registration is made once and shared by all tests of this fixture, so a test that removes it
// has to put it back. Each test creates its own objects and releases them.
class AutomationServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Must come before any test creates an object. It makes this thread a single-threaded
        // apartment, so calls to the server go through a proxy.
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        ASSERT_EQ(RunServer("-RegServer"), 0u);
    }
    static void TearDownTestSuite()
    {
        RunServer("/UnregServer");
        ::OleUninitialize();
    }

    // A new object in the server that COM starts, by ProgID.
    static ITestServer* CreateServer()
    {
        // These checks are EXPECT because ASSERT can only be used in a function that returns void.
        // On failure the result is null, so callers assert on it before use; otherwise they own
        // one reference and must release it.
        CLSID clsid = CLSID_NULL;
        EXPECT_EQ(::CLSIDFromProgID(L"Vestolar.TestServer", &clsid), S_OK);
        ITestServer* pServer = nullptr;
        EXPECT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_ITestServer,
                                     reinterpret_cast<void**>(&pServer)),
                  S_OK);
        return pServer;
    }
};

TEST_F(AutomationServer, RegistersTheClassItsProgIDsAndItsTypeLibrary)
{
    for (const CClassesEntry& row : RegistrationRows()) {
        // The value name is added to the trace because two rows can share a key and would
        // otherwise look alike in a failure message.
        SCOPED_TRACE(row.sKey + (row.pszValueName != nullptr ? std::string(" : ") + row.pszValueName : ""));
        EXPECT_EQ(ClassesValue(row.sKey, row.pszValueName), row.sExpected);
    }
    // Checked apart from the table because only the presence of this key matters, not a value in
    // it.
    EXPECT_TRUE(ClassesKeyExists("CLSID\\" + GuidText(CLSID_TestServer) + "\\Programmable"));
}

TEST_F(AutomationServer, AClientCallsThroughTheVtable)
{
    ITestServer* pServer = CreateServer();
    ASSERT_NE(pServer, nullptr);
    LONG nSum = 0;
    EXPECT_EQ(pServer->Add(2, 40, &nSum), S_OK);
    EXPECT_EQ(nSum, 42);

    BSTR greeting = nullptr;
    // Both strings belong to the client: the argument it allocated and the greeting the server
    // returned. Each is freed with SysFreeString.
    BSTR name = ::SysAllocString(L"Wine");
    EXPECT_EQ(pServer->Greet(name, &greeting), S_OK);
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(std::wstring(greeting), L"Hello, Wine");
    ::SysFreeString(greeting);
    ::SysFreeString(name);

    // Started by COM, the server keeps its main window hidden.
    LONG nWnd = 0;
    EXPECT_EQ(pServer->GetMainWindow(&nWnd), S_OK);
    // Widening through LONG_PTR extends the sign, which restores the handle from its 32
    // significant bits in a 64-bit program. Window handles are valid across processes, so IsWindow
    // can be asked here about the server's window.
    const HWND hWnd = reinterpret_cast<HWND>(static_cast<LONG_PTR>(nWnd));
    EXPECT_TRUE(::IsWindow(hWnd));
    EXPECT_FALSE(::IsWindowVisible(hWnd));
    pServer->Release();
}

TEST_F(AutomationServer, AClientCallsThroughIDispatchByName)
{
    ITestServer* pServer = CreateServer();
    ASSERT_NE(pServer, nullptr);
    UINT nTypeInfos = 0;
    EXPECT_EQ(pServer->GetTypeInfoCount(&nTypeInfos), S_OK);
    // One means that the object offers type information; zero would mean that it has none.
    EXPECT_EQ(nTypeInfos, 1u);

    LPOLESTR pszAdd = const_cast<LPOLESTR>(L"Add");
    DISPID dispId = DISPID_UNKNOWN;
    ASSERT_EQ(pServer->GetIDsOfNames(IID_NULL, &pszAdd, 1, LOCALE_USER_DEFAULT, &dispId), S_OK);
    // IDispatch takes the last argument first: args[0] is b with 40 and args[1] is a with 2. The
    // third parameter, pSum, is not passed; its value comes back in result as 42.
    VARIANT args[2];  // in reverse order
    ::VariantInit(&args[0]);
    ::VariantInit(&args[1]);
    args[0].vt = VT_I4;
    args[0].lVal = 40;
    args[1].vt = VT_I4;
    args[1].lVal = 2;
    DISPPARAMS params = {args, nullptr, 2, 0};
    VARIANT result;
    ::VariantInit(&result);
    EXPECT_EQ(pServer->Invoke(dispId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr,
                              nullptr),
              S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 42);

    LPOLESTR pszGetMainWindow = const_cast<LPOLESTR>(L"GetMainWindow");
    ASSERT_EQ(pServer->GetIDsOfNames(IID_NULL, &pszGetMainWindow, 1, LOCALE_USER_DEFAULT, &dispId), S_OK);
    LONG nWnd = 0;
    VARIANT out;
    ::VariantInit(&out);
    // Here the out parameter is passed as an argument: a VARIANT that refers to nWnd, which the
    // call fills in. No result VARIANT is given, unlike for Add.
    out.vt = VT_BYREF | VT_I4;
    out.plVal = &nWnd;
    DISPPARAMS outParams = {&out, nullptr, 1, 0};
    EXPECT_EQ(pServer->Invoke(dispId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &outParams, nullptr,
                              nullptr, nullptr),
              S_OK);
    EXPECT_TRUE(::IsWindow(reinterpret_cast<HWND>(static_cast<LONG_PTR>(nWnd))));

    LPOLESTR pszUnknown = const_cast<LPOLESTR>(L"Subtract");
    EXPECT_EQ(pServer->GetIDsOfNames(IID_NULL, &pszUnknown, 1, LOCALE_USER_DEFAULT, &dispId), DISP_E_UNKNOWNNAME);
    pServer->Release();
}

TEST_F(AutomationServer, TheServerEndsWithItsLastObject)
{
    ITestServer* pFirst = CreateServer();
    ITestServer* pSecond = CreateServer();
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    LONG nFirstProcess = 0, nSecondProcess = 0;
    pFirst->GetProcessId(&nFirstProcess);
    pSecond->GetProcessId(&nSecondProcess);
    EXPECT_EQ(nFirstProcess, nSecondProcess);  // one server for both
    // Opened while the server is surely running. The handle keeps the process object alive after
    // the process ends, so the later wait cannot meet another process that was given the same id.
    // SYNCHRONIZE is the only right that waiting needs.
    HANDLE hProcess = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(nFirstProcess));
    ASSERT_NE(hProcess, nullptr);

    pFirst->Release();
    LONG nSum = 0;
    EXPECT_EQ(pSecond->Add(1, 1, &nSum), S_OK);  // still served
    // A timeout of 0 only looks at the state: the process must still be running after the first of
    // its two objects is gone.
    EXPECT_EQ(::WaitForSingleObject(hProcess, 0), DWORD(WAIT_TIMEOUT));

    pSecond->Release();
    // Release can return before the process has ended, so the test waits, for at most a minute.
    EXPECT_EQ(::WaitForSingleObject(hProcess, 60000), DWORD(WAIT_OBJECT_0));
    ::CloseHandle(hProcess);
}

TEST_F(AutomationServer, UnregisteringRemovesTheKeys)
{
    // Spelled in lower case here and in mixed case in the teardown; the server has to accept both.
    ASSERT_EQ(RunServer("/unregserver"), 0u);
    for (const CClassesEntry& row : RegistrationRows()) {
        SCOPED_TRACE(row.sKey);
        EXPECT_FALSE(ClassesKeyExists(row.sKey));
    }
    CLSID clsid = CLSID_NULL;
    EXPECT_NE(::CLSIDFromProgID(L"Vestolar.TestServer", &clsid), S_OK);
    // CLSID and AppID are shared with every other registered class, so removing them along with
    // the server's own keys would damage other programs.
    EXPECT_TRUE(ClassesKeyExists("CLSID"));  // the parents stay
    EXPECT_TRUE(ClassesKeyExists("AppID"));
    EXPECT_EQ(RunServer("/unregserver"), 0u) << "nothing left to remove is no failure";

    // The fixture registers only once, so without this a test that runs after this one would find
    // no server.
    ASSERT_EQ(RunServer("-RegServer"), 0u);  // for the tests that follow
}

}  // namespace
