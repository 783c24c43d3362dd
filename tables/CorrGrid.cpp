/*
 * Shows correction spectra as editable columns, each with a title, a channel choice, a fill button
 * and one value per band, and writes them back when StoreCorrections is called. OnSetup copies the
 * settings into cell texts, and from then on the cells hold the working state. Typed keys and
 * pasted texts pass the same rule in CCorrectionText. OnEditStart sets m_bEditing, and
 * OnCellChange uses it to commit a cell once its edit is over. The key handlers keep the current
 * cell out of the closing row and column and leave other keys to the base grid.
 */
#include "CorrGrid.h"

#include "editing/BandRows.h"
#include "CorrectionText.h"
#include "editing/GridSelectionHooks.h"
#include "InitCorrDlg.h"
#include "TabGrid.h"

#include "grid/CGRDropListType.h"

#include "settings/AppSettings.h"
#include "views/ProjectView.h"
#include "views/RefusedEditText.h"
#include "res/resource.h"

#include "MeasValue.h"

#include <algorithm>

namespace {
// Both counts include a closing row (27) and a closing column (11) that only carry border lines;
// column 0 holds the frequencies.
constexpr int kRowCount = 28;
constexpr int kColCount = 12;
constexpr int kSpectrumColWidth = 77;
constexpr int kTitleRowHeight = 25;
constexpr int kClosingSize = 3;
constexpr int kLockedRows = 3;
constexpr COLORREF kButtonColor = RGB(210, 210, 210);
constexpr long kButtonStyle = 16;
constexpr int kDropListType = 1;
constexpr UINT kKeyTab = 9;
constexpr UINT kKeyEscape = 27;
// StoreCorrections compares the channel cell with these texts, so the list entries from
// IDS_CORRECTION_CHANNELS have to spell them alike.
const char* const kChannel1 = "CH1/A";
const char* const kChannel2 = "CH2/B";

// The high bit of GetKeyState means that the key is down; the low bit, the toggle state, is masked
// out.
bool IsKeyHeld(int nVirtualKey)
{
    return (::GetKeyState(nVirtualKey) & 0x8000) != 0;
}

bool IsValueRow(int nRow)
{
    return nRow >= CCorrGrid::kFirstBandRow;
}

} // namespace

CCorrGrid::CCorrGrid() : m_cDecimal(CTabGrid::ReadDecimalSeparator()) {}

CAppSettings& CCorrGrid::Settings()
{
    return CProjectView::GetSettings();
}

// ---------------------------------------------------------------------------
// Layout

void CCorrGrid::OnSetup()
{
    CGRCell cell;
    GetGridDefault(&cell);
    cell.SetReadOnly(1);
    cell.SetAlignment(kAlignRight);
    SetGridDefault(&cell);
    // The type numbers must be known before LayOutSpectrumColumn gives them to the title and
    // button cells.
    m_nNoteType = AddCellType(&m_noteType);
    m_nButtonType = AddCellType(&m_buttonType);
    SetDefFontIndex(AddFont("Arial", 15, 400));
    SetMultiSelectMode(1);
    SetUserSizingMode(0);
    EnableMenu(1);
    SetRowCount(kRowCount, FALSE);
    SetColCount(kColCount, FALSE);
    SetSideHeadingWidth(0);
    EnableCellOverlap(0);
    EnableDefaultBorders(0);
    SetPrintOption(10, 0);
    SetColWidth(kColCount - 1, kClosingSize);
    SetRowHeight(kRowCount - 1, kClosingSize);
    SetRowHeight(kTitleRow, kTitleRowHeight);
    LayOutFrequencyColumn();
    const CCorrectionSettings& corrections = Settings().m_Corrections;
    for (int nCol = 1; nCol <= kLastSpectrumCol; ++nCol) {
        const int nSlot = nCol - 1;
        // The settings may hold fewer spectra or selections than there are columns; such a column
        // gets a default spectrum, or 0 for no channel.
        const bool bHeld = nSlot < corrections.Spectra().GetSize();
        const NSpectrum spectrum = bHeld ? corrections.Spectra()[nSlot] : NSpectrum();
        const int nSelection = nSlot < corrections.Selection().GetSize() ? corrections.Selection()[nSlot] : 0;
        LayOutSpectrumColumn(nCol, spectrum, nSelection);
    }
    LockRows(kLockedRows);
}

void CCorrGrid::LayOutFrequencyColumn()
{
    const int nFont = AddFont("Arial", 15, 500);
    for (int nRow = kFirstBandRow; nRow <= kLastBandRow; ++nRow) {
        CGRCell cell;
        GetCell(0, nRow, &cell);
        cell.SetText(CBandRows::Label(nRow + kBandOffset, m_cDecimal));
        cell.SetAlignment(kAlignRight);
        cell.SetFont(GetFont(nFont));
        SetCell(0, nRow, &cell);
    }
    SetCellText(0, kTitleRow, CTabGrid::LoadedText(IDS_FREQUENCY));
    SetCellText(0, kChannelRow, "[Hz]");
    for (int nRow : {kTitleRow, kChannelRow})
        SetCellAlignment(0, nRow, kAlignCenter | kAlignVCenter);
}

// Sets up the three head cells, then goes over all rows once more. There each cell is read back
// first, so the type, font and text just stored stay, and is made editable against the grid's
// read-only default.
void CCorrGrid::LayOutSpectrumColumn(int nCol, const NSpectrum& spectrum, int nSelection)
{
    CGRCell title;
    GetCell(nCol, kTitleRow, &title);
    title.SetCellType(m_nNoteType);
    title.SetText(spectrum.GetTitle());
    title.SetLabel(spectrum.GetTitle());
    title.SetAlignment(kAlignLeft | kAlignVCenter);
    title.SetFont(GetFont(AddFont("Arial", 16, 600)));
    SetCell(nCol, kTitleRow, &title);

    CGRCell channel;
    GetCell(nCol, kChannelRow, &channel);
    channel.SetCellType(kDropListType);
    channel.SetLabel(CTabGrid::LoadedText(IDS_CORRECTION_CHANNELS));
    channel.SetAlignment(kAlignCenter | kAlignVCenter);
    const CString sChannel = nSelection == 1 ? CString(kChannel1)
                           : nSelection == 2 ? CString(kChannel2)
                                             : CTabGrid::LoadedText(IDS_CORRECTION_NO_CHANNEL);
    channel.SetText(sChannel);
    SetCell(nCol, kChannelRow, &channel);

    CGRCell button;
    GetCell(nCol, kInitRow, &button);
    button.SetCellType(m_nButtonType);
    button.SetCellTypeEx(kButtonStyle);
    button.SetText(CTabGrid::LoadedText(IDS_TABLE_INIT_BUTTON));
    button.SetBackColor(kButtonColor);
    button.SetAlignment(kAlignCenter | kAlignVCenter);
    SetCell(nCol, kInitRow, &button);

    for (int nRow = 0; nRow < kRowCount; ++nRow) {
        CGRCell cell;
        GetCell(nCol, nRow, &cell);
        cell.SetReadOnly(0);
        if (nRow >= kFirstBandRow && nRow <= kLastBandRow) {
            const int nBand = nRow + kBandOffset;
            // A line below -499.5 counts as missing: -999.0 leaves the cell empty, while -3.5 is
            // shown, with a comma where that is the decimal separator.
            const bool bValid = spectrum.GetSpecLine(nBand) >= -499.5;
            CString sValue = bValid ? spectrum.GetSpecLineStr(nBand, 1) : CString();
            if (m_cDecimal != '.')
                sValue.Replace('.', m_cDecimal);
            cell.SetText(sValue);
        }
        const bool bTopLine = nRow == kTitleRow || nRow == kChannelRow || nRow == kFirstBandRow || nRow == kRowCount - 1;
        cell.SetBorderStyle(static_cast<short>(kBorderLeft | (bTopLine ? kBorderTop : 0)));
        SetCell(nCol, nRow, &cell);
        // The last spectrum's right-hand line is the left border of the closing column.
        if (nCol == kLastSpectrumCol)
            SetCellBorder(nCol + 1, nRow, kBorderLeft);
    }
    SetColWidth(nCol, kSpectrumColWidth);
}

// ---------------------------------------------------------------------------
// Storing

void CCorrGrid::StoreCorrections()
{
    // Each spectrum is changed as a copy and put back, so whatever the grid does not show is kept.
    // Only slots the settings already hold are written, slot 0 from column 1.
    CCorrectionSettings& corrections = Settings().m_Corrections;
    for (int nSlot = 0; nSlot < corrections.Spectra().GetSize() && nSlot < kSlotCount; ++nSlot) {
        const int nCol = nSlot + 1;
        NSpectrum spectrum = corrections.Spectra()[nSlot];
        for (int nRow = kFirstBandRow; nRow <= kLastBandRow; ++nRow) {
            const double dValue = CCorrectionText::StoredValue(GetCellText(nCol, nRow), m_cDecimal);
            // The row and band offset must be the one used in LayOutSpectrumColumn, or values
            // would move to other bands on each OK.
            spectrum.InsertSpecLine(nRow + kBandOffset, dValue, 1, 1);
        }
        const CString sChannel = GetCellText(nCol, kChannelRow);
        // Any text but the two channel names, such as the no-channel entry, is stored as 0.
        const int nSelection = sChannel == kChannel1 ? 1 : sChannel == kChannel2 ? 2 : 0;
        // The selection array may be shorter than the spectra; SetAtGrow lengthens it where
        // needed.
        corrections.Selection().SetAtGrow(nSlot, nSelection);
        spectrum.SetTitle(GetCellText(nCol, kTitleRow));
        corrections.Spectra()[nSlot] = spectrum;
    }
}

// ---------------------------------------------------------------------------
// Editing

// A double click edits a title or a band value, and opens a channel's list
// (the list a click on its button opens already, the first click of the two
// having made the cell current).
void CCorrGrid::OnDClicked(int nCol, int nRow, CRect*, CPoint*, int nProcessed)
{
    if (nRow == kChannelRow && nProcessed == 0 && nCol >= 1 && nCol <= kLastSpectrumCol) {
        if (auto* pDropList = dynamic_cast<CGRDropListType*>(GetCellType(kDropListType)))
            pDropList->OpenList(nCol, nRow);
        return;
    }
    CGRCell cell;
    GetCellIndirect(nCol, nRow, &cell);
    if ((nRow == kTitleRow || IsValueRow(nRow)) && !cell.GetReadOnly())
        EditCell(nCol, nRow, 0);
}

int CCorrGrid::OnEditStart(int, int, CWnd**)
{
    // Tells OnCellChange that there is an edit to commit; moves without one leave the texts alone.
    m_bEditing = 1;
    return 1;
}

// The key goes into the edit as the edit applies it, over the selection or
// at the caret; the result must stay a correction below 100 dB.
int CCorrGrid::OnEditVerify(int, int nRow, CWnd* pEdit, UINT* pnKey)
{
    if (!IsValueRow(nRow))
        return 1;
    return CTabGrid::TakeKey(CCorrectionText::KeyPrediction(CTabGrid::EditStateOf(pEdit), *pnKey, m_cDecimal), pnKey);
}

// A pasted or undone correction is taken only as typing it would have been.
int CCorrGrid::OnEditCheckText(int nCol, int nRow, CString& sText)
{
    if (!IsValueRow(nRow))
        return 1;
    const char cDecimal = m_cDecimal;
    // Retype puts the text through the rule OnEditVerify applies to single keys. If it fails, a
    // message naming the band and the spectrum's title is kept and 0 turns the text down;
    // otherwise the retyped form replaces the text.
    const CTypedKey::KeyRule rule = [cDecimal](const CTypedKey::CEditState& edit, UINT nKey) {
        return CCorrectionText::KeyPrediction(edit, nKey, cDecimal);
    };
    CString sRetyped;
    if (!CTypedKey::Retype(sText, rule, sRetyped)) {
        const CString sField = CRefusedEditText::BandField(GetCellText(0, nRow), GetCellText(nCol, kTitleRow));
        KeepEditRefusal(CRefusedEditText::Message(sText, sField));
        return 0;
    }
    sText = sRetyped;
    return 1;
}

// An open cell's step goes where the dialog's own key goes: Tab and
// Shift+Tab round the spectra, Right and Left one column, stopping at the
// frequency column and the last spectrum, Down and Up along, stopping at
// the last band and at the titles; the closing column and row, a few
// pixels wide, hold nothing to use.
bool CCorrGrid::OnEditStep(int nCol, int nRow, UINT nKey, int nColStep, int nRowStep, int* pnNewCol, int* pnNewRow)
{
    const bool bArrowAcross = nKey == VK_RIGHT || nKey == VK_LEFT;
    // From the last spectrum, Right stays where it is while Tab goes on to column 0.
    const int nNextCol = bArrowAcross ? std::clamp(nCol + nColStep, 0, static_cast<int>(kLastSpectrumCol))
                                      : TabCol(nCol, nColStep < 0);
    *pnNewCol = nColStep != 0 ? nNextCol : nCol;
    *pnNewRow = std::clamp(nRow + nRowStep, static_cast<int>(kTitleRow), static_cast<int>(kLastBandRow));
    return true;
}

// An edit ends in its cell; the target only becomes current. A cell that
// stays current is committed as leaving it would.
int CCorrGrid::OnEditContinue(int nCol, int nRow, int* pnNewCol, int* pnNewRow)
{
    // Leaving a cell brings OnCellChange, staying in it does not, hence the direct call below. The
    // first commit clears m_bEditing, so a further call would do nothing.
    MoveTo(*pnNewCol, *pnNewRow);
    if (*pnNewCol == nCol && *pnNewRow == nRow)
        OnCellChange(nCol, nCol, nRow, nRow);
    RedrawAll();
    return 0;
}

void CCorrGrid::OnCellChange(int nOldCol, int, int nOldRow, int)
{
    if (!m_bEditing)
        return;
    m_bEditing = 0;
    CommitCell(nOldCol, nOldRow);
}

// A band value is replaced by its committed form; a title is copied into the cell's label, which
// LayOutSpectrumColumn also sets equal to the text.
void CCorrGrid::CommitCell(int nCol, int nRow)
{
    const CString sText = GetCellText(nCol, nRow);
    if (IsValueRow(nRow))
        SetCellText(nCol, nRow, CCorrectionText::Committed(sText, m_cDecimal));
    else if (nRow == kTitleRow)
        SetCellLabel(nCol, nRow, sText);
}

// "Init" fills the column's band rows with one entered value. The channel
// cells' lists open, and take the chosen channel, as the grid's own do.
int CCorrGrid::OnCellTypeNotify(int nID, int nCol, int nRow, long lMessage, LONG_PTR lParam)
{
    // Messages of other cell types go to the base class, which the channel lists depend on.
    if (nID != m_nButtonType)
        return CGRCtrl::OnCellTypeNotify(nID, nCol, nRow, lMessage, lParam);
    // Acts on the release only, so one click opens the dialog once.
    if (lMessage != CGRButtonType::kMessageReleased)
        return 0;
    CInitCorrDlg dlg(this);
    if (dlg.DoModal() == IDOK)
        FillColumn(nCol, dlg.m_sValue);
    RedrawAll();
    return 1;
}

void CCorrGrid::FillColumn(int nCol, const CString& sText)
{
    for (int nRow = kFirstBandRow; nRow <= kLastBandRow; ++nRow)
        SetCellText(nCol, nRow, sText);
}

// ---------------------------------------------------------------------------
// Keys and clicks

void CCorrGrid::MoveTo(int nCol, int nRow)
{
    // Multi-selection is on, so an old selection has to be cleared before the target alone is
    // selected.
    ClearSelections();
    GotoCell(nCol, nRow);
    SelectRange(nCol, nRow, nCol, nRow);
}

// Runs round columns 0 to kLastSpectrumCol, so neither direction lands in the closing column.
int CCorrGrid::TabCol(int nCol, bool bBack)
{
    return bBack ? (nCol > 0 ? nCol - 1 : kLastSpectrumCol) : (nCol < kLastSpectrumCol ? nCol + 1 : 0);
}

// True means that the key is dealt with here and nCol and nRow hold the target; false leaves the
// key to the base grid with both unchanged. End, for example, is taken only in the last spectrum
// column, where it goes to the last band, and Home only in column 0, where it goes to row 0.
bool CCorrGrid::KeyTarget(UINT nKey, int& nCol, int& nRow) const
{
    const bool bCtrl = IsKeyHeld(VK_CONTROL);
    switch (nKey) {
    case VK_TAB:
        nCol = TabCol(nCol, IsKeyHeld(VK_SHIFT));
        return true;
    case VK_END:
        if (nCol == kLastSpectrumCol)
            nRow = kLastBandRow;
        return nCol == kLastSpectrumCol;
    case VK_HOME:
        if (nCol == 0)
            nRow = 0;
        return nCol == 0;
    case VK_LEFT:
        nCol = bCtrl ? 0 : nCol;
        return bCtrl;
    case VK_UP:
        nRow = bCtrl ? 0 : nRow;
        return bCtrl;
    case VK_RIGHT:
        // The closing column is never entered.
        if (bCtrl || nCol == kLastSpectrumCol)
            nCol = kLastSpectrumCol;
        return bCtrl || nCol == kLastSpectrumCol;
    case VK_DOWN:
        // Down on the last band is taken too and stays there, which keeps the closing row from
        // being entered.
        if (bCtrl || nRow == kLastBandRow)
            nRow = kLastBandRow;
        return bCtrl || nRow == kLastBandRow;
    default:
        return false;
    }
}

// Tab moves between the grid's columns; Ctrl+Tab (Ctrl+Shift+Tab) leaves
// the grid for the dialog's next (previous) control, so that its buttons
// are reached from the keyboard as well.
void CCorrGrid::OnKeyDown(UINT* pnKey, int)
{
    int nCol = GetCurrentCol();
    int nRow = GetCurrentRow();
    // Has to come before KeyTarget, which takes Tab with or without Ctrl. Setting the key to 0
    // marks it as used up.
    if (*pnKey == VK_TAB && IsKeyHeld(VK_CONTROL)) {
        *pnKey = 0;
        FocusDialogControlBeside(IsKeyHeld(VK_SHIFT));
        return;
    }
    if (*pnKey == VK_DELETE) {
        CGRCell cell;
        GetCellIndirect(nCol, nRow, &cell);
        // Delete opens the cell with a backspace, so the change runs as an edit and is committed
        // like one. In read-only cells and in the channel and button rows the key has no effect.
        if (!cell.GetReadOnly() && (nRow == kTitleRow || IsValueRow(nRow)))
            StartEditWithKey(CTypedKey::kBackspace);
        *pnKey = 0;
        return;
    }
    if (!KeyTarget(*pnKey, nCol, nRow))
        return;
    *pnKey = 0;
    MoveTo(nCol, nRow);
}

void CCorrGrid::FocusDialogControlBeside(bool bPrevious)
{
    CWnd* pDialog = GetParent();
    CWnd* pControl = pDialog != nullptr ? pDialog->GetNextDlgTabItem(this, bPrevious ? TRUE : FALSE) : nullptr;
    // GetNextDlgTabItem can come back to the grid itself when no other control takes the focus.
    // WM_NEXTDLGCTL with TRUE takes a window handle and, unlike a bare SetFocus, also keeps the
    // dialog's default button right.
    if (pControl != nullptr && pControl != this)
        pDialog->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pControl->GetSafeHwnd()), TRUE);
}

void CCorrGrid::OnCharDown(UINT* pnKey, int)
{
    const int nRow = GetCurrentRow();
    // Tab and Escape also arrive as characters and must not start an edit; the channel and button
    // rows hold no typed text.
    if (*pnKey == kKeyTab || *pnKey == kKeyEscape || nRow == kChannelRow || nRow == kInitRow)
        return;
    StartEditWithKey(*pnKey);
}

void CCorrGrid::OnCB_LClicked(int nUpDown, CRect*, CPoint*, int)
{
    if (nUpDown != 0)
        CGridSelectionHooks::SelectAllCells(*this);
}

void CCorrGrid::OnTH_LClicked(int nCol, int, int nUpDown, CRect*, CPoint*, int)
{
    CGridSelectionHooks::SelectColumn(*this, nCol, nUpDown, GetRowCount() - 1, GetRowCount() - 1);
}
