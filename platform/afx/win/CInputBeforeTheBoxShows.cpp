#include "CInputBeforeTheBoxShows.h"

#include <algorithm>

namespace {

thread_local CInputBeforeTheBoxShows* t_pInnermostBox = nullptr;

bool IsUserInput(UINT nMessage)
{
    return (nMessage >= WM_KEYFIRST && nMessage <= WM_KEYLAST) || (nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSELAST);
}

bool IsKeyMessage(UINT nMessage)
{
    return nMessage >= WM_KEYFIRST && nMessage <= WM_KEYLAST;
}

bool IsKeyRelease(UINT nMessage)
{
    return nMessage == WM_KEYUP || nMessage == WM_SYSKEYUP;
}

bool IsKeyPress(UINT nMessage)
{
    return nMessage == WM_KEYDOWN || nMessage == WM_SYSKEYDOWN;
}

// Down as the messages read so far tell, or as the keyboard is now: a key
// whose press the box dropped may not have reached the thread's state.
bool IsDownNow(UINT nKey)
{
    return (::GetKeyState(static_cast<int>(nKey)) & 0x8000) != 0 ||
           (::GetAsyncKeyState(static_cast<int>(nKey)) & 0x8000) != 0;
}

// The keys of the keyboard, the mouse's buttons left out; the left and
// right Shift, Ctrl and Alt are held as the one key their messages name.
bool IsKeyboardKey(UINT nKey)
{
    return nKey > VK_XBUTTON2 && (nKey < VK_LSHIFT || nKey > VK_RMENU);
}

}  // namespace

CInputBeforeTheBoxShows::CInputBeforeTheBoxShows()
    : m_pOuter(t_pInnermostBox), m_hHook(::SetWindowsHookEx(WH_MSGFILTER, &Filter, nullptr, ::GetCurrentThreadId()))
{
    t_pInnermostBox = this;
}

CInputBeforeTheBoxShows::~CInputBeforeTheBoxShows()
{
    if (m_hHook != nullptr)
        ::UnhookWindowsHookEx(m_hHook);
    t_pInnermostBox = m_pOuter;
}

// A message the box's loop is about to handle; TRUE drops it.
LRESULT CALLBACK CInputBeforeTheBoxShows::Filter(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == MSGF_DIALOGBOX && t_pInnermostBox != nullptr &&
        t_pInnermostBox->IsGivenBeforeTheShow(*reinterpret_cast<const MSG*>(lParam)))
        return TRUE;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The box is the thread's active window from its making on.
bool CInputBeforeTheBoxShows::IsGivenBeforeTheShow(const MSG& msg)
{
    if (!m_bShown && ::IsWindowVisible(::GetActiveWindow()))
        NoteTheShow();
    if (!IsUserInput(msg.message))
        return false;
    if (!m_bShown || static_cast<LONG>(msg.time - m_dwShownAt) < 0) {
        NoteAKeyHeldBefore(msg);
        return true;
    }
    return IsOfAKeystrokeBegunBefore(msg);
}

// A key pressed before the show whose press reaches the loop only now (the
// display's events come in when the loop looks for them): it is held from
// before the show as much as one the keyboard showed down then.
void CInputBeforeTheBoxShows::NoteAKeyHeldBefore(const MSG& msg)
{
    if (IsKeyPress(msg.message))
        HoldBack(static_cast<UINT>(msg.wParam));
}

void CInputBeforeTheBoxShows::HoldBack(UINT nKey)
{
    if (IsKeyboardKey(nKey) && std::find(m_aHeldAtTheShow.begin(), m_aHeldAtTheShow.end(), nKey) == m_aHeldAtTheShow.end())
        m_aHeldAtTheShow.push_back(nKey);
}

// The keyboard as it is when the box shows, whatever the queue still holds.
void CInputBeforeTheBoxShows::NoteTheShow()
{
    m_bShown = true;
    m_dwShownAt = ::GetTickCount();
    for (UINT nKey = 0; nKey < 256; ++nKey) {
        if ((::GetAsyncKeyState(static_cast<int>(nKey)) & 0x8000) != 0)
            HoldBack(nKey);
    }
}

// A key given while a key held at the show is still down, and that key's
// release. A key let go meanwhile where the box did not see it (its
// release went to another window) holds nothing back any more.
bool CInputBeforeTheBoxShows::IsOfAKeystrokeBegunBefore(const MSG& msg)
{
    if (!IsKeyMessage(msg.message))
        return false;
    const auto held = std::find(m_aHeldAtTheShow.begin(), m_aHeldAtTheShow.end(), static_cast<UINT>(msg.wParam));
    if (IsKeyRelease(msg.message) && held != m_aHeldAtTheShow.end()) {
        m_aHeldAtTheShow.erase(held);
        return true;
    }
    m_aHeldAtTheShow.erase(std::remove_if(m_aHeldAtTheShow.begin(), m_aHeldAtTheShow.end(),
                                          [](UINT nKey) { return !IsDownNow(nKey); }),
                           m_aHeldAtTheShow.end());
    return !m_aHeldAtTheShow.empty();
}
