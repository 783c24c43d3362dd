/*
 * Runs the COM server side of the program: it turns a class list into factories, offers them to
 * COM while the program runs, and writes or removes the registry entries that let COM find them.
 * Init has to come first, since both the running registration and the registry work go through the
 * entries it copies. Type library data is read from the executable itself, and its id links the
 * registered classes to the library. Registry calls report Win32 codes, which are turned into
 * HRESULTs before they are combined with COM results.
 */
#include "CComModule.h"

#include "CComClassFactory.h"

#include <cstring>
#include <string>

namespace {

// The type library's id, version, locale and platform, for registration.
HRESULT GetLibAttributes(TLIBATTR* pAttributes)
{
    ITypeLib* pTypeLib = nullptr;
    HRESULT hr = CComModule::LoadTypeLib(&pTypeLib);
    if (FAILED(hr))
        return hr;
    // The attributes belong to the library, so they are copied out before being given back; the
    // caller's copy stays usable after the Release below.
    TLIBATTR* pAttr = nullptr;
    hr = pTypeLib->GetLibAttr(&pAttr);
    if (SUCCEEDED(hr)) {
        *pAttributes = *pAttr;
        pTypeLib->ReleaseTLibAttr(pAttr);
    }
    pTypeLib->Release();
    return hr;
}

std::wstring ModulePath()
{
    // A null module handle means the executable of the process, so the type library is sought in
    // that file's resources.
    wchar_t szPath[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    return szPath;
}

CString ModuleFileName()
{
    char szPath[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    // Keeps what follows the last backslash: "C:\\App\\Tool.exe" gives "Tool.exe". Without a
    // backslash the whole string is the name.
    const char* pszName = std::strrchr(szPath, '\\');
    return pszName != nullptr ? pszName + 1 : szPath;
}

// A type library that is not registered (a second unregistration) has nothing
// to remove. The system's own answer for that case is no "not registered"
// (under Wine E_INVALIDARG), so the registration is looked up first.
HRESULT UnregisterTypeLib()
{
    TLIBATTR attr = {};
    const HRESULT hr = GetLibAttributes(&attr);
    if (FAILED(hr))
        return hr;
    // Only the success of the lookup matters; the path itself is freed unread. Any failed lookup
    // counts as nothing to remove and gives S_OK.
    BSTR bstrRegisteredPath = nullptr;
    if (FAILED(::QueryPathOfRegTypeLib(attr.guid, attr.wMajorVerNum, attr.wMinorVerNum, attr.lcid,
                                       &bstrRegisteredPath)))
        return S_OK;
    ::SysFreeString(bstrRegisteredPath);
    return ::UnRegisterTypeLib(attr.guid, attr.wMajorVerNum, attr.wMinorVerNum, attr.lcid, attr.syskind);
}

HRESULT ResultOf(LONG nRegistryResult)
{
    // For example, ERROR_ACCESS_DENIED (5) becomes 0x80070005, which FAILED recognises; the bare 5
    // would pass as success.
    return nRegistryResult == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(nRegistryResult);
}

}  // namespace

CComModule::CComModule() = default;

CComModule::~CComModule()
{
    Term();
}

// Only whole words count: a file named "x-regserver.vsp" is a document.
CComModule::ServerSwitch CComModule::FindServerSwitch(LPCTSTR lpszCmdLine)
{
    ServerSwitch found = switchNone;
    for (const CString& sWord : AfxSplitCommandLine(lpszCmdLine)) {
        if (sWord.IsEmpty() || (sWord[0] != '-' && sWord[0] != '/'))
            continue;
        const CString sSwitch = sWord.Mid(1);
        // Unregistering wins wherever it stands, so it returns at once, while RegServer is only
        // remembered: "/RegServer -UnregServer" gives switchUnregServer.
        if (sSwitch.CompareNoCase("UnregServer") == 0)
            return switchUnregServer;
        if (sSwitch.CompareNoCase("RegServer") == 0)
            found = switchRegServer;
    }
    return found;
}

HRESULT CComModule::Init(const CComClassEntry* pEntries, int nEntries, REFGUID appID, LPCTSTR lpszAppName)
{
    // A repeated Init replaces the earlier class list instead of adding to it. The entries are
    // copied, but the class ids they point to must outlive the module's use of them.
    Term();
    m_entries.assign(pEntries, pEntries + nEntries);
    m_appID = appID;
    m_sAppName = lpszAppName;
    for (const CComClassEntry& entry : m_entries)
        m_factories.push_back(std::make_unique<CComClassFactory>(entry));
    return S_OK;
}

void CComModule::Term()
{
    // Revoking comes before the factories are destroyed, so COM is not left holding a registration
    // for a factory that is gone.
    RevokeClassObjects();
    m_factories.clear();
    m_entries.clear();
}

// All or none: a class that cannot be registered takes the others back.
HRESULT CComModule::RegisterClassObjects(DWORD dwClsContext, DWORD dwFlags)
{
    for (auto& pFactory : m_factories) {
        const HRESULT hr = pFactory->Register(dwClsContext, dwFlags);
        if (FAILED(hr)) {
            // This also reaches the factory that failed and those not yet tried, so Revoke must
            // accept a factory that isn't registered.
            RevokeClassObjects();
            return hr;
        }
    }
    return S_OK;
}

void CComModule::RevokeClassObjects()
{
    for (auto& pFactory : m_factories)
        pFactory->Revoke();
}

// --- registry -------------------------------------------------------------------

COleClassRegistration CComModule::MakeRegistration(const CComClassEntry& entry, REFGUID libID) const
{
    COleClassRegistration registration;
    registration.m_clsid = *entry.pclsid;
    registration.m_sTypeName = entry.lpszDescription;
    registration.m_sProgID = entry.lpszProgID;
    registration.m_sVersionIndependentProgID = entry.lpszVersionIndependentProgID;
    registration.m_appID = m_appID;
    registration.m_libID = libID;
    registration.m_bProgrammable = TRUE;
    return registration;
}

// The type library first: the classes name it, and COM marshals the
// interfaces from it.
HRESULT CComModule::RegisterServer(BOOL bRegTypeLib)
{
    TLIBATTR libAttributes = {};
    // Needed even when the library itself is not to be registered, because each class entry below
    // records the library's id.
    HRESULT hr = GetLibAttributes(&libAttributes);
    if (SUCCEEDED(hr) && bRegTypeLib) {
        ITypeLib* pTypeLib = nullptr;
        // REGKIND_REGISTER writes the library's registration as a side effect of loading; the
        // loaded library is not used and is released at once.
        hr = ::LoadTypeLibEx(ModulePath().c_str(), REGKIND_REGISTER, &pTypeLib);
        if (pTypeLib != nullptr)
            pTypeLib->Release();
    }
    if (SUCCEEDED(hr))
        hr = ResultOf(RegisterAppID());
    for (const CComClassEntry& entry : m_entries) {
        // Once hr holds a failure, the remaining classes are skipped and that failure is returned.
        if (SUCCEEDED(hr))
            hr = ResultOf(MakeRegistration(entry, libAttributes.guid).Register());
    }
    return hr;
}

// Every entry goes that can; the first failure is the result.
HRESULT CComModule::UnregisterServer(BOOL bUnRegTypeLib)
{
    HRESULT hrFirst = S_OK;
    auto note = [&hrFirst](HRESULT hr) {
        if (SUCCEEDED(hrFirst) && FAILED(hr))
            hrFirst = hr;
    };
    for (const CComClassEntry& entry : m_entries)
        note(ResultOf(MakeRegistration(entry, GUID_NULL).Unregister()));
    note(ResultOf(UnregisterAppID()));
    // The library comes last, so failing to read its attributes cannot keep the class entries from
    // being removed.
    if (bUnRegTypeLib)
        note(UnregisterTypeLib());
    return hrFirst;
}

// AppID\{id} = the server's name; AppID\<program file> names the id.
LONG CComModule::RegisterAppID() const
{
    // A null application id means the server has no AppID entries, which counts as success.
    if (IsEqualGUID(m_appID, GUID_NULL))
        return ERROR_SUCCESS;
    const CString sAppID = COleClassRegistration::GuidToString(m_appID);
    LONG nResult = COleClassRegistration::SetClassesKey("AppID\\" + sAppID, m_sAppName);
    if (nResult == ERROR_SUCCESS)
        nResult = COleClassRegistration::SetClassesKey("AppID\\" + ModuleFileName(), sAppID, "AppID");
    return nResult;
}

LONG CComModule::UnregisterAppID() const
{
    if (IsEqualGUID(m_appID, GUID_NULL))
        return ERROR_SUCCESS;
    const LONG nResult = COleClassRegistration::DeleteClassesKey("AppID\\" + COleClassRegistration::GuidToString(m_appID));
    if (nResult != ERROR_SUCCESS)
        return nResult;
    return COleClassRegistration::DeleteClassesKey("AppID\\" + ModuleFileName());
}

HRESULT CComModule::LoadTypeLib(ITypeLib** ppTypeLib)
{
    // REGKIND_NONE loads without touching the registry. The caller owns the returned reference and
    // must release it.
    return ::LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, ppTypeLib);
}
