// The compact (wms_order_ui "w1") and quantity ("w3") stock-in forms as a user first sees them:
// every text inside the editor, nothing drawn over its buttons, each caption's box on its line.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evidence102_layout_walk
{

// The start-up settings carry the form, put before an existing row of each fixture.
void ServeStockForm(Walkthrough& walk, const std::string& ui)
{
    // Each `option` ends in a comma because it is spliced directly in front of `row`, an object
    // already in the fixture's array. With `ui` "w1" the first one becomes
    // {"name":"wms_order_ui","value":"w1"}, and the existing t_order_ui entry follows it.
    const struct {
        const char* path;
        std::string row;
        std::string option;
    } settings[] = {
        {"/api/queryGlobalParams", R"({"name":"t_order_ui","value":"t3"})",
         R"({"name":"wms_order_ui","value":")" + ui + R"("},)"},
        {"/api/queryParamsSetting", R"({"id":"808","company_id":"1001","department_id":"7","name":"t_order_ui","value":"t3"})",
         R"({"id":"809","company_id":"1001","department_id":"7","name":"wms_order_ui","value":")" + ui + R"("},)"},
    };
    for (const auto& setting : settings) {
        // Dropping the five characters of "/api/" gives the fixture's name:
        // "/api/queryGlobalParams" becomes "api_queryGlobalParams.json".
        const std::string name = "api_" + std::string(setting.path).substr(5) + ".json";
        const std::string row = setting.row;
        const std::string replaced = setting.option + setting.row;
        // The handler runs when the program asks, after this loop's locals are gone, so it holds
        // copies of them.
        walk.Service().ServePath(setting.path, [name, row, replaced](const CAPPParamItem& /*params*/) {
            std::string text = FakeService::FixtureText(name);
            const size_t at = text.find(row);
            // `row` must match the fixture character for character. If it doesn't, the test fails
            // here and the fixture is served without the form setting.
            EXPECT_NE(at, std::string::npos) << name;
            if (at != std::string::npos)
                text.replace(at, row.size(), replaced);
            return text;
        });
    }
    // Only the quantity form needs the fee rows below; "w1" keeps the fixture's own fees.
    if (ui != "w3")
        return;
    walk.Service().ServePath("/api/queryOrderRFee", [](const CAPPParamItem& /*params*/) {
        std::string text = FakeService::FixtureText("api_queryOrderRFee.json");
        const std::string rows =
            R"({"id":"9101","order_name":"WMS_ORDER_IN","fee_code":"packing_fee","fee_qty_code":"packing_count","c_type":"7","is_deactive":"0"},)"
            R"({"id":"9102","order_name":"WMS_ORDER_IN","fee_code":"labeling_fee","fee_qty_code":"label_count","c_type":"","is_deactive":"0"},)";
        // The marker is nine characters long, so `at + 9` is just past the bracket and the new
        // rows lead the array. Their trailing comma relies on the fixture having at least one
        // item.
        const size_t at = text.find("\"items\":[");
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.insert(at + 9, rows);
        return text;
    });
}

// `ui` is served as the setting and also ends the picture's name and the test's name, so it may
// hold only letters, digits and underscores.
struct StockFormCase {
    const char* ui;
    std::vector<const char*> shown;
    std::vector<const char*> absent;
};

class Evidence102StockFormAt : public ::testing::TestWithParam<StockFormCase>
{
};

TEST_P(Evidence102StockFormAt, TheNewStockInFormKeepsItsTextsInsideAndItsButtonsClear)
{
    const StockFormCase c = GetParam();
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    // The answers are replaced before the login inside Run, since the form is chosen by settings
    // read at start-up.
    ServeStockForm(walk, c.ui);
    walk.Run([&c](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "入库单");
        HWND grid = w.Grid("RK202612170001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.Click("新建");
        (void)w.ExpectWindow("客户选择");
        HWND customers = w.Grid("杭州恒达纺织有限公司");
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
        HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        // The expected captions come first: once they are drawn, a missing caption means this form
        // lacks it, not that the window is still empty.
        for (const char* caption : c.shown)
            w.Expect(caption, editor);
        for (const char* caption : c.absent)
            w.ExpectGone(caption, editor);
        w.SavePng(editor, std::string("evidence-stock-in-") + c.ui);
        walk_picture::ExpectTextsInside(w, editor);
        for (const char* button : {"保存", "退出"})
            walk_picture::ExpectButtonClear(w, editor, button);
        // The customer double-clicked in the picker must have reached the form.
        walk_picture::ExpectBesideCaption(w, editor, "客户名称:", "杭州恒达纺织有限公司");
    });
}

// 作业流程: is expected in "w1" and must be absent in "w3", so a form served for the wrong setting
// fails either case.
INSTANTIATE_TEST_SUITE_P(
    Forms, Evidence102StockFormAt,
    ::testing::Values(StockFormCase{"w1", {"托盘数:", "发货单位:", "作业流程:", "执行人:", "集装箱号:"}, {"应付费用", "费用合计:"}},
                      StockFormCase{"w3", {"货权方:", "承运商:", "包装数量:", "标签数量:"}, {"应付费用", "作业流程:"}}),
    [](const ::testing::TestParamInfo<StockFormCase>& info) { return std::string(info.param.ui); });

} // namespace evidence102_layout_walk
