// 费用配置: the order types listed from their tile with the first one's fees; another type chosen,
// a fee switched off by its 停用 box and the order saved, numbered from 1; a new fee of that type
// chosen from the fee names with its quantity column, saved once and listed.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceFeeSetup.h"

#include <gtest/gtest.h>

#include <string>

namespace fee_setup_config_walk
{

bool OrderFeeSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

size_t OrderFeeRowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t index = 0; index < rows.size(); ++index)
        if (rows[index].Has(text))
            return index;
    ADD_FAILURE() << "no row shows " << platform::GbkToUtf8String(text);
    return 0;
}

// Shows: 费用配置 switches an order type's fees off, saves their order and adds a fee
TEST(FeeSetupConfigWalk, AnOrderTypesFeesAreSwitchedOffOrderedAndAdded)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "费用配置");
        (void)w.ExpectCall("/api/queryOrderName");
        w.Expect("表单列表:");
        w.Expect("费用项列表:");
        // The first type, 运单, is chosen once the types have come.
        HWND fees = w.Grid("过路费");
        ASSERT_NE(fees, nullptr);
        w.ExpectGone("包装费", fees);
        w.SavePng(w.Root(fees), "fee-config");

        ExpectIdle(w, fees);
        w.MarkCalls();
        w.Click("入库订单");
        const FakeCall chosen = w.ExpectCall("/api/queryOrderRFee");
        EXPECT_TRUE(OrderFeeSends(chosen, "\"order_name_id\":\"1204\"")) << chosen.json;
        w.Expect("贴标费", fees);
        w.ExpectRows(fees, 3);
        w.ExpectGone("过路费", fees);

        // 包装费 switched off by its box; 保存 sends the order of the list with the marks.
        ExpectIdle(w, fees);
        const std::vector<GridRow> rows = w.Rows(fees);
        const GridRow& packing = rows[OrderFeeRowOf(w, fees, "包装费")];
        ASSERT_FALSE(packing.cells.empty());
        // The box stands under the 停用 header, in the row of 包装费.
        const Spot off = w.Expect("停用", w.Root(fees));
        w.ClickAt(POINT{off.Centre().x, packing.cells.front().Centre().y});
        w.MarkCalls();
        w.Click("保存", w.Root(fees));
        const FakeCall saved = w.ExpectCall("/api/updateOrderRFee");
        for (const char* field : {"\"id\":\"1331\"", "\"iseq\":\"1\"", "\"iseq\":\"3\""})
            EXPECT_TRUE(OrderFeeSends(saved, field)) << field << "\n" << saved.json;
        EXPECT_TRUE(w.WaitUntil([&] {
            for (const auto& row : OrderFeeRows(w.Service().RecordStore()))
                if (row.at("id") == "1331")
                    return row.at("is_deactive") == "1";
            return false;
        }));
        w.ExpectGone("保存信息成功!");
        w.SavePng(w.Root(fees), "fee-config-saved");

        // A new fee of 入库订单: the fee name from the list, counted on the pieces.
        ExpectIdle(w, fees);
        w.MarkCalls();
        w.Click("添加", w.Root(fees));
        const HWND editor = w.ExpectWindow("费用配置");
        (void)w.ExpectCall("/api/queryFeeName");
        // The fee code is typed or chosen: the arrow at the box's right end opens the fee names.
        // Its list may open before the names came, or close under the editor's activation: as
        // a person does, the arrow is pressed again until the name is chosen.
        const Spot code = w.Expect("费用代码:", editor);
        w.ChooseFromDropDownAt(editor,
                               "费用代码:", POINT{code.box.right + 170, (code.box.top + code.box.bottom) / 2},
                               "wms_label_fee");
        w.Expect("贴标费", editor);
        const Spot quantity = w.Expect("数量代码:", editor);
        w.ChooseFromDropDownAt(
            editor, "数量代码:", POINT{quantity.box.right + 60, (quantity.box.top + quantity.box.bottom) / 2},
            "piece(件数)");
        w.SavePng(editor, "fee-config-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall added = w.ExpectCall("/api/insertOrderRFee");
        for (const char* field : {"\"order_name_id\":\"1204\"", "\"order_name\":\"WMS_ORDER_IN\"",
                                  "\"fee_code\":\"wms_label_fee\"", "\"fee_qty_code\":\"piece\""})
            EXPECT_TRUE(OrderFeeSends(added, field)) << field << "\n" << added.json;
        w.Expect("保存信息成功!");
        w.ExpectGone("保存信息成功!");
        w.Click("退出", editor);
        w.ExpectGone("数量代码:");
        w.ExpectRows(fees, 4);
    });
}

} // namespace fee_setup_config_walk
