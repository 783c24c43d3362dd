/*
 * Links nested watches into a chain headed by the window object, so its deletion reaches every
 * watch from the innermost outwards.
 */
#include "CWndLifeWatch.h"

#include "CWnd.h"

#include <cassert>

CWndLifeWatch::CWndLifeWatch(CWnd& wnd) : m_pWnd(&wnd), m_pOuter(wnd.m_pLifeWatch)
{
    wnd.m_pLifeWatch = this;
}

CWndLifeWatch::~CWndLifeWatch()
{
    if (m_pWnd == nullptr)
        return;
    assert(m_pWnd->m_pLifeWatch == this);
    m_pWnd->m_pLifeWatch = m_pOuter;
}

void CWndLifeWatch::OnWndDeleted()
{
    m_pWnd = nullptr;
    if (m_pOuter != nullptr)
        m_pOuter->OnWndDeleted();
}
