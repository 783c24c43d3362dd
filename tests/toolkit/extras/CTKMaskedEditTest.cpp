// Tests of the masked edit as a window, driven by the messages a user's keys,
// clicks and the clipboard send: typing into each position type, insert and
// overtype, Delete and Backspace over literals, a mask of literals alone,
// paste, cut, clear and WM_SETTEXT, the caret's input positions, auto-tab,
// the check on losing the focus (and two edits failing it at once), and the
// plain edit it is when read-only or without a mask.
//
// Not tested: EM_SCROLLCARET's effect (the texts fit the control), the
// beep itself (the error signal is counted instead).

#include "toolkit/extras/CTKMaskedEdit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const UINT kMaskedFirstID = 1001;

// Counts the error signals; the check answers as the test says.
class CMaskedProbeEdit : public CTKMaskedEdit {
public:
    void OnInputError() override { ++m_nErrors; }
    BOOL IsInputValid() override { return m_bValid; }

    int m_nErrors = 0;
    BOOL m_bValid = TRUE;
};

// Records the check notifications and answers them as the test says.
class CMaskedParentWnd : public CWnd {
public:
    int m_nNotified = 0;
    BOOL m_bValid = TRUE;
    BOOL m_bUseValidation = TRUE;
    int m_nCaretPos = 0;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pRecord = reinterpret_cast<NMTKMASKVALIDATE*>(lParam);
        if (pRecord->hdr.code != CTKMaskedEdit::kNotifyValidate)
            return CWnd::OnNotify(wParam, lParam, pResult);
        ++m_nNotified;
        EXPECT_TRUE(pRecord->bValid);
        EXPECT_TRUE(pRecord->bUseValidation);
        EXPECT_EQ(pRecord->nCaretPos, 0);
        pRecord->bValid = m_bValid;
        pRecord->bUseValidation = m_bUseValidation;
        pRecord->nCaretPos = m_nCaretPos;
        *pResult = 0;
        return TRUE;
    }
};

}  // namespace

class MaskedEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                      0, 400, 200, nullptr, nullptr));
        ASSERT_TRUE(m_scratch.Create(WS_CHILD | ES_AUTOHSCROLL, CRect(210, 10, 390, 34), &m_parent, 1098));
        m_parent.SetActiveWindow();
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    CMaskedProbeEdit& AddEdit(const char* pszMask, DWORD dwStyle = 0)
    {
        auto pEdit = std::make_unique<CMaskedProbeEdit>();
        const int nIndex = static_cast<int>(m_edits.size());
        EXPECT_TRUE(pEdit->SetMask(pszMask)) << pszMask;
        EXPECT_TRUE(pEdit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | dwStyle,
                                  CRect(10, 10 + 30 * nIndex, 200, 34 + 30 * nIndex), &m_parent,
                                  kMaskedFirstID + static_cast<UINT>(nIndex)));
        m_edits.push_back(std::move(pEdit));
        return *m_edits.back();
    }

    static std::string Text(CEdit& edit)
    {
        CString sText;
        edit.GetWindowText(sText);
        return std::string(sText);
    }

    static CPoint Sel(CEdit& edit)
    {
        int nStart = 0;
        int nEnd = 0;
        edit.GetSel(nStart, nEnd);
        return CPoint(nStart, nEnd);
    }

    static int Caret(CEdit& edit)
    {
        const CPoint sel = Sel(edit);
        EXPECT_EQ(sel.x, sel.y) << "a selection, not a caret";
        return sel.y;
    }

    static void Key(CWnd& edit, UINT nKey) { edit.SendMessage(WM_KEYDOWN, nKey, 1); }

    static void Type(CWnd& edit, const char* pszChars)
    {
        for (const char* p = pszChars; *p != '\0'; ++p)
            edit.SendMessage(WM_CHAR, static_cast<unsigned char>(*p), 1);
    }

    // Puts the text on the clipboard as a user copies it from another edit.
    void CopyToClipboard(const char* pszText)
    {
        m_scratch.SetWindowText(pszText);
        m_scratch.SetSel(0, -1);
        m_scratch.SendMessage(WM_COPY);
    }

    // What the clipboard holds, pasted into that other edit.
    std::string ClipboardText()
    {
        m_scratch.SetWindowText("");
        m_scratch.SendMessage(WM_PASTE);
        return Text(m_scratch);
    }

    CMaskedParentWnd m_parent;
    CEdit m_scratch;
    std::vector<std::unique_ptr<CMaskedProbeEdit>> m_edits;
};

TEST_F(MaskedEditTest, EachPositionTypeTakesWhatItAcceptsAndRefusesTheRest)
{
    const struct {
        const char* pszMask;
        char c;
        const char* pszShown;
    } rows[] = {
        {"#", '5', "5"}, {"#", 'a', "_"},  {"%", 'x', "x"}, {"%", '7', "7"}, {"%", '-', "_"}, {"?", 'k', "k"},
        {"?", '1', "_"}, {">", 'q', "Q"},  {">", '1', "_"}, {"<", 'Q', "q"}, {"*", ' ', " "}, {"*", '~', "~"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.pszMask << " '" << row.c << "'");
        CMaskedProbeEdit& edit = AddEdit(row.pszMask);
        edit.SetFocus();
        const char szTyped[] = {row.c, '\0'};
        Type(edit, szTyped);
        EXPECT_EQ(Text(edit), row.pszShown);
        const bool bRefused = row.pszShown[0] == '_';
        EXPECT_EQ(edit.m_nErrors, bRefused ? 1 : 0);
        EXPECT_EQ(edit.GetModify() != FALSE, !bRefused);
    }
}

TEST_F(MaskedEditTest, InsertModePushesTheInputOnAndOvertypeReplacesIt)
{
    CMaskedProbeEdit& edit = AddEdit("##-##");
    edit.SetFocus();
    EXPECT_TRUE(edit.SetInputData("123"));
    EXPECT_EQ(Text(edit), "12-3_");
    EXPECT_EQ(Caret(edit), 0);

    EXPECT_TRUE(edit.GetInsertMode());
    Type(edit, "9");
    EXPECT_EQ(Text(edit), "91-23");
    EXPECT_EQ(Caret(edit), 1);
    Type(edit, "8");
    EXPECT_EQ(Text(edit), "98-12");
    EXPECT_EQ(Caret(edit), 3);

    Key(edit, VK_INSERT);
    EXPECT_FALSE(edit.GetInsertMode());
    Type(edit, "7");
    EXPECT_EQ(Text(edit), "98-72");
    EXPECT_EQ(Caret(edit), 4);
    Type(edit, "x");
    EXPECT_EQ(Text(edit), "98-72");
    EXPECT_EQ(edit.m_nErrors, 1);
    EXPECT_EQ(std::string(edit.GetInputData()), "9872");
}

TEST_F(MaskedEditTest, DeleteAndBackspaceStepOverLiteralsToTheNextInputCharacter)
{
    CMaskedProbeEdit& edit = AddEdit("#--#(3)");
    edit.SetFocus();
    edit.SetInputData("1234");
    ASSERT_EQ(Text(edit), "1--234");

    // On a literal, Delete takes the next input character; Backspace behind
    // literals the one before them.
    edit.SetSel(1, 1);
    Key(edit, VK_DELETE);
    EXPECT_EQ(Text(edit), "1--34_");
    EXPECT_EQ(Caret(edit), 3);
    edit.SetSel(3, 3);
    edit.SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(Text(edit), "3--4__");
    EXPECT_EQ(Caret(edit), 0);

    // A selection of literals alone moves on (Delete) or back (Backspace).
    edit.SetInputData("1234");
    edit.SetSel(1, 3);
    Key(edit, VK_DELETE);
    EXPECT_EQ(Text(edit), "1--34_");
    edit.SetSel(1, 3);
    edit.SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(Text(edit), "3--4__");

    // Past the mask nothing happens.
    edit.SetSel(6, 6);
    Key(edit, VK_DELETE);
    EXPECT_EQ(Text(edit), "3--4__");
    EXPECT_EQ(edit.m_nErrors, 0);
}

TEST_F(MaskedEditTest, AMaskOfLiteralsAloneRefusesEveryEdit)
{
    CMaskedProbeEdit& edit = AddEdit("\\#-");
    edit.SetFocus();
    ASSERT_EQ(Text(edit), "#-");
    edit.SetModify(FALSE);
    edit.SetSel(1, 1);
    Type(edit, "5");
    Key(edit, VK_DELETE);
    edit.SendMessage(WM_CHAR, VK_BACK, 1);
    edit.SetSel(0, 2);
    Key(edit, VK_DELETE);
    edit.SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(Text(edit), "#-");
    EXPECT_EQ(edit.m_nErrors, 1);
    EXPECT_FALSE(edit.GetModify());
}

// The edit pastes into its text; the whole text then fills the input
// positions, refused characters skipped, and the caret goes to the first
// empty position from where the paste began.
TEST_F(MaskedEditTest, PasteSkipsRefusedCharactersAndLeavesPromptsBehind)
{
    CMaskedProbeEdit& edit = AddEdit("##-##");
    edit.SetFocus();
    CopyToClipboard("1x2");
    edit.SetSel(0, 0);
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(Text(edit), "12-__");
    EXPECT_EQ(Caret(edit), 3);
}

TEST_F(MaskedEditTest, CutAndClearTakeOnlyInputCharactersAndSetTextSkipsTheLiterals)
{
    CMaskedProbeEdit& edit = AddEdit("##-##");
    edit.SetFocus();
    edit.SetInputData("1234");
    edit.SetSel(1, 4);
    edit.SendMessage(WM_CUT);
    EXPECT_EQ(ClipboardText(), "2-3");
    EXPECT_EQ(Text(edit), "14-__");
    EXPECT_EQ(Caret(edit), 1);

    edit.SetInputData("1234");
    edit.SetSel(0, 2);
    edit.SendMessage(WM_CLEAR);
    EXPECT_EQ(Text(edit), "34-__");
    EXPECT_EQ(Caret(edit), 0);

    // Literals at their places are taken out, the rest fills the input.
    const struct {
        const char* pszText;
        const char* pszShown;
    } rows[] = {{"56-78", "56-78"}, {"5678", "56-78"}, {"9-87", "98-7_"}, {"1_-_2", "1_-_2"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(row.pszText)), TRUE);
        EXPECT_EQ(Text(edit), row.pszShown);
    }
}

TEST_F(MaskedEditTest, TheCaretStaysOnInputPositions)
{
    CMaskedProbeEdit& edit = AddEdit("\\(##\\)-#");
    // The focus on an untouched edit puts the caret on the first input position.
    edit.SetFocus();
    EXPECT_EQ(Caret(edit), 1);
    const struct {
        int nFrom;
        UINT nKey;
        int nCaret;
    } rows[] = {
        {4, VK_HOME, 1}, {2, VK_RIGHT, 5}, {3, VK_RIGHT, 5}, {5, VK_LEFT, 3},
        {1, VK_LEFT, 1}, {5, VK_UP, 3},    {0, VK_DOWN, 1}, {2, VK_END, 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "from " << row.nFrom << " key " << row.nKey);
        edit.SetSel(row.nFrom, row.nFrom);
        Key(edit, row.nKey);
        EXPECT_EQ(Caret(edit), row.nCaret);
    }

    // A click into an empty edit without the focus only takes the focus.
    CMaskedProbeEdit& other = AddEdit("\\(##\\)-#");
    edit.SetSel(5, 5);
    other.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 5));
    EXPECT_EQ(CWnd::GetFocus(), &other);
    EXPECT_EQ(Caret(other), 1);
    other.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(150, 5));
}

TEST_F(MaskedEditTest, AutoTabMovesTheFocusOnPastTheLastInputPosition)
{
    CMaskedProbeEdit& first = AddEdit("##-");
    CMaskedProbeEdit& second = AddEdit("##");
    first.SetFocus();
    Type(first, "12");
    EXPECT_EQ(CWnd::GetFocus(), &first);
    EXPECT_EQ(Caret(first), 3);

    first.SetAutoTab(TRUE);
    first.SetInputData("");
    first.SetFocus();
    Type(first, "1");
    EXPECT_EQ(CWnd::GetFocus(), &first);
    Type(first, "2");
    EXPECT_EQ(CWnd::GetFocus(), &second);
    EXPECT_EQ(Text(first), "12-");
}

TEST_F(MaskedEditTest, LosingTheFocusAsksTheParentAndTheCheckWhetherTheInputMayStay)
{
    CMaskedProbeEdit& edit = AddEdit("####");
    CEdit plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 150, 200, 174), &m_parent, 1099));
    const struct {
        BOOL bParentValid;
        BOOL bUseValidation;
        BOOL bCheck;
        bool bTakesFocusBack;
    } rows[] = {
        {TRUE, TRUE, TRUE, false},
        {TRUE, TRUE, FALSE, true},
        {TRUE, FALSE, FALSE, false},
        {FALSE, FALSE, TRUE, true},
        {FALSE, TRUE, TRUE, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.bParentValid << row.bUseValidation << row.bCheck);
        edit.SetFocus();
        edit.SetInputData("12");
        edit.m_nErrors = 0;
        edit.m_bValid = row.bCheck;
        m_parent.m_nNotified = 0;
        m_parent.m_bValid = row.bParentValid;
        m_parent.m_bUseValidation = row.bUseValidation;
        m_parent.m_nCaretPos = 3;
        plain.SetFocus();
        EXPECT_EQ(m_parent.m_nNotified, 1);
        EXPECT_EQ(CWnd::GetFocus(), row.bTakesFocusBack ? static_cast<CWnd*>(&edit) : &plain);
        EXPECT_EQ(edit.m_nErrors, row.bTakesFocusBack ? 1 : 0);
        if (row.bTakesFocusBack) {
            EXPECT_EQ(Caret(edit), 3);
        }
    }
}

// Each edit taking the focus back would make the other fail its check in
// turn, for ever; one recovery runs at a time instead.
TEST_F(MaskedEditTest, TwoEditsFailingTheirChecksDoNotTakeTheFocusFromEachOtherForEver)
{
    CMaskedProbeEdit& first = AddEdit("##");
    CMaskedProbeEdit& second = AddEdit("##");
    first.m_bValid = FALSE;
    second.m_bValid = FALSE;
    first.SetFocus();
    second.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &first);
    EXPECT_EQ(first.m_nErrors, 1);
    EXPECT_EQ(second.m_nErrors, 0);
    EXPECT_EQ(m_parent.m_nNotified, 1);
}

TEST_F(MaskedEditTest, ReadOnlyOrWithoutAMaskItIsAPlainEdit)
{
    CMaskedProbeEdit& plain = AddEdit("");
    plain.SetFocus();
    EXPECT_TRUE(plain.SetInputData("ab-"));
    EXPECT_EQ(Text(plain), "ab-");
    plain.SetSel(3, 3);
    Type(plain, "x");
    EXPECT_EQ(Text(plain), "ab-x");
    EXPECT_EQ(std::string(plain.GetInputData()), "ab-x");
    EXPECT_FALSE(plain.IsInputEmpty());
    EXPECT_TRUE(plain.IsInputPosition(-5));

    CMaskedProbeEdit& readOnly = AddEdit("##-##", ES_READONLY);
    ASSERT_EQ(Text(readOnly), "__-__");
    readOnly.SetFocus();
    readOnly.SetSel(0, 0);
    Type(readOnly, "1");
    Key(readOnly, VK_DELETE);
    EXPECT_EQ(Text(readOnly), "__-__");
    readOnly.SetWindowText("xy");
    EXPECT_EQ(Text(readOnly), "xy");
    EXPECT_EQ(readOnly.m_nErrors, 0);
    EXPECT_EQ(m_parent.m_nNotified, 0);
}
