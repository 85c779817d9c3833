// 仓储费率管理 in a company whose warehouse forms use layout w3: a stored stock-in rate opens in
// the rate editor 仓储费率 with its document type and in-type boxes, is changed after 修改 and
// saved by its id; 新建 for a chosen customer takes a document type and its fee item from the
// service's lists and saves a new stock-out rate with the fee it names.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace wms_rate_editor_walk
{

// The company's warehouse form layout, as the start-up settings tell it.
void UseWmsLayoutW3(Walkthrough& walk)
{
    walk.Service().ServePath("/api/queryParamsSetting", [](const CAPPParamItem& /*params*/) {
        std::string text = FakeService::FixtureText("api_queryParamsSetting.json");
        const std::string items = R"("items":[)";
        const size_t at = text.find(items);
        if (at != std::string::npos)
            text.insert(at + items.size(), R"({"id":"899","name":"wms_order_ui","value":"w3"},)");
        return text;
    });
    walk.Service().ServePath("/api/queryGlobalParams", [](const CAPPParamItem& /*params*/) {
        std::string text = FakeService::FixtureText("api_queryGlobalParams.json");
        const size_t key = text.find("\"RZ_PARAMS_SETTING\"");
        const size_t at = key == std::string::npos ? key : text.find('[', key);
        if (at != std::string::npos)
            text.insert(at + 1, R"({"name":"wms_order_ui","value":"w3"},)");
        return text;
    });
}

bool EditorSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Opens the drop list of the field captioned so (its arrow at the right end of its value box,
// one value width right of the 90 px caption) and chooses the entry.
void ChooseInRateField(Walkthrough& w, HWND form, const std::string& caption, const std::string& entry,
                       bool wide = false, const std::string& kept = std::string())
{
    const Spot label = w.Expect(caption, form);
    RECT frame{};
    w.WaitUntil([&] { return GetWindowRect(form, &frame) != FALSE; });
    const int valueWidth = (1000 - 2 * 10 - 50) / 4 - 90;
    const int column = (label.box.left - frame.left - 10) / (90 + valueWidth);
    const LONG right =
        frame.left + 10 + column * (90 + valueWidth) + 90 + valueWidth + (wide ? 90 + valueWidth : 0);
    // The entry is chosen in the list itself: under a window manager the list shows a moment
    // after the click, and the same text may stand on the page beneath it first.
    const POINT arrow{right - 8, (label.box.top + label.box.bottom) / 2};
    if (kept.empty()) {
        w.ChooseFromDropDownAt(form, caption, arrow, entry);
        return;
    }
    // An entry whose box keeps less than the list shows: the list's line is waited for in a
    // window over the form, then the box is read.
    w.ClickAt(arrow);
    Spot offered;
    EXPECT_TRUE(w.WaitFor([&] {
        for (const Spot& spot : w.Texts())
            if (spot.text == entry && w.Root(spot.window) != form) {
                offered = spot;
                return true;
            }
        return false;
    })) << platform::GbkToUtf8String(entry);
    w.ClickAt(offered.Centre());
    EXPECT_TRUE(w.WaitFor([&] {
        for (const Spot& spot : w.Texts())
            if (spot.text == kept && w.Root(spot.window) == form &&
                std::abs(spot.Centre().y - label.Centre().y) <= 6)
                return true;
        return false;
    })) << platform::GbkToUtf8String(kept);
}

// Shows: with layout "w3", rates open in 仓储费率: one is changed, a new stock-out rate takes a fee item
TEST(WmsRateEditorWalk, AStoredRateIsChangedAndANewStockOutRateTakesItsFeeItem)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    UseWmsLayoutW3(walk);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "仓储费率管理");
        HWND grid = w.Grid("FL5003");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);

        // The stored stock-in rate: its document type, fee item and in-type boxes, read-only.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "FL5003")].cells[2].Centre());
        const HWND form = w.ExpectWindow("仓储费率");
        const FakeCall load = w.ExpectCall("/api/queryWMSRate");
        EXPECT_TRUE(EditorSends(load, "\"id\":\"5003\"")) << load.json;
        w.Expect("1.5", form);
        w.Expect("入库订单", form);
        w.Expect("in_fee", form);
        w.Expect("人库类型", form);
        w.Expect("采购", form);
        EXPECT_FALSE(w.Find("出库类型", form));
        w.SavePng(form, "wms-rate-editor");
        ExpectReadablePicture(w, form, "wms-rate-editor");
        // The in-type boxes stand inside their group, right of its caption.
        const Spot group = w.Expect("人库类型", form);
        const Spot first = w.Expect("采购", form);
        EXPECT_GT(first.box.top, group.box.top);
        EXPECT_GT(first.box.left, group.box.right);
        w.MarkCalls();
        w.Click("修改", form);
        w.ExpectCall("/api/queryItemClassify");
        w.TypeInto("单价:", "1.8");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall save = w.ExpectCall("/api/updateWMSRate");
        for (const char* field : {"\"id\":\"5003\"", "\"price\":1.8", "\"order_name\":\"WMS_ORDER_IN\""})
            EXPECT_TRUE(EditorSends(save, field)) << field << "\n" << save.json;
        w.Click("退出", form);
        w.ExpectGone("仓储费率");

        // 新建 for a customer: a stock-out rate of the fee item 装车费.
        ExpectIdle(w, grid);
        w.Click("新建");
        w.ExpectWindow("客户选择");
        HWND customers = w.Grid("宁波海润电器有限公司");
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "宁波海润电器有限公司")].cells[1].Centre());
        const HWND fresh = w.ExpectWindow("仓储费率");
        w.Expect("宁波海润电器有限公司", fresh);
        w.MarkCalls();
        ChooseInRateField(w, fresh, "单据名称:", "出库订单");
        const FakeCall fees = w.ExpectCall("/api/queryOrderRFee");
        EXPECT_TRUE(EditorSends(fees, "\"order_name\":\"WMS_ORDER_OUT\"")) << fees.json;
        w.Expect("出库类型", fresh);
        w.SavePng(fresh, "wms-rate-editor-type");
        // The fee items' list shows code and name side by side ("loading_fee | 装车费"); the box
        // keeps the code.
        ChooseInRateField(w, fresh, "费用代码:", "loading_fee | 装车费", false, "loading_fee");
        ChooseInRateField(w, fresh, "计费方式:", "按件数", true);
        ChooseInRateField(w, fresh, "计费类型:", "单价");
        w.TypeInto("单价:", "0.6");
        w.SavePng(fresh, "wms-rate-editor-new");
        w.MarkCalls();
        w.Click("保存", fresh);
        const FakeCall insert = w.ExpectCall("/api/insertWMSRate");
        for (const char* field : {"\"order_name\":\"WMS_ORDER_OUT\"", "\"fee_name\":\"loading_fee\"",
                                  "\"fee_descr\":\"装车费\"", "\"customer_id\":\"3002\"", "\"price\":0.6"})
            EXPECT_TRUE(EditorSends(insert, field)) << field << "\n" << insert.json;
        w.Click("退出", fresh);
        w.ExpectGone("仓储费率");
    });
}

} // namespace wms_rate_editor_walk
