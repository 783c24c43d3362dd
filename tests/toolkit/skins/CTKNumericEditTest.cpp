// Tests of the numeric edit on a real edit window, driven by the messages a
// user's keys, characters and pastes send, in a fixed user locale.

#include "EditTestWindows.h"
#include "toolkit/skins/CTKNumericEdit.h"

#include "AfxShell.h"

#include <clocale>

namespace {

// The values are copied out while the DC still exists. hFont serves for comparing handles, while
// nFontHeight describes the font itself.
struct EditPaintColours {
    COLORREF crText = 0;
    COLORREF crBack = 0;
    COLORREF crBrush = 0;
    HFONT hFont = nullptr;
    LONG nFontHeight = 0;
};

// What the control answers its parent's colour message with, on a memory DC.
EditPaintColours EditColoursOf(CTKEdit& edit)
{
    // A memory DC is enough, because the answer to the colour message consists of the DC's state
    // and a brush, without any painting.
    HDC hDC = ::CreateCompatibleDC(nullptr);
    // Windows sends WM_CTLCOLORSTATIC for an edit that is disabled or read-only, so the message
    // must be chosen from the control's state as the system would choose it.
    const UINT nMessage = edit.IsWindowEnabled() && !(edit.GetStyle() & ES_READONLY) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    const HBRUSH hBrush = reinterpret_cast<HBRUSH>(
        edit.GetParent()->SendMessage(nMessage, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(edit.m_hWnd)));
    EditPaintColours colours;
    colours.crText = ::GetTextColor(hDC);
    colours.crBack = ::GetBkColor(hDC);
    LOGBRUSH logBrush = {};
    // GetObject returns the size of the structure when the handle really is a brush. Otherwise
    // crBrush stays 0 and the comparison with a light background fails.
    if (hBrush != nullptr && ::GetObjectA(hBrush, sizeof logBrush, &logBrush) == sizeof logBrush)
        colours.crBrush = logBrush.lbColor;
    // The font has to be read before the DC is deleted, as the selection ends with the DC.
    colours.hFont = static_cast<HFONT>(::GetCurrentObject(hDC, OBJ_FONT));
    LOGFONTA logFont = {};
    ::GetObjectA(colours.hFont, sizeof logFont, &logFont);
    colours.nFontHeight = logFont.lfHeight;
    ::DeleteDC(hDC);
    return colours;
}

// Shift and Ctrl as GetKeyState reads them for the next keys.
void HoldShiftAndCtrl(bool bShift, bool bCtrl)
{
    BYTE aState[256] = {};
    ::GetKeyboardState(aState);
    aState[VK_SHIFT] = bShift ? 0x80 : 0;
    aState[VK_CONTROL] = bCtrl ? 0x80 : 0;
    ::SetKeyboardState(aState);
}

// The tooltip window of the control: a popup, owned by the control's
// top-level window.
HWND EditToolTipOf(CWnd& edit)
{
    // The callback is a lambda without captures, as it must convert to a plain function pointer.
    // The search data therefore travels through lParam.
    struct Search {
        HWND hOwner;
        HWND hTip;
    } search = {::GetAncestor(edit.m_hWnd, GA_ROOT), nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND hWnd, LPARAM lParam) -> BOOL {
        auto* pSearch = reinterpret_cast<Search*>(lParam);
        char szClass[64] = {};
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        // The class name alone would also match tooltips of other top-level windows, hence the
        // test of the owner. Returning FALSE ends the enumeration at the first match; without a
        // match hTip stays null.
        if (::GetWindow(hWnd, GW_OWNER) == pSearch->hOwner && lstrcmpiA(szClass, TOOLTIPS_CLASSA) == 0) {
            pSearch->hTip = hWnd;
            return FALSE;
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.hTip;
}

// The remaining settings keep the defaults of CGRNumberLocale, so a difference in a test comes
// from the two separators.
CGRNumberLocale GermanNumbers()
{
    CGRNumberLocale numbers;
    numbers.m_sDecimal = ",";
    numbers.m_sThousand = ".";
    return numbers;
}

}  // namespace

// The base fixture supplies the parent window, the replaceable locale m_locale and the helpers
// that attach a control, send it input and read back its text and caret.
class CTKNumericEditTest : public EditWindowTest {};

// Each row runs the same sequence: start text, settings, selection, one key, characters, paste.
// Steps a row does not need are left empty, as 0, or as null.
TEST_F(CTKNumericEditTest, EditsTheNumberByKeyCharacterAndPaste)
{
    // A selection start of -1 leaves the selection alone. Positions refer to the formatted text:
    // an empty start shows "0.00", so 0 to 4 selects all of it. Delete at 2 in "1,234,567.00"
    // removes the 2 and regroups to "134,567.00" with the caret at 1. Delete in front of the
    // decimal separator steps over it: "12.34" at 2 loses the 3 and becomes "12.40", caret 3. In
    // "(1.1)" the parentheses are literals around the number, and the caret may not leave the part
    // between them.
    struct Row {
        const char* pszName;
        const char* pszStart;
        int nDigits;
        int nMaxInteger;
        const char* pszNegative;
        int nSelStart;
        int nSelEnd;
        UINT nKey;
        const char* pszChars;
        const char* pszPaste;
        const char* pszShown;
        int nCaret;  // -1: not checked
        double dValue;
    } rows[] = {
        {"typing into an empty field", "", 2, -1, nullptr, 0, 0, 0, "5", nullptr, "5.00", 1, 5.0},
        {"deleting everything", "5.00", 2, -1, nullptr, 0, 4, VK_DELETE, "", nullptr, "0.00", 0, 0.0},
        {"a digit into a full fraction", "12.34", 2, -1, nullptr, 3, 3, 0, "9", nullptr, "12.94", 4, 12.94},
        {"minus in parentheses", "1234.5", 2, -1, "(1.1)", 2, 2, 0, "-", nullptr, "(1,234.50)", 3, -1234.5},
        {"minus twice", "1234.5", 2, -1, nullptr, 0, 0, 0, "--", nullptr, "1,234.50", 0, 1234.5},
        {"grouping", "1234567", 2, -1, nullptr, -1, -1, 0, "", nullptr, "1,234,567.00", -1, 1234567.0},
        {"paste truncates", "", 1, -1, nullptr, 0, 3, 0, "", "12.34", "12.3", 0, 12.3},
        {"a paste that is no number is refused", "", 2, -1, nullptr, 0, 4, 0, "", "a1,2b3", "0.00", 4, 0.0},
        {"a pasted comma is the decimal point", "", 2, -1, nullptr, 0, 4, 0, "", "12,5", "12.50", 0, 12.5},
        {"a pasted thousand keeps its group", "", 2, -1, nullptr, 0, 4, 0, "", "1,234", "1,234.00", 0, 1234.0},
        {"a typed comma is the decimal point", "12", 2, -1, nullptr, 2, 2, 0, ",4", nullptr, "12.40", 4, 12.4},
        {"integer digits limited", "12345", 2, 3, nullptr, -1, -1, 0, "", nullptr, "345.00", -1, 345.0},
        {"Delete regroups", "1234567", 2, -1, nullptr, 2, 2, VK_DELETE, "", nullptr, "134,567.00", 1, 134567.0},
        {"Delete before the separator", "12.34", 2, -1, nullptr, 2, 2, VK_DELETE, "", nullptr, "12.40", 3, 12.4},
        {"Backspace behind the separator", "12.34", 2, -1, nullptr, 3, 3, 0, "\b", nullptr, "1.34", 1, 1.34},
        {"a negative number deleted whole", "-12.34", 2, -1, nullptr, 0, 6, VK_DELETE, "", nullptr, "0.00", 1, 0.0},
        {"Backspace behind the sign", "-12.34", 2, -1, nullptr, 1, 1, 0, "\b", nullptr, "-12.34", 1, -12.34},
        {"a letter is refused", "12.34", 2, -1, nullptr, 1, 1, 0, "x", nullptr, "12.34", 1, 12.34},
        {"the separator typed again", "12.34", 2, -1, nullptr, 0, 0, 0, ".", nullptr, "12.34", 3, 12.34},
        {"a separator without fraction", "12", 0, -1, nullptr, 2, 2, 0, ".", nullptr, "12", 2, 12.0},
        {"End stops before the literal", "-5", 2, -1, "(1.1)", 0, 0, VK_END, "", nullptr, "(5.00)", 5, -5.0},
        {"Home stops behind the literal", "-5", 2, -1, "(1.1)", 4, 4, VK_HOME, "", nullptr, "(5.00)", 1, -5.0},
        {"Left stops behind the literal", "-5", 2, -1, "(1.1)", 1, 1, VK_LEFT, "", nullptr, "(5.00)", 1, -5.0},
        {"Insert switches to overtype", "12.34", 2, -1, nullptr, 0, 0, VK_INSERT, "7", nullptr, "72.34", 1, 72.34},
        {"a typed selection", "12.34", 2, -1, nullptr, 0, 2, 0, "9", nullptr, "9.34", 1, 9.34},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        // A new control for each row, so that a mode such as the overtype switched on by Insert
        // does not reach the next row.
        CTKNumericEdit edit;
        Attach(edit, row.pszStart);
        // The settings follow the text on purpose: they have to reformat a number that is already
        // in the field, as "12345" becomes "345.00" through the later limit.
        edit.SetFractionalDigitCount(row.nDigits);
        edit.SetMaxIntegerDigits(row.nMaxInteger);
        if (row.pszNegative != nullptr)
            edit.SetNegativeFormat(row.pszNegative);
        // The selection comes after the formats, because they shift positions. In the row "minus
        // in parentheses" the caret stands at 2 in "1,234.50", and the opening parenthesis moves
        // it to 3.
        if (row.nSelStart >= 0)
            edit.SetSel(row.nSelStart, row.nSelEnd);
        // The key precedes the characters, which the Insert row needs: overtype is on when the 7
        // arrives and replaces the 1.
        if (row.nKey != 0)
            Key(edit, row.nKey);
        Type(edit, row.pszChars);
        if (row.pszPaste != nullptr)
            Paste(edit, row.pszPaste);
        EXPECT_EQ(Text(edit), row.pszShown);
        if (row.nCaret >= 0) {
            EXPECT_EQ(Caret(edit), row.nCaret);
        }
        // The value is checked beside the text because the sign may be shown as parentheses:
        // "(1,234.50)" has to read as -1234.5.
        EXPECT_DOUBLE_EQ(edit.GetValue(), row.dValue);
        edit.DestroyWindow();
    }
}

TEST_F(CTKNumericEditTest, DeleteCountsTheGroupSeparatorThatVanished)
{
    CTKNumericEdit edit;
    Attach(edit, "1234567");
    // The range covers the 2 of "1,234,567.00". The text shrinks from 12 to 10 characters, one
    // digit and one comma, so the result is 2 although a single character was asked for. nStart is
    // passed by reference and comes back as 1, since the comma that vanished stood before it.
    int nStart = 2;
    int nEnd = 3;
    EXPECT_EQ(edit.DeleteRange(nStart, nEnd), 2);
    EXPECT_EQ(nStart, 1);
    EXPECT_EQ(Text(edit), "134,567.00");
    edit.DestroyWindow();
}

TEST_F(CTKNumericEditTest, SetsTheFractionalDigitCountByTruncating)
{
    // Lowering the count truncates ("2.26" gives "2.2") and raising it pads with zeros. A negative
    // count is refused and the default of 2 stays in force. A start text that is no number leaves
    // the field at zero.
    struct Row {
        const char* pszText;
        int nCount;
        BOOL bAccepted;
        const char* pszShown;
    } rows[] = {
        {"3", 1, TRUE, "3.0"},       {"2.26", 1, TRUE, "2.2"}, {"-4", 1, TRUE, "-4.0"},
        {"7.6", 0, TRUE, "7"},       {"12.5", 3, TRUE, "12.500"}, {"3", -1, FALSE, "3.00"},
        {"abc", 1, TRUE, "0.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pszText) + " with " + std::to_string(row.nCount));
        CTKNumericEdit edit;
        Attach(edit, row.pszText);
        EXPECT_EQ(edit.SetFractionalDigitCount(row.nCount), row.bAccepted);
        EXPECT_EQ(edit.GetFractionalDigitCount(), row.bAccepted ? row.nCount : 2);
        EXPECT_EQ(Text(edit), row.pszShown);
        edit.DestroyWindow();
    }
}

TEST_F(CTKNumericEditTest, TakesTextSetFromOutsideAsTheNumber)
{
    CTKNumericEdit edit;
    Attach(edit, "");
    // Text set by the program is formatted like typed input, so the missing second decimal is
    // filled in.
    edit.SetWindowText("-3.5");
    EXPECT_EQ(Text(edit), "-3.50");
    EXPECT_DOUBLE_EQ(edit.GetValue(), -3.5);
    // The first SetInputData call is refused and the second accepted, but neither may change the
    // number in the field.
    EXPECT_FALSE(edit.SetInputData("7", 6));
    EXPECT_EQ(Text(edit), "-3.50");
    EXPECT_TRUE(edit.SetInputData("", 0));
    EXPECT_EQ(Text(edit), "-3.50");
    edit.DestroyWindow();
}

// Text set by the program passes the same check as a paste.
TEST_F(CTKNumericEditTest, RefusesTextSetFromOutsideThatIsNoNumber)
{
    CTKNumericEdit edit;
    Attach(edit, "12.5");
    // One control serves the three texts, so a refusal must also leave it in a state in which the
    // next refusal works.
    for (const char* pszText : {"abc", "1e3", "12.5.1"}) {
        SCOPED_TRACE(pszText);
        // The message is sent directly because CWnd::SetWindowText returns nothing, and the
        // refusal shows in the result of WM_SETTEXT.
        EXPECT_FALSE(edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszText)));
        EXPECT_EQ(Text(edit), "12.50");
        EXPECT_DOUBLE_EQ(edit.GetValue(), 12.5);
    }
    edit.DestroyWindow();
}

// Shift+Insert, Shift+Delete and Ctrl+Insert work as Ctrl+V, Ctrl+X and
// Ctrl+C: a paste passes the field's check, a cut keeps the field whole.
TEST_F(CTKNumericEditTest, ClipboardKeysPassTheFieldsCheck)
{
    // The clipboard starts as "old" where the key should write to it, so a missing copy is
    // noticed. The cut takes "12" out of "12.34", and the remaining ".34" is completed to "0.34".
    // A paste leaves the clipboard as it was, even where the field shows "72,4" as "72.40". A
    // refused paste beeps once.
    struct Row {
        const char* pszName;
        UINT nKey;
        bool bShift;
        bool bCtrl;
        int nSelStart;
        int nSelEnd;
        const char* pszClipboard;
        const char* pszShown;
        double dValue;
        const char* pszClipboardAfter;
        int nBeeps;
    } rows[] = {
        {"Shift+Insert of a text", VK_INSERT, true, false, 0, 5, "abc", "12.34", 12.34, "abc", 1},
        {"Shift+Insert of a number", VK_INSERT, true, false, 0, 5, "7.5", "7.50", 7.5, "7.5", 0},
        {"Shift+Insert with a comma", VK_INSERT, true, false, 0, 5, "72,4", "72.40", 72.4, "72,4", 0},
        {"Shift+Delete cuts", VK_DELETE, true, false, 0, 2, "old", "0.34", 0.34, "12", 0},
        {"Ctrl+Insert copies", VK_INSERT, false, true, 0, 5, "old", "12.34", 12.34, "12.34", 0},
    };
    int nBeeps = 0;
    // The hook captures the local counter by reference, so it must be removed before the test
    // returns. The loop uses EXPECT, which carries on after a failure and thus reaches the removal
    // at the end.
    AfxSetMessageBeepHook([&nBeeps](UINT) { ++nBeeps; });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        CTKNumericEdit edit;
        Attach(edit, "12.34");
        PutOnClipboard(edit, row.pszClipboard);
        edit.SetSel(row.nSelStart, row.nSelEnd);
        // Reset after the preparations, so that the count belongs to the key alone.
        nBeeps = 0;
        // The modifiers are held for just this one key and released at once, as the key state
        // would otherwise affect later input on the same thread.
        HoldShiftAndCtrl(row.bShift, row.bCtrl);
        Key(edit, row.nKey);
        HoldShiftAndCtrl(false, false);
        EXPECT_EQ(Text(edit), row.pszShown);
        EXPECT_DOUBLE_EQ(edit.GetValue(), row.dValue);
        EXPECT_EQ(ClipboardText(edit), row.pszClipboardAfter);
        EXPECT_EQ(nBeeps, row.nBeeps);
        edit.DestroyWindow();
    }
    AfxSetMessageBeepHook(nullptr);
}

// A text that reached the window past the control (as a drop does) is
// checked as a paste: the field's number or nothing.
TEST_F(CTKNumericEditTest, ChecksAChangeItDidNotMakeItself)
{
    CTKNumericEdit edit;
    Attach(edit, "12.34");
    edit.SetSel(0, -1);
    // DefWindowProc hands the message straight to the window procedure beneath the control, past
    // the control's own handlers. With everything selected, the new text replaces the whole
    // content.
    edit.DefWindowProc(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("abc"));
    EXPECT_EQ(Text(edit), "12.34");
    edit.SetSel(0, -1);
    // The comma is taken as the decimal separator, as in a paste, and the fraction is padded to
    // "8.50".
    edit.DefWindowProc(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("8,5"));
    EXPECT_EQ(Text(edit), "8.50");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 8.5);
    edit.DestroyWindow();
}

// Enabled: the control's colours, the negative one while negative; read-only
// and disabled controls take theirs. The brush is the background's.
TEST_F(CTKNumericEditTest, PaintsInTheColoursOfItsState)
{
    // The colours differ from one another, so a mix-up between states cannot pass unnoticed.
    const COLORREF crText = RGB(1, 2, 3);
    const COLORREF crBack = RGB(250, 240, 230);
    const COLORREF crNegative = RGB(200, 0, 0);
    const COLORREF crReadOnlyText = RGB(10, 20, 30);
    const COLORREF crReadOnlyBack = RGB(200, 210, 220);
    // The read-only row holds a negative number to show that the read-only colours win over the
    // negative one. The disabled row expects the system's colours although the control was given
    // its own.
    struct Row {
        const char* pszName;
        const char* pszText;
        bool bReadOnly;
        bool bEnabled;
        COLORREF crText;
        COLORREF crBack;
    } rows[] = {
        {"positive", "5", false, true, crText, crBack},
        {"negative", "-5", false, true, crNegative, crBack},
        {"read-only", "-5", true, true, crReadOnlyText, crReadOnlyBack},
        {"disabled", "5", false, false, ::GetSysColor(COLOR_GRAYTEXT), ::GetSysColor(COLOR_BTNFACE)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        CTKNumericEdit edit;
        Attach(edit, row.pszText);
        edit.SetColors(crText, crBack);
        edit.SetNegativeTextColor(crNegative);
        edit.SetReadOnlyColors(crReadOnlyText, crReadOnlyBack);
        edit.SetReadOnly(row.bReadOnly);
        edit.EnableWindow(row.bEnabled);
        // State and colours must be set by now, because EditColoursOf picks the message from the
        // window's state.
        const EditPaintColours colours = EditColoursOf(edit);
        EXPECT_EQ(colours.crText, row.crText);
        EXPECT_EQ(colours.crBack, row.crBack);
        EXPECT_EQ(colours.crBrush, row.crBack);
        edit.DestroyWindow();
    }
}

// The control paints in a copy of the font it was given, which outlives the
// font itself.
TEST_F(CTKNumericEditTest, KeepsACopyOfItsFont)
{
    CTKNumericEdit edit;
    Attach(edit, "5");
    LOGFONTA logFont = {};
    // A negative height asks for a character height in pixels. Reading back -23 identifies the
    // copy by its content, as its handle must differ.
    logFont.lfHeight = -23;
    strcpy(logFont.lfFaceName, "Tahoma");
    HFONT hFont = ::CreateFontIndirectA(&logFont);
    // The font is deleted straight after this message. A control that had merely stored the handle
    // would have no valid font left when asked for its colours.
    edit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    ::DeleteObject(hFont);
    const EditPaintColours colours = EditColoursOf(edit);
    EXPECT_EQ(colours.nFontHeight, -23);
    EXPECT_NE(colours.hFont, hFont);
    edit.DestroyWindow();
}

// The tooltip's tool covers the client area, also after a resize, and shows
// the text given.
TEST_F(CTKNumericEditTest, ItsTooltipCoversTheClientArea)
{
    CTKNumericEdit edit;
    Attach(edit, "5");
    // The text is set before the window is resized, so the tool's rectangle has to follow the new
    // size to match the client area below.
    edit.SetToolTipText("Correction in dB");
    edit.SetWindowPos(nullptr, 0, 0, 150, 30, SWP_NOZORDER | SWP_NOMOVE);
    HWND hTip = EditToolTipOf(edit);
    ASSERT_NE(hTip, nullptr);
    char szText[80] = {};
    TOOLINFOA info = {};
    // The tooltip finds a tool by window and id together, so uId must be the 1 under which the
    // control registered it. The text is copied into the buffer that lpszText points to.
    info.cbSize = sizeof(info);
    info.hwnd = edit.m_hWnd;
    info.uId = 1;
    info.lpszText = szText;
    ASSERT_TRUE(::SendMessageA(hTip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)));
    CRect client;
    edit.GetClientRect(&client);
    EXPECT_EQ(CRect(info.rect), client);
    EXPECT_STREQ(szText, "Correction in dB");
    edit.DestroyWindow();
    // The tooltip is owned by the top-level window, which lives on, so it has to disappear
    // together with the edit and not with its owner.
    EXPECT_FALSE(::IsWindow(hTip));
}

// Settings the program left alone follow the user's locale; a number already
// in the field keeps its value under the new separators.
TEST_F(CTKNumericEditTest, FollowsASettingChangeWhereTheProgramDidNotDecide)
{
    // One control has no settings of its own, the other has its decimal separator fixed by the
    // program. Both start with the same number.
    CTKNumericEdit following;
    Attach(following, "1234.5");
    CTKNumericEdit fixed;
    Attach(fixed, "1234.5");
    fixed.SetDecimalSeparator(';');
    // The locale has to change before the messages are sent, because the controls take the new
    // separators from it in response.
    m_locale.m_numbers = GermanNumbers();
    following.SendMessage(WM_SETTINGCHANGE);
    fixed.SendMessage(WM_SETTINGCHANGE);
    EXPECT_EQ(Text(following), "1.234,50");
    EXPECT_DOUBLE_EQ(following.GetValue(), 1234.5);
    // The decision holds for a single setting: the decimal separator stays ";", while the group
    // separator changes from comma to point with the locale.
    EXPECT_EQ(Text(fixed), "1.234;50");
    EXPECT_DOUBLE_EQ(fixed.GetValue(), 1234.5);
    following.DestroyWindow();
    fixed.DestroyWindow();
}

// The value is read with the edit's own separator, not the C runtime's.
TEST_F(CTKNumericEditTest, ReadsItsValueWhateverTheRuntimesSeparator)
{
    // Set before the control is attached, so the typed comma meets a field that already uses
    // German separators.
    m_locale.m_numbers = GermanNumbers();
    CTKNumericEdit edit;
    Attach(edit, "");
    Type(edit, "12,5");
    EXPECT_EQ(Text(edit), "12,50");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 12.5);
    // This part runs where the runtime knows a locale named "German". The edit then gets point
    // separators while the runtime expects a comma; a value read through the runtime would end at
    // the point and give 12.
    if (std::setlocale(LC_NUMERIC, "German") != nullptr) {
        CTKNumericEdit point;
        m_locale.m_numbers = CGRNumberLocale();
        Attach(point, "12.5");
        EXPECT_DOUBLE_EQ(point.GetValue(), 12.5);
        point.DestroyWindow();
        // Restored at once, since the runtime's locale applies to the whole process.
        std::setlocale(LC_NUMERIC, "C");
    }
    edit.DestroyWindow();
}

TEST_F(CTKNumericEditTest, ReadsTheLocaleWhenCreated)
{
    // The control is made through Create here instead of being attached to an existing window, and
    // the locale must be in place beforehand. An empty field then shows zero with the German
    // comma.
    m_locale.m_numbers = GermanNumbers();
    CTKNumericEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &m_parent, 1002));
    EXPECT_EQ(Text(edit), "0,00");
    edit.DestroyWindow();
}
