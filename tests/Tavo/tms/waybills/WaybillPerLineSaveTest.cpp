// A waybill entered one order per goods line: each line's record takes the line's size and
// remark, and a record without lines leaves nothing to send.
#include "Tavo/tms/waybills/WaybillPerLineSave.h"

#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

namespace
{

CAPPParamItem* AddRecord(CAPPParamItem& items, const char* remark)
{
    CAPPParamItem* record = items.AddChild("item", "");
    record->AddChild("consignor_name", "ACME");
    record->AddChild("remark", remark);
    record->AddChild("settlement_type", "prepay");
    return record;
}

TEST(WaybillPerLineSave, EachLineTakesItsSizeAndItsRemarkWhereTheHeaderHasNone)
{
    const struct {
        const char* headerRemark;
        const char* expectedRemark;
    } cases[] = {{"", "fragile"}, {"upstairs", "upstairs"}};
    for (const auto& c : cases) {
        CAPPParamItem items;
        CAPPParamItem* record = AddRecord(items, c.headerRemark);
        CAPPParamItem* lines = record->AddChild("goods_list", "", "table");
        for (const char* length : {"1.2", "0.8"}) {
            CAPPParamItem* line = lines->AddChild("item", "");
            line->AddChild("length", length);
            line->AddChild("width", "0.5");
            line->AddChild("freight", "30");
            line->AddChild("goods_remark", "fragile");
        }
        SplitWaybillPerLine(items, "goods_list");
        ASSERT_EQ(items.children.size(), 2u) << c.headerRemark;
        const char* lengths[] = {"1.2", "0.8"};
        for (size_t i = 0; i < 2; ++i) {
            const CAPPParamItem& split = *items.children[i];
            EXPECT_EQ(split.GetChildValue("length"), lengths[i]);
            EXPECT_EQ(split.GetChildValue("width"), "0.5");
            EXPECT_EQ(split.GetChildValue("remark"), c.expectedRemark);
            EXPECT_EQ(split.GetChildValue("consignor_name"), "ACME");
            EXPECT_EQ(split.GetChildValue("settlement_type"), "monthly");
            const CAPPParamItem* splitLines = split.FindChild("goods_list");
            ASSERT_NE(splitLines, nullptr);
            EXPECT_EQ(splitLines->type, "table");
            EXPECT_EQ(splitLines->children.size(), 1u);
        }
    }
}

TEST(WaybillPerLineSave, ARecordWithoutLinesLeavesNothingToSend)
{
    CAPPParamItem items;
    (void)AddRecord(items, "");
    SplitWaybillPerLine(items, "goods_list");
    EXPECT_TRUE(items.children.empty());
}

} // namespace
