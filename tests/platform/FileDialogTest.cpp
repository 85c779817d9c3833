// File and folder pickers answered from a script.

#include "platform/FileDialog.h"
#include "tests/platform/WindowTestSupport.h"

namespace {
class FileDialogTest : public WindowTest {};
} // namespace

TEST_F(FileDialogTest, SaveDialogAddsTheDefaultExtensionAndSplitsThePath)
{
    CFileDialog dlg(FALSE, "xls", "导出", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Excel 文件(*.xls)|*.xls|所有文件(*.*)|*.*||");
    // The scripted path has no extension, so the default "xls" is appended. The parts are then cut
    // from the completed path: the extension without its dot, the title without the extension, the
    // folder without a closing slash.
    platform::test::PushFileAnswer({"/tmp/报表/运单"});
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), "/tmp/报表/运单.xls");
    EXPECT_EQ(dlg.GetFileName(), "运单.xls");
    EXPECT_EQ(dlg.GetFileExt(), "xls");
    EXPECT_EQ(dlg.GetFileTitle(), "运单");
    EXPECT_EQ(dlg.GetFolderPath(), "/tmp/报表");
    // An empty answer stands for the user cancelling the picker.
    platform::test::PushFileAnswer({});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, MultipleSelectionWalksEveryPathAndRespectsTheBuffer)
{
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    std::vector<char> buffer(4000, '\0');
    // The chosen names are written into the caller's memory, so the pointer and nMaxFile must be
    // set together and the buffer must outlive the walk over the paths.
    dlg.m_ofn.lpstrFile = buffer.data();
    dlg.m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    platform::test::PushFileAnswer({"/data/a.jpg", "/data/照片.png"});
    ASSERT_EQ(dlg.DoModal(), IDOK);
    std::vector<std::string> paths;
    // GetNextPathName moves pos on by itself and sets it to null after the last path, hence the
    // loop without an increment.
    for (POSITION pos = dlg.GetStartPosition(); pos != nullptr;)
        paths.push_back(dlg.GetNextPathName(pos).GetString());
    EXPECT_EQ(paths, (std::vector<std::string>{"/data/a.jpg", "/data/照片.png"}));

    // Names that do not fit the caller's buffer fail instead of overflowing it.
    char small[12] = {};
    dlg.m_ofn.lpstrFile = small;
    dlg.m_ofn.nMaxFile = sizeof small;
    // The path is 21 bytes long before any terminator, against a buffer of 12.
    platform::test::PushFileAnswer({"/data/a-long-name.jpg"});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, FolderPickerReturnsAPathThroughTheItemList)
{
    char display[MAX_PATH] = {};
    BROWSEINFO bi;
    bi.pszDisplayName = display;
    bi.lpszTitle = "请选择文件夹";
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    platform::test::PushFileAnswer({"/home/用户/导出"});
    LPITEMIDLIST pidl = SHBrowseForFolder(&bi);
    ASSERT_NE(pidl, nullptr);
    char path[MAX_PATH] = {};
    EXPECT_TRUE(SHGetPathFromIDList(pidl, path));
    EXPECT_STREQ(path, "/home/用户/导出");
    EXPECT_STREQ(display, "导出");
    // The item list belongs to the caller and is freed only after the path has been read from it.
    // A cancelled picker returns null and leaves nothing to free.
    CoTaskMemFree(pidl);
    platform::test::PushFileAnswer({});
    EXPECT_EQ(SHBrowseForFolder(&bi), nullptr);
}
