/*
 * Checks the translation between stored values and the text shown for them, first for the flag
 * label functions and then for CControlItem's GetDisplayText and ParseDisplayText. What an item
 * does depends on its table_name, db_type, name, fmt and child items, so the tests set these
 * fields and compare strings. Stored values are UTF-8 and shown text is GBK, hence the U8 helper
 * on one side and narrow literals on the other. Lookups of constants, customers and vehicle types
 * go through the installed context, which the DisplayText fixture replaces with a fake for the
 * length of each test.
 */
#include "ControlItemFakeServices.h"

#include "Tavo/schema/registry/FlagLabel.h"

#include <gtest/gtest.h>

namespace
{

struct LabelCase {
    const char* field;
    const char* value;
    const char* label; // GBK
};

TEST(FlagLabels, FormatTableByFieldAndValue)
{
    // The field name picks the pair of words, so the same value can read in opposite ways: 0 is 停用
    // for is_used but 启用 for is_stoped. Some fields show nothing for 0, as need_pickup does, where
    // is_submit shows 否. A field without an entry gives 是 for a non-zero number, including -1, and
    // 否 for an empty value.
    const LabelCase cases[] = {
        {"is_deleted", "1", "隐藏"},
        {"is_deleted", "0", "显示"},
        {"need_pickup", "1", "提"},
        {"need_pickup", "0", ""},
        {"is_checked", "x1", ""},
        {"is_checked", "3", "已扫"},
        {"td_count", "2", "送"},
        {"is_truck_delivery", "1", "送"},
        {"is_manual", "0", "合同"},
        {"is_unqualified", "0", "合格"},
        {"is_rebate_paid", "1", "已付"},
        {"is_rebate_paid", "2", "未付"},
        {"is_rebate_paid", "3", ""},
        {"is_info_paid", "0", ""},
        {"is_express", "1", "已回传"},
        {"is_express", "2", "错误"},
        {"is_express", "5", ""},
        {"t", "1", "客户"},
        {"t", "2", "货品"},
        {"t", "0", ""},
        {"is_stoped", "1", "停用"},
        {"is_stoped", "0", "启用"},
        {"is_used", "0", "停用"},
        {"is_disabled", "0", "启用"},
        {"is_o_closed", "1", "结清"},
        {"is_d_park_fee_closed", "1", "结清"},
        {"is_safety_stock", "1", "是"},
        {"is_safety_stock", "0", ""},
        {"is_submit", "0", "否"},
        {"is_transfer", "0", "自运"},
        {"is_bonded", "0", "完税"},
        {"is_active", "0", "停止"},
        {"unknown_flag", "7", "是"},
        {"unknown_flag", "", "否"},
        {"unknown_flag", "-1", "是"},
        {"is_auth", "1", "已验"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(FormatFlagLabel(c.field, c.value), c.label) << c.field << " " << c.value;
}

// Parsing works from a table of its own, so formatting a value and parsing the label may not
// return the value. For is_deleted, 1 is shown as 隐藏, but 隐藏 parses to 0. Do not replace one
// function by the reverse of the other.
TEST(FlagLabels, ParseReadsItsOwnListNotTheInverse)
{
    struct ParseCase {
        const char* field;
        const char8_t* label;
        const char* value;
    };
    // Most labels mean the same for whatever field is given, which the name "any" stands for. A
    // few depend on the field: 货品 is 2 for t and 0 for is_x.
    const ParseCase cases[] = {
        {"is_deleted", u8"隐藏", "0"},
        {"is_deleted", u8"显示", "1"},
        {"is_deactive", u8"停用", "1"},
        {"is_disabled", u8"启用", "0"},
        {"is_stoped", u8"停用", "0"},
        {"is_used", u8"启用", "1"},
        {"t", u8"货品", "2"},
        {"is_x", u8"货品", "0"},
        {"t", u8"客户", "1"},
        {"is_x", u8"客户", "0"},
        {"is_info_paid", u8"未付", "0"},
        {"any", u8"已付", "1"},
        {"any", u8"下架", "0"},
        {"any", u8"已拣", "1"},
        {"any", u8"抄码", "1"},
        {"any", u8"已提货", "0"},
        {"any", u8"", "0"},
        {"any", u8"是", "1"},
        {"any", u8"否", "0"},
        {"any", u8"中转", "1"},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseFlagLabel(c.field, U8(c.label)), c.value) << c.field;
}

// Fills the fake with two constant groups, two vehicle types and two customers, and prepares an
// item that reads pay_type. The services member installs itself as the context on construction. It
// is declared before the item, so it is in place before the item exists and is removed after the
// item is gone.
class DisplayText : public testing::Test
{
  protected:
    void SetUp() override
    {
        services.AddConstant("pay_type", "a", U8(u8"现付"));
        services.AddConstant("pay_type", "b", U8(u8"到付"));
        services.AddConstant("pay_type", "c", U8(u8"月结"));
        services.AddConstant("split_type", "not", U8(u8"不分摊"));
        services.AddConstant("split_type", "w", U8(u8"按重量"));
        services.AddVehicleType("9.6", U8(u8"九米六"), U8(u8"9.6米厢式"));
        services.AddVehicleType("4.2", U8(u8"四米二"), U8(u8"4.2米厢式"));
        services.customers = {{"7", reinterpret_cast<const char*>(u8"华北物流")}, {"8", "Acme Freight"}};
        // These four fields and the format flag together describe a lookup: the constants table,
        // the group in it, the member holding the code and the member holding the word. Without
        // kFmtCoded the codes are shown untranslated.
        constant.table_name = "RZ_CONSTANT";
        constant.table_type_item_value = "pay_type";
        constant.table_code_item_name = "code";
        constant.table_descr_item_name = "descr";
        constant.fmt = kFmtCoded;
    }
    CFakeItemServices services;
    CControlItem constant;
};

TEST_F(DisplayText, ConstantCodesTranslateByPartAndByComma)
{
    // The value is split at | into parts, which are joined with a slash, and each part is split at
    // commas, which are kept. So a,b|c becomes 现付,到付 for the first part and 月结 for the second.
    EXPECT_EQ(constant.GetDisplayText(U8(u8"a,b|c")), "现付,到付/月结");
    // Codes without a word show as they stand.
    EXPECT_EQ(constant.GetDisplayText("a,zz|zz"), "现付,zz/zz");
    EXPECT_EQ(constant.GetDisplayText(""), "");
    constant.fmt = 0;
    EXPECT_EQ(constant.GetDisplayText("a,b"), "a,b");
    constant.fmt = kFmtCoded;
    constant.table_type_item_value = "split_type";
    // The code "not" shows as a single blank and not as its word 不分摊, so the slash still separates
    // two parts.
    EXPECT_EQ(constant.GetDisplayText("not|w"), " /按重量");
}

TEST_F(DisplayText, TheListsInvalidMarkIsAWordWhereTheCodeListHasNone)
{
    // The lists write "invalid" into an invalidated record's state field.
    EXPECT_EQ(constant.GetDisplayText("invalid"), "已作废");
    // The mark is recognised part by part, so it can stand beside an ordinary code.
    EXPECT_EQ(constant.GetDisplayText("a|invalid"), "现付/已作废");
    // A code list that has a word for it keeps its own.
    services.AddConstant("pay_type", "invalid", U8(u8"作废单"));
    // The group is searched before the built-in word is used. Reversing that order would hide a
    // word the code list defines for itself.
    EXPECT_EQ(constant.GetDisplayText("invalid"), "作废单");
}

TEST_F(DisplayText, ConstantTextsParseBackWithoutCase)
{
    services.AddConstant("pay_type", "m", "Monthly");
    // Words are matched without regard to case, so MONTHLY finds Monthly and gives m. A word that
    // is not in the list is dropped together with its comma, which leaves b,m.
    EXPECT_EQ(constant.ParseDisplayText(U8(u8"到付,MONTHLY,未知")), "b,m");
    constant.fmt = 0;
    EXPECT_EQ(constant.ParseDisplayText(U8(u8"到付")), U8(u8"到付"));
}

TEST_F(DisplayText, CustomersAndVehicleTypesBothWays)
{
    CControlItem customer;
    customer.table_name = "RZ_CUSTOMER";
    // Customer 9 does not exist and leaves no gap: the two names found are joined by one slash.
    // Constants differ here, as an unknown code stays visible.
    EXPECT_EQ(customer.GetDisplayText("7|9|8"), "华北物流/Acme Freight");
    // Part of a name is enough, since the query looks for the text inside the customer names.
    EXPECT_EQ(customer.ParseDisplayText(U8(u8"华北")), "7");
    EXPECT_EQ(customer.ParseDisplayText("nobody"), "");
    EXPECT_EQ(customer.ParseDisplayText(""), "");

    CControlItem vehicle;
    vehicle.table_name = "VEHICLE_TYPE";
    EXPECT_EQ(vehicle.GetDisplayText("9.6"), "九米六");
    EXPECT_EQ(vehicle.GetDisplayText("9.6|4.2"), "9.6|4.2/9.6|4.2");
    EXPECT_EQ(vehicle.ParseDisplayText(U8(u8"4.2米厢式")), "4.2");
    // A vehicle type can be found by its full spec, as above, or by part of its name: 米六 occurs in
    // 九米六. Text that matches nothing is kept as typed, where a customer lookup returns an empty
    // string.
    EXPECT_EQ(vehicle.ParseDisplayText(U8(u8"米六")), "9.6");
    EXPECT_EQ(vehicle.ParseDisplayText("12.5"), "12.5");
    EXPECT_EQ(vehicle.ParseDisplayText(""), "");
}

TEST_F(DisplayText, ValueKindsChildrenAndSpecialNames)
{
    struct Case {
        const char* name;
        const char* dbType;
        const char* stored;
        const char* shown;
    };
    // The value kind and the field name both matter. A zero float shows as nothing, and
    // is_info_paid with 2|1 shows 未付 alone, with no label for the second part, while a plain
    // string shows both parts.
    const Case cases[] = {
        {"count", "int", "0012", "12"},      {"fee", "money", "5.500", "5.5"},
        {"w", "float", "0.000", ""},         {"is_closed", "bool", "1|0", "结清"},
        {"is_deleted", "bool", "0", "显示"}, {"is_info_paid", "", "2|1", "未付"},
        {"is_rebate_paid", "bool", "3", ""}, {"remark", "string", "a|b", "a/b"},
    };
    for (const Case& c : cases) {
        CControlItem item;
        item.name = c.name;
        item.db_type = c.dbType;
        EXPECT_EQ(item.GetDisplayText(c.stored), c.shown) << c.name;
    }

    CControlItem choice;
    choice.name = "kind";
    // The choices give their word in different arguments, one as narrow text and the other as
    // UTF-8. Display has to handle both and produce GBK either way.
    choice.AddItem("1", "整车", nullptr, nullptr, nullptr, 0);
    choice.AddItem("2", nullptr, reinterpret_cast<const char*>(u8"零担"), nullptr, nullptr, 0);
    // Value 3 has no choice and is left out without a trailing slash.
    EXPECT_EQ(choice.GetDisplayText("1|2|3"), "整车/零担");
    EXPECT_EQ(choice.GetDisplayText("9"), "");
    EXPECT_EQ(choice.ParseDisplayText("2"), U8(u8"零担"));
    EXPECT_EQ(choice.ParseDisplayText(U8(u8"整车")), "");
}

TEST_F(DisplayText, PlainColumnsShowTheirValueAsGbkWithNumbersTrimmed)
{
    struct Case {
        const char* name;
        const char* dbType;
        const char8_t* stored;
        const char* shown; // GBK
    };
    // Empty parts vanish, so 甲||乙 has one slash and 客户| has none. Trimming depends on the db_type:
    // int 007 becomes 7, but volume 007 stays. A money value of 0 shows as nothing, and .5 gains a
    // leading zero. The 34-digit int is cut to its first 30 digits.
    const Case cases[] = {
        {"customer_name", "string", u8"客户0042杭州", "客户0042杭州"},
        {"remark", "", u8"R7C3 \t~", "R7C3 \t~"},
        {"remark", "", u8"a·b", "a·b"},
        {"remark", "", u8"甲||乙", "甲/乙"},
        {"remark", "", u8"甲|乙", "甲/乙"},
        {"remark", "", u8"客户|", "客户"},
        {"weight", "money", u8"0012.500", "12.5"},
        {"weight", "float", u8"0.000", ""},
        {"quantity", "int", u8"007", "7"},
        {"volume", "volume", u8"007", "007"},
        // Numbers with nothing to trim, and those with zeros, blanks or a point at either end.
        {"prepay", "money", u8"1234.56", "1234.56"},
        {"prepay", "money", u8"-1.50", "-1.5"},
        {"prepay", "money", u8"12.00", "12"},
        {"prepay", "money", u8"12.", "12"},
        {"prepay", "money", u8".5", "0.5"},
        {"prepay", "money", u8" 7", "7"},
        {"prepay", "money", u8"0", ""},
        {"piece", "int", u8"100", "100"},
        {"piece", "int", u8"1234567890123456789012345678901234", "123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        CControlItem item;
        item.name = c.name;
        item.db_type = c.dbType;
        EXPECT_EQ(item.GetDisplayText(U8(c.stored)), c.shown) << c.name << " " << c.dbType;
    }
}

TEST_F(DisplayText, ShownTextsParseToStoredValues)
{
    struct Case {
        const char* name;
        const char* dbType;
        const char8_t* shown;
        const char8_t* stored;
    };
    // Text without a match is treated differently by field: sex keeps 未知 as typed, while
    // is_rebate_paid turns an unknown label into 0. For is_info_paid, 未付 gives 2 here, although
    // ParseFlagLabel gives 0 for the same pair. Numbers are trimmed, and strings keep their
    // blanks.
    const Case cases[] = {
        {"sex", "", u8"女士", u8"f"},
        {"sex", "", u8"先生", u8"m"},
        {"sex", "", u8"未知", u8"未知"},
        {"is_info_paid", "", u8"未付", u8"2"},
        {"is_rebate_paid", "", u8"别的", u8"0"},
        {"is_deleted", "bool", u8"隐藏", u8"0"},
        {"qty", "int", u8"0042", u8"42"},
        {"fee", "money", u8"1.50", u8"1.5"},
        {"remark", "string", u8" x ", u8" x "},
    };
    for (const Case& c : cases) {
        CControlItem item;
        item.name = c.name;
        item.db_type = c.dbType;
        EXPECT_EQ(item.ParseDisplayText(U8(c.shown)), U8(c.stored)) << c.name;
    }
}

// Uses no fixture, so no fake is installed. The fake's destructor puts the previous context back,
// so this test sees the same context whether it runs before or after the others. A constant then
// shows its own code, and a customer id shows as nothing.
TEST(DisplayTextWithoutServices, LookupsFallBackToTheValueItself)
{
    CControlItem constant;
    constant.table_name = "RZ_CONSTANT";
    constant.fmt = kFmtCoded;
    EXPECT_EQ(constant.GetDisplayText(U8(u8"甲")), "甲");
    CControlItem customer;
    customer.table_name = "RZ_CUSTOMER";
    EXPECT_EQ(customer.GetDisplayText("7"), "");
    EXPECT_EQ(constant.FindConstantRow("a"), nullptr);
}

TEST_F(DisplayText, ConstantRowIsFoundByCodeUnderTheLock)
{
    const CAPPParamItem* row = constant.FindConstantRow("b");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("descr"), U8(u8"到付").str());
    EXPECT_EQ(constant.FindConstantRow("q"), nullptr);
    // Neither the hit nor the miss may leave the lock held, so its depth has to be back at 0 after
    // both calls.
    EXPECT_EQ(services.constantsLock.GetDepth(), 0);
    CControlItem other;
    other.table_name = "RZ_CUSTOMER";
    other.table_code_item_name = "code";
    // The code member is set and the code exists among the constants, but the item names another
    // table, so no row is returned.
    EXPECT_EQ(other.FindConstantRow("b"), nullptr);
}

} // namespace
