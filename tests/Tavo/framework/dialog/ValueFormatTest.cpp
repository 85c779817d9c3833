// The value text format of items and the pick of an account row.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiDefs.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

namespace
{

TEST(ValueTextFormatTest, MultiLineBitWrapsAndNothingIsAMnemonic)
{
    struct Case {
        UINT valuealign;
        UINT expected;
    };
    const Case cases[] = {
        {0, DT_SINGLELINE | DT_NOPREFIX},
        {DT_CENTER | DT_VCENTER, DT_CENTER | DT_VCENTER | 0x820},
        {DT_RIGHT | 0x8000000, DT_RIGHT | 0x2810},
        {0x8000000, 0x2810},
    };
    for (const Case& c : cases) {
        CControlItem item;
        item.valuealign = c.valuealign;
        EXPECT_EQ(GetValueTextFormat(&item), c.expected) << std::hex << c.valuealign;
    }
    EXPECT_EQ(GetValueTextFormat(nullptr), 0x820U);
}

TEST(AccountRowTest, FirstExactMatchOfCompanyAndUser)
{
    CAPPParamItem rows;
    auto add = [&rows](const char* company, const char* user, const char* id) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("company_id", company);
        if (user)
            row->AddChild("username", user);
        row->AddChild("id", id);
    };
    add("5", "lisi", "1");
    add("5", nullptr, "2");
    add("0", "", "3");
    add("5", "lisi", "4");
    add("5", "张三", "5");
    struct Case {
        const char* company;
        const char* user;
        const char* id; // null: none
    };
    const Case cases[] = {
        {"5", "lisi", "1"},     {"5", "", "2"},     {"0", "", "3"},         {"5", "LISI", nullptr},
        {"6", "lisi", nullptr}, {"5", "张三", "5"}, {"0", "lisi", nullptr},
    };
    for (const Case& c : cases) {
        const CAPPParamItem* row = FindAccountRow(&rows, c.company, c.user);
        if (!c.id)
            EXPECT_EQ(row, nullptr) << c.company << "/" << c.user;
        else
            ASSERT_NE(row, nullptr) << c.company << "/" << c.user;
        if (row && c.id) {
            EXPECT_EQ(row->GetChildValue("id"), c.id);
        }
    }
    CAPPParamItem empty;
    EXPECT_EQ(FindAccountRow(&empty, "0", ""), nullptr);
    EXPECT_EQ(FindAccountRow(nullptr, "0", ""), nullptr);
}

} // namespace
