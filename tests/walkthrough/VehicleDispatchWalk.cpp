// 派车记录: the branch's dispatch bills listed; a new bill takes waybills through the goods
// picker, its shared forklift fee is split over them and it is saved with its lines; a loaded
// bill departs through the departure dialog; a working bill goes back to the warehouse from the
// row menu; a stored bill opens in its editor from the list.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Types into the box right of the caption on its line in the window.
void VehicleBillTypeBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best) {
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
        return;
    }
    w.TypeIntoBox(best, text);
}

HWND OpenDispatchBills(Walkthrough& w)
{
    w.LogIn("tmsclerk");
    w.OpenTile("派车记录");
    HWND grid = w.Grid("PC2612150001");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 7);
    return grid;
}

// Shows: second 派车记录 tile: 新建 → 添加 loads waybills, 叉车费 is shared and 保存 stores the bill
TEST(VehicleDispatchWalk, ANewBillTakesPickedWaybillsSharesItsForkliftFeeAndIsSavedWithThem)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenDispatchBills(w);
        ASSERT_NE(grid, nullptr);
        const FakeCall query = w.ExpectCall("/api/v1/tms/dispatch/query");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee|sum")"), std::string::npos) << query.json;
        w.SavePng(w.Root(grid), "dispatch_list");

        w.Click("新建");
        HWND editor = w.ExpectWindow("新建派车单");
        ASSERT_NE(editor, nullptr);
        const FakeCall shares = w.ExpectCall("/api/queryFeeShareType");
        EXPECT_NE(shares.json.find(R"("table_name":"RZ_TMS_DISPATCH")"), std::string::npos) << shares.json;

        w.SavePng(editor, "dispatch_bill_opened");
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("HZ2612180101", picker);
        w.DoubleClick("HZ2612180102", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        HWND lines = w.Grid("HZ2612180102");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 2);

        // The forklift fee is shared by bill: whole yuan on the first line, the rest on the last.
        VehicleBillTypeBeside(w, editor, "叉车费:", "100.5");
        w.Key(VK_TAB);
        w.ExpectInRow(lines, 0, "50");
        w.ExpectInRow(lines, 1, "50.5");
        w.SavePng(editor, "dispatch_bill_new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/tms/dispatch/insert");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* bill = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(bill, nullptr);
        EXPECT_EQ(bill->GetChildValue("forklift_fee"), "100.5");
        const CAPPParamItem* sentLines = bill->FindChild("RZ_TMS_DISPATCH_RELATE_GOODS");
        ASSERT_NE(sentLines, nullptr);
        ASSERT_EQ(sentLines->children.size(), 2u);
        EXPECT_EQ(sentLines->children[0]->GetChildValue("shipping_order_id"), "65001");
        EXPECT_EQ(sentLines->children[0]->GetChildValue("r_forklift_fee"), "50");
        EXPECT_EQ(sentLines->children[1]->GetChildValue("r_forklift_fee"), "50.5");
        EXPECT_EQ(sentLines->children[1]->GetChildValue("iseq"), "2");
        w.ExpectWindow("派车单信息【PC2612190001】");
        w.SavePng(editor, "dispatch_bill_saved");
    });
}

// Shows: second 派车记录 tile: 发车 confirms a departure, and 返仓 from the row menu
TEST(VehicleDispatchWalk, ALoadedBillDepartsAndAWorkingOneGoesBackFromTheRowMenu)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenDispatchBills(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "PC2612150002")].cells[3].Centre());
        w.MarkCalls();
        w.Click("发车");
        HWND departure = w.ExpectWindow("发车信息");
        ASSERT_NE(departure, nullptr);
        w.Click("确定", departure);
        const FakeCall departed = w.ExpectCall("/api/v1/tms/dispatch/depart");
        EXPECT_NE(departed.json.find(R"("id":"6202")"), std::string::npos) << departed.json;
        EXPECT_NE(departed.json.find(R"("dispatch_time":")"), std::string::npos) << departed.json;

        // 返仓 from the row menu of a working bill: the prompt closed without OK still sends it.
        ExpectIdle(w, grid);
        w.RightClick("PC2612150001", grid);
        w.ChooseMenuItem("返仓");
        const Spot promptCaption = w.Expect("返仓备注录入");
        ASSERT_TRUE(promptCaption);
        w.MarkCalls();
        w.Key(VK_ESCAPE);
        const FakeCall back = w.ExpectCall("/api/v1/tms/dispatch/back");
        EXPECT_NE(back.json.find(R"("id":"6201")"), std::string::npos) << back.json;
        EXPECT_EQ(back.json.find("back_remark"), std::string::npos) << back.json;
        w.SavePng(w.Root(grid), "dispatch_list_after");

        // A stored bill opens in its editor with its cargo lines.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "PC2612140003")].cells[3].Centre());
        HWND editor = w.ExpectWindow("派车单信息【PC2612140003】");
        ASSERT_NE(editor, nullptr);
        const FakeCall reload = w.ExpectCall("/api/v1/tms/dispatch/query");
        EXPECT_NE(reload.json.find(R"("rz_query_type":"goods|s_order|fee|order")"), std::string::npos)
            << reload.json;
        w.Expect("HZ2612160025", editor);
        // A line's transport type shows (and prints) by its name, not its code.
        HWND lines = w.Grid("HZ2612160025");
        ASSERT_NE(lines, nullptr);
        w.ExpectInRow(lines, RowOf(w, lines, "HZ2612160025"), "派车");
        EXPECT_FALSE(w.Find("dispatch", editor));
        w.SavePng(editor, "dispatch_bill_shown");
    });
}

} // namespace
