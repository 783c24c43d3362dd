#include "CTKWorkspaceState.h"

#include "CTKChildFrameState.h"
#include "CTKSizeControlBar.h"
#include "CTKSizeDockBar.h"
#include "CTKSplitterColRowState.h"
#include "CTKWindowPlacementArchive.h"

#include <algorithm>
#include <exception>
#include <vector>

IMPLEMENT_SERIAL(CTKWorkspaceState, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr DWORD kMagic = 0x1234FEDC;
constexpr int kVersion = 1;
constexpr UINT kMemFileGrowBytes = 1024;
constexpr int kArchiveBufferSize = 4096;
constexpr REGSAM kReadAccess = KEY_READ;
constexpr REGSAM kWriteAccess = 0x2001F;
constexpr LPCTSTR kDefaultValueName = "Main";
constexpr LPCTSTR kStateKeyName = "WorkspaceState";
constexpr DWORD kFirstReadBytes = 4096;
// A map entry: the key and the position record.
constexpr ULONGLONG kDockTabEntryBytes = sizeof(UINT) + sizeof(KTDOCKTABPOSITION);
// The order in which a bar's stored tab strip is looked for.
constexpr UINT kDockBarIDs[] = {AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT, AFX_IDW_DOCKBAR_TOP,
                                AFX_IDW_DOCKBAR_BOTTOM};

CString StateKeyPath(LPCTSTR pszCompany, LPCTSTR pszApplication)
{
    return CString("Software\\") + pszCompany + "\\" + pszApplication + "\\" + kStateKeyName;
}

// Reading opens the state's key in one call and makes no key on the way: a
// read where nothing is stored leaves the registry as it was. The value is
// read into a buffer most layouts fit, without asking its size first: each
// open, query and close is a call into the registry's server.
BOOL ReadStateValue(HKEY hKeyRoot, const CString& sKeyPath, LPCTSTR pszValueName, CByteArray& data)
{
    HKEY hKey = nullptr;
    if (::RegOpenKeyExA(hKeyRoot, sKeyPath, 0, kReadAccess, &hKey) != ERROR_SUCCESS)
        return FALSE;
    DWORD nSize = kFirstReadBytes;
    data.SetSize(static_cast<int>(nSize));
    LONG lResult = ::RegQueryValueExA(hKey, pszValueName, nullptr, nullptr, data.GetData(), &nSize);
    if (lResult == ERROR_MORE_DATA) {
        data.SetSize(static_cast<int>(nSize));
        lResult = ::RegQueryValueExA(hKey, pszValueName, nullptr, nullptr, data.GetData(), &nSize);
    }
    ::RegCloseKey(hKey);
    data.SetSize(lResult == ERROR_SUCCESS ? static_cast<int>(nSize) : 0);
    return lResult == ERROR_SUCCESS;
}

LPCTSTR OrDefault(LPCTSTR psz, LPCTSTR pszDefault)
{
    return psz != nullptr && *psz != '\0' ? psz : pszDefault;
}

struct CStateNames {
    LPCTSTR m_pszValue;
    LPCTSTR m_pszCompany;
    LPCTSTR m_pszApplication;
};

// The value name defaults to "Main", company and application to the
// application's registry key and profile name.
CStateNames ResolveNames(LPCTSTR pszValueName, LPCTSTR pszCompany, LPCTSTR pszApplication)
{
    const CWinApp* pApp = AfxGetApp();
    return {OrDefault(pszValueName, kDefaultValueName),
            OrDefault(pszCompany, pApp != nullptr ? pApp->m_pszRegistryKey : nullptr),
            OrDefault(pszApplication, pApp != nullptr ? pApp->m_pszProfileName : nullptr)};
}

// The placement's normal place and minimised and maximised corners are the
// window's own. Such a placement needs no look at the monitors: a place on
// none would be replaced by the window's own, which it is already.
bool IsSamePlace(const WINDOWPLACEMENT& placement, const WINDOWPLACEMENT& current)
{
    return ::EqualRect(&placement.rcNormalPosition, &current.rcNormalPosition) &&
        placement.ptMinPosition.x == current.ptMinPosition.x && placement.ptMinPosition.y == current.ptMinPosition.y &&
        placement.ptMaxPosition.x == current.ptMaxPosition.x && placement.ptMaxPosition.y == current.ptMaxPosition.y;
}

// Whether the window already has the placement. Wine gives a window whose
// placement is set a new surface even when nothing changes, and paints the
// whole window with every bar in it again.
// A hidden window reports the normal show it would come back with: a
// placement that keeps it hidden at the place it has changes nothing either.
bool IsSamePlacement(const WINDOWPLACEMENT& placement, const WINDOWPLACEMENT& current, bool bVisible)
{
    const bool bSameShow = placement.showCmd == current.showCmd ||
        (!bVisible && placement.showCmd == SW_HIDE && current.showCmd == SW_SHOWNORMAL);
    return bSameShow && placement.flags == current.flags && IsSamePlace(placement, current);
}

// A normal position is kept in workspace coordinates, whose origin is the
// corner of the primary monitor's work area.
CRect ScreenRectOf(const RECT& rcWorkspace)
{
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    CRect rect(rcWorkspace);
    rect.OffsetRect(work.TopLeft());
    return rect;
}

BOOL IsOnSomeMonitor(const RECT& rcWorkspace)
{
    const CRect rect = ScreenRectOf(rcWorkspace);
    return ::MonitorFromRect(&rect, MONITOR_DEFAULTTONULL) != nullptr;
}

// Reading or putting back a layout stops at its first fault: a value of
// another program or a broken one, a bar that cannot be placed.
template <typename Step>
BOOL WithoutExceptions(Step step)
{
    try {
        return step();
    } catch (const CException&) {
        return FALSE;
    } catch (const std::exception&) {
        return FALSE;
    }
}

CWnd* MainWindow()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr ? pMainWnd : nullptr;
}

CFrameWnd* MainFrame()
{
    CWnd* pMainWnd = MainWindow();
    if (pMainWnd == nullptr)
        return nullptr;
    if (pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return static_cast<CFrameWnd*>(pMainWnd);
    return pMainWnd->GetTopLevelFrame();
}

CControlBarInfo* BarInfo(const CPtrArray& arrBarInfo, int nIndex)
{
    return static_cast<CControlBarInfo*>(arrBarInfo.GetAt(nIndex));
}

// The sizable bar of a bar information, looked up in the frame and noted
// in the information; null for a missing bar or another kind.
CTKSizeControlBar* FindSizeBar(CFrameWnd* pFrame, CControlBarInfo* pInfo)
{
    pInfo->m_pBar = pFrame->GetControlBar(pInfo->m_nBarID);
    if (pInfo->m_pBar == nullptr || !pInfo->m_pBar->IsKindOf(RUNTIME_CLASS(CTKSizeControlBar)))
        return nullptr;
    return static_cast<CTKSizeControlBar*>(pInfo->m_pBar);
}

// The bytes an object writes of itself into an archive.
std::vector<BYTE> ArchivedBytes(CObject& object)
{
    CMemFile file(kMemFileGrowBytes);
    {
        CArchive ar(&file, CArchive::store, kArchiveBufferSize);
        object.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

bool IsSameTabPosition(const KTDOCKTABPOSITION& position, const KTDOCKTABPOSITION& other)
{
    return position.nBarID == other.nBarID && position.nDockBarID == other.nDockBarID &&
        position.nTabIndex == other.nTabIndex && position.bSelected == other.bSelected;
}

// Only a bar in a size dock bar has a tab strip: a floating bar's dock bar
// is the mini frame's plain one and is skipped. A bar without a tab is
// stored too, at -1 and "selected" when its strip selects nothing (a strip
// not made yet selects nothing, as an empty one does).
void CollectDockTabPositions(const CPtrArray& arrBarInfo, CTKWorkspaceState::CDockTabPositionMap& positions)
{
    CFrameWnd* pFrame = MainFrame();
    if (pFrame == nullptr)
        return;
    for (int i = 0; i < arrBarInfo.GetSize(); ++i) {
        CTKSizeControlBar* pBar = FindSizeBar(pFrame, BarInfo(arrBarInfo, i));
        if (pBar == nullptr || pBar->m_pDockBar == nullptr || !pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CTKSizeDockBar)))
            continue;
        const CTKDockTabCtrl& tabs = static_cast<CTKSizeDockBar*>(pBar->m_pDockBar)->GetDockTabCtrl();
        KTDOCKTABPOSITION position = {};
        position.nBarID = pBar->GetDlgCtrlID();
        position.nDockBarID = pBar->m_pDockBar->GetDlgCtrlID();
        position.nTabIndex = tabs.FindBar(pBar);
        position.bSelected = position.nTabIndex == tabs.GetSelectedTab();
        positions.SetAt(position.nBarID, position);
    }
}

void GiveFlatStyleBack(const std::vector<CToolBar*>& arrToolBars)
{
    for (CToolBar* pToolBar : arrToolBars)
        pToolBar->ModifyStyle(0, TBSTYLE_FLAT);
}

CTKSizeDockBar* SizeDockBar(CFrameWnd* pFrame, UINT nDockBarID)
{
    CControlBar* pDockBar = pFrame->GetControlBar(nDockBarID);
    if (pDockBar == nullptr || !pDockBar->IsKindOf(RUNTIME_CLASS(CTKSizeDockBar)))
        return nullptr;
    return static_cast<CTKSizeDockBar*>(pDockBar);
}

} // namespace

CTKWorkspaceState::CTKWorkspaceState()
{
    m_mapDockTabPositions.InitHashTable(17);
    Reset();
}

CTKWorkspaceState::~CTKWorkspaceState() = default;

// The screen's size is asked for when a state that read none is stored: a
// state made to read the stored one (every start) has no use for it.
void CTKWorkspaceState::Reset()
{
    m_sizeScreen = CSize();
    m_bIncludeMainWindow = TRUE;
    m_bIncludeBars = TRUE;
    m_bIncludeChildFrames = TRUE;
    m_bIncludeSplitterPanes = TRUE;
    m_windowPlacement = WINDOWPLACEMENT{};
    if (m_pDockState == nullptr)
        m_pDockState = std::make_unique<CDockState>();
    m_pDockState->Clear();
    if (m_pChildFrameStates == nullptr)
        m_pChildFrameStates = std::make_unique<CTKStateObArray>();
    m_pChildFrameStates->RemoveAll();
    if (m_pSplitterPaneStates == nullptr)
        m_pSplitterPaneStates = std::make_unique<CTKStateObArray>();
    m_pSplitterPaneStates->RemoveAll();
    m_floatingSizes.Clear();
    m_nVersion = -1;
}

// --- compute ----------------------------------------------------------------

BOOL CTKWorkspaceState::ComputeProperties()
{
    m_windowPlacement = WINDOWPLACEMENT{};
    CWnd* pMainWnd = MainWindow();
    if (m_bIncludeMainWindow && pMainWnd != nullptr) {
        m_windowPlacement.length = CTKWindowPlacementArchive::kLength;
        pMainWnd->GetWindowPlacement(&m_windowPlacement);
    }
    CFrameWnd* pFrame = MainFrame();
    if (m_bIncludeBars && pFrame != nullptr) {
        pFrame->GetDockState(*m_pDockState);
        ComputeDockTabPositions(m_pDockState->m_arrBarInfo);
        m_floatingSizes.Compute(pFrame);
    }
    m_pSplitterPaneStates->RemoveAll();
    if (m_bIncludeSplitterPanes)
        ComputeSplitterPanes(pFrame);
    m_pChildFrameStates->RemoveAll();
    if (m_bIncludeChildFrames)
        ComputeChildFrames();
    return TRUE;
}

BOOL CTKWorkspaceState::ComputeDockTabPositions(const CPtrArray& arrBarInfo)
{
    m_mapDockTabPositions.RemoveAll();
    CollectDockTabPositions(arrBarInfo, m_mapDockTabPositions);
    return TRUE;
}

// The children in the MDI client's order from the top, up to the first
// window that is no MDI child frame or has an owner.
BOOL CTKWorkspaceState::ComputeChildFrames()
{
    CWnd* pMainWnd = MainWindow();
    if (pMainWnd == nullptr || !pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return TRUE;
    BOOL bResult = TRUE;
    const HWND hWndClient = static_cast<CMDIFrameWnd*>(pMainWnd)->m_hWndMDIClient;
    for (HWND hChild = ::GetWindow(hWndClient, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CWnd* pChild = CWnd::FromHandlePermanent(hChild);
        if (pChild == nullptr || !pChild->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) || ::GetWindow(hChild, GW_OWNER) != nullptr)
            break;
        auto pState = std::make_unique<CTKChildFrameState>();
        pState->m_bIncludeSplitterPanes = m_bIncludeSplitterPanes;
        if (pState->ComputeProperties(static_cast<CMDIChildWnd*>(pChild)))
            m_pChildFrameStates->Add(pState.release());
        else
            bResult = FALSE;
    }
    return bResult;
}

BOOL CTKWorkspaceState::ComputeSplitterPanes(CFrameWnd* pFrame)
{
    return CTKSplitterColRowState::ComputeSplitterPanes(pFrame, *m_pSplitterPaneStates);
}

// --- apply ------------------------------------------------------------------

BOOL CTKWorkspaceState::ApplyProperties()
{
    CWnd* pMainWnd = MainWindow();
    if (m_bIncludeMainWindow && pMainWnd != nullptr)
        ApplyMainWindow(pMainWnd);
    CFrameWnd* pFrame = MainFrame();
    if (m_bIncludeBars && pFrame != nullptr) {
        m_floatingSizes.Apply(pFrame);
        ApplyBars(pFrame);
    }
    if (m_bIncludeSplitterPanes)
        ApplySplitterPanes(pFrame);
    if (m_bIncludeChildFrames)
        ApplyChildFrames();
    return TRUE;
}

// A window stored minimised comes back normal; one not shown yet is placed
// hidden, and shows later with the stored show command. A normal place on
// no monitor present (one unplugged, or a smaller screen) is not taken: the
// window keeps the place it has, within the user's reach.
void CTKWorkspaceState::ApplyMainWindow(CWnd* pMainWnd)
{
    WINDOWPLACEMENT placement = m_windowPlacement;
    placement.length = CTKWindowPlacementArchive::kLength;
    const UINT nShowCmd = placement.showCmd == SW_SHOWMINIMIZED ? SW_SHOWNORMAL : placement.showCmd;
    const bool bVisible = pMainWnd->IsWindowVisible() != FALSE;
    if (!bVisible)
        placement.showCmd = SW_HIDE;
    WINDOWPLACEMENT current = {};
    current.length = CTKWindowPlacementArchive::kLength;
    pMainWnd->GetWindowPlacement(&current);
    if (!IsSamePlace(placement, current) && !IsOnSomeMonitor(placement.rcNormalPosition)) {
        placement.rcNormalPosition = current.rcNormalPosition;
        placement.ptMinPosition = current.ptMinPosition;
        placement.ptMaxPosition = current.ptMaxPosition;
    }
    if (!IsSamePlacement(placement, current, bVisible))
        pMainWnd->SetWindowPlacement(&placement);
    AfxGetApp()->m_nCmdShow = static_cast<int>(nShowCmd);
}

// The window made there from the start is not moved when the state is put
// back (ApplyMainWindow finds the place it has).
CRect CTKWorkspaceState::NormalWindowRect() const
{
    if (!m_bIncludeMainWindow || !IsOnSomeMonitor(m_windowPlacement.rcNormalPosition))
        return CRect();
    return ScreenRectOf(m_windowPlacement.rcNormalPosition);
}

// Flat toolbars lose the flat style while the framework places them, and
// get it back afterwards, also when putting the layout back fails. A
// floating frame is made one pixel taller and then given its size back, so
// that it lays its bars out anew and keeps the size the user left it (it
// grew by a pixel at every start).
void CTKWorkspaceState::ApplyBars(CFrameWnd* pFrame)
{
    if (HasBarsAsStored(pFrame)) {
        pFrame->SetLastDockedPlaces(*m_pDockState);
        return;
    }
    const CPtrArray& arrBarInfo = m_pDockState->m_arrBarInfo;
    std::vector<CToolBar*> arrFlatToolBars;
    for (int i = 0; i < arrBarInfo.GetSize(); ++i) {
        CControlBarInfo* pInfo = BarInfo(arrBarInfo, i);
        pInfo->m_pBar = pFrame->GetControlBar(pInfo->m_nBarID);
        if (pInfo->m_pBar != nullptr && pInfo->m_pBar->IsKindOf(RUNTIME_CLASS(CToolBar)) &&
            (pInfo->m_pBar->GetStyle() & TBSTYLE_FLAT) != 0) {
            arrFlatToolBars.push_back(static_cast<CToolBar*>(pInfo->m_pBar));
            pInfo->m_pBar->ModifyStyle(TBSTYLE_FLAT, 0);
        }
    }
    try {
        PlaceStoredBars(pFrame);
    } catch (...) {
        GiveFlatStyleBack(arrFlatToolBars);
        throw;
    }
    GiveFlatStyleBack(arrFlatToolBars);
}

void CTKWorkspaceState::PlaceStoredBars(CFrameWnd* pFrame)
{
    pFrame->SetDockState(*m_pDockState);
    ApplyDockTabPositions(m_pDockState->m_arrBarInfo);
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        auto* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        CWnd* pMiniFrame = pBar->IsFloating() ? pBar->GetParentFrame() : nullptr;
        if (pMiniFrame == nullptr)
            continue;
        CRect rect;
        pMiniFrame->GetWindowRect(&rect);
        const CRect rectTaller(rect.left, rect.top, rect.right, rect.bottom + 1);
        pMiniFrame->MoveWindow(&rectTaller, TRUE);
        pMiniFrame->MoveWindow(&rect, TRUE);
    }
}

// Whether the frame's bars stand as stored: docked, shown, floating and
// tabbed alike, with the same last floating places. Putting such a state
// back changed nothing but where each bar was last docked, yet restyled
// the toolbars, placed every bar again and laid the frame out: the usual
// case at a start, where the layout stored at the last close is the one the
// frame is made with. Where a bar was last docked is left out of the
// comparison, and taken over as stored: it does not show, and a layout
// stored by an earlier build may hold one noted from the dock bar's corner
// before the frame's first layout had placed it (the tree bar's top above
// where it showed), which would have every such layout put back whole.
bool CTKWorkspaceState::HasBarsAsStored(CFrameWnd* pFrame)
{
    CDockState now;
    pFrame->GetDockState(now);
    CDockTabPositionMap positions;
    CollectDockTabPositions(now.m_arrBarInfo, positions);
    CDockState& stored = *m_pDockState;
    if (now.GetCount() != stored.GetCount())
        return false;
    for (int i = 0; i < now.GetCount(); ++i) {
        now.GetAt(i)->m_uMRUDockID = stored.GetAt(i)->m_uMRUDockID;
        now.GetAt(i)->m_rectMRUDockPos = stored.GetAt(i)->m_rectMRUDockPos;
    }
    return ArchivedBytes(now) == ArchivedBytes(stored) && HasTabPositions(positions);
}

bool CTKWorkspaceState::HasTabPositions(const CDockTabPositionMap& positions) const
{
    if (positions.GetCount() != m_mapDockTabPositions.GetCount())
        return false;
    for (POSITION pos = positions.GetStartPosition(); pos != nullptr;) {
        UINT nBarID = 0;
        KTDOCKTABPOSITION position = {};
        KTDOCKTABPOSITION stored = {};
        positions.GetNextAssoc(pos, nBarID, position);
        if (!m_mapDockTabPositions.Lookup(nBarID, stored) || !IsSameTabPosition(position, stored))
            return false;
    }
    return true;
}

// A bar with a stored tab goes into the strip of its stored dock bar; a
// bar without one leaves every strip that holds it. Once every group is
// made, the tab stored as selected in each is selected again.
BOOL CTKWorkspaceState::ApplyDockTabPositions(const CPtrArray& arrBarInfo)
{
    CFrameWnd* pFrame = MainFrame();
    if (pFrame == nullptr)
        return TRUE;
    std::vector<CTKSizeControlBar*> arrSelectedBars;
    for (int i = 0; i < arrBarInfo.GetSize(); ++i) {
        CTKSizeControlBar* pBar = FindSizeBar(pFrame, BarInfo(arrBarInfo, i));
        if (pBar == nullptr)
            continue;
        KTDOCKTABPOSITION position = {};
        const BOOL bTabbed = m_mapDockTabPositions.Lookup(BarInfo(arrBarInfo, i)->m_nBarID, position) &&
            position.nTabIndex != -1;
        for (UINT nDockBarID : kDockBarIDs) {
            CTKSizeDockBar* pDockBar = SizeDockBar(pFrame, nDockBarID);
            if (pDockBar == nullptr)
                continue;
            const BOOL bHeld = pDockBar->GetDockTabCtrl().FindBar(pBar) != -1;
            if (bTabbed && nDockBarID == position.nDockBarID && !bHeld)
                pDockBar->GroupBar(pBar, position.nTabIndex, TRUE);
            else if (!bTabbed && bHeld)
                pDockBar->UngroupBar(pBar);
        }
        if (bTabbed && position.bSelected)
            arrSelectedBars.push_back(pBar);
    }
    for (CTKSizeControlBar* pBar : arrSelectedBars) {
        if (CTKDockTabCtrl* pTabs = pBar->GetDockTabCtrl())
            pTabs->SelectBar(pBar);
    }
    return TRUE;
}

// The topmost frame was collected first and is restored last.
BOOL CTKWorkspaceState::ApplyChildFrames()
{
    BOOL bResult = TRUE;
    for (int i = m_pChildFrameStates->GetSize() - 1; i >= 0; --i) {
        if (!static_cast<CTKChildFrameState*>(m_pChildFrameStates->GetAt(i))->ApplyProperties())
            bResult = FALSE;
    }
    return bResult;
}

BOOL CTKWorkspaceState::ApplySplitterPanes(CFrameWnd* pFrame)
{
    return CTKSplitterColRowState::ApplySplitterPanes(pFrame, *m_pSplitterPaneStates);
}

// --- registry and files -------------------------------------------------------

BOOL CTKWorkspaceState::StoreToRegistry(LPCTSTR pszValueName, LPCTSTR pszCompany, LPCTSTR pszApplication,
                                        HKEY hKeyRoot, BOOL bSaveAllModified, BOOL bComputeProperties,
                                        BOOL bClearModified)
{
    if (bSaveAllModified)
        SaveModifiedDocuments(bClearModified);
    if (bComputeProperties)
        ComputeProperties();
    const CStateNames names = ResolveNames(pszValueName, pszCompany, pszApplication);
    if (names.m_pszCompany == nullptr)
        return FALSE;
    CByteArray data;
    return StoreToByteArray(data) &&
        AccessRegistry(TRUE, names.m_pszValue, names.m_pszCompany, names.m_pszApplication, hKeyRoot, &data);
}

// The application's own save question; its answer does not stop the store.
void CTKWorkspaceState::SaveModifiedDocuments(BOOL bClearModified)
{
    CWinApp* pApp = AfxGetApp();
    pApp->SaveAllModified();
    if (!bClearModified)
        return;
    for (POSITION posTemplate = pApp->GetFirstDocTemplatePosition(); posTemplate != nullptr;) {
        CDocTemplate* pTemplate = pApp->GetNextDocTemplate(posTemplate);
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;)
            pTemplate->GetNextDoc(pos)->SetModifiedFlag(FALSE);
    }
}

// Whatever goes wrong in reading or putting back the layout, the start of
// the program goes on with the layout the window was made with.
BOOL CTKWorkspaceState::LoadFromRegistry(LPCTSTR pszValueName, LPCTSTR pszCompany, LPCTSTR pszApplication,
                                         HKEY hKeyRoot, BOOL bApply)
{
    const CStateNames names = ResolveNames(pszValueName, pszCompany, pszApplication);
    if (names.m_pszCompany == nullptr)
        return FALSE;
    const BOOL bRead = WithoutExceptions([&]() -> BOOL {
        CByteArray data;
        return AccessRegistry(FALSE, names.m_pszValue, names.m_pszCompany, names.m_pszApplication, hKeyRoot, &data) &&
            LoadFromByteArray(data);
    });
    return bRead && (!bApply || ApplyLoadedProperties());
}

BOOL CTKWorkspaceState::ApplyLoadedProperties()
{
    return WithoutExceptions([this] { return ApplyProperties(); });
}

BOOL CTKWorkspaceState::StoreToFile(LPCTSTR pszPath, BOOL bSaveAllModified, BOOL bComputeProperties,
                                    BOOL bClearModified)
{
    if (bSaveAllModified)
        SaveModifiedDocuments(bClearModified);
    if (bComputeProperties)
        ComputeProperties();
    try {
        AccessFile(pszPath, TRUE);
        return TRUE;
    } catch (const CException&) {
        return FALSE;
    }
}

BOOL CTKWorkspaceState::LoadFromFile(LPCTSTR pszPath, BOOL bApply)
{
    try {
        AccessFile(pszPath, FALSE);
    } catch (const CException&) {
        return FALSE;
    }
    if (bApply)
        ApplyProperties();
    return TRUE;
}

void CTKWorkspaceState::AccessFile(LPCTSTR pszPath, BOOL bStore)
{
    const UINT nOpenFlags = bStore ? CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive
                                   : CFile::modeRead | CFile::shareDenyWrite;
    CFile file;
    CFileException error;
    if (!file.Open(pszPath, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, pszPath);
    CArchive ar(&file, bStore ? CArchive::store : CArchive::load, kArchiveBufferSize);
    Serialize(ar);
    ar.Close();
    file.Close();
}

BOOL CTKWorkspaceState::StoreToByteArray(CByteArray& data)
{
    try {
        const std::vector<BYTE> bytes = ArchivedBytes(*this);
        data.SetSize(static_cast<int>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), data.GetData());
        return TRUE;
    } catch (const CException&) {
        return FALSE;
    }
}

// A value of another program, a later version, a short or a broken one
// loads nothing more than it read before the fault: FALSE.
BOOL CTKWorkspaceState::LoadFromByteArray(const CByteArray& data)
{
    try {
        CMemFile file(kMemFileGrowBytes);
        file.Write(data.GetData(), static_cast<UINT>(data.GetSize()));
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        Serialize(ar);
        return TRUE;
    } catch (const CException&) {
        return FALSE;
    }
}

// Software\<company>\<application>\WorkspaceState, made when missing (also
// for reading); the value is REG_BINARY.
BOOL CTKWorkspaceState::AccessRegistry(BOOL bWrite, LPCTSTR pszValueName, LPCTSTR pszCompany,
                                       LPCTSTR pszApplication, HKEY hKeyRoot, CByteArray* pData)
{
    if (!bWrite)
        return ReadStateValue(hKeyRoot, StateKeyPath(pszCompany, pszApplication), pszValueName, *pData);
    HKEY hKey = nullptr;
    if (::RegOpenKeyExA(hKeyRoot, "Software", 0, kWriteAccess, &hKey) != ERROR_SUCCESS)
        return FALSE;
    for (LPCTSTR pszSubKey : {pszCompany, pszApplication, kStateKeyName}) {
        HKEY hSubKey = nullptr;
        const LONG lResult = ::RegCreateKeyExA(hKey, pszSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, kWriteAccess,
                                               nullptr, &hSubKey, nullptr);
        ::RegCloseKey(hKey);
        if (lResult != ERROR_SUCCESS)
            return FALSE;
        hKey = hSubKey;
    }
    const LONG lResult = ::RegSetValueExA(hKey, pszValueName, 0, REG_BINARY, pData->GetData(),
                                          static_cast<DWORD>(pData->GetSize()));
    ::RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}

// --- archive ------------------------------------------------------------------

// The value starts with a magic number and the version; a later version
// than this program knows is refused.
void CTKWorkspaceState::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kMagic << kVersion;
        StoreToArchive(ar);
        return;
    }
    DWORD dwMagic = 0;
    ar >> dwMagic;
    if (dwMagic != kMagic)
        AfxThrowArchiveException(CArchiveException::badSchema);
    ar >> m_nVersion;
    if (m_nVersion > kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    LoadFromArchive(ar);
}

// The dock state and both arrays are written whatever the flags say; the
// floating sizes follow at the end, where a program that does not know
// them stops reading.
void CTKWorkspaceState::StoreToArchive(CArchive& ar)
{
    if (m_sizeScreen == CSize())
        m_sizeScreen = CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    ar << m_sizeScreen.cx << m_sizeScreen.cy << m_bIncludeMainWindow;
    CTKWindowPlacementArchive::Store(ar, m_windowPlacement);
    ar << m_bIncludeBars;
    ar.WriteObject(m_pDockState.get());
    ar << m_bIncludeChildFrames << m_bIncludeSplitterPanes;
    ar.WriteObject(m_pChildFrameStates.get());
    StoreDockTabPositions(ar);
    ar << m_bIncludeSplitterPanes;
    ar.WriteObject(m_pSplitterPaneStates.get());
    m_floatingSizes.Store(ar);
}

void CTKWorkspaceState::LoadFromArchive(CArchive& ar)
{
    const CTKStateObArray::CClaimScope claims;
    ar >> m_sizeScreen.cx >> m_sizeScreen.cy >> m_bIncludeMainWindow;
    CTKWindowPlacementArchive::Load(ar, m_windowPlacement);
    ar >> m_bIncludeBars;
    CObject* pDockState = ar.ReadObject(RUNTIME_CLASS(CDockState));
    if (pDockState == nullptr)
        AfxThrowNotSupportedException();
    m_pDockState.reset(static_cast<CDockState*>(pDockState));
    ar >> m_bIncludeChildFrames >> m_bIncludeSplitterPanes;
    CTKStateObArray::ReadInto(ar, m_pChildFrameStates, RUNTIME_CLASS(CTKChildFrameState));
    LoadDockTabPositions(ar);
    ar >> m_bIncludeSplitterPanes;
    CTKStateObArray::ReadInto(ar, m_pSplitterPaneStates, RUNTIME_CLASS(CTKSplitterColRowState));
    m_floatingSizes.Load(ar);
}

// The entries follow in hash-bucket order.
void CTKWorkspaceState::StoreDockTabPositions(CArchive& ar)
{
    ar.WriteCount(static_cast<DWORD>(m_mapDockTabPositions.GetCount()));
    for (POSITION pos = m_mapDockTabPositions.GetStartPosition(); pos != nullptr;) {
        UINT nKey = 0;
        KTDOCKTABPOSITION position = {};
        m_mapDockTabPositions.GetNextAssoc(pos, nKey, position);
        ar << nKey;
        ar.Write(&position, sizeof(position));
    }
}

// A count of more entries than the value has bytes fails before any is read.
void CTKWorkspaceState::LoadDockTabPositions(CArchive& ar)
{
    m_mapDockTabPositions.RemoveAll();
    const DWORD nCount = ar.ReadCount();
    if (nCount > ar.GetFile()->GetLength() / kDockTabEntryBytes)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    for (DWORD i = 0; i < nCount; ++i) {
        UINT nKey = 0;
        KTDOCKTABPOSITION position = {};
        ar >> nKey;
        if (ar.Read(&position, sizeof(position)) != sizeof(position))
            AfxThrowArchiveException(CArchiveException::endOfFile);
        m_mapDockTabPositions.SetAt(nKey, position);
    }
}
