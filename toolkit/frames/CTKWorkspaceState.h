#pragma once
// Classes in this file: CTKWorkspaceState, a snapshot of the main window's
// layout: its placement, the dock state of its bars, the tab positions of
// its sizable bars and their floating sizes, its MDI child frames and the
// rows and columns of its first splitter. The snapshot is turned into bytes for one registry value
// ("Main" under Software\<company>\<application>\WorkspaceState) or a file,
// and put back later (docs/toolkit-workspace.md).

#include "afxwin.h"
#include "CMap.h"

#include "CTKFloatingSizes.h"
#include "CTKStateObArray.h"
#include "KTDOCKTABPOSITION.h"

#include <memory>

class CTKWorkspaceState : public CObject {
    DECLARE_SERIAL(CTKWorkspaceState)
public:
    using CDockTabPositionMap = CMap<UINT, UINT, KTDOCKTABPOSITION, const KTDOCKTABPOSITION&>;

    CTKWorkspaceState();
    CTKWorkspaceState(const CTKWorkspaceState&) = delete;
    CTKWorkspaceState& operator=(const CTKWorkspaceState&) = delete;
    ~CTKWorkspaceState() override;

    // What the next compute collects and the next apply restores.
    void SetIncludeMainWindow(BOOL bInclude) { m_bIncludeMainWindow = bInclude; }
    void SetIncludeBars(BOOL bInclude) { m_bIncludeBars = bInclude; }
    void SetIncludeChildFrames(BOOL bInclude) { m_bIncludeChildFrames = bInclude; }
    void SetIncludeSplitterPanes(BOOL bInclude) { m_bIncludeSplitterPanes = bInclude; }

    void Reset();
    virtual BOOL ComputeProperties();
    // Exceptions pass to the caller.
    virtual BOOL ApplyProperties();
    virtual BOOL StoreToFile(LPCTSTR pszPath, BOOL bSaveAllModified = TRUE, BOOL bComputeProperties = TRUE,
                             BOOL bClearModified = TRUE);
    virtual BOOL LoadFromFile(LPCTSTR pszPath, BOOL bApply = TRUE);
    // pszValueName null or empty: "Main"; pszCompany and pszApplication
    // null or empty: the application's registry key and profile name.
    virtual BOOL StoreToRegistry(LPCTSTR pszValueName = nullptr, LPCTSTR pszCompany = nullptr,
                                 LPCTSTR pszApplication = nullptr, HKEY hKeyRoot = HKEY_CURRENT_USER,
                                 BOOL bSaveAllModified = TRUE, BOOL bComputeProperties = TRUE,
                                 BOOL bClearModified = TRUE);
    // TRUE when the value was read and rebuilt. A value that cannot be read,
    // rebuilt or applied leaves the window as it was and gives FALSE.
    virtual BOOL LoadFromRegistry(LPCTSTR pszValueName = nullptr, LPCTSTR pszCompany = nullptr,
                                  LPCTSTR pszApplication = nullptr, HKEY hKeyRoot = HKEY_CURRENT_USER,
                                  BOOL bApply = TRUE);
    // Applies what a load without applying read, as a load that applies
    // does: FALSE instead of an exception.
    BOOL ApplyLoadedProperties();
    // The main window's stored normal place on the screen; empty when the
    // state holds no main window or the place lies on no monitor present.
    CRect NormalWindowRect() const;
    virtual BOOL ComputeDockTabPositions(const CPtrArray& arrBarInfo);
    virtual BOOL ApplyDockTabPositions(const CPtrArray& arrBarInfo);
    virtual BOOL ComputeChildFrames();
    virtual BOOL ApplyChildFrames();
    virtual BOOL ComputeSplitterPanes(CFrameWnd* pFrame);
    virtual BOOL ApplySplitterPanes(CFrameWnd* pFrame);
    virtual void StoreToArchive(CArchive& ar);
    virtual void LoadFromArchive(CArchive& ar);
    virtual void AccessFile(LPCTSTR pszPath, BOOL bStore);
    virtual BOOL LoadFromByteArray(const CByteArray& data);
    virtual BOOL StoreToByteArray(CByteArray& data);
    virtual BOOL AccessRegistry(BOOL bWrite, LPCTSTR pszValueName, LPCTSTR pszCompany, LPCTSTR pszApplication,
                                HKEY hKeyRoot, CByteArray* pData);
    void Serialize(CArchive& ar) override;

    CSize m_sizeScreen;
    BOOL m_bIncludeMainWindow = TRUE;
    WINDOWPLACEMENT m_windowPlacement = {};
    BOOL m_bIncludeBars = TRUE;
    std::unique_ptr<CDockState> m_pDockState;
    CDockTabPositionMap m_mapDockTabPositions;
    BOOL m_bIncludeChildFrames = TRUE;
    std::unique_ptr<CTKStateObArray> m_pChildFrameStates;    // of CTKChildFrameState
    BOOL m_bIncludeSplitterPanes = TRUE;
    std::unique_ptr<CTKStateObArray> m_pSplitterPaneStates;  // of CTKSplitterColRowState
    CTKFloatingSizes m_floatingSizes;                        // with the bars
    int m_nVersion = -1;  // of the last load

private:
    void SaveModifiedDocuments(BOOL bClearModified);
    void ApplyMainWindow(CWnd* pMainWnd);
    void ApplyBars(CFrameWnd* pFrame);
    void PlaceStoredBars(CFrameWnd* pFrame);
    bool HasBarsAsStored(CFrameWnd* pFrame);
    bool HasTabPositions(const CDockTabPositionMap& positions) const;
    void StoreDockTabPositions(CArchive& ar);
    void LoadDockTabPositions(CArchive& ar);
};
