/*
 * Keeps the name a skin is given and answers type 3 unless a derived skin overrides it.
 */
#include "CTKSkin.h"

CTKSkin::CTKSkin(LPCTSTR lpszName) : m_sName(lpszName)
{
}

CTKSkin::~CTKSkin() = default;

int CTKSkin::GetType() const
{
    return 3;
}

CString CTKSkin::GetName() const
{
    return m_sName;
}
