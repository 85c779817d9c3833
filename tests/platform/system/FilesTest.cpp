/*
 * Exercises the Windows-style file calls on real files in a temporary folder. Paths go in as GBK
 * with either separator, while the names on disk are checked as UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Sync.h"
#include "tests/support/TempDir.h"

TEST(Files, GbkPathsWithEitherSeparatorReachTheSameFile)
{
    TempDir dir;
    // The name is appended directly, so this relies on Path() ending with a separator.
    std::string folder = dir.Path() + "数据";
    ASSERT_TRUE(CreateDirectory(folder.c_str(), nullptr));
    EXPECT_FALSE(CreateDirectory(folder.c_str(), nullptr));
    std::string file = folder + "\\乗.txt"; // the name's trail byte 0x5C is no separator
    FILE* f = _tfopen(file.c_str(), "w+t");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
    std::string slashed = folder + "/乗.txt";
    EXPECT_TRUE(PathFileExists(slashed.c_str()));
    // Tests for equality, not for one bit, so no other attribute may be reported with it.
    EXPECT_EQ(GetFileAttributes(folder.c_str()), FILE_ATTRIBUTE_DIRECTORY);
    // On disk the name is UTF-8.
    std::string native = dir.Path() + platform::GbkToUtf8String("数据/乗.txt");
    // Plain fopen hands these bytes to the system as they are, so it finds the file only if the
    // calls above stored exactly this UTF-8 name.
    FILE* g = std::fopen(native.c_str(), "r");
    ASSERT_NE(g, nullptr);
    std::fclose(g);
}

TEST(Files, MoveCopyAndDelete)
{
    TempDir dir;
    std::string a = dir.File("a.txt");
    std::string b = dir.File("b.txt");
    FILE* f = _tfopen(a.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("hello", f);
    std::fclose(f);
    // TRUE means fail if the target exists: the first copy creates b.txt, so the second must fail.
    EXPECT_TRUE(CopyFile(a.c_str(), b.c_str(), TRUE));
    EXPECT_FALSE(CopyFile(a.c_str(), b.c_str(), TRUE)) << "target exists";
    EXPECT_FALSE(MoveFile(a.c_str(), b.c_str())) << "MoveFile never replaces";
    EXPECT_TRUE(MoveFileEx(a.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_FALSE(PathFileExists(a.c_str()));
    EXPECT_TRUE(DeleteFile(b.c_str()));
    EXPECT_FALSE(DeleteFile(b.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(Files, ProgramFolderEndsWithASeparator)
{
    std::string folder = platform::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    char path[MAX_PATH];
    DWORD n = GetModuleFileName(nullptr, path, MAX_PATH);
    ASSERT_GT(n, 0u);
    // Searching backwards from position 0 can match only at the start, so 0 means the path begins
    // with the folder, and npos that it does not.
    EXPECT_EQ(std::string(path).rfind(folder, 0), 0u);
}
