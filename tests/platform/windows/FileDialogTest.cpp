// File and folder pickers answered from a script.

#include "platform/windows/FileDialog.h"
#include "tests/platform/windows/WindowTestSupport.h"

namespace
{
// Answers file and folder pickers from a queue and checks what a caller reads back. PushFileAnswer
// supplies the paths for the next picker and an empty list stands for cancelling, so it has to be
// called before DoModal or SHBrowseForFolder. Files are read through CFileDialog's accessors,
// folders through an item list turned into a path, and the last test checks the pickers'
// translated words.
class FileDialogTest : public WindowTest
{
};
} // namespace

TEST_F(FileDialogTest, SaveDialogAddsTheDefaultExtensionAndSplitsThePath)
{
    CFileDialog dlg(FALSE, "xls", "导出", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Excel 文件(*.xls)|*.xls|所有文件(*.*)|*.*||");
    // The answer has no extension, so the default "xls" is added, and the title is the name
    // without it.
    platform::test::PushFileAnswer({"/tmp/报表/运单"});
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), "/tmp/报表/运单.xls");
    EXPECT_EQ(dlg.GetFileName(), "运单.xls");
    EXPECT_EQ(dlg.GetFileExt(), "xls");
    EXPECT_EQ(dlg.GetFileTitle(), "运单");
    EXPECT_EQ(dlg.GetFolderPath(), "/tmp/报表");
    platform::test::PushFileAnswer({});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, MultipleSelectionWalksEveryPathAndRespectsTheBuffer)
{
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    std::vector<char> buffer(4000, '\0');
    // The buffer belongs to the caller and must outlive its use by the dialog; nMaxFile gives its
    // size in bytes.
    dlg.m_ofn.lpstrFile = buffer.data();
    dlg.m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    platform::test::PushFileAnswer({"/data/a.jpg", "/data/照片.png"});
    ASSERT_EQ(dlg.DoModal(), IDOK);
    std::vector<std::string> paths;
    // GetNextPathName moves pos on and makes it null after the last path, so the loop has no step
    // of its own.
    for (POSITION pos = dlg.GetStartPosition(); pos != nullptr;)
        paths.push_back(dlg.GetNextPathName(pos).GetString());
    EXPECT_EQ(paths, (std::vector<std::string>{"/data/a.jpg", "/data/照片.png"}));

    // Names that do not fit the caller's buffer fail instead of overflowing it.
    char small[12] = {};
    dlg.m_ofn.lpstrFile = small;
    dlg.m_ofn.nMaxFile = sizeof small;
    // The path needs 21 bytes and a terminator, but the buffer holds 12.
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
    // The caller owns the returned list and frees it with CoTaskMemFree. Cancelling returns null,
    // which leaves nothing to free.
    LPITEMIDLIST pidl = SHBrowseForFolder(&bi);
    ASSERT_NE(pidl, nullptr);
    char path[MAX_PATH] = {};
    EXPECT_TRUE(SHGetPathFromIDList(pidl, path));
    EXPECT_STREQ(path, "/home/用户/导出");
    EXPECT_STREQ(display, "导出");
    CoTaskMemFree(pidl);
    platform::test::PushFileAnswer({});
    EXPECT_EQ(SHBrowseForFolder(&bi), nullptr);
}

TEST_F(FileDialogTest, PickersSpeakChinese)
{
    // The "&" shortcut marks, "%1" and line breaks must survive translation.
    struct Case {
        const char* english;
        const char* shown;
    } cases[] = {
        {"Look in:", "查找范围:"},
        {"File &name:", "文件名(&N):"},
        {"Files of type:", "文件类型:"},
        {"&Save", "保存(&S)"},
        {"Cancel", "取消"},
        {"%1\nFile not found.\nPlease verify the correct file name was given.",
         "%1\n找不到文件。\n请检查文件名是否正确。"},
        // A text the table does not hold stays as Qt wrote it.
        {"Zebra crossing", "Zebra crossing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::test::FileDialogWord(c.english), c.shown) << c.english;
}
