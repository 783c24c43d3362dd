#include "PageGrid.h"

#include "PagePaste.h"
#include "ResultNumbers.h"

#include "editing/NumberFieldKey.h"
#include "res/resource.h"
#include "settings/AppSettings.h"
#include "grid/CGRWrappedText.h"
#include "grid/GridPrintEngine.h"
#include "views/ProjectView.h"
#include "views/RefusedEditText.h"

#include "AfxFormatString.h"
#include "AfxShell.h"

#include "model/ProjectDoc.h"
#include "model/ProjectHost.h"
#include "tables/TabGrid.h"

#include <algorithm>

namespace {

constexpr UINT kKeyBackspace = 8;
constexpr UINT kPageGridKeyTab = 9;
constexpr UINT kPageGridKeyEscape = 27;
constexpr UINT kPageGridKeyDelete = 46;
// The cell style that wraps a text at word ends within its cell.
constexpr long kPageGridWrappedStyle = 2;

bool PageGridIsKeyHeld(int nVirtualKey)
{
    return (::GetKeyState(nVirtualKey) & 0x8000) != 0;
}

// The page's own key that goes an open field's way: Enter steps as Down
// does; a step no key asked for as Tab across, Down or Up along.
UINT PageGridKeyOfStep(UINT nKey, int nColStep, int nRowStep)
{
    if (nKey != 0 && nKey != VK_RETURN)
        return nKey;
    if (nColStep != 0)
        return kPageGridKeyTab;
    return nRowStep < 0 ? VK_UP : VK_DOWN;
}

// A line break between two words of a sentence becomes a blank, so the
// sentence wraps at the field's own width in its font: broken where the
// text was written for another width, a line leaves its last word alone on
// the next. Leading breaks and empty lines, which set a text apart, stay.
CString PageGridFlowingText(const CString& sText)
{
    CString sFlowing = sText;
    const int nLength = sFlowing.GetLength();
    for (int i = 1; i + 1 < nLength; ++i) {
        const bool bBetweenWords = sFlowing[i - 1] != '\n' && sFlowing[i - 1] != '\r' &&
                                   sFlowing[i + 1] != '\n' && sFlowing[i + 1] != '\r';
        if (sFlowing[i] == '\n' && bBetweenWords)
            sFlowing.SetAt(i, ' ');
    }
    return sFlowing;
}

} // namespace

CPageGrid::CPageGrid() : m_cDecimal(CTabGrid::ReadDecimalSeparator()) {}

CPageGrid::~CPageGrid() = default;

CProjectDoc* CPageGrid::GetProject() const
{
    auto* pView = dynamic_cast<CProjectView*>(GetParent());
    return pView != nullptr ? pView->GetProject() : nullptr;
}

void CPageGrid::SetupPageDefaults()
{
    EnableMenu(TRUE);
    SetEndEditOnFocusLoss(FALSE);
    m_borderPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    SetDefFontIndex(AddFont("Arial", 13, 500));
    CGRCell cell;
    GetGridDefault(&cell);
    cell.SetBorderPen(&m_borderPen);
    cell.SetReadOnly(TRUE);
    SetGridDefault(&cell);
    for (int nOption : {10, 1, 2, 5, 6})
        SetPrintOption(nOption, 0);
    const CAppSettings& settings = CProjectView::GetSettings();
    SetPrintOption(3, settings.m_PageSetup_Result.m_nLeftMargin);
    SetPrintOption(4, settings.m_PageSetup_Result.m_nTopMargin);
    // A page taller than the paper (rows grown for a translation's longer
    // texts, a laboratory page's extra rows) prints smaller on its one
    // sheet instead of spilling its last rows onto a sheet of their own.
    SetPrintOption(GridPrintEngine::kFitPages, 1);
}

bool CPageGrid::IsMultiLineField(int, int) const
{
    return false;
}

bool CPageGrid::RecalculatesAfterPaste(int, int) const
{
    return false;
}

std::vector<CNumberField> CPageGrid::TypedNumberFields() const
{
    return {};
}

void CPageGrid::TakeTypedNumberFields()
{
    m_aTypedNumbers = TypedNumberFields();
}

const CNumberField* CPageGrid::TypedNumberAt(int nCol, int nRow) const
{
    for (const CNumberField& field : m_aTypedNumbers) {
        if (field.pos.nCol == nCol && field.pos.nRow == nRow)
            return &field;
    }
    return nullptr;
}

CNumberFieldKey CPageGrid::KeyOf(const CNumberField& field) const
{
    return CNumberFieldKey(field.nDecimals, m_cDecimal, field.dLargest);
}

bool CPageGrid::TakesAsTyped(const CNumberField& field, const CString& sText, CString& sTaken) const
{
    const CNumberFieldKey key = KeyOf(field);
    const CTypedKey::KeyRule rule = [&key](const CTypedKey::CEditState& edit, UINT nKey) {
        return key.Predict(edit, nKey, false);
    };
    return CTypedKey::Retype(sText, rule, sTaken);
}

int CPageGrid::OnEditVerify(int nCol, int nRow, CWnd* pEdit, UINT* pnKey)
{
    if (const CNumberField* pField = TypedNumberAt(nCol, nRow)) {
        const CNumberFieldKey key = KeyOf(*pField);
        const CTypedKey::CEditState edit = CTabGrid::EditStateOf(pEdit);
        if (!CTabGrid::TakeKey(key.Predict(edit, *pnKey, !m_bPasted), pnKey))
            return 0;
        if (key.Replaces(edit.m_sText, !m_bPasted))
            pEdit->SetWindowText("");
    }
    m_bPasted = TRUE;
    return 1;
}

int CPageGrid::OnEditCheckText(int nCol, int nRow, CString& sText)
{
    const CNumberField* pField = TypedNumberAt(nCol, nRow);
    if (pField == nullptr)
        return 1;
    CString sTaken;
    if (!TakesAsTyped(*pField, sText, sTaken)) {
        KeepEditRefusal(CRefusedEditText::Message(sText, FieldNameAt(nCol, nRow)));
        return 0;
    }
    sText = sTaken;
    return 1;
}

void CPageGrid::SetNumberField(const CFieldPos& field, double dValue, int nDecimals)
{
    SetNumberText(field, CResultNumbers::FieldText(dValue, nDecimals, m_cDecimal), dValue);
}

void CPageGrid::SetNumberText(const CFieldPos& field, const CString& sText, double dValue)
{
    SetCellText(field.nCol, field.nRow, sText);
    m_shownNumbers[{field.nCol, field.nRow}] = {sText, dValue};
}

// The text the page wrote reads as the value it was written for: stored
// back as its text reads, a volume of 50.123 shown as 50.1 would become
// 50.1 without anybody touching it.
double CPageGrid::GetNumberField(const CFieldPos& field)
{
    const CString sText = GetTextField(field);
    const auto shown = m_shownNumbers.find({field.nCol, field.nRow});
    if (shown != m_shownNumbers.end() && shown->second.sText == sText)
        return shown->second.dValue;
    return CResultNumbers::FieldValue(sText, m_cDecimal);
}

void CPageGrid::SetUserText(int nCol, int nRow, const CString& sText)
{
    SetCellText(nCol, nRow, sText);
    m_shownNumbers.erase({nCol, nRow});
    m_userCells.insert({nCol, nRow});
}

void CPageGrid::SetTextField(const CFieldPos& field, const CString& sText)
{
    SetCellText(field.nCol, field.nRow, sText);
}

CString CPageGrid::GetTextField(const CFieldPos& field)
{
    CString sText;
    GetCellTextInto(field.nCol, field.nRow, sText);
    return sText;
}

void CPageGrid::SetWrappedTextField(const CFieldPos& field, const CString& sText)
{
    SetCellCellTypeEx(field.nCol, field.nRow, kPageGridWrappedStyle);
    SetTextField(field, PageGridFlowingText(sText));
    FitRowsToText(field);
}

void CPageGrid::SetMultiLineTextField(const CFieldPos& field, const CString& sText)
{
    SetTextField(field, sText);
    FitRowsToText(field);
}

void CPageGrid::FitRowsToText(const CFieldPos& field)
{
    int nCol = field.nCol, nRow = field.nRow, nEndCol = field.nCol, nEndRow = field.nRow;
    GetJoinRange(nCol, nRow, nEndCol, nEndRow);
    if (GetSafeHwnd() == nullptr)
        return;
    int nHeight = 0;
    for (int n = nRow; n <= nEndRow; ++n)
        nHeight += GetRowHeight(n);
    const int nNeeded = CGRWrappedText::Height(*this, field.nCol, field.nRow);
    if (nNeeded > nHeight)
        SetRowHeight(nEndRow, GetRowHeight(nEndRow) + nNeeded - nHeight);
}

void CPageGrid::FitFixedTextsToCells()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    CGRCell cell;
    for (int nRow = 0; nRow < GetRowCount(); ++nRow) {
        if (GetRowHeight(nRow) == 0)
            continue;
        for (int nCol = 0; nCol < GetColCount(); ++nCol) {
            // The cell's own properties first: most cells hold no text.
            GetCell(nCol, nRow, &cell);
            if (cell.GetText() == nullptr || *cell.GetText() == '\0')
                continue;
            cell.ClearAll();
            GetCellIndirect(nCol, nRow, &cell);
            FitTextToCell(dc, nCol, nRow, cell);
        }
    }
}

// Plain cells of the page only: the other cell types and the wrapped texts
// lay themselves out. As the cell draws it, a text that starts at the text
// margin must end inside the cell, a centred one needs the cell's width.
void CPageGrid::FitTextToCell(CDC& dc, int nCol, int nRow, CGRCell& cell)
{
    constexpr int kSmallestHeight = 8;
    int nFirstCol = nCol, nFirstRow = nRow, nEndCol = nCol, nEndRow = nRow;
    GetJoinRange(nFirstCol, nFirstRow, nEndCol, nEndRow);
    CString sText = cell.GetText();
    sText.TrimRight();
    const bool bPlain = cell.GetCellType() == 0 && cell.GetCellTypeEx() == 0 && !IsEditableCell(nCol, nRow) &&
                        sText.Find('\n') < 0;
    if (nFirstCol != nCol || nFirstRow != nRow || !bPlain || sText.IsEmpty())
        return;
    int nWidth = 0;
    for (int n = nCol; n <= nEndCol; ++n)
        nWidth += GetColWidth(n);
    if ((cell.GetAlignment() & kAlignCenter) == 0)
        nWidth -= GetGridInfo()->m_nTextMargin;
    CFont* pFont = cell.GetFont() != nullptr ? cell.GetFont() : GetGridInfo()->m_pDefFont;
    LOGFONT logFont = {};
    if (nWidth <= 0 || pFont == nullptr || !pFont->GetLogFont(&logFont))
        return;
    auto fits = [&](CFont* pTried) {
        CFont* pOld = dc.SelectObject(pTried);
        const bool bFits = dc.GetTextExtent(sText).cx <= nWidth;
        dc.SelectObject(pOld);
        return bFits;
    };
    if (fits(pFont))
        return;
    const int nSign = logFont.lfHeight < 0 ? -1 : 1;
    int nIndex = -1;
    do {
        logFont.lfHeight -= nSign;
        nIndex = AddFontIndirect(logFont);
    } while (nSign * logFont.lfHeight > kSmallestHeight && !fits(GetFont(nIndex)));
    SetCellFontIndex(nCol, nRow, nIndex);
}

void CPageGrid::SetCellReadOnly(int nCol, int nRow, BOOL bReadOnly)
{
    CGRCell cell;
    GetCell(nCol, nRow, &cell);
    cell.SetReadOnly(bReadOnly);
    SetCell(nCol, nRow, &cell);
}

void CPageGrid::SetEditableHighlight(BOOL bOn)
{
    for (const CFieldPos& field : EditableFields())
        SetCellBackColor(field.nCol, field.nRow, bOn ? kEditableShade : RGB(255, 255, 255));
}

bool CPageGrid::IsEditableCell(int nCol, int nRow) const
{
    for (const CFieldPos& field : EditableFields()) {
        if (field.nCol == nCol && field.nRow == nRow)
            return true;
    }
    return false;
}

// A paste into a multi-line field keeps all its lines there: split at the
// line ends, every line but the first would land in the field's hidden cells.
int CPageGrid::PasteText(const CString& sText)
{
    const int nStartCol = GetCurrentCol();
    const int nStartRow = GetCurrentRow();
    CPagePaste paste(GetColCount(), GetRowCount());
    std::vector<CCellText> cells = IsMultiLineField(nStartCol, nStartRow)
        ? paste.IntoField(sText, nStartCol, nStartRow)
        : paste.Split(sText, nStartCol, nStartRow);
    if (!TakePastedNumbers(cells))
        return 1;
    for (const CCellText& cell : cells)
        SetUserText(cell.nCol, cell.nRow, cell.sText);
    m_bFieldEdited = true;
    ClearSelections();
    SelectRange(nStartCol, nStartRow, paste.m_nLastCol, paste.m_nLastRow);
    RedrawAll();
    return 0;
}

// A pasted text that a number field could not read was stored as no
// value, and the field's value was lost; a text with blanks around it (a
// spreadsheet's cell) is read as its number.
bool CPageGrid::TakePastedNumbers(std::vector<CCellText>& cells)
{
    for (CCellText& cell : cells) {
        const CNumberField* pField = TypedNumberAt(cell.nCol, cell.nRow);
        if (pField == nullptr)
            continue;
        CString sPasted = cell.sText;
        sPasted.TrimLeft();
        sPasted.TrimRight();
        if (!TakesAsTyped(*pField, sPasted, cell.sText)) {
            CString sMessage;
            AfxFormatString2(sMessage, IDS_PAGE_PASTE_REFUSED, sPasted, FieldNameAt(cell.nCol, cell.nRow));
            AfxMessageBox(sMessage, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

CString CPageGrid::FieldNameAt(int nCol, int nRow)
{
    CString sLabel;
    for (int nLabelCol = nCol - 1; nLabelCol >= 0 && sLabel.IsEmpty(); --nLabelCol) {
        sLabel = GetCellText(nLabelCol, nRow);
        sLabel.TrimLeft();
        sLabel.TrimRight();
    }
    return CRefusedEditText::LabeledField(sLabel);
}

int CPageGrid::OnPaste()
{
    CString sText;
    if (GetClipboardText(sText) != 0)
        return 1;
    if (PasteText(sText) != 0)
        return 1;
    m_bPasted = TRUE;
    StoreChangedFields();
    return 0;
}

int CPageGrid::CopyPictureOrSelection(const CFieldPos& pictureCell, HENHMETAFILE hPicture)
{
    if (GetCurrentCol() != pictureCell.nCol || GetCurrentRow() != pictureCell.nRow)
        return CopySelected();
    if (hPicture == nullptr || !OpenClipboard())
        return 1;
    ::EmptyClipboard();
    ::SetClipboardData(CF_ENHMETAFILE, ::CopyEnhMetaFile(hPicture, nullptr));
    ::CloseClipboard();
    return 0;
}

void CPageGrid::OnDClicked(int, int, CRect*, CPoint*, int)
{
    StartEdit();
}

// A typed key starts editing the current cell with it. A cell that takes
// no typing (a label, a unit, a computed value, the graph) refuses the key
// with a sound, as a refused key of a field's own edit is: dropped without
// one, the user's digits vanished and he went on typing into nothing.
void CPageGrid::OnCharDown(UINT* pnKey, int)
{
    if (*pnKey == kPageGridKeyTab || *pnKey == kPageGridKeyEscape)
        return;
    const bool bTyping = *pnKey >= ' ' || *pnKey == kKeyBackspace;
    if (StartEditWithKey(*pnKey) != kGridDone && bTyping)
        AfxMessageBeep(MB_OK);
}

// A right press on the page: the view opens its own context menu there.
int CPageGrid::ShowPopupMenu(const CPoint& ptScreen)
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return kGridOutOfRange;
    pParent->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(ptScreen.x, ptScreen.y));
    return kGridDone;
}

void CPageGrid::OnKeyDown(UINT* pnKey, int)
{
    if (*pnKey == kPageGridKeyDelete) {
        CGRCell cell;
        GetCellIndirect(GetCurrentCol(), GetCurrentRow(), &cell);
        if (cell.GetReadOnly()) {
            AfxMessageBeep(MB_OK);
            return;
        }
        *pnKey = kKeyBackspace;
        OnCharDown(pnKey, 0);
        return;
    }
    const CPageKeyMove move = KeyMove();
    const CPageKeyMove::CCell current = KeyMoveStart(*pnKey, GetCurrentCol(), GetCurrentRow());
    CPageKeyMove::CCell target = current;
    if (!move.Target(current, *pnKey, PageGridIsKeyHeld(VK_SHIFT), PageGridIsKeyHeld(VK_CONTROL), target))
        return;
    *pnKey = 0;
    if (target == current)
        return;
    ClearSelections();
    GotoCell(target.m_nCol, target.m_nRow);
}

CPageKeyMove CPageGrid::KeyMove()
{
    return CPageKeyMove(GetColCount(), m_nLastPageRow, TabStops());
}

std::vector<CFieldPos> CPageGrid::EditableLabels() const
{
    return {};
}

// The editable value fields the page shows: Tab goes from value to value,
// so what the user types next to "Description:" goes into the description,
// not over its label; a field in a row or column of no size is out of the
// keyboard's way as it is out of sight.
std::vector<CPageKeyMove::CCell> CPageGrid::TabStops()
{
    const std::vector<CFieldPos> aLabels = EditableLabels();
    std::vector<CPageKeyMove::CCell> aStops;
    for (const CFieldPos& field : EditableFields()) {
        const bool bLabel = std::any_of(aLabels.begin(), aLabels.end(), [&field](const CFieldPos& label) {
            return label.nCol == field.nCol && label.nRow == field.nRow;
        });
        if (!bLabel && GetColWidth(field.nCol) > 0 && GetRowHeight(field.nRow) > 0)
            aStops.push_back({field.nCol, field.nRow});
    }
    return aStops;
}

// Where a move key starts from in the field of joined cells the cell lies
// in: Tab from the field's first cell, which is where the page's fields
// stand; Right from its last column, which went on into the narrow closing
// column from a field as wide as the page; any other key from the cell.
CPageKeyMove::CCell CPageGrid::KeyMoveStart(UINT nKey, int nCol, int nRow)
{
    int nStartCol = nCol, nStartRow = nRow, nEndCol = nCol, nEndRow = nRow;
    if (GetJoinRange(nStartCol, nStartRow, nEndCol, nEndRow) != kGridDone)
        return {nCol, nRow};
    if (nKey == kPageGridKeyTab)
        return {nStartCol, nStartRow};
    if (nKey == VK_RIGHT)
        return {nEndCol, nRow};
    return {nCol, nRow};
}

// An open field's step goes where the page's own key goes with no edit
// open: Tab and Shift+Tab to the next and the previous field, Right no
// further than the last column, Left, Up and Down one cell, stopping at the
// page's edges (Down reaches the narrow last row, as the page's Down does);
// never round the edges into the narrow closing column.
bool CPageGrid::OnEditStep(int nCol, int nRow, UINT nKey, int nColStep, int nRowStep, int* pnNewCol, int* pnNewRow)
{
    const UINT nPagesKey = PageGridKeyOfStep(nKey, nColStep, nRowStep);
    CPageKeyMove::CCell target;
    if (!KeyMove().Target(KeyMoveStart(nPagesKey, nCol, nRow), nPagesKey, nColStep < 0, false, target))
        target = {std::clamp(nCol + nColStep, 0, GetColCount() - 1), std::clamp(nRow + nRowStep, 0, GetRowCount() - 1)};
    *pnNewCol = target.m_nCol;
    *pnNewRow = target.m_nRow;
    return true;
}

// The edit's own mark tells a typed key (the same text typed again is
// the user's too); the text tells a change made otherwise. The field is
// stored as the edit ends, with Enter too: not only once the focus leaves
// the page, which a command from the menu or its key does not make it do.
int CPageGrid::OnEditFinish(int nCol, int nRow, CWnd* pEdit, LPCTSTR lpszText, BOOL bCancelled)
{
    const bool bTyped = pEdit != nullptr && pEdit->SendMessage(EM_GETMODIFY) != 0;
    if (bCancelled || (!bTyped && GetTextField({nRow, nCol}) == lpszText))
        return 1;
    m_bFieldEdited = true;
    SetUserText(nCol, nRow, lpszText);
    StoreChangedFields();
    return 1;
}

// Leaving the field for another of the page (Enter, Tab, an arrow, a
// click) ends the user's work in it there.
void CPageGrid::OnCellChange(int nOldCol, int, int nOldRow, int)
{
    EndWorkInField(nOldCol, nOldRow, true);
}

bool CPageGrid::IsInsideGrid(CWnd* pWnd)
{
    return pWnd != nullptr &&
        (pWnd == this || pWnd == GetCellAreaWindow() || pWnd->GetParent() == this ||
         pWnd->GetParent() == GetCellAreaWindow());
}

// The open edit ends with whatever it holds, an emptied field too, so that
// clearing a field and clicking elsewhere is not lost; the field's rule
// recalculates the project as when the field is left within the page.
void CPageGrid::OnKillFocus(int, CWnd* pNewFocus)
{
    if (IsInsideGrid(pNewFocus))
        return;
    EndFieldEdit();
}

// What leaving the field does, with the cursor kept in it: the field's
// rule recalculates the project. The edit ends outside the page (another
// window, its close, a command): no window comes forward for it.
bool CPageGrid::EndFieldEdit()
{
    if (!FinishEditWithItsText())
        return false;
    EndWorkInField(GetCurrentCol(), GetCurrentRow(), false);
    return true;
}

// A field the user edited or pasted into is stored and recalculates the
// project by its rule; a field only passed through stores nothing, so the
// page never writes its own copy of a value over the project's.
void CPageGrid::EndWorkInField(int nCol, int nRow, bool bWithinPage)
{
    const bool bEdited = m_bFieldEdited;
    const bool bPasted = m_bPasted != FALSE;
    m_bPasted = FALSE;
    m_bFieldEdited = false;
    if (!bEdited)
        return;
    StoreChangedFields();
    int nHint = GetDlgCtrlID();
    const bool bRecalculates = RecalculatesWhenLeft(nCol, nRow, nHint) || (bPasted && RecalculatesAfterPaste(nCol, nRow));
    CProjectDoc* pProject = GetProject();
    if (!bRecalculates || pProject == nullptr)
        return;
    if (bWithinPage)
        pProject->RecalculateEditedField(nHint);
    else
        pProject->Recalculate(nHint);
}

bool CPageGrid::RecalculatesWhenLeft(int, int, int&) const
{
    return false;
}

bool CPageGrid::StoreChangedFields()
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr || m_userCells.empty())
        return false;
    const CReportInfo before = pProject->m_ReportInfo;
    StoreUserCells();
    if (pProject->m_ReportInfo.HoldsTheSameAs(before))
        return false;
    CProjectHost::GetCurrent().SetWorkspaceModified();
    return true;
}

// A page stores all its fields at once, and each field shows what the
// project held when the page was last filled: another window may have
// changed a value since (the result table a volume, another report the
// company), and the page would write its older copy back. Filled again
// first, the page stores the project's own value for every field the user
// left alone, and the user's texts with the fields their rules tie to them.
void CPageGrid::StoreUserCells()
{
    std::vector<std::pair<CCellKey, CString>> aTyped;
    std::map<CCellKey, CShownNumber> typedNumbers;
    for (const CCellKey& cell : m_userCells) {
        aTyped.emplace_back(cell, GetCellText(cell.first, cell.second));
        const auto shown = m_shownNumbers.find(cell);
        if (shown != m_shownNumbers.end())
            typedNumbers.insert(*shown);
    }
    m_userCells.clear();
    const std::vector<CString> aShownBefore = EditableTextsShown();
    LoadEditableTexts();
    for (const auto& typed : aTyped) {
        SetCellText(typed.first.first, typed.first.second, typed.second);
        m_shownNumbers.erase(typed.first);
    }
    for (const auto& shown : typedNumbers)
        m_shownNumbers.insert(shown);
    StoreEditableTexts();
    // A field filled anew with a value another window changed shows it now,
    // not at the page's next paint.
    if (EditableTextsShown() != aShownBefore)
        RedrawAll();
}

std::vector<CString> CPageGrid::EditableTextsShown()
{
    std::vector<CString> aTexts;
    for (const CFieldPos& field : EditableFields())
        aTexts.emplace_back(GetCellText(field.nCol, field.nRow));
    return aTexts;
}
