// 订单管理 of a 3PL project account: the project orders with their state colours; an order
// waiting to be arranged put into storage; every unsubmitted order submitted through the
// progress box after the question.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"
#include "tests/walkthrough/ThreePLOrderSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Signs in as the project account and drives the order page by clicks and typed text, checking
// both what the windows show and the JSON of the requests they send. Both tests start through
// OpenThreePLOrders, which hands back the grid even when it is null, so each caller asserts it
// before going on. Each test runs in a Walkthrough of its own. MarkCalls stands before an action
// whose request is read afterwards with ExpectCall.
HWND OpenThreePLOrders(Walkthrough& w)
{
    w.LogIn("demo3pl", "demo123");
    w.OpenTile("订单管理");
    HWND grid = w.Grid("SD26120181");
    EXPECT_NE(grid, nullptr);
    // EXPECT_NE records a failure but goes on, so the rows are counted only when there is a grid.
    if (grid != nullptr)
        w.ExpectRows(grid, 12);
    return grid;
}

// Shows: as demo3pl, 订单管理 lists project orders; 入库 and 提交 move them on
TEST(ThreePLOrderWalk, AWaitingOrderGoesIntoStorageAndTheUnsubmittedOrdersAreSubmitted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenThreePLOrders(w);
        // A failed ASSERT leaves only this lambda, which must therefore return void.
        ASSERT_NE(grid, nullptr);
        const FakeCall query = w.ExpectCall("/api/query3PLOrder");
        EXPECT_NE(query.json.find(R"("strict":"1")"), std::string::npos) << query.json;
        // The settlement page queries the same path with rz_query_type "fee"; its absence tells
        // the plain order list from that one.
        EXPECT_EQ(query.json.find("rz_query_type"), std::string::npos) << query.json;
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "threepl-orders");

        // SD26120190 waits to be arranged: 入库 takes it.
        w.Click("SD26120190", grid);
        w.MarkCalls();
        w.ClickAt(ThreePLButton(w, "入库").Centre());
        const FakeCall stored = w.ExpectCall("/api/storage3PLOrder");
        EXPECT_NE(stored.json.find(R"("id":"7310")"), std::string::npos) << stored.json;
        // Storing must carry the clicked order alone, so another order's id may not appear.
        EXPECT_EQ(stored.json.find(R"("id":"7301")"), std::string::npos) << stored.json;
        // The row is looked up again by order number, so the check does not rely on where it stood
        // before the storing.
        w.ExpectInRow(grid, RowOf(w, grid, "SD26120190"), "已入库");
        ExpectIdle(w, grid);

        w.MarkCalls();
        w.ClickAt(ThreePLButton(w, "提交").Centre());
        HWND ask = w.Root(w.Expect("您确认要提交所有未提交的订单吗？").window);
        w.Click("是", ask);
        const FakeCall submit = w.ExpectCall("/api/submit3PLOrder");
        // Submitting is checked by its filter fields, not by order ids: the question speaks of all
        // unsubmitted orders.
        EXPECT_NE(submit.json.find(R"("strict":"1")"), std::string::npos) << submit.json;
        EXPECT_NE(submit.json.find(R"("department_id":"7")"), std::string::npos) << submit.json;
        (void)w.ExpectCall("/api/queryLongTime");
        w.ExpectGone("正在处理，请稍后...");
        EXPECT_TRUE(w.Enabled(ThreePLButton(w, "提交")));
    });
}

// Shows: as demo3pl, 新建 enters a project order with two parts picked by part number
TEST(ThreePLOrderWalk, ANewVehicleOrderTakesTwoPartsFromThePickerAndIsSavedAsTwoRows)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenThreePLOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ClickAt(ThreePLButton(w, "新建").Centre());
        HWND form = w.ExpectWindow("新建订单");
        ASSERT_NE(form, nullptr);
        constexpr int kBox = 230;
        // The order of these choices matters: each of the first four sets off a query, and that
        // call is awaited before the next box is used.
        ChooseInForm(w, form, "项目名称:", kBox, "华东仓配项目");
        (void)w.ExpectCall("/api/queryProjectUser");
        // The project's type, shown by its word.
        ChooseInForm(w, form, "项目类型:", kBox, "城市配送");
        (void)w.ExpectCall("/api/queryCarrierContractSupplier");
        ChooseInForm(w, form, "供应商:", kBox, "浙江顺程物流有限公司");
        (void)w.ExpectCall("/api/queryCarrierContractCarrier");
        ChooseInForm(w, form, "承运商:", kBox, "浙江安吉物流有限公司");
        (void)w.ExpectCall("/api/queryCarrierContractOdType");
        ChooseInForm(w, form, "业务形态:", kBox, "整车");
        w.SavePng(form, "threepl-order-form-kind");
        ChooseInForm(w, form, "车型:", kBox, "4.2米厢式");

        w.MarkCalls();
        w.Click("添加", form);
        HWND picker = w.Root(w.Expect("显示已选").window);
        w.SavePng(picker, "threepl-part-picker-open");
        ASSERT_NE(picker, nullptr);
        const FakeCall parts = w.ExpectCall("/api/queryCarrierContractItemSerial");
        // The picker asks with "ltll" although 整车 was chosen, while the saved rows below carry
        // "vehicle"; the two codes are checked apart.
        EXPECT_NE(parts.json.find(R"("od_type":"ltll")"), std::string::npos) << parts.json;
        // The needle holds Chinese text, so it goes through CustomerOrderWire before it is
        // compared with the JSON.
        EXPECT_NE(parts.json.find(CustomerOrderWire(R"("supplier":"浙江顺程物流有限公司")")),
                  std::string::npos)
            << parts.json;
        HWND partGrid = w.Grid("P10020-A");
        ASSERT_NE(partGrid, nullptr);
        w.ExpectRows(partGrid, 12);
        // Boxes become pieces: 5 boxes give 60, so this part counts 12 to a box. The next part has
        // its pieces typed directly.
        TypeIntoPartCell(w, picker, partGrid, RowOf(w, partGrid, "P10020-A"), "箱数", "5");
        w.ExpectInRow(partGrid, RowOf(w, partGrid, "P10020-A"), "60");
        TypeIntoPartCell(w, picker, partGrid, RowOf(w, partGrid, "C10027-B"), "总件数", "7");
        w.Click("显示已选", picker);
        // Only rows given a quantity stay: H10034-A got none and goes, C10027-B with its 7
        // remains.
        w.ExpectGone("H10034-A", partGrid);
        w.Expect("C10027-B", partGrid);
        w.SavePng(picker, "threepl-part-picker");
        w.Click("确定", picker);
        w.ExpectGone("添加零件信息");
        w.Expect("P10020-A", form);

        CustomerOrderType(w, form, "支干线运费:", "100");
        w.MarkCalls();
        w.SavePng(form, "threepl-order-form");
        w.Click("保存", form);
        const FakeCall insert = w.ExpectCall("/api/insert3PLOrder");
        EXPECT_EQ(CountOf(insert.json, R"("serial":)"), 2U) << insert.json;
        // 整车 as the contract's items name it.
        EXPECT_EQ(CountOf(insert.json, R"("od_type":"vehicle")"), 2U) << insert.json;
        EXPECT_NE(insert.json.find(R"("serial":"P10020-A")"), std::string::npos) << insert.json;
        // The closing comma ends the number, so 600 would not pass for 60.
        EXPECT_NE(insert.json.find(R"("pieces":60,)"), std::string::npos) << insert.json;
        EXPECT_NE(insert.json.find(R"("pieces":7,)"), std::string::npos) << insert.json;
        // The freight of 100 is split evenly over the two rows, 50 each, whatever their 60 and 7
        // pieces. The needle leaves the closing quote off, so "50" and "50.00" both match.
        EXPECT_EQ(CountOf(insert.json, R"("r_freight":"50)"), 2U) << insert.json;
        // Only the presence of a batch on both rows is checked, not its value.
        EXPECT_EQ(CountOf(insert.json, R"("vehicle_batch":")"), 2U) << insert.json;
        EXPECT_EQ(insert.json.find(R"("package_piece")"), std::string::npos) << insert.json;
        w.ExpectGone("新建订单");
    });
}

} // namespace
