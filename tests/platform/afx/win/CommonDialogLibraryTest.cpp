// CCommonDialogLibrary: the system's common dialogs and its insert-object
// dialog loaded at their first use. Each of the six functions is found in
// the system's libraries; a library that cannot be loaded is named to the
// user, and every dialog then fails as a cancelled one does.
//
// The dialogs themselves through the loader: FileDialogTest (save, find),
// PrintTest (the default printer).
#include "TestSupport.h"

#include "COleInsertDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const char kUnloadableDialogLibrary[] = "NoSuchCommonDialogs.dll";

// The loaders point at a library that is not there while the scope lasts.
class CUnloadableDialogLibrary {
public:
    CUnloadableDialogLibrary()
    {
        CCommonDialogLibrary::Get().SetLibraryName(kUnloadableDialogLibrary);
        CCommonDialogLibrary::GetOleDialogs().SetLibraryName(kUnloadableDialogLibrary);
    }
    ~CUnloadableDialogLibrary()
    {
        CCommonDialogLibrary::Get().SetLibraryName(nullptr);
        CCommonDialogLibrary::GetOleDialogs().SetLibraryName(nullptr);
    }
    CUnloadableDialogLibrary(const CUnloadableDialogLibrary&) = delete;
    CUnloadableDialogLibrary& operator=(const CUnloadableDialogLibrary&) = delete;
};

// TRUE when the dialog came up; a dialog that did is closed again.
BOOL CreateFindDialog(BOOL bFindDialogOnly)
{
    auto pDlg = std::make_unique<CFindReplaceDialog>();
    if (!pDlg->Create(bFindDialogOnly, "band"))
        return FALSE;
    pDlg.release()->DestroyWindow();  // it deletes itself
    return TRUE;
}

struct DialogCase {
    const char* pszDialog;
    std::function<BOOL()> open;  // TRUE for a choice made or a dialog shown
};

}  // namespace

// A structure of size 0 is refused by each function before any window
// shows, so the call proves the function was found without a dialog. The
// insert-object dialog is left out: it shows its window even then, and
// nothing would close it.
TEST(CCommonDialogLibrary, FindsEachFunctionInTheSystemLibrary)
{
    CMessageBoxRecorder boxes;
    CCommonDialogLibrary& library = CCommonDialogLibrary::Get();
    OPENFILENAMEA ofn = {};
    PRINTDLGA pd = {};
    FINDREPLACEA fr = {};
    const DialogCase cases[] = {
        {"GetOpenFileNameA", [&] { return library.GetOpenFileNameA(&ofn); }},
        {"GetSaveFileNameA", [&] { return library.GetSaveFileNameA(&ofn); }},
        {"PrintDlgA", [&] { return library.PrintDlgA(&pd); }},
        {"FindTextA", [&] { return static_cast<BOOL>(library.FindTextA(&fr) != nullptr); }},
        {"ReplaceTextA", [&] { return static_cast<BOOL>(library.ReplaceTextA(&fr) != nullptr); }},
    };
    for (const DialogCase& row : cases) {
        SCOPED_TRACE(row.pszDialog);
        boxes.m_boxes.clear();
        EXPECT_FALSE(row.open());
        EXPECT_TRUE(boxes.m_boxes.empty());
    }
}

TEST(CCommonDialogLibrary, NamesALibraryThatCannotLoadAndEachDialogEndsAsCancelled)
{
    CMessageBoxRecorder boxes;
    CUnloadableDialogLibrary unloadable;
    const DialogCase cases[] = {
        {"open", [] { return static_cast<BOOL>(CFileDialog(TRUE).DoModal() == IDOK); }},
        {"save as", [] { return static_cast<BOOL>(CFileDialog(FALSE).DoModal() == IDOK); }},
        {"print", [] { return static_cast<BOOL>(CPrintDialog(FALSE).DoModal() == IDOK); }},
        {"default printer", [] { return CPrintDialog(TRUE).GetDefaults(); }},
        {"find", [] { return CreateFindDialog(TRUE); }},
        {"replace", [] { return CreateFindDialog(FALSE); }},
        {"insert object", [] { return static_cast<BOOL>(COleInsertDialog().DoModal() == IDOK); }},
    };
    for (const DialogCase& row : cases) {
        SCOPED_TRACE(row.pszDialog);
        boxes.m_boxes.clear();
        EXPECT_FALSE(row.open());
        ASSERT_EQ(boxes.m_boxes.size(), 1u);
        EXPECT_NE(boxes.m_boxes[0].sText.find(kUnloadableDialogLibrary), std::string::npos)
            << boxes.m_boxes[0].sText;
        EXPECT_EQ(boxes.m_boxes[0].nType & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
}
