// 入库单 → 新建 in a company that keeps several warehouses: after the customer, the warehouse
// picker offers the session's warehouses with the current one shown; the one chosen is the
// warehouse of the new order's editor.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace warehouse_picker_walk
{

// The company's settings say it runs several warehouses.
void UseSeveralWarehouses(Walkthrough& walk)
{
    const struct {
        const char* path;
        std::string row;
        std::string option;
    } settings[] = {
        {"/api/queryGlobalParams", R"({"name":"t_order_ui","value":"t3"})",
         R"({"name":"multi_warehouse","value":"multi"},)"},
        {"/api/queryParamsSetting",
         R"({"id":"808","company_id":"1001","department_id":"7","name":"t_order_ui","value":"t3"})",
         R"({"id":"810","company_id":"1001","department_id":"7","name":"multi_warehouse","value":"multi"},)"},
    };
    for (const auto& setting : settings) {
        const std::string name = "api_" + std::string(setting.path).substr(5) + ".json";
        const std::string row = setting.row;
        const std::string replaced = setting.option + setting.row;
        walk.Service().ServePath(setting.path, [name, row, replaced](const CAPPParamItem& /*params*/) {
            std::string text = FakeService::FixtureText(name);
            const size_t at = text.find(row);
            EXPECT_NE(at, std::string::npos) << name;
            if (at != std::string::npos)
                text.replace(at, row.size(), replaced);
            return text;
        });
    }
}

// Shows: with several warehouses, 入库单 → 新建 asks for the warehouse and the order takes it
TEST(WarehousePickerWalk, TheChosenWarehouseIsTheNewOrdersWarehouse)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    UseSeveralWarehouses(walk);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        HWND grid = w.Grid("RK202612170001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.Click("新建");
        (void)w.ExpectWindow("客户选择");
        HWND customers = w.Grid("杭州恒达纺织有限公司");
        ASSERT_NE(customers, nullptr);
        // The picker's list is filled again while its query is out (a double click then selects
        // nothing): once it is done, the row stays where it is read.
        ASSERT_TRUE(w.WaitUntilDone());
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());

        const HWND picker = w.ExpectWindow("选择仓库");
        w.Expect("仓库名称:", picker);
        const Spot current = w.Expect("萧山一号仓", picker);
        w.ClickAt(current.Centre());
        w.Click("义乌国际商贸仓");
        w.Expect("义乌国际商贸仓", picker);
        w.SavePng(picker, "warehouse-picker");
        w.Click("确定", picker);

        HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        w.Expect("义乌国际商贸仓", editor);
        w.SavePng(editor, "warehouse-picker-order");
        w.Key(VK_ESCAPE);
    });
}

} // namespace warehouse_picker_walk
