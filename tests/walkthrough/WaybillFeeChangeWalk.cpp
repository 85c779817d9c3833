// 运单管理's row menu: 添加增款 enters an increase of a waybill's charges with its amount worked
// out from rate and quantity, and 备注维护 keeps the ready-made waybill remarks on the service
// and on this machine.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The remark texts of a type in this machine's copy, as stored (UTF-8).
std::vector<std::string> LocalRemarks(const char* type)
{
    CAPPParamItem rows;
    theLogisticsDB.QueryRemarkHistory(type, &rows);
    std::vector<std::string> texts;
    for (const auto& row : rows.children)
        texts.push_back(row->GetChildValue("remark"));
    return texts;
}

// Shows: 运单管理's 添加增款 works the amount out from 单价 and 数量 and saves it for the waybill
TEST(WaybillFeeChangeWalk, AnIncreaseTakesRateTimesQuantityAndIsSavedForTheWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        const size_t row = RowOf(w, grid, "HZ2612170004");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("添加增款");
        HWND dialog = w.ExpectForm("运单增款录入");
        const FakeCall waybill = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_NE(waybill.json.find(R"("id":"61004")"), std::string::npos) << waybill.json;
        // The waybill it is entered for shows above the change.
        w.Expect("HZ2612170004", dialog);
        w.Expect("增款:", dialog);
        w.TypeInto("单价:", "2.5");
        w.TypeInto("数量:", "4");
        w.TypeInto("增款备注:", "超长件加收");
        w.Expect("10", dialog);
        w.SavePng(dialog, "waybill-fee-increase");
        w.Click("保存", dialog);
        const FakeCall saved = w.ExpectCall("/api/insertSOrderChange");
        for (const char* field : {R"("fee_type":"increase")", R"("shipping_order_id":"61004")",
                                  R"("amount":"10")", R"("charge_rate":2.5)", R"("charge_qty":4)"})
            EXPECT_NE(saved.json.find(field), std::string::npos) << field << " in " << saved.json;
        EXPECT_NE(saved.json.find(platform::GbkToUtf8String("超长件加收")), std::string::npos) << saved.json;
        w.Click("退出", dialog);
    });
}

// Shows: 备注维护 lists, adds and deletes waybill remarks, here and on the service
TEST(WaybillFeeChangeWalk, RemarksOfWaybillsAreListedAddedAndDeletedHereAndOnTheService)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.ClickAt(w.Rows(grid)[0].cells.front().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[0].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("备注维护");
        HWND dialog = w.ExpectWindow("备注维护");
        const FakeCall query = w.ExpectCall("/api/queryRemarkHistory");
        EXPECT_NE(query.json.find(R"("remark_type":"shipping_order")"), std::string::npos) << query.json;
        HWND remarks = w.Grid("客户自提，凭身份证取货");
        w.ExpectRows(remarks, 3);
        w.Expect("客户自提，凭身份证取货", dialog);
        // Special requests are another type's remarks.
        EXPECT_FALSE(w.Find("易碎品，轻拿轻放", dialog));
        w.SavePng(dialog, "waybill-remarks");

        // 删除 with no row chosen asks nothing and sends nothing.
        w.MarkCalls();
        w.Click("删除", dialog);
        w.Click("新建", dialog);
        HWND prompt = w.Root(w.Expect("新建备注").window);
        w.Expect("备注:", prompt);
        w.Type("O'Neil 的货：轻放");
        w.Click("确定", prompt);
        const FakeCall added = w.ExpectCall("/api/updateRemarkHistory");
        // The service reads an apostrophe escaped.
        EXPECT_NE(added.json.find(platform::GbkToUtf8String(R"("remark":"O\'Neil 的货：轻放")")),
                  std::string::npos)
            << added.json;
        EXPECT_NE(added.json.find(R"("remark_type":"shipping_order")"), std::string::npos) << added.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/deleteRemarkHistory").empty());
        std::vector<std::string> local;
        ASSERT_TRUE(w.WaitUntil([&] {
            local = LocalRemarks("shipping_order");
            return !local.empty();
        }));
        EXPECT_EQ(local.back(), platform::GbkToUtf8String("O'Neil 的货：轻放"));
        const Spot newRow = w.Expect("O'Neil 的货：轻放", dialog);

        w.ClickAt(newRow.Centre());
        w.Click("删除", dialog);
        const Spot question = w.Expect("    您真的要删除该条记录吗? 删除后将不能恢复!");
        w.Click("是", w.Root(question.window));
        const FakeCall removed = w.ExpectCall("/api/deleteRemarkHistory");
        // The service numbered the new remark on above its samples.
        EXPECT_NE(removed.json.find(R"("id":"6201")"), std::string::npos) << removed.json;
        EXPECT_TRUE(w.WaitUntil([] { return LocalRemarks("shipping_order").empty(); }));
    });
}

} // namespace
