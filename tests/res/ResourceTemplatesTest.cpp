// The window-free side of the language libraries' check: dialog and menu
// templates and string blocks read from their compiled bytes, and the
// comparison of a library's resources with the program's English ones.
#include "DialogTemplate.h"
#include "LanguageLibraryComparison.h"
#include "MenuTemplate.h"
#include "ResourceBytesWriter.h"
#include "ResourceInventory.h"

#include <gtest/gtest.h>

namespace {

// Checks the template parsers and the library comparison on bytes built in memory, without loading
// a module. DialogBytes, MenuBytes and StringBlockBytes turn short descriptions into compiled form
// through CResourceBytesWriter, and the tests read them back through the classes under test.
// EnglishResources gathers the sample dialog, menu and strings into one inventory, which the
// comparison test copies with one resource changed at a time. The samples are shared, so changing
// one also changes the ids, depths and messages expected further down.
constexpr uint32_t kChildWithFont = 0x40000000 | 0x40;  // WS_CHILD | DS_SETFONT
constexpr uint32_t kVisible = 0x10000000;
constexpr uint16_t kMenuPopup = 0x10;
constexpr uint16_t kMenuEnd = 0x80;

SNameOrOrdinal Ordinal(uint16_t n)
{
    // bPresent has to be set along with bOrdinal, or the writer would put out a single zero word
    // and drop the number.
    SNameOrOrdinal field;
    field.bPresent = field.bOrdinal = true;
    field.nOrdinal = n;
    return field;
}

SNameOrOrdinal Name(const std::u16string& s)
{
    // bOrdinal stays false, which sends the writer to its text branch.
    SNameOrOrdinal field;
    field.bPresent = true;
    field.sName = s;
    return field;
}

struct SItemSpec {
    // Written whole only in the extended form; the plain form keeps the low 16 bits.
    uint32_t nId;
    SNameOrOrdinal windowClass;
    std::u16string sText;
};

// A dialog template with the font "MS Shell Dlg" 8 and the given controls,
// each 10 dialog units below the last, in plain or extended form.
std::vector<uint8_t> DialogBytes(bool bExtended, uint32_t nStyle, const std::vector<SItemSpec>& aItems)
{
    CResourceBytesWriter writer;
    // The words 1 and 0xFFFF mark an extended template. Its style comes after the help id and the
    // extended style, while a plain template starts with the style.
    if (bExtended) {
        writer.Word(1);
        writer.Word(0xFFFF);
        writer.Dword(0);
        writer.Dword(0);
        writer.Dword(nStyle);
    } else {
        writer.Dword(nStyle);
        writer.Dword(0);
    }
    writer.Word(static_cast<uint16_t>(aItems.size()));
    for (int16_t n : {0, 0, 200, 100})
        writer.Short(n);
    // No menu, then a window class by name. The class must be read past correctly for the caption
    // and font to come out right.
    writer.NameOrOrdinal({});
    writer.NameOrOrdinal(Name(u"CustomDialogClass"));
    writer.String(u"Caption");
    // The font fields are written whatever nStyle says, so callers must pass a style that contains
    // DS_SETFONT (0x40).
    writer.Word(8);
    if (bExtended) {
        // Only the extended form has weight, italic and character set between the point size and
        // the face name.
        writer.Word(400);
        writer.Byte(0);
        writer.Byte(1);
    }
    writer.String(u"MS Shell Dlg");
    int16_t y = 0;
    for (const SItemSpec& spec : aItems) {
        // Padding goes before a control, not after it, so the template ends with real data and
        // cutting even its last byte removes something a parser needs.
        writer.AlignToDword();
        if (bExtended) {
            writer.Dword(0);  // help id
            writer.Dword(0);
            writer.Dword(kVisible);
        } else {
            // Style and extended style stand in the opposite order to the extended form above.
            writer.Dword(kVisible);
            writer.Dword(0);
        }
        // The casts give the list one element type, which the loop needs because y is an int16_t.
        for (int16_t n : {int16_t(7), y, int16_t(50), int16_t(10)})
            writer.Short(n);
        if (bExtended)
            writer.Dword(spec.nId);
        else
            writer.Word(static_cast<uint16_t>(spec.nId));
        writer.NameOrOrdinal(spec.windowClass);
        writer.NameOrOrdinal(Name(spec.sText));
        // A byte count, then that many bytes for the parser to skip. In the plain form of
        // kTwoControls the first control starts at byte 100 and its count ends at 132; a parser
        // that ignored the data would look for the second control at 132 instead of 136.
        writer.Word(2);
        writer.Word(0xABCD);  // creation data
        y = static_cast<int16_t>(y + 10);
    }
    return writer.Bytes();
}

// One control has its class as an ordinal and the other by name, so both forms of the class field
// are read.
const std::vector<SItemSpec> kTwoControls = {
    {1, Ordinal(0x80), u"&OK"},
    {1001, Name(u"SysTreeView32"), u""},
};

TEST(DialogTemplate, ReadsControlsOfPlainAndExtendedTemplates)
{
    for (bool bExtended : {false, true}) {
        SCOPED_TRACE(bExtended ? "extended" : "plain");
        CDialogTemplate dialog;
        ASSERT_TRUE(dialog.Read(DialogBytes(bExtended, kChildWithFont, kTwoControls)));
        EXPECT_EQ(dialog.IsExtended(), bExtended);
        EXPECT_EQ(dialog.Style(), kChildWithFont);
        EXPECT_EQ(dialog.FontFace(), u"MS Shell Dlg");
        EXPECT_EQ(dialog.FontPointSize(), 8);
        ASSERT_EQ(dialog.Items().size(), 2u);
        const SDialogItem& button = dialog.Items()[0];
        EXPECT_EQ(button.nId, 1u);
        EXPECT_EQ(button.sClass, u"Button");
        EXPECT_EQ(button.title.sName, u"&OK");
        // The extended style is written as 0, so a parser that mixed up the two style fields would
        // fail here.
        EXPECT_EQ(button.nStyle, kVisible);
        const SDialogItem& tree = dialog.Items()[1];
        EXPECT_EQ(tree.nId, 1001u);
        EXPECT_EQ(tree.sClass, u"SysTreeView32");
        // The second control lies one step of 10 below the first, so this also shows that the
        // first was read to its proper end.
        EXPECT_EQ(tree.y, 10);
        EXPECT_EQ(tree.cx, 50);
    }
}

TEST(DialogTemplate, KeepsThirtyTwoBitControlIdsOfExtendedTemplates)
{
    CDialogTemplate dialog;
    // 70000 does not fit in 16 bits; a parser that cut it would give 4464.
    ASSERT_TRUE(dialog.Read(DialogBytes(true, kChildWithFont, {{70000, Ordinal(0x82), u"Label"}})));
    ASSERT_EQ(dialog.Items().size(), 1u);
    EXPECT_EQ(dialog.Items()[0].nId, 70000u);
    EXPECT_EQ(dialog.Items()[0].sClass, u"Static");
}

TEST(DialogTemplate, GivesTheUnnamedIdAsMinusOneInBothForms)
{
    for (bool bExtended : {false, true}) {
        SCOPED_TRACE(bExtended ? "extended" : "plain");
        CDialogTemplate dialog;
        // The id -1 fills the field's width, which is a word in the plain form and a double word
        // in the extended one. The neighbour 65534 shows that other high ids are still printed
        // unsigned.
        const uint32_t nUnnamed = bExtended ? 0xFFFFFFFF : 0xFFFF;
        ASSERT_TRUE(dialog.Read(DialogBytes(bExtended, kChildWithFont, {{nUnnamed, Ordinal(0x82), u"Label"},
            {65534, Ordinal(0x82), u"Label"}})));
        EXPECT_EQ(dialog.Items()[0].IdText(), "-1");
        EXPECT_EQ(dialog.Items()[1].IdText(), "65534");
    }
}

TEST(DialogTemplate, RefusesEveryTruncatedTemplate)
{
    for (bool bExtended : {false, true}) {
        const std::vector<uint8_t> aWhole = DialogBytes(bExtended, kChildWithFont, kTwoControls);
        // Stops one byte short of the whole template, which is the one size that must be accepted.
        for (size_t nSize = 0; nSize < aWhole.size(); ++nSize) {
            SCOPED_TRACE(nSize);
            CDialogTemplate dialog;
            EXPECT_FALSE(dialog.Read(std::vector<uint8_t>(aWhole.begin(), aWhole.begin() + nSize)));
        }
    }
}

TEST(DialogTemplate, EmptyCopyKeepsFontAndDropsControlsAndVisibility)
{
    for (bool bExtended : {false, true}) {
        SCOPED_TRACE(bExtended ? "extended" : "plain");
        CDialogTemplate dialog;
        // The dialog itself gets the visible bit here, so that the copy has one to drop.
        ASSERT_TRUE(dialog.Read(DialogBytes(bExtended, kChildWithFont | kVisible, kTwoControls)));
        const std::vector<uint8_t> aCopy = dialog.EmptyCopy();
        CDialogTemplate copy;
        // The copy is judged by reading it back, so it must also be a well-formed template of the
        // same form.
        ASSERT_TRUE(copy.Read(aCopy));
        EXPECT_EQ(copy.IsExtended(), bExtended);
        EXPECT_EQ(copy.Style(), kChildWithFont);
        EXPECT_EQ(copy.FontFace(), u"MS Shell Dlg");
        EXPECT_EQ(copy.FontPointSize(), 8);
        EXPECT_TRUE(copy.Items().empty());
    }
}

// Menu items as the resource compiler writes them: (flags, id, text).
struct SMenuSpec {
    uint16_t nFlags;
    // Not written for a pop-up, whose value here has no effect.
    uint16_t nId;
    std::u16string sText;
};

std::vector<uint8_t> MenuBytes(uint16_t nVersion, const std::vector<SMenuSpec>& aItems)
{
    CResourceBytesWriter writer;
    writer.Word(nVersion);
    // Offset 0: the items follow the header at once.
    writer.Word(0);
    for (const SMenuSpec& item : aItems) {
        writer.Word(item.nFlags);
        // An id written for a pop-up would be read as the first character of its text.
        if (!(item.nFlags & kMenuPopup))
            writer.Word(item.nId);
        writer.String(item.sText);
    }
    return writer.Bytes();
}

// Nesting comes from the flags alone. "&File" opens level 1, and "Recent", its last item, opens
// level 2. The end flag on "x" closes level 2, the one on "Recent" then closes level 1, and
// "&Help" closes the top level.
const std::vector<SMenuSpec> kFileMenu = {
    {kMenuPopup, 0, u"&File"},
    {0, 100, u"&Open"},
    {0, 0, u""},
    {kMenuPopup | kMenuEnd, 0, u"Recent"},
    {kMenuEnd, 101, u"x"},
    {kMenuEnd, 102, u"&Help"},
};

TEST(MenuTemplate, ReadsNestedPopupsWithTheirDepth)
{
    CMenuTemplate menu;
    ASSERT_TRUE(menu.Read(MenuBytes(0, kFileMenu)));
    const auto& aItems = menu.Items();
    ASSERT_EQ(aItems.size(), 6u);
    const int aDepths[] = {0, 1, 1, 1, 2, 0};
    // Pop-ups carry no id in the bytes, so items 0 and 3 keep the default 0.
    const uint16_t aIds[] = {0, 100, 0, 0, 101, 102};
    for (size_t i = 0; i < aItems.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(aItems[i].nDepth, aDepths[i]);
        EXPECT_EQ(aItems[i].nId, aIds[i]);
    }
    EXPECT_EQ(aItems[3].sText, u"Recent");
    EXPECT_TRUE(aItems[3].IsPopup());
}

TEST(MenuTemplate, RefusesTruncatedAndExtendedMenus)
{
    const std::vector<uint8_t> aWhole = MenuBytes(0, kFileMenu);
    // With no bytes at all the version reads as 0 and passes, so the refusal comes from the broken
    // reader. A cut between two items is refused as well, because the open level has not met its
    // end flag and reads on past the end.
    for (size_t nSize = 0; nSize < aWhole.size(); ++nSize) {
        SCOPED_TRACE(nSize);
        CMenuTemplate menu;
        EXPECT_FALSE(menu.Read(std::vector<uint8_t>(aWhole.begin(), aWhole.begin() + nSize)));
    }
    CMenuTemplate extended;
    // The items are the same as above, so only the version in the header can cause the refusal.
    EXPECT_FALSE(extended.Read(MenuBytes(1, kFileMenu)));
}

std::vector<uint8_t> StringBlockBytes(const std::vector<std::u16string>& aTexts)
{
    CResourceBytesWriter writer;
    // A block has 16 entries, and the unused ones still need their zero length: the inventory
    // stops at the first entry it cannot read. Texts beyond the sixteenth are ignored.
    for (size_t i = 0; i < 16; ++i) {
        const std::u16string sText = i < aTexts.size() ? aTexts[i] : u"";
        // Entries are counted, not zero-ended, so the writer's String would add a word too many.
        writer.Word(static_cast<uint16_t>(sText.size()));
        for (char16_t c : sText)
            writer.Word(c);
    }
    return writer.Bytes();
}

TEST(ResourceInventory, ReadsStringIdsFromTheirBlock)
{
    CResourceInventory inventory;
    inventory.Add(kStringResource, "2", StringBlockBytes({u"sixteen", u"", u"eighteen"}));
    // Block 2 starts at id (2 - 1) * 16 = 16, so the third text is 18. The empty entry 17 must be
    // absent, not present as an empty text.
    const std::map<uint32_t, std::u16string> expected = {{16, u"sixteen"}, {18, u"eighteen"}};
    EXPECT_EQ(inventory.Strings(), expected);
}

// The program's English resources for the comparison: one of each type.
CResourceInventory EnglishResources()
{
    CResourceInventory english;
    // Block 1 starts at id 0, so these are strings 1 and 2: one with printf codes, whose order
    // counts, and one with numbered arguments, which may move.
    english.Add(kStringResource, "1", StringBlockBytes({u"", u"%d files in %s", u"%1 of %2"}));
    english.Add(kMenuResource, "128", MenuBytes(0, kFileMenu));
    english.Add(kDialogResource, "104", DialogBytes(false, kChildWithFont, kTwoControls));
    // These types are compared by name alone, so their bytes need not form a real resource.
    for (uint16_t nType : {kAcceleratorResource, kToolbarResource, kBitmapResource, kIconGroupResource,
             kCursorGroupResource})
        english.Add(nType, "128", {1, 2, 3, 4});
    return english;
}

TEST(LanguageLibraryComparison, ListsWhatALibraryLacksOrChanges)
{
    std::vector<SMenuSpec> aOtherId = kFileMenu;
    aOtherId[1].nId = 103;
    std::vector<SMenuSpec> aFlatMenu = kFileMenu;
    // "Recent" becomes a plain item: it gets an id, loses its child "x", and keeps the end flag so
    // that level 1 still closes. The menu stays readable but has 5 items instead of 6; the changed
    // item 3 is reported before the counts are compared.
    aFlatMenu[3].nFlags = kMenuEnd;
    aFlatMenu[3].nId = 104;
    aFlatMenu.erase(aFlatMenu.begin() + 4);
    const struct {
        const char* pszCase;
        // 0 matches none of the types copied below, so that row compares a full copy.
        uint16_t nType;
        std::vector<uint8_t> aData;  // replaces the English resource; empty removes it
        // Empty when nothing may be reported; otherwise the one finding expected.
        std::string sExpected;
    } kCases[] = {
        {"complete", 0, {}, ""},
        {"translated strings", kStringResource, StringBlockBytes({u"", u"%d Dateien in %s", u"%2 von %1"}), ""},
        {"string missing", kStringResource, StringBlockBytes({u"", u"", u"%1 von %2"}),
            "lacks string 1 \"%d files in %s\""},
        {"printf codes swapped", kStringResource, StringBlockBytes({u"", u"%s: %d Dateien", u"%1 von %2"}),
            "string 1 \"%s: %d Dateien\": printf codes differ from the English \"%d files in %s\""},
        {"toolbar missing", kToolbarResource, {}, "lacks toolbar 128"},
        {"cursor missing", kCursorGroupResource, {}, "lacks cursor 128"},
        {"dialog missing", kDialogResource, {}, "lacks dialog 104"},
        {"menu item id", kMenuResource, MenuBytes(0, aOtherId),
            "menu 128: item 1 is level 1 item 103 \"&Open\" (flags 0x0), English level 1 item 100 \"&Open\" (flags 0x0)"},
        {"pop-up made an item", kMenuResource, MenuBytes(0, aFlatMenu),
            "menu 128: item 3 is level 1 item 104 \"Recent\" (flags 0x80), English level 1 pop-up \"Recent\" (flags 0x90)"},
        {"menu unreadable", kMenuResource, {0, 0}, "menu 128 cannot be read"},
        {"control id", kDialogResource, DialogBytes(false, kChildWithFont, {{1, Ordinal(0x80), u"OK"}, {1002, Name(u"X"), u""}}),
            "dialog 104: control ids 1 1002, English 1 1001"},
    };
    const CResourceInventory english = EnglishResources();
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pszCase);
        CResourceInventory library;
        for (uint16_t nType : {kStringResource, kMenuResource, kDialogResource, kAcceleratorResource,
                 kToolbarResource, kBitmapResource, kIconGroupResource, kCursorGroupResource}) {
            // Goes by the English names, so a replacement lands under the id it replaces.
            for (const auto& [sName, aData] : english.OfType(nType)) {
                if (nType != row.nType)
                    library.Add(nType, sName, aData);
                else if (!row.aData.empty())
                    library.Add(nType, sName, row.aData);
            }
        }
        const std::vector<std::string> aProblems = LanguageLibraryProblems(english, library);
        // Compares the whole list, so an extra finding fails the row just as a missing one does.
        EXPECT_EQ(aProblems, row.sExpected.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.sExpected});
    }
}

TEST(LanguageLibraryComparison, FindsPrintfCodes)
{
    // In "%-8ld" the flag, width, size and letter make one code, and "%%" counts as a code of its
    // own. "%12" has no letter after its digits and is taken as an argument number, with both
    // digits. A percent sign followed by a bracket or by nothing gives no code.
    const struct {
        std::u16string sText;
        std::vector<std::string> aCodes;
    } kCases[] = {
        {u"%d of %s", {"%d", "%s"}},
        {u"%5.2f%% and %-8ld, %I64u", {"%5.2f", "%%", "%-8ld", "%I64u"}},
        {u"%1 in %12", {"%1", "%12"}},
        {u"Level in %", {}},
        {u"(50 %)", {}},
        {u"%", {}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(Utf8Of(row.sText));
        EXPECT_EQ(PrintfCodes(row.sText), row.aCodes);
    }
}

TEST(LanguageLibraryComparison, LetsArgumentNumbersMoveButNotPrintfCodes)
{
    // The English text decides whether order counts. With numbered arguments both lists are
    // sorted, so "%2 dans %1" matches, but "%1 dans %1" does not because %2 is lost. Without them
    // the lists must agree in order, and a code found only in the translation is a difference too.
    const struct {
        std::u16string sEnglish;
        std::u16string sTranslated;
        bool bSame;
    } kCases[] = {
        {u"%1 in %2", u"%2 dans %1", true},
        {u"%1 in %2", u"%1 dans %1", false},
        {u"%d files in %s", u"%d Dateien in %s", true},
        {u"%d files in %s", u"in %s: %d Dateien", false},
        {u"%d files", u"%s Dateien", false},
        {u"File", u"Datei %s", false},
        {u"Files", u"Dateien", true},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(Utf8Of(row.sTranslated));
        EXPECT_EQ(HaveSamePrintfCodes(row.sEnglish, row.sTranslated), row.bSame);
    }
}

}  // namespace
