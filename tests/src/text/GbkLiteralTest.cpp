#include <gtest/gtest.h>

#include <string>

#include "platform/base/CString.h"

// The program's text is code page 936: plain narrow literals must arrive as GBK bytes.
TEST(GbkLiterals, NarrowLiteralsHoldGbkBytes)
{
    CString s = "创建日志文件错误!";
    const unsigned char expected[] = {0xb4, 0xb4, 0xbd, 0xa8, 0xc8, 0xd5, 0xd6, 0xbe, 0xce,
                                      0xc4, 0xbc, 0xfe, 0xb4, 0xed, 0xce, 0xf3, 0x21};
    ASSERT_EQ(s.GetLength(), static_cast<int>(sizeof(expected)));
    for (size_t i = 0; i < sizeof(expected); ++i)
        EXPECT_EQ(static_cast<unsigned char>(s[i]), expected[i]) << "byte " << i;
}

TEST(GbkLiterals, Utf8LiteralsStayUtf8)
{
    std::u8string s = u8"中文";
    const unsigned char expected[] = {0xe4, 0xb8, 0xad, 0xe6, 0x96, 0x87};
    ASSERT_EQ(s.size(), sizeof(expected));
    for (size_t i = 0; i < sizeof(expected); ++i)
        EXPECT_EQ(static_cast<unsigned char>(s[i]), expected[i]);
}
