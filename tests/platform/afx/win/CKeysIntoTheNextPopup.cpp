/*
 * A thread hook, called after a window has handled a sent message, waits for a popup to be made
 * ready and then queues the stored keys on the keyboard. The keys lie in a file-level variable
 * because the hook callback receives no object.
 */
#include "CKeysIntoTheNextPopup.h"

#include "TestSupport.h"

#include <cassert>
#include <utility>

namespace {

// The keys still to type; one object at a time.
std::vector<UINT> s_keysForThePopup;

}  // namespace

CKeysIntoTheNextPopup::CKeysIntoTheNextPopup(std::vector<UINT> keys)
{
    assert(s_keysForThePopup.empty());
    s_keysForThePopup = std::move(keys);
    m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, &TypeIntoTheReadyPopup, nullptr, ::GetCurrentThreadId());
}

CKeysIntoTheNextPopup::~CKeysIntoTheNextPopup()
{
    ::UnhookWindowsHookEx(m_hHook);
    s_keysForThePopup.clear();
}

LRESULT CALLBACK CKeysIntoTheNextPopup::TypeIntoTheReadyPopup(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->message == WM_INITMENUPOPUP && !s_keysForThePopup.empty()) {
        std::vector<CKeyStroke> strokes;
        // The store is emptied before anything is queued, so a submenu opened by these keys gets
        // none of its own. The keys T and Return become four strokes: T down, T up, Return down,
        // Return up.
        for (UINT nKey : std::exchange(s_keysForThePopup, {}))
            strokes.insert(strokes.end(), {{nKey, false}, {nKey, true}});
        QueueOnTheKeyboard(strokes);
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
