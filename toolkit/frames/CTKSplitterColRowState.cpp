/*
 * Carries the row and column sizes of a frame's splitter to and from a stored layout.
 * ComputeSplitterPanes finds the splitter and fills an array with records, Serialize moves a
 * record through the archive, and ApplySplitterPanes finds the splitter again and hands the sizes
 * back. A record holds its own index and direction, so applying it does not depend on its place in
 * the array.
 */
#include "CTKSplitterColRowState.h"

#include "CTKStateObArray.h"

#include <memory>

// The versionable flag lets a record with another schema number reach Serialize instead of failing
// the load inside CArchive.
IMPLEMENT_SERIAL(CTKSplitterColRowState, CObject, VERSIONABLE_SCHEMA | 1)

void CTKSplitterColRowState::Reset()
{
    m_bRow = TRUE;
    m_nIndex = 0;
    m_nIdealSize = 0;
    m_nMinSize = 0;
    m_nVersion = -1;
}

BOOL CTKSplitterColRowState::ComputeProperties(CSplitterWnd* pSplitter, int nIndex, BOOL bRow)
{
    if (pSplitter == nullptr)
        return FALSE;
    m_nIndex = nIndex;
    m_bRow = bRow;
    if (bRow)
        pSplitter->GetRowInfo(nIndex, m_nIdealSize, m_nMinSize);
    else
        pSplitter->GetColumnInfo(nIndex, m_nIdealSize, m_nMinSize);
    return TRUE;
}

BOOL CTKSplitterColRowState::ApplyProperties(CSplitterWnd* pSplitter)
{
    if (pSplitter == nullptr)
        return FALSE;
    if (m_bRow)
        pSplitter->SetRowInfo(m_nIndex, m_nIdealSize, m_nMinSize);
    else
        pSplitter->SetColumnInfo(m_nIndex, m_nIdealSize, m_nMinSize);
    return TRUE;
}

void CTKSplitterColRowState::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_bRow << m_nIndex << m_nIdealSize << m_nMinSize;
        return;
    }
    // The schema can be fetched only once per object load, so it is kept in a member.
    m_nVersion = static_cast<int>(ar.GetObjectSchema());
    ar >> m_bRow >> m_nIndex >> m_nIdealSize >> m_nMinSize;
}

CSplitterWnd* CTKSplitterColRowState::FindSplitter(CWnd* pFrame)
{
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr)
        return nullptr;
    for (HWND hChild = ::GetWindow(pFrame->m_hWnd, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        // A child window without a permanent CWnd object comes back null and is passed over.
        CWnd* pChild = CWnd::FromHandlePermanent(hChild);
        if (pChild != nullptr && pChild->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
            return static_cast<CSplitterWnd*>(pChild);
    }
    return nullptr;
}

BOOL CTKSplitterColRowState::ComputeSplitterPanes(CWnd* pFrame, CTKStateObArray& arrStates)
{
    CSplitterWnd* pSplitter = FindSplitter(pFrame);
    if (pSplitter == nullptr)
        return TRUE;
    BOOL bResult = TRUE;
    auto addStates = [&](int nCount, BOOL bRow) {
        for (int i = 0; i < nCount; ++i) {
            auto pState = std::make_unique<CTKSplitterColRowState>();
            if (pState->ComputeProperties(pSplitter, i, bRow))
                arrStates.Add(pState.release());
            else
                bResult = FALSE;
        }
    };
    // Two rows and three columns give five records: rows 0 and 1, then columns 0, 1 and 2.
    addStates(pSplitter->GetRowCount(), TRUE);
    addStates(pSplitter->GetColumnCount(), FALSE);
    return bResult;
}

BOOL CTKSplitterColRowState::ApplySplitterPanes(CWnd* pFrame, const CTKStateObArray& arrStates)
{
    CSplitterWnd* pSplitter = FindSplitter(pFrame);
    if (pSplitter == nullptr)
        return TRUE;
    BOOL bResult = TRUE;
    for (int i = 0; i < arrStates.GetSize(); ++i) {
        if (!static_cast<CTKSplitterColRowState*>(arrStates.GetAt(i))->ApplyProperties(pSplitter))
            bResult = FALSE;
    }
    // Setting row and column info only stores the sizes; this call moves the panes, once for all
    // records.
    pSplitter->RecalcLayout();
    return bResult;
}
