#include "CTKShortcutBar.h"

#include "CTKDropParams.h"
#include "CTKSHBDropTarget.h"
#include "CTKSHBEdit.h"
#include "CTKSHBListCtrl.h"

IMPLEMENT_DYNAMIC(CTKShortcutBar, CWnd)

struct CTKShortcutBar::Group {
    ShortcutBarGroupInfo info;
    CString sText;
};

BEGIN_MESSAGE_MAP(CTKShortcutBar, CWnd)
END_MESSAGE_MAP()

CTKShortcutBar::CTKShortcutBar() : m_skin(&CTKSkin::GetShortcutBarSkin)
{
}

CTKShortcutBar::~CTKShortcutBar() = default;

HSHBGROUP CTKShortcutBar::InsertGroup(const ShortcutBarGroupInfo*) { return 0; }
BOOL CTKShortcutBar::DeleteGroup(HSHBGROUP) { return FALSE; }
BOOL CTKShortcutBar::DeleteAllGroups() { return TRUE; }
BOOL CTKShortcutBar::SetGroupInfo(HSHBGROUP, const ShortcutBarGroupInfo*, BOOL) { return FALSE; }
HSHBGROUP CTKShortcutBar::ExpandGroup(HSHBGROUP) { return m_hExpandedGroup; }
void CTKShortcutBar::SortGroups(int, PFNSHBCOMPAREGROUPS, LPARAM) {}
HSHBGROUP CTKShortcutBar::HitTest(CPoint, int* pnWhere) const
{
    if (pnWhere != nullptr)
        *pnWhere = 3;
    return 0;
}
CTKSHBEdit* CTKShortcutBar::EditGroupHeader(HSHBGROUP) { return nullptr; }
HSHBGROUP CTKShortcutBar::FindGroup(const ShortcutBarGroupInfo*) const { return 0; }
HSHBGROUP CTKShortcutBar::FindGroupByOrder(int) const { return 0; }
int CTKShortcutBar::GetGroupCount() const { return 0; }

CString CTKShortcutBar::GetGroupText(HSHBGROUP) const { return CString(); }
BOOL CTKShortcutBar::SetGroupText(HSHBGROUP, LPCTSTR) { return FALSE; }
int CTKShortcutBar::GetGroupImage(HSHBGROUP) const { return -1; }
BOOL CTKShortcutBar::SetGroupImage(HSHBGROUP, int) { return FALSE; }
int CTKShortcutBar::GetGroupExpandedImage(HSHBGROUP) const { return -1; }
BOOL CTKShortcutBar::SetGroupExpandedImage(HSHBGROUP, int) { return FALSE; }
DWORD CTKShortcutBar::GetGroupUserData(HSHBGROUP) const { return 0; }
BOOL CTKShortcutBar::SetGroupUserData(HSHBGROUP, DWORD) { return FALSE; }
int CTKShortcutBar::GetGroupOrder(HSHBGROUP) const { return -1; }
BOOL CTKShortcutBar::SetGroupOrder(HSHBGROUP, int) { return FALSE; }
int CTKShortcutBar::GetGroupView(HSHBGROUP) const { return kSHBViewLargeIcons; }
BOOL CTKShortcutBar::SetGroupView(HSHBGROUP, int) { return FALSE; }
GroupDescriptor* CTKShortcutBar::GetGroupDescriptor(HSHBGROUP) const { return nullptr; }
BOOL CTKShortcutBar::SetGroupDescriptor(HSHBGROUP, const GroupDescriptor*) { return FALSE; }
CWnd* CTKShortcutBar::GetGroupChildWnd(HSHBGROUP) const { return nullptr; }
BOOL CTKShortcutBar::SetGroupChildWnd(HSHBGROUP, CWnd*) { return FALSE; }
CTKSHBListCtrl* CTKShortcutBar::GetGroupListCtrl(HSHBGROUP) const { return nullptr; }

COLORREF CTKShortcutBar::GetGroupBkColor(HSHBGROUP) { return GetShortcutBarSkin()->GetBackgroundColor(this); }
BOOL CTKShortcutBar::SetGroupBkColor(HSHBGROUP, COLORREF) { return FALSE; }
COLORREF CTKShortcutBar::GetGroupTextColor(HSHBGROUP) { return GetShortcutBarSkin()->GetTextColor(this); }
BOOL CTKShortcutBar::SetGroupTextColor(HSHBGROUP, COLORREF) { return FALSE; }
COLORREF CTKShortcutBar::GetGroupHeaderBkColor(HSHBGROUP) const { return ::GetSysColor(COLOR_BTNFACE); }
BOOL CTKShortcutBar::SetGroupHeaderBkColor(HSHBGROUP, COLORREF) { return FALSE; }
COLORREF CTKShortcutBar::GetGroupHeaderTextColor(HSHBGROUP) const { return ::GetSysColor(COLOR_BTNTEXT); }
BOOL CTKShortcutBar::SetGroupHeaderTextColor(HSHBGROUP, COLORREF) { return FALSE; }
UINT CTKShortcutBar::GetGroupHeaderTextFormat(HSHBGROUP) const { return DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS; }
BOOL CTKShortcutBar::SetGroupHeaderTextFormat(HSHBGROUP, UINT) { return FALSE; }
void CTKShortcutBar::GetGroupFont(HSHBGROUP, LOGFONT& lf) const { lf = LOGFONT{}; }
BOOL CTKShortcutBar::SetGroupFont(HSHBGROUP, const LOGFONT&) { return FALSE; }
void CTKShortcutBar::GetGroupHeaderFont(HSHBGROUP, LOGFONT& lf) const { lf = LOGFONT{}; }
BOOL CTKShortcutBar::SetGroupHeaderFont(HSHBGROUP, const LOGFONT&) { return FALSE; }
int CTKShortcutBar::GetGroupHeaderHeight(HSHBGROUP) { return 18; }
BOOL CTKShortcutBar::SetGroupHeaderHeight(HSHBGROUP, int) { return FALSE; }
BOOL CTKShortcutBar::GetGroupHeaderRect(HSHBGROUP, CRect&) const { return FALSE; }

void CTKShortcutBar::SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }

CImageList* CTKShortcutBar::SetImageList(CImageList* pImageList)
{
    CImageList* pOld = m_pImageList;
    m_pImageList = pImageList;
    return pOld;
}

LRESULT CTKShortcutBar::SendNotify(UINT, ShortcutBarNotify&) { return 0; }
LRESULT CTKShortcutBar::SendNotify(UINT, HSHBGROUP, int, LPARAM) { return 0; }

CImageList* CTKShortcutBar::CreateGroupDragImage(HSHBGROUP) { return nullptr; }
void CTKShortcutBar::DrawGroupHeader(LPDRAWITEMSTRUCT) {}
void CTKShortcutBar::PaintBackground(CDC*) {}
BOOL CTKShortcutBar::CreateEditControl() { return FALSE; }
BOOL CTKShortcutBar::CreateListControl(CTKSHBListCtrl*, HSHBGROUP) { return FALSE; }
CTKSHBListCtrl* CTKShortcutBar::NewListControl() { return new CTKSHBListCtrl; }
void CTKShortcutBar::CalculateBoundRects() {}
HSHBGROUP CTKShortcutBar::GetUniqueGroupHandle() { return ++m_nLastHandle; }
int CTKShortcutBar::CompareGroups(HSHBGROUP, HSHBGROUP) { return 0; }
COleDropTarget* CTKShortcutBar::GetDropTarget() { return nullptr; }
BOOL CTKShortcutBar::OnDragOver(CTKDropParams&) { return FALSE; }
BOOL CTKShortcutBar::OnDragLeave(CTKDropParams&) { return FALSE; }

BOOL CTKShortcutBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CTKShortcutBar::PreSubclassWindow() {}
INT_PTR CTKShortcutBar::OnToolHitTest(CPoint, TOOLINFO*) const { return -1; }

void CTKShortcutBar::OnDestroy() { CWnd::OnDestroy(); }
void CTKShortcutBar::OnPaint() { CWnd::OnPaint(); }
BOOL CTKShortcutBar::OnEraseBkgnd(CDC*) { return TRUE; }
void CTKShortcutBar::OnSize(UINT nType, int cx, int cy) { CWnd::OnSize(nType, cx, cy); }
void CTKShortcutBar::OnTimer(UINT_PTR) {}
void CTKShortcutBar::OnMouseMove(UINT, CPoint) {}
void CTKShortcutBar::OnLButtonDown(UINT, CPoint) {}
void CTKShortcutBar::OnLButtonUp(UINT, CPoint) {}
LRESULT CTKShortcutBar::OnNcHitTest(CPoint) { return HTCLIENT; }
void CTKShortcutBar::OnContextMenu(CWnd*, CPoint) {}
LRESULT CTKShortcutBar::OnDropDragOver(WPARAM, LPARAM) { return 0; }
LRESULT CTKShortcutBar::OnDropDragLeave(WPARAM, LPARAM) { return 0; }
void CTKShortcutBar::OnLargeIcons() {}
void CTKShortcutBar::OnSmallIcons() {}
void CTKShortcutBar::OnAddNewGroup() {}
void CTKShortcutBar::OnRemoveGroup() {}
void CTKShortcutBar::OnRenameGroup() {}
void CTKShortcutBar::OnRemoveItem() {}
void CTKShortcutBar::OnRenameItem() {}
void CTKShortcutBar::OnUpdateLargeIcons(CCmdUI*) {}
void CTKShortcutBar::OnUpdateSmallIcons(CCmdUI*) {}

BOOL CTKShortcutBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return CWnd::OnNotify(wParam, lParam, pResult);
}

CTKShortcutBar::Group* CTKShortcutBar::FindGroupRecord(HSHBGROUP) const { return nullptr; }
