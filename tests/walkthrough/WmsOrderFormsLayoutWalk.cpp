// The compact (wms_order_ui "w1"), quantity ("w3") and fee-item ("w4") stock-in and stock-out
// forms as a user first sees them: every text inside the editor, none under another field's box,
// nothing drawn over its buttons, each caption's box on its line, the fee lines of the company's
// fee items apart from each other; the usual and the fee-item forms whole at each screen and font.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace evidence102_layout_walk
{

// The start-up settings carry the form, put before an existing row of each fixture.
void ServeStockForm(Walkthrough& walk, const std::string& ui)
{
    const struct {
        const char* path;
        std::string row;
        std::string option;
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
    if (ui == "w4") {
        // The company's fee items of both order tables, one of them sent twice and one under a
        // key's name: each still makes one field, the key none.
        walk.Service().ServePath("/api/queryOrderFeeItem", [](const CAPPParamItem& /*params*/) {
            std::string text = FakeService::FixtureText("api_queryOrderFeeItem.json");
            const std::string rows =
                R"({"id":"9201","order_name":"WMS_ORDER_IN","fee_name":"in_fee","has_w_price":"1","has_pt_price":"1","is_disabled":"0","is_deactive":"0"},)"
                R"({"id":"9202","order_name":"WMS_ORDER_IN","fee_name":"labeling_fee","has_quantity":"1","has_price":"1","is_disabled":"0","is_deactive":"0"},)"
                R"({"id":"9203","order_name":"WMS_ORDER_IN","fee_name":"in_fee","has_v_price":"1","is_disabled":"0","is_deactive":"0"},)"
                R"({"id":"9204","order_name":"WMS_ORDER_IN","fee_name":"customer_id","is_disabled":"0","is_deactive":"0"},)"
                R"({"id":"9205","order_name":"WMS_ORDER_IN","fee_name":"total_fee","is_disabled":"0","is_deactive":"0"},)"
                R"({"id":"9211","order_name":"WMS_ORDER_OUT","fee_name":"out_fee","has_w_price":"1","has_pt_price":"1","is_disabled":"0","is_deactive":"0"},)"
                R"({"id":"9212","order_name":"WMS_ORDER_OUT","fee_name":"labeling_fee","has_quantity":"1","has_price":"1","is_disabled":"0","is_deactive":"0"},)"
                R"({"id":"9213","order_name":"WMS_ORDER_OUT","fee_name":"out_fee","is_disabled":"0","is_deactive":"0"},)"
                R"({"id":"9214","order_name":"WMS_ORDER_OUT","fee_name":"is_verified","is_disabled":"0","is_deactive":"0"},)"
                R"({"id":"9215","order_name":"WMS_ORDER_OUT","fee_name":"total_fee","is_disabled":"0","is_deactive":"0"},)";
            const size_t at = text.find("\"items\":[");
            EXPECT_NE(at, std::string::npos);
            if (at != std::string::npos)
                text.insert(at + 9, rows);
            return text;
        });
    }
    if (ui != "w3")
        return;
    walk.Service().ServePath("/api/queryOrderRFee", [](const CAPPParamItem& /*params*/) {
        std::string text = FakeService::FixtureText("api_queryOrderRFee.json");
        const std::string rows =
            R"({"id":"9101","order_name":"WMS_ORDER_IN","fee_code":"packing_fee","fee_qty_code":"packing_count","c_type":"7","is_deactive":"0"},)"
            R"({"id":"9102","order_name":"WMS_ORDER_IN","fee_code":"labeling_fee","fee_qty_code":"label_count","c_type":"","is_deactive":"0"},)"
            R"({"id":"9103","order_name":"WMS_ORDER_OUT","fee_code":"packing_fee","fee_qty_code":"packing_count","c_type":"7","is_deactive":"0"},)"
            R"({"id":"9104","order_name":"WMS_ORDER_OUT","fee_code":"labeling_fee","fee_qty_code":"label_count","c_type":"","is_deactive":"0"},)";
        const size_t at = text.find("\"items\":[");
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.insert(at + 9, rows);
        return text;
    });
}

struct StockFormCase {
    const char* ui;
    std::vector<const char*> shown;
    std::vector<const char*> absent;
    // The fee lines' captions, in order, eight to a row.
    std::vector<const char*> feeLines = {};
};

// The fee lines under 应收费用, in order: each caption once, on its row below the bar, none over
// another, the ninth starting a new row.
void ExpectFeeLines(Walkthrough& w, HWND editor, const std::vector<const char*>& captions)
{
    if (captions.empty())
        return;
    const Spot bar = w.Expect("应收费用", editor);
    std::vector<Spot> lines;
    for (const char* caption : captions) {
        int seen = 0;
        for (const Spot& s : w.Texts())
            seen += s.text == caption && w.Root(s.window) == editor ? 1 : 0;
        EXPECT_EQ(seen, 1) << platform::GbkToUtf8String(caption);
        lines.push_back(w.Expect(caption, editor));
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_GE(lines[i].box.top, bar.box.bottom - 2) << platform::GbkToUtf8String(captions[i]);
        if (i > 0 && i % 8 != 0) {
            EXPECT_GT(lines[i].box.left, lines[i - 1].box.left) << platform::GbkToUtf8String(captions[i]);
            EXPECT_LT(std::abs(lines[i].box.top - lines[i - 1].box.top), 4)
                << platform::GbkToUtf8String(captions[i]);
        }
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(walk_picture::BoxesMeet(lines[i].box, lines[j].box))
                << platform::GbkToUtf8String(captions[i]) << " meets "
                << platform::GbkToUtf8String(captions[j]);
    }
}

// The storekeeper's new order of the tile (入库单 or 出库单, its list showing the order numbered
// `listed`) for 杭州恒达纺织有限公司; null where the list or the picker did not come.
HWND OpenNewStockOrder(Walkthrough& w, const std::string& tile, const char* listed)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, tile.c_str());
    HWND grid = w.Grid(listed);
    EXPECT_NE(grid, nullptr);
    if (grid == nullptr)
        return nullptr;
    ExpectIdle(w, grid);
    w.Click("新建");
    // The customer's row in the picker, not the one the list of orders shows behind it.
    const HWND picker = w.ExpectWindow("客户选择");
    HWND customers = w.Grid("杭州恒达纺织有限公司", picker);
    EXPECT_NE(customers, nullptr);
    if (customers == nullptr)
        return nullptr;
    w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
    return w.Root(w.Expect("杭州顺远物流有限公司【" + tile + "】").window);
}

HWND OpenNewStockOut(Walkthrough& w)
{
    return OpenNewStockOrder(w, "出库单", "CK202612170001");
}

class StockFormAt : public ::testing::TestWithParam<StockFormCase>
{
};

// Shows: 入库单 → 新建 on the compact, quantity and fee-item forms keeps texts inside and clear of other fields' boxes, buttons clear
TEST_P(StockFormAt, TheNewStockInFormKeepsItsTextsInsideAndItsButtonsClear)
{
    const StockFormCase c = GetParam();
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    ServeStockForm(walk, c.ui);
    walk.Run([&c](Walkthrough& w) {
        const HWND editor = OpenNewStockOrder(w, "入库单", "RK202612170001");
        ASSERT_NE(editor, nullptr);
        for (const char* caption : c.shown)
            w.Expect(caption, editor);
        for (const char* caption : c.absent)
            w.ExpectGone(caption, editor);
        ExpectFeeLines(w, editor, c.feeLines);
        w.SavePng(editor, std::string("evidence-stock-in-") + c.ui);
        walk_picture::ExpectTextsInside(w, editor);
        walk_picture::ExpectTextsClearOfOtherBoxes(w, editor);
        for (const char* button : {"保存", "退出"})
            walk_picture::ExpectButtonClear(w, editor, button);
        walk_picture::ExpectBesideCaption(w, editor, "客户名称:", "杭州恒达纺织有限公司");
    });
}

// Shows: 出库单 → 新建 on each form keeps its texts inside and clear of other fields' boxes, its buttons clear
TEST_P(StockFormAt, TheNewStockOutFormKeepsItsTextsInsideAndItsButtonsClear)
{
    const StockFormCase c = GetParam();
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    ServeStockForm(walk, c.ui);
    walk.Run([&c](Walkthrough& w) {
        const HWND editor = OpenNewStockOut(w);
        ASSERT_NE(editor, nullptr);
        const std::string ui = c.ui;
        const std::vector<const char*> shown =
            ui == "w1" ? std::vector<const char*>{"发站:", "出库类型:", "执行人:", "托盘数:"}
            : ui == "w3"
                ? std::vector<const char*>{"承运商:", "托盘数:", "包装数量:", "标签数量:", "放行时间"}
                : std::vector<const char*>{"收货单位:", "应付费用", "应收费用"};
        for (const char* caption : shown)
            w.Expect(caption, editor);
        if (ui == "w4")
            ExpectFeeLines(w, editor,
                           {"出库重量费率:", "按托费率:", "出库费:", "标签数量:", "标签费率:", "贴标签费:",
                            "费用合计:", "结算方式:"});
        w.SavePng(editor, std::string("evidence-stock-out-") + c.ui);
        walk_picture::ExpectTextsInside(w, editor);
        walk_picture::ExpectTextsClearOfOtherBoxes(w, editor);
        for (const char* button : {"保存", "退出"})
            walk_picture::ExpectButtonClear(w, editor, button);
        walk_picture::ExpectBesideCaption(w, editor, "客户名称:", "杭州恒达纺织有限公司");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StockFormAt,
    ::testing::Values(
        StockFormCase{
            "w1", {"托盘数:", "发货单位:", "作业流程:", "执行人:", "集装箱号:"}, {"应付费用", "费用合计:"}},
        StockFormCase{"w3", {"货权方:", "承运商:", "包装数量:", "标签数量:"}, {"应付费用", "作业流程:"}},
        StockFormCase{"w4",
                      {"货权方:", "应付费用", "应收费用"},
                      {},
                      {"入库重量费率:", "按托费率:", "入库费:", "标签数量:", "标签费率:", "贴标签费:",
                       "费用合计:", "结算方式:"}}),
    [](const ::testing::TestParamInfo<StockFormCase>& info) { return std::string(info.param.ui); });

struct StockFormScreen {
    const char* ui; // the company's form; "w2" the one it has when it names none
    int width;
    int height;
    int fontSetting;
};

// The new order of the tile on the form, screen and font: every caption and value whole, none
// under another field's box.
void ExpectNewOrderWhole(const StockFormScreen& c, const std::string& tile, const char* listed)
{
    Walkthrough walk(c.width, c.height);
    walk.Service().SetLoginFontSize(c.fontSetting);
    if (std::string(c.ui) != "w2")
        ServeStockForm(walk, c.ui);
    walk.Run([&](Walkthrough& w) {
        const HWND editor = OpenNewStockOrder(w, tile, listed);
        ASSERT_NE(editor, nullptr);
        ExpectIdle(w, editor);
        ASSERT_TRUE(w.WaitUntilDone());
        w.Expect("应收费用", editor);
        if (std::string(c.ui) == "w4")
            w.Expect("应付费用", editor);
        w.SavePng(editor, std::string(tile == "出库单" ? "stock-out-whole-" : "stock-in-whole-") + c.ui +
                              "-" + std::to_string(c.width) + "-font" + std::to_string(c.fontSetting));
        walk_picture::ExpectEveryTextWhole(w, editor);
        walk_picture::ExpectTextsClearOfOtherBoxes(w, editor);
    });
}

class StockOutWholeAt : public ::testing::TestWithParam<StockFormScreen>
{
};

// Shows: 出库单 → 新建 on the usual and the fee-item form at 1366x768 and 1600x900, each font setting: every caption and value whole (应付费用, 单号 among them), none under another field's box (单号 clear of 快递单号)
TEST_P(StockOutWholeAt, EveryCaptionAndValueOfTheNewStockOutShowsWhole)
{
    ExpectNewOrderWhole(GetParam(), "出库单", "CK202612170001");
}

class StockInWholeAt : public ::testing::TestWithParam<StockFormScreen>
{
};

// Shows: 入库单 → 新建 on the usual and the fee-item form at 1366x768 and 1600x900, each font setting: every caption and value whole, none under another field's box
TEST_P(StockInWholeAt, EveryCaptionAndValueOfTheNewStockInShowsWhole)
{
    ExpectNewOrderWhole(GetParam(), "入库单", "RK202612170001");
}

// Each form at each screen and font setting: a larger font widens the editor, and with it the
// fields of its rows.
std::vector<StockFormScreen> StockFormScreens()
{
    std::vector<StockFormScreen> cases;
    for (const char* ui : {"w2", "w4"})
        for (const auto& [width, height] : {std::pair{1366, 768}, std::pair{1600, 900}})
            for (int fontSetting = 0; fontSetting <= 2; ++fontSetting)
                cases.push_back(StockFormScreen{ui, width, height, fontSetting});
    return cases;
}

std::string StockFormScreenName(const ::testing::TestParamInfo<StockFormScreen>& info)
{
    return std::string(info.param.ui) + "_" + std::to_string(info.param.width) + "_font" +
           std::to_string(info.param.fontSetting);
}

INSTANTIATE_TEST_SUITE_P(Forms, StockOutWholeAt, ::testing::ValuesIn(StockFormScreens()),
                         StockFormScreenName);
INSTANTIATE_TEST_SUITE_P(Forms, StockInWholeAt, ::testing::ValuesIn(StockFormScreens()), StockFormScreenName);

} // namespace evidence102_layout_walk
