// The branch's designed waybill form holds the customer's order numbers: the editor shows them
// with 更新单号 beside, which opens 客户单号信息 with one number a row; a number typed into the
// empty row and 确定 join them again with the waybill's own separator, and 保存 sends them.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace waybill_order_numbers_walk
{

std::string XmlRect(const char* tag, int left, int top, int right, int bottom)
{
    return std::string("<") + tag + "><left>" + std::to_string(left) + "</left><top>" + std::to_string(top) +
           "</top><right>" + std::to_string(right) + "</right><bottom>" + std::to_string(bottom) +
           "</bottom></" + tag + ">";
}

// One captioned field of the form on its row, as the designer saves it (captions in UTF-8).
std::string XmlField(const char* name, const char* kind, const char* caption, int row)
{
    const int top = 50 + row * 34;
    return std::string("<item><name>") + name + "</name><type>" + kind + "</type><displayname>" +
           Utf8(caption) + "</displayname>" + XmlRect("name_rc", 20, top, 110, top + 24) +
           XmlRect("value_rc", 110, top, 560, top + 24) + "</item>";
}

// A plain entry form of the branch: the parties, the station, the customer's order numbers and
// the goods lines.
std::string DesignedWaybillForm()
{
    const auto column = [](const char* name, const char* caption, int width) {
        return std::string("<item><name>") + name + "</name><type>edit</type><displayname>" + Utf8(caption) +
               "</displayname>" + XmlRect("name_rc", 0, 0, width, 24) + "</item>";
    };
    const std::string goods = "<item><name>RZ_SHIPPING_ORDER_GOODS_LIST</name><type>list</type>" +
                              XmlRect("value_rc", 20, 290, 880, 390) + column("goods_name", "货物名称", 200) +
                              column("piece", "件数", 100) + column("weight", "重量", 100) + "</item>";
    return "<item><type>note</type>" + XmlRect("name_rc", 0, 0, 900, 480) +
           XmlRect("value_rc", 0, 0, 900, 480) + "<item><name>title</name><type>text</type><displayname>" +
           Utf8("客户单号托运单") + "</displayname>" + XmlRect("name_rc", 20, 10, 400, 40) + "</item>" +
           XmlField("number", "edit", "运单号:", 0) + XmlField("consignor_name", "combo", "发货单位:", 1) +
           XmlField("consignee_name", "combo", "收货单位:", 2) +
           XmlField("consignee_phone", "edit", "收货电话:", 3) +
           XmlField("dest_station", "combo", "到站:", 4) + XmlField("order_numbers", "edit", "客户单号:", 5) +
           XmlField("remark", "edit", "备注:", 6) + goods + "</item>";
}

// The demo's templates with the designed entry form in use in the waybills' branch.
std::shared_ptr<CAPPParamItem> TemplatesWithDesignedForm()
{
    auto served = std::make_shared<CAPPParamItem>();
    const std::string text = FakeService::FixtureText("api_queryBillTemp.json");
    (void)ParseJsonText(served.get(), text.c_str(), static_cast<int>(text.size()));
    CAPPParamItem* items = served->FindChild("items");
    const std::string company = items->children.front()->GetChildValue("company_id");
    for (const char* branch : {"7", "12"}) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::string(branch) == "7" ? "4507" : "4512");
        item->AddChild("company_id", company);
        item->AddChild("department_id", branch);
        item->AddChild("type", "s_order_ui");
        item->AddChild("name", Utf8("客户单号托运单"));
        item->AddChild("version", "1");
        item->AddChild("is_used", "1");
        item->AddChild("content", DesignedWaybillForm());
    }
    return served;
}

// Whether the editor shows the text right of the caption, looked at until it does (bounded).
bool ComesToShowRightOf(Walkthrough& w, HWND editor, const std::string& caption, const std::string& text)
{
    return w.WaitFor([&] { return ShowsRightOf(w, editor, caption, text); });
}

// Clicks the row's first cell twice apart, so that its editor opens, and types.
void TypeIntoRow(Walkthrough& w, HWND grid, size_t row, const std::string& text)
{
    const Spot head = w.Expect("订单编号", grid);
    const GridRow shown = w.Rows(grid).at(row);
    const POINT cell{(head.box.left + head.box.right) / 2, shown.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
}

// Shows: 修改 → 更新单号 edits the customer's order numbers one a row; 保存 sends them joined
TEST(WaybillOrderNumbersWalk, TheNumbersAreEditedOneARowAndSavedWithTheWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeTemplates(walk.Service(), TemplatesWithDesignedForm());
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenWaybillEditor(w, "HZ2612170010");
        ASSERT_NE(editor, nullptr);
        w.Expect("客户单号托运单", editor);
        EXPECT_TRUE(ShowsRightOf(w, editor, "客户单号:", "KH20261201/KH20261202"));
        w.Expect("更新单号", editor);
        w.Click("修改", editor);
        ExpectIdle(w, editor);
        w.Click("更新单号", editor);

        HWND numbers = w.Root(w.Expect("按【回车】键，新增一行").window);
        w.Expect("客户单号信息", numbers);
        // The title bar names the dialog too, as the task bar and window lists show it.
        EXPECT_EQ(w.ExpectWindow("客户单号信息"), numbers);
        HWND grid = w.Grid("订单编号");
        ASSERT_NE(grid, nullptr);
        // The stored numbers one a row, the empty row after them for a new one.
        const std::vector<GridRow> rows = w.ExpectRows(grid, 3);
        EXPECT_TRUE(rows[0].Has("KH20261201"));
        EXPECT_TRUE(rows[1].Has("KH20261202"));
        EXPECT_FALSE(rows[2].Has("KH20261201") || rows[2].Has("KH20261202"));
        TypeIntoRow(w, grid, 2, "KH20261203");
        // Enter in the last row makes the next one.
        w.Key(VK_RETURN);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, 2, "KH20261203");
        w.SavePng(numbers, "waybill-order-numbers");
        w.Click("确定", numbers);
        w.ExpectGone("按【回车】键，新增一行");
        EXPECT_TRUE(ComesToShowRightOf(w, editor, "客户单号:", "KH20261201/KH20261202/KH20261203"))
            << "the joined numbers do not show";
        w.SavePng(editor, "waybill-order-numbers-joined");

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZSOrder");
        EXPECT_NE(saved.json.find(R"("order_numbers":"KH20261201\/KH20261202\/KH20261203")"),
                  std::string::npos)
            << saved.json;
        EXPECT_NE(saved.json.find(R"("id":"61010")"), std::string::npos) << saved.json;
    });
}

// Shows: 更新单号's 取消 leaves the customer's order numbers as they were
TEST(WaybillOrderNumbersWalk, CancelLeavesTheNumbersAsTheyWere)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeTemplates(walk.Service(), TemplatesWithDesignedForm());
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenWaybillEditor(w, "HZ2612170010");
        ASSERT_NE(editor, nullptr);
        w.Click("修改", editor);
        ExpectIdle(w, editor);
        w.Click("更新单号", editor);
        HWND numbers = w.Root(w.Expect("按【回车】键，新增一行").window);
        HWND grid = w.Grid("订单编号");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        TypeIntoRow(w, grid, 2, "KH20261299");
        w.Click("取消", numbers);
        w.ExpectGone("按【回车】键，新增一行");
        EXPECT_TRUE(ShowsRightOf(w, editor, "客户单号:", "KH20261201/KH20261202"));
        EXPECT_FALSE(w.Find("KH20261201/KH20261202/KH20261299", editor));
    });
}

} // namespace waybill_order_numbers_walk
