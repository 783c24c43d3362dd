/*
 * Packs a print dialog's choice into a single DVTARGETDEVICE block. The names and the device mode
 * are first converted to wide form, then a sizing pass assigns each part its offset, and after one
 * allocation the parts are copied to those offsets. Offsets count bytes from the start of the
 * block, so it can be copied as a whole.
 */
#include "AfxTargetDevice.h"

#include "AfxOleText.h"
#include "CPrintDialog.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

void CopyWide(WCHAR* pTarget, int nCount, const char* lpszText)
{
    ::MultiByteToWideChar(CP_ACP, 0, lpszText, -1, pTarget, nCount);
    // A name too long for the field makes the conversion fail without a terminator, so the last
    // element is forced to zero.
    pTarget[nCount - 1] = L'\0';
}

// The wide device mode: the two names widened, the fields between and after
// them as they are, then the driver's own bytes.
std::vector<BYTE> WideDevMode(const DEVMODEA& mode)
{
    const size_t cbFixed = offsetof(DEVMODEA, dmFormName) - offsetof(DEVMODEA, dmSpecVersion);
    const size_t cbTail = mode.dmSize > offsetof(DEVMODEA, dmLogPixels) ? mode.dmSize - offsetof(DEVMODEA, dmLogPixels) : 0;
    DEVMODEW wide = {};
    CopyWide(wide.dmDeviceName, CCHDEVICENAME, reinterpret_cast<const char*>(mode.dmDeviceName));
    std::memcpy(&wide.dmSpecVersion, &mode.dmSpecVersion, cbFixed);
    CopyWide(wide.dmFormName, CCHFORMNAME, reinterpret_cast<const char*>(mode.dmFormName));
    // The cap keeps a driver's dmSize larger than this DEVMODEA from writing past the end of wide.
    std::memcpy(&wide.dmLogPixels, &mode.dmLogPixels, std::min(cbTail, sizeof(wide) - offsetof(DEVMODEW, dmLogPixels)));
    // The copy of the fixed fields brought in the ANSI dmSize, so it is replaced: 156 gives cbTail
    // 156 - 102 = 54 and a wide size of 166 + 54 = 220.
    wide.dmSize = static_cast<WORD>(offsetof(DEVMODEW, dmLogPixels) + cbTail);
    std::vector<BYTE> bytes(wide.dmSize + mode.dmDriverExtra);
    std::memcpy(bytes.data(), &wide, std::min<size_t>(wide.dmSize, sizeof(wide)));
    std::memcpy(bytes.data() + wide.dmSize, reinterpret_cast<const BYTE*>(&mode) + mode.dmSize, mode.dmDriverExtra);
    return bytes;
}

} // namespace

DVTARGETDEVICE* AfxCreateTargetDevice(const CPrintDialog& dlg)
{
    const std::wstring sNames[] = {AfxWideOf(dlg.GetDriverName()), AfxWideOf(dlg.GetDeviceName()),
                                   AfxWideOf(dlg.GetPortName())};
    // Only the device name is required; an empty driver or port name still gets an offset and a
    // lone terminator.
    if (sNames[1].empty())
        return nullptr;
    std::vector<BYTE> devMode;
    if (LPDEVMODE pMode = dlg.GetDevMode()) {
        // The copy is made before the unlock, after which pMode is not used.
        devMode = WideDevMode(*pMode);
        ::GlobalUnlock(dlg.m_pd.hDevMode);
    }
    size_t cbSize = offsetof(DVTARGETDEVICE, tdData);
    WORD wOffsets[3] = {};
    for (int i = 0; i < 3; ++i) {
        wOffsets[i] = static_cast<WORD>(cbSize);
        // The offsets run on: a driver name "winspool" at 12 takes 9 * 2 = 18 bytes, so the device
        // name starts at 30.
        cbSize += (sNames[i].size() + 1) * sizeof(WCHAR);
    }
    // Offset 0 means that the block has no device mode.
    const WORD wModeOffset = devMode.empty() ? 0 : static_cast<WORD>(cbSize);
    cbSize += devMode.size();
    auto* pDevice = static_cast<DVTARGETDEVICE*>(::CoTaskMemAlloc(cbSize));
    if (pDevice == nullptr)
        return nullptr;
    auto* pBytes = reinterpret_cast<BYTE*>(pDevice);
    pDevice->tdSize = static_cast<DWORD>(cbSize);
    pDevice->tdDriverNameOffset = wOffsets[0];
    pDevice->tdDeviceNameOffset = wOffsets[1];
    pDevice->tdPortNameOffset = wOffsets[2];
    pDevice->tdExtDevmodeOffset = wModeOffset;
    for (int i = 0; i < 3; ++i)
        std::memcpy(pBytes + wOffsets[i], sNames[i].c_str(), (sNames[i].size() + 1) * sizeof(WCHAR));
    if (!devMode.empty())
        std::memcpy(pBytes + wModeOffset, devMode.data(), devMode.size());
    return pDevice;
}
