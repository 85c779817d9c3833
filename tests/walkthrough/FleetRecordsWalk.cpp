// The fleet's records from the fleet group: a new operating-expense claim entered from 运营费
// with its fee lines typed in the grid, a fee item added by the chooser and a dispatch order by
// the picker, then saved; and 违章管理 with a violation entered, one verified and one invalidated.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace fleet_records_walk
{

// Shows: 报销记录 → 运营费 → 新建: priced lines, a fee item and a dispatch order added, then 保存
TEST(FleetRecordsWalk, AClaimIsEnteredWithItsLinesAndADispatchOrderAndSaved)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "报销记录");
        w.Expect("YY2612180001");
        HWND costs = w.Grid("YY2612180001");
        ASSERT_NE(costs, nullptr);
        ExpectIdle(w, costs);
        w.Click("新建", w.Root(costs));
        HWND claim = w.ExpectWindow("运营费用");
        w.Expect("费用录入:", claim);
        w.Expect("派车记录:", claim);
        w.Expect("停车费", claim);
        HWND lines = w.Grid("停车费");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 4);

        // Price and quantity make the amount; the header's total follows the grid.
        FleetTypeCell(w, lines, "柴油", "单价", "7.2");
        FleetTypeCell(w, lines, "柴油", "数量", "150");
        w.ExpectInRow(lines, RowOf(w, lines, "柴油"), "1080");
        FleetTypeCell(w, lines, "停车费", "数量", "2");
        w.ExpectInRow(lines, RowOf(w, lines, "停车费"), "20");
        w.Expect("1100", claim);

        // 添加 over the expense grid: a fee item ticked in the chooser goes before the selected row.
        FleetClickRow(w, lines, "装卸费");
        w.Click("添加", claim);
        HWND chooser = w.ExpectWindow("费用类型选择");
        HWND fees = w.Grid("高速通行费");
        ASSERT_NE(fees, nullptr);
        EXPECT_FALSE(w.Find("交强险", chooser));
        EXPECT_FALSE(w.Enabled(w.Expect("确定", chooser)));
        w.TickRow(fees, RowOf(w, fees, "高速通行费"));
        // The tick turns 确定 on once the chooser has taken it.
        (void)w.ExpectEnabled("确定", chooser);
        w.SavePng(chooser, "fleet-claim-fee-chooser");
        w.Click("确定", chooser);
        w.ExpectGone("费用类型列表:");
        w.ExpectRows(lines, 5);
        FleetTypeCell(w, lines, "高速通行费", "金额", "185");
        w.Expect("1285", claim);

        // The second 添加, over the dispatch grid: the picker lists nothing before 查询.
        const std::vector<Spot> adds = [&] {
            std::vector<Spot> found;
            for (const Spot& spot : w.Texts())
                if (spot.text == "添加" && w.Root(spot.window) == claim)
                    found.push_back(spot);
            return found;
        }();
        ASSERT_EQ(adds.size(), 2u);
        w.ClickAt((adds[0].box.left > adds[1].box.left ? adds[0] : adds[1]).Centre());
        HWND picker = w.ExpectWindow("派车单选择");
        EXPECT_FALSE(w.Find("PC2612180002", picker));
        w.MarkCalls();
        w.Click("查询", picker);
        const FakeCall query = w.ExpectCall("/api/queryDispatch");
        EXPECT_NE(query.json.find(R"("rz_query_type":"operation")"), std::string::npos) << query.json;
        w.Expect("PC2612180002", picker);
        HWND source = w.Grid("PC2612180002");
        ASSERT_NE(source, nullptr);
        w.DoubleClickAt(w.Rows(source)[RowOf(w, source, "PC2612180002")].cells[2].Centre());
        w.SavePng(picker, "fleet-claim-dispatch-picker");
        w.Click("确定", picker);
        w.ExpectGone("待选派车单:");
        w.Expect("PC2612180002", claim);
        w.SavePng(claim, "fleet-claim");
        // The picture's layout: the header with its total above both grids, the expense lines
        // left of the dispatch orders, each grid's caption whole and clear of its buttons, every
        // text inside the dialog.
        {
            const RECT frame = WindowRectOf(w, claim);
            const RECT expenseBox = WindowRectOf(w, lines);
            HWND dispatches = w.Grid("PC2612180002");
            ASSERT_NE(dispatches, nullptr);
            const RECT dispatchBox = WindowRectOf(w, dispatches);
            EXPECT_LE(expenseBox.right, dispatchBox.left);
            const Spot total = w.Expect("1285", claim);
            EXPECT_LT(total.box.bottom, std::min(expenseBox.top, dispatchBox.top));
            std::vector<Spot> buttons;
            for (const Spot& spot : w.Texts())
                if (w.Root(spot.window) == claim && (spot.text == "添加" || spot.text == "删除"))
                    buttons.push_back(spot);
            ASSERT_EQ(buttons.size(), 4u);
            for (const char* caption : {"费用录入:", "派车记录:"}) {
                const Spot shown = w.Expect(caption, claim);
                for (const Spot& button : buttons)
                    EXPECT_TRUE(button.box.left >= shown.box.right || button.box.right <= shown.box.left ||
                                button.box.top >= shown.box.bottom || button.box.bottom <= shown.box.top)
                        << platform::GbkToUtf8String(caption) << " under "
                        << platform::GbkToUtf8String(button.text);
            }
            for (const Spot& spot : w.Texts()) {
                if (w.Root(spot.window) != claim)
                    continue;
                EXPECT_GE(spot.box.left, frame.left) << platform::GbkToUtf8String(spot.text);
                EXPECT_LE(spot.box.right, frame.right) << platform::GbkToUtf8String(spot.text);
                EXPECT_LE(spot.box.bottom, frame.bottom) << platform::GbkToUtf8String(spot.text);
            }
        }

        w.MarkCalls();
        w.Click("保存", claim);
        const FakeCall saved = w.ExpectCall("/api/insertOperation");
        EXPECT_NE(saved.json.find(R"("DISPATCH_EXPENSE")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("fee_type":"fuel_fee")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("amount":"1080")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("fee_type":"road_toll")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"3")"), std::string::npos) << saved.json;
        EXPECT_EQ(saved.json.find(R"("fee_type":"handling_fee")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("DISPATCH")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("id":"73002")"), std::string::npos) << saved.json;
        EXPECT_EQ(saved.json.find(R"("id":"1501")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        // The stored claim reads its lines back.
        const FakeCall reread = w.ExpectCall("/api/queryExpense");
        EXPECT_NE(reread.json.find("fleet_operation_id"), std::string::npos) << reread.json;
        w.Click("退出", claim);
        w.ExpectGone("费用录入:");
    });
}

// Shows: 违章管理 lists, enters, verifies and voids violations
TEST(FleetRecordsWalk, ViolationsAreListedEnteredVerifiedAndInvalidated)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "违章管理");
        w.Expect("3301061234567801");
        HWND grid = w.Grid("3301061234567801");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "3301061234567803"), "浙D2B617");
        w.SavePng(w.Root(grid), "fleet-violations");

        // A new violation: its department is the user's.
        ExpectIdle(w, grid);
        w.Click("新建", w.Root(grid));
        HWND editor = w.ExpectWindow("违章信息");
        w.TypeInto("处罚决定书号:", "3301061234567899");
        w.TypeInto("违法代码:", "1345");
        w.TypeInto("罚分:", "3");
        w.TypeInto("罚款:", "200");
        w.SavePng(editor, "fleet-violation-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertViolation");
        EXPECT_NE(saved.json.find(R"("notice_number":"3301061234567899")"), std::string::npos) << saved.json;
        EXPECT_EQ(saved.json.find(R"("department_id":"")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("fine":200)"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("处罚决定书号:");
        // The list takes the saved violation in before a row is ticked: its refill would drop the tick.
        (void)w.ExpectCell(grid, "3301061234567899");

        // One ticked violation verified.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "3301061234567802"));
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        // The list's own 审核 asks nothing: the request goes at once, and no question follows it.
        const FakeCall verify = w.ExpectCall("/api/verifyViolation");
        EXPECT_NE(verify.json.find(R"("81002")"), std::string::npos) << verify.json;
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_FALSE(w.Find("您确认要【审核】所选的1条记录吗？"));

        // The current row invalidated after the question.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "3301061234567802"));
        FleetClickRow(w, grid, "3301061234567801");
        w.MarkCalls();
        w.Click("作废", w.Root(grid));
        w.Click("是", w.Root(w.Expect("您确认要作废该条记录吗？").window));
        const FakeCall invalid = w.ExpectCall("/api/invalidViolation");
        EXPECT_NE(invalid.json.find(R"("81001")"), std::string::npos) << invalid.json;
    });
}

} // namespace fleet_records_walk
