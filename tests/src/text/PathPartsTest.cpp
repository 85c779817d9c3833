// The directory part of a path: drive and directory with the last separator, either separator,
// and a backslash inside a double-byte character left alone.

#include "src/text/PathParts.h"

#include <gtest/gtest.h>

TEST(PathPartsTest, TheDirectoryPartKeepsTheDriveAndTheLastSeparator)
{
    const struct {
        const char* path;
        const char* directory;
    } cases[] = {
        {"C:\\data\\in\\a.xls", "C:\\data\\in\\"},
        {"/tmp/export/a.xls", "/tmp/export/"},
        {"C:/data\\mixed/a.xls", "C:/data\\mixed/"},
        {"C:\\data\\in\\", "C:\\data\\in\\"},
        {"C:a.xls", "C:"},
        {"a.xls", ""},
        {"", ""},
        {"\\\\host\\share\\a.xls", "\\\\host\\share\\"},
        // 表 is B1 ED; the pair 81 5C is one character of code page 936: its second byte is no separator.
        {"D:\\\xB1\xED\\\x81\x5C.xls", "D:\\\xB1\xED\\"},
        {"\x81\x5C", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GetDirectoryPart(c.path), c.directory);
    }
}
