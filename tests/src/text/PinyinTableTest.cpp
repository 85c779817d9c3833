#include "src/text/PinyinTable.h"
#include "src/text/PinyinSpelling.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

TEST(PinyinTable, HasTheShapeItsReaderReliesOn)
{
    ASSERT_GE(thePinyinTableSize, 4);
    ASSERT_EQ(thePinyinTableSize % 2, 0);
    EXPECT_TRUE(thePinyinTable[thePinyinTableSize - 2].empty());
    EXPECT_TRUE(thePinyinTable[thePinyinTableSize - 1].empty());
    EXPECT_EQ(thePinyinTable[0], "A");
    EXPECT_EQ(thePinyinTable[thePinyinTableSize - 4], "Zuo");
    std::set<std::string_view> seen;
    size_t entries = 0;
    for (int k = 0; 2 * k + 2 < thePinyinTableSize; ++k) {
        std::string_view syllable = thePinyinTable[2 * k];
        std::string_view chars = thePinyinTable[2 * k + 1];
        ASSERT_FALSE(syllable.empty()) << k;
        EXPECT_LE(syllable.size(), 6u) << syllable;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(syllable[0]))) << syllable;
        for (size_t i = 1; i < syllable.size(); ++i)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(syllable[i]))) << syllable;
        if (k > 0) {
            EXPECT_LT(thePinyinTable[2 * k - 2], syllable);
        }
        EXPECT_TRUE(seen.insert(syllable).second) << syllable;
        ASSERT_FALSE(chars.empty()) << syllable;
        ASSERT_EQ(chars.size() % 2, 0u) << syllable;
        for (size_t i = 0; i < chars.size(); i += 2)
            EXPECT_GE(static_cast<unsigned char>(chars[i]), 0x81u) << syllable;
        entries += chars.size() / 2;
    }
    EXPECT_GT(entries, 25000u);
}

TEST(PinyinTable, GivesTheFirstReadingInTableOrder)
{
    struct Case {
        const char* text;
        const char* pinyin;
    };
    const Case cases[] = {
        {"", ""},
        {"中国", "ZhongGuo"},
        {"上海", "ShangHai"},
        {"长沙", "ChangSha"},
        {"重庆", "ChongQing"}, // the database knows only qing for 庆
        {"银行", "YinHang"},
        {"广州", "AnZhou"},
        {"A1号", "A1Hao"},
        {"啊", "A"},
        {"\x81\x40", "-@"}, // an extension character with a low second byte
        {"\x80\x41", "\x80\x41"},
        {"\xFF\x41", "\xFF\x41"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPinyinSpelling(c.text), c.pinyin) << c.pinyin;
}
