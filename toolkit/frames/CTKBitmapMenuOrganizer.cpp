#include "CTKBitmapMenuOrganizer.h"

#include <map>

namespace {

// The organizers by the frame windows they are attached to.
std::map<HWND, CTKBitmapMenuOrganizer*>& AttachedOrganizers()
{
    static std::map<HWND, CTKBitmapMenuOrganizer*> s_organizers;
    return s_organizers;
}

}  // namespace

CTKBitmapMenuOrganizer::~CTKBitmapMenuOrganizer()
{
    DetachFrameWnd();
}

BOOL CTKBitmapMenuOrganizer::AttachFrameWnd(CFrameWnd* pFrameWnd)
{
    if (pFrameWnd == nullptr || m_pFrameWnd != nullptr)
        return FALSE;
    m_pFrameWnd = pFrameWnd;
    AttachedOrganizers()[pFrameWnd->GetSafeHwnd()] = this;
    return TRUE;
}

void CTKBitmapMenuOrganizer::DetachFrameWnd()
{
    if (m_pFrameWnd != nullptr)
        AttachedOrganizers().erase(m_pFrameWnd->GetSafeHwnd());
    m_pFrameWnd = nullptr;
}

CTKBitmapMenuOrganizer* CTKBitmapMenuOrganizer::FromWindow(HWND hWnd)
{
    auto it = AttachedOrganizers().find(hWnd);
    return it == AttachedOrganizers().end() ? nullptr : it->second;
}

BOOL CTKBitmapMenuOrganizer::AutoSetMenuImage()
{
    return m_pFrameWnd != nullptr;
}

void CTKBitmapMenuOrganizer::OnInitMenuPopup(CMenu* /*pPopupMenu*/, UINT /*nIndex*/, BOOL /*bSysMenu*/)
{
}
