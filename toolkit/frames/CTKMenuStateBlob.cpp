/*
 * Turns a menu into a tree of items, the tree into bytes and the bytes back into a tree. FromMenu
 * walks the live menu, Write hands its result to PutLevel, and Read runs a CBoundedReader over
 * stored bytes. PutLevel and GetLevel recurse at the same point, right after a popup's text, and
 * must keep the same field order. The reader's position moves through the nested levels, so a
 * parent goes on where its popup's items ended.
 */
#include "CTKMenuStateBlob.h"

namespace {

const UINT kPopupID = 0xFFFFFFFF;
const size_t kMaxStoredItemText = 1024;
// The smallest item: three numbers and an empty string's length byte.
const size_t kMinItemSize = 13;

void PutUInt(std::vector<BYTE>& out, UINT nValue)
{
    for (int nShift = 0; nShift < 32; nShift += 8)
        out.push_back(static_cast<BYTE>(nValue >> nShift));
}

// The archive's string: a length byte, or 0xFF and a 16-bit length, or
// 0xFF 0xFFFF and a 32-bit length, then the characters.
void PutString(std::vector<BYTE>& out, const CString& sText)
{
    const auto nLength = static_cast<UINT>(sText.GetLength());
    // The value 0xFF is kept as the escape, so length 254 takes one byte, 255 is written FF FF 00
    // and 300 is written FF 2C 01. The same holds for 0xFFFF one step up.
    if (nLength < 0xFF) {
        out.push_back(static_cast<BYTE>(nLength));
    } else {
        out.push_back(0xFF);
        if (nLength < 0xFFFF) {
            out.push_back(static_cast<BYTE>(nLength));
            out.push_back(static_cast<BYTE>(nLength >> 8));
        } else {
            out.push_back(0xFF);
            out.push_back(0xFF);
            PutUInt(out, nLength);
        }
    }
    const char* psz = sText;
    out.insert(out.end(), psz, psz + nLength);
}

void PutLevel(std::vector<BYTE>& out, const std::vector<CTKMenuStateItem>& items)
{
    PutUInt(out, static_cast<UINT>(items.size()));
    for (const CTKMenuStateItem& item : items) {
        PutUInt(out, item.nType);
        PutUInt(out, item.bPopup ? 1u : 0u);
        // The popup id is written whatever nID holds, so a hand-built item need not set it.
        PutUInt(out, item.bPopup ? kPopupID : item.nID);
        PutString(out, item.sText);
        if (item.bPopup)
            PutLevel(out, item.items);
    }
}

// Reads within [m_p, m_pEnd); every step fails once the bytes run out.
class CBoundedReader {
public:
    CBoundedReader(const BYTE* pData, size_t nSize) : m_p(pData), m_pEnd(pData + nSize) {}

    size_t Left() const { return static_cast<size_t>(m_pEnd - m_p); }

    BOOL GetUInt(UINT& nValue)
    {
        if (Left() < 4)
            return FALSE;
        // The top byte is widened to UINT first, because shifting it as an int could reach the
        // sign bit.
        nValue = m_p[0] | (m_p[1] << 8) | (m_p[2] << 16) | (static_cast<UINT>(m_p[3]) << 24);
        m_p += 4;
        return TRUE;
    }

    BOOL GetString(CString& sText)
    {
        UINT nLength = 0;
        if (!GetByte(nLength))
            return FALSE;
        if (nLength == 0xFF) {
            if (!GetWord(nLength))
                return FALSE;
            // The 16-bit escape is replaced here by the real 32-bit length.
            if (nLength == 0xFFFF && !GetUInt(nLength))
                return FALSE;
        }
        // Both limits are checked before the string is built, so a damaged length neither reads
        // past the end nor asks for a huge text.
        if (nLength > kMaxStoredItemText || nLength > Left())
            return FALSE;
        sText = CString(reinterpret_cast<const char*>(m_p), static_cast<int>(nLength));
        m_p += nLength;
        return TRUE;
    }

    BOOL GetLevel(std::vector<CTKMenuStateItem>& items, int nDepth)
    {
        UINT nCount = 0;
        // The count is bounded before resize allocates anything: with 30 bytes left, 30 / 13 gives
        // 2, so a count of 3 is refused. The division also avoids the overflow that multiplying
        // the count could bring.
        if (nDepth > CTKMenuStateBlob::kMaxDepth || !GetUInt(nCount) || nCount > Left() / kMinItemSize)
            return FALSE;
        items.resize(nCount);
        for (CTKMenuStateItem& item : items) {
            UINT nPopup = 0;
            // The conditions run left to right, which is the stored order; swapping two of them
            // would misread the data. A flag other than 0 or 1 is taken as damage.
            if (!GetUInt(item.nType) || !GetUInt(nPopup) || nPopup > 1 || !GetUInt(item.nID) ||
                !GetString(item.sText))
                return FALSE;
            item.bPopup = nPopup;
            if (item.bPopup && !GetLevel(item.items, nDepth + 1))
                return FALSE;
        }
        return TRUE;
    }

private:
    BOOL GetByte(UINT& nValue)
    {
        if (Left() < 1)
            return FALSE;
        nValue = *m_p++;
        return TRUE;
    }

    BOOL GetWord(UINT& nValue)
    {
        if (Left() < 2)
            return FALSE;
        nValue = m_p[0] | (m_p[1] << 8);
        m_p += 2;
        return TRUE;
    }

    const BYTE* m_p;
    const BYTE* m_pEnd;
};

}  // namespace

std::vector<BYTE> CTKMenuStateBlob::Write(const std::vector<CTKMenuStateItem>& items)
{
    std::vector<BYTE> out;
    PutLevel(out, items);
    return out;
}

BOOL CTKMenuStateBlob::Read(const BYTE* pData, size_t nSize, std::vector<CTKMenuStateItem>& items)
{
    if (pData == nullptr)
        return FALSE;
    CBoundedReader reader(pData, nSize);
    std::vector<CTKMenuStateItem> read;
    // Depth starts at 1, so kMaxDepth counts the top level too. Bytes left over after the top
    // level make the value invalid.
    if (!reader.GetLevel(read, 1) || reader.Left() != 0)
        return FALSE;
    items.swap(read);
    return TRUE;
}

std::vector<CTKMenuStateItem> CTKMenuStateBlob::FromMenu(HMENU hMenu)
{
    std::vector<CTKMenuStateItem> items;
    // An invalid handle gives -1 here, so the loop does not run and the result is empty.
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        char szText[kMaxStoredItemText + 1] = {};
        // The structure is set up anew for each item because the call overwrites cch with the
        // text's length, which would shrink the room for the next item.
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = szText;
        // Longer texts are cut to fit the buffer, which keeps them within the limit GetString
        // accepts.
        info.cch = kMaxStoredItemText;
        // An item that cannot be queried is left out, so positions in the result may differ from
        // those in the menu.
        if (!::GetMenuItemInfoA(hMenu, static_cast<UINT>(i), TRUE, &info))
            continue;
        CTKMenuStateItem item;
        item.nType = info.fType;
        item.bPopup = info.hSubMenu != nullptr;
        item.nID = item.bPopup ? kPopupID : info.wID;
        item.sText = szText;
        if (item.bPopup)
            item.items = FromMenu(info.hSubMenu);
        items.push_back(std::move(item));
    }
    return items;
}
