#include "SetupTexts.h"

#include "MeasArchive.h"

CString CSetupTexts::Get(int nText) const
{
    const size_t nIndex = IndexOf(nText);
    return nIndex < m_aGiven.size() ? m_aGiven[nIndex].m_sText : CString();
}

// The entries are held without spare room: a set-up has a few texts at most,
// and a project holds many set-ups.
void CSetupTexts::Set(int nText, const CString& sText)
{
    const size_t nIndex = IndexOf(nText);
    if (nIndex < m_aGiven.size() && sText.IsEmpty()) {
        m_aGiven.erase(m_aGiven.begin() + static_cast<std::ptrdiff_t>(nIndex));
        m_aGiven.shrink_to_fit();
    } else if (nIndex < m_aGiven.size()) {
        m_aGiven[nIndex].m_sText = sText;
    } else if (!sText.IsEmpty()) {
        m_aGiven.reserve(m_aGiven.size() + 1);
        m_aGiven.push_back({nText, sText});
    }
}

void CSetupTexts::Exchange(CArchive& ar, int nText)
{
    CString sText = Get(nText);
    ExchangeField(ar, sText);
    if (ar.IsLoading())
        Set(nText, sText);
}

// The entry's index, or the number of entries for a text not given.
size_t CSetupTexts::IndexOf(int nText) const
{
    size_t nIndex = 0;
    while (nIndex < m_aGiven.size() && m_aGiven[nIndex].m_nText != nText)
        ++nIndex;
    return nIndex;
}
