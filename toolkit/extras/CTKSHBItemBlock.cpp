/*
 * Turns an item into a flat block of bytes and back. Write appends the fields in a fixed order,
 * and Read takes them in the same order through CItemBlockReader, so a change to one side needs
 * the same change to the other. Each read step reports failure instead of passing the end, and
 * Read gives up at the first one. The result is built in a separate block and moved over at the
 * end.
 */
#include "CTKSHBItemBlock.h"

#include <cstring>
#include <utility>

namespace {

void AppendWord(std::vector<BYTE>& bytes, DWORD dw)
{
    // The low byte goes first on every machine: 0x1234 becomes 34 12 00 00.
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<BYTE>(dw >> (8 * i)));
}

void AppendBytes(std::vector<BYTE>& bytes, const std::vector<BYTE>& more)
{
    AppendWord(bytes, static_cast<DWORD>(more.size()));
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// Reads forward through a block and never past its end.
class CItemBlockReader {
public:
    CItemBlockReader(const BYTE* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    bool ReadText(CString& sText)
    {
        // The search covers just the bytes that remain; with none left it finds no zero and the
        // read fails.
        const void* pZero = std::memchr(m_pData + m_nPos, 0, m_nSize - m_nPos);
        if (pZero == nullptr)
            return false;
        const size_t nLength = static_cast<const BYTE*>(pZero) - (m_pData + m_nPos);
        sText = CString(reinterpret_cast<const char*>(m_pData + m_nPos), static_cast<int>(nLength));
        m_nPos += nLength + 1;
        return true;
    }
    bool ReadWord(DWORD& dw)
    {
        // m_nPos never exceeds m_nSize, so the difference cannot wrap below zero.
        if (m_nSize - m_nPos < 4)
            return false;
        dw = 0;
        for (int i = 0; i < 4; ++i)
            dw |= static_cast<DWORD>(m_pData[m_nPos + i]) << (8 * i);
        m_nPos += 4;
        return true;
    }
    bool ReadBytes(std::vector<BYTE>& bytes)
    {
        DWORD dwLength = 0;
        // The length is compared with what remains, not added to m_nPos, where a huge value could
        // overflow.
        if (!ReadWord(dwLength) || dwLength > m_nSize - m_nPos)
            return false;
        bytes.assign(m_pData + m_nPos, m_pData + m_nPos + dwLength);
        m_nPos += dwLength;
        return true;
    }

private:
    const BYTE* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

bool ReadIcon(CItemBlockReader& reader, CTKSHBItemIcon& icon)
{
    // Both start with values that the test refuses.
    DWORD dwReserved = 1;
    DWORD dwKind = 2;
    if (!reader.ReadWord(dwReserved) || !reader.ReadWord(dwKind) || dwReserved != 0 || dwKind > 1)
        return false;
    icon.nKind = static_cast<int>(dwKind);
    return reader.ReadBytes(icon.bytes);
}

}  // namespace

std::vector<BYTE> CTKSHBItemBlock::Write() const
{
    // The added 1 takes in the terminating zero. Text "AB" without icons or extra data gives 3
    // bytes and three 32-bit numbers, 15 bytes in all.
    std::vector<BYTE> bytes(static_cast<LPCTSTR>(m_sText), static_cast<LPCTSTR>(m_sText) + m_sText.GetLength() + 1);
    AppendWord(bytes, m_dwData);
    AppendWord(bytes, static_cast<DWORD>(m_icons.size()));
    for (const CTKSHBItemIcon& icon : m_icons) {
        AppendWord(bytes, 0);
        AppendWord(bytes, static_cast<DWORD>(icon.nKind));
        AppendBytes(bytes, icon.bytes);
    }
    AppendBytes(bytes, m_extra);
    return bytes;
}

BOOL CTKSHBItemBlock::Read(const BYTE* pData, size_t nSize)
{
    if (pData == nullptr)
        return FALSE;
    CItemBlockReader reader(pData, nSize);
    CTKSHBItemBlock block;
    DWORD dwIcons = 0;
    // The icon count is checked before resize, so a false count cannot ask for a huge allocation.
    if (!reader.ReadText(block.m_sText) || !reader.ReadWord(block.m_dwData) || !reader.ReadWord(dwIcons) ||
        dwIcons > kMaxIcons)
        return FALSE;
    block.m_icons.resize(dwIcons);
    for (CTKSHBItemIcon& icon : block.m_icons) {
        if (!ReadIcon(reader, icon))
            return FALSE;
    }
    if (!reader.ReadBytes(block.m_extra))
        return FALSE;
    *this = std::move(block);
    return TRUE;
}
