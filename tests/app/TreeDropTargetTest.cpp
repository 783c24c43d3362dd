// Behaviours of the tree's drop target for files from the shell: which items
// take a drop, how dropped folders expand, and that paths keep their full
// length.

#include "app/MultiTree.h"
#include "app/TreeFileImporter.h"

#include "import/TreeItemData.h"

#include "AfxOleInit.h"
#include "TestSupport.h"
#include "support/CTestDataObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Drives the tree's drop target without a mouse, by calling its OnDragEnter, OnDragOver and OnDrop
// directly. The fixture builds a small tree in a host window, and a recording importer notes the
// paths it is handed instead of reading them. A test first offers data, then moves to or drops on
// an item, and finally looks at the returned effect, the highlight, the selection, the recorded
// paths or the message boxes. Dropped files and folders are real ones in a scratch folder that is
// emptied after each test.
constexpr DWORD_PTR kGroupSource = 122;
constexpr DWORD_PTR kResultTableLab = 130;

// Copies the paths during the call, so they can be compared after the caller's array is gone. The
// list grows over several calls until a test clears it.
class CRecordingImporter : public CTreeFileImporter {
public:
    int ImportFiles(CStringArray& paths) override
    {
        ++m_nCalls;
        for (INT_PTR i = 0; i < paths.GetSize(); ++i)
            m_paths.push_back(static_cast<LPCTSTR>(paths[i]));
        return 0;
    }
    int m_nCalls = 0;
    std::vector<std::string> m_paths;
};

class CHostWnd : public CWnd {
public:
    BOOL CreateTopLevel()
    {
        return CreateEx(0, AfxRegisterWndClass(0), "Tree bar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400,
                        500, nullptr, nullptr);
    }
};

class TreeDropTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // OLE has to be initialised before the drop target is registered, as Windows refuses the
        // registration otherwise.
        ASSERT_TRUE(AfxOleInit());
        ASSERT_TRUE(m_host.CreateTopLevel());
        // The tree sits off the bar's corner, as in the bar, so that points are converted.
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(10, 30, 380, 450),
                                  &m_host, 100));
        // Registered for the host rather than the tree, which is why the tests pass points in the
        // host's client coordinates.
        ASSERT_TRUE(m_tree.RegisterDropTarget(&m_host));
        m_tree.SetFileImporter(&m_importer);
        BuildTree();
        char szTemp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, szTemp);
        // The process id keeps test programs running side by side apart. Tests within one process
        // share the name, so TearDown has to leave nothing behind.
        m_sScratch = std::string(szTemp) + "vestolar-drop-" + std::to_string(::GetCurrentProcessId());
        ::CreateDirectoryA(m_sScratch.c_str(), nullptr);
    }
    void TearDown() override
    {
        m_data.Release();
        m_host.DestroyWindow();
        RemoveFolder(m_sScratch);
    }

    // Workspace > project > "Measurement data" > group 122 > one leaf;
    // project > results folder > table 130 > one leaf.
    void BuildTree()
    {
        // The workspace, measurement data and results items carry marker values; the others carry
        // plain numbers in place of real pointers or table numbers.
        m_hWorkspace = Insert("Workspace", kItemWorkspace, TVI_ROOT);
        m_hProject = Insert("Project 1", 0x10000, m_hWorkspace);
        m_hMeasData = Insert("Measurement data", kItemMeasurementData, m_hProject);
        m_hGroup = Insert("Source room", kGroupSource, m_hMeasData);
        m_hLeaf = Insert("1: level", 0x20000, m_hGroup);
        m_hResults = Insert("Results", kItemResults, m_hProject);
        m_hLabTable = Insert("Laboratory", kResultTableLab, m_hResults);
        Insert("summary", 0x30000, m_hLabTable);
        // Every parent is expanded because the tree control gives no rectangle for an item below a
        // collapsed one, and PointOn needs that rectangle.
        m_tree.Expand(m_hWorkspace, TVE_EXPAND);
        m_tree.Expand(m_hProject, TVE_EXPAND);
        m_tree.Expand(m_hMeasData, TVE_EXPAND);
        m_tree.Expand(m_hResults, TVE_EXPAND);
        m_tree.Expand(m_hGroup, TVE_EXPAND);
        m_tree.Expand(m_hLabTable, TVE_EXPAND);
    }
    HTREEITEM Insert(const char* lpszText, DWORD_PTR dwData, HTREEITEM hParent)
    {
        HTREEITEM hItem = m_tree.InsertItem(lpszText, hParent);
        m_tree.SetItemData(hItem, dwData);
        return hItem;
    }

    // The item that shows the drop highlight, or null.
    HTREEITEM HighlightedItem()
    {
        for (HTREEITEM hItem : {m_hWorkspace, m_hProject, m_hMeasData, m_hGroup, m_hLeaf, m_hResults, m_hLabTable}) {
            if (m_tree.GetItemState(hItem, TVIS_DROPHILITED) != 0)
                return hItem;
        }
        return nullptr;
    }

    // The middle of hItem in the client coordinates of the bar window.
    CPoint PointOn(HTREEITEM hItem)
    {
        CRect rect;
        m_tree.GetItemRect(hItem, &rect, TRUE);
        CPoint point = rect.CenterPoint();
        m_tree.ClientToScreen(&point);
        m_host.ScreenToClient(&point);
        return point;
    }

    void Offer(const std::vector<CString>& paths)
    {
        m_source.SetFiles(paths);
        m_data.Attach(m_source.GetInterface());
    }
    // Returns the answer of the move, not of the entry. The drag is left open, without
    // OnDragLeave, so the highlight can still be examined.
    DROPEFFECT EnterAndMoveTo(HTREEITEM hItem)
    {
        Target().OnDragEnter(&m_host, &m_data, MK_LBUTTON, PointOn(hItem));
        return Target().OnDragOver(&m_host, &m_data, MK_LBUTTON, PointOn(hItem));
    }
    // Enters and moves first, so that OnDrop finds the state a real drag would have left.
    BOOL DropOn(HTREEITEM hItem)
    {
        EnterAndMoveTo(hItem);
        return Target().OnDrop(&m_host, &m_data, DROPEFFECT_COPY, PointOn(hItem));
    }
    COleDropTarget& Target() { return m_tree.GetDropTarget(); }

    std::string MakeFile(const std::string& sRelative)
    {
        const std::string sPath = m_sScratch + "\\" + sRelative;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is used. Its folder must already exist.
        std::ofstream(sPath) << "x";
        return sPath;
    }
    std::string MakeFolder(const std::string& sRelative)
    {
        const std::string sPath = m_sScratch + "\\" + sRelative;
        ::CreateDirectoryA(sPath.c_str(), nullptr);
        return sPath;
    }
    // Empties the folder depth first, since Windows removes only empty directories.
    static void RemoveFolder(const std::string& sFolder)
    {
        WIN32_FIND_DATAA findData;
        HANDLE hFind = ::FindFirstFileA((sFolder + "\\*").c_str(), &findData);
        if (hFind != INVALID_HANDLE_VALUE) {
            do {
                const std::string sName = findData.cFileName;
                // Without this the recursion would enter the folder itself and its parent. The
                // continue still runs FindNextFileA in the loop's condition.
                if (sName == "." || sName == "..")
                    continue;
                const std::string sPath = sFolder + "\\" + sName;
                if (findData.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveFolder(sPath);
                else
                    ::DeleteFileA(sPath.c_str());
            } while (::FindNextFileA(hFind, &findData));
            ::FindClose(hFind);
        }
        ::RemoveDirectoryA(sFolder.c_str());
    }

    CHostWnd m_host;
    CMultiTree m_tree;
    CRecordingImporter m_importer;
    CTestDataObject m_source;  // before m_data, which holds it
    COleDataObject m_data;
    std::string m_sScratch;
    HTREEITEM m_hWorkspace = nullptr, m_hProject = nullptr, m_hMeasData = nullptr, m_hGroup = nullptr;
    HTREEITEM m_hLeaf = nullptr, m_hResults = nullptr, m_hLabTable = nullptr;
};

TEST_F(TreeDropTargetTest, OffersACopyOnlyWhereFilesCanBeFiled)
{
    Offer({"C:\\data\\a.vsf"});
    struct CCase {
        const char* m_lpszItem;
        HTREEITEM m_hItem;
        DROPEFFECT m_effect;
    };
    const CCase cases[] = {
        {"measurement data", m_hMeasData, DROPEFFECT_COPY},
        {"project node", m_hProject, DROPEFFECT_COPY},
        {"table group", m_hGroup, DROPEFFECT_COPY},
        {"workspace", m_hWorkspace, DROPEFFECT_NONE},
        {"results folder", m_hResults, DROPEFFECT_NONE},
        {"result table 130", m_hLabTable, DROPEFFECT_NONE},
        {"measurement leaf", m_hLeaf, DROPEFFECT_NONE},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_lpszItem);
        EXPECT_EQ(c.m_effect, EnterAndMoveTo(c.m_hItem));
        // A refused item must leave no highlight at all, including the one from an accepted item
        // before it: the workspace row follows the table group.
        EXPECT_EQ(c.m_effect == DROPEFFECT_COPY ? c.m_hItem : nullptr, HighlightedItem());
    }
}

TEST_F(TreeDropTargetTest, RefusesDataWithoutAFileList)
{
    // The text looks like a path and the group does take files, so only the missing file list can
    // cause the refusal.
    m_source.SetText("C:\\data\\a.vsf");
    m_data.Attach(m_source.GetInterface());
    EXPECT_EQ(DROPEFFECT_NONE, EnterAndMoveTo(m_hGroup));
    // OnDrop is called although the move answered with no effect, to show that it refuses by
    // itself.
    EXPECT_FALSE(Target().OnDrop(&m_host, &m_data, DROPEFFECT_COPY, PointOn(m_hGroup)));
    EXPECT_EQ(0, m_importer.m_nCalls);
}

TEST_F(TreeDropTargetTest, ImportsTheDroppedFilesIntoTheGroupUnderTheCursor)
{
    const std::vector<std::string> files = {MakeFile("a.vsf"), MakeFile("room 2.sdf")};
    Offer({files[0].c_str(), files[1].c_str()});
    EXPECT_TRUE(DropOn(m_hGroup));
    EXPECT_EQ(1, m_importer.m_nCalls);
    EXPECT_EQ(files, m_importer.m_paths);
    // ImportFiles receives paths but no target, so the group under the cursor is checked through
    // the tree's selection.
    EXPECT_EQ(m_hGroup, m_tree.GetSelectedItem());
    EXPECT_EQ(nullptr, HighlightedItem());
}

TEST_F(TreeDropTargetTest, AFolderWithTheInstrumentProjectFileYieldsOnlyThatFile)
{
    const std::string sFolder = MakeFolder("site");
    // A measurement file that would be taken from an ordinary folder; here it must be missing from
    // the recorded paths.
    MakeFile("site\\a.vsf");
    const std::string sProject = MakeFile("site\\KEL-303.KPF");
    Offer({sFolder.c_str()});
    EXPECT_TRUE(DropOn(m_hGroup));
    EXPECT_EQ(std::vector<std::string>{sProject}, m_importer.m_paths);
}

TEST_F(TreeDropTargetTest, AFolderYieldsItsMeasurementFilesPatternAfterPattern)
{
    const std::string sFolder = MakeFolder("room");
    // The order is by pattern, not by name: a.prj comes last although it sorts first.
    const std::vector<std::string> expected = {
        MakeFile("room\\b.vsf"), MakeFile("room\\c.sdf"), MakeFile("room\\d.kcd"),
        MakeFile("room\\e.vsp"), MakeFile("room\\a.prj"),
    };
    MakeFile("room\\notes.txt");
    // A folder whose name matches a measurement pattern, which must not be taken for a file.
    MakeFolder("room\\sub.vsf");
    const std::string sAfter = MakeFile("after.vsf");
    Offer({sFolder.c_str(), sAfter.c_str()});
    EXPECT_TRUE(DropOn(m_hGroup));
    std::vector<std::string> withFile = expected;
    // The folder's files take its place in the drop, ahead of the file offered after it.
    withFile.push_back(sAfter);
    EXPECT_EQ(withFile, m_importer.m_paths);
}

TEST_F(TreeDropTargetTest, ReportsAPathItCannotOpenWithItsFullName)
{
    const std::string sFile = MakeFile("a.vsf");
    struct CCase {
        const char* m_lpszCase;
        std::string m_sPath;
    };
    const CCase cases[] = {
        {"longer than 260 characters", m_sScratch + "\\" + std::string(300, 'x') + ".vsf"},
        {"missing", m_sScratch + "\\gone.vsf"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_lpszCase);
        // A new recorder for each case keeps the count of one box from including the box of the
        // case before.
        CMessageBoxRecorder boxes;
        m_importer.m_paths.clear();
        m_data.Release();
        Offer({c.m_sPath.c_str(), sFile.c_str()});
        EXPECT_TRUE(DropOn(m_hGroup));
        ASSERT_EQ(1u, boxes.m_boxes.size());
        EXPECT_EQ(c.m_sPath + " was not found.", boxes.m_boxes[0].sText);
        // The unreadable path comes first in the offer, yet the good file after it is still
        // imported.
        EXPECT_EQ(std::vector<std::string>{sFile}, m_importer.m_paths);
    }
}

}  // namespace
