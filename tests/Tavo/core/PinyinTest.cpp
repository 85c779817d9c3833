// Pinyin spellings of names and the search forms a dialog adds to the records it sends.

#include "src/text/PinyinSpelling.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"

#include <gtest/gtest.h>

namespace
{

TEST(PinyinSpelling, SpellsNamesByCharacter)
{
    const struct {
        const char* text; // code page 936
        const char* spelling;
    } cases[] = {
        {"", ""},
        {"北京", "BeiJing"},
        {"ABC物流", "ABCWuLiu"},
        {"上海2号仓", "ShangHai2HaoCang"},
        {"abc-物流", "abc-WuLiu"},
        {"\x81\x41Z", "-AZ"}, // a lead byte before a byte below 0x80
        {"\x80Z", "\x80Z"},   // not a lead byte: passes through
        {"\xA1\xA1x", "x"},   // a full-width space has no reading
        {"物\x81", "Wu\x81"}, // a lead byte cut off at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPinyinSpelling(c.text), c.spelling) << c.text;
    EXPECT_EQ(GetPinyinSpelling(nullptr), "");
}

class PinyinFieldsTest : public DialogTestBase
{
};

TEST_F(PinyinFieldsTest, ChangedNamesGetSpellingAndInitials)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    dialog.m_record.SetValue("consignee_name", Utf8Text(u8"老客户"));
    const struct {
        const char8_t* name;
        const char* spelling;
        const char* initials;
    } cases[] = {
        {u8"北京物流", "beijingwuliu", "bjwl"},
        {u8"ABC物流", "abcwuliu", "abcwl"},
        {u8"abc物流", "abcwuliu", "wl"},
        {u8"7号A仓", "7haoacang", "hac"},
    };
    for (const auto& c : cases) {
        CAPPParamItem params;
        params.AddChild("consignor_name", Utf8Text(c.name));
        params.AddChild("consignor_name_py", "stale");
        dialog.AddPinyinFields(&params, "consignor_name");
        EXPECT_EQ(params.GetChildValue("consignor_name_py"), c.spelling);
        EXPECT_EQ(params.GetChildValue("consignor_name_sx"), c.initials);
        EXPECT_EQ(params.children.size(), 3u); // replaced, not added twice
    }
    // An unchanged name, or a field that is not sent, gets no forms.
    CAPPParamItem unchanged;
    unchanged.AddChild("consignee_name", Utf8Text(u8"老客户"));
    dialog.AddPinyinFields(&unchanged, "consignee_name");
    dialog.AddPinyinFields(&unchanged, "consignee_contact");
    EXPECT_EQ(unchanged.ToJson(), R"({"consignee_name":")" + Utf8Text(u8"老客户") + R"("})");
}

} // namespace
