// Companies on the other warehouse order forms: on the compact form (wms_order_ui "w1") 入库单 →
// 新建 shows the header rows without any fee field, yet the customer's warehouse rate still
// prices the handling fees, which 保存 sends; on the quantity form ("w3") a field for each
// chargeable quantity the company set up takes what the clerk types, and 保存 sends it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/StockInWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace stock_editor_compact_walk
{

// The start-up settings carry the form.
void UseOrderForm(Walkthrough& walk, const std::string& ui)
{
    const struct {
        const char* path;
        std::string row;    // a row of the fixture
        std::string option; // put before it
    } settings[] = {
        {"/api/queryGlobalParams", R"({"name":"t_order_ui","value":"t3"})",
         R"({"name":"wms_order_ui","value":")" + ui + R"("},)"},
        {"/api/queryParamsSetting",
         R"({"id":"808","company_id":"1001","department_id":"7","name":"t_order_ui","value":"t3"})",
         R"({"id":"809","company_id":"1001","department_id":"7","name":"wms_order_ui","value":")" + ui +
             R"("},)"},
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

bool CompactSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// When the customer's warehouse rate comes to the new order's editor.
enum class RateAnswer { BeforeTheSave, AfterTheSave };

// 新建 on the compact form, the customer picked and 保存 pressed: the priced fees go with the insert.
void SaveNewCompactOrder(Walkthrough& w, RateAnswer answer)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, "入库单");
    HWND grid = w.Grid("RK202612170001");
    ASSERT_NE(grid, nullptr);
    ExpectIdle(w, grid);
    w.Click("新建");
    HWND picker = w.ExpectWindow("客户选择");
    HWND customers = w.Grid("杭州恒达纺织有限公司");
    (void)picker;
    const bool late = answer == RateAnswer::AfterTheSave;
    if (late)
        w.Service().HoldAnswers("/api/queryWMSRate");
    w.MarkCalls();
    w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
    HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
    (void)w.ExpectCall("/api/queryWMSRate");
    for (const char* caption : {"托盘数:", "发货单位:", "作业流程:", "执行人:", "集装箱号:"})
        w.Expect(caption, editor);
    // No fee bar and no fee field on the compact form.
    for (const char* caption : {"应付费用", "应收费用", "费用合计:", "贴标签费:"})
        w.ExpectGone(caption, editor);
    if (!late)
        w.SavePng(editor, "stock-in-compact");
    w.MarkCalls();
    w.Click("保存", editor);
    if (late) {
        // The save waits for the rate, and says so.
        w.Expect("正在读取费率，读完后自动保存，请稍候...");
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/wms/in/insert").empty()) << "saved before the rate came";
        w.Service().ReleaseAnswers();
    }
    const FakeCall save = w.ExpectCall("/api/v1/wms/in/insert");
    for (const char* field :
         {"\"customer_id\":\"3001\"", "\"labeling_fee\":\"12.5\"", "\"total_fee\":\"42.5\""})
        EXPECT_TRUE(CompactSends(save, field)) << field << "\n" << save.json;
    const std::string number = SavedStockInNumber(w);
    ASSERT_FALSE(number.empty());
    w.Expect(number, editor);
}

// Shows: on the compact form ("w1"), 入库单 → 新建 shows no fee fields yet saves the priced fees
TEST(StockEditorCompactWalk, ANewStockInOrderShowsNoFeeFieldsYetSavesItsPricedFees)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    UseOrderForm(walk, "w1");
    walk.Run([](Walkthrough& w) { SaveNewCompactOrder(w, RateAnswer::BeforeTheSave); });
}

// Fault: 保存 pressed before the customer's rate came inserted the order without its priced fees.
// Shows: on the compact form, 保存 pressed before the customer's rate came waits for it, says so, and saves the priced fees
TEST(StockEditorCompactWalk, ASavePressedBeforeTheRateCameWaitsAndSavesThePricedFees)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    UseOrderForm(walk, "w1");
    walk.Run([](Walkthrough& w) { SaveNewCompactOrder(w, RateAnswer::AfterTheSave); });
}

// The company charges packing and labels on stock-in orders by their counts.
void ServeQuantityFees(Walkthrough& walk)
{
    walk.Service().ServePath("/api/queryOrderRFee", [](const CAPPParamItem& /*params*/) {
        std::string text = FakeService::FixtureText("api_queryOrderRFee.json");
        const std::string rows =
            R"({"id":"9101","order_name":"WMS_ORDER_IN","fee_code":"packing_fee","fee_qty_code":"packing_count","c_type":"7","is_deactive":"0"},)"
            R"({"id":"9102","order_name":"WMS_ORDER_IN","fee_code":"labeling_fee","fee_qty_code":"label_count","c_type":"","is_deactive":"0"},)";
        const size_t at = text.find("\"items\":[");
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.insert(at + 9, rows);
        return text;
    });
}

// Shows: on the quantity form ("w3"), 入库单 takes a count for each chargeable quantity
TEST(StockEditorCompactWalk, TheQuantityFormTakesTheChargedCountsAndSavesThem)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    UseOrderForm(walk, "w3");
    ServeQuantityFees(walk);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        HWND grid = w.Grid("RK202612170001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.Click("新建");
        (void)w.ExpectWindow("客户选择");
        HWND customers = w.Grid("杭州恒达纺织有限公司");
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
        HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        for (const char* caption : {"货权方:", "承运商:", "包装数量:", "标签数量:"})
            w.Expect(caption, editor);
        for (const char* caption : {"应付费用", "作业流程:"})
            w.ExpectGone(caption, editor);
        w.TypeInto("包装数量:", "6");
        w.TypeInto("标签数量:", "120");
        w.SavePng(editor, "stock-in-quantities");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall save = w.ExpectCall("/api/v1/wms/in/insert");
        for (const char* field : {"\"packing_count\":6", "\"label_count\":120"})
            EXPECT_TRUE(CompactSends(save, field)) << field << "\n" << save.json;
    });
}

} // namespace stock_editor_compact_walk
