#include "src/text/FieldHelpers.h"

#include <gtest/gtest.h>

TEST(FieldHelpers, ClassifiesMobileNumbers)
{
    struct Case {
        const char* text;
        int carrier;
    };
    const Case cases[] = {
        {"13812345678", 1},   {"18812345678", 1}, {"13012345678", 2},  {"17712345678", 2},
        {"13312345678", 3},   {"19912345678", 3}, {"12012345678", 3},  {"1381234567", -1},
        {"138123456789", -1}, {"", -1},           {"abcdefghijk", -1}, {"138 1234 567", -1},
        {"1381234567x", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetMobileCarrier(c.text), c.carrier) << c.text;
}

TEST(FieldHelpers, DocumentPrefixesAndTextTests)
{
    EXPECT_EQ(GetDocumentPrefix("RZ_CUSTOMER_BILL"), "CBL");
    EXPECT_EQ(GetDocumentPrefix("RZ_SHIPPING_ORDER_STATEMENT"), "SST");
    EXPECT_EQ(GetDocumentPrefix("rz_customer_bill"), "");
    EXPECT_TRUE(ContainsString({"a", "bb", "c"}, "bb"));
    EXPECT_FALSE(ContainsString({"a", "bb", "c"}, "b"));
    EXPECT_FALSE(ContainsString({}, ""));
    EXPECT_TRUE(IsAsciiLetters("AbcZ"));
    EXPECT_FALSE(IsAsciiLetters(""));
    EXPECT_FALSE(IsAsciiLetters("ab1"));
    EXPECT_FALSE(IsAsciiLetters("中"));
}

TEST(FieldHelpers, ConvertsUtf8ToGbk)
{
    std::string utf8(reinterpret_cast<const char*>(u8"中A"));
    EXPECT_EQ(Utf8ToGbkCopy(utf8), "中A");
}
