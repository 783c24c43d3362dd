/*
 * Runs the system's insert-object dialog on one structure, m_io: the constructor fills it, DoModal
 * hands it to the system, and the selection is read back from it afterwards. When only active
 * documents are wanted, DoModal first walks the registered classes and gives the dialog a list of
 * those to leave out.
 */
#include "COleInsertDialog.h"

#include "AfxOleText.h"
#include "CCommonDialogLibrary.h"

IMPLEMENT_DYNAMIC(COleInsertDialog, CCommonDialog)

namespace {

bool HasSubKey(HKEY hKey, LPCSTR lpszSubKey)
{
    HKEY hSubKey = nullptr;
    if (::RegOpenKeyExA(hKey, lpszSubKey, 0, KEY_READ, &hSubKey) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(hSubKey);
    return true;
}

// A class the dialog would offer (one that says it can be inserted) that
// is no active document.
bool IsInsertableButNoDocObject(HKEY hClassesKey, LPCSTR lpszClassId)
{
    HKEY hClass = nullptr;
    if (::RegOpenKeyExA(hClassesKey, lpszClassId, 0, KEY_READ, &hClass) != ERROR_SUCCESS)
        return false;
    // A class with Insertable but no DocObject gives true; one with both stays on offer, and one
    // without Insertable needs no exclusion.
    const bool bExcluded = HasSubKey(hClass, "Insertable") && !HasSubKey(hClass, "DocObject");
    ::RegCloseKey(hClass);
    return bExcluded;
}

} // namespace

COleInsertDialog::COleInsertDialog(DWORD dwOptions, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_io(), m_dwOptions(dwOptions)
{
    m_io.cbStruct = sizeof(m_io);
    m_io.dwFlags = IOF_SELECTCREATENEW | IOF_DISABLELINK | IOF_DISABLEDISPLAYASICON | IOF_HIDECHANGEICON;
    // The dialog writes the chosen path into this member buffer, so lpszFile is valid only while
    // this object lives.
    m_io.lpszFile = m_szFileName;
    m_io.cchFile = MAX_PATH;
}

INT_PTR COleInsertDialog::DoModal()
{
    // An owner the caller has already put into m_io is kept.
    if (m_io.hWndOwner == nullptr)
        m_io.hWndOwner = ModalOwner();
    if ((m_dwOptions & DocObjectsOnly) != 0)
        ExcludeAllButDocObjects();
    return RunSystemDialog(
        [this] { return CCommonDialogLibrary::GetOleDialogs().OleUIInsertObjectA(&m_io) == OLEUI_OK; });
}

COleInsertDialog::Selection COleInsertDialog::GetSelectionType() const
{
    return (m_io.dwFlags & IOF_SELECTCREATEFROMFILE) != 0 ? insertFromFile : createNewItem;
}

// The dialog lists every class that can be inserted except those it is told
// to leave out.
void COleInsertDialog::ExcludeAllButDocObjects()
{
    m_excluded.clear();
    HKEY hClassesKey = nullptr;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, "CLSID", 0, KEY_READ, &hClassesKey) != ERROR_SUCCESS)
        return;
    char szClassId[64] = {};
    for (DWORD dwIndex = 0; ::RegEnumKeyA(hClassesKey, dwIndex, szClassId, sizeof(szClassId)) == ERROR_SUCCESS;
         ++dwIndex) {
        CLSID clsid = CLSID_NULL;
        if (IsInsertableButNoDocObject(hClassesKey, szClassId) &&
            SUCCEEDED(::CLSIDFromString(AfxWideOf(szClassId).c_str(), &clsid)))
            m_excluded.push_back(clsid);
    }
    ::RegCloseKey(hClassesKey);
    // m_io borrows the vector's storage, so m_excluded must stay unchanged until the dialog has
    // closed.
    m_io.cClsidExclude = static_cast<UINT>(m_excluded.size());
    m_io.lpClsidExclude = m_excluded.empty() ? nullptr : m_excluded.data();
}
