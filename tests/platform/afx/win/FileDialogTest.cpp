// CFileDialog: the names of a choice as the system returns them (one full
// path, or the folder followed by names), read through a common-dialog hook;
// the system's save dialog adding the default extension; the find dialog
// telling its owner of each request.
//
// Not tested here: the folder browser's own window (only its hook path).
#include "TestSupport.h"

#include "CFolderDialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const int kFileNameCombo = 0x47C;  // cmb13 of the system's file dialogs
const int kFindWhatEdit = 0x480;  // edt1 of the find dialog

// Answers the next common dialogs with IDOK after the action.
class CCommonDialogAnswer {
public:
    // The hook keeps its own copy of the action, but whatever the action captured by reference
    // must outlive this object. The action runs inside DoModal, where the system's dialog would
    // have shown.
    explicit CCommonDialogAnswer(std::function<void(CCommonDialog&)> action)
    {
        AfxSetCommonDialogHook([action](CCommonDialog& dlg) {
            action(dlg);
            return static_cast<INT_PTR>(IDOK);
        });
    }
    // Sets an empty hook, not the one that was there before, so two of these must not overlap.
    ~CCommonDialogAnswer() { AfxSetCommonDialogHook({}); }
    CCommonDialogAnswer(const CCommonDialogAnswer&) = delete;
    CCommonDialogAnswer& operator=(const CCommonDialogAnswer&) = delete;
};

// GetNextPathName moves the position on and makes it null after the last name. With nothing chosen
// the start position is already null, so the result is an empty list.
std::vector<std::string> ChosenPaths(const CFileDialog& dlg)
{
    std::vector<std::string> paths;
    POSITION pos = dlg.GetStartPosition();
    while (pos != nullptr)
        paths.push_back(static_cast<LPCTSTR>(dlg.GetNextPathName(pos)));
    return paths;
}

}  // namespace

TEST(CFileDialog, ReadsEachFormOfTheChosenNames)
{
    struct Row {
        const char* lpszCase;
        // Each literal is given with its length, because a string made from the bare literal would
        // end at the first '\0'. For the root folder that is 3 for "C:\", 1, 5 for "a.vsp", 1, 1
        // for "b" and two closing '\0's: 13.
        std::string sReturned;  // with its '\0's
        DWORD dwFlags;
        std::vector<std::string> paths;
        const char* lpszFileName;
        const char* lpszFileExt;
    };
    // The root folder already ends in a backslash, so no second one may come before the name. A
    // name with its own folder stays as it is, while the plain name after it still joins the first
    // folder: "z" gives "D:\x\z". A single choice ends at its first '\0', so "old" behind it must
    // not show up.
    const Row rows[] = {
        {"folder and names", std::string("C:\\data\0a.vsp\0b.txt\0\0", 22), OFN_ALLOWMULTISELECT,
         {"C:\\data\\a.vsp", "C:\\data\\b.txt"}, "a.vsp", "vsp"},
        {"root folder", std::string("C:\\\0a.vsp\0b\0\0", 13), OFN_ALLOWMULTISELECT,
         {"C:\\a.vsp", "C:\\b"}, "a.vsp", "vsp"},
        {"one name of a multiple choice", std::string("C:\\data\\one.vsp\0\0", 17), OFN_ALLOWMULTISELECT,
         {"C:\\data\\one.vsp"}, "one.vsp", "vsp"},
        {"a name with its own folder", std::string("D:\\x\0E:\\abs\\y.txt\0z\0\0", 21), OFN_ALLOWMULTISELECT,
         {"E:\\abs\\y.txt", "D:\\x\\z"}, "y.txt", "txt"},
        {"single choice", std::string("C:\\data\\report\0old\0", 19), 0, {"C:\\data\\report"}, "report", ""},
        {"nothing", std::string("\0\0", 2), OFN_ALLOWMULTISELECT, {}, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        // The filler is not zero, so the reading has to stop at the terminators of the row itself;
        // a zeroed buffer would hide one that runs past them. The buffer is declared before the
        // dialog because the dialog only points into it.
        std::vector<char> buffer(1024, 'x');
        CFileDialog dlg(TRUE, nullptr, nullptr, row.dwFlags);
        dlg.m_ofn.lpstrFile = buffer.data();
        dlg.m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
        // Plays the system's part by writing the returned names into the buffer that the dialog
        // handed over.
        CCommonDialogAnswer answer([&](CCommonDialog& common) {
            auto& fileDlg = static_cast<CFileDialog&>(common);
            std::copy(row.sReturned.begin(), row.sReturned.end(), fileDlg.m_ofn.lpstrFile);
        });

        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(ChosenPaths(dlg), row.paths);
        // Name and extension are those of the first path: "y.txt" in the row with two folders, and
        // empty text when nothing was chosen.
        EXPECT_STREQ(dlg.GetFileName(), row.lpszFileName);
        EXPECT_STREQ(dlg.GetFileExt(), row.lpszFileExt);
    }
}

TEST(CFileDialog, HandsTheFilterToTheSystemAsAListOfParts)
{
    CFileDialog dlg(FALSE, "vsp", "Hall", OFN_OVERWRITEPROMPT, "Projects (*.vsp)|*.vsp|All Files (*.*)|*.*||");
    std::string sFilter;
    std::string sFile;
    std::string sDefExt;
    CCommonDialogAnswer answer([&](CCommonDialog& common) {
        const OPENFILENAME& ofn = static_cast<CFileDialog&>(common).m_ofn;
        // The list ends at an empty string. Each step skips one part and its terminator, so the
        // first, "Projects (*.vsp)" with 16 characters, moves the pointer by 17.
        for (const char* p = ofn.lpstrFilter; *p != '\0'; p += std::strlen(p) + 1)
            sFilter += std::string(p) + "|";
        sFile = ofn.lpstrFile;
        sDefExt = ofn.lpstrDefExt;
    });

    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Four parts, each followed by one bar from the loop above, so the text ends in a single bar
    // where the filter given to the dialog ended in two.
    EXPECT_EQ(sFilter, "Projects (*.vsp)|*.vsp|All Files (*.*)|*.*|");
    // The name goes over without an extension; the extension travels separately, for the system to
    // add.
    EXPECT_EQ(sFile, "Hall");
    EXPECT_EQ(sDefExt, "vsp");
}

TEST(CFileDialog, SaveDialogAddsTheDefaultExtension)
{
    char szFolder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szFolder);
    // OFN_NOCHANGEDIR keeps the dialog from changing the current folder of the process, which
    // later tests share. The overwrite prompt stays away only as long as the folder holds no file
    // of the resulting name.
    CFileDialog dlg(FALSE, "vsp", nullptr, OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
                    "Projects (*.vsp)|*.vsp||");
    dlg.m_ofn.lpstrInitialDir = szFolder;
    // OK is posted and not sent, so this callback returns before the dialog acts on it and closes.
    CModalDialogWatch watch([](HWND hDlg) {
        // The name field is an extended combo box, which hands out its inner edit control on
        // request; the text is set on that edit.
        HWND hNameEdit = reinterpret_cast<HWND>(::SendDlgItemMessage(hDlg, kFileNameCombo, CBEM_GETEDITCONTROL, 0, 0));
        ::SetWindowTextA(hNameEdit, "AfxSaveDialogTest");
        ::PostMessage(hDlg, WM_COMMAND, IDOK, 0);
    });

    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The text typed had no extension, so ".vsp" can only come from the default extension. The
    // title leaves it off again.
    EXPECT_STREQ(dlg.GetFileName(), "AfxSaveDialogTest.vsp");
    EXPECT_STREQ(dlg.GetFileExt(), "vsp");
    EXPECT_STREQ(dlg.GetFileTitle(), "AfxSaveDialogTest");
}

// A path longer than the name buffer takes ends the system's dialog as a
// cancel would: the dialog says so, with the limit, where it said nothing.
// One at the limit is chosen as any other.
TEST(CFileDialog, SaysSoWhenTheChosenPathIsLongerThanWindowsTakes)
{
    char szFolder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szFolder);
    // These are lengths of the whole path without its terminator: 259 and the '\0' just fill
    // MAX_PATH, 260 is one too many.
    for (const size_t nLength : {size_t(259), size_t(260)}) {
        SCOPED_TRACE(nLength);
        // The name fills what the folder leaves, and the folder already ends in a backslash. With
        // a folder of 30 characters the names are 229 and 230 long.
        const std::string sName(nLength - std::strlen(szFolder), 'n');
        CFileDialog dlg(FALSE, nullptr, nullptr, OFN_NOCHANGEDIR, "All Files (*.*)|*.*||");
        dlg.m_ofn.lpstrInitialDir = szFolder;
        CModalDialogWatch watch([&sName](HWND hDlg) {
            HWND hNameEdit =
                reinterpret_cast<HWND>(::SendDlgItemMessage(hDlg, kFileNameCombo, CBEM_GETEDITCONTROL, 0, 0));
            ::SetWindowTextA(hNameEdit, sName.c_str());
            ::PostMessage(hDlg, WM_COMMAND, IDOK, 0);
        });
        std::vector<std::string> aMessages;
        INT_PTR nResult = 0;
        {
            // The recorder must be in place while DoModal runs, since the message box comes from
            // inside it and would otherwise wait for an answer. The result and the texts are
            // declared outside the block to be checked after it.
            CMessageBoxRecorder boxes;
            boxes.AnswerEachBox([&aMessages](const CMessageBoxRecorder::Box& box) {
                aMessages.push_back(box.sText);
                return IDOK;
            });
            nResult = dlg.DoModal();
        }
        if (nLength <= 259) {
            EXPECT_EQ(IDOK, nResult);
            EXPECT_EQ(std::string(szFolder) + sName, static_cast<LPCTSTR>(dlg.GetPathName()));
            EXPECT_TRUE(aMessages.empty());
        } else {
            EXPECT_EQ(IDCANCEL, nResult);
            EXPECT_EQ(std::vector<std::string>{"The path you chose has 260 characters, more than the 259 a path may "
                                               "have. Please choose a shorter name or a folder with a shorter path."},
                      aMessages);
        }
    }
}

TEST(CFolderDialog, GivesThePathOfThePickedFolder)
{
    CFolderDialog dlg("Template folder", "C:\\");
    CCommonDialogAnswer answer([](CCommonDialog& common) {
        // Differs from the folder the dialog starts with, so the test fails if the starting folder
        // is what comes back.
        static_cast<CFolderDialog&>(common).SetFolderPath("C:\\templates");
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.GetFolderPath(), "C:\\templates");
}

namespace {

// The system assigns this number at run time, so it is no constant, and the message map needs its
// entry for registered messages.
const UINT WM_FINDREPLACE = ::RegisterWindowMessageA(FINDMSGSTRING);

// The owner of the find dialog, as a grid that searches.
class CFindOwner : public CWnd {
public:
    struct Request {
        CFindReplaceDialog* pNotifier;
        std::string sFindWhat;
        BOOL bFindNext;
        BOOL bDown;
        BOOL bTerminating;
    };
    std::vector<Request> m_requests;

protected:
    // Everything is read out of the dialog now, because it deletes itself after the terminating
    // request. Afterwards pNotifier is good only for comparing addresses.
    afx_msg LRESULT OnFindReplace(WPARAM, LPARAM lParam)
    {
        CFindReplaceDialog* pDlg = CFindReplaceDialog::GetNotifier(lParam);
        m_requests.push_back({pDlg, static_cast<LPCTSTR>(pDlg->GetFindString()), pDlg->FindNext(),
                              pDlg->SearchDown(), pDlg->IsTerminating()});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFindOwner, CWnd)
    ON_REGISTERED_MESSAGE(WM_FINDREPLACE, OnFindReplace)
END_MESSAGE_MAP()

// A find dialog that tells when it is gone.
class CWatchedFindDialog : public CFindReplaceDialog {
public:
    // The flag is held by reference and written by the destructor, so it must outlive the dialog.
    explicit CWatchedFindDialog(BOOL& bDeleted) : m_bDeleted(bDeleted) {}
    ~CWatchedFindDialog() override { m_bDeleted = TRUE; }

private:
    BOOL& m_bDeleted;
};

}  // namespace

TEST(CFindReplaceDialog, TellsItsOwnerOfEachRequestAndDeletesItselfWhenClosed)
{
    CFindOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                               200, nullptr, nullptr));
    BOOL bDeleted = FALSE;
    // Made with new and not deleted here, as the dialog deletes itself once closed; one on the
    // stack would be deleted wrongly.
    auto* pDlg = new CWatchedFindDialog(bDeleted);
    ASSERT_TRUE(pDlg->Create(TRUE, "band", nullptr, FR_DOWN, &owner));
    // Kept apart from the object, which is gone by the time the window is checked for the last
    // time.
    HWND hDlg = pDlg->m_hWnd;
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hDlg), pDlg);

    ::SetDlgItemTextA(hDlg, kFindWhatEdit, "octave");
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, IDOK)));
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PumpMessages(FALSE);

    // One request from the find button and one from the cancel button. The first carries "octave",
    // the text set in the edit, and not "band", with which the dialog was created.
    ASSERT_EQ(owner.m_requests.size(), 2u);
    EXPECT_EQ(owner.m_requests[0].pNotifier, pDlg);
    EXPECT_EQ(owner.m_requests[0].sFindWhat, "octave");
    EXPECT_TRUE(owner.m_requests[0].bFindNext);
    EXPECT_TRUE(owner.m_requests[0].bDown);
    EXPECT_FALSE(owner.m_requests[0].bTerminating);
    EXPECT_TRUE(owner.m_requests[1].bTerminating);
    EXPECT_TRUE(bDeleted);
    EXPECT_FALSE(::IsWindow(hDlg));
    // The owner lives on the stack, so its window goes before the object does.
    owner.DestroyWindow();
}
