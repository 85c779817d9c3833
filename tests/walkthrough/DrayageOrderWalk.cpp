// 提货 in 运单管理: the drayage editor opens a pickup run on its note with the chosen waybill
// as its first goods line, more waybills come from stock through the goods picker, the run
// freight is shared 按票 over the lines, and 保存 posts the run with its lines; the editor then
// shows the run by its new number.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Opens the drop-down that shows `shown` by its arrow (right end of its window) and clicks the
// entry in its list, until the box shows it.
void DrayageChoose(Walkthrough& w, const std::string& shown, const std::string& entry)
{
    const HWND combo = w.Expect(shown).window;
    RECT box{};
    w.WaitUntil([&] { return GetWindowRect(combo, &box) != FALSE; });
    w.ChooseFromDropDownAt(w.Root(combo), shown, POINT{box.right - 8, (box.top + box.bottom) / 2}, entry);
}

// Shows: 运单管理 → 提货 makes a pickup run from stock, shares 运费 按票, saves and prints it
TEST(DrayageOrderWalk, APickupRunTakesWaybillsFromStockSharesItsFreightByBillAndIsSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        // HZ2612170003 waits for its pickup: the run starts from it.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170003")].cells.front().Centre());
        w.MarkCalls();
        w.Click("提货");
        HWND editor = w.ExpectWindow("新建提货单");
        ASSERT_NE(editor, nullptr);
        const FakeCall stock = w.ExpectCall("/api/queryRZSOrderInventory");
        EXPECT_NE(stock.json.find(R"("id":"61003")"), std::string::npos) << stock.json;
        EXPECT_NE(stock.json.find(R"("rz_query_type":"fee|pickup")"), std::string::npos) << stock.json;
        w.Expect("杭州总部【提货单】", editor);
        w.Expect("提运费分摊:", editor);
        w.Expect("HZ2612170003", editor);
        HWND lines = w.Grid("HZ2612170003", editor);
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(w.Root(lines), editor);
        w.ExpectRows(lines, 1);

        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("HZ2612150021", picker);
        w.DoubleClick("HZ2612160022", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        w.ExpectRows(lines, 3);

        DrayageChoose(w, "手工输入", "按票");
        w.TypeIntoBox(EditBoxBeside(w, editor, "运费:"), "100");
        w.Key(VK_TAB);
        w.ExpectInRow(lines, 2, "34");
        w.SavePng(editor, "drayage_pickup_new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZDrayageOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* run = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->GetChildValue("transport_type"), "pickup");
        EXPECT_EQ(run->GetChildValue("shared_type"), "bill");
        const CAPPParamItem* sentLines = run->FindChild("RZ_DRAYAGE_ORDER_RELATE_GOODS");
        ASSERT_NE(sentLines, nullptr);
        ASSERT_EQ(sentLines->children.size(), 3u);
        // Whole yuan on every line but the last, which takes the rest in the fee format (no zero fill
        // for the demo company).
        const char* const freights[] = {"33", "33", "34"};
        const char* const waybills[] = {"61003", "64001", "64002"};
        for (size_t i = 0; i < 3; ++i) {
            const CAPPParamItem* line = sentLines->children[i].get();
            EXPECT_EQ(line->GetChildValue("shipping_order_id"), waybills[i]);
            EXPECT_EQ(line->GetChildValue("d_freight"), freights[i]);
            EXPECT_EQ(line->GetChildValue("iseq"), std::to_string(i + 1));
            EXPECT_EQ(line->GetChildValue("settlementtype"), run->GetChildValue("settlement_type"));
            EXPECT_EQ(line->FindChild("id"), nullptr);
        }
        w.Expect("提货单信息【TH2612190001】");
        w.SavePng(editor, "drayage_pickup_saved");

        // 打印: the run on its paper note, under its title, with its goods and the signature line.
        w.Click("打印", editor);
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("pickup.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        for (const char* shown : {"杭州总部【提货单】", "绍兴永盛化纤", "制单"})
            EXPECT_NE(text.find(platform::GbkToUtf8String(shown)), std::string::npos)
                << platform::GbkToUtf8String(shown) << " not in " << text;
    });
}

} // namespace
