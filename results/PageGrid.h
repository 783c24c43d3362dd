#pragma once
// Classes in this file: CPageGrid, the editing of a fixed page grid, shared
// by the result tables and the test report pages: the page's decimal
// separator, number and text fields (a missing number shows empty, an empty
// or zero field reads -999.0, a field left unedited reads the value the
// page wrote, not the rounding it shows), the shading of the editable
// fields, editing started by a double click or a typed key, the one check
// of a number field's typed keys and of a text pasted into it, which field
// the user edited, the page keys, paste, and the end of the user's work in
// a field, one operation however it ends (another field, another window,
// the window's close, a command): the typed field is stored and its rule
// recalculates the project. A page says which fields it edits, loads them
// from and stores them into its project, and which fields recalculate it
// when left. A store takes only what the user put into the page: every
// other field stores what the project holds by then, never the page's own
// older copy of a value another window changed meanwhile.

#include "grid/CGRCtrl.h"
#include "views/EditableHighlight.h"
#include "views/FieldEditing.h"

#include "PageKeyMove.h"
#include "ResultLayout.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

class CProjectDoc;
class CNumberFieldKey;

class CPageGrid : public CGRCtrl, public CEditableHighlight, public CFieldEditing {
public:
    CPageGrid();
    ~CPageGrid() override;

// What a page fills in
    // The fields the user edits: writable and shaded.
    virtual std::vector<CFieldPos> EditableFields() const = 0;
    // The editable fields that label another (a report's "Description:"):
    // edited by a click or the arrow keys, passed over by Tab.
    virtual std::vector<CFieldPos> EditableLabels() const;
    // Fields whose text is kept whole when pasted into (multi-line fields).
    virtual bool IsMultiLineField(int nCol, int nRow) const;
    // Whether leaving this cell after a paste recalculates the project.
    virtual bool RecalculatesAfterPaste(int nCol, int nRow) const;
    // Whether leaving this field after typing into it recalculates the
    // project, and with which hint (the page's id when left as it is).
    virtual bool RecalculatesWhenLeft(int nCol, int nRow, int& rnHint) const;
    // The number fields the page stores, with the decimals each keeps: a
    // key typed there is checked as a number of the field, and a text
    // pasted or undone there is taken only as typing it would have been.
    virtual std::vector<CNumberField> TypedNumberFields() const;
    // The project -> editable fields.
    virtual void LoadEditableTexts() = 0;
    // Editable fields -> the project.
    virtual void StoreEditableTexts() = 0;

// Fields
    void SetNumberField(const CFieldPos& field, double dValue, int nDecimals);
    // Writes sText, the page's text of dValue, into a number field: as long
    // as the user does not edit the field it reads as dValue, with all the
    // decimals the text does not show.
    void SetNumberText(const CFieldPos& field, const CString& sText, double dValue);
    double GetNumberField(const CFieldPos& field);
    void SetTextField(const CFieldPos& field, const CString& sText);
    CString GetTextField(const CFieldPos& field);
    void SetCellReadOnly(int nCol, int nRow, BOOL bReadOnly);
    // Grey editable fields on screen, white while printing.
    void SetEditableHighlight(BOOL bOn) override;
    // A multi-line field's text, wrapped within the field's width: the
    // field's last row grows until the whole text shows; a field that holds
    // its text keeps its rows.
    void SetWrappedTextField(const CFieldPos& field, const CString& sText);
    // A user's multi-line text with its own line breaks: the field's last
    // row grows until every line shows, as a wrapped field's does.
    void SetMultiLineTextField(const CFieldPos& field, const CString& sText);
    virtual bool IsEditableCell(int nCol, int nRow) const;
    // The page's own one-line texts (labels, headings, units) that run out
    // of their cell in its font take that font a size smaller, and smaller,
    // until they fit: a translation's longer words show whole on the screen
    // and on paper. The user's fields keep their font.
    void FitFixedTextsToCells();

// Clipboard
    // Distributes text over the cells from the current one and selects
    // them; 1, with nothing written, when a number field cannot take its text.
    int PasteText(const CString& sText);
    // 1 when the clipboard holds no text or the page refused it.
    int OnPaste();
    // With pictureCell current, hPicture as an enhanced metafile (1, and the
    // clipboard untouched, when there is none); else the selected cells.
    int CopyPictureOrSelection(const CFieldPos& pictureCell, HENHMETAFILE hPicture);

// Notifications shared by every page
    void OnDClicked(int nCol, int nRow, CRect* pRect, CPoint* pPoint, int nProcessed) override;
    void OnKeyDown(UINT* pnKey, int nProcessed) override;
    void OnCharDown(UINT* pnKey, int nProcessed) override;
    // The view shows its context menu at the point of the click.
    int ShowPopupMenu(const CPoint& ptScreen) override;
    // An edit that ends with keys typed, or with a text other than the
    // field's, edits the field and stores it; one left as it was changes
    // nothing.
    int OnEditFinish(int nCol, int nRow, CWnd* pEdit, LPCTSTR lpszText, BOOL bCancelled) override;
    bool OnEditStep(int nCol, int nRow, UINT nKey, int nColStep, int nRowStep, int* pnNewCol, int* pnNewRow) override;
    // The typing flag (m_bPasted, shared with paste) tells whether the key
    // is the first one since the cell was entered.
    int OnEditVerify(int nCol, int nRow, CWnd* pEdit, UINT* pnKey) override;
    // A number field keeps its value when the text its edit ends with is
    // not one its keys could have typed.
    int OnEditCheckText(int nCol, int nRow, CString& sText) override;
    // Clears the typing and editing marks of the field left.
    void OnCellChange(int nOldCol, int nNewCol, int nOldRow, int nNewRow) override;
    void OnKillFocus(int nSection, CWnd* pNewFocus) override;
    using CGRCtrl::OnKillFocus;

    bool EndFieldEdit() override;

    char m_cDecimal = '.';
    BOOL m_bPasted = FALSE;
    int m_nLastPageRow = 57;

    static constexpr COLORREF kEditableShade = RGB(220, 220, 220);

protected:
    CProjectDoc* GetProject() const;
    // The start of every page's set-up: the context menu, the edit that the
    // page ends itself when the focus leaves, Arial 13, black borders, every
    // cell read-only, and the margins of the application's page set-up.
    void SetupPageDefaults();
    // Stores the cells the user changed since the last store; true, with
    // the workspace marked modified, when that changed the project. A store
    // of what the project holds already leaves the workspace as it was.
    bool StoreChangedFields();
    // A text the user put into a cell (an edit, paste, Delete): the cell
    // reads as that text, no longer as the number the page wrote there,
    // and is stored with the next store.
    void SetUserText(int nCol, int nRow, const CString& sText);
    // A field as a message names it: by the nearest text left of it in
    // its row, its label.
    CString FieldNameAt(int nCol, int nRow);
    // Takes the page's typed number fields, once its fields stand.
    void TakeTypedNumberFields();
    // The number field whose typed keys are checked at the cell, or null.
    const CNumberField* TypedNumberAt(int nCol, int nRow) const;

    CPen m_borderPen;

private:
    // A number field's text as the page wrote it and the value behind it.
    struct CShownNumber {
        CString sText;
        double dValue = 0.0;
    };

    typedef std::pair<int, int> CCellKey;  // column, row

    // The page's move keys over its shown editable fields, labels left out.
    CPageKeyMove KeyMove();
    std::vector<CPageKeyMove::CCell> TabStops();
    // Where a move key of the page starts from at the cell (a step to the
    // right from a joined field's last column).
    CPageKeyMove::CCell KeyMoveStart(UINT nKey, int nCol, int nRow);
    // The page shows the project again, with the user's cells over it, and
    // stores that.
    void StoreUserCells();
    // The texts the editable fields show, in the order of EditableFields.
    std::vector<CString> EditableTextsShown();
    bool IsInsideGrid(CWnd* pWnd);
    // The end of the user's work in a field, however it ends: within the
    // page (Enter, Tab, an arrow, a click on another field) or by leaving
    // it (the focus to another window, the window's close, a command).
    void EndWorkInField(int nCol, int nRow, bool bWithinPage);
    // The key rule of a number field, with the page's decimal separator.
    CNumberFieldKey KeyOf(const CNumberField& field) const;
    // sText as the number field takes it (sTaken, as typing it would have
    // left it), or false when its keys would not all have been taken.
    bool TakesAsTyped(const CNumberField& field, const CString& sText, CString& sTaken) const;
    // Gives each pasted text for a number field as the field takes it; a
    // text the field cannot take refuses the whole paste, with a message
    // naming the text and the field.
    bool TakePastedNumbers(std::vector<CCellText>& cells);
    void FitRowsToText(const CFieldPos& field);
    void FitTextToCell(CDC& dc, int nCol, int nRow, CGRCell& cell);

    std::vector<CNumberField> m_aTypedNumbers;
    std::map<CCellKey, CShownNumber> m_shownNumbers;
    std::set<CCellKey> m_userCells;
    bool m_bFieldEdited = false;
};
