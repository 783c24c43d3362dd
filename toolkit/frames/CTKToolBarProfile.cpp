#include "CTKToolBarProfile.h"

#include "CArchive.h"
#include "CTKCoolToolBar.h"
#include "CTKCustomButtonRegistry.h"
#include "CTKHostedControl.h"

#include <set>

namespace {

// The descriptors of all bars share one value in the section of the first
// bar that saves or loads in a run.
const char kDescriptorsEntry[] = "Toolbars_CustomButtonsSettings";
const char kSizeSuffix[] = "_Size";
const char kButtonsSuffix[] = "_ButtonsSettings";
const char kHostPositionsSuffix[] = "_CustomButtonsPositions";

// The twelve colour options, in the order they are stored.
struct CColourOption {
    const char* pszName;
    COLORREF CTKCoolToolBar::*pColour;
};
const CColourOption kColourOptions[] = {
    {"DefaultTextColor", &CTKCoolToolBar::DefaultTextColor},
    {"HotTextColor", &CTKCoolToolBar::HotTextColor},
    {"SelectedTextColor", &CTKCoolToolBar::SelectedTextColor},
    {"CheckedTextColor", &CTKCoolToolBar::CheckedTextColor},
    {"DefaultBkColor", &CTKCoolToolBar::DefaultBkColor},
    {"HotBkColor", &CTKCoolToolBar::HotBkColor},
    {"SelectedBkColor", &CTKCoolToolBar::SelectedBkColor},
    {"CheckedBkColor", &CTKCoolToolBar::CheckedBkColor},
    {"DefaultBorderColor", &CTKCoolToolBar::DefaultBorderColor},
    {"HotBorderColor", &CTKCoolToolBar::HotBorderColor},
    {"SelectedBorderColor", &CTKCoolToolBar::SelectedBorderColor},
    {"CheckedBorderColor", &CTKCoolToolBar::CheckedBorderColor},
};

// An option missing from the profile reads as this and changes nothing.
const int kMissing = -1;

// A button without an image's text rows is as large as its image and the
// control's margins.
const CSize kButtonMargins(7, 6);

int DescriptorNumberOf(UINT nID)
{
    for (int i = 0; i < CTKCustomButtonRegistry::GetCount(); ++i)
        if (CTKCustomButtonRegistry::GetCommand(i) == nID)
            return i;
    return -1;
}

UINT HostedControlID(const KTCUSTOMBUTTONDESCRIPTOR& descriptor)
{
    CWnd* pWnd = descriptor.pControl != nullptr ? descriptor.pControl->GetHostedWindow() : nullptr;
    return pWnd != nullptr && ::IsWindow(pWnd->m_hWnd) ? static_cast<UINT>(pWnd->GetDlgCtrlID()) : descriptor.nID;
}

BOOL IsSeparator(const TBBUTTON& button)
{
    return (button.fsStyle & TBSTYLE_SEP) != 0;
}

BOOL HostedWindowExists(const KTCUSTOMBUTTONDESCRIPTOR& descriptor)
{
    CWnd* pWnd = descriptor.pControl != nullptr ? descriptor.pControl->GetHostedWindow() : nullptr;
    return pWnd != nullptr && ::IsWindow(pWnd->m_hWnd);
}

}  // namespace

CTKToolBarProfile::CTKToolBarProfile(CTKCoolToolBar& bar, LPCTSTR pszProfileName, LPCTSTR pszBarName)
    : m_bar(bar), m_sProfileName(pszProfileName), m_sBarName(pszBarName), m_pApp(AfxGetApp())
{
}

BOOL CTKToolBarProfile::IsCustomizable() const
{
    return m_bar.IsCustomizable(TRUE) || m_bar.IsCustomizable(FALSE);
}

BOOL CTKToolBarProfile::HasProfileKey() const
{
    if (m_pApp == nullptr || m_pApp->m_pszRegistryKey == nullptr || m_pApp->m_pszProfileName == nullptr)
        return FALSE;
    const HKEY hKey = m_pApp->GetAppRegistryKey();
    if (hKey == nullptr)
        return FALSE;
    ::RegCloseKey(hKey);
    return TRUE;
}

CString CTKToolBarProfile::OptionsSection() const
{
    return m_sProfileName + "_" + m_sBarName;
}

CString CTKToolBarProfile::BarEntry(LPCTSTR pszSuffix) const
{
    return m_sBarName + pszSuffix;
}

void CTKToolBarProfile::WriteBlob(const CString& sEntry, const std::vector<BYTE>& blob)
{
    m_pApp->WriteProfileBinary(m_sProfileName, sEntry, const_cast<LPBYTE>(blob.data()),
                               static_cast<UINT>(blob.size()));
    m_pApp->WriteProfileInt(m_sProfileName, sEntry + kSizeSuffix, static_cast<int>(blob.size()));
}

// A profile can hold anything: a blob is taken only when it is there and
// exactly as long as its companion says.
BOOL CTKToolBarProfile::ReadBlob(const CString& sEntry, std::vector<BYTE>& blob)
{
    const int nSize = static_cast<int>(m_pApp->GetProfileInt(m_sProfileName, sEntry + kSizeSuffix, kMissing));
    if (nSize < 0)
        return FALSE;
    LPBYTE pData = nullptr;
    UINT nBytes = 0;
    const BOOL bRead = m_pApp->GetProfileBinary(m_sProfileName, sEntry, &pData, &nBytes);
    if (bRead && nBytes == static_cast<UINT>(nSize))
        blob.assign(pData, pData + nBytes);
    delete[] pData;
    return bRead && nBytes == static_cast<UINT>(nSize);
}

// The control's own state lives under the key of the profile name, below
// the application's key.
BOOL CTKToolBarProfile::SaveControlState()
{
    const HKEY hAppKey = m_pApp->GetAppRegistryKey();
    if (hAppKey == nullptr)
        return FALSE;
    TBSAVEPARAMSA params = {hAppKey, m_sProfileName, m_sBarName};
    const BOOL bSaved =
        static_cast<BOOL>(m_bar.SendMessage(TB_SAVERESTOREA, TRUE, reinterpret_cast<LPARAM>(&params)));
    ::RegCloseKey(hAppKey);
    return bSaved;
}

// --- saving ---------------------------------------------------------------

BOOL CTKToolBarProfile::Save(BOOL bProperties)
{
    if (IsCustomizable()) {
        if (!HasProfileKey())
            return FALSE;
        WriteBlob(BarEntry(kButtonsSuffix), CTKBarStateArchive::StoreButtons(ButtonRecords()));
        WriteBlob(BarEntry(kHostPositionsSuffix), CTKBarStateArchive::StoreHostPositions(HostPositions()));
        SaveControlState();
    }
    if (!CTKCustomButtonRegistry::IsStateSaved()) {
        SaveRegisteredDescriptors();
        CTKCustomButtonRegistry::SetStateSaved();
    }
    if (bProperties)
        SaveOptions();
    return TRUE;
}

// A button without text keeps the text it had before it was made
// image-only, so that "Image and Text" can give it back after a restart.
std::vector<CTKBarStateArchive::CButtonRecord> CTKToolBarProfile::ButtonRecords() const
{
    std::vector<CTKBarStateArchive::CButtonRecord> buttons;
    for (int i = 0; i < m_bar.ButtonCount(); ++i) {
        const TBBUTTON button = m_bar.GetButton(i);
        CTKBarStateArchive::CButtonRecord record;
        record.nID = static_cast<UINT>(button.idCommand);
        record.iImage = button.iBitmap;
        record.fsStyle = button.fsStyle;
        record.text = m_bar.GetButtonText(i);
        record.bHasText = !record.text.IsEmpty();
        if (!record.bHasText) {
            auto it = m_bar.m_mapButtonText.find(record.nID);
            if (it != m_bar.m_mapButtonText.end())
                record.text = it->second;
        }
        buttons.push_back(record);
    }
    return buttons;
}

std::vector<CTKBarStateArchive::CHostPosition> CTKToolBarProfile::HostPositions() const
{
    std::vector<CTKBarStateArchive::CHostPosition> positions;
    for (const auto& entry : m_bar.m_mapCustomButtons)
        positions.push_back({entry.first, HostedControlID(entry.second)});
    return positions;
}

void CTKToolBarProfile::SaveRegisteredDescriptors()
{
    WriteBlob(kDescriptorsEntry, CTKBarStateArchive::Store(&CTKCustomButtonRegistry::SaveState));
}

void CTKToolBarProfile::SaveOptions()
{
    const CString sSection = OptionsSection();
    const auto write = [this, &sSection](LPCTSTR pszName, int nValue) {
        m_pApp->WriteProfileInt(sSection, pszName, nValue);
    };
    const DWORD dwControlStyle = m_bar.GetStyle();
    write("Cool", m_bar.m_bCool);
    write("Gripper", (m_bar.GetBarStyle() & CBRS_GRIPPER) != 0);
    write("Separator", m_bar.m_bSeparator);
    write("Flat", (dwControlStyle & TBSTYLE_FLAT) != 0);
    write("List", (dwControlStyle & TBSTYLE_LIST) != 0);
    write("DropDownArrow", m_bar.IsDropDownArrow());
    write("Indent", m_bar.m_nIndent);
    for (const CColourOption& option : kColourOptions)
        write(option.pszName, static_cast<int>(m_bar.*option.pColour));
    write("TextType", m_bar.m_nTextType);
    write("TextRows", static_cast<int>(m_bar.SendMessage(TB_GETTEXTROWS)));
    write("MinButtonsWidth", m_bar.m_nMinButtonsWidth);
    write("MaxButtonsWidth", m_bar.m_nMaxButtonsWidth);
    write("Customizable", m_bar.IsCustomizable(TRUE));
}

// --- loading --------------------------------------------------------------

BOOL CTKToolBarProfile::Load(BOOL bProperties)
{
    const BOOL bRecalcSizes = bProperties && LoadOptions();
    if (!CTKCustomButtonRegistry::IsStateLoaded()) {
        LoadRegisteredDescriptors();
        CTKCustomButtonRegistry::SetStateLoaded();
    }
    if (IsCustomizable()) {
        if (!HasProfileKey())
            return FALSE;
        LoadButtons();
    }
    if (bRecalcSizes)
        RecalcSizes();
    else
        m_bar.PlaceCustomButtons();
    return TRUE;
}

// Records of commands that are not registered end the list: what follows
// them cannot be found without their control's state.
void CTKToolBarProfile::LoadRegisteredDescriptors()
{
    std::vector<BYTE> blob;
    if (ReadBlob(kDescriptorsEntry, blob))
        CTKBarStateArchive::Load(blob, &CTKCustomButtonRegistry::LoadState);
}

int CTKToolBarProfile::ReadOption(LPCTSTR pszName)
{
    return static_cast<int>(m_pApp->GetProfileInt(OptionsSection(), pszName, kMissing));
}

// "Customizable" first, since it decides what else the bar takes.
BOOL CTKToolBarProfile::LoadOptions()
{
    BOOL bRecalcSizes = FALSE;
    int nValue = ReadOption("Customizable");
    if (nValue != kMissing)
        m_bar.SetCustomizable(nValue, TRUE);
    if ((nValue = ReadOption("Cool")) != kMissing)
        m_bar.m_bCool = nValue;
    if ((nValue = ReadOption("Gripper")) != kMissing) {
        const DWORD dwStyle = m_bar.GetBarStyle();
        m_bar.SetBarStyle(nValue ? dwStyle | CBRS_GRIPPER : dwStyle & ~CBRS_GRIPPER);
    }
    if ((nValue = ReadOption("Separator")) != kMissing)
        m_bar.m_bSeparator = nValue;
    if ((nValue = ReadOption("Flat")) != kMissing)
        m_bar.ModifyStyle(nValue ? 0 : TBSTYLE_FLAT, nValue ? TBSTYLE_FLAT : 0);
    if ((nValue = ReadOption("List")) != kMissing) {
        m_bar.ModifyStyle(nValue ? 0 : TBSTYLE_LIST, nValue ? TBSTYLE_LIST : 0);
        bRecalcSizes = TRUE;
    }
    if ((nValue = ReadOption("DropDownArrow")) != kMissing)
        m_bar.SetDropDownArrow(nValue);
    if ((nValue = ReadOption("Indent")) != kMissing && m_bar.SendMessage(TB_SETINDENT, static_cast<WPARAM>(nValue)))
        m_bar.m_nIndent = nValue;
    for (const CColourOption& option : kColourOptions)
        if ((nValue = ReadOption(option.pszName)) != kMissing)
            m_bar.*option.pColour = static_cast<COLORREF>(nValue);
    if ((nValue = ReadOption("TextType")) != kMissing && nValue != m_bar.m_nTextType) {
        // Back to "unchanged" from another type: the texts that type put
        // in go first.
        if (nValue == kTKTextUnchanged)
            m_bar.SetTextType(0, 0xFFFF, kTKTextNone);
        m_bar.SetTextType(0, 0xFFFF, nValue);
        bRecalcSizes = TRUE;
    }
    if ((nValue = ReadOption("TextRows")) != kMissing && nValue != m_bar.SendMessage(TB_GETTEXTROWS)) {
        m_bar.SendMessage(TB_SETMAXTEXTROWS, static_cast<WPARAM>(nValue));
        bRecalcSizes = TRUE;
    }
    if ((nValue = ReadOption("MinButtonsWidth")) != kMissing && nValue != m_bar.m_nMinButtonsWidth) {
        m_bar.m_nMinButtonsWidth = nValue;
        SetButtonWidths();
    }
    if ((nValue = ReadOption("MaxButtonsWidth")) != kMissing && nValue != m_bar.m_nMaxButtonsWidth) {
        m_bar.m_nMaxButtonsWidth = nValue;
        SetButtonWidths();
        bRecalcSizes = TRUE;
    }
    return bRecalcSizes;
}

void CTKToolBarProfile::SetButtonWidths()
{
    m_bar.SendMessage(TB_SETBUTTONWIDTH, 0, MAKELPARAM(m_bar.m_nMinButtonsWidth, m_bar.m_nMaxButtonsWidth));
}

// The buttons change only when every stored value they come from is whole:
// a short or corrupt value leaves the bar with the buttons it has.
void CTKToolBarProfile::LoadButtons()
{
    std::vector<CTKBarStateArchive::CButtonRecord> buttons;
    std::vector<CTKBarStateArchive::CHostPosition> positions;
    const BlobState buttonsState = ReadBlobState(BarEntry(kButtonsSuffix), [&buttons](const std::vector<BYTE>& blob) {
        return CTKBarStateArchive::LoadButtons(blob, buttons);
    });
    const BlobState positionsState =
        ReadBlobState(BarEntry(kHostPositionsSuffix), [&positions](const std::vector<BYTE>& blob) {
            return CTKBarStateArchive::LoadHostPositions(blob, positions);
        });
    if (buttonsState == kBlobCorrupt || positionsState == kBlobCorrupt)
        return;
    m_bar.m_bInsertingSeparator = TRUE;
    const CRemovedHosts removed = positionsState == kBlobRead ? RemoveHostingButtons() : CRemovedHosts();
    ArrangeButtons(buttons, positions);
    InsertHostingButtons(positions, removed);
    m_bar.SetTextType(0, 0xFFFF, m_bar.m_nTextType);
    m_bar.m_bInsertingSeparator = FALSE;
}

CTKToolBarProfile::BlobState CTKToolBarProfile::ReadBlobState(
    const CString& sEntry, const std::function<BOOL(const std::vector<BYTE>&)>& parse)
{
    if (static_cast<int>(m_pApp->GetProfileInt(m_sProfileName, sEntry + kSizeSuffix, kMissing)) == kMissing)
        return kBlobMissing;
    std::vector<BYTE> blob;
    return ReadBlob(sEntry, blob) && parse(blob) ? kBlobRead : kBlobCorrupt;
}

// From the last hosting button to the first; a copy is not used again, so
// only a template is remembered with its control.
CTKToolBarProfile::CRemovedHosts CTKToolBarProfile::RemoveHostingButtons()
{
    CRemovedHosts removed;
    const std::map<int, KTCUSTOMBUTTONDESCRIPTOR> hosting = m_bar.m_mapCustomButtons;
    for (auto it = hosting.rbegin(); it != hosting.rend(); ++it) {
        KTCUSTOMBUTTONDESCRIPTOR descriptor = it->second;
        const UINT nControlID = HostedControlID(descriptor);
        if (descriptor.pControl != nullptr && descriptor.pControl->IsCopy())
            descriptor.pControl = nullptr;
        removed[nControlID] = descriptor;
        m_bar.DeleteButton(it->first);
    }
    return removed;
}

// A record with the has-text flag clear keeps the button's text and only
// remembers its own for "Image and Text".
void CTKToolBarProfile::ApplyButtonRecord(int nIndex, const CTKBarStateArchive::CButtonRecord& record)
{
    m_bar.SetButtonKind(nIndex, record.nID, record.fsStyle, record.iImage);
    if (record.bHasText)
        m_bar.SetButtonText(nIndex, record.text);
    else if (!record.text.IsEmpty())
        m_bar.m_mapButtonText[record.nID] = record.text;
}

// A template whose window still exists comes back as it was; anything else
// is hosted anew from the registered commands (and not at all for a
// command no longer registered).
void CTKToolBarProfile::InsertHostingButtons(const std::vector<CTKBarStateArchive::CHostPosition>& positions,
                                             const CRemovedHosts& removed)
{
    for (const CTKBarStateArchive::CHostPosition& position : positions) {
        auto it = removed.find(position.nControlID);
        if (it != removed.end() && HostedWindowExists(it->second)) {
            if (!m_bar.InsertHostSeparator(position.nIndex))
                continue;
            const KTCUSTOMBUTTONDESCRIPTOR* pRegistered = CTKCustomButtonRegistry::Find(position.nControlID);
            m_bar.m_mapCustomButtons[position.nIndex] = pRegistered != nullptr ? *pRegistered : it->second;
            continue;
        }
        m_bar.InsertCustomButton(position.nIndex, DescriptorNumberOf(position.nControlID), WS_CHILD | WS_VISIBLE, 0,
                                 AfxRegisterWndClass(CS_DBLCLKS), "");
    }
}

// The image keeps its size; the button takes the control's size when it
// shows text rows, else the image's with the control's margins.
void CTKToolBarProfile::RecalcSizes()
{
    CSize sizeButton = m_bar.m_sizeImage + kButtonMargins;
    if (m_bar.SendMessage(TB_GETTEXTROWS) != 0) {
        const DWORD dwSize = static_cast<DWORD>(m_bar.SendMessage(TB_GETBUTTONSIZE));
        sizeButton = CSize(LOWORD(dwSize), HIWORD(dwSize));
    }
    m_bar.SetSizes(sizeButton, m_bar.m_sizeImage);
    m_bar.SendMessage(TB_AUTOSIZE);
    m_bar.UpdateSizes(TRUE, FALSE);
}

// The bar takes the stored order: commands it holds move to their stored
// places and take their stored image, style and text (a button of a
// command it no longer holds is not made again), stored separators come back, and buttons the stored list leaves
// out go (but never a hosting button). The stored hosting buttons are left
// to their own list. The control's own restore is not used for this: it
// rebuilds the buttons from its notifications, and some controls empty the
// bar when nobody answers them.
void CTKToolBarProfile::ArrangeButtons(const std::vector<CTKBarStateArchive::CButtonRecord>& buttons,
                                       const std::vector<CTKBarStateArchive::CHostPosition>& positions)
{
    std::set<int> hostIndices;
    for (const CTKBarStateArchive::CHostPosition& position : positions)
        hostIndices.insert(position.nIndex);
    int nPlace = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const CTKBarStateArchive::CButtonRecord& record = buttons[i];
        if (hostIndices.count(static_cast<int>(i)) != 0)
            continue;
        if (record.fsStyle & TBSTYLE_SEP) {
            if (nPlace >= m_bar.ButtonCount() || !IsSeparator(m_bar.GetButton(nPlace)))
                m_bar.InsertSeparator(nPlace, record.iImage);
            ++nPlace;
            continue;
        }
        const int nIndex = FindButton(record.nID, nPlace);
        if (nIndex < 0)
            continue;
        if (nIndex != nPlace)
            m_bar.SendMessage(TB_MOVEBUTTON, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(nPlace));
        ApplyButtonRecord(nPlace, record);
        ++nPlace;
    }
    for (int i = m_bar.ButtonCount() - 1; i >= nPlace; --i)
        if (!m_bar.IsCustomButton(i))
            m_bar.DeleteButton(i);
}

// The first button of the command at or after nFrom, or -1.
int CTKToolBarProfile::FindButton(UINT nID, int nFrom) const
{
    for (int i = nFrom; i < m_bar.ButtonCount(); ++i) {
        const TBBUTTON button = m_bar.GetButton(i);
        if (!IsSeparator(button) && static_cast<UINT>(button.idCommand) == nID)
            return i;
    }
    return -1;
}
