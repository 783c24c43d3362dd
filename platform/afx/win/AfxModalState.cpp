#include "AfxModalState.h"

#include "AfxHandleMap.h"
#include "CUserPresence.h"
#include "CWnd.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct CMessageWhenLeft {
    HWND hWnd;
    UINT nMessage;
    bool operator==(const CMessageWhenLeft& other) const
    {
        return AfxIsSameWindow(hWnd, other.hWnd) && nMessage == other.nMessage;
    }
};

thread_local CModalState* t_pInnermost = nullptr;
thread_local std::vector<CMessageWhenLeft> t_aWhenLeft;

}  // namespace

CModalState::CModalState(Kind nKind, const CWnd* pModalWnd)
    : m_nKind(nKind), m_pModalWnd(pModalWnd), m_pOuter(t_pInnermost)
{
    t_pInnermost = this;
}

CModalState::~CModalState()
{
    t_pInnermost = m_pOuter;
    if (t_pInnermost == nullptr)
        PostWhatWaited();
}

bool CModalState::IsEntered()
{
    return t_pInnermost != nullptr;
}

bool CModalState::IsEntered(Kind nKind)
{
    for (const CModalState* pState = t_pInnermost; pState != nullptr; pState = pState->m_pOuter) {
        if (pState->m_nKind == nKind)
            return true;
    }
    return false;
}

bool CModalState::IsBeneath(HWND hWnd)
{
    const CModalState* pDeciding = Deciding();
    return pDeciding != nullptr && !pDeciding->Contains(hWnd);
}

bool CModalState::ShutsOut(HWND hWnd)
{
    return t_pInnermost != nullptr && !t_pInnermost->Contains(hWnd);
}

bool CModalState::LetsADialogOpen()
{
    const CModalState* pDeciding = Deciding();
    return pDeciding == nullptr || pDeciding->m_nKind == kDialog;
}

// The innermost state, passing over a box's wait for the user while he is
// in the program: the wait handles his input until he pauses, and his keys
// and clicks (an accelerator, a menu, a button, a dialog he opens) are to
// do there what they do with nothing due. Null when none decides.
const CModalState* CModalState::Deciding()
{
    const CModalState* pState = t_pInnermost;
    while (pState != nullptr && pState->m_nKind == kWaitForTheUser && CUserPresence::IsUserHere())
        pState = pState->m_pOuter;
    return pState;
}

// The dialog's window, its children, and the windows it owns (a dropped
// list, a tip: a popup's parent is its owner); a box or a wait contains no
// window.
bool CModalState::Contains(HWND hWnd) const
{
    const HWND hModal = m_pModalWnd != nullptr ? m_pModalWnd->GetSafeHwnd() : nullptr;
    return hModal != nullptr && hWnd != nullptr && AfxIsDescendant(hModal, hWnd);
}

void CModalState::PostWhenLeft(HWND hWnd, UINT nMessage)
{
    const CMessageWhenLeft message = {hWnd, nMessage};
    if (std::find(t_aWhenLeft.begin(), t_aWhenLeft.end(), message) == t_aWhenLeft.end())
        t_aWhenLeft.push_back(message);
    if (t_pInnermost == nullptr)
        PostWhatWaited();
}

void CModalState::PostWhatWaited()
{
    const std::vector<CMessageWhenLeft> aWaited = std::exchange(t_aWhenLeft, {});
    for (const CMessageWhenLeft& message : aWaited) {
        if (::IsWindow(message.hWnd))
            ::PostMessage(message.hWnd, message.nMessage, 0, 0);
    }
}
