#include "CTKFloatingSizes.h"

#include "CTKSizeControlBar.h"

namespace {

// An entry: the bar's id, its width and its height.
constexpr ULONGLONG kFloatingSizeEntryBytes = 3 * sizeof(DWORD);

CTKSizeControlBar* AsSizeBar(CControlBar* pBar)
{
    return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CTKSizeControlBar)) ? static_cast<CTKSizeControlBar*>(pBar)
                                                                              : nullptr;
}

bool IsSizeOnTheScreens(const CSize& size)
{
    return size.cx > 0 && size.cy > 0 && size.cx <= ::GetSystemMetrics(SM_CXVIRTUALSCREEN) &&
        size.cy <= ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
}

}  // namespace

void CTKFloatingSizes::Compute(CFrameWnd* pFrame)
{
    m_aSizes.clear();
    if (pFrame == nullptr)
        return;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        if (CTKSizeControlBar* pBar = AsSizeBar(static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos))))
            m_aSizes.emplace_back(static_cast<UINT>(pBar->GetDlgCtrlID()), pBar->m_FloatSize);
    }
}

// A size the bar has already is not measured against the screens: the start
// puts back the size it was made with, most often.
void CTKFloatingSizes::Apply(CFrameWnd* pFrame) const
{
    if (pFrame == nullptr)
        return;
    for (const auto& [nBarID, size] : m_aSizes) {
        CTKSizeControlBar* pBar = AsSizeBar(pFrame->GetControlBar(nBarID));
        if (pBar != nullptr && pBar->m_FloatSize != size && IsSizeOnTheScreens(size))
            pBar->m_FloatSize = size;
    }
}

void CTKFloatingSizes::Store(CArchive& ar) const
{
    ar << static_cast<DWORD>(m_aSizes.size());
    for (const auto& [nBarID, size] : m_aSizes)
        ar << nBarID << size.cx << size.cy;
}

void CTKFloatingSizes::Load(CArchive& ar)
{
    m_aSizes.clear();
    DWORD nCount = 0;  // little-endian, as the archive writes it on this machine
    const UINT nRead = ar.Read(&nCount, sizeof(nCount));
    if (nRead == 0)
        return;
    if (nRead != sizeof(nCount))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    if (nCount > ar.GetFile()->GetLength() / kFloatingSizeEntryBytes)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    for (DWORD i = 0; i < nCount; ++i) {
        UINT nBarID = 0;
        CSize size;
        ar >> nBarID >> size.cx >> size.cy;
        m_aSizes.emplace_back(nBarID, size);
    }
}
